/*
 * Copies a file in blocks while keeping run() a blocking call. run() locks the progress widget,
 * starts a timer and waits in a local event loop; when the timer fires, onTimer does the entire
 * copy, unlocks the widget and emits finished, which ends the loop. The members copied and result
 * carry the outcome back to run().
 */
#include "copyprocess.h"

#include "progresswidget.h"
#include "shellprompts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace {
int startDelay = 500;
}

void CopyProcess::setStartDelay(int milliseconds)
{
  startDelay = milliseconds;
}

CopyProcess::CopyProcess(const QString& source, const QString& destination, ProgressWidget* progressWidget) :
  progressWidget(progressWidget),
  source(source),
  destination(destination)
{
}

bool CopyProcess::run()
{
  progressWidget->lock(true);
  QEventLoop loop;
  connect(this, &CopyProcess::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(startDelay, this, &CopyProcess::onTimer);
  loop.exec();
  // The loop also ends when the application quits before the copy has begun: nothing was copied.
  if (!copied)
    progressWidget->lock(false);
  return copied && result;
}

void CopyProcess::onTimer()
{
  copied = true;
  const QString errorTitle = QCoreApplication::translate("Plindrake", "Error");
  QFile sourceFile(source);
  // Rounded up so that a partial last block counts: 1000 bytes give (1000 + 511) / 512 = 2 blocks.
  // An empty file gives 0, and the loop below does not run.
  const qint64 blocks = (sourceFile.size() + 511) / 512;
  progressWidget->setMaximum(int(blocks - 1));

  if (!sourceFile.open(QIODevice::ReadOnly)) {
    ShellPrompts::warning(nullptr, errorTitle,
                          tr("Cannot open %1 (reason: %2)").arg(source, sourceFile.errorString()));
    result = false;
  }
  else {
    // The destination is overwritten from its start; its tail, if longer, stays.
    QFile destinationFile(destination);
    if (!destinationFile.open(QIODevice::ReadWrite)) {
      ShellPrompts::warning(nullptr, errorTitle,
                            tr("Cannot write %1 (reason: %2)").arg(destination, destinationFile.errorString()));
      result = false;
    }
    else {
      for (qint64 i = 0; i < blocks; ++i) {
        const QByteArray buffer = sourceFile.read(512);
        // Flushing after each block hands it to the system at once, so a failure shows up at that
        // block and stops the copy.
        if (destinationFile.write(buffer) < buffer.size() || !destinationFile.flush()) {
          ShellPrompts::warning(nullptr, errorTitle, tr("Write error"));
          result = false;
          break;
        }
        progressWidget->setValue(int(i));
      }
      destinationFile.close();
      // Closing can fail too; testing result avoids a second warning after a failed block.
      if (destinationFile.error() != QFileDevice::NoError && result) {
        ShellPrompts::warning(nullptr, errorTitle, tr("Write error"));
        result = false;
      }
    }
    sourceFile.close();
  }
  progressWidget->lock(false);
  emit finished();
}
