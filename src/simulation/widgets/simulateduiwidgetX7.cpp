#include "simulateduiwidgetX7.h"

#include "faceform.h"

namespace {
  using namespace Face;


  const KeyDef keys[] = {
    {Area, 3, {Qt::Key_PageUp, Qt::Key_Up}, "leftbuttons", {Ring, 70, 91, 50, 22, -90, 90}, "X7/left_page.png",
     {{FT_UP, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-UP")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ PAGE ]</pre>")}}, 0, {}},
    {Area, 0, {Qt::Key_PageDown, Qt::Key_Down}, "leftbuttons", {Disc, 70, 91, 20, 0, 0, 360}, "X7/left_menu.png",
     {{FT_DOWN, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-DN")}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&#x2261;</font>")}}, 0, {}},
    {Area, 1, FT_EXIT_DELETE, "leftbuttons", {Ring, 70, 91, 50, 22, 90, 270}, "X7/left_exit.png",
     {{FT_EXIT_KEYS}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ EXIT ]</pre>")}}, 0, {}},
    {ScrollUp, -1, {Qt::Key_Minus, Qt::Key_Equal, Qt::Key_Left}, nullptr, {}, nullptr,
     {{FT_LEFT, "|", FT_MINUS, "|", FACE_MOUSE, FT_WHEEL_UP}}, {{FT_ENCODER, QT_TRANSLATE_NOOP("SimulatedUIWidget", " "), FT_CCW}}, 0, {}},
    {ScrollDown, -1, {Qt::Key_Plus, Qt::Key_Right}, nullptr, {}, nullptr,
     {{FT_RIGHT, "|", FT_PLUS, "|", FACE_MOUSE, FT_WHEEL_DOWN}}, {{FT_ENCODER, QT_TRANSLATE_NOOP("SimulatedUIWidget", " "), FT_CW}}, 0, {}},
    {Area, 2, {Qt::Key_Enter, Qt::Key_Return}, "rightbuttons", {Disc, 88, 92, 33, 0, 0, 360}, "X7/right_ent.png",
     {{FT_ENTER_CLICK}}, {{FT_ENCODER_PRESS}}, MidClick, {}},
    {Screenshot, -1, {}, "leftbuttons", {Rect, 9, 154, 30, 30, 0, 0}, "X7/left_scrnshot.png", {}, {}, 0, {}},
  };
}

// Shared with the X-Lite face, which has the X7's form (with its own pictures) and colours.
extern const Face::WidgetDef x7Widgets[7];
const Face::WidgetDef x7Widgets[] = {
  {"leftbuttons", Face::Buttons, 1, 0, 3, 1, {157, 186}, {157, 186}, "background:url(:/images/simulator/%1/left.png);", false, Face::FixedPolicy},
  {"lcd", Face::Lcd, 2, 1, 1, 1, {256, 128}, {424, 128}, "background-color: rgb(215, 243, 255);", false, Face::FixedPolicy},
  {"rightbuttons", Face::Buttons, 1, 2, 3, 1, {157, 186}, {157, 186}, "background:url(:/images/simulator/%1/right.png)", false, Face::FixedPolicy},
  {"top", Face::Plain, 1, 1, 1, 1, {256, 48}, {256, 48}, "background:url(:/images/simulator/%1/top.png)", false, Face::FixedPolicy},
  {"bottom", Face::Plain, 3, 1, 1, 1, {256, 10}, {256, 10}, "background:url(:/images/simulator/%1/bottom.png)", false, Face::FixedPolicy},
  {"label", Face::Label, 0, 0, 1, 3, {0, 10}, {16777215, 12}, "background-color: rgb(255, 255, 255);", false, Face::PreferredFixedPolicy},
  {"label_2", Face::Label, 4, 0, 1, 3, {0, 10}, {16777215, 10}, "background-color: rgb(247, 245, 245);", false, Face::PreferredFixedPolicy},
};
extern const QRgb x7Backlight[5];
const QRgb x7Backlight[5] = {qRgb(215, 243, 255), qRgb(166, 247, 159), qRgb(247, 159, 166), qRgb(255, 195, 151),
                             qRgb(247, 242, 159)};
extern const char * const x7StyleRequest;
const char * const x7StyleRequest =
  "#radioUiWidget {background-color: qlineargradient(spread:reflect, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(255, 255, "
  "255, 255),stop:0.757062 rgba(241, 238, 238, 255),stop:1 rgba(247, 245, 245, 255));}";
extern const char * const x7FaceStyle;
const char * const x7FaceStyle =
  "background-color: qlineargradient(spread:reflect, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 255, 255, 255), "
  "stop:0.757062 rgba(241, 238, 238, 255), stop:1 rgba(247, 245, 245, 255));";

SimulatedUIWidgetX7::SimulatedUIWidgetX7(SimulatorInterface * simulator, QWidget * parent) :
  SimulatedUIWidget(simulator, parent),
  ui(new FaceForm)
{
  const FaceDef face = {"SimulatedUIWidgetX7", {570, 208}, "Taranis X7 Simulator", x7FaceStyle,
                        x7Widgets, 7, keys, FACE_COUNT(keys), x7Backlight, 5, x7StyleRequest, "X7"};
  ui->setupUi(this, face);
  buildFace(face, ui);
}

SimulatedUIWidgetX7::~SimulatedUIWidgetX7()
{
  delete ui;
}
