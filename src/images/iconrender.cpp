// Build tool: renders the icon drawings into the PNG images of every theme and size.
// Usage: iconrender --out DIR --sizes 16,24,32,48 --theme NAME:INK:ACCENT:PAPER ... --svg FILE ...
//        iconrender --picture FILE.svg OUT.png WIDTH HEIGHT   (one picture in its own colours)
// The drawings use three colours that each theme replaces: ink #204a87, accent #f4a11d, paper #ffffff.
// With --picture WIDTHxHEIGHT instead of sizes and themes, each drawing is rendered as drawn into
// DIR/<name>.png at that size.

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

namespace {
  // The name becomes a folder below themes. Each colour replaces a whole token including its
  // number sign, so a hexadecimal value must bring its own.
  struct Theme
  {
    QString name;
    QString ink;
    QString accent;
    QString paper;
  };

  // Builds the result in a single pass, copying the text between matches and swapping each match.
  // Three replacements in a row would go wrong when themes reuse the tokens: with ink set to
  // #ffffff, a later paper step would repaint the ink as well.
  QByteArray recolour(const QString & svg, const Theme & theme)
  {
    static const QRegularExpression tokens(QStringLiteral("#(204a87|f4a11d|ffffff)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString result;
    int last = 0;
    auto it = tokens.globalMatch(svg);
    while (it.hasNext()) {
      const QRegularExpressionMatch match = it.next();
      result += svg.mid(last, match.capturedStart() - last);
      // The pattern ignores case, so #F4A11D has to be lowered before it is compared.
      const QString token = match.captured(1).toLower();
      result += token == QLatin1String("204a87") ? theme.ink
                : token == QLatin1String("f4a11d") ? theme.accent : theme.paper;
      last = match.capturedEnd();
    }
    result += svg.mid(last);
    return result.toUtf8();
  }

  // Stretches the drawing over the whole target, so one with other proportions than the size comes
  // out distorted. Returns false after reporting a failed write.
  bool renderInto(QSvgRenderer & renderer, const QSize & size, const QString & target)
  {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this fill they would show around the drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    if (image.save(target, "PNG"))
      return true;
    fprintf(stderr, "cannot write %s\n", qPrintable(target));
    return false;
  }

  // Returns the exit code for main and stops at the first failure, leaving the pictures already
  // written. The name drops just the last suffix: sun.v2.svg gives sun.v2.png. Two drawings with
  // the same base name in different folders would write the same file.
  int renderPictures(const QString & outDir, const QSize & size, const QStringList & svgs)
  {
    QDir().mkpath(outDir);
    for (const QString & svgPath : svgs) {
      QSvgRenderer renderer(svgPath);
      if (!renderer.isValid()) {
        fprintf(stderr, "invalid drawing %s\n", qPrintable(svgPath));
        return 1;
      }
      if (!renderInto(renderer, size, outDir + QLatin1Char('/') + QFileInfo(svgPath).completeBaseName() + ".png"))
        return 1;
    }
    return 0;
  }
}

int renderPicture(const QString & svgPath, const QString & target, const QSize & size)
{
  QSvgRenderer renderer(svgPath);
  // The size is empty when a side is zero or less, which includes text that toInt cannot read, as
  // that yields 0.
  if (!renderer.isValid() || size.isEmpty()) {
    fprintf(stderr, "invalid drawing %s\n", qPrintable(svgPath));
    return 1;
  }
  QDir().mkpath(QFileInfo(target).path());
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  if (!image.save(target, "PNG")) {
    fprintf(stderr, "cannot write %s\n", qPrintable(target));
    return 1;
  }
  return 0;
}

int main(int argc, char ** argv)
{
  QGuiApplication app(argc, argv);
  QString outDir;
  QList<int> sizes;
  QList<Theme> themes;
  QStringList svgs;
  QSize picture;

  const QStringList args = app.arguments().mid(1);
  // Exactly five arguments select the single picture; with another count, --picture falls to the
  // loop below and is read as one WIDTHxHEIGHT text.
  if (args.size() == 5 && args[0] == QLatin1String("--picture"))
    return renderPicture(args[1], args[2], QSize(args[3].toInt(), args[4].toInt()));
  QString mode;
  // A switch stays in force until the next one, so several files may follow one --svg. Sizes,
  // themes and drawings add up, while a repeated --out replaces the earlier folder.
  for (const QString & arg : args) {
    if (arg.startsWith(QLatin1String("--"))) {
      mode = arg;
      continue;
    }
    if (mode == QLatin1String("--out")) {
      outDir = arg;
    }
    else if (mode == QLatin1String("--sizes")) {
      for (const QString & size : arg.split(QLatin1Char(',')))
        sizes << size.toInt();
    }
    else if (mode == QLatin1String("--theme")) {
      const QStringList parts = arg.split(QLatin1Char(':'));
      if (parts.size() != 4) {
        fprintf(stderr, "bad theme: %s\n", qPrintable(arg));
        return 1;
      }
      themes << Theme {parts[0], parts[1], parts[2], parts[3]};
    }
    else if (mode == QLatin1String("--svg")) {
      svgs << arg;
    }
    else if (mode == QLatin1String("--picture")) {
      // Text that does not split into two parts leaves picture at its default, an invalid size
      // that counts as empty below.
      const QStringList parts = arg.split(QLatin1Char('x'));
      if (parts.size() == 2)
        picture = QSize(parts[0].toInt(), parts[1].toInt());
    }
  }
  // Checked first, so a usable picture size wins over any sizes and themes given with it.
  if (!outDir.isEmpty() && !picture.isEmpty() && !svgs.isEmpty())
    return renderPictures(outDir, picture, svgs);
  if (outDir.isEmpty() || sizes.isEmpty() || themes.isEmpty() || svgs.isEmpty()) {
    fprintf(stderr, "usage: iconrender --out DIR --sizes 16,24 --theme NAME:INK:ACCENT:PAPER --svg FILE...\n");
    return 1;
  }

  for (const QString & svgPath : svgs) {
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly)) {
      fprintf(stderr, "cannot read %s\n", qPrintable(svgPath));
      return 1;
    }
    const QString svg = QString::fromUtf8(file.readAll());
    const QString name = QFileInfo(svgPath).completeBaseName();
    // Recolours and parses once per theme; the renderer then serves all sizes.
    for (const Theme & theme : themes) {
      QSvgRenderer renderer(recolour(svg, theme));
      if (!renderer.isValid()) {
        fprintf(stderr, "invalid drawing %s\n", qPrintable(svgPath));
        return 1;
      }
      for (int size : sizes) {
        // With out as the folder, theme dark, size 24 and sun.svg, the target is
        // out/themes/dark/24/sun.png.
        const QString folder = QStringLiteral("%1/themes/%2/%3").arg(outDir, theme.name).arg(size);
        QDir().mkpath(folder);
        const QString target = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!renderInto(renderer, QSize(size, size), target))
          return 1;
      }
    }
  }
  return 0;
}
