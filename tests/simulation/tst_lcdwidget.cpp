/*
 * Checks how LcdWidget turns a raw display buffer into pixels, how it saves pictures and when it
 * repaints. A test hands the widget a buffer with setData(), reports new contents with
 * onLcdChanged(), and then reads pixels back from an off-screen image or a grab. The widget still
 * reads the caller's memory after setData(), as the repaint test shows by writing to it later, so
 * each buffer is declared before its widget and outlives it.
 */
#include "lcdwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {
  // A display painted into an image of its on-screen size.
  QImage paint(LcdWidget & lcd, int width, int height)
  {
    QImage image(width, height, QImage::Format_RGB32);
    // White marks whatever doPaint() leaves untouched; the mono and grey tests expect no white
    // pixel.
    image.fill(Qt::white);
    QPainter p(&image);
    lcd.doPaint(p);
    return image;
  }

  // Counts the paint events a widget receives.
  class PaintCounter : public QObject
  {
    public:
      int paints = 0;
      bool eventFilter(QObject *, QEvent * event) override
      {
        if (event->type() == QEvent::Paint)
          ++paints;
        // False passes the event on, so the widget still paints while it is being counted.
        return false;
      }
  };
}

class TestLcdWidget : public QObject
{
    Q_OBJECT

  private slots:
    void bufferSizes_data()
    {
      QTest::addColumn<int>("width");
      QTest::addColumn<int>("height");
      QTest::addColumn<int>("depth");
      QTest::addColumn<int>("size");
      // Shallow pixels share bytes: 128 * 64 / 8 = 1024 and 212 * 64 / 2 = 6784. A 12-bit pixel
      // takes two whole bytes, so 10 * 10 gives 200 and not 150.
      QTest::newRow("mono") << 128 << 64 << 1 << 1024;
      QTest::newRow("grey") << 212 << 64 << 4 << 6784;
      QTest::newRow("colour") << 480 << 272 << 16 << 261120;
      QTest::newRow("12 bits") << 10 << 10 << 12 << 200;
    }

    void bufferSizes()
    {
      QFETCH(int, width);
      QFETCH(int, height);
      QFETCH(int, depth);
      QFETCH(int, size);
      std::vector<unsigned char> buffer(size);
      LcdWidget lcd;
      lcd.setData(buffer.data(), width, height, depth);
      QCOMPARE(lcd.lcdSize(), size);
    }

    void monoPixelsAndBacklight()
    {
      std::vector<unsigned char> buffer(1024);
      // A mono byte is a column of eight pixels with bit 0 at the top. One band of eight rows
      // takes 128 bytes, so byte 128 starts at y = 8.
      buffer[0] = 0x80;    // pixel (0, 7)
      buffer[128] = 0x01;  // pixel (0, 8)
      LcdWidget lcd;
      lcd.setData(buffer.data(), 128, 64, 1);
      lcd.setBackgroundColor(QColor(159, 165, 247));
      lcd.onLcdChanged(false);
      QImage image = paint(lcd, 256, 128);
      // A display pixel covers 2 x 2 image pixels: (0, 7) fills x 0 to 1 and y 14 to 15. The later
      // points (0, 12) and (2, 14) fall in the unlit neighbours (0, 6) and (1, 7).
      QCOMPARE(image.pixelColor(0, 14), QColor(Qt::black));
      QCOMPARE(image.pixelColor(1, 15), QColor(Qt::black));
      QCOMPARE(image.pixelColor(0, 16), QColor(Qt::black));
      QCOMPARE(image.pixelColor(0, 12), QColor(198, 208, 199));
      QCOMPARE(image.pixelColor(2, 14), QColor(198, 208, 199));
      // Only with the light on does the ground take the colour given to setBackgroundColor().
      lcd.onLcdChanged(true);
      image = paint(lcd, 256, 128);
      QCOMPARE(image.pixelColor(100, 100), QColor(159, 165, 247));
    }

    void greyLevels()
    {
      std::vector<unsigned char> buffer(6784);
      // A grey byte holds two pixels of one column, the upper one in the low four bits. Byte 217
      // is 212 + 5, the same column one pair of rows further down.
      buffer[5] = 0x8F;    // (5, 0) level 15, (5, 1) level 8
      buffer[217] = 0x03;  // (5, 2) level 3
      LcdWidget lcd;
      lcd.setData(buffer.data(), 212, 64, 4);
      lcd.setBackgroundColor(QColor(100, 200, 50));
      lcd.onLcdChanged(true);
      const QImage image = paint(lcd, 424, 128);
      QCOMPARE(image.pixelColor(10, 0), QColor(0, 0, 0));
      // Each channel loses level / 15 of the background, and the loss is cut to a whole number: at
      // level 8, 200 * 8 / 15 is 106, which leaves 94.
      QCOMPARE(image.pixelColor(11, 3), QColor(47, 94, 24));
      QCOMPARE(image.pixelColor(10, 4), QColor(100 - 20, 200 - 40, 50 - 10));
      QCOMPARE(image.pixelColor(12, 0), QColor(100, 200, 50));
    }

    void colourPixels_data()
    {
      QTest::addColumn<int>("word");
      QTest::addColumn<QColor>("colour");
      // The words hold 5, 6 and 5 bits of red, green and blue. A full field must widen to 255, not
      // to the 248 that shifting five bits up would give.
      QTest::newRow("red") << 0xF800 << QColor(255, 0, 0);
      QTest::newRow("green") << 0x07E0 << QColor(0, 255, 0);
      QTest::newRow("blue") << 0x001F << QColor(0, 0, 255);
      QTest::newRow("white") << 0xFFFF << QColor(255, 255, 255);
    }

    void colourPixels()
    {
      QFETCH(int, word);
      QFETCH(QColor, colour);
      std::vector<quint16> buffer(480 * 272);
      buffer[3 * 480 + 7] = quint16(word);
      LcdWidget lcd;
      lcd.setData(reinterpret_cast<unsigned char *>(buffer.data()), 480, 272, 16);
      lcd.onLcdChanged(false);
      const QImage image = paint(lcd, 480, 272);
      QCOMPARE(image.pixelColor(7, 3), colour);
      QCOMPARE(image.pixelColor(8, 3), QColor(0, 0, 0));
    }

    void screenshots_data()
    {
      QTest::addColumn<int>("width");
      QTest::addColumn<int>("height");
      QTest::addColumn<int>("depth");
      QTest::addColumn<QSize>("picture");
      QTest::newRow("mono") << 128 << 64 << 1 << QSize(256, 128);
      QTest::newRow("grey") << 212 << 64 << 4 << QSize(424, 128);
      QTest::newRow("colour") << 480 << 272 << 16 << QSize(480, 272);
    }

    void screenshots()
    {
      QFETCH(int, width);
      QFETCH(int, height);
      QFETCH(int, depth);
      QFETCH(QSize, picture);
      // Two bytes a pixel is what the deepest row needs, so the buffer is large enough for all
      // three.
      std::vector<unsigned char> buffer(width * height * 2);
      LcdWidget lcd;
      lcd.setData(buffer.data(), width, height, depth);
      QTemporaryDir dir;
      const QString file = dir.path() + "/shot.png";
      // This has to come before the call that logs. The test fails if the message never arrives,
      // so the report itself is checked too.
      QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Screenshot saved to: .*shot.png"));
      lcd.makeScreenshot(file);
      QCOMPARE(QImage(file).size(), picture);
      QTest::ignoreMessage(QtInfoMsg, "Screenshot saved to clipboard");
      lcd.makeScreenshot(QString());
      QCOMPARE(QApplication::clipboard()->pixmap().size(), picture);
    }

    void failedScreenshotIsAWarning()
    {
      std::vector<unsigned char> buffer(1024);
      LcdWidget lcd;
      lcd.setData(buffer.data(), 128, 64, 1);
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Screenshot could not be saved to: .*/missing/shot.png"));
      lcd.makeScreenshot("/nonexistent-folder/missing/shot.png");
    }

    void lastChangeIsAlwaysPainted()
    {
      std::vector<unsigned char> buffer(1024);
      LcdWidget lcd;
      lcd.resize(256, 128);
      lcd.setData(buffer.data(), 128, 64, 1);
      lcd.show();
      QVERIFY(QTest::qWaitForWindowExposed(&lcd));
      PaintCounter counter;
      // Installed once the window is exposed, so that paints delivered before this point are not
      // counted.
      lcd.installEventFilter(&counter);
      lcd.onLcdChanged(true);
      QTRY_COMPARE(counter.paints, 1);
      buffer[0] = 0xFF;
      lcd.onLcdChanged(true);  // within 16 ms of the repaint: painted once the interval is over
      QTRY_COMPARE_WITH_TIMEOUT(counter.paints, 2, 500);
      // grab() makes the widget paint again, so it has to follow the check of the count.
      const QImage shown = lcd.grab().toImage();
      QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::black));
    }
};

QTEST_MAIN(TestLcdWidget)
#include "tst_lcdwidget.moc"
