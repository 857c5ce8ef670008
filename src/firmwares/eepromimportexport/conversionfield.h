/*
 * Stores a model integer in a packed record in another form, its image. On export the target is
 * converted into imageValue, which the inner field then writes; on import the inner field fills
 * imageValue, which is converted back into the target. The constructors choose the kind of
 * conversion: a table, a shift and scale with optional range, or a pair of functions. ImageRange
 * supplies the check whether an image fits the bits of the inner field.
 */
#pragma once

#include "conversiontable.h"
#include "valueconversion.h"
#include "scalarfields.h"

#include <QDebug>

#include <typeinfo>

#include <climits>

// Fit of an image value in the inner field of a conversion field.
template <class T>
struct ImageRange
{
  // Inner field types without a specialisation below accept any value, so nothing is checked for
  // them.
  static bool fits(int) { return true; }
};

template <class container, int N>
struct ImageRange<BaseUnsignedField<container, N>>
{
  // From 31 bits on every non-negative int fits, and 1 << N would no longer be a valid int.
  static bool fits(int value) { return value >= 0 && (N >= 31 || value < (1 << N)); }
};

template <int N>
struct ImageRange<UnsignedField<N>> : ImageRange<BaseUnsignedField<unsigned int, N>> {};

template <int N>
struct ImageRange<SignedField<N>>
{
  // Eight bits allow -128 to 127. The test for 32 comes first, so the shifts are not evaluated
  // with a count that overflows.
  static bool fits(int value) { return N >= 32 || (value >= -(1 << (N - 1)) && value < (1 << (N - 1))); }
};

// Stores a data-model integer in converted form (see ValueConversion). The inner
// field T is bound to imageValue.
template <class T>
class ConversionField : public TransformedField
{
  public:
    using ConversionFunc = ValueConversion::ConversionFunc;

    // table form
    ConversionField(DataField * parent, int & target, const ConversionTable * table, const char * name, const QString & error = QString()):
      TransformedField(parent, internalField),
      internalField(this, imageRef(), name),
      target(target),
      table(table),
      error(error)
    {
      conversion.table = table;
    }

    // The unsigned member is accessed in place as an int, so a value above INT_MAX is seen as
    // negative by the conversion.
    ConversionField(DataField * parent, unsigned int & target, const ConversionTable * table, const char * name, const QString & error = QString()):
      ConversionField(parent, reinterpret_cast<int &>(target), table, name, error)
    {
    }

    // offset form (unsigned members)
    ConversionField(DataField * parent, unsigned int & target, int shift, int scale):
      TransformedField(parent, internalField),
      internalField(this, imageRef()),
      target(reinterpret_cast<int &>(target))
    {
      conversion.shift = shift;
      conversion.scale = scale;
    }

    // offset and range form
    ConversionField(DataField * parent, int & target, int shift, int scale, int min = INT_MIN, int max = INT_MAX, const char * name = nullptr):
      TransformedField(parent, internalField),
      internalField(name ? T(this, imageRef(), name) : T(this, imageRef())),
      target(target)
    {
      conversion.shift = shift;
      conversion.scale = scale;
      conversion.min = min;
      conversion.max = max;
    }

    ConversionField(DataField * parent, unsigned int & target, int shift, int scale, int min, int max, const char * name):
      ConversionField(parent, reinterpret_cast<int &>(target), shift, scale, min, max, name)
    {
    }

    // functions form
    ConversionField(DataField * parent, int & target, ConversionFunc exportFunc, ConversionFunc importFunc):
      TransformedField(parent, internalField),
      internalField(this, imageRef()),
      target(target)
    {
      conversion.exportFunc = exportFunc;
      conversion.importFunc = importFunc;
    }

    ConversionField(DataField * parent, unsigned int & target, ConversionFunc exportFunc, ConversionFunc importFunc):
      ConversionField(parent, reinterpret_cast<int &>(target), exportFunc, importFunc)
    {
    }

    void beforeExport() override
    {
      // A failed conversion is reported through setError, with the text from conversionError,
      // which a subclass can replace.
      if (!conversion.toImage(target, imageValue))
        setError(conversionError());
    }

    void afterImport() override
    {
      if (conversion.toModel(imageValue, target))
        return;
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("\timported ConversionField<%1>:").arg(internalField.getName())
                                        << QString(" before: %1, after: %2").arg(imageValue).arg(target);
    }

    // A plain conversion runs as one step; a subclass with hooks of its own runs them.
    void compile(FieldProgram & program) override
    {
      // typeid gives the dynamic type, so any subclass takes the general path below, as does a
      // conversion that addConversion declines.
      if (typeid(*this) == typeid(ConversionField)) {
        FieldProgram inner;
        internalField.compile(inner);
        // The program is handed the addresses of members and of the target, so these must stay
        // valid while it uses them.
        if (program.addConversion(this, inner, &conversion, &imageValue, &target))
          return;
      }
      TransformedField::compile(program);
    }

  protected:
    // Text reported when the table cannot export the value.
    virtual QString conversionError() const
    {
      // Only the table constructors take a custom text; the other forms use the general message
      // with the field's name.
      if (!error.isEmpty())
        return error;
      return DataField::tr("Conversion error on field %1").arg(getName());
    }

    // Lets an inner field with unsigned values work on the int imageValue; signed and unsigned int
    // share size and may alias.
    typename T::value_type & imageRef() { return reinterpret_cast<typename T::value_type &>(imageValue); }

    // Constructed before imageValue is initialised, so the constructor of T may keep the reference
    // but must not read through it.
    T internalField;
    int & target;
    int imageValue = 0;
    const ConversionTable * table = nullptr;  // as in conversion, for subclasses
    // Each constructor fills in only the parts its form needs; the fit check always follows from
    // T.
    ValueConversion conversion{nullptr, 0, 0, INT_MIN, INT_MAX, nullptr, nullptr, &ImageRange<T>::fits};
    QString error;
};
