/*
 * Moves firmware and radio data between files on the computer and the radio, by whichever route
 * the current board offers: a file on a mounted FAT drive, or dfu-util, sam-ba or avrdude. The
 * argument builders start no transfer themselves; runTool() runs the program that
 * getRadioInterfaceCmd() picks for the board. Reads land in a ReadTarget first, so the user's file
 * is replaced only after a successful read. The fuse functions stand apart: they call avrdude with
 * the configured processor, whatever the board.
 */
#include "radiointerface.h"

#include "boards.h"
#include "firmware.h"
#include "burnconfigdialog.h"
#include "copyprocess.h"
#include "eeprominterface.h"
#include "flashprocess.h"
#include "progresswidget.h"
#include "radiodata.h"
#include "radionotfounddialog.h"
#include "shellprompts.h"
#include "storage.h"
#include "tempfiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

MountedVolumeSource& volumeSource()
{
  static MountedVolumeSource source;
  return source;
}

QString errorTitle()
{
  return QCoreApplication::translate("Plindrake", "Error");
}

// Names of the radio-data image on the radio drive, in search order.
const char* const eepromDriveNames[] = {"EEPROM.BIN", "TARANIS.BIN", "VOSKY9X.BIN"};

QString findEepromOnDrive()
{
  // Each name is tried on all volumes before the next one: EEPROM.BIN on the second drive wins
  // over TARANIS.BIN on the first.
  for (const char* name : eepromDriveNames) {
    const QString path = findMassstoragePath(name);
    if (!path.isEmpty())
      return path;
  }
  return QString();
}

// The file a read replaces: the one a link names, so that the link stays.
QString linkedFile(const QString& target)
{
  const QFileInfo info(target);
  if (!info.isSymLink())
    return target;
  const QString real = info.canonicalFilePath();
  // A link to nothing yet: the file it names is made.
  return real.isEmpty() ? info.symLinkTarget() : real;
}

// A read from the radio goes into a private folder beside the file it is to replace,
// under the name asked for (the tools take the format from the suffix, and dfu-util refuses
// an existing file); only a read that succeeded is put in place.
class ReadTarget
{
  public:
    // The folder lies beside the real file, while the name inside is the one asked for: with
    // radio.bin linking to /data/x.bin, the read goes to /data/.read-XXXXXX/radio.bin, where the X
    // part is made unique.
    explicit ReadTarget(const QString& target) :
      name(QFileInfo(target).fileName()),
      target(linkedFile(target)),
      folder(QFileInfo(this->target).absolutePath() + "/.read-XXXXXX")
    {
    }

    bool isValid() const { return folder.isValid(); }
    QString path() const { return folder.path() + "/" + name; }

    // Puts the file read in place of the target; false, with a message, when it cannot.
    bool commit() const
    {
      // The folder was made next to the target, so both paths are normally on one file system and
      // rename() can swap the file in a single step; unlike QFile::rename(), it replaces an
      // existing target on POSIX systems.
      if (::rename(QFile::encodeName(path()).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
      const QString reason = QString::fromLocal8Bit(strerror(errno));
      ShellPrompts::warning(
        nullptr, errorTitle(),
        QCoreApplication::translate("RadioInterface", "Could not replace %1: %2").arg(target, reason));
      return false;
    }

    void warnInvalid() const
    {
      ShellPrompts::warning(
        nullptr, errorTitle(),
        QCoreApplication::translate("RadioInterface", "Could not create a temporary file next to %1: %2")
          .arg(target, folder.errorString()));
    }

  private:
    QString name;
    QString target;
    // Has to stay declared after target, from which its path is built. Its destructor deletes the
    // folder with whatever a failed read left in it.
    QTemporaryDir folder;
};

// Ends a failed operation: the info line says so in plain words.
bool failed(ProgressWidget* progress, const char* text)
{
  const QString message = QCoreApplication::translate("RadioInterface", text);
  progress->setInfo(message);
  // Type 3 goes into the log as HTML, hence the escaping.
  progress->addMessage(message.toHtmlEscaped(), 3);
  progress->setValue(0);
  return false;
}

// The macro marks the text for the translation tools and leaves it as it is; failed() looks it up
// under the same context, so both must keep "RadioInterface".
const char* const firmwareNotRead =
  QT_TRANSLATE_NOOP("RadioInterface", "The firmware could not be read from the radio.");
const char* const eepromNotRead =
  QT_TRANSLATE_NOOP("RadioInterface", "Models and Settings could not be read from the radio.");
const char* const eepromNotWritten =
  QT_TRANSLATE_NOOP("RadioInterface", "Models and Settings could not be written to the radio.");

bool runTool(const QStringList& args, ProgressWidget* progress)
{
  const QString cmd = getRadioInterfaceCmd();
  // A sam-ba script that could not be written leaves sam-ba without arguments: nothing runs.
  if (args.isEmpty() && isSky9xFamilyBoard(getCurrentBoard()))
    return false;
  FlashProcess flashProcess(cmd, args, progress);
  return flashProcess.run();
}

bool copyFile(const QString& source, const QString& destination, ProgressWidget* progress)
{
  CopyProcess copyProcess(source, destination, progress);
  return copyProcess.run();
}

void showRadioNotFound(ProgressWidget* progress)
{
  RadioNotFoundDialog dialog(progress);
  dialog.exec();
}

// The sam-ba script for one operation, with the file name quoted; empty for a name sam-ba cannot take.
QString sambaScript(const QString& before, const QString& filename, const QString& after)
{
  QString quoted;
  if (!quoteSambaFileName(filename, &quoted)) {
    ShellPrompts::warning(nullptr, errorTitle(),
                          QCoreApplication::translate("RadioInterface", "The file name %1 cannot be passed to sam-ba.")
                            .arg(filename));
    return QString();
  }
  return before + "\"" + quoted + "\"" + after;
}

QStringList sambaArgs(const QString& tcl)
{
  // An empty script stays an empty list, so runTool() starts nothing for these boards; the user
  // has seen the warning by then.
  return tcl.isEmpty() ? QStringList() : getSambaArgs(tcl);
}

bool readEepromInto(const QString& filename, ProgressWidget* progress)
{
  const Board::Type board = getCurrentBoard();
  if (isHorusBoard(board)) {
    // The flag asks for the root of the volume that holds RADIO, as Storage loads from there:
    // /media/card, not /media/card/RADIO.
    const QString radioPath = findMassstoragePath("RADIO", true);
    qDebug() << "Searching for SD card, found" << radioPath;
    if (radioPath.isEmpty()) {
      ShellPrompts::critical(progress, errorTitle(),
                             QCoreApplication::translate("RadioInterface", "Unable to find Horus radio SD card!"));
      return false;
    }
    // The card holds no single image to copy, so the data is loaded and then written anew to the
    // file asked for.
    RadioData radioData;
    Storage inputStorage(radioPath);
    if (!inputStorage.load(radioData)) {
      ShellPrompts::critical(progress, errorTitle(), inputStorage.error());
      return false;
    }
    Storage outputStorage(filename);
    if (!outputStorage.write(radioData)) {
      ShellPrompts::critical(progress, errorTitle(), outputStorage.error());
      return false;
    }
  }
  else if (isArmBoard(board)) {
    // Taranis radios are read from their drive only; the Sky9x family from its drive,
    // else with sam-ba.
    const QString path = findEepromOnDrive();
    if (!path.isEmpty()) {
      if (!copyFile(path, filename, progress))
        return false;
    }
    else if (isTaranisBoard(board)) {
      showRadioNotFound(progress);
      return false;
    }
    else if (!runTool(getReadEEpromCmd(filename), progress)) {
      return false;
    }
  }
  else if (!runTool(getReadEEpromCmd(filename), progress)) {
    return false;
  }
  return true;
}

}  // namespace

void setMountedVolumeSource(const MountedVolumeSource& source)
{
  volumeSource() = source;
}

QList<MountedVolume> mountedVolumes()
{
  // Asked anew on each call, so a drive plugged in since the last search can be found.
  if (volumeSource())
    return volumeSource()();
  QList<MountedVolume> volumes;
  for (const QStorageInfo& info : QStorageInfo::mountedVolumes())
    volumes.append(MountedVolume{info.rootPath(), QString::fromLatin1(info.fileSystemType()), info.isReady()});
  return volumes;
}

QString getRadioInterfaceCmd()
{
  burnConfigDialog bcd;
  const Board::Type board = getCurrentBoard();
  if (isTaranisOrHorusBoard(board))
    return bcd.getDFU();
  if (isSky9xFamilyBoard(board))
    return bcd.getSAMBA();
  return bcd.getAVRDUDE();
}

QStringList getAvrdudeArgs(const QString& cmd, const QString& filename)
{
  QStringList args;
  burnConfigDialog bcd;
  args << "-c" << bcd.getProgrammer();
  const Board::Type board = getCurrentBoard();
  if (board == Board::BOARD_TYPE_MEGA2560 || board == Board::BOARD_TYPE_TORVEK9X)
    args << "-p" << "m2560";
  else if (board == Board::BOARD_TYPE_9X128)
    args << "-p" << "m128";
  else
    args << "-p" << bcd.getMCU();
  args << bcd.getAvrdudeArgs();

  // The suffix picks the file format in either case of letters: "flash:w:" with /tmp/fw.hex gives
  // flash:w:/tmp/fw.hex:i for Intel HEX, and .bin gives :r for raw bytes.
  const QString extension = QFileInfo(filename).suffix().toUpper();
  const QString format = extension == "HEX" ? ":i" : extension == "BIN" ? ":r" : ":a";
  args << "-U" << cmd + filename + format;
  return args;
}

QStringList getDfuArgs(const QString& cmd, const QString& filename)
{
  QStringList args;
  burnConfigDialog bcd;
  args << bcd.getDFUArgs();
  // A .dfu file carries its own addresses; a raw image needs one. Reading (-U) gets a length too,
  // such as 0x08000000:524288 for a flash size of 524288, while a write takes it from the file.
  if (!filename.endsWith(".dfu")) {
    QString address = "0x08000000";
    if (cmd == "-U")
      address += ":" + QString::number(Boards::getFlashSize(getCurrentBoard()));
    args << "--dfuse-address" << address;
  }
  // Limits dfu-util to devices with this USB vendor and product ID.
  args << "--device" << "0483:df11";
  // dfu-util refuses an empty argument, so the operation follows directly.
  args << cmd + filename;
  return args;
}

bool quoteSambaFileName(const QString& filename, QString* quoted)
{
  QString result;
  for (const QChar c : filename) {
    // A control character such as a newline makes the whole name unusable, and *quoted stays
    // untouched.
    if (c.category() == QChar::Other_Control)
      return false;
    // Inside double quotes Tcl still substitutes variables, commands and backslashes;
    // /tmp/a$1[x].bin becomes /tmp/a\$1\[x\].bin and so reaches sam-ba under its real name.
    if (c == '\\' || c == '"' || c == '$' || c == '[' || c == ']')
      result += '\\';
    result += c;
  }
  *quoted = result;
  return true;
}

QStringList getSambaArgs(const QString& tcl)
{
  burnConfigDialog bcd;
  const QString tclFilename = generateProcessUniqueTempFileName("temp.tcl");
  QFile tclFile(tclFilename);
  QFile::remove(tclFilename);
  const QByteArray data = tcl.toUtf8();
  // Comparing with the UTF-8 byte count catches a short write, and flush() brings out a full disk
  // here, while it can still be reported.
  if (!createTempFileExclusive(tclFile, tclFilename) || tclFile.write(data) != data.size() || !tclFile.flush()) {
    ShellPrompts::warning(nullptr, errorTitle(),
                          QCoreApplication::translate("RadioInterface", "Cannot write file %1:\n%2.")
                            .arg(tclFilename, tclFile.errorString()));
    return QStringList();
  }
  // Closed before sam-ba opens it by name. It must outlive this function, so it is not deleted
  // here.
  tclFile.close();
  return QStringList() << bcd.getSambaPort() << bcd.getArmMCU() << tclFilename;
}

QStringList getReadFirmwareArgs(const QString& filename)
{
  const Board::Type board = getCurrentBoard();
  if (isTaranisOrHorusBoard(board))
    return getDfuArgs("-U", filename);
  // Tested before the family, because its read is half as long: 0x40000 bytes are 256 KiB, 0x80000
  // are 512 KiB.
  if (board == Board::BOARD_TYPE_SKY9X)
    return sambaArgs(sambaScript("receive_file {Flash} ", filename, " 0x400000 0x40000 0\n"));
  if (isSky9xFamilyBoard(board))
    return sambaArgs(sambaScript("receive_file {Flash} ", filename, " 0x400000 0x80000 0\n"));
  return getAvrdudeArgs("flash:r:", filename);
}

QStringList getWriteFirmwareArgs(const QString& filename)
{
  const Board::Type board = getCurrentBoard();
  if (isTaranisOrHorusBoard(board))
    return getDfuArgs("-D", filename);
  if (isSky9xFamilyBoard(board))
    return sambaArgs(sambaScript("send_file {Flash} ", filename, " 0x400000 0\nFLASH::ScriptGPNMV 2\n"));
  return getAvrdudeArgs("flash:w:", filename);
}

QStringList getReadEEpromCmd(const QString& filename)
{
  EEPROMInterface* eepromInterface = getCurrentEEpromInterface();
  const Board::Type board = eepromInterface ? eepromInterface->getBoard() : getCurrentBoard();
  // No tool handles radio data on these boards: readEepromInto() takes it from the drive or the SD
  // card.
  if (isTaranisOrHorusBoard(board))
    return QStringList();
  if (isSky9xFamilyBoard(board)) {
    return sambaArgs(
      sambaScript("SERIALFLASH::Init 0\nreceive_file {SerialFlash AT25} ", filename, " 0x0 0x80000 0\n"));
  }
  return getAvrdudeArgs("eeprom:r:", filename);
}

QStringList getWriteEEpromCmd(const QString& filename)
{
  const Board::Type board = getCurrentBoard();
  if (isTaranisOrHorusBoard(board))
    return QStringList();
  if (isSky9xFamilyBoard(board))
    return sambaArgs(sambaScript("SERIALFLASH::Init 0\nsend_file {SerialFlash AT25} ", filename, " 0x0 0\n"));
  return getAvrdudeArgs("eeprom:w:", filename);
}

QString findMassstoragePath(const QString& filename, bool onlyPath)
{
  // Case is ignored and only the start counts: vfat, FAT32 and msdos match, exfat and ntfs do not.
  static const QRegularExpression fstypeRe("^(v?fat|msdos)", QRegularExpression::CaseInsensitiveOption);
  for (const MountedVolume& volume : mountedVolumes()) {
    if (!volume.ready || !fstypeRe.match(volume.fileSystemType).hasMatch())
      continue;
    const QString probe = volume.rootPath + "/" + filename;
    qDebug() << "Searching for" << probe;
    // The first match wins, in the order of mountedVolumes(); callers take an empty string for not
    // found.
    if (QFileInfo::exists(probe))
      return onlyPath ? volume.rootPath : probe;
  }
  return QString();
}

bool readFirmware(const QString& filename, ProgressWidget* progress)
{
  const ReadTarget target(filename);
  if (!target.isValid()) {
    target.warnInvalid();
    return failed(progress, firmwareNotRead);
  }
  const QString readFile = target.path();
  bool result = false;
  if (isArmBoard(getCurrentBoard())) {
    const QString path = findMassstoragePath("FIRMWARE.BIN");
    if (!path.isEmpty()) {
      qDebug() << "readFirmware: reading" << path << "into" << readFile;
      result = copyFile(path, readFile, progress);
      // A partial copy has to go before the tool tries the same path, and must not pass for its
      // result in the check below.
      if (!result)
        QFile::remove(readFile);
    }
  }
  if (!result) {
    const QStringList args = getReadFirmwareArgs(readFile);
    qDebug() << "readFirmware: reading" << readFile << "with" << getRadioInterfaceCmd() << args;
    result = runTool(args, progress);
  }
  // The order counts: commit() replaces the user's file, so it comes last, after the read reported
  // success and the file is really there.
  if (!result || !QFile::exists(readFile) || !target.commit())
    return failed(progress, firmwareNotRead);
  return true;
}

bool writeFirmware(const QString& filename, ProgressWidget* progress)
{
  if (isArmBoard(getCurrentBoard())) {
    const QString path = findMassstoragePath("FIRMWARE.BIN");
    if (!path.isEmpty()) {
      qDebug() << "writeFirmware: writing" << path << "from" << filename;
      // Once the drive has the file, the copy's result is final; other than in readFirmware(), no
      // tool is tried after it.
      return copyFile(filename, path, progress);
    }
  }
  const QStringList args = getWriteFirmwareArgs(filename);
  qDebug() << "writeFirmware: writing" << filename << "with" << getRadioInterfaceCmd() << args;
  return runTool(args, progress);
}

bool readEeprom(const QString& filename, ProgressWidget* progress)
{
  const ReadTarget target(filename);
  if (!target.isValid()) {
    target.warnInvalid();
    return failed(progress, eepromNotRead);
  }
  if (!readEepromInto(target.path(), progress) || !QFile::exists(target.path()) || !target.commit())
    return failed(progress, eepromNotRead);
  return true;
}

bool writeEeprom(const QString& filename, ProgressWidget* progress)
{
  const Board::Type board = getCurrentBoard();
  if (isArmBoard(board)) {
    const QString path = findEepromOnDrive();
    if (!path.isEmpty())
      return copyFile(filename, path, progress) || failed(progress, eepromNotWritten);
    if (isTaranisBoard(board)) {
      showRadioNotFound(progress);
      return failed(progress, eepromNotWritten);
    }
    // The Horus radios keep their radio data on the SD card: there is no image to write.
    if (isHorusBoard(board)) {
      const QString text =
        QCoreApplication::translate("RadioInterface", "No radio data image found on the radio drive.");
      progress->setInfo(text);
      progress->addMessage(text.toHtmlEscaped(), 3);
      return false;
    }
  }
  // Reached by boards that are not ARM, and by ARM boards that are neither Taranis nor Horus and
  // have no image on a mounted drive.
  return runTool(getWriteEEpromCmd(filename), progress) || failed(progress, eepromNotWritten);
}

void readAvrdudeFuses(ProgressWidget* progress)
{
  burnConfigDialog bcd;
  QStringList args;
  args << "-c" << bcd.getProgrammer() << "-p" << bcd.getMCU() << bcd.getAvrdudeArgs();
  // The file name "-" makes avrdude write the three values to its standard output, so no file is
  // left behind; nothing on the chip is changed.
  args << "-U" << "lfuse:r:-:i" << "-U" << "hfuse:r:-:i" << "-U" << "efuse:r:-:i";
  FlashProcess flashProcess(bcd.getAVRDUDE(), args, progress);
  flashProcess.run();
}

void resetAvrdudeFuses(bool eepromProtect, ProgressWidget* progress)
{
  burnConfigDialog bcd;
  const QString mcu = bcd.getMCU();
  const QMessageBox::StandardButton answer = ShellPrompts::message(
    nullptr, ShellPrompts::KIND_WARNING, ShellPrompts::appTitle(),
    QCoreApplication::translate("RadioInterface",
                                "<b><u>WARNING!</u></b><br>This will reset the fuses of  %1 to the factory "
                                "settings.<br>Writing fuses can mess up your radio.<br>Do this only if you are sure "
                                "they are wrong!<br>Are you sure you want to continue?")
      .arg(mcu),
    QMessageBox::Yes | QMessageBox::No);
  if (answer != QMessageBox::Yes)
    return;

  // Shared by the read of the low fuse and the final write, so the slower -B 100 for the write
  // alone is added further down.
  QStringList args = bcd.getAvrdudeArgs();
  QStringList fuses;
  if (mcu == "m2560") {
    args << "-B8";
    fuses << "-U" << "lfuse:w:0xD7:m";
    // 0x51 and 0x59 differ in bit 3 only, as do 0xC1 and 0xC9 below; eepromProtect clears it, and
    // a cleared fuse bit counts as programmed on AVR.
    fuses << "-U" << (eepromProtect ? "hfuse:w:0x51:m" : "hfuse:w:0x59:m");
    fuses << "-U" << "efuse:w:0xFC:m";
  }
  else {
    // The value written unless the chip is found to hold 0x0E now, which is then kept. With no
    // temporary file, a failed read or any other content, 0x3F stays.
    QString lowFuse = "lfuse:w:0x3F:m";
    const QString tempFile = claimProcessUniqueTempFile("ftemp.bin");
    if (!tempFile.isEmpty()) {
      QStringList readArgs;
      // Raw format (:r) gives the fuse as a single byte, which the size check below relies on.
      readArgs << "-c" << bcd.getProgrammer() << "-p" << mcu << args << "-U" << "lfuse:r:" + tempFile + ":r";
      FlashProcess readProcess(bcd.getAVRDUDE(), readArgs, progress);
      readProcess.run();
      QFile file(tempFile);
      if (file.size() == 1 && file.open(QIODevice::ReadOnly)) {
        if (file.read(1) == QByteArray(1, '\x0E'))
          lowFuse = "lfuse:w:0x0E:m";
        file.close();
      }
      qunlink(tempFile);
    }
    fuses << "-U" << lowFuse;
    fuses << "-U" << (eepromProtect ? "hfuse:w:0xC1:m" : "hfuse:w:0xC9:m");
    fuses << "-U" << "efuse:w:0xFF:m";
  }

  QStringList writeArgs;
  writeArgs << "-c" << bcd.getProgrammer() << "-p" << mcu << args;
  if (mcu != "m2560")
    writeArgs << "-B" << "100";
  // In avrdude versions with a safemode, -u turns it off; it would otherwise put the changed fuses
  // back after the run.
  writeArgs << "-u" << fuses;
  FlashProcess flashProcess(bcd.getAVRDUDE(), writeArgs, progress);
  flashProcess.run();
}
