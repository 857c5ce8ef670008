/*
 * Edits a model's curves: a graphics scene shows the current curve as nodes along with the other
 * plotted curves, while spin boxes, combo boxes and a formula-based creator change the same
 * CurveData. Edits go straight into model->curves and end with modified(). The lock flag marks the
 * code's own widget changes, so that handlers do not store them again. Changes of size or type and
 * pastes first pass a check against the point memory the curves share. A redraw deletes the nodes,
 * so one asked for by a node's own event is deferred to the event loop.
 */
#include "curves.h"

#include "edge.h"
#include "firmware.h"
#include "modeldata.h"
#include "helpers.h"
#include "loadedvalue.h"
#include "node.h"
#include "plindrakeicon.h"
#include "recordclipboard.h"
#include "shellprompts.h"
#include "storedvaluemark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

namespace {

  const char * const CURVE_MIME_TYPE = "application/x-plindrake-curve-item";
  const char * const CURVES_TITLE = "plindrake";
  constexpr int CLEARED_POINTS = 5;
  constexpr int NAME_LENGTH = 3;

  // The values a curve takes of the radio's shared curve memory.
  int storedValues(const CurveData & curve)
  {
    // A custom curve also stores the x of its inner points, while the x of the two ends takes no
    // room: 5 points need 5 + 3 = 8 values, against 5 for a standard curve.
    return curve.count + (curve.type == CurveData::CURVE_TYPE_CUSTOM ? curve.count - 2 : 0);
  }

  // Checks a record from the clipboard before it reaches the model: count bounds the loops over
  // the points, and the standard spacing divides by count - 1, so at least 2 points are needed.
  bool isWellFormed(const CurveData & curve)
  {
    return curve.count >= 2 && curve.count <= PL_MAX_CURVE_POINTS &&
           (curve.type == CurveData::CURVE_TYPE_STANDARD || curve.type == CurveData::CURVE_TYPE_CUSTOM);
  }

  QString curveName(const CurveData & curve)
  {
    // The length is bounded because a name that fills its array has no terminating zero.
    return QString::fromLatin1(curve.name, int(qstrnlen(curve.name, sizeof(curve.name))));
  }

}  // namespace

CustomScene::CustomScene(QGraphicsView * view) :
  QGraphicsScene(view)
{
}

void CustomScene::mouseReleaseEvent(QGraphicsSceneMouseEvent * event)
{
  // The modifiers must be Ctrl alone: Ctrl with Shift, like a plain click, goes through as an
  // ordinary release.
  if (event->button() != Qt::LeftButton || event->modifiers() != Qt::ControlModifier) {
    QGraphicsScene::mouseReleaseEvent(event);
    return;
  }
  const QRectF rect = sceneRect();
  const QPointF pos = event->scenePos();
  // Maps the scene rectangle to -100..100 on both axes, with y turned round because scene y grows
  // downwards. In a rectangle from 16 to 384, a click at x 292 gives 276 * 200 / 368 - 100 = 50.
  const double x = (pos.x() - rect.left()) * 200 / rect.width() - 100;
  const double y = (rect.top() - pos.y()) * 200 / rect.height() + 100;
  // The scene finishes its own handling of the release before listeners hear of the point, since
  // they may change the curve. The casts below cut towards zero: 49.9 becomes 49 and -49.9 becomes
  // -49.
  QGraphicsScene::mouseReleaseEvent(event);
  emit newPoint(int(x), int(y));
}

Curves::Curves(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware),
  ui(new CurvesForm())
{
  // Keeps the handlers that test lock idle until the whole form exists.
  lock = true;
  curveCount = qBound(0, firmware->getCapability(CAP_CURVES), int(PL_MAX_CURVES));
  buildForm();

  if (!firmware->getCapability(CAP_CURVE_NAMES)) {
    ui->curveName->hide();
    ui->curveNameLabel->hide();
  }

  scene = new CustomScene(ui->curvePreview);
  // The scene is cleared and refilled on each redraw, so keeping a search index of its items would
  // cost more than it saves.
  scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  // Leaves a margin of 16 on each side: a 400 by 400 preview gets a 368 by 368 scene.
  // updateCurve() counts on the same 16 for the left and top edge.
  scene->setSceneRect(16, 16, ui->curvePreview->minimumWidth() - 32, ui->curvePreview->minimumHeight() - 32);
  ui->curvePreview->setScene(scene);
  connect(scene, &CustomScene::newPoint, this, &Curves::onSceneNewPoint);

  // Up to 16 curves fill one column left of the preview; more are split over both sides, the odd
  // one going right. 32 curves give 16 and 16, 17 give 8 and 9.
  const int firstGroup = curveCount > 16 ? curveCount / 2 : curveCount;
  for (int i = 0; i < curveCount; i++) {
    const QColor & color = colors[i];
    QPalette palette;
    palette.setBrush(QPalette::Active, QPalette::Button, QBrush(color));
    palette.setBrush(QPalette::Active, QPalette::ButtonText, QBrush(Qt::white));

    QPushButton * button = new QPushButton(this);
    button->setObjectName("curveButton");
    // senderIndex() reads this property to tell which curve a signal is about; the plot boxes,
    // point boxes and nodes carry one too.
    button->setProperty("index", i);
    button->setText(tr("Curve %1").arg(i + 1));
    button->setPalette(palette);
    button->setStyleSheet(QString("background-color: %1; color: white; padding: 2px 3px; border-style: outset; "
                                  "border-width: 1px; border-radius: 2px; border-color: inherit;")
                            .arg(color.name()));
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    button->setToolTip(tr("Popup menu available"));
    connect(button, &QWidget::customContextMenuRequested, this, &Curves::ShowContextMenu);
    connect(button, &QPushButton::clicked, this, &Curves::editCurve);

    QCheckBox * plot = new QCheckBox(this);
    plot->setObjectName("plotCheck");
    plot->setProperty("index", i);
    plot->setPalette(palette);
    connect(plot, &QCheckBox::toggled, this, &Curves::plotCurve);

    if (i < firstGroup) {
      ui->curvesLayout->addWidget(button, i, 1);
      ui->curvesLayout->addWidget(plot, i, 2);
    }
    else {
      ui->curvesLayout2->addWidget(plot, i - firstGroup, 1);
      ui->curvesLayout2->addWidget(button, i - firstGroup, 2);
    }
  }
  // An expanding spacer below the last row takes the spare height, so the buttons stay together at
  // the top.
  ui->curvesLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), firstGroup + 1, 1);
  if (curveCount > firstGroup)
    ui->curvesLayout2->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                               curveCount - firstGroup + 1, 1);

  // Boxes for the largest possible curve are made once; updateCurvePoints() then shows as many as
  // the current curve has points.
  for (int j = 0; j < PL_MAX_CURVE_POINTS; j++) {
    for (int column = 0; column < 2; column++) {
      QSpinBox * box = new QSpinBox(this);
      box->setObjectName(column == 0 ? "xSpinBox" : "ySpinBox");
      box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      box->setAccelerated(true);
      box->setProperty("index", j);
      // The x boxes get their range later, in showPointX(), because it depends on the neighbouring
      // points.
      if (column == 1)
        box->setRange(-100, 100);
      connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &Curves::onPointEdited);
      if (column == 0)
        connect(box, &QSpinBox::editingFinished, this, &Curves::onPointXLeft);
      ui->pointsLayout->addWidget(box, j, column);
      (column == 0 ? xSpinBoxes : ySpinBoxes)[j] = box;
    }
  }

  const bool enhanced = firmware->getCapability(CAP_ENHANCED_CURVES);
  // The item positions matter to updateCurveType(): with enhanced curves the item for n points is
  // n - 2, otherwise 3, 5, 9 and 17 points are items 0 to 3. The item data holds n itself for the
  // way back.
  for (int n = 2; n <= PL_MAX_CURVE_POINTS; n++) {
    if (enhanced || n == 3 || n == 5 || n == 9 || n == 17)
      ui->curvePoints->addItem(tr("%1 points").arg(n), n);
  }

  addTemplate(tr("Linear"), CurveCreatorTemplate::USES_YMIN, curveLinear);
  addTemplate(tr("Single Expo"), CurveCreatorTemplate::USES_COEFF | CurveCreatorTemplate::USES_YMIN, curveExpo);
  addTemplate(tr("Symmetrical f(x)=-f(-x)"), CurveCreatorTemplate::USES_COEFF, curveSymmetricalY);
  addTemplate(tr("Symmetrical f(x)=f(-x)"), CurveCreatorTemplate::USES_COEFF | CurveCreatorTemplate::USES_YMID,
              curveSymmetricalX);

  ui->pointSize->setRange(3, 20);
  // Set before the signal is connected, so that no redraw is started from inside the constructor.
  ui->pointSize->setValue(10);
  connect(ui->pointSize, QOverload<int>::of(&QSpinBox::valueChanged), this, &Curves::onPointSizeEdited);

  connect(ui->curveType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &Curves::on_curveType_currentIndexChanged);
  connect(ui->curveApply, &QPushButton::clicked, this, &Curves::on_curveApply_clicked);
  connect(ui->curvePoints, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &Curves::on_curvePoints_currentIndexChanged);
  connect(ui->curveCustom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &Curves::on_curveCustom_currentIndexChanged);
  connect(ui->curveSmooth, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &Curves::on_curveSmooth_currentIndexChanged);
  connect(ui->curveName, &QLineEdit::editingFinished, this, &Curves::on_curveName_editingFinished);

  disableMouseScrolling();
  lock = false;
}

Curves::~Curves()
{
  delete ui;
}

const char * Curves::mimeType()
{
  return CURVE_MIME_TYPE;
}

// Creates the widgets and layouts and stores them in ui without connecting a signal. It must run
// before the rest of the constructor, which fills and connects these widgets.
void Curves::buildForm()
{
  QHBoxLayout * top = new QHBoxLayout(this);

  ui->curvesLayout = new QGridLayout();
  top->addLayout(ui->curvesLayout);

  QVBoxLayout * middle = new QVBoxLayout();
  ui->curvePreview = new QGraphicsView(this);
  ui->curvePreview->setObjectName("curvePreview");
  ui->curvePreview->setMinimumSize(400, 400);
  ui->curvePreview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  ui->curvePreview->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  middle->addWidget(ui->curvePreview);

  QGridLayout * settings = new QGridLayout();
  ui->curveTypeLabel = new QLabel(tr("Curve type"), this);
  ui->curveTypeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  settings->addWidget(ui->curveTypeLabel, 0, 0);
  ui->curvePoints = new QComboBox(this);
  ui->curvePoints->setObjectName("curvePoints");
  settings->addWidget(ui->curvePoints, 0, 1);
  ui->curveCustom = new QComboBox(this);
  ui->curveCustom->setObjectName("curveCustom");
  // The item order must match the values of CurveData::CurveType: the stored type is used as item
  // index, and the chosen index is cast back to the type.
  ui->curveCustom->addItems({tr("Fixed X"), tr("Custom X")});
  settings->addWidget(ui->curveCustom, 0, 2);
  ui->curveSmooth = new QComboBox(this);
  ui->curveSmooth->setObjectName("curveSmooth");
  ui->curveSmooth->addItems({tr("Lines"), tr("Smooth")});
  settings->addWidget(ui->curveSmooth, 0, 3);
  ui->curveNameLabel = new QLabel(tr("Curve name"), this);
  ui->curveNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  settings->addWidget(ui->curveNameLabel, 1, 0);
  ui->curveName = new QLineEdit(this);
  ui->curveName->setObjectName("curveName");
  ui->curveName->setMaxLength(NAME_LENGTH);
  settings->addWidget(ui->curveName, 1, 1);
  middle->addLayout(settings);
  middle->addStretch();
  top->addLayout(middle);

  ui->curvesLayout2 = new QGridLayout();
  top->addLayout(ui->curvesLayout2);

  QVBoxLayout * pointsColumn = new QVBoxLayout();
  ui->pointsLayout = new QGridLayout();
  ui->pointsLayout->setHorizontalSpacing(0);
  ui->pointsLayout->setVerticalSpacing(2);
  ui->pointsLayout->setContentsMargins(0, 0, 0, 0);
  pointsColumn->addLayout(ui->pointsLayout);
  pointsColumn->addStretch();
  top->addLayout(pointsColumn);

  ui->curveCreator = new QGroupBox(tr("Curve Creator"), this);
  ui->curveCreator->setObjectName("curveCreator");
  QFont normal = ui->curveCreator->font();
  normal.setBold(false);
  ui->curveCreator->setFont(normal);
  QGridLayout * creator = new QGridLayout(ui->curveCreator);
  // Returns the label, so that a row whose parameter a template does not use can be hidden
  // together with its field.
  auto addRow = [this, creator](int row, const QString & text, QWidget * field, const char * name) {
    QLabel * label = new QLabel(text, ui->curveCreator);
    creator->addWidget(label, row, 0);
    field->setObjectName(name);
    creator->addWidget(field, row, 1, 1, 3);
    return label;
  };
  ui->curveType = new QComboBox(ui->curveCreator);
  addRow(0, tr("Curve type"), ui->curveType, "curveType");
  auto percentBox = [this]() {
    QSpinBox * box = new QSpinBox(ui->curveCreator);
    box->setRange(-100, 100);
    return box;
  };
  ui->curveCoeff = percentBox();
  ui->curveCoeffLabel = addRow(1, tr("Coefficient"), ui->curveCoeff, "curveCoeff");
  ui->yMin = percentBox();
  ui->yMinLabel = addRow(2, tr("Y at X=-100"), ui->yMin, "yMin");
  ui->yMid = percentBox();
  ui->yMidLabel = addRow(3, tr("Y at X=0"), ui->yMid, "yMid");
  ui->yMax = percentBox();
  ui->yMaxLabel = addRow(4, tr("Y at X=100"), ui->yMax, "yMax");
  ui->curveSide = new QComboBox(ui->curveCreator);
  // on_curveApply_clicked() tests these by position: 0 is both sides, 1 takes x from 0 upwards, 2
  // takes x below 0.
  ui->curveSide->addItems({tr("Both"), tr("x>0"), tr("x<0")});
  addRow(5, tr("Side"), ui->curveSide, "curveSide");
  ui->curveApply = new QPushButton(tr("Apply"), ui->curveCreator);
  ui->curveApply->setObjectName("curveApply");
  creator->addWidget(ui->curveApply, 6, 0, 1, 4);
  QFrame * line = new QFrame(ui->curveCreator);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  creator->addWidget(line, 7, 0, 1, 4);
  ui->pointSize = new QSpinBox(ui->curveCreator);
  addRow(8, tr("Point size"), ui->pointSize, "pointSize");
  creator->setRowStretch(9, 1);
  top->addWidget(ui->curveCreator, 0, Qt::AlignTop);
  top->addStretch();

  setTabOrder(ui->curvePreview, ui->curvePoints);
  setTabOrder(ui->curvePoints, ui->curveCustom);
  setTabOrder(ui->curveCustom, ui->curveSmooth);
  setTabOrder(ui->curveSmooth, ui->curveName);
  setTabOrder(ui->curveName, ui->curveType);
  setTabOrder(ui->curveType, ui->curveCoeff);
  setTabOrder(ui->curveCoeff, ui->yMin);
  setTabOrder(ui->yMin, ui->yMid);
  setTabOrder(ui->yMid, ui->yMax);
  setTabOrder(ui->yMax, ui->curveSide);
  setTabOrder(ui->curveSide, ui->curveApply);
}

// Gives -1 outside a signal or when the sender has no index, so callers must check the range
// before using the result.
int Curves::senderIndex() const
{
  const QObject * s = sender();
  const QVariant index = s ? s->property("index") : QVariant();
  return index.isValid() ? index.toInt() : -1;
}

void Curves::update()
{
  // Loading the widgets fires their change signals; with lock set the handlers do not write the
  // values back or reset the points. The lock is dropped at the end, whatever it was before.
  lock = true;
  if (firmware->getCapability(CAP_CURVE_NAMES))
    ui->curveName->setText(curveName(model->curves[currentCurve]));
  updateCurveType();
  updateCurve();
  updateCurvePoints();
  lock = false;
}

void Curves::setCurrentCurve(int index)
{
  // Changes the selection and nothing else; the form shows the new curve after the next update().
  currentCurve = index;
}

void Curves::updateCurveType()
{
  // The previous state is put back at the end, so this works both inside update(), which holds the
  // lock already, and on its own to undo a refused choice.
  const bool wasLocked = lock;
  lock = true;
  const CurveData & curve = model->curves[currentCurve];
  if (firmware->getCapability(CAP_ENHANCED_CURVES)) {
    // The list starts at 2 points and has no gaps, so a curve of 5 points is item 3.
    ui->curvePoints->setCurrentIndex(curve.count - 2);
  }
  else {
    ui->curveSmooth->hide();
    // The short list holds 3, 5, 9 and 17 points; a count that is not among them shows as the
    // first item.
    const int index = curve.count == 5 ? 1 : curve.count == 9 ? 2 : curve.count == 17 ? 3 : 0;
    ui->curvePoints->setCurrentIndex(index);
  }
  ui->curveCustom->setCurrentIndex(curve.type);
  ui->curveSmooth->setCurrentIndex(curve.smooth ? 1 : 0);
  lock = wasLocked;
}

void Curves::scheduleUpdateCurve()
{
  // The point whose mouse event is running must outlive it: rebuild afterwards.
  if (rebuildPending)
    return;
  // Requests made before the timer fires are merged into one rebuild. The timer has this panel as
  // its context, so it does not fire once the panel is gone.
  rebuildPending = true;
  QTimer::singleShot(0, this, [this]() {
    rebuildPending = false;
    updateCurve();
  });
}

void Curves::scheduleUpdate()
{
  if (refreshPending)
    return;
  // The same merging as in scheduleUpdateCurve(), for changes that also alter the number of points
  // and so need the boxes and lists reloaded.
  refreshPending = true;
  QTimer::singleShot(0, this, [this]() {
    refreshPending = false;
    update();
  });
}

// Redraws the preview from the model in order: title and axes, the other curves marked for
// plotting as plain lines, then the current curve as nodes joined by edges.
void Curves::updateCurve()
{
  const bool wasLocked = lock;
  lock = true;
  const QRectF rect = scene->sceneRect();
  const double w = rect.width();
  const double h = rect.height();
  const double cx = rect.left() + w / 2;
  const double cy = rect.top() + h / 2;
  // Deletes the nodes and edges of the last drawing. A handler called by a node must therefore use
  // scheduleUpdateCurve() and not come here directly.
  scene->clear();

  QGraphicsTextItem * title = scene->addText(tr("Editing curve %1").arg(currentCurve + 1));
  title->setPos(3, 3);
  scene->addLine(cx, 16, cx, 16 + h);
  scene->addLine(16, cy, 16 + w, cy);

  // Maps a point to scene coordinates. With a 368 by 368 scene the centre is 200, so a custom
  // point at (50, 50) lands at (292, 108). A standard curve ignores the stored x and spaces its
  // points evenly: point 1 of 5 is at 16 + 368 / 4 = 108.
  auto pointPos = [&](const CurveData & curve, int k) {
    const CurveData::CurvePoint & p = curve.points[k];
    const double px = curve.type == CurveData::CURVE_TYPE_CUSTOM ? cx + p.x * w / 200
                                                                 : 16 + k * w / (curve.count - 1);
    return QPointF(px, cy - p.y * h / 200);
  };

  for (int i = 0; i < curveCount; i++) {
    if (i == currentCurve || !plotted[i])
      continue;
    const CurveData & curve = model->curves[i];
    const QPen pen(QBrush(colors[i]), 1, Qt::SolidLine);
    // The second test keeps the loop inside the points array even if a loaded record has too large
    // a count.
    for (int j = 0; j + 1 < curve.count && j + 1 < PL_MAX_CURVE_POINTS; j++)
      scene->addLine(QLineF(pointPos(curve, j), pointPos(curve, j + 1)), pen);
  }

  const CurveData & curve = model->curves[currentCurve];
  const bool custom = curve.type == CurveData::CURVE_TYPE_CUSTOM;
  Node * previous = nullptr;
  for (int k = 0; k < curve.count && k < PL_MAX_CURVE_POINTS; k++) {
    Node * node = new Node();
    node->setProperty("index", k);
    node->setColor(colors[currentCurve]);
    node->setBallSize(ui->pointSize->value());
    node->setBallHeight(0);
    if (custom) {
      // The two ends of a custom curve stay at their x; an inner point may move between its
      // neighbours, which keeps the points in order.
      const bool end = k == 0 || k == curve.count - 1;
      node->setFixedX(end);
      if (!end) {
        // The limits are the neighbours' positions at this moment. When a neighbour moves, they
        // are renewed by the next rebuild, which onNodeUnfocus() asks for.
        node->setMinX(curve.points[k - 1].x);
        node->setMaxX(curve.points[k + 1].x);
      }
    }
    else {
      node->setFixedX(true);
    }
    node->setPos(pointPos(curve, k));  // placed before it joins the scene: no move is reported
    connect(node, &Node::moved, this, &Curves::onNodeMoved);
    connect(node, &Node::focus, this, &Curves::onNodeFocus);
    connect(node, &Node::unfocus, this, &Curves::onNodeUnfocus);
    connect(node, &Node::deleteMe, this, &Curves::onNodeDelete);
    scene->addItem(node);
    // An edge needs both of its nodes, so it is added from the second node on.
    if (previous)
      scene->addItem(new Edge(previous, node));
    previous = node;
  }
  lock = wasLocked;
}

void Curves::updateCurvePoints()
{
  const bool wasLocked = lock;
  lock = true;
  const CurveData & curve = model->curves[currentCurve];
  const bool custom = curve.type == CurveData::CURVE_TYPE_CUSTOM;
  for (int j = 0; j < PL_MAX_CURVE_POINTS; j++) {
    // Boxes beyond the last point are hidden, not emptied; their old values are replaced when a
    // longer curve shows them again.
    if (j >= curve.count) {
      xSpinBoxes[j]->hide();
      ySpinBoxes[j]->hide();
      continue;
    }
    ySpinBoxes[j]->show();
    ySpinBoxes[j]->setValue(curve.points[j].y);
    if (custom) {
      xSpinBoxes[j]->show();
      showPointX(j);
    }
    else {
      xSpinBoxes[j]->hide();
    }
  }
  lock = wasLocked;
}

// An inner point's x lies between its neighbours'; the first and last point's x boxes are
// only shown. A stored x outside its range is shown as stored.
void Curves::showPointX(int j)
{
  const CurveData & curve = model->curves[currentCurve];
  const bool inner = j > 0 && j < curve.count - 1;
  xSpinBoxes[j]->setEnabled(inner);
  if (inner)
    StoredValueMark::show(xSpinBoxes[j], curve.points[j - 1].x, curve.points[j + 1].x, curve.points[j].x);
  else
    StoredValueMark::show(xSpinBoxes[j], -100, 100, curve.points[j].x);
}

// Only the box the pilot changed writes: an x left alone stays as stored. A marked box takes
// numbers outside the range on the way to one typed within it: such a number is written when
// the box is left.
void Curves::onPointEdited()
{
  const int k = senderIndex();
  if (lock || k < 0 || k >= PL_MAX_CURVE_POINTS)
    return;
  CurveData & curve = model->curves[currentCurve];
  // Both columns share this slot and the same index, so the sender decides whether x or y was
  // edited.
  if (sender() == xSpinBoxes[k]) {
    const int x = StoredValueMark::edited(xSpinBoxes[k]);
    if (x != xSpinBoxes[k]->value())
      return;
    storePointX(k, x);
    return;
  }
  curve.points[k].y = int8_t(ySpinBoxes[k]->value());
  // Rebuilding at once is possible here, because the signal comes from a spin box and not from a
  // node that the rebuild deletes.
  updateCurve();
  emit modified();
}

void Curves::onPointXLeft()
{
  // Picks up an x that onPointEdited() held back while it was being typed.
  const int k = senderIndex();
  if (lock || k < 0 || k >= PL_MAX_CURVE_POINTS)
    return;
  // Only the x boxes of a custom curve's points are shown.
  const CurveData & curve = model->curves[currentCurve];
  if (curve.type != CurveData::CURVE_TYPE_CUSTOM || k >= curve.count || !LoadedValue::edited(xSpinBoxes[k]))
    return;
  storePointX(k, StoredValueMark::edited(xSpinBoxes[k]));
}

void Curves::storePointX(int k, int x)
{
  model->curves[currentCurve].points[k].x = int8_t(x);
  // showPointX() sets the box again, which would otherwise lead back into onPointEdited(). Both
  // callers return early when locked, so unlocking afterwards takes nothing from them.
  lock = true;
  showPointX(k);
  lock = false;
  updateCurve();
  emit modified();
}

void Curves::onNodeMoved(int x, int y)
{
  const int k = senderIndex();
  if (lock || k < 0 || k >= PL_MAX_CURVE_POINTS)
    return;
  // Without the lock, setting the y box would run onPointEdited(), whose redraw would delete the
  // node that is being dragged.
  lock = true;
  CurveData & curve = model->curves[currentCurve];
  curve.points[k].x = int8_t(x);
  curve.points[k].y = int8_t(y);
  ySpinBoxes[k]->setValue(y);
  if (curve.type == CurveData::CURVE_TYPE_CUSTOM) {
    // The x of this point is a limit for the points beside it, so their boxes need new ranges too.
    // Dragging point 2 refreshes boxes 1 to 3, as far as the curve has them.
    for (int j = qMax(0, k - 1); j <= k + 1 && j < curve.count; j++)
      showPointX(j);
  }
  emit modified();
  lock = false;
}

void Curves::onNodeFocus()
{
  const int k = senderIndex();
  // Moves the keyboard focus to the point's y box, so that a selected node can be given a typed
  // value.
  if (k >= 0 && k < PL_MAX_CURVE_POINTS)
    ySpinBoxes[k]->setFocus();
}

void Curves::onNodeUnfocus()
{
  const int k = senderIndex();
  if (k >= 0 && k < PL_MAX_CURVE_POINTS)
    ySpinBoxes[k]->clearFocus();
  // The rebuild gives the nodes fresh x limits. It is deferred because the node sending this
  // signal would be deleted by it.
  scheduleUpdateCurve();
}

void Curves::onSceneNewPoint(int x, int y)
{
  CurveData & curve = model->curves[currentCurve];
  // A record with fewer than 2 points (loaded that way) has no first and last point to place by.
  if (curve.type != CurveData::CURVE_TYPE_CUSTOM || curve.count < 2 || curve.count >= PL_MAX_CURVE_POINTS)
    return;
  // Finds the place that keeps the points ordered by x: before the first, after the last, or in
  // front of the first point with a larger x. With points at -100, 0 and 100, an x of 50 goes to
  // position 2.
  const int n = curve.count;
  int position;
  if (x < curve.points[0].x) {
    position = 0;
  }
  else if (x > curve.points[n - 1].x) {
    position = n;
  }
  else {
    // Holds when no point has a larger x, as when x equals that of the last point; an equal x thus
    // goes behind the existing point.
    position = n;
    for (int i = 0; i < n; i++) {
      if (curve.points[i].x > x) {
        position = i;
        break;
      }
    }
  }

  // The new curve is built as a copy, so a refusal for lack of memory leaves the model untouched.
  CurveData grown = curve;
  grown.count = n + 1;
  // Runs from the end downwards so that each point is moved before its slot is overwritten.
  for (int i = n; i > position; i--)
    grown.points[i] = grown.points[i - 1];
  grown.points[position].x = int8_t(x);
  grown.points[position].y = int8_t(y);
  if (!allowCurves(currentCurve, grown))
    return;
  curve = grown;
  // This runs within the scene's mouse event, so the redraw has to wait until that event is over.
  scheduleUpdate();
  emit modified();
}

void Curves::onNodeDelete()
{
  const int k = senderIndex();
  CurveData & curve = model->curves[currentCurve];
  // The ends of a curve cannot be deleted, and the test for k also drops the -1 of an unknown
  // sender. A curve of 2 points has no inner point, so deleting cannot bring it below 2.
  if (curve.type != CurveData::CURVE_TYPE_CUSTOM || k <= 0 || k >= curve.count - 1)
    return;
  ySpinBoxes[k]->clearFocus();
  for (int i = k; i < curve.count - 1; i++)
    curve.points[i] = curve.points[i + 1];
  // The last slot is a leftover copy after the shift; it is zeroed before count excludes it.
  curve.points[curve.count - 1].x = 0;
  curve.points[curve.count - 1].y = 0;
  curve.count--;
  scheduleUpdate();
  emit modified();
}

void Curves::onPointSizeEdited()
{
  if (!lock)
    update();
}

// Adds up the values as if the replacement were already in place at index; a negative index puts
// it in place of every curve. For 32 curves and a standard replacement of 5 points, that asks for
// 160 values.
bool Curves::fitsBudget(int index, const CurveData & replacement) const
{
  int values = 0;
  for (int i = 0; i < curveCount; i++)
    values += storedValues(i == index || index < 0 ? replacement : model->curves[i]);
  return values <= firmware->getCapability(CAP_CURVE_POINTS);
}

bool Curves::allowCurves(int index, const CurveData & replacement)
{
  if (!fitsBudget(index, replacement)) {
    ShellPrompts::warning(this, CURVES_TITLE, tr("Not enough free points in EEPROM to store the curve."));
    return false;
  }
  return true;
}

bool Curves::allowCurveType(int points, CurveData::CurveType type)
{
  // Works on a copy, so a choice that does not fit is refused before the model changes.
  CurveData proposed = model->curves[currentCurve];
  proposed.count = points;
  proposed.type = type;
  return allowCurves(currentCurve, proposed);
}

void Curves::resetCurvePoints(CurveData & curve, int points)
{
  for (int c = 0; c < PL_MAX_CURVE_POINTS; c++) {
    // Spaces x evenly in whole numbers: 5 points get -100, -50, 0, 50, 100, and 4 points get -100,
    // -34, 33, 100. The last point is set to 100 directly, and so are the unused slots after it.
    curve.points[c].x = int8_t(c < points - 1 ? (c * 200) / (points - 1) - 100 : 100);
    curve.points[c].y = 0;
  }
}

void Curves::on_curvePoints_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  CurveData & curve = model->curves[currentCurve];
  const int points = ui->curvePoints->itemData(index).toInt();
  if (!allowCurveType(points, curve.type)) {
    // The combo box already shows the refused choice; this returns it to the stored point count.
    updateCurveType();
    return;
  }
  curve.count = points;
  // A new point count discards the old shape: every y becomes 0 and x is spaced afresh.
  resetCurvePoints(curve, points);
  update();
  emit modified();
}

void Curves::on_curveCustom_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  CurveData & curve = model->curves[currentCurve];
  const CurveData::CurveType type = CurveData::CurveType(index);
  if (!allowCurveType(curve.count, type)) {
    updateCurveType();
    return;
  }
  curve.type = type;
  // Changing the type also resets the points, so a curve switched to custom starts from even
  // spacing and y 0.
  resetCurvePoints(curve, ui->curvePoints->currentData().toInt());
  update();
  emit modified();
}

void Curves::on_curveSmooth_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  model->curves[currentCurve].smooth = index != 0;
  update();
  emit modified();
}

void Curves::on_curveName_editingFinished()
{
  CurveData & curve = model->curves[currentCurve];
  char name[sizeof(curve.name)] = {};
  // The buffer starts zeroed and its last byte is left alone, so the name stays terminated and can
  // be compared over the whole field.
  strncpy(name, ui->curveName->text().toLatin1().constData(), sizeof(name) - 1);
  // Leaving the field without an edit is no change.
  if (memcmp(name, curve.name, sizeof(name)) == 0)
    return;
  memcpy(curve.name, name, sizeof(name));
  emit modified();
}

void Curves::editCurve()
{
  const int index = senderIndex();
  if (index < 0 || index >= curveCount)
    return;
  setCurrentCurve(index);
  update();
}

void Curves::plotCurve(bool checked)
{
  const int index = senderIndex();
  if (index < 0 || index >= curveCount)
    return;
  // Plotting affects just the preview and not the model, so modified() is not emitted.
  plotted[index] = checked;
  updateCurve();
}

void Curves::ShowContextMenu(QPoint pos)
{
  QWidget * button = qobject_cast<QWidget *>(sender());
  const int index = senderIndex();
  if (!button || index < 0 || index >= curveCount)
    return;
  QMenu contextMenu;
  // The actions capture the index by value: when one runs, the sender is the action and no longer
  // the curve's button.
  contextMenu.addAction(PlindrakeIcon("copy.png"), tr("Copy"), this, [this, index]() { copyCurve(index); });
  QAction * paste =
    contextMenu.addAction(PlindrakeIcon("paste.png"), tr("Paste"), this, [this, index]() { pasteCurve(index); });
  paste->setEnabled(RecordClipboard::has<CurveData>(CURVE_MIME_TYPE));
  contextMenu.addAction(PlindrakeIcon("clear.png"), tr("Clear"), this, [this, index]() { clearCurve(index); });
  contextMenu.addAction(PlindrakeIcon("clear.png"), tr("Clear all curves"), this, [this]() { clearAllCurves(); });
  contextMenu.exec(button->mapToGlobal(pos));
}

void Curves::copyCurve(int index)
{
  RecordClipboard::copy(CURVE_MIME_TYPE, model->curves[index]);
}

void Curves::pasteCurve(int index)
{
  // Pasted into a local record first, so the model's curve is replaced only after the form of the
  // record and its size have been checked.
  CurveData pasted;
  if (!RecordClipboard::paste(CURVE_MIME_TYPE, pasted) || !isWellFormed(pasted))
    return;
  RecordClipboard::terminate(pasted.name);
  if (!allowCurves(index, pasted))
    return;
  model->curves[index] = pasted;
  update();
  emit modified();
}

void Curves::clearCurve(int index)
{
  if (ShellPrompts::question(this, CURVES_TITLE, tr("Are you sure you want to reset curve %1?").arg(index + 1),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  // A cleared curve has 5 points at 0; with the budget too full for that, it keeps no more
  // values than it had, so clearing never fails and never takes points from the others.
  CurveData cleared;
  // Example of the fallback: a custom curve of 3 points holds 3 + 1 = 4 values, so with the memory
  // too full for 5 it is cleared with 4 points.
  cleared.clear(CLEARED_POINTS);
  if (!fitsBudget(index, cleared))
    cleared.clear(qBound(2, storedValues(model->curves[index]), CLEARED_POINTS));
  model->curves[index] = cleared;
  update();
  emit modified();
}

void Curves::clearAllCurves()
{
  if (ShellPrompts::question(this, CURVES_TITLE, tr("Are you sure you want to reset all curves?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  CurveData cleared;
  cleared.clear(CLEARED_POINTS);
  // The -1 asks whether the memory holds this curve in every place at once, before the first one
  // is cleared.
  if (!allowCurves(-1, cleared))
    return;
  for (int i = 0; i < curveCount; i++)
    model->curves[i].clear(CLEARED_POINTS);
  update();
  emit modified();
}

void Curves::resizeEvent(QResizeEvent * event)
{
  const QRect rect = ui->curvePreview->contentsRect();
  // Keeps the margin of 16 from the constructor when the preview's inner size changes; the redraw
  // then places the curve by the new rectangle.
  scene->setSceneRect(16, 16, rect.width() - 32, rect.height() - 32);
  updateCurve();
  ModelPanel::resizeEvent(event);
}

void Curves::addTemplate(QString name, unsigned int flags, float (*function)(float, float, float, float, float))
{
  CurveCreatorTemplate tmpl;
  tmpl.name = name;
  tmpl.flags = flags;
  tmpl.function = function;
  // The list and the combo box grow together, so a combo index is also an index into templates.
  templates.append(tmpl);
  ui->curveType->addItem(name);
  // The combo box is not connected yet while the constructor adds templates, so the first one's
  // fields are set up by hand.
  if (ui->curveType->count() == 1)
    on_curveType_currentIndexChanged(0);
}

void Curves::on_curveType_currentIndexChanged(int index)
{
  if (index < 0 || index >= templates.size())
    return;
  const unsigned flags = templates[index].flags;
  ui->curveCoeffLabel->setVisible(flags & CurveCreatorTemplate::USES_COEFF);
  ui->curveCoeff->setVisible(flags & CurveCreatorTemplate::USES_COEFF);
  // Choosing a template puts the Y fields back to a line from -100 to 100 through 0, hidden ones
  // included; the coefficient keeps its value.
  ui->yMax->setValue(100);
  ui->yMidLabel->setVisible(flags & CurveCreatorTemplate::USES_YMID);
  ui->yMid->setVisible(flags & CurveCreatorTemplate::USES_YMID);
  ui->yMid->setValue(0);
  ui->yMinLabel->setVisible(flags & CurveCreatorTemplate::USES_YMIN);
  ui->yMin->setVisible(flags & CurveCreatorTemplate::USES_YMIN);
  ui->yMin->setValue(-100);
}

void Curves::on_curveApply_clicked()
{
  const int index = ui->curveType->currentIndex();
  if (index < 0 || index >= templates.size())
    return;
  const CurveCreatorTemplate & tmpl = templates[index];
  CurveData & curve = model->curves[currentCurve];
  const int n = curve.count;
  const float coeff = float(ui->curveCoeff->value());
  const float yMin = float(ui->yMin->value());
  const float yMid = float(ui->yMid->value());
  const float yMax = float(ui->yMax->value());
  // Evaluates the formula at each point's x and replaces its y. A custom curve uses the stored x;
  // a standard one has even steps, so point 1 of 5 is at 1 * 50 - 100 = -50.
  for (int i = 0; i < n && i < PL_MAX_CURVE_POINTS; i++) {
    const float x = curve.type == CurveData::CURVE_TYPE_CUSTOM ? float(curve.points[i].x)
                                                               : float(i * (200.0 / (n - 1)) - 100);
    // Points on the side not chosen keep their y, which lets two formulas be combined in one
    // curve.
    const int side = ui->curveSide->currentIndex();
    if (side == 0 || (side == 1 && x >= 0) || (side == 2 && x < 0))
      curve.points[i].y = int8_t(int(tmpl.function(x, coeff, yMin, yMid, yMax)));
  }
  // updateCurvePoints() sets the spin boxes, and the lock keeps onPointEdited() from treating that
  // as typing.
  lock = true;
  updateCurve();
  updateCurvePoints();
  lock = false;
  emit modified();
}
