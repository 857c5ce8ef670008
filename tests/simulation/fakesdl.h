#pragma once

// Link-time fake of the SDL 1.2 joystick functions, scripted by the tests.

#include <QString>
#include <QVector>

namespace FakeSdl {
  struct Device
  {
    QString name;
    QVector<short> axes;
    QVector<unsigned char> buttons;
    QVector<unsigned char> hats;
    QVector<QPair<int, int>> balls;
    bool open = false;
  };

  // Forgets every device; the joystick subsystem counts as initialised.
  void reset(bool initialised = true);
  // Adds a device at the end of SDL's device order and returns its index.
  int addDevice(const QString & name, int axes, int buttons = 0, int hats = 0, int balls = 0);
  Device & device(int index);
  int updates();
}
