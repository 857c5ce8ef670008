// Opens the log viewer on a log for a look at it, as the desktop application does.
// Usage: logviewershow LOG [--fields A,B,...] [--pick N] [--cursors SECONDS_A,SECONDS_B] [--gepath PROGRAM]
// Cursor times are seconds after the first record. ("--session" would be taken by QApplication.)
// It opens the settings store: run it with XDG_CONFIG_HOME set to a scratch folder.

#include "logstestsupport.h"
#include "translations.h"

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QTimer>

#include <qcustomplot.h>

int main(int argc, char ** argv)
{
  QApplication app(argc, argv);
  initAppTestRegistries();
  // The catalogue of the settings' or the system's language, as the application installs it.
  Translations::installTranslators();
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    fprintf(stderr, "usage: logviewershow LOG [--fields A,B] [--pick N] [--cursors A,B] [--gepath PROGRAM]\n");
    return 2;
  }
  QStringList fields;
  QStringList cursors;
  int session = 0;
  for (int i = 2; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--fields"))
      fields = args[i + 1].split(QLatin1Char(','));
    else if (args[i] == QLatin1String("--pick"))
      session = args[i + 1].toInt();
    else if (args[i] == QLatin1String("--cursors"))
      cursors = args[i + 1].split(QLatin1Char(','));
    else if (args[i] == QLatin1String("--gepath"))
      g.gePath(args[i + 1]);
  }

  PromptScript script;
  script.install();
  LogsViewer viewer;
  viewer.dialog.move(10, 10);
  viewer.dialog.show();
  viewer.open(script, args[1]);
  viewer.selectFields(fields);
  if (session > 0)
    viewer.sessions()->setCurrentIndex(session);

  QTimer::singleShot(300, [&]() {
    QCustomPlot * plot = viewer.child<QCustomPlot>("customPlot");
    if (cursors.size() != 2 || plot->graphCount() == 0)
      return;
    const double start = plot->xAxis->range().lower;
    for (int i = 0; i < 2; ++i) {
      const QPoint pos(int(plot->xAxis->coordToPixel(start + cursors[i].toDouble())), plot->axisRect()->center().y());
      QMouseEvent press(QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton,
                        i ? Qt::ShiftModifier : Qt::NoModifier);
      QApplication::sendEvent(plot, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, pos, Qt::RightButton, Qt::NoButton,
                          i ? Qt::ShiftModifier : Qt::NoModifier);
      QApplication::sendEvent(plot, &release);
    }
    plot->replot();
  });
  return app.exec();
}
