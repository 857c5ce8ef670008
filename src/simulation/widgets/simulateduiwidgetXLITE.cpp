#include "simulateduiwidgetXLITE.h"

#include "faceform.h"

extern const Face::WidgetDef x7Widgets[7];
extern const QRgb x7Backlight[5];
extern const char * const x7StyleRequest;
extern const char * const x7FaceStyle;

namespace {
  using namespace Face;


  const KeyDef keys[] = {
    {Area, 4, {Qt::Key_Up, Qt::Key_PageUp}, "rightbuttons", {Ring, 49, 91, 48, 21, -45, 45}, "XLITE/right_up.png",
     {{FT_UP, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-UP")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ UP ]</pre>")}}, 0, {}},
    {Area, 3, {Qt::Key_Down, Qt::Key_PageDown}, "rightbuttons", {Ring, 49, 91, 48, 21, 135, 225}, "XLITE/right_down.png",
     {{FT_DOWN, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-DN")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ DN ]</pre>")}}, 0, {}},
    {Area, 5, {Qt::Key_Right, Qt::Key_Plus}, "rightbuttons", {Ring, 49, 91, 48, 21, 45, 135}, "XLITE/right_right.png",
     {{FT_RIGHT, "|", FT_PLUS}}, {{FT_PLUS_KEY}}, 0, {}},
    {Area, 6, {Qt::Key_Left, Qt::Key_Minus}, "rightbuttons", {Ring, 49, 91, 48, 21, 225, 315}, "XLITE/right_left.png",
     {{FT_LEFT, "|", FT_MINUS}}, {{FT_MINUS_KEY}}, 0, {}},
    {Area, 2, {Qt::Key_Enter, Qt::Key_Return}, "rightbuttons", {Rect, 37, 80, 25, 25, 0, 0}, "XLITE/right_ent.png",
     {{FT_ENTER_CLICK}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ ENT ]</pre>")}}, MidClick, {}},
    {Area, 1, FT_EXIT_DELETE, "rightbuttons", {Rect, 36, 147, 27, 27, 0, 0}, "XLITE/right_exit.png",
     {{FT_EXIT_KEYS}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ EXIT ]</pre>")}}, 0, {}},
    {Area, 0, {Qt::Key_S}, "rightbuttons", {Rect, 73, 129, 27, 27, 0, 0}, "XLITE/right_shift.png",
     {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "S")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ SHIFT ]</pre>")}}, 0, {}},
    {Screenshot, -1, {}, "leftbuttons", {Rect, 9, 152, 25, 25, 0, 0}, "XLITE/left_scrnshot.png", {}, {}, 0, {}},
  };
}

SimulatedUIWidgetXLITE::SimulatedUIWidgetXLITE(SimulatorInterface * simulator, QWidget * parent) :
  SimulatedUIWidget(simulator, parent),
  ui(new FaceForm)
{
  const FaceDef face = {"SimulatedUIWidgetXLITE", {570, 208}, "Taranis X-LITE Simulator", x7FaceStyle, x7Widgets, 7, keys, FACE_COUNT(keys), x7Backlight, 5,
                        x7StyleRequest, "XLITE"};
  ui->setupUi(this, face);
  buildFace(face, ui);
}

SimulatedUIWidgetXLITE::~SimulatedUIWidgetXLITE()
{
  delete ui;
}
