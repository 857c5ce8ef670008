/*
 * Detaches each action, then schedules deletion of those the menu parents and no widget still
 * shows.
 */
#include "clearmenulater.h"

#include <QAction>
#include <QMenu>

void clearMenuLater(QMenu * menu)
{
  for (QAction * action : menu->actions()) {
    menu->removeAction(action);
    if (action->parent() == menu && action->associatedWidgets().isEmpty())
      action->deleteLater();
  }
}
