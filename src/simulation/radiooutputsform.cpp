/*
 * Builds the outputs monitor's form by hand: a bar of four checkable buttons above a vertical
 * splitter with one scroll area per button. setupUi() creates the widgets, connects each button to
 * its area's visibility and finishes with retranslateUi(), which sets the texts. The scroll areas
 * are left empty for the form's user to fill. A HeadingWidth object, owned by the form, keeps the
 * narrow headings equally wide after text, font or style changes.
 */
#include "radiooutputsform.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {

QToolButton* viewButton(QWidget* parent, const char* name)
{
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setCheckable(true);
  // Buttons start checked because the areas start visible; from then on the toggled signal keeps
  // the two in step.
  button->setChecked(true);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  return button;
}

// One area of the splitter: a heading written downwards beside a scroll area.
QWidget* area(QSplitter* splitter, const char* name, const char* scrollName, QScrollArea** scroll, QLabel** heading)
{
  auto* widget = new QWidget(splitter);
  widget->setObjectName(name);
  auto* layout = new QHBoxLayout(widget);
  layout->setSpacing(0);
  layout->setContentsMargins(1, 1, 1, 1);
  *heading = new QLabel(widget);
  (*heading)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  (*heading)->setAlignment(Qt::AlignCenter);
  (*heading)->setWordWrap(true);
  (*heading)->setMidLineWidth(3);
  (*heading)->setProperty("heading", true);
  layout->addWidget(*heading);
  *scroll = new QScrollArea(widget);
  (*scroll)->setObjectName(scrollName);
  (*scroll)->setFrameShape(QFrame::NoFrame);
  (*scroll)->setWidgetResizable(true);
  layout->addWidget(*scroll);
  splitter->addWidget(widget);
  return widget;
}

}  // namespace

// Being a child of the form gives this object its lifetime and lets retranslateUi() find it again
// without a stored pointer.
HeadingWidth::HeadingWidth(QWidget* form, const QList<QLabel*>& headings) : QObject(form), m_headings(headings)
{
  for (QLabel* heading : headings)
    heading->installEventFilter(this);
}

// Works in two passes, since the common width is known only after all headings are measured.
// Captions have one letter per line, so the widest line counts: text widths of 9 and 12 with 3
// pixels of margin on each side make both headings 18 wide.
void HeadingWidth::fit()
{
  int width = 0;
  for (const QLabel* heading : m_headings) {
    const QFontMetrics metrics(heading->font());
    int text = 0;
    for (const QString& line : heading->text().split('\n'))
      text = qMax(text, metrics.horizontalAdvance(line));
    // The margins hold the frame and the padding of the style sheet.
    const QMargins margins = heading->contentsMargins();
    width = qMax(width, text + margins.left() + margins.right() + 2 * heading->margin());
  }
  for (QLabel* heading : m_headings)
    heading->setFixedWidth(width);
}

bool HeadingWidth::eventFilter(QObject*, QEvent* event)
{
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
      // Once the font or style sheet that caused it is in place.
      if (!m_pending) {
        // One style change can send several of these events to each heading. The flag folds them
        // into a single fit() on the next pass of the event loop, and is cleared first so that
        // later events can schedule another.
        m_pending = true;
        QTimer::singleShot(0, this, [this]() {
          m_pending = false;
          fit();
        });
      }
      break;
    default:
      break;
  }
  // The events are only observed; returning true would keep them from the headings.
  return false;
}

void Ui_RadioOutputsWidget::setupUi(QWidget* form)
{
  if (form->objectName().isEmpty())
    form->setObjectName("RadioOutputsWidget");
  form->resize(762, 452);
  auto* layout = new QVBoxLayout(form);
  layout->setSpacing(5);
  layout->setContentsMargins(7, 8, 7, 7);

  auto* bar = new QWidget(form);
  bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setSpacing(6);
  barLayout->setContentsMargins(3, 0, 0, 0);
  viewLabel = new QLabel(bar);
  barLayout->addWidget(viewLabel);
  btnLogiSw = viewButton(bar, "btnLogiSw");
  btnGlobalVars = viewButton(bar, "btnGlobalVars");
  btnChannels = viewButton(bar, "btnChannels");
  btnMixes = viewButton(bar, "btnMixes");
  for (QToolButton* button : {btnLogiSw, btnGlobalVars, btnChannels, btnMixes})
    barLayout->addWidget(button);
  barLayout->addStretch(1);
  layout->addWidget(bar);

  splitter = new QSplitter(Qt::Vertical, form);
  splitter->setObjectName("splitter");
  // Areas can't be dragged down to nothing, so hiding one is left to its button.
  splitter->setChildrenCollapsible(false);
  logicalSwitchesWidget =
    area(splitter, "logicalSwitchesWidget", "logicalSwitchesScroll", &logicalSwitchesScroll, &logicalSwitchesLabel);
  globalVarsWidget = area(splitter, "globalVarsWidget", "globalVarsScroll", &globalVarsScroll, &globalVarsLabel);
  channelsWidget = area(splitter, "channelsWidget", "channelsScroll", &channelsScroll, &channelsLabel);
  mixersWidget = area(splitter, "mixersWidget", "mixersScroll", &mixersScroll, &mixersLabel);
  layout->addWidget(splitter);

  // Comes after the four headings exist and before retranslateUi(), which looks for this object to
  // fit the first captions.
  new HeadingWidth(form, {logicalSwitchesLabel, globalVarsLabel, channelsLabel, mixersLabel});

  QObject::connect(btnLogiSw, &QToolButton::toggled, logicalSwitchesWidget, &QWidget::setVisible);
  QObject::connect(btnGlobalVars, &QToolButton::toggled, globalVarsWidget, &QWidget::setVisible);
  QObject::connect(btnChannels, &QToolButton::toggled, channelsWidget, &QWidget::setVisible);
  QObject::connect(btnMixes, &QToolButton::toggled, mixersWidget, &QWidget::setVisible);

  retranslateUi(form);
}

void Ui_RadioOutputsWidget::retranslateUi(QWidget* form)
{
  form->setWindowTitle(tr("Form"));
  viewLabel->setText(tr("View:"));
  btnLogiSw->setText(tr("Logical Switches"));
  btnGlobalVars->setText(tr("Global Variables"));
  btnChannels->setText(tr("Channel Outputs"));
  btnMixes->setText(tr("Mix Outputs"));
  logicalSwitchesLabel->setText(tr("L\no\ng\ni\nc"));
  globalVarsLabel->setText(tr("G\nl\no\nb\na\nl"));
  channelsLabel->setText(tr("C\nh\na\nn\nn\ne\nl\ns"));
  mixersLabel->setText(tr("M\ni\nx\ne\ns"));
  // A new caption sends none of the events the filter watches, so the width must be fitted here,
  // after all four texts are set.
  if (HeadingWidth* width = form->findChild<HeadingWidth*>(QString(), Qt::FindDirectChildrenOnly))
    width->fit();
}
