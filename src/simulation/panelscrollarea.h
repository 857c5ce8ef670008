#pragma once

#include <QScrollArea>

// Holds a tool panel in its dock. While the dock floats it asks for the panel's own sizes; docked into
// the simulator window it can be made smaller than the panel, which then scrolls.
class PanelScrollArea : public QScrollArea
{
    Q_OBJECT

  public:
    PanelScrollArea(QWidget * panel, QWidget * parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  private:
    bool floats() const;
};
