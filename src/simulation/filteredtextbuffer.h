#pragma once

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QMutex>
#include <QBuffer>
#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QRegularExpression>

class QTimer;

// A bounded first-in-first-out byte store: writes append, reads take from the head, and a
// write that would pass the limit first drops the oldest bytes. Writers may be on any thread;
// the announcements (bytesWritten, readyRead) arrive in the thread that owns the device.
class FIFOBufferDevice : public QBuffer
{
    Q_OBJECT

  public:
    explicit FIFOBufferDevice(QObject* parent = nullptr);

    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool canReadLine() const override;

    qint64 getDataBufferMaxSize() const;
    void setDataBufferMaxSize(qint64 size);

    qint64 readLine(char* data, qint64 maxlen);
    QByteArray readLine(qint64 maxlen = 0);

  signals:
    void bufferOverflow(qlonglong len);

  protected:
    qint64 trimData(qint64 len);
    qint64 readData(char* data, qint64 maxlen) override;
    qint64 writeData(const char* data, qint64 len) override;

  private slots:
    void emitWriteSignals();

  private:
    mutable QReadWriteLock m_dataRwLock;
    qint64 m_dataBufferMaxSize = 20480;
    bool m_hasOverflow = false;
    QByteArray m_held;
    QAtomicInteger<qint64> m_writtenSinceSignal {0};
    QAtomicInt m_signalPending {0};
};

// Decides whether a buffer overflow is worth a warning: at most one per `intervalMs`; a length
// of 0 or less (an overflow spell ended) is never one. Thread-safe.
class OverflowReport
{
  public:
    explicit OverflowReport(qint64 intervalMs) : intervalMs(intervalMs) {}
    bool due(qint64 len);

  private:
    QMutex mutex;
    QElapsedTimer timer;
    const qint64 intervalMs;
};

// A FIFO whose held bytes are the filtered output: with the line filter on, written text
// waits in an input FIFO until whole lines are held, and each line passes a regular expression.
class FilteredTextBuffer : public FIFOBufferDevice
{
    Q_OBJECT

  public:
    explicit FilteredTextBuffer(QObject* parent = nullptr);
    ~FilteredTextBuffer();

    qint64 getInputBufferMaxSize() const { return m_inputBufferMaxSize; }
    uint getInputBufferTimeout() const { return m_inputBufferTimeout; }

  public slots:
    void setInputBufferMaxSize(qlonglong size);
    void setInputBufferTimeout(uint ms);
    void setLineFilterExpr(const QRegularExpression& expr);
    void setLineFilterEnabled(bool enable);
    void setLineFilterExclusive(bool exclusive);
    void setLineFilter(bool enable, bool exclusive, const QRegularExpression& expr);

  signals:
    void timerStart();
    void timerStop();

  protected:
    qint64 writeData(const char* data, qint64 len) override;
    qint64 writeDataSuper(const char* data, qint64 len);
    void flushInputBuffer();
    void closeInputBuffer();
    bool openInputBuffer();
    void processInputBuffer();
    void onInputBufferWrite(qint64 bytes);
    void onInputBufferOverflow(qint64 len);

  private:
    FIFOBufferDevice* m_inputBuffer;
    QTimer* m_bufferFlushTimer;
    QRegularExpression m_lineFilterExpr;
    qint64 m_inputBufferMaxSize = 5120;
    uint m_inputBufferTimeout = 1500;
    bool m_lineFilterEnabled = false;
    bool m_lineFilterExclusive = false;
    // Serialises the filter settings and the input buffer's open, close, flush and writes.
    QRecursiveMutex m_inputMutex;
};
