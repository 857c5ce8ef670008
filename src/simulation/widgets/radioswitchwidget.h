#pragma once

#include "boards.h"
#include "radiowidget.h"

class QSlider;

// A two- or three-position switch, or a momentary switch with a latch button.
class RadioSwitchWidget : public RadioWidget
{
    Q_OBJECT

  public:
    RadioSwitchWidget(Board::SwitchType type, const QString & labelText, int value = -1, QWidget * parent = nullptr,
                      Qt::WindowFlags f = Qt::WindowFlags());

    int getValue() const override;
    void setValue(const int & value) override;

  public slots:
    void setToggleLocked(bool lock);
    void resetToggle();

  private slots:
    void onMomentaryReleased();
    void onMomentaryTimeout();

  private:
    Board::SwitchType m_switchType;
    QSlider * m_slider;
};
