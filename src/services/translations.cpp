/*
 * Chooses the language and installs the matching Qt and program catalogues into the application.
 * installTranslators() can run again after a change of language: it first removes the translators
 * of its previous run, which the static list remembers, then looks for each catalogue in the
 * folders of getTranslationPaths(). A catalogue that is not found is left out and the others are
 * still installed.
 */
#include "translations.h"

#include "appdata.h"
#include "plindrakeicon.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {
  const char * const availableTranslations[] = {
    "cs_CZ", "de_DE", "en", "es_ES", "fi_FI", "fr_FR", "it_IT", "pl_PL", "sv_SE", "zh_CN",
  };

  // The translators are children of the application, which may delete them first; QPointer then
  // turns null and the next run does not delete them twice.
  QList<QPointer<QTranslator>> & installedTranslators()
  {
    static QList<QPointer<QTranslator>> translators;
    return translators;
  }
}

QStringList Translations::getAvailableTranslations()
{
  static const QStringList list = [] {
    QStringList result;
    for (const char * code : availableTranslations)
      result << QString::fromLatin1(code);
    return result;
  }();
  return list;
}

QStringList Translations::getAvailableLanguages()
{
  static const QStringList list = [] {
    QStringList result;
    // "cs_CZ" gives "cs", and "en" stays as it is.
    for (const QString & code : getAvailableTranslations())
      result << code.left(2);
    return result;
  }();
  return list;
}

QStringList Translations::getTranslationPaths()
{
  // The order is the priority: the first folder with a loadable catalogue wins, so the
  // environment's folder overrides the one beside the program, the built-in resources and Qt's own
  // folder.
  QStringList paths;
  const QString envPath = qEnvironmentVariable("KELVRA_APP_TRANSLATIONS_PATH");
  if (!envPath.isEmpty() && QDir(envPath).exists())
    paths << envPath;
  paths << QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
  paths << QStringLiteral(":/translations");
  paths << QLibraryInfo::location(QLibraryInfo::TranslationsPath);
  return paths;
}

// When this returns false the translator still belongs to the caller, which deletes it.
bool Translations::tryLoadTranslator(QTranslator * translator, const QLocale & locale, const QString & baseName,
                                     const QStringList & paths)
{
  for (const QString & path : paths) {
    // load() also tries shortened names, so for de_DE either plindrake_de_DE.qm or plindrake_de.qm
    // will do.
    if (!translator->load(locale, baseName, QStringLiteral("_"), path, QStringLiteral(".qm")))
      continue;
    if (QCoreApplication::installTranslator(translator)) {
      qDebug() << "Installed translation file" << baseName << "from" << path << "for" << locale.name();
      return true;
    }
    qWarning() << "Error installing translation file" << baseName << "for:" << locale.name() << "from:" << path;
    return false;
  }
  return false;
}

void Translations::installTranslators()
{
  // Must come before the search, because the path ":/translations" finds only registered
  // resources.
  initPlindrakeResources();

  QLocale locale;
  if (!g.locale().isEmpty()) {
    locale = QLocale(g.locale());
    // QLocale turns a name it does not know into the C locale; the system's locale then takes its
    // place and the setting is emptied.
    if (locale.language() == QLocale::C) {
      locale = QLocale::system();
      g.locale(QString());
    }
  }

  qDebug() << "Locale name:" << locale.name() << "language:" << locale.nativeLanguageName()
           << "country:" << locale.nativeCountryName();

  QList<QPointer<QTranslator>> & installed = installedTranslators();
  for (const QPointer<QTranslator> & translator : qAsConst(installed)) {
    if (translator) {
      QCoreApplication::removeTranslator(translator);
      delete translator.data();
    }
  }
  installed.clear();

  QCoreApplication * app = QCoreApplication::instance();
  if (!app)
    return;

  const QStringList paths = getTranslationPaths();
  for (const QString & baseName : {QStringLiteral("qt"), QStringLiteral("qtbase")}) {
    QTranslator * translator = new QTranslator(app);
    if (tryLoadTranslator(translator, locale, baseName, paths))
      installed << translator;
    else
      delete translator;
  }

  // The language alone is enough: de_AT is not listed, but its "de" is, so a German catalogue is
  // looked for. An unlisted language is neither searched for nor warned about.
  if (getAvailableTranslations().contains(locale.name()) || getAvailableLanguages().contains(locale.name().left(2))) {
    QTranslator * translator = new QTranslator(app);
    if (tryLoadTranslator(translator, locale, QStringLiteral("plindrake"), paths)) {
      installed << translator;
    }
    else {
      delete translator;
      qWarning() << "Could not find Plindrake translations for:" << locale.name() << "Using paths:" << paths;
    }
  }
}
