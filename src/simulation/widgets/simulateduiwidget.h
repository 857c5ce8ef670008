#pragma once

#include "radiowidget.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPolygon>
#include <QVector>
#include <QWidget>

class FaceForm;
class LcdWidget;
namespace Face {
  struct FaceDef;
}
class RadioUiAction;
class SimulatorInterface;

// Base of the radio faces: the display, the key widgets and actions, backlight colours,
// and mouse, wheel and keyboard input turned into key presses and encoder steps.
class SimulatedUIWidget : public QWidget
{
    Q_OBJECT

  public:
    SimulatedUIWidget(SimulatorInterface * simulator, QWidget * parent = nullptr);
    ~SimulatedUIWidget() override;

    RadioWidget * addRadioWidget(RadioWidget * widget);
    RadioUiAction * addRadioAction(RadioUiAction * action);
    QVector<QPair<QString, QString>> getKeymapHelp() const;
    const QList<RadioUiAction *> & getActions() const { return m_actions; }
    const QList<RadioWidget *> & getRadioWidgets() const { return m_widgets; }
    LcdWidget * getLcd() const { return m_lcd; }
    int backLight() const { return m_backLight; }

    static QPolygon polyArc(int ctrX, int ctrY, int radius, int startAngle = 0, int endAngle = 360, int step = 10);

  signals:
    void controlValueChange(RadioWidget::RadioWidgetType type, int index, int value);
    void customStyleRequest(QString style);
    void simulatorWheelEvent(signed char steps);

  public slots:
    void captureScreenshot();
    void wheelEvent(QWheelEvent * event) override;
    void mousePressEvent(QMouseEvent * event) override;
    void mouseReleaseEvent(QMouseEvent * event) override;

  protected slots:
    void setLcd(LcdWidget * lcd);
    void connectScrollActions();
    void onLcdChange(bool backlightEnable);
    virtual void setLightOn(bool enable) {}

  protected:
    // Builds the keys, backlight colours, display and style request of a face from its data.
    void buildFace(const Face::FaceDef & def, FaceForm * form, bool hasEncoder = false);

    SimulatorInterface * m_simulator;
    QWidget * m_parent;
    LcdWidget * m_lcd = nullptr;
    QVector<QColor> m_backlightColors;
    QList<RadioUiAction *> m_actions;
    QList<RadioWidget *> m_widgets;
    RadioUiAction * m_scrollUpAction = nullptr;
    RadioUiAction * m_scrollDnAction = nullptr;
    RadioUiAction * m_mouseMidClickAction = nullptr;
    RadioUiAction * m_screenshotAction = nullptr;
    int m_backLight = 0;
};
