/*
 * Checks the Kelvra firmware registry against fixed expectations through the public Firmware
 * calls. Most tests are table driven: a row gives an id, Firmware::getFirmwareForId turns it into
 * a registered firmware or a variant of one, and the answer to a single query is compared with the
 * row. Tests that need the registered object itself look it up with registeredFirmware instead.
 * All tests share global state, namely the registry, the two image interface lists, the current
 * variant and the branch setting in g, so a test that changes any of it puts it back before it
 * ends. Registration has to come before every query.
 */
#include "appdata.h"
#include "eeprominterface.h"
#include "kelvrafirmware.h"
#include "kelvrainterface.h"

#include <QtTest>

// Qt Test stores row values as QVariant, so each custom type used in addColumn or QFETCH must be
// declared as a metatype. The macros have to stand at global scope and before the first use, which
// is why they come ahead of the anonymous namespace.
Q_DECLARE_METATYPE(Board::Type)
Q_DECLARE_METATYPE(Capability)
Q_DECLARE_METATYPE(PulsesProtocol)

namespace {

  // Start of the expected addresses in both download tests. It is written out here and not read
  // from the firmware, so a change of host on the firmware side makes those tests fail until this
  // text is changed too.
  const char * const BASE_URL = "https://downloads.plindrake.invalid";

  // Finds a firmware by exact id without going through getFirmwareForId, so a lookup never yields
  // a variant or the default firmware. An id that is not registered gives null; most callers pass
  // the result straight on, so their rows must name registered ids.
  Firmware * registeredFirmware(const QString & id)
  {
    for (Firmware * firmware : Firmware::getRegisteredFirmwares()) {
      if (firmware->getId() == id)
        return firmware;
    }
    return nullptr;
  }

  // Every option of a firmware's groups, "|" between groups and "," inside one.
  QString optionLayout(const Firmware * firmware)
  {
    // The text keeps the order of groups and of the options inside them, so a moved option changes
    // it as much as a missing one. For example, the groups {ppmus} and {faichoice, faimode} give
    // "ppmus|faichoice,faimode". The firmware must not be null.
    QStringList groups;
    for (const QList<Option> & group : firmware->optionGroups()) {
      QStringList names;
      for (const Option & option : group)
        names << QString::fromLatin1(option.name);
      groups << names.join(',');
    }
    return groups.join('|');
  }

  // Gives the tooltip of the first option with this name, searching the groups in order. Names are
  // C strings, so qstrcmp compares their text; == would compare addresses. A missing option gives
  // a null QString, which compares equal to an empty one, so expected tooltips in the rows must
  // not be empty.
  QString tooltipOf(const Firmware * firmware, const char * name)
  {
    for (const QList<Option> & group : firmware->optionGroups()) {
      for (const Option & option : group) {
        if (qstrcmp(option.name, name) == 0)
          return option.tooltip;
      }
    }
    return QString();
  }

}  // namespace

// Qt Test runs the private slots in the order they are declared, and calls the slot with the same
// name plus _data first to fill the rows. The order matters at both ends: registry() expects the
// state straight after registration, with the first firmware current, and
// unregisterEmptiesRegistry() tears the registry down. A new test belongs between these two.
class TestKelvraFirmware : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test calls these two by name, once before the first test and once after the last, and
    // does not count them as ordinary tests.
    void initTestCase();
    void cleanupTestCase();

    void registry();
    void registeredFirmwares_data();
    void registeredFirmwares();
    void firmwareForId_data();
    void firmwareForId();
    void variantDescription();
    void variantsAreKeptPerId();
    void variantNumber_data();
    void variantNumber();
    void optionGroups_data();
    void optionGroups();
    void optionLayouts_data();
    void optionLayouts();
    void optionTooltips_data();
    void optionTooltips();
    void languages();
    void capabilities_data();
    void capabilities();
    void baseCapabilityMatrix();
    void protocols_data();
    void protocols();
    void maxTimerStart_data();
    void maxTimerStart();
    void analogInputName();
    void downloadAddresses_data();
    void downloadAddresses();
    void downloadBranch_data();
    void downloadBranch();
    void unregisterEmptiesRegistry();
};

void TestKelvraFirmware::initTestCase()
{
  // Fills the registry once for the whole run; the tests do not register for themselves, except
  // the last one, which has to restore what it removed.
  registerKelvraFirmwares();
}

void TestKelvraFirmware::cleanupTestCase()
{
  // The last test registers again before it ends, so there is a full registry to remove here too.
  unregisterKelvraFirmwares();
}

void TestKelvraFirmware::registry()
{
  // Pins the registration order at its ends. The first firmware matters most, because registration
  // makes it both the default and the current variant, and unknown ids later resolve to it.
  const QVector<Firmware *> firmwares = Firmware::getRegisteredFirmwares();
  QCOMPARE(firmwares.size(), 16);
  QCOMPARE(firmwares.first()->getId(), QString("kelvra-x9d+"));
  QCOMPARE(firmwares.last()->getId(), QString("kelvra-mega2560"));
  // The default, the current variant and getCurrentFirmware() must all be the same object here,
  // not merely firmwares with equal ids, since the pointers are compared.
  QCOMPARE(Firmware::getDefaultVariant(), firmwares.first());
  QCOMPARE(Firmware::getCurrentVariant(), firmwares.first());
  QCOMPARE(getCurrentFirmware(), firmwares.first());
  QCOMPARE(getCurrentBoard(), Board::BOARD_TYPE_X9D_PLUS);

  // Each firmware has its own image interface, in both lists, in registration order.
  QCOMPARE(kelvraEEpromInterfaces.size(), 16);
  // Index i must mean the same firmware in both lists, so entry 3 of the interface list has to be
  // the interface of firmware 3. Registering a firmware without adding its interface at the same
  // position breaks this.
  for (int i = 0; i < firmwares.size(); i++) {
    Firmware * firmware = firmwares.at(i);
    QVERIFY(firmware->getEEpromInterface() != nullptr);
    // QCOMPARE needs both arguments to have the same type, hence the cast from the Kelvra
    // interface pointer to the base class pointer. The comparison is still one of identity.
    QCOMPARE(static_cast<EEPROMInterface *>(kelvraEEpromInterfaces.at(i)), firmware->getEEpromInterface());
    QVERIFY(eepromInterfaces.contains(firmware->getEEpromInterface()));
    // A registered firmware is its own base. Code can therefore call getFirmwareBase() on whatever
    // getFirmwareForId gave it, without asking first whether it holds a variant.
    QCOMPARE(firmware->getFirmwareBase(), firmware);
  }
}

void TestKelvraFirmware::registeredFirmwares_data()
{
  // The order column is the zero-based index in the registry, while the row names count from one,
  // so row "4" checks index 3. Inserting a firmware in the middle shifts the order of every row
  // after it.
  QTest::addColumn<int>("order");
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("name");
  QTest::addColumn<Board::Type>("board");

  QTest::newRow("1") << 0 << "kelvra-x9d+" << "FrSky Taranis X9D+" << Board::BOARD_TYPE_X9D_PLUS;
  QTest::newRow("2") << 1 << "kelvra-x9d" << "FrSky Taranis X9D" << Board::BOARD_TYPE_X9D;
  QTest::newRow("3") << 2 << "kelvra-x9e" << "FrSky Taranis X9E" << Board::BOARD_TYPE_X9E;
  QTest::newRow("4") << 3 << "kelvra-x7" << "FrSky Taranis X7 / X7S" << Board::BOARD_TYPE_X7;
  QTest::newRow("5") << 4 << "kelvra-xlite" << "FrSky Taranis X-Lite" << Board::BOARD_TYPE_X_LITE;
  QTest::newRow("6") << 5 << "kelvra-x10" << "FrSky Horus X10 / X10S" << Board::BOARD_TYPE_X10;
  QTest::newRow("7") << 6 << "kelvra-x12s" << "FrSky Horus X12S" << Board::BOARD_TYPE_X12S;
  QTest::newRow("8") << 7 << "kelvra-9xrpro" << "Turnigy 9XR-PRO" << Board::BOARD_TYPE_9XR_PRO;
  QTest::newRow("9") << 8 << "kelvra-9xr128" << "Turnigy 9XR with m128 chip" << Board::BOARD_TYPE_9X128;
  // A board does not identify a firmware: kelvra-9xr and kelvra-9x share one board type, and
  // kelvra-9xr128 and kelvra-9x128 share another. Only the id is distinct in each row.
  QTest::newRow("10") << 9 << "kelvra-9xr" << "Turnigy 9XR" << Board::BOARD_TYPE_9X;
  QTest::newRow("11") << 10 << "kelvra-9x" << "9X with stock board" << Board::BOARD_TYPE_9X;
  QTest::newRow("12") << 11 << "kelvra-9x128" << "9X with stock board and m128 chip" << Board::BOARD_TYPE_9X128;
  QTest::newRow("13") << 12 << "kelvra-ar9x" << "9X with AR9X board" << Board::BOARD_TYPE_AR9X;
  QTest::newRow("14") << 13 << "kelvra-sky9x" << "9X with Sky9x board" << Board::BOARD_TYPE_SKY9X;
  QTest::newRow("15") << 14 << "kelvra-torvek9x" << "9X with Torvek9x board" << Board::BOARD_TYPE_TORVEK9X;
  QTest::newRow("16") << 15 << "kelvra-mega2560" << "DIY MEGA2560 radio" << Board::BOARD_TYPE_MEGA2560;
}

void TestKelvraFirmware::registeredFirmwares()
{
  QFETCH(int, order);
  QFETCH(QString, id);
  QFETCH(QString, name);
  QFETCH(Board::Type, board);

  // at() asserts on an index out of range in debug builds, so the order values must stay below the
  // registry size that registry() has checked.
  const Firmware * firmware = Firmware::getRegisteredFirmwares().at(order);
  QCOMPARE(firmware->getId(), id);
  QCOMPARE(firmware->getName(), name);
  QCOMPARE(firmware->getBoard(), board);
}

void TestKelvraFirmware::firmwareForId_data()
{
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("baseId");
  QTest::addColumn<bool>("isBase");  // the registered firmware itself

  // An exact id gives the registered object itself. An id made of a registered id, a hyphen and
  // further tokens gives a variant of that firmware.
  QTest::newRow("x9d+ itself") << "kelvra-x9d+" << "kelvra-x9d+" << true;
  QTest::newRow("x9d itself") << "kelvra-x9d" << "kelvra-x9d" << true;
  // These rows cover registered ids that begin alike. The match has to end at a hyphen or at the
  // end of the id: "kelvra-x9d+-lua" belongs to kelvra-x9d+ although it also starts with
  // "kelvra-x9d", and "kelvra-9x128-frsky" must not be taken for kelvra-9x.
  QTest::newRow("x9d+ variant") << "kelvra-x9d+-lua" << "kelvra-x9d+" << false;
  QTest::newRow("x9d variant, not x9d+") << "kelvra-x9d-haptic" << "kelvra-x9d" << false;
  QTest::newRow("9x128 variant, not 9x") << "kelvra-9x128-frsky" << "kelvra-9x128" << false;
  QTest::newRow("9xr variant") << "kelvra-9xr-frsky-en" << "kelvra-9xr" << false;
  // Tokens are not checked against the options of the firmware, so an unknown one still makes a
  // variant that keeps the full id.
  QTest::newRow("unknown option token") << "kelvra-x7-whatever" << "kelvra-x7" << false;
  // An id that matches no firmware falls back to the default variant, here kelvra-x9d+, and not to
  // null. That holds for an empty id, for a near miss such as "kelvra-x99" and for a difference in
  // case only. Callers cannot tell from a non-null result that their id was known.
  QTest::newRow("empty id") << "" << "kelvra-x9d+" << true;
  QTest::newRow("foo") << "foo" << "kelvra-x9d+" << true;
  QTest::newRow("x99") << "kelvra-x99" << "kelvra-x9d+" << true;
  QTest::newRow("case differs") << "KELVRA-X7" << "kelvra-x9d+" << true;
}

void TestKelvraFirmware::firmwareForId()
{
  QFETCH(QString, id);
  QFETCH(QString, baseId);
  QFETCH(bool, isBase);

  Firmware * base = registeredFirmware(baseId);
  QVERIFY(base);
  Firmware * firmware = Firmware::getFirmwareForId(id);
  QVERIFY(firmware);
  QCOMPARE(firmware->getFirmwareBase(), base);
  QCOMPARE(firmware == base, isBase);
  // After a fallback the result carries the id of the default firmware: asking for "foo" gives
  // "kelvra-x9d+". The requested id can be expected back only from a variant, and for an exact
  // match the base check above already settles it.
  if (!isBase)
    QCOMPARE(firmware->getId(), id);
}

void TestKelvraFirmware::variantDescription()
{
  Firmware * base = registeredFirmware("kelvra-x9d+");
  Firmware * variant = Firmware::getFirmwareForId("kelvra-x9d+-lua");
  QVERIFY(variant != base);
  // A variant answers for board, name and image interface with the values of its base. The
  // interface is the same object, so one interface serves a firmware and its variants.
  QCOMPARE(variant->getBoard(), Board::BOARD_TYPE_X9D_PLUS);
  QCOMPARE(variant->getName(), base->getName());
  QCOMPARE(variant->getEEpromInterface(), base->getEEpromInterface());
  QCOMPARE(variant->getVariantNumber(), 0u);
  // Languages and option groups are not passed on from the base: a variant reports empty lists.
  // Code that offers options must go through getFirmwareBase(), or it would show none for a
  // variant id. The variant is also kept out of the registry, so walking the registry yields base
  // firmwares only.
  QVERIFY(variant->languageList().isEmpty());
  QVERIFY(variant->ttsLanguageList().isEmpty());
  QVERIFY(variant->optionGroups().isEmpty());
  QVERIFY(!Firmware::getRegisteredFirmwares().contains(variant));
}

void TestKelvraFirmware::variantsAreKeptPerId()
{
  // Asking twice for one id must give the same object, so pointers to a variant can be compared.
  // Ids that differ only in the last token, here en and de, give separate objects.
  Firmware * first = Firmware::getFirmwareForId("kelvra-x7-lua-en");
  Firmware * again = Firmware::getFirmwareForId("kelvra-x7-lua-en");
  Firmware * other = Firmware::getFirmwareForId("kelvra-x7-lua-de");
  QCOMPARE(first, again);
  QVERIFY(first != other);

  // A variant made current stays usable while it is current.
  Firmware::setCurrentVariant(other);
  QCOMPARE(getCurrentBoard(), Board::BOARD_TYPE_X7);
  QCOMPARE(getCurrentFirmware()->getId(), QString("kelvra-x7-lua-de"));
  // Puts the default back, so that later tests find the current variant as registration left it.
  Firmware::setCurrentVariant(Firmware::getDefaultVariant());
}

void TestKelvraFirmware::variantNumber_data()
{
  QTest::addColumn<QString>("id");
  // The column is unsigned because QFETCH must name exactly the stored type and QCOMPARE accepts
  // no mixed types. This is why the values carry the u suffix.
  QTest::addColumn<unsigned>("number");

  QTest::newRow("base") << "kelvra-9x" << 0u;
  // The number grows with the option tokens in the id. With gvars alone it is 1, with frsky and
  // gvars it is 3, and adding mavlink and voice brings it to 11. The row also carries ttsen and
  // en, as a full id with languages would.
  QTest::newRow("frsky gvars mavlink voice") << "kelvra-9x-frsky-gvars-mavlink-voice-ttsen-en" << 11u;
  QTest::newRow("mega frsky gvars") << "kelvra-mega2560-frsky-gvars" << 3u;
  QTest::newRow("x9d+ lua eu") << "kelvra-x9d+-lua-eu" << 0u;
  QTest::newRow("telemetrez") << "kelvra-9x128-telemetrez" << 2u;
  // Tokens must match as a whole: "nogvars" contains "gvars" but adds nothing. Empty tokens from a
  // doubled or trailing hyphen are skipped, so "kelvra-9x--gvars-" still counts its one gvars as
  // 1.
  QTest::newRow("token holding an option name counts nothing") << "kelvra-9x-nogvars" << 0u;
  QTest::newRow("empty tokens") << "kelvra-9x--gvars-" << 1u;
  // The same token can count on one firmware and not on another: gvars gives 0 on kelvra-x9d+,
  // whose option is nogvars, and 1 on kelvra-sky9x.
  QTest::newRow("option the firmware lacks") << "kelvra-x9d+-gvars" << 0u;
  QTest::newRow("sky9x gvars") << "kelvra-sky9x-gvars" << 1u;
}

void TestKelvraFirmware::variantNumber()
{
  QFETCH(QString, id);
  QFETCH(unsigned, number);

  QCOMPARE(Firmware::getFirmwareForId(id)->getVariantNumber(), number);
}

void TestKelvraFirmware::optionGroups_data()
{
  QTest::addColumn<QString>("id");
  QTest::addColumn<int>("groups");
  QTest::addColumn<int>("options");

  // Options exceed groups wherever a group holds several choices. For kelvra-x7, ten groups
  // contain twelve options, because faichoice,faimode and eu,flexr9m are pairs. These totals cover
  // all registered firmwares, while optionLayouts spells out the names for some of them, so adding
  // an option means changing both tables.
  QTest::newRow("x9d+") << "kelvra-x9d+" << 12 << 14;
  QTest::newRow("x9d") << "kelvra-x9d" << 12 << 14;
  QTest::newRow("x9e") << "kelvra-x9e" << 13 << 15;
  QTest::newRow("x7") << "kelvra-x7" << 10 << 12;
  QTest::newRow("xlite") << "kelvra-xlite" << 10 << 12;
  QTest::newRow("x10") << "kelvra-x10" << 9 << 11;
  QTest::newRow("x12s") << "kelvra-x12s" << 10 << 12;
  QTest::newRow("9xrpro") << "kelvra-9xrpro" << 14 << 16;
  QTest::newRow("9xr128") << "kelvra-9xr128" << 26 << 31;
  QTest::newRow("9xr") << "kelvra-9xr" << 31 << 36;
  QTest::newRow("9x") << "kelvra-9x" << 34 << 41;
  QTest::newRow("9x128") << "kelvra-9x128" << 28 << 35;
  QTest::newRow("ar9x") << "kelvra-ar9x" << 15 << 17;
  QTest::newRow("sky9x") << "kelvra-sky9x" << 15 << 17;
  QTest::newRow("torvek9x") << "kelvra-torvek9x" << 24 << 26;
  QTest::newRow("mega2560") << "kelvra-mega2560" << 28 << 40;
}

void TestKelvraFirmware::optionGroups()
{
  QFETCH(QString, id);
  QFETCH(int, groups);
  QFETCH(int, options);

  const Firmware * firmware = registeredFirmware(id);
  QVERIFY(firmware);
  QCOMPARE(firmware->optionGroups().size(), groups);
  int count = 0;
  for (const QList<Option> & group : firmware->optionGroups())
    count += group.size();
  QCOMPARE(count, options);
}

void TestKelvraFirmware::optionLayouts_data()
{
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("layout");

  // Options shared by the rows below; kelvra-x9d+ puts two groups of its own in front. That gives
  // 10 + 2 = 12 groups, the number expected in optionGroups. An edit to this string changes the
  // expectation for both firmwares.
  const QString taranis = "ppmus|nooverridech|faichoice,faimode|multimodule|noheli|nogvars|lua|luac|eu,flexr9m|sqt5font";
  QTest::newRow("x7") << "kelvra-x7" << taranis;
  QTest::newRow("x9d+") << "kelvra-x9d+" << "internalppm|noras|" + taranis;
  QTest::newRow("x10 has no sqt5font")
    << "kelvra-x10" << "ppmus|nooverridech|faichoice,faimode|multimodule|noheli|nogvars|lua|luac|eu,flexr9m";
  QTest::newRow("9xr128 telemetry group lacks telemetrez")
    << "kelvra-9xr128"
    << "frsky,jeti,ardupilot,nmea,mavlink|heli|templates|nosplash|nofp|nocurves|audio|voice|haptic|DSM2|ppmca|"
       "gvars|symlimits|potscroll|autosource|autoswitch|nographics|battgraph|nobold|thrtrace|pgbar|imperial|"
       "sqt5font|ppmus|nooverridech|faichoice,faimode";
  QTest::newRow("9x")
    << "kelvra-9x"
    << "frsky,telemetrez,jeti,ardupilot,nmea,mavlink|heli|templates|nosplash|nofp|nocurves|audio|voice|haptic|DSM2|"
       "ppmca|gvars|symlimits|rotenc,potscroll|sp22|autosource|autoswitch|dblkeys|nographics|battgraph|nobold|"
       "thrtrace|pgbar|imperial|nowshh|novario|nogps|nogauges|fasoffset|stickrev|sqt5font|ppmus|nooverridech|"
       "faichoice,faimode";
  QTest::newRow("9xrpro")
    << "kelvra-9xrpro"
    << "heli|gvars|potscroll|autosource|autoswitch|nographics|battgraph|nobold|sqt5font|multimodule|eu,flexr9m|"
       "ppmus|nooverridech|faichoice,faimode";
  QTest::newRow("mega2560")
    << "kelvra-mega2560"
    << "ST7565P,ST7565R,ERC12864FSF,ST7920,KS108|PWR|frsky,telemetrez,jeti,ardupilot,nmea,mavlink|PXX|DSM2,DSM2PPM|"
       "heli|templates|nofp|nocurves|sdcard|audio|WTV20,JQ6500|haptic|ppmca|gvars|symlimits|autosource|autoswitch|"
       "dblkeys|nographics|battgraph|nobold|pgbar|imperial|sqt5font|ppmus|nooverridech|faichoice,faimode";
}

void TestKelvraFirmware::optionLayouts()
{
  QFETCH(QString, id);
  QFETCH(QString, layout);

  QCOMPARE(optionLayout(registeredFirmware(id)), layout);
}

void TestKelvraFirmware::optionTooltips_data()
{
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("tooltip");

  // The same option name can carry different text on different firmwares, so a tooltip has to be
  // looked up per firmware. The comparison is case sensitive: "HELI" and "heli", or "Progress" and
  // "progress", are distinct expectations.
  QTest::newRow("x9d haptic") << "kelvra-x9d" << "haptic" << "Haptic module installed";
  QTest::newRow("9x haptic") << "kelvra-9x" << "haptic" << "Used if you have modified your radio with haptic mode";
  QTest::newRow("9xrpro heli") << "kelvra-9xrpro" << "heli" << "Enable HELI menu and cyclic mix support";
  QTest::newRow("9x heli") << "kelvra-9x" << "heli" << "Enable heli menu and cyclic mix support";
  QTest::newRow("9x pgbar") << "kelvra-9x" << "pgbar" << "EEprom write progress bar";
  QTest::newRow("9x128 pgbar") << "kelvra-9x128" << "pgbar" << "EEprom write Progress bar";
  QTest::newRow("x7 eu") << "kelvra-x7" << "eu"
                         << "Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold "
                            "after Jan 1st, 2015";
  QTest::newRow("mega WTV20") << "kelvra-mega2560" << "WTV20" << "WTV20 voice module";
}

void TestKelvraFirmware::optionTooltips()
{
  QFETCH(QString, id);
  QFETCH(QString, option);
  QFETCH(QString, tooltip);

  // constData() points into the temporary made by toLatin1(). That temporary lives until the end
  // of the full expression, which covers the call; storing the pointer in a variable first would
  // leave it dangling.
  QCOMPARE(tooltipOf(registeredFirmware(id), option.toLatin1().constData()), tooltip);
}

void TestKelvraFirmware::languages()
{
  // Uses the registered firmware, since a variant would report empty lists. Joining the codes
  // checks their order too. The two lists differ: voice has hu and sk, which the menu list lacks,
  // so 12 codes stand against 10.
  const Firmware * firmware = registeredFirmware("kelvra-x12s");
  QStringList menu, voice;
  for (const char * code : firmware->languageList())
    menu << code;
  for (const char * code : firmware->ttsLanguageList())
    voice << code;
  QCOMPARE(menu.join(','), QString("en,cz,de,es,fr,it,nl,pl,pt,se"));
  QCOMPARE(voice.join(','), QString("en,cz,de,es,fr,hu,it,nl,pl,pt,se,sk"));
}

void TestKelvraFirmware::capabilities_data()
{
  QTest::addColumn<QString>("id");
  QTest::addColumn<Capability>("capability");
  QTest::addColumn<int>("value");

  // Each row asks one capability of one id. Option tokens in the id take part in the answer, so
  // many rows come in pairs, with and without a token, to show what the token changes.
  QTest::newRow("models x12s") << "kelvra-x12s" << CAP_MODELS << 0;
  QTest::newRow("models x9d+") << "kelvra-x9d+" << CAP_MODELS << 60;
  QTest::newRow("models sky9x") << "kelvra-sky9x" << CAP_MODELS << 60;
  QTest::newRow("models 9x") << "kelvra-9x" << CAP_MODELS << 16;
  QTest::newRow("models 9x128") << "kelvra-9x128" << CAP_MODELS << 30;
  QTest::newRow("models mega") << "kelvra-mega2560" << CAP_MODELS << 30;
  QTest::newRow("name length x12s") << "kelvra-x12s" << CAP_MODEL_NAME_LENGTH << 15;
  QTest::newRow("name length x9e") << "kelvra-x9e" << CAP_MODEL_NAME_LENGTH << 12;
  QTest::newRow("name length x7") << "kelvra-x7" << CAP_MODEL_NAME_LENGTH << 10;
  QTest::newRow("flight modes mega") << "kelvra-mega2560" << CAP_FLIGHT_MODES << 6;
  QTest::newRow("flight modes 9x128") << "kelvra-9x128" << CAP_FLIGHT_MODES << 5;
  QTest::newRow("flight modes xlite") << "kelvra-xlite" << CAP_FLIGHT_MODES << 9;
  // A token has an effect only where the firmware heeds it: imperial gives 1 on kelvra-9x and
  // leaves kelvra-sky9x at 0.
  QTest::newRow("imperial 9x") << "kelvra-9x-imperial" << CAP_IMPERIAL_UNITS << 1;
  QTest::newRow("imperial sky9x") << "kelvra-sky9x-imperial" << CAP_IMPERIAL_UNITS << 0;
  QTest::newRow("timer name x7") << "kelvra-x7" << CAP_TIMER_NAME_LENGTH << 3;
  QTest::newRow("timer name xlite") << "kelvra-xlite" << CAP_TIMER_NAME_LENGTH << 3;
  QTest::newRow("timer name x9d") << "kelvra-x9d" << CAP_TIMER_NAME_LENGTH << 8;
  QTest::newRow("timer name x10") << "kelvra-x10" << CAP_TIMER_NAME_LENGTH << 8;
  QTest::newRow("timer name sky9x") << "kelvra-sky9x" << CAP_TIMER_NAME_LENGTH << 3;
  QTest::newRow("timer name 9x") << "kelvra-9x" << CAP_TIMER_NAME_LENGTH << 0;
  QTest::newRow("voice tracks 9x") << "kelvra-9x" << CAP_NUMBERED_VOICE_TRACKS << 1;
  QTest::newRow("voice tracks x7") << "kelvra-x7" << CAP_NUMBERED_VOICE_TRACKS << 0;
  QTest::newRow("voice file x9d+") << "kelvra-x9d+" << CAP_VOICE_FILE_NAME_LENGTH << 8;
  QTest::newRow("voice file x12s") << "kelvra-x12s" << CAP_VOICE_FILE_NAME_LENGTH << 6;
  QTest::newRow("special functions 9x") << "kelvra-9x" << CAP_CUSTOM_FUNCTIONS << 16;
  QTest::newRow("special functions 9x128") << "kelvra-9x128" << CAP_CUSTOM_FUNCTIONS << 24;
  QTest::newRow("special functions sky9x") << "kelvra-sky9x" << CAP_CUSTOM_FUNCTIONS << 64;
  QTest::newRow("override x9d+") << "kelvra-x9d+" << CAP_OVERRIDE_CHANNEL_FUNCTIONS << 1;
  QTest::newRow("override nooverridech") << "kelvra-9x-nooverridech" << CAP_OVERRIDE_CHANNEL_FUNCTIONS << 0;
  QTest::newRow("rotary torvek") << "kelvra-torvek9x" << CAP_ROTARY_ENCODERS << 2;
  QTest::newRow("rotary ar9x") << "kelvra-ar9x" << CAP_ROTARY_ENCODERS << 1;
  QTest::newRow("rotary x9d+") << "kelvra-x9d+" << CAP_ROTARY_ENCODERS << 0;
  QTest::newRow("channel name x7") << "kelvra-x7" << CAP_CHANNEL_NAME_LENGTH << 4;
  QTest::newRow("channel name x9e") << "kelvra-x9e" << CAP_CHANNEL_NAME_LENGTH << 6;
  QTest::newRow("channel name 9x") << "kelvra-9x" << CAP_CHANNEL_NAME_LENGTH << 0;
  QTest::newRow("trims range") << "kelvra-9x" << CAP_TRIMS_RANGE << 125;
  QTest::newRow("extended trims range") << "kelvra-x12s" << CAP_EXTENDED_TRIMS_RANGE << 500;
  QTest::newRow("curves x7") << "kelvra-x7" << CAP_CURVES << 16;
  QTest::newRow("curves xlite") << "kelvra-xlite" << CAP_CURVES << 16;
  QTest::newRow("curves x9d+") << "kelvra-x9d+" << CAP_CURVES << 32;
  QTest::newRow("curves sky9x") << "kelvra-sky9x" << CAP_CURVES << 16;
  QTest::newRow("curves 9x") << "kelvra-9x" << CAP_CURVES << 8;
  QTest::newRow("contrast max x7") << "kelvra-x7" << CAP_CONTRAST_MAX << 30;
  QTest::newRow("contrast max x9d") << "kelvra-x9d" << CAP_CONTRAST_MAX << 45;
  QTest::newRow("contrast min x9d+") << "kelvra-x9d+" << CAP_CONTRAST_MIN << 0;
  QTest::newRow("contrast min x12s") << "kelvra-x12s" << CAP_CONTRAST_MIN << 10;
  // Haptic is built in on some boards and optional on others. kelvra-x9d reports it only with the
  // haptic token, while kelvra-x9d+, kelvra-x9e and kelvra-mega2560 report it with none.
  QTest::newRow("haptic x9d") << "kelvra-x9d" << CAP_HAPTIC << 0;
  QTest::newRow("haptic x9d with haptic") << "kelvra-x9d-haptic" << CAP_HAPTIC << 1;
  QTest::newRow("haptic x9d+") << "kelvra-x9d+" << CAP_HAPTIC << 1;
  QTest::newRow("haptic x9e") << "kelvra-x9e" << CAP_HAPTIC << 1;
  QTest::newRow("haptic mega") << "kelvra-mega2560" << CAP_HAPTIC << 1;
  QTest::newRow("haptic 9x") << "kelvra-9x" << CAP_HAPTIC << 0;
  QTest::newRow("haptic 9x128 with haptic") << "kelvra-9x128-haptic" << CAP_HAPTIC << 1;
  QTest::newRow("trainer port xlite") << "kelvra-xlite" << CAP_MODEL_TRAINER_PORT << 0;
  QTest::newRow("trainer port x7") << "kelvra-x7" << CAP_MODEL_TRAINER_PORT << 1;
  QTest::newRow("no dr expo sky9x") << "kelvra-sky9x" << CAP_MIX_NO_DR_EXPO << 1;
  QTest::newRow("no dr expo x7") << "kelvra-x7" << CAP_MIX_NO_DR_EXPO << 0;
  QTest::newRow("display type sky9x") << "kelvra-sky9x" << CAP_DISPLAY_TYPE << 1;
  QTest::newRow("display type ar9x") << "kelvra-ar9x" << CAP_DISPLAY_TYPE << 0;
  // On kelvra-9x telemetry is absent until a telemetry token is given; frsky and telemetrez both
  // raise it from 0 to 7. The last three rows of this group get 7 from the plain id.
  QTest::newRow("telemetry 9x") << "kelvra-9x" << CAP_TELEMETRY << 0;
  QTest::newRow("telemetry 9x frsky") << "kelvra-9x-frsky" << CAP_TELEMETRY << 7;
  QTest::newRow("telemetry 9x telemetrez") << "kelvra-9x-telemetrez" << CAP_TELEMETRY << 7;
  QTest::newRow("telemetry 9x128") << "kelvra-9x128" << CAP_TELEMETRY << 0;
  QTest::newRow("telemetry mega") << "kelvra-mega2560" << CAP_TELEMETRY << 7;
  QTest::newRow("telemetry sky9x") << "kelvra-sky9x" << CAP_TELEMETRY << 7;
  QTest::newRow("telemetry x9d+") << "kelvra-x9d+" << CAP_TELEMETRY << 7;
  // Options work in two directions. kelvra-x9d+ has heli unless noheli removes it, while kelvra-9x
  // and kelvra-sky9x need the heli token to get it. The gvars rows follow the same pattern with
  // counts: the token lifts 0 to 5 on kelvra-9x and to 9 on kelvra-sky9x, and nogvars drops 9 to 0
  // on kelvra-x10.
  QTest::newRow("heli x9d+") << "kelvra-x9d+" << CAP_HELI << 1;
  QTest::newRow("heli x9d+ noheli") << "kelvra-x9d+-noheli" << CAP_HELI << 0;
  QTest::newRow("heli 9x") << "kelvra-9x" << CAP_HELI << 0;
  QTest::newRow("heli 9x heli") << "kelvra-9x-heli" << CAP_HELI << 1;
  QTest::newRow("heli sky9x heli") << "kelvra-sky9x-heli" << CAP_HELI << 1;
  QTest::newRow("gvars sky9x") << "kelvra-sky9x" << CAP_GVARS << 0;
  QTest::newRow("gvars sky9x gvars") << "kelvra-sky9x-gvars" << CAP_GVARS << 9;
  QTest::newRow("gvars 9x") << "kelvra-9x" << CAP_GVARS << 0;
  QTest::newRow("gvars 9x gvars") << "kelvra-9x-gvars" << CAP_GVARS << 5;
  QTest::newRow("gvars x10") << "kelvra-x10" << CAP_GVARS << 9;
  QTest::newRow("gvars x10 nogvars") << "kelvra-x10-nogvars" << CAP_GVARS << 0;
  QTest::newRow("gvars per mode 9x128") << "kelvra-9x128" << CAP_GVARS_PER_FLIGHT_MODE << 0;
  QTest::newRow("gvars per mode mega") << "kelvra-mega2560" << CAP_GVARS_PER_FLIGHT_MODE << 1;
  QTest::newRow("telemetry screens x10") << "kelvra-x10" << CAP_TELEMETRY_SCREENS << 0;
  QTest::newRow("telemetry screens x7") << "kelvra-x7" << CAP_TELEMETRY_SCREENS << 4;
  QTest::newRow("telemetry screens 9x") << "kelvra-9x" << CAP_TELEMETRY_SCREENS << 2;
  QTest::newRow("telemetry columns x12s") << "kelvra-x12s" << CAP_TELEMETRY_COLUMNS << 3;
  QTest::newRow("telemetry columns x7") << "kelvra-x7" << CAP_TELEMETRY_COLUMNS << 2;
  QTest::newRow("modules 9x") << "kelvra-9x" << CAP_NUM_MODULES << 1;
  QTest::newRow("modules sky9x") << "kelvra-sky9x" << CAP_NUM_MODULES << 2;
  // flexr9m switches its capability on, whereas kelvra-xlite reports the lite one by itself and
  // loses it with stdr9m.
  QTest::newRow("r9m flex") << "kelvra-x9d+-flexr9m" << CAP_R9M_FLEX << 1;
  QTest::newRow("r9m lite xlite") << "kelvra-xlite" << CAP_R9M_LITE << 1;
  QTest::newRow("r9m lite xlite stdr9m") << "kelvra-xlite-stdr9m" << CAP_R9M_LITE << 0;
  QTest::newRow("r9m lite x7") << "kelvra-x7" << CAP_R9M_LITE << 0;
  // The range is 500 on kelvra-x9d without any token; kelvra-9x has 0 and needs ppmca to reach
  // 125.
  QTest::newRow("ppm centre x9d") << "kelvra-x9d" << CAP_PPM_CENTER_RANGE << 500;
  QTest::newRow("ppm centre 9x") << "kelvra-9x" << CAP_PPM_CENTER_RANGE << 0;
  QTest::newRow("ppm centre 9x ppmca") << "kelvra-9x-ppmca" << CAP_PPM_CENTER_RANGE << 125;
  QTest::newRow("ppm centre sky9x ppmca") << "kelvra-sky9x-ppmca" << CAP_PPM_CENTER_RANGE << 125;
  QTest::newRow("ppm us") << "kelvra-x7-ppmus" << CAP_PPM_UNIT_MICROSECONDS << 1;
  QTest::newRow("slow scale 9x") << "kelvra-9x" << CAP_SLOW_SCALE << 2;
  QTest::newRow("slow range x7") << "kelvra-x7" << CAP_SLOW_RANGE << 250;
  QTest::newRow("sd logs 9x") << "kelvra-9x" << CAP_SD_LOGS << 0;
  QTest::newRow("sd logs torvek") << "kelvra-torvek9x" << CAP_SD_LOGS << 1;
  QTest::newRow("lcd width x12s") << "kelvra-x12s" << CAP_LCD_WIDTH << 480;
  QTest::newRow("lcd width x9e") << "kelvra-x9e" << CAP_LCD_WIDTH << 212;
  QTest::newRow("lcd width xlite") << "kelvra-xlite" << CAP_LCD_WIDTH << 128;
  QTest::newRow("lcd height x10") << "kelvra-x10" << CAP_LCD_HEIGHT << 272;
  QTest::newRow("lcd depth x9d") << "kelvra-x9d" << CAP_LCD_DEPTH << 4;
  QTest::newRow("lcd depth 9x") << "kelvra-9x" << CAP_LCD_DEPTH << 1;
  QTest::newRow("top lcd x9e") << "kelvra-x9e" << CAP_TOP_LCD << 1;
  QTest::newRow("top lcd x9d+") << "kelvra-x9d+" << CAP_TOP_LCD << 0;
  QTest::newRow("inputs 9x") << "kelvra-9x" << CAP_INPUTS << 0;
  QTest::newRow("inputs sky9x") << "kelvra-sky9x" << CAP_INPUTS << 32;
  QTest::newRow("input name x7") << "kelvra-x7" << CAP_INPUT_NAME_LENGTH << 3;
  QTest::newRow("input name x10") << "kelvra-x10" << CAP_INPUT_NAME_LENGTH << 4;
  QTest::newRow("input sources 9x128") << "kelvra-9x128" << CAP_INPUT_SOURCES << 0;
  QTest::newRow("input sources torvek") << "kelvra-torvek9x" << CAP_INPUT_SOURCES << 1;
  // Either lua or luac is enough for 7 on the boards that support scripts. On kelvra-sky9x the lua
  // token changes nothing and the answer stays 0.
  QTest::newRow("lua x9d+") << "kelvra-x9d+" << CAP_LUA_SCRIPTS << 0;
  QTest::newRow("lua x9d+ luac") << "kelvra-x9d+-luac" << CAP_LUA_SCRIPTS << 7;
  QTest::newRow("lua x12s lua") << "kelvra-x12s-lua" << CAP_LUA_SCRIPTS << 7;
  QTest::newRow("lua sky9x lua") << "kelvra-sky9x-lua" << CAP_LUA_SCRIPTS << 0;
  QTest::newRow("lua outputs x7") << "kelvra-x7" << CAP_LUA_OUTPUTS << 6;
  QTest::newRow("fas offset 9x") << "kelvra-9x" << CAP_FAS_OFFSET << 0;
  QTest::newRow("fas offset 9x128") << "kelvra-9x128" << CAP_FAS_OFFSET << 1;
  // These values are bit masks: the one for kelvra-9x128 is 0x8003, which is the 3 of kelvra-9x
  // combined with the 0x8000 that kelvra-x9e reports alone. Compare them as masks, not as sizes.
  QTest::newRow("simulator 9x") << "kelvra-9x" << CAP_SIMULATOR_VARIANT << 3;
  QTest::newRow("simulator 9x128") << "kelvra-9x128" << CAP_SIMULATOR_VARIANT << 0x8003;
  QTest::newRow("simulator x9e") << "kelvra-x9e" << CAP_SIMULATOR_VARIANT << 0x8000;
  QTest::newRow("simulator x7") << "kelvra-x7" << CAP_SIMULATOR_VARIANT << 0x4000;
  QTest::newRow("simulator xlite") << "kelvra-xlite" << CAP_SIMULATOR_VARIANT << 0x2000;
  QTest::newRow("simulator x9d+") << "kelvra-x9d+" << CAP_SIMULATOR_VARIANT << 0;
  QTest::newRow("mavlink") << "kelvra-9x-mavlink" << CAP_MAVLINK << 1;
  QTest::newRow("no mavlink") << "kelvra-9x" << CAP_MAVLINK << 0;
  QTest::newRow("battery meter 9x") << "kelvra-9x" << CAP_BATTERY_METER_RANGE << 0;
  QTest::newRow("battery meter 9x battgraph") << "kelvra-9x-battgraph" << CAP_BATTERY_METER_RANGE << 1;
  QTest::newRow("battery meter x7") << "kelvra-x7" << CAP_BATTERY_METER_RANGE << 1;
  QTest::newRow("dangerous") << "kelvra-x9d+-danger" << CAP_DANGEROUS_FUNCTIONS << 1;
  QTest::newRow("categories x10") << "kelvra-x10" << CAP_MODEL_CATEGORIES << 1;
  QTest::newRow("categories x9d+") << "kelvra-x9d+" << CAP_MODEL_CATEGORIES << 0;
  QTest::newRow("reserved") << "kelvra-x9d+" << CAP_RESERVED_16 << 0;
  // Numbers outside the enum must give 0 and not reach a real entry. 106 is the first value past
  // the end, since the matrix in baseCapabilityMatrix numbers the capabilities 0 to 105.
  QTest::newRow("past the last") << "kelvra-x9d+" << Capability(106) << 0;
  QTest::newRow("negative") << "kelvra-9x" << Capability(-1) << 0;
}

void TestKelvraFirmware::capabilities()
{
  QFETCH(QString, id);
  QFETCH(Capability, capability);
  QFETCH(int, value);

  QCOMPARE(Firmware::getFirmwareForId(id)->getCapability(capability), value);
}

void TestKelvraFirmware::baseCapabilityMatrix()
{
  // Every capability of the base firmware of eight boards.
  const char * const ids[] = {"kelvra-9x",  "kelvra-9x128", "kelvra-sky9x", "kelvra-x7",
                              "kelvra-x9d+", "kelvra-x9e",   "kelvra-x12s",  "kelvra-xlite"};
  // Capabilities are given as plain numbers, so the table also pins the numeric value of each
  // enumerator: inserting one in the middle shifts the answers and fails the test. Column n of
  // values belongs to ids[n]. In row 13, for instance, kelvra-9x must give 16 and kelvra-9x128
  // must give 24.
  struct Row {
    int capability;
    int values[8];
  };
  // A row with fewer than eight values compiles, and the rest become 0. Adding a board therefore
  // means extending ids, the array size in Row, the loop bound below and every row together.
  const Row rows[] = {
    {0, {16, 30, 60, 60, 60, 60, 0, 60}},
    {1, {10, 10, 10, 10, 12, 12, 15, 10}},
    {2, {5, 5, 9, 9, 9, 9, 9, 9}},
    {3, {6, 6, 6, 10, 10, 10, 10, 10}},
    {4, {1, 1, 1, 1, 1, 1, 1, 1}},
    {5, {0, 0, 0, 0, 0, 0, 0, 0}},
    {6, {32, 32, 64, 64, 64, 64, 64, 64}},
    {7, {2, 2, 3, 3, 3, 3, 3, 3}},
    {8, {0, 0, 3, 3, 8, 8, 8, 3}},
    {9, {1, 1, 0, 0, 0, 0, 0, 0}},
    {10, {0, 0, 6, 6, 8, 8, 6, 6}},
    {11, {0, 0, 1, 1, 1, 1, 1, 1}},
    {12, {0, 0, 0, 0, 1, 1, 1, 0}},
    {13, {16, 24, 64, 64, 64, 64, 64, 64}},
    {14, {1, 1, 1, 1, 1, 1, 1, 1}},
    {15, {12, 12, 64, 64, 64, 64, 64, 64}},
    {16, {0, 0, 0, 0, 0, 0, 0, 0}},
    {17, {0, 0, 0, 0, 0, 0, 0, 0}},
    {18, {0, 0, 1, 1, 1, 1, 1, 1}},
    {19, {0, 0, 1, 0, 0, 0, 0, 0}},
    {20, {16, 16, 32, 32, 32, 32, 32, 32}},
    {21, {0, 0, 4, 4, 6, 6, 6, 4}},
    {22, {0, 0, 0, 0, 0, 0, 0, 0}},
    {23, {125, 125, 125, 125, 125, 125, 125, 125}},
    {24, {500, 500, 500, 500, 500, 500, 500, 500}},
    {25, {8, 8, 16, 16, 32, 32, 32, 16}},
    {26, {104, 104, 512, 512, 512, 512, 512, 512}},
    {27, {245, 245, 500, 500, 500, 500, 500, 500}},
    {28, {0, 0, 0, 0, 0, 0, 0, 0}},
    {29, {0, 0, 0, 0, 0, 0, 0, 0}},
    {30, {1, 1, 1, 1, 1, 1, 1, 1}},
    {31, {7, 7, 23, 23, 23, 23, 23, 23}},
    {32, {45, 45, 45, 30, 45, 45, 45, 30}},
    {33, {10, 10, 10, 10, 0, 0, 10, 10}},
    {34, {0, 0, 1, 1, 1, 1, 1, 1}},
    {35, {1, 1, 0, 0, 0, 0, 0, 0}},
    {36, {0, 0, 0, 1, 1, 1, 1, 0}},
    {37, {0, 0, 6, 6, 8, 8, 6, 6}},
    {38, {1, 1, 1, 0, 0, 0, 0, 0}},
    {39, {0, 0, 6, 6, 8, 8, 6, 6}},
    {40, {0, 0, 1, 1, 1, 1, 1, 1}},
    {41, {1, 1, 1, 1, 1, 1, 1, 1}},
    {42, {0, 0, 1, 1, 1, 1, 1, 1}},
    {43, {0, 0, 1, 1, 1, 1, 1, 1}},
    {44, {1, 1, 1, 1, 1, 1, 1, 1}},
    {45, {0, 0, 1, 0, 0, 0, 0, 0}},
    {46, {0, 0, 0, 0, 0, 0, 0, 0}},
    {47, {40, 40, 40, 40, 40, 40, 40, 40}},
    {48, {0, 0, 7, 7, 7, 7, 7, 7}},
    {49, {0, 0, 0, 0, 0, 0, 0, 0}},
    {50, {0, 0, 0, 0, 0, 0, 0, 0}},
    {51, {0, 0, 0, 1, 1, 1, 1, 1}},
    {52, {0, 0, 0, 9, 9, 9, 9, 9}},
    {53, {1, 1, 1, 1, 1, 1, 1, 1}},
    {54, {0, 0, 0, 0, 0, 0, 0, 0}},
    {55, {0, 0, 1, 1, 1, 1, 1, 1}},
    {56, {0, 0, 3, 3, 3, 3, 3, 3}},
    {57, {0, 0, 0, 1, 1, 1, 1, 1}},
    {58, {2, 2, 4, 4, 4, 4, 0, 4}},
    {59, {2, 2, 2, 2, 3, 3, 3, 2}},
    {60, {8, 8, 32, 32, 32, 32, 32, 32}},
    {61, {1, 1, 1, 1, 1, 1, 1, 1}},
    {62, {0, 0, 1, 1, 1, 1, 1, 1}},
    {63, {0, 0, 32, 32, 32, 32, 32, 32}},
    {64, {0, 0, 1, 1, 1, 1, 1, 1}},
    {65, {1, 1, 2, 2, 2, 2, 2, 2}},
    {66, {0, 0, 0, 0, 0, 0, 0, 0}},
    {67, {0, 0, 0, 0, 0, 0, 0, 1}},
    {68, {0, 0, 0, 500, 500, 500, 500, 500}},
    {69, {0, 0, 0, 0, 0, 0, 0, 0}},
    {70, {1, 1, 1, 1, 1, 1, 1, 1}},
    {71, {0, 0, 0, 0, 0, 0, 0, 0}},
    {72, {0, 0, 1, 1, 1, 1, 1, 1}},
    {73, {0, 0, 1, 1, 1, 1, 1, 1}},
    {74, {0, 0, 0, 0, 0, 0, 0, 0}},
    {75, {2, 2, 10, 10, 10, 10, 10, 10}},
    {76, {15, 15, 250, 250, 250, 250, 250, 250}},
    {77, {0, 0, 1, 1, 1, 1, 1, 1}},
    {78, {0, 0, 1, 1, 1, 1, 1, 1}},
    {79, {0, 0, 0, 0, 0, 0, 0, 0}},
    {80, {128, 128, 128, 128, 212, 212, 480, 128}},
    {81, {64, 64, 64, 64, 64, 64, 272, 64}},
    {82, {1, 1, 1, 1, 4, 4, 16, 1}},
    {83, {0, 0, 0, 0, 0, 0, 0, 0}},
    {84, {0, 0, 1, 1, 1, 1, 1, 1}},
    {85, {0, 0, 0, 0, 0, 1, 0, 0}},
    {86, {0, 0, 64, 64, 64, 64, 64, 64}},
    {87, {0, 0, 32, 32, 32, 32, 32, 32}},
    {88, {3, 3, 3, 3, 4, 4, 4, 3}},
    {89, {8, 8, 16, 16, 16, 16, 16, 16}},
    {90, {0, 0, 1, 1, 1, 1, 1, 1}},
    {91, {0, 0, 1, 1, 1, 1, 1, 1}},
    {92, {0, 0, 0, 0, 0, 0, 0, 0}},
    {93, {0, 0, 0, 0, 0, 0, 0, 0}},
    {94, {0, 0, 0, 6, 6, 6, 6, 6}},
    {95, {0, 0, 0, 0, 0, 0, 0, 0}},
    {96, {0, 0, 1, 1, 1, 1, 1, 1}},
    {97, {0, 1, 1, 1, 1, 1, 1, 1}},
    {98, {0, 0, 1, 1, 1, 1, 1, 1}},
    {99, {0x0003, 0x8003, 0, 0x4000, 0, 0x8000, 0, 0x2000}},
    {100, {0, 0, 0, 0, 0, 0, 0, 0}},
    {101, {0, 0, 0, 1, 1, 1, 1, 1}},
    {102, {0, 0, 0, 1, 1, 1, 1, 1}},
    {103, {0, 0, 0, 1, 1, 1, 1, 1}},
    {104, {0, 0, 0, 0, 0, 0, 0, 0}},
    {105, {0, 0, 0, 0, 0, 0, 1, 0}},
  };
  // Fails as soon as a capability is added to or removed from the enum without a matching row
  // here. It compares only the count, so a new row must also carry the right number.
  QCOMPARE(int(sizeof(rows) / sizeof(rows[0])), int(CAP_COUNT));
  for (const Row & row : rows) {
    for (int board = 0; board < 8; board++) {
      // The ids have no option tokens, so each lookup gives the registered firmware and the values
      // show its state without options.
      const int value = Firmware::getFirmwareForId(ids[board])->getCapability(Capability(row.capability));
      // QCOMPARE prints only the two values, and a failure leaves the function at once. The
      // warning before it names the firmware and capability, which would otherwise be unknown in a
      // test without named rows.
      if (value != row.values[board])
        qWarning("%s capability %d", ids[board], row.capability);
      QCOMPARE(value, row.values[board]);
    }
  }
}

void TestKelvraFirmware::protocols_data()
{
  QTest::addColumn<QString>("id");
  QTest::addColumn<PulsesProtocol>("protocol");
  QTest::addColumn<int>("port");
  QTest::addColumn<bool>("available");

  // addRow takes a printf-style format, which gives each generated row a distinct name. PROTO_OFF
  // on port 0 is a choice on these seven radios but not on the four in the next loop.
  for (const char * id : {"kelvra-x9d+", "kelvra-x9d", "kelvra-x9e", "kelvra-x7", "kelvra-xlite", "kelvra-x10", "kelvra-x12s"})
    QTest::addRow("off on %s", id) << QString(id) << PROTO_OFF << 0 << true;
  for (const char * id : {"kelvra-9x", "kelvra-mega2560", "kelvra-sky9x", "kelvra-9xrpro"})
    QTest::addRow("no off on %s", id) << QString(id) << PROTO_OFF << 0 << false;

  // Port 0 is the internal module on these radios, 1 the external one and -1 the trainer port. A
  // token can close a protocol or open one: eu takes D8 away from kelvra-x9d, and internalppm
  // allows PPM on port 0, where it is otherwise refused.
  QTest::newRow("x9d d8") << "kelvra-x9d" << PROTO_XJT_D8 << 0 << true;
  QTest::newRow("x9d eu d8") << "kelvra-x9d-eu" << PROTO_XJT_D8 << 0 << false;
  QTest::newRow("x9d ppm internal") << "kelvra-x9d" << PROTO_PPM << 0 << false;
  QTest::newRow("x9d internalppm") << "kelvra-x9d-internalppm" << PROTO_PPM << 0 << true;
  QTest::newRow("x9d r9m internal") << "kelvra-x9d" << PROTO_R9M << 0 << false;
  QTest::newRow("x12s crossfire external") << "kelvra-x12s" << PROTO_CROSSFIRE << 1 << true;
  QTest::newRow("x12s silverlit external") << "kelvra-x12s" << PROTO_SILVERLIT_A << 1 << false;
  QTest::newRow("x12s djt external") << "kelvra-x12s" << PROTO_DJT << 1 << false;
  QTest::newRow("x12s off external") << "kelvra-x12s" << PROTO_OFF << 1 << true;
  // multimodule opens its protocol on the external port only; the internal port of kelvra-x7 still
  // refuses it with the same token.
  QTest::newRow("x7 multi external") << "kelvra-x7" << PROTO_MULTIMODULE << 1 << false;
  QTest::newRow("x7 multimodule external") << "kelvra-x7-multimodule" << PROTO_MULTIMODULE << 1 << true;
  QTest::newRow("x7 multimodule internal") << "kelvra-x7-multimodule" << PROTO_MULTIMODULE << 0 << false;
  QTest::newRow("x7 trainer ppm") << "kelvra-x7" << PROTO_PPM << -1 << true;
  QTest::newRow("x7 trainer sbus") << "kelvra-x7" << PROTO_SBUS << -1 << false;
  // A port that the board does not have gives false even for PPM, which kelvra-x7 accepts on its
  // trainer port.
  QTest::newRow("x7 port 2") << "kelvra-x7" << PROTO_PPM << 2 << false;
  QTest::newRow("9x ppm trainer") << "kelvra-9x" << PROTO_PPM << -1 << true;
  // On kelvra-9x the answer for PPMSIM does not depend on the port, so even port 5 is accepted.
  QTest::newRow("9x ppmsim any port") << "kelvra-9x" << PROTO_PPMSIM << 5 << true;
  QTest::newRow("9x d16") << "kelvra-9x" << PROTO_XJT_D16 << 0 << false;
  // On kelvra-sky9x the port numbers mean something else than on the radios above: port 0 takes
  // R9M, port 1 is a second output that accepts PPM but not DSM2, and -1 refuses PPM.
  QTest::newRow("sky9x ppm trainer") << "kelvra-sky9x" << PROTO_PPM << -1 << false;
  QTest::newRow("sky9x r9m") << "kelvra-sky9x" << PROTO_R9M << 0 << true;
  QTest::newRow("sky9x ppm second") << "kelvra-sky9x" << PROTO_PPM << 1 << true;
  QTest::newRow("sky9x dsm2 second") << "kelvra-sky9x" << PROTO_DSM2 << 1 << false;
  QTest::newRow("sky9x multi") << "kelvra-ar9x" << PROTO_MULTIMODULE << 0 << false;
  QTest::newRow("sky9x multimodule") << "kelvra-ar9x-multimodule" << PROTO_MULTIMODULE << 0 << true;
  // A protocol number outside the enum, whether just past the end, far past it or negative, must
  // be answered with false.
  QTest::newRow("protocol past the last") << "kelvra-x9d+" << PulsesProtocol(19) << 1 << false;
  QTest::newRow("negative protocol") << "kelvra-x9d+" << PulsesProtocol(-1) << 1 << false;
  QTest::newRow("protocol far past the last") << "kelvra-9x" << PulsesProtocol(1000) << 0 << false;
}

void TestKelvraFirmware::protocols()
{
  QFETCH(QString, id);
  QFETCH(PulsesProtocol, protocol);
  QFETCH(int, port);
  QFETCH(bool, available);

  QCOMPARE(Firmware::getFirmwareForId(id)->isAvailable(protocol, port), available);
}

void TestKelvraFirmware::maxTimerStart_data()
{
  QTest::addColumn<QString>("id");
  QTest::addColumn<QTime>("time");

  // The limit is one second short of a full day, of nine hours or of one hour, depending on the
  // firmware.
  QTest::newRow("x9d+") << "kelvra-x9d+" << QTime(23, 59, 59);
  QTest::newRow("x12s") << "kelvra-x12s" << QTime(23, 59, 59);
  QTest::newRow("9xrpro") << "kelvra-9xrpro" << QTime(8, 59, 59);
  QTest::newRow("9x") << "kelvra-9x" << QTime(0, 59, 59);
}

void TestKelvraFirmware::maxTimerStart()
{
  QFETCH(QString, id);
  QFETCH(QTime, time);

  QCOMPARE(Firmware::getFirmwareForId(id)->getMaxTimerStart(), time);
}

void TestKelvraFirmware::analogInputName()
{
  // The index counts over all analog inputs of the board, so the same number can name different
  // inputs on different boards. The second check asks a variant, which has to answer with the
  // names of its board.
  QCOMPARE(Firmware::getFirmwareForId("kelvra-x9e")->getAnalogInputName(4), QString("F1"));
  QCOMPARE(Firmware::getFirmwareForId("kelvra-x12s-lua")->getAnalogInputName(12), QString("JSy"));
  QCOMPARE(Firmware::getFirmwareForId("kelvra-9x")->getAnalogInputName(0), QString("Rud"));
}

void TestKelvraFirmware::downloadAddresses_data()
{
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("firmware");

  const QString release = QString(BASE_URL) + "/2.2/release/firmware";
  // The plus sign in the id has to be sent as %2B, because a bare + in a query string is commonly
  // read as a space and the server would look for another name. The remaining tokens, such as lua,
  // stay in the file name unchanged.
  QTest::newRow("x9d+ lua") << "kelvra-x9d+-lua" << release + "/getfw.php?fw=kelvra-x9d%2B-lua.bin";
  // The extension depends on the board: kelvra-9x and kelvra-mega2560 are fetched as .hex, the
  // others in this table as .bin.
  QTest::newRow("9x frsky") << "kelvra-9x-frsky" << release + "/getfw.php?fw=kelvra-9x-frsky.hex";
  QTest::newRow("mega") << "kelvra-mega2560" << release + "/getfw.php?fw=kelvra-mega2560.hex";
  QTest::newRow("sky9x") << "kelvra-sky9x" << release + "/getfw.php?fw=kelvra-sky9x.bin";
  QTest::newRow("x12s") << "kelvra-x12s-pcbdev" << release + "/getfw.php?fw=kelvra-x12s-pcbdev.bin";
}

void TestKelvraFirmware::downloadAddresses()
{
  QFETCH(QString, id);
  QFETCH(QString, firmware);

  // Addresses depend on the global branch setting as well as on the id, so the branch is set here
  // and the rows do not rely on what an earlier test left in g.
  g.KelvraBranch(BRANCH_RELEASES);
  Firmware * fw = Firmware::getFirmwareForId(id);
  QCOMPARE(fw->getFirmwareUrl(), firmware);
}

void TestKelvraFirmware::downloadBranch_data()
{
  QTest::addColumn<int>("branch");
  QTest::addColumn<QString>("base");

  QTest::newRow("releases") << int(BRANCH_RELEASES) << QString(BASE_URL) + "/2.2/release/firmware";
  QTest::newRow("release candidates") << int(BRANCH_RELEASE_CANDIDATES) << QString(BASE_URL) + "/2.2/rc/firmware";
  // A nightly setting gives the release candidate addresses, so the branch is limited to the
  // highest one offered and no separate nightly directory appears.
  QTest::newRow("nightly is bounded") << int(BRANCH_NIGHTLY) << QString(BASE_URL) + "/2.2/rc/firmware";
}

void TestKelvraFirmware::downloadBranch()
{
  QFETCH(int, branch);
  QFETCH(QString, base);

  // The branch is set before the addresses are asked for. All three must follow it: the stamp and
  // the release notes have fixed names under the branch directory, and only the firmware address
  // contains the id.
  g.KelvraBranch(unsigned(branch));
  Firmware * fw = Firmware::getFirmwareForId("kelvra-x7");
  QCOMPARE(fw->getStampUrl(), base + "/stamp-kelvra.txt");
  QCOMPARE(fw->getReleaseNotesUrl(), base + "/releasenotes.txt");
  QCOMPARE(fw->getFirmwareUrl(), base + "/getfw.php?fw=kelvra-x7.bin");
  // Returns the setting to releases, so that the next row and later tests do not inherit this
  // branch.
  g.KelvraBranch(BRANCH_RELEASES);
}

void TestKelvraFirmware::unregisterEmptiesRegistry()
{
  // Firmware pointers obtained before this call must not be used after it, so the test fetches
  // everything anew.
  unregisterKelvraFirmwares();
  QVERIFY(Firmware::getRegisteredFirmwares().isEmpty());
  QVERIFY(Firmware::getCurrentVariant() == nullptr);
  QVERIFY(Firmware::getDefaultVariant() == nullptr);
  // With no default variant left there is nothing to fall back to, so even a well-formed id gives
  // null. This is the case in which callers of getFirmwareForId must expect null.
  QVERIFY(Firmware::getFirmwareForId("kelvra-x9d+") == nullptr);
  // Without a current variant the board is reported as unknown, so getCurrentBoard() can be called
  // while the registry is empty.
  QCOMPARE(getCurrentBoard(), Board::BOARD_TYPE_UNKNOWN);
  QVERIFY(eepromInterfaces.isEmpty());
  QVERIFY(kelvraEEpromInterfaces.isEmpty());

  // Registration works again afterwards (cleanupTestCase unregisters once more).
  registerKelvraFirmwares();
  // A second registration must give the same state as the first: all 16 firmwares, none doubled,
  // and the first of them current again.
  QCOMPARE(Firmware::getRegisteredFirmwares().size(), 16);
  QCOMPARE(getCurrentBoard(), Board::BOARD_TYPE_X9D_PLUS);
}

// Builds a main() with a QCoreApplication, so the test runs without a display. The class with
// Q_OBJECT is defined in this source file and not in a header, so the moc output has to be
// included after it.
QTEST_GUILESS_MAIN(TestKelvraFirmware)
#include "tst_kelvrafirmware.moc"
