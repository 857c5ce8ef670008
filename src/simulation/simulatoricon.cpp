/*
 * Builds the simulator's icons from SVG files and reads its style sheet, both from Qt resource
 * paths (":/").
 */
#include "simulatoricon.h"

#include <QFile>

namespace Simulator {
  SimulatorIcon::SimulatorIcon(const QString & baseImage)
  {
    static const struct
    {
      const char * pattern;
      QIcon::Mode mode;
      QIcon::State state;
    } variants[] = {
      {"%1-on.svg", QIcon::Normal, QIcon::On},
      {"%1-active.svg", QIcon::Active, QIcon::Off},
      {"%1-disabled.svg", QIcon::Disabled, QIcon::Off},
    };
    const QString stem = QString("%1/%2").arg(basePath(), baseImage);
    // The plain look is added without a check; the loop adds another look only if its file exists.
    // For "camera" the checked look is sought as "camera-on.svg" in the same folder.
    addFile(QString("%1.svg").arg(stem), QSize(), QIcon::Normal, QIcon::Off);
    for (const auto & variant : variants) {
      const QString file = QString(variant.pattern).arg(stem);
      if (QFile::exists(file))
        addFile(file, QSize(), variant.mode, variant.state);
    }
  }

  QString SimulatorIcon::basePath()
  {
    return QStringLiteral(":/images/simulator/icons/svg");
  }

  QSize SimulatorIcon::toolbarIconSize(int setting)
  {
    switch (setting) {
      case 0:
        return QSize(16, 16);
      case 2:
        return QSize(32, 32);
      case 3:
        return QSize(48, 48);
      // Setting 1 and values outside 0 to 3 get 24 pixels.
      default:
        return QSize(24, 24);
    }
  }

  QString SimulatorStyle::basePath()
  {
    return QStringLiteral(":/themes/default");
  }

  QString SimulatorStyle::styleSheet()
  {
    QFile file(QString("%1/style.css").arg(basePath()));
    // An unreadable sheet gives an empty string, which leaves the window with the default style.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
      return QString();
    return QString::fromUtf8(file.readAll());
  }
}
