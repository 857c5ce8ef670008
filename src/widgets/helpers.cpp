/*
 * Turns stored radio values into the texts and lists that the editors show, and reads a chosen
 * file name back into a fixed-size field. List entries for global variables and sources carry
 * their stored code as item data, so callers should look up data and not rely on row numbers. What
 * is listed depends on the current firmware and board, asked anew on each call. For sound files,
 * getSoundsPath() gives a folder, getFilesSet() can collect its names, and populateFileComboBox()
 * takes such a set.
 */
#include "helpers.h"

#include "appdata.h"
#include "boards.h"
#include "firmware.h"
#include "generalsettings.h"
#include "modeldata.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStandardItemModel>
#include <algorithm>
#include <cstring>

const QColor colors[32] = {
  QColor(0, 0, 127), QColor(0, 127, 0), QColor(127, 0, 0), QColor(0, 127, 127),
  QColor(127, 0, 127), QColor(127, 127, 0), QColor(127, 127, 127), QColor(0, 0, 255),
  QColor(0, 127, 255), QColor(127, 0, 255), QColor(0, 255, 0), QColor(0, 255, 127),
  QColor(127, 255, 0), QColor(255, 0, 0), QColor(255, 0, 127), QColor(255, 127, 0),
  QColor(0, 0, 127), QColor(0, 127, 0), QColor(127, 0, 0), QColor(0, 127, 127),
  QColor(127, 0, 127), QColor(127, 127, 0), QColor(127, 127, 127), QColor(0, 0, 255),
  QColor(0, 127, 255), QColor(127, 0, 255), QColor(0, 255, 0), QColor(0, 255, 127),
  QColor(127, 255, 0), QColor(255, 0, 0), QColor(255, 0, 127), QColor(255, 127, 0),
};

namespace {

const char * const NO_FILE = "----";

int boardCapability(Board::Capability capability)
{
  return Boards::getCapability(getCurrentBoard(), capability);
}

// A voice language code names one folder below SOUNDS: letters and digits only.
bool isPlainLanguageCode(const QString & code)
{
  if (code.isEmpty())
    return false;
  for (const QChar c : code) {
    // isLetterOrNumber() also accepts letters of other scripts, so the ASCII limit is needed as
    // well; dots and slashes fail here, which rules out "..".
    if (c.unicode() > 127 || !c.isLetterOrNumber())
      return false;
  }
  return true;
}

}  // namespace

void Helpers::populateGVCB(QComboBox & combo, int current, const ModelData & model)
{
  const int count = currentFirmwareCapability(CAP_GVARS);
  combo.clear();
  // With 9 variables the rows hold -10009 up to -10001, then 10001 up to 10009.
  for (int n = count; n >= 1; --n)
    combo.addItem("-" + RawSource(SRC_GVAR, n - 1).toString(&model), -GVAR_CODE_BASE - n);
  for (int n = 1; n <= count; ++n)
    combo.addItem(RawSource(SRC_GVAR, n - 1).toString(&model), GVAR_CODE_BASE + n);

  const int index = combo.findData(current);
  // An unlisted value selects row count, which is the first positive variable because count
  // negated ones precede it.
  combo.setCurrentIndex(index < 0 ? count : index);
}

QString Helpers::getAdjustmentString(short value, const ModelData * model, bool sign)
{
  // Widened to int so that negating or taking the absolute value of the lowest short can't
  // overflow.
  const int v = value;
  if (v >= -GVAR_CODE_BASE && v <= GVAR_CODE_BASE)
    return QString("%1%2%").arg(sign && v > 0 ? "+" : "").arg(v);

  // Codes count from 1 and sources from 0: 10003 gives index 2, and -10003 gives the same name
  // with a minus in front.
  const QString name = RawSource(SRC_GVAR, std::abs(v) - GVAR_CODE_BASE - 1).toString(model);
  if (v < 0)
    return "-" + name;
  return sign ? "+" + name : name;
}

void Helpers::populateGvarUseCB(QComboBox * combo, unsigned int mode)
{
  // The combo isn't cleared first, so it should arrive empty. As the mode itself is left out, rows
  // after it shift: for mode 2 of 4, rows 1, 2 and 3 stand for flight modes 0, 1 and 3.
  combo->addItem(QCoreApplication::translate("GVarData", "Own value"));
  const int modes = currentFirmwareCapability(CAP_FLIGHT_MODES);
  for (int i = 0; i < modes; ++i) {
    if (unsigned(i) != mode)
      combo->addItem(QCoreApplication::translate("GVarData", "Flight mode %1 value").arg(i));
  }
}

void Helpers::populateFileComboBox(QComboBox * combo, const QSet<QString> & names, const QString & current)
{
  combo->clear();
  combo->addItem(NO_FILE);

  QStringList sorted = names.values();
  std::sort(sorted.begin(), sorted.end(), caseInsensitiveLessThan);

  bool found = false;
  for (const QString & name : qAsConst(sorted)) {
    combo->addItem(name);
    if (name == current) {
      combo->setCurrentIndex(combo->count() - 1);
      found = true;
    }
  }
  // A stored name whose file is absent is added at the end and selected; otherwise the combo would
  // fall back to "----" and reading it would erase the name.
  if (!found && !current.isEmpty()) {
    combo->addItem(current);
    combo->setCurrentIndex(combo->count() - 1);
  }
}

void Helpers::getFileComboBoxValue(QComboBox * combo, char * dest, int length)
{
  if (!dest || length < 0)
    return;
  // The extra byte keeps the text terminated even when the name fills the field, so dest must have
  // room for length + 1 bytes. Choosing "----" leaves just zeros.
  memset(dest, 0, size_t(length) + 1);
  const QString text = combo->currentText();
  if (text != NO_FILE) {
    // Latin-1 uses one byte per character, so the cut never splits one: with length 6, "warning1"
    // becomes "warnin".
    const QByteArray bytes = text.toLatin1().left(length);
    memcpy(dest, bytes.constData(), size_t(bytes.size()));
  }
}

void Helpers::addRawSourceItems(QStandardItemModel * itemModel, const RawSourceType & type, int count,
                                const GeneralSettings * const generalSettings, const ModelData * const model,
                                const int start)
{
  const Board::Type board = getCurrentBoard();
  for (int index = start; index < start + count; ++index) {
    const RawSource source(type, index);
    // Unavailable sources are skipped, so a row number says nothing about the index; the code in
    // Qt::UserRole identifies the source.
    if (!source.isAvailable(model, generalSettings, board))
      continue;
    QStandardItem * item = new QStandardItem(source.toString(model, generalSettings, board));
    item->setData(source.toValue(), Qt::UserRole);
    itemModel->appendRow(item);
  }
}

QStandardItemModel * Helpers::getRawSourceItemModel(const GeneralSettings * const generalSettings,
                                                    const ModelData * const model, unsigned int flags)
{
  QStandardItemModel * itemModel = new QStandardItemModel();
  const Board::Type board = getCurrentBoard();

  auto add = [&](RawSourceType type, int count, int start = 0) {
    addRawSourceItems(itemModel, type, count, generalSettings, model, start);
  };

  // The order of these blocks is the order in the list, which is why SOURCE_GROUP_CONTROLS is
  // tested three times, around the trims and switches. With no flags the model stays empty.
  if (flags & SOURCE_GROUP_NONE)
    add(SRC_NONE, 1);

  if (flags & SOURCE_GROUP_SCRIPT_OUTPUTS) {
    const int outputs = currentFirmwareCapability(CAP_LUA_OUTPUTS);
    // Each script owns a block of 16 indexes whatever the number of outputs: with 6 outputs,
    // script 2 adds 32 to 37.
    for (int script = 0; script < currentFirmwareCapability(CAP_LUA_SCRIPTS); ++script)
      add(SRC_LUA_OUTPUT, outputs, script * 16);
  }

  if ((flags & SOURCE_GROUP_INPUTS) && model)
    add(SRC_INPUT, currentFirmwareCapability(CAP_INPUTS));

  if (flags & SOURCE_GROUP_CONTROLS) {
    add(SRC_ANALOG, 4 + boardCapability(Board::BCAP_POTS) + boardCapability(Board::BCAP_SLIDERS) +
                      boardCapability(Board::BCAP_JS_AXES));
    add(SRC_ROTARY_ENCODER, currentFirmwareCapability(CAP_ROTARY_ENCODERS));
  }

  if (flags & SOURCE_GROUP_TRIMS)
    add(SRC_TRIM, boardCapability(Board::BCAP_TRIMS));

  if (flags & SOURCE_GROUP_CONTROLS)
    add(SRC_MAX, 1);

  if (flags & SOURCE_GROUP_SWITCHES) {
    add(SRC_SWITCH, boardCapability(Board::BCAP_SWITCHES));
    add(SRC_LOGICAL_SWITCH, currentFirmwareCapability(CAP_LOGICAL_SWITCHES));
  }

  if (flags & SOURCE_GROUP_CONTROLS) {
    add(SRC_CYCLIC, 3);
    add(SRC_TRAINER, currentFirmwareCapability(CAP_TRAINER_CHANNELS));
    add(SRC_CHANNEL, currentFirmwareCapability(CAP_OUTPUTS));
  }

  if (flags & SOURCE_GROUP_TELEMETRY) {
    // SOURCE_GROUP_TELEMETRY_EXTRA matters just on boards that aren't ARM, and has no effect
    // without SOURCE_GROUP_TELEMETRY. Telemetry sources need a model, while the special ones on
    // ARM don't.
    if (isArmBoard(board)) {
      add(SRC_SPECIAL, 5);
      if (model)
        add(SRC_TELEMETRY, 32 * 3);
    }
    else if (model) {
      add(SRC_TELEMETRY, (flags & SOURCE_GROUP_TELEMETRY_EXTRA) ? 52 : 50);
    }
  }

  if (flags & SOURCE_GROUP_GVARS)
    add(SRC_GVAR, currentFirmwareCapability(CAP_GVARS));

  return itemModel;
}

bool caseInsensitiveLessThan(const QString & s1, const QString & s2)
{
  // Names differing only in case count as equal, so their order among themselves is not fixed when
  // they come from a set.
  return s1.toLower() < s2.toLower();
}

// The language field may be filled to its last byte without a terminator, so its length is
// measured within the array's size.
QString getSoundsPath(const GeneralSettings & generalSettings)
{
  // The code comes from radio data: anything but a plain code would name another folder.
  QString language = QString::fromLatin1(generalSettings.ttsLanguage,
                                         int(strnlen(generalSettings.ttsLanguage, sizeof(generalSettings.ttsLanguage))));
  if (!isPlainLanguageCode(language))
    language = "en";
  return g.profile[g.id()].sdPath() + "/SOUNDS/" + language;
}

QSet<QString> getFilesSet(const QString & path, const QStringList & filter, int maxLen)
{
  QSet<QString> result;
  QDir dir(path);
  // An empty path would make QDir stand for the current directory, so it is turned away along with
  // folders that don't exist.
  if (path.isEmpty() || !dir.exists())
    return result;
  const QFileInfoList files = dir.entryInfoList(filter, QDir::Files, QDir::Unsorted);
  for (const QFileInfo & file : files) {
    // Only the last suffix goes: "a.b.wav" gives "a.b". Files that differ just in that suffix
    // become one entry.
    const QString name = file.completeBaseName();
    // Longer names are left out, not cut, since a cut name would no longer match its file.
    if (name.length() <= maxLen)
      result.insert(name);
  }
  return result;
}

int Helpers::lineEditWidth(const QLineEdit * box, const QString & text)
{
  QStyleOptionFrame option;
  option.initFrom(box);
  // initFrom() doesn't set the frame width, and the style needs it to add the frame around the
  // contents. A text 80 px wide with no text margins asks for 84 px before that.
  option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
  const QMargins margins = box->textMargins();
  // The box keeps a margin of 2 px on each side of its text.
  const QSize contents(box->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 4,
                       box->fontMetrics().height());
  return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, box).width();
}
