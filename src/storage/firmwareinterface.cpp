/*
 * Loads a firmware image into a zero-filled buffer, as Intel HEX if it parses and as raw bytes
 * otherwise, then searches the loaded bytes for text labels and a start screen. The constructor
 * does all the searching, so the getters return what it stored, and getSplash() and setSplash()
 * work at the offset it found. An offset of 0 means that there is no start screen. save() writes
 * the buffer back up to the loaded length. convertEEprom() needs such an object just for the data
 * version and variant, and passes them to the current radio's EEPROM interface.
 */
#include "firmwareinterface.h"

#include "boards.h"
#include "eeprominterface.h"
#include "hexinterface.h"
#include "radiodata.h"
#include "radiodataconversionstate.h"
#include "regularfile.h"
#include "storage.h"

#include <QDebug>
#include <QTextStream>

#include <cstring>
#include <vector>

namespace {

// A splash area found through markers around it.
struct SplashMarkers {
  const char* start;
  int startLength;
  const char* end;
  int endLength;
  // Bytes of picture between the two markers, neither marker included.
  int size;
  unsigned int width;
  int format;
};

// Lengths are given because the markers contain zero bytes, at which a plain C string would end. A
// size of 1024 is 128 x 64 pixels at one bit each; 6784 is 212 x 64 at four bits each.
const SplashMarkers splashMarkers[] = {
  { "SPS\0\x80\x40", 6, "SPE\0", 4, 1024, 128, 1 },
  { "SPS\0\xD4\x40", 6, "SPE\0", 4, 6784, 212, 3 },
  { "SPS\0", 4, "SPE\0", 4, 1030, 128, 1 },
};

// Start screens that firmware builds store as they are. The images of foreign
// builds are not part of this program; the table holds what is known here.
struct SplashPattern {
  const uint8_t* data;
  int size;
  unsigned int width;
  int format;
};

const std::vector<SplashPattern> splashPatterns;

struct FlavourAlias {
  const char* name;
  const char* normalised;
};

// getFlavour() compares whole names, so "kelvra-taranis-plus" is not caught by the shorter
// "kelvra-taranis" and the order of the entries does not matter.
const FlavourAlias flavourAliases[] = {
  { "kelvra-taranis-x9e", "kelvra-x9e" },
  { "kelvra-x9dp", "kelvra-x9d+" },
  { "kelvra-taranis-plus", "kelvra-x9d+" },
  { "kelvra-taranis", "kelvra-x9d" },
  { "kelvra-horus", "kelvra-x12s" },
};

// seekLabel() tries these in order and takes the first that gives a non-empty value. The bare
// colon, the least specific form, comes last.
const char* const labelSeparators[] = { "\x1F\x1B:", "\x1F=:", ":" };

// Must hold the largest picture setSplash() can draw: with 212 x 64 pixels in format 3 the last
// index is 31 * 212 + 211 = 6783.
const int SPLASH_WORK_SIZE = 6784;

int flashBufferSize()
{
  return Boards::getFlashSize(Board::BOARD_TYPE_UNKNOWN);
}

// Longest HEX text a flash image can give, with slack for CR LF and foreign lines.
qint64 maxHexTextSize()
{
  return 3 * qint64(flashBufferSize()) + 65536;
}

}  // namespace

// Each early return leaves valid false. An empty filename gives an empty object without an error
// text.
FirmwareInterface::FirmwareInterface(const QString& filename) :
  flash(flashBufferSize(), '\0'),
  flashSize(0),
  eepromVersion(0),
  eepromVariant(0),
  splashOffset(0),
  splashSize(0),
  splashWidth(0),
  splashHeight(0),
  splashFormat(0),
  valid(false)
{
  if (filename.isEmpty())
    return;

  // Raw images are read whole, HEX text up to its longest form.
  const qint64 readLimit = qMax<qint64>(flash.size(), maxHexTextSize());
  QByteArray contents;
  QString reason;
  qint64 fileSize = 0;
  switch (RegularFile::read(filename, readLimit, contents, &reason, &fileSize)) {
    case RegularFile::READ_OK:
      break;
    case RegularFile::READ_TOO_LARGE:
      m_error = tr("File %1 is too large: %2 bytes, a firmware image has at most %3").arg(RegularFile::shown(filename))
                  .arg(fileSize).arg(flash.size());
      return;
    case RegularFile::READ_NOT_REGULAR:
    case RegularFile::READ_FAILED:
      m_error = tr("Unable to open %1: %2").arg(RegularFile::shown(filename), reason);
      return;
  }
  {
    // HEX is tried first. A result of 0 means that no data was placed or a record was refused, and
    // the contents are then taken as a raw image.
    QTextStream inputStream(contents);
    HexInterface hex(inputStream);
    flashSize = hex.load(reinterpret_cast<uint8_t*>(flash.data()), flash.size());
  }

  if (flashSize == 0) {
    // The size can be checked against the flash only now: HEX text takes more than two characters
    // per byte, so the read limit above had to be larger than the flash.
    if (contents.size() > flash.size()) {
      m_error = tr("File %1 is too large: %2 bytes, a firmware image has at most %3").arg(RegularFile::shown(filename))
                  .arg(contents.size()).arg(flash.size());
      return;
    }
    // A HEX load that stopped at a refused record may already have filled parts of the buffer.
    // Without clearing, those bytes would remain behind a shorter raw image.
    flash.fill('\0');
    memcpy(flash.data(), contents.constData(), size_t(contents.size()));
    flashSize = contents.size();
  }

  if (flashSize == 0) {
    splashWidth = splashHeight = 0;
    return;
  }

  flavour = seekLabel("FW");
  version = seekLabel("VERS");
  // A version label can carry the flavour too, and then replaces the one from "FW":
  // "kelvra-x9d+-2.3.1" splits at the last dash into "kelvra-x9d+" and "2.3.1".
  if (version.startsWith("kelvra-")) {
    const int dash = version.lastIndexOf('-');
    flavour = version.left(dash);
    version = version.mid(dash + 1);
  }
  date = seekLabel("DATE");
  time = seekLabel("TIME");
  eepromId = seekLabel("EEPR");
  // "217-3" gives version 217 and variant 3; "217" alone leaves the variant at 0. Text that is not
  // a number becomes 0.
  if (eepromId.contains('-')) {
    const QStringList parts = eepromId.split('-');
    eepromVersion = parts[0].toInt();
    eepromVariant = parts[1].toInt();
  }
  else {
    eepromVersion = eepromId.toInt();
  }
  seekSplash();
  // Only the version label decides; an image without a start screen or an EEPROM label is still
  // valid.
  valid = !version.isEmpty();
}

// The result points into flash and does not own its bytes, so it must be used up before flash is
// changed.
QByteArray FirmwareInterface::loadedBytes() const
{
  // Past the loaded length the buffer holds only zeros: no marker or label is there.
  return QByteArray::fromRawData(flash.constData(), qMin(flashSize, flash.size()));
}

// Returns the text after the first occurrence of the string, up to a zero byte or 1E hex. The
// terminator must be among the 50 bytes that follow, so a value has at most 49 bytes; a longer one
// gives an empty string.
QString FirmwareInterface::seekString(const QString& string) const
{
  const int start = loadedBytes().indexOf(string.toUtf8());
  if (start <= 0)
    return QString();
  const int valueStart = start + string.toUtf8().size();
  // The bound is the whole buffer, not the loaded length, so the zero fill can end a label at the
  // very end of the file.
  const int limit = qMin(valueStart + 50, flash.size());
  for (int i = valueStart; i < limit; i++) {
    if (flash[i] == '\0' || flash[i] == '\x1E')
      return QString::fromUtf8(flash.mid(valueStart, i - valueStart)).trimmed();
  }
  return QString();
}

QString FirmwareInterface::seekLabel(const QString& label) const
{
  for (const char* separator : labelSeparators) {
    const QString result = seekString(label + QString::fromLatin1(separator));
    if (!result.isEmpty())
      return result;
  }
  return QString();
}

QString FirmwareInterface::getFlavour() const
{
  for (const FlavourAlias& alias : flavourAliases) {
    if (flavour == alias.name)
      return alias.normalised;
  }
  return flavour;
}

// An unknown flavour on either side counts as compatible. Names are compared after alias
// replacement, so "kelvra-taranis" matches "kelvra-x9d".
bool FirmwareInterface::isHardwareCompatible(const FirmwareInterface& other) const
{
  const QString mine = getFlavour();
  const QString theirs = other.getFlavour();
  return mine.isEmpty() || theirs.isEmpty() || mine == theirs;
}

bool FirmwareInterface::seekSplash(const QByteArray& splash)
{
  const int start = loadedBytes().indexOf(splash);
  // A match at position 0 is refused as well, because offset 0 stands for no start screen.
  if (start <= 0)
    return false;
  splashOffset = start;
  splashSize = splash.size();
  return true;
}

// Accepts a start marker only if the end marker follows exactly size bytes after it. With a 6-byte
// marker at 5000 and a size of 1024, the end marker must be at 6030. Otherwise the search goes on
// from the next start marker, since the same bytes can occur elsewhere by chance.
bool FirmwareInterface::seekSplash(const QByteArray& sps, const QByteArray& spe, int size)
{
  const QByteArray loaded = loadedBytes();
  int start = 0;
  while ((start = loaded.indexOf(sps, start + 1)) > 0) {
    const int expected = start + sps.size() + size;
    const int end = loaded.indexOf(spe, expected);
    if (end == expected) {
      splashOffset = start + sps.size();
      splashSize = size;
      return true;
    }
    qDebug() << "Splash end marker at" << end << "expected at" << expected << "start marker length" << sps.size()
             << "end marker" << spe.toHex();
  }
  return false;
}

// Tries whole pictures, then marker pairs, then the plain label; the first hit wins.
void FirmwareInterface::seekSplash()
{
  splashOffset = 0;
  splashSize = 0;
  // These defaults also describe the picture found through the plain label, which sets just offset
  // and size.
  splashWidth = 128;
  splashHeight = 64;
  splashFormat = 1;

  for (const SplashPattern& pattern : splashPatterns) {
    if (seekSplash(QByteArray::fromRawData(reinterpret_cast<const char*>(pattern.data), pattern.size))) {
      splashWidth = pattern.width;
      splashFormat = pattern.format;
      return;
    }
  }
  for (const SplashMarkers& markers : splashMarkers) {
    if (seekSplash(QByteArray(markers.start, markers.startLength), QByteArray(markers.end, markers.endLength),
                   markers.size)) {
      splashWidth = markers.width;
      splashFormat = markers.format;
      return;
    }
  }
  // The length of 7 takes in the zero byte, so longer text that merely begins with "Splash" does
  // not match.
  const QByteArray splashLabel("Splash\0", 7);
  const int start = loadedBytes().indexOf(splashLabel);
  if (start > 0) {
    splashOffset = start + splashLabel.size();
    splashSize = 1024;
  }
}

// Format 3 packs two rows into a byte, the even row in the low four bits, with 0 as white and 15
// as black. Other formats pack eight rows into a byte, lowest bit on top: at width 128, pixel x
// 10, y 20 is bit 4 of byte 2 * 128 + 10 = 266.
QImage FirmwareInterface::getSplash() const
{
  if (splashOffset == 0 || splashSize == 0)
    return QImage();

  // Positions past the buffer read as 0, which both layouts show as white.
  auto byteAt = [this](qint64 index) -> uint8_t {
    index += splashOffset;
    return index < flash.size() ? uint8_t(flash[int(index)]) : 0;
  };

  if (splashFormat == 3) {
    QImage image(splashWidth, splashHeight, QImage::Format_RGB888);
    for (unsigned int y = 0; y < splashHeight; y++) {
      for (unsigned int x = 0; x < splashWidth; x++) {
        const uint8_t byte = byteAt((y / 2) * splashWidth + x);
        const unsigned int nibble = (y & 1) ? byte >> 4 : byte & 0x0F;
        const int grey = 255 - int(nibble) * 17;
        image.setPixel(x, y, qRgb(grey, grey, grey));
      }
    }
    return image;
  }

  QImage image(splashWidth, splashHeight, QImage::Format_Mono);
  image.setColor(0, qRgb(0, 0, 0));
  image.setColor(1, qRgb(255, 255, 255));
  for (unsigned int y = 0; y < splashHeight; y++) {
    for (unsigned int x = 0; x < splashWidth; x++) {
      const bool dark = byteAt((y / 8) * splashWidth + x) & (1 << (y % 8));
      image.setPixel(x, y, dark ? 0 : 1);
    }
  }
  return image;
}

// Draws into a zeroed work area in the layout getSplash() reads. A smaller picture leaves the rest
// white, a larger one is cropped at the right and bottom.
bool FirmwareInterface::setSplash(const QImage& newsplash)
{
  if (splashOffset == 0 || splashSize == 0)
    return false;

  QByteArray work(SPLASH_WORK_SIZE, '\0');
  if (splashFormat == 3) {
    for (unsigned int y = 0; y < splashHeight && int(y) < newsplash.height(); y++) {
      for (unsigned int x = 0; x < splashWidth && int(x) < newsplash.width(); x++) {
        const int g = qGray(newsplash.pixel(x, y));
        // Inverse of the grey formula in getSplash(): 255 gives 0, 0 gives 15, and 128 gives 1905
        // / 255 = 7.
        const unsigned int nibble = (3825 - 15 * g) / 255;
        const int index = int((y / 2) * splashWidth + x);
        work[index] = char(uint8_t(work[index]) | ((y & 1) ? nibble << 4 : nibble));
      }
    }
  }
  else {
    const QImage mono = newsplash.convertToFormat(QImage::Format_MonoLSB);
    const QRgb black = qRgba(0, 0, 0, 255);
    for (unsigned int y = 0; y < splashHeight && int(y) < mono.height(); y++) {
      for (unsigned int x = 0; x < splashWidth && int(x) < mono.width(); x++) {
        // pixel() returns a colour, not a palette index, so the test does not depend on the order
        // of the colour table.
        if (mono.pixel(x, y) == black) {
          const int index = int((y / 8) * splashWidth + x);
          work[index] = char(uint8_t(work[index]) | (1 << (y % 8)));
        }
      }
    }
  }
  // Exactly as many bytes are put in as taken out. Otherwise everything behind the picture would
  // move to another address.
  const int length = qMin(splashSize, qMin(int(work.size()), flash.size() - splashOffset));
  flash.replace(splashOffset, length, work.constData(), length);
  return true;
}

int FirmwareInterface::save(const QString& filename)
{
  m_error.clear();
  QByteArray contents;
  if (getStorageType(filename) == STORAGE_TYPE_HEX) {
    QString text;
    QTextStream outputStream(&text);
    HexInterface hexInterface(outputStream);
    hexInterface.save(reinterpret_cast<const uint8_t*>(flash.constData()), flashSize);
    outputStream.flush();
    contents = text.toLatin1();
  }
  else {
    // The zero fill after the loaded bytes is left out.
    contents = flash.left(flashSize);
  }
  QString reason;
  bool opened = false;
  if (!RegularFile::save(filename, contents, &reason, &opened)) {
    m_error = (opened ? tr("Error writing file %1:\n%2.") : tr("Cannot open file %1:\n%2."))
                .arg(RegularFile::shown(filename), reason);
    return -1;
  }
  return flashSize;
}

// The destination is opened in the last step, so an earlier failure leaves an existing file there
// as it was.
bool convertEEprom(const QString& sourceEEprom, const QString& destinationEEprom, const QString& firmwareFilename,
                   QString* errorText)
{
  auto fail = [errorText](const QString& text) {
    if (errorText)
      *errorText = text;
    qDebug().noquote() << "convertEEprom:" << text;
    return false;
  };

  FirmwareInterface firmware(firmwareFilename);
  if (!firmware.isValid())
    return fail(FirmwareInterface::tr("%1 is not a valid firmware file").arg(RegularFile::shown(firmwareFilename)));
  const uint8_t version = uint8_t(firmware.getEEpromVersion());
  const uint32_t variant = uint32_t(firmware.getEEpromVariant());

  RadioData radioData;
  Storage storage(sourceEEprom);
  if (!storage.load(radioData))
    return fail(storage.error());

  EEPROMInterface* eepromInterface = getCurrentEEpromInterface();
  if (!eepromInterface)
    return fail(FirmwareInterface::tr("No radio-image interface for the current radio"));
  const Board::Type target = eepromInterface->getBoard();
  // The conversion changes radioData in place and must come before save(), which encodes for the
  // target board.
  if (storage.getBoard() != target) {
    RadioDataConversionState cstate(storage.getBoard(), target, &radioData);
    if (!cstate.convert())
      return fail(FirmwareInterface::tr("Cannot convert the radio data from %1 to %2")
                    .arg(Boards::getBoardName(storage.getBoard()), Boards::getBoardName(target)));
  }

  // The buffer can be larger than the image; save() returns the length used, and only that much is
  // written.
  std::vector<uint8_t> eeprom(Boards::getEEpromSize(Board::BOARD_TYPE_UNKNOWN));
  const int size = eepromInterface->save(eeprom.data(), radioData, version, variant);
  if (size == 0)
    return fail(FirmwareInterface::tr("Cannot save EEPROM"));

  QString reason;
  bool opened = false;
  if (!RegularFile::save(destinationEEprom, QByteArray(reinterpret_cast<const char*>(eeprom.data()), size), &reason,
                         &opened)) {
    return fail((opened ? FirmwareInterface::tr("Error writing file %1:\n%2.")
                        : FirmwareInterface::tr("Cannot open file %1:\n%2."))
                  .arg(RegularFile::shown(destinationEEprom), reason));
  }
  return true;
}
