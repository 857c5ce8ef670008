/*
 * Lays out a whole model record for a board, data version and variant, and converts the values
 * that are stored in another form than the model holds them. The constructor runs a LayoutBuilder
 * over one table of rows, whose leading number gives the place in the record. Rows with the same
 * number are alternatives. The counting functions size the repeated sections. beforeExport packs
 * module settings, countdown flags and switch warnings ahead of writing; afterImport unpacks them
 * after reading and brings older Taranis data to the current form.
 */
#include "kelvramodelfields.h"

#include "firmware.h"
#include "kelvraconversiontables.h"
#include "kelvracustomfunctionfield.h"
#include "kelvralayout.h"
#include "kelvralogicalswitchfield.h"
#include "kelvramixfield.h"
#include "kelvramodelitemfields.h"
#include "kelvratelemetryfields.h"
#include "modeldata.h"
#include "valuetransforms.h"

#include <QDebug>

namespace {

// The macro only marks the text for translation; DataField::tr looks it up when a protocol field
// is built.
const char* protocolError = QT_TRANSLATE_NOOP("DataField", "Kelvra doesn't accept this radio protocol");

// This count and those below size a section of the record and also bound the loops over the
// model's arrays. A section starts where the previous one ends, so a wrong count shifts everything
// behind it, and a raised count needs a model array at least as long.
int timersCount(const LayoutContext& c)
{
  return c.is32bit() && c.from(217) ? 3 : 2;
}

int mixesCount(const LayoutContext& c)
{
  return c.is32bit() ? 64 : 32;
}

int outputsCount(const LayoutContext& c)
{
  return c.is32bit() ? 32 : 16;
}

int inputsCount(const LayoutContext& c)
{
  // Has to come before the plain 32-bit test, which these boards also pass and which would give
  // them 32 lines.
  if (c.isTaranisOrHorus() && c.from(216))
    return 64;
  if (c.is32bit())
    return 32;
  return c.extended8bitRule() ? 16 : 14;
}

int logicalSwitchesCount(const LayoutContext& c)
{
  if (c.is32bit())
    return c.from(218) ? 64 : 32;
  // The larger count holds for a band of versions only; older and newer data of these boards both
  // fall through to 12.
  if ((c.is9x128() || c.isMega()) && c.between(213, 216))
    return 15;
  return 12;
}

int specialFunctionsCount(const LayoutContext& c)
{
  if (c.is32bit())
    return c.from(216) ? 64 : 32;
  if ((c.is9x128() || c.isMega()) && c.from(213))
    return 24;
  return 16;
}

int flightModesCount(const LayoutContext& c)
{
  if (c.is32bit())
    return 9;
  return c.extended8bitRule() ? 6 : 5;
}

int gvarsCount(const LayoutContext& c)
{
  return c.is32bit() && c.from(216) ? 9 : 5;
}

// Modules stored after the header: 3 on the layouts that know the trainer port.
int modulesCount(const LayoutContext& c)
{
  if (c.isTaranisOrHorus() || (c.is32bit() && c.from(216)))
    return 3;
  return 2;
}

bool isFrskyProtocol(int protocol)
{
  // The range test relies on the XJT protocols being consecutive, with D16 first and LR12 last.
  // beforeExport depends on the same order when it stores the distance from D16 as the
  // subprotocol.
  return (protocol >= PROTO_XJT_D16 && protocol <= PROTO_XJT_LR12) || protocol == PROTO_R9M;
}

}  // namespace

// A row consists of its place in the record, a condition, where nullptr accepts any context, and a
// function that appends the fields. The static helpers serve sections that are repeated or that
// several rows share.
struct KelvraModelLayout
{
  using Row = LayoutRow<KelvraModelFields>;

  static void protocol(KelvraModelFields& m, LayoutBuilder& b, bool isSigned, int bits, int module)
  {
    // The model fields keep ownership of the conversion table and hand out a bare pointer, so the
    // table has to exist before any row runs.
    b.tableField(isSigned, bits, m.modelData.modules[module].protocol, m.protocolsConversionTable.get(), "Protocol",
                 DataField::tr(protocolError));
  }

  static void timer(KelvraModelFields& m, LayoutBuilder& b, TimerData& t, int index);
  static void module(KelvraModelFields& m, LayoutBuilder& b, int index);
  static void scripts(KelvraModelFields& m, LayoutBuilder& b, int count, int chars, int inputBits, int inputs);
  static void potWarnings(KelvraModelFields& m, LayoutBuilder& b, int entries);

  static const Row rows[];
};

// The record has four forms, tested from the newest to the oldest. The wide boards, 32-bit and
// Mega, also store the persistent setting in each form, and its value in all but the oldest.
void KelvraModelLayout::timer(KelvraModelFields& m, LayoutBuilder& b, TimerData& t, int index)
{
  const LayoutContext& c = b.ctx();
  const bool wide = c.is32bit() || c.isMega();
  if (c.is32bit() && c.from(217)) {
    const bool v218 = c.from(218);
    // Switch and start value fill 32 bits together, 9 + 23 from 218 and 8 + 24 at 217. The
    // persistent value and the options fill the next 32 as 24 + 2 + 1 + 2 + 3.
    b.switchField(v218 ? 9 : 8, t.mode, 1);
    b.unsignedField(v218 ? 23 : 24, t.val);
    b.signedField(24, t.pvalue);
    b.unsignedField(2, t.countdownBeep);
    b.boolField(1, t.minuteBeep);
    b.unsignedField(2, t.persistent);
    b.spare(3);
    // The boards with an 8-character name depend on the version: isTaranis decides at 217,
    // isX9OrHorus from 218. The others have 3 characters.
    const bool longName = v218 ? c.isX9OrHorus() : c.isTaranis();
    b.zcharField(longName ? 8 : 3, t.name, "Timer name");
  }
  else if (wide && c.from(216)) {
    b.switchField(8, t.mode, 1);
    b.unsignedField(16, t.val);
    b.unsignedField(2, t.countdownBeep);
    b.boolField(1, t.minuteBeep);
    b.unsignedField(2, t.persistent);
    b.spare(3);
    b.signedField(16, t.pvalue);
  }
  else if (c.formB()) {
    // This form has a single countdown bit, which goes through countdownFlags rather than the
    // timer's own value. The mark tells afterImport to copy the flags back as 0 or 1; without it
    // they would be read and dropped.
    m.countdownIsFlag = true;
    b.switchField(8, t.mode, 1);
    b.unsignedField(12, t.val);
    b.boolField(1, m.countdownFlags[index]);
    b.boolField(1, t.minuteBeep);
    // Both branches first complete 24 bits after 8 + 12 + 1 + 1; the wide boards then add 16 bits
    // for the persistent value.
    if (wide) {
      b.unsignedField(1, t.persistent);
      b.spare(1);
      b.signedField(16, t.pvalue);
    }
    else {
      b.spare(2);
    }
  }
  else {
    b.switchField(8, t.mode, 1);
    b.unsignedField(16, t.val);
    if (wide) {
      b.unsignedField(1, t.persistent);
      b.spare(15);
    }
  }
}

void KelvraModelLayout::module(KelvraModelFields& m, LayoutBuilder& b, int index)
{
  ModuleData& module = m.modelData.modules[index];
  const bool v217 = b.ctx().from(217);
  if (v217) {
    // From 217 the module record holds its own protocol, sharing a byte with the subprotocol.
    // Earlier versions keep the protocol outside this record and give the subprotocol the whole
    // byte.
    protocol(m, b, true, 4, index);
    b.signedField(4, m.subprotocols[index]);
  }
  else {
    b.signedField(8, m.subprotocols[index]);
  }
  b.unsignedField(8, module.channelsStart);
  // The count is stored less 8, so 8 channels are written as 0 and 16 as 8.
  b.shiftedField(true, 8, module.channelsCount, -8);
  if (v217) {
    b.unsignedField(4, module.failsafeMode);
    b.unsignedField(3, module.subType);
    b.boolField(1, module.radioOnlyFlag);
  }
  else {
    // Stored as failsafeMode - 1: "not set" is 0xFF, read back signed so that it stays 0.
    b.shiftedField(true, 8, module.failsafeMode, -1, 0, INT_MIN, INT_MAX, "Unsigned");
  }
  // All 32 values are stored whatever the channel count, which keeps the module record at a fixed
  // length.
  for (int j = 0; j < 32; j++)
    b.signedField(16, module.failsafeChannels[j]);
  if (v217) {
    // For FrSky and multi modules these PPM fields carry other settings, packed by beforeExport
    // and unpacked by afterImport. From 217 the delay shares its byte with polarity and output
    // type; the older form has no output type.
    b.functionField(true, 6, module.ppmDelay, &exportPpmDelay, &importPpmDelay);
    b.boolField(1, module.ppmPulsePolarity);
    b.boolField(1, module.ppmOutputType);
    b.signedField(8, module.ppmFrameLength);
  }
  else {
    b.functionField(true, 8, module.ppmDelay, &exportPpmDelay, &importPpmDelay);
    b.signedField(8, module.ppmFrameLength);
    b.boolField(8, module.ppmPulsePolarity);
  }
}

void KelvraModelLayout::scripts(KelvraModelFields& m, LayoutBuilder& b, int count, int chars, int inputBits,
                                int inputs)
{
  // The three callers pass different shapes: 6 characters and 6 inputs of 16 bits from 218, 8
  // characters and 8 inputs of 8 bits at 217, 10 characters and 10 inputs of 8 bits at 216.
  // ScriptData must have room for the largest of each.
  for (int s = 0; s < count; s++) {
    ScriptData& script = m.modelData.scripts[s];
    b.charField(chars, script.filename, true, "Script filename");
    b.zcharField(chars, script.name, "Script name");
    for (int j = 0; j < inputs; j++)
      b.signedField(inputBits, script.inputs[j]);
  }
}

void KelvraModelLayout::potWarnings(KelvraModelFields& m, LayoutBuilder& b, int entries)
{
  // The record reserves a fixed number of bits whatever the board has. With 8 entries and 3 pots
  // and sliders, 3 flags are followed by 5 spare bits, so the next field stays in place.
  const int count = b.ctx().potsAndSliders();
  for (int i = 0; i < entries; i++) {
    if (i < count)
      b.boolField(1, m.modelData.potsWarningEnabled[i]);
    else
      b.spare(1);
  }
}

// The numbers rise in the order of the record. Within one number the narrower conditions come
// first and a nullptr row, if there is one, last; a general row moved up would take the place of
// the special ones. A number without a nullptr row adds nothing for contexts that none of its
// conditions accept.
const KelvraModelLayout::Row KelvraModelLayout::rows[] = {
  {1, [](const LayoutContext& c) { return c.isHorus(); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.zcharField(15, m.modelData.name, "Model name"); }},
  {1, [](const LayoutContext& c) { return c.isX9(); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.zcharField(12, m.modelData.name, "Model name"); }},
  {1, nullptr, [](KelvraModelFields& m, LayoutBuilder& b) { b.zcharField(10, m.modelData.name, "Model name"); }},

  {2, [](const LayoutContext& c) { return c.formB(); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.unsignedField(8, m.modelData.modules[0].receiverNumber); }},

  {3, [](const LayoutContext& c) { return c.is32bit() && c.from(217); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.unsignedField(8, m.modelData.modules[1].receiverNumber); }},

  {4, [](const LayoutContext& c) { return c.isX9OrHorus() && c.from(215); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.charField(10, m.modelData.bitmap, true, "Model bitmap"); }},

  {5, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     for (int i = 0; i < timersCount(b.ctx()); i++)
       timer(m, b, m.modelData.timers[i], i);
   }},

  {6, [](const LayoutContext& c) { return c.is32bit(); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.unsignedField(3, m.modelData.telemetryProtocol); }},
  {6, nullptr, [](KelvraModelFields& m, LayoutBuilder& b) { protocol(m, b, false, 3, 0); }},

  {7, nullptr, [](KelvraModelFields& m, LayoutBuilder& b) { b.boolField(1, m.modelData.thrTrim); }},

  {8, [](const LayoutContext& c) { return c.is32bit() && c.from(217); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     // All alternatives at this place take 4 bits: 1 + 2 + 1 here, 4 spare bits, or the 4-bit
     // channel count. Together with the 3 bits of place 6 and the throttle trim flag they make one
     // byte.
     b.boolField(1, m.modelData.noGlobalFunctions);
     b.unsignedField(2, m.modelData.trimsDisplay);
     b.boolField(1, m.modelData.telemetry.ignoreSensorIds);
   }},
  {8, [](const LayoutContext& c) { return c.isTaranisOrHorus() || (c.is32bit() && c.at(216)); },
   [](KelvraModelFields&, LayoutBuilder& b) { b.spare(4); }},
  {8, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     b.tableField(true, 4, m.modelData.modules[0].channelsCount, m.channelsConversionTable.get(), "Channels number",
                  DataField::tr("Kelvra doesn't allow this number of channels"));
   }},

  {9, [](const LayoutContext& c) { return c.from(216); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.signedField(3, m.modelData.trimInc); }},
  // Stored as trimInc + 2, 0 to 4: read unsigned, or a coarse step (4) would come back as -6.
  {9, nullptr, [](KelvraModelFields& m, LayoutBuilder& b) { b.shiftedField(false, 3, m.modelData.trimInc, 2); }},

  {10, nullptr, [](KelvraModelFields& m, LayoutBuilder& b) { b.boolField(1, m.modelData.disableThrottleWarning); }},

  {11, [](const LayoutContext& c) { return c.isTaranisOrHorus() || (c.is32bit() && c.from(216)); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.boolField(1, m.modelData.displayChecklist); }},
  {11, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) { b.boolField(1, m.modelData.modules[0].ppmPulsePolarity); }},

  {12, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     // These three flags complete the byte begun by trimInc with 3 bits, the throttle warning with
     // 1 and place 11 with 1.
     b.boolField(1, m.modelData.extendedLimits);
     b.boolField(1, m.modelData.extendedTrims);
     b.boolField(1, m.modelData.throttleReversed);
   }},

  {13, [](const LayoutContext& c) { return !(c.is32bit() && c.from(216)); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     // From 216 the 32-bit boards keep the PPM delay in the module records only. The frame length
     // at place 23 is left out under the same condition.
     b.functionField(true, 8, m.modelData.modules[0].ppmDelay, &exportPpmDelay, &importPpmDelay);
   }},

  {14, [](const LayoutContext& c) { return c.is32bit() || c.isMega(); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.unsignedField(16, m.modelData.beepANACenter); }},
  {14, nullptr, [](KelvraModelFields& m, LayoutBuilder& b) { b.unsignedField(8, m.modelData.beepANACenter); }},

  {15, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     // Each MixField holds a reference to its line, so the model has to stay in place for as long
     // as these fields exist. The same goes for the input lines and logical switches.
     for (int i = 0; i < mixesCount(b.ctx()); i++)
       b.append(new MixField(&m, m.modelData.mixLines[i], m.board, m.version, &m.modelData));
   }},
  {16, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     for (int i = 0; i < outputsCount(b.ctx()); i++)
       b.append(new LimitField(&m, m.modelData.outputs[i], m.board, m.version));
   }},
  {17, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     for (int i = 0; i < inputsCount(b.ctx()); i++)
       b.append(new InputField(&m, m.modelData.inputLines[i], m.board, m.version, &m.modelData));
   }},
  {18, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     b.append(new CurvesField(&m, m.modelData.curves, m.board, m.version));
   }},
  {19, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     for (int i = 0; i < logicalSwitchesCount(b.ctx()); i++)
       b.append(new LogicalSwitchField(&m, m.modelData.logicalSwitches[i], m.board, m.version, m.variant,
                                       &m.modelData));
   }},
  {20, [](const LayoutContext& c) { return c.is32bit(); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     for (int i = 0; i < specialFunctionsCount(b.ctx()); i++)
       b.append(new ArmCustomFunctionField(&m, m.modelData.specialFunctions[i], m.board, m.version, m.variant));
   }},
  {20, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     for (int i = 0; i < specialFunctionsCount(b.ctx()); i++)
       b.append(new AvrCustomFunctionField(&m, m.modelData.specialFunctions[i], m.board, m.version, m.variant));
   }},
  {21, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     b.append(new HeliField(&m, m.modelData.swashRing, m.board, m.version, m.variant));
   }},
  {22, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     for (int i = 0; i < flightModesCount(b.ctx()); i++)
       b.append(new FlightModeField(&m, m.modelData.flightModes[i], i, m.board, m.version));
   }},

  {23, [](const LayoutContext& c) { return !(c.is32bit() && c.from(216)); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.signedField(8, m.modelData.modules[0].ppmFrameLength); }},

  {24, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) { b.unsignedField(8, m.modelData.thrTraceSrc, "Throttle Source"); }},

  {25, [](const LayoutContext& c) { return !c.formB(); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.unsignedField(8, m.modelData.modules[0].receiverNumber); }},

  {26, [](const LayoutContext& c) { return c.isHorus(); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.switchesWarningField(32, m.modelData.switchWarningStates); }},
  {26, [](const LayoutContext& c) { return c.isX9E(); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.switchesWarningField(64, m.modelData.switchWarningStates); }},
  {26, [](const LayoutContext& c) { return c.isTaranis(); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.switchesWarningField(16, m.modelData.switchWarningStates); }},
  {26, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) { b.switchesWarningField(8, m.modelData.switchWarningStates); }},

  {27, [](const LayoutContext& c) { return c.isX9E(); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.unsignedField(32, m.modelData.switchWarningEnable); }},
  {27, [](const LayoutContext& c) { return !c.isHorus() && c.from(216); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.unsignedField(8, m.modelData.switchWarningEnable); }},

  {28, [](const LayoutContext& c) { return c.nineXRule(); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     // Variant bit 0 tells whether the five values are in the record. With the bit clear nothing
     // is added, yet the row is still the one taken, so these boards do not go on to the rows with
     // the global variable names.
     if (b.ctx().variant & 0x01) {
       for (int i = 0; i < 5; i++)
         b.signedField(16, m.modelData.flightModes[0].gvars[i]);
     }
   }},
  {28, [](const LayoutContext& c) { return c.from(218); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     for (int i = 0; i < gvarsCount(b.ctx()); i++) {
       GVarData& gvar = m.modelData.gvars[i];
       b.zcharField(3, gvar.name, "GVar name");
       // Limits and options fill 32 bits after the name: 12 + 12 + 1 + 1 + 2 + 4.
       b.unsignedField(12, gvar.min);
       b.unsignedField(12, gvar.max);
       b.boolField(1, gvar.popup);
       b.unsignedField(1, gvar.prec);
       b.unsignedField(2, gvar.unit);
       b.spare(4);
     }
   }},
  {28, nullptr,
   [](KelvraModelFields& m, LayoutBuilder& b) {
     for (int i = 0; i < gvarsCount(b.ctx()); i++) {
       b.zcharField(3, m.modelData.gvars[i].name, "GVar name");
       b.spare(24);
       // From 216 the popup byte brings the part after the name to 24 + 8 = 32 bits, as long as in
       // the 218 form above. Earlier versions end after the 24 spare bits.
       if (b.ctx().from(216)) {
         b.boolField(1, m.modelData.gvars[i].popup);
         b.spare(7);
       }
     }
   }},

  {29, [](const LayoutContext& c) { return !c.nineXRule() || (c.variant & 0x02); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     b.append(new FrskyField(&m, m.modelData.telemetry, m.modelData.rssiAlarms, m.board, m.version, m.variant));
   }},
  {29, [](const LayoutContext& c) { return (c.variant & 0x08) != 0; },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     // Reached only by nineXRule boards with variant bit 0x02 clear, because the row above takes
     // all other contexts.
     b.append(new MavlinkField(&m, m.modelData.mavlink, m.board, m.version));
   }},

  {30, [](const LayoutContext& c) { return c.isTaranis() && c.upTo(214); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.charField(10, m.modelData.bitmap, true, "Model bitmap"); }},

  {31, [](const LayoutContext& c) { return c.isTaranisOrHorus() && c.from(217); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     b.spare(3);
     b.unsignedField(3, m.modelData.trainerMode);
     b.unsignedField(2, m.modelData.potsWarningMode);
   }},
  {31, [](const LayoutContext& c) { return c.isTaranisOrHorus(); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     // Before 217 the protocol of the second module is stored here, with a full byte for the
     // trainer mode. From 217 the protocol sits in the module record, and a single byte holds
     // trainer mode and pot warning mode.
     protocol(m, b, true, 8, 1);
     b.unsignedField(8, m.modelData.trainerMode);
   }},
  {31, [](const LayoutContext& c) { return c.is32bit() && c.from(217); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     b.spare(6);
     b.unsignedField(2, m.modelData.potsWarningMode);
   }},
  {31, [](const LayoutContext& c) { return c.is32bit() && c.at(216); },
   [](KelvraModelFields& m, LayoutBuilder& b) { protocol(m, b, true, 8, 0); }},

  {32, [](const LayoutContext& c) { return c.is32bit() && c.from(215); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     for (int i = 0; i < modulesCount(b.ctx()); i++)
       module(m, b, i);
   }},

  {33, [](const LayoutContext& c) { return c.isTaranis() && c.upTo(217); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     // The 32 names apply to X9 boards from 216; the other Taranis contexts accepted here have 16.
     const int count = (b.ctx().isX9() && b.ctx().from(216)) ? 32 : 16;
     for (int i = 0; i < count; i++)
       b.zcharField(6, m.modelData.curves[i].name, "Curve name");
   }},

  {34, [](const LayoutContext& c) { return c.isTaranisOrHorus() && c.from(218); },
   [](KelvraModelFields& m, LayoutBuilder& b) { scripts(m, b, b.ctx().isHorus() ? 9 : 7, 6, 16, 6); }},
  {34, [](const LayoutContext& c) { return c.isTaranisOrHorus() && c.at(217); },
   [](KelvraModelFields& m, LayoutBuilder& b) { scripts(m, b, 7, 8, 8, 8); }},
  {34, [](const LayoutContext& c) { return c.isTaranisOrHorus() && c.at(216); },
   [](KelvraModelFields& m, LayoutBuilder& b) { scripts(m, b, 7, 10, 8, 10); }},

  {35, [](const LayoutContext& c) { return c.is32bit() && c.from(216); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     const int chars = b.ctx().isX9OrHorus() ? 4 : 3;
     for (int i = 0; i < 32; i++)
       b.zcharField(chars, m.modelData.inputNames[i], "Input name");
   }},

  {36, [](const LayoutContext& c) { return c.is32bit() && c.from(217); },
   [](KelvraModelFields& m, LayoutBuilder& b) { potWarnings(m, b, 8); }},
  {36, [](const LayoutContext& c) { return c.is32bit() && c.at(216); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     // Six flags and the 2-bit mode make one byte. From 217 all 8 bits go to the flags, and the
     // mode is stored at place 31.
     potWarnings(m, b, 6);
     b.unsignedField(2, m.modelData.potsWarningMode);
   }},

  {37, [](const LayoutContext& c) { return c.is32bit() && c.from(216); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     // Unlike the flags before it, this section has no filler, so its length follows the number of
     // pots and sliders of the board.
     for (int i = 0; i < b.ctx().potsAndSliders(); i++)
       b.signedField(8, m.modelData.potPosition[i]);
   }},

  {38, [](const LayoutContext& c) { return c.is32bit() && c.at(216); },
   [](KelvraModelFields&, LayoutBuilder& b) { b.spare(16); }},

  {39, [](const LayoutContext& c) { return c.isSky9x() && c.from(217); },
   [](KelvraModelFields&, LayoutBuilder& b) {
     b.spare(8);
     b.spare(8);
   }},

  {40, [](const LayoutContext& c) { return c.is32bit() && c.from(217); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     for (int i = 0; i < 32; i++)
       b.append(new SensorField(&m, m.modelData.sensors[i], m.board, m.version));
   }},

  {41, [](const LayoutContext& c) { return c.isX9E(); },
   [](KelvraModelFields& m, LayoutBuilder& b) { b.unsignedField(8, m.modelData.toplcdTimer); }},

  {42, [](const LayoutContext& c) { return c.isHorus(); },
   [](KelvraModelFields& m, LayoutBuilder& b) {
     // The blobs have fixed sizes, so each customScreenData entry must hold 610 characters and
     // topbarData 216.
     for (int i = 0; i < 5; i++)
       b.charField(610, m.modelData.customScreenData[i], false, "Custom screen blob");
     b.charField(216, m.modelData.topbarData, false, "Top bar blob");
     b.spare(8);
   }},
};

KelvraModelFields::KelvraModelFields(ModelData& modelData, Board::Type board, unsigned version, unsigned variant) :
  TransformedField(nullptr, internalField),
  internalField(this, "ModelData"),
  modelData(modelData),
  board(board),
  version(version),
  variant(variant),
  protocolsConversionTable(new ProtocolsConversionTable(board)),
  channelsConversionTable(new ChannelsConversionTable())
{
  // The name is taken when the object is built. On import that is before the record is read, so it
  // shows what the model held until then.
  name = QString::asprintf("Model %s", modelData.name);
  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << QString("KelvraModelData::KelvraModelData(name: %1, board: %2, ver: %3, var: %4)")
                                         .arg(name)
                                         .arg(board)
                                         .arg(version)
                                         .arg(variant);
  // The builder runs last because the rows pass on pointers to both conversion tables, which the
  // initialiser list creates.
  LayoutBuilder builder(this, internalField, LayoutContext{board, version, variant});
  builder.build(*this, KelvraModelLayout::rows);
}

// Defaulted here, where the table types are complete, as a smart pointer needs in order to delete
// them.
KelvraModelFields::~KelvraModelFields() = default;

int KelvraModelFields::inputLineCount(Board::Type board, unsigned version)
{
  // Gives callers the count that the layout itself uses for its input lines, without building any
  // fields.
  return inputsCount(LayoutContext{board, version, 0});
}

QString KelvraModelFields::getName() const
{
  return internalField.getName();
}

void KelvraModelFields::setError(const QString& error)
{
  qWarning().noquote() << error;
  // Errors are collected and the conversion goes on, so one run can report several.
  errorList.append(error);
}

void KelvraModelFields::beforeExport()
{
  const LayoutContext ctx{board, version, variant};
  // All three modules are prepared, even where the layout stores only two or none.
  for (int m = 0; m < 3; m++) {
    ModuleData& module = modelData.modules[m];
    const int protocol = module.protocol;
    if (isFrskyProtocol(protocol)) {
      // The distance from D16 is the subprotocol, 0 for D16 itself. R9M lies outside that
      // numbering and leaves the entry as it was.
      if (protocol != PROTO_R9M)
        subprotocols[m] = protocol - PROTO_XJT_D16;
      // Power takes bits 0 and 1, the two radio flags bits 4 and 5. Power 2 with the first flag
      // gives 2 + 16 = 18, stored as a delay of 18 * 50 + 300 = 1200.
      const int code = (module.pxxPower & 3) | (module.pxxRadioFlag1 ? 0x10 : 0) | (module.pxxRadioFlag2 ? 0x20 : 0);
      module.ppmDelay = code * 50 + 300;
      module.ppmPulsePolarity = module.pxxExternalAntenna;
      module.ppmOutputType = module.pxxRadioFlag3;
    }
    else if (protocol >= PROTO_LP45 && protocol <= PROTO_DSMX) {
      // LP45 is stored as 0 and the protocols up to DSMX by their distance from it, so their order
      // must not change.
      subprotocols[m] = protocol - PROTO_LP45;
    }
    else if (protocol == PROTO_MULTIMODULE) {
      subprotocols[m] = int(module.multiRfProtocol & 0x1F);
      const int code = int((module.multiRfProtocol >> 4) & 3) | (module.multiCustomProto ? 0x80 : 0);
      module.ppmDelay = code * 50 + 300;
      module.ppmFrameLength = module.multiOptionValue;
      module.ppmOutputType = module.multiLowPower;
      module.ppmPulsePolarity = module.multiAutoBind;
      // The 6-bit PPM delay of the newer layouts cannot carry the custom-protocol flag.
      if (module.multiCustomProto && ctx.is32bit() && ctx.from(217))
        setError(DataField::tr("Conversion error on field %1").arg("Multi custom protocol"));
    }
    else {
      // In the first module -1 stands for no subprotocol; afterImport turns a module that reads as
      // D16 or LP45 with a negative subprotocol into PROTO_OFF.
      subprotocols[m] = (m == 0) ? -1 : 0;
    }
  }

  // The flags are filled for every version, though only the form with a single countdown bit
  // stores them. Any nonzero value in the low 8 bits counts as set.
  for (int i = 0; i < 3; i++)
    countdownFlags[i] = (modelData.timers[i].countdownBeep & 0xFF) != 0;

  if (ctx.isHorus()) {
    uint64_t result = 0;
    const int switches = ctx.capability(Board::BCAP_SWITCHES);
    // Each switch moves from 2 to 3 bits: 0 for one that is not checked, marked by a set bit in
    // switchWarningEnable, otherwise its position plus 1. Switch 2 at position 1 gives (1 + 1) <<
    // 6 = 128.
    for (int i = 0; i < switches; i++) {
      if (!(modelData.switchWarningEnable & (1u << i)))
        result |= (((modelData.switchWarningStates >> (2 * i)) & 3) + 1) << (3 * i);
    }
    // The packed states replace the model's own, so a second run on the same model would pack bits
    // that are already packed.
    modelData.switchWarningStates = result;
  }
}

void KelvraModelFields::afterImport()
{
  const LayoutContext ctx{board, version, variant};
  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << "KelvraModelData::afterImport()" << modelData.name;

  if (countdownIsFlag) {
    for (int i = 0; i < 3; i++)
      modelData.timers[i].countdownBeep = countdownFlags[i] ? 1 : 0;
  }

  // MixField::afterImport moves the stick mixes of this data to inputs 0 to 3. Each of those
  // inputs therefore needs a line that applies without conditions, or such a mix could be left
  // without a value.
  if (ctx.isTaranis() && ctx.upTo(215)) {
    for (int stick = 0; stick < 4; stick++) {
      for (int j = 0; j < PL_MAX_EXPOS; j++) {
        const ExpoData& line = modelData.inputLines[j];
        // An existing line with mode 3, no flight mode restriction and no switch already feeds the
        // stick through, so none is added.
        if (line.mode == 3 && line.chn == unsigned(stick) && line.flightModes == 0 && line.swtch.type == SW_NONE)
          break;
        // The lines are expected in channel order, so the first unused line or the first of a
        // higher channel marks the place. With one line each for channels 0 and 2, stick 1 is
        // inserted at index 1. If no such place is found, or insertInput returns null, the stick
        // gets no line.
        if (line.mode == 0 || line.chn > unsigned(stick)) {
          ExpoData* added = modelData.insertInput(j);
          if (added) {
            added->mode = 3;
            added->srcRaw = RawSource(SRC_ANALOG, stick);
            added->chn = stick;
            added->weight = 100;
          }
          break;
        }
      }
      Firmware* firmware = getCurrentFirmware();
      if (firmware) {
        const QByteArray text = firmware->getAnalogInputName(stick).toLatin1().left(4);
        // qstrncpy writes at most the array size including the terminator, so a name too long for
        // the array is cut and still ends properly.
        qstrncpy(modelData.inputNames[stick], text.constData(), sizeof(modelData.inputNames[stick]));
      }
    }
  }

  if (ctx.isHorus())
    modelData.modules[0].protocol = PROTO_XJT_D16;

  for (int m = 0; m < 3; m++) {
    ModuleData& module = modelData.modules[m];
    // These two values stand for a whole family, and the subprotocol selects the member: D16 with
    // subprotocol 1 becomes the protocol that follows D16.
    if (module.protocol == PROTO_XJT_D16 || module.protocol == PROTO_LP45) {
      if (subprotocols[m] < 0)
        module.protocol = PROTO_OFF;
      else
        module.protocol += subprotocols[m];
    }
    else if (module.protocol == PROTO_MULTIMODULE) {
      const int code = (module.ppmDelay - 300) / 50;
      module.multiRfProtocol = unsigned(subprotocols[m] & 0xF) | ((unsigned(code) << 4) & 0x30);
      module.multiCustomProto = (code & 0x80) != 0;
      module.multiOptionValue = module.ppmFrameLength;
      module.multiLowPower = module.ppmOutputType;
      module.multiAutoBind = module.ppmPulsePolarity;
    }
    // Tested only now because the step above may have changed the protocol, even to PROTO_OFF. A
    // delay of 1200 gives (1200 - 300) / 50 = 18, whose low bits are power 2 and whose bit 0x10
    // sets the first flag.
    if (isFrskyProtocol(module.protocol)) {
      const int code = (module.ppmDelay - 300) / 50;
      module.pxxPower = code & 3;
      module.pxxRadioFlag1 = (code & 0x10) != 0;
      module.pxxRadioFlag2 = (code & 0x20) != 0;
      module.pxxRadioFlag3 = module.ppmOutputType;
      module.pxxExternalAntenna = module.ppmPulsePolarity;
    }
  }

  // Up to 216 the record has just one receiver number, read into the first module, so an active
  // second module takes it over. From 217 the second has its own.
  if (ctx.isTaranis() && ctx.upTo(216) && modelData.modules[1].protocol != PROTO_OFF)
    modelData.modules[1].receiverNumber = modelData.modules[0].receiverNumber;

  if (ctx.isHorus()) {
    uint64_t states = 0;
    const int switches = ctx.capability(Board::BCAP_SWITCHES);
    for (int i = 0; i < switches; i++) {
      // Codes 4 to 7 are never written; their low two bits decide, and 4 reads as not checked.
      const unsigned v = unsigned((modelData.switchWarningStates >> (3 * i)) & 3);
      // Undoes the packing of beforeExport: 128 read for switch 2 gives 128 >> 6 = 2, so position
      // 1 is stored as 1 << 4. A code of 0 marks the switch as not checked. Bits of
      // switchWarningEnable are only set here, so the model must start with them clear.
      if (v)
        states |= uint64_t(v - 1) << (2 * i);
      else
        modelData.switchWarningEnable |= 1u << i;
    }
    modelData.switchWarningStates = states;
  }
}
