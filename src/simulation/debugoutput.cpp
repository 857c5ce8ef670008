/*
 * Shows the log of a running simulator in a text console with a line filter. A FilteredTextBuffer
 * is registered with both the application's message handler and the simulator's traceback; its
 * readyRead signal starts processBytesReceived, which moves the waiting bytes into the console.
 * The filter text is turned into a regular expression by makeRegEx and handed to that buffer by
 * signal, so lines are filtered before they get here. The filter list, selection and view options
 * are loaded from the settings in the constructor and written back in the destructor.
 */
#include "debugoutput.h"

#include "appdata.h"
#include "appdebugmessagehandler.h"
#include "debugoutputform.h"
#include "filteredtextbuffer.h"
#include "simulatoricon.h"
#include "simulatorinterface.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

// Goes first in the saved view state. restoreState accepts versions from 1 up to this one, so a
// change to the fields or their types needs a higher number and a matching reader.
const quint16 DebugOutput::m_savedViewStateVersion = 1;

namespace {

// How long one slice of a drain reads before the event loop gets its turn.
const int drainSliceMs = 20;

// Item data that marks a built-in filter: saveState leaves such entries out of the settings and
// the Shift+Delete handler does not remove them. Entries of the user carry no such data.
const char* const NO_DELETE = "no_delete";

// Written in the syntax that makeRegEx reads. The first becomes the case-insensitive pattern
// ^(lua[A-Z]|script).* without its slashes; the leading ! of the third makes it hide the lines it
// matches.
const char* const DEFAULT_FILTERS[] = {
  "/^(lua[A-Z]|script).*/i",
  "/(error|warning|-(E|W)-)/i",
  "!^(GC Use|(play|load|write|find(True)?)File|convert(To|From)Simu|\\t(not found|found( in map|\\:))|eeprom "
  "|f_[a-z]+\\(|(push|(p|P)op(up)?|chain)? ?Menu( .+ display)?|RamBackup).*$",
};

}  // namespace

// The profile number is taken once here, so the state is saved to the profile it was loaded from
// even if the session changes meanwhile. The simulator is not owned and must outlive this widget,
// since the destructor still calls it.
DebugOutput::DebugOutput(QWidget* parent, SimulatorInterface* simulator) :
  QWidget(parent),
  ui(new Ui_DebugOutput),
  m_simulator(simulator),
  m_dataBufferDevice(nullptr),
  m_radioProfileId(g.sessionId()),
  m_filterEnabled(false),
  m_filterExclude(false)
{
  ui->setupUi(this);

  for (const char* filter : DEFAULT_FILTERS)
    ui->filterText->addItem(QString::fromLatin1(filter), QString::fromLatin1(NO_DELETE));

  ui->filterText->setValidator(new DebugOutputFilterValidator(ui->filterText));
  ui->filterText->installEventFilter(new DeleteComboBoxItemEventFilter(this));

  ui->actionShowFilterHelp->setIcon(Simulator::SimulatorIcon("info"));
  ui->actionWordWrap->setIcon(Simulator::SimulatorIcon("word_wrap"));
  ui->actionClearScr->setIcon(Simulator::SimulatorIcon("eraser"));
  ui->btnFilter->setDefaultAction(ui->actionToggleFilter);
  ui->btnShowFilterHelp->setDefaultAction(ui->actionShowFilterHelp);
  ui->btnWordWrap->setDefaultAction(ui->actionWordWrap);
  ui->btnClearScr->setDefaultAction(ui->actionClearScr);

  // Has no parent object; the destructor deletes it.
  m_dataBufferDevice = new FilteredTextBuffer();
  m_dataBufferDevice->setDataBufferMaxSize(51200);
  m_dataBufferDevice->setInputBufferMaxSize(51200);
  m_dataBufferDevice->open(QIODevice::ReadWrite | QIODevice::Text);

  // Queued, so the console is updated from this widget's event loop and not inside the call that
  // wrote to the buffer.
  connect(m_dataBufferDevice, &FilteredTextBuffer::readyRead, this, &DebugOutput::processBytesReceived,
          Qt::QueuedConnection);
  connect(m_dataBufferDevice, &FilteredTextBuffer::bufferOverflow, this, &DebugOutput::onDataBufferOverflow,
          Qt::QueuedConnection);
  connect(this, &DebugOutput::filterChanged, m_dataBufferDevice, &FilteredTextBuffer::setLineFilter);
  connect(this, &DebugOutput::filterEnabledChanged, m_dataBufferDevice, &FilteredTextBuffer::setLineFilterEnabled);

  // Placed between the two groups of connections: the buffer already listens and receives the
  // restored filter, while the filter's own widgets are not yet connected, so filling the list
  // does not run the filter slots for each change.
  restoreState();
  ui->bufferSize->setValue(ui->console->maximumBlockCount());

  connect(ui->actionToggleFilter, &QAction::toggled, this, &DebugOutput::onFilterToggled);
  connect(ui->filterText, &QComboBox::currentTextChanged, this, &DebugOutput::onFilterTextChanged);

  // The sources are attached last, when the buffer is open, its filter is set and its level
  // property is in place.
  if (AppDebugMessageHandler* handler = AppDebugMessageHandler::instance()) {
    m_dataBufferDevice->setProperty("level", int(APP_DBG_INFO));
    handler->addOutputDevice(m_dataBufferDevice);
  }
  m_simulator->addTracebackDevice(m_dataBufferDevice);
}

DebugOutput::~DebugOutput()
{
  // The buffer is taken from both sources before it is deleted, so neither is left with a dangling
  // pointer.
  if (m_dataBufferDevice) {
    if (AppDebugMessageHandler* handler = AppDebugMessageHandler::instance())
      handler->removeOutputDevice(m_dataBufferDevice);
    m_simulator->removeTracebackDevice(m_dataBufferDevice);
    disconnect(m_dataBufferDevice, nullptr, this, nullptr);
    disconnect(this, nullptr, m_dataBufferDevice, nullptr);
    delete m_dataBufferDevice;
    m_dataBufferDevice = nullptr;
  }
  // Reads the list, the console and the actions, so it has to run before the ui is deleted.
  saveState();
  delete ui;
}

void DebugOutput::saveState()
{
  QStringList filters;
  for (int i = 0; i < ui->filterText->count(); ++i) {
    const QString text = ui->filterText->itemText(i);
    if (!text.isEmpty() && ui->filterText->itemData(i).toString() != NO_DELETE)
      filters << text;
  }
  g.simuDbgFilters(filters);

  QByteArray state;
  QDataStream stream(&state, QIODevice::WriteOnly);
  stream << m_savedViewStateVersion << qint16(ui->filterText->currentIndex())
         << qint32(ui->console->maximumBlockCount()) << m_filterEnabled << ui->actionWordWrap->isChecked();

  // The options are changed in a copy and stored whole, which keeps the profile's other simulator
  // options as they were.
  SimulatorOptions options = g.profile[m_radioProfileId].simulatorOptions();
  options.debugOutputState = state;
  g.profile[m_radioProfileId].simulatorOptions(options);
}

// Starts from defaults and replaces them only if the whole saved state could be read. An empty
// state leaves the version at 0 and so keeps the defaults.
void DebugOutput::restoreState()
{
  quint16 version = 0;
  qint16 filterIndex = -1;
  qint32 maxLines = 10000;
  bool filterEnabled = false;
  bool wordWrap = false;

  QDataStream stream(g.profile[m_radioProfileId].simulatorOptions().debugOutputState);
  stream >> version;
  if (stream.status() == QDataStream::Ok && version > 0 && version <= m_savedViewStateVersion) {
    // Read into temporaries, so a state that ends too early does not leave some values restored
    // and others not. The types and order must match those in saveState.
    qint16 index;
    qint32 lines;
    bool enabled, wrap;
    stream >> index >> lines >> enabled >> wrap;
    if (stream.status() == QDataStream::Ok) {
      filterIndex = index;
      // The buffer size as its spin box can set it.
      maxLines = qBound(ui->bufferSize->minimum(), int(lines), ui->bufferSize->maximum());
      filterEnabled = enabled;
      wordWrap = wrap;
    }
  }

  // Going backwards while inserting at row 0 keeps the order: a remembered A, B gives A, B and
  // then the built-in filters.
  const QStringList remembered = g.simuDbgFilters();
  for (int i = remembered.size() - 1; i >= 0; --i) {
    if (!remembered.at(i).isEmpty())
      ui->filterText->insertItem(0, remembered.at(i));
  }

  // The saved index counts remembered and built-in entries together, so it can only be applied
  // once the list is filled. An index of -1 selects nothing.
  ui->filterText->setCurrentIndex(filterIndex);
  ui->console->setMaximumBlockCount(maxLines);
  ui->actionWordWrap->setChecked(wordWrap);
  // Comes after the selection because enabling the filter reads the current text at once.
  onFilterToggled(filterEnabled);
}

void DebugOutput::processBytesReceived()
{
  // Drains in slices: each reads for a short while, and a call posted to this object reads the rest on a
  // later turn of the event loop, so the window stays live during a flood and a close deletes no drain.
  // Announcements that come while a slice is posted leave the bytes to it.
  if (m_drainPosted)
    return;
  if (!m_dataBufferDevice)
    return;
  char chunk[512];
  // Cursor and scroll position are noted before the insert, so a reader who has scrolled up keeps
  // the place and selection; only a view already at the bottom follows new output.
  const QTextCursor cursor(ui->console->textCursor());
  QScrollBar* scroll = ui->console->verticalScrollBar();
  const int scrollValue = scroll->value();
  const bool atBottom = scrollValue == scroll->maximum();

  QElapsedTimer slice;
  slice.start();
  QByteArray bytes;
  while (m_dataBufferDevice->bytesAvailable() > 0 && slice.elapsed() < drainSliceMs) {
    const qint64 read = m_dataBufferDevice->read(chunk, sizeof(chunk));
    if (read <= 0)
      break;  // a busy writer: what it leaves is read on the next turn
    // The chunks are joined before decoding, so a multi-byte character split between two reads of
    // 512 bytes still comes out whole.
    bytes.append(chunk, int(read));
  }
  if (!bytes.isEmpty()) {
    ui->console->moveCursor(QTextCursor::End);
    ui->console->textCursor().insertText(QString::fromLocal8Bit(bytes));
    if (atBottom) {
      ui->console->moveCursor(QTextCursor::End);
      scroll->setValue(scroll->maximum());
    }
    else {
      ui->console->setTextCursor(cursor);
      scroll->setValue(scrollValue);
    }
  }
  if (m_dataBufferDevice->bytesAvailable() > 0) {
    m_drainPosted = true;
    QTimer::singleShot(0, this, [this]() {
      // Cleared before the call, which would otherwise return at its first check and leave the
      // bytes unread.
      m_drainPosted = false;
      processBytesReceived();
    });
  }
}

void DebugOutput::onDataBufferOverflow(qlonglong len)
{
  // Static, so all consoles of the program share one report and its limit.
  static OverflowReport report(30000);
  if (report.due(len))
    qWarning("Data buffer overflow by %lld bytes!", len);
}

// Applies the current text to the buffer. An empty or invalid text switches the filter off; a
// valid one is sent even while the filter is off, together with that state.
void DebugOutput::onFilterStateChanged()
{
  const QString text = ui->filterText->currentText();
  if (text.isEmpty()) {
    onFilterToggled(false);
    return;
  }
  const QRegularExpression expr = makeRegEx(text, &m_filterExclude);
  // An invalid expression is coloured only if the filter was on, and this is tested before the
  // filter is switched off below.
  if (!m_filterEnabled || expr.isValid())
    ui->filterText->setStyleSheet(QString());
  else
    ui->filterText->setStyleSheet("background-color: rgba(255, 205, 185, 200);");
  if (expr.isValid())
    emit filterChanged(m_filterEnabled, m_filterExclude, expr);
  else
    onFilterToggled(false);
}

void DebugOutput::onFilterTextChanged(const QString&)
{
  onFilterStateChanged();
}

// Reached from the action, from restoreState and from onFilterStateChanged, which it calls in
// turn. The early return for an unchanged state ends that circle.
void DebugOutput::onFilterToggled(bool enable)
{
  if (enable == m_filterEnabled)
    return;
  // Set before the action is updated: setChecked emits toggled, which comes back here and must
  // find the state already equal.
  m_filterEnabled = enable;
  if (ui->actionToggleFilter->isChecked() != enable)
    ui->actionToggleFilter->setChecked(enable);
  if (enable)
    onFilterStateChanged();
  else
    emit filterEnabledChanged(false);
}

void DebugOutput::on_bufferSize_editingFinished()
{
  // Lowering the limit drops the oldest lines from the console at once; 0 would mean no limit.
  ui->console->setMaximumBlockCount(ui->bufferSize->value());
}

void DebugOutput::on_actionWordWrap_toggled(bool checked)
{
  ui->console->setLineWrapMode(checked ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void DebugOutput::on_actionClearScr_triggered()
{
  ui->console->clear();
}

void DebugOutput::on_actionShowFilterHelp_triggered()
{
  // The syntax described here is the one makeRegEx implements, so prefixes and wildcards have to
  // be changed in both places.
  const QString help = tr(
    "<html><head><style>kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}"
    "</style></head><body>"
    "<p>The filter supports two syntax types: basic matching with common wildcards as well as full Perl-style "
    "(<code>pcre</code>) Regular Expressions.</p>"
    "<p>By default a filter will only show lines which match (<b>inclusive</b>). To make an <b>exclusive</b> "
    "filter which removes matching lines, prefix the filter expression with a <kbd>!</kbd> (exclamation mark).</p>"
    "<p>To use <b>Regular Expressions</b> (RegEx), prefix the filter text with a <kbd>/</kbd> (slash) or "
    "<kbd>^</kbd> (up caret). <ul>"
    "<li>Put the <kbd>/</kbd> or <kbd>^</kbd> after the exclusive <kbd>!</kbd> indicator if you're using one.</li>"
    "<li>By default the match is case-sensitive. To make it insensitive, add the typical <kbd>/i</kbd> (slash i) "
    "operator at the end of your RegEx.</li>"
    "<li>If you use a caret (^) to denote a RegEx, it will become part of the Reg. Ex. (that is, matches from "
    "start of line).</li>"
    "<li>If the RegEx is invalid, the filter edit field should show a red border and you will not be able to "
    "enable the filter.</li>"
    "<li>A useful resource for testing REs (with a full reference) can be found at "
    "<a href=\"https://regex101.com/\">https://regex101.com/</a></li></ul></p>"
    "<p>To use <b>basic matching</b> just type any text.<ul>"
    "<li>Wildcards: <kbd>*</kbd> (asterisk) matches zero or more of any character(s), and <kbd>?</kbd> (question "
    "mark) matches any single character.</li>"
    "<li>The match is always case-insensitive.</li>"
    "<li>The match always starts from the beginning of a log line. To ignore characters at the start, use a "
    "leading <kbd>*</kbd> wildcard.</li>"
    "<li>A trailing <kbd>*</kbd> is always implied (that is, matches anything to the end of the log line). To "
    "avoid this, use a RegEx.</li>"
    "<li>You can match literal wildcard characters by prefixing them with a <kbd>\\</kbd> (backslash) character "
    "(eg. \"foo\\*bar\" matches \"foo*bar\").</li></ul></p>"
    "<p>After <b>editing text</b>, press ENTER or TAB key (or click anywhere outside the box) to update the "
    "filter.</p>"
    "<p>To <b>remove an entry</b> from the filter selector list, first choose it, and while in the line editor "
    "press <kbd>Shift-Delete</kbd> (or <kbd>Shift-Backspace</kbd>) key combination. The default filters cannot "
    "be removed. Up to 50 filters are stored.</p>"
    "</body></html>");
  QMessageBox box(QMessageBox::NoIcon, tr("Debug Console Filter Help"), help, QMessageBox::Ok, this,
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  box.exec();
}

// Turns filter text into a regular expression and reports through the optional pointer whether
// matching lines are to be hidden. The result may be invalid, which the callers check.
QRegularExpression DebugOutput::makeRegEx(const QString& input, bool* isExlusive)
{
  QRegularExpression::PatternOptions options = QRegularExpression::DontCaptureOption;
  QString text = input;
  if (text.startsWith('!')) {
    text.remove(0, 1);
    if (isExlusive)
      *isExlusive = true;
  }
  else if (isExlusive) {
    *isExlusive = false;
  }

  QString pattern;
  if (text.startsWith('/') || text.startsWith('^')) {
    // A slash is only a marker and is removed, while a caret stays as part of the pattern. As the
    // slash goes first, the text /i searches for the letter i and is not taken for the option.
    if (text.startsWith('/'))
      text.remove(0, 1);
    if (text.endsWith("/i")) {
      text.chop(2);
      options |= QRegularExpression::CaseInsensitiveOption;
    }
    else if (text.endsWith('/')) {
      text.chop(1);
    }
    pattern = text;
  }
  else {
    // Wildcard text is escaped into a pattern anchored at the line start: foo*b.r? becomes
    // ^foo.*b\.r. and foo\*bar becomes ^foo\*bar.
    options |= QRegularExpression::CaseInsensitiveOption;
    int i = 0;
    // Lets wildcard text begin with a slash without being read as a regular expression: \/tmp
    // becomes ^/tmp.
    if (text.startsWith("\\/")) {
      pattern += '/';
      i = 2;
    }
    for (; i < text.size(); ++i) {
      const QChar c = text.at(i);
      if (c == '\\' && i + 1 < text.size() && (text.at(i + 1) == '*' || text.at(i + 1) == '?')) {
        pattern += '\\';
        pattern += text.at(++i);
      }
      else if (c == '*') {
        pattern += ".*";
      }
      else if (c == '?') {
        pattern += '.';
      }
      else if (QString("\\.+^$|()[]{}").contains(c)) {
        // Also covers a backslash that does not precede a wildcard, so it matches literally.
        pattern += '\\';
        pattern += c;
      }
      else {
        pattern += c;
      }
    }
    pattern.prepend('^');
  }
  return QRegularExpression(pattern, options);
}

// Answers Intermediate rather than Invalid, so an expression such as /(a can still be typed to its
// end.
QValidator::State DebugOutputFilterValidator::validate(QString& input, int&) const
{
  return DebugOutput::makeRegEx(input).isValid() ? Acceptable : Intermediate;
}

bool DeleteComboBoxItemEventFilter::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::KeyPress) {
    auto* combo = qobject_cast<QComboBox*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be Shift alone; with Ctrl held as well, the key goes on to the combo box.
    if (combo && combo->isEditable() && combo->currentIndex() >= 0 &&
        combo->currentData().toString() != NO_DELETE && key->modifiers() == Qt::ShiftModifier &&
        (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)) {
      combo->removeItem(combo->currentIndex());
      // Removing the current entry may make a neighbour current. Selecting none empties the field
      // instead, and the text change then switches the filter off.
      combo->setCurrentIndex(-1);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
