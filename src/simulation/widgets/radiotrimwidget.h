/*
 * Adds two button indices to the control's own index, so one trim reports under three: the
 * slider's and one for each button.
 */
#pragma once

#include "radiowidget.h"

class SliderWidget;

// A trim: a slider between a decrease and an increase button.
class RadioTrimWidget : public RadioWidget
{
    Q_OBJECT

  public:
    explicit RadioTrimWidget(Qt::Orientation orientation = Qt::Vertical, QWidget * parent = nullptr,
                             Qt::WindowFlags f = Qt::WindowFlags());

    void setValue(const int & value) override;

  public slots:
    // Needed before the reports can be told apart: until then all three indices are -1.
    void setIndices(int index, int decrIndex, int incrIndex);
    void setTrimRange(int min, int max);
    void setTrimRangeQual(int index, int min, int max);
    void setTrimValue(int index, int value);

  protected slots:
    void init(Qt::Orientation orientation);

  private:
    SliderWidget * m_slider = nullptr;
    int m_btnDecIndex = -1;
    int m_btnIncIndex = -1;
};
