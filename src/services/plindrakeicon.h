#pragma once

#include "lazyiconengine.h"

#include <QIcon>
#include <QVector>

class QImage;
class QPixmap;
class QSize;

QString iconThemeFolder(int theme);

// An icon made of the current theme's images of one name in the sizes 16, 24, 32 and 48 pixels.
// The images are decoded when the icon is first painted.
class PlindrakeIcon : public QIcon
{
  public:
    explicit PlindrakeIcon(const QString & name);
    void addImage(const QString & name, Mode mode = Normal, State state = Off);

  private:
    QVector<LazyIconEngine::Entry> m_entries;
};

// The image as a radio screen of the given size and depth shows it (depth 4: grey levels,
// any other depth: black and white).
QPixmap makePixMap(const QImage & image, const QSize & lcdSize, int lcdDepth);

// Registers the built-in resources of the services library (icons, translations).
void initPlindrakeResources();
