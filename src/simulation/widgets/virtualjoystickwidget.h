/*
 * Provides a stick control that takes mouse input through its own graphics scene and reports
 * values by signal. CustomGraphicsScene overrides press, move and release and has a mouseEvent()
 * signal whose signature fits onGsMouseEvent() in the widget. Values set by code come in through
 * the public slots, and valueChange() is the way out, tagging a value with a widget type and an
 * index. The node, the two axis indices and the stick scale are the state these paths share.
 */
#pragma once

#include "radiowidget.h"

#include <QGraphicsScene>
#include <QTimer>
#include <QWidget>

class QAbstractButton;
class QGraphicsView;
class QGridLayout;
class QLabel;
class QLayout;
class Node;
class RadioTrimWidget;

// A graphics scene that passes on the mouse events no item took.
class CustomGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

  public:
    using QGraphicsScene::QGraphicsScene;

  signals:
    // The pointer is only good while the event is being delivered, so a receiver must use it
    // directly and not through a queued connection.
    void mouseEvent(QGraphicsSceneMouseEvent * event);

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent * event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent * event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent * event) override;
};

// An on-screen gimbal stick: a ball dragged in a square area, with optional trims,
// hold and fix buttons and value labels.
class VirtualJoystickWidget : public QWidget
{
    Q_OBJECT

  public:
    // Each constraint has its own bit, so they can be combined: HOLD_X | FIX_Y is 0x09.
    enum ConstraintTypes { HOLD_X = 0x01, HOLD_Y = 0x02, FIX_X = 0x04, FIX_Y = 0x08 };

    VirtualJoystickWidget(QWidget * parent = nullptr, QChar side = 'L', bool showTrims = true, bool showBtns = true,
                          bool showValues = true, QSize size = QSize(200, 200));

    double getStickX() const;
    double getStickY() const;
    QPointF getStickPos() const { return QPointF(getStickX(), getStickY()); }
    int getTrimValue(int index);
    int getStickScale() const { return m_stickScale; }
    // Only stores the scale: it neither moves the stick nor emits valueChange().
    void setStickScale(int stickScale) { m_stickScale = stickScale; }
    QSize sizeHint() const override { return m_prefMinSize; }
    bool isConstraintChecked(int bit) const;

  signals:
    void valueChange(RadioWidget::RadioWidgetType type, int index, int value);

  public slots:
    void setStickX(double x);
    void setStickY(double y);
    void setStickPos(QPointF xy);
    void setStickAxisValue(int index, int value);
    void centerStick();
    void setTrimsRange(int min, int max);
    void setTrimsRange(int rng);
    void setTrimRange(int index, int min, int max);
    void setTrimValue(int index, int value);
    void setWidgetValue(RadioWidget::RadioWidgetType type, int index, int value);
    // The defaults equal the starting values of m_xIndex and m_yIndex.
    void setStickIndices(int xIdx = -1, int yIdx = -1);
    void setStickConstraint(uchar index, bool active);
    void setStickColor(QColor color);
    void loadDefaultsForMode(uint mode);

  protected slots:
    void onNodeXChanged();
    void onNodeYChanged();
    void onButtonChange(bool checked);
    void updateNodeValueLabels();
    void onGsMouseEvent(QGraphicsSceneMouseEvent * event);

  protected:
    void resizeEvent(QResizeEvent * event) override;
    void setSize(const QSize & size, const QSize & oldSize);
    RadioTrimWidget * createTrimWidget(QChar type);
    QAbstractButton * createButtonWidget(int type);
    // valLabel is a reference to a pointer, so the label can be handed back to the caller beside
    // the returned layout.
    QLayout * createNodeValueLayout(QChar type, QLabel *& valLabel);
    int getStickIndex(QChar type);
    int getTrimSliderType(QChar type);
    int getTrimButtonType(QChar type, int pos);
    RadioTrimWidget * getTrimWidget(int index);

    QChar stickSide;
    QSize m_prefMinSize;
    // layout, gv, scene and node have no initialiser and must be set before anything reads them,
    // while the trim, button and label pointers below start as null.
    QGridLayout * layout;
    QGraphicsView * gv;
    CustomGraphicsScene * scene;
    Node * node;
    RadioTrimWidget * hTrimWidget = nullptr;
    RadioTrimWidget * vTrimWidget = nullptr;
    QAbstractButton * btnHoldX = nullptr;
    QAbstractButton * btnHoldY = nullptr;
    QAbstractButton * btnFixX = nullptr;
    QAbstractButton * btnFixY = nullptr;
    QLabel * nodeLabelX = nullptr;
    QLabel * nodeLabelY = nullptr;
    QSize extraSize;
    QTimer m_stickCenterTimer;
    float ar;
    int m_xIndex = -1;
    int m_yIndex = -1;
    int m_stickScale = 1024;
    bool m_stickPressed = false;
};
