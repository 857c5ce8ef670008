#pragma once

#include <QWidget>
#include <QMetaProperty>
#include <QVariant>

// A box remembers the value it showed after a panel loaded it, so that leaving it
// untouched writes nothing: a stored value that the box shows clamped stays stored
// until the user really edits it. The value is the box's user property ("value" of
// a number box, "time" of a time box, "text" of a line edit such as a timer edit).
namespace LoadedValue
{
  inline QVariant shown(const QWidget * box)
  {
    return box->metaObject()->userProperty().read(box);
  }

  inline void mark(QWidget * box)
  {
    box->setProperty("loadedValue", shown(box));
  }

  inline bool edited(const QWidget * box)
  {
    return box->property("loadedValue") != shown(box);
  }

  // Writes `value` into `field` when they differ; tells whether it did.
  template <typename Field, typename Value>
  bool store(Field & field, const Value & value)
  {
    const Field converted = static_cast<Field>(value);
    if (field == converted)
      return false;
    field = converted;
    return true;
  }
}
