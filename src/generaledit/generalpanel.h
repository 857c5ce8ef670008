#pragma once

#include "genericpanel.h"

// Base of the radio settings tabs: an editor panel over the radio settings, with no model.
class GeneralPanel : public GenericPanel
{
  public:
    GeneralPanel(QWidget * parent, GeneralSettings & generalSettings, Firmware * firmware);
    ~GeneralPanel() override;
};

// A shown decimal value in tenths, truncated toward zero; the small bias keeps 2.3 from becoming 22.
inline int tenthsTruncated(double value)
{
  return int(value * 10.0 + (value < 0 ? -1e-7 : 1e-7));
}
