/*
 * Runs one document window: a tree of models and categories over one set of radio data, with three
 * tool bars whose actions follow the selection. The constructor builds actions and tool bars
 * before the tree model, because refresh() ends in updateNavigation(), which uses them. Selection,
 * clipboard and data changes lead there too, so texts and enabled states are computed in one
 * place. setModified(), and onDataChanged() for a renamed category, set the modified mark and emit
 * modified(). Geometry and tool bar visibility are read from the settings on construction and
 * written back on close.
 */
#include "mdichild.h"
#include "ui_mdichild.h"

#include "appdata.h"
#include "clearmenulater.h"
#include "firmware.h"
#include "plindrakeicon.h"
#include "screenfit.h"
#include "shellaction.h"
#include "shelllaunchers.h"
#include "shellprompts.h"
#include "treemodel.h"
#include "variantlayout.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDataStream>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyleOption>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// Draws the drop indicator of the list as a thicker line over the full width of the widget,
// instead of only across the item under the cursor. Other primitives, and an indicator with a null
// rectangle, go to the base style unchanged.
void ItemViewProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
  if (element == QStyle::PE_IndicatorItemViewItemDrop && !option->rect.isNull()) {
    painter->save();
    QPen pen(painter->pen());
    pen.setWidthF(2.5);
    painter->setPen(pen);
    // The option is const, so the rectangle is widened in a copy.
    QStyleOption opt(*option);
    opt.rect.setLeft(0);
    if (widget)
      opt.rect.setRight(widget->width());
    QProxyStyle::drawPrimitive(element, &opt, painter, widget);
    painter->restore();
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

MdiChild::MdiChild(QWidget* parent, QWidget* parentWin, Qt::WindowFlags f) :
  QWidget(parent, f),
  ui(new Ui_MdiChild),
  modelsListModel(nullptr),
  parentWindow(parentWin),
  radioToolbar(nullptr),
  categoriesToolbar(nullptr),
  modelsToolbar(nullptr),
  firmware(getCurrentFirmware()),
  lastSelectedModel(-1),
  isUntitled(true),
  showCatToolbar(true),
  forceCloseFlag(false),
  saveFailed(false),
  stateDataVersion(1)
{
  ui->setupUi(this);
  setWindowIcon(PlindrakeIcon("open.png"));
  // Closing the window deletes the object, so pointers to it held elsewhere become invalid after a
  // successful close.
  setAttribute(Qt::WA_DeleteOnClose);
  setContextMenuPolicy(Qt::CustomContextMenu);
  if (parentWindow)
    parentWindow->setWindowIcon(windowIcon());

  // The order matters: initModelsList() calls refresh() and through it updateNavigation(), which
  // reads the action list and the tool bars made by setupNavigation().
  setupNavigation();
  initModelsList();

  ui->modelsList->setContextMenuPolicy(Qt::CustomContextMenu);
  ui->modelsList->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui->modelsList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ui->modelsList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  ui->modelsList->setDragEnabled(true);
  ui->modelsList->setAcceptDrops(true);
  ui->modelsList->setDragDropOverwriteMode(false);
  ui->modelsList->setDropIndicatorShown(true);
  ui->modelsList->setDragDropMode(QAbstractItemView::DragDrop);
  // Without a base style the proxy follows the application style and does not
  // take ownership of it.
  ItemViewProxyStyle* proxyStyle = new ItemViewProxyStyle();
  proxyStyle->setParent(this);
  ui->modelsList->setStyle(proxyStyle);
  ui->modelsList->setStyleSheet("QTreeView::item {margin: 2px 0;}");

  retranslateUi();

  connect(this, &MdiChild::customContextMenuRequested, this, &MdiChild::showContextMenu);
  connect(ui->modelsList, &QTreeView::activated, this, &MdiChild::onItemActivated);
  connect(ui->modelsList, &QTreeView::customContextMenuRequested, this, &MdiChild::showModelsListContextMenu);
  connect(ui->modelsList, &QTreeView::pressed, this, &MdiChild::onItemSelected);
  // The selection model's currentRowChanged is connected by initModelsList().
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MdiChild::updateNavigation);

  // The stored geometry is empty on first use, the word "maximized", or a blob from
  // saveGeometry(). With an outer window the geometry belongs to that window, not to this widget.
  if (!(isMaximized() || isMinimized())) {
    QByteArray geo = g.mdiWinGeo();
    if (geo.isEmpty()) {
      adjustSize();
    }
    else if (geo.size() <= 9 && geo == "maximized") {
      // The enclosing test guarantees that the window is not maximized yet, so the exclusive or
      // sets the flag.
      if (!parentWindow)
        setWindowState(windowState() ^ Qt::WindowMaximized);
    }
    else {
      if (parentWindow)
        parentWindow->restoreGeometry(geo);
      else
        restoreGeometry(geo);
    }
  }

  if (!g.mdiWinState().isEmpty()) {
    QByteArray state = g.mdiWinState();
    QDataStream stream(&state, QIODevice::ReadOnly);
    quint16 ver;
    stream >> ver;
    bool visCat = true, visMdl = true, visGen = true;
    // State written with a higher version number than this one is ignored, because its layout is
    // unknown. The values go into local variables first, so a partial read changes nothing.
    if (stream.status() == QDataStream::Ok && ver <= stateDataVersion)
      stream >> visCat >> visMdl >> visGen;
    // A cut-short blob leaves the tool bars as they are.
    if (stream.status() == QDataStream::Ok && ver <= stateDataVersion) {
      showCatToolbar = visCat;
      categoriesToolbar->setVisible(showCatToolbar);
      modelsToolbar->setVisible(visMdl);
      radioToolbar->setVisible(visGen);
    }
  }
}

MdiChild::~MdiChild()
{
  // A window deleted while shown hides only in the base destructor, and an open item editor
  // then commits its text: the models list must no longer reach this object.
  disconnect(modelsListModel, nullptr, this, nullptr);
  disconnect(ui->modelsList->selectionModel(), nullptr, this, nullptr);
  // Has to come before the end of the destructor: the base class would delete the child windows
  // only after the members, including the radio data, are gone.
  deleteEditorWindows();
  delete ui;
}

void MdiChild::deleteEditorWindows()
{
  // The editor windows work on this document's radio data, and a box of theirs finishes
  // its edit as it goes: they go while the data is still there. The window's own menus
  // (Move to Category) are windows too, and stay.
  QList<QPointer<QWidget>> windows;
  // Guarded pointers, because closing one window may delete another one in the list. Such an entry
  // turns null, and deleting null does nothing.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() && !qobject_cast<QMenu*>(child))
      windows << child;
  }
  for (const QPointer<QWidget>& window : qAsConst(windows))
    delete window.data();
}

void MdiChild::closeEvent(QCloseEvent* event)
{
  // A forced close cannot be cancelled, but one whose save failed keeps the
  // document open rather than losing the changes.
  if (!maybeSave() && (!forceCloseFlag || saveFailed)) {
    event->ignore();
    return;
  }
  event->accept();

  // A minimized window has no useful size, so the geometry stored earlier is kept.
  if (!isMinimized()) {
    QByteArray geo;
    // The same word is recognized by the constructor.
    if (isMaximized() || (parentWindow && parentWindow->isMaximized()))
      geo.append("maximized");
    else if (parentWindow)
      geo = parentWindow->saveGeometry();
    else
      geo = saveGeometry();
    g.mdiWinGeo(geo);
  }

  if (isVisible()) {
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    // Without categories in the firmware the tool bar is hidden for that reason alone. The
    // remembered wish is stored then, so that the bar comes back with a firmware that has them.
    // The order of the values must match the reading in the constructor.
    stream << stateDataVersion
           << (firmware->getCapability(CAP_MODEL_CATEGORIES) ? categoriesToolbar->isVisible() : showCatToolbar)
           << modelsToolbar->isVisible() << radioToolbar->isVisible();
    g.mdiWinState(state);
  }
}

void MdiChild::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  adjustToolbarLayout();
}

// Wide enough for the wider of the two tool bar rows plus 30 pixels, and as high as the
// surrounding area up to 1000 pixels. Without a surrounding widget the default hint applies.
QSize MdiChild::sizeHint() const
{
  QWidget* outer = parentWindow ? parentWindow->parentWidget() : parentWidget();
  if (!outer)
    return QWidget::sizeHint();
  const int top = ui->topToolbarLayout->sizeHint().width();
  const int bottom = ui->botToolbarLayout->sizeHint().width();
  return QSize(qMax(top, bottom) + 30, qMin(outer->height(), 1000));
}

// The tool bars are refitted after the new texts are set, since the button widths depend on them.
// The title is rebuilt because it contains translated words.
void MdiChild::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    retranslateUi();
    refitToolbars();
    modelsListModel->retranslate();
    updateTitle();
  }
}

void MdiChild::refitToolbars()
{
  // Other labels or tool bars take another width, which the rows' size hints learn only from
  // the tool bars and their own caches; the models tool bar may then have to change rows.
  for (QToolBar* toolbar : {categoriesToolbar, radioToolbar, modelsToolbar})
    toolbar->updateGeometry();
  ui->topToolbarLayout->invalidate();
  ui->botToolbarLayout->invalidate();
  // Waits for the event loop so that the layouts are measured with the new hints. With this object
  // as context the call is dropped if the window is deleted first.
  QTimer::singleShot(0, this, [this]() {
    fitToolbars();
    adjustToolbarLayout();
  });
}

void MdiChild::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  // The stored size may come from a board or a language with narrower tool bars; the
  // area holding the window is known once it is shown.
  QTimer::singleShot(0, this, &MdiChild::fitToolbars);
}

// Width the window needs when the tool bars take two rows. With bars of 300 and 400, spacing 6, a
// models bar of 520 and margins of 9 on each side, the result is 706 + 18 = 724.
int MdiChild::toolbarsWidth() const
{
  // The models tool bar alone in the second row, the others in the first.
  int top = 0;
  for (QToolBar* toolbar : {categoriesToolbar, radioToolbar}) {
    // isHidden() reports only an explicit hide. isVisible() would also be false for every bar as
    // long as the window itself is not shown.
    if (!toolbar->isHidden())
      top += (top ? ui->topToolbarLayout->spacing() : 0) + toolbar->sizeHint().width();
  }
  const int bottom = modelsToolbar->isHidden() ? 0 : modelsToolbar->sizeHint().width();
  const QMargins margins = ui->verticalLayout->contentsMargins();
  return qMax(top, bottom) + margins.left() + margins.right();
}

// Only ever widens. Nothing happens while the window is wide enough, maximized, minimized or not
// visible.
void MdiChild::fitToolbars()
{
  const int needed = toolbarsWidth();
  QWidget* window = parentWindow ? parentWindow : this;
  if (width() >= needed || window->isMaximized() || window->isMinimized() || !isVisible())
    return;
  QWidget* outer = parentWindow ? parentWindow->parentWidget() : nullptr;
  if (!outer) {
    // Without an outer area the screen is the limit.
    resize(qMin(needed, screen()->availableGeometry().width()), height());
    if (isWindow())
      ScreenFit::keepInside(this);
    return;
  }
  // Wider by what the tool bars lack, within the area that holds the window.
  const QRect area = outer->rect();
  QRect frame = window->geometry();
  // The frame includes the borders of the outer window, so the missing width is added to it:
  // content 600, needed 724 and frame 616 give 740, or less if the area is narrower.
  frame.setWidth(qMin(frame.width() + needed - width(), area.width()));
  // Moves the frame left if it sticks out on the right; the left edge is corrected last and so has
  // priority.
  if (frame.right() > area.right())
    frame.moveRight(area.right());
  frame.moveLeft(qMax(frame.left(), area.left()));
  window->setGeometry(frame);
}

// Creates the action and stores it under its id. The list must already have an entry for that id,
// as replace() does not extend it. Without a receiver object the slot is looked up on this window.
QAction* MdiChild::addAct(Actions actId, const QString& icon, const char* slot, const QKeySequence& shortcut,
                          QObject* slotObj)
{
  QAction* newAction = newShellAction(this, icon, shortcut, slotObj ? slotObj : this, slot);
  action.replace(actId, newAction);
  return newAction;
}

// The document actions in the order they are created: action, icon, slot,
// shortcut (standard key, key or translatable text), fixed text and icon text.
struct MdiChild::ActionRow {
  Actions id;
  const char* icon;
  const char* slot;
  QKeySequence::StandardKey standardKey;
  int key;
  const char* shortcut;
  const char* text;
  const char* iconText;
};

// Rows without a text get theirs in updateNavigation(), as it depends on the selection; the
// separator needs none. ACT_MDL_MOVE has no slot because the entries of its submenu do the work.
// Underline and Italic are used only for their key combinations, usually Ctrl+U and Ctrl+I.
const MdiChild::ActionRow MdiChild::actionRows[] = {
  {ACT_GEN_EDIT, "edit.png", SLOT(generalEdit()), QKeySequence::UnknownKey, 0, QT_TRANSLATE_NOOP("MdiChild", "Alt+Shift+E"),
   QT_TRANSLATE_NOOP("MdiChild", "Edit Radio Settings"), nullptr},
  {ACT_GEN_COPY, "copy.png", SLOT(copyGeneralSettings()), QKeySequence::UnknownKey, 0, QT_TRANSLATE_NOOP("MdiChild", "Ctrl+Alt+C"),
   QT_TRANSLATE_NOOP("MdiChild", "Copy Radio Settings"), nullptr},
  {ACT_GEN_PASTE, "paste.png", SLOT(pasteGeneralSettings()), QKeySequence::UnknownKey, 0, QT_TRANSLATE_NOOP("MdiChild", "Ctrl+Alt+V"),
   QT_TRANSLATE_NOOP("MdiChild", "Paste Radio Settings"), nullptr},
  {ACT_GEN_SIMULATE, "simulate.png", SLOT(radioSimulate()), QKeySequence::UnknownKey, 0, QT_TRANSLATE_NOOP("MdiChild", "Alt+Shift+S"),
   QT_TRANSLATE_NOOP("MdiChild", "Simulate Radio"), nullptr},
  {ACT_ITEM_EDIT, "edit.png", SLOT(edit()), QKeySequence::UnknownKey, Qt::Key_Enter, nullptr, nullptr, nullptr},
  {ACT_ITEM_DELETE, "clear.png", SLOT(confirmDelete()), QKeySequence::Delete, 0, nullptr, nullptr, nullptr},
  {ACT_CAT_ADD, "add.png", SLOT(categoryAdd()), QKeySequence::UnknownKey, 0, QT_TRANSLATE_NOOP("MdiChild", "Alt+C"), QT_TRANSLATE_NOOP("MdiChild", "Add Category"),
   QT_TRANSLATE_NOOP("MdiChild", "Category")},
  {ACT_CAT_SEP, "", nullptr, QKeySequence::UnknownKey, 0, nullptr, nullptr, nullptr},
  {ACT_MDL_ADD, "add.png", SLOT(modelAdd()), QKeySequence::UnknownKey, 0, QT_TRANSLATE_NOOP("MdiChild", "Alt+A"), QT_TRANSLATE_NOOP("MdiChild", "Add Model"),
   QT_TRANSLATE_NOOP("MdiChild", "Model")},
  {ACT_MDL_RESTORE, "open.png", SLOT(loadBackup()), QKeySequence::UnknownKey, 0, QT_TRANSLATE_NOOP("MdiChild", "Alt+R"),
   QT_TRANSLATE_NOOP("MdiChild", "Restore from Backup"), nullptr},
  {ACT_MDL_WIZARD, "wizard.png", SLOT(wizardEdit()), QKeySequence::UnknownKey, 0, QT_TRANSLATE_NOOP("MdiChild", "Alt+W"),
   QT_TRANSLATE_NOOP("MdiChild", "Model Wizard"), nullptr},
  {ACT_MDL_DEFAULT, "currentmodel.png", SLOT(setDefault()), QKeySequence::UnknownKey, 0, QT_TRANSLATE_NOOP("MdiChild", "Alt+U"),
   QT_TRANSLATE_NOOP("MdiChild", "Set as Default"), nullptr},
  {ACT_MDL_PRINT, "print.png", SLOT(print()), QKeySequence::Print, 0, nullptr, QT_TRANSLATE_NOOP("MdiChild", "Print Model"), nullptr},
  {ACT_MDL_SIMULATE, "simulate.png", SLOT(modelSimulate()), QKeySequence::UnknownKey, 0, QT_TRANSLATE_NOOP("MdiChild", "Alt+S"),
   QT_TRANSLATE_NOOP("MdiChild", "Simulate Model"), nullptr},
  {ACT_MDL_DUPLICATE, "duplicate.png", SLOT(modelDuplicate()), QKeySequence::Underline, 0, nullptr,
   QT_TRANSLATE_NOOP("MdiChild", "Duplicate Model"), nullptr},
  {ACT_MDL_CUT, "cut.png", SLOT(cut()), QKeySequence::Cut, 0, nullptr, nullptr, nullptr},
  {ACT_MDL_COPY, "copy.png", SLOT(copy()), QKeySequence::Copy, 0, nullptr, nullptr, nullptr},
  {ACT_MDL_PASTE, "paste.png", SLOT(paste()), QKeySequence::Paste, 0, nullptr, nullptr, nullptr},
  {ACT_MDL_INSERT, "list.png", SLOT(insert()), QKeySequence::Italic, 0, nullptr, nullptr, nullptr},
  {ACT_MDL_MOVE, "arrow-right.png", nullptr, QKeySequence::UnknownKey, 0, nullptr, QT_TRANSLATE_NOOP("MdiChild", "Move to Category"),
   nullptr},
};
#undef MC_TR

// Creates the actions from the table and then the tool bars that show them. It discards earlier
// actions and tool bars first, so the pointers must be null or valid on entry.
void MdiChild::setupNavigation()
{
  for (QAction* act : action) {
    if (act)
      act->deleteLater();
  }
  action.clear();
  // Gives each id a null entry, so that replace() and the index operator are within range from
  // here on.
  action.fill(nullptr, ACT_ENUM_END);

  for (const ActionRow& row : actionRows) {
    if (row.id == ACT_CAT_SEP) {
      QAction* sep = new QAction(this);
      sep->setSeparator(true);
      action.replace(ACT_CAT_SEP, sep);
      continue;
    }
    QKeySequence shortcut;
    // The first form of shortcut present in the row wins: standard key, then plain key, then
    // translatable text. A row with none of them gets an empty shortcut.
    if (row.standardKey != QKeySequence::UnknownKey)
      shortcut = QKeySequence(row.standardKey);
    else if (row.key)
      shortcut = QKeySequence(row.key);
    else if (row.shortcut)
      shortcut = QKeySequence(tr(row.shortcut));
    addAct(row.id, row.icon, row.slot, shortcut);
  }
  // The submenu is created once and stays empty here; updateNavigation() fills it with the
  // categories.
  action[ACT_MDL_MOVE]->setMenu(new QMenu(this));

  // Takes the pointer by reference, so the member itself is replaced and an old bar is released.
  // The object name identifies the bar independently of its translated title.
  auto makeToolbar = [this](QToolBar*& toolbar, const char* name) {
    if (toolbar)
      toolbar->deleteLater();
    toolbar = new QToolBar(this);
    toolbar->setObjectName(name);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setStyleSheet("QToolBar {border: 1px solid palette(midlight);}");
  };

  makeToolbar(categoriesToolbar, "TB_CATEGORIES");
  categoriesToolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  categoriesToolbar->addAction(getAction(ACT_CAT_ADD));
  ui->topToolbarLayout->addWidget(categoriesToolbar);

  makeToolbar(radioToolbar, "TB_GENERAL");
  radioToolbar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  radioToolbar->addActions(getGeneralActions());
  for (Actions id : {ACT_GEN_EDIT, ACT_GEN_SIMULATE}) {
    if (QToolButton* button = qobject_cast<QToolButton*>(radioToolbar->widgetForAction(getAction(id))))
      button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  QWidget* spacer = new QWidget(this);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The expanding spacer goes in front of the first action and so pushes the radio buttons to the
  // right end of the row.
  radioToolbar->insertWidget(radioToolbar->actions().value(0), spacer);
  ui->topToolbarLayout->addWidget(radioToolbar);

  makeToolbar(modelsToolbar, "TB_MODELS");
  modelsToolbar->addActions(getEditActions(false));
  modelsToolbar->addSeparator();
  modelsToolbar->addActions(getModelActions());
  if (QToolButton* button = qobject_cast<QToolButton*>(modelsToolbar->widgetForAction(getAction(ACT_MDL_ADD))))
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  if (QToolButton* button = qobject_cast<QToolButton*>(modelsToolbar->widgetForAction(getAction(ACT_MDL_MOVE))))
    button->setPopupMode(QToolButton::InstantPopup);
  ui->botToolbarLayout->addWidget(modelsToolbar);

  // Showing or hiding a bar changes the width of its row, which decides where the models tool bar
  // goes. Connected last, when all three bars exist.
  for (QToolBar* toolbar : {categoriesToolbar, radioToolbar, modelsToolbar})
    connect(toolbar, &QToolBar::visibilityChanged, this, &MdiChild::adjustToolbarLayout);
}

// Brings texts, visibility and enabled states of the actions in line with selection, clipboard,
// firmware and available launchers. It changes no radio data, so it can be called at any time
// after initModelsList() has set the tree model.
void MdiChild::updateNavigation()
{
  const int selModels = countSelectedModels();
  const int selCats = countSelectedCats();
  const bool singleModel = (selModels == 1);
  const bool modelRow = (getCurrentModel() >= 0);
  const bool hasCats = firmware->getCapability(CAP_MODEL_CATEGORIES);
  const bool catCurrent = hasCats && modelsListModel->isCategoryType(getCurrentIndex());
  const int clipModels = TreeModel::countModelsInMimeData(QApplication::clipboard()->mimeData());
  //: Model actions of the selection, e.g. "Copy 2 Model(s)", "Cut 1 Model(s)", "Delete 3 Model(s)"
  const QString modelsSel = tr("%n Model(s)", "As in \"Copy 3 Models\" or \"Cut 1 Model\" or \"Delete 3 Models\" action).", selModels);
  const QString modelsClip = tr("%n Model(s)", "As in \"Paste 3 Models\" or \"Insert 1 Model.\"", clipModels);
  const QString catsSel = tr("%n Category(ies)", "As in \"Delete 3 Categories\" or \"Delete 1 Category.\"", selCats);
  static const QString nothingSelected = tr("Nothing selected");
  const ShellLaunchers& launchers = ShellLaunchers::instance();

  categoriesToolbar->setVisible(hasCats && showCatToolbar);

  action[ACT_GEN_EDIT]->setEnabled(bool(launchers.generalEdit));
  action[ACT_GEN_SIMULATE]->setEnabled(bool(launchers.simulate));
  action[ACT_GEN_PASTE]->setEnabled(hasClipboardData(1));

  // A model can be edited only if an editor is available, while a category is renamed in the list
  // itself and needs no launcher.
  action[ACT_ITEM_EDIT]->setEnabled((singleModel && launchers.modelEdit) || selCats == 1);
  action[ACT_ITEM_EDIT]->setText(catCurrent ? tr("Rename Category") : selModels ? tr("Edit Model") : nothingSelected);

  action[ACT_ITEM_DELETE]->setEnabled(selModels || selCats);
  if (action[ACT_ITEM_DELETE]->isEnabled())
    action[ACT_ITEM_DELETE]->setText(tr("Delete") + " " + (catCurrent ? catsSel : modelsSel));
  else
    action[ACT_ITEM_DELETE]->setText(nothingSelected);

  action[ACT_CAT_ADD]->setVisible(hasCats);
  action[ACT_CAT_SEP]->setVisible(hasCats);

  action[ACT_MDL_CUT]->setEnabled(selModels);
  action[ACT_MDL_CUT]->setText(tr("Cut") + (selModels ? " " + modelsSel : QString()));
  action[ACT_MDL_COPY]->setEnabled(selModels);
  action[ACT_MDL_COPY]->setText(tr("Copy") + (selModels ? " " + modelsSel : QString()));
  action[ACT_MDL_PASTE]->setEnabled(clipModels);
  action[ACT_MDL_PASTE]->setText(tr("Paste") + (clipModels ? " " + modelsClip : QString()));
  // Inserting needs a place to insert at, a current model row or a selected category; pasting
  // needs only models on the clipboard.
  action[ACT_MDL_INSERT]->setEnabled(clipModels && (modelRow || selCats));
  action[ACT_MDL_INSERT]->setText(tr("Insert") + (action[ACT_MDL_INSERT]->isEnabled() ? " " + modelsClip : QString()));

  QAction* moveAct = action[ACT_MDL_MOVE];
  if (hasCats && moveAct->menu()) {
    moveAct->setVisible(true);
    clearMenuLater(moveAct->menu());
    // Moving makes sense only with a selected model and at least a second category as target.
    if (selModels && radioData.categories.size() > 1) {
      moveAct->setEnabled(true);
      const int current = getCurrentCategory();
      for (int i = 0; i < radioData.categories.size(); ++i) {
        const char* name = radioData.categories[i].name;
        // A name that fills its field has no terminating zero, so the length is limited to the
        // size of the field.
        QAction* entry = moveAct->menu()->addAction(QString::fromUtf8(name, int(qstrnlen(name, sizeof(radioData.categories[i].name)))));
        connect(entry, &QAction::triggered, this, &MdiChild::onModelMoveToCategory);
        // The entries share one slot; this property tells it which category was chosen.
        entry->setProperty("categoryId", i);
        // With category 1 of 0..2 current, entry 0 gets the up icon, entry 2 the down icon, and
        // entry 1 is disabled, as the models are already there.
        if (i < current)
          entry->setIcon(PlindrakeIcon("moveup.png"));
        else if (i > current)
          entry->setIcon(PlindrakeIcon("movedown.png"));
        else
          entry->setEnabled(false);
      }
    }
    else {
      moveAct->setEnabled(false);
    }
  }
  else {
    moveAct->setVisible(false);
  }

  action[ACT_MDL_DUPLICATE]->setEnabled(singleModel);
  action[ACT_MDL_RESTORE]->setEnabled(singleModel);
  action[ACT_MDL_WIZARD]->setEnabled(singleModel && launchers.modelWizard);
  // Also disabled for the model that already is the default.
  action[ACT_MDL_DEFAULT]->setEnabled(singleModel &&
                                      getCurrentModel() != int(radioData.generalSettings.currentModelIndex));
  action[ACT_MDL_PRINT]->setEnabled(singleModel && launchers.printPreview);
  action[ACT_MDL_SIMULATE]->setEnabled(singleModel && launchers.simulate);
}

// Sets only the fixed texts of the table. It needs the actions and tool bars of setupNavigation()
// and is run by the constructor and on each language change.
void MdiChild::retranslateUi()
{
  for (const ActionRow& row : actionRows) {
    if (row.text)
      action[row.id]->setText(tr(row.text));
    if (row.iconText)
      action[row.id]->setIconText(tr(row.iconText));
  }

  categoriesToolbar->setWindowTitle(tr("Show Category Actions Toolbar"));
  radioToolbar->setWindowTitle(tr("Show Radio Actions Toolbar"));
  modelsToolbar->setWindowTitle(tr("Show Model Actions Toolbar"));
}

QList<QAction*> MdiChild::actionsOf(std::initializer_list<Actions> ids)
{
  QList<QAction*> actions;
  for (Actions id : ids)
    actions.append(getAction(id));
  return actions;
}

QList<QAction*> MdiChild::getGeneralActions()
{
  return actionsOf({ACT_GEN_SIMULATE, ACT_GEN_EDIT, ACT_GEN_COPY, ACT_GEN_PASTE});
}

// The category actions are wanted in the context menu but not in the models tool bar, as they have
// a bar of their own.
QList<QAction*> MdiChild::getEditActions(bool incCatNew)
{
  QList<QAction*> actGrp;
  if (incCatNew)
    actGrp = actionsOf({ACT_CAT_ADD, ACT_CAT_SEP});
  actGrp.append(getAction(ACT_MDL_ADD));
  QAction* sep = new QAction(this);
  sep->setSeparator(true);
  actGrp.append(sep);
  actGrp += actionsOf({ACT_ITEM_EDIT, ACT_ITEM_DELETE, ACT_MDL_CUT, ACT_MDL_COPY, ACT_MDL_PASTE, ACT_MDL_INSERT,
                       ACT_MDL_DUPLICATE, ACT_MDL_MOVE});
  return actGrp;
}

QList<QAction*> MdiChild::getModelActions()
{
  return actionsOf({ACT_MDL_RESTORE, ACT_MDL_WIZARD, ACT_MDL_DEFAULT, ACT_MDL_PRINT, ACT_MDL_SIMULATE});
}

// Returns null for an id outside the list, whereas the index operator used elsewhere needs a valid
// one.
QAction* MdiChild::getAction(const Actions type)
{
  if (type < 0 || type >= ACT_ENUM_END)
    return nullptr;
  return action.value(type);
}

// Builds the menu from the row under the cursor, while the state of the actions comes from the
// selection. Below the last row the index is invalid, so only adding and pasting are offered.
void MdiChild::showModelsListContextMenu(const QPoint& pos)
{
  QModelIndex modelIndex = ui->modelsList->indexAt(pos);
  QMenu contextMenu;
  // Called first so that the menu shows counts and enabled states of the present selection.
  updateNavigation();

  if (firmware->getCapability(CAP_MODEL_CATEGORIES)) {
    contextMenu.addAction(action[ACT_CAT_ADD]);
    if (modelsListModel->isCategoryType(modelIndex)) {
      contextMenu.addAction(action[ACT_ITEM_EDIT]);
      contextMenu.addAction(action[ACT_ITEM_DELETE]);
    }
    contextMenu.addSeparator();
  }
  if (modelsListModel->isModelType(modelIndex)) {
    // Passing true is fine without categories too: updateNavigation() has hidden the category
    // action and its separator then.
    contextMenu.addActions(getEditActions(true));
    if (countSelectedModels() == 1) {
      contextMenu.addSeparator();
      contextMenu.addActions(getModelActions());
    }
  }
  else {
    contextMenu.addAction(action[ACT_MDL_ADD]);
    if (hasClipboardData(0))
      contextMenu.addAction(action[ACT_MDL_PASTE]);
  }
  if (!contextMenu.isEmpty())
    contextMenu.exec(ui->modelsList->mapToGlobal(pos));
}

// Offers the toggle actions of the tool bars; their texts are the window titles set in
// retranslateUi().
void MdiChild::showContextMenu(const QPoint& pos)
{
  QMenu contextMenu;
  if (firmware->getCapability(CAP_MODEL_CATEGORIES))
    contextMenu.addAction(categoriesToolbar->toggleViewAction());
  contextMenu.addAction(modelsToolbar->toggleViewAction());
  contextMenu.addAction(radioToolbar->toggleViewAction());
  if (!contextMenu.isEmpty())
    contextMenu.exec(mapToGlobal(pos));
}

// Puts the models tool bar in the first row if everything fits there, otherwise alone in the
// second.
void MdiChild::adjustToolbarLayout()
{
  const int top = ui->topToolbarLayout->sizeHint().width();
  const int bottom = ui->botToolbarLayout->sizeHint().width();
  // The sum stays about the same whichever row holds the bar, so the decision does not flip back
  // and forth. Rows of 706 and 520 share one line only above 1256 pixels.
  if (width() > top + bottom + 30) {
    ui->botToolbarLayout->removeWidget(modelsToolbar);
    ui->topToolbarLayout->insertWidget(1, modelsToolbar);
  }
  else {
    ui->topToolbarLayout->removeWidget(modelsToolbar);
    ui->botToolbarLayout->insertWidget(0, modelsToolbar);
  }
}

// Makes a new tree model over the radio data and connects it again, as the connections of the old
// one end with its deletion. It finishes with refresh(), which fills the view.
void MdiChild::initModelsList()
{
  const Board::Type board = firmware->getBoard();
  if (modelsListModel)
    delete modelsListModel;
  modelsListModel = new TreeModel(&radioData, this, &modelSizes);
  connect(modelsListModel, &TreeModel::modelsDropped, this, &MdiChild::pasteModelData);
  connect(modelsListModel, &TreeModel::modelsRemoved, this, &MdiChild::deleteModels);
  connect(modelsListModel, &TreeModel::refreshRequested, this, &MdiChild::refresh);
  connect(modelsListModel, &QAbstractItemModel::dataChanged, this, &MdiChild::onDataChanged);

  ui->modelsList->setModel(modelsListModel);
  ui->modelsList->header()->setVisible(!firmware->getCapability(CAP_MODEL_CATEGORIES));
  ui->modelsList->setIndentation(isHorusBoard(board) ? 20 : 0);
  // A new model replaces the selection model: follow the current row again.
  connect(ui->modelsList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &MdiChild::onCurrentItemChanged);
  refresh();
}

// Rebuilds the list from the radio data. The cut list is dropped first because its entries refer
// to rows of the old content.
void MdiChild::refresh()
{
  clearCutList();
  modelsListModel->refresh();
  // Only categories have children to open; a flat list is laid out when it is first shown.
  if (getCurrentFirmware()->getCapability(CAP_MODEL_CATEGORIES))
    ui->modelsList->expandAll();
  // A one-time request: the row is selected after the rebuild, when its index exists, and then
  // forgotten so that later refreshes do not jump back to it.
  if (lastSelectedModel > -1) {
    setSelectedModel(lastSelectedModel);
    lastSelectedModel = -1;
  }
  updateNavigation();
  updateTitle();
}

// An empty model slot starts a new model, a filled one opens its editor, and a category goes into
// renaming in place.
void MdiChild::onItemActivated(const QModelIndex index)
{
  if (modelsListModel->isModelType(index)) {
    const int mIdx = modelsListModel->getModelIndex(index);
    if (mIdx < 0 || mIdx >= radioData.models.size())
      return;
    if (radioData.models[mIdx].isEmpty())
      newModel(mIdx);
    else
      openModelEditWindow(mIdx);
  }
  else if (modelsListModel->isCategoryType(index)) {
    ui->modelsList->edit(index);
  }
}

void MdiChild::onItemSelected(const QModelIndex&)
{
  updateNavigation();
}

void MdiChild::onCurrentItemChanged(const QModelIndex&, const QModelIndex&)
{
  updateNavigation();
}

// Writes a renamed category from the list back into the radio data. Changes of model rows are
// ignored here.
void MdiChild::onDataChanged(const QModelIndex& index)
{
  if (!modelsListModel->isCategoryType(index))
    return;
  const int categoryIndex = modelsListModel->getCategoryIndex(index);
  if (categoryIndex < 0 || categoryIndex >= radioData.categories.size())
    return;
  // The limit of 15 counts characters, while the field counts bytes, so a name with accented
  // letters may still be too long and is cut again below.
  QByteArray name = modelsListModel->data(index, Qt::DisplayRole).toString().left(15).toUtf8();
  char* target = radioData.categories[categoryIndex].name;
  const int size = int(sizeof(radioData.categories[categoryIndex].name));
  // Cut to the field without splitting a UTF-8 sequence.
  int length = qMin(name.size(), size - 1);
  // Looks at the first byte that would be dropped. In a 16 byte field, fifteen two-byte letters
  // make 30 bytes: length starts at 15, byte 15 is a continuation byte, so length becomes 14 and
  // seven whole letters remain.
  while (length > 0 && length < name.size() && (uchar(name.at(length)) & 0xC0) == 0x80)
    --length;
  // Clearing the whole field ends the name with a zero and leaves no rest of a longer old name
  // behind.
  memset(target, 0, size);
  memcpy(target, name.constData(), length);
  setWindowModified(true);
  emit modified();
}

// Qt replaces the "[*]" with the modified mark or removes it, following setWindowModified(). A
// negative size means there is nothing to show about free memory.
void MdiChild::updateTitle()
{
  QString title = "[*]" + userFriendlyCurrentFile();
  const int availableEEpromSize = printOnly ? -1 : modelsListModel->getAvailableEEpromSize();
  if (availableEEpromSize >= 0)
    title += QString(" - %1 ").arg(availableEEpromSize) + tr("free bytes");
  setWindowTitle(title);
}

// To be called after a change of the radio data: the list is rebuilt before others hear of the
// change through modified().
void MdiChild::setModified()
{
  refresh();
  setWindowModified(true);
  emit modified();
}

// Fits the document to the newly chosen firmware. Compatible boards need only a variant
// conversion, others a conversion of the storage; a successful conversion counts as a change of
// the document.
void MdiChild::onFirmwareChanged()
{
  Firmware* previous = firmware;
  firmware = getCurrentFirmware();
  bool converted = false;
  if (Boards::isBoardCompatible(previous->getBoard(), firmware->getBoard())) {
    const uint32_t before = previous->getVariantNumber();
    const uint32_t after = firmware->getVariantNumber();
    // The layout is the same for both variants, so the data stays as it is and the document is not
    // marked as modified.
    if (VariantLayout::change(firmware->getBoard(), before, after).isEmpty())
      return;
    converted = convertVariant(before, after);
  }
  else {
    converted = convertStorage(previous->getBoard(), firmware->getBoard());
  }
  if (!converted) {
    // The data still belongs to the previous board until it is converted.
    firmware = previous;
    closeFile(true);
    return;
  }
  setModified();
}

QModelIndex MdiChild::getCurrentIndex() const
{
  return ui->modelsList->selectionModel()->currentIndex();
}

// The result is negative when the current row is not a model; updateNavigation() relies on this.
int MdiChild::getCurrentModel() const
{
  return modelsListModel->getModelIndex(getCurrentIndex());
}

int MdiChild::getCurrentCategory() const
{
  return modelsListModel->getCategoryIndex(getCurrentIndex());
}

QModelIndexList MdiChild::selectedRows() const
{
  return ui->modelsList->selectionModel()->selectedRows();
}

// Counts only rows that hold a model: empty slots and category rows can be selected too, but there
// is nothing in them to copy, cut or delete as a model.
int MdiChild::countSelectedModels() const
{
  int count = 0;
  for (const QModelIndex& index : selectedRows()) {
    if (!modelsListModel->isModelType(index))
      continue;
    const int mIdx = modelsListModel->getModelIndex(index);
    if (mIdx >= 0 && mIdx < radioData.models.size() && !radioData.models[mIdx].isEmpty())
      ++count;
  }
  return count;
}

int MdiChild::countSelectedCats() const
{
  int count = 0;
  for (const QModelIndex& index : selectedRows()) {
    if (modelsListModel->isCategoryType(index))
      ++count;
  }
  return count;
}

bool MdiChild::hasSelectedModel()
{
  return modelsListModel->isModelType(getCurrentIndex());
}

bool MdiChild::hasSelectedCat()
{
  return modelsListModel->isCategoryType(getCurrentIndex());
}

// Unlike countSelectedModels() this includes empty slots, so the list can be longer than that
// count. The order is that of the selection, not necessarily that of the rows.
QVector<int> MdiChild::getSelectedModels() const
{
  QVector<int> models;
  for (const QModelIndex& index : selectedRows()) {
    if (modelsListModel->isModelType(index))
      models << modelsListModel->getModelIndex(index);
  }
  return models;
}

QVector<int> MdiChild::getSelectedCategories() const
{
  QVector<int> categories;
  for (const QModelIndex& index : selectedRows()) {
    if (modelsListModel->isCategoryType(index))
      categories << modelsListModel->getCategoryIndex(index);
  }
  return categories;
}

// Returns false and leaves the selection alone if the tree has no row for this model. Otherwise
// the row becomes current, which also triggers updateNavigation() if it was not current before.
bool MdiChild::setSelectedModel(const int index)
{
  QModelIndex mdlIndex = modelsListModel->getIndexForModel(index);
  if (!mdlIndex.isValid())
    return false;
  ui->modelsList->scrollTo(mdlIndex);
  ui->modelsList->setCurrentIndex(mdlIndex);
  return true;
}
