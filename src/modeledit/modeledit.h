#pragma once

#include <QByteArray>
#include <QDialog>
#include <QVector>

class Firmware;
class GenericPanel;
class ModelData;
class RadioData;
class Stopwatch;
class Ui_ModelEdit;

// The window that edits one model of an open radio document in place: one tab
// per area of the model and a button that simulates the model.
class ModelEdit : public QDialog
{
    Q_OBJECT

  public:
    ModelEdit(QWidget * parent, RadioData & radioData, int modelId, Firmware * firmware);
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
    // Called before the document's list renumbers its models: finds the edited model
    // by the place it was last listed at, wherever rows have moved it since.
    void locateModel();
    // Called after that renumbering: follows the model to its new row (the tabs are
    // built again on it), or closes the window when the model has left the document
    // (deleted, replaced by a paste or a load). Changes made here are announced (and
    // taken as the window's own) whenever the window stops being the active one.
    void verifyModel();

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
    void addTab(GenericPanel * panel, QString title);
    int findModel() const;
    static QByteArray editedBytes(const ModelData & model);
    void takeSnapshot();
    void keepOnScreen();
    bool modelInPlace() const;
    void announceUnreportedChange();

    Ui_ModelEdit * ui;
    int modelId;
    RadioData & radioData;
    Firmware * firmware;
    QVector<GenericPanel *> panels;
    // Where the edited model lives, the place the document's list last gave it
    // (ModelData::modelIndex), and what it held after the last edit here.
    const ModelData * boundModel;
    int identity;
    int locatedRow = -1;
    bool located = false;
    QByteArray snapshot;
    bool modelReplaced = false;
    bool building = false;
};

// Installs the model editor as the document windows' "Edit model" window: one
// editor per model of a document, freed when it is closed.
void installModelEditLaunchers();
