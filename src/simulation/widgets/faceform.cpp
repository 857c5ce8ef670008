#include "faceform.h"

#include "buttonswidget.h"
#include "lcdwidget.h"
#include "radiokeywidget.h"
#include "radiouiaction.h"
#include "simulateduiwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

QString Face::text(const Text & text)
{
  QString result;
  for (const char * piece : text.pieces) {
    if (!piece)
      break;
    result += qstrcmp(piece, "|") == 0 ? QStringLiteral("|") : QCoreApplication::translate("SimulatedUIWidget", piece);
  }
  return result;
}

void FaceForm::setupUi(QWidget * face, const Face::FaceDef & def)
{
  if (face->objectName().isEmpty())
    face->setObjectName(def.objectName);
  face->resize(def.size);
  face->setFixedSize(def.size);
  face->setSizePolicy(def.horizontalPolicy, QSizePolicy::Fixed);
  if (def.windowTitle)
    face->setWindowTitle(def.windowTitle);
  if (def.styleSheet)
    face->setStyleSheet(def.styleSheet);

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
    if (w.maximum.isValid())
      widget->setMaximumSize(w.maximum);
    widget->setMouseTracking(w.mouseTracking);
    if (w.style) {
      QString style = QString::fromLatin1(w.style);
      if (def.pictureFolder && style.contains("%1"))
        style = style.arg(def.pictureFolder);
      if (ButtonsWidget * buttons = qobject_cast<ButtonsWidget *>(widget))
        buttons->setStyleSheet(style);
      else
        widget->setStyleSheet(style);
    }
    gridLayout->addWidget(widget, w.row, w.column, w.rowSpan, w.columnSpan);
    m_widgets.insert(w.name, widget);
  }
}

namespace {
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
        return SimulatedUIWidget::polyArc(s.x, s.y, s.a, 0, 360);
      case Face::Rect:
        return QPolygon(QRect(s.x, s.y, s.a, s.b));
    }
    return QPolygon();
  }
}

void SimulatedUIWidget::buildFace(const Face::FaceDef & def, FaceForm * form, bool hasEncoder)
{
  for (int i = 0; i < def.keyCount; ++i) {
    const Face::KeyDef & key = def.keys[i];
    if ((key.flags & Face::EncoderOnly) && !hasEncoder)
      continue;
    const Face::Text & help = hasEncoder && key.helpWithEncoder.pieces[0] ? key.helpWithEncoder : key.help;
    RadioUiAction * action = key.role == Face::Screenshot ? m_screenshotAction : new RadioUiAction(key.index, QList<int>(), Face::text(help), Face::text(key.description));
    for (int code : key.keys) {
      if (code)
        action->addKey(code);
    }
    if ((key.flags & Face::MidClick) || ((key.flags & Face::MidClickNoEncoder) && !hasEncoder))
      m_mouseMidClickAction = action;
    switch (key.role) {
      case Face::Area:
      case Face::Screenshot: {
        ButtonsWidget * panel = qobject_cast<ButtonsWidget *>(form->widget(key.panel));
        addRadioWidget(panel->addArea(shapePolygon(key.shape), key.image, action));
        break;
      }
      case Face::ScrollUp:
        m_scrollUpAction = action;
        break;
      case Face::ScrollDown:
        m_scrollDnAction = action;
        connectScrollActions();
        break;
      case Face::HelpOnly:
        addRadioAction(action);
        break;
    }
  }
  for (int i = 0; i < def.backlightCount; ++i)
    m_backlightColors.append(QColor::fromRgb(def.backlight[i]));
  setLcd(dynamic_cast<LcdWidget *>(form->widget("lcd")));

  if (def.styleRequest) {
    QTimer * timer = new QTimer(this);
    timer->setSingleShot(true);
    const QString style = QString::fromLatin1(def.styleRequest);
    connect(timer, &QTimer::timeout, this, [this, style]() { emit customStyleRequest(style); });
    timer->start(100);
  }
}
