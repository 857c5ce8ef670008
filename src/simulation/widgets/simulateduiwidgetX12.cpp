#include "simulateduiwidgetX12.h"

#include "faceform.h"

extern const QRgb horusBacklight[1];

namespace {
  using namespace Face;

  const WidgetDef widgets[] = {
    {"leftbuttons", Buttons, 0, 0, 3, 1, {147, 292}, {147, 292}, "background:url(:/images/simulator/X12/left.png);", true, FixedPolicy},
    {"led", Buttons, 0, 1, 3, 1, {24, 292}, {24, 292}, "background:url(:/images/simulator/X12/led.png)", false, FixedPolicy},
    {"top", Plain, 0, 2, 1, 1, {480, 9}, {480, 9}, "background:url(:/images/simulator/X12/top.png)", false, FixedPolicy},
    {"borderRight", Buttons, 0, 3, 3, 1, {27, 292}, {27, 292}, "background:url(:/images/simulator/X12/border-right.png)", false, FixedPolicy},
    {"rightbuttons", Buttons, 0, 4, 3, 1, {147, 292}, {147, 292}, "background:url(:/images/simulator/X12/right.png)", false, FixedPolicy},
    {"lcd", Lcd, 1, 2, 1, 1, {480, 272}, {480, 272}, nullptr, false, FixedPolicy},
    {"bottom", Plain, 2, 2, 1, 1, {480, 11}, {480, 11}, "background:url(:/images/simulator/X12/bottom.png)", false, FixedPolicy},
  };

  const KeyDef keys[] = {
    {Area, 0, {Qt::Key_PageUp}, "leftbuttons", {Ring, 74, 190, 63, 40, 225, 315}, "X12/left_btn1.png",
     {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-UP")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ PgUp ]</pre>")}}, 0, {}},
    {Area, 1, {Qt::Key_PageDown}, "leftbuttons", {Ring, 74, 190, 63, 40, 135, 225}, "X12/left_btn2.png",
     {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-DN")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ PgDn ]</pre>")}}, 0, {}},
    {Area, 3, {Qt::Key_Up}, "rightbuttons", {Ring, 74, 190, 63, 40, -45, 45}, "X12/right_btnU.png",
     {{FT_UP}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ MDL ]</pre>")}}, 0, {}},
    {Area, 6, {Qt::Key_Left}, "rightbuttons", {Ring, 74, 190, 63, 40, 225, 315}, "X12/right_btnL.png",
     {{FT_LEFT}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ SYS ]</pre>")}}, 0, {}},
    {Area, 5, {Qt::Key_Right}, "rightbuttons", {Ring, 74, 190, 63, 40, 45, 135}, "X12/right_btnR.png",
     {{FT_RIGHT}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ TELE ]</pre>")}}, 0, {}},
    {Area, 4, {Qt::Key_Down, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Backspace}, "rightbuttons",
     {Ring, 74, 190, 63, 40, 135, 225}, "X12/right_btnD.png", {{FT_DOWN, QT_TRANSLATE_NOOP("SimulatedUIWidget", "<br>"), FT_EXIT_KEYS}},
     {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ RTN ]</pre>")}}, 0, {}},
    FACE_SCROLL_MINUS_PLUS,
    {Area, 2, {Qt::Key_Enter, Qt::Key_Return}, "rightbuttons", {Disc, 74, 190, 40, 0, 0, 360}, "X12/right_ent.png",
     {{FT_ENTER_CLICK}}, {{FT_ENCODER_PRESS}}, MidClick, {}},
    {Screenshot, -1, {}, "leftbuttons", {Rect, 9, 259, 30, 30, 0, 0}, "X12/left_scrnsht.png", {}, {}, 0, {}},
  };
}

SimulatedUIWidgetX12::SimulatedUIWidgetX12(SimulatorInterface * simulator, QWidget * parent) :
  SimulatedUIWidget(simulator, parent),
  ui(new FaceForm)
{
  const FaceDef face = {"SimulatedUIWidgetX12", {825, 292}, nullptr, nullptr,
                        widgets, FACE_COUNT(widgets), keys, FACE_COUNT(keys), horusBacklight, 1, nullptr, nullptr};
  ui->setupUi(this, face);
  buildFace(face, ui);
}

SimulatedUIWidgetX12::~SimulatedUIWidgetX12()
{
  delete ui;
}
