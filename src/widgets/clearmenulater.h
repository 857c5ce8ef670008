#pragma once

class QMenu;

// Empties the menu as QMenu::clear() does, except that the actions it owns are deleted by the
// event loop, not at once: a slot run by a window-state, focus or activation change may be
// called while Qt still walks the widgets and their children.
void clearMenuLater(QMenu * menu);
