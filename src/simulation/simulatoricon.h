#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace Simulator {
  // An icon of the simulator's SVG set, with its optional checked, active and disabled looks.
  class SimulatorIcon : public QIcon
  {
    public:
      explicit SimulatorIcon(const QString & baseImage);
      static QString basePath();
      static QSize toolbarIconSize(int setting);
  };

  // The simulator's style sheet.
  class SimulatorStyle
  {
    public:
      static QString basePath();
      static QString styleSheet();
  };
}
