/*
 * Keeps a private copy of a display buffer and paints it as colour, 16-level or one-bit pixels.
 * setData fixes the format and allocates the copy; each onLcdChanged call then refreshes it and
 * either repaints or schedules a repaint. Painting and screenshots share doPaint and read only the
 * copy, so they do not depend on what the source buffer holds at that moment.
 */
#include "lcdwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cstring>

namespace {
  // Milliseconds between repaints, which limits them to about 60 per second.
  const int redrawInterval = 16;
}

LcdWidget::LcdWidget(QWidget * parent) : QWidget(parent), m_unlitColor(198, 208, 199, 255)
{
  m_pendingRedraw.setSingleShot(true);
  connect(&m_pendingRedraw, &QTimer::timeout, this, [this]() {
    // The delayed repaint also restarts the clock, so the next change is measured from it.
    m_redrawTimer.start();
    update();
  });
}

LcdWidget::~LcdWidget()
{
  delete[] m_lcdCopy;
}

void LcdWidget::setData(unsigned char * buf, int width, int height, int depth)
{
  // Only the pointer is kept, so the buffer must stay valid for as long as onLcdChanged may be
  // called.
  m_lcdBuf = buf;
  m_lcdWidth = width;
  m_lcdHeight = height;
  m_lcdDepth = depth;
  // Deep formats use whole bytes per pixel, so 12 bits take 2 bytes. Shallow ones pack rows in
  // groups of eight: 128 x 64 at depth 1 needs 8 * 128 = 1024 bytes, and 212 x 64 at depth 4 needs
  // 6784.
  if (depth >= 8)
    m_lcdSize = width * height * ((depth + 7) / 8);
  else
    m_lcdSize = (height + 7) / 8 * width * depth;
  delete[] m_lcdCopy;
  // The brackets zero the copy, so a paint before the first change reads defined data.
  m_lcdCopy = new unsigned char[m_lcdSize]();
}

void LcdWidget::onLcdChanged(bool light)
{
  m_lightEnable = light;
  if (!m_lcdBuf || !m_lcdCopy)
    return;
  // Copies even when no repaint follows at once, so that a pending repaint shows the newest
  // content. With 10 ms gone since the last repaint it waits 6 more, and further changes do not
  // postpone it.
  std::memcpy(m_lcdCopy, m_lcdBuf, m_lcdSize);
  if (!m_redrawTimer.isValid() || m_redrawTimer.elapsed() > redrawInterval) {
    m_pendingRedraw.stop();
    update();
    m_redrawTimer.start();
  }
  else if (!m_pendingRedraw.isActive()) {
    // The last change is always shown: once the interval has passed.
    m_pendingRedraw.start(qMax<qint64>(0, redrawInterval - m_redrawTimer.elapsed()));
  }
}

void LcdWidget::makeScreenshot(const QString & fileName)
{
  // Must agree with doPaint, which draws the 12 and 16 bit formats at single size and the others
  // doubled.
  QPixmap buffer = m_lcdDepth > 11 ? QPixmap(m_lcdWidth, m_lcdHeight) : QPixmap(2 * m_lcdWidth, 2 * m_lcdHeight);
  QPainter p(&buffer);
  doPaint(p);
  // Painting has to end before the pixmap is copied or saved.
  p.end();
  if (fileName.isEmpty()) {
    QApplication::clipboard()->setPixmap(buffer);
    qInfo() << "Screenshot saved to clipboard";
  }
  else if (buffer.toImage().save(fileName)) {
    qInfo() << "Screenshot saved to:" << fileName;
  }
  else {
    qWarning() << "Screenshot could not be saved to:" << fileName;
  }
}

void LcdWidget::doPaint(QPainter & p)
{
  if (!m_lcdCopy)
    return;
  const int w = m_lcdWidth;
  const int h = m_lcdHeight;
  if (m_lcdDepth == 16 || m_lcdDepth == 12) {
    // One screen pixel per display pixel, written into an image and drawn at once.
    const quint16 * pixels = reinterpret_cast<const quint16 *>(m_lcdCopy);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
      QRgb * line = reinterpret_cast<QRgb *>(image.scanLine(y));
      for (int x = 0; x < w; ++x) {
        // Colour pixels lie row by row. Each channel is stretched to 0..255: at depth 12, 0x0F80
        // gives red 15 * 17 = 255, green 8 * 17 = 136 and blue 0.
        const quint16 z = pixels[y * w + x];
        if (m_lcdDepth == 16)
          line[x] = qRgb(((z & 0xF800) >> 11) * 255 / 31, ((z & 0x07E0) >> 5) * 255 / 63, (z & 0x001F) * 255 / 31);
        else
          line[x] = qRgb(((z >> 8) & 0x0F) * 17, ((z >> 4) & 0x0F) * 17, (z & 0x0F) * 17);
      }
    }
    p.drawImage(0, 0, image);
    return;
  }

  // Each display pixel is a 2 x 2 square: drawn into an image of the display's size, then doubled.
  const QColor bg = m_lightEnable ? m_bgColor : m_unlitColor;
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(bg);
  // Fades from the background at level 0 to black at 15. A red of 198 becomes 198 - 66 = 132 at
  // level 5.
  QRgb levels[16];
  for (int level = 0; level < 16; ++level)
    levels[level] = qRgb(bg.red() - bg.red() * level / 15, bg.green() - bg.green() * level / 15,
                         bg.blue() - bg.blue() * level / 15);
  for (int y = 0; y < h; ++y) {
    QRgb * line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      if (m_lcdDepth == 4) {
        // One byte holds two rows of a column, the even row in the low half. Rows 4 and 5 both
        // read byte row 2, and row 5 takes the high half.
        const unsigned char byte = m_lcdCopy[(4 * y / 8) * w + x];
        const int level = (y & 1) ? (byte >> 4) : (byte & 0x0F);
        if (level)
          line[x] = levels[level];
      }
      else if (m_lcdCopy[(y / 8) * w + x] & (1 << (y % 8))) {
        // In one-bit data a byte covers eight rows, lowest bit on top: y = 10 is bit 2 of byte row
        // 1.
        line[x] = qRgb(0, 0, 0);
      }
    }
  }
  p.drawImage(QRect(0, 0, 2 * w, 2 * h), image);
}

void LcdWidget::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  doPaint(p);
}
