// File operations of the document window: new, load, save, close, board
// conversion and writing to the radio.
#include "mdichild.h"

#include "appdata.h"
#include "conversionstorecheck.h"
#include "eeprominterface.h"
#include "exportabletableview.h"
#include "exportcheck.h"
#include "frontwindow.h"
#include "firmware.h"
#include "loadwarnings.h"
#include "radiodataconversionstate.h"
#include "shelllaunchers.h"
#include "shellprompts.h"
#include "storage.h"
#include "tempfiles.h"
#include "treemodel.h"
#include "variantlayout.h"

#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

// Moves the radio data of one document window between files, board layouts and the radio. Loading
// fills radioData, then compares the board and the firmware variant of the file with the current
// ones; a difference leads through a confirmed conversion, which ends in finishConversion. Save,
// Save As and writing to the radio all meet in saveFile, which asks its questions before the
// storage writes anything. The methods share curFile and isUntitled, which decide where a save
// goes, and skippedModels with skippedModelsFile, which guard the loaded file against losing
// models. Restoring a model backup is a separate path that replaces a single model in radioData.
QString MdiChild::radioFilesFilter()
{
  const QString files = QCoreApplication::translate("Plindrake", "files");
  return QCoreApplication::translate("Plindrake", "Radio and Models settings") + " " + files +
         " (*.kvr *.gorm *.bin *.hex);;" + "Kelvra " + files + " (*.kvr);;" + "GORM " + files + " (*.gorm);;" +
         "BIN " + files + " (*.bin);;" + "HEX " + files + " (*.hex)";
}

namespace {

// One spelling for every path of a file or folder (links, "..", relative parts).
QString samePlace(const QString& fileName)
{
  // The canonical path is empty for a file that does not exist yet, as with a new name in Save As,
  // so the absolute path stands in for it.
  const QFileInfo info(fileName);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace

QString MdiChild::currentFile() const
{
  return curFile;
}

QString MdiChild::userFriendlyCurrentFile() const
{
  return QFileInfo(curFile).fileName();
}

// Compares the board of the document's own firmware with the selected one. The two differ after
// the user switches radio type and declines the conversion; finishConversion makes them agree
// again.
bool MdiChild::matchesCurrentBoard() const
{
  return Boards::isBoardCompatible(firmware->getBoard(), getCurrentBoard());
}

void MdiChild::showWarning(const QString& msg)
{
  if (!msg.isEmpty())
    ShellPrompts::warning(this, ShellPrompts::appTitle(), msg);
}

int MdiChild::askQuestion(const QString& msg, QMessageBox::StandardButtons buttons,
                          QMessageBox::StandardButton defaultButton)
{
  return ShellPrompts::question(this, ShellPrompts::appTitle(), msg, buttons, defaultButton);
}

// The counter is shared by all document windows of the session, so they get document1.kvr,
// document2.kvr and so on. The name has no folder and no file behind it, which is why isUntitled
// must be set: save() then asks for a place.
void MdiChild::newFile(bool createDefaults)
{
  static int sequenceNumber = 1;
  isUntitled = true;
  curFile = QString("document%1.kvr").arg(sequenceNumber++);
  updateTitle();
  if (createDefaults && firmware->getCapability(CAP_MODEL_CATEGORIES))
    categoryAdd();
}

// Returns true only when the data ends up in the layout of the current board and firmware. A
// declined conversion also gives false, although radioData has been filled by then.
bool MdiChild::loadFile(const QString& fileName, bool resetCurrentFile)
{
  Storage storage(fileName);
  LoadWarnings warnings;
  if (!storage.load(radioData)) {
    warnings.finish(storage);
    QString error = storage.error();
    const QString shownName = QDir::toNativeSeparators(fileName);
    // The storage's own message may already name the file; the heading is added only when neither
    // the full path nor the bare name occurs in it.
    if (!error.contains(shownName) && !error.contains(QFileInfo(fileName).fileName()))
      error = tr("Cannot load %1:").arg(shownName) + "\n" + error;
    ShellPrompts::critical(this, ShellPrompts::errorTitle(), error);
    return false;
  }
  warnings.finish(storage);
  // Kept together with the file's normalized path, since only a save over this same file would
  // drop the models for good.
  skippedModels = storage.skippedModels();
  skippedModelsFile = samePlace(fileName);
  if (!warnings.isEmpty())
    ShellPrompts::warning(this, ShellPrompts::appTitle(), warnings.text(fileName));
  // Must come before the conversions below: their question shows the current file name, and
  // finishConversion derives the new name from it.
  if (resetCurrentFile)
    setCurrentFile(fileName);

  if (!Boards::isBoardCompatible(storage.getBoard(), getCurrentBoard())) {
    if (!convertStorage(storage.getBoard(), getCurrentBoard(), true))
      return false;
    // setCurrentFile cleared the modified flag above, but the converted data is in no file yet.
    setModified();
    return true;
  }
  // The board matches here, yet firmware options can still change the record layout, so the
  // variant stored in the file is compared with that of the selected firmware.
  const uint32_t fileVariant = radioData.generalSettings.variant;
  const uint32_t profileVariant = getCurrentFirmware()->getVariantNumber();
  if (!VariantLayout::change(getCurrentBoard(), fileVariant, profileVariant).isEmpty()) {
    if (!convertVariant(fileVariant, profileVariant, true))
      return false;
    setModified();
    return true;
  }
  refresh();
  return true;
}

// An untitled document has only a proposed name, made by newFile or finishConversion, so it takes
// the way through the file dialog.
bool MdiChild::save()
{
  if (isUntitled)
    return saveAs(true);
  return saveFile(curFile, true);
}

// Proposes the document's name with the kvr extension, so radio.bin is offered as radio.kvr.
// Returns false when the dialog is cancelled, which maybeSave treats like a failed save.
bool MdiChild::saveAs(bool isNew)
{
  Q_UNUSED(isNew)
  forceNewFilename("", "kvr");
  // Without a last-used folder: the document's own folder (home for a new document).
  QString folder = g.eepromDir();
  if (folder.isEmpty())
    folder = isUntitled ? QDir::homePath() : QFileInfo(curFile).absolutePath();
  const QString fileName = ShellPrompts::getSaveFileName(
    this, tr("Save As"), folder + "/" + userFriendlyCurrentFile(),
    "Kelvra " + QCoreApplication::translate("Plindrake", "files") + " (*.kvr)");
  if (fileName.isEmpty())
    return false;
  // The chosen folder is remembered before writing, so the next dialog starts there even if this
  // save fails.
  g.eepromDir(QFileInfo(fileName).dir().absolutePath());
  return saveFile(fileName, true);
}

// Checks run from the one that rules out saving at all to those the user can overrule, and each
// refusal leaves the target file untouched. With setCurrent false the data is written as a copy:
// the document keeps its name and its modified state.
bool MdiChild::saveFile(const QString& fileName, bool setCurrent)
{
  if (!matchesCurrentBoard()) {
    // The encoder of the current board would write this data wrongly.
    ShellPrompts::critical(this, ShellPrompts::errorTitle(),
                           tr("Cannot save %1: its models and settings belong to another radio type (%2) and were "
                              "not converted. Select a radio profile of that type to save them.")
                             .arg(userFriendlyCurrentFile(), Boards::getBoardName(firmware->getBoard())));
    return false;
  }
  if (!confirmDroppingSkippedModels(fileName))
    return false;
  // Every record is encoded before anything is written: values the board
  // cannot store are shown and written only when the user agrees.
  const ExportCheck exportCheck(radioData);
  if (!exportCheck.isEmpty()) {
    // The list may be long: it scrolls in a box that fits the screen.
    const int answer = ShellPrompts::listMessage(
      this, ShellPrompts::KIND_QUESTION, ShellPrompts::appTitle(), tr("These values cannot be stored for this radio:"),
      exportCheck.lines(),
      tr("Save anyway? Each of them is then written as the radio's encoding gives it: a switch without a code is "
         "written OFF, a function without a code is written disabled, a mix or input line whose source has no code "
         "is kept with the source MAX and switch OFF."),
      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
      return false;
  }
  radioData.fixModelFilenames();
  Storage storage(fileName);
  // A non-empty check gets this far only after the user answered Yes, so it stands for that
  // consent.
  storage.setAcceptExportErrors(!exportCheck.isEmpty());
  if (!storage.write(radioData)) {
    QString error = storage.error();
    if (error.isEmpty())
      error = tr("Cannot write file %1.").arg(fileName);
    ShellPrompts::critical(this, ShellPrompts::errorTitle(), error);
    return false;
  }
  // The file no longer holds the skipped models once it is overwritten, so there is nothing left
  // to ask about. After a save elsewhere the list stays, because the loaded file still holds them.
  if (samePlace(fileName) == skippedModelsFile)
    skippedModels.clear();
  if (!exportCheck.isEmpty())
    ShellPrompts::listMessage(this, ShellPrompts::KIND_INFORMATION, ShellPrompts::appTitle(),
                              tr("%1 was saved with these values changed:").arg(QFileInfo(fileName).fileName()),
                              exportCheck.lines(), QString(), QMessageBox::Ok, QMessageBox::Ok);
  // Comes after the write because setCurrentFile resolves the canonical path, which is empty for a
  // file that does not exist.
  if (setCurrent)
    setCurrentFile(fileName);
  return true;
}

// True means the save may go on, without a question when nothing was skipped or the target is
// another file. Both paths go through samePlace, so /a/b/../x.kvr is recognized as the loaded
// /a/x.kvr.
bool MdiChild::confirmDroppingSkippedModels(const QString& fileName)
{
  if (skippedModels.isEmpty() || samePlace(fileName) != skippedModelsFile)
    return true;
  const int answer = askQuestion(
    tr("%1 holds models that were left out when it was loaded: %2.\nSaving over it removes them from the file. "
       "Save anyway?")
      .arg(QFileInfo(fileName).fileName(), skippedModels.join(", ")),
    QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  return answer == QMessageBox::Yes;
}

void MdiChild::setCurrentFile(const QString& fileName)
{
  // The file has to exist by now, or curFile would become empty.
  curFile = QFileInfo(fileName).canonicalFilePath();
  isUntitled = false;
  setWindowModified(false);
  updateTitle();

  QStringList files = g.recentFiles();
  // Removing the name before putting it in front moves a known file to the top without a duplicate
  // entry.
  files.removeAll(curFile);
  files.prepend(curFile);
  // A negative length would make mid() return the whole list, so it is raised to 0, which empties
  // the list instead.
  files = files.mid(0, qMax(0, g.historySize()));
  g.recentFiles(files);
}

// Changes only curFile, not a file on disk. With the suffix "_converted" and the type "kvr",
// /home/radio.bin becomes /home/radio_converted.kvr.
void MdiChild::forceNewFilename(const QString& suffix, const QString& type)
{
  QFileInfo info(curFile);
  // A name without one of these lower-case endings is left as it is; it gets neither the suffix
  // nor the new type.
  static const QRegularExpression radioSuffix("\\.(gorm|bin|hex|kvr)$");
  QString name = info.fileName();
  name.replace(radioSuffix, suffix + "." + type);
  // QFileInfo reports the folder "." for a bare name such as document1.kvr; the name then stays
  // bare instead of turning into ./document1.kvr.
  if (info.path() == "." && !curFile.startsWith("."))
    curFile = name;
  else
    curFile = info.path() + "/" + name;
}

// The flag is set only for the duration of the close call, where maybeSave reads it to leave out
// the Cancel button. Resetting it afterwards lets a later ordinary close offer Cancel again.
void MdiChild::closeFile(bool force)
{
  forceCloseFlag = force;
  if (parentWindow)
    parentWindow->close();
  else
    close();
  forceCloseFlag = false;
}

// True means the document may be closed: it is unmodified, was saved, or its changes are
// discarded. saveFailed tells a save that did not succeed, including a cancelled Save As, from a
// plain Cancel.
bool MdiChild::maybeSave()
{
  saveFailed = false;
  if (!isWindowModified())
    return true;
  QMessageBox::StandardButtons buttons = QMessageBox::Save | QMessageBox::Discard;
  if (!forceCloseFlag)
    buttons |= QMessageBox::Cancel;
  const int ret = askQuestion(tr("%1 has been modified.\nDo you want to save your changes?").arg(userFriendlyCurrentFile()),
                              buttons, forceCloseFlag ? QMessageBox::Save : QMessageBox::Cancel);
  if (ret == QMessageBox::Save) {
    if (save())
      return true;
    saveFailed = true;
    return false;
  }
  return ret == QMessageBox::Discard;
}

// The message is taken by value because the closing sentence is appended to it. A newFile
// conversion asks Yes or No, any other Apply or Close.
bool MdiChild::confirmConversion(QString message, bool newFile)
{
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
  if (newFile) {
    message.append(tr("Do you wish to continue with the conversion?"));
    buttons = QMessageBox::Yes | QMessageBox::No;
    defaultButton = QMessageBox::Yes;
  }
  else {
    message.append(tr("Choose <i>Apply</i> to convert the file, or <i>Close</i> to close it without conversion."));
    buttons = QMessageBox::Apply | QMessageBox::Close;
    defaultButton = QMessageBox::Apply;
  }
  // In both cases the default button is the agreeing one, so comparing with it covers Yes as well
  // as Apply; a new default button would change what counts as consent.
  return askQuestion(message, buttons, defaultButton) == defaultButton;
}

// The user is asked before anything changes, and a refusal leaves the data and the editor windows
// alone. After agreement the state object works on radioData through its pointer.
bool MdiChild::convertStorage(Board::Type from, Board::Type to, bool newFile)
{
  const QString msg = tr("<p><b>Currently selected radio type (%1) is not compatible with file %3 (from %2), models and "
                         "settings need to be converted.</b></p>")
                        .arg(Boards::getBoardName(to), Boards::getBoardName(from), userFriendlyCurrentFile());
  if (!confirmConversion(msg, newFile))
    return false;
  // The conversion replaces the models the editors are bound to.
  deleteEditorWindows();

  RadioDataConversionState cstate(from, to, &radioData);
  if (!cstate.convert())
    return false;
  // Models the load left out (beyond the slots of this radio) are lost with the conversion too.
  if (newFile) {
    for (const QString& skipped : skippedModels) {
      // These models have no slot in the document, so the entries use index -1 and carry the
      // model's text as the old value.
      cstate.withModelIndex(-1);
      cstate.setOrigin(tr("Model list"));
      cstate.setLogField(RadioDataConversionState::LOGF_OLD, RadioDataConversionState::LogField(0, skipped));
      cstate.addLogEntry(RadioDataConversionState::EVT_ERR, tr("does not fit the models of this radio and was left out"));
    }
  }
  finishConversion(cstate);
  return true;
}

QString MdiChild::layoutChangeText(const QStringList& lost, const QStringList& added)
{
  QString text;
  if (!lost.isEmpty())
    text.append(tr("<p>Not kept: %1.</p>").arg(lost.join(", ")));
  if (!added.isEmpty())
    text.append(tr("<p>Added with default values: %1.</p>").arg(added.join(", ")));
  return text;
}

// Handles a change of record layout within one board, so both ends of the conversion state name
// the same board. Equal layouts return true at once, without a question or a new file name.
bool MdiChild::convertVariant(uint32_t from, uint32_t to, bool newFile)
{
  const Board::Type board = getCurrentBoard();
  const VariantLayout::Change change = VariantLayout::change(board, from, to);
  if (change.isEmpty())
    return true;
  QString msg = tr("<p><b>Currently selected firmware (%1) stores the models of file %2 in another layout than the "
                   "firmware options they were made with, models need to be converted.</b></p>")
                  .arg(getCurrentFirmware()->getId(), userFriendlyCurrentFile());
  msg.append(layoutChangeText(change.lost, change.added));
  if (!confirmConversion(msg, newFile))
    return false;
  deleteEditorWindows();

  RadioDataConversionState cstate(board, board, &radioData);
  VariantLayout::log(cstate, change);
  // What a save with these options keeps, and the values it changes.
  ConversionStoreCheck::run(cstate);
  // From here on the data carries the target variant, the value loadFile compares with the
  // selected firmware.
  radioData.generalSettings.variant = to;
  finishConversion(cstate);
  return true;
}

// Common end of both conversions. Taking over the current firmware makes matchesCurrentBoard true,
// which saveFile demands. Being untitled, the document next saves through Save As under a
// "_converted" name, so the source file is not overwritten without the user choosing it.
void MdiChild::finishConversion(const RadioDataConversionState& cstate)
{
  firmware = getCurrentFirmware();
  forceNewFilename("_converted", "kvr");
  initModelsList();
  isUntitled = true;
  // The new radio may show other tool bars (categories) or wider ones.
  refitToolbars();
  if (cstate.hasLogEntries(RadioDataConversionState::EVT_NFO))
    showConversionLog(cstate);
}

void MdiChild::showConversionLog(const RadioDataConversionState& cstate)
{
  // A window of the main window: the window manager keeps it in front of it.
  QDialog* msgBox = new QDialog(window(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                            Qt::WindowCloseButtonHint);
  msgBox->setObjectName("conversionLogDialog");
  QVBoxLayout* layout = new QVBoxLayout(msgBox);
  QLabel* label = new QLabel(tr("<b>The conversion generated some important messages, please review them below.</b>"),
                             msgBox);
  label->setWordWrap(true);
  layout->addWidget(label);
  ExportableTableView* tv = new ExportableTableView(msgBox);
  tv->setSortingEnabled(true);
  tv->verticalHeader()->hide();
  // The table is passed as the parent of the log model, so the model goes away with the dialog.
  tv->setModel(cstate.getLogModel(RadioDataConversionState::EVT_NFO, tv));
  tv->resizeColumnsToContents();
  tv->resizeRowsToContents();
  layout->addWidget(tv, 1);
  QDialogButtonBox* btnBox = new QDialogButtonBox(QDialogButtonBox::Ok, msgBox);
  connect(btnBox, &QDialogButtonBox::accepted, msgBox, &QDialog::accept);
  connect(btnBox, &QDialogButtonBox::rejected, msgBox, &QDialog::reject);
  layout->addWidget(btnBox);
  msgBox->setWindowTitle(tr("Plindrake :: Conversion Result for %1").arg(curFile));
  // The dialog deletes itself and its child widgets when closed; no member keeps a pointer to it.
  msgBox->setAttribute(Qt::WA_DeleteOnClose);
  // Needs the columns and rows already sized to their contents, because it starts from those
  // widths.
  fitConversionLog(msgBox, tv);
  FrontWindow::show(msgBox, window());
}

namespace {

// The width a column needs to show its longest word on one line.
int longestWordWidth(const QTableView* table, int column)
{
  static const QRegularExpression blanks("\\s+");
  int widest = 0;
  for (int row = 0; row < table->model()->rowCount(); row++) {
    const QModelIndex index = table->model()->index(row, column);
    // A cell may bring its own font, such as a bold one, which needs other widths than the table's
    // font.
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table->font());
    for (const QString& word : index.data().toString().split(blanks, Qt::SkipEmptyParts))
      widest = qMax(widest, metrics.horizontalAdvance(word));
  }
  // The cell's margins, its grid line and the glyphs' overhang.
  return widest + 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 4;
}

}  // namespace

// Wide and tall enough for every column and row of the log, within the screen the
// document is on; the table scrolls beyond that.
void MdiChild::fitConversionLog(QDialog* dialog, QTableView* table)
{
  QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!shown)
    return;
  const QRect available = shown->availableGeometry();
  const QSize hint = dialog->sizeHint();
  // What the dialog needs besides the table: with a dialog hint of 400 x 300 and a table hint of
  // 250 x 190, that is 150 x 110.
  const QSize chrome(hint.width() - table->sizeHint().width(), hint.height() - table->sizeHint().height());
  // Room is left for the window frame around the dialog.
  const QSize room = available.size() * 9 / 10;
  const int columns = table->model()->columnCount();
  // Starts with the frame and the vertical scroll bar, so that a scroll bar appearing later does
  // not cover the last column.
  int tableWidth = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < columns; column++)
    tableWidth += table->columnWidth(column);
  // Too wide for the screen: long values and actions wrap within a share of the width,
  // and what room is left goes back to them, the action first.
  const int roomForTable = room.width() - chrome.width();
  if (tableWidth > roomForTable) {
    struct Cap {
      int column;
      int width;
      int natural;
    };
    // The log fields sit one column further right in the table, hence the + 1. The order matters,
    // since spare room is handed out from the first entry on. On a screen 1920 wide the caps are
    // 384, 192 and 192.
    Cap caps[] = {{RadioDataConversionState::LOGF_ACTION + 1, available.width() / 5, 0},
                  {RadioDataConversionState::LOGF_OLD + 1, available.width() / 10, 0},
                  {RadioDataConversionState::LOGF_NEW + 1, available.width() / 10, 0}};
    for (Cap& cap : caps) {
      // The content width is kept so that the next loop knows how much each column gave up.
      cap.natural = table->columnWidth(cap.column);
      // Never below the longest word: words wrap, they are not cut.
      const int width = qMin(cap.natural, qMax(cap.width, longestWordWidth(table, cap.column)));
      // Keeps the running total in step with the columns. A column of 600 capped at 384 takes 216
      // off; if its longest word needs 450, it takes off only 150.
      tableWidth -= cap.natural - width;
      table->setColumnWidth(cap.column, width);
    }
    for (const Cap& cap : caps) {
      // Gives back no more than was cut and no more than is free. With 100 left and an action
      // column cut by 216, the action gets 100 and the other two nothing. A table that is still
      // too wide gives a negative value and is skipped.
      const int extra = qMin(roomForTable - tableWidth, cap.natural - table->columnWidth(cap.column));
      if (extra <= 0)
        continue;
      table->setColumnWidth(cap.column, table->columnWidth(cap.column) + extra);
      tableWidth += extra;
    }
    // Still too wide: narrower yet, down to the longest word of each column (these three
    // first, then the widest), so that the last column is in view too.
    QVector<int> order;
    for (const Cap& cap : caps)
      order << cap.column;
    QVector<int> others;
    // Column 0 is left out, so it always keeps its content width.
    for (int column = 1; column < columns; column++) {
      if (!order.contains(column))
        others << column;
    }
    std::sort(others.begin(), others.end(),
              [table](int a, int b) { return table->columnWidth(a) > table->columnWidth(b); });
    order << others;
    for (int column : order) {
      const int excess = tableWidth - roomForTable;
      if (excess <= 0)
        break;
      // The longest word can need more than the column has now; taking the smaller value keeps the
      // reduction from going negative and widening the column.
      const int narrowest = qMin(table->columnWidth(column), longestWordWidth(table, column));
      const int less = qMin(excess, table->columnWidth(column) - narrowest);
      table->setColumnWidth(column, table->columnWidth(column) - less);
      tableWidth -= less;
    }
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideNone);
    // Narrower columns wrap into more lines, so the row heights must be renewed before they are
    // added up below.
    table->resizeRowsToContents();
  }
  int tableHeight = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height() +
                    table->horizontalScrollBar()->sizeHint().height();
  for (int row = 0; row < table->model()->rowCount(); row++)
    tableHeight += table->rowHeight(row);
  // The dialog is at least as large as its own hint and at most nine tenths of the screen area;
  // whatever exceeds that scrolls in the table.
  const int width = qMin(qMax(hint.width(), chrome.width() + tableWidth), room.width());
  const int height = qMin(qMax(hint.height(), chrome.height() + tableHeight), room.height());
  dialog->resize(width, height);
  // The offset of the available area is added because it need not start at 0, for example on a
  // second screen.
  dialog->move(available.x() + (available.width() - width) / 2, available.y() + (available.height() - height) / 2);
}

// Horus boards are written straight to their mounted SD card. For the others the data goes to a
// temporary file, which is handed to the flash dialog. Both ways use saveFile with setCurrent
// false, so the document's name and modified state stay as they were.
void MdiChild::writeEeprom()
{
  const Board::Type board = getCurrentBoard();
  const ShellLaunchers& launchers = ShellLaunchers::instance();
  if (isHorusBoard(board)) {
    QString radioPath;
    // The launcher is optional; without it the path stays empty and the radio is reported as not
    // found.
    if (launchers.findMassstoragePath)
      radioPath = launchers.findMassstoragePath("RADIO", true);
    qDebug() << "Searching for SD card, found" << radioPath;
    if (radioPath.isEmpty()) {
      qDebug() << "MdiChild::writeEeprom(): Horus radio not found";
      ShellPrompts::critical(this, ShellPrompts::errorTitle(), tr("Unable to find Horus radio SD card!"));
      return;
    }
    if (saveFile(radioPath, false))
      emit newStatusMessage(tr("Models and Settings written"), 2000);
    else
      qDebug() << "MdiChild::writeEeprom(): saveFile error";
    return;
  }

  // Claimed as our own empty file first, so nothing planted under the name redirects the write.
  const QString tempFile = claimProcessUniqueTempFile("temp.bin");
  if (tempFile.isEmpty()) {
    ShellPrompts::critical(this, ShellPrompts::errorTitle(), tr("Cannot write temporary file!"));
    return;
  }
  // saveFile() has said why it failed, or the user declined to save: nothing goes to the radio.
  if (!saveFile(tempFile, false)) {
    qunlink(tempFile);
    return;
  }
  // The copy of the models is gone once the write has ended, whichever way.
  QDialog* dialog = launchers.flashEeprom ? launchers.flashEeprom(this, tempFile) : nullptr;
  // exec() returns only when the dialog has ended, so the temporary file is still there while the
  // dialog runs. Without a launcher or a dialog the file is simply removed.
  if (dialog) {
    dialog->exec();
    delete dialog;
  }
  qunlink(tempFile);
}

bool MdiChild::loadBackup()
{
  const QString fileName = ShellPrompts::getOpenFileName(this, tr("Open backup Models and Settings file"),
                                                         g.eepromDir(), radioFilesFilter());
  if (fileName.isEmpty())
    return false;
  QFile file(fileName);
  if (!file.exists()) {
    ShellPrompts::critical(this, ShellPrompts::errorTitle(), tr("Unable to find file %1!").arg(fileName));
    return false;
  }
  // The size is taken before reading and compared with the bytes received, so a partly read backup
  // never reaches restoreModelBackup.
  const qint64 size = file.size();
  if (!file.open(QFile::ReadOnly)) {
    ShellPrompts::critical(this, ShellPrompts::errorTitle(),
                           tr("Error opening file %1:\n%2.").arg(fileName).arg(file.errorString()));
    return false;
  }
  const QByteArray content = file.read(size);
  file.close();
  if (content.size() != size) {
    ShellPrompts::critical(this, ShellPrompts::errorTitle(),
                           tr("Error reading file %1:\n%2.").arg(fileName).arg(file.errorString()));
    return false;
  }
  return restoreModelBackup(content, fileName);
}

int MdiChild::selectedUsedModel() const
{
  int found = -1;
  for (int index : getSelectedModels()) {
    // Empty slots and rows outside the model list do not count. Selecting an empty slot 2 and a
    // used slot 5 gives 5; two used slots give -1.
    if (index < 0 || index >= radioData.models.size() || radioData.models[index].isEmpty())
      continue;
    if (found >= 0)
      return -1;
    found = index;
  }
  return found;
}

// A model backup of this radio replaces the one selected model; the slot keeps
// its category. Anything else changes nothing.
bool MdiChild::restoreModelBackup(const QByteArray& content, const QString& fileName)
{
  const int modelIndex = selectedUsedModel();
  EEPROMInterface* eepromInterface = firmware->getEEpromInterface();
  const QString failure = tr("%1 holds no model backup for this radio.").arg(fileName);
  // Every precondition ends in the same message: exactly one used model selected, an interface for
  // the firmware, and data that matches the current board.
  if (modelIndex < 0 || !eepromInterface || !matchesCurrentBoard()) {
    ShellPrompts::critical(this, ShellPrompts::errorTitle(), failure);
    return false;
  }
  // The backup is loaded into a copy, so a failed load leaves the document unchanged. Only the one
  // model is taken back from it; anything else the load altered is dropped with the copy.
  RadioData restored = radioData;
  const unsigned long status = eepromInterface->loadBackup(
    restored, reinterpret_cast<const uint8_t*>(content.constData()), content.size(), modelIndex);
  // The load constants are bit positions in the status word, so each is shifted into a mask before
  // testing.
  if (!(status & (1UL << EEPROM_LOAD_OK))) {
    ShellPrompts::critical(this, ShellPrompts::errorTitle(), failure);
    return false;
  }
  if (status & (1UL << EEPROM_LOAD_HAS_WARNINGS))
    EEPROMInterface::showEepromWarnings(this, ShellPrompts::appTitle(), status);
  ModelData model = restored.models[modelIndex];
  // The category is taken from the slot being replaced, because the one in the backup need not fit
  // this document's categories.
  model.category = radioData.models[modelIndex].category;
  radioData.models[modelIndex] = model;
  lastSelectedModel = modelIndex;
  setModified();
  return true;
}
