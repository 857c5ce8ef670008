/*
 * Runs one simulated radio: it builds the radio's face and two sticks, hands the simulator its
 * startup data and collects the changed data afterwards. Commands go to the simulator as signals,
 * and its start, heartbeat, errors and flight modes come back the same way. The data is either in
 * m_startupData, as a settings image or a file name, or in the folder m_radioDataPath, and
 * loading, saving and hashing branch on which one is in use. Startup data has to be set before
 * start(); shutdown() then stops the run, saves what is wanted and removes a temporary folder.
 */
#include "simulatorwidget.h"
#include "ui_simulatorwidget.h"

#include "appdata.h"
#include "eeprominterface.h"
#include "firmware.h"
#include "joystick.h"
#include "radiodata.h"
#include "radiofaderwidget.h"
#include "radioknobwidget.h"
#include "radioswitchwidget.h"
#include "radiotrimwidget.h"
#include "rawsource.h"
#include "sdcardformat.h"
#include "shellprompts.h"
#include "simulateduiwidget9X.h"
#include "simulateduiwidgetX10.h"
#include "simulateduiwidgetX12.h"
#include "simulateduiwidgetX7.h"
#include "simulateduiwidgetX9.h"
#include "simulateduiwidgetX9E.h"
#include "simulateduiwidgetXLITE.h"
#include "simulatorinterface.h"
#include "simulatoroptions.h"
#include "storage.h"
#include "virtualjoystickwidget.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDirIterator>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

namespace {
  // Boards without a case of their own get the 9X face, so the result is never null.
  SimulatedUIWidget * makeFace(Board::Type board, SimulatorInterface * simulator, QWidget * parent)
  {
    switch (board) {
      case Board::BOARD_TYPE_X7:
        return new SimulatedUIWidgetX7(simulator, parent);
      case Board::BOARD_TYPE_X9D:
      case Board::BOARD_TYPE_X9D_PLUS:
        return new SimulatedUIWidgetX9(simulator, parent);
      case Board::BOARD_TYPE_X9E:
        return new SimulatedUIWidgetX9E(simulator, parent);
      case Board::BOARD_TYPE_X12S:
        return new SimulatedUIWidgetX12(simulator, parent);
      case Board::BOARD_TYPE_X10:
        return new SimulatedUIWidgetX10(simulator, parent);
      case Board::BOARD_TYPE_X_LITE:
        return new SimulatedUIWidgetXLITE(simulator, parent);
      default:
        return new SimulatedUIWidget9X(simulator, parent);
    }
  }

  // For these boards setRadioData() writes a temporary folder instead of one settings image.
  bool keepsModelsInFolders(Board::Type board)
  {
    return board == Board::BOARD_TYPE_X12S || board == Board::BOARD_TYPE_X10;
  }

  // The status is a set of bits and only the EEPROM_LOAD_OK bit is tested, so other bits set
  // beside it do not make a load count as failed.
  bool loadedOk(unsigned long status)
  {
    return status & (1UL << EEPROM_LOAD_OK);
  }
}

SimulatorWidget::SimulatorWidget(QWidget * parent, SimulatorInterface * simulator, quint8 flags) :
  QWidget(parent),
  ui(new Ui::SimulatorWidget),
  m_simulator(simulator),
  m_firmware(getCurrentFirmware()),
  m_board(getCurrentBoard()),
  m_flags(flags)
{
  // Qt can pass a custom type through a queued connection only if it is registered, so this
  // precedes the connections to the simulator.
  SimulatorInterface::registerMetaTypes();
  ui->setupUi(this);

  // Kept without a flight mode, so that onPhaseChanged() can append to it each time and the
  // suffixes do not pile up.
  m_windowTitle = tr("Radio Simulator (%1)").arg(m_firmware->getName());
  setWindowTitle(m_windowTitle);

  m_radioUiWidget = makeFace(m_board, m_simulator, this);
  m_keymapHelp = m_radioUiWidget->getKeymapHelp();
  // takeAt() hands the layout item over to the caller, so it is deleted here before the radio face
  // takes its place.
  QLayoutItem * spacer = ui->radioUiWidget->layout()->takeAt(0);
  delete spacer;
  ui->radioUiWidget->layout()->addWidget(m_radioUiWidget);
  m_radioUiWidget->setFocusPolicy(Qt::WheelFocus);
  m_radioUiWidget->setFocus();
  connect(m_radioUiWidget, &SimulatedUIWidget::controlValueChange, this, &SimulatorWidget::onRadioWidgetValueChange);
  connect(m_radioUiWidget, &SimulatedUIWidget::customStyleRequest, this, &SimulatorWidget::setUiAreaStyle);

  m_vJoyLeft = new VirtualJoystickWidget(this, 'L', true, true, true, QSize(125, 125));
  ui->leftStickLayout->addWidget(m_vJoyLeft);
  m_vJoyRight = new VirtualJoystickWidget(this, 'R', m_board != Board::BOARD_TYPE_X_LITE, true, true, QSize(125, 125));
  ui->rightStickLayout->addWidget(m_vJoyRight);
  // Both sticks report through the same slot as the radio face and receive every trim signal with
  // its index. Passing the stick as context of the lambda ends that connection when the stick is
  // deleted.
  for (VirtualJoystickWidget * stick : {m_vJoyLeft, m_vJoyRight}) {
    connect(stick, &VirtualJoystickWidget::valueChange, this, &SimulatorWidget::onRadioWidgetValueChange);
    connect(this, &SimulatorWidget::stickModeChange, stick, &VirtualJoystickWidget::loadDefaultsForMode);
    connect(m_simulator, &SimulatorInterface::trimValueChange, stick, &VirtualJoystickWidget::setTrimValue);
    connect(m_simulator, &SimulatorInterface::trimRangeChange, stick,
            [stick](uchar index, int min, short max) { stick->setTrimRange(index, min, max); });
  }

  connect(this, &SimulatorWidget::simulatorInit, m_simulator, &SimulatorInterface::init);
  connect(this, &SimulatorWidget::simulatorSetData, m_simulator, &SimulatorInterface::setRadioData);
  // The cast picks the overload taking a character pointer, which start() uses for a file name or
  // null.
  connect(this, &SimulatorWidget::simulatorStart, m_simulator,
          static_cast<void (SimulatorInterface::*)(const char *, bool)>(&SimulatorInterface::start));
  connect(this, &SimulatorWidget::simulatorStop, m_simulator, &SimulatorInterface::stop);
  connect(this, &SimulatorWidget::simulatorSdPathChange, m_simulator,
          static_cast<void (SimulatorInterface::*)(QString, QString)>(&SimulatorInterface::setSdPath));
  connect(this, &SimulatorWidget::simulatorVolumeGainChange, m_simulator, &SimulatorInterface::setVolumeGain);
  connect(this, &SimulatorWidget::inputValueChange, m_simulator, &SimulatorInterface::setInputValue);

  connect(m_simulator, &SimulatorInterface::started, this, &SimulatorWidget::onSimulatorStarted);
  connect(m_simulator, &SimulatorInterface::heartbeat, this, &SimulatorWidget::onSimulatorHeartbeat);
  connect(m_simulator, &SimulatorInterface::runtimeError, this, &SimulatorWidget::onSimulatorError);
  connect(m_simulator, &SimulatorInterface::phaseChanged, this,
          [this](signed char phase, QString name) { onPhaseChanged(phase, name); });

  m_timer.setInterval(6000);
  connect(&m_timer, &QTimer::timeout, this, &SimulatorWidget::onTimerEvent);

  setupJoysticks();
  // These two calls emit the volume and path signals, so they must come after the connections
  // above or the simulator would miss the profile's values.
  setRadioProfileId(g.sessionId());
  setSdPath(g.profile[m_radioProfileId].sdPath());
}

SimulatorWidget::~SimulatorWidget()
{
  // Set before shutdown() so that a stop timeout is only logged: a delayed message box would need
  // this object after it is gone. The shutdown itself has to run while the face, sticks and ui
  // still exist.
  m_destroying = true;
  shutdown();
  delete m_radioUiWidget;
  delete m_vJoyLeft;
  delete m_vJoyRight;
  delete m_joystick;
  m_firmware = nullptr;
  delete ui;
}

void SimulatorWidget::setRadioProfileId(int value)
{
  m_radioProfileId = value;
  emit simulatorVolumeGainChange(g.profile[m_radioProfileId].volumeGain());
}

// Turns the given radio data into startup data, as a folder of files if a data path is set and as
// a settings image otherwise. Returns false if the temporary folder or the data could not be
// written.
bool SimulatorWidget::setRadioData(RadioData * radioData)
{
  bool result = false;
  m_saveTempRadioData = m_flags & SIMU_FLAG_SAVE_RADIO_DATA;
  // On success this also sets m_radioDataPath, which sends the code below into its folder branch.
  if (keepsModelsInFolders(m_board) && !useTempDataPath(true))
    return false;

  if (m_radioDataPath.isEmpty()) {
    // The buffer gets the board's full EEPROM size first, because save() writes through a bare
    // pointer into it.
    m_startupData.fill(0, Boards::getEEpromSize(m_board));
    const int size = m_firmware->getEEpromInterface()->save(reinterpret_cast<uint8_t *>(m_startupData.data()),
                                                            *radioData, 0,
                                                            m_firmware->getCapability(CAP_SIMULATOR_VARIANT));
    result = size > 0;
  }
  else {
    result = saveRadioData(radioData, m_radioDataPath);
  }
  if (result) {
    m_radioSettings = radioData->generalSettings;
    // The copy keeps the names and categories for keepStartupNames(). The digest is taken after
    // the data is written, so saveTempData() can tell whether the run changed anything.
    if (m_saveTempRadioData) {
      m_handedRadioData = std::make_unique<RadioData>(*radioData);
      m_handedDigest = radioDataDigest();
    }
  }
  return result;
}

// Hashes the settings image, or every file below the data folder. An empty result means that a
// file could not be read; saveTempData() then finds no match and writes the data rather than
// skipping it.
QByteArray SimulatorWidget::radioDataDigest() const
{
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (m_radioDataPath.isEmpty()) {
    hash.addData(m_startupData);
    return hash.result();
  }
  const QDir root(m_radioDataPath);
  QStringList files;
  QDirIterator it(m_radioDataPath, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext())
    files << root.relativeFilePath(it.next());
  // The directory iterator promises no order, so the names are sorted to give equal folders equal
  // digests.
  files.sort();
  for (const QString & name : files) {
    QFile file(root.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
      return QByteArray();
    const QByteArray content = file.readAll();
    // Name and size are hashed along with the content, so renaming a file changes the digest too.
    hash.addData(name.toUtf8());
    hash.addData(QByteArray::number(content.size()));
    hash.addData(content);
  }
  return hash.result();
}

// Puts file names and categories back into data decoded from a settings image. Models are matched
// by slot, so slot 3 takes the name handed over in slot 3, provided that neither model is empty.
void SimulatorWidget::keepStartupNames(RadioData & radioData) const
{
  if (m_handedRadioData) {
    const RadioData & handed = *m_handedRadioData;
    radioData.categories = handed.categories;
    for (int i = 0; i < radioData.models.size() && i < handed.models.size(); ++i) {
      ModelData & model = radioData.models[i];
      if (model.isEmpty() || handed.models[i].isEmpty())
        continue;
      memcpy(model.filename, handed.models[i].filename, sizeof(model.filename));
      model.category = handed.models[i].category;
    }
  }
  // A model the run added gets a name no other model has.
  for (ModelData & model : radioData.models) {
    if (model.isEmpty() || model.filename[0])
      continue;
    const QByteArray name = radioData.getNextModelFilename().toLatin1();
    // The array is cleared and at most its size minus one is copied, which leaves a terminating
    // zero even if the name is cut.
    memset(model.filename, 0, sizeof(model.filename));
    memcpy(model.filename, name.constData(), qMin(sizeof(model.filename) - 1, size_t(name.size())));
  }
  radioData.setCurrentModel(radioData.generalSettings.currentModelIndex);
}

// Points the simulator at the chosen SD path and startup source. The options go into the profile
// only if the source loaded, so a failed choice does not replace the stored one.
bool SimulatorWidget::setOptions(SimulatorOptions & options, bool withSave)
{
  bool result = false;
  setSdPath(options.sdPath);
  if (options.startupDataType == STARTUP_DATA_FOLDER && !options.dataFolder.isEmpty()) {
    setDataPath(options.dataFolder);
    result = setStartupData();
  }
  else if (options.startupDataType == STARTUP_DATA_SD_PATH && !options.sdPath.isEmpty()) {
    setDataPath(options.sdPath);
    result = setStartupData();
  }
  else if (options.startupDataType == STARTUP_DATA_FILE && !options.dataFile.isEmpty()) {
    result = setStartupData(options.dataFile.toLocal8Bit(), true);
  }
  else {
    ShellPrompts::critical(this, tr("Simulator Startup Error"),
                           tr("Invalid startup data provided. Plese specify a proper file/path."));
  }
  if (result && withSave)
    g.profile[m_radioProfileId].simulatorOptions(options);
  return result;
}

// Checks the startup source by loading it and takes the general settings from it. An empty source
// means the data folder; otherwise the bytes are a file name or a settings image, depending on
// fromFile. On failure the user sees a message and false is returned.
bool SimulatorWidget::setStartupData(const QByteArray & dataSource, bool fromFile)
{
  RadioData simuData;
  bool loaded = false;
  QString error;
  const QString fileName(dataSource);

  if (dataSource.isEmpty() && !m_radioDataPath.isEmpty()) {
    if (QDir(m_radioDataPath).exists("RADIO")) {
      SdcardFormat sdcard(m_radioDataPath);
      loaded = sdcard.load(simuData);
      if (!loaded)
        error = sdcard.error();
    }
    else {
      // A folder without RADIO is accepted as a fresh start, and the settings keep their defaults.
      loaded = true;
    }
  }
  else if (fromFile && !fileName.isEmpty()) {
    Storage store(fileName);
    loaded = store.load(simuData);
    // Only a file that exists and fails to load is an error. A missing file passes on to the
    // branches below, so a run can begin with a file yet to be created.
    if (!loaded && QFile::exists(fileName)) {
      error = store.error();
    }
    else if (fileName.endsWith(".kvr", Qt::CaseInsensitive)) {
      if (setRadioData(&simuData)) {
        // setRadioData() has turned the file into an image or a folder, so m_startupData no longer
        // holds a file name and start() must not treat it as one.
        m_startupFromFile = false;
        return true;
      }
      loaded = false;
    }
    else {
      // Here m_startupData holds the file's name, not its content; start() passes that name on.
      m_startupData = dataSource;
      loaded = true;
    }
  }
  else if (!dataSource.isEmpty()) {
    // Decoded with its own size: a short image must not be read past its end.
    const unsigned long status = m_firmware->getEEpromInterface()->load(
      simuData, reinterpret_cast<const uint8_t *>(dataSource.constData()), dataSource.size());
    loaded = loadedOk(status);
    m_startupData = dataSource;
  }
  else {
    error = tr("Could not determine startup data source.");
  }

  if (!loaded) {
    if (error.isEmpty())
      error = tr("Could not load data, possibly wrong format.");
    ShellPrompts::critical(this, tr("Data Load Error"), error);
    return false;
  }
  m_radioSettings = simuData.generalSettings;
  m_startupFromFile = fromFile;
  return true;
}

void SimulatorWidget::setSdPath(const QString & sdPath)
{
  setPaths(sdPath, m_radioDataPath);
}

void SimulatorWidget::setDataPath(const QString & dataPath)
{
  setPaths(m_sdCardPath, dataPath);
}

// Both paths travel in one signal, so setSdPath() and setDataPath() each resend the other's
// current value.
void SimulatorWidget::setPaths(const QString & sdPath, const QString & dataPath)
{
  m_sdCardPath = sdPath;
  m_radioDataPath = dataPath;
  emit simulatorSdPathChange(sdPath, dataPath);
}

bool SimulatorWidget::saveRadioData(RadioData * radioData, const QString & path, QString * error)
{
  const QString dir = path.isEmpty() ? m_radioDataPath : path;
  if (!radioData || dir.isEmpty())
    return false;
  SdcardFormat sdcard(dir);
  const bool result = sdcard.write(*radioData);
  if (!result && error)
    *error = sdcard.error();
  return result;
}

// Creates a new folder and makes it the data path. A previous temporary folder marked for deletion
// is removed first, while m_radioDataPath still points to it.
bool SimulatorWidget::useTempDataPath(bool deleteOnClose)
{
  if (m_deleteTempRadioData)
    deleteTempData();
  QTemporaryDir tmpDir(QDir::tempPath() + "/kvr-XXXXXX");
  if (!tmpDir.isValid()) {
    qCritical() << "ERROR : Failed to create temporary settings directory" << m_radioDataPath;
    return false;
  }
  // Without this the folder would vanish when tmpDir goes out of scope; deleteTempData() removes
  // it instead.
  tmpDir.setAutoRemove(false);
  setDataPath(tmpDir.path());
  m_tempDataPath = tmpDir.path();
  m_deleteTempRadioData = deleteOnClose;
  qDebug() << "Created temporary settings directory" << m_radioDataPath << "with delteOnClose:" << deleteOnClose;
  return true;
}

// Writes the radio data back to the profile's data file. Nothing is written if the file exists and
// the digest still equals the one taken at hand-over.
bool SimulatorWidget::saveTempData()
{
  bool result = false;
  QString error;
  const QString file = g.profile[m_radioProfileId].simulatorOptions().dataFile;
  if (!file.isEmpty() && QFileInfo::exists(file) && !m_handedDigest.isEmpty() && radioDataDigest() == m_handedDigest) {
    qInfo() << "Radio data unchanged, not written to file" << file;
    return true;
  }
  if (!file.isEmpty()) {
    RadioData radioData;
    bool gathered = false;
    if (!m_radioDataPath.isEmpty()) {
      SdcardFormat sdcard(m_radioDataPath);
      gathered = sdcard.load(radioData);
      if (!gathered)
        error = sdcard.error();
    }
    else if (!m_startupData.isEmpty()) {
      const unsigned long status = m_firmware->getEEpromInterface()->load(
        radioData, reinterpret_cast<const uint8_t *>(m_startupData.constData()), m_startupData.size());
      if (loadedOk(status)) {
        keepStartupNames(radioData);
        gathered = true;
      }
      else {
        error = tr("Error saving data: could not get data from simulator interface.");
      }
    }
    if (gathered) {
      Storage store(file);
      result = store.write(radioData);
      if (result)
        qInfo() << "Saved radio data to file" << file;
      else
        error = store.error();
    }
  }
  if (!result) {
    if (error.isEmpty())
      error = tr("An unexpected error occurred while attempting to save radio data to file '%1'.").arg(file);
    ShellPrompts::critical(this, tr("Data Save Error"), error);
  }
  return result;
}

void SimulatorWidget::deleteTempData()
{
  // Only a folder this controller made itself is removed, never a folder the user chose.
  if (m_radioDataPath.isEmpty() || m_tempDataPath.isEmpty() || m_radioDataPath != m_tempDataPath)
    return;
  QDir dir(m_radioDataPath);
  qDebug() << "Deleting temporary settings directory" << dir.absolutePath();
  dir.removeRecursively();
  // With the path cleared, a further call returns early instead of removing the folder again.
  m_tempDataPath.clear();
}

// Reads the stored options, changes only the widgets' state and writes them back, so the other
// options survive.
void SimulatorWidget::saveState()
{
  SimulatorOptions options = g.profile[m_radioProfileId].simulatorOptions();
  saveRadioWidgetsState(options.radioWidgetsState);
  g.profile[m_radioProfileId].simulatorOptions(options);
}

void SimulatorWidget::setUiAreaStyle(const QString & style)
{
  setStyleSheet(style);
}

void SimulatorWidget::captureScreenshot(bool)
{
  if (m_radioUiWidget)
    m_radioUiWidget->captureScreenshot();
}

QVector<QPair<QString, QString>> SimulatorWidget::getKeymapHelp() const
{
  return m_keymapHelp;
}

// Needs the startup data set beforehand. Clearing m_shutDown lets the next shutdown() do its work
// again after a restart.
void SimulatorWidget::start()
{
  m_shutDown = false;
  emit simulatorInit();
  setupRadioWidgets();
  restoreRadioWidgetsState();
  const bool tests = !(m_flags & SIMU_FLAG_SKIP_TESTS);
  if (!m_startupData.isEmpty()) {
    if (m_startupFromFile) {
      // The signal carries a bare pointer into m_startupData, so the array must stay unchanged
      // until the simulator has read it.
      emit simulatorStart(m_startupData.constData(), tests);
    }
    else {
      // The image has to arrive before the start signal; the null pointer then says that no file
      // is named.
      emit simulatorSetData(m_startupData);
      emit simulatorStart(nullptr, tests);
    }
  }
  else {
    emit simulatorStart(nullptr, tests);
  }
}

void SimulatorWidget::stop()
{
  // The plug-in stops in its own thread; this waits without an event loop, whose events could close the
  // window and delete this widget while it waits.
  emit simulatorStop();
  QElapsedTimer wait;
  wait.start();
  while (m_simulator->isRunning()) {
    if (wait.elapsed() > 2000) {
      const QString error("Timeout while trying to stop simulation!");
      if (m_destroying)
        qWarning().noquote() << "Radio firmware error:" << error;
      else
        QTimer::singleShot(0, this, [this, error]() { onSimulatorError(error); });
      break;
    }
    QThread::msleep(5);
  }
  // Reads the data back if the simulator has stopped; after a timeout it is still running, and
  // m_startupData keeps its former content.
  onSimulatorStopped();
}

// Stopping comes first because it may refresh m_startupData, which is then loaded again. The
// widgets' state is saved before start() restores it.
void SimulatorWidget::restart()
{
  stop();
  saveState();
  setStartupData(m_startupData, m_startupFromFile);
  start();
}

// Does its work once per start. The order matters: stop() fetches the data, saveTempData() writes
// it out, and only then may the temporary folder go.
void SimulatorWidget::shutdown()
{
  if (m_shutDown)
    return;
  m_shutDown = true;
  stop();
  saveState();
  if (m_saveTempRadioData)
    saveTempData();
  if (m_deleteTempRadioData)
    deleteTempData();
}

// Detects a simulator that has fallen silent. With a check every 6 seconds, a last beat 0.5 s
// after one check shows 5.5 s at the next and passes, then 11.5 s at the following one and is
// reported.
void SimulatorWidget::onTimerEvent()
{
  if (m_heartbeat.isValid() && m_heartbeat.elapsed() > m_timer.interval()) {
    // Stops the timer before the message appears, so the same silence is not reported again.
    onSimulatorStopped();
    onSimulatorError("Heartbeat timeout!");
  }
}

void SimulatorWidget::onSimulatorStarted()
{
  m_heartbeat.start();
  m_timer.start();
}

void SimulatorWidget::onSimulatorStopped()
{
  m_timer.stop();
  m_heartbeat.invalidate();
  // The image is read only when the simulator no longer runs, and only if the data is to be saved.
  // It replaces whatever m_startupData held, and the buffer is sized for the board first.
  if (!m_simulator->isRunning() && m_saveTempRadioData) {
    m_startupData.fill(0, Boards::getEEpromSize(m_board));
    m_simulator->readRadioData(m_startupData);
  }
}

void SimulatorWidget::onSimulatorHeartbeat(int loops, qlonglong timestamp)
{
  // Restarts the silence measurement that onTimerEvent() checks; the loop count and timestamp are
  // not used.
  m_heartbeat.start();
}

void SimulatorWidget::onPhaseChanged(int phase, const QString & name)
{
  // Phase 1 named Cruise adds " - Flight Mode Cruise (#1)" to the base title.
  setWindowTitle(m_windowTitle + tr(" - Flight Mode %1 (#%2)").arg(name).arg(phase));
}

void SimulatorWidget::onSimulatorError(const QString & error)
{
  ShellPrompts::critical(this, m_windowTitle,
                         tr("Radio firmware error: %1").arg(error.isEmpty() ? "Unknown reason" : error));
}

// Mouse and wheel events reaching this widget are handed to the radio face unchanged, so their
// positions stay relative to this widget and not to the face.
void SimulatorWidget::mousePressEvent(QMouseEvent * event)
{
  if (m_radioUiWidget)
    m_radioUiWidget->mousePressEvent(event);
}

void SimulatorWidget::mouseReleaseEvent(QMouseEvent * event)
{
  if (m_radioUiWidget)
    m_radioUiWidget->mouseReleaseEvent(event);
}

void SimulatorWidget::wheelEvent(QWheelEvent * event)
{
  if (m_radioUiWidget)
    m_radioUiWidget->wheelEvent(event);
}
