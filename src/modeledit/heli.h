/*
 * Declares the swash settings panel and the plain struct of widget pointers it works through.
 */
#pragma once

#include "modelpanel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QStandardItemModel;

// The widgets of the Heli tab.
struct HeliForm {
  // The pointers have no initial value; buildForm() sets each of them before the constructor uses
  // any.
  QComboBox * swashType;
  QSpinBox * swashRingVal;
  QLabel * elevatorLabel;
  QComboBox * swashElevatorSource;
  QSpinBox * swashElevatorWeight;
  QLabel * aileronLabel;
  QComboBox * swashAileronSource;
  QSpinBox * swashAileronWeight;
  QLabel * collectiveLabel;
  QComboBox * swashCollectiveSource;
  QSpinBox * swashCollectiveWeight;
  QLabel * invertLabel;
  QCheckBox * swashElevatorInvert;
  QCheckBox * swashAileronInvert;
  QCheckBox * swashCollectiveInvert;
};

// The Heli tab: the model's swash settings.
class HeliPanel : public ModelPanel
{
  Q_OBJECT

  public:
    HeliPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
    ~HeliPanel() override;

  public slots:
    void update() override;

  private slots:
    void setDataModels();
    void edited();

  private:
    void buildForm();

    HeliForm * ui;
    // Replaced on each update() and owned by the panel as its parent.
    QStandardItemModel * sourcesModel = nullptr;
    // Read once from the firmware in the constructor. It decides whether the weight boxes or the
    // invert boxes edit the weights.
    bool inputs;
};
