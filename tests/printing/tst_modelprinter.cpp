/*
 * Compares the texts, HTML pieces and curve pictures that `ModelPrinter` makes for a model report
 * with fixed expectations. The table tests call the printer while their rows are built, in the
 * `_data()` functions, and the matching test function only compares the two strings. The other
 * tests fill a model of their own and compare step by step, often changing one field between two
 * checks, so the order of the lines matters. `initTestCase()` provides the two firmwares they
 * share. `useFirmware()` also changes the current firmware for the whole process, so tests that
 * pick the 9X go back to the X9D+ at their end.
 */
#include "printtestsupport.h"

#include "generalsettings.h"
#include "modeldata.h"
#include "modelprinter.h"

#include <QTest>

#include <climits>
#include <QTextDocument>

// Item texts of the model printer, each against the text it must give.
class TestModelPrinter : public QObject
{
    Q_OBJECT

  private:
    // Both are looked up once in `initTestCase()`; a printer gets one of them explicitly, besides
    // the current firmware that `useFirmware()` sets.
    Firmware* x9d = nullptr;
    Firmware* avr = nullptr;

    static RawSwitch sw(int index) { return RawSwitch(SW_PHYSICAL, index); }
    // Expected texts take switch names from the same `toString()` that the model data offers, so
    // they check how a name is placed and not how it is spelled.
    static QString swName(int index) { return sw(index).toString(Board::BOARD_TYPE_UNKNOWN, nullptr, nullptr); }

  private slots:
    void initTestCase()
    {
      // The X9D+ is asked for last, so it is the current firmware when the first test starts.
      avr = useFirmware("kelvra-9x");
      x9d = useFirmware("kelvra-x9d+");
      QVERIFY(x9d && avr);
    }

    void texts_data()
    {
      QTest::addColumn<QString>("actual");
      QTest::addColumn<QString>("expected");

      // Static helpers
      QTest::newRow("time -3725 with hours") << ModelPrinter::printTimeValue(-3725, 3) << "-01:02:05";
      // Style 3 prints the hours even when they are zero, style 1 only when there are any, and
      // style 0 never: 3725 seconds are 1 h 2 min 5 s, or 62:05 without hours. Styles 1 and 3 keep
      // a place for the sign, a blank when the time is not negative.
      QTest::newRow("time 59 forced hours") << ModelPrinter::printTimeValue(59, 3) << " 00:00:59";
      QTest::newRow("time 59 with hours") << ModelPrinter::printTimeValue(59, 1) << " 00:59";
      QTest::newRow("time 3725 plain") << ModelPrinter::printTimeValue(3725, 0) << "62:05";
      QTest::newRow("time 3725 with hours") << ModelPrinter::printTimeValue(3725, 1) << " 01:02:05";
      // 1024 is full scale, so the text is value * 100 / 1024 with at most one decimal: 100 gives
      // 9.77, printed as 9.8%. The values 2000 and 2001 lie outside that scale and stand for
      // words.
      QTest::newRow("failsafe 1024") << ModelPrinter::printFailsafeValue(1024) << "100%";
      QTest::newRow("failsafe 512") << ModelPrinter::printFailsafeValue(512) << "50%";
      QTest::newRow("failsafe 100") << ModelPrinter::printFailsafeValue(100) << "9.8%";
      QTest::newRow("failsafe -1") << ModelPrinter::printFailsafeValue(-1) << "-0.1%";
      QTest::newRow("failsafe hold") << ModelPrinter::printFailsafeValue(2000) << "Hold";
      QTest::newRow("failsafe no pulse") << ModelPrinter::printFailsafeValue(2001) << "No Pulse";
      QTest::newRow("failsafe mode custom") << ModelPrinter::printFailsafeMode(2) << "Custom";
      QTest::newRow("failsafe mode unknown") << ModelPrinter::printFailsafeMode(5) << "???";
      // The stored number counts steps of 0.5 ms from 22.5 ms: -20 gives 22.5 - 10 = 12.5 and 35
      // gives 22.5 + 17.5 = 40.
      QTest::newRow("frame length 0") << ModelPrinter::printPPMFrameLength(0) << "22.5";
      QTest::newRow("frame length -20") << ModelPrinter::printPPMFrameLength(-20) << "12.5";
      QTest::newRow("frame length 35") << ModelPrinter::printPPMFrameLength(35) << "40";
      // Each labelled item ends in a blank. That is why items joined by a further blank show two
      // blanks between them in the longer texts of the other tests.
      QTest::newRow("label value") << ModelPrinter::printLabelValue("Mode", "OFF") << "<b>Mode:</b> OFF ";
      QTest::newRow("label value separator") << ModelPrinter::printLabelValue("Mode", "OFF", true) << "<b>Mode:</b> OFF; ";
      QTest::newRow("label one value") << ModelPrinter::printLabelValues("S", {"A1"}) << "<b>S:</b> A1 ";
      // Brackets appear only from two values on; a single value stands bare.
      QTest::newRow("label two values") << ModelPrinter::printLabelValues("S", {"A1", "A2"}) << "<b>S:</b> (A1, A2) ";
      QTest::newRow("boolean Y") << ModelPrinter::printBoolean(true, 4) << "Y";
      QTest::newRow("boolean disable") << ModelPrinter::printBoolean(false, 1) << "Disable";
      QTest::newRow("boolean ON") << ModelPrinter::printBoolean(true, 5) << "ON";
      QTest::newRow("boolean unknown style") << ModelPrinter::printBoolean(true, 9) << "???";
      QTest::newRow("pxx power") << ModelPrinter::printPxxPower(3) << "3W";
      QTest::newRow("pxx power unknown") << ModelPrinter::printPxxPower(4) << "???";
      QTest::newRow("telemetry protocol") << ModelPrinter::printTelemetryProtocol(2) << "FrSky D (cable)";
      QTest::newRow("rssi alarms on") << ModelPrinter::printRssiAlarmsDisabled(false) << "Enable";
      QTest::newRow("sensor cells 3") << ModelPrinter::printSensorCells(3) << "Cell 3";
      QTest::newRow("sensor cells 9") << ModelPrinter::printSensorCells(9) << "";
      QTest::newRow("screen type bars") << ModelPrinter::printTelemetryScreenType(2) << "Bars";
      QTest::newRow("current source") << ModelPrinter::printCurrentSource(5) << "FAS";
      QTest::newRow("format title") << formatTitle("T") << "<b>T</b>&nbsp;";
      // Size and face that are not given leave their separating blanks behind, hence three blanks
      // before the colour.
      QTest::newRow("font with colour only") << addFont("x", "red") << "<font   color=red>x</font>";
      QTest::newRow("font with all") << addFont("x", "red", "2", "mono") << "<font size=2 face='mono' color=red>x</font>";
      // The search for the old colour is case sensitive: "red" is replaced and "Red" stays.
      QTest::newRow("change colour") << changeColor("<font color=red>a</font><font color=Red>", "blue", "red")
                                     << "<font color=blue>a</font><font color=Red>";
      QTest::newRow("volts source unknown") << ModelPrinter::printVoltsSource(6) << "???";

      // Every word of the value sets, in value order
      struct Word {
        const char* name;
        // A plain function pointer is enough because these printers are static and need no model.
        QString (*print)(unsigned);
        QStringList words;
      };
      const Word words[] = {
        {"telemetry protocol", &ModelPrinter::printTelemetryProtocol, {"FrSky S.PORT", "FrSky D", "FrSky D (cable)", "???"}},
        {"vario source", &ModelPrinter::printVarioSource, {"Alti", "Alti+", "VSpeed", "A1", "A2", "???"}},
        {"volts source", &ModelPrinter::printVoltsSource, {"A1", "A2", "A3", "A4", "FAS", "Cells", "???"}},
        {"current source", &ModelPrinter::printCurrentSource, {"None", "A1", "A2", "A3", "A4", "FAS", "???"}},
        {"sensor type", &ModelPrinter::printSensorType, {"Custom", "Calculated", "???"}},
        {"sensor formula", &ModelPrinter::printSensorFormula,
         {"Add", "Average", "Min", "Max", "Multiply", "Totalise", "Cell", "Consumption", "Distance", "???"}},
        {"sensor cells", &ModelPrinter::printSensorCells,
         {"Lowest", "Cell 1", "Cell 2", "Cell 3", "Cell 4", "Cell 5", "Cell 6", "Highest", "Delta", ""}},
        {"screen type", &ModelPrinter::printTelemetryScreenType, {"None", "Numbers", "Bars", "Script", "???"}},
        {"failsafe mode", &ModelPrinter::printFailsafeMode, {"Not set", "Hold", "Custom", "No pulses", "Receiver", "???"}},
      };
      // The position in the list is the value that is printed. Each list runs one past the known
      // values, so its last word is the answer to the first unknown one, such as 3 for the
      // telemetry protocol.
      for (const Word& word : words) {
        for (int v = 0; v < word.words.size(); v++)
          QTest::addRow("%s %d", word.name, v) << word.print(v) << word.words[v];
      }
      const char* const booleans[][2] = {{"Enable", "Disable"}, {"True", "False"}, {"Yes", "No"}, {"Y", "N"}, {"ON", "OFF"}};
      // Styles count from 1, the table from 0.
      for (int style = 1; style <= 5; style++) {
        QTest::addRow("boolean style %d true", style) << ModelPrinter::printBoolean(true, style) << booleans[style - 1][0];
        QTest::addRow("boolean style %d false", style) << ModelPrinter::printBoolean(false, style) << booleans[style - 1][1];
      }
      const char* const powers[] = {"10mW", "100mW", "500mW", "3W"};
      for (int i = 0; i < 4; i++)
        QTest::addRow("pxx power %d", i) << ModelPrinter::printPxxPower(i) << powers[i];
      QTest::newRow("vario center silent") << ModelPrinter::printVarioCenterSilent(true) << "Yes";
      QTest::newRow("mAh persistent") << ModelPrinter::printMahPersistent(false) << "No";
      QTest::newRow("ignore sensor ids") << ModelPrinter::printIgnoreSensorIds(true) << "Enable";
      // The argument says whether the alarms are disabled, so true has to read "Disable" and false
      // "Enable".
      QTest::newRow("rssi alarms off") << ModelPrinter::printRssiAlarmsDisabled(true) << "Disable";
    }

    void texts()
    {
      QFETCH(QString, actual);
      QFETCH(QString, expected);
      QCOMPARE(actual, expected);
    }

    void modelTexts_data()
    {
      QTest::addColumn<QString>("actual");
      QTest::addColumn<QString>("expected");
      useFirmware("kelvra-x9d+");

      // One model serves every row and is changed between them. A row stores the finished text, so
      // later changes do not touch it, but a row that is moved may be built with other field
      // values than its expectation assumes.
      static GeneralSettings settings;
      static ModelData m;
      m.clear();
      ModelPrinter p(x9d, settings, m);

      // Setup
      m.trimInc = 7;
      QTest::newRow("trim increment unknown") << p.printTrimIncrementMode() << "Unknown";
      m.trimInc = -2;
      m.trimsDisplay = 1;
      m.extendedTrims = true;
      QTest::newRow("trims") << p.printSettingsTrim()
                             << "<b>Step:</b> Exponential  <b>Display:</b> On Change  <b>Extended:</b> Yes ";
      m.beepANACenter = 0;
      QTest::newRow("center beep none") << p.printCenterBeep() << "None";
      // One bit for each control, in the order in which the names are printed: bits 0, 2, 4 and 8
      // are set, which selects the first, third, fifth and ninth of the nine names.
      m.beepANACenter = 0x01 | 0x04 | 0x10 | 0x100;
      QTest::newRow("center beep taranis") << p.printCenterBeep() << "Rudder Throttle S1 RS";
      // A set bit switches the warning off for its switch, so all ones leave nothing to list.
      m.switchWarningEnable = 0xFFFFFFFF;
      QTest::newRow("no switch warnings") << p.printSwitchWarnings() << "None";
      m.potsWarningMode = 0;
      QTest::newRow("pot warnings off") << p.printPotWarnings() << "<b>Mode:</b> OFF ";
      m.thrTraceSrc = 0;
      QTest::newRow("throttle source THR") << p.printThrottleSource(0) << "THR";
      // The sources after THR are the pots. Source 1 is the first of them and has analog index 4,
      // since the four sticks come first.
      QTest::newRow("throttle source pot") << p.printThrottleSource(1) << x9d->getAnalogInputName(4);
      m.thrTraceSrc = 0;
      m.thrTrim = true;
      // The flag is stored as "disabled" and printed the other way round, so true reads "Warning:
      // No". `noGlobalFunctions` below is turned round in the same way.
      m.disableThrottleWarning = true;
      m.throttleReversed = false;
      QTest::newRow("throttle") << p.printThrottle()
                                << "<b>Source:</b> THR  <b>Trim idle only:</b> Yes  <b>Warning:</b> No  "
                                   "<b>Reversed:</b> No ";
      m.extendedLimits = true;
      m.displayChecklist = false;
      m.noGlobalFunctions = true;
      {
        // The capabilities are forced both ways, so the rows do not depend on what the X9D+ itself
        // reports. With 0 the item is left out altogether, label included.
        OverrideFirmware withAll(x9d, {{CAP_CHECKLIST, 1}, {CAP_GLOBAL_FUNCTIONS, 1}});
        ModelPrinter all(&withAll, settings, m);
        QTest::newRow("settings other") << all.printSettingsOther()
                                        << "<b>Extended Limits:</b> Yes  <b>Display Checklist:</b> No  "
                                           "<b>Global Functions:</b> No ";
        OverrideFirmware withNone(x9d, {{CAP_CHECKLIST, 0}, {CAP_GLOBAL_FUNCTIONS, 0}});
        ModelPrinter none(&withNone, settings, m);
        QTest::newRow("settings other bare") << none.printSettingsOther() << "<b>Extended Limits:</b> Yes ";
      }
      m.used = true;
      // Only the unit is compared: `section(' ', 1)` drops the number, which depends on the
      // contents of the whole model.
      QTest::newRow("eeprom size unit") << p.printEEpromSize().section(' ', 1) << "bytes";
      m.used = false;
      QTest::newRow("eeprom size of an empty slot") << p.printEEpromSize() << "";
      const char* const increments[] = {"Exponential", "Extra Fine", "Fine", "Medium", "Coarse"};
      // Steps start at -2, so the table is read at i + 2.
      for (int i = -2; i <= 2; i++) {
        m.trimInc = i;
        QTest::addRow("trim increment %d", i) << p.printTrimIncrementMode() << increments[i + 2];
      }
      const char* const displays[] = {"Never", "On Change", "Always", "???"};
      for (int i = 0; i < 4; i++) {
        m.trimsDisplay = i;
        QTest::addRow("trims display %d", i) << p.printTrimsDisplayMode() << displays[i];
      }
      const char* const potModes[] = {"OFF", "Manual", "Auto", "???"};
      for (int i = 0; i < 4; i++) {
        m.potsWarningMode = i;
        QTest::addRow("pot warning mode %d", i) << p.printPotsWarningMode() << potModes[i];
      }
      // Set back after the loop ran it up to an unknown mode.
      m.potsWarningMode = 0;
      const char* const countdowns[] = {"Silent", "Beeps", "Voice", "Haptic", "???"};
      for (int i = 0; i < 5; i++)
        QTest::addRow("timer countdown %d", i) << p.printTimerCountdownBeep(i) << countdowns[i];
      const char* const persistents[] = {"OFF", "Flight", "Manual reset", "???"};
      for (int i = 0; i < 4; i++)
        QTest::addRow("timer persistent %d", i) << p.printTimerPersistent(i) << persistents[i];
      const char* const trainerModes[] = {"Master/Jack", "Slave/Jack", "Master/SBUS Module", "Master/CPPM Module",
                                          "Master/SBUS in battery compartment", "???"};
      for (int i = 0; i < 6; i++) {
        m.trainerMode = i;
        QTest::addRow("trainer mode %d", i) << p.printTrainerMode() << trainerModes[i];
      }
      const char* const swashTypes[] = {"Off", "120", "120X", "140", "90"};
      for (int i = 0; i < 5; i++) {
        m.swashRing.type = i;
        QTest::addRow("swash type %d", i) << p.printHeliSwashType() << swashTypes[i];
      }
      m.swashRing.type = 0;
      m.beepANACenter = 0x0F;
      QTest::newRow("center beep sticks") << p.printCenterBeep() << "Rudder Elevator Throttle Aileron";
      m.beepANACenter = 0x1FF;
      {
        // The same nine bits give seven names on the 9X: it has three pots after the sticks, and
        // bits 7 and 8 are ignored.
        ModelPrinter onAvr(avr, settings, m);
        QTest::newRow("center beep 9x pots") << onAvr.printCenterBeep() << "Rudder Elevator Throttle Aileron P1 P2 P3";
      }
      QTest::newRow("center beep taranis all")
        << p.printCenterBeep() << "Rudder Elevator Throttle Aileron S1 S2 S3 LS RS";
      m.beepANACenter = 0;

      // Timers
      strcpy(m.timers[1].name, "Flight");
      m.timers[1].val = 125;
      m.timers[1].mode = RawSwitch(SW_TIMER_MODE, TIMER_MODE_ON);
      m.timers[1].countdownBeep = COUNTDOWN_BEEPS;
      m.timers[1].minuteBeep = true;
      m.timers[1].persistent = TIMER_PERSISTENT_FLIGHT;
      QTest::newRow("timer name") << p.printTimerName(0) << "Tmr1";
      QTest::newRow("timer name named") << p.printTimerName(1) << "Tmr2:Flight";
      // The time is printed with forced hours, 125 s being 00:02:05. Its blank for the missing
      // minus sign follows the blank after the comma, hence the two blanks.
      QTest::newRow("timer line") << p.printTimer(1)
                                  << "Name(Flight),  00:02:05, ON, Countdown(Beeps), Minute call, Persistent(Flight)";
      QTest::newRow("timer countdown unknown") << p.printTimerCountdownBeep(4) << "???";
      QTest::newRow("timer persistent") << p.printTimerPersistent(2) << "Manual reset";

      // Modules
      m.modules[0].protocol = PROTO_OFF;
      QTest::newRow("module off") << p.printModule(0) << "<b>Protocol:</b> OFF ";
      m.modules[1].protocol = PROTO_PPM;
      // Channels are stored from 0 and printed from 1: a start of 8 with 8 channels is 9-16.
      m.modules[1].channelsStart = 8;
      m.modules[1].channelsCount = 8;
      m.modules[1].ppmFrameLength = 0;
      m.modules[1].ppmDelay = 300;
      m.modules[1].ppmPulsePolarity = false;
      QTest::newRow("module ppm") << p.printModule(1)
                                  << "<b>Protocol:</b> PPM  <b>Channels:</b> 9-16  <b>Frame length:</b> 22.5ms  "
                                     "<b>Polarity:</b> Negative  <b>Delay:</b> 300us ";
      m.modules[0].protocol = PROTO_XJT_D16;
      m.modules[0].channelsStart = 8;
      m.modules[0].channelsCount = 2;
      m.modules[0].receiverNumber = 3;
      m.modules[0].failsafeMode = FAILSAFE_MODE_CUSTOM;
      // Failsafe values are indexed by the channel of the radio, not by the position within the
      // module. With a start of 8 and 2 channels, entries 8 and 9 are read and printed as CH9 and
      // CH10.
      m.modules[0].failsafeChannels[8] = 1024;
      m.modules[0].failsafeChannels[9] = 2000;
      QTest::newRow("module xjt with failsafes")
        << p.printModule(0)
        << "<b>Protocol:</b> " + ModuleData::protocolToString(PROTO_XJT_D16) +
             "  <b>Channels:</b> 9-10  <b>Receiver:</b> 3 <br/><b>Failsafe Mode:</b> Custom  <b>CH9:</b> 100%  "
             "<b>CH10:</b> Hold ";
      m.modules[0].failsafeMode = FAILSAFE_MODE_HOLD;
      // Outside the custom mode the channel values, still set from the row before, are not listed.
      QTest::newRow("failsafe hold") << p.printFailsafe(0) << "<b>Failsafe Mode:</b> Hold ";
      m.trainerMode = TRAINER_MODE_MASTER_JACK;
      // Index -1 asks for the trainer port. As master it prints its mode only.
      QTest::newRow("trainer master") << p.printModule(-1) << "<b>Mode:</b> Master/Jack ";
      m.trainerMode = TRAINER_MODE_SLAVE_JACK;
      // As slave, the trainer port takes its channels and PPM settings from the third module
      // entry: 35 gives the 40ms frame, and a true polarity reads "Positive".
      m.modules[2].channelsStart = 0;
      m.modules[2].channelsCount = 8;
      m.modules[2].ppmFrameLength = 35;
      m.modules[2].ppmDelay = 300;
      m.modules[2].ppmPulsePolarity = true;
      QTest::newRow("trainer slave") << p.printModule(-1)
                                     << "<b>Mode:</b> Slave/Jack  <b>Channels:</b> 1-8  <b>Frame length:</b> 40ms  "
                                        "<b>PPM delay:</b> 300us  <b>Polarity:</b> Positive ";
      QTest::newRow("module type trainer") << p.printModuleType(-1) << "Trainer Port";
      // Protocol, subtype and the like are taken from the module data's own text functions and
      // HTML-escaped, so the row checks labels, order and escaping.
      m.modules[1].protocol = PROTO_MULTIMODULE;
      m.modules[1].channelsStart = 0;
      m.modules[1].channelsCount = 16;
      m.modules[1].receiverNumber = 2;
      m.modules[1].multiOptionValue = -5;
      QTest::newRow("module multi")
        << p.printModule(1)
        << "<b>Protocol:</b> " + ModuleData::protocolToString(PROTO_MULTIMODULE) +
             "  <b>Channels:</b> 1-16  <b>Receiver:</b> 2  <b>Radio protocol:</b> " +
             m.modules[1].rfProtocolToString().toHtmlEscaped() + "  <b>Subtype:</b> " +
             m.modules[1].subTypeToString().toHtmlEscaped() + "  <b>Option value:</b> -5 ";
      // Channels 1-16 and receiver 2 are carried over from the multi module row. The failsafe
      // capability is forced to 0, so the text ends without a failsafe part.
      m.modules[1].protocol = PROTO_R9M;
      m.modules[1].pxxRadioFlag3 = true;
      {
        OverrideFirmware noFailsafe(x9d, {{CAP_FAILSAFE_CHANNELS, 0}});
        ModelPrinter r9m(&noFailsafe, settings, m);
        QTest::newRow("module r9m")
          << r9m.printModule(1)
          << "<b>Protocol:</b> " + ModuleData::protocolToString(PROTO_R9M) +
               "  <b>Channels:</b> 1-16  <b>Receiver:</b> 2  <b>Sub Type:</b> " +
               m.modules[1].subTypeToString().toHtmlEscaped() + "  <b>RF Output Power:</b> " +
               m.modules[1].powerValueToString(&noFailsafe).toHtmlEscaped() + "  <b>Telemetry:</b> Enable ";
      }
      m.modules[1].protocol = PROTO_OFF;

      // Trims and flight-mode values
      m.flightModes[1].trimMode[0] = -1;
      // The mode and the reference decide the text: -1 is off, 0 with the flight mode's own number
      // prints its value, 0 with another number prints that flight mode's name, and 1 adds the own
      // value to the name with its sign.
      m.flightModes[1].trimMode[1] = 0;
      m.flightModes[1].trimRef[1] = 1;
      m.flightModes[1].trim[1] = 25;
      m.flightModes[2].trimMode[0] = 0;
      m.flightModes[2].trimRef[0] = 0;
      m.flightModes[3].trimMode[0] = 1;
      m.flightModes[3].trimRef[0] = 1;
      m.flightModes[3].trim[0] = -20;
      m.flightModes[3].trimMode[1] = 1;
      m.flightModes[3].trimRef[1] = 1;
      m.flightModes[3].trim[1] = 20;
      QTest::newRow("trim off") << p.printTrim(1, 0) << "OFF";
      QTest::newRow("trim own") << p.printTrim(1, 1) << "25";
      QTest::newRow("trim other mode") << p.printTrim(2, 0) << "FM0";
      QTest::newRow("trim offset negative") << p.printTrim(3, 0) << "FM1-20";
      QTest::newRow("trim offset positive") << p.printTrim(3, 1) << "FM1+20";
      // Values above 1024 link to another flight mode, and the own mode is skipped in the count.
      // 1025 is the first link: seen from mode 3 that is FM0, seen from mode 0 it is FM1.
      m.flightModes[3].gvars[0] = 1025;
      m.flightModes[0].gvars[0] = 1025;
      QTest::newRow("gvar link from mode 3") << p.printGlobalVar(3, 0) << "FM0";
      QTest::newRow("gvar link from mode 0") << p.printGlobalVar(0, 0) << "FM1";
      // With a precision of 1 the stored number counts tenths: 15 reads 1.5.
      m.gvars[1].prec = 1;
      m.flightModes[0].gvars[1] = 15;
      QTest::newRow("gvar one decimal") << p.printGlobalVar(0, 1) << "1.5";
      m.flightModes[0].rotaryEncoders[0] = -7;
      QTest::newRow("rotary encoder") << p.printRotaryEncoder(0, 0) << "-7";
      m.gvars[2].popup = true;
      QTest::newRow("gvar popup") << p.printGlobalVarPopup(2) << "Y";
      QTest::newRow("gvar min") << p.printGlobalVarMin(1) << QString::number(m.gvars[1].getMinPrec(), 'g', 6);
      m.swashRing.type = 2;
      QTest::newRow("swash type") << p.printHeliSwashType() << "120X";
      m.swashRing.type = 9;
      QTest::newRow("swash unknown") << p.printHeliSwashType() << "???";

      // Flight-mode lists
      QTest::newRow("flight modes none") << p.printFlightModes(0) << "";
      // A set bit disables its flight mode, so the modes listed are the clear bits of nine: 0x1FA
      // leaves bits 0 and 2 clear, giving FM0 and FM2. No bit set needs no remark and gives an
      // empty text.
      QTest::newRow("flight modes all off") << p.printFlightModes(0x1FF) << "Disabled in all flight modes";
      QTest::newRow("flight modes two") << p.printFlightModes(0x1FA) << "Flight modes(FM0, FM2)";
      QTest::newRow("flight modes one") << p.printFlightModes(0x1FD) << "Flight mode(FM1)";
      // The variant for inputs spells out both ends, "All" for no bit set and "None" for all nine.
      QTest::newRow("input flight modes all") << p.printInputFlightModes(0) << "All";
      QTest::newRow("input flight modes none") << p.printInputFlightModes(0x1FF) << "None";
      QTest::newRow("input flight modes") << p.printInputFlightModes(0x1FA) << "FM0 FM2";

      // Outputs
      QTest::newRow("output +100") << p.printOutputValueGVar(1000) << "+100.0%";
      // Outputs are stored in tenths of a percent and always carry a sign, zero included: -255 is
      // -25.5%.
      QTest::newRow("output -25.5") << p.printOutputValueGVar(-255) << "-25.5%";
      QTest::newRow("output 0") << p.printOutputValueGVar(0) << "+0.0%";
      // Numbers beyond 10000 on either side refer to a global variable: 10001 is GV1, -10001 the
      // same one negated.
      QTest::newRow("output gvar") << p.printOutputValueGVar(10001) << "GV1";
      QTest::newRow("output negated gvar") << p.printOutputValueGVar(-10001) << "-GV1";
      m.outputs[2].ppmCenter = -20;
      m.outputs[2].revert = true;
      m.outputs[2].symetrical = true;
      m.outputs[2].curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, -2);
      // The stored centre is an offset from 1500: -20 gives 1480.
      QTest::newRow("output ppm center") << p.printOutputPpmCenter(2) << "1480";
      QTest::newRow("output revert") << p.printOutputRevert(2) << "INV";
      QTest::newRow("output linear") << p.printOutputSymetrical(2) << "Y";
      // A negative curve number means the curve is inverted: -2 prints as "!CV2".
      QTest::newRow("output curve") << p.printOutputCurve(2) << "!CV2";
      QTest::newRow("output no curve") << p.printOutputCurve(3) << "----";
      // The name is filled up with blanks for the columns of the report; the width depends on the
      // firmware, and the 9X gives "CH1 " in `avrLines()`.
      QTest::newRow("channel name padded") << p.printChannelName(0) << "CH1         ";

      // Curves
      m.curves[0].clear(5);
      // A standard curve prints only its y values, here from -100 to 100 in steps of 50.
      for (int i = 0; i < 5; i++)
        m.curves[0].points[i].y = -100 + 50 * i;
      QTest::newRow("standard curve") << p.printCurve(0) << "Standard, [-100, -50, 0, 50, 100]";
      m.curves[1].clear(3);
      m.curves[1].type = CurveData::CURVE_TYPE_CUSTOM;
      const int points[3][2] = {{-100, -100}, {0, 20}, {100, 100}};
      for (int i = 0; i < 3; i++) {
        m.curves[1].points[i].x = points[i][0];
        m.curves[1].points[i].y = points[i][1];
      }
      // A custom curve also has free x positions, so each point is printed as a pair.
      QTest::newRow("custom curve") << p.printCurve(1) << "Custom, [(-100, -100), (0, 20), (100, 100)]";
      m.curves[2].clear(0);
      QTest::newRow("empty curve") << p.printCurve(2) << "Standard, []";
      QTest::newRow("curve name") << p.printCurveName(0) << "CV1";
    }

    void modelTexts()
    {
      QFETCH(QString, actual);
      QFETCH(QString, expected);
      QCOMPARE(actual, expected);
    }

    void lineTexts_data()
    {
      QTest::addColumn<QString>("actual");
      QTest::addColumn<QString>("expected");
      useFirmware("kelvra-x9d+");
      static GeneralSettings settings;
      static ModelData m;
      m.clear();
      ModelPrinter p(x9d, settings, m);
      // The source name comes from the model data itself, so the rows do not depend on its
      // spelling.
      const QString rud = RawSource(SRC_ANALOG, 0).toString(&m, &settings);

      // Input lines
      ExpoData in;
      in.clear();
      // The mode selects the side of the stick: 3 is both and prints blanks, 1 the negative side
      // with an arrow to the left, 2 the positive side with an arrow to the right. The arrows are
      // escaped, since the line is HTML.
      in.mode = 3;
      in.srcRaw = RawSource(SRC_ANALOG, 0);
      in.weight = 100;
      QTest::newRow("input both sides") << p.printInputLine(in) << "&nbsp;&nbsp;&nbsp;&nbsp;" + rud + " Weight(+100%)";
      in.mode = 1;
      QTest::newRow("input negative side") << p.printInputLine(in) << "&nbsp;&lt;-&nbsp;" + rud + " Weight(+100%)";
      in.mode = 2;
      in.curve = CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 30);
      in.flightModes = 0x1FA;
      // Sets every optional piece at once, to fix their order: curve, flight modes, switch, trim,
      // offset, name. The name contains a "<" to show that it is escaped.
      in.swtch = sw(1);
      in.carryTrim = 1;
      in.offset = 5;
      strcpy(in.name, "a<b");
      QTest::newRow("input all pieces") << p.printInputLine(in)
                                        << "&nbsp;-&gt;&nbsp;" + rud + " Weight(+100%) Expo(30%) Flight modes(FM0, FM2) "
                                             "Switch(" + swName(1) + ") NoTrim Offset(5%) [a&lt;b]";
      // Cleared so that the optional pieces of the row before do not show up again.
      in.clear();
      in.mode = 3;
      in.srcRaw = RawSource(SRC_ANALOG, 0);
      in.weight = 10001;
      // A negative value chooses a certain trim, counted from -1: -2 is the trim with index 1. The
      // value 1 used above stands for no trim at all.
      in.carryTrim = -2;
      QTest::newRow("input gvar weight and trim") << p.printInputLine(in)
                                                  << "&nbsp;&nbsp;&nbsp;&nbsp;" + rud + " Weight(+GV1) " +
                                                       RawSource(SRC_TRIM, 1).toString(&m, &settings);

      // Mix lines
      MixData mix;
      mix.clear();
      mix.destCh = 1;
      mix.srcRaw = RawSource(SRC_CHANNEL, 4);
      mix.weight = 100;
      // The last argument is the channel to print in bold, counted from 1. The source index 4 is
      // CH5, so 5 highlights it while 4 and 0 leave it plain.
      QTest::newRow("mix channel highlighted") << p.printMixerLine(mix, false, 5)
                                               << "&nbsp;&nbsp;&nbsp;&nbsp;<b>CH5</b> Weight(+100%)";
      QTest::newRow("mix channel plain") << p.printMixerLine(mix, false, 0) << "&nbsp;&nbsp;&nbsp;&nbsp;CH5 Weight(+100%)";
      QTest::newRow("mix other channel highlighted") << p.printMixerLine(mix, false, 4)
                                                     << "&nbsp;&nbsp;&nbsp;&nbsp;CH5 Weight(+100%)";
      mix.srcRaw = RawSource(SRC_ANALOG, 0);
      // On the first line of a channel there is nothing to multiply, so "MULT!" replaces the
      // weight. The second argument tells that a line came before, and then the operator sign is
      // printed.
      mix.mltpx = MLTPX_MUL;
      QTest::newRow("mix multiply first") << p.printMixerLine(mix, false) << "&nbsp;&nbsp;&nbsp;&nbsp;" + rud + " MULT!";
      QTest::newRow("mix multiply later") << p.printMixerLine(mix, true) << "&nbsp;*=&nbsp;" + rud + " Weight(+100%)";
      mix.mltpx = MLTPX_REP;
      QTest::newRow("mix replace later") << p.printMixerLine(mix, true) << "&nbsp;:=&nbsp;" + rud + " Weight(+100%)";
      mix.mltpx = MLTPX_ADD;
      // Delays and speeds are in tenths of a second, 15 being 1.5. Both directions are printed as
      // soon as one is set, so the unset one shows as 0.
      mix.delayUp = 15;
      mix.speedDown = 5;
      mix.mixWarn = 2;
      mix.sOffset = -10;
      mix.swtch = sw(-1);
      mix.curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, 1);
      strcpy(mix.name, "Flap&1");
      QTest::newRow("mix all pieces") << p.printMixerLine(mix, true)
                                      << "&nbsp;+=&nbsp;" + rud + " Weight(+100%) Switch(" +
                                           sw(-1).toString(Board::BOARD_TYPE_UNKNOWN, nullptr, nullptr).toHtmlEscaped() +
                                           ") Offset(-10%) Curve(CV1) Delay(u1.5:d0) Slow(u0:d0.5) Warn(2) [Flap&amp;1]";
    }

    void lineTexts()
    {
      QFETCH(QString, actual);
      QFETCH(QString, expected);
      QCOMPARE(actual, expected);
    }

    void avrLines()
    {
      useFirmware("kelvra-9x");
      GeneralSettings settings;
      ModelData m;
      m.clear();
      ModelPrinter p(avr, settings, m);
      ExpoData in;
      in.clear();
      in.mode = 3;
      in.srcRaw = RawSource(SRC_ANALOG, 0);
      in.weight = 100;
      // Set to the value that prints "NoTrim" on the X9D+, to show that the piece stays away here.
      in.carryTrim = 1;
      // No inputs: no source name and no trim piece.
      QCOMPARE(p.printInputLine(in), QString("&nbsp;&nbsp;&nbsp;&nbsp; Weight(+100%)"));
      MixData mix;
      mix.clear();
      mix.destCh = 1;
      mix.srcRaw = RawSource(SRC_ANALOG, 0);
      mix.weight = 100;
      mix.noExpo = true;
      QCOMPARE(p.printMixerLine(mix, false),
               "&nbsp;&nbsp;&nbsp;&nbsp;" + RawSource(SRC_ANALOG, 0).toString(&m, &settings) + " Weight(+100%) No DR/Expo");
      QCOMPARE(p.printChannelName(0), QString("CH1 "));
      // The trainer port prints only its mode off Taranis and Horus boards.
      m.trainerMode = TRAINER_MODE_SLAVE_JACK;
      QCOMPARE(p.printModule(-1), QString("<b>Mode:</b> Slave/Jack "));
      // Puts the current firmware back for tests that do not choose one themselves.
      useFirmware("kelvra-x9d+");
    }

    void avrSwitchWarnings()
    {
      useFirmware("kelvra-9x");
      GeneralSettings settings;
      settings.switchType[2] = Board::SWITCH_CONFIG_2POS;
      ModelData m;
      m.clear();
      ModelPrinter p(avr, settings, m);
      // Only switch 2 (RUD) is checked; with switch 1 off, switch 2 still reads its own bit 3.
      m.switchWarningEnable = ~(1u << 2);
      // The first switch has three positions and takes bits 0 and 1, so switch n after it uses bit
      // n + 1: switch 2 reads bit 3. Bit 2 belongs to switch 1, and setting only that one must
      // give "!RUD".
      m.switchWarningStates = 1u << 3;
      QCOMPARE(p.printSwitchWarnings(), QString("RUD"));
      m.switchWarningStates = 1u << 2;
      QCOMPARE(p.printSwitchWarnings(), QString("!RUD"));
      // Every switch by its 9X name: the three-position one by its position, the toggle left out.
      settings.setDefaultControlTypes(Board::BOARD_TYPE_9X);
      m.switchWarningEnable = 0;
      // Read from the low end: the two lowest bits hold 2, giving ID2; bit 2 is set for THR; bits
      // 3 and 4 are clear, giving !RUD and !ELE; bit 5 is set for AIL; bit 6 is clear, giving
      // !GEA.
      m.switchWarningStates = 2 | (1u << 2) | (1u << 5);
      QCOMPARE(p.printSwitchWarnings(), QString("ID2 THR !RUD !ELE AIL !GEA"));
      m.beepANACenter = 0x02 | 0x40;
      QCOMPARE(p.printCenterBeep(), QString("Elevator P3"));
      useFirmware("kelvra-x9d+");
    }

    void logicalSwitches()
    {
      useFirmware("kelvra-x9d+");
      GeneralSettings settings;
      ModelData m;
      m.clear();
      ModelPrinter p(x9d, settings, m);
      const QString rud = RawSource(SRC_ANALOG, 0).toString(&m, &settings);
      const RawSourceRange range = RawSource(SRC_ANALOG, 0).getRange(&m, settings, 0);

      // A logical switch without a function prints nothing.
      QCOMPARE(p.printLogicalSwitchLine(0), QString());

      LogicalSwitchData& ls = m.logicalSwitches[0];
      ls.func = LSW_FUNC_D_GE_X;
      ls.val1 = RawSource(SRC_ANALOG, 0).toValue();
      ls.val2 = 10;
      // The stored operand counts steps of the source's range, so the value shown is 10 * step +
      // offset.
      const QString dValue = QString::number(10 * range.step + range.offset, 'g', 6);
      QCOMPARE(p.printLogicalSwitchLine(0), "d(" + rud + ") &gt; " + dValue);
      QCOMPARE(p.printLogicalSwitchLine(0).count(rud), 1);
      ls.func = LSW_FUNC_ABS_A_LT_X;
      QCOMPARE(p.printLogicalSwitchLine(0), "|" + rud + "| &lt; " + dValue);
      // Source 0 stands for no source and prints as "0". Only the start is compared, as the scaled
      // value belongs to the source that was just removed.
      ls.val1 = 0;
      ls.func = LSW_FUNC_A_EQ_X;
      QVERIFY(p.printLogicalSwitchLine(0).startsWith("0 = "));

      ls.func = LSW_FUNC_AND;
      ls.val1 = sw(1).toValue();
      ls.val2 = sw(-4).toValue();
      QCOMPARE(p.printLogicalSwitchLine(0), swName(1) + " AND " + sw(-4).toString().toHtmlEscaped());

      ls.func = LSW_FUNC_A_GE_B;
      ls.val1 = RawSource(SRC_ANALOG, 0).toValue();
      ls.val2 = 0;
      QCOMPARE(p.printLogicalSwitchLine(0), rud + " &gt;= 0");

      ls.func = LSW_FUNC_TIMER;
      // Timer operands are stored in a packed form in which 0 reads as 56.5; `ValToTim()` does the
      // conversion in the edge case further down.
      ls.val1 = 0;
      ls.val2 = 0;
      QCOMPARE(p.printLogicalSwitchLine(0), QString("Timer(56.5, 56.5)"));

      ls.func = LSW_FUNC_STICKY;
      ls.val1 = sw(1).toValue();
      ls.val2 = sw(2).toValue();
      QCOMPARE(p.printLogicalSwitchLine(0), "Sticky(" + swName(1) + ", " + swName(2) + ")");

      ls.func = LSW_FUNC_EDGE;
      ls.val2 = 0;
      // The third value is the length of the window after the second one, and -1 means instant.
      // `val1` still holds the switch set for the sticky function.
      ls.val3 = -1;
      QCOMPARE(p.printLogicalSwitchLine(0), "Edge(" + swName(1) + ", [56.5:instant])");
      // The upper end is converted from the sum of the two stored values, 0 + 10, not from two
      // converted times.
      ls.val3 = 10;
      // With an additional switch the function is put in brackets before the AND. Duration and
      // delay are in tenths of a second: 15 is 1.5s, 5 is 0.5s.
      ls.andsw = sw(4).toValue();
      ls.duration = 15;
      ls.delay = 5;
      QCOMPARE(p.printLogicalSwitchLine(0), "( Edge(" + swName(1) + ", [56.5:" +
                                              QString::number(ValToTim(10), 'g', 6) + "]) ) AND " + swName(4) +
                                              " Duration(1.5s) Delay(0.5s)");
    }

    // Every function's operator text, with the same operands.
    void logicalSwitchFunctions_data()
    {
      QTest::addColumn<int>("function");
      QTest::addColumn<QString>("pattern");
      // %1 the source name, %2 the scaled value; %3 and %4 the two switch names.
      QTest::newRow("a>x") << int(LSW_FUNC_A_GT_X) << "%1 &gt; %2";
      QTest::newRow("a<x") << int(LSW_FUNC_A_LT_X) << "%1 &lt; %2";
      QTest::newRow("|a|>x") << int(LSW_FUNC_ABS_A_GT_X) << "|%1| &gt; %2";
      QTest::newRow("|a|<x") << int(LSW_FUNC_ABS_A_LT_X) << "|%1| &lt; %2";
      // Both functions of the difference print a plain ">", although their names say "greater or
      // equal".
      QTest::newRow("d>=x") << int(LSW_FUNC_D_GE_X) << "d(%1) &gt; %2";
      QTest::newRow("|d|>=x") << int(LSW_FUNC_ABS_D_GE_X) << "|d(%1)| &gt; %2";
      QTest::newRow("a=x") << int(LSW_FUNC_A_EQ_X) << "%1 = %2";
      QTest::newRow("a~x") << int(LSW_FUNC_A_APPROX_X) << "%1 ~ %2";
      QTest::newRow("and") << int(LSW_FUNC_AND) << "%3 AND %4";
      QTest::newRow("or") << int(LSW_FUNC_OR) << "%3 OR %4";
      QTest::newRow("xor") << int(LSW_FUNC_XOR) << "%3 XOR %4";
      // The test gives both operands the same source, so the marker for it appears twice in these
      // patterns.
      QTest::newRow("a=b") << int(LSW_FUNC_A_EQ_B) << "%1 = %1";
      QTest::newRow("a!=b") << int(LSW_FUNC_A_NE_B) << "%1 != %1";
      QTest::newRow("a>b") << int(LSW_FUNC_A_GT_B) << "%1 &gt; %1";
      QTest::newRow("a<b") << int(LSW_FUNC_A_LT_B) << "%1 &lt; %1";
      QTest::newRow("a>=b") << int(LSW_FUNC_A_GE_B) << "%1 &gt;= %1";
      QTest::newRow("a<=b") << int(LSW_FUNC_A_LE_B) << "%1 &lt;= %1";
    }

    void logicalSwitchFunctions()
    {
      QFETCH(int, function);
      QFETCH(QString, pattern);
      useFirmware("kelvra-x9d+");
      GeneralSettings settings;
      ModelData m;
      m.clear();
      ModelPrinter p(x9d, settings, m);
      const RawSource source(SRC_ANALOG, 0);
      LogicalSwitchData& ls = m.logicalSwitches[0];
      ls.func = function;
      // The kind of operands is found by ranges of the enum, so the functions from AND to XOR, and
      // those from A_EQ_B to A_LE_B, must stay next to each other.
      const bool switches = function >= LSW_FUNC_AND && function <= LSW_FUNC_XOR;
      const bool comparison = function >= LSW_FUNC_A_EQ_B && function <= LSW_FUNC_A_LE_B;
      ls.val1 = switches ? sw(1).toValue() : source.toValue();
      // Switch functions get a second switch, comparisons get the source again, and all others the
      // number 10, which is then scaled by the source's range.
      ls.val2 = switches ? sw(2).toValue() : comparison ? source.toValue() : 10;
      const RawSourceRange range = source.getRange(&m, settings, 0);
      QString expected = pattern;
      // Plain replacement is used because a pattern holds only some of the markers; those that are
      // absent are simply not found.
      expected.replace("%1", source.toString(&m, &settings).remove(' '))
        .replace("%2", QString::number(10 * range.step + range.offset, 'g', 6))
        .replace("%3", swName(1))
        .replace("%4", swName(2));
      QCOMPARE(p.printLogicalSwitchLine(0), expected);
    }

    void specialFunctions()
    {
      useFirmware("kelvra-x9d+");
      GeneralSettings settings;
      ModelData m;
      m.clear();
      ModelPrinter p(x9d, settings, m);
      // Without a trigger switch the line is empty. The end of this test shows that this holds
      // even when a function is set.
      QCOMPARE(p.printCustomFunctionLine(0), QString());
      CustomFunctionData& cf = m.specialFunctions[0];
      cf.trigger = sw(1);
      cf.function = FN_PLAY_TRACK;
      // The file name holds characters that mean something in HTML; the checks below want it
      // escaped once and nowhere in its raw form.
      strcpy(cf.fileName, "a<b&c");
      const QString text = p.printCustomFunctionLine(0);
      QVERIFY2(text.startsWith(swName(1) + " - " + cf.funcToString(&m) + " ("), qPrintable(text));
      QVERIFY2(text.contains("(" + cf.paramToString(&m).toHtmlEscaped() + ")"), qPrintable(text));
      QVERIFY2(!text.contains("a<b"), qPrintable(text));
      if (!cf.repeatToString().isEmpty())
        QVERIFY(text.contains(" " + cf.repeatToString()));

      // The parameter's own markup for a bad value stays markup; repeat and enabled follow with a blank.
      cf.function = FN_HAPTIC;
      cf.param = 99;
      cf.repeat = -1;
      QCOMPARE(p.printCustomFunctionLine(0), swName(1) + " - Haptic (<font color=red><b>Inconsistent parameter</b>"
                                                         "</font>) played once, not during startup");
      // The override functions follow one another in the enum, one for each channel, so the first
      // plus 2 is CH3.
      cf.function = (AssignFunc)(FN_OVERRIDE_CH1 + 2);
      cf.param = 50;
      // A repeat of 0 adds no text, so the line ends after the bracket, or with the mark for a
      // disabled function.
      cf.repeat = 0;
      cf.enabled = false;
      QCOMPARE(p.printCustomFunctionLine(0), swName(1) + " - Override CH3 (50) DISABLED");
      cf.enabled = true;
      QCOMPARE(p.printCustomFunctionLine(0), swName(1) + " - Override CH3 (50)");
      cf.trigger = RawSwitch(SW_NONE);
      QCOMPARE(p.printCustomFunctionLine(0), QString());
    }

    void sensors()
    {
      useFirmware("kelvra-x9d+");
      GeneralSettings settings;
      ModelData m;
      m.clear();
      ModelPrinter p(x9d, settings, m);
      QCOMPARE(p.printSensorParams(0), QString());
      QCOMPARE(p.printSensorTypeCond(0), QString());
      // Telemetry sources count sensors from 1, a negative number is the inverted sensor, and 0 is
      // none. A number past the last slot gives an empty name, of which only the minus sign
      // remains for -33.
      QCOMPARE(p.printTelemetrySource(0), QString("None"));
      QCOMPARE(p.printTelemetrySource(33), QString(""));
      QCOMPARE(p.printTelemetrySource(-33), QString("-"));
      // A slot without a sensor reads as the editor's sensor boxes show it.
      QCOMPARE(p.printTelemetrySource(2), QString("---"));
      QCOMPARE(p.printTelemetrySource(-2), QString("---"));

      SensorData& s = m.sensors[0];
      s.type = SensorData::SENSOR_TYPE_CUSTOM;
      strcpy(s.label, "VFAS");
      // The id is printed in hexadecimal without prefix or leading zeros: 0x0210 reads 210.
      s.id = 0x0210;
      s.instance = 1;
      s.unit = SensorData::SENSOR_UNIT_VOLTS;
      s.precision = 2;
      s.ratio = 0;
      s.offset = 0;
      s.logs = true;
      QCOMPARE(p.printSensorParams(0),
               QString("<b>Id:</b> 210 <b>Inst:</b> 1 <b>Unit:</b> V <b>Prec:</b> 2 <b>Ratio:</b> 0 <b>Offset:</b> 0 "
                       "<b>A/Offset:</b> N <b>Filter:</b> N <b>Positive:</b> N <b>Log:</b> Y "));
      QCOMPARE(p.printSensorTypeCond(0), QString("Custom"));
      const QString row = p.printSensorDetails(0);
      // The table row has a fixed number of cells; the ninth stays empty for this custom sensor,
      // so the columns after it keep their places.
      QCOMPARE(row.count("<td>"), 11);
      QVERIFY2(row.startsWith("<td>Custom</td><td><b>Id:</b> 210 <b>Instance:</b> 1 </td><td>V</td><td>2</td>"
                              "<td>0</td><td>0</td><td>N</td><td>N</td><td></td><td>N</td><td>Y</td>"),
               qPrintable(row));
      QCOMPARE(p.printSensorDetails(5), QString());
      QCOMPARE(p.printTelemetrySource(-1), QString("-VFAS"));
      s.ratio = 1234;
      s.precision = 1;
      QVERIFY(p.printSensorParams(0).contains("<b>Ratio:</b> 123.4 "));
      // For this unit the same two fields get other labels: the ratio is shown as "Blades" and the
      // offset as "Multi", both as plain whole numbers.
      s.unit = SensorData::SENSOR_UNIT_RPM;
      s.ratio = 2;
      s.offset = 3;
      QString rpm = p.printSensorParams(0);
      QVERIFY2(rpm.contains("<b>Blades:</b> 2 <b>Multi:</b> 3 "), qPrintable(rpm));
      QVERIFY(!rpm.contains("Ratio") && !rpm.contains("A/Offset"));
      // An unknown unit prints a dash, so the label never stands without a value.
      s.unit = 99;
      QVERIFY(p.printSensorParams(0).contains("<b>Unit:</b> - "));

      SensorData& c = m.sensors[1];
      c.type = SensorData::SENSOR_TYPE_CALCULATED;
      strcpy(c.label, "Cel<");
      c.formula = SensorData::SENSOR_FORMULA_CELL;
      // The cell source counts sensors from 1, so it names the first one, VFAS; index 7 is the
      // word "Highest".
      c.cellSource = 1;
      c.cellIndex = 7;
      QVERIFY2(p.printSensorParams(1).startsWith("<b>F:</b> Cell <b>Sensor:</b> VFAS Highest "),
               qPrintable(p.printSensorParams(1)));
      // Multiplying uses two sources and adding four, so the same data prints two more entries,
      // "None", once the formula is changed. Source -2 is this sensor itself, inverted, with its
      // name escaped.
      c.formula = SensorData::SENSOR_FORMULA_MULTIPLY;
      c.sources[0] = 1;
      c.sources[1] = -2;
      QVERIFY2(p.printSensorParams(1).contains("<b>Sources:</b> (VFAS, -Cel&lt;) "), qPrintable(p.printSensorParams(1)));
      c.formula = SensorData::SENSOR_FORMULA_ADD;
      QVERIFY(p.printSensorParams(1).contains("<b>Sources:</b> (VFAS, -Cel&lt;, None, None) "));
      QVERIFY(p.printSensorParams(1).contains("<b>Persist:</b> N "));
      QCOMPARE(p.printSensorName(1), QString("TELE2:Cel&lt;"));
    }

    void screens()
    {
      useFirmware("kelvra-x9d+");
      GeneralSettings settings;
      ModelData m;
      m.clear();
      ModelPrinter p(x9d, settings, m);
      FrSkyScreenData& bars = m.telemetry.screens[0];
      bars.type = SCREEN_TYPE_BARS;
      bars.body.bars[0].source = RawSource(SRC_ANALOG, 0);
      bars.body.bars[0].barMin = 0;
      bars.body.bars[0].barMax = 0;
      const QString header = "<tr><td width='20%' align='left'><b></b></td><td width='20%' align='left'><b>Source</b>"
                             "</td><td width='20%' align='left'><b>Min</b></td><td width='20%' align='left'><b>Max</b>"
                             "</td></tr>";
      const QString line0 = p.printTelemetryScreen(0, 0, 80);
      QVERIFY2(line0.startsWith(header), qPrintable(line0));
      QVERIFY(line0.mid(header.size()).startsWith("<tr><td width='20%'></td><td width='20%'>" +
                                                  RawSource(SRC_ANALOG, 0).toString(&m, &settings) + "</td>"));
      QVERIFY(p.printTelemetryScreen(0, 1, 80).startsWith("<tr><td width='20%'></td>"));
      // Titles are the bold part of this table, so no bold text means that they were not repeated
      // on the second line.
      QVERIFY(!p.printTelemetryScreen(0, 1, 80).contains("<b>"));

      FrSkyScreenData& script = m.telemetry.screens[1];
      script.type = SCREEN_TYPE_SCRIPT;
      strcpy(script.body.scriptName, "a&b");
      // A script screen has two columns, so each gets 40%. The name is escaped and the ".lua"
      // ending is added by the printer.
      QCOMPARE(p.printTelemetryScreen(1, 0, 80),
               QString("<tr><td width='40%' align='left'><b></b></td><td width='40%' align='left'><b>Filename</b></td>"
                       "</tr><tr><td width='40%'></td><td width='40%'>a&amp;b.lua</td></tr>"));
      // Lines past the contents still give one empty cell of full width, and so does a screen
      // without a type. The check of screen 2 has to come before its type is set.
      QCOMPARE(p.printTelemetryScreen(1, 2, 80), QString("<tr><td width='80%'></td></tr>"));
      QCOMPARE(p.printTelemetryScreen(2, 0, 80), QString("<tr><td width='80%'></td></tr>"));

      FrSkyScreenData& numbers = m.telemetry.screens[2];
      numbers.type = SCREEN_TYPE_NUMBERS;
      const QString n0 = p.printTelemetryScreen(2, 0, 80);
      QCOMPARE(n0.count("<b>Source</b>"), 3);
    }

    void escapesDataNames()
    {
      useFirmware("kelvra-x9d+");
      GeneralSettings settings;
      ModelData m;
      m.clear();
      ModelPrinter p(x9d, settings, m);
      strcpy(m.flightModes[1].name, "<i>");
      strcpy(m.timers[0].name, "T&\"");
      strcpy(m.gvars[0].name, "<a");
      strcpy(m.outputs[0].name, "<b>");
      QCOMPARE(p.printFlightModeName(1), QString("FM1:&lt;i&gt;"));
      QCOMPARE(p.printTimerName(0), QString("Tmr1:T&amp;&quot;"));
      QCOMPARE(p.printGlobalVarName(0), QString("&lt;a"));
      QVERIFY(p.printChannelName(0).startsWith("CH1:&lt;b&gt;"));
      // This function returns the raw name, and `printMixerLine()` escapes it when it builds the
      // line. Escaping in both places would turn "&lt;" into "&amp;lt;".
      QCOMPARE(p.printFlightModes(0x1FD), QString("Flight mode(FM1:<i>)"));
      MixData mix;
      mix.clear();
      mix.destCh = 2;
      mix.srcRaw = RawSource(SRC_CHANNEL, 0);
      mix.weight = 100;
      mix.flightModes = 0x1FD;
      const QString line = p.printMixerLine(mix, false);
      QVERIFY2(line.contains("CH1:&lt;b&gt;") && line.contains("Flight mode(FM1:&lt;i&gt;)"), qPrintable(line));
      QVERIFY(!line.contains("<i>") && !line.contains("<b>&"));
    }

    // Values a hand-made payload can carry: no overflow, a text all the same.
    void strayValues()
    {
      GeneralSettings settings;
      ModelData m;
      m.clear();
      ModelPrinter p(x9d, settings, m);
      // INT_MIN is -2147483648, whose positive value does not fit in an int: 35791394 * 60 + 8
      // seconds, which gives the text expected here.
      QCOMPARE(ModelPrinter::printTimeValue(INT_MIN, 0), QString("-35791394:08"));
      // 3000000 * 100 / 1024 is 292968.75, which comes out rounded to a whole number.
      QCOMPARE(ModelPrinter::printFailsafeValue(3000000), QString("292969%"));
      QVERIFY(p.printOutputValueGVar(INT_MIN).startsWith("-"));
      QCOMPARE(p.printTelemetrySource(INT_MIN), QString("-"));
      m.curves[0].count = 40;
      // The count claims 40 points, but the list stops at 17: 16 commas lie between 17 points, and
      // one more follows the word "Standard". The picture is made from the same count.
      QCOMPARE(p.printCurve(0).count(","), 1 + 16);
      QVERIFY(!p.createCurveImage(0, nullptr).isEmpty());
    }

    void curveImage()
    {
      CurveImage canvas;
      const QImage& image = canvas.get();
      // One pixel for each percent from -100 to 100, so 201 in each direction and the zero lines
      // at pixel 100.
      QCOMPARE(image.size(), QSize(201, 201));
      const QRgb black = qRgb(0, 0, 0);
      const QRgb white = qRgb(255, 255, 255);
      QCOMPARE(image.pixel(0, 50), black);
      QCOMPARE(image.pixel(200, 50), black);
      QCOMPARE(image.pixel(50, 0), black);
      QCOMPARE(image.pixel(50, 200), black);
      // The samples on the axes lie at 37, away from the ticks, which stand at multiples of 10.
      QCOMPARE(image.pixel(37, 100), black);
      QCOMPARE(image.pixel(100, 37), black);
      QCOMPARE(image.pixel(37, 37), white);
      // Ticks every 10 pixels, 11 pixels long.
      QCOMPARE(image.pixel(95, 10), black);
      // A tick reaches from 5 pixels before the axis to 5 after it, 95 to 105. The pixels at 94
      // and 106 must be white, as must row 15 between two ticks.
      QCOMPARE(image.pixel(105, 10), black);
      QCOMPARE(image.pixel(94, 10), white);
      QCOMPARE(image.pixel(106, 10), white);
      QCOMPARE(image.pixel(95, 15), white);

      CurveData diagonal;
      diagonal.clear(2);
      diagonal.points[0].y = -100;
      diagonal.points[1].y = 100;
      canvas.drawCurve(diagonal, Qt::red);
      // Pixel rows count downwards, so y is turned round: the point (-50, -50) of the diagonal
      // lies at column 50, row 150.
      QCOMPARE(canvas.get().pixel(50, 150), qRgb(255, 0, 0));
      QCOMPARE(canvas.get().pixel(150, 50), qRgb(255, 0, 0));

      CurveImage custom;
      CurveData point;
      point.clear(2);
      point.type = CurveData::CURVE_TYPE_CUSTOM;
      // With free x positions, (-100, 100) maps to the top left corner and (33, -33) to pixel
      // (133, 133). Both sampled pixels lie on the straight line between them.
      point.points[0] = {-100, 100};
      point.points[1] = {33, -33};
      custom.drawCurve(point, Qt::blue);
      QCOMPARE(custom.get().pixel(133, 133), qRgb(0, 0, 255));
      QCOMPARE(custom.get().pixel(1, 1), qRgb(0, 0, 255));
    }

    void curveImageNames()
    {
      GeneralSettings settings;
      ModelData m;
      m.clear();
      ModelPrinter a(x9d, settings, m);
      ModelPrinter b(x9d, settings, m);
      // Each printer has its own part in the name, while the same printer repeats its name for the
      // same curve. Pictures are stored in a document by name, so two printers with equal names
      // would replace each other's.
      QVERIFY(a.createCurveImage(3, nullptr) != b.createCurveImage(3, nullptr));
      QCOMPARE(a.createCurveImage(3, nullptr), a.createCurveImage(3, nullptr));
      QVERIFY(a.createCurveImage(3, nullptr).startsWith("mydata://curve-"));
      QVERIFY(a.createCurveImage(3, nullptr).endsWith("-3.png"));
      QTextDocument document;
      // Given a document, the call also stores the picture in it. The lookup has to build the URL
      // from the returned name, as the report's image tag would refer to it.
      const QString name = a.createCurveImage(3, &document);
      const QVariant image = document.resource(QTextDocument::ImageResource, QUrl(name, QUrl::TolerantMode));
      QCOMPARE(image.value<QImage>().size(), QSize(201, 201));
    }
};

// As the class with `Q_OBJECT` is defined in this source file, its moc output has to be included
// after it.
QTEST_MAIN(TestModelPrinter)
#include "tst_modelprinter.moc"
