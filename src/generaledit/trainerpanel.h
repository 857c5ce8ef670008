/*
 * Declares a settings page whose widgets live in Ui_Trainer, a class defined beside the
 * implementation and just forward-declared here. The numbered slots translate widget names,
 * counted from 1, into rows, counted from 0, and pass on to one shared handler per kind of field.
 */
#pragma once

#include "generalpanel.h"

class Ui_Trainer;
class QComboBox;
class QSpinBox;

// The trainer mixes of the radio: mode, input channel and weight per stick.
class TrainerPanel : public GeneralPanel
{
  Q_OBJECT

  public:
    TrainerPanel(QWidget * parent, GeneralSettings & generalSettings, Firmware * firmware);
    ~TrainerPanel() override;

  private slots:
    // Qt finds these slots by name: on_, the object name, then the signal. Renaming one cuts its
    // connection.
    void on_trnMode_1_currentIndexChanged(int index) { modeEdited(0, index); }
    void on_trnMode_2_currentIndexChanged(int index) { modeEdited(1, index); }
    void on_trnMode_3_currentIndexChanged(int index) { modeEdited(2, index); }
    void on_trnMode_4_currentIndexChanged(int index) { modeEdited(3, index); }
    void on_trnChn_1_currentIndexChanged(int index) { sourceEdited(0, index); }
    void on_trnChn_2_currentIndexChanged(int index) { sourceEdited(1, index); }
    void on_trnChn_3_currentIndexChanged(int index) { sourceEdited(2, index); }
    void on_trnChn_4_currentIndexChanged(int index) { sourceEdited(3, index); }
    // Uses editingFinished, so a half-typed weight is not stored.
    void on_trnWeight_1_editingFinished() { weightEdited(0); }
    void on_trnWeight_2_editingFinished() { weightEdited(1); }
    void on_trnWeight_3_editingFinished() { weightEdited(2); }
    void on_trnWeight_4_editingFinished() { weightEdited(3); }

  private:
    void modeEdited(int row, int index);
    void sourceEdited(int row, int index);
    void weightEdited(int row);
    static void showValue(QComboBox * combo, int value);
    static int comboValue(QComboBox * combo, int index);

    // Owned; created in the constructor and deleted in the destructor.
    Ui_Trainer * ui;
};
