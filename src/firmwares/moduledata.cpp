#include "moduledata.h"

#include "firmware.h"
#include "modeldata.h"
#include "multiprotocols.h"
#include "radiodataconversionstate.h"

#include <cstring>

namespace {

// Indexed by protocol value: a name out of order would label the wrong protocol.
const char * const protocolNames[PROTO_LAST] = {
  "OFF", "PPM", "Silverlit A", "Silverlit B", "Silverlit C", "CTP1009", "LP45", "DSM2", "DSMX", "PPM16", "PPMsim",
  "FrSky XJT (D16)", "FrSky XJT (D8)", "FrSky XJT (LR12)", "FrSky DJT", "Crossfire", "DIY Multiprotocol Module",
  "FrSky R9M Module", "SBUS output at VBat",
};

const char * const r9mSubTypeNames[] = {"FCC", "EU", "868MHz", "915MHz"};
constexpr unsigned r9mSubTypeCount = sizeof(r9mSubTypeNames) / sizeof(r9mSubTypeNames[0]);

// R9M power lists: FCC, EU, FCC lite, EU lite.
const QStringList & powerList(int index)
{
  // Built on the first call and kept, so the texts stay in the language loaded at that moment.
  static const QStringList lists[4] = {
    {ModuleData::tr("10mW - 16CH"), ModuleData::tr("100mW - 16CH"), ModuleData::tr("500mW - 16CH"),
     ModuleData::tr("Auto <= 1W - 16CH")},
    {ModuleData::tr("25mW - 8CH"), ModuleData::tr("25mW - 16CH"), ModuleData::tr("200mW - 16CH (no telemetry)"),
     ModuleData::tr("500mW - 16CH (no telemetry)")},
    {ModuleData::tr("100mW - 16CH")},
    {ModuleData::tr("25mW - 8CH"), ModuleData::tr("25mW - 16CH"), ModuleData::tr("100mW - 16CH (no telemetry)")},
  };
  return lists[index];
}

}  // namespace

void ModuleData::clear()
{
  memset(static_cast<void *>(this), 0, sizeof(ModuleData));
}

void ModuleData::convert(RadioDataConversionState & cstate)
{
  // An X-Lite on either side of the conversion loses the R9M module, whatever the firmware says.
  const bool r9mLost = protocol == PROTO_R9M &&
                       (cstate.fromType == Board::BOARD_TYPE_X_LITE || cstate.toType == Board::BOARD_TYPE_X_LITE);
  Firmware * firmware = getCurrentFirmware();
  // With no current firmware, every slot below PL_MAX_MODULES passes and the protocol check is
  // skipped.
  const int modules = firmware ? firmware->getCapability(CAP_NUM_MODULES) : PL_MAX_MODULES;
  // Each test excludes the ones before it, so a module lost for several reasons is logged with the
  // first one only. With one module slot, index 1 is lost here and its protocol is never asked
  // about.
  const bool slotLost = !r9mLost && protocol != PROTO_OFF && cstate.componentIdx >= modules;
  const bool protocolLost = !r9mLost && !slotLost && protocol != PROTO_OFF && firmware &&
                            !firmware->isAvailable(PulsesProtocol(protocol), cstate.componentIdx);
  if (!r9mLost && !slotLost && !protocolLost)
    return;

  // An unused model slot holds nothing worth a log line.
  const ModelData * model = cstate.toModel();
  const bool quiet = model && model->isEmpty();
  if (!quiet) {
    cstate.setComponent(tr("RFM"), 9);
    cstate.setSubComp(slotToString(cstate.componentIdx, cstate.toType));
    // Taken before clear() wipes the protocol, which the log shows as the old value.
    cstate.setLogField(RadioDataConversionState::LOGF_OLD, {protocol, protocolToString(protocol)});
  }
  if (quiet)
    return;
  cstate.setLogField(RadioDataConversionState::LOGF_NEW, {PROTO_OFF, protocolToString(PROTO_OFF)}, false);
  if (r9mLost)
    cstate.addLogEntry(RadioDataConversionState::EVT_WRN, tr("is not available, module turned off"));
  else if (slotLost)
    // The target radio has no such module to store it in.
    cstate.addLogEntry(RadioDataConversionState::EVT_WRN, tr("has no module slot on the target radio, module turned off"));
  else
    // The target radio cannot run or store this protocol.
    cstate.addLogEntry(RadioDataConversionState::EVT_WRN, tr("is not available on the target radio, module turned off"));
  clear();
}

QString ModuleData::protocolToString(unsigned protocol)
{
  return protocol < PROTO_LAST ? QString(protocolNames[protocol]) : QString("???");
}

QString ModuleData::rfProtocolToString() const
{
  if (protocol == PROTO_MULTIMODULE)
    return Multiprotocols::protocolToString((int)multiRfProtocol, multiCustomProto);
  return "???";
}

QString ModuleData::subTypeToString(int type) const
{
  // A negative type asks for the module's own sub-type.
  if (type < 0)
    type = (int)subType;

  switch (protocol) {
    case PROTO_MULTIMODULE:
      // A custom protocol is looked up as 255, whatever number multiRfProtocol holds.
      return Multiprotocols::subTypeToString(multiCustomProto ? 255 : (int)multiRfProtocol, (unsigned)type);
    case PROTO_R9M:
      return (unsigned)type < r9mSubTypeCount ? QString(r9mSubTypeNames[type]) : QString("???");
    default:
      return "???";
  }
}

QStringList ModuleData::powerValueStrings(int subType, Firmware * fw)
{
  // EU picks the odd lists and the lite capability adds 2, so EU on a lite radio gives list 3.
  // Sub-types other than EU share the FCC lists, and a null fw counts as not lite.
  int index = subType == R9M_SUBTYPE_EU ? 1 : 0;
  if (fw && fw->getCapability(CAP_R9M_LITE))
    index += 2;
  return powerList(index);
}

QString ModuleData::powerValueToString(Firmware * fw) const
{
  // With this flag set, only the first two EU entries are valid; the later ones are those without
  // telemetry.
  if (pxxRadioFlag3 && subType == R9M_SUBTYPE_EU && pxxPower > 1)
    return "???";
  const QStringList strings = powerValueStrings((int)subType, fw);
  return (pxxPower >= 0 && pxxPower < strings.size()) ? strings.at(pxxPower) : QString("???");
}

// Needs only a board and no firmware, so convert() can name even a slot that the target lacks.
QString ModuleData::slotToString(int index, Board::Type board)
{
  if (index < 0)
    return tr("Trainer Port");
  if (isTaranisOrHorusBoard(board))
    return index == 0 ? tr("Internal Radio System") : tr("External Radio Module");
  return index == 0 ? tr("Radio System") : tr("Extra Radio System");
}

QString ModuleData::indexToString(int index, Firmware * fw)
{
  if (index < 0)
    return tr("Trainer Port");
  if (!fw)
    fw = getCurrentFirmware();
  // With a single module there is nothing to tell apart, so the index plays no part in the name.
  if (!fw || fw->getCapability(CAP_NUM_MODULES) <= 1)
    return tr("Radio System");
  if (isTaranisOrHorusBoard(fw->getBoard()))
    return index == 0 ? tr("Internal Radio System") : tr("External Radio Module");
  return index == 0 ? tr("Radio System") : tr("Extra Radio System");
}

QString ModuleData::polarityToString() const
{
  return ppmPulsePolarity ? tr("Positive") : tr("Negative");
}
