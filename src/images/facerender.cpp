// Build tool: renders the radio face drawings into the pictures the faces show.
// Usage: facerender --out DIR --svgdir DIR --manifest FILE
// Each manifest line: OUTPUT.png DRAWING.svg WIDTH HEIGHT [press=ID] [colour=#FROM:#TO]
// press=ID draws the key whose group has that id in the pressed colour; colour= replaces a colour.

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {
  const char * const pressedColour = "#f4a11d";

  // The drawing with the fill of the element `id` replaced; empty when there is no such element.
  QByteArray pressKey(const QByteArray & svg, const QByteArray & id)
  {
    const int at = svg.indexOf("id=\"" + id + "\"");
    if (at < 0)
      return QByteArray();
    const int tagEnd = svg.indexOf('>', at);
    const int fill = svg.indexOf("fill=\"", at);
    if (fill < 0 || fill > tagEnd)
      return QByteArray();
    const int valueStart = fill + 6;
    const int valueEnd = svg.indexOf('"', valueStart);
    QByteArray result = svg;
    result.replace(valueStart, valueEnd - valueStart, pressedColour);
    return result;
  }
}

int main(int argc, char ** argv)
{
  QGuiApplication app(argc, argv);  // the labels need fonts
  QString outDir, svgDir, manifest;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--out")
      outDir = args[i + 1];
    else if (args[i] == "--svgdir")
      svgDir = args[i + 1];
    else if (args[i] == "--manifest")
      manifest = args[i + 1];
  }
  QFile list(manifest);
  if (outDir.isEmpty() || svgDir.isEmpty() || !list.open(QIODevice::ReadOnly | QIODevice::Text)) {
    fprintf(stderr, "usage: facerender --out DIR --svgdir DIR --manifest FILE\n");
    return 1;
  }
  QTextStream lines(&list);
  int lineNumber = 0;
  while (!lines.atEnd()) {
    const QString line = lines.readLine().trimmed();
    ++lineNumber;
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
    if (parts.size() < 4) {
      fprintf(stderr, "%s:%d: bad line\n", qPrintable(manifest), lineNumber);
      return 1;
    }
    QFile file(svgDir + "/" + parts[1]);
    if (!file.open(QIODevice::ReadOnly)) {
      fprintf(stderr, "%s:%d: cannot read %s\n", qPrintable(manifest), lineNumber, qPrintable(file.fileName()));
      return 1;
    }
    QByteArray svg = file.readAll();
    for (const QString & option : parts.mid(4)) {
      if (option.startsWith("press=")) {
        svg = pressKey(svg, option.mid(6).toUtf8());
      }
      else if (option.startsWith("colour=")) {
        const QStringList colours = option.mid(7).split(':');
        if (colours.size() == 2)
          svg.replace(colours[0].toUtf8(), colours[1].toUtf8());
      }
      if (svg.isEmpty()) {
        fprintf(stderr, "%s:%d: no element for %s\n", qPrintable(manifest), lineNumber, qPrintable(option));
        return 1;
      }
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
      fprintf(stderr, "%s:%d: invalid drawing\n", qPrintable(manifest), lineNumber);
      return 1;
    }
    QImage image(parts[2].toInt(), parts[3].toInt(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    const QString out = outDir + "/" + parts[0];
    QDir().mkpath(QFileInfo(out).path());
    if (!image.save(out, "PNG")) {
      fprintf(stderr, "cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
