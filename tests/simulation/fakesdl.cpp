/*
 * Answers SDL's joystick calls from a scripted device list instead of hardware. Tests fill and
 * change the list through the FakeSdl functions, while the code under test reads it through the
 * extern "C" ones; both work on one static State. An open joystick is just an index that is looked
 * up again on each call, so a value changed by a test shows at the next read.
 */
#include "fakesdl.h"

#include <SDL.h>

#include <QList>

// SDL's header only declares this type, which leaves the fake free to define it. Holding an index
// rather than a pointer means a handle whose device is gone simply finds nothing.
struct _SDL_Joystick
{
  int index;
};

namespace {
  struct State
  {
    bool initialised = true;
    QList<FakeSdl::Device> devices;
    // Handles opened and not yet closed, kept so that reset() can free them.
    QList<_SDL_Joystick *> handles;
    int updates = 0;
    // Keeps the bytes returned by SDL_JoystickName() alive; the next successful call replaces
    // them.
    QByteArray name;
  };

  State & state()
  {
    static State s;
    return s;
  }

  FakeSdl::Device * deviceOf(SDL_Joystick * joystick)
  {
    if (!joystick || joystick->index < 0 || joystick->index >= state().devices.size())
      return nullptr;
    return &state().devices[joystick->index];
  }
}

// Frees handles that are still open, so a joystick pointer from before a reset must not be used
// again, not even to close it.
void FakeSdl::reset(bool initialised)
{
  qDeleteAll(state().handles);
  state().handles.clear();
  state().devices.clear();
  state().initialised = initialised;
  state().updates = 0;
}

int FakeSdl::addDevice(const QString & name, int axes, int buttons, int hats, int balls)
{
  Device device;
  device.name = name;
  device.axes.fill(0, axes);
  device.buttons.fill(0, buttons);
  device.hats.fill(0, hats);
  device.balls.fill(qMakePair(0, 0), balls);
  state().devices.append(device);
  return state().devices.size() - 1;
}

// The index is not range-checked here, and the reference should not be kept across addDevice() or
// reset().
FakeSdl::Device & FakeSdl::device(int index)
{
  return state().devices[index];
}

int FakeSdl::updates()
{
  return state().updates;
}

extern "C" {
  Uint32 SDL_WasInit(Uint32 flags) { return state().initialised ? (flags & SDL_INIT_JOYSTICK) : 0; }
  int SDL_NumJoysticks(void) { return state().initialised ? state().devices.size() : 0; }

  const char * SDL_JoystickName(int index)
  {
    if (index < 0 || index >= state().devices.size())
      return nullptr;
    state().name = state().devices[index].name.toUtf8();
    return state().name.constData();
  }

  SDL_Joystick * SDL_JoystickOpen(int index)
  {
    if (!state().initialised || index < 0 || index >= state().devices.size())
      return nullptr;
    state().devices[index].open = true;
    _SDL_Joystick * handle = new _SDL_Joystick {index};
    state().handles.append(handle);
    return handle;
  }

  void SDL_JoystickClose(SDL_Joystick * joystick)
  {
    // The device has to be looked up before the handle is deleted. A null joystick passes through
    // all three steps without effect.
    if (FakeSdl::Device * device = deviceOf(joystick))
      device->open = false;
    state().handles.removeAll(joystick);
    delete joystick;
  }

  int SDL_JoystickNumAxes(SDL_Joystick * joystick) { return deviceOf(joystick) ? deviceOf(joystick)->axes.size() : 0; }
  int SDL_JoystickNumButtons(SDL_Joystick * joystick) { return deviceOf(joystick) ? deviceOf(joystick)->buttons.size() : 0; }
  int SDL_JoystickNumHats(SDL_Joystick * joystick) { return deviceOf(joystick) ? deviceOf(joystick)->hats.size() : 0; }
  int SDL_JoystickNumBalls(SDL_Joystick * joystick) { return deviceOf(joystick) ? deviceOf(joystick)->balls.size() : 0; }
  void SDL_JoystickUpdate(void) { ++state().updates; }

  Sint16 SDL_JoystickGetAxis(SDL_Joystick * joystick, int axis)
  {
    FakeSdl::Device * device = deviceOf(joystick);
    return device && axis >= 0 && axis < device->axes.size() ? device->axes[axis] : 0;
  }

  Uint8 SDL_JoystickGetButton(SDL_Joystick * joystick, int button)
  {
    FakeSdl::Device * device = deviceOf(joystick);
    return device && button >= 0 && button < device->buttons.size() ? device->buttons[button] : 0;
  }

  Uint8 SDL_JoystickGetHat(SDL_Joystick * joystick, int hat)
  {
    FakeSdl::Device * device = deviceOf(joystick);
    return device && hat >= 0 && hat < device->hats.size() ? device->hats[hat] : 0;
  }

  int SDL_JoystickGetBall(SDL_Joystick * joystick, int ball, int * dx, int * dy)
  {
    FakeSdl::Device * device = deviceOf(joystick);
    if (!device || ball < 0 || ball >= device->balls.size())
      return -1;
    *dx = device->balls[ball].first;
    *dy = device->balls[ball].second;
    // Ball motion is relative: each read consumes it, so a second read gives 0, 0 until a test
    // sets new values. On the -1 path dx and dy stay untouched.
    device->balls[ball] = qMakePair(0, 0);
    return 0;
  }
}
