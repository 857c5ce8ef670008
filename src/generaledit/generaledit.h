#pragma once

#include <QDialog>
#include <QList>

class Firmware;
class GenericPanel;
class RadioData;
class Ui_GeneralEdit;

// The radio settings window of one document: one editor panel per tab, edits in place, and
// the exchange of calibration and hardware settings with a radio profile.
class GeneralEdit : public QDialog
{
  Q_OBJECT

  public:
    GeneralEdit(QWidget * parent, RadioData & radioData, Firmware * firmware);
    ~GeneralEdit() override;

  signals:
    void modified();

  protected:
    void closeEvent(QCloseEvent * event) override;

  public slots:
    void done(int result) override;

  private slots:
    void onTabModified();
    void on_tabWidget_currentChanged(int index);
    void on_calretrieve_PB_clicked();
    void on_calstore_PB_clicked();

  private:
    void addTab(GenericPanel * panel, QString title);
    void createTabs();
    int selectedProfile() const;

    Ui_GeneralEdit * ui;
    RadioData & radioData;
    Firmware * firmware;
    QList<GenericPanel *> panels;
};

// Installs the radio settings window as the shell's editor of a document's radio settings.
void installGeneralEditLauncher();
