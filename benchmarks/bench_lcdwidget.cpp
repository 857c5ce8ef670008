// Paint time of one simulated display frame in each pixel format (a frame must fit well in 16 ms).
#include "lcdwidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void paintFrame(benchmark::State& state, int width, int height, int depth)
{
  // From depth 8 up a pixel takes two bytes. Below that, a byte holds eight pixels of a column and
  // there is one plane per bit of depth, with the height rounded up to whole bytes: 212x64 at
  // depth 4 needs 8 * 212 * 4 = 6784 bytes.
  const int bytes = depth >= 8 ? width * height * 2 : (height + 7) / 8 * width * depth;
  std::vector<unsigned char> buffer(bytes);
  for (int i = 0; i < bytes; ++i)
    buffer[i] = static_cast<unsigned char>(i * 37);
  LcdWidget lcd;
  // The buffer is declared before the widget and so outlives it, which keeps this pointer valid.
  lcd.setData(buffer.data(), width, height, depth);
  lcd.setBackgroundColor(QColor(47, 123, 227));
  lcd.onLcdChanged(true);
  const int scale = depth > 11 ? 1 : 2;
  QImage image(width * scale, height * scale, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    lcd.doPaint(painter);
  }
}

void BM_Mono128x64(benchmark::State& state) { paintFrame(state, 128, 64, 1); }
void BM_Grey212x64(benchmark::State& state) { paintFrame(state, 212, 64, 4); }
void BM_Colour480x272(benchmark::State& state) { paintFrame(state, 480, 272, 16); }

BENCHMARK(BM_Mono128x64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grey212x64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Colour480x272)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
  // Qt reads the platform name while QApplication is constructed, so it must be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
