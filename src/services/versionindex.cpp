/*
 * Turns version texts into integers that sort in release order, and back. The last three digits
 * separate the builds of one patch: N builds come first, as long as their number stays below 900,
 * then release candidates from 900, then the release with 999. So "2.2.4N123" gives 20204123,
 * "2.2.4RC2" gives 20204902 and "2.2.4" gives 20204999.
 */
#include "versionindex.h"

#include <QStringList>

namespace {
  const int majorWeight = 10000000;
  const int minorWeight = 100000;
  const int patchWeight = 1000;
  const int releaseBuild = 999;
  const int candidateBase = 900;
  // Indexes of the older form major*10000 + minor*100 + patch start above this.
  const int shortFormFloor = 19899;
  const int longFormFloor = 19899999;
}

int version2index(const QString & version)
{
  int build = releaseBuild;
  QString main = version;
  if (version.contains(QLatin1String("RC"))) {
    const QStringList parts = version.split(QStringLiteral("RC"));
    build = candidateBase + parts.value(1).toInt();
    main = parts.value(0);
  }
  else if (version.contains(QLatin1Char('N'))) {
    const QStringList parts = version.split(QLatin1Char('N'));
    build = parts.value(1).toInt();
    main = parts.value(0);
  }

  const QStringList parts = main.split(QLatin1Char('.'));
  int result = build;
  // Missing parts and text that is no number count as 0, so "2.2" gives 20200999.
  if (parts.size() > 2)
    result += parts.at(2).toInt() * patchWeight;
  if (parts.size() > 1)
    result += parts.at(1).toInt() * minorWeight;
  if (parts.size() > 0)
    result += parts.at(0).toInt() * majorWeight;
  return result;
}

QString index2version(int index)
{
  if (index > longFormFloor) {
    const int build = index % 1000;
    // For 20204902 build is 902 and rest is 20204, which splits into 2, 2 and 4 and gives
    // "2.2.4RC2".
    const int rest = index / 1000;
    QString text = QStringLiteral("%1.%2.%3").arg(rest / 10000).arg((rest / 100) % 100).arg(rest % 100);
    if (build > 0 && build < candidateBase)
      text += QStringLiteral("N%1").arg(build);
    else if (build >= candidateBase && build < releaseBuild)
      text += QStringLiteral("RC%1").arg(build - candidateBase);
    return text;
  }
  // The older form has no build digits: 20204 gives "2.2.4".
  if (index > shortFormFloor)
    return QStringLiteral("%1.%2.%3").arg(index / 10000).arg((index / 100) % 100).arg(index % 100);
  return QString();
}
