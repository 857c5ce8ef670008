#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ProgressWidget;

// Transfers of firmware and radio data between files and the radio: through the
// board's programmer tool or the radio's USB mass-storage volume.

struct MountedVolume
{
  QString rootPath;
  QString fileSystemType;
  bool ready;
};

// Where the mounted volumes come from; an empty source restores the system's list.
using MountedVolumeSource = std::function<QList<MountedVolume>()>;
void setMountedVolumeSource(const MountedVolumeSource& source);
QList<MountedVolume> mountedVolumes();

QString getRadioInterfaceCmd();
QStringList getAvrdudeArgs(const QString& cmd, const QString& filename);
QStringList getDfuArgs(const QString& cmd, const QString& filename);
// Writes the script into the sam-ba script file; empty when it could not be written.
QStringList getSambaArgs(const QString& tcl);
// The file name as it stands between double quotes of a sam-ba script; false for a
// name that cannot be quoted (control characters).
bool quoteSambaFileName(const QString& filename, QString* quoted);

QStringList getReadFirmwareArgs(const QString& filename);
QStringList getWriteFirmwareArgs(const QString& filename);
QStringList getReadEEpromCmd(const QString& filename);
QStringList getWriteEEpromCmd(const QString& filename);

bool readFirmware(const QString& filename, ProgressWidget* progress);
bool writeFirmware(const QString& filename, ProgressWidget* progress);
bool readEeprom(const QString& filename, ProgressWidget* progress);
bool writeEeprom(const QString& filename, ProgressWidget* progress);

QString findMassstoragePath(const QString& filename, bool onlyPath = false);

void readAvrdudeFuses(ProgressWidget* progress);
void resetAvrdudeFuses(bool eepromProtect, ProgressWidget* progress);
