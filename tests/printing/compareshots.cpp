// Opens Compare Models with two new models dropped on it, as from a document of the current profile,
// for a look at it (screenshots); not a test. SHOT_LANG picks the language.
// It opens the settings store: run it with XDG_CONFIG_HOME set to a scratch folder.

#include "apptestsupport.h"
#include "comparedialog.h"
#include "generalsettings.h"
#include "radiodata.h"
#include "translations.h"
#include "treemodel.h"

#include <QApplication>
#include <QMimeData>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  initAppTestRegistries();
  const QString firmwareId = argc > 1 ? QString::fromLatin1(argv[1]) : QString("kelvra-x9d+");
  Firmware* firmware = useFirmware(firmwareId);
  if (!qEnvironmentVariableIsEmpty("SHOT_LANG"))
    g.locale(QString::fromLatin1(qgetenv("SHOT_LANG")));
  Translations::installTranslators();

  RadioData radio;
  radio.models.resize(2);
  QVector<int> indexes;
  for (int i = 0; i < 2; i++) {
    ModelData& model = radio.models[i];
    model.setDefaultValues(i, radio.generalSettings);
    strcpy(model.name, i ? "TRAINER" : "GLIDER");
    model.timers[0].val = 300 + 60 * i;
    model.timers[0].countdownBeep = unsigned(i);
    model.timers[0].minuteBeep = i == 0;
    indexes << i;
  }
  QByteArray data;
  TreeModel::encodeModelsData(radio, indexes, &data);
  QMimeData payload;
  payload.setData(TreeModel::modelsMimeType(), data);

  CompareDialog* dialog = new CompareDialog(nullptr, firmware);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  if (!dialog->handleMimeData(&payload))
    return 1;
  dialog->compare();
  dialog->show();
  // Where the window ends up, to check it against the screen.
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [dialog]() {
    const QRect frame = dialog->frameGeometry();
    fprintf(stderr, "window '%s' %d,%d %dx%d\n", qPrintable(dialog->windowTitle()), frame.x(), frame.y(),
            frame.width(), frame.height());
  });
  timer.start(1500);
  return app.exec();
}
