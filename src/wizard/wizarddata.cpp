/*
 * Turns the answers collected in a WizMix into a model. The conversion operator starts from a
 * fresh model, walks the channel bookings in channel order and lets addMix append the mix lines
 * for both inputs of a channel. One mix index is passed along by reference, so lines follow one
 * another without gaps and stop at the size of the table. Switch numbers come from a small table
 * chosen by board.
 */
#include "wizarddata.h"

#include "boards.h"
#include "firmware.h"
#include "generalsettings.h"
#include "modeldata.h"

#include <cstring>

Channel::Channel()
{
  clear();
}

void Channel::clear()
{
  page = PAGE_NONE;
  prebooked = false;
  input1 = INPUT_NONE;
  input2 = INPUT_NONE;
  weight1 = 0;
  weight2 = 0;
}

// Keeps references to settings and slotModel, so both must outlive this object.
WizMix::WizMix(const GeneralSettings & settings, unsigned int modelId, const ModelData & slotModel) :
  complete(false),
  modelId(modelId),
  settings(settings),
  slotModel(slotModel),
  vehicle(VEHICLE_NONE),
  options()
{
  // The array is one byte longer than strncpy may fill, so a 12-character name still ends in a
  // zero.
  std::memset(name, 0, sizeof(name));
  std::strncpy(name, slotModel.name, WIZ_MODEL_NAME_LENGTH);
}

namespace {

// The switch indexes of the wizard's lines: a Taranis or Horus switch has three positions,
// the other boards name their switches "THR", "RUD", "ELE" and so on from 1.
struct WizardSwitches {
  int flapsUp, flapsDown, airbrakesOff, airbrakesOn, throttleCut;
};

WizardSwitches switchesFor(Board::Type board)
{
  // Index n lies on switch (n - 1) / 3 + 1: 1 and 3 are the outer positions of the first, 13 and
  // 15 those of the fifth, and 16 starts the sixth.
  if (isTaranisOrHorusBoard(board))
    return {1, 3, 13, 15, 16};
  return {-3, 3, -2, 2, 1};
}

}  // namespace

void WizMix::maxMixSwitch(char * lineName, MixData & mix, int destCh, int switchIndex, int weight)
{
  std::strncpy(mix.name, lineName, 10);
  mix.name[10] = 0;
  mix.destCh = unsigned(destCh);
  mix.srcRaw = RawSource(SRC_MAX);
  mix.swtch = RawSwitch(SW_PHYSICAL, switchIndex);
  mix.weight = weight;
}

void WizMix::addMix(ModelData & model, Input input, int weight, int channel, int & mixIndex)
{
  if (input == INPUT_NONE || mixIndex >= PL_MAX_MIXERS)
    return;
  const Board::Type board = getCurrentBoard();
  const bool arm = isArmBoard(board);
  const WizardSwitches switches = switchesFor(board);
  auto next = [&]() -> MixData & {
    // Has no bounds check of its own: the index must be below PL_MAX_MIXERS on each call.
    MixData & mix = model.mixLines[mixIndex++];
    mix.clear();
    return mix;
  };

  if (input >= INPUT_RUDDER && input <= INPUT_AILERONS) {
    // INPUT_RUDDER (1) becomes stick 0, INPUT_AILERONS (4) stick 3.
    const int stick = int(input) - 1;
    MixData & mix = next();
    mix.destCh = unsigned(channel + 1);
    mix.weight = weight;
    if (arm)
      mix.srcRaw = RawSource(SRC_INPUT, settings.getDefaultChannel(unsigned(stick)));
    else
      mix.srcRaw = RawSource(SRC_ANALOG, stick);
  }
  else if (input == INPUT_FLAPS) {
    char up[] = "Flaps Up", down[] = "Flaps Dn";
    // Weight 100 gives 100 with flaps up and -100 with flaps down; the airbrakes pair below has
    // its signs the other way round.
    maxMixSwitch(up, next(), channel + 1, switches.flapsUp, weight);
    if (mixIndex < PL_MAX_MIXERS)
      maxMixSwitch(down, next(), channel + 1, switches.flapsDown, -weight);
  }
  else if (input == INPUT_AIRBRAKES) {
    char off[] = "AirbkOff", on[] = "AirbkOn";
    maxMixSwitch(off, next(), channel + 1, switches.airbrakesOff, -weight);
    if (mixIndex < PL_MAX_MIXERS)
      maxMixSwitch(on, next(), channel + 1, switches.airbrakesOn, weight);
  }
}

WizMix::operator ModelData()
{
  ModelData model;
  model.category = slotModel.category;
  model.used = true;
  model.modules[0].receiverNumber = modelId;
  model.setDefaultInputs(settings);
  std::memset(model.name, 0, sizeof(model.name));
  std::strncpy(model.name, name, WIZ_MODEL_NAME_LENGTH);

  const WizardSwitches switches = switchesFor(getCurrentBoard());
  int mixIndex = 0;
  int timerIndex = 0;
  bool throttle = false;
  for (int i = 0; i < WIZ_MAX_CHANNELS; i++) {
    const Channel & ch = channel[i];
    addMix(model, ch.input1, ch.weight1, i, mixIndex);
    addMix(model, ch.input2, ch.weight2, i, mixIndex);
    if (ch.input1 == INPUT_THROTTLE || ch.input2 == INPUT_THROTTLE) {
      throttle = true;
      if (options[OPTION_THROTTLE_CUT] && mixIndex < PL_MAX_MIXERS) {
        // Comes after the channel's own lines because it replaces their result instead of adding
        // to it.
        MixData & cut = model.mixLines[mixIndex++];
        cut.clear();
        char cutName[] = "Cut";
        maxMixSwitch(cutName, cut, i + 1, switches.throttleCut, -100);
        cut.mltpx = MLTPX_REP;
      }
    }
  }
  // Timers are packed: without the flight timer, the throttle timer takes timers[0].
  if (options[OPTION_FLIGHT_TIMER])
    model.timers[timerIndex++].mode = RawSwitch(SW_TIMER_MODE, TIMER_MODE_THT);
  if (options[OPTION_THROTTLE_TIMER] && throttle)
    model.timers[timerIndex++].mode = RawSwitch(SW_TIMER_MODE, TIMER_MODE_THS);
  return model;
}
