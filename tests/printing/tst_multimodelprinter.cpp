/*
 * Checks the HTML report that MultiModelPrinter builds for models laid side by side, mostly by
 * looking for exact fragments of its markup. The tests build models in memory with makeModel and
 * addMix, render them through report, and often cut out one part with section so that a match
 * cannot come from elsewhere in the page. One firmware and one settings object are set up before
 * the first test and shared by the tests. A test that needs other capabilities wraps a firmware in
 * OverrideFirmware, and one that changes the current board switches back to the X9D+ before its
 * first check. Each function ending in _data supplies the rows for the test of the same name.
 */
#include "printtestsupport.h"

#include "appdata.h"
#include "generalsettings.h"
#include "modeldata.h"
#include "modelprinter.h"
#include "multimodelprinter.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

// The multi-model report: its frame, its sections and the highlighting of differences.
class TestMultiModelPrinter : public QObject
{
    Q_OBJECT

  private:
    // Set in initTestCase from useFirmware and not deleted here. It stays the X9D+ firmware even
    // while a test has another board current.
    Firmware* firmware = nullptr;
    // Owned by this class: created in initTestCase, deleted in cleanupTestCase, and handed to the
    // printers for each model.
    GeneralSettings* settings = nullptr;

    // Builds a cleared model that is marked as used and carries the given name. The name is copied
    // with strcpy, so it must fit in model.name with its terminator. The model is returned by
    // value, so a test can change its own without touching another's.
    static ModelData makeModel(const char* name)
    {
      ModelData model;
      model.clear();
      model.used = true;
      strcpy(model.name, name);
      return model;
    }

    static void addMix(ModelData& model, unsigned channel, int weight)
    {
      for (MixData& mix : model.mixLines) {
        if (mix.destCh == 0) {
          // Clearing first means that only the channel, source and weight set below differ from a
          // cleared line, so two models mixed alike print alike.
          mix.clear();
          mix.destCh = channel;
          mix.srcRaw = RawSource(SRC_ANALOG, 0);
          mix.weight = weight;
          return;
        }
      }
    }

    // Prints the models in vector order, the first being the leftmost column. The printer gets
    // pointers, so the models must live until this returns. Without fw the shared firmware is
    // used; a document is needed only by tests that look at the style sheet or the pictures.
    QString report(const QVector<ModelData*>& models, QTextDocument* document = nullptr, Firmware* fw = nullptr)
    {
      MultiModelPrinter printer(fw ? fw : firmware);
      for (int i = 0; i < models.size(); i++)
        printer.setModel(i, models[i], settings);
      return printer.print(document);
    }

    // The part of the report from one section title to the next title row.
    static QString section(const QString& html, const QString& title)
    {
      // The colspan grows with the number of models, so any number is accepted. The title is
      // escaped so that it is matched literally.
      const QRegularExpression titleRow("<tr><td class=mpc-section-title colspan='\\d+'>" + QRegularExpression::escape(title) +
                                        "</td></tr>");
      const QRegularExpressionMatch match = titleRow.match(html);
      // A title that is not in the report gives a null string. Looking for text in it finds
      // nothing, so a test for absence is only meaningful once the section is known to be there.
      if (!match.hasMatch())
        return QString();
      const int from = match.capturedEnd();
      // The last section has no title after it: indexOf gives -1, and mid with a length of -1 then
      // takes the rest of the report, closing tags included.
      const int next = html.indexOf("<tr><td class=mpc-section-title", from);
      return html.mid(from, next < 0 ? -1 : next - from);
    }

  private slots:
    // Qt Test runs this once before the test functions, so the firmware and settings are ready for
    // all of them.
    void initTestCase()
    {
      firmware = useFirmware("kelvra-x9d+");
      settings = new GeneralSettings();
    }

    void cleanupTestCase()
    {
      delete settings;
    }

    // With one model every title row spans one column and that column takes the full width.
    void frameOfOneModel()
    {
      ModelData a = makeModel("Alpha");
      addMix(a, 1, 100);
      QTextDocument document;
      const QString html = report({&a}, &document);
      QVERIFY(html.startsWith("<table cellspacing='0' cellpadding='3' width='100%'>"));
      QVERIFY(html.endsWith("</table>"));
      QVERIFY(html.contains("<tr><td class=mpc-section-title colspan='1'>General</td></tr><tr><td width='100%'>"
                            "<table cellspacing='0' cellpadding='1' width='100%' border='0' "
                            "style='border-collapse:collapse'><tr><td width='20%' align='left'><b>Name</b></td>"
                            "<td width='80%'>Alpha</td></tr>"));
      // A single model has nothing to be compared with, so no highlighting may appear.
      QVERIFY(!html.contains("<span class="));
      // Timers is the first heading of a table, not the bold label of a row, and the next check
      // looks for the heading form.
      QVERIFY(html.contains("<tr><td width='20%'><b>Timers</b></td>") == false);
      QVERIFY(html.contains("<tr><td align='left'><b>Timers</b></td><td align='left'><b>Time</b></td>"));
      // Printing into a document also gives it the style sheet that defines the highlight classes;
      // the HTML itself only names them.
      QVERIFY(document.defaultStyleSheet().contains(".mpc-diff1"));
      // Sections of unused items are left out, titles included.
      for (const char* title : {"Curves", "Logical Switches", "Special Functions", "Telemetry Sensors",
                                "Telemetry Screens", "Helicopter"})
        QVERIFY2(!html.contains(QString("'>%1</td></tr>").arg(title)), title);
      for (const char* title : {"General", "Modules", "Flight modes", "Inputs", "Mixers", "Outputs", "Telemetry"})
        QVERIFY2(html.contains(QString("colspan='1'>%1</td></tr>").arg(title)), title);
    }

    // With no columns the frame is still printed: the General title spans 0 columns and the row
    // beneath it has no cells.
    void noModels()
    {
      const QString html = report({});
      QVERIFY(html.contains("<tr><td class=mpc-section-title colspan='0'>General</td></tr><tr></tr>"));
      QVERIFY(!html.contains("Helicopter"));
    }

    // Both models have the same name and differ only in the weight of one mix, 100 against 50, so
    // the Mixers section must hold one highlight for each column and the name must stay plain.
    void twoModelsDifferingInOneMix()
    {
      ModelData a = makeModel("Same");
      ModelData b = makeModel("Same");
      addMix(a, 1, 100);
      addMix(b, 1, 50);
      // The expected cell text comes from ModelPrinter, so this test depends on where the
      // highlight is put and not on how a mix line is worded.
      ModelPrinter pa(firmware, *settings, a);
      ModelPrinter pb(firmware, *settings, b);
      const QString html = report({&a, &b});
      const QString mixers = section(html, "Mixers");
      QVERIFY(!mixers.isEmpty());
      // Two columns share the width, 100 / 2 = 50 percent each.
      QVERIFY(mixers.contains("<td width='50%'>"));
      QCOMPARE(mixers.count("<span class='mpc-diff1'>"), 1);
      QCOMPARE(mixers.count("<span class='mpc-diff2'>"), 1);
      QVERIFY(mixers.contains("<span class='mpc-diff1'>" + pa.printMixerLine(a.mixLines[0], false, 0) + "</span>"));
      QVERIFY(mixers.contains("<span class='mpc-diff2'>" + pb.printMixerLine(b.mixLines[0], false, 0) + "</span>"));
      // Everything else reads alike.
      QVERIFY(!section(html, "Outputs").contains("mpc-diff"));
      QVERIFY(!section(html, "General").contains("Name</b></td><td width='80%'><span"));
    }

    // Pins down which highlights appear when only some of three models agree. Weights of 100, 100
    // and 50 give no mpc-diff1 and one mpc-diff2: the first column stays plain although the third
    // differs from it.
    void threeModels()
    {
      ModelData a = makeModel("A");
      ModelData b = makeModel("A");
      ModelData c = makeModel("A");
      addMix(a, 1, 100);
      addMix(b, 1, 100);
      addMix(c, 1, 50);
      QString mixers = section(report({&a, &b, &c}), "Mixers");
      QCOMPARE(mixers.count("mpc-diff1"), 0);
      QCOMPARE(mixers.count("mpc-diff2"), 1);
      // A third of 100, written with six significant digits.
      QVERIFY(mixers.contains("<td width='33.3333%'>"));

      // The weights now read 50, 100, 50. The first two differ, so this time one mpc-diff1 and one
      // mpc-diff2 are expected.
      a.mixLines[0].weight = 50;
      c.mixLines[0].weight = 50;
      mixers = section(report({&a, &b, &c}), "Mixers");
      QCOMPARE(mixers.count("mpc-diff1"), 1);
      QCOMPARE(mixers.count("mpc-diff2"), 1);
    }

    // Where one model has fewer lines than the other, the gap is highlighted as well. Model a has
    // three mixes on channel 1 and b has one, so two lines of a are marked and two marked blanks
    // stand opposite them in b.
    void missingLinesAreHighlighted()
    {
      ModelData a = makeModel("A");
      ModelData b = makeModel("B");
      addMix(a, 1, 100);
      addMix(a, 1, 90);
      addMix(a, 1, 80);
      addMix(b, 1, 100);
      const QString mixers = section(report({&a, &b}), "Mixers");
      QCOMPARE(mixers.count("<span class='mpc-diff1'>"), 2);
      QCOMPARE(mixers.count("<span class='mpc-diff2'>&nbsp;</span>"), 2);

      a.inputLines[0].clear();
      a.inputLines[0].mode = 3;
      a.inputLines[0].chn = 0;
      a.inputLines[0].weight = 100;
      // The second input line is a copy of the first, so the models differ in how many lines they
      // have and not in what a shared line says.
      a.inputLines[1] = a.inputLines[0];
      b.inputLines[0] = a.inputLines[0];
      const QString inputs = section(report({&a, &b}), "Inputs");
      // In the Inputs section a gap is an empty span, where the Mixers section puts a non-breaking
      // space inside it.
      QVERIFY(inputs.contains("<span class='mpc-diff2'></span>"));
      // Printing the same pair in reverse order puts the gap in the first column, so both sides of
      // the comparison are covered.
      const QString swapped = section(report({&b, &a}), "Inputs");
      QVERIFY(swapped.contains("<span class='mpc-diff1'></span>"));
    }

    // An output is listed when a mix feeds its channel, not when its limits were changed. Only
    // channel 1 has a mix here, so outputs[4], which would read CH5, must stay out even with its
    // own minimum.
    void outputsOnlyForMixedChannels()
    {
      ModelData a = makeModel("A");
      addMix(a, 1, 100);
      a.outputs[4].min = -500;
      const QString outputs = section(report({&a}), "Outputs");
      QVERIFY(outputs.contains("<b>Channel</b>"));
      QVERIFY(outputs.contains("<b>Curve</b>") && outputs.contains("<b>PPM</b>") && outputs.contains("<b>Linear</b>"));
      QVERIFY(outputs.contains("<td width='20%'><b>CH1"));
      QVERIFY(!outputs.contains("CH5"));
      // Zero is printed with a plus sign and one decimal.
      QVERIFY(outputs.contains("<td width='11%'>+0.0%</td>"));
    }

    // A switch set in one model gets a row in both columns, so that the columns stay level. Index
    // 2 reads as L3 and its label is counted twice; L1 is unused in both models and has no row.
    void logicalSwitchUsedByOneModel()
    {
      ModelData a = makeModel("A");
      ModelData b = makeModel("B");
      a.logicalSwitches[2].func = LSW_FUNC_TIMER;
      const QString html = report({&a, &b});
      const QString switches = section(html, "Logical Switches");
      QCOMPARE(switches.count("<b>L3</b>"), 2);
      QCOMPARE(switches.count("<b>L1</b>"), 0);
      QVERIFY(switches.contains("<span class='mpc-diff1'>Timer(56.5, 56.5)</span>"));
      // The model without the switch shows its label with an empty, highlighted description.
      QVERIFY(switches.contains("<span class='mpc-diff2'></span>"));
    }

    // The curves differ only in the height of their third point, 100 against 50. That must
    // highlight the text of each curve once and leave the pictures outside the spans.
    void curvesWithPictures()
    {
      ModelData a = makeModel("A");
      ModelData b = makeModel("B");
      a.curves[0].clear(3);
      a.curves[0].points[2].y = 100;
      b.curves[0].clear(3);
      b.curves[0].points[2].y = 50;
      QTextDocument document;
      const QString html = report({&a, &b}, &document);
      const QString curves = section(html, "Curves");
      QCOMPARE(curves.count("<img src='mydata://curve-"), 2);
      QCOMPARE(curves.count("<span class='mpc-diff1'>"), 1);
      QCOMPARE(curves.count("<span class='mpc-diff2'>"), 1);
      QVERIFY(!curves.contains("<span class='mpc-diff1'><br/><img"));
      // The picture's name is read from the report instead of being assumed, then looked up in the
      // document. This shows that printing has registered the image under the very address the
      // HTML uses.
      const QRegularExpression image("<img src='([^']+)'");
      const QString name = image.match(curves).captured(1);
      QVERIFY(!document.resource(QTextDocument::ImageResource, QUrl(name, QUrl::TolerantMode)).isNull());
    }

    // The two screens hold the same kind of content and differ in the source of one bar. The
    // highlight has to sit inside the table cell, because a span around a whole row is not valid
    // HTML.
    void telemetryScreenHighlightKeepsRowsValid()
    {
      ModelData a = makeModel("A");
      ModelData b = makeModel("B");
      a.telemetry.screens[0].type = SCREEN_TYPE_BARS;
      b.telemetry.screens[0].type = SCREEN_TYPE_BARS;
      a.telemetry.screens[0].body.bars[0].source = RawSource(SRC_ANALOG, 0);
      b.telemetry.screens[0].body.bars[0].source = RawSource(SRC_ANALOG, 1);
      const QString screens = section(report({&a, &b}), "Telemetry Screens");
      QVERIFY(!screens.isEmpty());
      QVERIFY(screens.contains("<span class='mpc-diff2'>"));
      QVERIFY2(!screens.contains(QRegularExpression("<span[^>]*>\\s*<tr")), qPrintable(screens));
      QVERIFY(!screens.contains(QRegularExpression("</tr>\\s*</span>")));
      QVERIFY(screens.contains("<td width='20%'><span class='mpc-diff1'>" + RawSource(SRC_ANALOG, 0).toString() +
                               "</span></td>"));
    }

    // The stored limits are not the printed ones: with all four at 0 the report shows a climb from
    // 0.5 to 10 and a sink from -10 to -0.5.
    void varioLimitsAtZero()
    {
      ModelData a = makeModel("A");
      a.telemetry.varioMin = 0;
      a.telemetry.varioCenterMin = 0;
      a.telemetry.varioCenterMax = 0;
      a.telemetry.varioMax = 0;
      const QString telemetry = section(report({&a}), "Telemetry");
      QVERIFY(telemetry.contains("<b>Climb min:</b>&nbsp;0.5"));
      QVERIFY(telemetry.contains("<b>Climb max:</b>&nbsp;10"));
      // The two sink limits are expected only from a firmware that announces centre limits.
      if (firmware->getCapability(CAP_VARIO_CENTER_LIMITS)) {
        QVERIFY(telemetry.contains("<b>Sink max:</b>&nbsp;-10"));
        QVERIFY(telemetry.contains("<b>Sink min:</b>&nbsp;-0.5"));
      }
      QVERIFY(telemetry.contains("<b>Telemetry audio:</b>&nbsp;"));
    }

    // The heading has to go straight from its label to the encoders, RE1 and RE2, two being the
    // count given by the override.
    void encodersWithoutGlobalVariables()
    {
      // Per-mode global variables announced but none there: no division by a zero count.
      OverrideFirmware fake(firmware, {{CAP_GVARS, 0}, {CAP_GVARS_PER_FLIGHT_MODE, 1}, {CAP_ROTARY_ENCODERS, 2}});
      ModelData a = makeModel("A");
      const QString modes = section(report({&a}, nullptr, &fake), "Flight modes");
      QVERIFY(modes.contains("<b>Global vars</b></td><td align='left'><b>RE1</b></td><td align='left'><b>RE2</b>"));
      QVERIFY(!modes.contains("GV1"));
      QVERIFY(!modes.contains("<b>Name</b>"));
    }

    // On the X9D+ the variables are part of the Flight modes section, and a variable's name has to
    // be escaped there too: "<x" becomes "&lt;x".
    void perModeGlobalVariables()
    {
      ModelData a = makeModel("A");
      strcpy(a.gvars[0].name, "<x");
      const QString modes = section(report({&a}), "Flight modes");
      QVERIFY(modes.contains("<b>GV9</b>"));
      QVERIFY(modes.contains("<td width='8%'>&lt;x</td>"));
      QVERIFY(!modes.contains("<x"));
    }

    void namesAreEscaped()
    {
      // This short name holds all four characters that need escaping in HTML: both angle brackets,
      // the ampersand and the double quote.
      ModelData a = makeModel("<b>&\"x");
      strcpy(a.bitmap, "<img>");
      const QString html = report({&a});
      QVERIFY(html.contains("<td width='80%'>&lt;b&gt;&amp;&quot;x</td>"));
      QVERIFY(!html.contains("<b>&\"x"));
      QVERIFY(!html.contains("<img>"));
    }

    // Setting a model at an index already in use replaces that column and adds none, so the count
    // stays at 1 and the second name is printed. Clearing brings the count back to 0.
    void replacingAColumn()
    {
      ModelData a = makeModel("First");
      ModelData b = makeModel("Second");
      MultiModelPrinter printer(firmware);
      // Clearing a printer that has no models yet must be harmless.
      printer.clearModels();
      printer.setModel(0, &a, settings);
      printer.setModel(0, &b, settings);
      QCOMPARE(printer.columnCount(), 1);
      QVERIFY(printer.print(nullptr).contains(">Second</td>"));
      printer.clearModels();
      QCOMPARE(printer.columnCount(), 0);
    }

    // Prints one report with many features switched on, then adds a row for each fragment to look
    // for. The rows hold finished strings, so the override and the printer can go when this
    // returns.
    void sectionMarkup_data()
    {
      QTest::addColumn<QString>("section");
      QTest::addColumn<QString>("fragment");
      QTest::addColumn<bool>("absent");

      static ModelData a;
      // The model is static and would keep its contents between calls, so it is built afresh
      // before its fields are set.
      a = makeModel("A");
      // The values from here on turn up in the rows below: swash type 1 reads as 120, the ring as
      // 30, the collective weight as -40 and the first global variable as 5.
      a.swashRing.type = 1;
      a.swashRing.value = 30;
      a.swashRing.collectiveSource = RawSource(SRC_ANALOG, 2);
      a.swashRing.collectiveWeight = -40;
      a.flightModes[0].gvars[0] = 5;
      a.specialFunctions[0].trigger = RawSwitch(SW_PHYSICAL, 1);
      a.specialFunctions[0].function = FN_HAPTIC;
      a.specialFunctions[0].param = 1;
      a.trainerMode = TRAINER_MODE_MASTER_JACK;
      strcpy(a.bitmap, "pic&1");
      a.curves[0].clear(3);
      a.curves[0].points[2].y = 100;
      strcpy(a.sensors[0].label, "Vfas");
      // Sources count from 1 here, so 1 means sensors[0], the one just labelled Vfas. The
      // altimetry row relies on that.
      a.telemetry.varioSource = 1;
      addMix(a, 1, 100);
      // Switching off variables per flight mode moves them from the Flight modes section to a
      // Global Variables section of their own. Rows below check both the new place and the old
      // one.
      OverrideFirmware fake(firmware, {{CAP_HELI, 1},
                                       {CAP_GVARS_PER_FLIGHT_MODE, 0},
                                       {CAP_MODEL_TRAINER_PORT, 1},
                                       {CAP_MODEL_IMAGE, 1},
                                       {CAP_VARIO_LIMITS, 1}});
      const QString html = report({&a}, nullptr, &fake);
      // Supplies the expected wording for many rows, which leaves those rows to check the table
      // markup around it.
      ModelPrinter printer(firmware, *settings, a);
      const QString collective = RawSource(SRC_ANALOG, 2).toString(&a, nullptr);

      // Adds a row that expects the fragment inside the section with the given title.
      auto row = [&](const char* name, const char* title, const QString& fragment) {
        QTest::newRow(name) << section(html, title) << fragment << false;
      };
      // The timers are known by their heading row, so this row searches the whole report and not
      // one section.
      QTest::newRow("timers header row")
        << html
        << QString("<tr><td align='left'><b>Timers</b></td><td align='left'><b>Time</b></td><td align='left'><b>Switch"
                   "</b></td><td align='left'><b>Countdown</b></td><td align='left'><b>Min.call</b></td>"
                   "<td align='left'><b>Persist</b></td></tr><tr><td width='20%'><b>Tmr1</b></td>")
        << false;
      row("helicopter swash", "Helicopter",
          "<tr><td width='20%' align='left'><b>Swash</b></td><td width='20%'><b>Type:</b>&nbsp;120</td>"
          "<td width='20%'><b>Ring:</b>&nbsp;30</td></tr><tr></tr><tr><td align='left'><b></b></td>"
          "<td align='left'><b>Input</b></td><td align='left'><b>Weight</b></td></tr>"
          "<tr><td align='left'><b>Long. cyc</b></td>");
      row("helicopter collective", "Helicopter",
          "<tr><td align='left'><b>Collective</b></td><td>" + collective + "</td><td>-40</td></tr>");
      row("trainer port", "Modules",
          "<tr><td align='left'><b>Trainer port</b></td><td><b>Mode:</b> Master/Jack </td></tr>");
      row("global variables", "Global Variables",
          "<tr><td align='left'><b>GV1</b></td><td align='left'><b>GV2</b></td>");
      row("global variable values", "Global Variables", "</tr><tr><td>5</td><td>0</td>");
      row("special function", "Special Functions",
          "<tr><td width='20%' align='left'><b>SF1</b></td><td>" + printer.printCustomFunctionLine(0) + "</td></tr>");
      // The thresholds are taken from the model, so the row holds whatever values a cleared model
      // has.
      row("rssi alarms", "Telemetry",
          QString("<tr><td width='20%' align='left'><b>RSSI Alarms</b></td><td width='80%'>Low: &lt; %1;&nbsp;"
                  "Critical: &lt; %2;&nbsp;<b>Telemetry audio:</b>&nbsp;Enable</td></tr>")
            .arg(a.rssiAlarms.lowThreshold)
            .arg(a.rssiAlarms.criticalThreshold));
      row("arm protocol", "Telemetry", "<tr><td width='20%' align='left'><b>Protocol</b></td><td>FrSky S.PORT</td></tr>");
      row("multi sensors", "Telemetry", "<tr><td align='left'><b>Multi sensors</b></td><td>Enable</td></tr>");
      // Opens a row up to the start of its second cell; the caller appends the value and the
      // closing tags.
      auto labelRow = [&](const char* label) {
        return QString("<tr><td align='left'><b>%1</b></td><td>").arg(label);
      };
      row("general name", "General", "<tr><td width='20%' align='left'><b>Name</b></td><td width='80%'>A</td></tr>");
      row("general eeprom size", "General", labelRow("EEprom Size") + printer.printEEpromSize() + "</td></tr>");
      row("general model image", "General", labelRow("Model Image") + "pic&amp;1</td></tr>");
      row("general throttle", "General", labelRow("Throttle") + printer.printThrottle() + "</td></tr>");
      row("general trims", "General", labelRow("Trims") + printer.printSettingsTrim() + "</td></tr>");
      row("general center beep", "General", labelRow("Center Beep") + printer.printCenterBeep() + "</td></tr>");
      row("general switch warnings", "General", labelRow("Switch Warnings") + printer.printSwitchWarnings() + "</td></tr>");
      row("general pot warnings", "General", labelRow("Pot Warnings") + printer.printPotWarnings() + "</td></tr>");
      row("general other", "General", labelRow("Other") + printer.printSettingsOther() + "</td></tr>");
      row("flight modes header", "Flight modes",
          "<tr><td align='left'><b>Flight mode</b></td><td align='left'><b>Switch</b></td>"
          "<td align='left'><b>F.In</b></td><td align='left'><b>F.Out</b></td>");
      row("outputs header", "Outputs",
          "<tr><td align='left'><b>Channel</b></td><td align='left'><b>Subtrim</b></td><td align='left'><b>Min</b></td>"
          "<td align='left'><b>Max</b></td><td align='left'><b>Direct</b></td><td align='left'><b>Curve</b></td>");
      row("curve text row", "Curves",
          "<tr><td width='20%'><b>CV1</b></td><td>" + printer.printCurve(0) + "</td></tr>");
      // The start and end of the picture's address are checked in separate rows, leaving the part
      // between them open.
      row("curve picture row", "Curves",
          "<tr><td width='20%' align='left'><b></b></td><td><br/><img src='mydata://curve-");
      row("curve picture end", "Curves", ".png' border='0' /><br/></td></tr>");
      row("altimetry", "Telemetry",
          "<tr><td width='20%' align='left'><b>Altimetry</b></td><td width='80%'><b>Vario source:</b>&nbsp;Vfas</td>"
          "</tr><tr><td width='20%' align='left'><b></b></td><td width='80%'><b>Vario limits ></b>&nbsp;");
      row("top bar", "Telemetry",
          "<tr><td width='20%' align='left'><b>Top Bar</b></td><td width='80%'><b>Volts source:</b>&nbsp;" +
            printer.printTelemetrySource(a.telemetry.voltsSource) + ";&nbsp;<b>Altitude source:</b>&nbsp;" +
            printer.printTelemetrySource(a.telemetry.altitudeSource) + "</td></tr>");
      row("sensors", "Telemetry Sensors",
          "<tr><td align='left'><b>Name</b></td><td align='left'><b>Type</b></td><td align='left'><b>Parameters</b>"
          "</td></tr><tr><td width='20%'><b>" + printer.printSensorName(0) + "</b></td><td width='15%'>Custom</td>"
          "<td width='65%'>" + printer.printSensorParams(0) + "</td></tr>");
      // The last two rows expect the text to be missing from a section that does exist.
      QTest::newRow("no various block on arm") << section(html, "Telemetry") << QString("Various") << true;
      QTest::newRow("no per-mode gvar rows") << section(html, "Flight modes") << QString("<b>GV1</b>") << true;
    }

    void sectionMarkup()
    {
      // This local string hides the section() helper inside this function; the data rows already
      // carry the extracted text.
      QFETCH(QString, section);
      QFETCH(QString, fragment);
      QFETCH(bool, absent);
      // An empty section would satisfy any check for absence, so it fails first.
      QVERIFY(!section.isEmpty());
      if (absent)
        QVERIFY2(!section.contains(fragment), qPrintable(section));
      else
        QVERIFY2(section.contains(fragment), qPrintable(section));
    }

    // A new model's report reads as its editor: a size only where the board keeps one for its models,
    // and the vario source the editor's box shows ("---" on an ARM radio, where the default names a
    // sensor slot that holds none).
    void newModelReadsAsTheEditor_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::addColumn<bool>("sizeShown");
      QTest::addColumn<QString>("varioSource");
      QTest::newRow("X9D+") << "kelvra-x9d+" << true << "---";
      QTest::newRow("X12S") << "kelvra-x12s" << false << "---";
      QTest::newRow("X10") << "kelvra-x10" << false << "---";
      QTest::newRow("Sky9x") << "kelvra-sky9x" << false << "---";
      QTest::newRow("9X") << "kelvra-9x" << true << "VSpeed";
    }

    void newModelReadsAsTheEditor()
    {
      QFETCH(QString, firmwareId);
      QFETCH(bool, sizeShown);
      QFETCH(QString, varioSource);
      Firmware* board = useFirmware(firmwareId);
      ModelData a = makeModel("NEW");
      // Telemetry is forced on so that its section can be checked on every board in the table.
      OverrideFirmware withTelemetry(board, {{CAP_TELEMETRY, 1}});
      const QString html = report({&a}, nullptr, &withTelemetry);
      // Restored before the first check, because a failing check returns at once and would leave
      // the other board current for the tests that follow.
      useFirmware("kelvra-x9d+");
      const QString general = section(html, "General");
      QVERIFY(!general.isEmpty());
      // The second pattern begins with the end of a tag, so it finds a size of exactly 0 and not
      // one such as 120 bytes.
      QVERIFY2(!general.contains("-1 bytes") && !general.contains(">0 bytes"), qPrintable(general));
      QCOMPARE(general.contains("<b>EEprom Size</b>"), sizeShown);
      if (sizeShown)
        QVERIFY2(QRegularExpression("<b>EEprom Size</b></td><td>\\d+ bytes</td>").match(general).hasMatch(),
                 qPrintable(general));
      const QString telemetry = section(html, "Telemetry");
      QVERIFY2(telemetry.contains("<b>Vario source:</b>&nbsp;" + varioSource + "</td>"), qPrintable(telemetry));
    }

    // The channel type decides how the numbers are read. Type 0 counts in tenths, so a ratio of
    // 132 prints as 13.2 and an offset of 0 as 0.0; type 1 prints 255 and 10 as they are.
    void avrFirmwareTelemetry()
    {
      Firmware* avr = useFirmware("kelvra-9x");
      ModelData a = makeModel("A");
      a.telemetry.channels[0].type = 0;
      a.telemetry.channels[0].ratio = 132;
      a.telemetry.channels[0].offset = 0;
      a.telemetry.channels[1].type = 1;
      a.telemetry.channels[1].ratio = 255;
      a.telemetry.channels[1].offset = 10;
      OverrideFirmware withTelemetry(avr, {{CAP_TELEMETRY, 1}});
      const QString html = report({&a}, nullptr, &withTelemetry);
      useFirmware("kelvra-x9d+");
      const QString telemetry = section(html, "Telemetry");
      QVERIFY(telemetry.contains("<td width='20%'>13.2</td><td width='40%'>0.0</td>"));
      QVERIFY(telemetry.contains("<td width='20%'>255</td><td width='40%'>10</td>"));
    }

    // The Telemetry section of a board that is not an ARM board: analog channels and the Various block.
    void avrTelemetryBlocks_data()
    {
      QTest::addColumn<QString>("fragment");
      QTest::addColumn<bool>("fasOffsetProfile");
      // The fragments spell out the values that avrTelemetryBlocks sets: an offset of 15 reads as
      // 1.5 A, volts source 4 as FAS and current source 2 as A2. Changing a value there means
      // changing it here.
      const QString header = "<tr><td align='left'><b>Analogs</b></td><td align='left'><b>Unit</b></td>"
                             "<td align='left'><b>Scale</b></td><td align='left'><b>Offset</b></td></tr>"
                             "<tr><td width='20%' align='left'><b>A1</b></td><td width='20%'>";
      const QString various = "<tr><td align='left'><b>Various</b></td></tr><tr><td width='20%' align='left'><b></b>"
                              "</td><td width='80%'><b>Serial protocol:</b>&nbsp;FrSky Sensor Hub</td></tr>";
      const QString counts = "<tr><td width='20%' align='left'><b></b></td><td width='80%'><b>FAS offset:</b>&nbsp;"
                             "1.5 A;&nbsp;<b>mAh count:</b>&nbsp;250 mAh;&nbsp;<b>Persistent mAh:</b>&nbsp;Yes</td></tr>";
      // Without the option in the profile the FAS part is dropped and the row starts at the mAh
      // count.
      const QString countsWithoutFas = "<tr><td width='20%' align='left'><b></b></td><td width='80%'><b>mAh count:"
                                       "</b>&nbsp;250 mAh;&nbsp;<b>Persistent mAh:</b>&nbsp;Yes</td></tr>";
      const QString sources = "<tr><td width='20%' align='left'><b></b></td><td width='80%'><b>Volts source:</b>"
                              "&nbsp;FAS;&nbsp;<b>Current source:</b>&nbsp;A2</td></tr><tr><td width='20%' "
                              "align='left'><b></b></td><td width='80%'><b>Blades:</b>&nbsp;3</td></tr>";
      QTest::newRow("analogs header") << header << false;
      QTest::newRow("serial protocol") << various << false;
      QTest::newRow("fas offset and mAh") << counts << true;
      QTest::newRow("mAh without fasoffset profile") << countsWithoutFas << false;
      QTest::newRow("sources and blades") << sources << false;
    }

    // The serial protocol reads as the model editor's telemetry tab names it.
    void serialProtocolNames_data()
    {
      QTest::addColumn<unsigned>("protocol");
      QTest::addColumn<QString>("name");
      // The numbers need their u suffix, since Qt Test requires the data to have exactly the type
      // declared for the column.
      QTest::newRow("none") << 0u << "None";
      QTest::newRow("sensor hub") << 1u << "FrSky Sensor Hub";
      QTest::newRow("how high") << 2u << "Winged Shadow How High";
      // A value past the last known protocol must still give a readable row.
      QTest::newRow("unknown") << 3u << "???";
    }

    void serialProtocolNames()
    {
      QFETCH(unsigned, protocol);
      QFETCH(QString, name);
      Firmware* avr = useFirmware("kelvra-9x");
      ModelData a = makeModel("A");
      a.telemetry.usrProto = protocol;
      // The protocol is declared not fixed, so that the printed name follows usrProto.
      OverrideFirmware fake(avr, {{CAP_TELEMETRY, 1}, {CAP_TELEMETRY_PROTOCOL_FIXED, 0}});
      const QString html = report({&a}, nullptr, &fake);
      useFirmware("kelvra-x9d+");
      QVERIFY2(section(html, "Telemetry").contains("<b>Serial protocol:</b>&nbsp;" + name + "</td></tr>"),
               qPrintable(section(html, "Telemetry")));
    }

    void avrTelemetryBlocks()
    {
      QFETCH(QString, fragment);
      QFETCH(bool, fasOffsetProfile);
      Firmware* avr = useFirmware("kelvra-9x");
      ModelData a = makeModel("A");
      a.telemetry.usrProto = 1;
      a.telemetry.fasOffset = 15;
      a.telemetry.storedMah = 250;
      a.telemetry.mAhPersistent = true;
      a.telemetry.voltsSource = 4;
      a.telemetry.currentSource = 2;
      a.telemetry.blades = 3;
      OverrideFirmware fake(avr, {{CAP_TELEMETRY, 1},
                                  {CAP_TELEMETRY_PROTOCOL_FIXED, 0},
                                  {CAP_FAS_OFFSET, 1},
                                  {CAP_MAH_COUNT, 1}});
      // The report also depends on the firmware type in the current profile, which is global
      // state. CAP_FAS_OFFSET is on for every row, so only this type decides whether the FAS
      // offset is printed. The old value is kept and put back before the check, which may return
      // early.
      const QString previous = g.profile[g.id()].fwType();
      g.profile[g.id()].fwType(fasOffsetProfile ? "kelvra-9x-fasoffset" : "kelvra-9x");
      const QString html = report({&a}, nullptr, &fake);
      g.profile[g.id()].fwType(previous);
      useFirmware("kelvra-x9d+");
      const QString telemetry = section(html, "Telemetry");
      QVERIFY2(telemetry.contains(fragment), qPrintable(telemetry));
    }
};

// Provides main and runs the tests. The class has Q_OBJECT but lives in a source file, so its
// generated moc code is included below, where the class is already defined.
QTEST_MAIN(TestMultiModelPrinter)
#include "tst_multimodelprinter.moc"
