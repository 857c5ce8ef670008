#include "recordfixture.h"

#include "moduledata.h"
#include "multiprotocols.h"

class TestModuleData : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { registerFirmwaresOnce(); }
    // Qt Test calls this before every test function and again before every data row, so a row of
    // powerValues() that picks another firmware cannot affect the next one.
    void init() { useFirmware("kelvra-x9d+"); }

    // Dirties the protocol and the highest failsafe index used here, so a clear() that resets only
    // the first channels fails. ppmDelay is not touched beforehand: its check pins that a cleared
    // module has 0 there and not some usable default.
    void cleared()
    {
      ModuleData module;
      module.protocol = PROTO_R9M;
      module.failsafeChannels[31] = 5;
      module.clear();
      QCOMPARE(module.protocol, (int)PROTO_OFF);
      QCOMPARE(module.failsafeChannels[31], 0);
      QCOMPARE(module.ppmDelay, 0);
    }

    void protocolNames_data()
    {
      // The column is unsigned to match the argument of protocolToString(). 18 is the last named
      // value and 19 the first past it; 4000000000 would turn negative in a signed 32-bit int, so
      // it catches a bounds check made after such a conversion.
      QTest::addColumn<unsigned>("protocol");
      QTest::addColumn<QString>("name");
      QTest::newRow("off") << 0u << "OFF";
      QTest::newRow("D16") << 11u << "FrSky XJT (D16)";
      QTest::newRow("multi") << 16u << "DIY Multiprotocol Module";
      QTest::newRow("sbus") << 18u << "SBUS output at VBat";
      QTest::newRow("past") << 19u << "???";
      QTest::newRow("far past") << 4000000000u << "???";
    }

    void protocolNames()
    {
      QFETCH(unsigned, protocol);
      QFETCH(QString, name);
      QCOMPARE(ModuleData::protocolToString(protocol), name);
    }

    void multiProtocolTable()
    {
      // Number 6 has no row of its own, so the lookup ends at the fallback row, which is
      // recognised by its number 254.
      const Multiprotocols::MultiProtocolDefinition & devo = multiProtocols.getProtocol(6);
      QCOMPARE(devo.protocol, 254);
      QCOMPARE(devo.subTypeNames, QStringList{"DEFAULT"});
      QVERIFY(!devo.hasFailsafe);
      // A null name, not merely an empty one, is how a row says that the protocol has no option.
      QVERIFY(devo.optionName.isNull());
      // Without a special case the option spans a signed byte, -128 to 127. The two protocols
      // below narrow it: 25 to 0..70 and 24 to -1..7.
      QCOMPARE(devo.getOptionMin(), -128);
      QCOMPARE(devo.getOptionMax(), 127);

      const Multiprotocols::MultiProtocolDefinition & afhds2a = multiProtocols.getProtocol(25);
      QVERIFY(afhds2a.hasFailsafe);
      QCOMPARE(afhds2a.numSubTypes(), 4);
      QCOMPARE(afhds2a.getOptionMin(), 0);
      QCOMPARE(afhds2a.getOptionMax(), 70);

      const Multiprotocols::MultiProtocolDefinition & openLrs = multiProtocols.getProtocol(24);
      QCOMPARE(openLrs.getOptionMin(), -1);
      QCOMPARE(openLrs.getOptionMax(), 7);

      QCOMPARE(multiProtocols.getProtocol(255).numSubTypes(), 8);
      // A negative number must take the same fallback as an unlisted positive one and must not be
      // used as an index.
      QCOMPARE(multiProtocols.getProtocol(-5).protocol, 254);
    }

    // Every row of the table, in table order: protocols without a row fall to the last one.
    void multiProtocolRows_data()
    {
      QTest::addColumn<int>("protocol");
      QTest::addColumn<bool>("failsafe");
      QTest::addColumn<QStringList>("subTypes");
      QTest::addColumn<QString>("option");
      // QString() in the last column stands for "no option" and has to stay null: the test
      // compares isNull() as well, so writing "" here would fail.
      QTest::newRow("protocol 0") << 0 << false
                            << QStringList{"Standard", "V9x9", "V6x6", "V912", "CX20"}
                            << QString();
      QTest::newRow("protocol 1") << 1 << false
                            << QStringList{"H107", "H301", "H501"}
                            << QString("Video TX frequency");
      QTest::newRow("protocol 2") << 2 << false
                            << QStringList{"D16", "D8", "D16 8ch", "V8", "D16 EU-LBT", "D16 EU-LBT 8ch"}
                            << QString("CC2500 frequency fine tune");
      QTest::newRow("protocol 3") << 3 << false << QStringList{"Standard", "HK310"} << QString();
      QTest::newRow("protocol 4") << 4 << false << QStringList{"Standard", "JXD506"} << QString();
      QTest::newRow("protocol 5") << 5 << false
                            << QStringList{"DSM2 22ms", "DSM2 11ms", "DSMX 22ms", "DSMX 11ms"}
                            << QString();
      QTest::newRow("protocol 7") << 7 << false
                            << QStringList{"Standard", "Skywalker", "Syma X4", "XINXUN", "NIHUI"}
                            << QString();
      QTest::newRow("protocol 8") << 8 << false << QStringList{"WLtoys", "FeiLun"} << QString();
      QTest::newRow("protocol 9") << 9 << false << QStringList{"Standard", "Syma X5C"} << QString();
      QTest::newRow("protocol 10") << 10 << false
                            << QStringList{"V1 (6 Channel)", "V2 (8 Channel)", "Q100", "Q200", "MR100"}
                            << QString();
      // The "-" entry holds a position in the list. Dropping it would shift "JC3015a" from index 4
      // to 3, and the sub-type is stored as that index.
      QTest::newRow("protocol 11") << 11 << false
                            << QStringList{"Green", "Blue", "DM007", "-", "JC3015a", "JC3015b", "MK33041"}
                            << QString();
      QTest::newRow("protocol 12") << 12 << false << QStringList{"Standard", "YD829"} << QString();
      QTest::newRow("protocol 13") << 13 << false
                            << QStringList{"Standard", "H8S3D", "X16 AH", "IRDRONE", "DHD D4"}
                            << QString("Telemetry");
      QTest::newRow("protocol 15") << 15 << false << QStringList{"MT99", "H7", "YZ", "LS", "FY805"} << QString();
      QTest::newRow("protocol 16") << 16 << false
                            << QStringList{"WLH08", "X600", "X800", "H26D", "E010", "H26WH", "Phoenix"}
                            << QString("CC2500 frequency fine tune");
      QTest::newRow("protocol 18") << 18 << false << QStringList{"Standard", "FY319"} << QString();
      QTest::newRow("protocol 19") << 19 << true << QStringList{"DEFAULT"} << QString("CC2500 frequency fine tune");
      QTest::newRow("protocol 23") << 23 << false
                            << QStringList{"Standard", "JJRC X1", "X5C1 Clone", "FQ777_951"}
                            << QString();
      QTest::newRow("protocol 24") << 24 << false << QStringList{"DEFAULT"} << QString("Radio output power");
      QTest::newRow("protocol 25") << 25 << true
                            << QStringList{"PWM and IBUS", "PPM and IBUS", "PWM and SBUS", "PPM and SBUS"}
                            << QString("Servo output frequency");
      QTest::newRow("protocol 26") << 26 << false << QStringList{"Q222", "Q242", "Q282"} << QString();
      QTest::newRow("protocol 27") << 27 << false
                            << QStringList{"WK2801", "WK2401", "W6_5_1", "W6_6_1", "W6_HEL", "W6_HEL_I"}
                            << QString();
      QTest::newRow("protocol 28") << 28 << false << QStringList{"Standard", "CX35", "CX10D", "CX10WD"} << QString();
      QTest::newRow("protocol 31") << 31 << false
                            << QStringList{"Cabell V3", "Cab V3 Telem", "-", "-", "-", "-", "Set FailSafe", "Unbind"}
                            << QString("Option value");
      QTest::newRow("protocol 33") << 33 << false
                            << QStringList{"H8 Mini 3D", "H20H", "H20 Mini", "H30 Mini"}
                            << QString();
      QTest::newRow("protocol 34") << 34 << false
                            << QStringList{"Corona V1", "Corona V2", "Flydream V3"}
                            << QString("CC2500 frequency fine tune");
      QTest::newRow("protocol 36") << 36 << false
                            << QStringList{"Optima", "Optima Hub Telem", "Minima"}
                            << QString("CC2500 frequency fine tune");
      QTest::newRow("protocol 39") << 39 << false << QStringList{"Standard", "Bugs 3H"} << QString();
      QTest::newRow("protocol 42") << 42 << false << QStringList{"E012", "E015", "E016H"} << QString();
      QTest::newRow("protocol 43") << 43 << false << QStringList{"DEFAULT"} << QString("CC2500 frequency fine tune");
      QTest::newRow("protocol 44") << 44 << false
                            << QStringList{"GD V1", "GD V2"}
                            << QString("CC2500 frequency fine tune");
      QTest::newRow("protocol 46") << 46 << false << QStringList{"DEFAULT"} << QString("CC2500 frequency fine tune");
      QTest::newRow("protocol 47") << 47 << false
                            << QStringList{"Fast", "Slow"}
                            << QString("CC2500 frequency fine tune");
      QTest::newRow("protocol 48") << 48 << false << QStringList{"A20 Firefly", " - "} << QString();
      QTest::newRow("protocol 255") << 255 << true
                            << QStringList{"Subtype 0", "Subtype 1", "Subtype 2", "Subtype 3", "Subtype 4",
                                          "Subtype 5", "Subtype 6", "Subtype 7"}
                            << QString("Option value");
      // The fallback row is also found by its own number, so this row checks its contents
      // directly.
      QTest::newRow("protocol 254") << 254 << false << QStringList{"DEFAULT"} << QString();
    }

    void multiProtocolRows()
    {
      QFETCH(int, protocol);
      QFETCH(bool, failsafe);
      QFETCH(QStringList, subTypes);
      QFETCH(QString, option);
      const Multiprotocols::MultiProtocolDefinition & definition = multiProtocols.getProtocol(protocol);
      // Since a missing row is answered with row 254, this comparison is what proves that the
      // protocol really has its own entry.
      QCOMPARE(definition.protocol, protocol);
      QCOMPARE(definition.hasFailsafe, failsafe);
      QCOMPARE(definition.subTypeNames, subTypes);
      QCOMPARE(definition.optionName, option);
      // QString treats null and empty as equal in the comparison above, so the difference needs
      // its own check.
      QCOMPARE(definition.optionName.isNull(), option.isNull());
      for (int i = 0; i <= subTypes.size(); i++)
        QCOMPARE(Multiprotocols::subTypeToString(protocol, i), i < subTypes.size() ? subTypes.at(i) : QString("???"));
    }

    void multiProtocolNames_data()
    {
      QTest::addColumn<int>("protocol");
      QTest::addColumn<bool>("custom");
      QTest::addColumn<QString>("name");
      QTest::newRow("AFHDS2A") << 25 << false << "FlySky AFHDS2A";
      QTest::newRow("custom") << 3 << true << "Custom - proto 3)";
      QTest::newRow("255") << 255 << false << "Custom - proto 255)";
      QTest::newRow("last") << 48 << false << "Potensic";
      QTest::newRow("past") << 49 << false << "???";
      QTest::newRow("negative") << -1 << false << "???";
    }

    void multiProtocolNames()
    {
      QFETCH(int, protocol);
      QFETCH(bool, custom);
      QFETCH(QString, name);
      QCOMPARE(Multiprotocols::protocolToString(protocol, custom), name);
    }

    void subTypes_data()
    {
      QTest::addColumn<int>("protocol");
      QTest::addColumn<unsigned>("multiProtocol");
      QTest::addColumn<bool>("custom");
      QTest::addColumn<int>("subType");
      QTest::addColumn<QString>("name");
      // Protocol 2 lists six sub-types, indexes 0 to 5, so 4 is a valid name and 6 lies past the
      // end.
      QTest::newRow("multi frsky") << (int)PROTO_MULTIMODULE << 2u << false << 4 << "D16 EU-LBT";
      QTest::newRow("multi past") << (int)PROTO_MULTIMODULE << 2u << false << 6 << "???";
      // With the custom flag the names come from the generic "Subtype n" list and not from
      // protocol 2, which has no index 7.
      QTest::newRow("multi custom") << (int)PROTO_MULTIMODULE << 2u << true << 7 << "Subtype 7";
      // An unlisted multi protocol still has one sub-type, because the lookup falls to the row
      // whose list is just "DEFAULT".
      QTest::newRow("multi unknown protocol") << (int)PROTO_MULTIMODULE << 6u << false << 0 << "DEFAULT";
      QTest::newRow("R9M 868") << (int)PROTO_R9M << 0u << false << 2 << "868MHz";
      QTest::newRow("R9M past") << (int)PROTO_R9M << 0u << false << 4 << "???";
      QTest::newRow("PPM") << (int)PROTO_PPM << 0u << false << 0 << "???";
    }

    void subTypes()
    {
      QFETCH(int, protocol);
      QFETCH(unsigned, multiProtocol);
      QFETCH(bool, custom);
      QFETCH(int, subType);
      QFETCH(QString, name);
      ModuleData module;
      module.protocol = protocol;
      module.multiRfProtocol = multiProtocol;
      module.multiCustomProto = custom;
      module.subType = subType;
      // Called without an argument, the method reads the module's own subType; called with one, it
      // uses that value. Both paths must agree for the same number.
      QCOMPARE(module.subTypeToString(), name);
      QCOMPARE(module.subTypeToString(subType), name);
    }

    void rfProtocolName()
    {
      ModuleData module;
      module.protocol = PROTO_MULTIMODULE;
      module.multiRfProtocol = 25;
      QCOMPARE(module.rfProtocolToString(), QString("FlySky AFHDS2A"));
      // multiRfProtocol still holds 25 here. The result must change anyway, because that field
      // counts only while the protocol is the multi-module.
      module.protocol = PROTO_PPM;
      QCOMPARE(module.rfProtocolToString(), QString("???"));
    }

    void powerValues_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<unsigned>("subType");
      QTest::addColumn<bool>("flag3");
      QTest::addColumn<int>("power");
      QTest::addColumn<QString>("text");
      // The 868MHz sub-type has no power list of its own and is expected to read index 3 from the
      // FCC one.
      QTest::newRow("868 uses FCC") << "kelvra-x9d+" << (unsigned)R9M_SUBTYPE_868MHZ << false << 3 << "Auto <= 1W - 16CH";
      QTest::newRow("EU flag set") << "kelvra-x9d+" << (unsigned)R9M_SUBTYPE_EU << true << 2 << "???";
      QTest::newRow("EU flag clear") << "kelvra-x9d+" << (unsigned)R9M_SUBTYPE_EU << false << 2
                                     << "200mW - 16CH (no telemetry)";
      QTest::newRow("EU flag set low power") << "kelvra-x9d+" << (unsigned)R9M_SUBTYPE_EU << true << 1 << "25mW - 16CH";
      // The X-Lite has different lists: FCC has just index 0, and EU index 2 means 100mW where the
      // X9D+ has 200mW.
      QTest::newRow("lite FCC past") << "kelvra-xlite" << (unsigned)R9M_SUBTYPE_FCC << false << 1 << "???";
      QTest::newRow("lite FCC") << "kelvra-xlite" << (unsigned)R9M_SUBTYPE_FCC << false << 0 << "100mW - 16CH";
      QTest::newRow("lite EU") << "kelvra-xlite" << (unsigned)R9M_SUBTYPE_EU << false << 2 << "100mW - 16CH (no telemetry)";
      // The power is a signed value, so the lower bound needs a check as well as the upper one.
      QTest::newRow("negative") << "kelvra-x9d+" << (unsigned)R9M_SUBTYPE_FCC << false << -1 << "???";
    }

    void powerValues()
    {
      QFETCH(QString, firmware);
      QFETCH(unsigned, subType);
      QFETCH(bool, flag3);
      QFETCH(int, power);
      QFETCH(QString, text);
      // The pointer is kept because powerValueToString() takes the firmware as an argument; the
      // same sub-type and power give different texts on different radios.
      Firmware * fw = useFirmware(firmware);
      ModuleData module;
      module.protocol = PROTO_R9M;
      module.subType = subType;
      module.pxxRadioFlag3 = flag3;
      module.pxxPower = power;
      QCOMPARE(module.powerValueToString(fw), text);
    }

    void slotNames_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("index");
      QTest::addColumn<QString>("name");
      // Index -1 is not an error here but stands for the trainer port.
      QTest::newRow("trainer") << "kelvra-9x" << -1 << "Trainer Port";
      // On a radio with a single module the name carries no "Extra", even for index 1. The 9XR-PRO
      // rows below show the two-module case, where index 1 does.
      QTest::newRow("one module") << "kelvra-9x" << 1 << "Radio System";
      QTest::newRow("taranis internal") << "kelvra-x9d+" << 0 << "Internal Radio System";
      QTest::newRow("horus external") << "kelvra-x12s" << 1 << "External Radio Module";
      QTest::newRow("9XR-PRO first") << "kelvra-9xrpro" << 0 << "Radio System";
      QTest::newRow("9XR-PRO extra") << "kelvra-9xrpro" << 1 << "Extra Radio System";
    }

    void slotNames()
    {
      QFETCH(QString, firmware);
      QFETCH(int, index);
      QFETCH(QString, name);
      // The firmware is looked up by id, and the name must follow the pointer passed in.
      Firmware * fw = Firmware::getFirmwareForId(firmware);
      QCOMPARE(ModuleData::indexToString(index, fw), name);
    }

    void polarity()
    {
      ModuleData module;
      // A new module must already have a defined polarity, so this reads it before anything is
      // assigned.
      QCOMPARE(module.polarityToString(), QString("Negative"));
      module.ppmPulsePolarity = true;
      QCOMPARE(module.polarityToString(), QString("Positive"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The include below must stay
// after the class: it brings in the meta-object code for a Q_OBJECT class that is declared in a
// source file.
QTEST_GUILESS_MAIN(TestModuleData)
#include "tst_moduledata.moc"
