/*
 * Buffers text between writers on any thread and a reader, optionally passing it line by line
 * through a regular expression. Without the filter a write goes straight to the outer FIFO; with
 * it, bytes enter the inner FIFO, whose queued signals lead to processInputBuffer, which copies
 * the accepted lines outward. A timer, restarted after writes, pushes out a remainder that gets no
 * line feed. Two locks are at work: m_inputMutex guards the filter state and is taken first,
 * m_dataRwLock guards the bytes of one FIFO.
 */
#include "filteredtextbuffer.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutex>
#include <QTimer>

FIFOBufferDevice::FIFOBufferDevice(QObject* parent) : QBuffer(parent)
{
}

bool FIFOBufferDevice::open(OpenMode mode)
{
  // Reads and writes go straight to the held bytes; the device keeps no read-ahead of its own.
  return QBuffer::open(mode | QIODevice::Unbuffered);
}

qint64 FIFOBufferDevice::bytesAvailable() const
{
  QReadLocker lock(&m_dataRwLock);
  return m_held.size();
}

bool FIFOBufferDevice::canReadLine() const
{
  QReadLocker lock(&m_dataRwLock);
  return m_held.contains('\n');
}

qint64 FIFOBufferDevice::getDataBufferMaxSize() const
{
  return m_dataBufferMaxSize;
}

void FIFOBufferDevice::setDataBufferMaxSize(qint64 size)
{
  QWriteLocker lock(&m_dataRwLock);
  if (size < m_dataBufferMaxSize)
    trimData(m_dataBufferMaxSize - size);
  m_dataBufferMaxSize = size;
}

// Drops up to len of the oldest bytes and returns how many went. Takes no lock: the caller must
// already hold m_dataRwLock for writing, as that lock is not recursive.
qint64 FIFOBufferDevice::trimData(qint64 len)
{
  if (!(openMode() & QIODevice::WriteOnly) || len <= 0)
    return 0;
  const qint64 removed = qMin<qint64>(len, m_held.size());
  m_held.remove(0, int(removed));
  return removed;
}

qint64 FIFOBufferDevice::writeData(const char* data, qint64 len)
{
  if (!(openMode() & QIODevice::WriteOnly))
    return -1;
  {
    QWriteLocker lock(&m_dataRwLock);
    // With a limit of 20480, 20000 bytes held and 1000 arriving, the 520 oldest bytes go first.
    if (m_held.size() + len > m_dataBufferMaxSize) {
      m_hasOverflow = true;
      emit bufferOverflow(trimData(m_held.size() + len - m_dataBufferMaxSize));
    }
    else if (m_hasOverflow) {
      m_hasOverflow = false;
      emit bufferOverflow(0);
    }
    m_held.append(data, int(len));
  }
  m_writtenSinceSignal.fetchAndAddOrdered(len);
  // Only the write that turns the flag from 0 to 1 posts a call, so writes of 10 and 20 bytes made
  // before the event loop runs share one bytesWritten(30).
  if (m_signalPending.testAndSetOrdered(0, 1))
    QMetaObject::invokeMethod(this, "emitWriteSignals", Qt::QueuedConnection);
  return len;
}

void FIFOBufferDevice::emitWriteSignals()
{
  // The flag is cleared before the counter is taken. In the reverse order, a write landing between
  // the two would add its bytes but post nothing, and they would go unannounced until a later
  // write.
  m_signalPending.storeRelease(0);
  const qint64 written = m_writtenSinceSignal.fetchAndStoreOrdered(0);
  emit bytesWritten(written);
  emit readyRead();
}

qint64 FIFOBufferDevice::readData(char* data, qint64 maxlen)
{
  if (!(openMode() & QIODevice::ReadOnly))
    return 0;
  // Does not wait: while another thread has the lock, the read yields 0 bytes and the data stays
  // for a later try.
  if (!m_dataRwLock.tryLockForWrite())
    return 0;
  const qint64 count = qMin<qint64>(maxlen, m_held.size());
  memcpy(data, m_held.constData(), size_t(count));
  trimData(count);
  m_dataRwLock.unlock();
  return count;
}

qint64 FIFOBufferDevice::readLine(char* data, qint64 maxlen)
{
  int lineFeed;
  {
    QReadLocker lock(&m_dataRwLock);
    lineFeed = m_held.indexOf('\n');
  }
  if (lineFeed < 0 || maxlen < 1)
    return 0;
  return readData(data, qMin<qint64>(lineFeed + 1, maxlen));
}

QByteArray FIFOBufferDevice::readLine(qint64 maxlen)
{
  int lineFeed;
  {
    QReadLocker lock(&m_dataRwLock);
    lineFeed = m_held.indexOf('\n');
  }
  if (lineFeed < 0)
    return QByteArray();
  qint64 length = lineFeed + 1;
  if (maxlen > 0)
    length = qMin(length, maxlen);
  QByteArray line(int(length), '\0');
  // readData may give 0 bytes when the lock is busy, so the array is cut to what arrived; an empty
  // result can mean that as well as no full line.
  const qint64 read = qMax<qint64>(readData(line.data(), length), 0);
  line.resize(int(read));
  return line;
}

FilteredTextBuffer::FilteredTextBuffer(QObject* parent) :
  FIFOBufferDevice(parent),
  m_inputBuffer(new FIFOBufferDevice(this)),
  m_bufferFlushTimer(new QTimer(this))
{
  m_bufferFlushTimer->setSingleShot(true);
  setInputBufferMaxSize(5120);
  setInputBufferTimeout(1500);
  connect(m_inputBuffer, &FIFOBufferDevice::readyRead, this, &FilteredTextBuffer::processInputBuffer,
          Qt::QueuedConnection);
  connect(m_inputBuffer, &FIFOBufferDevice::bytesWritten, this, &FilteredTextBuffer::onInputBufferWrite,
          Qt::QueuedConnection);
  // The FIFO emits this while holding its lock; queued delivery runs the handler from the event
  // loop instead of inside the write.
  connect(m_inputBuffer, &FIFOBufferDevice::bufferOverflow, this, &FilteredTextBuffer::onInputBufferOverflow,
          Qt::QueuedConnection);
  connect(m_bufferFlushTimer, &QTimer::timeout, this, &FilteredTextBuffer::processInputBuffer);
  // A QTimer may be started and stopped only in its own thread; going through signals lets writers
  // on other threads reach it by a queued call.
  connect(this, &FilteredTextBuffer::timerStart, m_bufferFlushTimer, QOverload<>::of(&QTimer::start));
  connect(this, &FilteredTextBuffer::timerStop, m_bufferFlushTimer, &QTimer::stop);
}

FilteredTextBuffer::~FilteredTextBuffer()
{
  // The timer's links go first, because closing the input buffer below emits timerStop and the
  // timer is gone by then.
  disconnect(m_bufferFlushTimer, nullptr, this, nullptr);
  disconnect(this, nullptr, m_bufferFlushTimer, nullptr);
  delete m_bufferFlushTimer;
  m_bufferFlushTimer = nullptr;
  {
    QMutexLocker lock(&m_inputMutex);
    closeInputBuffer();
    disconnect(m_inputBuffer, nullptr, this, nullptr);
    delete m_inputBuffer;
    m_inputBuffer = nullptr;
  }
}

void FilteredTextBuffer::setInputBufferMaxSize(qlonglong size)
{
  QMutexLocker lock(&m_inputMutex);
  m_inputBufferMaxSize = size;
  if (m_inputBuffer)
    m_inputBuffer->setDataBufferMaxSize(size);
}

void FilteredTextBuffer::setInputBufferTimeout(uint ms)
{
  m_inputBufferTimeout = ms;
  if (m_bufferFlushTimer)
    m_bufferFlushTimer->setInterval(int(ms));
}

void FilteredTextBuffer::setLineFilterExpr(const QRegularExpression& expr)
{
  QMutexLocker lock(&m_inputMutex);
  if (expr.isValid())
    m_lineFilterExpr = expr;
  else
    setLineFilterEnabled(false);
}

void FilteredTextBuffer::setLineFilterEnabled(bool enable)
{
  QMutexLocker lock(&m_inputMutex);
  // Switching off passes the held text on to the output unfiltered, rather than losing it.
  if (m_lineFilterEnabled && !enable)
    closeInputBuffer();
  m_lineFilterEnabled = enable;
}

void FilteredTextBuffer::setLineFilterExclusive(bool exclusive)
{
  QMutexLocker lock(&m_inputMutex);
  m_lineFilterExclusive = exclusive;
}

void FilteredTextBuffer::setLineFilter(bool enable, bool exclusive, const QRegularExpression& expr)
{
  QMutexLocker lock(&m_inputMutex);
  // The setters take the same mutex again, which the recursive type permits. The expression comes
  // last, so an invalid one overrides enable and leaves the filter off.
  setLineFilterEnabled(enable);
  setLineFilterExclusive(exclusive);
  setLineFilterExpr(expr);
}

qint64 FilteredTextBuffer::writeData(const char* data, qint64 len)
{
  if (!(openMode() & QIODevice::WriteOnly))
    return -1;
  qint64 excess = 0;
  qint64 written;
  {
    QMutexLocker lock(&m_inputMutex);
    if (!m_lineFilterEnabled || !m_inputBuffer || len > m_inputBufferMaxSize ||
        (!m_inputBuffer->isOpen() && !openInputBuffer()))
      return writeDataSuper(data, len);
    const qint64 held = m_inputBuffer->bytesAvailable();
    if (held + len > m_inputBufferMaxSize) {
      // With 5000 of 5120 bytes held and 200 arriving, excess is 80; the 5000 are passed on
      // unfiltered and the 200 start the buffer afresh.
      excess = held + len - m_inputBufferMaxSize;
      flushInputBuffer();
    }
    written = m_inputBuffer->write(data, len);
  }
  // Reported outside the lock: the warning may come back into this buffer from the message handler.
  if (excess > 0)
    onInputBufferOverflow(excess);
  return written;
}

qint64 FilteredTextBuffer::writeDataSuper(const char* data, qint64 len)
{
  if (len == -1)
    len = qstrlen(data);
  return FIFOBufferDevice::writeData(data, len);
}

void FilteredTextBuffer::flushInputBuffer()
{
  QMutexLocker lock(&m_inputMutex);
  emit timerStop();
  if (m_inputBuffer && m_inputBuffer->bytesAvailable() > 0) {
    // Passed on with its real length: a zero byte in the text cuts nothing.
    const QByteArray held = m_inputBuffer->readAll();
    writeDataSuper(held.constData(), held.size());
  }
}

void FilteredTextBuffer::closeInputBuffer()
{
  QMutexLocker lock(&m_inputMutex);
  if (m_inputBuffer && m_inputBuffer->isOpen()) {
    flushInputBuffer();
    m_inputBuffer->close();
  }
}

bool FilteredTextBuffer::openInputBuffer()
{
  QMutexLocker lock(&m_inputMutex);
  if (m_inputBuffer->isOpen())
    closeInputBuffer();
  return m_inputBuffer->open(QIODevice::ReadWrite);
}

void FilteredTextBuffer::processInputBuffer()
{
  const bool fromTimer = m_bufferFlushTimer && sender() == m_bufferFlushTimer;
  QMutexLocker lock(&m_inputMutex);
  if (m_lineFilterEnabled && m_inputBuffer && m_inputBuffer->canReadLine()) {
    emit timerStop();
    while (m_inputBuffer->canReadLine()) {
      const QByteArray line = m_inputBuffer->readLine(0);
      // An empty result here means the FIFO's lock was busy; the timer started below brings the
      // rest back for another try.
      if (line.isEmpty())
        break;
      const bool match = m_lineFilterExpr.match(QString::fromUtf8(line)).hasMatch();
      // Exclusive mode reverses the test: a matching line is kept when the flag is false and
      // dropped when it is true.
      if (match != m_lineFilterExclusive)
        writeDataSuper(line.constData(), line.size());
    }
    if (m_inputBuffer->bytesAvailable() > 0)
      emit timerStart();
  }
  else if (!m_lineFilterEnabled || !m_inputBuffer) {
    closeInputBuffer();
  }
  else if (fromTimer || (m_bufferFlushTimer && m_bufferFlushTimer->remainingTime() == 0)) {
    // No full line is held. The text goes out unfiltered only once the timer has run out, so a
    // line written in pieces has time to be completed.
    flushInputBuffer();
  }
}

// bytesWritten is emitted before readyRead, so the timer is started here first and then stopped by
// processInputBuffer if a full line arrived.
void FilteredTextBuffer::onInputBufferWrite(qint64)
{
  emit timerStart();
}

bool OverflowReport::due(qint64 len)
{
  // The end of an overflow spell (a length of 0) does not re-arm the report: under a flood every
  // write that fits ends one, and a warning per spell would flood the console it is written to.
  if (len <= 0)
    return false;
  QMutexLocker lock(&mutex);
  if (timer.isValid() && timer.elapsed() <= intervalMs)
    return false;
  timer.start();
  return true;
}

void FilteredTextBuffer::onInputBufferOverflow(qint64 len)
{
  // Static, so that all buffers share one warning per interval.
  static OverflowReport report(15000);
  // Warned outside the lock, so that the message handler's own lock cannot deadlock with it.
  if (report.due(len))
    qWarning("Input data buffer overflow by %lld bytes!", len);
}
