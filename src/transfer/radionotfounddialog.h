#pragma once

#include <QDialog>

// Tells the user how to put a Taranis radio into its USB drive mode.
class RadioNotFoundDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit RadioNotFoundDialog(QWidget* parent);

  private slots:
    void on_OK_clicked();
};
