/*
 * Moves radio settings and models between their in-memory form and three stored forms: a whole
 * EEPROM image, a single record behind an 8-byte header, and a backup file. A load first unwraps
 * the container, then checks the data version, and then runs a codec built for one board, version
 * and variant; a save runs the same codec the other way. Those three values fix the record layout,
 * so they have to be settled before a codec is constructed. The interface methods share one
 * RleFile, whose bound image and open file are state: an image must be opened or created first,
 * and openRd must precede readRlc2. The free functions near the end choose an interface from the
 * global list and delegate to it.
 */
#include "kelvrainterface.h"

#include "fixedfieldtext.h"
#include "kelvraeeprom.h"
#include "kelvrafirmware.h"
#include "kelvramodelfields.h"
#include "radiodata.h"
#include "rlefile.h"

#include <QCoreApplication>
#include <QDebug>

#include <memory>
#include <type_traits>
#include <vector>

// Searched by the free load and save functions below. Its order decides which interfaces are tried
// after the one of the current board.
QList<KelvraEepromInterface*> kelvraEEpromInterfaces;

namespace {

// Scratch image large enough for every board.
const int SCRATCH_IMAGE_SIZE = 524288;
// Decode buffer: larger than any record kept in an EEPROM file (12-bit lengths,
// at most 4095 stored bytes, expand to at most 63 times as much).
const unsigned int DECODE_BUFFER_SIZE = 65536;

struct BoardName {
  Board::Type board;
  const char* name;
};

// A board left out of this table gets the fallback text of getName, which also appears in the
// debug output of the loads.
const BoardName boardNames[] = {
  { Board::BOARD_TYPE_9X, "Kelvra for 9X board" },
  { Board::BOARD_TYPE_9X128, "Kelvra for M128 / 9X board" },
  { Board::BOARD_TYPE_MEGA2560, "Kelvra for MEGA2560 board" },
  { Board::BOARD_TYPE_TORVEK9X, "Kelvra for Torvek9x board / 9X" },
  { Board::BOARD_TYPE_SKY9X, "Kelvra for Sky9x board / 9X" },
  { Board::BOARD_TYPE_9XR_PRO, "Kelvra for 9XR-PRO" },
  { Board::BOARD_TYPE_AR9X, "Kelvra for ar9x board / 9X" },
  { Board::BOARD_TYPE_X7, "Kelvra for FrSky Taranis X7" },
  { Board::BOARD_TYPE_X9D, "Kelvra for FrSky Taranis X9D" },
  { Board::BOARD_TYPE_X9D_PLUS, "Kelvra for FrSky Taranis X9D+" },
  { Board::BOARD_TYPE_X9E, "Kelvra for FrSky Taranis X9E" },
  { Board::BOARD_TYPE_X12S, "Kelvra for FrSky Horus" },
  { Board::BOARD_TYPE_X10, "Kelvra for FrSky X10" },
  { Board::BOARD_TYPE_X_LITE, "Kelvra for FrSky Taranis X-Lite" },
};

// Variant bit that a board adds on save, and the exact variant it must carry on load.
struct BoardVariant {
  Board::Type board;
  uint32_t bit;
};

// Boards not listed get 0 from boardVariantBit, so a save leaves their variant word as the caller
// gave it.
const BoardVariant boardVariants[] = {
  { Board::BOARD_TYPE_9X128, 0x8000 },
  { Board::BOARD_TYPE_X9E, 0x8000 },
  { Board::BOARD_TYPE_X7, 0x4000 },
  { Board::BOARD_TYPE_X_LITE, 0x2000 },
};

uint32_t boardVariantBit(Board::Type board)
{
  for (const BoardVariant& v : boardVariants) {
    if (v.board == board)
      return v.bit;
  }
  return 0;
}

// The bytes 6D 39 78 31 read low byte first give this number. loadHeadedRecord takes it as a
// substitute for the board's own code on Horus boards only.
const uint32_t DEPRECATED_FOURCC = 0x3178396D;  // "m9x1"
// Only these three characters are compared; the fourth byte of a backup is the digit looked up in
// backupBoards.
const char BACKUP_MAGIC[] = "m9x";

struct BackupBoard {
  char digit;
  Board::Type board;
};

// A digit missing here makes loadBackup answer EEPROM_LOAD_UNKNOWN_BOARD, while a listed digit of
// another board gives EEPROM_LOAD_WRONG_BOARD.
const BackupBoard backupBoards[] = {
  { '1', Board::BOARD_TYPE_TORVEK9X },
  { '2', Board::BOARD_TYPE_SKY9X },
  { '3', Board::BOARD_TYPE_X9D },
};

// The EEPROM_LOAD_* codes serve as bit positions, so one result can carry several, for instance OK
// together with HAS_WARNINGS and OLD_VERSION.
unsigned long bit(int b)
{
  return 1UL << b;
}

// The caller must make sure that at least four bytes are present. Reading through uint8_t keeps a
// byte such as 0xF0 from being sign-extended over the higher bytes where char is signed.
uint32_t readLe32(const QByteArray& data)
{
  const uint8_t* p = reinterpret_cast<const uint8_t*>(data.constData());
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reset at the start of each free loadFromByteArray call. It is meaningful only after such a call
// returned null: when a later candidate succeeds, the message of an earlier one stays here.
QString g_lastByteArrayError;

}  // namespace

// The firmware pointer must not be null, since its board is read to set up the base class. The
// interface owns efile and deletes it in the destructor, but it leaves firmware to its owner.
KelvraEepromInterface::KelvraEepromInterface(KelvraFirmware* firmware) :
  EEPROMInterface(firmware->getBoard()),
  efile(new RleFile()),
  firmware(firmware)
{
}

KelvraEepromInterface::~KelvraEepromInterface()
{
  delete efile;
}

const char* KelvraEepromInterface::getName() const
{
  for (const BoardName& n : boardNames) {
    if (n.board == board)
      return n.name;
  }
  return "Kelvra for an unknown board";
}

// The data version that save and saveToByteArray write when they are passed 0. It also fixes the
// layout that storedInputLines counts.
uint8_t KelvraEepromInterface::getLastDataVersion(Board::Type board)
{
  switch (board) {
    case Board::BOARD_TYPE_9X:
      return 216;
    case Board::BOARD_TYPE_9X128:
    case Board::BOARD_TYPE_MEGA2560:
    case Board::BOARD_TYPE_TORVEK9X:
      return 217;
    default:
      return 218;
  }
}

// Gives 0 for a version that loads silently, EEPROM_LOAD_OLD_VERSION for one that loads with a
// warning, and EEPROM_LOAD_NOT_THIS_FIRMWARE for one without a layout. Version 217, for example,
// is current on a 9X128 but old on an ARM board, and 206 is refused on both.
int KelvraEepromInterface::checkVersion(unsigned int version) const
{
  if (version < 201 || version == 206 || version > 218)
    return EEPROM_LOAD_NOT_THIS_FIRMWARE;
  // Tested before the board, so 218 is accepted even on boards for which getLastDataVersion gives
  // 216 or 217.
  if (version == 218)
    return 0;
  const bool avr5 = board == Board::BOARD_TYPE_9X128 || board == Board::BOARD_TYPE_MEGA2560 ||
                    board == Board::BOARD_TYPE_TORVEK9X;
  if (isArmBoard(board))
    return EEPROM_LOAD_OLD_VERSION;
  if (avr5)
    return version == 217 ? 0 : EEPROM_LOAD_OLD_VERSION;
  return 0;  // BOARD_TYPE_9X and unknown values
}

// The strictness depends on the board. A 9X128 needs bit 0x8000 and may carry others; X9E, X7 and
// X-Lite need exactly their own bit, so an X7 passes with 0x4000 and fails with 0x4001; X9D and
// X9D+ need 0. Other boards accept any word.
bool KelvraEepromInterface::checkVariant(unsigned int version, unsigned int variant)
{
  bool variantError = false;
  if (board == Board::BOARD_TYPE_9X128 && !(variant & 0x8000)) {
    // Version 212 images may lack the bit, so the models are used as evidence: one file among 1 to
    // 30 that unpacks to 849 bytes is enough. The limit of 1000 lies above 849, so a longer file
    // is not cut to a match. This needs the image still open in efile and moves its read position,
    // so callers must call openRd again afterwards.
    if (version == 212) {
      std::vector<uint8_t> tmp(1000);
      for (int i = 1; i < 31; i++) {
        efile->openRd(i);
        if (efile->readRlc2(tmp.data(), 1000) == 849) {
          qWarning() << " warning: M128 variant not set (but model size seems ok)";
          return true;
        }
      }
    }
    variantError = true;
  }
  else if (board == Board::BOARD_TYPE_X9E || board == Board::BOARD_TYPE_X7 || board == Board::BOARD_TYPE_X_LITE) {
    variantError = variant != boardVariantBit(board);
  }
  else if (board == Board::BOARD_TYPE_X9D || board == Board::BOARD_TYPE_X9D_PLUS) {
    variantError = variant != 0;
  }

  if (variantError) {
    qWarning() << " wrong variant (" << variant << ")";
    return false;
  }
  return true;
}

// Collects the board's own bit and the option bits of each registered firmware for this board,
// then looks for bits outside that set. With known bits 0x8003, the word 0x8001 passes and 0x0010
// does not; 0 passes on any board.
bool KelvraEepromInterface::isKnownVariant(uint32_t variant) const
{
  uint32_t known = boardVariantBit(board);
  for (Firmware* registered : Firmware::getRegisteredFirmwares()) {
    if (!registered || registered->getBoard() != board)
      continue;
    for (const QList<Option>& group : registered->optionGroups()) {
      for (const Option& option : group)
        known |= option.variant;
    }
  }
  return (variant & ~known) == 0;
}


namespace {

// What the decoder of an accepted record mended (a curve without points) is told as a
// warning of the load, one line each.
void showMended(const QStringList& lines)
{
  // Without this exit, every load that had nothing to report would still open an empty warning.
  if (lines.isEmpty())
    return;
  EepromMessage message;
  message.icon = EepromMessage::Warning;
  message.title = QCoreApplication::translate("Plindrake", "Warning");
  message.text = "- " + lines.join("\n- ");
  showEepromMessage(message);
}

// A model's lines name it: by its name, else by its slot when known.
void reportMended(const ModelData& model, const QStringList& notes, int index)
{
  // Trimmed so that a name made of blanks counts as no name and falls through to the slot number.
  const QString name = fixedFieldText(model.name).trimmed();
  QString origin;
  if (!name.isEmpty())
    origin = QCoreApplication::translate("KelvraEepromInterface", "Model \"%1\"").arg(name);
  else if (index >= 0)
    origin = QCoreApplication::translate("KelvraEepromInterface", "Model %1").arg(index + 1);
  else
    origin = QCoreApplication::translate("KelvraEepromInterface", "A model without a name");
  QStringList lines;
  for (const QString& note : notes)
    lines << QCoreApplication::translate("KelvraEepromInterface", "%1: %2").arg(origin, note);
  showMended(lines);
}

// Has the same parameters as the model overload so that the load templates can call reportMended
// for either record type. Settings exist once, so their lines need no origin.
void reportMended(const GeneralSettings&, const QStringList& notes, int)
{
  showMended(notes);
}

}  // namespace

// Expects the bare record, without the 8-byte header. The codec is bound to dest itself, so a
// caller should not rely on the contents of dest after false. The index -1 tells reportMended that
// no slot is known here.
template <class T, class M>
bool KelvraEepromInterface::loadFromByteArray(T& dest, const QByteArray& data, uint8_t version, uint32_t variant)
{
  M codec(dest, board, version, variant);
  if (codec.Import(data) != 0)
    return false;
  reportMended(dest, codec.errors(), -1);
  return true;
}

namespace {

// A model entry longer than its layout was written with another layout (a damaged or other
// variant word): what lies past this one is not read, and a save leaves it out.
QStringList longerEntryNotes(const ModelData&, int entryBytes, int layoutBytes, uint32_t variant)
{
  if (entryBytes <= layoutBytes)
    return {};
  // The variant is given twice, in decimal and as hexadecimal padded to four digits: 16384 appears
  // with 0x4000, and 64 with 0x0040.
  return {QCoreApplication::translate("KelvraEepromInterface",
                                      "the entry holds %1 bytes, more than the %2 of its layout under the firmware "
                                      "variant word %3 (0x%4): the rest was not read, and a save leaves it out")
            .arg(entryBytes)
            .arg(layoutBytes)
            .arg(variant)
            .arg(variant, 4, 16, QChar('0'))};
}

// Settings get no such note. The overload exists so that importPadded compiles for both record
// types.
QStringList longerEntryNotes(const GeneralSettings&, int, int, uint32_t)
{
  return {};
}

// A record read from the file system: shorter files decode as if zero-filled up
// to the layout's size. Only the layout's bytes are unpacked.
template <class T, class M>
bool importPadded(T& dest, QByteArray data, Board::Type board, uint8_t version, uint32_t variant, int index)
{
  M codec(dest, board, version, variant);
  // The codec counts its size in bits, so it is rounded up to whole bytes: 6793 bits need 850
  // bytes, where a plain division would give 849 and lose the last bit.
  const int needed = (codec.size() + 7) / 8;
  // Taken before the padding or cut below, after which the stored length could no longer be told
  // from the layout's length.
  const int entryBytes = data.size();
  if (data.size() < needed)
    data.append(needed - data.size(), '\0');
  else
    data.truncate(needed);
  if (codec.Import(data) != 0)
    return false;
  reportMended(dest, longerEntryNotes(dest, entryBytes, needed, variant) + codec.errors(), index);
  return true;
}

}  // namespace

// Option bits of the current firmware count only if it is for this interface's board, since
// another board's options would select a wrong layout. An X7 with options 0x0003 gives 0x4003;
// while a firmware for another board is current, it gives just 0x4000.
uint32_t KelvraEepromInterface::recordVariant() const
{
  Firmware* current = getCurrentFirmware();
  const uint32_t options = current && current->getBoard() == board ? current->getVariantNumber() : 0;
  return options | boardVariantBit(board);
}

template <class T, class M>
bool KelvraEepromInterface::loadFromByteArray(T& dest, const QByteArray& data)
{
  // The 8-byte header has no variant word, so the layout is taken from the current firmware's
  // options.
  return loadHeadedRecord<T, M>(dest, data, recordVariant());
}

// Checks length, board code and version in that order before any decoding, and leaves the reason
// for a refusal in m_lastError. Of the header, only bytes 0 to 4 are read; everything from byte 8
// on is taken as the record, whatever length the header states.
template <class T, class M>
bool KelvraEepromInterface::loadHeadedRecord(T& dest, const QByteArray& data, uint32_t variant)
{
  m_lastError.clear();
  if (data.size() < 8) {
    m_lastError = QCoreApplication::translate("KelvraEepromInterface", "Entry too short (%1 bytes)")
                    .arg(data.size());
    return false;
  }
  const uint32_t fourcc = readLe32(data);
  const uint32_t expected = Boards::getFourCC(board);
  if (fourcc != expected) {
    if (isHorusBoard(board) && fourcc == DEPRECATED_FOURCC) {
      qDebug("%s: Deprecated fourcc used %x vs %x", getName(), fourcc, expected);
    }
    else {
      qDebug("%s: Wrong fourcc %x vs %x", getName(), fourcc, expected);
      m_lastError = QCoreApplication::translate("KelvraEepromInterface", "Entry made for another radio");
      return false;
    }
  }
  qDebug("%s: OK", getName());
  // The cast matters where char is signed: version 216 is stored as 0xD8 and would otherwise be
  // read as -40.
  const uint8_t version = uint8_t(data[4]);
  // Only a version without a layout is refused. An old one goes on and is decoded with the layout
  // of its own version.
  if (checkVersion(version) == EEPROM_LOAD_NOT_THIS_FIRMWARE) {
    // No layout exists for it: never decode with a guessed one.
    m_lastError = QCoreApplication::translate("KelvraEepromInterface", "Data version %1 is not supported")
                    .arg(version);
    return false;
  }
  const QByteArray record = data.mid(8);
  if (!loadFromByteArray<T, M>(dest, record, version, variant)) {
    m_lastError = QCoreApplication::translate("KelvraEepromInterface",
                                              "Entry too short for its layout under the firmware variant word %1 (0x%2)")
                    .arg(variant)
                    .arg(variant, 4, 16, QChar('0'));
    return false;
  }
  // The layout size can only be asked of a codec, and a codec needs a record to bind to. The
  // scratch model keeps this second codec away from dest, which is already loaded.
  if constexpr (std::is_same_v<T, ModelData>) {
    ModelData scratch;
    const int layoutBytes = (M(scratch, board, version, variant).size() + 7) / 8;
    reportMended(dest, longerEntryNotes(dest, record.size(), layoutBytes, variant), -1);
  }
  return true;
}

// Encodes a copy, because the codec may write into the record it is bound to. On unaccepted export
// errors it returns false and leaves data untouched. When errors is given, it receives the
// messages even if an ExportErrorsAccepted guard lets the save through.
template <class T, class M>
bool KelvraEepromInterface::saveToByteArray(const T& src, QByteArray& data, uint8_t version, QStringList* errors)
{
  if (version == 0)
    version = getLastDataVersion(board);
  QByteArray raw;
  T copy = src;
  M manager(copy, board, version, recordVariant());
  manager.Export(raw);
  // Fields that could not be stored leave a record that would load differently.
  const QStringList exportErrors = manager.errors();
  if (errors)
    *errors = exportErrors;
  if (!exportErrors.isEmpty() && !ExportErrorsAccepted::active())
    return false;
  const uint32_t fourcc = Boards::getFourCC(board);
  QByteArray header(8, '\0');
  // Low byte first, the order in which readLe32 puts the code together again.
  for (int i = 0; i < 4; i++)
    header[i] = char((fourcc >> (8 * i)) & 0xFF);
  header[4] = char(version);
  // Settings records get the same 'M' as models, because this template writes both.
  header[5] = 'M';
  // The record length, low byte first: 849 is 0x0351 and is stored as 0x51, 0x03.
  header[6] = char(raw.size() & 0xFF);
  header[7] = char((raw.size() >> 8) & 0xFF);
  data = header + raw;
  return true;
}

// The template bodies live in this file, so other source files can link only against the
// combinations instantiated here. A new record type or codec needs its own lines.
template bool KelvraEepromInterface::loadFromByteArray<ModelData, KelvraModelData>(ModelData&, const QByteArray&,
                                                                                  uint8_t, uint32_t);
template bool KelvraEepromInterface::loadFromByteArray<GeneralSettings, KelvraGeneralData>(GeneralSettings&,
                                                                                          const QByteArray&, uint8_t,
                                                                                          uint32_t);
template bool KelvraEepromInterface::loadFromByteArray<ModelData, KelvraModelData>(ModelData&, const QByteArray&);
template bool KelvraEepromInterface::loadFromByteArray<GeneralSettings, KelvraGeneralData>(GeneralSettings&,
                                                                                          const QByteArray&);
template bool KelvraEepromInterface::loadHeadedRecord<ModelData, KelvraModelData>(ModelData&, const QByteArray&,
                                                                                 uint32_t);
template bool KelvraEepromInterface::loadHeadedRecord<GeneralSettings, KelvraGeneralData>(GeneralSettings&,
                                                                                         const QByteArray&, uint32_t);
template bool KelvraEepromInterface::saveToByteArray<ModelData, KelvraModelData>(const ModelData&, QByteArray&,
                                                                                uint8_t, QStringList*);
template bool KelvraEepromInterface::saveToByteArray<GeneralSettings, KelvraGeneralData>(const GeneralSettings&,
                                                                                        QByteArray&, uint8_t,
                                                                                        QStringList*);

// Reads file 0, which holds the settings. The layout is built with variant 0, as the real word
// becomes known only by decoding this record; checkVariant then judges what was read. It may move
// the read position of efile, so nothing after it may count on file 0 being open.
bool KelvraEepromInterface::loadRadioSettingsFromRLE(GeneralSettings& settings, RleFile* rleFile,
                                                     unsigned int version)
{
  QByteArray data(int(DECODE_BUFFER_SIZE), '\0');
  rleFile->openRd(0);
  const unsigned int size = rleFile->readRlc2(reinterpret_cast<uint8_t*>(data.data()), data.size());
  if (size == 0) {
    qWarning() << " error when loading general settings";
    return false;
  }
  data.truncate(int(size));
  importPadded<GeneralSettings, KelvraGeneralData>(settings, data, board, uint8_t(version), 0, -1);
  return checkVariant(settings.version, settings.variant);
}

// The index counts slots from 0, while the files are shifted by one because file 0 holds the
// settings: slot 0 is file 1. A file that unpacks to nothing is an empty slot, not an error, and
// clears the model.
bool KelvraEepromInterface::loadModelFromRLE(ModelData& model, RleFile* rleFile, unsigned int index,
                                             unsigned int version, unsigned int variant)
{
  QByteArray data(int(DECODE_BUFFER_SIZE), '\0');
  rleFile->openRd(index + 1);
  const unsigned int size = rleFile->readRlc2(reinterpret_cast<uint8_t*>(data.data()), data.size());
  if (size == 0) {
    model.clear();
  }
  else if (importPadded<ModelData, KelvraModelData>(model, data.left(int(size)), board, uint8_t(version), variant,
                                                     int(index))) {
    model.used = true;
  }
  return true;
}

// Each step depends on the one before: the size decides whether the image can be opened, the first
// byte of file 0 gives the version, the version selects the settings layout, and the settings give
// the variant for the model layouts. The result is a mask of EEPROM_LOAD_* bits, in which warnings
// gathered on the way stay set beside the final verdict.
unsigned long KelvraEepromInterface::load(RadioData& radioData, const uint8_t* image, int size)
{
  QString debug = QString("trying %1 import...").arg(getName());
  unsigned long errors = 0;
  // Each return goes through here, so the collected trace is written exactly once, whichever step
  // ends the load.
  auto finish = [&](unsigned long result) {
    qDebug().noquote() << debug;
    return result;
  };

  const int boardSize = Boards::getEEpromSize(board);
  if (size != boardSize) {
    // A 4096-byte image is accepted for a board of another size if bytes 2048 to 4095 are all
    // 0xFF. It is then read as a 2048-byte image, with HALF_USED and HAS_WARNINGS set. A single
    // other byte in the upper half refuses it.
    if (size == 4096) {
      bool blank = true;
      for (int i = 2048; i < 4096 && blank; i++)
        blank = image[i] == 0xFF;
      if (!blank) {
        debug += QString(" wrong size (%1)").arg(size);
        return finish(bit(EEPROM_LOAD_WRONG_SIZE));
      }
      errors |= bit(EEPROM_LOAD_HAS_WARNINGS) | bit(EEPROM_LOAD_HALF_USED);
      size = 2048;
    }
    else {
      debug += QString(" wrong size (%1/%2)").arg(size).arg(boardSize);
      return finish(bit(EEPROM_LOAD_WRONG_SIZE));
    }
  }

  // The file system is only read through, but RleFile binds a writable buffer.
  std::vector<uint8_t> buffer(image, image + size);
  // efile reads from the local buffer, which must therefore live until the last model is loaded.
  // After load returns, efile needs a new open or create before it is read again.
  if (!efile->EeFsOpen(buffer.data(), size, board)) {
    debug += " wrong file system";
    return finish(errors | bit(EEPROM_LOAD_WRONG_FILE_SYSTEM));
  }

  // The version is the first byte of the settings record. Just that byte is unpacked here;
  // loadRadioSettingsFromRLE opens file 0 again to start from its beginning.
  efile->openRd(0);
  uint8_t version;
  if (efile->readRlc2(&version, 1) != 1) {
    debug += " no";
    return finish(errors | bit(EEPROM_LOAD_FAILED));
  }
  debug += QString(" version %1").arg(version);

  const int versionCheck = checkVersion(version);
  if (versionCheck == EEPROM_LOAD_NOT_THIS_FIRMWARE) {
    debug += " not tarq9x";
    return finish(errors | bit(EEPROM_LOAD_NOT_THIS_FIRMWARE));
  }
  if (versionCheck == EEPROM_LOAD_OLD_VERSION) {
    errors |= bit(EEPROM_LOAD_HAS_WARNINGS) | bit(EEPROM_LOAD_OLD_VERSION);
    showEepromWarnings(nullptr, QCoreApplication::translate("Plindrake", "Warning"), errors);
  }

  if (!loadRadioSettingsFromRLE(radioData.generalSettings, efile, version)) {
    debug += " ko";
    return finish(errors | bit(EEPROM_LOAD_FAILED));
  }
  debug += QString(" variant %1").arg(radioData.generalSettings.variant);

  const int models = firmware->getCapability(CAP_MODELS);
  Firmware* current = getCurrentFirmware();
  // The list is resized only when no current firmware states a number of models. Otherwise it
  // keeps its length, and the loop stops at the smaller bound: with 30 slots and a list of 20, 20
  // models are loaded.
  if (!current || current->getCapability(CAP_MODELS) == 0)
    radioData.models.resize(models);
  for (int i = 0; i < models && i < radioData.models.size(); i++)
    loadModelFromRLE(radioData.models[i], efile, i, version, radioData.generalSettings.variant);

  debug += " ok";
  return finish(errors | bit(EEPROM_LOAD_OK));
}

// Boards of the Sky9x family store the payload as it is, others compress it. An empty or
// undecodable record clears the model, so a failed restore does not leave a partly decoded one in
// the slot.
bool KelvraEepromInterface::loadModelFromBackup(ModelData& model, const uint8_t* data, unsigned int size,
                                                uint8_t version, uint32_t variant)
{
  QByteArray payload(reinterpret_cast<const char*>(data), int(size));
  QByteArray record;
  if (isSky9xFamilyBoard(board))
    record = payload;
  else
    importRlc(record, payload, 2);

  if (!record.isEmpty() && loadFromByteArray<ModelData, KelvraModelData>(model, record, version, variant)) {
    model.used = true;
    return true;
  }
  model.clear();
  return false;
}

// A backup starts with the three magic characters, the board digit, the version, the type 'M' and
// a length stored low byte first; the payload begins at byte 8. It replaces the model at
// modelIndex, which must be an existing slot because the list is not extended.
unsigned long KelvraEepromInterface::loadBackup(RadioData& radioData, const uint8_t* data, int size,
                                                int modelIndex)
{
  QString debug = QString("trying %1 backup import...").arg(getName());
  auto finish = [&](unsigned long result) {
    qDebug().noquote() << debug;
    return result;
  };
  // The size test comes first so that memcmp and the header reads below stay within the data.
  if (size < 8 || memcmp(data, BACKUP_MAGIC, 3) != 0) {
    debug += " no\n";
    return finish(bit(EEPROM_LOAD_WRONG_SIZE));
  }
  Board::Type backupBoard = Board::BOARD_TYPE_UNKNOWN;
  for (const BackupBoard& b : backupBoards) {
    if (b.digit == char(data[3]))
      backupBoard = b.board;
  }
  if (backupBoard == Board::BOARD_TYPE_UNKNOWN) {
    debug += " unknown board";
    return finish(bit(EEPROM_LOAD_UNKNOWN_BOARD));
  }
  if (backupBoard != board) {
    debug += " not right board";
    return finish(bit(EEPROM_LOAD_WRONG_BOARD));
  }
  unsigned long errors = 0;
  const uint8_t version = data[4];
  debug += QString(" version %1 ").arg(version);
  const int versionCheck = checkVersion(version);
  if (versionCheck == EEPROM_LOAD_NOT_THIS_FIRMWARE) {
    debug += " not tarq9x";
    return finish(bit(EEPROM_LOAD_NOT_THIS_FIRMWARE));
  }
  if (versionCheck == EEPROM_LOAD_OLD_VERSION)
    errors |= bit(EEPROM_LOAD_HAS_WARNINGS) | bit(EEPROM_LOAD_OLD_VERSION);

  const unsigned int length = data[6] | (data[7] << 8);
  // size is at least 8 here, so the subtraction cannot go negative and turn into a huge unsigned
  // number. A file of 100 bytes allows a length of up to 92.
  if (length > unsigned(size - 8)) {
    debug += " wrong size";
    return finish(errors | bit(EEPROM_LOAD_WRONG_SIZE));
  }
  if (data[5] != 'M') {
    debug += " backup type not supported";
    return finish(errors | bit(EEPROM_LOAD_BACKUP_TYPE_NOT_SUPPORTED));
  }
  if (modelIndex < 0 || modelIndex >= radioData.models.size()) {
    debug += " ko";
    return finish(errors | bit(EEPROM_LOAD_FAILED));
  }
  const uint32_t variant = size >= 10 ? uint32_t(data[8] | (data[9] << 8)) : 0;
  if (loadModelFromBackup(radioData.models[modelIndex], data + 8, length, version, variant)) {
    debug += " ok";
    return finish(errors | bit(EEPROM_LOAD_OK));
  }
  debug += " ko";
  return finish(errors | bit(EEPROM_LOAD_FAILED));
}

// Builds a new file system in image, which must have room for the board's EEPROM size, and returns
// that size. A return of 0 means failure; image may then already hold some of the files and must
// not be used.
int KelvraEepromInterface::save(uint8_t* image, const RadioData& radioData, uint8_t version, uint32_t variant)
{
  if (version == 0)
    version = getLastDataVersion(board);
  const int size = Boards::getEEpromSize(board);
  if (size <= 0)
    return 0;

  efile->EeFsCreate(image, size, board, version);
  // The same word goes to the settings and to each model. It has to, because load selects the
  // model layouts by the variant it finds in the settings.
  variant |= boardVariantBit(board);

  {
    GeneralSettings settings = radioData.generalSettings;
    KelvraGeneralData generator(settings, board, version, variant);
    QByteArray data;
    generator.Export(data);
    const unsigned int written = efile->writeRlc2(0, FILE_TYPE_RADIO_SETTINGS,
                                                  reinterpret_cast<const uint8_t*>(data.constData()), data.size());
    // Two different failures meet here. A short write means the record did not fit, and nothing
    // excuses that; fields that could not be stored are tolerated while an ExportErrorsAccepted
    // guard is active.
    if (written != unsigned(data.size()) || (!generator.errors().isEmpty() && !ExportErrorsAccepted::active())) {
      showErrors(tr("Cannot write radio settings"), generator.errors());
      return 0;
    }
  }

  Firmware* current = getCurrentFirmware();
  // The number of slots comes from the current firmware here, whereas load asks the interface's
  // own firmware. Without a current firmware, just the settings are written.
  const int models = current ? current->getCapability(CAP_MODELS) : 0;
  for (int i = 0; i < models && i < radioData.models.size(); i++) {
    const ModelData& source = radioData.models[i];
    // An empty model gets no file, which saves space in the image. The following models keep their
    // own file numbers.
    if (source.isEmpty())
      continue;
    // The codec writes derived values (PPM members, Horus switch warnings) into
    // the record it encodes: encode a copy, the caller's data stays as it is.
    ModelData model = source;
    const QString modelName = QString::fromLocal8Bit(model.name);
    KelvraModelData generator(model, board, version, variant);
    QByteArray data;
    generator.Export(data);
    const unsigned int written = efile->writeRlc2(i + 1, FILE_TYPE_MODEL,
                                                  reinterpret_cast<const uint8_t*>(data.constData()), data.size());
    if (written != unsigned(data.size()) || (!generator.errors().isEmpty() && !ExportErrorsAccepted::active())) {
      showErrors(tr("Cannot write model %1").arg(modelName), generator.errors());
      return 0;
    }
  }
  return size;
}

// Measures a record by writing it as file 0 of a fresh scratch image and asking efile for its
// stored size, which can differ from the number of exported bytes. Returns -1 if the record was
// not written whole. The scratch image dies on return, so efile must be opened or created again
// before any further read.
template <class T, class M>
int KelvraEepromInterface::sizeInEmptyImage(const T& record, unsigned int fileType)
{
  std::vector<uint8_t> scratch(SCRATCH_IMAGE_SIZE);
  efile->EeFsCreate(scratch.data(), SCRATCH_IMAGE_SIZE, board, 255);
  T copy = record;
  Firmware* current = getCurrentFirmware();
  M generator(copy, board, 255, current ? current->getVariantNumber() : 0);
  QByteArray data;
  generator.Export(data);
  const unsigned int written =
    efile->writeRlc2(0, fileType, reinterpret_cast<const uint8_t*>(data.constData()), data.size());
  if (written != unsigned(data.size()))
    return -1;
  return int(efile->size(0));
}

// A result of 0 means that nothing was measured, either because the model is empty or because the
// board belongs to the Sky9x family; -1 from the measurement means that the record did not fit.
int KelvraEepromInterface::getSize(const ModelData& model)
{
  if (isSky9xFamilyBoard(board) || model.isEmpty())
    return 0;
  return sizeInEmptyImage<ModelData, KelvraModelData>(model, FILE_TYPE_MODEL);
}

int KelvraEepromInterface::getSize(const GeneralSettings& settings)
{
  if (isSky9xFamilyBoard(board))
    return 0;
  return sizeInEmptyImage<GeneralSettings, KelvraGeneralData>(settings, FILE_TYPE_RADIO_SETTINGS);
}

void KelvraEepromInterface::showErrors(const QString& title, const QStringList& errors)
{
  showEepromErrors(nullptr, title, errors);
}

// Tries the interfaces one after another and returns the first that accepts the entry, or null. A
// null variant lets each interface use its own recordVariant; otherwise all of them decode with
// the word given.
template <class T, class M>
KelvraEepromInterface* loadFromByteArray(T& dest, const QByteArray& data, const uint32_t* variant)
{
  g_lastByteArrayError.clear();
  // Boards sharing a signature (9X and 9X128, X9D and X9D+) have different
  // layouts: the current board's interface decides first.
  QList<KelvraEepromInterface*> candidates;
  for (KelvraEepromInterface* eepromInterface : kelvraEEpromInterfaces) {
    if (eepromInterface->getBoard() == getCurrentBoard()) {
      candidates.append(eepromInterface);
      break;
    }
  }
  for (KelvraEepromInterface* eepromInterface : kelvraEEpromInterfaces) {
    // Keeps the current board's interface, already first in the list, from being tried a second
    // time.
    if (!candidates.contains(eepromInterface))
      candidates.append(eepromInterface);
  }
  const uint32_t fourcc = data.size() >= 4 ? readLe32(data) : 0;
  bool signatureMatched = false;
  for (KelvraEepromInterface* eepromInterface : candidates) {
    if (variant ? eepromInterface->loadHeadedRecord<T, M>(dest, data, *variant)
                : eepromInterface->loadFromByteArray<T, M>(dest, data))
      return eepromInterface;
    // The most telling reason is that of an interface the entry was made for.
    const bool matches = data.size() >= 8 && Boards::getFourCC(eepromInterface->getBoard()) == fourcc;
    // The first failure is recorded, and later ones replace it until an interface with the entry's
    // signature has spoken. If A does not match, B matches but rejects the version, and C does not
    // match, B's message is kept.
    if (!signatureMatched) {
      g_lastByteArrayError = eepromInterface->lastError();
      signatureMatched = matches;
    }
  }
  return nullptr;
}

// The list is cleared first, so after false it tells the cases apart: entries mean that fields
// could not be stored, an empty list that no interface serves the current board.
template <class T, class M>
bool saveToByteArray(const T& src, QByteArray& data, QStringList* errors)
{
  if (errors)
    errors->clear();
  const Board::Type board = getCurrentBoard();
  for (KelvraEepromInterface* eepromInterface : kelvraEEpromInterfaces) {
    if (eepromInterface->getBoard() == board)
      return eepromInterface->saveToByteArray<T, M>(src, data, 0, errors);
  }
  return false;
}

KelvraEepromInterface* loadModelFromByteArray(ModelData& model, const QByteArray& data)
{
  return loadFromByteArray<ModelData, KelvraModelData>(model, data);
}

// For a caller that knows the variant the model was written with; the word is used exactly as
// given, without adding a board bit.
KelvraEepromInterface* loadModelFromByteArray(ModelData& model, const QByteArray& data, uint32_t variant)
{
  return loadFromByteArray<ModelData, KelvraModelData>(model, data, &variant);
}

KelvraEepromInterface* loadRadioSettingsFromByteArray(GeneralSettings& settings, const QByteArray& data)
{
  // A layout without the variant word leaves 0: the variant such records were written with.
  const uint32_t variant = 0;
  return loadFromByteArray<GeneralSettings, KelvraGeneralData>(settings, data, &variant);
}

// Uses the version that a save would write by default, so the count fits newly stored records
// rather than those of older versions.
int storedInputLines(Board::Type board)
{
  return KelvraModelFields::inputLineCount(board, KelvraEepromInterface::getLastDataVersion(board));
}

bool writeModelToByteArray(const ModelData& model, QByteArray& data, QStringList* errors)
{
  return saveToByteArray<ModelData, KelvraModelData>(model, data, errors);
}

bool writeRadioSettingsToByteArray(const GeneralSettings& settings, QByteArray& data, QStringList* errors)
{
  return saveToByteArray<GeneralSettings, KelvraGeneralData>(settings, data, errors);
}

QString lastByteArrayError()
{
  return g_lastByteArrayError;
}

// The guard works by its lifetime: saves accept export errors as long as at least one instance
// exists. Counting instead of setting a flag makes nesting work: with two guards the depth is 2,
// and when the inner one ends it is 1, so errors are still accepted.
ExportErrorsAccepted::ExportErrorsAccepted()
{
  depth()++;
}

ExportErrorsAccepted::~ExportErrorsAccepted()
{
  depth()--;
}

bool ExportErrorsAccepted::active()
{
  return depth() > 0;
}

// One counter for the whole program, created on first use, so a guard applies to the saves of each
// interface and not just to one.
int& ExportErrorsAccepted::depth()
{
  static int count = 0;
  return count;
}
