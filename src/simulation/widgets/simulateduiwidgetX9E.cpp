#include "simulateduiwidgetX9E.h"

#include "faceform.h"

extern const QRgb x9Backlight[5];

namespace {
  using namespace Face;

  const WidgetDef widgets[] = {
    {"leftbuttons", Buttons, 0, 0, 3, 1, {150, 208}, {}, "background:url(:/images/simulator/X9E/left.png);", true, FixedPolicy},
    {"top", Plain, 0, 1, 1, 1, {424, 40}, {}, "background:url(:/images/simulator/X9E/top.png)", false, FixedPolicy},
    {"rightbuttons", Buttons, 0, 2, 3, 1, {150, 208}, {}, "background:url(:/images/simulator/X9E/right.png)", false, FixedPolicy},
    {"lcd", Lcd, 1, 1, 1, 1, {424, 128}, {424, 128}, nullptr, false, FixedPolicy},
    {"bottom", Plain, 2, 1, 1, 1, {424, 40}, {}, "background:url(:/images/simulator/X9E/bottom.png)", false, FixedPolicy},
  };

  const KeyDef keys[] = {
    {Area, 0, {Qt::Key_Up, Qt::Key_PageUp}, "leftbuttons", {PieArcFirst, 70, 100, 60, 0, -90, 0}, "X9E/left_menu.png",
     {{FT_UP, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-UP")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ MENU ]</pre>")}}, 0, {}},
    {Area, 3, {Qt::Key_Down, Qt::Key_PageDown}, "leftbuttons", {Arc, 70, 100, 45, 0, 0, 180}, "X9E/left_page.png",
     {{FT_DOWN, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-DN")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ PAGE ]</pre>")}}, 0, {}},
    {Area, 1, FT_EXIT_DELETE, "leftbuttons", {PieArcFirst, 70, 100, 60, 0, 180, 270}, "X9E/left_exit.png",
     {{FT_EXIT_KEYS}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ EXIT ]</pre>")}}, 0, {}},
    {ScrollUp, -1, {Qt::Key_Minus, Qt::Key_Left}, nullptr, {}, nullptr,
     {{FT_LEFT, "|", FT_MINUS, "|", FACE_MOUSE, FT_WHEEL_UP}}, {{FT_ENCODER, QT_TRANSLATE_NOOP("SimulatedUIWidget", " "), FT_CCW}}, 0, {}},
    {ScrollDown, -1, {Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Right}, nullptr, {}, nullptr,
     {{FT_RIGHT, "|", FT_PLUS, "|", FACE_MOUSE, FT_WHEEL_DOWN}}, {{FT_ENCODER, QT_TRANSLATE_NOOP("SimulatedUIWidget", " "), FT_CW}}, 0, {}},
    {Area, 2, {Qt::Key_Enter, Qt::Key_Return}, "rightbuttons", {Disc, 90, 100, 50, 0, 0, 360}, "X9E/right_enter.png",
     {{FT_ENTER_CLICK}}, {{FT_ENCODER_PRESS}}, MidClick, {}},
    {Screenshot, -1, {}, "leftbuttons", {Rect, 10, 170, 30, 30, 0, 0}, "X9E/left_scrnshot.png", {}, {}, 0, {}},
  };

  const char * const styleRequest =
    "#radioUiWidget {background-color: qlineargradient(spread:pad, x1:1, y1:0.9, x2:0, y2:0,stop:0 rgba(255, 255, "
    "255, 255),stop:0.35 rgba(250, 250, 250, 255), stop:0.5 rgba(242, 241, 241, 255),stop:0.61 rgba(241, 241, 241, "
    "255), stop:1.0 rgba(251, 251, 251, 255));}";
}

SimulatedUIWidgetX9E::SimulatedUIWidgetX9E(SimulatorInterface * simulator, QWidget * parent) :
  SimulatedUIWidget(simulator, parent),
  ui(new FaceForm)
{
  const FaceDef face = {"SimulatedUIWidgetX9E", {724, 210}, nullptr, nullptr,
                        widgets, FACE_COUNT(widgets), keys, FACE_COUNT(keys), x9Backlight, 5, styleRequest, nullptr};
  ui->setupUi(this, face);
  buildFace(face, ui);
}

SimulatedUIWidgetX9E::~SimulatedUIWidgetX9E()
{
  delete ui;
}
