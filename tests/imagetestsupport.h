#pragma once

#include <QImage>
#include <QSet>
#include <QtTest>

// A 400x300 colour picture, no two neighbours alike: red follows x, green y, blue xStep * x + y.
inline QImage colourTestPicture(int xStep)
{
  QImage colour(400, 300, QImage::Format_RGB32);
  for (int y = 0; y < colour.height(); y++)
    for (int x = 0; x < colour.width(); x++)
      colour.setPixel(x, y, qRgb(x % 256, y % 256, (x * xStep + y) % 256));
  return colour;
}

// Checks that every pixel of the image is a grey and collects the distinct ones.
inline void collectGreys(const QImage & image, QSet<QRgb> & colours)
{
  for (int y = 0; y < image.height(); y++) {
    for (int x = 0; x < image.width(); x++) {
      const QRgb pixel = image.pixel(x, y);
      QCOMPARE(qRed(pixel), qGreen(pixel));
      QCOMPARE(qGreen(pixel), qBlue(pixel));
      colours.insert(pixel);
    }
  }
}
