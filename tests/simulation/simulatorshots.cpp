// Renders the simulator window of each firmware into PNG files, for looking at the faces.
// Usage: simulatorshots OUTDIR [firmware-id ...]

#include "simulationtestsupport.h"
#include "simulatormainwindow.h"
#include "radiodata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

int main(int argc, char ** argv)
{
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2)
    return 1;
  // Argument 0 is the program and 1 the output folder, so firmware ids start at 2.
  QStringList ids = args.mid(2);
  if (ids.isEmpty())
    ids << "kelvra-9x" << "kelvra-sky9x" << "kelvra-x7" << "kelvra-x9d+" << "kelvra-xlite" << "kelvra-x9e"
        << "kelvra-x10" << "kelvra-x12s";
  for (const QString & id : ids) {
    useStandin(id);
    RadioData radioData;
    SimulatorMainWindow window(nullptr, QString(), 0);
    if (window.getExitStatus())
      return 2;
    window.setRadioData(&radioData);
    window.show();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 1200)
      app.processEvents(QEventLoop::AllEvents, 20);
    window.grab().save(args[1] + "/" + id + ".png");
    window.close();
  }
  // Comes after the loop, when each window has already been destroyed.
  SimulatorLoader::unregisterSimulators();
  return 0;
}
