/*
 * Loads a French catalogue once for the whole run and then checks that freshly built widgets and
 * filled lists show its texts. The firmware and the translator are set up before the first test
 * and taken down after the last, because the tests rely on both. A text that the catalogue lacks
 * must appear in its source language.
 */
#include "curvegroup.h"
#include "exportabletableview.h"
#include "helpers.h"
#include "timeredit.h"

#include "appdata.h"
#include "curvereference.h"
#include "kelvrafirmware.h"
#include "modeldata.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

// The widgets' texts are looked up in their own translation contexts: a catalogue that
// translates them there must change what the widgets show.
class TestWidgetTexts : public QObject
{
  Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void tableViewActions();
    void timerEditUnits();
    void curveGroupTypes();
    void gvarUseChoices();

  private:
    // Qt keeps only a pointer to an installed translator, so this object has to live until
    // cleanupTestCase() removes it.
    QTranslator translator;
};

void TestWidgetTexts::initTestCase()
{
  g.init();
  registerKelvraFirmwares();
  // The lookup by id works on the registered firmwares, so registration has to come first.
  Firmware * firmware = Firmware::getFirmwareForId("kelvra-x9d");
  QVERIFY(firmware);
  Firmware::setCurrentVariant(firmware);
  QVERIFY(translator.load(QStringLiteral(TEST_QM_DIR "/widgettexts_fr.qm")));
  QVERIFY(QCoreApplication::installTranslator(&translator));
}

void TestWidgetTexts::cleanupTestCase()
{
  QCoreApplication::removeTranslator(&translator);
  unregisterKelvraFirmwares();
}

void TestWidgetTexts::tableViewActions()
{
  ExportableTableView view;
  QStringList texts;
  for (QAction * action : view.actions())
    texts << action->text();
  // Checking the size first protects the at() calls below, which need a valid index.
  QCOMPARE(texts.size(), 6);
  QCOMPARE(texts.at(0), QString("Tout choisir"));
  QCOMPARE(texts.at(2), QString("Copier en CSV"));
  QCOMPARE(texts.at(5), QString("Enregistrer"));
  QCOMPARE(texts.at(1), QString("Copy selection as TAB-delimited text"));  // not in the catalogue
}

void TestWidgetTexts::timerEditUnits()
{
  TimerEdit edit;
  edit.setTime(3723);
  QCOMPARE(edit.text(), QString("01:02:03 [HH:MM:SS]"));
  // Only the unit letters are translated; the time must still be read back correctly from a text
  // with another mask.
  QCOMPARE(edit.timeInSeconds(), 3723);
}

void TestWidgetTexts::curveGroupTypes()
{
  // The parent owns the four widgets and is declared before the group, so it is destroyed after
  // the group that uses them.
  QWidget parent;
  QComboBox * type = new QComboBox(&parent);
  QCheckBox * check = new QCheckBox(&parent);
  QComboBox * value = new QComboBox(&parent);
  QSpinBox * spin = new QSpinBox(&parent);
  ModelData model;
  CurveReference curve(CurveReference::CURVE_REFTYPE_DIFF, 0);
  CurveGroup group(type, check, value, spin, curve, model, 0);
  QStringList texts;
  for (int i = 0; i < type->count(); ++i)
    texts << type->itemText(i);
  QCOMPARE(texts, (QStringList {"Diff", "Expo", "Fonction", "Courbe"}));
}

void TestWidgetTexts::gvarUseChoices()
{
  QComboBox combo;
  // The list is filled for phase 1. That phase is left out of the choices, so phase 2 directly
  // follows phase 0.
  Helpers::populateGvarUseCB(&combo, 1);
  QVERIFY(combo.count() > 2);
  QCOMPARE(combo.itemText(0), QString("Valeur propre"));
  QCOMPARE(combo.itemText(1), QString("Valeur de la phase 0"));
  QCOMPARE(combo.itemText(2), QString("Valeur de la phase 2"));
}

QTEST_MAIN(TestWidgetTexts)
#include "tst_widgettexts.moc"
