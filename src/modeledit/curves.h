#pragma once

#include "curvecreatortemplates.h"
#include "curvedata.h"
#include "modelpanel.h"

#include <QGraphicsScene>
#include <QList>

class QComboBox;
class QGraphicsView;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The scene of the curve editor: a Ctrl+click asks for a new point.
class CustomScene : public QGraphicsScene
{
  Q_OBJECT

  public:
    explicit CustomScene(QGraphicsView * view);

  signals:
    void newPoint(int x, int y);

  protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent * event) override;
};

// The widgets of the Curves tab.
struct CurvesForm {
  QGridLayout * curvesLayout;
  QGridLayout * curvesLayout2;
  QGridLayout * pointsLayout;
  QGraphicsView * curvePreview;
  QLabel * curveTypeLabel;
  QComboBox * curvePoints;
  QComboBox * curveCustom;
  QComboBox * curveSmooth;
  QLabel * curveNameLabel;
  QLineEdit * curveName;
  QGroupBox * curveCreator;
  QComboBox * curveType;
  QLabel * curveCoeffLabel;
  QSpinBox * curveCoeff;
  QLabel * yMinLabel;
  QSpinBox * yMin;
  QLabel * yMidLabel;
  QSpinBox * yMid;
  QLabel * yMaxLabel;
  QSpinBox * yMax;
  QComboBox * curveSide;
  QPushButton * curveApply;
  QSpinBox * pointSize;
};

// The Curves tab: the point table and the graphic editor of the current curve,
// a button and a plot box per curve, and the curve creator.
class Curves : public ModelPanel
{
  Q_OBJECT

  public:
    Curves(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
    ~Curves() override;

    static const char * mimeType();

  public slots:
    void update() override;

  protected:
    void resizeEvent(QResizeEvent * event) override;

  private slots:
    void editCurve();
    void plotCurve(bool checked);
    void ShowContextMenu(QPoint pos);
    void on_curveType_currentIndexChanged(int index);
    void on_curveApply_clicked();
    void on_curvePoints_currentIndexChanged(int index);
    void on_curveCustom_currentIndexChanged(int index);
    void on_curveSmooth_currentIndexChanged(int index);
    void on_curveName_editingFinished();
    void onPointEdited();
    void onPointXLeft();
    void onNodeMoved(int x, int y);
    void onNodeFocus();
    void onNodeUnfocus();
    void onSceneNewPoint(int x, int y);
    void onPointSizeEdited();
    void onNodeDelete();
    void updateCurve();

  private:
    void buildForm();
    void setCurrentCurve(int index);
    void updateCurveType();
    void updateCurvePoints();
    void showPointX(int j);
    void storePointX(int k, int x);
    void scheduleUpdateCurve();
    void scheduleUpdate();
    bool allowCurveType(int points, CurveData::CurveType type);
    // Whether the curves would fit the budget with curve `index` replaced by `curve`
    // (every curve when index is -1); warns when they would not.
    bool allowCurves(int index, const CurveData & curve);
    // The same check without the warning.
    bool fitsBudget(int index, const CurveData & curve) const;
    void addTemplate(QString name, unsigned int flags, float (*function)(float, float, float, float, float));
    void resetCurvePoints(CurveData & curve, int points);
    int senderIndex() const;
    void copyCurve(int index);
    void pasteCurve(int index);
    void clearCurve(int index);
    void clearAllCurves();

    CurvesForm * ui;
    int currentCurve = 0;
    int curveCount;
    bool plotted[PL_MAX_CURVES] = {};
    QSpinBox * xSpinBoxes[PL_MAX_CURVE_POINTS] = {};
    QSpinBox * ySpinBoxes[PL_MAX_CURVE_POINTS] = {};
    QList<CurveCreatorTemplate> templates;
    CustomScene * scene;
    bool rebuildPending = false;
    bool refreshPending = false;
};
