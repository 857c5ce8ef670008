#pragma once

// Reads and prepares settings stores as the files they are on disk (Qt's INI format
// under XDG_CONFIG_HOME), independently of the accessors under test.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTextStream>

#include <sys/stat.h>

namespace SettingsFile {

  inline QString path(const QString & application = QStringLiteral("Plindrake 2.2"))
  {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kelvra/") + application + QStringLiteral(".conf");
  }

  // Every key of the file by its full path ("Profiles/profile0/Name"; top-level keys bare),
  // mapped to its raw value text.
  inline QMap<QString, QString> readPath(const QString & filePath)
  {
    QMap<QString, QString> keys;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
      return keys;
    QString section;
    QTextStream in(&file);
    while (!in.atEnd()) {
      const QString line = in.readLine();
      if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
        section = line.mid(1, line.size() - 2);
        continue;
      }
      const int eq = line.indexOf(QLatin1Char('='));
      if (eq <= 0)
        continue;
      QString key = line.left(eq);
      key.replace(QLatin1Char('\\'), QLatin1Char('/'));
      if (section != QLatin1String("General"))
        key = section + QLatin1Char('/') + key;
      keys.insert(key, line.mid(eq + 1));
    }
    return keys;
  }

  inline QMap<QString, QString> read(const QString & application = QStringLiteral("Plindrake 2.2"))
  {
    return readPath(path(application));
  }

  inline QStringList keysUnder(const QMap<QString, QString> & keys, const QString & prefix)
  {
    QStringList result;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
      if (it.key().startsWith(prefix))
        result << it.key();
    }
    return result;
  }

  // What tells a rewrite of the file: its node (a save renames a new file into place), its
  // modification time to the nanosecond, and its bytes.
  struct Stamp
  {
    qint64 node = -1;
    qint64 modified = -1;
    QByteArray bytes;
    bool operator==(const Stamp & other) const
    {
      return node == other.node && modified == other.modified && bytes == other.bytes;
    }
  };

  inline Stamp stamp(const QString & application = QStringLiteral("Plindrake 2.2"))
  {
    Stamp result;
    struct stat info;
    if (::stat(QFile::encodeName(path(application)).constData(), &info) != 0)
      return result;
    result.node = qint64(info.st_ino);
    result.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    QFile file(path(application));
    if (file.open(QIODevice::ReadOnly))
      result.bytes = file.readAll();
    return result;
  }

  // Empties a store (through Qt, so that its in-process cache agrees).
  inline void wipe(const QString & application = QStringLiteral("Plindrake 2.2"))
  {
    QSettings settings(QStringLiteral("Kelvra"), application);
    settings.clear();
    settings.sync();
  }

  inline void write(const QString & key, const QVariant & value,
                    const QString & application = QStringLiteral("Plindrake 2.2"))
  {
    QSettings settings(QStringLiteral("Kelvra"), application);
    settings.setValue(key, value);
    settings.sync();
  }
}
