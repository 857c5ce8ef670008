/*
 * Builds one QAction from the parts given: an empty icon name, an empty shortcut or a null slot
 * skips its step, and a null signal means triggered().
 */
#include "shellaction.h"

#include "plindrakeicon.h"

#include <QAction>

QAction* newShellAction(QObject* owner, const QString& icon, const QKeySequence& shortcut, QObject* receiver,
                        const char* slot, const char* signal)
{
  QAction* action = new QAction(owner);
  action->setMenuRole(QAction::NoRole);
  if (!icon.isEmpty())
    action->setIcon(PlindrakeIcon(icon));
  if (!shortcut.isEmpty())
    action->setShortcut(shortcut);
  if (slot)
    QObject::connect(action, signal ? signal : SIGNAL(triggered()), receiver, slot);
  return action;
}
