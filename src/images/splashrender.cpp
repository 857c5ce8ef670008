// Build tool: draws the pictures of the radio transfer windows: the start-screen
// library (five-digit names under "images/library/") and the radio drive hint (":/images/taranison.png").
// Usage: splashrender OUTDIR

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>

namespace {

// Both ends belong to the range, so {501, 501} is one picture.
struct LibraryRange
{
  int first;
  int last;
};

// The library's picture numbers; 1 to 22 are 212 x 64 grey pictures, the others 128 x 64 black and white.
const LibraryRange libraryRanges[] = {
  {1, 22},     {50, 66},    {100, 106},  {201, 204},  {301, 304},  {401, 404},  {501, 501},
  {10001, 10003}, {10101, 10103}, {10501, 10506}, {10508, 10508}, {10601, 10601}, {10701, 10702}, {10801, 10802},
};

// libraryPicture picks an entry by number % 8, so the list must keep at least eight; 201 gives 1,
// PLINDRAKE.
const char* const titles[] = {"KELVRA", "PLINDRAKE", "READY", "FLY SAFE", "HELI", "GLIDER", "QUAD", "JET"};

// Draws one blade along the x axis and turns the painter by 120 degrees between blades. Pen and
// brush are the caller's; save and restore keep the moved and turned axes from reaching later
// drawing.
void drawPropeller(QPainter& p, const QPointF& centre, qreal radius, qreal angle)
{
  p.save();
  p.translate(centre);
  p.rotate(angle);
  for (int blade = 0; blade < 3; ++blade) {
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(radius * 0.3, -radius * 0.35, radius, -radius * 0.2, radius, 0);
    path.cubicTo(radius, radius * 0.15, radius * 0.3, radius * 0.2, 0, 0);
    p.drawPath(path);
    p.rotate(120);
  }
  p.drawEllipse(QPointF(0, 0), radius * 0.12, radius * 0.12);
  p.restore();
}

// The outline is given in fractions of the box, so it scales with it: nose at the middle of the
// left edge, wing tips on the top and bottom edges, tail at the right.
void drawPlane(QPainter& p, const QRectF& box)
{
  const qreal x = box.x(), y = box.y(), w = box.width(), h = box.height();
  QPolygonF body;
  body << QPointF(x, y + h * 0.5) << QPointF(x + w * 0.15, y + h * 0.4) << QPointF(x + w * 0.45, y + h * 0.4)
       << QPointF(x + w * 0.55, y) << QPointF(x + w * 0.65, y) << QPointF(x + w * 0.6, y + h * 0.4)
       << QPointF(x + w * 0.88, y + h * 0.42) << QPointF(x + w * 0.95, y + h * 0.2) << QPointF(x + w, y + h * 0.2)
       << QPointF(x + w * 0.98, y + h * 0.58) << QPointF(x + w * 0.6, y + h * 0.6) << QPointF(x + w * 0.65, y + h)
       << QPointF(x + w * 0.55, y + h) << QPointF(x + w * 0.45, y + h * 0.6) << QPointF(x + w * 0.15, y + h * 0.6);
  p.drawPolygon(body);
}

// The remainder of the number by 6 selects the shape, so neighbouring pictures differ: 201 leaves
// 3, the hills. The pen and brush set here stay on the painter, and the caller has to set its own
// pen afterwards.
void drawMotif(QPainter& p, int number, const QRectF& box, const QColor& ink)
{
  p.setPen(QPen(ink, 1.5));
  p.setBrush(ink);
  switch (number % 6) {
    case 0:
      drawPropeller(p, box.center(), box.height() / 2, number * 17);
      break;
    case 1:
      drawPlane(p, box);
      break;
    case 2:
      p.setBrush(Qt::NoBrush);
      // Each circle is 5 pixels smaller in radius: a box 52 high gives 26, 21, 16 and 11.
      for (int i = 0; i < 4; ++i)
        p.drawEllipse(box.center(), box.height() / 2 - i * 5, box.height() / 2 - i * 5);
      break;
    case 3: {
      QPolygonF hills;
      hills << box.bottomLeft();
      // Seven points across the width, the odd ones at the top edge, make three peaks; the two
      // bottom corners close the shape.
      for (int i = 0; i <= 6; ++i)
        hills << QPointF(box.left() + box.width() * i / 6, box.top() + (i % 2 ? 0 : box.height() * 0.6));
      hills << box.bottomRight();
      p.drawPolygon(hills);
      break;
    }
    case 4: {
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 ? 0.4 : 1.0) * box.height() / 2;
        // Ten corners, 36 degrees apart, begin straight up at -90 degrees; the odd ones lie at 0.4
        // of the radius and form the notches.
        const qreal a = M_PI / 5 * i - M_PI / 2;
        star << box.center() + QPointF(r * qCos(a), r * qSin(a));
      }
      p.drawPolygon(star);
      break;
    }
    default:
      p.setBrush(Qt::NoBrush);
      // The left ends go down while the right ends go up, so the five lines cross in the centre of
      // the box.
      for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(box.left(), box.top() + i * box.height() / 4),
                   QPointF(box.right(), box.top() + (4 - i) * box.height() / 4));
      break;
  }
}

QImage libraryPicture(int number)
{
  // The kind follows from the number and not from libraryRanges, so this limit must agree with the
  // first range there.
  const bool grey = number <= 22;
  // Number 201 is two pixels lower than the rest; the layout below follows from size and adapts.
  const QSize size(grey ? 212 : 128, number == 201 ? 62 : 64);
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  // Smoothing stays off for the black and white pictures, as it would put grey pixels along the
  // edges of the shapes.
  p.setRenderHint(QPainter::Antialiasing, grey);
  const QColor ink = Qt::black;
  if (grey) {
    QLinearGradient sky(0, 0, size.width(), 0);
    sky.setColorAt(0, QColor(235, 235, 235));
    sky.setColorAt(1, QColor(150, 150, 150));
    p.fillRect(image.rect(), sky);
  }
  p.setPen(QPen(ink, 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel offset centres the one-pixel pen on the outermost pixels, so the frame is
  // neither cut off nor spread over two.
  p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
  const QRectF motif(4, 6, size.height() - 12, size.height() - 12);
  drawMotif(p, number, motif, grey ? QColor(40, 40, 40) : ink);

  QFont font("DejaVu Sans");
  font.setBold(true);
  // For 128 x 64 the motif ends at x = 56, so the text starts at 60 and is 64 wide, leaving 4
  // pixels at the right.
  const QRectF textBox(motif.right() + 4, 6, size.width() - motif.right() - 8, size.height() / 2 - 4);
  const QString title = QString::fromLatin1(titles[number % 8]);
  int pixels = grey ? 18 : 12;
  // Tries smaller sizes until the title fits. The counter drops right after use, so the last size
  // tried is 7, which is kept even if the title is still too wide.
  do {
    font.setPixelSize(pixels--);
  } while (pixels > 6 && QFontMetrics(font).horizontalAdvance(title) > textBox.width());
  p.setFont(font);
  p.setPen(ink);
  p.drawText(textBox, Qt::AlignCenter, title);
  font.setBold(false);
  font.setPixelSize(grey ? 11 : 9);
  p.setFont(font);
  p.drawText(QRectF(textBox.left(), size.height() / 2 + 2, textBox.width(), size.height() / 2 - 8), Qt::AlignCenter,
             QString("No. %1").arg(number, 5, 10, QChar('0')));
  return image;
}

// Paints from back to front: the body first, then screen, sticks, trims and switch over it. The
// left and right halves mirror each other about x = 110, so a moved part needs its partner moved
// too.
QImage radioSwitchedOn()
{
  QImage image(220, 170, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.setBrush(QColor(90, 95, 105));
  p.drawRoundedRect(QRectF(10, 20, 200, 140), 24, 24);
  p.setBrush(QColor(190, 210, 170));
  p.drawRect(QRectF(70, 35, 80, 40));
  p.setBrush(QColor(60, 60, 60));
  p.drawEllipse(QPointF(45, 105), 22, 22);
  p.drawEllipse(QPointF(175, 105), 22, 22);
  p.setBrush(QColor(220, 220, 220));
  p.drawEllipse(QPointF(45, 105), 6, 6);
  p.drawEllipse(QPointF(175, 105), 6, 6);
  // The lower trims, held towards the centre.
  p.setBrush(QColor(240, 160, 30));
  p.drawRoundedRect(QRectF(25, 138, 40, 8), 3, 3);
  p.drawRoundedRect(QRectF(155, 138, 40, 8), 3, 3);
  p.setPen(QPen(QColor(200, 30, 30), 3));
  // Each arrow is a shaft and two short strokes from its tip; the tips at 95 and 125 point at each
  // other.
  p.drawLine(QPointF(70, 150), QPointF(95, 150));
  p.drawLine(QPointF(95, 150), QPointF(88, 144));
  p.drawLine(QPointF(95, 150), QPointF(88, 156));
  p.drawLine(QPointF(150, 150), QPointF(125, 150));
  p.drawLine(QPointF(125, 150), QPointF(132, 144));
  p.drawLine(QPointF(125, 150), QPointF(132, 156));
  // The power switch.
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.setBrush(QColor(60, 180, 60));
  p.drawEllipse(QPointF(110, 115), 8, 8);
  p.setPen(QPen(QColor(60, 180, 60), 2));
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this runs
  // from 30 to 150 degrees, above the switch.
  p.drawArc(QRectF(96, 101, 28, 28), 30 * 16, 120 * 16);
  // The USB wire.
  p.setPen(QPen(QColor(30, 30, 30), 4));
  p.drawLine(QPointF(110, 20), QPointF(110, 2));
  return image;
}

bool save(const QImage& image, const QString& path)
{
  if (!image.save(path, "PNG")) {
    fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

// Returns 2 for wrong usage, 1 when some picture could not be written and 0 otherwise.
int main(int argc, char** argv)
{
  // Needed before fonts are used; it also takes Qt's own options out of argc, so they do not count
  // in the check below.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    fprintf(stderr, "usage: splashrender OUTDIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out + "/images/library");
  bool ok = true;
  for (const LibraryRange& range : libraryRanges) {
    for (int number = range.first; number <= range.last; ++number) {
      // The save runs whatever ok holds, so one failure does not stop the others. Number 50 is
      // written as 00050.png.
      ok &= save(libraryPicture(number),
                 QString("%1/images/library/%2.png").arg(out).arg(number, 5, 10, QChar('0')));
    }
  }
  ok &= save(radioSwitchedOn(), out + "/images/taranison.png");
  return ok ? 0 : 1;
}
