#include "simulateduiwidget9X.h"

#include "faceform.h"
#include "firmware.h"

#include <QStringList>

namespace {
  using namespace Face;

  const WidgetDef widgets[] = {
    {"leftbuttons", Buttons, 0, 0, 3, 1, {136, 186}, {}, "background:url(:/images/simulator/9X/9xcurs.png);", true, FixedPolicy},
    {"left", Plain, 0, 1, 3, 1, {41, 186}, {}, "background:url(:/images/simulator/9X/9xdl.png)", false, FixedPolicy},
    {"top", Plain, 0, 2, 1, 1, {256, 29}, {}, "background:url(:/images/simulator/9X/9xdt.png)", false, FixedPolicy},
    {"right", Plain, 0, 3, 3, 1, {55, 186}, {}, "background:url(:/images/simulator/9X/9xdr.png)", false, FixedPolicy},
    {"rightbuttons", Buttons, 0, 4, 3, 1, {89, 186}, {}, "background:url(:/images/simulator/9X/9xmenu.png)", false, FixedPolicy},
    {"lcd", Lcd, 1, 2, 1, 1, {256, 128}, {}, nullptr, false, FixedPolicy},
    {"bottom", Plain, 2, 2, 1, 1, {256, 29}, {}, "background:url(:/images/simulator/9X/9xdb.png)", false, FixedPolicy},
  };

  const KeyDef keys[] = {
    {Area, 3, {Qt::Key_Up, Qt::Key_PageUp}, "leftbuttons", {Pie, 68, 91, 63, 0, -45, 45}, "9X/9xcursup.png",
     {{FT_UP, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-UP"), "|", FACE_MOUSE, FT_WHEEL_UP}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ UP ]</pre>")}}, 0,
     {{FT_UP, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-UP")}}},
    {Area, 2, {Qt::Key_Down, Qt::Key_PageDown}, "leftbuttons", {Pie, 68, 91, 63, 0, 135, 225}, "9X/9xcursdown.png",
     {{FT_DOWN, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-DN"), "|", FACE_MOUSE, FT_WHEEL_DOWN}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ DN ]</pre>")}}, 0,
     {{FT_DOWN, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "PG-DN")}}},
    {Area, 4, {Qt::Key_Right, Qt::Key_Minus}, "leftbuttons", {Pie, 68, 91, 63, 0, 45, 135}, "9X/9xcursmin.png",
     {{FT_RIGHT, "|", FT_MINUS}}, {{FT_MINUS_KEY}}, 0, {}},
    {Area, 5, {Qt::Key_Left, Qt::Key_Plus, Qt::Key_Equal}, "leftbuttons", {Pie, 68, 91, 63, 0, 225, 315},
     "9X/9xcursplus.png", {{FT_LEFT, "|", FT_PLUS}}, {{FT_PLUS_KEY}}, 0, {}},
    {Area, 0, {Qt::Key_Enter, Qt::Key_Return}, "rightbuttons", {Rect, 16, 54, 60, 34, 0, 0}, "9X/9xmenumenu.png",
     {{FT_ENTER_CLICK}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ MENU ]</pre>")}}, MidClickNoEncoder, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "ENTER")}}},
    {Area, 1, FT_EXIT_DELETE, "rightbuttons", {Rect, 16, 114, 60, 34, 0, 0}, "9X/9xmenuexit.png",
     {{FT_EXIT_KEYS}}, {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ EXIT ]</pre>")}}, 0, {}},
    {Screenshot, -1, {}, "leftbuttons", {Rect, 6, 149, 30, 30, 0, 0}, "9X/9xcursphoto.png", {}, {}, 0, {}},
    {HelpOnly, -1, {}, nullptr, {}, nullptr, {{FACE_MOUSE, QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&#x21d5;</font>")}},
     {{FT_ENCODER, "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&#x21c6;</font>")}}, EncoderOnly, {}},
    {Area, 14, {Qt::Key_Insert}, "leftbuttons", {Rect, 0, 0, 0, 0, 0, 0}, "9X/9xcurs.png",
     {{QT_TRANSLATE_NOOP("SimulatedUIWidget", "INS"), "|", FACE_MOUSE, FACE_CLICK}}, {{FT_ENCODER_PRESS}},
     EncoderOnly | MidClick, {}},
  };

  const QRgb backlight[] = {qRgb(159, 165, 247), qRgb(166, 247, 159), qRgb(247, 159, 166), qRgb(255, 195, 151),
                            qRgb(247, 242, 159)};

  const FaceDef face = {"SimulatedUIWidget9X", {577, 186}, nullptr, nullptr,
                        widgets, FACE_COUNT(widgets), keys, FACE_COUNT(keys), backlight, FACE_COUNT(backlight), nullptr, nullptr};
}

SimulatedUIWidget9X::SimulatedUIWidget9X(SimulatorInterface * simulator, QWidget * parent) :
  SimulatedUIWidget(simulator, parent),
  ui(new FaceForm)
{
  ui->setupUi(this, face);
  const bool hasEncoder = getCurrentFirmware()->getCapability(CAP_ROTARY_ENCODERS) != 0;
  buildFace(face, ui, hasEncoder);
}

SimulatedUIWidget9X::~SimulatedUIWidget9X()
{
  delete ui;
}

void SimulatedUIWidget9X::setLightOn(bool enable)
{
  static const QStringList suffixes = {"bl", "gr", "rd", "or", "yl"};
  static const QString pattern = QStringLiteral("background:url(:/images/simulator/9X/9xd%1%2.png);");
  QString suffix;
  if (enable && m_backLight >= 0 && m_backLight < suffixes.size())
    suffix = "-" + suffixes.at(m_backLight);
  const struct
  {
    const char * widget;
    const char * piece;
  } frame[] = {{"top", "t"}, {"bottom", "b"}, {"left", "l"}, {"right", "r"}};
  for (const auto & part : frame)
    ui->widget(part.widget)->setStyleSheet(pattern.arg(part.piece, suffix));
}
