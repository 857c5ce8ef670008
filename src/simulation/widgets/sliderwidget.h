#pragma once

#include <QSlider>

// A slider that shows its value in a tool tip and resets to centre on a right double click.
class SliderWidget : public QSlider
{
    Q_OBJECT

  public:
    explicit SliderWidget(QWidget * parent = nullptr);

  protected:
    bool event(QEvent * event) override;
    void mousePressEvent(QMouseEvent * event) override;

  private:
    QString m_toolTip;
};
