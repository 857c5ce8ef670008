/*
 * Builds themed icons from resource paths, converts images to the size and depth of an LCD, and
 * registers the resources. Each addImage() call adds one entry per icon size and replaces the
 * icon's engine with a lazy one over the entries gathered so far.
 */
#include "plindrakeicon.h"

#include "appdata.h"

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace {
  const char * const themeFolders[] = {"classic", "sorvelt", "monowhite", "monochrome", "monoblue"};
  const int defaultTheme = 1;
  const int iconSizes[] = {16, 24, 32, 48};
}

QString iconThemeFolder(int theme)
{
  // An unknown number such as 7 falls back to index 1, "sorvelt".
  if (theme < 0 || theme >= int(sizeof(themeFolders) / sizeof(themeFolders[0])))
    theme = defaultTheme;
  return QString::fromLatin1(themeFolders[theme]);
}

PlindrakeIcon::PlindrakeIcon(const QString & name)
{
  addImage(name);
}

void PlindrakeIcon::addImage(const QString & name, Mode mode, State state)
{
  // The theme is read at this moment; icons already built keep their folder when the setting
  // changes.
  const QString folder = iconThemeFolder(g.theme());
  for (int size : iconSizes)
    m_entries.append({QStringLiteral(":/themes/%1/%2/%3").arg(folder).arg(size).arg(name), QSize(size, size), mode,
                      state});
  QIcon::operator=(QIcon(new LazyIconEngine(m_entries)));
}

QPixmap makePixMap(const QImage & image, const QSize & lcdSize, int lcdDepth)
{
  QImage result = image.scaled(lcdSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (lcdDepth == 4) {
    // The loop reads each pixel as a 32-bit QRgb, so the format must be converted first.
    result = result.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); y++) {
      QRgb * line = reinterpret_cast<QRgb *>(result.scanLine(y));
      for (int x = 0; x < result.width(); x++) {
        const int grey = qGray(line[x]);
        line[x] = qRgb(grey, grey, grey);
      }
    }
  }
  else {
    result = result.convertToFormat(QImage::Format_Mono);
  }
  return QPixmap::fromImage(result);
}

void initPlindrakeResources()
{
  // Resources linked in from a static library need this explicit registration.
  Q_INIT_RESOURCE(plindrake_icons);
  Q_INIT_RESOURCE(plindrake_translations);
}
