#pragma once

#include "eeprominterface.h"
#include "firmware.h"
#include "kelvrafirmware.h"
#include "kelvrainterface.h"
#include "radiodata.h"
#include "storage.h"

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTextCodec>
#include <QTest>

#include <csignal>
#include <cstring>

#include <sys/resource.h>

// Process-wide set-up shared by the storage tests: every firmware and storage
// format registered, codec messages collected instead of shown.
namespace StorageTest {

inline QList<EepromMessage>& messages()
{
  static QList<EepromMessage> list;
  return list;
}

inline void initRegistries()
{
  static bool done = false;
  if (done)
    return;
  done = true;
  registerStorageFactories();
  registerKelvraFirmwares();
  setEepromMessageHook([](const EepromMessage& m) { messages().append(m); });
}

inline void cleanupRegistries()
{
  unregisterKelvraFirmwares();
  unregisterStorageFactories();
}

inline Firmware* firmwareFor(Board::Type board)
{
  for (Firmware* firmware : Firmware::getRegisteredFirmwares()) {
    if (firmware->getBoard() == board)
      return firmware;
  }
  return nullptr;
}

inline void selectBoard(Board::Type board)
{
  Firmware::setCurrentVariant(firmwareFor(board));
}

inline KelvraEepromInterface* interfaceFor(Board::Type board)
{
  return static_cast<KelvraEepromInterface*>(firmwareFor(board)->getEEpromInterface());
}

inline const QList<Board::Type>& eepromBoards()
{
  static const QList<Board::Type> boards = {
    Board::BOARD_TYPE_9X, Board::BOARD_TYPE_9X128, Board::BOARD_TYPE_MEGA2560, Board::BOARD_TYPE_TORVEK9X,
    Board::BOARD_TYPE_SKY9X, Board::BOARD_TYPE_9XR_PRO, Board::BOARD_TYPE_AR9X, Board::BOARD_TYPE_X7,
    Board::BOARD_TYPE_X9D, Board::BOARD_TYPE_X9D_PLUS, Board::BOARD_TYPE_X9E, Board::BOARD_TYPE_X_LITE,
  };
  return boards;
}

// The whole file; empty when it cannot be read.
inline QByteArray readAll(const QString& path)
{
  QFile file(path);
  file.open(QFile::ReadOnly);
  return file.readAll();
}

// Writes the whole file; a failure fails the calling test.
inline void writeAll(const QString& path, const QByteArray& data)
{
  QFile file(path);
  QVERIFY(file.open(QFile::WriteOnly));
  QCOMPARE(file.write(data), qint64(data.size()));
}

inline void setText(char* dest, size_t capacity, const char* text)
{
  memset(dest, 0, capacity);
  strncpy(dest, text, capacity - 1);
}

// While it lives, the local 8-bit encoding (file names, model names) is `codec`.
class LocaleCodec
{
  public:
    explicit LocaleCodec(const char* codec) : previous(QTextCodec::codecForLocale())
    {
      QTextCodec::setCodecForLocale(QTextCodec::codecForName(codec));
    }
    ~LocaleCodec() { QTextCodec::setCodecForLocale(previous); }

  private:
    QTextCodec* previous;
};

// While it lives, no file of the process grows past `bytes`: writes beyond fail
// with EFBIG (a full disk, also for root, who is not stopped by permissions).
class FileSizeLimit
{
  public:
    explicit FileSizeLimit(rlim_t bytes)
    {
      previousHandler = std::signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &previous);
      rlimit limit = previous;
      limit.rlim_cur = bytes;
      active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
      setrlimit(RLIMIT_FSIZE, &previous);
      std::signal(SIGXFSZ, previousHandler);
    }
    bool isActive() const { return active; }

  private:
    rlimit previous {};
    void (*previousHandler)(int) = nullptr;
    bool active = false;
};

// A radio of the current board with `count` used models spread over the slotCount.
inline RadioData populatedRadio(int count)
{
  RadioData radio;
  radio.generalSettings.stickMode = 2;
  radio.generalSettings.contrast = 25;
  radio.generalSettings.vBatWarn = 90;
  radio.generalSettings.inactivityTimer = 7;
  for (int i = 0; i < 4; i++) {
    radio.generalSettings.calibMid[i] = 1000 + 10 * i;
    radio.generalSettings.calibSpanNeg[i] = 600 + i;
  }
  const int slotCount = getCurrentFirmware()->getCapability(CAP_MODELS);
  const bool categories = getCurrentFirmware()->getCapability(CAP_MODEL_CATEGORIES) != 0;
  if (categories) {
    radio.categories.append(CategoryData("Planes"));
    radio.categories.append(CategoryData("Gliders"));
  }
  for (int n = 0; n < count; n++) {
    // Leave every third slot empty where the slotCount are fixed.
    const int slot = slotCount ? qMin(slotCount - 1, n + n / 2) : n;
    if (slot >= radio.models.size())
      radio.models.resize(slot + 1);
    ModelData& model = radio.models[slot];
    model.setDefaultValues(slot, radio.generalSettings);
    setText(model.name, sizeof(model.name), qPrintable(QString("M%1").arg(n)));
    setText(model.filename, sizeof(model.filename), qPrintable(QString("model%1.bin").arg(slot + 1)));
    model.outputs[0].min = -10 * (50 + n);  // 0.1 % steps, stored in whole percent
    model.outputs[1].max = 10 * (40 + n);
    model.mixLines[0].weight = 10 + n;
    model.thrTrim = n % 2;
    model.timers[0].val = 120 + n;
    model.flightModes[0].trim[1] = 3 + n;
    setText(model.flightModes[0].name, sizeof(model.flightModes[0].name), "Cruise");
    // The list groups models by category: keep them in category order.
    model.category = categories ? (2 * n) / count : 0;
  }
  return radio;
}

// Sixteen models (the 9X slots) that compress badly: a 2048-byte image cannot hold them.
inline RadioData overfullRadio()
{
  RadioData radio = populatedRadio(16);
  // Incompressible models: a 2048-byte image cannot hold sixteen of them.
  for (int m = 0; m < radio.models.size(); m++) {
    ModelData& model = radio.models[m];
    model.used = true;
    setText(model.name, sizeof(model.name), qPrintable(QString("M%1").arg(m)));
    for (int i = 0; i < PL_MAX_MIXERS; i++) {
      model.mixLines[i].destCh = 1 + (i * 7 + m) % 8;
      model.mixLines[i].weight = 1 + (i * 37 + m * 11) % 99;
      model.mixLines[i].sOffset = (i * 13 + m) % 50;
    }
    for (int i = 0; i < PL_MAX_CHANNELS; i++) {
      model.outputs[i].offset = 1 + (i * 29 + m) % 90;
      model.outputs[i].min = -1 - (i * 17 + m) % 90;
      model.outputs[i].max = 1 + (i * 23 + m) % 90;
      model.outputs[i].ppmCenter = 1 + (i * 5 + m) % 90;
    }
    for (int f = 0; f < PL_MAX_FLIGHT_MODES; f++) {
      for (int t = 0; t < PL_MAX_TRIMS; t++)
        model.flightModes[f].trim[t] = 1 + (f * 31 + t * 7 + m) % 100;
    }
  }
  return radio;
}

// The records as the current board's codec stores them: equal bytes mean equal radios.
// File names are kept by the file formats only, not in an EEPROM image.
inline QList<QByteArray> encodedRecords(const RadioData& radio, bool withFilenames = true)
{
  QList<QByteArray> records;
  QByteArray data;
  writeRadioSettingsToByteArray(radio.generalSettings, data);
  records.append(data);
  for (const ModelData& model : radio.models) {
    if (model.isEmpty()) {
      records.append(QByteArray());
      continue;
    }
    writeModelToByteArray(model, data);
    records.append(data + QByteArray(model.name) + "|" + (withFilenames ? QByteArray(model.filename) : QByteArray()));
  }
  while (!records.isEmpty() && records.last().isEmpty())
    records.removeLast();
  return records;
}

}  // namespace StorageTest
