/*
 * Maps outputs, heli settings, curves, flight modes and curve references of a model to the bit
 * layout of their records. Tables of rows choose the fields by board and data version, and the
 * constructors run them through a LayoutBuilder. Outputs and heli settings bind straight to the
 * model data, with conversions done inside the fields. The other classes also use buffer members:
 * beforeExport() fills them from the model, and afterImport() turns what was read into them back
 * into model data. The version tests in the tables and in the helpers that choose a decoding must
 * agree, or a buffer the layout never filled is decoded.
 */
#include "kelvramodelitemfields.h"

#include "curvedata.h"
#include "curvereference.h"
#include "flightmodedata.h"
#include "kelvralayout.h"
#include "limitdata.h"
#include "swashringdata.h"
#include "valuetransforms.h"

#include <QDebug>
#include <QStringList>

#include <cstring>

// A row holds a group number, a condition on the context and a function that adds fields. Rows
// with the same number are alternatives for the same part of the record, and the numbers rise in
// the order the parts are stored.
struct ModelItemLayouts
{
  using LimitRow = LayoutRow<LimitData>;
  using HeliRow = LayoutRow<SwashRingData>;
  using CurveRow = LayoutRow<CurvesField>;
  using FlightModeRow = LayoutRow<FlightModeField>;

  // The shift and GV1 arguments pick the conversion pair: min uses 1000, max -1000 and offset 0,
  // while GV1 is 1024 for the 11-bit fields and 4096 for the 16-bit and 14-bit ones. Export and
  // import must get the same arguments to undo each other.
  template <int shift, int GV1>
  static void limitValue(LayoutBuilder& b, int bits, int& member)
  {
    b.functionField(true, bits, member, &LimitField::exportLimitValue<shift, GV1>,
                    &LimitField::importLimitValue<shift, GV1>);
  }
  // Closes the two older output layouts. The name comes before the curve here, the reverse of
  // newerLimit(), and both depend on the board, so the record length differs between boards.
  static void limitTail(LimitData& l, LayoutBuilder& b)
  {
    b.boolField(1, l.symetrical);
    b.boolField(1, l.revert);
    if (b.ctx().isX9OrHorus())
      b.zcharField(6, l.name);
    if (b.ctx().isTaranis() && b.ctx().from(216))
      b.signedField(8, l.curve.value);
  }
  static void newerLimit(LimitData& l, LayoutBuilder& b, int nameLength)
  {
    limitValue<1000, 1024>(b, 11, l.min);
    limitValue<-1000, 1024>(b, 11, l.max);
    b.signedField(10, l.ppmCenter);
    limitValue<0, 1024>(b, 11, l.offset);
    b.boolField(1, l.symetrical);
    b.boolField(1, l.revert);
    // Brings the bits so far to 11 + 11 + 10 + 11 + 1 + 1 + 3 = 48, so the curve and the name
    // start on a whole byte.
    b.spare(3);
    b.signedField(8, l.curve.value);
    b.zcharField(nameLength, l.name);
  }
  // One bit can tell only two weights apart, so any finer weight is lost in this layout.
  static void heliWeight(LayoutBuilder& b, int& weight)
  {
    b.functionField(true, 1, weight, &exportHeliInversionWeight, &importHeliInversionWeight);
  }
  static void trimPairs(FlightModeField& f, LayoutBuilder& b, int count)
  {
    // Each trim takes 11 + 5 = 16 bits: the value goes straight to and from the model, while the
    // code passes through trimCodes, which beforeExport() and afterImport() translate.
    for (int i = 0; i < count; i++) {
      b.signedField(11, f.flightMode.trim[i]);
      b.unsignedField(5, f.trimCodes[i]);
    }
  }

  static const LimitRow limitRows[];
  static const HeliRow heliRows[];
  static const CurveRow curveRows[];
  static const FlightModeRow flightModeRows[];
};

// Conditions run from narrow to general, ending with a null one. The last row must stay last, as
// it sets no limit on board or version.
const ModelItemLayouts::LimitRow ModelItemLayouts::limitRows[] = {
  // L1
  {1, [](const LayoutContext& c) { return c.is32bit() && c.from(218); },
   [](LimitData& l, LayoutBuilder& b) { newerLimit(l, b, b.ctx().isX9OrHorus() ? 6 : 4); }},
  // L2
  {1, [](const LayoutContext& c) { return c.isTaranis() && c.at(217); },
   [](LimitData& l, LayoutBuilder& b) { newerLimit(l, b, 6); }},
  // L3
  {1, [](const LayoutContext& c) { return c.isTaranis() && c.at(216); },
   [](LimitData& l, LayoutBuilder& b) {
     limitValue<1000, 4096>(b, 16, l.min);
     limitValue<-1000, 4096>(b, 16, l.max);
     b.signedField(8, l.ppmCenter);
     limitValue<0, 4096>(b, 14, l.offset);
     limitTail(l, b);
   }},
  // L4
  {1, nullptr,
   [](LimitData& l, LayoutBuilder& b) {
     // Min and max have only 8 bits here, so they are stored in steps of 10 with opposite shifts,
     // while the offset keeps 14 bits without scaling.
     b.shiftedField(true, 8, l.min, 100, 10);
     b.shiftedField(true, 8, l.max, -100, 10);
     b.signedField(8, l.ppmCenter);
     b.signedField(14, l.offset);
     limitTail(l, b);
   }},
};

const ModelItemLayouts::HeliRow ModelItemLayouts::heliRows[] = {
  {1, [](const LayoutContext& c) { return (c.is32bit() && c.from(218)) || (c.isTaranisOrHorus() && c.from(217)); },
   [](SwashRingData& h, LayoutBuilder& b) {
     const unsigned variant = b.ctx().variant;
     b.unsignedField(8, h.type);
     b.unsignedField(8, h.value);
     b.sourceField(8, h.collectiveSource, variant);
     b.sourceField(8, h.aileronSource, variant);
     b.sourceField(8, h.elevatorSource, variant);
     b.signedField(8, h.collectiveWeight);
     b.signedField(8, h.aileronWeight);
     b.signedField(8, h.elevatorWeight);
   }},
  {1, nullptr,
   [](SwashRingData& h, LayoutBuilder& b) {
     // The three weight bits and the 5-bit type share one byte, so their order is part of the
     // format: elevator, aileron, collective, type.
     heliWeight(b, h.elevatorWeight);
     heliWeight(b, h.aileronWeight);
     heliWeight(b, h.collectiveWeight);
     b.unsignedField(5, h.type);
     b.sourceField(8, h.collectiveSource, b.ctx().variant);
     b.unsignedField(8, h.value);
   }},
};

// Per-curve header; the pool follows.
const ModelItemLayouts::CurveRow ModelItemLayouts::curveRows[] = {
  {1, [](const LayoutContext& c) { return c.is32bit() && c.from(218); },
   [](CurvesField& f, LayoutBuilder& b) {
     for (int i = 0; i < f.maxCurves; i++) {
       // Type, smooth flag and count fill one byte (1 + 1 + 6 bits), followed by the name. The
       // older typed layout below spends two bytes and stores no name.
       b.unsignedField(1, f.types[i]);
       b.boolField(1, f.curves[i].smooth);
       b.shiftedField(true, 6, f.counts[i], -5);
       b.zcharField(3, f.curves[i].name);
     }
   }},
  {1, [](const LayoutContext& c) { return c.isTaranis() && c.from(216); },
   [](CurvesField& f, LayoutBuilder& b) {
     for (int i = 0; i < f.maxCurves; i++) {
       b.unsignedField(3, f.types[i]);
       b.boolField(1, f.curves[i].smooth);
       b.spare(4);
       b.shiftedField(true, 8, f.counts[i], -5);
     }
   }},
  {1, [](const LayoutContext& c) { return c.is32bit(); },
   [](CurvesField& f, LayoutBuilder& b) {
     // Only running ends are stored here, with no type, count, smooth flag or name. afterImport()
     // works out type and count from the distance between two ends.
     for (int i = 0; i < f.maxCurves; i++)
       b.signedField(16, f.curveEnds[i]);
   }},
  {1, nullptr,
   [](CurvesField& f, LayoutBuilder& b) {
     for (int i = 0; i < f.maxCurves; i++)
       b.signedField(8, f.curveEnds[i]);
   }},
  {2, nullptr,
   [](CurvesField& f, LayoutBuilder& b) {
     // The whole pool is part of the record however few values are in use, so its length depends
     // on maxPoints alone.
     for (int j = 0; j < f.maxPoints; j++)
       b.signedField(8, f.points[j]);
   }},
};

// Group 1 holds the trims, 2 the name and switch, 3 the fades, 4 the rotary encoders and 5 the
// global variables. The trim conditions must match nineXRule() and hasTrimCodes(), which decide
// how the trim buffers are filled and read.
const ModelItemLayouts::FlightModeRow ModelItemLayouts::flightModeRows[] = {
  {1, [](const LayoutContext& c) { return c.nineXRule(); },
   [](FlightModeField& f, LayoutBuilder& b) {
     for (int i = 0; i < 4; i++)
       b.signedField(8, f.trimValues[i]);
     // The two low bits of all four trims share one byte after the four high parts. The field is
     // signed, so a stored 2 or 3 reads back negative and afterImport() masks it with 3.
     for (int i = 0; i < 4; i++)
       b.signedField(2, f.trimLowBits[i]);
   }},
  {1, [](const LayoutContext& c) { return c.is32bit() && c.from(218); },
   [](FlightModeField& f, LayoutBuilder& b) { trimPairs(f, b, b.ctx().isHorus() ? 6 : 4); }},
  {1, [](const LayoutContext& c) { return c.isTaranis() && c.from(216); },
   [](FlightModeField& f, LayoutBuilder& b) { trimPairs(f, b, 4); }},
  {1, nullptr,
   [](FlightModeField& f, LayoutBuilder& b) {
     for (int i = 0; i < 4; i++)
       b.signedField(16, f.trimValues[i]);
   }},

  {2, [](const LayoutContext& c) { return c.is32bit() && c.from(218); },
   [](FlightModeField& f, LayoutBuilder& b) {
     // The name comes before the switch from 218 on and after it in older data. The 9-bit switch
     // and 7 spare bits make two whole bytes.
     b.zcharField(b.ctx().isX9OrHorus() ? 10 : 6, f.flightMode.name, "Flight mode name");
     b.switchField(9, f.flightMode.swtch);
     b.spare(7);
   }},
  {2, nullptr,
   [](FlightModeField& f, LayoutBuilder& b) {
     b.switchField(8, f.flightMode.swtch);
     b.zcharField(b.ctx().isX9OrHorus() ? 10 : 6, f.flightMode.name);
   }},

  {3, [](const LayoutContext& c) { return c.is32bit() && c.from(214); },
   [](FlightModeField& f, LayoutBuilder& b) {
     b.unsignedField(8, f.flightMode.fadeIn);
     b.unsignedField(8, f.flightMode.fadeOut);
   }},
  {3, nullptr,
   [](FlightModeField& f, LayoutBuilder& b) {
     b.unsignedField(4, f.flightMode.fadeIn);
     b.unsignedField(4, f.flightMode.fadeOut);
   }},

  {4, nullptr,
   [](FlightModeField& f, LayoutBuilder& b) {
     // The count can be 0, in which case this group adds nothing. The constructor has to set it
     // before the layout is built.
     for (int i = 0; i < f.rotaryEncodersCount; i++)
       b.signedField(16, f.flightMode.rotaryEncoders[i]);
   }},

  {5, [](const LayoutContext& c) { return !c.nineXRule(); },
   [](FlightModeField& f, LayoutBuilder& b) {
     // Boards under nineXRule() match no row of this group, so their record holds no global
     // variables.
     const int count = (b.ctx().is32bit() && b.ctx().from(216)) ? 9 : 5;
     for (int i = 0; i < count; i++)
       b.signedField(16, f.flightMode.gvars[i]);
   }},
};

LimitField::LimitField(DataField* parent, LimitData& limit, Board::Type board, unsigned version) :
  StructField(parent, "Limit")
{
  // The struct is both parent and target of the fields, as there are no buffers to fill. Variant 0
  // is enough because no output row reads it.
  LayoutBuilder builder(this, *this, LayoutContext{board, version, 0});
  builder.build(limit, ModelItemLayouts::limitRows);
}

HeliField::HeliField(DataField* parent, SwashRingData& heli, Board::Type board, unsigned version,
                     unsigned variant) :
  StructField(parent, "Heli")
{
  // The variant is passed on because the source fields of both heli rows need it.
  LayoutBuilder builder(this, *this, LayoutContext{board, version, variant});
  builder.build(heli, ModelItemLayouts::heliRows);
}

// The base class is handed internalField before that member is constructed, so it may only keep
// the reference at that point.
CurvesField::CurvesField(DataField* parent, CurveData* curves, Board::Type board, unsigned version) :
  TransformedField(parent, internalField),
  internalField(this, "Curves"),
  curves(curves),
  board(board),
  version(version)
{
  // maxCurves and maxPoints must be set before build(), as the row functions loop up to them.
  const LayoutContext ctx{board, version, 0};
  if (ctx.is32bit()) {
    maxCurves = (ctx.isX9OrHorus() && ctx.from(216)) ? 32 : 16;
    maxPoints = 512;
  }
  else {
    maxCurves = 8;
    maxPoints = 104;
  }
  LayoutBuilder builder(this, internalField, ctx);
  builder.build(*this, ModelItemLayouts::curveRows);
}

// Must cover the same boards and versions as the first two rows of curveRows. Otherwise
// afterImport() would decode types and counts that were never read, or running ends that do not
// exist.
bool CurvesField::storesTypeAndCount() const
{
  const LayoutContext ctx{board, version, 0};
  return (ctx.is32bit() && ctx.from(218)) || (ctx.isTaranis() && ctx.from(216));
}

// A custom curve stores a y for every point and an x only for the inner ones, since its ends are
// fixed at -100 and 100. With 5 points that is 5 + 3 = 8 values, against 5 for a standard curve.
int CurvesField::valueCount(const CurveData& curve)
{
  return curve.type == CurveData::CURVE_TYPE_CUSTOM ? 2 * curve.count - 2 : curve.count;
}

// Of the spare pool values, a flat curve takes 3 more than its 2 for 5 points where they are left.
int CurvesField::flatCount(int& spare)
{
  if (spare < 3)
    return 2;
  spare -= 3;
  return 5;
}

// Holds back 2 values for each slot after this one. With 8 curves and 104 values, slot 5 with 80
// used can take 20, as 80 + 20 + 4 = 104, but not 21.
bool CurvesField::fitsPool(int used, int values, int slot) const
{
  return used + values + 2 * (maxCurves - 1 - slot) <= maxPoints;
}

bool CurvesField::isFlat(const CurveData& curve, unsigned type, int count)
{
  return unsigned(curve.type) == type && curve.count == count && curve.isEmpty();
}

void CurvesField::beforeExport()
{
  // Clearing matters beyond tidiness: the flat curves written for those left out get their zero y
  // values from here, as no later code stores them.
  std::fill(std::begin(points), std::end(points), 0);
  std::fill(std::begin(curveEnds), std::end(curveEnds), 0);
  int used = 0;
  int position = 0;
  int firstLeftOut = maxCurves;
  for (int i = 0; i < maxCurves; i++) {
    CurveData& curve = curves[i];
    types[i] = curve.type;
    counts[i] = curve.count;
    const int count = qBound(0, curve.count, 17);
    const int values = valueCount(curve);
    // Packing stops at the first curve that leaves too few values for 2 points of every
    // curve after it.
    if (!fitsPool(used, values, i)) {
      firstLeftOut = i;
      break;
    }
    used += values;
    // The running end is stored less 5 for each curve so far. A 5-point standard curve followed by
    // a 5-point custom one gives 5 - 5 = 0 and 13 - 10 = 3.
    curveEnds[i] = used - 5 * (i + 1);
    for (int j = 0; j < count; j++)
      points[position++] = curve.points[j].y;
    if (curve.type == CurveData::CURVE_TYPE_CUSTOM) {
      // The inner x values follow all the y values of the curve, the order afterImport() reads
      // them in.
      for (int j = 1; j < count - 1; j++)
        points[position++] = curve.points[j].x;
    }
  }
  if (firstLeftOut == maxCurves)
    return;

  // The curves left out are written as flat curves in the values that are left, so the record
  // reads back whole.
  int spare = maxPoints - used - 2 * (maxCurves - firstLeftOut);
  QStringList leftOut;
  for (int i = firstLeftOut; i < maxCurves; i++) {
    const int count = flatCount(spare);
    // Overwrites the type and count the first loop already stored for the slot where it stopped.
    // Two values must be typed custom, since an even number reads back as custom from running
    // ends.
    types[i] = count == 2 ? CurveData::CURVE_TYPE_CUSTOM : CurveData::CURVE_TYPE_STANDARD;
    counts[i] = count;
    used += count;
    curveEnds[i] = used - 5 * (i + 1);
    // A curve that already is this flat curve is written as it is.
    if (!isFlat(curves[i], types[i], count))
      leftOut << curves[i].nameToString(i);
  }
  // Curves that already equal their flat replacement lose nothing, so no error is raised for them.
  if (leftOut.isEmpty())
    return;
  setError(DataField::tr("Kelvra only accepts %1 points in all curves: %2 not written")
             .arg(maxPoints)
             .arg(leftOut.join(", ")));
}

// A curve that cannot be read as stored becomes flat, keeping its name: of 5 points where the
// pool leaves room, else of 2, the fewest a curve has.
void CurvesField::flatten(CurveData& curve, int count)
{
  char name[sizeof(curve.name)];
  // The name is copied as raw bytes around clear(), so it need not end in a zero.
  memcpy(name, curve.name, sizeof(name));
  curve.clear(count);
  memcpy(curve.name, name, sizeof(name));
  if (count == 2) {
    // Two values read back as a custom curve in the layouts with running ends.
    curve.type = CurveData::CURVE_TYPE_CUSTOM;
    curve.points[0].x = -100;
    curve.points[1].x = 100;
  }
}

void CurvesField::afterImport()
{
  // Selects which buffers hold what was read: types and counts, or running ends.
  const bool typed = storesTypeAndCount();
  // First the type and count of every curve and where its values start. A curve of fewer
  // than 2 points is mended alone; the first one past 17 points or past the pool ends the
  // part that can be read: it and every later curve are mended.
  int starts[32] = {};
  int storedCounts[32] = {};
  int damaged = maxCurves;
  int position = 0;
  for (int i = 0; i < maxCurves; i++) {
    CurveData& curve = curves[i];
    int values = 0;
    if (typed) {
      curve.type = types[i] ? CurveData::CURVE_TYPE_CUSTOM : CurveData::CURVE_TYPE_STANDARD;
      curve.count = counts[i];
      values = valueCount(curve);
    }
    else {
      // Undoes the sum in beforeExport(): a stored 3 in the second slot, after 5 values, gives 3 +
      // 10 - 5 = 8. An even number means a custom curve, here of 8 / 2 + 1 = 5 points; an odd
      // number is the point count of a standard curve.
      values = curveEnds[i] + 5 * (i + 1) - position;
      if (values % 2) {
        curve.type = CurveData::CURVE_TYPE_STANDARD;
        curve.count = values;
      }
      else {
        curve.type = CurveData::CURVE_TYPE_CUSTOM;
        curve.count = values / 2 + 1;
      }
    }
    // Kept apart because flatten() replaces curve.count, while the messages report the count as
    // read.
    storedCounts[i] = curve.count;
    starts[i] = position;
    // The values of a curve of fewer than 2 points (none, or the one y of a 1-point curve)
    // are passed over as the radio counts them, so the curves after it read as stored.
    if (curve.count < 2) {
      // A damaged count can give a negative number of values, which must not move the position
      // back into earlier curves.
      position += qMax(0, values);
      continue;
    }
    if (curve.count > 17 || position + values > maxPoints) {
      damaged = i;
      break;
    }
    position += values;
  }

  // As the writer packs, a curve read is kept whole only where it leaves 2 values for every
  // curve after it; every other curve is mended and takes 2 values, so the model saves as
  // loaded. In slot order, the mended curves the pool has room for take 5.
  bool kept[32] = {};
  int used = 0;
  for (int i = 0; i < damaged; i++) {
    const int values = valueCount(curves[i]);
    // A record can fit the pool and still fail here. With 8 curves and 104 values, a curve of 14
    // values in slot 6 after 90 ends exactly at 104, but leaves no 2 values for slot 7, so it is
    // made flat.
    kept[i] = curves[i].count >= 2 && fitsPool(used, values, i);
    used += kept[i] ? values : 2;
  }
  used += 2 * (maxCurves - damaged);
  // Never below 0: the pool holds at least 2 values per curve, and a curve is kept only if that
  // reserve remains for the later ones.
  int spare = maxPoints - used;

  QStringList reset;
  QStringList crowded;
  for (int i = 0; i < maxCurves; i++) {
    CurveData& curve = curves[i];
    // Has to be tested first, as the first pass stopped at this slot and set no type or count for
    // the later ones.
    if (i >= damaged) {
      if (i == damaged)
        qDebug() << "Wrong points count" << storedCounts[i];
      flatten(curve, flatCount(spare));
      reset << curve.nameToString(i);
      continue;
    }
    // Comes before the test of kept, which is false for these curves too and would list them as
    // crowded out.
    if (curve.count < 2) {
      const int count = flatCount(spare);
      flatten(curve, count);
      if (count == 5)
        setError(DataField::tr("%1 had fewer than 2 points (%2): it is now a flat curve of 5 points")
                   .arg(curve.nameToString(i))
                   .arg(qMax(0, storedCounts[i])));
      else
        setError(DataField::tr("%1 had fewer than 2 points (%2): it is now a flat curve of 2 points, "
                               "as 5 do not fit in the %3 points of all curves")
                   .arg(curve.nameToString(i))
                   .arg(qMax(0, storedCounts[i]))
                   .arg(maxPoints));
      continue;
    }
    if (!kept[i]) {
      flatten(curve, flatCount(spare));
      crowded << curve.nameToString(i);
      continue;
    }

    // Reading restarts from the recorded start, since curves made flat do not consume their stored
    // values.
    position = starts[i];
    for (int j = 0; j < curve.count; j++)
      curve.points[j].y = points[position++];
    if (curve.type == CurveData::CURVE_TYPE_CUSTOM) {
      curve.points[0].x = -100;
      for (int j = 1; j < curve.count - 1; j++)
        curve.points[j].x = points[position++];
      curve.points[curve.count - 1].x = 100;
    }
    else {
      // Standard curves store no x, so the points are spread evenly: 5 points give -100, -50, 0,
      // 50 and 100. The count is at least 2 here, so the division is never by zero.
      for (int j = 0; j < curve.count; j++)
        curve.points[j].x = j * 200 / (curve.count - 1) - 100;
    }

    if (eepromImport().isDebugEnabled())
      qCDebug(eepromImport).noquote() << QString("imported curve: %3 points").arg(curve.count);
  }
  if (!crowded.isEmpty())
    setError(DataField::tr("Kelvra only accepts %1 points in all curves, with 2 for each later curve: %n curve(s) "
                           "made flat: %2",
                           nullptr, crowded.size())
               .arg(maxPoints)
               .arg(crowded.join(", ")));
  if (!reset.isEmpty())
    setError(DataField::tr("The curve record is damaged from %1 on (%2 points): %n curve(s) made flat: %3", nullptr,
                           reset.size())
               .arg(reset.first())
               .arg(storedCounts[damaged])
               .arg(reset.join(", ")));
}

FlightModeField::FlightModeField(DataField* parent, FlightModeData& flightMode, int index, Board::Type board,
                                 unsigned version) :
  TransformedField(parent, internalField),
  internalField(this, "FlightMode"),
  flightMode(flightMode),
  index(index),
  board(board),
  version(version)
{
  // The encoder count is settled before build(), whose rows loop up to it.
  const LayoutContext ctx{board, version, 0};
  if (ctx.is32bit())
    rotaryEncodersCount = (ctx.isTaranisOrHorus() && ctx.from(218)) ? 0 : 1;
  else
    rotaryEncodersCount = ctx.isMega() ? 2 : 0;
  LayoutBuilder builder(this, internalField, ctx);
  builder.build(*this, ModelItemLayouts::flightModeRows);
}

// Must match the conditions of the two trimPairs() rows, as it decides whether trimCodes or
// trimValues carries the trims.
bool FlightModeField::hasTrimCodes() const
{
  const LayoutContext ctx{board, version, 0};
  return (ctx.is32bit() && ctx.from(218)) || (ctx.isTaranis() && ctx.from(216));
}

int FlightModeField::trimsCount() const
{
  return LayoutContext{board, version, 0}.isHorus() ? 6 : 4;
}

void FlightModeField::beforeExport()
{
  const bool nineX = LayoutContext{board, version, 0}.nineXRule();
  for (int i = 0; i < trimsCount(); i++) {
    if (hasTrimCodes()) {
      // The low bit holds the mode and the bits above it the flight mode referred to: mode 1 on
      // flight mode 3 gives 7. The value 31 is reserved for a trim that is off.
      trimCodes[i] = flightMode.trimMode[i] < 0 ? 31 : flightMode.trimMode[i] + 2 * flightMode.trimRef[i];
      continue;
    }
    int code;
    if (flightMode.trimMode[i] < 0)
      code = 0;
    else if (flightMode.trimRef[i] == index)
      code = qBound(-500, flightMode.trim[i], 500);
    else
      code = 501 + flightMode.trimRef[i] - (flightMode.trimRef[i] > index ? 1 : 0);
    if (nineX) {
      // Splits the code into a signed high part and its two low bits: 250 becomes 62 and 2, and
      // -250 becomes -63 and 2.
      trimValues[i] = code >> 2;
      trimLowBits[i] = code & 3;
    }
    else {
      trimValues[i] = code;
    }
  }
}

void FlightModeField::afterImport()
{
  const bool nineX = LayoutContext{board, version, 0}.nineXRule();
  for (int i = 0; i < trimsCount(); i++) {
    if (hasTrimCodes()) {
      // Tested before decoding, as 31 would otherwise read as mode 1 on flight mode 15.
      if (trimCodes[i] == 31) {
        flightMode.trimMode[i] = -1;
      }
      else {
        flightMode.trimMode[i] = trimCodes[i] & 1;
        flightMode.trimRef[i] = trimCodes[i] >> 1;
      }
      continue;
    }
    // A flight mode other than 0 without a switch ignores its stored trims and follows flight mode
    // 0.
    if (index != 0 && flightMode.swtch.type == SW_NONE) {
      flightMode.trimRef[i] = 0;
      flightMode.trimMode[i] = 0;
      flightMode.trim[i] = 0;
      continue;
    }
    // The mask turns the sign-extended low bits back into 0 to 3. A stored 62 and 2 gives 248 | 2
    // = 250.
    const int code = nineX ? (trimValues[i] * 4) | (trimLowBits[i] & 3) : trimValues[i];
    if (code <= 500) {
      flightMode.trimRef[i] = index;
      flightMode.trimMode[i] = 0;
      flightMode.trim[i] = code;
    }
    else {
      int ref = code - 501;
      // Puts back the skipped own number: in mode 2, code 504 gives 3, which becomes 4, while 502
      // gives 1 and stays.
      if (ref >= index)
        ref++;
      flightMode.trimRef[i] = ref;
      flightMode.trimMode[i] = 0;
      flightMode.trim[i] = 0;
    }
  }
  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << QString("imported %1: '%2'").arg(internalField.getName()).arg(flightMode.name);
}

CurveReferenceField::CurveReferenceField(DataField* parent, CurveReference& curve, Board::Type board,
                                         unsigned version) :
  TransformedField(parent, internalField),
  internalField(this, "Struct"),
  curve(curve)
{
  LayoutBuilder builder(this, internalField, LayoutContext{board, version, 0});
  builder.unsignedField(8, type);
  builder.signedField(8, value);
}

void CurveReferenceField::beforeExport()
{
  // A zero value is written with type 0 whatever the curve's type, so that type does not come back
  // on import.
  if (curve.value) {
    type = curve.type;
    // The two helpers are named from the opposite side: smallGvarImport() serves the export here
    // and smallGvarExport() the import.
    value = smallGvarImport(curve.value);
  }
  else {
    type = 0;
    value = 0;
  }
}

void CurveReferenceField::afterImport()
{
  // The stored byte can be anything up to 255, so it is checked before the cast to the enum.
  if (type > CurveReference::CURVE_REFTYPE_CURVE) {
    // Not a curve reference: a damaged record.
    curve.clear();
  }
  else {
    curve.type = CurveReference::CurveRefType(type);
    curve.value = smallGvarExport(value);
  }
  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << QString("imported CurveReference(%1)").arg(curve.toString(nullptr, true));
}
