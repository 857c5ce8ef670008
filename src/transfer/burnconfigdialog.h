/*
 * Declares the settings dialog, which is also used as a source of values. Constructing it loads
 * the stored settings into string members, the getters hand these out, and the slots keep them in
 * step with the form. Stored settings change only through putSettings, which the dialog runs when
 * it is accepted.
 */
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QGridLayout;

// Settings of the three programmer tools; also the one place where stored
// settings become the values that go onto a tool's command line.
class burnConfigDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit burnConfigDialog(QWidget* parent = nullptr);

    // The getters return the working members, already filled by the constructor, so a caller can
    // use them without showing the dialog.
    QString getAVRDUDE() const { return avrLoc; }
    QString getSAMBA() const { return sambaLoc; }
    QString getDFU() const { return dfuLoc; }
    QStringList getDFUArgs() const { return dfuArgs; }
    QString getProgrammer() const { return avrProgrammer; }
    QString getMCU() const { return avrMCU; }
    QString getArmMCU() const { return armMCU; }
    QString getPort() const { return avrPort; }
    QString getSambaPort() const { return sambaPort; }
    QStringList getAvrdudeArgs() const;

    void listAvrdudeProgrammers();

    // The built-in programmer ids and ports, and the avrdude configuration file the list is read from.
    static QStringList builtinProgrammers();
    static QStringList ports();
    static QString avrdudeConfFile(const QString& avrdudePath);
    // ok must not be null; it is set to false when the file is missing or cannot be opened.
    static QStringList readProgrammers(const QString& confFile, bool* ok);

  private slots:
    // The slots beginning with on_ are connected by name, so they must match the object names
    // given in buildForm.
    void on_avrdude_location_editingFinished();
    void on_avrArgs_editingFinished();
    void on_samba_location_editingFinished();
    void on_samba_port_editingFinished();
    void on_dfu_location_editingFinished();
    void on_dfuArgs_editingFinished();
    void on_avrdude_programmer_currentIndexChanged(const QString&);
    void on_avrdude_mcu_currentIndexChanged(const QString&);
    void on_avrdude_port_currentIndexChanged(const QString&);
    void on_arm_mcu_currentIndexChanged(const QString&);
    void on_pushButton_clicked();
    void on_sb_browse_clicked();
    void on_dfu_browse_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_advCtrChkB_toggled(bool checked);
    void getSettings();
    void putSettings();
    void shrink();

  private:
    void buildForm();
    void populateProgrammers();
    void runAvrdude(const QString& title, const QString& icon, const QStringList& args, const QString& expected);
    void setRowVisible(int row, bool visible);
    QString browse(QLineEdit* edit);

    // The widgets are children of the dialog, and Qt deletes them with it.
    QGridLayout* grid;
    QLineEdit* avrdudeLocation;
    QComboBox* avrdudeProgrammer;
    QComboBox* avrdudeMcu;
    QComboBox* avrdudePort;
    QLineEdit* avrArgsEdit;
    QLineEdit* sambaLocation;
    QComboBox* armMcu;
    QLineEdit* sambaPortEdit;
    QLineEdit* dfuLocation;
    QLineEdit* dfuArgsEdit;
    QCheckBox* advCtrChkB;
    QPushButton* listButton;

    // Working values, changed by the slots and written to the settings on acceptance.
    QString avrLoc;
    QString sambaLoc;
    QString dfuLoc;
    QStringList avrArgs;
    QString avrProgrammer;
    QString avrMCU;
    QString armMCU;
    QString avrPort;
    QString sambaPort;
    QStringList dfuArgs;
    // Grid row that the check box shows or hides: 3 for avrdude, 7 for sam-ba, 10 for dfu-util.
    int advancedRow = 3;
};
