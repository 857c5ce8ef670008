/*
 * Lays out one mix line and one input line bit by bit for each board family and data version, and
 * converts between the stored values and the model. Each constructor runs a LayoutBuilder over a
 * row table whose functions bind fields to the MixField or InputField and set marks such as
 * hasCurveParam and sourceBits. beforeExport fills the working members from the model before the
 * fields are written, and afterImport turns them back into model values once they are read. The
 * marks set while building decide which of these conversions apply.
 */
#include "kelvramixfield.h"

#include "divroundclosest.h"
#include "expodata.h"
#include "firmware.h"
#include "kelvraconversiontables.h"
#include "kelvralayout.h"
#include "kelvramodelitemfields.h"
#include "mixdata.h"
#include "modeldata.h"
#include "valuetransforms.h"

#include <QDebug>

// The order of calls in a row is the order of the fields in the record. Being a friend of both
// field classes, it can bind their private working members next to the members of the model.
struct MixLayouts
{
  using MixRow = LayoutRow<MixField>;
  using InputRow = LayoutRow<InputField>;

  static void source(MixField& f, LayoutBuilder& b, int bits)
  {
    // The width is kept because keepInert later asks whether a code fits in it. A row that never
    // calls this leaves sourceBits at 0, and keepInert then returns at once.
    f.sourceBits = bits;
    b.sourceField(bits, f.mix.srcRaw, sourceVariant, 0);
  }
  // The stored field and the check in storesSource must use the same variant, or the check would
  // consult another table than the one that writes the code.
  static constexpr unsigned sourceVariant = 4;
  static void curve(MixField& f, LayoutBuilder& b)
  {
    b.append(new CurveReferenceField(b.owner(), f.mix.curve, b.ctx().board, b.ctx().version));
  }
  static void slowAndDelays(MixField& f, LayoutBuilder& b, int bits)
  {
    // The four values share one width: 8 bits hold 0 to 255, the 4 bits of M7 and M8 only 0 to 15.
    b.unsignedField(bits, f.mix.delayDown);
    b.unsignedField(bits, f.mix.delayUp);
    b.unsignedField(bits, f.mix.speedDown);
    b.unsignedField(bits, f.mix.speedUp);
  }
  static void curveFlags(MixField& f, LayoutBuilder& b)
  {
    // This mark makes afterImport rebuild mix.curve from curveMode and curveParam, so a row
    // calling this must also store curveParam. Rows that call curve() bind mix.curve directly and
    // leave the mark false.
    f.hasCurveParam = true;
    b.boolField(1, f.curveMode);
    b.boolField(1, f.mix.noExpo);
  }

  static void source(InputField& f, LayoutBuilder& b, int bits)
  {
    f.sourceBits = bits;
    b.sourceField(bits, f.expo.srcRaw, inputSourceVariant, 0);
  }
  static constexpr unsigned inputSourceVariant = 0;
  static void curve(InputField& f, LayoutBuilder& b)
  {
    b.append(new CurveReferenceField(b.owner(), f.expo.curve, b.ctx().board, b.ctx().version));
  }
  // Mix record of the 32-bit boards that carry curve mode and parameter inline.
  static void inlineCurveMix(MixField& f, LayoutBuilder& b, int phaseBits, bool padAfterMultiplex)
  {
    b.unsignedField(5, f.destCh);
    b.unsignedField(3, f.mix.mixWarn);
    b.unsignedField(phaseBits, f.mix.flightModes);
    curveFlags(f, b);
    b.signedField(3, f.mix.carryTrim);
    b.unsignedField(2, f.mix.mltpx);
    // With 9 phase bits the fields so far take 5 + 3 + 9 + 2 + 3 + 2 = 24 bits. With 16 they take
    // 31, and the spare bit makes 32, so the weight starts on a whole byte in both forms.
    if (padAfterMultiplex)
      b.spare(1);
    b.signedField(16, f.weight);
    b.switchField(8, f.mix.swtch);
    b.signedField(8, f.curveParam);
    slowAndDelays(f, b, 8);
    source(f, b, 8);
    b.signedField(16, f.sOffset);
    b.zcharField(6, f.mix.name);
  }
  // Taranis input record with offset and curve reference.
  static void taranisInput(InputField& f, LayoutBuilder& b, int sourceBits, int scaleBits)
  {
    f.hasOffset = true;
    // Source and scale take 24 bits together in both uses, 10 + 14 for I2 and 8 + 16 for I4, so
    // the fields after them sit at the same place.
    source(f, b, sourceBits);
    b.unsignedField(scaleBits, f.expo.scale, "Scale");
    b.unsignedField(8, f.expo.chn, "Channel");
    b.switchField(8, f.expo.swtch);
    b.unsignedField(16, f.expo.flightModes);
    b.signedField(8, f.weight, "Weight");
    b.signedField(6, f.expo.carryTrim, "CarryTrim");
    b.unsignedField(2, f.expo.mode, "Mode");
    b.zcharField(8, f.expo.name);
    b.signedField(8, f.offset, "Offset");
    curve(f, b);
  }

  // Whether a source field of `bits` bits holds the source's code.
  static bool storesSource(const LayoutContext& ctx, unsigned variant, int bits, const RawSource& source)
  {
    const SourcesConversionTable* table = SourcesConversionTable::getInstance(ctx.board, ctx.version, variant, 0);
    int code = 0;
    // A missing table, a failed conversion and a negative code all count as not stored. With 8
    // bits the highest code is 255, as 256 is not below 1 << 8. Widths of 31 and more skip the
    // shift, because 1 << 31 does not fit a signed int.
    return table && table->exportValue(source.toValue(), code) && code >= 0 && (bits >= 31 || code < (1 << bits));
  }

  // A source without a code would be written as none: a mix line would read as unused, and
  // the radio read no line after it; an input line would read as fed by nothing with its
  // switch still on. The line is kept inert instead, as a line whose switch has no code is:
  // source MAX, switch OFF, its other values kept. `text` names the lost source (%1), the
  // line (%2, by `place`) and the source written (%3). The lost source is named as on the
  // board the model comes from, that of the current firmware: this one has no such source.
  static void keepInert(DataField& field, const LayoutContext& ctx, unsigned variant, int bits, RawSource& source,
                        RawSwitch& swtch, const RawSource& place, const char* text, const ModelData* model)
  {
    const RawSource inertSource(SRC_MAX, 0);
    // The line is left alone when the layout has no source field, when it has no source or when
    // its code fits. It is also left alone if MAX itself has no code here, since the replacement
    // could not be stored either.
    if (bits == 0 || source.type == SRC_NONE || storesSource(ctx, variant, bits, source) ||
        !storesSource(ctx, variant, bits, inertSource))
      return;
    const Board::Type from = getCurrentBoard() == Board::BOARD_TYPE_UNKNOWN ? ctx.board : getCurrentBoard();
    // The message has to be built before the assignments below, because it names the source they
    // overwrite.
    field.setError(DataField::tr(text).arg(source.toString(model, nullptr, from),
                                           place.toString(model, nullptr, ctx.board),
                                           inertSource.toString(model, nullptr, ctx.board)));
    // Both parameters are references into the bound MixData or ExpoData, so the export changes the
    // model itself and not just the written record.
    source = inertSource;
    swtch = RawSwitch(SW_OFF);
  }

  static const MixRow mixRows[];
  static const InputRow inputRows[];
};

// The rows are alternatives for one record and run from narrow conditions to the nullptr that
// accepts everything. Order matters: M6 asks only for is32bit and would also accept the contexts
// of M3 and M5 if it stood above them.
const MixLayouts::MixRow MixLayouts::mixRows[] = {
  // M1
  {1, [](const LayoutContext& c) { return c.is32bit() && c.from(218); },
   [](MixField& f, LayoutBuilder& b) {
     // The fields pack into whole words: 11 + 5 bits, then 10 + 1 + 2 + 2 + 1, then 14 + 9 + 9. A
     // width changed here must be made up within its group, or every later field shifts.
     b.signedField(11, f.weight);
     b.unsignedField(5, f.destCh);
     source(f, b, 10);
     // One unsigned bit holds just 0 or 1, as in M2 and M4; the other rows give carryTrim a signed
     // 3-bit field.
     b.unsignedField(1, f.mix.carryTrim);
     b.unsignedField(2, f.mix.mixWarn);
     b.unsignedField(2, f.mix.mltpx);
     b.spare(1);
     b.signedField(14, f.sOffset);
     b.switchField(9, f.mix.swtch);
     b.unsignedField(9, f.mix.flightModes);
     curve(f, b);
     slowAndDelays(f, b, 8);
     b.zcharField(b.ctx().isX9() ? 8 : 6, f.mix.name);
   }},
  // M2
  {1, [](const LayoutContext& c) { return c.isTaranis() && c.at(217); },
   [](MixField& f, LayoutBuilder& b) {
     b.unsignedField(8, f.destCh);
     b.unsignedField(9, f.mix.flightModes);
     b.unsignedField(2, f.mix.mltpx);
     b.unsignedField(1, f.mix.carryTrim);
     b.unsignedField(4, f.mix.mixWarn);
     b.signedField(16, f.weight);
     source(f, b, 10);
     b.signedField(14, f.sOffset);
     b.switchField(8, f.mix.swtch);
     curve(f, b);
     slowAndDelays(f, b, 8);
     b.zcharField(8, f.mix.name);
   }},
  // M3
  {1, [](const LayoutContext& c) { return c.is32bit() && c.at(217); },
   [](MixField& f, LayoutBuilder& b) { inlineCurveMix(f, b, 9, false); }},
  // M4
  {1, [](const LayoutContext& c) { return c.isTaranis() && c.at(216); },
   [](MixField& f, LayoutBuilder& b) {
     b.unsignedField(8, f.destCh);
     b.unsignedField(16, f.mix.flightModes);
     b.unsignedField(2, f.mix.mltpx);
     b.unsignedField(1, f.mix.carryTrim);
     // Multiplex and trim use 3 bits, and these 5 complete the byte before the weight.
     b.spare(5);
     b.signedField(16, f.weight);
     b.switchField(8, f.mix.swtch);
     curve(f, b);
     b.unsignedField(4, f.mix.mixWarn);
     b.spare(4);
     slowAndDelays(f, b, 8);
     source(f, b, 8);
     b.signedField(16, f.sOffset);
     b.zcharField(8, f.mix.name);
     b.spare(8);
   }},
  // M5
  {1, [](const LayoutContext& c) { return c.is32bit() && c.at(216); },
   [](MixField& f, LayoutBuilder& b) { inlineCurveMix(f, b, 16, true); }},
  // M6
  {1, [](const LayoutContext& c) { return c.is32bit(); },
   [](MixField& f, LayoutBuilder& b) {
     // From 214 the offset has 16 bits and the bit of offsetMode is spare; before that it has 8
     // bits plus offsetMode. The same limit is tested in beforeExport and afterImport, and the
     // three must agree.
     const bool newer = b.ctx().from(214);
     b.unsignedField(8, f.destCh);
     b.unsignedField(16, f.mix.flightModes);
     curveFlags(f, b);
     b.signedField(3, f.mix.carryTrim);
     b.unsignedField(2, f.mix.mltpx);
     if (newer)
       b.spare(1);
     else
       b.unsignedField(1, f.offsetMode);
     b.signedField(16, f.weight);
     b.switchField(8, f.mix.swtch);
     b.signedField(8, f.curveParam);
     if (newer) {
       b.unsignedField(4, f.mix.mixWarn);
       b.spare(4);
     }
     else {
       b.unsignedField(8, f.mix.mixWarn);
     }
     slowAndDelays(f, b, 8);
     source(f, b, 8);
     b.signedField(newer ? 16 : 8, f.sOffset);
     if (b.ctx().isX9OrHorus()) {
       b.zcharField(8, f.mix.name);
       b.spare(16);
     }
     else {
       b.zcharField(6, f.mix.name);
     }
   }},
  // M7
  {1, [](const LayoutContext& c) { return c.extended8bitRule() && c.from(214); },
   [](MixField& f, LayoutBuilder& b) {
     // Four bits number the channels 0 to 15, so channel 16 of the model, which beforeExport
     // reduces by one, is stored as 15.
     b.unsignedField(4, f.destCh);
     curveFlags(f, b);
     // The two mode bits belong to the 8-bit weight and offset further down. splitGvarParam fills
     // each pair on export and concatGvarParam joins it on import.
     b.unsignedField(1, f.weightMode);
     b.unsignedField(1, f.offsetMode);
     source(f, b, 8);
     b.signedField(8, f.weight);
     b.switchField(8, f.mix.swtch);
     b.unsignedField(8, f.mix.flightModes);
     b.unsignedField(2, f.mix.mltpx);
     b.signedField(3, f.mix.carryTrim);
     b.unsignedField(2, f.mix.mixWarn);
     b.spare(1);
     slowAndDelays(f, b, 4);
     b.signedField(8, f.curveParam);
     b.signedField(8, f.sOffset);
   }},
  // M8
  {1, nullptr,
   [](MixField& f, LayoutBuilder& b) {
     b.unsignedField(4, f.destCh);
     curveFlags(f, b);
     b.unsignedField(1, f.weightMode);
     b.unsignedField(1, f.offsetMode);
     b.signedField(8, f.weight);
     // The narrower fields pair up into bytes: switch 6 + multiplex 2, flight modes 5 + trim 3,
     // source 6 + warning 2. That is why the order differs from M7.
     b.switchField(6, f.mix.swtch);
     b.unsignedField(2, f.mix.mltpx);
     b.unsignedField(5, f.mix.flightModes);
     b.signedField(3, f.mix.carryTrim);
     source(f, b, 6);
     b.unsignedField(2, f.mix.mixWarn);
     slowAndDelays(f, b, 4);
     b.signedField(8, f.curveParam);
     b.signedField(8, f.sOffset);
   }},
};

// I1, I2 and I4 store a source, an offset and a curve reference. The other rows store curveMode
// and curveParam and no source, so afterImport derives the source from the channel.
const MixLayouts::InputRow MixLayouts::inputRows[] = {
  // I1
  {1, [](const LayoutContext& c) { return c.is32bit() && c.from(218); },
   [](InputField& f, LayoutBuilder& b) {
     f.hasOffset = true;
     b.unsignedField(2, f.expo.mode, "Mode");
     b.unsignedField(14, f.expo.scale, "Scale");
     source(f, b, 10);
     b.signedField(6, f.expo.carryTrim, "CarryTrim");
     b.unsignedField(5, f.expo.chn, "Channel");
     b.switchField(9, f.expo.swtch);
     b.unsignedField(9, f.expo.flightModes);
     b.signedField(8, f.weight, "Weight");
     // Completes 32 bits with channel 5, switch 9, flight modes 9 and weight 8.
     b.spare(1);
     b.zcharField(b.ctx().isX9() ? 8 : 6, f.expo.name);
     b.signedField(8, f.offset, "Offset");
     curve(f, b);
   }},
  // I2
  {1, [](const LayoutContext& c) { return c.isTaranis() && c.at(217); },
   [](InputField& f, LayoutBuilder& b) { taranisInput(f, b, 10, 14); }},
  // I3
  {1, [](const LayoutContext& c) { return c.is32bit() && c.at(217); },
   [](InputField& f, LayoutBuilder& b) {
     f.hasCurveParam = true;
     b.unsignedField(2, f.expo.mode, "Mode");
     b.unsignedField(3, f.expo.chn, "Channel");
     // The curve flag takes 2 bits so that mode, channel, flag and flight modes make 2 + 3 + 2 + 9
     // = 16.
     b.boolField(2, f.curveMode);
     b.unsignedField(9, f.expo.flightModes, "Phases");
     b.switchField(8, f.expo.swtch);
     b.signedField(8, f.weight, "Weight");
     b.zcharField(6, f.expo.name);
     b.signedField(8, f.curveParam);
   }},
  // I4
  {1, [](const LayoutContext& c) { return c.isTaranis() && c.at(216); },
   [](InputField& f, LayoutBuilder& b) {
     taranisInput(f, b, 8, 16);
     b.spare(8);
   }},
  // I5
  {1, [](const LayoutContext& c) { return c.is32bit() && c.at(216); },
   [](InputField& f, LayoutBuilder& b) {
     f.hasCurveParam = true;
     b.unsignedField(2, f.expo.mode, "Mode");
     b.unsignedField(4, f.expo.chn, "Channel");
     b.boolField(2, f.curveMode);
     b.switchField(8, f.expo.swtch);
     b.unsignedField(16, f.expo.flightModes, "Phases");
     b.signedField(8, f.weight, "Weight");
     b.zcharField(6, f.expo.name);
     b.signedField(8, f.curveParam);
   }},
  // I6
  {1, [](const LayoutContext& c) { return c.is32bit(); },
   [](InputField& f, LayoutBuilder& b) {
     f.hasCurveParam = true;
     b.unsignedField(8, f.expo.mode, "Mode");
     b.unsignedField(8, f.expo.chn, "Channel");
     b.switchField(8, f.expo.swtch);
     b.unsignedField(16, f.expo.flightModes, "Phases");
     b.signedField(8, f.weight, "Weight");
     b.boolField(8, f.curveMode);
     if (b.ctx().isX9OrHorus()) {
       b.zcharField(8, f.expo.name);
       b.spare(16);
     }
     else {
       b.zcharField(6, f.expo.name);
     }
     b.signedField(8, f.curveParam);
   }},
  // I7
  {1, [](const LayoutContext& c) { return c.extended8bitRule() && c.from(214); },
   [](InputField& f, LayoutBuilder& b) {
     f.hasCurveParam = true;
     b.unsignedField(2, f.expo.mode);
     // Two bits leave room for the channels 0 to 3 only.
     b.unsignedField(2, f.expo.chn);
     b.boolField(1, f.curveMode);
     b.spare(3);
     b.unsignedField(8, f.expo.flightModes);
     b.switchField(8, f.expo.swtch);
     b.signedField(8, f.weight);
     b.signedField(8, f.curveParam);
   }},
  // I8
  {1, nullptr,
   [](InputField& f, LayoutBuilder& b) {
     f.hasCurveParam = true;
     // The whole record is 32 bits, one byte less than I7, where switch and flight modes have a
     // byte each.
     b.unsignedField(2, f.expo.mode);
     b.switchField(6, f.expo.swtch);
     b.unsignedField(2, f.expo.chn);
     b.unsignedField(5, f.expo.flightModes);
     b.boolField(1, f.curveMode);
     b.signedField(8, f.weight);
     b.signedField(8, f.curveParam);
   }},
};

MixField::MixField(DataField* parent, MixData& mix, Board::Type board, unsigned version, ModelData* model) :
  TransformedField(parent, internalField),
  internalField(this, "Mix"),
  mix(mix),
  board(board),
  version(version),
  model(model)
{
  // The layout is built in the constructor body, when the default member values are already in
  // place, so the marks set by the rows are not reset afterwards.
  LayoutBuilder builder(this, internalField, LayoutContext{board, version, 0});
  builder.build(*this, MixLayouts::mixRows);
}

// keepInert must run first: the test for an unused line looks at the source it may have replaced.
// The model counts channels from 1 with 0 for an unused line, while the record and RawSource count
// from 0.
void MixField::beforeExport()
{
  const LayoutContext ctx{board, version, 0};
  if (mix.destCh)
    MixLayouts::keepInert(*this, ctx, MixLayouts::sourceVariant, sourceBits, mix.srcRaw, mix.swtch,
                          RawSource(SRC_CHANNEL, int(mix.destCh) - 1),
                          QT_TRANSLATE_NOOP("DataField", "Source %1 cannot be exported on this board: the mix line of "
                                                         "%2 is written with source %3 and switch OFF"),
                          model);
  if (mix.destCh && mix.srcRaw.type != SRC_NONE) {
    destCh = mix.destCh - 1;
    curveMode = false;
    curveParam = 0;
    switch (mix.curve.type) {
      case CurveReference::CURVE_REFTYPE_CURVE:
        curveMode = true;
        // Curves and functions share one signed parameter. Curve 3 is stored as 9, which leaves 1
        // to 6 to the functions, and a negative curve keeps its value.
        curveParam = mix.curve.value > 0 ? mix.curve.value + 6 : mix.curve.value;
        break;
      case CurveReference::CURVE_REFTYPE_FUNCTION:
        curveMode = true;
        curveParam = mix.curve.value;
        break;
      case CurveReference::CURVE_REFTYPE_DIFF:
        curveMode = false;
        curveParam = smallGvarImport(mix.curve.value);
        break;
      case CurveReference::CURVE_REFTYPE_EXPO:
        // The mode and parameter pair of a mix has no form for expo, so the false and 0 set above
        // stand.
        break;
    }
  }
  else {
    // A line without a channel or without a source is written as an empty record, and the line in
    // the bound model is emptied with it.
    mix.clear();
    destCh = 0;
    curveMode = false;
    curveParam = 0;
  }

  if (ctx.is32bit()) {
    exportGvarParam(mix.weight, weight, version);
    // From 214 the offset field has 14 or 16 bits and takes the value whole. Before that it has 8
    // bits and needs offsetMode as well.
    if (ctx.from(214))
      exportGvarParam(mix.sOffset, sOffset, version);
    else
      splitGvarParam(mix.sOffset, sOffset, offsetMode, board, version);
  }
  else {
    splitGvarParam(mix.weight, weight, weightMode, board, version);
    splitGvarParam(mix.sOffset, sOffset, offsetMode, board, version);
  }
}

// The source is settled first, as it decides whether the line is in use, and the offset is
// rescaled last, as that needs the decoded weight and offset.
void MixField::afterImport()
{
  const LayoutContext ctx{board, version, 0};
  // In this older data a mix on analog 0 to 3 is moved to the input of the same index, so that the
  // input lines act on it. noExpo keeps the mix on the analog itself.
  if (ctx.isTaranis() && ctx.upTo(215) && mix.srcRaw.type == SRC_ANALOG && mix.srcRaw.index >= 0 &&
      mix.srcRaw.index < 4 && !mix.noExpo)
    mix.srcRaw = RawSource(SRC_INPUT, mix.srcRaw.index);

  // Without this test the 0 stored for an unused line would come back as channel 1.
  if (mix.srcRaw.type != SRC_NONE) {
    mix.destCh = destCh + 1;
    if (hasCurveParam) {
      // With the mode set, 9 reads as curve 3, -2 as curve -2 and 4 as function 4. With it clear
      // the value is a differential.
      if (!curveMode)
        mix.curve = CurveReference(CurveReference::CURVE_REFTYPE_DIFF, smallGvarExport(curveParam));
      else if (curveParam > 6)
        mix.curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, curveParam - 6);
      else if (curveParam < 0)
        mix.curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, curveParam);
      else
        mix.curve = CurveReference(CurveReference::CURVE_REFTYPE_FUNCTION, curveParam);
    }
  }

  if (ctx.is32bit()) {
    importGvarParam(mix.weight, weight, version);
    if (ctx.from(214))
      importGvarParam(mix.sOffset, sOffset, version);
    else
      concatGvarParam(mix.sOffset, sOffset, offsetMode, board, version);
  }
  else {
    concatGvarParam(mix.weight, weight, weightMode, board, version);
    concatGvarParam(mix.sOffset, sOffset, offsetMode, board, version);
  }

  if (ctx.isTaranis() && ctx.upTo(215)) {
    // Here the stored offset is relative to the weight: offset 50 with weight 40 becomes 50 * 40 /
    // 100 = 20. If either value lies outside -500 to 500, the offset is left as it is.
    if (mix.sOffset >= -500 && mix.sOffset <= 500 && mix.weight >= -500 && mix.weight <= 500)
      mix.sOffset = divRoundClosest(mix.sOffset * mix.weight, 100);
    if (mix.carryTrim < 0)
      mix.carryTrim = 0;
  }

  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote()
      << QString("imported %1: ch %2, name '%3'").arg(internalField.getName()).arg(mix.destCh).arg(mix.name);
}

InputField::InputField(DataField* parent, ExpoData& expo, Board::Type board, unsigned version, ModelData* model) :
  TransformedField(parent, internalField),
  internalField(this, "Input"),
  expo(expo),
  board(board),
  version(version),
  model(model)
{
  // As in MixField, the rows run after the default member values; here they may set hasOffset too.
  LayoutBuilder builder(this, internalField, LayoutContext{board, version, 0});
  builder.build(*this, MixLayouts::inputRows);
}

void InputField::beforeExport()
{
  // Mode 0 marks an unused line, whose source needs no check.
  if (expo.mode)
    MixLayouts::keepInert(*this, LayoutContext{board, version, 0}, MixLayouts::inputSourceVariant, sourceBits,
                          expo.srcRaw, expo.swtch, RawSource(SRC_INPUT, int(expo.chn)),
                          QT_TRANSLATE_NOOP("DataField", "Source %1 cannot be exported on this board: the input line "
                                                         "of %2 is written with source %3 and switch OFF"),
                          model);
  weight = smallGvarImport(expo.weight);
  if (hasOffset)
    offset = smallGvarImport(expo.offset);
  if (hasCurveParam) {
    const int value = expo.curve.value;
    // Function 3 is stored as 3 and curve 2 as 8, so values above 6 mean curves. A function or
    // curve with value 0 takes the last branch, as does every other type of reference.
    if (expo.curve.type == CurveReference::CURVE_REFTYPE_FUNCTION && value) {
      curveMode = true;
      curveParam = value;
    }
    else if (expo.curve.type == CurveReference::CURVE_REFTYPE_CURVE && value) {
      curveMode = true;
      curveParam = value + 6;
    }
    else {
      curveMode = false;
      curveParam = smallGvarImport(value);
    }
  }
}

void InputField::afterImport()
{
  const LayoutContext ctx{board, version, 0};
  // Layouts without a stored source feed the line from the stick of its input;
  // a stored source is kept.
  if (ctx.isTaranisOrHorus() && ctx.upTo(215))
    expo.srcRaw = RawSource(SRC_ANALOG, expo.chn);
  else if (sourceBits == 0 && expo.mode)
    expo.srcRaw = RawSource(SRC_ANALOG, expo.chn);

  expo.weight = smallGvarExport(weight);
  if (hasOffset)
    expo.offset = smallGvarExport(offset);
  if (hasCurveParam) {
    // With the mode clear the parameter is an expo amount, where the same state in a mix line
    // means a differential. With it set, 8 reads as curve 2 and 3 as function 3.
    if (!curveMode)
      expo.curve = CurveReference(CurveReference::CURVE_REFTYPE_EXPO, smallGvarExport(curveParam));
    else if (curveParam > 6)
      expo.curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, curveParam - 6);
    else
      expo.curve = CurveReference(CurveReference::CURVE_REFTYPE_FUNCTION, curveParam);
  }

  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote()
      << QString("imported %1: ch %2 name '%3'").arg(internalField.getName()).arg(expo.chn).arg(expo.name);
}
