/*
 * run() starts an external tool and waits in a local event loop until onFinished() or
 * onErrorOccurred() sets ended and emits finished(). Meanwhile each chunk of output goes to the
 * progress widget and then to the parser for its stream, which moves the bar, stores fuse values
 * or raises hasErrors. The two streams keep separate unfinished lines, outputLine and errorLine,
 * because a line can arrive in pieces. succeeded() weighs the exit code, a crash and hasErrors
 * together, so a tool that exits with 0 can still count as failed.
 */
#include "flashprocess.h"

#include "firmware.h"
#include "progresswidget.h"
#include "shellprompts.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The signature has to be in lower case, since errorTip() lowers the text from the log before
// comparing.
struct CpuSignature
{
  const char* signature;
  const char* name;
  const char* hint;  // translated in context "FlashProcess"; null when none
};

// A null hint makes errorTip() point to the burn options instead of a firmware type: 0x1e9801
// gives Atmega 2560 with a hint, 0x1e9802 gives Atmega 2561 without one.
const CpuSignature cpuSignatures[] = {
  {"0x1e9602", "Atmega 64", QT_TRANSLATE_NOOP("FlashProcess", "ie: Kelvra for 9X board or Kelvra for 9XR board")},
  {"0x1e9702", "Atmega 128",
   QT_TRANSLATE_NOOP("FlashProcess", "ie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 chip")},
  {"0x1e9703", "Atmega 1280", nullptr},
  {"0x1e9704", "Atmega 1281", nullptr},
  {"0x1e9801", "Atmega 2560", QT_TRANSLATE_NOOP("FlashProcess", "ie: Kelvra for Torvek9X  board")},
  {"0x1e9802", "Atmega 2561", nullptr},
};

}  // namespace

// The signals are connected here, but no tool starts before run(). The progress widget is used
// unchecked, so it must not be null and must outlive the run.
FlashProcess::FlashProcess(const QString& cmd, const QStringList& args, ProgressWidget* progressWidget) :
  progressWidget(progressWidget),
  cmd(cmd),
  args(args),
  process(new QProcess(this))
{
  connect(process, SIGNAL(started()), this, SLOT(onStarted()));
  connect(process, SIGNAL(readyReadStandardOutput()), this, SLOT(onReadyReadStandardOutput()));
  connect(process, SIGNAL(readyReadStandardError()), this, SLOT(onReadyReadStandardError()));
  connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &FlashProcess::onFinished);
  connect(process, &QProcess::errorOccurred, this, &FlashProcess::onErrorOccurred);
}

// Any index other than 0 and 1 gives the ext fuse. A fuse not read yet gives 0, the same as one
// read as 0x00.
int FlashProcess::fuse(int index) const
{
  return index == 0 ? lowFuse : index == 1 ? highFuse : extFuse;
}

bool FlashProcess::run()
{
  // The path is tested as it stands, without a search of PATH, so a bare tool name is found only
  // in the current folder. On this way out finished() is not emitted.
  if (!QFileInfo::exists(cmd)) {
    const QString text = tr("Executable %1 not found").arg(cmd);
    progressWidget->setInfo(text);
    ShellPrompts::critical(nullptr, ShellPrompts::appTitle(), text);
    return false;
  }
  QEventLoop loop;
  connect(this, &FlashProcess::finished, &loop, &QEventLoop::quit);
  // The program and each argument go to the tool as they are: no shell in between.
  process->start(cmd, args, QIODevice::ReadWrite);
  // A failed start can be reported inside start(). Its finished() would reach a loop that is not
  // running yet, and exec() would then wait forever.
  if (!ended)
    loop.exec();
  // The loop also ends when the application quits. A tool cut short would leave the radio or
  // the file half-written: it runs to its end first.
  if (!ended && process->state() != QProcess::NotRunning)
    process->waitForFinished(-1);
  return succeeded();
}

bool FlashProcess::succeeded() const
{
  // With acceptedCode 1, exit codes 0 and 1 both pass. Before the tool ends exitStatus is -1.
  return started && !crashed && (exitStatus == 0 || exitStatus == acceptedCode) && !hasErrors;
}

void FlashProcess::onStarted()
{
  // The start can be reported after the first output: the command line still comes first.
  if (started)
    return;
  // The output slots and onFinished() call this method too; the flag keeps the lock to one call,
  // which onFinished() releases.
  started = true;
  progressWidget->lock(true);
  progressWidget->addText(cmd + " " + args.join(" "));
  progressWidget->addSeparator();
}

void FlashProcess::onReadyReadStandardOutput()
{
  onStarted();
  const QString text = QString::fromUtf8(process->readAllStandardOutput());
  progressWidget->addText(text);
  analyseStandardOutput(text);
}

void FlashProcess::onReadyReadStandardError()
{
  onStarted();
  const QString text = QString::fromUtf8(process->readAllStandardError());
  progressWidget->addText(text);
  analyseStandardError(text);
}

void FlashProcess::analyseStandardOutput(const QString& text)
{
  outputLine += text;
  if (outputLine.contains("size = ")) {
    QString size = outputLine.mid(outputLine.lastIndexOf("size = ") + 7);
    const int lineEnd = size.lastIndexOf("\n");
    if (lineEnd >= 0)
      size = size.left(lineEnd);
    // One step of the bar stands for 2048 bytes: "size = 65536" gives a maximum of 32.
    progressWidget->setMaximum(size.toInt() / 2048);
  }
  // Only the unfinished line is kept for the next chunk, so the size has to be read before this
  // cut.
  if (outputLine.contains("\n"))
    outputLine = outputLine.mid(outputLine.lastIndexOf("\n") + 1);
  // For a row of dots the value is the index of the last one, so five dots give 4. For the upload
  // bar, a last # at index 83 gives (83 - 19) * 100 / 256 = 25.
  if (!outputLine.isEmpty()) {
    if (outputLine.startsWith("."))
      progressWidget->setValue(outputLine.lastIndexOf("."));
    else if (outputLine.startsWith("Starting upload: ["))
      progressWidget->setValue((outputLine.lastIndexOf("#") - 19) * 100 / 256);
  }
  if (text.contains("Complete ")) {
    const int start = text.indexOf("Complete ");
    const int end = text.indexOf("%");
    if (start > 0) {
      // 9 is the length of "Complete ". In a chunk with one character before "Complete 45%", first
      // is 10 and end is 12, which cuts out "45".
      const int first = start + 9;
      progressWidget->setValue(text.mid(first, end - first).toInt());
    }
  }
  if (text.contains(":010000")) {
    // A fuse counts as read by its record, so a 0x00 fuse keeps its place.
    const QStringList records = text.split(":01000000");
    int* const fuses[] = {&lowFuse, &highFuse, &extFuse};
    // Each record is an Intel HEX line with one data byte at address 0. ":010000000EF1" leaves
    // "0EF1" after the split, and its first two digits give 0x0E. mid(1) skips the text before the
    // first record.
    for (const QString& record : records.mid(1)) {
      bool ok = false;
      const int value = record.left(2).toInt(&ok, 16);
      if (!ok || record.length() < 2)
        continue;
      // The value goes to the first fuse not read yet, so the tool has to print low, high and ext
      // in that order. Records after the third are ignored.
      for (int i = 0; i < 3; ++i) {
        if (!fuseRead[i]) {
          *fuses[i] = value;
          fuseRead[i] = true;
          break;
        }
      }
    }
  }
  if (text.contains("-E-"))
    hasErrors = true;
}

void FlashProcess::analyseStandardError(const QString& text)
{
  errorLine += text;
  if (errorLine.contains("#")) {
    // The first letter of the line tells the phase, in either case. Each # counts as 2, so 50 of
    // them give 100.
    const QChar first = errorLine.isEmpty() ? QChar() : errorLine.at(0).toLower();
    if (first == 'w') {
      phase = 1;
      progressWidget->setInfo(tr("Writing..."));
      progressWidget->setValue(2 * errorLine.count("#"));
    }
    else if (first == 'r') {
      // Reading after a write is the verification. phase does not return to 0, so later reads in
      // this run count as verification too.
      if (phase != 0) {
        phase = 2;
        progressWidget->setInfo(tr("Verifying..."));
      }
      else {
        progressWidget->setInfo(tr("Reading..."));
      }
      progressWidget->setValue(2 * errorLine.count("#"));
    }
  }
  if (errorLine.contains("\n"))
    errorLine = errorLine.mid(errorLine.lastIndexOf("\n") + 1);
  if ((text.contains("-E-") && !text.contains("-E- No receive file name")) ||
      text.contains("No DFU capable USB device found") || text.contains("No DFU capable USB device available"))
    hasErrors = true;
}

void FlashProcess::onFinished(int code, QProcess::ExitStatus status)
{
  if (ended)
    return;
  // Makes sure started is set, without which succeeded() would be false even for exit code 0.
  onStarted();
  progressWidget->addSeparator();
  if (code == 1 && cmd.toLower().contains("sam-ba"))
    code = 0;
  // Both results must be stored before succeeded() is called below, since it reads them.
  exitStatus = code;
  crashed = status == QProcess::CrashExit;
  const QString tool = QFileInfo(cmd).fileName();
  // A crash is named first because its exit code means nothing. Errors in the output come next
  // when the code alone would pass, and otherwise the code is shown.
  if (!succeeded()) {
    const QString text = crashed ? tr("Failed: %1 stopped unexpectedly.").arg(tool)
                         : hasErrors && (code == 0 || code == acceptedCode)
                           ? tr("Failed: %1 reported errors.").arg(tool)
                           : tr("Failed: %1 ended with exit code %2.").arg(tool).arg(code);
    progressWidget->setInfo(text);
    progressWidget->addMessage(text.toHtmlEscaped(), 3);
    if (!crashed && code != 0 && (cmd.toLower().contains("avrdude") || cmd.toLower().contains("dfu")))
      errorWizard();
  }
  // One fuse read is enough for the line; those not read show as 00.
  if (fuseRead[0] || fuseRead[1] || fuseRead[2])
    addReadFuses();
  // A failed run does not leave the bar looking like a finished one.
  progressWidget->setValue(succeeded() ? progressWidget->maximum() : 0);
  progressWidget->lock(false);
  // Set before the signal, so that run() skips its loop if the end came early.
  ended = true;
  emit finished();
}

void FlashProcess::onErrorOccurred(QProcess::ProcessError error)
{
  // Other errors are left to finished(), which also follows a crash.
  if (error != QProcess::FailedToStart || ended)
    return;
  // The tool exists but cannot be started: no finished() follows.
  const QString text = tr("Executable %1 could not be started: %2").arg(cmd, process->errorString());
  progressWidget->setInfo(text);
  progressWidget->addMessage(text.toHtmlEscaped(), 3);
  // started is still false here, so run() returns false, and there is no lock to release.
  ended = true;
  ShellPrompts::critical(nullptr, ShellPrompts::appTitle(), text);
  emit finished();
}

void FlashProcess::addReadFuses()
{
  progressWidget->addSeparator();
  progressWidget->addText(tr("FUSES: Low=%1 High=%2 Ext=%3")
                            .arg(lowFuse, 2, 16, QChar('0'))
                            .arg(highFuse, 2, 16, QChar('0'))
                            .arg(extFuse, 2, 16, QChar('0')));
  progressWidget->addSeparator();
}

QString FlashProcess::errorTip(const QString& log, const QString& firmwareName)
{
  // avrdude up to 6 and from 7 on word these differently.
  static const QRegularExpression wrongCpu("avrdude( error)?: expected signature for",
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression deviceSignature("avrdude: device signature = (0x[0-9a-f]{6})",
                                                  QRegularExpression::CaseInsensitiveOption);
  if (log.contains(wrongCpu)) {
    // Without a signature line in the log the capture is empty, no table row matches, and the name
    // stays "unknown" with no hint.
    const QString signature = deviceSignature.match(log).captured(1).toLower();
    QString name = tr("unknown");
    const char* hint = nullptr;
    for (const CpuSignature& cpu : cpuSignatures) {
      if (signature == QLatin1String(cpu.signature)) {
        name = QString::fromLatin1(cpu.name);
        hint = cpu.hint;
        break;
      }
    }
    // The table holds the hint untranslated; tr() looks it up here in the context marked there.
    if (hint) {
      return tr("Your radio uses a %1 CPU!!!\n\nPlease select an appropriate firmware type to program it.").arg(name) +
             "\n" + tr(hint) + tr("\nYou are currently using:\n %1").arg(firmwareName);
    }
    return tr("Your radio uses a %1 CPU!!!\n\nPlease check advanced burn options to set the correct cpu type.")
      .arg(name);
  }
  if (log.contains("No DFU capable USB device found") || log.contains("No DFU capable USB device available"))
    return tr("Your radio does not seem connected to USB or the driver is not initialized!!!.");
  return QString();
}

void FlashProcess::errorWizard()
{
  Firmware* firmware = getCurrentFirmware();
  // The log is the widget's whole text, not just the last chunk. Without a current firmware the
  // name is empty.
  const QString tip = errorTip(progressWidget->getText(), firmware ? firmware->getName() : QString());
  if (!tip.isEmpty())
    ShellPrompts::warning(nullptr, "Plindrake - Tip of the day", tip);
}
