/*
 * Answers what the firmware of a given radio can do and builds the catalogue of these firmwares.
 * Static tables map board sets, and option names found in the firmware id, to capabilities, module
 * protocols and timer limits, and the query methods scan them until a row applies. A base firmware
 * creates and owns one variant per full id, and the queries read a variant's options from the text
 * of that id. Registration turns each catalogue entry into a firmware, adds its options by running
 * a list of steps, attaches an EEPROM interface and then puts it in the registry.
 */
#include "kelvrafirmware.h"
#include "eeprominterface.h"
#include "kelvrainterface.h"
#include "appdata.h"

#include <QUrl>

namespace {

  // Board sets of the capability and protocol tables, one bit per board;
  // the top bit stands for the unknown board.
  constexpr unsigned bit(Board::Type board) { return 1u << board; }

  constexpr unsigned B_9X = bit(Board::BOARD_TYPE_9X);
  constexpr unsigned B_9X128 = bit(Board::BOARD_TYPE_9X128);
  constexpr unsigned B_MEGA2560 = bit(Board::BOARD_TYPE_MEGA2560);
  constexpr unsigned B_TORVEK9X = bit(Board::BOARD_TYPE_TORVEK9X);
  constexpr unsigned B_SKY9X = bit(Board::BOARD_TYPE_SKY9X);
  constexpr unsigned B_9XR_PRO = bit(Board::BOARD_TYPE_9XR_PRO);
  constexpr unsigned B_AR9X = bit(Board::BOARD_TYPE_AR9X);
  constexpr unsigned B_X7 = bit(Board::BOARD_TYPE_X7);
  constexpr unsigned B_X9D = bit(Board::BOARD_TYPE_X9D);
  constexpr unsigned B_X9D_PLUS = bit(Board::BOARD_TYPE_X9D_PLUS);
  constexpr unsigned B_X9E = bit(Board::BOARD_TYPE_X9E);
  constexpr unsigned B_X12S = bit(Board::BOARD_TYPE_X12S);
  constexpr unsigned B_X10 = bit(Board::BOARD_TYPE_X10);
  constexpr unsigned B_X_LITE = bit(Board::BOARD_TYPE_X_LITE);
  // Bit 31 is taken, so board types must stay below 31 to keep a bit of their own. The board
  // groups below leave this bit out and ANY alone includes it, so an unknown board matches ANY
  // rows and otherwise ends at the fallback of a table.
  constexpr unsigned B_UNKNOWN = 1u << 31;

  constexpr unsigned AVR = B_9X | B_9X128 | B_MEGA2560 | B_TORVEK9X;
  constexpr unsigned SKY = B_SKY9X | B_9XR_PRO | B_AR9X;
  // Narrower than TARANIS, which adds the X7 and the X-Lite. Rows that differ inside the family
  // use this set: CAP_MIX_NAME_LENGTH gives 8 for X9 boards, while the X7 falls through to the ARM
  // row and gets 6.
  constexpr unsigned X9 = B_X9D | B_X9D_PLUS | B_X9E;
  constexpr unsigned TARANIS = B_X7 | X9 | B_X_LITE;
  constexpr unsigned HORUS = B_X12S | B_X10;
  constexpr unsigned TH = TARANIS | HORUS;
  constexpr unsigned ARM = SKY | TH;
  constexpr unsigned ANY = ~0u;

  // The range check comes before the shift, since shifting by a negative or too large value is
  // undefined. It relies on 9X being the first and X-Lite the last board type: a type added after
  // X-Lite counts as unknown until the upper bound moves with it.
  unsigned boardBit(Board::Type board)
  {
    return (board >= Board::BOARD_TYPE_9X && board <= Board::BOARD_TYPE_X_LITE) ? bit(board) : B_UNKNOWN;
  }

  struct BoardValue {
    unsigned boards;
    int value;
  };

  // The answer when the id contains the option and the board is in the set.
  struct OptionValue {
    // Null in the slots a row does not fill, which getCapability takes as "no rule here".
    const char * option;
    unsigned boards;
    int value;
  };

  // One capability: the option rules first, then the board rules in order,
  // then the value for every other board.
  struct CapabilityRule {
    // Must equal the index of the row, because getCapability indexes the table directly and never
    // searches for this value. The static_asserts below the table enforce it.
    Capability capability;
    OptionValue options[3];
    // Slots left out are zero-filled, and an empty board set matches no board, so a row needs no
    // terminator. A sixth board rule needs a larger array.
    BoardValue boards[5];
    int otherwise;
  };

  // Fills the row of a reserved capability number so that the rows after it keep their index. It
  // answers 0 for every board.
  constexpr CapabilityRule reserved(Capability capability)
  {
    return {capability, {}, {}, 0};
  }

  // The first matching entry of a row wins, so a narrow set has to stand before a wider one that
  // contains it. In CAP_MODELS, HORUS is part of ARM: an X10 gets 0 from the first entry, a Sky9x
  // gets 60 from the second, and a plain 9X matches none and gets 16. Option entries carry a board
  // set of their own, as one option can mean different values: "gvars" gives 9 on SKY boards but 5
  // on AVR boards.
  constexpr CapabilityRule capabilityRules[] = {
    {CAP_MODELS, {}, {{HORUS, 0}, {ARM, 60}, {B_9X128 | B_MEGA2560 | B_TORVEK9X, 30}}, 16},
    {CAP_MODEL_NAME_LENGTH, {}, {{HORUS, 15}, {X9, 12}}, 10},
    {CAP_FLIGHT_MODES, {}, {{ARM, 9}, {B_MEGA2560 | B_TORVEK9X, 6}}, 5},
    {CAP_FLIGHT_MODE_NAME_LENGTH, {}, {{TH, 10}}, 6},
    {CAP_FLIGHT_MODE_FADES, {}, {}, 1},
    {CAP_IMPERIAL_UNITS, {{"imperial", AVR, 1}}, {}, 0},
    {CAP_MIXES, {}, {{ARM, 64}}, 32},
    {CAP_TIMERS, {}, {{ARM, 3}}, 2},
    {CAP_TIMER_NAME_LENGTH, {}, {{X9 | HORUS, 8}, {SKY | B_X7 | B_X_LITE, 3}}, 0},
    {CAP_NUMBERED_VOICE_TRACKS, {}, {{ARM, 0}}, 1},
    {CAP_VOICE_FILE_NAME_LENGTH, {}, {{X9, 8}, {ARM, 6}}, 0},
    {CAP_VOICE_LANGUAGE, {}, {{ARM, 1}}, 0},
    {CAP_MODEL_IMAGE, {}, {{X9 | HORUS, 1}}, 0},
    {CAP_CUSTOM_FUNCTIONS, {}, {{ARM, 64}, {B_9X128 | B_MEGA2560 | B_TORVEK9X, 24}}, 16},
    {CAP_OVERRIDE_CHANNEL_FUNCTIONS, {{"nooverridech", ANY, 0}}, {}, 1},
    {CAP_LOGICAL_SWITCHES, {}, {{ARM, 64}}, 12},
    reserved(CAP_RESERVED_16),
    reserved(CAP_RESERVED_17),
    {CAP_LOGICAL_SWITCH_DELAY_DURATION, {}, {{ARM, 1}}, 0},
    {CAP_ROTARY_ENCODERS, {}, {{B_TORVEK9X, 2}, {SKY, 1}}, 0},
    {CAP_OUTPUTS, {}, {{ARM, 32}}, 16},
    {CAP_CHANNEL_NAME_LENGTH, {}, {{X9 | HORUS, 6}, {SKY | B_X7 | B_X_LITE, 4}}, 0},
    reserved(CAP_RESERVED_22),
    {CAP_TRIMS_RANGE, {}, {}, 125},
    {CAP_EXTENDED_TRIMS_RANGE, {}, {}, 500},
    {CAP_CURVES, {}, {{X9 | HORUS, 32}, {SKY | B_X7 | B_X_LITE, 16}}, 8},
    {CAP_CURVE_POINTS, {}, {{ARM, 512}}, 104},
    {CAP_MIX_WEIGHT_OFFSET_MAX, {}, {{ARM, 500}}, 245},
    reserved(CAP_RESERVED_28),
    {CAP_SOUND_MODE, {}, {}, 0},
    {CAP_SOUND_PITCH, {}, {}, 1},
    {CAP_MAX_VOLUME, {}, {{ARM, 23}}, 7},
    {CAP_CONTRAST_MAX, {}, {{B_X7 | B_X_LITE, 30}}, 45},
    {CAP_CONTRAST_MIN, {}, {{X9, 0}}, 10},
    {CAP_HAPTIC, {{"haptic", B_9X | B_9X128 | B_X9D, 1}}, {{B_9X | B_9X128 | B_X9D, 0}}, 1},
    {CAP_PLAY_BOTH, {}, {{ARM, 0}}, 1},
    {CAP_MODEL_TRAINER_PORT, {}, {{B_X7 | X9 | HORUS, 1}}, 0},
    {CAP_INPUT_LINE_NAME_LENGTH, {}, {{X9, 8}, {ARM, 6}}, 0},
    {CAP_MIX_NO_DR_EXPO, {}, {{TH, 0}}, 1},
    {CAP_MIX_NAME_LENGTH, {}, {{X9, 8}, {ARM, 6}}, 0},
    {CAP_CURVE_NAMES, {}, {{ARM, 1}}, 0},
    {CAP_COUNTRY_CODE, {}, {}, 1},
    {CAP_PPM_CHANNELS_STEP_ONE, {}, {{ARM, 1}}, 0},
    {CAP_UNITS_CHOICE, {}, {{ARM, 1}}, 0},
    {CAP_FAI_MODE, {}, {}, 1},
    {CAP_DISPLAY_TYPE, {}, {{B_SKY9X, 1}}, 0},
    reserved(CAP_RESERVED_46),
    {CAP_PPM_FRAME_LENGTH_MAX, {}, {}, 40},
    {CAP_TELEMETRY, {{"frsky", B_9X | B_9X128, 7}, {"telemetrez", B_9X | B_9X128, 7}}, {{B_9X | B_9X128, 0}}, 7},
    reserved(CAP_RESERVED_49),
    reserved(CAP_RESERVED_50),
    {CAP_HELI, {{"noheli", TH, 0}, {"heli", AVR | SKY, 1}}, {{TH, 1}}, 0},
    {CAP_GVARS, {{"nogvars", TH, 0}, {"gvars", SKY, 9}, {"gvars", AVR, 5}}, {{TH, 9}}, 0},
    {CAP_GVAR_SOURCES, {}, {}, 1},
    reserved(CAP_RESERVED_54),
    {CAP_GVARS_PER_FLIGHT_MODE, {}, {{B_9X | B_9X128, 0}}, 1},
    {CAP_GVAR_NAME_LENGTH, {}, {{B_9X | B_9X128, 0}}, 3},
    {CAP_TELEMETRY_PROTOCOL_FIXED, {}, {{TH, 1}}, 0},
    {CAP_TELEMETRY_SCREENS, {}, {{HORUS, 0}, {ARM, 4}}, 2},
    {CAP_TELEMETRY_COLUMNS, {}, {{X9 | HORUS, 3}}, 2},
    {CAP_TELEMETRY_RATIO_SCALE, {}, {{ARM, 32}}, 8},
    {CAP_VARIO_LIMITS, {}, {}, 1},
    {CAP_VARIO_CENTER_LIMITS, {}, {{B_9X | B_9X128, 0}}, 1},
    {CAP_FAILSAFE_CHANNELS, {}, {{ARM, 32}}, 0},
    {CAP_AUDIO_VOLUMES, {}, {{ARM, 1}}, 0},
    {CAP_NUM_MODULES, {}, {{ARM, 2}}, 1},
    {CAP_R9M_FLEX, {{"flexr9m", ANY, 1}}, {}, 0},
    {CAP_R9M_LITE, {{"stdr9m", B_X_LITE, 0}}, {{B_X_LITE, 1}}, 0},
    {CAP_PPM_CENTER_RANGE, {{"ppmca", AVR | SKY, 125}}, {{TH, 500}}, 0},
    {CAP_PPM_UNIT_MICROSECONDS, {{"ppmus", ANY, 1}}, {}, 0},
    {CAP_LINEAR_SUBTRIM, {}, {}, 1},
    reserved(CAP_RESERVED_71),
    {CAP_VOLUME_CONTROL, {}, {{ARM, 1}}, 0},
    {CAP_BACKLIGHT_BRIGHTNESS, {}, {{ARM, 1}}, 0},
    reserved(CAP_RESERVED_74),
    {CAP_SLOW_SCALE, {}, {{ARM, 10}}, 2},
    {CAP_SLOW_RANGE, {}, {{ARM, 250}}, 15},
    {CAP_PERSISTENT_TIMERS, {}, {{B_9X | B_9X128, 0}}, 1},
    {CAP_SD_LOGS, {}, {{B_9X | B_9X128, 0}}, 1},
    reserved(CAP_RESERVED_79),
    {CAP_LCD_WIDTH, {}, {{HORUS, 480}, {X9, 212}}, 128},
    {CAP_LCD_HEIGHT, {}, {{HORUS, 272}}, 64},
    {CAP_LCD_DEPTH, {}, {{HORUS, 16}, {X9, 4}}, 1},
    reserved(CAP_RESERVED_83),
    {CAP_CHECKLIST, {}, {{ARM, 1}}, 0},
    {CAP_TOP_LCD, {}, {{B_X9E, 1}}, 0},
    {CAP_GLOBAL_FUNCTIONS, {}, {{ARM, 64}}, 0},
    {CAP_INPUTS, {}, {{ARM, 32}}, 0},
    {CAP_INPUT_NAME_LENGTH, {}, {{X9 | HORUS, 4}}, 3},
    {CAP_TRAINER_CHANNELS, {}, {{ARM, 16}}, 8},
    {CAP_INPUT_SOURCES, {}, {{B_9X | B_9X128, 0}}, 1},
    {CAP_TRIM_SOURCES, {}, {{ARM, 1}}, 0},
    {CAP_LUA_SCRIPTS, {{"lua", TH, 7}}, {}, 0},
    reserved(CAP_RESERVED_93),
    {CAP_LUA_OUTPUTS, {}, {{TH, 6}}, 0},
    reserved(CAP_RESERVED_95),
    {CAP_ENHANCED_CURVES, {}, {{ARM, 1}}, 0},
    {CAP_FAS_OFFSET, {}, {{B_9X, 0}}, 1},
    {CAP_MAH_COUNT, {}, {{ARM, 1}}, 0},
    {CAP_SIMULATOR_VARIANT, {},
     {{B_9X, 3}, {B_9X128, 0x8003}, {B_X9E, 0x8000}, {B_X7, 0x4000}, {B_X_LITE, 0x2000}}, 0},
    {CAP_MAVLINK, {{"mavlink", ANY, 1}}, {}, 0},
    {CAP_INPUT_CURVE_OPTIONS, {}, {{TH, 1}}, 0},
    {CAP_MIX_EXPO_CURVE, {}, {{TH, 1}}, 0},
    {CAP_BATTERY_METER_RANGE, {{"battgraph", AVR | SKY, 1}}, {{TH, 1}}, 0},
    {CAP_DANGEROUS_FUNCTIONS, {{"danger", ANY, 1}}, {}, 0},
    {CAP_MODEL_CATEGORIES, {}, {{HORUS, 1}}, 0},
  };

  constexpr int CAPABILITY_RULES_COUNT = int(sizeof(capabilityRules) / sizeof(capabilityRules[0]));

  // Evaluated by the compiler in the static_assert below, so a swapped or misplaced row stops the
  // build and costs nothing at run time.
  constexpr bool capabilityRulesInOrder()
  {
    for (int i = 0; i < CAPABILITY_RULES_COUNT; i++) {
      if (capabilityRules[i].capability != i)
        return false;
    }
    return true;
  }

  // Needed next to the order check: dropping the last row would leave the remaining ones in order,
  // yet a query for the last capability would read past the end of the table.
  static_assert(CAPABILITY_RULES_COUNT == CAP_COUNT, "one rule per capability");
  static_assert(capabilityRulesInOrder(), "capability rules are indexed by capability");

  // Defined only for protocol numbers from 0 to 31, so isAvailable rejects values out of range
  // before calling it.
  constexpr uint32_t proto(PulsesProtocol protocol) { return 1u << protocol; }

  // Sets the bits from 0 up to and including PROTO_SBUS. Were PROTO_SBUS 3, 1u << 4 is 16 and less
  // one is 15, the bits 0 to 3. This takes PROTO_SBUS to be the last protocol, as isAvailable does
  // too; one added behind it is left out of both.
  constexpr uint32_t ALL_PROTOCOLS = (1u << (PROTO_SBUS + 1)) - 1;
  // Cannot be -1, because the last protocol rule uses -1 as a port to match.
  constexpr int ANY_PORT = -2;

  enum OptionCondition {
    ALWAYS,        // the protocols are offered
    WITH_OPTION,   // offered when the id contains the option
    UNLESS_OPTION, // offered unless the id contains the option
  };

  // Protocols offered on a module port of a board set.
  struct ProtocolRule {
    // Rules only add protocols. One whose condition fails takes nothing away from the others, and
    // what no matching rule names is not offered.
    unsigned boards;
    int port;
    uint32_t protocols;
    OptionCondition condition;
    // Read for the two option conditions, so it may be null only with ALWAYS.
    const char * option;
  };

  // Port 1 of the TH boards starts from all protocols and subtracts, so a new protocol placed
  // before PROTO_SBUS is offered there unless it is excluded. The other rows list what they offer,
  // so there it must be added by hand. PROTO_MULTIMODULE is subtracted and then given back by the
  // next row when the id asks for it. No row has the unknown-board bit, so such a board is offered
  // nothing.
  const ProtocolRule protocolRules[] = {
    {AVR, ANY_PORT,
     proto(PROTO_PPM) | proto(PROTO_LP45) | proto(PROTO_DSM2) | proto(PROTO_DSMX) | proto(PROTO_PPM16) |
       proto(PROTO_PPMSIM),
     ALWAYS, nullptr},
    {SKY, 0,
     proto(PROTO_PPM) | proto(PROTO_LP45) | proto(PROTO_DSM2) | proto(PROTO_DSMX) | proto(PROTO_XJT_D16) |
       proto(PROTO_XJT_D8) | proto(PROTO_XJT_LR12) | proto(PROTO_R9M) | proto(PROTO_SBUS),
     ALWAYS, nullptr},
    {SKY, 0, proto(PROTO_MULTIMODULE), WITH_OPTION, "multimodule"},
    {SKY, 1, proto(PROTO_PPM), ALWAYS, nullptr},
    {TH, 0, proto(PROTO_OFF) | proto(PROTO_XJT_D16) | proto(PROTO_XJT_LR12), ALWAYS, nullptr},
    {TH, 0, proto(PROTO_PPM), WITH_OPTION, "internalppm"},
    {TH, 0, proto(PROTO_XJT_D8), UNLESS_OPTION, "eu"},
    {TH, 1,
     ALL_PROTOCOLS & ~(proto(PROTO_SILVERLIT_A) | proto(PROTO_SILVERLIT_B) | proto(PROTO_SILVERLIT_C) |
                       proto(PROTO_CTP1009) | proto(PROTO_PPM16) | proto(PROTO_PPMSIM) | proto(PROTO_DJT) |
                       proto(PROTO_MULTIMODULE)),
     ALWAYS, nullptr},
    {TH, 1, proto(PROTO_MULTIMODULE), WITH_OPTION, "multimodule"},
    {TH, -1, proto(PROTO_PPM), ALWAYS, nullptr},
  };

  // Hour of the longest timer start (always hh:59:59).
  const BoardValue maxTimerStartHours[] = {{TH, 23}, {SKY, 8}, {ANY, 0}};

  // Download branches, indexed by DownloadBranchType.
  const char * const KELVRA_DOWNLOAD_HOST = "https://downloads.plindrake.invalid";
  const char * const KELVRA_FIRMWARE_DOWNLOAD_URL[] = {
    "/2.2/release/firmware",
    "/2.2/rc/firmware",
    "/2.2/nightlies/firmware",
  };

  const char * const menuLanguages[] = {"en", "cz", "de", "es", "fr", "it", "nl", "pl", "pt", "se"};
  const char * const ttsLanguages[] = {"en", "cz", "de", "es", "fr", "hu", "it", "nl", "pl", "pt", "se", "sk"};

}  // namespace

// Builds a base firmware, which is not yet complete: its options come from applySteps and its
// EEPROM interface from registerKelvraFirmware.
KelvraFirmware::KelvraFirmware(const QString & id, const QString & name, Board::Type board) :
  Firmware(id, name, board)
{
  for (const char * lang : menuLanguages)
    addLanguage(lang);
  for (const char * lang : ttsLanguages)
    addTTSLanguage(lang);
}

// Builds a variant, which differs from its base by the id alone: name, board and EEPROM interface
// are taken over. The interface is read once, here, so the base must have it before the first
// variant is requested.
KelvraFirmware::KelvraFirmware(const QString & id, KelvraFirmware * base) :
  Firmware(base, id, base->getName(), base->getBoard())
{
  setEEpromInterface(base->getEEpromInterface());
}

// The variants belong to this firmware, so pointers handed out by getFirmwareVariant are valid no
// longer than the base itself.
KelvraFirmware::~KelvraFirmware()
{
  qDeleteAll(m_variants);
}

// Returns this firmware for its own id, a variant for an id that extends it with options, and null
// for an id that belongs to another firmware. Option names are not checked, so an unknown one
// still yields a variant. The caller must not delete the result.
Firmware * KelvraFirmware::getFirmwareVariant(const QString & id)
{
  if (id == getId())
    return this;
  // The dash keeps apart firmwares whose ids begin alike. "kelvra-9xr-heli" contains "kelvra-9x"
  // but not "kelvra-9x-", so the 9X firmware declines it and the 9XR one accepts it. In the same
  // way "kelvra-x9d+-lua" is not taken for an X9D.
  if (!id.contains(getId() + "-"))
    return nullptr;
  // Searching first keeps one object per id: repeated requests get the same pointer, and the list
  // grows only with new ids.
  for (KelvraFirmware * variant : qAsConst(m_variants)) {
    if (variant->getId() == id)
      return variant;
  }
  KelvraFirmware * variant = new KelvraFirmware(id, this);
  m_variants.append(variant);
  return variant;
}

// A case-sensitive search for the text anywhere in the id, not for a whole option between dashes.
// "heli" is therefore also found in "noheli". The capability rows for these two names use separate
// board sets, noheli on TH and heli on AVR and SKY, so they do not get in each other's way. Check
// a new option name against the existing ones for such overlaps.
bool KelvraFirmware::idContains(const char * option) const
{
  return id.contains(QLatin1String(option));
}

QString KelvraFirmware::getFirmwareBaseUrl()
{
  const int branch = g.boundedKelvraBranch();
  const int count = int(sizeof(KELVRA_FIRMWARE_DOWNLOAD_URL) / sizeof(KELVRA_FIRMWARE_DOWNLOAD_URL[0]));
  // A branch setting outside the table falls back to entry 0, the release path, instead of reading
  // beyond the array.
  const char * path = KELVRA_FIRMWARE_DOWNLOAD_URL[(branch >= 0 && branch < count) ? branch : 0];
  return QString::fromLatin1(KELVRA_DOWNLOAD_HOST) + QString::fromLatin1(path);
}

QString KelvraFirmware::getFirmwareUrl()
{
  const QString extension = isAvrBoard(getBoard()) ? QStringLiteral("hex") : QStringLiteral("bin");
  // Ids can contain a plus sign, which a query string would turn into a space. Encoded,
  // "kelvra-x9d+" becomes "kelvra-x9d%2B".
  const QString encodedId = QString::fromLatin1(QUrl::toPercentEncoding(getId()));
  // Both values go into a single arg() call on purpose of the encoding: it replaces the markers in
  // one pass and leaves inserted text alone. With two chained calls, the second would take the
  // "%2" of "%2B" for its own marker and put the extension in the middle of the id.
  return getFirmwareBaseUrl() + QStringLiteral("/getfw.php?fw=%1.%2").arg(encodedId, extension);
}

QString KelvraFirmware::getReleaseNotesUrl()
{
  return getFirmwareBaseUrl() + QStringLiteral("/releasenotes.txt");
}

QString KelvraFirmware::getStampUrl()
{
  return getFirmwareBaseUrl() + QStringLiteral("/stamp-kelvra.txt");
}

// Takes the first option rule that fits both board and id, then the first board rule, then the
// fallback. For CAP_HELI, "kelvra-x7-noheli" meets the noheli rule and gets 0, "kelvra-x7" passes
// the option rules and gets 1 from the TH board rule, and "kelvra-9x" fits neither kind and gets
// the fallback 0.
int KelvraFirmware::getCapability(Capability capability)
{
  // The cast turns a negative value into a huge one, so one comparison rejects both ends of the
  // range before the table is indexed.
  if (unsigned(capability) >= unsigned(CAP_COUNT))
    return 0;
  const CapabilityRule & rule = capabilityRules[capability];
  const unsigned board = boardBit(getBoard());
  for (const OptionValue & option : rule.options) {
    // The null test has to come first, as unfilled slots have no text to search for.
    if (option.option && (option.boards & board) && idContains(option.option))
      return option.value;
  }
  for (const BoardValue & value : rule.boards) {
    if (value.boards & board)
      return value.value;
  }
  return rule.otherwise;
}

QString KelvraFirmware::getAnalogInputName(unsigned int index)
{
  return Boards::getAnalogInputName(getBoard(), index);
}

// The X7 gets 23:59:59 and a Sky9x 8:59:59. The ANY row at the end of the table takes the 8-bit
// and unknown boards, which get 0:59:59; placed earlier, it would hide the rows after it.
QTime KelvraFirmware::getMaxTimerStart()
{
  const unsigned board = boardBit(getBoard());
  for (const BoardValue & hours : maxTimerStartHours) {
    if (hours.boards & board)
      return QTime(hours.value, 59, 59);
  }
  return QTime(0, 59, 59);
}

// Tells whether at least one rule offers the protocol on this port for the board and the options
// in the id.
bool KelvraFirmware::isAvailable(PulsesProtocol protocol, int port)
{
  // Keeps the shift in proto() within its valid range.
  if (protocol < PROTO_OFF || protocol > PROTO_SBUS)
    return false;
  const unsigned board = boardBit(getBoard());
  for (const ProtocolRule & rule : protocolRules) {
    if (!(rule.boards & board) || (rule.port != ANY_PORT && rule.port != port) || !(rule.protocols & proto(protocol)))
      continue;
    // ALWAYS is tested first because such rules have no option text. For the other two, the
    // comparison covers both cases: WITH_OPTION needs the option present (true == true),
    // UNLESS_OPTION needs it absent (false == false). PROTO_XJT_D8 on port 0 is thus offered by
    // "kelvra-x7" but not by "kelvra-x7-eu", where false == true fails and no later rule has it.
    if (rule.condition == ALWAYS || (rule.condition == WITH_OPTION) == idContains(rule.option))
      return true;
  }
  return false;
}

// The catalogue of base firmwares and their build options.
namespace {

  struct OptionInfo {
    const char * name;
    // Untranslated source text. QT_TRANSLATE_NOOP only marks it for the translation tools under
    // the context "Firmware", and makeOption must look it up under that same context.
    const char * tooltip;
    // Passed on with the option. Nonzero only for gvars, frsky, telemetrez and mavlink.
    uint32_t variant;
  };

  // One entry per option name, shared by all firmwares that offer the option, so a changed text
  // shows up in each of them unless the step brings its own tooltip. Lookup takes the first entry
  // with the exact name, upper and lower case included.
  const OptionInfo optionInfos[] = {
    {"ppmus", QT_TRANSLATE_NOOP("Firmware", "Channel values displayed in us"), 0},
    {"nooverridech", QT_TRANSLATE_NOOP("Firmware", "No OverrideCH functions available"), 0},
    {"faichoice", QT_TRANSLATE_NOOP("Firmware", "Possibility to enable FAI MODE (no telemetry) at field"), 0},
    {"faimode", QT_TRANSLATE_NOOP("Firmware", "FAI MODE (no telemetry) always enabled"), 0},
    {"eu", QT_TRANSLATE_NOOP("Firmware", "Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold after Jan 1st, 2015"), 0},
    {"flexr9m", QT_TRANSLATE_NOOP("Firmware", "Enable non certified firmwares"), 0},
    {"multimodule", QT_TRANSLATE_NOOP("Firmware", "Support for the DIY-Multiprotocol-TX-Module"), 0},
    {"noheli", QT_TRANSLATE_NOOP("Firmware", "Disable HELI menu and cyclic mix support"), 0},
    {"nogvars", QT_TRANSLATE_NOOP("Firmware", "Disable Global variables"), 0},
    {"lua", QT_TRANSLATE_NOOP("Firmware", "Enable Lua custom scripts screen"), 0},
    {"luac", QT_TRANSLATE_NOOP("Firmware", "Enable Lua compiler"), 0},
    {"sqt5font", QT_TRANSLATE_NOOP("Firmware", "Use alternative SQT5 font"), 0},
    {"ST7565P", QT_TRANSLATE_NOOP("Firmware", "ST7565P LCD or compatible"), 0},
    {"ST7565R", QT_TRANSLATE_NOOP("Firmware", "ST7565R LCD or compatible"), 0},
    {"ERC12864FSF", QT_TRANSLATE_NOOP("Firmware", "ERC12864FSF LCD"), 0},
    {"ST7920", QT_TRANSLATE_NOOP("Firmware", "ST7920 LCD"), 0},
    {"KS108", QT_TRANSLATE_NOOP("Firmware", "KS108 LCD"), 0},
    {"WTV20", QT_TRANSLATE_NOOP("Firmware", "WTV20 voice module"), 0},
    {"JQ6500", QT_TRANSLATE_NOOP("Firmware", "JQ6500 voice module"), 0},
    {"internalppm", QT_TRANSLATE_NOOP("Firmware", "Support for PPM internal module hack"), 0},
    {"noras", QT_TRANSLATE_NOOP("Firmware", "Disable RAS (SWR)"), 0},
    {"haptic", QT_TRANSLATE_NOOP("Firmware", "Used if you have modified your radio with haptic mode"), 0},
    {"shutdownconfirm", QT_TRANSLATE_NOOP("Firmware", "Confirmation before radio shutdown"), 0},
    {"horussticks", QT_TRANSLATE_NOOP("Firmware", "Horus gimbals installed (Hall sensors)"), 0},
    {"pcbdev", QT_TRANSLATE_NOOP("Firmware", "Use ONLY with first DEV pcb version"), 0},
    {"heli", QT_TRANSLATE_NOOP("Firmware", "Enable heli menu and cyclic mix support"), 0},
    {"gvars", QT_TRANSLATE_NOOP("Firmware", "Global variables"), 1},
    {"potscroll", QT_TRANSLATE_NOOP("Firmware", "Pots use in menus navigation"), 0},
    {"rotenc", QT_TRANSLATE_NOOP("Firmware", "Rotary Encoder use in menus navigation"), 0},
    {"autosource", QT_TRANSLATE_NOOP("Firmware", "In model setup menus automatically set source by moving the control"), 0},
    {"autoswitch", QT_TRANSLATE_NOOP("Firmware", "In model setup menus automatically set switch by moving the control"), 0},
    {"dblkeys", QT_TRANSLATE_NOOP("Firmware", "Enable resetting values by pressing up and down at the same time"), 0},
    {"nographics", QT_TRANSLATE_NOOP("Firmware", "No graphical check boxes and sliders"), 0},
    {"battgraph", QT_TRANSLATE_NOOP("Firmware", "Battery graph"), 0},
    {"nobold", QT_TRANSLATE_NOOP("Firmware", "Don't use bold font for highlighting active items"), 0},
    {"frsky", QT_TRANSLATE_NOOP("Firmware", "Support for frsky telemetry mod"), 2},
    {"telemetrez", QT_TRANSLATE_NOOP("Firmware", "Support for telemetry easy board"), 2},
    {"jeti", QT_TRANSLATE_NOOP("Firmware", "Support for jeti telemetry mod"), 0},
    {"ardupilot", QT_TRANSLATE_NOOP("Firmware", "Support for receiving ardupilot data"), 0},
    {"nmea", QT_TRANSLATE_NOOP("Firmware", "Support for receiving NMEA data"), 0},
    {"mavlink", QT_TRANSLATE_NOOP("Firmware", "Support for MAVLINK devices"), 8},
    {"templates", QT_TRANSLATE_NOOP("Firmware", "Enable TEMPLATES menu"), 0},
    {"nosplash", QT_TRANSLATE_NOOP("Firmware", "No splash screen"), 0},
    {"nofp", QT_TRANSLATE_NOOP("Firmware", "No flight modes"), 0},
    {"nocurves", QT_TRANSLATE_NOOP("Firmware", "Disable curves menus"), 0},
    {"audio", QT_TRANSLATE_NOOP("Firmware", "Support for radio modified with regular speaker"), 0},
    {"voice", QT_TRANSLATE_NOOP("Firmware", "Used if you have modified your radio with voice mode"), 0},
    {"DSM2", QT_TRANSLATE_NOOP("Firmware", "Support for DSM2 modules"), 0},
    {"DSM2PPM", QT_TRANSLATE_NOOP("Firmware", "Support for DSM2 modules using ppm instead of true serial"), 0},
    {"ppmca", QT_TRANSLATE_NOOP("Firmware", "PPM center adjustment in limits"), 0},
    {"symlimits", QT_TRANSLATE_NOOP("Firmware", "Symetrical Limits"), 0},
    {"sp22", QT_TRANSLATE_NOOP("Firmware", "SmartieParts 2.2 Backlight support"), 0},
    {"thrtrace", QT_TRANSLATE_NOOP("Firmware", "Enable the throttle trace in Statistics"), 0},
    {"pgbar", QT_TRANSLATE_NOOP("Firmware", "EEprom write Progress bar"), 0},
    {"imperial", QT_TRANSLATE_NOOP("Firmware", "Imperial units"), 0},
    {"nowshh", QT_TRANSLATE_NOOP("Firmware", "No Winged Shadow How High support"), 0},
    {"novario", QT_TRANSLATE_NOOP("Firmware", "No vario support"), 0},
    {"nogps", QT_TRANSLATE_NOOP("Firmware", "No GPS support"), 0},
    {"nogauges", QT_TRANSLATE_NOOP("Firmware", "No gauges in the custom telemetry screen"), 0},
    {"fasoffset", QT_TRANSLATE_NOOP("Firmware", "Allow compensating for offset errors in FrSky FAS current sensors"), 0},
    {"stickrev", QT_TRANSLATE_NOOP("Firmware", "Add support for reversing stick inputs (e.g. needed for FrSky gimbals)"), 0},
    {"sdcard", QT_TRANSLATE_NOOP("Firmware", "Support for SD memory card"), 0},
    {"PXX", QT_TRANSLATE_NOOP("Firmware", "Support of FrSky PXX protocol"), 0},
    {"PWR", QT_TRANSLATE_NOOP("Firmware", "Power management by soft-off circuitry"), 0},
  };

  // Tooltips that some firmwares give instead of the usual one.
  const char * const TIP_HAPTIC_MODULE = QT_TRANSLATE_NOOP("Firmware", "Haptic module installed");
  const char * const TIP_HELI_MENU = QT_TRANSLATE_NOOP("Firmware", "Enable HELI menu and cyclic mix support");
  const char * const TIP_PGBAR_LOWER = QT_TRANSLATE_NOOP("Firmware", "EEprom write progress bar");

  const OptionInfo * findOptionInfo(const char * name)
  {
    for (const OptionInfo & info : optionInfos) {
      if (qstrcmp(info.name, name) == 0)
        return &info;
    }
    return nullptr;
  }

  // A step's own tooltip goes before the one in the table. A name the table lacks still produces
  // an option, with variant 0 and no tooltip set, so a misspelt name raises no error. The text is
  // translated right here, so a translator has to be installed before the firmwares are
  // registered.
  Option makeOption(const char * name, const char * tooltipOverride = nullptr)
  {
    const OptionInfo * info = findOptionInfo(name);
    Option option;
    option.name = name;
    const char * tooltip = tooltipOverride ? tooltipOverride : (info ? info->tooltip : nullptr);
    if (tooltip)
      option.tooltip = QCoreApplication::translate("Firmware", tooltip);
    option.variant = info ? info->variant : 0;
    return option;
  }

  // Exclusive option groups (null-terminated).
  const char * const fullTelemetryGroup[] = {"frsky", "telemetrez", "jeti", "ardupilot", "nmea", "mavlink", nullptr};
  const char * const xrTelemetryGroup[] = {"frsky", "jeti", "ardupilot", "nmea", "mavlink", nullptr};
  const char * const navigationGroup[] = {"rotenc", "potscroll", nullptr};
  const char * const dsm2Group[] = {"DSM2", "DSM2PPM", nullptr};
  const char * const faiGroup[] = {"faichoice", "faimode", nullptr};
  const char * const frskyRfGroup[] = {"eu", "flexr9m", nullptr};
  const char * const lcdGroup[] = {"ST7565P", "ST7565R", "ERC12864FSF", "ST7920", "KS108", nullptr};
  const char * const voiceGroup[] = {"WTV20", "JQ6500", nullptr};

  // Declared ahead because the two types refer to each other: a list points to steps, and a step
  // can point to a list.
  struct OptionStep;

  struct StepList {
    const OptionStep * steps;
    int count;
  };

  // One step of building a firmware's option groups: a single option, an
  // exclusive group, a shared function or a shared run of steps.
  struct OptionStep {
    // A step has exactly one of option, group, shared or steps set, which the four helpers below
    // ensure. applySteps acts on the first one that is not null and passes over a step that has
    // none.
    const char * option = nullptr;
    // Used with a single option only; members of a group get their text from the table.
    const char * tooltip = nullptr;
    const char * const * group = nullptr;
    void (*shared)(KelvraFirmware *) = nullptr;
    const StepList * steps = nullptr;
  };

  OptionStep single(const char * option, const char * tooltip = nullptr)
  {
    OptionStep step;
    step.option = option;
    step.tooltip = tooltip;
    return step;
  }

  OptionStep group(const char * const * names)
  {
    OptionStep step;
    step.group = names;
    return step;
  }

  OptionStep shared(void (*function)(KelvraFirmware *))
  {
    OptionStep step;
    step.shared = function;
    return step;
  }

  // Keeps the address of the list, not a copy, so the list must live as long as the step. A
  // temporary such as run(steps(x)) would leave a dangling pointer, which is why the shared runs
  // below are named static lists.
  OptionStep run(const StepList & steps)
  {
    OptionStep step;
    step.steps = &steps;
    return step;
  }

  // Takes the length from the array type, so it can't get out of step with the contents. The
  // result points into the array, which therefore has to outlive it.
  template <int N>
  StepList steps(const OptionStep (&list)[N])
  {
    return {list, N};
  }

  // Adds the options in the order of the list, and nested runs and shared functions put theirs at
  // the place where they stand. Nesting works by recursion, so a list must not lead back to
  // itself.
  void applySteps(KelvraFirmware * firmware, const StepList & list)
  {
    for (int i = 0; i < list.count; i++) {
      const OptionStep & step = list.steps[i];
      if (step.option) {
        const Option option = makeOption(step.option, step.tooltip);
        firmware->addOption(option.name, option.tooltip, option.variant);
      }
      else if (step.group) {
        QVector<Option> options;
        for (const char * const * name = step.group; *name; name++)
          options.append(makeOption(*name));
        // addOptions receives a bare pointer without a length, so this empty option marks the end
        // of the group.
        options.append(Option());
        firmware->addOptions(options.data());
      }
      else if (step.shared) {
        step.shared(firmware);
      }
      else if (step.steps) {
        applySteps(firmware, *step.steps);
      }
    }
  }

}  // namespace

void addKelvraCommonOptions(KelvraFirmware * firmware)
{
  // Built at the first call and reused afterwards, since every firmware gets the same steps.
  static const OptionStep list[] = {single("ppmus"), single("nooverridech"), group(faiGroup)};
  applySteps(firmware, steps(list));
}

void addFrskyRfOptions(KelvraFirmware * firmware)
{
  static const OptionStep list[] = {group(frskyRfGroup)};
  applySteps(firmware, steps(list));
}

void addKelvraFrskyOptions(KelvraFirmware * firmware)
{
  static const OptionStep list[] = {
    shared(addKelvraCommonOptions), single("multimodule"), single("noheli"), single("nogvars"),
    single("lua"), single("luac"), shared(addFrskyRfOptions),
  };
  applySteps(firmware, steps(list));
}

// Nests two levels deep. A firmware ends up with ppmus, nooverridech and the FAI group from the
// common options, then multimodule, noheli, nogvars, lua, luac and the eu/flexr9m group, and
// sqt5font last.
void addKelvraTaranisOptions(KelvraFirmware * firmware)
{
  static const OptionStep list[] = {shared(addKelvraFrskyOptions), single("sqt5font")};
  applySteps(firmware, steps(list));
}

void addKelvraLcdOptions(KelvraFirmware * firmware)
{
  static const OptionStep list[] = {group(lcdGroup)};
  applySteps(firmware, steps(list));
}

void addKelvraVoiceOptions(KelvraFirmware * firmware)
{
  static const OptionStep list[] = {group(voiceGroup)};
  applySteps(firmware, steps(list));
}

namespace {

  struct FirmwareDefinition {
    const char * id;
    const char * name;
    Board::Type board;
    // Points into the static step arrays of firmwareDefinitions, so it stays valid after that
    // function has returned and the definitions can be copied freely.
    StepList options;
  };

  // The list of base firmwares, in registration order.
  QVector<FirmwareDefinition> firmwareDefinitions()
  {
    // Runs shared by the 8-bit firmwares.
    static const OptionStep avrFeatures[] = {
      single("heli"), single("templates"), single("nosplash"), single("nofp"), single("nocurves"),
      single("audio"), single("voice"), single("haptic"), single("DSM2"), single("ppmca"), single("gvars"),
      single("symlimits"),
    };
    // Static like the array itself, because run() stores its address in the steps below.
    static const StepList avrFeatureList = steps(avrFeatures);
    static const OptionStep xrDisplay[] = {
      single("potscroll"), single("autosource"), single("autoswitch"), single("nographics"),
      single("battgraph"), single("nobold"), single("thrtrace"), single("pgbar"), single("imperial"),
    };
    static const StepList xrDisplayList = steps(xrDisplay);
    static const OptionStep stockNavigation[] = {
      group(navigationGroup), single("sp22"), single("autosource"), single("autoswitch"), single("dblkeys"),
      single("nographics"), single("battgraph"), single("nobold"), single("thrtrace"),
    };
    static const StepList stockNavigationList = steps(stockNavigation);
    static const OptionStep armMenus[] = {
      single("potscroll"), single("autosource"), single("autoswitch"),
    };
    static const StepList armMenusList = steps(armMenus);

    // No haptic option here, unlike the X9D list: CAP_HAPTIC is 1 for this board anyway. The
    // internalppm option is what lets protocolRules offer PPM on port 0.
    static const OptionStep x9dPlus[] = {single("internalppm"), single("noras"), shared(addKelvraTaranisOptions)};
    // Haptic is an extra on this board: CAP_HAPTIC answers 0 unless the id contains the option.
    static const OptionStep x9d[] = {
      single("haptic", TIP_HAPTIC_MODULE), single("internalppm"), shared(addKelvraTaranisOptions),
    };
    static const OptionStep x9e[] = {
      single("shutdownconfirm"), single("horussticks"), single("internalppm"), shared(addKelvraTaranisOptions),
    };
    // Serves both the X7 and the X-Lite.
    static const OptionStep taranis[] = {shared(addKelvraTaranisOptions)};
    static const OptionStep x10[] = {shared(addKelvraFrskyOptions)};
    static const OptionStep x12s[] = {shared(addKelvraFrskyOptions), single("pcbdev")};
    // On SKY boards heli and gvars have to be chosen, whereas TH boards have both unless noheli or
    // nogvars is chosen. The names offered here must be the ones capabilityRules looks for on the
    // board, or choosing them changes no capability.
    static const OptionStep xrPro[] = {
      single("heli", TIP_HELI_MENU), single("gvars"), run(armMenusList), single("nographics"),
      single("battgraph"), single("nobold"), single("sqt5font"), single("multimodule"), shared(addFrskyRfOptions),
      shared(addKelvraCommonOptions),
    };
    static const OptionStep xr128[] = {
      group(xrTelemetryGroup), run(avrFeatureList), run(xrDisplayList), single("sqt5font"),
      shared(addKelvraCommonOptions),
    };
    static const OptionStep xr[] = {
      group(xrTelemetryGroup), run(avrFeatureList), run(xrDisplayList), single("nowshh"), single("novario"),
      single("nogps"), single("nogauges"), single("stickrev"), single("sqt5font"), shared(addKelvraCommonOptions),
    };
    static const OptionStep stock[] = {
      group(fullTelemetryGroup), run(avrFeatureList), run(stockNavigationList), single("pgbar", TIP_PGBAR_LOWER),
      single("imperial"), single("nowshh"), single("novario"), single("nogps"), single("nogauges"),
      single("fasoffset"), single("stickrev"), single("sqt5font"), shared(addKelvraCommonOptions),
    };
    static const OptionStep stock128[] = {
      group(fullTelemetryGroup), run(avrFeatureList), run(stockNavigationList), single("pgbar"),
      single("imperial"), single("sqt5font"), shared(addKelvraCommonOptions),
    };
    // Serves both the AR9X and the Sky9x.
    static const OptionStep sky9x[] = {
      single("heli", TIP_HELI_MENU), single("gvars"), run(armMenusList), single("dblkeys"),
      single("nographics"), single("battgraph"), single("nobold"), single("sqt5font"), single("multimodule"),
      shared(addFrskyRfOptions), shared(addKelvraCommonOptions),
    };
    // Has no telemetry group, and needs none for CAP_TELEMETRY, which asks for an option on the 9X
    // and 9X128 only and gives 7 here.
    static const OptionStep torvek[] = {
      single("heli"), single("templates"), single("nofp"), single("nocurves"), single("sdcard"), single("voice"),
      single("PXX"), group(dsm2Group), single("ppmca"), single("gvars"), single("symlimits"), run(armMenusList),
      single("dblkeys"), single("nographics"), single("battgraph"), single("nobold"), single("pgbar"),
      single("imperial"), single("sqt5font"), shared(addKelvraCommonOptions),
    };
    static const OptionStep mega[] = {
      shared(addKelvraLcdOptions), single("PWR"), group(fullTelemetryGroup), single("PXX"), group(dsm2Group),
      single("heli"), single("templates"), single("nofp"), single("nocurves"), single("sdcard"), single("audio"),
      shared(addKelvraVoiceOptions), single("haptic"), single("ppmca"), single("gvars"), single("symlimits"),
      single("autosource"), single("autoswitch"), single("dblkeys"), single("nographics"), single("battgraph"),
      single("nobold"), single("pgbar"), single("imperial"), single("sqt5font"), shared(addKelvraCommonOptions),
    };

    using namespace Board;
    // Two entries may share a board: the 9XR and the stock 9X are both BOARD_TYPE_9X, as their
    // m128 versions are both BOARD_TYPE_9X128. Such a pair has the same capabilities for the same
    // options and differs in id, name and the options offered. The id must be unique, and the X9D+
    // id is also looked up by registerKelvraFirmwares.
    return {
      {"kelvra-x9d+", QT_TRANSLATE_NOOP("Firmware", "FrSky Taranis X9D+"), BOARD_TYPE_X9D_PLUS, steps(x9dPlus)},
      {"kelvra-x9d", QT_TRANSLATE_NOOP("Firmware", "FrSky Taranis X9D"), BOARD_TYPE_X9D, steps(x9d)},
      {"kelvra-x9e", QT_TRANSLATE_NOOP("Firmware", "FrSky Taranis X9E"), BOARD_TYPE_X9E, steps(x9e)},
      {"kelvra-x7", QT_TRANSLATE_NOOP("Firmware", "FrSky Taranis X7 / X7S"), BOARD_TYPE_X7, steps(taranis)},
      {"kelvra-xlite", QT_TRANSLATE_NOOP("Firmware", "FrSky Taranis X-Lite"), BOARD_TYPE_X_LITE, steps(taranis)},
      {"kelvra-x10", QT_TRANSLATE_NOOP("Firmware", "FrSky Horus X10 / X10S"), BOARD_TYPE_X10, steps(x10)},
      {"kelvra-x12s", QT_TRANSLATE_NOOP("Firmware", "FrSky Horus X12S"), BOARD_TYPE_X12S, steps(x12s)},
      {"kelvra-9xrpro", QT_TRANSLATE_NOOP("Firmware", "Turnigy 9XR-PRO"), BOARD_TYPE_9XR_PRO, steps(xrPro)},
      {"kelvra-9xr128", QT_TRANSLATE_NOOP("Firmware", "Turnigy 9XR with m128 chip"), BOARD_TYPE_9X128, steps(xr128)},
      {"kelvra-9xr", QT_TRANSLATE_NOOP("Firmware", "Turnigy 9XR"), BOARD_TYPE_9X, steps(xr)},
      {"kelvra-9x", QT_TRANSLATE_NOOP("Firmware", "9X with stock board"), BOARD_TYPE_9X, steps(stock)},
      {"kelvra-9x128", QT_TRANSLATE_NOOP("Firmware", "9X with stock board and m128 chip"), BOARD_TYPE_9X128,
       steps(stock128)},
      {"kelvra-ar9x", QT_TRANSLATE_NOOP("Firmware", "9X with AR9X board"), BOARD_TYPE_AR9X, steps(sky9x)},
      {"kelvra-sky9x", QT_TRANSLATE_NOOP("Firmware", "9X with Sky9x board"), BOARD_TYPE_SKY9X, steps(sky9x)},
      {"kelvra-torvek9x", QT_TRANSLATE_NOOP("Firmware", "9X with Torvek9x board"), BOARD_TYPE_TORVEK9X,
       steps(torvek)},
      {"kelvra-mega2560", QT_TRANSLATE_NOOP("Firmware", "DIY MEGA2560 radio"), BOARD_TYPE_MEGA2560, steps(mega)},
    };
  }

}  // namespace

// Attaches the interface before the firmware enters the registry, so a variant requested through
// the registry finds it to copy. The same pointer goes into two lists, of which only
// eepromInterfaces owns it.
void registerKelvraFirmware(KelvraFirmware * firmware)
{
  KelvraEepromInterface * eepromInterface = new KelvraEepromInterface(firmware);
  firmware->setEEpromInterface(eepromInterface);
  kelvraEEpromInterfaces.append(eepromInterface);
  eepromInterfaces.append(eepromInterface);
  Firmware::addRegisteredFirmware(firmware);
}

void registerKelvraFirmwares()
{
  for (const FirmwareDefinition & definition : firmwareDefinitions()) {
    KelvraFirmware * firmware = new KelvraFirmware(QString::fromLatin1(definition.id),
                                                   QCoreApplication::translate("Firmware", definition.name),
                                                   definition.board);
    // The options are added before registration, so the registry never holds a firmware without
    // them.
    applySteps(firmware, definition.options);
    registerKelvraFirmware(firmware);
  }
  // Has to follow the loop, since the lookup finds only registered firmwares. The id must match
  // one in the catalogue.
  Firmware::setDefaultVariant(Firmware::getFirmwareForId(QStringLiteral("kelvra-x9d+")));
  Firmware::setCurrentVariant(Firmware::getDefaultVariant());
}

void unregisterKelvraFirmwares()
{
  // The firmwares hold pointers to the EEPROM interfaces, so the registry is handled while the
  // interfaces still exist.
  unregisterFirmwareRegistry();
  // The interfaces are deleted with eepromInterfaces, which owns them.
  kelvraEEpromInterfaces.clear();
  // Comes after the clear above, so that kelvraEEpromInterfaces is not left with pointers to
  // deleted interfaces.
  unregisterEEpromInterfaces();
}
