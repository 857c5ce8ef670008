#pragma once

#include <QScrollArea>

class GenericPanel;

// Holds one editor panel and scrolls it vertically; keeps itself wide enough
// for the panel as long as its window still fits on the screen, and beyond
// that scrolls the panel sideways too.
class VerticalScrollArea : public QScrollArea
{
  Q_OBJECT

  public:
    VerticalScrollArea(QWidget * parent, GenericPanel * panel);
    // Sets the minimum width again, for the screen and frame the window has now.
    void fitWidth();

  protected:
    bool eventFilter(QObject * object, QEvent * event) override;
    void showEvent(QShowEvent * event) override;

  private:
    static constexpr int ASSUMED_FRAME = 16;
    GenericPanel * panel;
};
