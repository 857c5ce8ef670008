#pragma once

#include "radiowidget.h"

class SliderWidget;

// A slider (fader) of the radio, reporting -1024 (bottom) to 1024 (top).
class RadioFaderWidget : public RadioWidget
{
    Q_OBJECT

  public:
    RadioFaderWidget(const QString & labelText, int value = 0, QWidget * parent = nullptr,
                     Qt::WindowFlags f = Qt::WindowFlags());

    void setValue(const int & value) override;

  private:
    SliderWidget * m_slider;
};
