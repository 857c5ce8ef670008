#pragma once

#include <QByteArray>
#include <QDialog>
#include <QVector>

class Firmware;
class GenericPanel;
class ModelData;
class RadioData;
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

  public slots:
    // Closes the window when the document no longer holds the edited model at
    // its place (moved, replaced, deleted, or its list reallocated). Changes
    // made here are announced (and taken as the window's own) whenever the
    // window stops being the active one, so they never count as a replacement.
    void verifyModel();

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent * event) override;
    void showEvent(QShowEvent * event) override;
    void changeEvent(QEvent * event) override;
    bool eventFilter(QObject * object, QEvent * event) override;

  private slots:
    void onTabIndexChanged(int index);
    void launchSimulation();
    void onPanelModified();

  private:
    void addTab(GenericPanel * panel, QString title);
    void takeSnapshot();
    void keepOnScreen();
    bool modelInPlace() const;
    void announceUnreportedChange();

    Ui_ModelEdit * ui;
    int modelId;
    RadioData & radioData;
    Firmware * firmware;
    QVector<GenericPanel *> panels;
    // Where the edited model lives and what it held after the last edit here.
    const ModelData * boundModel;
    QByteArray snapshot;
    bool modelReplaced = false;
};

// Installs the model editor as the document windows' "Edit model" window: one
// editor per model of a document, freed when it is closed.
void installModelEditLaunchers();
