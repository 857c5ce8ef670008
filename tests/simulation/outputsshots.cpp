// Opens the simulator window with its radio outputs panel, for a look at it (screenshots); not a test.
// SHOT_LANG picks the language. It opens the settings store: run it with XDG_CONFIG_HOME set to a
// scratch folder.

#include "radiodata.h"
#include "simulationtestsupport.h"
#include "simulatormainwindow.h"
#include "simulatortools.h"
#include "translations.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QTimer>

int main(int argc, char ** argv)
{
  QApplication app(argc, argv);
  useStandin("kelvra-x9d+");
  if (!qEnvironmentVariableIsEmpty("SHOT_LANG"))
    g.locale(QString::fromLatin1(qgetenv("SHOT_LANG")));
  Translations::installTranslators();
  installSimulatorTools();
  RadioData radioData;
  SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
  if (window.getExitStatus() || !window.setRadioData(&radioData))
    return 2;
  window.show();
  QTimer::singleShot(500, [&window]() {
    QDockWidget * dock = dockFor(window, Qt::Key_F2);
    if (dock && !dock->isVisible())
      dock->toggleViewAction()->trigger();
  });
  const int status = app.exec();
  SimulatorLoader::unregisterSimulators();
  return status;
}
