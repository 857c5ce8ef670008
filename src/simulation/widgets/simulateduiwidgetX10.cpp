#include "simulateduiwidgetX10.h"

#include "faceform.h"

namespace {
  using namespace Face;

  const WidgetDef widgets[] = {
    {"rightbuttons", Buttons, 0, 2, 3, 1, {174, 292}, {174, 292}, "background:url(:/images/simulator/X10/right.png)", false, FixedPolicy},
    {"lcd", Lcd, 1, 1, 1, 1, {480, 272}, {480, 272}, nullptr, false, FixedPolicy},
    {"leftbuttons", Buttons, 0, 0, 3, 1, {174, 292}, {174, 292}, "background:url(:/images/simulator/X10/left.png);", true, FixedPolicy},
    {"top", Plain, 0, 1, 1, 1, {480, 10}, {480, 10}, "background:url(:/images/simulator/X10/top.png)", false, FixedPolicy},
    {"bottom", Plain, 2, 1, 1, 1, {480, 10}, {480, 10}, "background:url(:/images/simulator/X10/bottom.png)", false, FixedPolicy},
  };

  const KeyDef keys[] = {
    {Area, 3, {Qt::Key_Up}, "leftbuttons", {Ring, 74, 148, 63, 40, -45, 45}, "X10/left_mdl.png",
     {{FT_UP}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ MDL ]</pre>")}}, 0, {}},
    {Area, 6, {Qt::Key_Left}, "leftbuttons", {Ring, 74, 148, 63, 40, 225, 315}, "X10/left_sys.png",
     {{FT_LEFT}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ SYS ]</pre>")}}, 0, {}},
    {Area, 5, {Qt::Key_Right}, "leftbuttons", {Ring, 74, 148, 63, 40, 45, 135}, "X10/left_tele.png",
     {{FT_RIGHT}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ TELE ]</pre>")}}, 0, {}},
    {Area, 4, {Qt::Key_Down, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Backspace}, "leftbuttons",
     {Ring, 74, 148, 63, 40, 135, 225}, "X10/left_rtn.png", {{FT_DOWN, QT_TRANSLATE_NOOP("SimulatedUIWidget", "<br>"), FT_EXIT_KEYS}},
     {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ RTN ]</pre>")}}, 0, {}},
    {Area, 1, {Qt::Key_PageDown}, "leftbuttons", {Disc, 74, 148, 40, 0, 0, 360}, "X10/left_page.png",
     {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-DN")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ PgDn ]</pre>")}}, 0, {}},
    FACE_SCROLL_MINUS_PLUS,
    {Area, 2, {Qt::Key_Enter, Qt::Key_Return}, "rightbuttons", {Disc, 98, 148, 40, 0, 0, 360}, "X10/right_ent.png",
     {{FT_ENTER_CLICK}}, {{FT_ENCODER_PRESS}}, MidClick, {}},
    {Screenshot, -1, {}, "leftbuttons", {Rect, 10, 252, 30, 30, 0, 0}, "X10/left_scrnsht.png", {}, {}, 0, {}},
  };
}

// Shared with the X12S face.
extern const QRgb horusBacklight[1];
const QRgb horusBacklight[1] = {qRgb(47, 123, 227)};

SimulatedUIWidgetX10::SimulatedUIWidgetX10(SimulatorInterface * simulator, QWidget * parent) :
  SimulatedUIWidget(simulator, parent),
  ui(new FaceForm)
{
  const FaceDef face = {"SimulatedUIWidgetX10", {825, 292}, nullptr, nullptr,
                        widgets, FACE_COUNT(widgets), keys, FACE_COUNT(keys), horusBacklight, 1, nullptr, nullptr};
  ui->setupUi(this, face);
  buildFace(face, ui);
}

SimulatedUIWidgetX10::~SimulatedUIWidgetX10()
{
  delete ui;
}
