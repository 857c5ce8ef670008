// Stand-in for a firmware simulator plug-in, built once per firmware base id
// (STANDIN_ID) for the tests and screenshot runs. It keeps the host contract:
// a test-pattern display, a heartbeat, the radio image handed back, stick
// inputs echoed as outputs and one trace line per call it receives.
// Faults are switched on by names in PLINDRAKE_STANDIN_FAULTS (comma-separated):
// noheartbeat, stuckrunning, runtimeerror, nocreate, nofactory, nolua, notelemetry, and flood (a thread
// writes trace lines without pause from start to stop).
// Started on an image file it keeps its EEPROM there, as a firmware does: the file is read at
// start and written back at stop when the image changed. A file that does not exist yet is
// "formatted" with the image in the file named by PLINDRAKE_STANDIN_FORMAT, if any.

#include "simulatorinterface.h"

#include <QFile>
#include <QSaveFile>
#include <QIODevice>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {
  // Reads the environment on each call, so a fault can be switched while a simulator exists. Whole
  // names are compared: a space after a comma would prevent a match.
  bool fault(const char * name)
  {
    const QByteArray faults = qgetenv("PLINDRAKE_STANDIN_FAULTS");
    return faults.split(',').contains(QByteArray(name));
  }

  struct LcdFormat
  {
    int width;
    int height;
    int depth;
  };

  // Goes by substrings of the id: kelvra-x9d+ contains "x9" and gets 212x64 with 4 bits, while
  // kelvra-9x does not and falls through to 128x64 with 1 bit.
  LcdFormat lcdFormat()
  {
    const QByteArray id(STANDIN_ID);
    if (id.contains("x10") || id.contains("x12"))
      return {480, 272, 16};
    if (id.contains("x9"))
      return {212, 64, 4};
    return {128, 64, 1};
  }

  // 5x7 digits and the few letters the pattern writes, one byte per column.
  const uint8_t * glyph(char c)
  {
    // Bit 0 of a column is the top row, which is how drawText() reads it. A character found in
    // neither table is drawn as a blank.
    static const uint8_t digits[10][5] = {
      {0x3E, 0x51, 0x49, 0x45, 0x3E}, {0x00, 0x42, 0x7F, 0x40, 0x00}, {0x42, 0x61, 0x51, 0x49, 0x46},
      {0x21, 0x41, 0x45, 0x4B, 0x31}, {0x18, 0x14, 0x12, 0x7F, 0x10}, {0x27, 0x45, 0x45, 0x45, 0x39},
      {0x3C, 0x4A, 0x49, 0x49, 0x30}, {0x01, 0x71, 0x09, 0x05, 0x03}, {0x36, 0x49, 0x49, 0x49, 0x36},
      {0x06, 0x49, 0x49, 0x29, 0x1E}};
    static const struct { char c; uint8_t cols[5]; } letters[] = {
      {'k', {0x7F, 0x10, 0x28, 0x44, 0x00}}, {'e', {0x38, 0x54, 0x54, 0x54, 0x18}},
      {'l', {0x00, 0x41, 0x7F, 0x40, 0x00}}, {'v', {0x1C, 0x20, 0x40, 0x20, 0x1C}},
      {'r', {0x7C, 0x08, 0x04, 0x04, 0x08}}, {'a', {0x20, 0x54, 0x54, 0x54, 0x78}},
      {'x', {0x44, 0x28, 0x10, 0x28, 0x44}}, {'d', {0x38, 0x44, 0x44, 0x48, 0x7F}},
      {'s', {0x48, 0x54, 0x54, 0x54, 0x20}}, {'p', {0x7C, 0x14, 0x14, 0x14, 0x08}},
      {'o', {0x38, 0x44, 0x44, 0x44, 0x38}}, {'i', {0x00, 0x44, 0x7D, 0x40, 0x00}},
      {'t', {0x04, 0x3F, 0x44, 0x40, 0x20}}, {'m', {0x7C, 0x04, 0x18, 0x04, 0x78}},
      {'g', {0x0C, 0x52, 0x52, 0x52, 0x3E}}, {'y', {0x0C, 0x50, 0x50, 0x50, 0x3C}},
      {'+', {0x08, 0x08, 0x3E, 0x08, 0x08}},
      {'-', {0x08, 0x08, 0x08, 0x08, 0x08}}, {':', {0x00, 0x36, 0x36, 0x00, 0x00}}};
    static const uint8_t blank[5] = {0, 0, 0, 0, 0};
    if (c >= '0' && c <= '9')
      return digits[c - '0'];
    for (const auto & letter : letters)
      if (letter.c == c)
        return letter.cols;
    return blank;
  }

  // A run goes from start(), which loads the image and starts the timer, through beat(), which
  // redraws and reports, to stop(), which saves the image. m_mutex guards the image and the device
  // list, which the host may touch from another thread. It is not recursive, so trace() must not
  // be called while it is held.
  class StandinSimulator : public SimulatorInterface
  {
    public:
      StandinSimulator() : m_format(lcdFormat())
      {
        // Colour takes two bytes a pixel: 480 x 272 x 2 = 261120. Otherwise each byte column
        // covers eight rows, times the depth: 8 x 212 x 4 = 6784 bytes, or 8 x 128 = 1024 for one
        // bit.
        const int bytes = m_format.depth >= 8 ? m_format.width * m_format.height * 2
                                              : (m_format.height + 7) / 8 * m_format.width * m_format.depth;
        m_lcd.assign(bytes, 0);
        drawPattern();
      }

      ~StandinSimulator() override
      {
        // The thread uses members of this object, and destroying a std::thread that is still
        // joinable ends the program.
        endFlood();
        delete m_timer;
      }

      void reserved() override {}
      bool isRunning() override { return m_running || fault("stuckrunning"); }

      void readRadioData(QByteArray & data) override
      {
        QMutexLocker lock(&m_mutex);
        // Copies only as much as both sides hold. With a shorter image the rest of the caller's
        // buffer keeps its content; the buffer is never resized.
        std::memcpy(data.data(), m_eeprom.constData(), std::min<size_t>(data.size(), m_eeprom.size()));
      }

      uint8_t * getLcd() override { return m_lcd.data(); }
      uint8_t getSensorInstance(uint16_t id, uint8_t defaultValue) override { return defaultValue; }
      uint16_t getSensorRatio(uint16_t id) override { return 0; }

      int getCapability(SimulatorCapability cap) override
      {
        if (cap == SIMU_CAP_LUA)
          return fault("nolua") ? 0 : 1;
        if (cap == SIMU_CAP_TELEMETRY)
          return fault("notelemetry") ? 0 : 1;
        return 0;
      }

      void init() override { trace("INIT"); }

      void start(const char * filename, bool tests) override
      {
        trace(QStringLiteral("START %1 tests=%2").arg(filename ? QString::fromLocal8Bit(filename) : "-").arg(tests));
        // Forgets the file of an earlier run, so a later start without a file cannot write to it
        // at stop.
        m_imageFile.clear();
        m_imageAtStart.clear();
        if (filename) {
          m_imageFile = QString::fromLocal8Bit(filename);
          QFile file(m_imageFile);
          QFile format(QString::fromLocal8Bit(qgetenv("PLINDRAKE_STANDIN_FORMAT")));
          QMutexLocker lock(&m_mutex);
          // Recording the file's content as m_imageAtStart is what lets an unchanged image go
          // unsaved. The format branch leaves it empty on purpose of the comparison in
          // saveImage(): a freshly formatted image counts as changed and creates the file at stop.
          if (file.open(QIODevice::ReadOnly))
            m_eeprom = m_imageAtStart = file.readAll();
          else if (!file.exists() && !format.fileName().isEmpty() && format.open(QIODevice::ReadOnly))
            m_eeprom = format.readAll();
        }
        m_running = true;
        if (!fault("noheartbeat")) {
          // Created at the first start rather than in the constructor, because a QTimer belongs to
          // the thread that creates it and the host may move the simulator to a worker thread in
          // between. Later starts reuse it.
          if (!m_timer) {
            m_timer = new QTimer();
            m_timer->setInterval(500);
            QObject::connect(m_timer, &QTimer::timeout, this, [this]() { beat(); });
          }
          m_timer->start();
        }
        // The joinable() test keeps a second start from assigning over a running thread, which
        // would end the program. The flag must be set before the thread begins, or its loop could
        // finish at once.
        if (fault("flood") && !m_flood.joinable()) {
          m_flooding = true;
          m_flood = std::thread([this]() {
            for (int line = 0; m_flooding; ++line)
              trace(QStringLiteral("FLOOD %1 ").arg(line) + QString(80, 'x'));
          });
        }
        // Sent only after the running flag is set, so a slot that asks isRunning() gets true.
        emit started();
        emit phaseChanged(0, QString::fromLatin1("FM0"));
        emit trimRangeChange(6, -125, 125);
        emit lcdChange(true);
        if (fault("runtimeerror"))
          emit runtimeError(QString::fromLatin1("stand-in fault"));
      }

      void stop() override
      {
        // Joined before the STOP line is written, so no FLOOD line can follow it.
        endFlood();
        trace("STOP");
        if (m_timer)
          m_timer->stop();
        // Saved before the flag drops and stopped() is sent, so whoever waits for either finds the
        // file already written.
        saveImage();
        m_running = false;
        emit stopped();
      }

      void setSdPath(QString sdPath, QString settingsPath) override
      {
        trace(QStringLiteral("SDPATH %1 %2").arg(sdPath.isEmpty() ? "-" : sdPath, settingsPath.isEmpty() ? "-" : settingsPath));
      }

      void setVolumeGain(int value) override { trace(QStringLiteral("VOLUME %1").arg(value)); }

      void setRadioData(QByteArray data) override
      {
        // Traced before locking, since trace() takes the same mutex and would block forever.
        trace(QStringLiteral("DATA %1").arg(data.size()));
        QMutexLocker lock(&m_mutex);
        m_eeprom = data;
      }

      void setAnalogValue(uint8_t index, int16_t value) override {}
      void setKey(uint8_t key, bool state) override {}
      void setSwitch(uint8_t swtch, int8_t state) override {}
      void setTrim(unsigned int idx, int value) override {}
      void setTrimSwitch(uint8_t trim, bool state) override {}

      void setTrainerInput(unsigned int inputNumber, int16_t value) override
      {
        trace(QStringLiteral("TRAINER %1 %2").arg(inputNumber).arg(value));
      }

      void setInputValue(int type, uint8_t index, int16_t value) override
      {
        trace(QStringLiteral("INPUT %1 %2 %3").arg(type).arg(index).arg(value));
        if (type == SIMU_INPUT_STICK) {
          emit channelOutValueChange(index, value, 1024);
          emit channelMixValueChange(index, value, 1024);
        }
        else if (type == SIMU_INPUT_TRIM_SWITCH && value && index < 12) {
          // Switches come in pairs, the even one lowering and the odd one raising: index 5 moves
          // trim 2 up by one. Indexes below 12 keep within the six trims, and a release (value 0)
          // does nothing. At a limit the unchanged value is still reported.
          const int trim = index / 2;
          m_trims[trim] = qBound(-125, m_trims[trim] + (index % 2 ? 1 : -1), 125);
          emit trimValueChange(trim, m_trims[trim]);
        }
      }

      void rotaryEncoderEvent(int steps) override { trace(QStringLiteral("ROTENC %1").arg(steps)); }
      void setTrainerTimeout(uint16_t ms) override { trace(QStringLiteral("TRAINERTIMEOUT %1").arg(ms)); }

      void sendTelemetry(QByteArray data) override
      {
        QString line = QStringLiteral("TELEM");
        for (char byte : data)
          line += QStringLiteral(" %1").arg(uint8_t(byte), 2, 16, QChar('0')).toUpper();
        trace(line);
      }

      void setLuaStateReloadPermanentScripts() override { trace("LUARELOAD"); }

      void addTracebackDevice(QIODevice * device) override
      {
        QMutexLocker lock(&m_mutex);
        // Null is ignored, and so is a repeated device, which would otherwise receive each line
        // twice.
        if (device && !m_devices.contains(device))
          m_devices.append(device);
      }

      void removeTracebackDevice(QIODevice * device) override
      {
        // trace() writes under this mutex, so once this returns no write to the device is in
        // progress and its owner may destroy it.
        QMutexLocker lock(&m_mutex);
        m_devices.removeAll(device);
      }

    private:
      // Harmless when no flood is running. Must not be called with m_mutex held: the thread may be
      // waiting for it in trace(), and the join would never end.
      void endFlood()
      {
        m_flooding = false;
        if (m_flood.joinable())
          m_flood.join();
      }

      void saveImage()
      {
        QByteArray image;
        {
          // A copy is taken in a block of its own so that the lock is released before the file
          // work and the trace() call below.
          QMutexLocker lock(&m_mutex);
          image = m_eeprom;
        }
        if (m_imageFile.isEmpty() || image.isEmpty() || image == m_imageAtStart)
          return;
        // QSaveFile replaces the target only on commit, so a failed write leaves the old file as
        // it was. After a success the saved image becomes the new reference, and a second stop
        // writes nothing.
        QSaveFile file(m_imageFile);
        const bool saved = file.open(QIODevice::WriteOnly) && file.write(image) == image.size() && file.commit();
        trace(QStringLiteral("SAVE %1 %2").arg(m_imageFile).arg(saved ? "ok" : "failed"));
        if (saved)
          m_imageAtStart = image;
      }

      void trace(const QString & line)
      {
        const QByteArray text = line.toLocal8Bit() + '\n';
        // Held across the writes, so lines from the flood thread and from other calls do not mix
        // and the list cannot change under the loop.
        QMutexLocker lock(&m_mutex);
        for (QIODevice * device : qAsConst(m_devices))
          device->write(text);
      }

      void beat()
      {
        ++m_loops;
        drawPattern();
        // The second value is the run time in milliseconds, 1500 at the third beat, and is tied to
        // the timer interval set in start(). m_loops is not reset by a new start, so both go on
        // counting.
        emit heartbeat(m_loops, qlonglong(m_loops) * 500);
        emit lcdChange(true);
      }

      void setPixel(int x, int y, int level)
      {
        // Points outside are dropped, so text may run over the edge without writing past the
        // buffer.
        if (x < 0 || y < 0 || x >= m_format.width || y >= m_format.height)
          return;
        const int w = m_format.width;
        if (m_format.depth == 1) {
          // Eight rows share a byte, lowest bit on top: at width 128, x=3, y=10 is bit 2 of byte
          // 131.
          uint8_t & byte = m_lcd[(y / 8) * w + x];
          byte = level ? (byte | (1 << (y % 8))) : (byte & ~(1 << (y % 8)));
        }
        else if (m_format.depth == 4) {
          // Two rows share a byte, the odd one in the high half: at width 212, x=3, y=5 is the
          // high half of byte 427.
          uint8_t & byte = m_lcd[(y / 2) * w + x];
          byte = (y & 1) ? ((byte & 0x0F) | (level << 4)) : ((byte & 0xF0) | (level & 0x0F));
        }
        else {
          reinterpret_cast<uint16_t *>(m_lcd.data())[y * w + x] = uint16_t(level);
        }
      }

      void drawText(int x, int y, const QByteArray & text, int level, int scale)
      {
        for (char c : text) {
          const uint8_t * cols = glyph(c);
          for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 7; ++row)
              if (cols[col] & (1 << row))
                for (int sx = 0; sx < scale; ++sx)
                  for (int sy = 0; sy < scale; ++sy)
                    setPixel(x + col * scale + sx, y + row * scale + sy, level);
          // Five columns and one of spacing, so a character advances 6 pixels, or 18 at scale 3.
          // Only set bits are drawn and the background shows through.
          x += 6 * scale;
        }
      }

      void drawPattern()
      {
        // Needed on each redraw because text never clears pixels; the old loop count would remain
        // under the new one. Frame and text come last, to lie on top of the pattern.
        std::fill(m_lcd.begin(), m_lcd.end(), 0);
        const int w = m_format.width;
        const int h = m_format.height;
        const bool colour = m_format.depth == 16;
        const int ink = colour ? 0xFFFF : (m_format.depth == 4 ? 15 : 1);
        if (colour) {
          static const uint16_t bars[] = {0xFFFF, 0xFFE0, 0x07FF, 0x07E0, 0xF81F, 0xF800, 0x001F, 0x0000};
          // The lower half shows eight bars of equal width: at 480 pixels each is 60 wide, and
          // x=479 gives index 7, the last.
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
              setPixel(x, y, y >= h / 2 ? bars[x * 8 / w] : 0x18E3);
        }
        else if (m_format.depth == 4) {
          // A ramp through all 16 levels: at width 212 each level is 13 pixels wide, from 0 at x=2
          // to 15 at x=209.
          for (int y = h - 16; y < h - 2; ++y)
            for (int x = 2; x < w - 2; ++x)
              setPixel(x, y, (x - 2) * 16 / (w - 4));
        }
        for (int x = 0; x < w; ++x) {
          setPixel(x, 0, ink);
          setPixel(x, h - 1, ink);
        }
        for (int y = 0; y < h; ++y) {
          setPixel(0, y, ink);
          setPixel(w - 1, y, ink);
        }
        const int scale = colour ? 3 : 1;
        drawText(4, 4, QByteArray(STANDIN_ID), ink, scale);
        drawText(4, 4 + 10 * scale, "loop:" + QByteArray::number(m_loops), ink, scale);
      }

      LcdFormat m_format;
      std::vector<uint8_t> m_lcd;
      QByteArray m_eeprom;
      QString m_imageFile;
      // The content last read from or saved to the image file; empty if there has been none in
      // this run.
      QByteArray m_imageAtStart;
      QList<QIODevice *> m_devices;
      QMutex m_mutex;
      QTimer * m_timer = nullptr;
      // Atomic because the flags may be read in one thread while another changes them, as the
      // flood loop does.
      std::atomic<bool> m_running {false};
      std::atomic<bool> m_flooding {false};
      std::thread m_flood;
      int m_loops = 0;
      int m_trims[6] = {0, 0, 0, 0, 0, 0};
  };

  class StandinFactory : public SimulatorPluginFactory
  {
    public:
      QString name() override { return QStringLiteral(STANDIN_ID); }  // text inside the library, as real plug-ins do
      void reserved() override {}
      SimulatorInterface * create() override { return fault("nocreate") ? nullptr : new StandinSimulator(); }
  };
}

// C linkage keeps the exported name unmangled, so that it can be looked up in the library by that
// name. Each call makes a new factory, or returns null under the nofactory fault.
extern "C" Q_DECL_EXPORT SimulatorPluginFactory * registerSimu()
{
  return fault("nofactory") ? nullptr : new StandinFactory();
}
