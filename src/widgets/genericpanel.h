#pragma once

#include <QWidget>

class Firmware;
class GeneralSettings;
class ModelData;
class QGridLayout;
class QLabel;

// Base of every editor tab: edits a model and/or the radio settings in place
// and reports each change with modified().
class GenericPanel : public QWidget
{
  Q_OBJECT

  public:
    GenericPanel(QWidget * parent, ModelData * model, GeneralSettings & generalSettings, Firmware * firmware);
    ~GenericPanel() override;

    // A header label as the panels' grids show it: raised panel frame, centred text.
    static QLabel * createHeaderLabel(const QString & text, QWidget * parent);

  signals:
    void modified();

  public slots:
    virtual void update();

  protected:
    ModelData * model;
    GeneralSettings & generalSettings;
    Firmware * firmware;
    bool lock;

    void addLabel(QGridLayout * gridLayout, const QString & text, int col, bool minimize = false);
    void addEmptyLabel(QGridLayout * gridLayout, int col);
    void addHSpring(QGridLayout * gridLayout, int col, int row);
    void addVSpring(QGridLayout * gridLayout, int col, int row);
    void addDoubleSpring(QGridLayout * gridLayout, int col, int row);
    void setFocusFilter(QWidget * widget);
    void disableMouseScrolling();
    bool eventFilter(QObject * object, QEvent * event) override;
};
