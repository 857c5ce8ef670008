#pragma once

#include <QDialog>

class SimulatorOptions;
class Ui_SimulatorStartupDialog;

// Chooses the radio profile, the radio to simulate and its start-up data for the standalone simulator.
class SimulatorStartupDialog : public QDialog
{
    Q_OBJECT

  public:
    SimulatorStartupDialog(SimulatorOptions* options, int* profId, QWidget* parent = nullptr);
    ~SimulatorStartupDialog();

    static bool usesCategorizedStorage(const QString& name);
    static QString findRadioId(const QString& str);
    static QString radioEepromFileName(const QString& firmwareId, QString folder = "");

  public slots:
    void accept() override;
    void loadRadioProfile(int id);

  protected slots:
    void onRadioProfileChanged(int index);
    void onRadioTypeChanged(int index);
    void onDataFileSelect(bool);
    void onDataFolderSelect(bool);
    void onSdPathSelect(bool);

  protected:
    void changeEvent(QEvent* e) override;
    bool usesCategorizedStorage();
    void updateContainerTypes();
    // Shows the data file, folder, SD path and data source that `given` names in place of the profile's.
    void keepDataSource(const SimulatorOptions& given);

  private:
    Ui_SimulatorStartupDialog* ui;
    SimulatorOptions* m_options;
    int* m_profileId;
    // The storage kind that the row visibility was last set for: -1 none yet, 0 file, 1 folder.
    int shownStorageKind = -1;
};
