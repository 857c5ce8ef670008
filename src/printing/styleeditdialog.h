#pragma once

#include "stylesheet.h"

#include <QDialog>
#include <QString>

class Ui_StyleEditDialog;

// Plain-text editor of the report style sheet: saves the custom copy or goes
// back to the built-in default.
class StyleEditDialog : public QDialog
{
    Q_OBJECT

  public:
    StyleEditDialog(QWidget* parent, const QString& name);
    ~StyleEditDialog() override;

    QString styleText() const;

  private slots:
    void update();
    void changed();
    void resetToDefault();

  private:
    Ui_StyleEditDialog* ui;
    Stylesheet stylesheet;
    bool dataChanged;
    // Reset to default was pressed: the custom copy goes when the dialog is accepted.
    bool resetPending;
};
