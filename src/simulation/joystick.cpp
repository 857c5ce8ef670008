/*
 * Turns SDL's polled joystick state into Qt signals. open starts a timer whose ticks run
 * processEvents, which compares the controls with their last stored values and emits what changed
 * or, with auto-repeat, what is still held. SDL's joystick subsystem must be initialised before
 * construction; otherwise the name list stays empty and the timer is not connected.
 */
#include "joystick.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

Joystick::Joystick(QObject * parent, int eventTimeout, bool autoRepeat, int autoRepeatDelay) :
  QObject(parent),
  eventTimeout(eventTimeout),
  autoRepeatDelay(autoRepeatDelay),
  autoRepeat(autoRepeat)
{
  if (SDL_WasInit(SDL_INIT_JOYSTICK)) {
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i)
      joystickNames.append(QString::fromUtf8(SDL_JoystickName(i)));
    connect(&joystickTimer, &QTimer::timeout, this, &Joystick::processEvents);
  }
  else {
    fprintf(stderr, "ERROR: couldn't initialize SDL joystick support\n");
  }
}

Joystick::~Joystick()
{
  close();
}

bool Joystick::open(int stick)
{
  if (joystick)
    close();
  joystick = SDL_JoystickOpen(stick);
  if (!joystick) {
    fprintf(stderr, "ERROR: couldn't open SDL joystick #%d", stick);
    return false;
  }
  numAxes = SDL_JoystickNumAxes(joystick);
  numButtons = SDL_JoystickNumButtons(joystick);
  numHats = SDL_JoystickNumHats(joystick);
  numTrackballs = SDL_JoystickNumBalls(joystick);
  joystickTimer.start(eventTimeout);
  return true;
}

void Joystick::close()
{
  joystickTimer.stop();
  if (joystick) {
    SDL_JoystickClose(joystick);
    joystick = nullptr;
  }
  numAxes = numButtons = numHats = numTrackballs = 0;
}

int Joystick::getAxisValue(int axis)
{
  // 0 also stands for no open joystick. The update below fetches fresh state, so the method works
  // between timer ticks.
  if (!joystick)
    return 0;
  SDL_JoystickUpdate();
  return SDL_JoystickGetAxis(joystick, axis);
}

bool Joystick::repeatDue(QElapsedTimer & timer) const
{
  if (!timer.isValid())
    timer.start();
  // The timer is not restarted here, so once the delay has passed each further poll repeats: with
  // 20 ms polls and a 250 ms delay, first at about 260 ms, then every 20 ms.
  return timer.elapsed() >= autoRepeatDelay;
}

bool Joystick::reportState(QMap<int, quint8> & last, QMap<int, QElapsedTimer> & timers, int index, quint8 state)
{
  // An index seen for the first time reads as 0, so a released control is not reported at the
  // start.
  if (state != last[index]) {
    last[index] = state;
    timers[index].start();
    return true;
  }
  if (autoRepeat && state != 0)
    return repeatDue(timers[index]);
  timers[index].start();
  return false;
}

void Joystick::processEvents()
{
  if (!joystick)
    return;
  SDL_JoystickUpdate();

  for (int i = 0; i < numAxes; ++i) {
    const qint16 value = SDL_JoystickGetAxis(joystick, i);
    // With a dead zone of 20, -19 is reported as 0 and 20 goes on to the checks below; an axis
    // without an entry reads 0 and so has no dead zone.
    if (std::abs(value) < deadzones[i]) {
      emit axisValueChanged(i, 0);
    }
    else if (value != axes[i]) {
      if (std::abs(axes[i] - value) >= sensitivities[i])
        emit axisValueChanged(i, value);
      axes[i] = value;
      axisRepeatTimers[i].start();
    }
    else if (autoRepeat && value != 0) {
      if (repeatDue(axisRepeatTimers[i]))
        emit axisValueChanged(i, value);
    }
    else {
      axisRepeatTimers[i].start();
    }
  }

  for (int i = 0; i < numButtons; ++i) {
    if (reportState(buttons, buttonRepeatTimers, i, SDL_JoystickGetButton(joystick, i)))
      emit buttonValueChanged(i, buttons[i] != 0);
  }
  for (int i = 0; i < numHats; ++i) {
    if (reportState(hats, hatRepeatTimers, i, SDL_JoystickGetHat(joystick, i)))
      emit hatValueChanged(i, hats[i]);
  }

  for (int i = 0; i < numTrackballs; ++i) {
    int dx = 0;
    int dy = 0;
    // SDL gives the movement since the previous call, so no earlier state is kept.
    SDL_JoystickGetBall(joystick, i, &dx, &dy);
    if (dx || dy)
      emit trackballValueChanged(i, dx, dy);
  }
}
