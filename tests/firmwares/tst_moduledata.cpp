#include "recordfixture.h"

#include "moduledata.h"
#include "multiprotocols.h"

class TestModuleData : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { registerFirmwaresOnce(); }
    void init() { useFirmware("kelvra-x9d+"); }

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
      const Multiprotocols::MultiProtocolDefinition & devo = multiProtocols.getProtocol(6);
      QCOMPARE(devo.protocol, 254);
      QCOMPARE(devo.subTypeNames, QStringList{"DEFAULT"});
      QVERIFY(!devo.hasFailsafe);
      QVERIFY(devo.optionName.isNull());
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
      QCOMPARE(multiProtocols.getProtocol(-5).protocol, 254);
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
      QTest::newRow("multi frsky") << (int)PROTO_MULTIMODULE << 2u << false << 4 << "D16 EU-LBT";
      QTest::newRow("multi past") << (int)PROTO_MULTIMODULE << 2u << false << 6 << "???";
      QTest::newRow("multi custom") << (int)PROTO_MULTIMODULE << 2u << true << 7 << "Subtype 7";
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
      QCOMPARE(module.subTypeToString(), name);
      QCOMPARE(module.subTypeToString(subType), name);
    }

    void rfProtocolName()
    {
      ModuleData module;
      module.protocol = PROTO_MULTIMODULE;
      module.multiRfProtocol = 25;
      QCOMPARE(module.rfProtocolToString(), QString("FlySky AFHDS2A"));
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
      QTest::newRow("868 uses FCC") << "kelvra-x9d+" << (unsigned)R9M_SUBTYPE_868MHZ << false << 3 << "Auto <= 1W - 16CH";
      QTest::newRow("EU flag set") << "kelvra-x9d+" << (unsigned)R9M_SUBTYPE_EU << true << 2 << "???";
      QTest::newRow("EU flag clear") << "kelvra-x9d+" << (unsigned)R9M_SUBTYPE_EU << false << 2
                                     << "200mW - 16CH (no telemetry)";
      QTest::newRow("EU flag set low power") << "kelvra-x9d+" << (unsigned)R9M_SUBTYPE_EU << true << 1 << "25mW - 16CH";
      QTest::newRow("lite FCC past") << "kelvra-xlite" << (unsigned)R9M_SUBTYPE_FCC << false << 1 << "???";
      QTest::newRow("lite FCC") << "kelvra-xlite" << (unsigned)R9M_SUBTYPE_FCC << false << 0 << "100mW - 16CH";
      QTest::newRow("lite EU") << "kelvra-xlite" << (unsigned)R9M_SUBTYPE_EU << false << 2 << "100mW - 16CH (no telemetry)";
      QTest::newRow("negative") << "kelvra-x9d+" << (unsigned)R9M_SUBTYPE_FCC << false << -1 << "???";
    }

    void powerValues()
    {
      QFETCH(QString, firmware);
      QFETCH(unsigned, subType);
      QFETCH(bool, flag3);
      QFETCH(int, power);
      QFETCH(QString, text);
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
      QTest::newRow("trainer") << "kelvra-9x" << -1 << "Trainer Port";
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
      Firmware * fw = Firmware::getFirmwareForId(firmware);
      QCOMPARE(ModuleData::indexToString(index, fw), name);
    }

    void polarity()
    {
      ModuleData module;
      QCOMPARE(module.polarityToString(), QString("Negative"));
      module.ppmPulsePolarity = true;
      QCOMPARE(module.polarityToString(), QString("Positive"));
    }
};

QTEST_GUILESS_MAIN(TestModuleData)
#include "tst_moduledata.moc"
