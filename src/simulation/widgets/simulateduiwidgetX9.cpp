#include "simulateduiwidgetX9.h"

#include "faceform.h"

namespace {
  using namespace Face;

  const WidgetDef widgets[] = {
    {"leftbuttons", Buttons, 0, 0, 3, 1, {120, 208}, {}, "background:url(:/images/simulator/Taranis/x9l0.png);", true, FixedPolicy},
    {"top", Plain, 0, 1, 1, 1, {424, 38}, {}, "background:url(:/images/simulator/Taranis/x9t0.png)", false, FixedPolicy},
    {"rightbuttons", Buttons, 0, 2, 3, 1, {120, 208}, {}, "background:url(:/images/simulator/Taranis/x9r0.png)", false, FixedPolicy},
    {"lcd", Lcd, 1, 1, 1, 1, {424, 128}, {424, 128}, nullptr, false, FixedPolicy},
    {"bottom", Plain, 2, 1, 1, 1, {424, 42}, {}, "background:url(:/images/simulator/Taranis/x9b0.png)", false, FixedPolicy},
  };

  // Six keys of 46 x 31 in two columns (x 16 and 58) at y 45, 93 and 141.
  const KeyDef keys[] = {
    {Area, 0, {Qt::Key_Up, Qt::Key_PageUp}, "leftbuttons", {Rect, 16, 45, 46, 31, 0, 0}, "Taranis/x9l1.png",
     {{FT_UP, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-UP")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ MENU ]</pre>")}}, 0, {}},
    {Area, 3, {Qt::Key_Down, Qt::Key_PageDown}, "leftbuttons", {Rect, 16, 93, 46, 31, 0, 0}, "Taranis/x9l2.png",
     {{FT_DOWN, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-DN")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ PAGE ]</pre>")}}, 0, {}},
    {Area, 1, FT_EXIT_DELETE, "leftbuttons", {Rect, 16, 141, 46, 31, 0, 0}, "Taranis/x9l3.png",
     {{FT_EXIT_KEYS}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ EXIT ]</pre>")}}, 0, {}},
    {Area, 4, {Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Left}, "rightbuttons", {Rect, 58, 45, 46, 31, 0, 0},
     "Taranis/x9r1.png", {{FT_LEFT, "|", FT_PLUS, "|", FACE_MOUSE, FT_WHEEL_UP}}, {{FT_PLUS_KEY}}, 0, {}},
    {Area, 5, {Qt::Key_Minus, Qt::Key_Right}, "rightbuttons", {Rect, 58, 93, 46, 31, 0, 0}, "Taranis/x9r2.png",
     {{FT_RIGHT, "|", FT_MINUS, "|", FACE_MOUSE, FT_WHEEL_DOWN}}, {{FT_MINUS_KEY}}, 0, {}},
    {Area, 2, {Qt::Key_Enter, Qt::Key_Return}, "rightbuttons", {Rect, 58, 141, 46, 31, 0, 0}, "Taranis/x9r3.png",
     {{FT_ENTER_CLICK}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ ENT ]</pre>")}}, MidClick, {}},
    {Screenshot, -1, {}, "leftbuttons", {Rect, 89, 177, 30, 20, 0, 0}, "Taranis/x9l4.png", {}, {}, 0, {}},
  };
}

// Shared with the X9E face.
extern const QRgb x9Backlight[5];
const QRgb x9Backlight[5] = {qRgb(47, 123, 227), qRgb(166, 247, 159), qRgb(247, 159, 166), qRgb(255, 195, 151),
                             qRgb(247, 242, 159)};

SimulatedUIWidgetX9::SimulatedUIWidgetX9(SimulatorInterface * simulator, QWidget * parent) :
  SimulatedUIWidget(simulator, parent),
  ui(new FaceForm)
{
  const FaceDef face = {"SimulatedUIWidgetX9", {664, 208}, nullptr, nullptr,
                        widgets, FACE_COUNT(widgets), keys, FACE_COUNT(keys), x9Backlight, 5, nullptr, nullptr};
  ui->setupUi(this, face);
  buildFace(face, ui);
}

SimulatedUIWidgetX9::~SimulatedUIWidgetX9()
{
  delete ui;
}
