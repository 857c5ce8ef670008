/*
 * Turns general settings into the compact texts of a radio profile and back. store writes
 * fixed-width text without separators, so a field is found by its position alone, and the retrieve
 * methods must use the same order and widths as the text builders. retrieve reads three groups,
 * each of which checks text lengths before it writes anything. The changed flag is handed through
 * all of them and is only ever set, so it tells whether any field got a new value.
 */
#include "profileexchange.h"

#include "generalsettings.h"
#include "profile.h"

#include <cstdint>
#include <cstring>

namespace {

// The mask keeps the low 16 bits, so the result has exactly 4 digits: 512 gives "0200" and -1
// gives "ffff". Unmasked, -1 would take 8 digits and shift all fields after it.
QString hex4(int value)
{
  return QStringLiteral("%1").arg(unsigned(value) & 0xFFFF, 4, 16, QLatin1Char('0'));
}

// As hex4 with 8 bits: 5 gives "05", -1 gives "ff", and 300 loses its high bits and gives "2c".
QString hex2(int value)
{
  return QStringLiteral("%1").arg(unsigned(value) & 0xFF, 2, 16, QLatin1Char('0'));
}

// A field of the text read as a hexadecimal number; false when it is not one.
bool readHex(const QString & text, int position, int width, int & value)
{
  // Callers check the length of the whole text first, so the fields they ask for have their full
  // width. On text that is not a number, value stays untouched.
  bool ok = false;
  const unsigned parsed = text.mid(position, width).toUInt(&ok, 16);
  if (ok && text.mid(position, width).size() == width)
    value = int(parsed);
  return ok;
}

template <typename T, typename V>
void assign(T & target, V value, bool & changed)
{
  // Converting before the comparison matters: the value is compared in the form in which it would
  // be stored, so a mere difference of type does not count as a change.
  const T converted = static_cast<T>(value);
  if (!(target == converted)) {
    target = converted;
    changed = true;
  }
}

// The texts hold bit patterns without a sign, so these restore it: "ffff" reads as 65535 and
// becomes -1, and in 8 bits "f6" reads as 246 and becomes -10.
int signed16(int value) { return int(int16_t(uint16_t(value))); }
int signed8(int value) { return int(int8_t(uint8_t(value))); }
unsigned unsigned8(int value) { return unsigned(uint8_t(value)); }

// The 2-digit field number `field` of the text into the target; a field that does not read keeps it.
template <typename T, typename Convert>
void readByteField(const QString & text, int field, T & target, Convert convert, bool & changed)
{
  int value;
  // Fields are counted from 0 and are 2 characters wide, so field 1 starts at character 2.
  if (readHex(text, 2 * field, 2, value))
    assign(target, convert(value), changed);
}

QString paddedName(const char * name)
{
  // "SA" becomes "SA ". Names must not exceed 3 characters, because leftJustified pads but does
  // not cut, and a longer one would shift those behind it.
  return QString::fromLatin1(name).leftJustified(3, QLatin1Char(' '));
}

// Three characters of the names text, without the padding the text form adds.
void readName(const QString & names, int position, char * target, bool & changed)
{
  // Past the end of the text, mid() gives an empty string, which reads as an empty name.
  QByteArray name = names.mid(position, 3).toLatin1();
  while (name.endsWith(' '))
    name.chop(1);
  if (qstrcmp(target, name.constData()) != 0) {
    // The target needs room for 4 bytes. All are cleared and at most 3 copied, so the name stays
    // terminated and no rest of a longer old name remains.
    std::memset(target, 0, 4);
    std::memcpy(target, name.constData(), size_t(qMin(name.size(), 3)));
    changed = true;
  }
}

}  // namespace

ProfileExchange::Counts ProfileExchange::Counts::of(Board::Type board)
{
  // These counts fix the length and the offsets of the type and name texts, so reading needs the
  // same counts as writing.
  return {Boards::getCapability(board, Board::BCAP_POTS), Boards::getCapability(board, Board::BCAP_SLIDERS),
          Boards::getCapability(board, Board::BCAP_SWITCHES)};
}

ProfileExchange::ProfileExchange(Counts counts, bool batteryMeterRange) :
  counts(counts),
  batteryMeterRange(batteryMeterRange)
{
}

QString ProfileExchange::stickPotCalib(const GeneralSettings & settings) const
{
  // 12 characters per input: a middle of 1024 and spans of 900 give "040003840384".
  QString text;
  for (int i = 0; i < analogCount(); i++)
    text += hex4(settings.calibMid[i]) + hex4(settings.calibSpanNeg[i]) + hex4(settings.calibSpanPos[i]);
  return text;
}

QString ProfileExchange::trainerCalib(const GeneralSettings & settings) const
{
  QString text;
  for (int i = 0; i < 4; i++)
    text += hex4(settings.trainer.calib[i]);
  return text;
}

QString ProfileExchange::controlTypes(const GeneralSettings & settings) const
{
  // One digit per control, in the order switches, pots, sliders. A type has to stay below 10, or
  // it would take two digits and shift the rest.
  QString text;
  for (int i = 0; i < counts.switches; i++)
    text += QString::number(int(settings.switchType[i]));
  for (int i = 0; i < counts.pots; i++)
    text += QString::number(int(settings.potType[i]));
  for (int i = 0; i < counts.sliders; i++)
    text += QString::number(settings.sliderType[i]);
  return text;
}

QString ProfileExchange::controlNames(const GeneralSettings & settings) const
{
  // The four stick names come first and take 12 characters; the rest follow in the order of
  // controlTypes.
  QString text;
  for (int i = 0; i < 4; i++)
    text += paddedName(settings.stickName[i]);
  for (int i = 0; i < counts.switches; i++)
    text += paddedName(settings.switchName[i]);
  for (int i = 0; i < counts.pots; i++)
    text += paddedName(settings.potName[i]);
  for (int i = 0; i < counts.sliders; i++)
    text += paddedName(settings.sliderName[i]);
  return text;
}

QString ProfileExchange::display(const GeneralSettings & settings)
{
  return hex2(settings.optrexDisplay ? 1 : 0) + hex2(int(settings.contrast)) + hex2(int(settings.backlightBright));
}

QString ProfileExchange::beeper(const GeneralSettings & settings)
{
  return hex2(settings.beeperMode) + hex2(settings.beeperLength);
}

QString ProfileExchange::haptic(const GeneralSettings & settings)
{
  return hex2(settings.hapticMode) + hex2(settings.hapticStrength) + hex2(settings.hapticLength);
}

QString ProfileExchange::speaker(const GeneralSettings & settings)
{
  return hex2(int(settings.speakerMode)) + hex2(int(settings.speakerPitch)) + hex2(settings.speakerVolume);
}

QString ProfileExchange::countryCode(const GeneralSettings & settings)
{
  // Four hexadecimal digits, then the language letters. With a two-letter language that makes the
  // 6 characters retrieveHardware asks for.
  return hex2(int(settings.countryCode)) + hex2(int(settings.imperial)) + QString::fromLatin1(settings.ttsLanguage);
}

void ProfileExchange::store(const GeneralSettings & settings, Profile & profile, const QString & timeStamp) const
{
  profile.stickPotCalib(stickPotCalib(settings));
  profile.trainerCalib(trainerCalib(settings));
  profile.controlTypes(controlTypes(settings));
  profile.controlNames(controlNames(settings));
  profile.txVoltageCalibration(settings.txVoltageCalibration);
  profile.txCurrentCalibration(settings.txCurrentCalibration);
  profile.vBatWarn(int(settings.vBatWarn));
  if (batteryMeterRange) {
    profile.vBatMin(settings.vBatMin);
    profile.vBatMax(settings.vBatMax);
  }
  profile.ppmMultiplier(settings.ppmMultiplier);
  profile.gsStickMode(int(settings.stickMode));
  profile.display(display(settings));
  profile.beeper(beeper(settings));
  profile.haptic(haptic(settings));
  profile.speaker(speaker(settings));
  profile.countryCode(countryCode(settings));
  profile.timeStamp(timeStamp);
}

ProfileExchange::Result ProfileExchange::retrieve(const Profile & profile, GeneralSettings & settings) const
{
  Result result;
  // An empty stick calibration marks a profile that holds no radio settings; it yields no error,
  // only a result without retrieved being set here.
  if (profile.stickPotCalib().isEmpty())
    return result;
  // Set before the groups are read: a failed group adds its message but does not stop the others
  // or undo what they stored.
  result.retrieved = true;
  if (!retrieveCalibration(profile, settings, result.changed))
    result.errors << tr("Wrong data in profile, radio calibration was not retrieved");
  if (!retrieveControls(profile, settings, result.changed))
    result.errors << tr("Wrong data in profile, Switch/pot config not retrieved");
  if (!retrieveHardware(profile, settings, result.changed))
    result.errors << tr("Wrong data in profile, hw related parameters were not retrieved");
  return result;
}

bool ProfileExchange::retrieveCalibration(const Profile & profile, GeneralSettings & settings, bool & changed) const
{
  const QString calib = profile.stickPotCalib();
  const QString trainer = profile.trainerCalib();
  // Tested before the first write, so false means that this group left the settings alone. With 7
  // inputs the calibration must have 84 characters; the trainer text always has 4 times 4.
  if (calib.size() != analogCount() * 12 || trainer.size() != 16)
    return false;
  int value;
  for (int i = 0; i < analogCount(); i++) {
    // A field that is not a number keeps its present value, and the remaining ones are still read.
    if (readHex(calib, 12 * i, 4, value))
      assign(settings.calibMid[i], signed16(value), changed);
    if (readHex(calib, 12 * i + 4, 4, value))
      assign(settings.calibSpanNeg[i], signed16(value), changed);
    if (readHex(calib, 12 * i + 8, 4, value))
      assign(settings.calibSpanPos[i], signed16(value), changed);
  }
  for (int i = 0; i < 4; i++) {
    if (readHex(trainer, 4 * i, 4, value))
      assign(settings.trainer.calib[i], signed16(value), changed);
  }
  assign(settings.txCurrentCalibration, signed8(profile.txCurrentCalibration()), changed);
  assign(settings.txVoltageCalibration, signed8(profile.txVoltageCalibration()), changed);
  assign(settings.vBatWarn, unsigned8(profile.vBatWarn()), changed);
  // The same condition as in store, which writes the two limits only for radios with a battery
  // meter range.
  if (batteryMeterRange) {
    assign(settings.vBatMin, signed8(profile.vBatMin()), changed);
    assign(settings.vBatMax, signed8(profile.vBatMax()), changed);
  }
  assign(settings.ppmMultiplier, signed8(profile.ppmMultiplier()), changed);
  return true;
}

bool ProfileExchange::retrieveControls(const Profile & profile, GeneralSettings & settings, bool & changed) const
{
  const QString types = profile.controlTypes();
  const QString names = profile.controlNames();
  // With 6 switches, 2 pots and no sliders the text must have 8 digits, so a profile with another
  // total is refused before anything changes.
  if (types.size() != counts.switches + counts.pots + counts.sliders)
    return false;
  for (int k = 0; k < 4; k++)
    readName(names, 3 * k, settings.stickName[k], changed);
  int value;
  for (int i = 0; i < counts.switches; i++) {
    if (readHex(types, i, 1, value)) {
      assign(settings.switchType[i], Board::SwitchType(value), changed);
      // Skips the 12 characters of stick names. A name is taken over only if the type of the same
      // control could be read.
      readName(names, 12 + 3 * i, settings.switchName[i], changed);
    }
  }
  for (int m = 0; m < counts.pots; m++) {
    if (readHex(types, counts.switches + m, 1, value)) {
      assign(settings.potType[m], Board::PotType(value), changed);
      // With 6 switches, pot 0 has its name at 3 * (4 + 6 + 0) = 30, and its type at position 6.
      readName(names, 3 * (4 + counts.switches + m), settings.potName[m], changed);
    }
  }
  for (int n = 0; n < counts.sliders; n++) {
    if (readHex(types, counts.switches + counts.pots + n, 1, value)) {
      assign(settings.sliderType[n], unsigned(value), changed);
      readName(names, 3 * (4 + counts.switches + counts.pots + n), settings.sliderName[n], changed);
    }
  }
  return true;
}

bool ProfileExchange::retrieveHardware(const Profile & profile, GeneralSettings & settings, bool & changed) const
{
  const QString display = profile.display();
  const QString beeper = profile.beeper();
  const QString haptic = profile.haptic();
  const QString speaker = profile.speaker();
  // The four texts are checked together, so one of a wrong length leaves this whole group unread,
  // stick mode included.
  if (display.size() != 6 || beeper.size() != 4 || haptic.size() != 6 || speaker.size() != 6)
    return false;
  assign(settings.stickMode, unsigned8(profile.gsStickMode()), changed);
  // Only "01" counts as true, which is what display() writes for a set flag.
  auto isOne = [](int value) { return value == 1; };
  readByteField(display, 0, settings.optrexDisplay, isOne, changed);
  readByteField(display, 1, settings.contrast, unsigned8, changed);
  readByteField(display, 2, settings.backlightBright, unsigned8, changed);
  readByteField(beeper, 0, settings.beeperMode, signed8, changed);
  readByteField(beeper, 1, settings.beeperLength, signed8, changed);
  readByteField(haptic, 0, settings.hapticMode, signed8, changed);
  readByteField(haptic, 1, settings.hapticStrength, signed8, changed);
  readByteField(haptic, 2, settings.hapticLength, signed8, changed);
  readByteField(speaker, 0, settings.speakerMode, unsigned8, changed);
  readByteField(speaker, 1, settings.speakerPitch, unsigned8, changed);
  readByteField(speaker, 2, settings.speakerVolume, unsigned8, changed);
  const QString country = profile.countryCode();
  // Any other length is no error: country, units and language simply keep their values.
  if (country.size() == 6) {
    readByteField(country, 0, settings.countryCode, unsigned8, changed);
    readByteField(country, 1, settings.imperial, unsigned8, changed);
    const QByteArray language = country.mid(4, 2).toLatin1();
    // Only the two letters are compared; the terminator is written along with them when either
    // differs.
    if (settings.ttsLanguage[0] != language[0] || settings.ttsLanguage[1] != language[1]) {
      settings.ttsLanguage[0] = language[0];
      settings.ttsLanguage[1] = language[1];
      settings.ttsLanguage[2] = 0;
      changed = true;
    }
  }
  return true;
}
