/*
 * Runs the installation of translators under various locale settings and search folders and checks
 * which catalogues were taken and from where. The evidence is the application's own log: a message
 * handler collects each message in captured, and installedFrom() and foundIn() read folder names
 * out of those lines. A change in the wording of the messages therefore breaks the tests as surely
 * as a change in behaviour. The list is emptied before each test and each data row, and the locale
 * setting and the environment variable are reset as well.
 */
#include "appdata.h"
#include "settingsfile.h"
#include "translations.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <QtTest>

namespace {
  QStringList captured;
  QtMessageHandler previousHandler = nullptr;
  void captureHandler(QtMsgType type, const QMessageLogContext & context, const QString & msg)
  {
    // Debug messages are collected but not passed on; other types also reach the handler that was
    // there before, so warnings are still reported.
    captured << msg;
    if (type != QtDebugMsg && previousHandler)
      previousHandler(type, context, msg);
  }

  // "Installed translation file" lines of the given base name: the folders they came from.
  QStringList installedFrom(const QString & baseName)
  {
    QStringList folders;
    // The prefix ends with the quote that opens the folder, so the text up to the next quote is
    // the folder. The quote after the base name keeps "qt" from matching a line about "qtbase".
    const QString prefix = QStringLiteral("Installed translation file \"%1\" from \"").arg(baseName);
    for (const QString & line : qAsConst(captured)) {
      if (line.startsWith(prefix))
        folders << line.mid(prefix.size()).section(QLatin1Char('"'), 0, 0);
    }
    return folders;
  }

  // Folders in which a catalogue of the base name was found: installed, or found but refused
  // by the application (Qt refuses a catalogue that holds no translation yet).
  QStringList foundIn(const QString & baseName)
  {
    QStringList folders = installedFrom(baseName);
    // The base name goes into the pattern unescaped, which suits names made of plain letters. The
    // only capture is the folder after "from".
    const QRegularExpression refused(QStringLiteral("^Error installing translation file \"%1\" for: \"[^\"]*\" "
                                                    "from: \"([^\"]*)\"$").arg(baseName));
    for (const QString & line : qAsConst(captured)) {
      const QRegularExpressionMatch match = refused.match(line);
      if (match.hasMatch())
        folders << match.captured(1);
    }
    return folders;
  }
}

class TestTranslations : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void availableLists();
    void searchOrder_data();
    void searchOrder();
    void builtInCatalogues();
    void locales_data();
    void locales();
    void environmentFolderWins();
    void reinstallReplaces();

  private:
    QTemporaryDir catalogues;
};

void TestTranslations::initTestCase()
{
  QVERIFY(catalogues.isValid());
  // The folder gets the French catalogue and no other, which environmentFolderWins() relies on.
  QVERIFY(QFile::copy(QStringLiteral(TEST_QM_DIR "/plindrake_fr.qm"), catalogues.filePath("plindrake_fr.qm")));
  SettingsFile::wipe();
  g.init();
  previousHandler = qInstallMessageHandler(captureHandler);
}

void TestTranslations::init()
{
  captured.clear();
  // A variable inherited from the calling shell would put another folder in front of the expected
  // ones.
  qunsetenv("KELVRA_APP_TRANSLATIONS_PATH");
}

void TestTranslations::cleanup()
{
  g.locale(QString());
  qunsetenv("KELVRA_APP_TRANSLATIONS_PATH");
}

void TestTranslations::availableLists()
{
  QCOMPARE(Translations::getAvailableTranslations(),
           (QStringList {"cs_CZ", "de_DE", "en", "es_ES", "fi_FI", "fr_FR", "it_IT", "pl_PL", "sv_SE", "zh_CN"}));
  // Each language is the first two letters of an entry above, so zh_CN is listed as zh; locales()
  // shortens the system locale in the same way.
  QCOMPARE(Translations::getAvailableLanguages(),
           (QStringList {"cs", "de", "en", "es", "fi", "fr", "it", "pl", "sv", "zh"}));
}

void TestTranslations::searchOrder_data()
{
  QTest::addColumn<bool>("setEnv");
  QTest::addColumn<bool>("envExists");
  QTest::newRow("no variable") << false << false;
  QTest::newRow("missing folder") << true << false;
  QTest::newRow("existing folder") << true << true;
}

void TestTranslations::searchOrder()
{
  QFETCH(bool, setEnv);
  QFETCH(bool, envExists);
  // In the row without a variable this path is worked out but never set.
  const QString folder = envExists ? catalogues.path() : catalogues.path() + QStringLiteral("/nowhere");
  if (setEnv)
    qputenv("KELVRA_APP_TRANSLATIONS_PATH", folder.toLocal8Bit());

  QStringList expected;
  // A folder that doesn't exist must be dropped from the list, not merely come up empty in the
  // search.
  if (envExists)
    expected << folder;
  expected << QCoreApplication::applicationDirPath() + QStringLiteral("/translations") << QStringLiteral(":/translations")
           << QLibraryInfo::location(QLibraryInfo::TranslationsPath);
  QCOMPARE(Translations::getTranslationPaths(), expected);
}

void TestTranslations::builtInCatalogues()
{
  Translations::installTranslators();
  // Chinese keeps its country in the file name, the others have the language alone.
  for (const char * name : {"cs", "de", "en", "es", "fi", "fr", "it", "pl", "sv", "zh_CN"}) {
    const QString path = QStringLiteral(":/translations/plindrake_%1.qm").arg(QLatin1String(name));
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QTranslator translator;
    QVERIFY2(translator.load(path), qPrintable(path));
  }
}

void TestTranslations::locales_data()
{
  QTest::addColumn<QString>("setting");
  QTest::addColumn<QString>("settingAfter");
  // Holds the expected folder, an empty text when no catalogue may be found, or the word "system"
  // when the setting falls back to the system locale.
  QTest::addColumn<QString>("plindrakeFrom");

  QTest::newRow("german") << "de_DE" << "de_DE" << ":/translations";
  QTest::newRow("chinese") << "zh_CN" << "zh_CN" << ":/translations";
  QTest::newRow("swiss french uses fr") << "fr_CH" << "fr_CH" << ":/translations";
  // A setting without a catalogue is kept, while the two rows below expect theirs to be emptied.
  QTest::newRow("brazilian has none") << "pt_BR" << "pt_BR" << "";
  QTest::newRow("C is emptied") << "C" << "" << "system";
  QTest::newRow("unknown is emptied") << "xx_YY" << "" << "system";
  QTest::newRow("empty stays empty") << "" << "" << "system";
}

void TestTranslations::locales()
{
  QFETCH(QString, setting);
  QFETCH(QString, settingAfter);
  QFETCH(QString, plindrakeFrom);

  g.locale(setting);
  Translations::installTranslators();
  QCOMPARE(g.locale(), settingAfter);
  QCOMPARE(SettingsFile::read().value(QStringLiteral("locale")), settingAfter);

  if (plindrakeFrom == QLatin1String("system")) {
    const QString system = QLocale::system().name();
    // The result depends on the machine running the test. With de_AT the full name isn't offered
    // but "de" is, so one catalogue is expected; with C neither matches and none is.
    const bool offered = Translations::getAvailableTranslations().contains(system) ||
                         Translations::getAvailableLanguages().contains(system.left(2));
    QCOMPARE(foundIn(QStringLiteral("plindrake")).size(), offered ? 1 : 0);
    QVERIFY(captured.first().startsWith(QStringLiteral("Locale name: \"%1\"").arg(system)));
  }
  else if (plindrakeFrom.isEmpty()) {
    QVERIFY(foundIn(QStringLiteral("plindrake")).isEmpty());
    QVERIFY(!captured.join(QLatin1Char('\n')).contains(QStringLiteral("Could not find Plindrake translations")));
    // Qt's own texts are still translated from Qt's folder, even though the application has no
    // catalogue for this locale.
    QCOMPARE(installedFrom(QStringLiteral("qt")), QStringList {QLibraryInfo::location(QLibraryInfo::TranslationsPath)});
  }
  else {
    // Comparing whole lists also fails when a second catalogue is found in another folder.
    QCOMPARE(foundIn(QStringLiteral("plindrake")), QStringList {plindrakeFrom});
  }
}

void TestTranslations::environmentFolderWins()
{
  qputenv("KELVRA_APP_TRANSLATIONS_PATH", catalogues.path().toLocal8Bit());
  g.locale(QStringLiteral("fr_CH"));
  Translations::installTranslators();
  // fr_CH has to fall back to plindrake_fr here too, and the built-in French catalogue must not be
  // installed beside it.
  QCOMPARE(installedFrom(QStringLiteral("plindrake")), QStringList {catalogues.path()});
  QCOMPARE(QCoreApplication::translate("TestContext", "Hello"), QStringLiteral("Bonjour"));

  qunsetenv("KELVRA_APP_TRANSLATIONS_PATH");
  g.locale(QStringLiteral("de_DE"));
  Translations::installTranslators();
  // translate() returns the source text when no installed catalogue has it, so "Hello" shows that
  // the French one is gone.
  QCOMPARE(QCoreApplication::translate("TestContext", "Hello"), QStringLiteral("Hello"));
}

void TestTranslations::reinstallReplaces()
{
  g.locale(QStringLiteral("fr_FR"));
  Translations::installTranslators();
  const int once = QCoreApplication::instance()->findChildren<QTranslator *>().size();
  // Without this, a comparison of zero with zero would pass below.
  QVERIFY(once >= 1);
  Translations::installTranslators();
  // No event loop runs between the calls, so replaced translators must be deleted at once; a
  // deferred deletion would still count them.
  QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator *>().size(), once);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
