#pragma once

#include <QDialog>

// Reads the fuses of an 8-bit radio's processor or resets them to factory values.
class FusesDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit FusesDialog(QWidget* parent);

  private slots:
    void on_readFuses_clicked();
    void on_resetFuses_EEprotect_clicked();
    void on_resetFuses_EEdelete_clicked();
};
