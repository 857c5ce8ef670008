/*
 * Holds a list of image files and builds a real QIcon from them only when a picture is needed.
 * Painting and pixmap requests go through decoded(), which fills m_icon once from m_entries; from
 * then on addFile() feeds both, so list and icon stay in step. Sizes arrive in device pixels and
 * are divided by the pixel ratio before they reach the inner icon.
 */
#include "lazyiconengine.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

LazyIconEngine::LazyIconEngine(const QVector<Entry> & entries)
{
  for (const Entry & entry : entries)
    addFile(entry.fileName, entry.size, entry.mode, entry.state);
}

QIcon LazyIconEngine::icon(const QString & fileName)
{
  // The QIcon takes ownership of the engine.
  return QIcon(new LazyIconEngine({{fileName, QSize(), QIcon::Normal, QIcon::Off}}));
}

void LazyIconEngine::addFile(const QString & fileName, const QSize & size, QIcon::Mode mode, QIcon::State state)
{
  // Looks only at whether the file exists, which needs no decoding.
  if (fileName.isEmpty() || !QFileInfo::exists(fileName))
    return;
  m_entries.append({fileName, size, mode, state});
  if (m_decoded)
    m_icon.addFile(fileName, size, mode, state);
}

void LazyIconEngine::addPixmap(const QPixmap & pixmap, QIcon::Mode mode, QIcon::State state)
{
  // A pixmap has no file to load later, so it forces decoding and lives in m_icon only, not in
  // entries().
  decoded().addPixmap(pixmap, mode, state);
}

// The icon of the same files, made at the first need. Icons scale for high-density
// screens only with Qt::AA_UseHighDpiPixmaps; the engine is then asked for device pixels
// already, so the decoded icon is asked for the size as it is.
QIcon & LazyIconEngine::decoded()
{
  if (!m_decoded) {
    m_decoded = true;
    for (const Entry & entry : qAsConst(m_entries))
      m_icon.addFile(entry.fileName, entry.size, entry.mode, entry.state);
  }
  return m_icon;
}

namespace {
  qreal iconPixelRatio()
  {
    if (!QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps))
      return 1.0;
    return qApp ? qApp->devicePixelRatio() : 1.0;
  }

  QSize logical(const QSize & size)
  {
    // At ratio 2 a request for 64x64 becomes 32x32, which the inner icon scales up again; without
    // the division the ratio would count twice.
    const qreal ratio = iconPixelRatio();
    return ratio > 1.0 ? size / ratio : size;
  }
}

void LazyIconEngine::paint(QPainter * painter, const QRect & rect, QIcon::Mode mode, QIcon::State state)
{
  painter->drawPixmap(rect, pixmap(rect.size() * iconPixelRatio(), mode, state));
}

QPixmap LazyIconEngine::pixmap(const QSize & size, QIcon::Mode mode, QIcon::State state)
{
  return decoded().pixmap(logical(size), mode, state);
}

QSize LazyIconEngine::actualSize(const QSize & size, QIcon::Mode mode, QIcon::State state)
{
  return decoded().actualSize(logical(size), mode, state);
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
  // A file added without a size has the sizes of its pictures: only decoding tells them.
  QList<QSize> sizes;
  for (const Entry & entry : m_entries) {
    if (m_decoded || !entry.size.isValid())
      return const_cast<LazyIconEngine *>(this)->decoded().availableSizes(mode, state);
    // Sizes given with the entries answer the question without opening a file.
    if (entry.mode == mode && entry.state == state && !entry.size.isEmpty())
      sizes.append(entry.size);
  }
  return sizes;
}

QString LazyIconEngine::key() const
{
  return QStringLiteral("LazyIconEngine");
}

QIconEngine * LazyIconEngine::clone() const
{
  // The copy carries the entries and the decoded state, so a decoded icon is not loaded again.
  return new LazyIconEngine(*this);
}

void LazyIconEngine::virtual_hook(int id, void * data)
{
  switch (id) {
    case QIconEngine::AvailableSizesHook: {
      auto & argument = *reinterpret_cast<QIconEngine::AvailableSizesArgument *>(data);
      argument.sizes = availableSizes(argument.mode, argument.state);
      break;
    }
    // Before decoding, one entry is enough to count as not null, so the question does not trigger
    // the decoding.
    case QIconEngine::IsNullHook:
      *reinterpret_cast<bool *>(data) = m_decoded ? m_icon.isNull() : m_entries.isEmpty();
      break;
    default:
      QIconEngine::virtual_hook(id, data);
  }
}
