#pragma once

#include "boards.h"
#include "radiowidget.h"

#include <QDial>

// A pot or a multi-position switch shown as a dial.
class RadioKnobWidget : public RadioWidget
{
    Q_OBJECT

  public:
    class KnobWidget : public QDial
    {
      public:
        KnobWidget(Board::PotType type, QWidget * parent = nullptr);
        void setValue(int value);
        // The position the dial settles on for a value: rounded to the step and clamped.
        int settled(int value) const;
        quint16 step() const { return m_steps; }

      protected:
        bool event(QEvent * event) override;
        void mousePressEvent(QMouseEvent * event) override;
        void wheelEvent(QWheelEvent * event) override;

      private:
        quint16 m_steps;
        QString m_toolTip;
    };

    RadioKnobWidget(Board::PotType type, const QString & labelText, int value = 0, QWidget * parent = nullptr,
                    Qt::WindowFlags f = Qt::WindowFlags());

    void setValue(const int & value) override;

  private:
    KnobWidget * m_knob;
};
