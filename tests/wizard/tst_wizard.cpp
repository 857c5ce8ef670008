/*
 * Walks the model wizard from page to page and compares the summary it shows and the model record
 * it yields with expected values. Pages book output channels in wizard.mix, and turning that into
 * a ModelData produces the mixer lines, inputs and timers. Small helpers operate the current page
 * by the visible text of its buttons. The last tests start the wizard from a document window,
 * where a queued timer has to operate it because the call that opens it blocks.
 */
#include "shell/shelltestsupport.h"

#include "generalsettings.h"
#include "mdichild.h"
#include "modeldata.h"
#include "shelllaunchers.h"
#include "treemodel.h"
#include "wizarddialog.h"
#include "wizardpages.h"
#include "wizardprinter.h"
#include "screenfit.h"
#include <QApplication>
#include <QMessageBox>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <cstring>

namespace {

// Index of the channel order "A E T R" (ailerons on channel 1, elevator 2, throttle 3, rudder 4).
constexpr unsigned ORDER_AETR = 21;

// Covers just the current page, so the result has to be fetched again after each next() or back().
QList<QComboBox *> lists(QWizard & wizard)
{
  return wizard.currentPage()->findChildren<QComboBox *>();
}

// Finds a button by its exact text, radio buttons before check boxes. QFAIL returns from this
// helper only: the test is marked as failed, but its remaining steps still run.
void choose(QWizard & wizard, const QString & button)
{
  for (QRadioButton * radio : wizard.currentPage()->findChildren<QRadioButton *>()) {
    if (radio->text() == button) {
      radio->setChecked(true);
      return;
    }
  }
  for (QCheckBox * box : wizard.currentPage()->findChildren<QCheckBox *>()) {
    if (box->text() == button) {
      box->setChecked(true);
      return;
    }
  }
  QFAIL(qPrintable("no button " + button));
}

// Selects the list entry of output channel n (counted from 1).
void pick(QComboBox * list, int n)
{
  // The entries carry the channel counted from 0 as their data. Searching by data is needed
  // because booked channels are missing from the list, so a row number says nothing about the
  // channel. A channel that isn't listed gives -1, which clears the selection.
  list->setCurrentIndex(list->findData(n - 1));
}

// Returns an empty string when the current page shows no summary, so a comparison fails instead of
// crashing.
QString summary(QWizard & wizard)
{
  for (QLabel * label : wizard.currentPage()->findChildren<QLabel *>()) {
    if (label->text().startsWith("Model Name: "))
      return label->text();
  }
  return QString();
}

// Walks the plane of the example: the summary shown on the last page.
QString walkGlider(WizardDialog & wizard)
{
  // QWizard has no current page until it is shown, so show() must precede any use of
  // currentPage().
  wizard.show();
  wizard.currentPage()->findChild<QLineEdit *>()->setText("Glider");
  wizard.next();                                   // throttle: its default, channel 3
  wizard.next();                                   // wing type: standard
  wizard.next();                                   // ailerons
  choose(wizard, "Yes, controlled by two channels");
  wizard.next();                                   // flaps
  choose(wizard, "Yes, controlled by two channels");
  wizard.next();                                   // airbrakes: no
  wizard.next();                                   // tail type: elevator and rudder
  wizard.next();                                   // tail
  wizard.next();                                   // options
  choose(wizard, "Throttle Cut");
  choose(wizard, "Flight Timer");
  wizard.next();                                   // conclusion
  return summary(wizard);
}

// All other settings keep their defaults; only the channel order, which decides the preset
// channels, differs between tests.
GeneralSettings settingsWithOrder(unsigned order)
{
  GeneralSettings settings;
  settings.templateSetup = order;
  return settings;
}

}  // namespace

class TestWizard : public QObject
{
  Q_OBJECT

  private slots:
    // Runs once before all tests. From here on, message boxes are recorded in prompts instead of
    // waiting for a user.
    void initTestCase()
    {
      initAppTestRegistries();
      prompts.install();
    }

    // Runs before every test and every data row, so a firmware chosen or a message recorded by one
    // of them doesn't reach the next.
    void init()
    {
      useFirmware("kelvra-x9d+");
      prompts.clear();
    }

    void gliderSummaryAndModel();
    void gliderOnEightBitAndSky9x_data();
    void gliderOnEightBitAndSky9x();
    void twoInputChannels();
    void bookingRules();
    void tailWarning();
    void mandatoryFields();
    void pagePictures();
    void helpTexts_data();
    void helpTexts();
    void helpBoxShowsItsTitle();
    void cleanNames_data();
    void cleanNames();
    void slotNameIsLatin1();
    void emptyRecordAndTimers();
    void documentWizard();
    void cancelledNewModel_data();
    void cancelledNewModel();

  private:
    PromptScript prompts;
};

// Follows one complete plane through the summary, the Finish button and the model record. The
// category of the slot and the receiver number 7 must both arrive in the result.
void TestWizard::gliderSummaryAndModel()
{
  const GeneralSettings settings = settingsWithOrder(ORDER_AETR);
  ModelData slot;
  slot.category = 2;
  WizardDialog wizard(settings, 7, slot);
  // The option field shows an X for a chosen option and a dash for one left out. The ailerons take
  // channels 1 and 5, the second with its weight reversed. The flaps take 6, the first free
  // channel from 5 on, and 8, the highest free one, so channel 7 stays unused.
  QCOMPARE(walkGlider(wizard), QString("Model Name: Glider\nModel Type: Plane\nOptions: [XX-]\n"
                                       "Channel 1: [AIL, 100]\nChannel 2: [ELE, 100]\nChannel 3: [THR, 100]\n"
                                       "Channel 4: [RUD, 100]\nChannel 5: [AIL, -100]\nChannel 6: [FLP, 100]\n"
                                       "Channel 8: [FLP, 100]\n"));
  // Finish stays disabled until the box on the last page is checked.
  QVERIFY(!wizard.button(QWizard::FinishButton)->isEnabled());
  choose(wizard, "OK, I understand.");
  QVERIFY(wizard.button(QWizard::FinishButton)->isEnabled());
  wizard.button(QWizard::FinishButton)->click();
  QVERIFY(wizard.mix.complete);

  const ModelData model = wizard.mix;
  QVERIFY(model.used);
  QCOMPARE(model.category, 2);
  QCOMPARE(model.modules[0].receiverNumber, 7u);
  QCOMPARE(QByteArray(model.name), QByteArray("Glider"));
  // One expected mixer line. Output channels count from 1 here, while input numbers count from 0.
  // A flap channel takes two lines, 100 on one switch position and -100 on another, and the
  // throttle cut directly follows the throttle line of channel 3.
  struct Line {
    unsigned destCh;
    RawSource source;
    int weight;
    RawSwitch swtch;
    unsigned mltpx;
    const char * name;
  };
  // Inputs 1 to 4 read the sticks in the order A E T R.
  const Line expected[] = {
    {1, RawSource(SRC_INPUT, 0), 100, RawSwitch(), MLTPX_ADD, ""},
    {2, RawSource(SRC_INPUT, 1), 100, RawSwitch(), MLTPX_ADD, ""},
    {3, RawSource(SRC_INPUT, 2), 100, RawSwitch(), MLTPX_ADD, ""},
    {3, RawSource(SRC_MAX), -100, RawSwitch(SW_PHYSICAL, 16), MLTPX_REP, "Cut"},
    {4, RawSource(SRC_INPUT, 3), 100, RawSwitch(), MLTPX_ADD, ""},
    {5, RawSource(SRC_INPUT, 0), -100, RawSwitch(), MLTPX_ADD, ""},
    {6, RawSource(SRC_MAX), 100, RawSwitch(SW_PHYSICAL, 1), MLTPX_ADD, "Flaps Up"},
    {6, RawSource(SRC_MAX), -100, RawSwitch(SW_PHYSICAL, 3), MLTPX_ADD, "Flaps Dn"},
    {8, RawSource(SRC_MAX), 100, RawSwitch(SW_PHYSICAL, 1), MLTPX_ADD, "Flaps Up"},
    {8, RawSource(SRC_MAX), -100, RawSwitch(SW_PHYSICAL, 3), MLTPX_ADD, "Flaps Dn"},
  };
  for (int i = 0; i < int(sizeof(expected) / sizeof(expected[0])); i++) {
    const MixData & mix = model.mixLines[i];
    QCOMPARE(mix.destCh, expected[i].destCh);
    // Sources and switches are compared through their integer values, which cover type and index
    // together.
    QCOMPARE(mix.srcRaw.toValue(), expected[i].source.toValue());
    QCOMPARE(mix.weight, expected[i].weight);
    QCOMPARE(mix.swtch.toValue(), expected[i].swtch.toValue());
    QCOMPARE(mix.mltpx, expected[i].mltpx);
    // Wrapping the names in QByteArray compares their characters; comparing the bare pointers
    // would compare addresses.
    QCOMPARE(QByteArray(mix.name), QByteArray(expected[i].name));
  }
  // A destination of 0 marks an unused line. Ten lines are expected, so index 10 must be the first
  // empty one.
  QCOMPARE(model.mixLines[10].destCh, 0u);
  // The flight timer takes the first timer. The throttle timer wasn't chosen, so the second must
  // equal that of a default model.
  QCOMPARE(model.timers[0].mode.toValue(), RawSwitch(SW_TIMER_MODE, TIMER_MODE_THT).toValue());
  QCOMPARE(model.timers[1].mode.toValue(), ModelData().timers[1].mode.toValue());
  for (int i = 0; i < 4; i++)
    QVERIFY(model.inputLines[i].mode != 0 || model.inputLines[i].srcRaw.toValue() != 0);
}

void TestWizard::gliderOnEightBitAndSky9x_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<int>("sourceType");
  QTest::newRow("9x") << "kelvra-9x" << int(SRC_ANALOG);
  QTest::newRow("sky9x") << "kelvra-sky9x" << int(SRC_INPUT);
}

// The switches are those of the 9X on both; the sources are the sticks or the model's inputs.
void TestWizard::gliderOnEightBitAndSky9x()
{
  QFETCH(QString, firmware);
  QFETCH(int, sourceType);
  // Replaces the firmware set by init(), and does so before the wizard is built.
  useFirmware(firmware);
  const GeneralSettings settings = settingsWithOrder(ORDER_AETR);
  ModelData slot;
  WizardDialog wizard(settings, 1, slot);
  walkGlider(wizard);
  choose(wizard, "OK, I understand.");
  // There is no page after the conclusion, so next() doesn't move on, but it still runs that
  // page's validation.
  wizard.next();
  const ModelData model = wizard.mix;
  // The line numbers are those of the glider example: 0 is the first aileron, 2 the throttle, 3
  // the cut, 6 and 7 the two flap positions.
  QCOMPARE(int(model.mixLines[0].srcRaw.type), sourceType);
  QCOMPARE(model.mixLines[3].swtch.toValue(), RawSwitch(SW_PHYSICAL, 1).toValue());   // cut on "THR"
  QCOMPARE(model.mixLines[6].swtch.toValue(), RawSwitch(SW_PHYSICAL, -3).toValue());  // flaps up: "ELE" off
  QCOMPARE(model.mixLines[7].swtch.toValue(), RawSwitch(SW_PHYSICAL, 3).toValue());
  if (sourceType == SRC_ANALOG)
    QCOMPARE(model.mixLines[2].srcRaw.toValue(), RawSource(SRC_ANALOG, 2).toValue());
}

// Elevons and V-tails mix two inputs into each of two channels. Each input gets a weight of 50, so
// both at full travel add up to 100. In the order R E T A the elevator owns channel 2 and the
// aileron channel 4, which is where the elevons end up.
void TestWizard::twoInputChannels()
{
  const GeneralSettings settings = settingsWithOrder(0);  // R E T A
  ModelData slot;
  {
    WizardDialog wizard(settings, 1, slot);
    wizard.show();
    wizard.currentPage()->findChild<QLineEdit *>()->setText("Wing");
    wizard.next();
    choose(wizard, "No");
    wizard.next();
    choose(wizard, "Flying Wing / Deltawing");
    wizard.next();
    QCOMPARE(wizard.currentId(), int(PAGE_ELEVONS));
    wizard.next();
    wizard.next();
    wizard.next();
    const QString text = summary(wizard);
    QVERIFY2(text.contains("Channel 2: [AIL, 50][ELE, 50]\nChannel 4: [AIL, -50][ELE, 50]\n"), qPrintable(text));
    const ModelData model = wizard.mix;
    // Two inputs on one channel become two consecutive mixer lines with the same destination.
    QCOMPARE(model.mixLines[0].destCh, 2u);
    QCOMPARE(model.mixLines[1].destCh, 2u);
    QCOMPARE(model.mixLines[1].weight, 50);
  }
  {
    WizardDialog wizard(settings, 1, slot);
    wizard.show();
    wizard.currentPage()->findChild<QLineEdit *>()->setText("V");
    wizard.next();
    choose(wizard, "No");
    wizard.next();
    wizard.next();
    choose(wizard, "No");
    wizard.next();
    wizard.next();
    wizard.next();
    choose(wizard, "V-tail");
    wizard.next();
    QCOMPARE(wizard.currentId(), int(PAGE_VTAIL));
    // The first list is preset to channel 2 and the second to channel 1, following the R E T A
    // order. The summary below is sorted by channel, so it names them the other way round.
    QCOMPARE(lists(wizard)[0]->currentText(), QString("Channel 2"));
    QCOMPARE(lists(wizard)[1]->currentText(), QString("Channel 1"));
    wizard.next();
    wizard.next();
    QVERIFY(summary(wizard).contains("Channel 1: [ELE, 50][RUD, -50]\nChannel 2: [ELE, 50][RUD, 50]\n"));
  }
}

// Checks how pages share the output channels: a page books its choice when it is left with Next,
// later pages no longer offer a booked channel, and leaving a page with Back releases what it
// booked.
void TestWizard::bookingRules()
{
  const GeneralSettings settings = settingsWithOrder(ORDER_AETR);
  ModelData slot;
  WizardDialog wizard(settings, 1, slot);
  wizard.show();
  wizard.currentPage()->findChild<QLineEdit *>()->setText("B");
  wizard.next();
  QCOMPARE(lists(wizard)[0]->currentText(), QString("Channel 3"));
  wizard.next();
  wizard.next();
  // The throttle took channel 3: it is no longer listed.
  QComboBox * first = lists(wizard)[0];
  // The data counts from 0, so 2 stands for channel 3.
  QCOMPARE(first->findData(2), -1);
  choose(wizard, "Yes, controlled by two channels");
  QCOMPARE(lists(wizard)[0]->currentText(), QString("Channel 1"));
  QCOMPARE(lists(wizard)[1]->currentText(), QString("Channel 5"));
  pick(lists(wizard)[1], 1);  // the same channel twice: the page stays
  wizard.next();
  QCOMPARE(wizard.currentId(), int(PAGE_AILERONS));
  pick(lists(wizard)[1], 6);
  wizard.next();
  QCOMPARE(wizard.currentId(), int(PAGE_FLAPS));
  // Index 5 is channel 6, the one picked above in place of the preset channel 5, which is free
  // again for the flaps.
  QCOMPARE(wizard.mix.channel[5].page, PAGE_AILERONS);
  choose(wizard, "Yes, controlled by two channels");
  // Both lists prefer the first free channel from 5 on; the second falls back to the highest free one.
  QCOMPARE(lists(wizard)[0]->currentText(), QString("Channel 5"));
  QCOMPARE(lists(wizard)[1]->currentText(), QString("Channel 8"));
  wizard.next();
  QCOMPARE(wizard.mix.channel[7].page, PAGE_FLAPS);
  wizard.back();
  // Back from the airbrakes frees nothing of the flaps; back again frees the flaps.
  QCOMPARE(wizard.mix.channel[7].page, PAGE_FLAPS);
  wizard.back();
  // Both flap channels, 8 and 5, are free again, while the ailerons on the page now shown keep
  // their booking.
  QCOMPARE(wizard.mix.channel[7].page, PAGE_NONE);
  QCOMPARE(wizard.mix.channel[4].page, PAGE_NONE);
  QCOMPARE(wizard.mix.channel[5].page, PAGE_AILERONS);

  // "No" disables the lists and books nothing.
  choose(wizard, "No");
  QVERIFY(!lists(wizard)[0]->isEnabled());
  QVERIFY(!lists(wizard)[1]->isEnabled());
  wizard.next();
  // The ailerons had booked channels 1 and 6 on the first pass. Leaving the page again with "No"
  // must drop those too, not just add nothing new.
  for (const Channel & channel : wizard.mix.channel)
    QVERIFY(channel.page != PAGE_AILERONS);
}

void TestWizard::tailWarning()
{
  const GeneralSettings settings = settingsWithOrder(ORDER_AETR);
  ModelData slot;
  WizardDialog wizard(settings, 1, slot);
  // Books channels 1 to 7 by hand, which leaves channel 8 as the only free one. They are booked
  // under a page that the walk of a plane doesn't visit, so no page on the way releases them.
  for (int i = 0; i < 7; i++) {
    wizard.mix.channel[i].page = PAGE_MULTIROTOR;
    wizard.mix.channel[i].input1 = INPUT_THROTTLE;
  }
  wizard.show();
  wizard.currentPage()->findChild<QLineEdit *>()->setText("T");
  wizard.next();
  choose(wizard, "No");
  wizard.next();
  wizard.next();
  wizard.next();  // ailerons: no
  wizard.next();  // flaps: no
  wizard.next();  // airbrakes: no
  wizard.next();  // tail type
  QCOMPARE(wizard.currentId(), int(PAGE_TAIL));
  // Searches the page afresh on each call and returns null if the warning is absent. The cast
  // gives both return statements the same type, which the deduced return type requires.
  auto warning = [&wizard]() {
    for (QLabel * label : wizard.currentPage()->findChildren<QLabel *>())
      if (label->text().startsWith("Only one channel still available!"))
        return label;
    return static_cast<QLabel *>(nullptr);
  };
  QVERIFY(warning());
  QCOMPARE(warning()->styleSheet(), QString("QLabel { color : red; }"));
  wizard.next();  // both lists hold the one free channel: the bookings decide
  QCOMPARE(wizard.currentId(), int(PAGE_TAIL));
  wizard.back();
  // The tail page is fetched by its id because, after back(), currentPage() is a different page.
  QCOMPARE(wizard.page(PAGE_TAIL)->findChildren<QLabel *>().size(), 3);
}

// The slot has no name, so Next is disabled until one is typed. The multirotor road is short: its
// preset channels are accepted, then the options, then the conclusion.
void TestWizard::mandatoryFields()
{
  GeneralSettings settings;
  ModelData slot;
  WizardDialog wizard(settings, 1, slot);
  wizard.show();
  QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
  wizard.currentPage()->findChild<QLineEdit *>()->setText("X");
  QVERIFY(wizard.button(QWizard::NextButton)->isEnabled());
  QVERIFY(!wizard.currentPage()->findChildren<QRadioButton *>()[2]->isEnabled());  // helicopter
  choose(wizard, "Multirotor");
  wizard.next();
  QCOMPARE(wizard.currentId(), int(PAGE_MULTIROTOR));
  wizard.next();
  wizard.next();
  QVERIFY(summary(wizard).startsWith("Model Name: X\nModel Type: Multicopter\nOptions: [---]\n"));
}

// Every page shows its own picture.
void TestWizard::pagePictures()
{
  GeneralSettings settings;
  ModelData slot;
  WizardDialog wizard(settings, 1, slot);
  // The pictures can be read without showing the wizard, so pages that no single walk would reach
  // are covered too.
  QCOMPARE(wizard.pageIds().size(), 20);
  for (int id : wizard.pageIds())
    QCOMPARE(wizard.page(id)->pixmap(QWizard::WatermarkPixmap).size(), QSize(175, 350));
  // QPixmap has no comparison operator; converting to QImage compares the pixels.
  QVERIFY(wizard.page(PAGE_FLAPS)->pixmap(QWizard::WatermarkPixmap).toImage() !=
          wizard.page(PAGE_AILERONS)->pixmap(QWizard::WatermarkPixmap).toImage());
}

// Each row gives a page id and the start of its help text. The id -1 is what QWizard reports when
// there is no current page, and it must yield the fallback text.
void TestWizard::helpTexts_data()
{
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("start");
  QTest::newRow("models") << 0 << "Enter a name for your model and select model type.";
  QTest::newRow("throttle") << 1 << "Select the receiver channel that is connected to your ESC";
  QTest::newRow("wing type") << 2 << "Most aircraft have a main wing";
  QTest::newRow("vtail") << 10 << "Select the Rudder and Elevator channels.";
  QTest::newRow("cyclic") << 12 << "TBD.";
  QTest::newRow("multirotor") << 17 << "Select the control channels for your multirotor.";
  QTest::newRow("conclusion") << 19 << "TBD.";
  QTest::newRow("none") << -1 << "There is no help available for the current page.";
}

void TestWizard::helpTexts()
{
  QFETCH(int, page);
  QFETCH(QString, start);
  QVERIFY(WizardDialog::helpText(page).startsWith(start));
  // Page 0 is also tested through the Help button. There the message must equal the column
  // exactly, so this row has to hold the complete text and not just its start.
  if (page == 0) {
    GeneralSettings settings;
    ModelData slot;
    WizardDialog wizard(settings, 1, slot);
    wizard.show();
    wizard.button(QWizard::HelpButton)->click();
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().title, QString("Model Wizard Help"));
    QCOMPARE(prompts.messages.first().text, start);
  }
}

// The Help box of a page with little help is still wide enough for its whole title.
void TestWizard::helpBoxShowsItsTitle()
{
  GeneralSettings settings;
  ModelData slot;
  WizardDialog wizard(settings, 1, slot);
  // This page has the very short help "TBD.", so the text alone wouldn't make the box wide. The
  // start page has to be set before show(), which enters it.
  wizard.setStartId(12);
  wizard.show();
  QCOMPARE(WizardDialog::helpText(wizard.currentId()), QString("TBD."));
  // Removes the recording handler so that a real message box opens and can be measured.
  ShellPrompts::setMessageHandler({});
  QString title;
  int width = 0, needed = 0;
  // Queued before the click because the click blocks while the box is open; the timer then fires
  // inside the box's own event loop. The width is read there, before the box is closed. Capturing
  // by reference works because the locals outlive the click.
  QTimer::singleShot(0, this, [&]() {
    if (auto * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      width = box->width();
      needed = ScreenFit::titleWidth(box);
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }
  });
  QTest::mouseClick(wizard.button(QWizard::HelpButton), Qt::LeftButton);
  // Comes before the checks: a failing QCOMPARE leaves the function at once, and later tests would
  // then run without the recording handler.
  prompts.install();
  // If no box appeared, the title is still empty and this check fails first, so the widths of 0
  // don't pass unnoticed.
  QCOMPARE(title, QString("Model Wizard Help"));
  QVERIFY2(width >= needed, qPrintable(QString("%1 px for %2 px").arg(width).arg(needed)));
}

// Accented letters are reduced to their base letter, while characters without an accepted form are
// removed, which can leave an empty name. The result is cut to 12 characters: the 16 letters of
// the last row end at L.
void TestWizard::cleanNames_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("name");
  QTest::newRow("plain") << "Glider" << QByteArray("Glider");
  QTest::newRow("accents") << QString::fromUtf8("\xC3\xA9l\xC3\xA8ve \xC3\x85sa") << QByteArray("eleve Asa");
  QTest::newRow("punctuation kept") << "F3A_v2,a-b.c" << QByteArray("F3A_v2,a-b.c");
  QTest::newRow("removed") << "a/b:c*d" << QByteArray("abcd");
  QTest::newRow("only removed") << QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC") << QByteArray();
  QTest::newRow("long") << "ABCDEFGHIJKLMNOP" << QByteArray("ABCDEFGHIJKL");
}

void TestWizard::cleanNames()
{
  QFETCH(QString, text);
  QFETCH(QByteArray, name);
  QCOMPARE(ModelSelectionPage::cleanName(text), name);
}

// A name already in the slot is read as Latin-1 and keeps its accents while the page is open;
// cleaning happens when the page is left.
void TestWizard::slotNameIsLatin1()
{
  GeneralSettings settings;
  ModelData slot;
  std::strcpy(slot.name, "\xC9t\xE9 long name!");
  WizardDialog wizard(settings, 1, slot);
  // The 14 characters of the slot name are cut to 12, so "name!" ends as "nam".
  QCOMPARE(QByteArray(wizard.mix.name), QByteArray("\xC9t\xE9 long nam"));
  wizard.show();
  QLineEdit * field = wizard.currentPage()->findChild<QLineEdit *>();
  QCOMPARE(field->text(), QString::fromLatin1("\xC9t\xE9 long nam"));
  wizard.next();
  QCOMPARE(QByteArray(wizard.mix.name), QByteArray("Ete long nam"));
}

// Fills the wizard's record directly, without a dialog. Each assignment to a ModelData converts
// the record anew, so the changes between the assignments show up in the next model.
void TestWizard::emptyRecordAndTimers()
{
  GeneralSettings settings;
  ModelData slot;
  std::strcpy(slot.name, "Old");
  WizMix mix(settings, 3, slot);
  mix.options[OPTION_THROTTLE_TIMER] = true;
  ModelData model = mix;
  QCOMPARE(QByteArray(model.name), QByteArray("Old"));
  QCOMPARE(model.mixLines[0].destCh, 0u);
  QCOMPARE(model.timers[0].mode.toValue(), ModelData().timers[0].mode.toValue());  // no throttle: no timer

  // Index 2 is channel 3. Once a channel carries the throttle, the throttle timer that was already
  // requested takes effect.
  mix.channel[2].page = PAGE_THROTTLE;
  mix.channel[2].input1 = INPUT_THROTTLE;
  mix.channel[2].weight1 = 100;
  model = mix;
  // On its own the throttle timer uses the first timer; when the flight timer is chosen as well,
  // that one takes the first place and the throttle timer moves to the second.
  QCOMPARE(model.timers[0].mode.toValue(), RawSwitch(SW_TIMER_MODE, TIMER_MODE_THS).toValue());
  mix.options[OPTION_FLIGHT_TIMER] = true;
  model = mix;
  QCOMPARE(model.timers[0].mode.toValue(), RawSwitch(SW_TIMER_MODE, TIMER_MODE_THT).toValue());
  QCOMPARE(model.timers[1].mode.toValue(), RawSwitch(SW_TIMER_MODE, TIMER_MODE_THS).toValue());
}

// The document window runs the wizard on the selected slot; Cancel changes nothing.
void TestWizard::documentWizard()
{
  // Answers the wizard once it runs modally: Cancel, or the shortest road to Finish.
  auto driveWizard = [](bool finish) {
    // A zero timer fires when an event loop runs, here the wizard's own. It must therefore be
    // queued before the call that opens the wizard. The flag is captured by value because the
    // callback runs after driveWizard() has returned.
    QTimer::singleShot(0, [finish]() {
      WizardDialog * wizard = nullptr;
      for (QWidget * widget : QApplication::topLevelWidgets())
        if (auto * candidate = qobject_cast<WizardDialog *>(widget); candidate && candidate->isVisible())
          wizard = candidate;
      if (!wizard) {
        qWarning("no wizard shown");
        return;
      }
      if (!finish) {
        wizard->reject();
        return;
      }
      wizard->currentPage()->findChild<QLineEdit *>()->setText("New");
      // The limit of 20 steps ends the loop even if a page refuses to be left.
      for (int step = 0; step < 20 && wizard->currentId() != PAGE_CONCLUSION; step++)
        wizard->next();
      if (QCheckBox * proceed = wizard->currentPage()->findChild<QCheckBox *>())
        proceed->setChecked(true);
      wizard->button(QWizard::FinishButton)->click();
      // If Finish was refused, the wizard is closed anyway, so the blocked call returns and the
      // checks fail instead of the test hanging.
      if (wizard->isVisible())
        wizard->reject();
    });
  };
  installModelWizardLauncher();
  MdiChild child;
  child.newFile(false);
  // A model added to an empty slot runs the wizard when the settings ask for it.
  g.newModelAction(1);
  driveWizard(true);
  // Adding the model opens the wizard and returns the slot used, here the first.
  QCOMPARE(child.newModel(0), 0);
  g.newModelAction(0);
  QCOMPARE(QByteArray(child.getRadioData().models[0].name), QByteArray("New"));
  QVERIFY(child.isWindowModified());

  // A different name makes it visible whether a later wizard run wrote to the slot.
  std::strcpy(child.getRadioData().models[0].name, "Keep");
  child.refresh();
  QTreeView * view = child.findChild<QTreeView *>("modelsList");
  // wizardEdit() works on the current model, so slot 0 is selected and the selection is confirmed
  // first.
  view->setCurrentIndex(child.getModelsListModel()->getIndexForModel(0));
  child.updateNavigation();
  QCOMPARE(child.getCurrentModel(), 0);
  // Cleared so that the flag shows what the next run does: still clear after Cancel, set after
  // Finish.
  child.setWindowModified(false);
  driveWizard(false);
  child.wizardEdit();
  QCOMPARE(QByteArray(child.getRadioData().models[0].name), QByteArray("Keep"));
  QVERIFY(!child.isWindowModified());
  driveWizard(true);
  child.wizardEdit();
  QCOMPARE(QByteArray(child.getRadioData().models[0].name), QByteArray("New"));
  QVERIFY(child.isWindowModified());
}

// "Add Model" with the wizard as the new-model action: Escape in the wizard leaves the
// slots, the categories and the document's modified state as they were.
void TestWizard::cancelledNewModel_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<bool>("modified");
  // Both firmwares run with the flag clear and with it set, because a cancel that always cleared
  // or always set the flag would pass one of the two.
  QTest::newRow("X9D+, saved") << "kelvra-x9d+" << false;
  QTest::newRow("X9D+, unsaved") << "kelvra-x9d+" << true;
  QTest::newRow("X12S, saved") << "kelvra-x12s" << false;
  QTest::newRow("X12S, unsaved") << "kelvra-x12s" << true;
}

void TestWizard::cancelledNewModel()
{
  QFETCH(QString, firmware);
  QFETCH(bool, modified);
  useFirmware(firmware);
  installModelWizardLauncher();
  MdiChild child;
  child.newFile(true);
  // The first model is added without the wizard, so the document holds something that the
  // cancelled run could damage.
  g.newModelAction(0);
  const int first = child.newModel();
  QVERIFY(first >= 0);
  std::strcpy(child.getRadioData().models[first].name, "FIRST");
  child.refresh();
  child.setWindowModified(modified);
  child.show();
  QVERIFY(QTest::qWaitForWindowExposed(&child));

  // Takes a snapshot of the document as text: the categories, every slot with its name and
  // category or a dash if empty, and the current model. A slot left behind or moved changes the
  // list, and a failure can be read directly.
  auto describe = [&child]() {
    const RadioData & data = child.getRadioData();
    QStringList rows;
    for (const CategoryData & category : data.categories)
      rows << QString("category %1").arg(category.name);
    for (const ModelData & model : data.models)
      rows << (model.isEmpty() ? QString("-") : QString("%1 in %2").arg(model.name).arg(model.category));
    rows << QString("current %1").arg(data.generalSettings.currentModelIndex);
    return rows;
  };
  const QStringList before = describe();

  bool cancelled = false;
  // Queued before the click on the button, which doesn't return until the wizard is closed.
  QTimer::singleShot(0, [&cancelled]() {
    for (QWidget * widget : QApplication::topLevelWidgets()) {
      auto * wizard = qobject_cast<WizardDialog *>(widget);
      if (!wizard || !wizard->isVisible())
        continue;
      QWidget * focus = QApplication::focusWidget();
      // Sends Escape to the focused widget if it lies inside the wizard, as a real key press would
      // go, and otherwise to the wizard itself.
      QTest::keyClick(focus && wizard->isAncestorOf(focus) ? focus : wizard, Qt::Key_Escape);
      cancelled = !wizard->isVisible();
    }
  });
  g.newModelAction(1);
  QToolBar * toolbar = child.findChild<QToolBar *>("TB_MODELS");
  QVERIFY(toolbar);
  QWidget * addButton = toolbar->widgetForAction(child.getAction(MdiChild::ACT_MDL_ADD));
  QVERIFY(addButton);
  QTest::mouseClick(addButton, Qt::LeftButton);
  // Restored before the checks, since a failing one would leave the function with the wizard still
  // set as the global new-model action.
  g.newModelAction(0);

  // Must hold first: if the wizard never opened or ignored Escape, an unchanged document would
  // prove nothing.
  QVERIFY(cancelled);
  QCOMPARE(describe(), before);
  QCOMPARE(child.isWindowModified(), modified);
  child.setWindowModified(false);
}

QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
