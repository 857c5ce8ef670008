/*
 * Gives controls of different kinds one interface, so a caller can set, read, save and restore
 * them without knowing the widget inside. A subclass sets its type, hands its control to
 * setWidget() and can override setValue() to clamp. valueChanged feeds the subclass's own control,
 * while valueChange adds type and index so one slot can serve many controls. The state struct is
 * the compact form written to a stream.
 */
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QSizePolicy>
#include <QString>
#include <QWidget>

class QDataStream;
class QDebug;
class QGridLayout;
class QLabel;
class RadioUiAction;

// Base of every simulated radio control: kind, index, value, flags, label and action.
class RadioWidget : public QWidget
{
    Q_OBJECT

  public:
    // The numbers are written to the state stream, so existing ones must keep their values: a
    // saved 3 is read back as a fader.
    enum RadioWidgetType {
      RADIO_WIDGET_NONE = 0,
      RADIO_WIDGET_SWITCH,
      RADIO_WIDGET_KNOB,
      RADIO_WIDGET_FADER,
      RADIO_WIDGET_TRIM,
      RADIO_WIDGET_STICK,
      RADIO_WIDGET_KEY,
    };
    Q_ENUM(RadioWidgetType)

    // The saved state of one control; its stream form is 7 bytes.
    struct RadioWidgetState
    {
      quint8 type = RADIO_WIDGET_NONE;
      // The range is -128 to 127, so the -1 of an unset index survives.
      qint8 index = 0;
      // Wide enough for the dial's 0 to 2048 and the sliders' -1024 to 1024.
      qint16 value = 0;
      quint16 flags = 0;
      quint8 version = 1;

      RadioWidgetState() = default;
      RadioWidgetState(quint8 type, qint8 index, qint16 value, quint16 flags) :
        type(type), index(index), value(value), flags(flags)
      {
      }
    };

    explicit RadioWidget(QWidget * parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    RadioWidget(RadioUiAction * action, QWidget * parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    RadioWidget(const QString & labelText, int value = 0, QWidget * parent = nullptr,
                Qt::WindowFlags f = Qt::WindowFlags());

    virtual int getValue() const { return m_value; }
    virtual int getIndex() const { return m_index; }
    virtual RadioWidgetType getType() const { return m_type; }
    virtual QByteArray getStateData() const;
    virtual RadioWidgetState getState() const;
    virtual RadioUiAction * getAction() const { return m_action; }

  public slots:
    virtual void setIndex(const int & index);
    virtual void setType(const RadioWidget::RadioWidgetType & type);
    virtual void setValue(const int & value);
    virtual void setValueQual(const RadioWidget::RadioWidgetType & type, const int & index, const int & value);
    virtual void setFlags(const unsigned short & flags);
    virtual void setShowLabel(bool show);
    virtual void setLabelText(const QString & labelText, bool showLabel = true);
    virtual void setStateData(const RadioWidget::RadioWidgetState & state);
    virtual void changeVisibility(bool visible);
    virtual void setAction(RadioUiAction * action);

  signals:
    void valueChange(RadioWidget::RadioWidgetType type, int index, int value);
    void valueChanged(int value);
    void flagsChanged(ushort flags);

  protected slots:
    virtual void onActionToggled(int index, bool active);

  protected:
    void addLayout();
    void addLabel();
    void setWidget(QWidget * widget, Qt::Alignment align = Qt::AlignHCenter);

    // Created by addLayout(); row 0 holds the control and row 1 the label.
    QGridLayout * m_gridLayout = nullptr;
    QWidget * m_controlWidget = nullptr;
    QLabel * m_labelWidget = nullptr;
    RadioUiAction * m_action = nullptr;
    int m_value = 0;
    // Stays -1 until setIndex() is called, directly or for an action with its own index.
    int m_index = -1;
    quint16 m_flags = 0;
    // Set when a state is restored and cleared by the next RadioWidget::setValue().
    bool m_valueReset = false;
    bool m_showLabel = false;
    QString m_labelText;
    RadioWidgetType m_type = RADIO_WIDGET_NONE;

  private:
    // Size policy from before the last hide.
    QSizePolicy m_visiblePolicy;
};

// Lets the state be registered and carried in a QVariant.
Q_DECLARE_METATYPE(RadioWidget::RadioWidgetState)

QDataStream & operator<<(QDataStream & out, const RadioWidget::RadioWidgetState & state);
QDataStream & operator>>(QDataStream & in, RadioWidget::RadioWidgetState & state);
QDebug operator<<(QDebug d, const RadioWidget::RadioWidgetState & state);
