#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Pieces shared by the writing windows and the start-screen editor.
namespace TransferForms {

// "FLASH files (*.bin *.hex *.dfu);;BIN files ...": the firmware file filter.
QString firmwareFileFilter();
// "EEPROM files (*.bin *.hex);;BIN files ...": the radio-data file filter.
QString eepromFileFilter();
// " *.bmp *.gif ...": every picture format the image reader knows, each after a blank.
QString imageFormats();
// The profile's backup folder, else the application's.
QString backupFolder();
// A dated backup file name in the backup folder.
QString backupFileName();
// Why no backup can be made into the backup folder; empty when one can.
QString backupProblem();
// The line under a backup check box that says why no backup can be made; hidden.
QLabel* addBackupNote(QWidget* parent, QBoxLayout* layout);
// A read-only file name line and its "Load..." button, in a row of their own.
QLineEdit* addFileRow(QWidget* parent, QBoxLayout* layout, const char* editName, const char* buttonName,
                      QPushButton** button);
// "Cancel" and the disabled "Write to TX" at the right end of a row.
void addWriteButtons(QWidget* parent, QBoxLayout* layout, QPushButton** cancel, QPushButton** burn);

}  // namespace TransferForms
