/*
 * Edits the settings of avrdude, sam-ba and dfu-util in one form and holds the values that go onto
 * their command lines. The constructor builds the rows in a grid, fills them from the stored
 * settings, then hides those that do not belong to the current board's tool. Edit slots copy their
 * field into a working member such as avrLoc, which the getters return; putSettings stores these
 * members when the dialog is accepted, so Cancel leaves the stored settings alone. The programmer
 * list comes from avrdude.conf when that can be read and from a built-in table otherwise. Two
 * buttons run avrdude itself and show what it prints.
 */
#include "burnconfigdialog.h"

#include "appdata.h"
#include "boards.h"
#include "firmware.h"
#include "flashprocess.h"
#include "plindrakeicon.h"
#include "progressdialog.h"
#include "progresswidget.h"
#include "shellprompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Fallback for the programmer list, used while no avrdude.conf can be read. builtinProgrammers
// sorts its copy, so a new id can be put anywhere in the table.
const char* const programmerIds[] = {
  "89isp", "abcmini", "alf", "arduino", "atisp", "avr109", "avr910", "avr911", "avrisp", "avrisp2", "avrispmkII",
  "avrispv2", "bascom", "blaster", "bsd", "buspirate", "butterfly", "c2n232i", "dapa", "dasa", "dasa3", "dragon_dw",
  "dragon_hvsp", "dragon_isp", "dragon_jtag", "dragon_pdi", "dragon_pp", "dt006", "ere-isp-avr", "frank-stk200",
  "futurlec", "jtag1", "jtag1slow", "jtag2", "jtag2avr32", "jtag2dw", "jtag2fast", "jtag2isp", "jtag2pdi",
  "jtag2slow", "jtagmkI", "jtagmkII", "jtagmkII_avr32", "mib510", "pavr", "picoweb", "pony-stk200", "ponyser",
  "siprog", "sp12", "stk200", "stk500", "stk500hvsp", "stk500pp", "stk500v1", "stk500v2", "stk600", "stk600hvsp",
  "stk600pp", "usbasp", "usbtiny", "xil",
};

QStringList splitArguments(const QString& text)
{
  // Skipping empty parts means repeated or trailing spaces add nothing: "-v  -F " gives "-v" and
  // "-F", and an empty text gives an empty list. Quotes have no special meaning, so a space
  // separates two arguments even inside them.
  return text.split(" ", Qt::SkipEmptyParts);
}

// Selects the entry whose text equals `value` exactly; none when there is no such entry.
void selectEntry(QComboBox* box, const QString& value)
{
  box->setCurrentIndex(box->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

// Sorted by character code, so ids that begin with a digit, such as "89isp", come before those
// that begin with a letter.
QStringList burnConfigDialog::builtinProgrammers()
{
  QStringList list;
  for (const char* id : programmerIds)
    list << QString::fromLatin1(id);
  std::sort(list.begin(), list.end());
  return list;
}

// The list starts with an empty entry, which stands for no port: getAvrdudeArgs then leaves out
// -P. After it come usb, com1 to com15, lpt1 to lpt4 and three further names, 24 entries in total.
QStringList burnConfigDialog::ports()
{
  QStringList list;
  list << QString() << "usb";
  for (int i = 1; i <= 15; ++i)
    list << QString("com%1").arg(i);
  for (int i = 1; i <= 4; ++i)
    list << QString("lpt%1").arg(i);
  list << "avrdoper" << "/dev/ttyUSB0" << "/dev/ttyUSB1";
  return list;
}

// The order matters: getSettings needs the widgets from buildForm, and populateProgrammers needs
// the avrdude path and the programmer that getSettings has loaded.
burnConfigDialog::burnConfigDialog(QWidget* parent) :
  QDialog(parent)
{
  buildForm();
  setWindowIcon(PlindrakeIcon("configure.png"));
  getSettings();
  populateProgrammers();

  const Board::Type board = getCurrentBoard();
  QList<int> hidden;
  if (isTaranisOrHorusBoard(board)) {
    setWindowTitle(tr("DFU-UTIL Configuration"));
    // Rows 9 and 11 stay visible, the dfu-util path and the check box; row 10 appears when the box
    // is ticked.
    hidden = {1, 2, 3, 4, 5, 6, 7, 8};
    advancedRow = 10;
  }
  else if (isSky9xFamilyBoard(board)) {
    setWindowTitle(tr("SAM-BA Configuration"));
    // Rows 6, 8 and 11 stay visible, the sam-ba path, its port and the check box; row 7 is the
    // advanced one.
    hidden = {1, 2, 3, 4, 5, 9};
    advancedRow = 7;
  }
  else {
    setWindowTitle(tr("AVRDUDE Configuration"));
    // Rows 1, 2, 4, 5 and 11 stay visible, and row 3, the MCU, is the advanced one.
    hidden = {6, 7, 8, 9, 10};
    advancedRow = 3;
  }
  // The advanced row of each tool starts hidden whatever the board. Some of these numbers are
  // already in the list, and hiding a row twice does no harm.
  hidden << 3 << 7 << 10;
  for (int row : hidden)
    setRowVisible(row, false);
  // Deferred until the event loop runs, so that the layout can take the hidden rows into account
  // before the window is made smaller.
  QTimer::singleShot(0, this, &burnConfigDialog::shrink);
  connect(this, &QDialog::accepted, this, &burnConfigDialog::putSettings);
}

// Rows 1 to 5 belong to avrdude, 6 to 8 to sam-ba, 9 and 10 to dfu-util, and row 11 holds the
// check box. Column 0 is the label, column 1 the editor and column 2 an optional button. The
// constructor's hidden lists and advancedRow refer to these row numbers, so moving a row means
// changing them as well.
void burnConfigDialog::buildForm()
{
  setWindowTitle(tr("Programmer Configuration"));
  QVBoxLayout* layout = new QVBoxLayout(this);
  grid = new QGridLayout();
  layout->addLayout(grid);

  auto label = [this](int row, const char* name, const QString& text) {
    QLabel* l = new QLabel(text, this);
    l->setObjectName(name);
    grid->addWidget(l, row, 0);
  };
  auto button = [this](int row, const char* name, const QString& text) {
    QPushButton* b = new QPushButton(text, this);
    b->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text field
    // could then press Browse.
    b->setAutoDefault(false);
    grid->addWidget(b, row, 2);
    return b;
  };
  auto lineEdit = [this](int row, const char* name) {
    QLineEdit* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMinimumWidth(280);
    grid->addWidget(e, row, 1);
    return e;
  };
  auto combo = [this](int row, const char* name, const QStringList& items) {
    QComboBox* c = new QComboBox(this);
    c->setObjectName(name);
    c->setEditable(false);
    c->addItems(items);
    grid->addWidget(c, row, 1);
    return c;
  };

  label(1, "label_av1", tr("AVRDUDE Location"));
  avrdudeLocation = lineEdit(1, "avrdude_location");
  avrdudeLocation->setToolTip(tr("Location of AVRDUDE executable"));
  avrdudeLocation->setWhatsThis(tr("The location of the AVRDUDE executable."));
  button(1, "pushButton", tr("Browse..."))
    ->setWhatsThis(tr("Use this button to browse and look for the AVRDUDE executable file."));

  label(2, "label_av2", tr("Programmer"));
  avrdudeProgrammer = combo(2, "avrdude_programmer", builtinProgrammers());
  avrdudeProgrammer->setWhatsThis(tr("Programmer used for communicating with the controller.\nPlease consult the "
                                     "programmer's documentation and the AVRDUDE documentation to select the "
                                     "appropriate programmer."));
  listButton = button(2, "pushButton_3", tr("List Available"));
  listButton->setWhatsThis(tr("List all available programmers."));

  const QString cpuTip = tr("CPU of your TX");
  const QString cpuHelp =
    tr("CPU present on your 9x radio\nShould be m64 for stock radios\nm2560 for v4.1 boards");
  label(3, "label_av3", tr("MCU"));
  avrdudeMcu = combo(3, "avrdude_mcu", {"m64", "m128", "m2560"});
  avrdudeMcu->setToolTip(cpuTip);
  avrdudeMcu->setWhatsThis(cpuHelp);

  label(4, "label_av4", tr("Port"));
  avrdudePort = combo(4, "avrdude_port", ports());
  avrdudePort->setWhatsThis(tr("Communication port to the programmer.\n"));

  label(5, "label_av5", tr("Extra Arguments"));
  avrArgsEdit = lineEdit(5, "avrArgs");
  avrArgsEdit->setToolTip(tr("Extra arguments that will be passed to AVRDUDE on every call"));
  avrArgsEdit->setWhatsThis(tr("Extra arguments used in AVRDUDE.\nThis can be used for providing extra information "
                               "to AVRDUDE.\n\nPlease only use this if you know what you are doing.  There are no "
                               "error checks and you could cripple your controller."));
  button(5, "pushButton_4", tr("Show Help"))->setWhatsThis(tr("Show AVRDUDE help"));

  label(6, "label_sb1", tr("SAM-BA Location"));
  sambaLocation = lineEdit(6, "samba_location");
  sambaLocation->setToolTip(tr("Location of sam-ba executable"));
  button(6, "sb_browse", tr("Browse..."));

  label(7, "label_sb2", tr("ARM MCU"));
  armMcu = combo(7, "arm_mcu", {"at91sam3s4-9x", "at91sam3s8-9xr"});
  armMcu->setToolTip(cpuTip);
  armMcu->setWhatsThis(cpuHelp);

  label(8, "label_sb3", tr("Port"));
  sambaPortEdit = lineEdit(8, "samba_port");
  sambaPortEdit->setToolTip(tr("sam-ba serial port"));

  label(9, "label_dfu1", tr("DFU-Util Location"));
  dfuLocation = lineEdit(9, "dfu_location");
  button(9, "dfu_browse", tr("Browse..."));

  label(10, "label_dfu2", tr("Alternate device"));
  dfuArgsEdit = lineEdit(10, "dfuArgs");

  label(11, "label", tr("Use advanced controls"));
  advCtrChkB = new QCheckBox(this);
  advCtrChkB->setObjectName("advCtrChkB");
  grid->addWidget(advCtrChkB, 11, 1);

  QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName("buttonBox");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Connects the slots by their names, on_ plus object name plus signal, so the widgets must exist
  // and be named by now. Changing an object name above without its slot silently cuts the
  // connection. Filling the lists earlier in this method triggers no slot, because nothing is
  // connected yet.
  QMetaObject::connectSlotsByName(this);
}

// Works on whatever occupies the three columns; a cell without an item, such as column 2 of a row
// that has no button, is passed over.
void burnConfigDialog::setRowVisible(int row, bool visible)
{
  for (int column = 0; column < 3; ++column) {
    if (QLayoutItem* item = grid->itemAtPosition(row, column)) {
      if (item->widget())
        item->widget()->setVisible(visible);
    }
  }
}

// The extra arguments come first, then the port: "-v" with port "com3" gives -v -P com3. An empty
// port adds nothing.
QStringList burnConfigDialog::getAvrdudeArgs() const
{
  QStringList args = avrArgs;
  if (!avrPort.isEmpty())
    args << "-P" << avrPort;
  return args;
}

// Fills the working members first and the widgets from them. An empty path is replaced by a
// default under /usr/bin, and accepting the dialog stores that default like a typed path.
void burnConfigDialog::getSettings()
{
  avrLoc = g.avrdudeLocation();
  sambaLoc = g.sambaLocation();
  dfuLoc = g.dfuLocation();
  if (avrLoc.isEmpty())
    avrLoc = "/usr/bin/avrdude";
  if (sambaLoc.isEmpty())
    sambaLoc = "/usr/bin/sam-ba";
  if (dfuLoc.isEmpty())
    dfuLoc = QFileInfo("/usr/bin/dfu-util").absoluteFilePath();

  dfuArgs = splitArguments(g.dfuArguments());
  avrArgs = splitArguments(g.avrArguments());
  avrProgrammer = g.programmer();
  avrPort = g.avrPort();
  avrMCU = g.mcu();
  armMCU = g.armMcu();
  sambaPort = g.sambaPort();

  avrdudeLocation->setText(avrLoc);
  avrArgsEdit->setText(avrArgs.join(" "));
  sambaLocation->setText(sambaLoc);
  sambaPortEdit->setText(sambaPort);
  dfuLocation->setText(dfuLoc);
  dfuArgsEdit->setText(dfuArgs.join(" "));

  // The lists copy their current entry into the working values as they change.
  const QString programmer = avrProgrammer, port = avrPort, mcu = avrMCU, arm = armMCU;
  // These calls can run the currentIndexChanged slots, which overwrite the members, hence the
  // local copies taken before.
  selectEntry(avrdudeProgrammer, programmer);
  selectEntry(avrdudePort, port);
  selectEntry(avrdudeMcu, mcu);
  selectEntry(armMcu, arm);
  // Read back because no signal comes when the index stays the same. A stored value that is not in
  // its list leaves no selection, so the member becomes empty and agrees with what the form shows.
  avrProgrammer = avrdudeProgrammer->currentText();
  avrPort = avrdudePort->currentText();
  avrMCU = avrdudeMcu->currentText();
  armMCU = armMcu->currentText();

  listButton->setEnabled(QFileInfo(avrLoc).isFile());
}

// Runs on acceptance and stores the working members, not the widget texts. Argument lists are
// joined with single spaces, the form that splitArguments takes apart again on the next load.
void burnConfigDialog::putSettings()
{
  g.avrdudeLocation(avrLoc);
  g.programmer(avrProgrammer);
  g.mcu(avrMCU);
  g.avrPort(avrPort);
  g.avrArguments(avrArgs.join(" "));
  g.sambaLocation(sambaLoc);
  g.sambaPort(sambaPort);
  g.armMcu(armMCU);
  g.dfuLocation(dfuLoc);
  g.dfuArguments(dfuArgs.join(" "));
}

// Prefers the file beside the program, with symbolic links resolved, then tries the two places
// under /etc. The last candidate is returned without a check, so the result may not exist;
// readProgrammers reports that through ok.
QString burnConfigDialog::avrdudeConfFile(const QString& avrdudePath)
{
  QString candidate = QFileInfo(avrdudePath).canonicalPath() + "/avrdude.conf";
  if (!QFileInfo::exists(candidate))
    candidate = "/etc/avrdude.conf";
  if (!QFileInfo::exists(candidate))
    candidate = "/etc/avrdude/avrdude.conf";
  return candidate;
}

// Scans the text line by line without parsing the full syntax. ok must point to a bool and becomes
// false when the file is missing or cannot be opened, which lets the caller tell that case from a
// file that lists no programmers.
QStringList burnConfigDialog::readProgrammers(const QString& confFile, bool* ok)
{
  QStringList list;
  QFile file(confFile);
  *ok = file.exists() && file.open(QIODevice::ReadOnly | QIODevice::Text);
  if (!*ok)
    return list;
  QTextStream in(&file);
  QString previous;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    // The id is taken from the line directly after one that starts with "programmer" in any letter
    // case. For a line such as id = "usbasp"; the split at the quotes leaves usbasp as piece 1.
    if (previous.left(10).toLower() == "programmer") {
      const QStringList pieces = line.split('"');
      list << pieces.value(1);
    }
    // Set after the test, so a line is judged by the one before it.
    previous = line;
  }
  std::sort(list.begin(), list.end());
  return list;
}

// Replaces the built-in ids with those of the configuration file. When the file cannot be read the
// list stays as it is.
void burnConfigDialog::populateProgrammers()
{
  bool ok = false;
  const QStringList list = readProgrammers(avrdudeConfFile(avrLoc), &ok);
  if (!ok)
    return;
  // Kept aside because clear() and addItems() change the current entry, and the slot for that
  // overwrites avrProgrammer.
  const QString current = avrProgrammer;
  avrdudeProgrammer->clear();
  avrdudeProgrammer->addItems(list);
  const int index = avrdudeProgrammer->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // When the id is not in the file, the first entry stays selected, as addItems() picks it on an
  // empty list; the read-back below then makes it the working value.
  if (index >= 0)
    avrdudeProgrammer->setCurrentIndex(index);
  avrProgrammer = avrdudeProgrammer->currentText();
}

// The path is taken over as typed, without a check that it names a file; the check here concerns
// the button. The programmer list is not read again.
void burnConfigDialog::on_avrdude_location_editingFinished()
{
  avrLoc = avrdudeLocation->text();
  if (avrLoc.isEmpty())
    listButton->setEnabled(false);
  else if (QFileInfo(avrLoc).isFile())
    listButton->setEnabled(true);
}

void burnConfigDialog::on_avrArgs_editingFinished()
{
  avrArgs = splitArguments(avrArgsEdit->text());
}

void burnConfigDialog::on_samba_location_editingFinished()
{
  sambaLoc = sambaLocation->text();
}

void burnConfigDialog::on_samba_port_editingFinished()
{
  sambaPort = sambaPortEdit->text();
}

void burnConfigDialog::on_dfu_location_editingFinished()
{
  dfuLoc = dfuLocation->text();
}

void burnConfigDialog::on_dfuArgs_editingFinished()
{
  dfuArgs = splitArguments(dfuArgsEdit->text());
}

void burnConfigDialog::on_avrdude_programmer_currentIndexChanged(const QString&)
{
  avrProgrammer = avrdudeProgrammer->currentText();
}

void burnConfigDialog::on_avrdude_mcu_currentIndexChanged(const QString&)
{
  avrMCU = avrdudeMcu->currentText();
}

void burnConfigDialog::on_avrdude_port_currentIndexChanged(const QString&)
{
  avrPort = avrdudePort->currentText();
}

void burnConfigDialog::on_arm_mcu_currentIndexChanged(const QString&)
{
  armMCU = armMcu->currentText();
}

// Returns an empty string when the user cancels, and the field then keeps its text. Setting the
// text from code does not emit editingFinished, so the callers must copy the returned path into
// their working member themselves.
QString burnConfigDialog::browse(QLineEdit* edit)
{
  const QString fileName = ShellPrompts::getOpenFileName(this, tr("Select Location"), edit->text(), QString());
  if (!fileName.isEmpty())
    edit->setText(fileName);
  return fileName;
}

void burnConfigDialog::on_pushButton_clicked()
{
  const QString fileName = browse(avrdudeLocation);
  if (!fileName.isEmpty())
    avrLoc = fileName;
}

void burnConfigDialog::on_sb_browse_clicked()
{
  const QString fileName = browse(sambaLocation);
  if (!fileName.isEmpty())
    sambaLoc = fileName;
}

void burnConfigDialog::on_dfu_browse_clicked()
{
  const QString fileName = browse(dfuLocation);
  if (!fileName.isEmpty())
    dfuLoc = fileName;
}

// Runs avrdude with the path now in the field and shows its output in a progress dialog. expected
// is a piece of text that a successful run must have printed, for example "Usage:" for the help.
void burnConfigDialog::runAvrdude(const QString& title, const QString& icon, const QStringList& args,
                                  const QString& expected)
{
  // Listed from the main menu this window stays hidden: the list opens over the window asking for it.
  ProgressDialog progressDialog(isVisible() || !parentWidget() ? this : parentWidget(), title, PlindrakeIcon(icon),
                                true);
  ProgressWidget* progress = progressDialog.progress();
  FlashProcess flashProcess(avrdudeLocation->text(), args, progress);
  // avrdude ends its programmer list with exit code 1: what it printed tells whether it worked.
  flashProcess.acceptExitCode(1);
  // A run counted as successful may still have ended with exit code 1, so the output is searched
  // as well. A run that failed outright skips this and gets no second message.
  if (flashProcess.run() && !progress->getText().contains(expected)) {
    const QString text = tr("Failed: avrdude did not print what was asked for.");
    progress->setInfo(text);
    progress->addMessage(text.toHtmlEscaped(), 3);
    progress->setValue(0);
  }
  // The list stays until the user has read it.
  progressDialog.exec();
}

void burnConfigDialog::listAvrdudeProgrammers()
{
  runAvrdude(tr("List available programmers"), "list.png", {"-c?"}, "Valid programmers are:");
}

void burnConfigDialog::on_pushButton_3_clicked()
{
  listAvrdudeProgrammers();
}

void burnConfigDialog::on_pushButton_4_clicked()
{
  runAvrdude(tr("Avrdude help"), "configure.png", {"-?"}, "Usage:");
}

// Shows or hides the one advanced row of the current tool. The warning concerns the MCU of
// avrdude, which is row 3, so the other tools toggle their row without it.
void burnConfigDialog::on_advCtrChkB_toggled(bool checked)
{
  setRowVisible(advancedRow, checked);
  if (checked && advancedRow == 3) {
    ShellPrompts::warning(this, ShellPrompts::appTitle(),
                          tr("<b><u>WARNING!</u></b><br>Normally CPU type is automatically selected according to "
                             "the chosen firmware.<br>If you change the CPU type the resulting eeprom could be "
                             "inconsistent."));
  }
  QTimer::singleShot(0, this, &burnConfigDialog::shrink);
}

void burnConfigDialog::shrink()
{
  // Qt does not go below the minimum size of the layout, so asking for zero gives the smallest
  // window that fits the visible rows.
  resize(0, 0);
}
