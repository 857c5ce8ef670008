#pragma once

#include <QScrollArea>

class GenericPanel;

// Holds one editor panel; only scrolls vertically and keeps itself wide enough for the panel.
class VerticalScrollArea : public QScrollArea
{
  Q_OBJECT

  public:
    VerticalScrollArea(QWidget * parent, GenericPanel * panel);

  protected:
    bool eventFilter(QObject * object, QEvent * event) override;

  private:
    GenericPanel * panel;
};
