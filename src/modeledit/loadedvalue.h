#pragma once

#include <QAbstractSpinBox>
#include <QVariant>

// A spin box remembers the value it showed after a panel loaded it, so that
// leaving it untouched writes nothing: a stored value that the box shows
// clamped stays stored until the user really edits it.
namespace LoadedValue
{
  inline void mark(QAbstractSpinBox * box)
  {
    box->setProperty("loadedValue", box->property("value"));
  }

  inline bool edited(const QAbstractSpinBox * box)
  {
    return box->property("loadedValue") != box->property("value");
  }
}
