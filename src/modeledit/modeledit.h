#pragma once

#include <QByteArray>
#include <QDialog>
#include <QVector>

class Firmware;
class GenericPanel;
class ListedModel;
class ModelData;
class QAbstractItemModel;
class RadioData;
class Stopwatch;
class Ui_ModelEdit;

// The window that edits one model of an open radio document in place: one tab
// per area of the model and a button that simulates the model.
class ModelEdit : public QDialog
{
    Q_OBJECT

  public:
    // With the document's models list `list`, the window follows its model to the row that
    // list gives it after a move (the tabs are built again on it), and closes when the model
    // has left the document (deleted, replaced by a paste or a load). Changes made here are
    // announced (and taken as the window's own) whenever the window stops being the active one.
    ModelEdit(QWidget * parent, RadioData & radioData, int modelId, Firmware * firmware,
              QAbstractItemModel * list = nullptr);
    ~ModelEdit() override;

    int getModelId() const { return modelId; }
    const RadioData & getRadioData() const { return radioData; }
    // The panel of each tab, in tab order.
    const QVector<GenericPanel *> & getPanels() const { return panels; }

  signals:
    void modified();
    // The edited model now has this row of the document's list.
    void modelIdChanged(int modelId);

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent * event) override;
    void showEvent(QShowEvent * event) override;
    void changeEvent(QEvent * event) override;

  private slots:
    void onTabIndexChanged(int index);
    void launchSimulation();
    void onPanelModified();

  private:
    void buildTabs(Stopwatch & stopwatch);
    void rebuildTabs();
    void dropPages();
    void addTab(GenericPanel * panel, QString title);
    void followModel(int row);
    void takeSnapshot();
    void keepOnScreen();
    bool modelInPlace() const;
    void announceUnreportedChange();

    Ui_ModelEdit * ui;
    int modelId;
    RadioData & radioData;
    Firmware * firmware;
    QVector<GenericPanel *> panels;
    // The edited model through the document's refreshes, and what it held after the last
    // edit here.
    ListedModel * listed;
    QByteArray snapshot;
    bool modelReplaced = false;
    bool building = false;
};

// Installs the model editor as the document windows' "Edit model" window: one
// editor per model of a document, freed when it is closed.
void installModelEditLaunchers();
