/*
 * Tests the widget helpers: functions that fill combo boxes and item models with global variables,
 * files and raw sources, and two group classes that tie a few widgets to one stored value. init()
 * selects a firmware and builds fresh settings and model data before a test function or data row
 * runs, so a test may switch firmware or change the model without affecting the next one. The
 * group tests bind a local int or CurveReference, drive the widgets as a user would, and then
 * check what was written back. Expected counts are partly read from the current firmware's
 * capabilities, so the right firmware must be selected before they are evaluated.
 */
#include "curvegroup.h"
#include "gvargroup.h"
#include "helpers.h"

#include "appdata.h"
#include "boards.h"
#include "curvereference.h"
#include "generalsettings.h"
#include "kelvrafirmware.h"
#include "modeldata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// QVERIFY and QCOMPARE return from this function only. After a failed lookup the test is marked as
// failed, the previous firmware stays current, and the caller still runs on.
void useFirmware(const char * id)
{
  Firmware * firmware = Firmware::getFirmwareForId(id);
  QVERIFY(firmware);
  Firmware::setCurrentVariant(firmware);
  QCOMPARE(firmware->getId(), QString(id));
}

// The widgets one selector works on, owned by one parent.
struct GVarWidgets
{
  // Must stay the first member: members are initialised in order of declaration, and the widgets
  // below take its address as their parent. It deletes them when the struct goes. It is never
  // shown, so isVisible() would be false for its children throughout; the tests therefore ask
  // isHidden(), which reflects an explicit hide.
  QWidget parent;
  QCheckBox * check = new QCheckBox(&parent);
  QSpinBox * spin = new QSpinBox(&parent);
  QDoubleSpinBox * doubleSpin = new QDoubleSpinBox(&parent);
  QComboBox * combo = new QComboBox(&parent);
};

// Same ownership scheme as GVarWidgets. The value combo box changes its content with the selected
// type: global variables, curves or functions.
struct CurveWidgets
{
  QWidget parent;
  QComboBox * type = new QComboBox(&parent);
  QCheckBox * check = new QCheckBox(&parent);
  QComboBox * value = new QComboBox(&parent);
  QSpinBox * spin = new QSpinBox(&parent);
};

// Reads column 0 in row order, so comparing the result with a list checks the order of the entries
// as well as their values.
QList<int> itemData(const QAbstractItemModel * model)
{
  QList<int> values;
  for (int row = 0; row < model->rowCount(); ++row)
    values << model->index(row, 0).data(Qt::UserRole).toInt();
  return values;
}

// Keeps the item order, so a comparison also covers sorting and the place of the "----" entry.
QStringList itemTexts(const QComboBox * combo)
{
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i)
    texts << combo->itemText(i);
  return texts;
}

}  // namespace

// Qt Test runs initTestCase() once, then init() before each test function and again before each
// data row, and cleanupTestCase() at the end. A slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestHelpers : public QObject
{
  Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void colorTable();
    void populateGVCB();
    void adjustmentString_data();
    void adjustmentString();
    void gvarUseCombo();
    void fileComboBox();
    void fileComboBoxValue_data();
    void fileComboBoxValue();
    void soundsPath_data();
    void soundsPath();
    void filesSet();

    void gvarGroupShowsGlobalVariable();
    void gvarGroupNumberEdits();
    void gvarGroupDoubleSpinBox();
    void gvarGroupWithoutGlobalVariables();
    void firmwareWithoutGlobalVariables();

    void curveGroupTypes();
    void curveGroupDiffAndGlobalVariable();
    void curveGroupCurvesAndFunctions();
    void curveGroupFollowsOutsideChange();

    void sourceModelOrder_data();
    void sourceModelOrder();
    void sourceModelNoneAndControls();
    void sourceModelTelemetry();

  private:
    // Replaced by init(), so a pointer taken from either must not be kept beyond one test run. The
    // groups receive *model by reference and are locals of the tests, which means they are gone
    // before the next reset.
    std::unique_ptr<GeneralSettings> settings;
    std::unique_ptr<ModelData> model;
};

void TestHelpers::initTestCase()
{
  g.init();
  // Has to happen before the first init(), which looks a firmware up by its id.
  registerKelvraFirmwares();
}

void TestHelpers::cleanupTestCase()
{
  // Both objects are released while the firmwares are still registered.
  settings.reset();
  model.reset();
  unregisterKelvraFirmwares();
}

void TestHelpers::init()
{
  // The firmware comes first so that the two constructors run with it current. Tests that switch
  // firmware and need matching data repeat this order.
  useFirmware("kelvra-x9d");
  settings.reset(new GeneralSettings());
  model.reset(new ModelData());
}

void TestHelpers::colorTable()
{
  QCOMPARE(colors[0], QColor(0, 0, 127));
  QCOMPARE(colors[7], QColor(0, 0, 255));
  QCOMPARE(colors[15], QColor(255, 127, 0));
  // The second sixteen entries repeat the first, so index 3 and index 19 give the same colour.
  for (int i = 0; i < 16; ++i) {
    QCOMPARE(colors[i + 16], colors[i]);
    QCOMPARE(colors[i].alpha(), 255);
  }
}

void TestHelpers::populateGVCB()
{
  QCOMPARE(getCurrentFirmware()->getCapability(CAP_GVARS), 9);
  QComboBox combo;
  // This entry must disappear: the count of 18 below leaves no room for it.
  combo.addItem("stale");
  Helpers::populateGVCB(combo, 0, *model);
  // Nine variables in two signs. Variable n is stored as 10000 + n, negated for the minus form,
  // and the list rises from -10009 to -10001 and then from 10001 to 10009. The minus form of n is
  // thus in row 9 - n and the plus form in row 8 + n. RawSource counts from 0, so its index 8 is
  // variable 9.
  QCOMPARE(combo.count(), 18);
  QCOMPARE(combo.itemText(0), "-" + RawSource(SRC_GVAR, 8).toString(model.get()));
  QCOMPARE(combo.itemData(0).toInt(), -10009);
  QCOMPARE(combo.itemData(8).toInt(), -10001);
  QCOMPARE(combo.itemData(9).toInt(), 10001);
  QCOMPARE(combo.itemData(17).toInt(), 10009);
  // The value 0 passed above matches no entry, and the first positive one, 10001, is selected
  // instead.
  QCOMPARE(combo.currentIndex(), 9);

  Helpers::populateGVCB(combo, -10003, *model);
  QCOMPARE(combo.currentData().toInt(), -10003);
}

void TestHelpers::adjustmentString_data()
{
  QTest::addColumn<int>("value");
  QTest::addColumn<bool>("sign");
  QTest::addColumn<QString>("text");

  // Magnitudes above 10000 are global variables, so 10002 reads GV2. The sign flag only adds a
  // plus to positive values; a minus is shown with or without it.
  QTest::newRow("gv2 signed") << 10002 << true << "+GV2";
  QTest::newRow("gv2") << 10002 << false << "GV2";
  QTest::newRow("-gv1") << -10001 << false << "-GV1";
  QTest::newRow("-gv1 signed") << -10001 << true << "-GV1";
  // The boundary belongs to the numbers: 10000 and -10000 are still percentages, and 10001 is the
  // first variable.
  QTest::newRow("10000 signed") << 10000 << true << "+10000%";
  QTest::newRow("-10000") << -10000 << true << "-10000%";
  QTest::newRow("25 signed") << 25 << true << "+25%";
  QTest::newRow("25") << 25 << false << "25%";
  QTest::newRow("-25") << -25 << true << "-25%";
  // Zero gets no plus, even when a sign is asked for.
  QTest::newRow("0 signed") << 0 << true << "0%";
}

void TestHelpers::adjustmentString()
{
  QFETCH(int, value);
  QFETCH(bool, sign);
  QTEST(Helpers::getAdjustmentString(short(value), nullptr, sign), "text");
}

void TestHelpers::gvarUseCombo()
{
  const int modes = getCurrentFirmware()->getCapability(CAP_FLIGHT_MODES);
  QCOMPARE(modes, 9);
  QComboBox combo;
  combo.addItem("kept");
  Helpers::populateGvarUseCB(&combo, 2);
  // The kept entry, "Own value" and one row per flight mode except mode 2 itself: 1 + 1 + 8 = 10.
  // Unlike populateGVCB(), this helper appends to what the box already holds.
  QCOMPARE(combo.count(), 1 + 1 + modes - 1);
  QCOMPARE(combo.itemText(1), QString("Own value"));
  QCOMPARE(combo.itemText(2), QString("Flight mode 0 value"));
  QCOMPARE(combo.itemText(3), QString("Flight mode 1 value"));
  // Mode 2 is skipped, so from here on the row is the mode number plus one, while the rows before
  // it are the mode number plus two.
  QCOMPARE(combo.itemText(4), QString("Flight mode 3 value"));
  QCOMPARE(combo.itemText(combo.count() - 1), QString("Flight mode 8 value"));
  QVERIFY(!combo.itemData(2).isValid());
}

void TestHelpers::fileComboBox()
{
  QComboBox combo;
  const QSet<QString> names = {"b", "A"};

  // "x" is not in the set but is the current name, so it gets an entry of its own and is selected.
  // A file that is missing from the disk thus stays visible in the box.
  Helpers::populateFileComboBox(&combo, names, "x");
  QCOMPARE(itemTexts(&combo), QStringList({"----", "A", "b", "x"}));
  QCOMPARE(combo.currentIndex(), 3);

  // An empty name selects the "----" row. The "x" of the previous call is gone, which shows that
  // the box is refilled from scratch.
  Helpers::populateFileComboBox(&combo, names, "");
  QCOMPARE(itemTexts(&combo), QStringList({"----", "A", "b"}));
  QCOMPARE(combo.currentIndex(), 0);

  Helpers::populateFileComboBox(&combo, names, "b");
  QCOMPARE(combo.count(), 3);
  QCOMPARE(combo.currentText(), QString("b"));

  // Plain character codes would put "B" (66) before "a" (97), so this pair fails with a
  // case-sensitive comparison.
  QVERIFY(caseInsensitiveLessThan("a", "B"));
  QVERIFY(!caseInsensitiveLessThan("B", "a"));
}

void TestHelpers::fileComboBoxValue_data()
{
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<int>("length");
  QTest::addColumn<QByteArray>("written");

  // The expected bytes are the name, zero padding up to length, and one more zero as terminator:
  // length + 1 bytes in total. The "----" entry stands for no file and gives zeros only, not four
  // dashes.
  QTest::newRow("no file") << "----" << 6 << QByteArray(7, '\0');
  // The size is passed explicitly because QByteArray would otherwise stop at the first zero byte.
  QTest::newRow("short") << "abc" << 6 << QByteArray("abc\0\0\0\0", 7);
  QTest::newRow("exact") << "abcdef" << 6 << QByteArray("abcdef\0", 7);
  // Cut after six characters, with the terminator still written as the seventh byte.
  QTest::newRow("too long") << "abcdefghijklmnop" << 6 << QByteArray("abcdef\0", 7);
  // One byte, 0xC4, where UTF-8 would take two.
  QTest::newRow("latin-1") << QString::fromUtf8("Ä") << 6 << QByteArray("\xc4\0\0\0\0\0\0", 7);
  QTest::newRow("zero length") << "abc" << 0 << QByteArray(1, '\0');
}

void TestHelpers::fileComboBoxValue()
{
  QFETCH(QString, chosen);
  QFETCH(int, length);
  QFETCH(QByteArray, written);

  QComboBox combo;
  // The first item added to an empty combo box becomes the current one, so no selection step is
  // needed.
  combo.addItem(chosen);
  // The filler makes a write past the end visible. With length 6, bytes 0 to 6 belong to the
  // helper and bytes 7 to 15 must still be '#'.
  QByteArray buffer(16, '#');
  Helpers::getFileComboBoxValue(&combo, buffer.data(), length);
  QCOMPARE(buffer.left(length + 1), written);
  QCOMPARE(buffer.mid(length + 1), QByteArray(16 - length - 1, '#'));
}

void TestHelpers::soundsPath_data()
{
  QTest::addColumn<QByteArray>("language");
  QTest::addColumn<QString>("path");

  QTest::newRow("de") << QByteArray("de") << "/media/sd/SOUNDS/de";
  // An empty code falls back to en, and so do the codes below, which contain a path separator or
  // consist of dots and would change the directory instead of naming a language.
  QTest::newRow("empty") << QByteArray("") << "/media/sd/SOUNDS/en";
  QTest::newRow("parent") << QByteArray("..") << "/media/sd/SOUNDS/en";
  QTest::newRow("separator") << QByteArray("a/") << "/media/sd/SOUNDS/en";
  QTest::newRow("backslash") << QByteArray("\\a") << "/media/sd/SOUNDS/en";
  QTest::newRow("dot") << QByteArray(".") << "/media/sd/SOUNDS/en";
}

void TestHelpers::soundsPath()
{
  QFETCH(QByteArray, language);
  g.profile[g.id()].sdPath("/media/sd");
  // Clearing the whole array first removes the rest of an earlier code. The codes in the table are
  // at most two bytes long, so a zero remains after them in the three-character array.
  memset(settings->ttsLanguage, 0, sizeof(settings->ttsLanguage));
  memcpy(settings->ttsLanguage, language.constData(), size_t(language.size()));
  QTEST(getSoundsPath(*settings), "path");

  // An unterminated code is read within its array only.
  memset(settings->ttsLanguage, 'x', sizeof(settings->ttsLanguage));
  QCOMPARE(getSoundsPath(*settings), QString("/media/sd/SOUNDS/xxx"));
}

void TestHelpers::filesSet()
{
  QTemporaryDir dir;
  // The names probe the length limit, the filter and the suffix. "arch.tar.wav" loses only its
  // last suffix, and the remaining "arch.tar" has exactly 8 characters.
  for (const char * name : {"one.wav", "two.wav", "toolongname.wav", "note.txt", "arch.tar.wav"}) {
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  // A directory that matches the filter must not be listed as a file.
  QVERIFY(QDir(dir.path()).mkdir("sub.wav"));

  // The limit applies to the name without suffix and is inclusive: "arch.tar" with 8 characters
  // passes, "toolongname" with 11 does not.
  QCOMPARE(getFilesSet(dir.path(), {"*.wav"}, 8), QSet<QString>({"one", "two", "arch.tar"}));
  // With a limit of 4, "note" just fits and "arch.tar" drops out.
  QCOMPARE(getFilesSet(dir.path(), {"*.wav", "*.txt"}, 4), QSet<QString>({"one", "two", "note"}));
  QVERIFY(getFilesSet(dir.filePath("missing"), {"*.wav"}, 8).isEmpty());
  // QDir treats an empty path as the current directory, so without special handling this call
  // would list whatever files happen to be there.
  QVERIFY(getFilesSet(QString(), {"*"}, 100).isEmpty());
}

void TestHelpers::gvarGroupShowsGlobalVariable()
{
  GVarWidgets w;
  int weight = 10003;
  // The group works on weight itself, not on a copy: the checks below read the local variable
  // after changing widgets. The numbers are the default, the minimum and the maximum.
  GVarGroup group(w.check, w.spin, w.combo, weight, *model, 0, -100, 100);
  QSignalSpy spy(&group, &GVarGroup::valueChanged);

  QVERIFY(w.check->isChecked());
  QVERIFY(w.spin->isHidden());
  QVERIFY(!w.combo->isHidden());
  QCOMPARE(w.combo->currentData().toInt(), 10003);
  // 10003 is no number for the spin box, so it holds the default, which becomes the weight once
  // the check box is cleared.
  QCOMPARE(w.spin->value(), 0);
  QCOMPARE(weight, 10003);
  QCOMPARE(spy.count(), 0);

  w.combo->setCurrentIndex(w.combo->findData(-10002));
  QCOMPARE(weight, -10002);
  QCOMPARE(spy.count(), 1);

  w.check->setChecked(false);  // back to the number: the default shown in the spin box
  QCOMPARE(weight, 0);
  QVERIFY(!w.spin->isHidden());
  QVERIFY(w.combo->isHidden());
  QCOMPARE(spy.count(), 2);
}

void TestHelpers::gvarGroupNumberEdits()
{
  GVarWidgets w;
  int weight = 40;
  GVarGroup group(w.check, w.spin, w.combo, weight, *model, 0, -100, 100);
  QVERIFY(!w.check->isChecked());
  QCOMPARE(w.spin->value(), 40);
  QCOMPARE(w.spin->minimum(), -100);
  QCOMPARE(w.spin->maximum(), 100);

  w.spin->setValue(-55);
  // setValue() does not emit editingFinished(), which normally follows Return or loss of focus, so
  // the test emits it by hand to have the number stored.
  emit w.spin->editingFinished();
  QCOMPARE(weight, -55);

  w.check->setChecked(true);  // GV1 is preselected
  QCOMPARE(weight, 10001);

  group.setWeight(12);  // showing writes nothing
  QCOMPARE(weight, 10001);
  QVERIFY(!w.check->isChecked());
  QCOMPARE(w.spin->value(), 12);
}

void TestHelpers::gvarGroupDoubleSpinBox()
{
  GVarWidgets w;
  w.doubleSpin->setDecimals(1);
  int weight = 55;
  // The last argument is the step that one stored unit stands for: 55 is shown as 5.5, and the
  // limits of -100 and 100 become -10.0 and 10.0.
  GVarGroup group(w.check, w.doubleSpin, w.combo, weight, *model, 0, -100, 100, 0.1);
  QCOMPARE(w.doubleSpin->value(), 5.5);
  QCOMPARE(w.doubleSpin->minimum(), -10.0);
  QCOMPARE(w.doubleSpin->maximum(), 10.0);

  // In double arithmetic 3.3 / 0.1 comes out just below 33, so truncating would store 32. The
  // conversion has to round.
  w.doubleSpin->setValue(3.3);
  emit w.doubleSpin->editingFinished();
  QCOMPARE(weight, 33);
  // The negative case catches rounding by adding 0.5 and truncating, which would turn -5 into -4.
  w.doubleSpin->setValue(-0.5);
  emit w.doubleSpin->editingFinished();
  QCOMPARE(weight, -5);
}

void TestHelpers::gvarGroupWithoutGlobalVariables()
{
  GVarWidgets w;
  int weight = 10003;
  // The final false rules out global variables. The stored 10003 is then no longer valid and is
  // replaced by the default 7 during construction, so creating a group can change the value it is
  // bound to.
  GVarGroup group(w.check, w.spin, w.combo, weight, *model, 7, -100, 100, 1.0, false);
  QCOMPARE(weight, 7);
  QVERIFY(w.check->isHidden());
  QCOMPARE(w.spin->value(), 7);
  QCOMPARE(w.combo->count(), 0);
}

void TestHelpers::firmwareWithoutGlobalVariables()
{
  // This firmware has no global variables, which leads to the same fallback without the flag:
  // -10002 becomes the default 0.
  useFirmware("kelvra-9x");
  QCOMPARE(getCurrentFirmware()->getCapability(CAP_GVARS), 0);

  GVarWidgets w;
  int weight = -10002;
  GVarGroup group(w.check, w.spin, w.combo, weight, *model, 0, -100, 100);
  QCOMPARE(weight, 0);
  QVERIFY(w.check->isHidden());
  QVERIFY(!w.spin->isHidden());

  CurveWidgets c;
  // A plain number survives; only the check box that would switch to a global variable is hidden.
  CurveReference curve(CurveReference::CURVE_REFTYPE_EXPO, 40);
  CurveGroup curveGroup(c.type, c.check, c.value, c.spin, curve, *model);
  QVERIFY(c.check->isHidden());
  QCOMPARE(c.spin->value(), 40);

  QComboBox combo;
  Helpers::populateGVCB(combo, 10001, *model);
  QCOMPARE(combo.count(), 0);
}

void TestHelpers::curveGroupTypes()
{
  CurveWidgets all;
  CurveReference curve(CurveReference::CURVE_REFTYPE_DIFF, 0);
  CurveGroup allGroup(all.type, all.check, all.value, all.spin, curve, *model);
  QCOMPARE(itemTexts(all.type), QStringList({"Diff", "Expo", "Func", "Curve"}));
  QCOMPARE(all.value->maxVisibleItems(), 10);

  CurveWidgets noDiff;
  // The type Diff is not on offer here, so the first row is shown instead. The reference itself
  // keeps Diff, because construction only displays it.
  CurveGroup noDiffGroup(noDiff.type, noDiff.check, noDiff.value, noDiff.spin, curve, *model, CURVE_GROUP_NO_DIFF);
  QCOMPARE(itemTexts(noDiff.type), QStringList({"Expo", "Func", "Curve"}));
  QCOMPARE(noDiff.type->currentIndex(), 0);
  QCOMPARE(curve, CurveReference(CurveReference::CURVE_REFTYPE_DIFF, 0));

  CurveWidgets noExpo;
  CurveGroup noExpoGroup(noExpo.type, noExpo.check, noExpo.value, noExpo.spin, curve, *model,
                         CURVE_GROUP_NO_DIFF | CURVE_GROUP_NO_EXPO);
  QCOMPARE(itemTexts(noExpo.type), QStringList({"Func", "Curve"}));
  // The item data is the type's enumerator and not its row: row 0 holds 2 and row 1 holds 3. Since
  // flags shift the rows, a type has to be looked up with findData().
  for (int i = 0; i < noExpo.type->count(); ++i)
    QCOMPARE(noExpo.type->itemData(i).toInt(), i + 2);
}

void TestHelpers::curveGroupDiffAndGlobalVariable()
{
  CurveWidgets w;
  // 101 is one past the range of the spin box and is therefore taken as a global variable,
  // although the entries of the combo box use 10001 and up.
  CurveReference curve(CurveReference::CURVE_REFTYPE_DIFF, 101);
  CurveGroup group(w.type, w.check, w.value, w.spin, curve, *model);
  QVERIFY(w.check->isChecked());
  QVERIFY(!w.value->isHidden());
  QVERIFY(w.spin->isHidden());

  w.check->setChecked(false);
  QCOMPARE(curve, CurveReference(CurveReference::CURVE_REFTYPE_DIFF, 0));
  QVERIFY(!w.spin->isHidden());
  QCOMPARE(w.spin->minimum(), -100);
  QCOMPARE(w.spin->maximum(), 100);

  w.spin->setValue(30);
  emit w.spin->editingFinished();
  QCOMPARE(curve, CurveReference(CurveReference::CURVE_REFTYPE_DIFF, 30));

  // As in GVarGroup, checking the box writes the first positive variable at once, without a
  // selection by the user.
  w.check->setChecked(true);
  QCOMPARE(curve, CurveReference(CurveReference::CURVE_REFTYPE_DIFF, 10001));
  QCOMPARE(w.value->count(), 18);
  QCOMPARE(w.value->currentData().toInt(), 10001);

  w.value->setCurrentIndex(w.value->findData(-10004));
  QCOMPARE(curve, CurveReference(CurveReference::CURVE_REFTYPE_DIFF, -10004));

  // A new type starts at 0. The -10004 chosen under Diff is not carried over, and the check box is
  // cleared with it.
  w.type->setCurrentIndex(w.type->findData(CurveReference::CURVE_REFTYPE_EXPO));
  QCOMPARE(curve, CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 0));
  QVERIFY(!w.check->isChecked());
  w.spin->setValue(-45);
  emit w.spin->editingFinished();
  QCOMPARE(curve, CurveReference(CurveReference::CURVE_REFTYPE_EXPO, -45));
}

void TestHelpers::curveGroupCurvesAndFunctions()
{
  const int curves = getCurrentFirmware()->getCapability(CAP_CURVES);
  CurveWidgets w;
  CurveReference curve;
  CurveGroup group(w.type, w.check, w.value, w.spin, curve, *model);

  w.type->setCurrentIndex(w.type->findData(CurveReference::CURVE_REFTYPE_CURVE));
  QCOMPARE(curve, CurveReference(CurveReference::CURVE_REFTYPE_CURVE, 0));
  // The entries run from -curves to curves with 0 between them, so value v is in row curves + v.
  QCOMPARE(w.value->count(), 2 * curves + 1);
  QCOMPARE(w.value->itemData(0).toInt(), -curves);
  QCOMPARE(w.value->currentData().toInt(), 0);
  QVERIFY(w.check->isHidden());
  QVERIFY(w.spin->isHidden());

  w.value->setCurrentIndex(w.value->findData(3));
  QCOMPARE(curve, CurveReference(CurveReference::CURVE_REFTYPE_CURVE, 3));
  QCOMPARE(w.value->currentText(), CurveReference(CurveReference::CURVE_REFTYPE_CURVE, 3).toString(model.get(), false));

  w.type->setCurrentIndex(w.type->findData(CurveReference::CURVE_REFTYPE_FUNCTION));
  QCOMPARE(w.value->count(), 7);
  // For functions the row and the stored value are the same number.
  w.value->setCurrentIndex(2);
  QCOMPARE(curve, CurveReference(CurveReference::CURVE_REFTYPE_FUNCTION, 2));

  CurveWidgets positive;
  CurveReference other(CurveReference::CURVE_REFTYPE_CURVE, 2);
  // Without negative curves the list starts at 0, which leaves curves + 1 entries, and here value
  // and row agree.
  CurveGroup positiveGroup(positive.type, positive.check, positive.value, positive.spin, other, *model,
                           CURVE_GROUP_NO_NEGATIVE_CURVES);
  QCOMPARE(positive.value->count(), curves + 1);
  QCOMPARE(positive.value->itemData(0).toInt(), 0);
  QCOMPARE(positive.value->currentData().toInt(), 2);
}

void TestHelpers::curveGroupFollowsOutsideChange()
{
  CurveWidgets w;
  CurveReference curve(CurveReference::CURVE_REFTYPE_CURVE, 1);
  CurveGroup group(w.type, w.check, w.value, w.spin, curve, *model);
  QCOMPARE(w.value->currentData().toInt(), 1);

  // Assigning the bound reference does not move the widgets by itself; update() has to be called
  // to show it.
  curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, -2);  // e.g. a paste
  group.update();
  QCOMPARE(w.value->currentData().toInt(), -2);
  emit w.spin->editingFinished();  // any later edit keeps the new reference
  QCOMPARE(curve, CurveReference(CurveReference::CURVE_REFTYPE_CURVE, -2));

  CurveWidgets gv;
  CurveReference expo(CurveReference::CURVE_REFTYPE_EXPO, 10002);
  CurveGroup gvGroup(gv.type, gv.check, gv.value, gv.spin, expo, *model);
  // Only the value changes here, not the type, so update() must select the variable again even
  // when the list stays the same.
  expo.value = 10005;
  gvGroup.update();
  QCOMPARE(gv.value->currentData().toInt(), 10005);
}

void TestHelpers::sourceModelOrder_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::newRow("8-bit") << "kelvra-9x";
  QTest::newRow("taranis") << "kelvra-x9d";
  QTest::newRow("horus") << "kelvra-x12s";
}

void TestHelpers::sourceModelOrder()
{
  QFETCH(QString, firmware);
  // qPrintable() points into a temporary that lives until the end of this full expression, which
  // covers the whole call.
  useFirmware(qPrintable(firmware));
  settings.reset(new GeneralSettings());
  model.reset(new ModelData());
  model->used = true;

  // The position of a type in this list is its rank. A type not listed gets -1 from indexOf() and
  // fails the first check, as rank never drops below 0.
  const QList<RawSourceType> order = {SRC_NONE, SRC_LUA_OUTPUT, SRC_INPUT, SRC_ANALOG, SRC_ROTARY_ENCODER,
                                      SRC_TRIM, SRC_MAX, SRC_SWITCH, SRC_LOGICAL_SWITCH, SRC_CYCLIC,
                                      SRC_TRAINER, SRC_CHANNEL, SRC_SPECIAL, SRC_TELEMETRY, SRC_GVAR};
  // The caller owns the returned model, here and in the tests below.
  std::unique_ptr<QStandardItemModel> items(Helpers::getRawSourceItemModel(settings.get(), model.get(), 0x1FF));
  QVERIFY(items->rowCount() > 0);

  int rank = 0;
  int lastIndex = -1;
  RawSourceType lastType = SRC_NONE;
  for (int row = 0; row < items->rowCount(); ++row) {
    const RawSource source(items->item(row)->data(Qt::UserRole).toInt());
    const int sourceRank = order.indexOf(source.type);
    // The rank may stay or grow but never fall, so types that a board lacks can be skipped while a
    // type that returns later is caught.
    QVERIFY2(sourceRank >= rank, qPrintable(items->item(row)->text()));
    // Within one type the index must rise strictly, which also rules out duplicates.
    if (source.type == lastType && row > 0)
      QVERIFY(source.index > lastIndex);
    rank = sourceRank;
    lastType = source.type;
    lastIndex = source.index;
    QVERIFY(source.isAvailable(model.get(), settings.get()));
    QCOMPARE(items->item(row)->text(), source.toString(model.get(), settings.get()));
  }

  // Counts that do not depend on availability rules.
  const QList<int> values = itemData(items.get());
  auto count = [&](RawSourceType type) {
    return int(std::count_if(values.begin(), values.end(), [type](int v) { return RawSource(v).type == type; }));
  };
  Firmware * fw = getCurrentFirmware();
  const Board::Type board = getCurrentBoard();
  QCOMPARE(count(SRC_NONE), 1);
  QCOMPARE(count(SRC_MAX), 1);
  QCOMPARE(count(SRC_CYCLIC), 3);
  QCOMPARE(count(SRC_CHANNEL), fw->getCapability(CAP_OUTPUTS));
  QCOMPARE(count(SRC_TRAINER), fw->getCapability(CAP_TRAINER_CHANNELS));
  // Each variable appears once here, without the minus forms that populateGVCB() adds.
  QCOMPARE(count(SRC_GVAR), fw->getCapability(CAP_GVARS));
  QCOMPARE(count(SRC_TRIM), Boards::getCapability(board, Board::BCAP_TRIMS));
  QCOMPARE(count(SRC_INPUT), 0);  // a new model uses no input
  QCOMPARE(count(SRC_LOGICAL_SWITCH), 0);  // nor a logical switch
  QCOMPARE(count(SRC_SPECIAL), isArmBoard(board) ? 5 : 0);
  QCOMPARE(count(SRC_TELEMETRY), isArmBoard(board) ? 0 : 52);  // no sensor defined; 0x40 adds two on AVR

  // Without a model there are no inputs and no telemetry.
  std::unique_ptr<QStandardItemModel> noModel(Helpers::getRawSourceItemModel(settings.get(), nullptr, 0x1FF));
  for (int v : itemData(noModel.get())) {
    QVERIFY(RawSource(v).type != SRC_INPUT);
    QVERIFY(RawSource(v).type != SRC_TELEMETRY);
  }
}

void TestHelpers::sourceModelNoneAndControls()
{
  useFirmware("kelvra-x7");
  // With no sliders, the analog sources after the first four can only be pots, which the loop
  // below relies on.
  QCOMPARE(Boards::getCapability(getCurrentBoard(), Board::BCAP_SLIDERS), 0);
  settings.reset(new GeneralSettings());
  std::unique_ptr<QStandardItemModel> items(Helpers::getRawSourceItemModel(settings.get(), nullptr, 0x001 | 0x002));
  QCOMPARE(items->item(0)->text(), QString("----"));
  QCOMPARE(items->item(0)->data(Qt::UserRole).toInt(), 0);
  for (int i = 1; i <= 4; ++i)
    QCOMPARE(items->item(i)->data(Qt::UserRole).toInt(), RawSource(SRC_ANALOG, i - 1).toValue());
  int pots = 0;
  // Row 0 is "----" and rows 1 to 4 are analog 0 to 3, so pots start at row 5. Analog index 4 is
  // pot 0, hence the subtraction of 4.
  for (int row = 5; row < items->rowCount(); ++row) {
    const RawSource source(items->item(row)->data(Qt::UserRole).toInt());
    if (source.type != SRC_ANALOG)
      break;
    QVERIFY(source.isPot());
    QVERIFY(settings->isPotAvailable(source.index - 4));
    ++pots;
  }
  // Keeps the test from passing when the loop above found nothing to check.
  QVERIFY(pots > 0);

  std::unique_ptr<QStandardItemModel> gvars(Helpers::getRawSourceItemModel(settings.get(), nullptr, SOURCE_GROUP_GVARS));
  QCOMPARE(gvars->rowCount(), getCurrentFirmware()->getCapability(CAP_GVARS));
  // An empty mask gives an empty model; not even the "----" entry is added.
  std::unique_ptr<QStandardItemModel> none(Helpers::getRawSourceItemModel(settings.get(), nullptr, 0));
  QCOMPARE(none->rowCount(), 0);
}

void TestHelpers::sourceModelTelemetry()
{
  // A sensor counts as defined once it has a label. Only sensor 1 gets one here.
  strcpy(model->sensors[1].label, "Alt");
  std::unique_ptr<QStandardItemModel> items(Helpers::getRawSourceItemModel(settings.get(), model.get(), SOURCE_GROUP_TELEMETRY));
  QList<int> expected;
  for (int i = 0; i < 5; ++i)
    expected << RawSource(SRC_SPECIAL, i).toValue();
  // A sensor takes three consecutive telemetry indexes starting at three times its number, so
  // sensor 1 has 3, 4 and 5. They follow the five special sources.
  for (int i = 3; i < 6; ++i)
    expected << RawSource(SRC_TELEMETRY, i).toValue();
  QCOMPARE(itemData(items.get()), expected);
  // Row 6 is the second of the three sensor entries: five special rows, then index 3 in row 5 and
  // index 4 in row 6.
  QCOMPARE(items->item(6)->text(), RawSource(SRC_TELEMETRY, 4).toString(model.get()));

  // The model with its labelled sensor is kept, yet this board lists a fixed set of 50 entries.
  useFirmware("kelvra-9x");
  std::unique_ptr<QStandardItemModel> avr(Helpers::getRawSourceItemModel(settings.get(), model.get(), SOURCE_GROUP_TELEMETRY));
  QCOMPARE(avr->rowCount(), 50);
  std::unique_ptr<QStandardItemModel> extra(
    Helpers::getRawSourceItemModel(settings.get(), model.get(), SOURCE_GROUP_TELEMETRY | SOURCE_GROUP_TELEMETRY_EXTRA));
  QCOMPARE(extra->rowCount(), 52);
  // The extra group only extends the telemetry group by two entries; asked for alone, it adds
  // nothing.
  std::unique_ptr<QStandardItemModel> extraOnly(Helpers::getRawSourceItemModel(settings.get(), model.get(), SOURCE_GROUP_TELEMETRY_EXTRA));
  QCOMPARE(extraOnly->rowCount(), 0);
}

// Creates the QApplication that widgets need. The .moc include after it is required because a
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
