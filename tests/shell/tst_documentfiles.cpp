// Loading and saving a document as the user meets it: the warnings of a load,
// files that cannot be read, models a save would drop and values a radio cannot store.
#include "shelltestsupport.h"

#include "mdichild.h"
#include "radiodata.h"
#include "ziparchive.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Each data row gets an empty folder, a cleared prompt script and the X9D as firmware. The script
// answers the boxes that would otherwise block and keeps each message, so the tests can count what
// the user would have seen.
class TestDocumentFiles : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadWarningsInOneBox();
    void skippedModelsAskBeforeSave_data();
    void skippedModelsAskBeforeSave();
    void malformedFileNamesTheFile_data();
    void malformedFileNamesTheFile();
    void exportErrorsAsk_data();
    void exportErrorsAsk();
    void saveAsStartFolder();
    void zeroVariantWordWarnsOnLoad();

  private:
    // Documents made here belong to `documents`, and cleanup closes them even after a failed
    // check.
    MdiChild* makeDocument() { return documents.make(); }
    void addModel(MdiChild* child, int slot, const char* name) { addNamedModel(child, slot, name); }
    // An X12S SD folder with two models and a models list naming two more that a load skips or shortens.
    QString sdFolderWithOddNames();
    static QByteArray readAll(const QString& path);

    PromptScript prompts;
    QScopedPointer<QTemporaryDir> dir;
    TestDocuments documents;
};

void TestDocumentFiles::initTestCase()
{
  initAppTestRegistries();
  // New models are added without a wizard, which sdFolderWithOddNames relies on when it calls
  // newModel twice.
  g.newModelAction(0);
}

void TestDocumentFiles::init()
{
  // The previous folder is deleted together with its files, so no row finds what another one
  // wrote.
  dir.reset(new QTemporaryDir());
  prompts.clear();
  prompts.install();
  // A last-used folder from an earlier test would decide where the save dialog starts. The
  // firmware is set again as well, because some tests switch it.
  g.eepromDir(QString());
  useFirmware("kelvra-x9d");
}

void TestDocumentFiles::cleanup()
{
  documents.closeAll();
  prompts.uninstall();
}



// A file that cannot be opened reads as empty, so this does not tell a missing file from an empty
// one.
QByteArray TestDocumentFiles::readAll(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns an empty path on failure, because QVERIFY cannot be used in a function that returns a
// value. Each caller checks the path instead. The firmware is left on the X12S.
QString TestDocumentFiles::sdFolderWithOddNames()
{
  useFirmware("kelvra-x12s");
  MdiChild* child = makeDocument();
  child->newFile(true);
  child->newModel();
  child->newModel();
  const QString folder = dir->filePath("sd");
  if (!QDir().mkpath(folder) || !child->saveFile(folder))
    return QString();
  QFile list(folder + "/RADIO/models.txt");
  if (!list.open(QIODevice::Append))
    return QString();
  // One that would leave the folder, one longer than a model file name can be.
  list.write("../x.bin\nmodel2-with-a-long-name.bin\n");
  // Closing writes the appended names to disk before a test loads the folder.
  list.close();
  // The long name gets a real file behind it, so its model can be loaded. "../x.bin" has none.
  QFile::copy(folder + "/MODELS/model2.bin", folder + "/MODELS/model2-with-a-long-name.bin");
  // Messages from building the folder must not count in the caller's checks.
  prompts.clear();
  return folder;
}

void TestDocumentFiles::loadWarningsInOneBox()
{
  const QString folder = sdFolderWithOddNames();
  QVERIFY(!folder.isEmpty());
  MdiChild* child = makeDocument();
  QVERIFY(child->loadFile(folder));
  // Two names are at fault, but they share one box.
  QCOMPARE(prompts.messages.size(), 1);
  const ShellPrompts::Message& box = prompts.messages.first();
  QCOMPARE(box.kind, ShellPrompts::KIND_WARNING);
  QVERIFY2(box.text.startsWith("Loading sd gave these warnings:\n- "), qPrintable(box.text));
  QVERIFY(box.text.contains("../x.bin"));
  QVERIFY(box.text.contains("model2-with-a-long-name.bin"));
  QVERIFY(box.text.contains("Models left out, which a save over this file would remove: ../x.bin"));
  // The two saved models and the one with the long name; "../x.bin" is left out.
  QCOMPARE(child->getRadioData().models.size(), 3);

  // A clean file loads without a box.
  prompts.clear();
  const QString clean = dir->filePath("clean.kvr");
  QVERIFY(child->saveFile(clean, false));
  prompts.clear();
  QVERIFY(makeDocument()->loadFile(clean));
  QVERIFY(prompts.messages.isEmpty());
}

void TestDocumentFiles::skippedModelsAskBeforeSave_data()
{
  // The button travels as an int and is cast back in the test, which spares registering its type
  // for the data table.
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("saved");
  QTest::newRow("keep the file") << int(QMessageBox::No) << false;
  QTest::newRow("save over it") << int(QMessageBox::Yes) << true;
}

void TestDocumentFiles::skippedModelsAskBeforeSave()
{
  QFETCH(int, answer);
  QFETCH(bool, saved);
  const QString folder = sdFolderWithOddNames();
  QVERIFY(!folder.isEmpty());
  MdiChild* child = makeDocument();
  QVERIFY(child->loadFile(folder));
  // Kept to tell afterwards whether a save touched the folder.
  const QByteArray listBefore = readAll(folder + "/RADIO/models.txt");

  // Another file is saved without a question.
  prompts.clear();
  // The skipped models are missing only from the folder that was loaded, so a save elsewhere loses
  // nothing. The question is still due when the folder itself is written next.
  QVERIFY(child->saveFile(dir->filePath("elsewhere.kvr"), false));
  QVERIFY(prompts.messages.isEmpty());

  // The same folder spelled another way.
  prompts.answers << QMessageBox::StandardButton(answer);
  // "/../sd" leads back to the same folder, so comparing the paths as plain text would miss the
  // match and save without asking.
  QCOMPARE(child->saveFile(folder + "/../sd", false), saved);
  QCOMPARE(prompts.messages.size(), 1);
  const ShellPrompts::Message& question = prompts.messages.first();
  QCOMPARE(question.kind, ShellPrompts::KIND_QUESTION);
  QCOMPARE(question.defaultButton, QMessageBox::No);
  QVERIFY(question.text.contains("../x.bin"));
  // The list must be unchanged after No and changed after Yes, when the names of the skipped
  // models are gone from it.
  QCOMPARE(readAll(folder + "/RADIO/models.txt") == listBefore, !saved);

  // Once saved over, the file holds no more than the document: no second question.
  prompts.clear();
  if (saved) {
    QVERIFY(child->saveFile(folder, false));
    QVERIFY(prompts.messages.isEmpty());
  }
}

void TestDocumentFiles::malformedFileNamesTheFile_data()
{
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("truncated .bin") << "cut.bin" << QByteArray(100, '\x5a');
  QTest::newRow(".kvr that is no archive") << "notzip.kvr" << QByteArray("plain text, no archive");
}

void TestDocumentFiles::malformedFileNamesTheFile()
{
  QFETCH(QString, name);
  QFETCH(QByteArray, content);
  const QString path = dir->filePath(name);
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
  file.close();

  MdiChild* child = makeDocument();
  // A file that cannot be read makes the load fail, with one critical box and no separate warning.
  QVERIFY(!child->loadFile(path));
  QCOMPARE(prompts.messages.size(), 1);
  QCOMPARE(prompts.messages.first().kind, ShellPrompts::KIND_CRITICAL);
  // The message shows the path with the separators of the platform, so the expected text is
  // converted as well.
  QVERIFY2(prompts.messages.first().text.contains(QDir::toNativeSeparators(path)),
           qPrintable(prompts.messages.first().text));
}

void TestDocumentFiles::exportErrorsAsk_data()
{
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("answer");
  // Both formats must behave alike, so each one is run with both answers.
  for (const char* name : {"radio.kvr", "radio.bin"}) {
    QTest::addRow("%s, No keeps everything as it was", name) << name << int(QMessageBox::No);
    QTest::addRow("%s, Yes writes the encoded values", name) << name << int(QMessageBox::Yes);
  }
}

// A model mixing a switch the X9D lacks (as an X9E model would).
void TestDocumentFiles::exportErrorsAsk()
{
  QFETCH(QString, name);
  QFETCH(int, answer);
  MdiChild* child = makeDocument();
  child->newFile(false);
  // A reference into the document's own model. It is compared with the reloaded model at the end,
  // so the document has to stay open until then.
  MixData& mix = addModelsMixingNinthSwitch(child);
  const QString path = dir->filePath(name);

  bool writtenBeforeAnswer = false;
  QList<ShellPrompts::Message> seen;
  // Takes the place of the script's handler so that it can look at the disk at the very moment of
  // the question. Boxes that are not questions get Ok.
  ShellPrompts::setMessageHandler([&](QWidget*, const ShellPrompts::Message& message) {
    seen << message;
    if (message.kind != ShellPrompts::KIND_QUESTION)
      return QMessageBox::Ok;
    writtenBeforeAnswer = QFile::exists(path);
    return QMessageBox::StandardButton(answer);
  });
  const bool saved = child->saveFile(path);
  QVERIFY(!writtenBeforeAnswer);
  QVERIFY(!seen.isEmpty());
  // The first message has to be the question. It counts models from 1, so BRAVO in row 1 appears
  // as "Model 2", and ALPHA, which has nothing to report, is not named.
  const ShellPrompts::Message question = seen.first();
  QCOMPARE(question.kind, ShellPrompts::KIND_QUESTION);
  QCOMPARE(question.defaultButton, QMessageBox::No);
  QVERIFY2(question.text.contains("Model 2 (BRAVO): Source"), qPrintable(question.text));
  QVERIFY(!question.text.contains("ALPHA"));

  // After No there is no file and no second box, and the document still counts as modified.
  if (answer == QMessageBox::No) {
    QVERIFY(!saved);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(seen.size(), 1);
    QVERIFY(child->isWindowModified());
    return;
  }
  QVERIFY(saved);
  // Yes brings a second box, which lists the values that were changed in the file.
  QCOMPARE(seen.size(), 2);
  QCOMPARE(seen[1].kind, ShellPrompts::KIND_INFORMATION);
  QVERIFY(seen[1].text.startsWith(name + " was saved with these values changed:\nModel 2 (BRAVO): Source"));
  // What was written loads back, the value as the encoding wrote it.
  prompts.install();
  // The script is back in charge by now, so the reload no longer reaches the handler that refers
  // to this function's variables.
  MdiChild* reloaded = makeDocument();
  QVERIFY(reloaded->loadFile(path));
  QCOMPARE(QString(reloaded->getRadioData().models[1].name), QString("BRAVO"));
  // The source read back must differ from the one in the open document, because the X9D could not
  // store it.
  QVERIFY(reloaded->getRadioData().models[1].mixLines[0].srcRaw.toValue() != mix.srcRaw.toValue());
}

void TestDocumentFiles::saveAsStartFolder()
{
  MdiChild* child = makeDocument();
  child->newFile(false);
  addModel(child, 0, "ALPHA");
  const QString path = dir->filePath("radio.kvr");
  QVERIFY(child->saveFile(path));
  // Cleared after the save, which may have set it, so that only the document's own path can give
  // the start folder.
  g.eepromDir(QString());
  prompts.clear();
  // No file name is queued, so the dialog counts as cancelled and saveAs fails. The request is
  // recorded all the same.
  QVERIFY(!child->saveAs());
  QCOMPARE(prompts.fileRequests.size(), 1);
  // The temporary folder may be reached through a link, so the expected side is the resolved path.
  QCOMPARE(QFileInfo(prompts.fileRequests.first().start).absolutePath(), QFileInfo(path).canonicalPath());

  // The last-used folder wins when there is one.
  g.eepromDir(QDir::tempPath());
  prompts.clear();
  QVERIFY(!child->saveAs());
  // The added slash makes the whole folder name count, not just the beginning of a longer one.
  QVERIFY(prompts.fileRequests.first().start.startsWith(QDir::tempPath() + "/"));
}

// A 9X telemetry archive whose variant word reads 0, a plain 9X's own: it opens without a
// question, but the load warns by name of each model its layout reads only in part.
void TestDocumentFiles::zeroVariantWordWarnsOnLoad()
{
  useFirmware("kelvra-9x-frsky");
  MdiChild* source = makeDocument();
  source->newFile(false);
  addModel(source, 0, "VARIO");
  // Set under the telemetry firmware, whose model entries are longer than the layout used for the
  // load below.
  source->getRadioData().models[0].telemetry.varioMax = 7;
  const QString path = dir->filePath("telemetry.kvr");
  QVERIFY(source->saveFile(path));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  ZipArchive read;
  QVERIFY(read.openForReading(file.readAll()));
  ZipArchive written;
  QVERIFY(written.startWriting());
  // The archive is written anew entry by entry, with one byte changed in the radio entry and the
  // others copied as they are.
  for (const QString& name : read.entryNames()) {
    QByteArray entry;
    QVERIFY(read.extract(name, entry, 1 << 20));
    // After the 8-byte header: the version, then the variant word.
    if (name == "RADIO/radio.bin") {
      // Byte 8 holds the version and byte 9 the start of the variant word. Checking for 2 first
      // makes the test fail here if the layout ever moves, before a wrong byte is overwritten.
      QCOMPARE(int(entry[9]), 2);
      entry[9] = 0;
    }
    QVERIFY(written.add(name, entry));
  }
  QByteArray damaged;
  QVERIFY(written.finish(damaged));
  const QString damagedPath = dir->filePath("zero.kvr");
  QFile out(damagedPath);
  QVERIFY(out.open(QIODevice::WriteOnly));
  out.write(damaged);
  out.close();

  // The plain 9X is chosen before the load, so the variant word 0 fits the current radio and no
  // question comes up. The warning is then the only message.
  useFirmware("kelvra-9x");
  MdiChild* child = makeDocument();
  prompts.clear();
  QVERIFY(child->loadFile(damagedPath));
  QCOMPARE(prompts.messages.size(), 1);
  QCOMPARE(prompts.messages.first().kind, ShellPrompts::KIND_WARNING);
  // The byte counts are left open, so a change to the layouts does not break the test. The model's
  // name and the variant word have to match exactly.
  QVERIFY2(prompts.messages.first().text.contains(QRegularExpression(
             "Model \"VARIO\": the entry holds \\d+ bytes, more than the \\d+ of its layout under the firmware "
             "variant word 0 \\(0x0000\\)")),
           qPrintable(prompts.messages.first().text));
}

// The documents are widgets, so the tests need a QApplication.
QTEST_MAIN(TestDocumentFiles)
#include "tst_documentfiles.moc"
