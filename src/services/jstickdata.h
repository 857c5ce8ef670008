/*
 * Declares the cached calibration of one axis, with a getter and a setter per value. Getters read
 * only the members, so init() must have chosen an index before they mean anything.
 */
#pragma once

#include "plinstoreobj.h"

// Calibration of one joystick axis, kept in the group "JsCalibration".
class JStickData : public PlinStoreObj
{
  public:
    JStickData() = default;

    void init(int index);
    void flush();
    bool existsOnDisk() const;
    void remove();
    int index() const { return m_index; }

    int stick_axe() const { return m_axe; }
    int stick_min() const { return m_min; }
    int stick_med() const { return m_med; }
    int stick_max() const { return m_max; }
    int stick_inv() const { return m_inv; }
    void stick_axe(int value);
    void stick_min(int value);
    void stick_med(int value);
    void stick_max(int value);
    void stick_inv(int value);

  private:
    QString key(const char * field) const;

    // Stays -1 until init() runs.
    int m_index = -1;
    int m_axe = 0;
    int m_min = 0;
    int m_med = 0;
    int m_max = 0;
    int m_inv = 0;
};
