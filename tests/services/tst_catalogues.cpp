// The program's translation catalogues: every finished translation keeps what the program
// depends on in its source text.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One entry of a catalogue, with the context it was listed under.
struct Message {
  QString context;
  QString source;
  QStringList translations;  // one per plural form
  bool finished = false;
};

// Walks the XML token by token. The context name is remembered for all messages after it, and a
// message is added when its translation element has been read, so the source has to come first. If
// the file can't be opened the list is empty and *error is set; after an XML error, *error is set
// too but the messages read so far are returned. *error is left untouched on success, so callers
// pass in an empty string.
QList<Message> readCatalogue(const QString & path, QString * error)
{
  QList<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = file.errorString();
    return messages;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    const QStringRef name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    }
    else if (name == QLatin1String("message")) {
      // Starting afresh drops the previous message's translations, which would otherwise pile up
      // in the list.
      message = Message();
      message.context = context;
    }
    else if (name == QLatin1String("source")) {
      message.source = xml.readElementText();
    }
    else if (name == QLatin1String("translation")) {
      const QStringRef type = xml.attributes().value(QLatin1String("type"));
      // A finished translation carries no type attribute at all.
      message.finished = type.isEmpty();
      QString text;
      bool numerus = false;
      // readElementText() consumes the end tag of each numerusform, so the loop stops at the end
      // of the translation itself. The atEnd() test keeps broken XML from looping forever.
      while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
          numerus = true;
          message.translations << xml.readElementText();
        }
        else if (xml.isCharacters() && !numerus) {
          text += xml.text();
        }
      }
      // With plural forms, text holds at most the white space before the first form and is
      // dropped. Without them exactly one entry is added, even an empty one, so that an empty
      // translation can be noticed.
      if (!numerus)
        message.translations << text;
      if (type != QLatin1String("vanished") && type != QLatin1String("obsolete"))
        messages << message;
    }
  }
  if (xml.hasError())
    *error = xml.errorString();
  return messages;
}

QStringList sorted(QStringList list)
{
  list.sort();
  return list;
}

// Sorted, so a translation may change the order but not the set or the number of uses: "Copy %2 to
// %1" matches "%1: %2 copied", whereas using %1 twice does not.
QStringList placeholders(const QString & text)
{
  static const QRegularExpression pattern(QStringLiteral("%(L?\\d{1,2}|n)"));
  QStringList found;
  for (auto it = pattern.globalMatch(text); it.hasNext();)
    found << it.next().captured(0);
  return sorted(found);
}

// Gives only lower-case names, without attributes. Opening and closing tags count separately and a
// self-closing one counts once: "<head/><p>A</p>" gives head, p, p.
QStringList tags(const QString & text)
{
  static const QRegularExpression pattern(QStringLiteral("</?([A-Za-z][A-Za-z0-9]*)[^>]*>"));
  QStringList found;
  for (auto it = pattern.globalMatch(text); it.hasNext();)
    found << it.next().captured(1).toLower();
  return sorted(found);
}

// "&" before a character that is not an entity and not a second "&".
int mnemonics(const QString & text)
{
  // The lookahead rejects the first "&" of a pair and the start of entities such as "&amp;" or
  // "&#38;". The lookbehind runs after the "&" is matched and so rejects the second one of a pair.
  static const QRegularExpression pattern(QStringLiteral("&(?!&|#?[A-Za-z0-9]+;)(?<!&&)"));
  int count = 0;
  for (auto it = pattern.globalMatch(text); it.hasNext(); it.next())
    count++;
  return count;
}

}  // namespace

class TestCatalogues : public QObject
{
  Q_OBJECT

  private slots:
    void translationsKeepTheirSource_data();
    void translationsKeepTheirSource();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void checker_data();
    void checker();
};

void TestCatalogues::translationsKeepTheirSource_data()
{
  QTest::addColumn<QString>("path");
  const QDir folder(QStringLiteral(TESTDATA_DIR "/../../../src/translations"));
  const QStringList files = folder.entryList({"plindrake_*.ts"}, QDir::Files);
  // A wrong folder would give an empty list, and the test would then have nothing to check.
  QVERIFY(files.size() >= 10);
  for (const QString & name : files)
    QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

// Unfinished messages are passed over here; everyTextTranslated() reports them. Every plural form
// is checked on its own, so a singular form has to keep %n too.
void TestCatalogues::translationsKeepTheirSource()
{
  QFETCH(QString, path);
  QString error;
  const QList<Message> messages = readCatalogue(path, &error);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  // Guards against a reader that finds next to nothing and lets the loop pass without checking
  // anything.
  QVERIFY(messages.size() > 1000);
  for (const Message & message : messages) {
    if (!message.finished)
      continue;
    for (const QString & translation : message.translations) {
      const QString where = message.context + ": " + message.source.left(60);
      QVERIFY2(!translation.isEmpty(), qPrintable(where));
      QVERIFY2(placeholders(translation) == placeholders(message.source), qPrintable(where));
      QVERIFY2(tags(translation) == tags(message.source), qPrintable(where));
      // Not compared with the source: a translation may leave the mnemonic out, but two in one
      // text would be ambiguous.
      QVERIFY2(mnemonics(translation) <= 1, qPrintable(where));
    }
  }
}

// The nine languages hold every text; the English catalogue is the identity.
void TestCatalogues::everyTextTranslated_data()
{
  QTest::addColumn<QString>("path");
  const QDir folder(QStringLiteral(TESTDATA_DIR "/../../../src/translations"));
  for (const char * language : {"cs", "de", "es", "fi", "fr", "it", "pl", "sv", "zh_CN"})
    QTest::newRow(language) << folder.filePath(QStringLiteral("plindrake_%1.ts").arg(language));
}

void TestCatalogues::everyTextTranslated()
{
  QFETCH(QString, path);
  QString error;
  const QList<Message> messages = readCatalogue(path, &error);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  // Gathers all unfinished texts before failing, so that the message can give their number as well
  // as the first one.
  QStringList unfinished;
  for (const Message & message : messages) {
    if (!message.finished)
      unfinished << message.context + ": " + message.source.left(60);
  }
  // value(0) returns an empty string for an empty list, so building the message is harmless when
  // nothing is unfinished.
  QVERIFY2(unfinished.isEmpty(), qPrintable(QString::number(unfinished.size()) + " unfinished, first: " +
                                             unfinished.value(0)));
}

// The checks themselves, on texts of the catalogues' kinds.
void TestCatalogues::checker_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("placeholders");
  QTest::addColumn<QStringList>("tags");
  QTest::addColumn<int>("mnemonics");
  QTest::newRow("menu") << "&File" << QStringList() << QStringList() << 1;
  QTest::newRow("two places") << "Copy %2 to %1 (%L3)" << QStringList{"%1", "%2", "%L3"} << QStringList() << 0;
  QTest::newRow("numerus") << "Delete %n selected model(s)?" << QStringList{"%n"} << QStringList() << 0;
  QTest::newRow("rich text") << "<html><head/><body><p>A &amp; B&nbsp;C</p></body></html>" << QStringList()
                             << QStringList{"body", "body", "head", "html", "html", "p", "p"} << 0;
  QTest::newRow("literal ampersand") << "Keys && Sticks" << QStringList() << QStringList() << 0;
  QTest::newRow("two mnemonics") << "&Open &File" << QStringList() << QStringList() << 2;
}

void TestCatalogues::checker()
{
  QFETCH(QString, text);
  QFETCH(QStringList, placeholders);
  QFETCH(QStringList, tags);
  QFETCH(int, mnemonics);
  // The leading "::" is needed because the fetched variables have the same names as the functions
  // and hide them.
  QCOMPARE(::placeholders(text), placeholders);
  QCOMPARE(::tags(text), tags);
  QCOMPARE(::mnemonics(text), mnemonics);
}

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
