#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QObject;

// A menu and tool bar action owned by owner: its icon (none for an empty name) and shortcut, with no
// platform menu role, and signal connected to slot of receiver when a slot is given.
QAction* newShellAction(QObject* owner, const QString& icon, const QKeySequence& shortcut, QObject* receiver,
                        const char* slot, const char* signal = nullptr);
