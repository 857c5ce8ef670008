#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Edits the text file of a model's checklist in the folder "MODELS" of the
// radio profile's SD-card folder.
class ChecklistDialog : public QDialog
{
    Q_OBJECT

  public:
    ChecklistDialog(QWidget * parent, QString modelName);
    ~ChecklistDialog() override;

    // The checklist file of a model in the models folder: spaces become '_',
    // and nothing in the name can lead out of the folder.
    static QString checklistFileName(const QString & modelName);
    QString getChecklistFile() const { return checklistFile; }

  private slots:
    void changed();
    void import();
    void update();

  private:
    // The whole text of a file, or a null text when it cannot be read.
    QString readFile(const QString & path, bool showErrors);
    bool writeFile();
    void showError(const QString & text);

    QLabel * file;
    QPlainTextEdit * pteCheck;
    QPushButton * pbImport;
    QPushButton * pbCancel;
    QPushButton * pbOK;
    QString checklistFile;
    QString modelsFolder;
    bool textEdited;
};
