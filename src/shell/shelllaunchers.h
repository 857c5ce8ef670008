#pragma once

#include <QString>

#include <functional>

class QDialog;
class QIcon;
class QObject;
class QWidget;
class Firmware;
class GeneralSettings;
class ModelData;
class RadioData;

// The windows of the other subsystems that the main window and the document
// windows open. Each subsystem installs its entries at start-up; an entry that
// is not installed leaves its action disabled.
struct ShellLaunchers
{
  // Modeless editors; the returned window has a modified() signal, is a child
  // of the parent and deletes itself when closed.
  std::function<QWidget*(QWidget* parent, RadioData& radioData, int modelIndex, Firmware* firmware)> modelEdit;
  std::function<QWidget*(QWidget* parent, RadioData& radioData, Firmware* firmware)> generalEdit;
  // The modal new-model wizard; true with the finished model in `result`.
  std::function<bool(QWidget* parent, const GeneralSettings& settings, unsigned modelNumber, const ModelData& model,
                     ModelData* result)> modelWizard;
  // Print preview of one model (modeless, deletes itself); it follows the model when the
  // document's list moves it and closes when the model leaves the document.
  std::function<void(QWidget* parent, Firmware* firmware, RadioData& radioData, int modelIndex)> printPreview;
  // Prints the report of one model into a file; false with a reason when nothing was written.
  std::function<bool(QWidget* parent, Firmware* firmware, GeneralSettings& settings, ModelData& model,
                     const QString& fileName, QString* error)> printToFile;
  // The application-modal simulator on a copy of the radio data (-1: whole radio).
  std::function<void(QWidget* parent, RadioData& radioData, int modelIndex)> simulate;

  // Modal dialogs run by the main window (created with the parent, run, released).
  std::function<QDialog*(QWidget* parent)> appPreferences;
  std::function<QDialog*(QWidget* parent)> firmwarePreferences;
  std::function<QDialog*(QWidget* parent)> credits;
  std::function<QDialog*(QWidget* parent)> customizeSplash;
  std::function<QDialog*(QWidget* parent)> burnConfig;
  std::function<QDialog*(QWidget* parent)> fuses;
  std::function<QDialog*(QWidget* parent)> flashFirmware;
  std::function<QDialog*(QWidget* parent, const QString& fileName)> flashEeprom;
  std::function<QDialog*(QWidget* parent, const QString& url)> releaseNotes;
  // The one-file download window: accepted() on success.
  std::function<QDialog*(QWidget* parent, const QString& url, const QString& fileName)> download;
  std::function<void(QWidget* parent)> listProgrammers;
  // Modeless tool windows (delete themselves when closed).
  std::function<QWidget*(QWidget* parent, Firmware* firmware)> compare;
  std::function<QWidget*(QWidget* parent)> logs;
  // Radio transfers reporting to a progress widget; true when the file exists afterwards.
  std::function<bool(const QString& fileName, QObject* progress)> readEeprom;
  std::function<bool(const QString& fileName, QObject* progress)> readFirmware;
  // Root of the mounted radio volume whose root holds `name` (with `rootOnly`), else root + "/" + name.
  std::function<QString(const QString& name, bool rootOnly)> findMassstoragePath;
  // The progress window of a long radio operation, shown at once; `progress`
  // receives its progress widget (slots setMaximum, setValue, addMessage, setInfo).
  std::function<QDialog*(QWidget* parent, const QString& title, const QIcon& icon, QObject** progress)> progressDialog;
  // Whether the log of a progress window holds nothing.
  std::function<bool(QDialog* progressDialog)> progressIsEmpty;
  // One SD-card synchronisation job (no parent; slots run() and stop()).
  std::function<QObject*(const QString& localFolder, const QString& radioFolder, int direction, int compareType,
                         qint64 maxFileSize, bool dryRun)> syncProcess;

  static ShellLaunchers& instance();
};
