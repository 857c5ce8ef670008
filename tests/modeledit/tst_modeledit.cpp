// The model editor window: its tabs, its place in the document, one editor per model.

#include "modeledittestsupport.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

class TestModelEdit : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void tabOrder_data();
    void tabOrder();
    void openingLeavesDocumentUnmodified();
    void oneEditorPerModel();
    void closedEditorIsFreed();
    void documentChangesCloseStaleEditors_data();
    void documentChangesCloseStaleEditors();
    void simulateNeedsSimulator();
    void geometryKeptAcrossWindows();

  private:
    QList<QPointer<MdiChild>> documents;
    MdiChild* document(const QString& firmware, const QStringList& names)
    {
      MdiChild* child = makeDocument(firmware, names);
      documents << child;
      return child;
    }
};

void TestModelEdit::initTestCase()
{
  initAppTestRegistries();
}

void TestModelEdit::cleanup()
{
  for (QPointer<MdiChild>& child : documents) {
    if (child) {
      child->setWindowModified(false);
      delete child.data();
    }
  }
  documents.clear();
}

void TestModelEdit::tabOrder_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<QStringList>("titles");
  // The tabs that this build has; capabilities decide the optional ones.
  const QStringList common{"Outputs", "Curves", "Logical Switches", "Special Functions"};
  QTest::newRow("x9d+") << "kelvra-x9d+"
                        << QStringList{"Setup", "Heli", "Flight Modes", "Inputs", "Mixes"} + common + QStringList{"Telemetry"};
  QTest::newRow("9x") << "kelvra-9x" << QStringList{"Setup", "Flight Modes", "Inputs", "Mixes"} + common;
}

void TestModelEdit::tabOrder()
{
  QFETCH(QString, firmware);
  QFETCH(QStringList, titles);
  MdiChild* child = document(firmware, {"ALPHA"});
  ModelEdit* editor = openEditor(child, 0);
  QVERIFY(editor);
  QCOMPARE(tabTitles(editor), titles);
  QCOMPARE(editor->getPanels().size(), titles.size());
  QVERIFY(editor->windowTitle().startsWith("Editing model 1: ALPHA   ("));
}

void TestModelEdit::openingLeavesDocumentUnmodified()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA"});
  const QByteArray before(reinterpret_cast<const char*>(&child->getRadioData().models[0]), sizeof(ModelData));
  ModelEdit* editor = openEditor(child, 0);
  QVERIFY(editor);
  QSignalSpy spy(editor, &ModelEdit::modified);
  for (int i = 0; i < tabsOf(editor)->count(); ++i)
    tabsOf(editor)->setCurrentIndex(i);
  tabsOf(editor)->setCurrentIndex(0);
  QCOMPARE(spy.count(), 0);
  QVERIFY(!child->isWindowModified());
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(&child->getRadioData().models[0]), sizeof(ModelData)), before);
}

void TestModelEdit::oneEditorPerModel()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO"});
  ModelEdit* first = openEditor(child, 0);
  QVERIFY(first);
  child->openModelEditWindow(0);
  QCOMPARE(child->findChildren<ModelEdit*>().size(), 1);
  QCOMPARE(editorOf(child, 0), first);
  ModelEdit* second = openEditor(child, 1);
  QVERIFY(second && second != first);
  QCOMPARE(child->findChildren<ModelEdit*>().size(), 2);

  // The document listens once: one edit marks it modified once.
  QSignalSpy documentSpy(child, &MdiChild::modified);
  emit first->getPanels().first()->modified();
  QCOMPARE(documentSpy.count(), 1);
  QVERIFY(child->isWindowModified());
}

void TestModelEdit::closedEditorIsFreed()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA"});
  QPointer<ModelEdit> editor = openEditor(child, 0);
  QVERIFY(editor);
  editor->close();
  QTRY_VERIFY(editor.isNull());
  QVERIFY(openEditor(child, 0));
}

void TestModelEdit::documentChangesCloseStaleEditors_data()
{
  QTest::addColumn<QString>("change");
  QTest::addColumn<bool>("staysOpen");
  QTest::newRow("other model deleted") << "deleteOther" << true;
  QTest::newRow("own model deleted") << "deleteOwn" << false;
  QTest::newRow("rows inserted before") << "insertBefore" << false;
  QTest::newRow("file reloaded") << "reload" << false;
  QTest::newRow("other file loaded") << "loadOther" << false;
}

void TestModelEdit::documentChangesCloseStaleEditors()
{
  QFETCH(QString, change);
  QFETCH(bool, staysOpen);
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO", "CHARLIE"});
  QPointer<ModelEdit> editor = openEditor(child, 1);
  QVERIFY(editor);
  if (change == "deleteOther")
    child->deleteModels({2});
  else if (change == "deleteOwn")
    child->deleteModels({1});
  else if (change == "insertBefore") {
    child->insertModelRows(0, 1);
    child->refresh();
  } else {
    QTemporaryDir dir;
    const QString path = dir.filePath("radio.kvr");
    MdiChild* source = change == "reload" ? child : document("kelvra-x9d+", {"ALPHA", "ZULU", "CHARLIE"});
    QVERIFY(source->saveFile(path, false));
    QVERIFY(child->loadFile(path, false));
  }
  QCOMPARE(editor && editor->isVisible(), staysOpen);
  if (!staysOpen)
    QTRY_VERIFY(editor.isNull());
}

void TestModelEdit::simulateNeedsSimulator()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA"});
  ShellLaunchers& launchers = ShellLaunchers::instance();
  const auto saved = launchers.simulate;
  launchers.simulate = nullptr;
  ModelEdit* editor = openEditor(child, 0);
  QPushButton* button = editor->findChild<QPushButton*>("pushButton");
  QCOMPARE(button->text(), QString("Simulate"));
  QVERIFY(!button->isEnabled());
  editor->close();

  int simulated = -1;
  launchers.simulate = [&simulated](QWidget*, RadioData&, int modelIndex) { simulated = modelIndex; };
  child->openModelEditWindow(0);
  QTRY_VERIFY(child->findChildren<ModelEdit*>().size() == 1);
  editor = editorOf(child, 0);
  button = editor->findChild<QPushButton*>("pushButton");
  QVERIFY(button->isEnabled());
  button->click();
  QCOMPARE(simulated, 0);
  launchers.simulate = saved;
}

void TestModelEdit::geometryKeptAcrossWindows()
{
  MdiChild* child = document("kelvra-x9d+", {"ALPHA", "BRAVO"});
  ModelEdit* editor = openEditor(child, 0);
  editor->resize(1600, 950);
  editor->close();
  ModelEdit* next = openEditor(child, 1);
  QCOMPARE(next->size(), QSize(1600, 950));
}

QTEST_MAIN(TestModelEdit)
#include "tst_modeledit.moc"
