#pragma once

// The fixed data of a radio face (its grid of pictures, display, keys and backlight
// colours) and the form object built from it.

#include <QMap>
#include <QRgb>
#include <QSize>
#include <QSizePolicy>
#include <QString>

class QGridLayout;
class QWidget;

namespace Face {
  enum WidgetKind { Buttons, Plain, Lcd, Label };
  enum Policy { FixedPolicy, PreferredFixedPolicy };

  struct WidgetDef
  {
    const char * name;
    WidgetKind kind;
    int row, column, rowSpan, columnSpan;
    QSize minimum;
    QSize maximum;  // empty: only the minimum is set
    const char * style;
    bool mouseTracking;
    Policy policy;
  };

  enum ShapeKind {
    Pie,          // centre point, then the arc
    PieArcFirst,  // the arc, then the centre point
    Arc,          // the arc points alone
    Ring,         // the arc of radius a, then the arc of radius b
    Disc,         // the arc from 0 to 360 degrees
    Rect,         // QRect(x, y, a, b)
  };

  struct Shape
  {
    ShapeKind kind;
    int x, y, a, b, from, to;
  };

  enum KeyRole { Area, ScrollUp, ScrollDown, HelpOnly, Screenshot };

  enum KeyFlag {
    MidClick = 0x01,            // the middle mouse button presses this key
    MidClickNoEncoder = 0x02,   // ... on a face without a rotary encoder
    EncoderOnly = 0x04,         // built only on a face with a rotary encoder
  };

  // Pieces of a text, each translated in the context "SimulatedUIWidget"; "|" is the untranslated separator.
  struct Text
  {
    const char * pieces[9];
  };

  struct KeyDef
  {
    KeyRole role;
    int index;
    int keys[4];
    const char * panel;
    Shape shape;
    const char * image;
    Text help;
    Text description;
    unsigned flags;
    Text helpWithEncoder;  // replaces the help on a face with a rotary encoder when set
  };

  struct FaceDef
  {
    const char * objectName;
    QSize size;
    const char * windowTitle;
    const char * styleSheet;
    const WidgetDef * widgets;
    int widgetCount;
    const KeyDef * keys;
    int keyCount;
    const QRgb * backlight;
    int backlightCount;
    const char * styleRequest;  // style sheet asked of the run controller 100 ms after building, or null
    const char * pictureFolder; // fills %1 in the widgets' styles, or null
  };

  QString text(const Text & text);
}

// The widgets of one face, by object name.
class FaceForm
{
  public:
    void setupUi(QWidget * face, const Face::FaceDef & def);
    QWidget * widget(const QString & name) const { return m_widgets.value(name); }
    QGridLayout * gridLayout = nullptr;

  private:
    QMap<QString, QWidget *> m_widgets;
};

#define FACE_MOUSE QT_TRANSLATE_NOOP("SimulatedUIWidget", "<img src='qrc:/images/simulator/icons/svg/mouse.svg' width=20 height=18 />")
#define FACE_CLICK QT_TRANSLATE_NOOP("SimulatedUIWidget", "<img src='qrc:/images/simulator/icons/svg/arrow_click.svg' width=18 height=18 />")
#define FACE_COUNT(array) int(sizeof(array) / sizeof(array[0]))

// Pieces shared by the faces' help texts.
#define FT_UP QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&uarr;</font>")
#define FT_DOWN QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&darr;</font>")
#define FT_LEFT QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&larr;</font>")
#define FT_RIGHT QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&rarr;</font>")
#define FT_PLUS QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>+</font>")
#define FT_MINUS QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>-</font>")
#define FT_WHEEL_UP QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&#x21d1;</font>")
#define FT_WHEEL_DOWN QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&#x21d3;</font>")
#define FT_ENCODER QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&#x2686;</font>")
#define FT_CCW QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&#x21b6;</font>")
#define FT_CW QT_TRANSLATE_NOOP("SimulatedUIWidget", "<font size=+3>&#x21b7;</font>")
#define FT_PLUS_KEY QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ <font size=+2>+</font> ]</pre>")
#define FT_MINUS_KEY QT_TRANSLATE_NOOP("SimulatedUIWidget", "<pre>[ <font size=+2>-</font> ]</pre>")
#define FT_EXIT_KEYS QT_TRANSLATE_NOOP("SimulatedUIWidget", "DEL"), "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "BKSP"), "|", QT_TRANSLATE_NOOP("SimulatedUIWidget", "ESC")
#define FT_ENTER_CLICK QT_TRANSLATE_NOOP("SimulatedUIWidget", "ENTER"), "|", FACE_MOUSE, FACE_CLICK
#define FT_EXIT_DELETE {Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Backspace}
#define FT_ENCODER_PRESS FT_ENCODER, QT_TRANSLATE_NOOP("SimulatedUIWidget", " "), FT_WHEEL_DOWN
// The scroll actions of the faces whose encoder turns with Minus, Plus and Equal alone.
#define FACE_SCROLL_MINUS_PLUS                                                                              \
  {Face::ScrollUp, -1, {Qt::Key_Minus}, nullptr, {}, nullptr, {{FT_MINUS, "|", FACE_MOUSE, FT_WHEEL_UP}},    \
   {{FT_ENCODER, QT_TRANSLATE_NOOP("SimulatedUIWidget", " "), FT_CCW}}, 0, {}},                                                            \
  {Face::ScrollDown, -1, {Qt::Key_Plus, Qt::Key_Equal}, nullptr, {}, nullptr,                               \
   {{FT_PLUS, "|", FACE_MOUSE, FT_WHEEL_DOWN}}, {{FT_ENCODER, QT_TRANSLATE_NOOP("SimulatedUIWidget", " "), FT_CW}}, 0, {}}
