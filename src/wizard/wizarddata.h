#pragma once

#include <QCoreApplication>

class GeneralSettings;
class MixData;
class ModelData;

constexpr int WIZ_MAX_CHANNELS = 8;
constexpr int WIZ_MAX_OPTIONS = 3;
constexpr int WIZ_MODEL_NAME_LENGTH = 12;

// The control that a channel carries.
enum Input {
  INPUT_NONE,
  INPUT_RUDDER,
  INPUT_ELEVATOR,
  INPUT_THROTTLE,
  INPUT_AILERONS,
  INPUT_FLAPS,
  INPUT_AIRBRAKES
};

enum Vehicle {
  VEHICLE_NONE,
  VEHICLE_PLANE,
  VEHICLE_MULTIROTOR,
  VEHICLE_HELICOPTER
};

enum WizardOption {
  OPTION_FLIGHT_TIMER,
  OPTION_THROTTLE_CUT,
  OPTION_THROTTLE_TIMER
};

// The pages of the wizard, also the tag of the channels a page books.
enum WizardPage {
  PAGE_NONE = -1,
  PAGE_MODELS,
  PAGE_THROTTLE,
  PAGE_WINGTYPE,
  PAGE_AILERONS,
  PAGE_FLAPS,
  PAGE_AIRBRAKES,
  PAGE_ELEVONS,
  PAGE_RUDDER,
  PAGE_TAILS,
  PAGE_TAIL,
  PAGE_VTAIL,
  PAGE_SIMPLETAIL,
  PAGE_CYCLIC,
  PAGE_GYRO,
  PAGE_FLYBAR,
  PAGE_FBLHELI,
  PAGE_HELICTRL,
  PAGE_MULTIROTOR,
  PAGE_OPTIONS,
  PAGE_CONCLUSION
};

// The booking of one output channel.
class Channel
{
  public:
    Channel();
    void clear();

    WizardPage page;
    bool prebooked;
    Input input1;
    Input input2;
    int weight1;
    int weight2;
};

// The answers of the new-model wizard, and their conversion into a model.
class WizMix
{
  public:
    WizMix(const GeneralSettings & settings, unsigned int modelId, const ModelData & slotModel);

    operator ModelData();

    bool complete;
    char name[WIZ_MODEL_NAME_LENGTH + 1];
    unsigned int modelId;
    const GeneralSettings & settings;
    const ModelData & slotModel;
    Vehicle vehicle;
    Channel channel[WIZ_MAX_CHANNELS];
    bool options[WIZ_MAX_OPTIONS];

  private:
    void addMix(ModelData & model, Input input, int weight, int channel, int & mixIndex);
    void maxMixSwitch(char * name, MixData & mix, int destCh, int switchIndex, int weight);
};
