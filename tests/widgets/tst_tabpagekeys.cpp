// The page keys of the tabbed editor windows: the window's tabs turn from anywhere in
// the window, inner tabs hand the keys on past their last and first page.

#include "flightmodespanel.h"
#include "generaledit.h"
#include "modeledit/modeledittestsupport.h"
#include "modeledit/pilotinput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

// The tests put the focus on a chosen widget, press a key there and compare the current page of
// the outer tabs, and of the inner ones where there are any. They also compare the edited data
// with an earlier copy, because turning pages must not change it.
class TestTabPageKeys : public QObject
{
    Q_OBJECT

    QList<QPointer<MdiChild>> documents;

    // Presses the key where Qt sends it: to the focus widget, or the window without one.
    static void press(QWidget * window, int key, int modifiers)
    {
      // Looked up anew on each press, since turning a page can move the focus. A second press
      // therefore starts from wherever the first one left it.
      QWidget * focus = QApplication::focusWidget();
      QTest::keyClick(focus ? focus : window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }

    static QTabWidget * innerTabs(QWidget * panel)
    {
      // The search goes through all descendants and gives null when there is no tab widget, so
      // callers check the result.
      return panel->findChild<QTabWidget *>();
    }

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
    }

    // Runs after a failed test too, so a test must add its document to the list as soon as it is
    // made.
    void cleanup()
    {
      closeDocuments(documents);
    }

    void radioSettingsKeysFromTheProfileRow_data()
    {
      QTest::addColumn<QString>("focus");
      QTest::addColumn<int>("key");
      QTest::addColumn<int>("modifiers");
      QTest::addColumn<int>("step");
      // Qt reports Tab pressed with Shift as Key_Backtab, so the backward row uses that key and
      // keeps the Shift modifier. Four keys for four focus places make 16 rows.
      const struct {
        const char * name;
        int key;
        int modifiers;
        int step;
      } keys[] = {{"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
                  {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                  {"Ctrl+PgDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
                  {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, -1}};
      for (const char * focus : {"profile list", "Retrieve", "Store", "tab label clicked"}) {
        for (const auto & key : keys)
          QTest::newRow(qPrintable(QString("%1, %2").arg(key.name, focus))) << focus << key.key << key.modifiers
                                                                              << key.step;
      }
    }

    // The profile row below the tabs, where Retrieve, Store or a click on a tab's label
    // leaves the focus: every page key turns the tabs.
    void radioSettingsKeysFromTheProfileRow()
    {
      QFETCH(QString, focus);
      QFETCH(int, key);
      QFETCH(int, modifiers);
      QFETCH(int, step);
      useFirmware("kelvra-x9d+");
      for (int i = 0; i < Profile::count; i++)
        g.profile[i].name(i < 2 ? QString("Radio %1").arg(i + 1) : QString());
      RadioData radioData;
      g.generalEditTab(0);
      GeneralEdit edit(nullptr, radioData, Firmware::getFirmwareForId("kelvra-x9d+"));
      QVERIFY(activateWindowOf(&edit));
      QTabWidget * tabs = edit.findChild<QTabWidget *>("tabWidget");
      // With only two tabs, a step forward and a step back would end on the same page, and a wrong
      // direction would go unnoticed.
      QVERIFY(tabs && tabs->count() > 2);
      if (focus == "tab label clicked") {
        // The click itself turns to page 1, so these rows start from there.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
      }
      else {
        const char * name = focus == "profile list" ? "profile_CB" : focus == "Retrieve" ? "calretrieve_PB"
                                                                                           : "calstore_PB";
        QWidget * widget = edit.findChild<QWidget *>(name);
        QVERIFY(widget && widget->isEnabled());
        widget->setFocus(Qt::MouseFocusReason);
        QVERIFY(widget->hasFocus());
      }
      // A byte copy of the whole settings structure, taken after the focus is set, so a difference
      // at the end comes from the key presses.
      const QByteArray before(reinterpret_cast<const char *>(&radioData.generalSettings),
                              int(sizeof(radioData.generalSettings)));
      const int count = tabs->count();
      const int start = tabs->currentIndex();
      press(&edit, key, modifiers);
      // Adding count keeps the left side of % from going negative. From page 0 of 5 with step -1
      // this gives (0 - 1 + 5) % 5 = 4, the last page, where -1 % 5 would be -1 in C++.
      QCOMPARE(tabs->currentIndex(), (start + step + count) % count);
      press(&edit, key, modifiers);
      // Two steps back can reach -2, still covered by adding the count: from page 0 of 5, (0 - 2 +
      // 10) % 5 = 3.
      QCOMPARE(tabs->currentIndex(), (start + 2 * step + 2 * count) % count);
      QCOMPARE(QByteArray(reinterpret_cast<const char *>(&radioData.generalSettings),
                          int(sizeof(radioData.generalSettings))),
               before);
    }

    // Inside a flight mode's page Ctrl+PgDown turns the flight modes and, past the last,
    // the editor's tabs; Ctrl+PgUp goes back the same way; Ctrl+Tab turns the editor's tabs
    // at once. Nothing is written.
    void modelEditorKeysLeaveTheFlightModes()
    {
      MdiChild * document = makeDocument("kelvra-x9d+", {"ALPHA"});
      documents << document;
      // Taken before the editor opens, so the final comparison also covers changes made by merely
      // opening it.
      const QByteArray before = modelBytes(document->getRadioData().models[0]);
      ModelEdit * editor = openEditor(document, 0);
      QVERIFY(editor);
      QTabWidget * tabs = tabsOf(editor);
      FlightModesPanel * panel = showTab<FlightModesPanel>(editor, "Flight Modes");
      QVERIFY(panel);
      const int flightModesTab = tabs->currentIndex();
      // Paging past the last flight mode must have an editor tab to land on.
      QVERIFY(flightModesTab + 1 < tabs->count());
      QTabWidget * modes = innerTabs(panel);
      QVERIFY(modes && modes->count() > 2);
      modes->setCurrentIndex(0);
      QLineEdit * name = modes->currentWidget()->findChild<QLineEdit *>();
      QVERIFY(name);
      QVERIFY(clickInto(name));

      // Starting on page 0, a set of nine pages would take eight presses to reach the last, and
      // the editor's own tab must stay put throughout.
      for (int page = 1; page < modes->count(); page++) {
        press(editor, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(modes->currentIndex(), page);
        QCOMPARE(tabs->currentIndex(), flightModesTab);
      }
      press(editor, Qt::Key_PageDown, Qt::ControlModifier);
      QCOMPARE(tabs->currentIndex(), flightModesTab + 1);
      // The inner tabs hand the key on without wrapping round to their first page.
      QCOMPARE(modes->currentIndex(), modes->count() - 1);
      press(editor, Qt::Key_PageUp, Qt::ControlModifier);
      QCOMPARE(tabs->currentIndex(), flightModesTab);

      // Back inside the flight modes, on their first page.
      modes->setCurrentIndex(0);
      name = modes->currentWidget()->findChild<QLineEdit *>();
      QVERIFY(clickInto(name));
      press(editor, Qt::Key_PageUp, Qt::ControlModifier);
      QCOMPARE(tabs->currentIndex(), flightModesTab - 1);
      QCOMPARE(modes->currentIndex(), 0);

      // The last press left the editor one tab earlier, so the flight modes must be shown again
      // before the name field can be clicked.
      tabs->setCurrentIndex(flightModesTab);
      QVERIFY(clickInto(name));
      // The inner tabs stand on page 0 with more pages to come, so Ctrl+PgDown would turn them
      // here. Ctrl+Tab must pass them by and leave them on page 0.
      press(editor, Qt::Key_Tab, Qt::ControlModifier);
      QCOMPARE(tabs->currentIndex(), flightModesTab + 1);
      QCOMPARE(modes->currentIndex(), 0);
      press(editor, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(tabs->currentIndex(), flightModesTab);
      QCOMPARE(modes->currentIndex(), 0);
      QCOMPARE(modelBytes(document->getRadioData().models[0]), before);
      QVERIFY(!document->isWindowModified());
    }
};

QTEST_MAIN(TestTabPageKeys)
#include "tst_tabpagekeys.moc"
