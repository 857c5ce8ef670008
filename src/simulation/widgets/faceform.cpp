/*
 * Turns the constant tables of a radio face into live widgets and key actions. FaceForm::setupUi
 * comes first: it lays out the panels in a grid and files them by name.
 * SimulatedUIWidget::buildFace then looks the panels up by those names, attaches the key areas and
 * actions, and hands over the display. The names in the two tables must therefore match.
 */
#include "faceform.h"

#include "buttonswidget.h"
#include "lcdwidget.h"
#include "radiokeywidget.h"
#include "radiouiaction.h"
#include "simulateduiwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>

QString Face::text(const Text & text)
{
  QString result;
  // Unused slots of the array are null, and the first null ends the text. Each piece is looked up
  // on its own, so without a translation "DEL", "|", "ESC" gives "DEL|ESC".
  for (const char * piece : text.pieces) {
    if (!piece)
      break;
    result += qstrcmp(piece, "|") == 0 ? QStringLiteral("|") : QCoreApplication::translate("SimulatedUIWidget", piece);
  }
  return result;
}

namespace {
  // One side of a face made wider than its pictures: the outer pixel column of the panel beside
  // it, drawn across the whole width, so the face's band runs on to the window's edge.
  class FaceEdge : public QWidget
  {
    public:
      // Copies a strip one pixel wide: x = 0 for the left edge, or x = 199 from the right of a
      // picture 200 wide. A null picture leaves the column null, and then nothing is painted.
      FaceEdge(QWidget * parent, const QPixmap & picture, bool left) :
        QWidget(parent),
        m_column(picture.isNull() ? QPixmap() : picture.copy(left ? 0 : picture.width() - 1, 0, 1, picture.height()))
      {
        // The edges expand sideways and so take up the extra width of the window beside panels of
        // fixed size.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMinimumSize(0, picture.height());
      }

    protected:
      void paintEvent(QPaintEvent *) override
      {
        if (!m_column.isNull())
          QPainter(this).drawPixmap(QRect(0, 0, width(), m_column.height()), m_column);
      }

    private:
      QPixmap m_column;
  };

  QPixmap stylePicture(const QString & style)
  {
    // Captures a resource path, from its leading colon up to the closing bracket: "url(:/a.png)"
    // yields ":/a.png". A style without such a path gives a null picture.
    static const QRegularExpression url("url\\((:[^)]+)\\)");
    const QRegularExpressionMatch match = url.match(style);
    return match.hasMatch() ? QPixmap(match.captured(1)) : QPixmap();
  }
}

void FaceForm::setupUi(QWidget * face, const Face::FaceDef & def)
{
  if (face->objectName().isEmpty())
    face->setObjectName(def.objectName);
  // The pictures keep their size; a wider face shows its band on both sides of them.
  face->resize(def.size);
  face->setMinimumSize(def.size);
  face->setMaximumSize(QWIDGETSIZE_MAX, def.size.height());
  face->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (def.windowTitle)
    face->setWindowTitle(def.windowTitle);
  if (def.styleSheet)
    face->setStyleSheet(def.styleSheet);

  int lastColumn = 0;
  // Finds the last table column in use, counting spans: a widget at column 1 with a span of 2
  // reaches column 2. The loop below needs the final value, so this pass has to come first.
  for (int i = 0; i < def.widgetCount; ++i)
    lastColumn = qMax(lastColumn, def.widgets[i].column + def.widgets[i].columnSpan - 1);

  gridLayout = new QGridLayout(face);
  gridLayout->setSpacing(0);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < def.widgetCount; ++i) {
    const Face::WidgetDef & w = def.widgets[i];
    QWidget * widget = nullptr;
    switch (w.kind) {
      case Face::Buttons:
        widget = new ButtonsWidget(face);
        break;
      case Face::Lcd:
        widget = new LcdWidget(face);
        break;
      case Face::Label:
        widget = new QLabel(face);
        break;
      case Face::Plain:
        widget = new QWidget(face);
        break;
    }
    widget->setObjectName(w.name);
    if (w.policy == Face::PreferredFixedPolicy)
      widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    else
      widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    widget->setMinimumSize(w.minimum);
    // A default QSize is invalid and keeps Qt's own maximum. QSize(0, 0) counts as valid and would
    // shrink the widget to nothing.
    if (w.maximum.isValid())
      widget->setMaximumSize(w.maximum);
    widget->setMouseTracking(w.mouseTracking);
    QString style;
    if (w.style) {
      style = QString::fromLatin1(w.style);
      // The folder must be filled in before stylePicture reads the style further down, or the
      // edges would look for a path that still contains %1.
      if (def.pictureFolder && style.contains("%1"))
        style = style.arg(def.pictureFolder);
      // The cast selects the panel's own setStyleSheet, which the base pointer would miss; the
      // panel could then not restore its picture after a key press.
      if (ButtonsWidget * buttons = qobject_cast<ButtonsWidget *>(widget))
        buttons->setStyleSheet(style);
      else
        widget->setStyleSheet(style);
    }
    // Column 0 and the column after the last hold the two edges; a row across the whole face
    // runs across them too.
    const bool across = w.column == 0 && w.columnSpan == lastColumn + 1;
    if (across) {
      gridLayout->addWidget(widget, w.row, 0, w.rowSpan, lastColumn + 3);
    }
    else {
      // Table columns move right by one to make room for the left edge. With lastColumn 2, the
      // widgets use grid columns 1 to 3, the edges take 0 and 4, and a full row spans 5.
      gridLayout->addWidget(widget, w.row, w.column + 1, w.rowSpan, w.columnSpan);
      if (w.column == 0)
        gridLayout->addWidget(new FaceEdge(face, stylePicture(style), true), w.row, 0, w.rowSpan, 1);
      if (w.column + w.columnSpan - 1 == lastColumn)
        gridLayout->addWidget(new FaceEdge(face, stylePicture(style), false), w.row, lastColumn + 2, w.rowSpan, 1);
    }
    // A repeated name replaces the earlier entry, so widget() would find only the later widget.
    m_widgets.insert(w.name, widget);
  }
}

namespace {
  // Converts a shape record to the polygon used for hit testing. The meaning of a and b depends on
  // the kind: radii for the arc shapes, width and height for Rect.
  QPolygon shapePolygon(const Face::Shape & s)
  {
    switch (s.kind) {
      case Face::Pie:
        return QPolygon() << QPoint(s.x, s.y) << SimulatedUIWidget::polyArc(s.x, s.y, s.a, s.from, s.to);
      case Face::PieArcFirst:
        return SimulatedUIWidget::polyArc(s.x, s.y, s.a, s.from, s.to) << QPoint(s.x, s.y);
      case Face::Arc:
        return SimulatedUIWidget::polyArc(s.x, s.y, s.a, s.from, s.to);
      case Face::Ring:
        return SimulatedUIWidget::polyArc(s.x, s.y, s.a, s.from, s.to) +
               SimulatedUIWidget::polyArc(s.x, s.y, s.b, s.from, s.to);
      case Face::Disc:
        // Ignores from and to, so a Disc entry may leave them at zero.
        return SimulatedUIWidget::polyArc(s.x, s.y, s.a, 0, 360);
      case Face::Rect:
        // With x 10, y 20, a 30 and b 40 the corners run from (10, 20) to (40, 60).
        return QPolygon(QRect(s.x, s.y, s.a, s.b));
    }
    return QPolygon();
  }
}

// Walks the key table once, making or reusing an action for each entry and then placing it by
// role. The form must already be set up, because panels and the display are fetched from it by
// name.
void SimulatedUIWidget::buildFace(const Face::FaceDef & def, FaceForm * form, bool hasEncoder)
{
  for (int i = 0; i < def.keyCount; ++i) {
    const Face::KeyDef & key = def.keys[i];
    if ((key.flags & Face::EncoderOnly) && !hasEncoder)
      continue;
    // A null first piece means that no separate encoder help is given, and the normal help is
    // kept.
    const Face::Text & help = hasEncoder && key.helpWithEncoder.pieces[0] ? key.helpWithEncoder : key.help;
    // The screenshot entry reuses the existing action, so its index and texts in the table have no
    // effect, but its keys are still added below.
    RadioUiAction * action = key.role == Face::Screenshot ? m_screenshotAction : new RadioUiAction(key.index, QList<int>(), Face::text(help), Face::text(key.description));
    for (int code : key.keys) {
      // Unused slots in the four-key array are zero and are skipped.
      if (code)
        action->addKey(code);
    }
    // If several entries qualify, the last one in the table gets the middle button.
    if ((key.flags & Face::MidClick) || ((key.flags & Face::MidClickNoEncoder) && !hasEncoder))
      m_mouseMidClickAction = action;
    switch (key.role) {
      case Face::Area:
      case Face::Screenshot: {
        // key.panel has to name a widget of kind Buttons, since only that kind survives the cast.
        ButtonsWidget * panel = qobject_cast<ButtonsWidget *>(form->widget(key.panel));
        addRadioWidget(panel->addArea(shapePolygon(key.shape), key.image, action));
        break;
      }
      case Face::ScrollUp:
        m_scrollUpAction = action;
        break;
      case Face::ScrollDown:
        m_scrollDnAction = action;
        // Runs as soon as the ScrollDown entry is reached, so a table must list ScrollUp before it
        // for both actions to be set.
        connectScrollActions();
        break;
      case Face::HelpOnly:
        addRadioAction(action);
        break;
    }
  }
  for (int i = 0; i < def.backlightCount; ++i)
    m_backlightColors.append(QColor::fromRgb(def.backlight[i]));
  // LcdWidget has no Q_OBJECT macro, so qobject_cast cannot be used here. A face without a widget
  // named "lcd" passes null.
  setLcd(dynamic_cast<LcdWidget *>(form->widget("lcd")));

  if (def.styleRequest) {
    QTimer * timer = new QTimer(this);
    timer->setSingleShot(true);
    const QString style = QString::fromLatin1(def.styleRequest);
    connect(timer, &QTimer::timeout, this, [this, style]() { emit customStyleRequest(style); });
    // The signal is emitted from the event loop, so receivers connected after this function
    // returns still get it. The timer is a child of this widget and dies with it.
    timer->start(100);
  }
}
