/*
 * Builds the debug console's widgets in code and hands them to the owner through public pointers.
 * setupUi creates the children, lays the bar out above the console, calls retranslateUi for the
 * texts and last lets Qt connect slots by object name. The names are therefore part of the
 * contract: slot wiring and one label lookup depend on them.
 */
#include "debugoutputform.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The form becomes the action's parent, which frees it and lets connectSlotsByName find it under
// this name.
QAction* makeAction(QWidget* form, const char* name, bool checkable)
{
  auto* action = new QAction(form);
  action->setObjectName(name);
  action->setCheckable(checkable);
  return action;
}

QToolButton* makeButton(QWidget* parent, const char* name, int iconSize, bool autoRaise)
{
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIconSize(QSize(iconSize, iconSize));
  button->setAutoRaise(autoRaise);
  return button;
}

}  // namespace

// Call once per form and before using the pointers, which are not set until it has run.
void Ui_DebugOutput::setupUi(QWidget* form)
{
  if (form->objectName().isEmpty())
    form->setObjectName("DebugOutput");
  form->resize(555, 733);
  form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  form->setWindowIcon(QIcon(":/icon.png"));
  auto* grid = new QGridLayout(form);
  grid->setSpacing(6);
  grid->setContentsMargins(7, 7, 7, 7);

  auto* bar = new QWidget(form);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setSpacing(7);
  barLayout->setContentsMargins(0, 0, 0, 0);
  auto* filterLayout = new QHBoxLayout();
  filterLayout->setSpacing(2);
  btnFilter = makeButton(bar, "btnFilter", 18, false);
  btnFilter->setToolButtonStyle(Qt::ToolButtonTextOnly);
  btnFilter->setCheckable(true);
  btnFilter->setStyleSheet("padding: 0.15em");
  filterLayout->addWidget(btnFilter);
  filterText = new QComboBox(bar);
  filterText->setObjectName("filterText");
  filterText->setEditable(true);
  filterText->setMaxCount(50);
  filterText->setInsertPolicy(QComboBox::InsertAtTop);
  // The width comes from a minimum of one character rather than from the longest entry, so a long
  // remembered filter cannot widen the bar.
  filterText->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  filterText->setMinimumContentsLength(1);
  filterText->setMinimumWidth(100);
  filterText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  filterLayout->addWidget(filterText);
  btnShowFilterHelp = makeButton(bar, "btnShowFilterHelp", 16, true);
  filterLayout->addWidget(btnShowFilterHelp);
  barLayout->addLayout(filterLayout);
  barLayout->addStretch(1);
  auto* sizeForm = new QFormLayout();
  bufferSize = new QSpinBox(bar);
  bufferSize->setObjectName("bufferSize");
  bufferSize->setRange(100, 999999);
  bufferSize->setSingleStep(100);
  // Same figure as the console's block limit below, so the number shown is the one in force from
  // the start.
  bufferSize->setValue(10000);
  bufferSize->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* sizeLabel = new QLabel(bar);
  sizeLabel->setObjectName("bufferSizeLabel");
  sizeForm->addRow(sizeLabel, bufferSize);
  barLayout->addLayout(sizeForm);
  btnWordWrap = makeButton(bar, "btnWordWrap", 16, true);
  btnWordWrap->setCheckable(true);
  barLayout->addWidget(btnWordWrap);
  btnClearScr = makeButton(bar, "btnClearScr", 16, true);
  barLayout->addWidget(btnClearScr);
  grid->addWidget(bar, 0, 0);

  console = new QPlainTextEdit(form);
  console->setObjectName("console");
  QFont font("Courier New", 10);
  // The hint makes Qt look for another fixed-width font where Courier New is not installed.
  font.setStyleHint(QFont::Monospace);
  console->setFont(font);
  console->setReadOnly(true);
  console->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  console->setUndoRedoEnabled(false);
  console->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Each line of text is one block; past 10000 of them the oldest are dropped from the top.
  console->setMaximumBlockCount(10000);
  grid->addWidget(console, 1, 0);

  actionShowFilterHelp = makeAction(form, "actionShowFilterHelp", false);
  actionWordWrap = makeAction(form, "actionWordWrap", true);
  actionClearScr = makeAction(form, "actionClearScr", false);
  actionToggleFilter = makeAction(form, "actionToggleFilter", true);
  actionToggleFilter->setIcon(QIcon(":/images/simulator/icons/svg/toggle_lock.svg"));

  retranslateUi(form);
  // Has to come last: it matches slots such as on_bufferSize_editingFinished to children by object
  // name, so a child created or named later would stay unconnected.
  QMetaObject::connectSlotsByName(form);
}

// Sets texts only, so it may be called again after a language change without disturbing values or
// connections.
void Ui_DebugOutput::retranslateUi(QWidget* form)
{
  form->setWindowTitle(tr("Debug Output"));
  filterText->setToolTip(
    tr("<html><head/><body><p>Enter filter text here. Click the help/info button for details about using the "
       "filter. </p><p>\nTo <b>remove a remembered entry</b> from the filter  list, first choose it, and then press "
       "<code>Shift-Delete</code> (or <code>Shift-Backspace</code>) key combination.</p></body></html>"));
  // This label has no member pointer and is found by the name given in setupUi; change both
  // together.
  form->findChild<QLabel*>("bufferSizeLabel")->setText(tr("Buffer:"));
  bufferSize->setToolTip(tr("Number of lines to keep in display."));
  actionShowFilterHelp->setText(tr("Filter &Help"));
  actionShowFilterHelp->setToolTip(tr("Show information about using the filter."));
  actionWordWrap->setText(tr("Word &Wrap"));
  actionWordWrap->setToolTip(tr("Toggle word wrapping on/off."));
  actionClearScr->setText(tr("&Clear"));
  actionClearScr->setToolTip(tr("Clear the output window of all text."));
  actionToggleFilter->setText(tr("Enable &Filter"));
  actionToggleFilter->setToolTip(tr("Turn the filter on/off."));
}
