#include "multiprotocols.h"

namespace {

// A sub-type number is the position in its list, so entries can be added at the end but not
// reordered. The lists must stay above multiProtocols: objects of one source file are constructed
// in the order of their definitions, and the table copies these lists while it is being built.
const QStringList STR_SUBTYPE_CUSTOM({"Subtype 0", "Subtype 1", "Subtype 2", "Subtype 3", "Subtype 4", "Subtype 5",
                                      "Subtype 6", "Subtype 7"});
const QStringList STR_SUBTYPE_FLYSKY({"Standard", "V9x9", "V6x6", "V912", "CX20"});
const QStringList STR_SUBTYPE_HUBSAN({"H107", "H301", "H501"});
const QStringList STR_SUBTYPE_FRSKY({"D16", "D8", "D16 8ch", "V8", "D16 EU-LBT", "D16 EU-LBT 8ch"});
const QStringList STR_SUBTYPE_HISKY({"Standard", "HK310"});
const QStringList STR_SUBTYPE_V2X2({"Standard", "JXD506"});
const QStringList STR_SUBTYPE_DSM({"DSM2 22ms", "DSM2 11ms", "DSMX 22ms", "DSMX 11ms"});
const QStringList STR_SUBTYPE_YD717({"Standard", "Skywalker", "Syma X4", "XINXUN", "NIHUI"});
const QStringList STR_SUBTYPE_KN({"WLtoys", "FeiLun"});
const QStringList STR_SUBTYPE_SYMAX({"Standard", "Syma X5C"});
const QStringList STR_SUBTYPE_SLT({"V1 (6 Channel)", "V2 (8 Channel)", "Q100", "Q200", "MR100"});
// The "-" at position 3 holds the place of a number without a name; without it "JC3015a" would
// move from 4 to 3.
const QStringList STR_SUBTYPE_CX10({"Green", "Blue", "DM007", "-", "JC3015a", "JC3015b", "MK33041"});
const QStringList STR_SUBTYPE_CG023({"Standard", "YD829"});
const QStringList STR_SUBTYPE_BAYANG({"Standard", "H8S3D", "X16 AH", "IRDRONE", "DHD D4"});
const QStringList STR_SUBTYPE_MT99({"MT99", "H7", "YZ", "LS", "FY805"});
const QStringList STR_SUBTYPE_MJXQ({"WLH08", "X600", "X800", "H26D", "E010", "H26WH", "Phoenix"});
const QStringList STR_SUBTYPE_FY326({"Standard", "FY319"});
const QStringList STR_SUBTYPE_HONTAI({"Standard", "JJRC X1", "X5C1 Clone", "FQ777_951"});
const QStringList STR_SUBTYPE_AFHDS2A({"PWM and IBUS", "PPM and IBUS", "PWM and SBUS", "PPM and SBUS"});
const QStringList STR_SUBTYPE_Q2X2({"Q222", "Q242", "Q282"});
const QStringList STR_SUBTYPE_WK2x01({"WK2801", "WK2401", "W6_5_1", "W6_6_1", "W6_HEL", "W6_HEL_I"});
const QStringList STR_SUBTYPE_Q303({"Standard", "CX35", "CX10D", "CX10WD"});
const QStringList STR_SUBTYPE_CABELL({"Cabell V3", "Cab V3 Telem", "-", "-", "-", "-", "Set FailSafe", "Unbind"});
const QStringList STR_SUBTYPE_H83D({"H8 Mini 3D", "H20H", "H20 Mini", "H30 Mini"});
const QStringList STR_SUBTYPE_CORONA({"Corona V1", "Corona V2", "Flydream V3"});
const QStringList STR_SUBTYPE_HITEC({"Optima", "Optima Hub Telem", "Minima"});
const QStringList STR_SUBTYPE_BUGS_MINI({"Standard", "Bugs 3H"});
const QStringList STR_SUBTYPE_E01X({"E012", "E015", "E016H"});
const QStringList STR_SUBTYPE_GD00X({"GD V1", "GD V2"});
const QStringList STR_SUBTYPE_REDPINE({"Fast", "Slow"});
const QStringList STR_SUBTYPE_POTENSIC({"A20 Firefly", " - "});
const QStringList NO_SUBTYPE({"DEFAULT"});

const char * const CC2500_FINE_TUNE = "CC2500 frequency fine tune";

// Display names by protocol number.
const char * const protocolNames[] = {
  "FlySky", "Hubsan", "FrSky", "Hisky", "V2x2", "DSM", "Devo", "YD717", "KN", "SymaX", "SLT", "CX10", "CG023", "Bayang",
  "ESky", "MT99XX", "MJXQ", "Shenqi", "FY326", "SFHSS", "J6 PRO", "FQ777", "Assan", "Hontai", "Open LRS",
  "FlySky AFHDS2A", "Q2x2", "Walkera", "Q303", "GW008", "DM002", "Cabell", "ESky 150", "H8 3D", "Corona", "CFlie",
  "Hitec", "Wfly", "Bugs", "Bugs Mini", "Traxxas", "NCC-1701-A", "E01X", "WL Heli V911S", "GD00X", "Volantex V761",
  "KFPlan KF606", "Redpine", "Potensic",
};
// The array has 49 names, so the numbers 0 to 48 have one; protocolToString() uses this count as
// its bound.
constexpr int protocolNameCount = sizeof(protocolNames) / sizeof(protocolNames[0]);

}  // namespace

// The last row is the fallback of getProtocol().
const Multiprotocols multiProtocols {
  {0, 4, false, STR_SUBTYPE_FLYSKY, nullptr},
  {1, 2, false, STR_SUBTYPE_HUBSAN, "Video TX frequency"},
  {2, 5, false, STR_SUBTYPE_FRSKY, CC2500_FINE_TUNE},
  {3, 1, false, STR_SUBTYPE_HISKY, nullptr},
  {4, 1, false, STR_SUBTYPE_V2X2, nullptr},
  {5, 3, false, STR_SUBTYPE_DSM, nullptr},
  {7, 4, false, STR_SUBTYPE_YD717, nullptr},
  {8, 1, false, STR_SUBTYPE_KN, nullptr},
  {9, 1, false, STR_SUBTYPE_SYMAX, nullptr},
  {10, 4, false, STR_SUBTYPE_SLT, nullptr},
  {11, 6, false, STR_SUBTYPE_CX10, nullptr},
  {12, 1, false, STR_SUBTYPE_CG023, nullptr},
  {13, 4, false, STR_SUBTYPE_BAYANG, "Telemetry"},
  {15, 4, false, STR_SUBTYPE_MT99, nullptr},
  {16, 6, false, STR_SUBTYPE_MJXQ, CC2500_FINE_TUNE},
  {18, 1, false, STR_SUBTYPE_FY326, nullptr},
  {19, 0, true, NO_SUBTYPE, CC2500_FINE_TUNE},
  {23, 3, false, STR_SUBTYPE_HONTAI, nullptr},
  {24, 0, false, NO_SUBTYPE, "Radio output power"},
  {25, 3, true, STR_SUBTYPE_AFHDS2A, "Servo output frequency"},
  {26, 2, false, STR_SUBTYPE_Q2X2, nullptr},
  {27, 5, false, STR_SUBTYPE_WK2x01, nullptr},
  {28, 3, false, STR_SUBTYPE_Q303, nullptr},
  {31, 7, false, STR_SUBTYPE_CABELL, "Option value"},
  {33, 3, false, STR_SUBTYPE_H83D, nullptr},
  {34, 2, false, STR_SUBTYPE_CORONA, CC2500_FINE_TUNE},
  {36, 2, false, STR_SUBTYPE_HITEC, CC2500_FINE_TUNE},
  {39, 1, false, STR_SUBTYPE_BUGS_MINI, nullptr},
  {42, 2, false, STR_SUBTYPE_E01X, nullptr},
  {43, 0, false, NO_SUBTYPE, CC2500_FINE_TUNE},
  {44, 1, false, STR_SUBTYPE_GD00X, CC2500_FINE_TUNE},
  {46, 0, false, NO_SUBTYPE, CC2500_FINE_TUNE},
  {47, 1, false, STR_SUBTYPE_REDPINE, CC2500_FINE_TUNE},
  {48, 1, false, STR_SUBTYPE_POTENSIC, nullptr},
  {255, 7, true, STR_SUBTYPE_CUSTOM, "Option value"},
  {254, 0, false, NO_SUBTYPE, nullptr},
};

// Copying the list and the text makes the definition independent of the initializer list, whose
// rows are gone once the constructor of the table has finished.
Multiprotocols::MultiProtocolDefinition::MultiProtocolDefinition(const radio_mm_definition & rd) :
  protocol(rd.protocol),
  hasFailsafe(rd.hasFailsafe),
  subTypeNames(rd.subTypeNames),
  optionName(rd.optionName)
{
}

// The range is chosen by comparing the option's text, so the wording here, in getOptionMax() and
// in the table must stay identical. A row with other text, or with none, gets the full range of a
// signed byte, -128 to 127.
int Multiprotocols::MultiProtocolDefinition::getOptionMin() const
{
  if (optionName == "Radio output power")
    return -1;
  if (optionName == "Servo output frequency")
    return 0;
  return -128;
}

// Has to cover the same texts as getOptionMin(): protocol 24 gets -1 to 7, protocol 25 gets 0 to
// 70, and protocol 2, with its fine tune option, -128 to 127.
int Multiprotocols::MultiProtocolDefinition::getOptionMax() const
{
  if (optionName == "Radio output power")
    return 7;
  if (optionName == "Servo output frequency")
    return 70;
  return 127;
}

// Keeps the order of the rows, which matters because getProtocol() treats the last one as its
// fallback.
Multiprotocols::Multiprotocols(std::initializer_list<radio_mm_definition> l)
{
  for (const radio_mm_definition & rd : l)
    definitions.emplace_back(rd);
}

// A linear search that returns the first match. Protocol 6 has a name but no row, so it gets the
// last row, 254: no failsafe, no option and the single sub-type "DEFAULT". The list must not be
// empty, as back() would then have nothing to refer to. The reference stays valid as long as the
// table itself, since definitions are added only in the constructor.
const Multiprotocols::MultiProtocolDefinition & Multiprotocols::getProtocol(int protocol) const
{
  for (const MultiProtocolDefinition & definition : definitions) {
    if (definition.protocol == protocol)
      return definition;
  }
  return definitions.back();
}

QString Multiprotocols::protocolToString(int protocol, bool custom)
{
  if (custom || protocol == 255)
    return tr("Custom - proto %1)").arg(protocol);
  if (protocol < 0 || protocol >= protocolNameCount)
    return "???";
  return protocolNames[protocol];
}

QString Multiprotocols::subTypeToString(int protocol, unsigned subType)
{
  const MultiProtocolDefinition & definition = multiProtocols.getProtocol(protocol);
  if (subType >= (unsigned)definition.subTypeNames.size())
    return "???";
  // tr() takes a char pointer; the temporary byte array behind it lives until the end of this
  // statement, long enough for the lookup.
  return tr(definition.subTypeNames.at((int)subType).toLocal8Bit().constData());
}
