/*
 * Builds the row labels of the table tabs and runs their context menus. A label keeps its row
 * number in the dynamic property "index", which rowOf() reads back from the sender of a signal.
 * exec() then shows the menu and runs the chosen callback before it returns. The texts are looked
 * up under the class name of the label's parent, so a label has to stay a direct child of its
 * panel.
 */
#include "rowmenu.h"

#include "plindrakeicon.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

namespace {

// The menu texts are translated in the context of the panel that shows them; listed here,
// per panel, for the catalogues.
[[maybe_unused]] const char * const rowMenuTexts[] = {
  QT_TRANSLATE_NOOP("Channels", "Popup menu available"),
  QT_TRANSLATE_NOOP("Channels", "&Copy"),
  QT_TRANSLATE_NOOP("Channels", "&Cut"),
  QT_TRANSLATE_NOOP("Channels", "&Delete"),
  QT_TRANSLATE_NOOP("Channels", "&Paste"),
  QT_TRANSLATE_NOOP("CustomFunctionsPanel", "Popup menu available"),
  QT_TRANSLATE_NOOP("CustomFunctionsPanel", "&Copy"),
  QT_TRANSLATE_NOOP("CustomFunctionsPanel", "&Cut"),
  QT_TRANSLATE_NOOP("CustomFunctionsPanel", "&Delete"),
  QT_TRANSLATE_NOOP("CustomFunctionsPanel", "&Paste"),
  QT_TRANSLATE_NOOP("LogicalSwitchesPanel", "Popup menu available"),
  QT_TRANSLATE_NOOP("LogicalSwitchesPanel", "&Copy"),
  QT_TRANSLATE_NOOP("LogicalSwitchesPanel", "&Cut"),
  QT_TRANSLATE_NOOP("LogicalSwitchesPanel", "&Delete"),
  QT_TRANSLATE_NOOP("LogicalSwitchesPanel", "&Paste"),
};

  // The texts belong to the panel that shows the row.
  QString panelText(const QWidget * widget, const char * text)
  {
    // A widget without a parent falls back to its own class as the translation context.
    const QWidget * panel = widget->parentWidget() ? widget->parentWidget() : widget;
    return QCoreApplication::translate(panel->metaObject()->className(), text);
  }

}  // namespace

namespace RowMenu {

  QLabel * createRowLabel(QWidget * panel, int row, const QString & text)
  {
    QLabel * label = new QLabel(text, panel);
    label->setObjectName(QStringLiteral("rowLabel"));
    label->setProperty("index", row);
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    // The literal has to match the entry in the list above for this class; a lookup that finds
    // nothing returns the English text.
    label->setToolTip(QCoreApplication::translate(panel->metaObject()->className(), "Popup menu available"));
    label->setMouseTracking(true);
    return label;
  }

  int rowOf(const QObject * sender, int rowCount)
  {
    // A null sender, a missing property and a row out of range all end as -1: with 32 rows, index
    // 31 passes and 32 does not.
    const QVariant index = sender ? sender->property("index") : QVariant();
    const int row = index.isValid() ? index.toInt() : -1;
    return row >= 0 && row < rowCount ? row : -1;
  }

  void exec(QWidget * label, const QPoint & pos, bool canPaste, const Actions & actions)
  {
    // The menu can live on the stack because exec() blocks until it closes.
    QMenu contextMenu;
    contextMenu.addAction(PlindrakeIcon("copy.png"), panelText(label, "&Copy"), actions.copy);
    contextMenu.addAction(PlindrakeIcon("cut.png"), panelText(label, "&Cut"), actions.cut);
    QAction * paste =
      contextMenu.addAction(PlindrakeIcon("paste.png"), panelText(label, "&Paste"), actions.paste);
    paste->setEnabled(canPaste);
    contextMenu.addAction(PlindrakeIcon("clear.png"), panelText(label, "&Delete"), actions.remove);
    contextMenu.exec(label->mapToGlobal(pos));
  }

}  // namespace RowMenu
