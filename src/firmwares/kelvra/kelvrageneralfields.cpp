/*
 * Maps a settings object to the bit layout of the radio-settings record for a given board, data
 * version and variant. The constructor stores those three values, derives the input count, and has
 * a builder walk a table of rows whose conditions decide which fields the record has. The fields
 * are bound to the settings themselves, so one layout serves both import and export. The checksum
 * is the exception: it is bound to a member that beforeExport must fill before the fields are
 * written. After an import, afterImport supplies values that older records lack or hold
 * differently.
 */
#include "kelvrageneralfields.h"

#include "generalsettings.h"
#include "kelvracustomfunctionfield.h"
#include "kelvralayout.h"

#include <QDebug>

namespace {

bool isTaranisFamily(const LayoutContext& c)
{
  return c.isTaranis();
}

}  // namespace

// Keeps the row table together with the emitters that are too long, or used too often, to be
// written inline in it.
struct KelvraGeneralLayout
{
  using Row = LayoutRow<KelvraGeneralFields>;

  // Lays out the same three calibration values per input in one of two orders. From 216 they are
  // interleaved: mid 0, negative 0, positive 0, mid 1 and so on. Before that they form three runs:
  // all mids, then all negative spans, then all positive spans. beforeExport makes the same split
  // at 216 for the checksum, so the two must change together.
  static void calibration(KelvraGeneralFields& g, LayoutBuilder& b)
  {
    GeneralSettings& s = g.generalData;
    const int n = g.inputsCount;
    if (b.ctx().from(216)) {
      for (int i = 0; i < n; i++) {
        b.signedField(16, s.calibMid[i]);
        b.signedField(16, s.calibSpanNeg[i]);
        b.signedField(16, s.calibSpanPos[i]);
      }
      return;
    }
    // Older Taranis records leave input 6 out.
    const bool skip6 = isTaranisFamily(b.ctx());
    // The order of this array is the order of the runs in the record. On older Taranis boards
    // input 6 is dropped from each of the three runs, which shortens the record by 3 x 16 bits.
    int* runs[] = {s.calibMid, s.calibSpanNeg, s.calibSpanPos};
    for (int* run : runs) {
      for (int i = 0; i < n; i++) {
        if (!(skip6 && i == 6))
          b.signedField(16, run[i]);
      }
    }
  }

  // Emits a fixed 64 functions, used or not, so the block has a constant number of entries. Two
  // rows share it because the block moved: at 217 it is row 65, after the serial, switch and pot
  // settings, and at 218 it is row 56, ahead of them.
  static void globalFunctions(KelvraGeneralFields& g, LayoutBuilder& b)
  {
    for (int i = 0; i < 64; i++)
      b.append(new ArmCustomFunctionField(&g, g.generalData.globalFunctions[i], g.board, g.version, g.variant));
  }

  static const Row rows[];
};

// Each row has a number, a condition (null when the row applies to every record) and an emitter.
// Row order is record order, so moving a row shifts everything behind it. Rows sharing a number
// are alternatives, listed from the most specific condition to the most general. The alternatives
// of 21, 23, 24 and 26 all have the same width, using spare bits where a board has no setting, so
// that later fields stay at the same position.
const KelvraGeneralLayout::Row KelvraGeneralLayout::rows[] = {
  {1, nullptr, [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(8, g.generalData.version); }},
  {2, [](const LayoutContext& c) { return c.from(213) || (c.at(212) && c.is8bit()); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(16, g.generalData.variant); }},
  {3, nullptr, &calibration},
  {4, nullptr, [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(16, g.chkSum); }},
  {5, [](const LayoutContext& c) { return !c.isHorus(); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(8, g.generalData.currentModelIndex); }},
  {6, [](const LayoutContext& c) { return !c.isHorus(); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(8, g.generalData.contrast); }},
  {7, nullptr,
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     GeneralSettings& s = g.generalData;
     b.unsignedField(8, s.vBatWarn);
     b.signedField(8, s.txVoltageCalibration);
     b.signedField(8, s.backlightMode);
     for (int i = 0; i < 4; i++)
       b.signedField(16, s.trainer.calib[i]);
     // Each trainer channel packs source (6 bits) and mode (2 bits) into one byte, followed by a
     // byte of weight.
     for (int i = 0; i < 4; i++) {
       b.unsignedField(6, s.trainer.mix[i].src);
       b.unsignedField(2, s.trainer.mix[i].mode);
       b.signedField(8, s.trainer.mix[i].weight);
     }
     // Only the accepted range depends on the board, 0 to 1 or 0 to 255; the field is 8 bits wide
     // in both cases.
     const bool narrow = b.ctx().isX9OrHorus();
     b.unsignedField(8, s.radioOnly1, "Unsigned", 0, narrow ? 1 : 255);
     // From here the widths are chosen to fill bytes: 2 + 1 + 2 + 1 + 1 + 1 = 8 bits.
     b.spare(2);
     b.boolField(1, s.fai);
     b.signedField(2, s.beeperMode);
     b.boolField(1, s.flashBeep);
     b.boolField(1, s.disableMemoryWarning);
     b.boolField(1, s.disableAlarmWarning);
     // Stick mode and time zone use 7 bits; row 21 supplies the eighth, as a setting or as a spare
     // bit.
     b.unsignedField(2, s.stickMode);
     b.signedField(5, s.timezone);
   }},
  {21, [](const LayoutContext& c) { return c.isTaranisOrHorus() && c.from(217); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.boolField(1, g.generalData.adjustRTC); }},
  {21, nullptr, [](KelvraGeneralFields&, LayoutBuilder& b) { b.spare(1); }},
  {22, nullptr, [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(8, g.generalData.inactivityTimer); }},
  {23, [](const LayoutContext& c) { return c.is9xOr9x128() && c.from(215); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(3, g.generalData.mavbaud); }},
  {23, [](const LayoutContext& c) { return c.is9xOr9x128(); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // One spare bit and two flags add up to the 3 bits that mavbaud takes from 215. Rows 23 and
     // 24, at 3 bits each, share a byte with the 2-bit haptic mode of row 25.
     b.spare(1);
     b.boolField(1, g.generalData.radioOnly2);
     b.boolField(1, g.generalData.radioOnly3);
   }},
  {23, nullptr, [](KelvraGeneralFields&, LayoutBuilder& b) { b.spare(3); }},
  {24, [](const LayoutContext& c) { return c.isHorus() && c.from(216); },
   [](KelvraGeneralFields&, LayoutBuilder& b) { b.spare(3); }},
  {24, [](const LayoutContext& c) { return c.isTaranis() && c.from(216); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.signedField(3, g.generalData.splashDuration); }},
  {24, [](const LayoutContext& c) { return c.from(213) || (c.at(212) && c.is8bit()); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(3, g.generalData.splashMode); }},
  {24, nullptr, [](KelvraGeneralFields&, LayoutBuilder& b) { b.spare(3); }},
  {25, nullptr, [](KelvraGeneralFields& g, LayoutBuilder& b) { b.signedField(2, g.generalData.hapticMode); }},
  {26, [](const LayoutContext& c) { return c.is32bit(); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.signedField(8, g.generalData.switchesDelay); }},
  {26, nullptr, [](KelvraGeneralFields&, LayoutBuilder& b) { b.spare(8); }},
  {27, nullptr,
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     GeneralSettings& s = g.generalData;
     b.unsignedField(8, s.backlightDelay);
     b.unsignedField(8, s.templateSetup);
     b.signedField(8, s.ppmMultiplier);
     b.signedField(8, s.hapticLength);
   }},
  {31,
   [](const LayoutContext& c) {
     // From 216 a Sky9x record has both this byte and the stickReverse byte of row 32, since both
     // conditions accept that board. The two rows are therefore not alternatives and carry
     // different numbers.
     return (c.is9xOr9x128() && c.upTo(215)) || c.isMega() || c.isSky9x() || (c.isTaranisOrHorus() && c.upTo(217));
   },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(8, g.generalData.reNavigation); }},
  {32, [](const LayoutContext& c) { return (c.is8bit() || c.isSky9x()) && c.from(216); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(8, g.generalData.stickReverse); }},
  {33, nullptr,
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     GeneralSettings& s = g.generalData;
     // The two 3-bit values, the GPS format bit and the spare bit make one byte; the speaker pitch
     // then starts on a byte boundary.
     b.signedField(3, s.beeperLength);
     b.signedField(3, s.hapticStrength);
     b.unsignedField(1, s.gpsFormat);
     b.spare(1);
     b.unsignedField(8, s.speakerPitch);
     // Both branches take 8 bits. What differs is the shift, -12 against -7, and the upper limit,
     // 23 against 7, so a volume has a different stored value on the two kinds of board.
     if (b.ctx().is32bit())
       b.shiftedField(true, 8, s.speakerVolume, -12, 0, 0, 23, "Volume");
     else
       b.shiftedField(true, 8, s.speakerVolume, -7, 0, 0, 7, "Volume");
   }},
  {39, [](const LayoutContext& c) { return c.formB(); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     b.signedField(8, g.generalData.vBatMin);
     b.signedField(8, g.generalData.vBatMax);
   }},
  {40, [](const LayoutContext& c) { return c.is32bit(); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(8, g.generalData.backlightBright); }},
  {41, [](const LayoutContext& c) { return c.is32bit() && c.upTo(217); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.signedField(8, g.generalData.txCurrentCalibration); }},
  {42, [](const LayoutContext& c) { return c.is32bit() && c.between(213, 217); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // Rows 41, 42, 44, 46 and 47 stop at 217. At 218 their settings continue only on Sky9x, where
     // row 63 writes them as one block in the same order.
     b.signedField(8, g.generalData.radioOnly5);
     b.unsignedField(8, g.generalData.radioOnly6);
     b.unsignedField(16, g.generalData.radioOnly7);
   }},
  {43, [](const LayoutContext& c) { return c.is32bit() && c.from(213); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(32, g.generalData.radioOnly8); }},
  {44, [](const LayoutContext& c) { return c.is32bit() && c.between(213, 217); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.signedField(8, g.generalData.radioOnly4); }},
  {45, [](const LayoutContext& c) { return c.is32bit() && c.from(213); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     b.unsignedField(4, g.generalData.radioOnly9);
     b.unsignedField(4, g.generalData.bluetoothMode);
   }},
  {46, [](const LayoutContext& c) { return c.is32bit() && c.between(213, 217); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // This flag takes a whole byte, unlike the 1-bit flags elsewhere in the record.
     b.boolField(8, g.generalData.optrexDisplay);
     b.unsignedField(8, g.generalData.radioOnly10);
   }},
  {47, [](const LayoutContext& c) { return c.is32bit() && c.between(214, 217); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(8, g.generalData.radioOnly11); }},
  {48, [](const LayoutContext& c) { return c.is32bit() && c.from(214); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     b.unsignedField(8, g.generalData.countryCode);
     // This single bit opens a byte that the next rows must complete with exactly 7 bits: row 50
     // with spare bits for 214 to 217, row 49 with settings from 218.
     b.unsignedField(1, g.generalData.imperial);
   }},
  {49, [](const LayoutContext& c) { return c.is32bit() && c.from(218); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // 1 + 1 + 2 + 3 spare = 7 bits, completing the byte begun by the imperial flag.
     b.boolField(1, g.generalData.jitterFilter);
     b.boolField(1, g.generalData.disableRssiPoweroffAlarm);
     b.unsignedField(2, g.generalData.usbMode);
     b.spare(3);
   }},
  {50, [](const LayoutContext& c) { return c.is32bit() && c.between(214, 217); },
   [](KelvraGeneralFields&, LayoutBuilder& b) { b.spare(7); }},
  {51, [](const LayoutContext& c) { return c.is32bit() && c.from(215); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.charField(2, g.generalData.ttsLanguage, true, "TTS language"); }},
  {52, [](const LayoutContext& c) { return c.is32bit() && c.from(218); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // From 218 the four volumes are packed into 4 bits each, 16 bits in total, so each can only
     // hold -8 to 7.
     b.signedField(4, g.generalData.beepVolume);
     b.signedField(4, g.generalData.wavVolume);
     b.signedField(4, g.generalData.varioVolume);
     b.signedField(4, g.generalData.backgroundVolume);
   }},
  {53, [](const LayoutContext& c) { return c.is32bit() && c.between(215, 217); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // In these versions each volume has its own byte, and the background volume is not next to
     // the others: row 55 places it after the vario settings of row 54.
     b.signedField(8, g.generalData.beepVolume);
     b.signedField(8, g.generalData.wavVolume);
     b.signedField(8, g.generalData.varioVolume);
   }},
  {54, [](const LayoutContext& c) { return c.is32bit() && c.from(216); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     b.signedField(8, g.generalData.varioPitch);
     b.signedField(8, g.generalData.varioRange);
     b.signedField(8, g.generalData.varioRepeat);
   }},
  {55, [](const LayoutContext& c) { return c.is32bit() && c.between(215, 217); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.signedField(8, g.generalData.backgroundVolume); }},
  {56, [](const LayoutContext& c) { return c.is32bit() && c.at(218); }, &globalFunctions},
  {57, [](const LayoutContext& c) { return c.isTaranisOrHorus() && c.at(218); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // The serial mode stays in a single byte but gets narrower as slider types move in beside it:
     // 8 bits at 216, 6 at 217 and 4 at 218. A mode stored at 218 must therefore fit in 0 to 15.
     b.unsignedField(4, g.generalData.auxSerialMode);
     for (int i = 0; i < 4; i++)
       b.unsignedField(1, g.generalData.sliderType[i]);
   }},
  {58, [](const LayoutContext& c) { return c.isTaranisOrHorus() && c.at(217); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     b.unsignedField(6, g.generalData.auxSerialMode);
     // Both branches must add 2 bits to the 6 above to fill the byte. At 217 only the X9E uses
     // them, for sliders 2 and 3.
     if (b.ctx().isX9E()) {
       b.unsignedField(1, g.generalData.sliderType[2]);
       b.unsignedField(1, g.generalData.sliderType[3]);
     }
     else {
       b.spare(2);
     }
   }},
  {59, [](const LayoutContext& c) { return c.isTaranisOrHorus() && c.at(216); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(8, g.generalData.auxSerialMode); }},
  {60, [](const LayoutContext& c) { return c.isHorus() && c.from(216); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // Horus records reserve 16 switch slots of 2 bits, 32 bits in all; the first 8 hold types and
     // the rest stay spare.
     for (int i = 0; i < 8; i++)
       b.enumField(2, g.generalData.switchType[i]);
     for (int i = 0; i < 8; i++)
       b.spare(2);
   }},
  {61, [](const LayoutContext& c) { return c.isTaranisOrHorus() && c.from(216); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // Pot types always get at least 4 slots of 2 bits. With 2 pots, 4 bits hold types and 4 are
     // spare, so the byte keeps its size when the number of pots differs.
     const int pots = b.ctx().capability(Board::BCAP_POTS);
     for (int i = 0; i < pots; i++)
       b.enumField(2, g.generalData.potType[i]);
     for (int i = pots; i < 4; i++)
       b.spare(2);
   }},
  {62, [](const LayoutContext& c) { return c.isTaranis() && c.from(216); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) { b.unsignedField(8, g.generalData.backlightColor); }},
  {63, [](const LayoutContext& c) { return c.isSky9x() && c.at(218); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // At 218 this block gathers, for Sky9x, the settings that rows 41 to 47 spread out up to 217.
     // It comes to 72 bits, 9 bytes.
     GeneralSettings& s = g.generalData;
     b.signedField(8, s.txCurrentCalibration);
     b.signedField(8, s.radioOnly5);
     b.unsignedField(8, s.radioOnly6);
     b.unsignedField(16, s.radioOnly7);
     b.signedField(8, s.radioOnly4);
     b.boolField(8, s.optrexDisplay);
     b.unsignedField(8, s.radioOnly10);
     b.unsignedField(8, s.radioOnly11);
   }},
  {64, [](const LayoutContext& c) { return c.isX9E(); }, [](KelvraGeneralFields&, LayoutBuilder& b) { b.spare(64); }},
  {64, [](const LayoutContext& c) { return c.isTaranis(); },
   [](KelvraGeneralFields&, LayoutBuilder& b) { b.spare(16); }},
  {65, [](const LayoutContext& c) { return c.is32bit() && c.version == 217; }, &globalFunctions},
  {66, [](const LayoutContext& c) { return c.isHorus(); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // The counts are fixed here rather than taken from the board's capabilities: 8 + 4 + 3 + 4 =
     // 19 names of 3 characters each, then the model file name.
     GeneralSettings& s = g.generalData;
     for (int i = 0; i < 8; i++)
       b.zcharField(3, s.switchName[i], "Switch name");
     for (int i = 0; i < 4; i++)
       b.zcharField(3, s.stickName[i], "Stick name");
     for (int i = 0; i < 3; i++)
       b.zcharField(3, s.potName[i], "Pot name");
     for (int i = 0; i < 4; i++)
       b.zcharField(3, s.sliderName[i], "Slider name");
     b.charField(17, s.currentModelFilename, true, "Current model filename");
   }},
  {67, [](const LayoutContext& c) { return c.isTaranis() && c.from(217); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     GeneralSettings& s = g.generalData;
     const int switches = b.ctx().capability(Board::BCAP_SWITCHES);
     for (int i = 0; i < switches; i++)
       b.enumField(2, s.switchType[i]);
     // Switch types take 8 slots (32 on the X9E).
     const int padding = (b.ctx().isX9E() ? 32 : 8) - switches;
     // With 6 switches on a board other than the X9E, padding is 2, so 12 bits of types are
     // followed by 4 spare bits.
     for (int i = 0; i < padding; i++)
       b.spare(2);
     // Names get no padding, unlike the types above. Their total length follows the board's
     // switch, pot and slider counts, and so does the position of whatever comes after them.
     for (int i = 0; i < switches; i++)
       b.zcharField(3, s.switchName[i], "Switch name");
     for (int i = 0; i < 4; i++)
       b.zcharField(3, s.stickName[i], "Stick name");
     for (int i = 0; i < b.ctx().capability(Board::BCAP_POTS); i++)
       b.zcharField(3, s.potName[i], "Pot name");
     for (int i = 0; i < b.ctx().capability(Board::BCAP_SLIDERS); i++)
       b.zcharField(3, s.sliderName[i], "Slider name");
   }},
  {68, [](const LayoutContext& c) { return c.isHorus(); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     // The spare bit and the 7-bit brightness share one byte, so the name after it starts on a
     // byte boundary.
     b.spare(1);
     b.unsignedField(7, g.generalData.backlightOffBright);
     b.zcharField(10, g.generalData.bluetoothName, "Bluetooth name");
   }},
  {69, [](const LayoutContext& c) { return c.isX9E() && c.from(217); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     b.unsignedField(8, g.generalData.bluetoothMode);
     b.zcharField(10, g.generalData.bluetoothName, "Bluetooth name");
   }},
  {70, [](const LayoutContext& c) { return c.isHorus(); },
   [](KelvraGeneralFields& g, LayoutBuilder& b) {
     b.charField(8, g.generalData.themeName, true, "Theme name");
     // The five option values are carried as raw 8-character blocks, which makes 48 characters
     // together with the theme name.
     for (int i = 0; i < 5; i++)
       b.charField(8, g.generalData.themeOptionValue[i], true, "Theme blob");
   }},
};

// Base classes are constructed before members, so internalField does not exist yet when it is
// handed to TransformedField; the base constructor may bind it but must not use it.
KelvraGeneralFields::KelvraGeneralFields(GeneralSettings& generalData, Board::Type board, unsigned version,
                                     unsigned variant) :
  TransformedField(nullptr, internalField),
  internalField(this, "General Settings"),
  generalData(generalData),
  board(board),
  version(version),
  variant(variant)
{
  // Rows 1 and 2 bind these two settings, so an exported record announces the version it was laid
  // out for, not the one the settings came with.
  generalData.version = version;
  generalData.variant = variant;
  const LayoutContext ctx{board, version, variant};
  // Must be set before the build below, because the calibration row reads it to decide how many
  // inputs to emit.
  inputsCount = ctx.analogCount();
  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << QString("KelvraGeneralData::KelvraGeneralData(board: %1, version:%2, variant:%3)")
                                         .arg(board)
                                         .arg(version)
                                         .arg(variant);
  LayoutBuilder builder(this, internalField, ctx);
  builder.build(*this, KelvraGeneralLayout::rows);
}

KelvraGeneralFields::~KelvraGeneralFields() = default;

QString KelvraGeneralFields::getName() const
{
  return internalField.getName();
}

// Logs the message and adds it to the list instead of stopping, so several errors can pile up in
// the order they occurred.
void KelvraGeneralFields::setError(const QString& message)
{
  qWarning().noquote() << message;
  errorList.append(message);
}

// Computes the calibration checksum into chkSum, which row 4 has bound as a field. The sum is kept
// in 16 bits and wraps, so negative values work as in signed arithmetic: 1000 and -100 give 1000 +
// 65436 = 66436, which wraps to 900.
void KelvraGeneralFields::beforeExport()
{
  uint16_t sum = 0;
  if (version >= 216) {
    int count = 0;
    // Sums the first 12 values in the interleaved record order, that is mid, negative and positive
    // span of inputs 0 to 3. With fewer than 4 inputs it sums what there is.
    for (int i = 0; i < inputsCount && count < 12; i++) {
      const int values[] = {generalData.calibMid[i], generalData.calibSpanNeg[i], generalData.calibSpanPos[i]};
      for (int value : values) {
        if (count++ < 12)
          sum += uint16_t(value);
      }
    }
  }
  else {
    // The older sum takes the mids of all inputs but the negative spans of only the first 5, and
    // no positive spans.
    for (int i = 0; i < inputsCount; i++)
      sum += uint16_t(generalData.calibMid[i]);
    for (int i = 0; i < 5; i++)
      sum += uint16_t(generalData.calibSpanNeg[i]);
  }
  chkSum = sum;
}

// Adjusts the settings once the fields have been read. It relies on the version given to the
// constructor, not on the one now in the settings.
void KelvraGeneralFields::afterImport()
{
  const LayoutContext ctx{board, version, variant};
  // Taranis records before 216 have no pot types, and for 216 the types read by row 61 for the
  // first two pots are replaced as well.
  if (ctx.isTaranis() && ctx.upTo(216)) {
    generalData.potType[0] = Board::POT_CONFIG_DETENT;
    generalData.potType[1] = Board::POT_CONFIG_DETENT;
  }
  // The record's file name fills the whole buffer; keep it a terminated text.
  generalData.currentModelFilename[sizeof(generalData.currentModelFilename) - 1] = '\0';
}
