#pragma once

#include <QStringList>

class QLocale;
class QTranslator;

// Finds and installs the translation catalogues of the program and of Qt.
class Translations
{
  public:
    static QStringList getAvailableTranslations();
    static QStringList getAvailableLanguages();
    static QStringList getTranslationPaths();
    static bool tryLoadTranslator(QTranslator * translator, const QLocale & locale, const QString & baseName,
                                  const QStringList & paths);
    static void installTranslators();
};
