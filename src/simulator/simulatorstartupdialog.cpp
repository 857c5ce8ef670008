/*
 * Lets the user pick a radio profile, a radio to simulate and its start-up data, and hands the
 * choice back through a record and a profile id that the caller owns. The constructor builds the
 * form, loads the profile named by the id, lays the caller's own data over it and then connects
 * the combo boxes. Changing the profile reloads the form and the record; changing the radio type
 * renews the data file name and the visible rows. Both depend on the storage kind, one file or a
 * folder tree, judged from the radio's name. accept() copies the form back.
 */
#include "simulatorstartupdialog.h"

#include "appdata.h"
#include "shellprompts.h"
#include "simulatoricon.h"
#include "simulatorstartup.h"
#include "simulatorloader.h"
#include "simulatoroptions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

// The dialog's form: six rows in a group box above OK and Cancel.
class Ui_SimulatorStartupDialog
{
    // Gives tr() the dialog's own context, so the form's texts and those of SimulatorStartupDialog
    // are looked up together.
    Q_DECLARE_TR_FUNCTIONS(SimulatorStartupDialog)

  public:
    // The widgets belong to their Qt parents; these pointers are plain references, and deleting
    // this object frees no widget.
    QGroupBox* groupBox;
    QFormLayout* form;
    QComboBox* radioProfile;
    QComboBox* radioType;
    QWidget* wdgt_dataSource;
    QRadioButton *optFile, *optFolder, *optSdPath;
    // Its button ids are the STARTUP_DATA_* values set by the dialog's constructor, so checkedId()
    // can be stored as the start-up type. It is -1 while nothing is checked.
    QButtonGroup* optGrp_dataSource;
    QWidget *wdgt_dataFile, *wdgt_dataFolder, *wdgt_sdPath;
    QLineEdit *dataFile, *dataFolder, *sdPath;
    QToolButton *btnSelectDataFile, *btnSelectDataFolder, *btnSelectSdPath;
    QLabel *lblProfile, *lblRadioType, *lblDataSource, *lblDataFile, *lblDataFolder, *lblSdPath;
    QDialogButtonBox* buttonBox;

    // Builds an edit with a browse button inside one container and returns the container, so that
    // a whole row can be hidden at once. The edit and the button come back through `line` and
    // `tool`.
    QWidget* pathRow(QWidget* parent, const char* name, const char* edit, const char* button, QLineEdit** line,
                     QToolButton** tool)
    {
      auto* row = new QWidget(parent);
      row->setObjectName(name);
      auto* layout = new QHBoxLayout(row);
      // Without margins of its own the nested layout lines up with the plain combo boxes in the
      // other rows.
      layout->setContentsMargins(0, 0, 0, 0);
      *line = new QLineEdit(row);
      (*line)->setObjectName(edit);
      layout->addWidget(*line, 1);
      *tool = new QToolButton(row);
      (*tool)->setObjectName(button);
      layout->addWidget(*tool);
      return row;
    }

    // Creates the widgets without any text; retranslateUi() comes last because it writes to all
    // the labels and buttons made here.
    void setupUi(QDialog* dialog)
    {
      dialog->setObjectName("SimulatorStartupDialog");
      dialog->setModal(true);
      dialog->setMinimumWidth(550);
      auto* top = new QVBoxLayout(dialog);
      groupBox = new QGroupBox(dialog);
      form = new QFormLayout(groupBox);
      radioProfile = new QComboBox(groupBox);
      radioProfile->setObjectName("radioProfile");
      radioType = new QComboBox(groupBox);
      radioType->setObjectName("radioType");
      wdgt_dataSource = new QWidget(groupBox);
      wdgt_dataSource->setObjectName("wdgt_dataSource");
      auto* sources = new QHBoxLayout(wdgt_dataSource);
      sources->setContentsMargins(0, 0, 0, 0);
      optGrp_dataSource = new QButtonGroup(dialog);
      optGrp_dataSource->setObjectName("optGrp_dataSource");
      optFile = new QRadioButton(wdgt_dataSource);
      optFile->setObjectName("optFile");
      optFolder = new QRadioButton(wdgt_dataSource);
      optFolder->setObjectName("optFolder");
      optSdPath = new QRadioButton(wdgt_dataSource);
      optSdPath->setObjectName("optSdPath");
      // The layout places the buttons, while the group makes them exclusive and lets them be found
      // by id.
      for (QRadioButton* option : {optFile, optFolder, optSdPath}) {
        sources->addWidget(option);
        optGrp_dataSource->addButton(option);
      }
      sources->addStretch(1);
      wdgt_dataFile = pathRow(groupBox, "wdgt_dataFile", "dataFile", "btnSelectDataFile", &dataFile, &btnSelectDataFile);
      wdgt_dataFolder =
        pathRow(groupBox, "wdgt_dataFolder", "dataFolder", "btnSelectDataFolder", &dataFolder, &btnSelectDataFolder);
      wdgt_sdPath = pathRow(groupBox, "wdgt_sdPath", "sdPath", "btnSelectSdPath", &sdPath, &btnSelectSdPath);

      lblProfile = new QLabel(groupBox);
      lblRadioType = new QLabel(groupBox);
      lblDataSource = new QLabel(groupBox);
      lblDataFile = new QLabel(groupBox);
      lblDataFolder = new QLabel(groupBox);
      lblSdPath = new QLabel(groupBox);
      form->addRow(lblProfile, radioProfile);
      form->addRow(lblRadioType, radioType);
      form->addRow(lblDataSource, wdgt_dataSource);
      form->addRow(lblDataFile, wdgt_dataFile);
      form->addRow(lblDataFolder, wdgt_dataFolder);
      form->addRow(lblSdPath, wdgt_sdPath);
      top->addWidget(groupBox);

      buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
      buttonBox->setObjectName("buttonBox");
      top->addWidget(buttonBox);
      // accept() is virtual, so OK reaches SimulatorStartupDialog::accept(), which stores the form
      // before the dialog closes.
      QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
      QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
      retranslateUi(dialog);
    }

    // Sets titles, labels and tool tips but no values, so it can run again on a language change
    // without losing what was typed or chosen.
    void retranslateUi(QDialog* dialog)
    {
      dialog->setWindowTitle(tr("Kelvra Simulator - Startup Options"));
      groupBox->setTitle(tr("Simulator Startup Options:"));
      lblProfile->setText(tr("Radio Profile:"));
      radioProfile->setToolTip(tr("Existing radio profiles are shown here.<br />\n"
                                  "Create or edit profiles using the Plindrake application."));
      lblRadioType->setText(tr("Radio Type:"));
      radioType->setToolTip(tr("Existing radio simulators are shown here.<br />\n"
                               "The radio type specified in the selected profile is used by default."));
      lblDataSource->setText(tr("Data Source:"));
      wdgt_dataSource->setToolTip(
        tr("Select which of the data sources (File/Folder/SD Card) you would like to start the simulator with."));
      optFile->setText(tr("File"));
      optFolder->setText(tr("Folder"));
      optSdPath->setText(tr("SD Path"));
      lblDataFile->setText(tr("Data File:"));
      dataFile->setToolTip(tr("Radio data (.bin/.eeprom/.kvr) image file to use. A new file with a default image "
                              "will be created if necessary.<br />\n<b>NOTE</b>: any existing EEPROM data "
                              "incompatible with the selected radio type may be overwritten!"));
      btnSelectDataFile->setText(tr("..."));
      btnSelectDataFile->setToolTip(tr("Select data file..."));
      lblDataFolder->setText(tr("Data Folder:"));
      dataFolder->setToolTip(tr("Directory containing RADIO and MODELS folders to use.<br />\n"
                                "New folder(s) with default radio/model will be created here if necessary."));
      btnSelectDataFolder->setText(tr("..."));
      btnSelectDataFolder->setToolTip(tr("Select data folder..."));
      lblSdPath->setText(tr("SD Image Path:"));
      sdPath->setToolTip(tr("Directory containing the SD card image to use.<br/>\n"
                            "The default is configured in the chosen Radio Profile."));
      btnSelectSdPath->setText(tr("..."));
      btnSelectSdPath->setToolTip(tr("Select SD card image folder..."));
    }
};

// Both pointers are dereferenced here and again in accept(): they must not be null and must
// outlive the dialog.
SimulatorStartupDialog::SimulatorStartupDialog(SimulatorOptions* options, int* profId, QWidget* parent) :
  QDialog(parent),
  ui(new Ui_SimulatorStartupDialog),
  m_options(options),
  m_profileId(profId)
{
  ui->setupUi(this);

  // The map is ordered by profile id, and the id travels as item data because it can differ from
  // the row: with profiles 0 and 3 active, row 1 carries id 3.
  const QMap<int, QString> profiles = g.getActiveProfiles();
  for (auto it = profiles.cbegin(); it != profiles.cend(); ++it)
    ui->radioProfile->addItem(profileDisplayName(it.key()), it.key());
  ui->radioType->addItems(SimulatorLoader::getAvailableSimulators());

  // The ids must be in place before a profile is loaded, since loadRadioProfile() finds the button
  // to check by its id.
  ui->optGrp_dataSource->setId(ui->optFile, STARTUP_DATA_FILE);
  ui->optGrp_dataSource->setId(ui->optFolder, STARTUP_DATA_FOLDER);
  ui->optGrp_dataSource->setId(ui->optSdPath, STARTUP_DATA_SD_PATH);

  ui->btnSelectDataFile->setIcon(Simulator::SimulatorIcon("folder_open"));
  ui->btnSelectDataFolder->setIcon(Simulator::SimulatorIcon("folder_open"));
  ui->btnSelectSdPath->setIcon(Simulator::SimulatorIcon("folder_open"));

  // What the command line named goes before the profile's own start-up data.
  const SimulatorOptions given = *m_options;
  // Overwrites *m_options with the profile's record, hence the copy taken just before. An id that
  // is not active leaves the form and the record as they are.
  loadRadioProfile(*m_profileId);
  if (g.getActiveProfiles().contains(*m_profileId))
    keepDataSource(given);

  // Connected only after the form is filled: adding the first item to an empty combo box changes
  // its index, which would load that first profile over the caller's options before they were
  // copied.
  connect(ui->radioProfile, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &SimulatorStartupDialog::onRadioProfileChanged);
  connect(ui->radioType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &SimulatorStartupDialog::onRadioTypeChanged);
  connect(ui->btnSelectDataFile, &QToolButton::clicked, this, &SimulatorStartupDialog::onDataFileSelect);
  connect(ui->btnSelectDataFolder, &QToolButton::clicked, this, &SimulatorStartupDialog::onDataFolderSelect);
  connect(ui->btnSelectSdPath, &QToolButton::clicked, this, &SimulatorStartupDialog::onSdPathSelect);
}

// Frees the table of pointers; the widgets go with the dialog, and the record and the id stay with
// the caller.
SimulatorStartupDialog::~SimulatorStartupDialog()
{
  delete ui;
}

// Qt sends LanguageChange when a translator is installed or removed, so an open dialog switches
// its language at once.
void SimulatorStartupDialog::changeEvent(QEvent* e)
{
  QDialog::changeEvent(e);
  if (e->type() == QEvent::LanguageChange)
    ui->retranslateUi(this);
}

// Looks for the marks anywhere in the name and in any letter case: "kelvra-X10-en" counts as a
// folder radio, "kelvra-x9d" does not.
bool SimulatorStartupDialog::usesCategorizedStorage(const QString& name)
{
  static const QRegularExpression folderRadios("(x12|x10|horus)", QRegularExpression::CaseInsensitiveOption);
  return folderRadios.match(name).hasMatch();
}

// Answers for the radio type now selected, so callers must set that combo box first.
bool SimulatorStartupDialog::usesCategorizedStorage()
{
  return usesCategorizedStorage(ui->radioType->currentText());
}

// Keeps the first two dash-separated parts: "kelvra-x9d-en" gives "kelvra-x9d". Text with fewer
// than two dashes, or one that starts with a dash, comes back unchanged.
QString SimulatorStartupDialog::findRadioId(const QString& str)
{
  const int first = str.indexOf('-');
  if (first > 0) {
    const int second = str.indexOf('-', first + 1);
    if (second > 0)
      return str.left(second);
  }
  return str;
}

// Builds the default data file path. With folder "/data", "kelvra-x10-en" is cut to "kelvra-x10",
// then to "x10", and gives "/data/eeprom-x10.kvr"; "kelvra-x9d" gives "/data/eeprom-x9d.bin".
QString SimulatorStartupDialog::radioEepromFileName(const QString& firmwareId, QString folder)
{
  if (folder.isEmpty())
    folder = g.eepromDir();
  // Never relative to the folder the program was started from: the file is written back on close.
  if (folder.isEmpty())
    folder = QDir::homePath();
  QString radioId = findRadioId(firmwareId);
  const int dash = radioId.indexOf('-');
  if (dash > 0)
    radioId = radioId.mid(dash + 1);
  const QString extension = usesCategorizedStorage(radioId) ? "kvr" : "bin";
  return QDir::cleanPath(QDir(folder).absoluteFilePath(QString("eeprom-%1.%2").arg(radioId, extension)));
}

// Shows the data source and data folder rows for folder radios and hides them for the others. The
// SD path row is left alone and stays visible for both kinds.
void SimulatorStartupDialog::updateContainerTypes()
{
  const int kind = usesCategorizedStorage() ? 1 : 0;
  // With the kind unchanged the checked source is not touched either, so a profile can leave a
  // hidden button checked. That is why accept() tests the storage kind itself.
  if (kind == shownStorageKind)
    return;
  shownStorageKind = kind;
  const bool folders = kind == 1;
  ui->wdgt_dataSource->setVisible(folders);
  ui->lblDataSource->setVisible(folders);
  ui->wdgt_dataFolder->setVisible(folders);
  ui->lblDataFolder->setVisible(folders);
  // A one-file radio falls back to File because its choice is hidden; a folder radio gets File
  // only when nothing is checked yet.
  if (!folders || ui->optGrp_dataSource->checkedId() < 0)
    ui->optFile->setChecked(true);
}

// Fills the form from a profile in a fixed order: radio type first, then paths and source, then
// the row visibility that depends on them. A negative or inactive id changes nothing.
void SimulatorStartupDialog::loadRadioProfile(int id)
{
  if (id < 0 || !g.getActiveProfiles().contains(id))
    return;
  const int index = ui->radioProfile->findData(id);
  // Once the signals are connected this runs loadRadioProfile() a second time, nested, for the
  // same id. The nested call finds the index already current, so it goes no deeper.
  if (index >= 0 && index != ui->radioProfile->currentIndex())
    ui->radioProfile->setCurrentIndex(index);

  const Profile& profile = g.profile[id];
  *m_options = profile.simulatorOptions();

  QString candidate;
  // The profile's firmware type steps in only when its simulator options name no firmware.
  // Otherwise the matching simulator is looked up, and the firmware id itself serves when there is
  // none.
  if (m_options->firmwareId.isEmpty() && !profile.fwType().isEmpty()) {
    candidate = profile.fwType();
  }
  else {
    candidate = SimulatorLoader::findSimulatorByFirmwareName(m_options->firmwareId);
    if (candidate.isEmpty())
      candidate = m_options->firmwareId;
  }
  // Suffixes after the second dash are dropped, so that "kelvra-x9d-en" can match an entry
  // "kelvra-x9d".
  const QString radioId = findRadioId(candidate);
  // The first entry containing the id wins; without a match the current selection stays.
  for (int i = 0; i < ui->radioType->count(); ++i) {
    if (ui->radioType->itemText(i).contains(radioId, Qt::CaseInsensitive)) {
      ui->radioType->setCurrentIndex(i);
      break;
    }
  }

  // Must follow the choice of radio type: that change may have run onRadioTypeChanged(), which
  // puts the default name over the profile's own data file.
  ui->dataFile->setText(m_options->dataFile.isEmpty() ? radioEepromFileName(ui->radioType->currentText())
                                                       : m_options->dataFile);
  ui->dataFolder->setText(m_options->dataFolder.isEmpty() ? g.eepromDir() : m_options->dataFolder);
  ui->sdPath->setText(m_options->sdPath.isEmpty() ? profile.sdPath() : m_options->sdPath);
  // button() returns null for a type that no button carries; the checked source then stays as it
  // was.
  if (QAbstractButton* source = ui->optGrp_dataSource->button(m_options->startupDataType))
    source->setChecked(true);
  updateContainerTypes();
}

// Replaces just what was given: with only a folder named, the file and SD path of the profile stay
// and the given start-up type is checked.
void SimulatorStartupDialog::keepDataSource(const SimulatorOptions& given)
{
  // With no path given, the start-up type in `given` says nothing about a choice, so the profile's
  // source stands.
  if (given.dataFile.isEmpty() && given.dataFolder.isEmpty() && given.sdPath.isEmpty())
    return;
  if (!given.dataFile.isEmpty())
    ui->dataFile->setText(given.dataFile);
  if (!given.dataFolder.isEmpty())
    ui->dataFolder->setText(given.dataFolder);
  if (!given.sdPath.isEmpty())
    ui->sdPath->setText(given.sdPath);
  if (QAbstractButton* source = ui->optGrp_dataSource->button(given.startupDataType))
    source->setChecked(true);
  updateContainerTypes();
}

// The index is -1 when nothing is selected. The profile is taken from the item data, since the row
// is not its id.
void SimulatorStartupDialog::onRadioProfileChanged(int index)
{
  if (index >= 0)
    loadRadioProfile(ui->radioProfile->currentData().toInt());
}

// Replaces the data file, even one typed by hand, with the default for the new radio, because name
// and extension depend on it. Data folder and SD path are kept.
void SimulatorStartupDialog::onRadioTypeChanged(int index)
{
  if (index < 0)
    return;
  ui->dataFile->setText(radioEepromFileName(ui->radioType->currentText()));
  updateContainerTypes();
}

void SimulatorStartupDialog::onDataFileSelect(bool)
{
  const QString files = QCoreApplication::translate("Plindrake", "files");
  const QString filter =
    QCoreApplication::translate("Plindrake", "Radio and Models settings") + " " + files +
    " (*.kvr *.gorm *.bin *.hex);;" + "Kelvra " + files + " (*.kvr);;" + "GORM " + files + " (*.gorm);;" + "BIN " +
    files + " (*.bin);;" + "HEX " + files + " (*.hex);;" + tr("All files (*.*)");
  // A save dialog, so that a new file may be named; an existing one is read, not replaced, so no question.
  const QString file = ShellPrompts::getSaveFileName(this, tr("Select a data file"), ui->dataFile->text(), filter,
                                                     QFileDialog::DontConfirmOverwrite);
  // An empty name means the dialog was cancelled, and both path and source stay. Picking a file
  // also selects File as the source.
  if (!file.isEmpty()) {
    ui->dataFile->setText(file);
    ui->optFile->setChecked(true);
  }
}

namespace {

// Asks for a folder for one line edit; for a folder-storage radio the choice also picks its data source.
void selectFolder(QWidget* parent, const QString& caption, QLineEdit* edit, QRadioButton* source, bool folderRadio)
{
  const QFileDialog::Options options = QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog;
  const QString folder = ShellPrompts::getExistingDirectory(parent, caption, edit->text(), options);
  if (folder.isEmpty())
    return;
  edit->setText(folder);
  // The source buttons are hidden for a one-file radio, so its source is not switched.
  if (folderRadio)
    source->setChecked(true);
}

}  // namespace

void SimulatorStartupDialog::onDataFolderSelect(bool)
{
  selectFolder(this, tr("Select Data Directory"), ui->dataFolder, ui->optFolder, usesCategorizedStorage());
}

// This row is also shown for one-file radios; for them a choice sets the path and nothing more.
void SimulatorStartupDialog::onSdPathSelect(bool)
{
  selectFolder(this, tr("Select SD Card Image Folder"), ui->sdPath, ui->optSdPath, usesCategorizedStorage());
}

// Copies the form into the caller's record and id before QDialog::accept() ends the dialog, so the
// caller finds them complete. With no source checked, checkedId() is -1, which would turn into 255
// as a quint8; qMax() makes it 0.
void SimulatorStartupDialog::accept()
{
  *m_profileId = ui->radioProfile->currentData().toInt();
  // Stores the text of the list entry, which may differ from the firmware id that the profile
  // held.
  m_options->firmwareId = ui->radioType->currentText();
  m_options->dataFile = ui->dataFile->text();
  m_options->dataFolder = ui->dataFolder->text();
  m_options->sdPath = ui->sdPath->text();
  // A radio that keeps its data in one file always starts from that file: a hidden folder or
  // SD path choice loaded from a profile is never written back.
  m_options->startupDataType =
    usesCategorizedStorage() ? quint8(qMax(0, ui->optGrp_dataSource->checkedId())) : quint8(STARTUP_DATA_FILE);
  QDialog::accept();
}
