/*
 * Builds the default radio settings and adapts existing ones to another radio. The constructor
 * works in layers: zeroes, then defaults for the current board, then the values stored in the
 * application profile, so that later layers override earlier ones. Board differences sit in small
 * rule tables that are searched from the top. convert() resets the control types to the target's
 * defaults, moves switch, slider and pot names to their new positions, limits the contrast and
 * then converts the global functions. The remaining methods answer which sticks, switches, pots
 * and sliders the settings provide.
 */
#include "generalsettings.h"

#include "appdata.h"
#include "firmware.h"
#include "radiodataconversionstate.h"

#include <cstring>

namespace {

// Stick (1 rudder, 2 elevator, 3 throttle, 4 aileron) on output channels 1..4, per channel order.
const uint8_t chout_ar[24][4] = {
  {1, 2, 3, 4}, {1, 2, 4, 3}, {1, 3, 2, 4}, {1, 3, 4, 2}, {1, 4, 2, 3}, {1, 4, 3, 2},
  {2, 1, 3, 4}, {2, 1, 4, 3}, {2, 3, 1, 4}, {2, 3, 4, 1}, {2, 4, 1, 3}, {2, 4, 3, 1},
  {3, 1, 2, 4}, {3, 1, 4, 2}, {3, 2, 1, 4}, {3, 2, 4, 1}, {3, 4, 1, 2}, {3, 4, 2, 1},
  {4, 1, 2, 3}, {4, 1, 3, 2}, {4, 2, 1, 3}, {4, 2, 3, 1}, {4, 3, 1, 2}, {4, 3, 2, 1},
};
// Number of rows in the table, and so the limit for templateSetup.
constexpr unsigned channelOrders = sizeof(chout_ar) / sizeof(chout_ar[0]);

bool isX9eOrX12s(Board::Type board)
{
  return board == Board::BOARD_TYPE_X9E || board == Board::BOARD_TYPE_X12S;
}

bool isXliteOrX10(Board::Type board)
{
  return board == Board::BOARD_TYPE_X_LITE || board == Board::BOARD_TYPE_X10;
}

bool isX7(Board::Type board)
{
  return board == Board::BOARD_TYPE_X7;
}

bool isXlite(Board::Type board)
{
  return board == Board::BOARD_TYPE_X_LITE;
}

bool isNotTaranis(Board::Type board)
{
  // Wrapped in a function because the rule tables hold plain function pointers and cannot express
  // a negation.
  return !isTaranisBoard(board);
}

bool isX9dFamily(Board::Type board)
{
  return board == Board::BOARD_TYPE_X9D || board == Board::BOARD_TYPE_X9D_PLUS || board == Board::BOARD_TYPE_X9E;
}

bool hasTwoLowerSliders(Board::Type board)
{
  // The X9E is left out, since the rule for four sliders covers it.
  return board == Board::BOARD_TYPE_X9D || board == Board::BOARD_TYPE_X9D_PLUS || board == Board::BOARD_TYPE_X10;
}

// Boards whose SF and SH switches the X7 has in positions 4 and 5.
bool hasX9SwitchLayout(Board::Type board)
{
  return isX9dFamily(board) || isHorusBoard(board);
}

struct BatteryRule {
  bool (*matches)(Board::Type);
  unsigned vBatWarn;
  int vBatMin;
  int vBatMax;
};

// First matching rule wins.
const BatteryRule batteryRules[] = {
  {isX9eOrX12s, 87, -5, -5},
  {isXliteOrX10, 66, -23, -37},
  {isTaranisBoard, 65, -30, -40},
};

struct PotRule {
  bool (*matches)(Board::Type);
  // How many entries of types are applied; it must not exceed the array size.
  int count;
  Board::PotType types[3];
};

// First matching rule wins; pots not named are left as they are.
const PotRule potRules[] = {
  {isHorusBoard, 3, {Board::POT_CONFIG_DETENT, Board::POT_CONFIG_MULTIPOS, Board::POT_CONFIG_DETENT}},
  {isXlite, 2, {Board::POT_CONFIG_NO_DETENT, Board::POT_CONFIG_NO_DETENT}},
  {isX7, 2, {Board::POT_CONFIG_NO_DETENT, Board::POT_CONFIG_DETENT}},
  {isNotTaranis, 3, {Board::POT_CONFIG_NO_DETENT, Board::POT_CONFIG_NO_DETENT, Board::POT_CONFIG_NO_DETENT}},
  {isX9dFamily, 2, {Board::POT_CONFIG_DETENT, Board::POT_CONFIG_DETENT}},
};

struct SliderRule {
  bool (*matches)(Board::Type);
  int count;
};

// Sliders fitted with a detent.
const SliderRule sliderRules[] = {
  {isX9eOrX12s, 4},
  {hasTwoLowerSliders, 2},
};

// Reads a group of hexadecimal digits into target through the narrow type the radio keeps it in;
// false, with target left alone, when the digits do not parse.
template <typename Narrow, typename Target>
bool readHex(const QString & text, int pos, int length, Target & target)
{
  bool ok = false;
  // Digits are read as unsigned and get their sign from the narrow type: "FFF6" is 65526, and -10
  // as int16_t.
  const unsigned value = text.mid(pos, length).toUInt(&ok, 16);
  if (ok)
    target = static_cast<Narrow>(value);
  return ok;
}

void copyName4(char (*names)[4], int from, int to)
{
  // Names are four bytes with no guaranteed terminator, so they are copied by size and not as
  // strings.
  memcpy(names[to], names[from], 4);
}

void moveName4(char (*names)[4], int from, int to)
{
  // The two positions must differ, or the name would be erased.
  copyName4(names, from, to);
  memset(names[from], 0, 4);
}

}  // namespace

GeneralSettings::GeneralSettings()
{
  // Has to come first: it wipes whatever the member constructors have set, and the code below
  // relies on zero for everything it does not assign.
  memset(static_cast<void *>(this), 0, sizeof(GeneralSettings));

  contrast = 25;
  // Every analog gets the same calibration, which a stored one from the profile may replace below.
  for (int i = 0; i < PL_MAX_ANALOGS; i++) {
    calibMid[i] = 0x200;
    calibSpanNeg[i] = 0x180;
    calibSpanPos[i] = 0x180;
  }

  const Board::Type board = getCurrentBoard();
  // Kept when no rule matches; vBatMin and vBatMax are then left at 0.
  vBatWarn = 90;
  for (const BatteryRule & rule : batteryRules) {
    if (rule.matches(board)) {
      vBatWarn = rule.vBatWarn;
      vBatMin = rule.vBatMin;
      vBatMax = rule.vBatMax;
      break;
    }
  }

  setDefaultControlTypes(board);

  backlightMode = 3;
  if (isHorusBoard(board))
    backlightOffBright = 20;
  if (isArmBoard(board))
    speakerVolume = 12;

  if (isHorusBoard(board))
    strcpy(bluetoothName, "Horus");
  else if (board == Board::BOARD_TYPE_X9E || board == Board::BOARD_TYPE_X7 || board == Board::BOARD_TYPE_X_LITE)
    strcpy(bluetoothName, "Taranis");

  // A session id outside the profile table is moved to the nearest valid one.
  const Profile & profile = g.profile[qBound(0, g.sessionId(), Profile::count - 1)];
  templateSetup = profile.channelOrder();
  // May be replaced below by the stick mode saved together with the calibration.
  stickMode = profile.defaultMode();

  const QString stickPotCalib = profile.stickPotCalib();
  const int pots = Boards::getCapability(board, Board::BCAP_POTS);
  // An empty calibration skips everything taken from the profile in this block, including the
  // display and sound settings.
  if (!stickPotCalib.isEmpty()) {
    const QString trainerCalib = profile.trainerCalib();
    const int profileTxCurrentCalibration = profile.txCurrentCalibration();
    const int profileTxVoltageCalibration = profile.txVoltageCalibration();
    const int profilePpmMultiplier = profile.ppmMultiplier();
    const int profileStickMode = profile.gsStickMode();
    const int profileVBatWarn = profile.vBatWarn();
    const QString display = profile.display();
    const QString beeper = profile.beeper();
    const QString haptic = profile.haptic();
    const QString speaker = profile.speaker();
    const QString country = profile.countryCode();

    // Keeps the index inside the calibration arrays, whatever number of pots the board reports.
    const int analogs = qMin(pots + PL_MAX_STICKS, PL_MAX_ANALOGS);
    // Each analog takes three groups of four digits, so a board with 3 pots needs (3 + 4) * 12 =
    // 84 characters. Any other length, for instance from a radio with more pots, rejects the
    // calibration and the values stored with it. Within text of the right length, a group that
    // does not parse keeps its default.
    if (stickPotCalib.length() == (pots + 4) * 12 && trainerCalib.length() == 16) {
      for (int i = 0; i < analogs; i++) {
        readHex<int16_t>(stickPotCalib, 12 * i, 4, calibMid[i]);
        readHex<int16_t>(stickPotCalib, 12 * i + 4, 4, calibSpanNeg[i]);
        readHex<int16_t>(stickPotCalib, 12 * i + 8, 4, calibSpanPos[i]);
      }
      for (int k = 0; k < 4; k++)
        readHex<int16_t>(trainerCalib, 4 * k, 4, trainer.calib[k]);
      txCurrentCalibration = (int8_t)profileTxCurrentCalibration;
      txVoltageCalibration = (int8_t)profileTxVoltageCalibration;
      vBatWarn = (uint8_t)profileVBatWarn;
      ppmMultiplier = (int8_t)profilePpmMultiplier;
      stickMode = (uint8_t)profileStickMode;
    }

    // Checked apart from the calibration, so these settings can be taken over even when that was
    // rejected.
    if (display.length() == 6 && haptic.length() == 6 && speaker.length() == 6 && beeper.length() == 4) {
      // Goes through a temporary because only the value 1 turns the flag on; "02" gives false. It
      // is read only after a successful parse.
      int8_t optrex;
      if (readHex<int8_t>(display, 0, 2, optrex))
        optrexDisplay = (optrex == 1);
      readHex<uint8_t>(display, 2, 2, contrast);
      readHex<uint8_t>(display, 4, 2, backlightBright);
      readHex<int8_t>(beeper, 0, 2, beeperMode);
      readHex<int8_t>(beeper, 2, 2, beeperLength);
      readHex<int8_t>(haptic, 0, 2, hapticMode);
      readHex<int8_t>(haptic, 2, 2, hapticStrength);
      readHex<int8_t>(haptic, 4, 2, hapticLength);
      readHex<uint8_t>(speaker, 0, 2, speakerMode);
      readHex<uint8_t>(speaker, 2, 2, speakerPitch);
      // Replaces the default volume set above for ARM boards.
      readHex<uint8_t>(speaker, 4, 2, speakerVolume);
      // Two hexadecimal pairs and two letters: "0001en" gives country 0, imperial 1 and language
      // "en".
      if (country.length() == 6) {
        readHex<uint8_t>(country, 0, 2, countryCode);
        readHex<uint8_t>(country, 2, 2, imperial);
        // Taken as text, not as digits. The length check above guarantees the two bytes copied
        // next.
        const QByteArray language = country.mid(4, 2).toLatin1();
        memcpy(ttsLanguage, language.constData(), 2);
        ttsLanguage[2] = '\0';
      }
    }
  }

  strcpy(themeName, "default");
  // Bytes not listed are zero, so the copies below fill the whole option.
  const uint8_t option0[PL_THEME_OPTION_SIZE] = {0xff, 0xff};
  const uint8_t option1[PL_THEME_OPTION_SIZE] = {0x03, 0xe1};
  memcpy(themeOptionValue[0], option0, PL_THEME_OPTION_SIZE);
  memcpy(themeOptionValue[1], option1, PL_THEME_OPTION_SIZE);
}

void GeneralSettings::setDefaultControlTypes(Board::Type board)
{
  // Switches beyond this count, and pots and sliders that no rule names, keep their present type.
  // The constructor has zeroed them beforehand; in convert() they still hold the source radio's
  // values.
  const int switches = qMin(Boards::getCapability(board, Board::BCAP_STANDARD_SWITCHES), PL_MAX_SWITCHES);
  for (int i = 0; i < switches; i++)
    switchType[i] = Boards::getSwitchInfo(board, i).config;

  for (const PotRule & rule : potRules) {
    if (rule.matches(board)) {
      for (int i = 0; i < rule.count; i++)
        potType[i] = rule.types[i];
      break;
    }
  }

  for (const SliderRule & rule : sliderRules) {
    if (rule.matches(board)) {
      for (int i = 0; i < rule.count; i++)
        sliderType[i] = Board::SLIDER_CONFIG_DETENT;
      break;
    }
  }
}

int GeneralSettings::getDefaultStick(unsigned int channel) const
{
  // A channel order read from a file may be out of range: it gives no stick.
  if (channel >= 4 || templateSetup >= channelOrders)
    return -1;
  // The table counts sticks from 1, the result from 0: order 5 is {1, 4, 3, 2}, so channel 1 gives
  // stick 3, the aileron.
  return chout_ar[templateSetup][channel] - 1;
}

RawSource GeneralSettings::getDefaultSource(unsigned int channel) const
{
  const int stick = getDefaultStick(channel);
  if (stick >= 0)
    return RawSource(SRC_ANALOG, stick);
  // Reached for channels from 4 up and for an invalid channel order.
  return RawSource(SRC_NONE);
}

int GeneralSettings::getDefaultChannel(unsigned int stick) const
{
  // Inverts getDefaultStick() by trying the four channels: with order 5, stick 3 is found on
  // channel 1. A stick number of 4, or an invalid order, gives -1.
  for (int i = 0; i < 4; i++) {
    if (getDefaultStick(i) == (int)stick)
      return i;
  }
  return -1;
}

bool GeneralSettings::switchPositionAllowedTaranis(int index) const
{
  // Index 0 refers to no switch and is accepted.
  if (index == 0)
    return true;
  // Widened before the sign is changed, because the smallest int has no positive counterpart.
  const qint64 value = index < 0 ? -qint64(index) : qint64(index);
  // Each switch takes three consecutive numbers from 1 on: index 5 gives switch 1 and position 1,
  // the middle one.
  const qint64 switchIndex = (value - 1) / 3;
  const int position = int((value - 1) % 3);
  if (switchIndex >= PL_MAX_SWITCHES)
    return false;
  const Board::SwitchType type = switchType[switchIndex];
  // Negated positions are accepted for three-position switches only.
  if (index < 0 && type != Board::SWITCH_CONFIG_3POS)
    return false;
  // The middle position exists only on a three-position switch; the outer two need just a fitted
  // switch.
  if (position == 1)
    return type == Board::SWITCH_CONFIG_3POS;
  return type != Board::SWITCH_CONFIG_NONE;
}

bool GeneralSettings::switchSourceAllowedTaranis(int index) const
{
  return index >= 0 && index < PL_MAX_SWITCHES && switchType[index] != Board::SWITCH_CONFIG_NONE;
}

bool GeneralSettings::isPotAvailable(int index) const
{
  // The index must fit both the array and the current board, which need not be the board these
  // settings were made for.
  if (index < 0 || index >= PL_MAX_POTS || index >= Boards::getCapability(getCurrentBoard(), Board::BCAP_POTS))
    return false;
  return potType[index] != Board::POT_CONFIG_NONE;
}

bool GeneralSettings::isSliderAvailable(int index) const
{
  if (index < 0 || index >= PL_MAX_SLIDERS || index >= Boards::getCapability(getCurrentBoard(), Board::BCAP_SLIDERS))
    return false;
  return sliderType[index] != Board::SLIDER_CONFIG_NONE;
}

void GeneralSettings::convert(RadioDataConversionState & cstate)
{
  cstate.setOrigin(tr("Radio Settings"));

  const Board::Type from = cstate.fromType;
  const Board::Type to = cstate.toType;

  // The control types of the source radio are discarded, not translated; the names are carried
  // over below.
  setDefaultControlTypes(to);

  if (isX7(to) && hasX9SwitchLayout(from)) {
    // SF's name leaves position 5 before SH's is written there; the other order would lose it.
    copyName4(switchName, 5, 4);
    copyName4(switchName, 7, 5);
  }
  else if (isX7(from) && hasX9SwitchLayout(to)) {
    // SH first, so that SF's name is not copied over it.
    copyName4(switchName, 5, 7);
    copyName4(switchName, 4, 5);
  }

  if (isX9eOrX12s(to) && !isX9eOrX12s(from)) {
    // The first two sliders become the last two on a radio with four. Old and new positions do not
    // overlap, and the vacated names are blanked.
    moveName4(sliderName, 1, 3);
    moveName4(sliderName, 0, 2);
  }
  else if (isX9eOrX12s(from) && !isX9eOrX12s(to)) {
    moveName4(sliderName, 2, 0);
    moveName4(sliderName, 3, 1);
  }

  if (isHorusBoard(to)) {
    if (Boards::getCapability(from, Board::BCAP_STANDARD_POTS) == 2) {
      // The second pot of a two-pot radio becomes the third here, and the one between is left
      // unnamed. The Taranis branch below does the reverse.
      copyName4(potName, 1, 2);
      memset(potName[1], 0, sizeof(potName[1]));
    }
  }
  else if (isTaranisBoard(to)) {
    if (Boards::getCapability(from, Board::BCAP_STANDARD_POTS) > 2)
      copyName4(potName, 2, 1);
    // The limits come from the current firmware and not from the conversion state, so the target
    // firmware must already be current. Without one the contrast is left unchecked.
    Firmware * firmware = getCurrentFirmware();
    if (firmware) {
      const int contrastMin = firmware->getCapability(CAP_CONTRAST_MIN);
      const int contrastMax = firmware->getCapability(CAP_CONTRAST_MAX);
      const int clamped = qBound(contrastMin, (int)contrast, contrastMax);
      if (clamped != (int)contrast) {
        // Logged before the assignment, while the old value is still there to be shown.
        cstate.setComponent("SET", 0);
        cstate.withComponentField("contrast");
        cstate.setLogField(RadioDataConversionState::LOGF_OLD, {(int)contrast, QString::number(contrast)});
        cstate.setLogField(RadioDataConversionState::LOGF_NEW, {clamped, QString::number(clamped)}, false);
        cstate.addLogEntry(RadioDataConversionState::EVT_CVT, tr("is out of the target radio's range, converted to"));
        contrast = clamped;
      }
    }
  }

  for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++)
    globalFunctions[i].convert(cstate.withComponentIndex(i));
}

QStringList channelOrderTexts()
{
  QStringList result;
  // The letters follow the stick numbers of chout_ar, and the loops produce its row order, so
  // position n of the list describes templateSetup n.
  const QString letters = QStringLiteral("RETA");
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) {
      for (int c = 0; c < 4; ++c) {
        if (b == a || c == a || c == b)
          continue;
        // The four indexes add up to 6, which leaves d as the unused one: 0, 2 and 1 give 3, the
        // text "R T E A" at position 2, matching row {1, 3, 2, 4}.
        const int d = 6 - a - b - c;
        result << QStringList{letters.at(a), letters.at(b), letters.at(c), letters.at(d)}.join(' ');
      }
    }
  }
  return result;
}
