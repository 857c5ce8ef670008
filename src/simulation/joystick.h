#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTimer>

struct _SDL_Joystick;

// Polls one SDL 1.2 joystick and reports changed axes, buttons, hats and trackballs.
class Joystick : public QObject
{
    Q_OBJECT

  public:
    QStringList joystickNames;
    _SDL_Joystick * joystick = nullptr;
    int numAxes = 0;
    int numButtons = 0;
    int numHats = 0;
    int numTrackballs = 0;
    int eventTimeout;
    int autoRepeatDelay;
    bool autoRepeat;
    QTimer joystickTimer;
    QMap<int, int> deadzones;
    QMap<int, int> sensitivities;

    Joystick(QObject * parent = nullptr, int eventTimeout = 20, bool autoRepeat = true, int autoRepeatDelay = 250);
    ~Joystick() override;

    bool open(int stick);
    void close();
    bool isOpen() const { return joystick != nullptr; }
    int getAxisValue(int axis);

  public slots:
    void processEvents();

  signals:
    void axisValueChanged(int axis, int value);
    void buttonValueChanged(int button, bool value);
    void hatValueChanged(int hat, int value);
    void trackballValueChanged(int trackball, int deltaX, int deltaY);

  private:
    // Reports a held control again once it has rested long enough.
    bool repeatDue(QElapsedTimer & timer) const;
    // Stores a button's or hat's state; true when it is to be reported (changed, or held and repeating).
    bool reportState(QMap<int, quint8> & last, QMap<int, QElapsedTimer> & timers, int index, quint8 state);

    QMap<int, qint16> axes;
    QMap<int, quint8> buttons;
    QMap<int, quint8> hats;
    QMap<int, QElapsedTimer> axisRepeatTimers;
    QMap<int, QElapsedTimer> buttonRepeatTimers;
    QMap<int, QElapsedTimer> hatRepeatTimers;
};
