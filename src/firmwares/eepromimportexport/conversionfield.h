#pragma once

#include "conversiontable.h"
#include "scalarfields.h"

#include <QDebug>

#include <climits>

// Fit of an image value in the inner field of a conversion field.
template <class T>
struct ImageRange
{
  static bool fits(int) { return true; }
};

template <class container, int N>
struct ImageRange<BaseUnsignedField<container, N>>
{
  static bool fits(int value) { return value >= 0 && (N >= 31 || value < (1 << N)); }
};

template <int N>
struct ImageRange<UnsignedField<N>> : ImageRange<BaseUnsignedField<unsigned int, N>> {};

template <int N>
struct ImageRange<SignedField<N>>
{
  static bool fits(int value) { return N >= 32 || (value >= -(1 << (N - 1)) && value < (1 << (N - 1))); }
};

// Stores a data-model integer in converted form: through a table, with a shift
// and scale (optionally clamped), or through a pair of functions. The inner
// field T is bound to imageValue.
template <class T>
class ConversionField : public TransformedField
{
  public:
    using ConversionFunc = int (*)(int);

    // table form
    ConversionField(DataField * parent, int & target, const ConversionTable * table, const char * name, const QString & error = QString()):
      TransformedField(parent, internalField),
      internalField(this, imageRef(), name),
      target(target),
      table(table),
      error(error)
    {
    }

    ConversionField(DataField * parent, unsigned int & target, const ConversionTable * table, const char * name, const QString & error = QString()):
      ConversionField(parent, reinterpret_cast<int &>(target), table, name, error)
    {
    }

    // offset form (unsigned members)
    ConversionField(DataField * parent, unsigned int & target, int shift, int scale):
      TransformedField(parent, internalField),
      internalField(this, imageRef()),
      target(reinterpret_cast<int &>(target)),
      shift(shift),
      scale(scale)
    {
    }

    // offset and range form
    ConversionField(DataField * parent, int & target, int shift, int scale, int min = INT_MIN, int max = INT_MAX, const char * name = nullptr):
      TransformedField(parent, internalField),
      internalField(name ? T(this, imageRef(), name) : T(this, imageRef())),
      target(target),
      shift(shift),
      scale(scale),
      min(min),
      max(max)
    {
    }

    ConversionField(DataField * parent, unsigned int & target, int shift, int scale, int min, int max, const char * name):
      ConversionField(parent, reinterpret_cast<int &>(target), shift, scale, min, max, name)
    {
    }

    // functions form
    ConversionField(DataField * parent, int & target, ConversionFunc exportFunc, ConversionFunc importFunc):
      TransformedField(parent, internalField),
      internalField(this, imageRef()),
      target(target),
      exportFunc(exportFunc),
      importFunc(importFunc)
    {
    }

    ConversionField(DataField * parent, unsigned int & target, ConversionFunc exportFunc, ConversionFunc importFunc):
      ConversionField(parent, reinterpret_cast<int &>(target), exportFunc, importFunc)
    {
    }

    void beforeExport() override
    {
      imageValue = target;
      if (scale)
        imageValue /= scale;
      if (table) {
        int code = 0;
        bool found = table->exportValue(imageValue, code);
        // a code that the inner field cannot hold would be cut into another code
        if (!found || !ImageRange<T>::fits(code)) {
          imageValue = 0;
          setError(conversionError());
        }
        else {
          imageValue = code;
        }
        return;
      }
      if (shift) {
        if (imageValue < min)
          imageValue = min + shift;
        else if (imageValue > max)
          imageValue = max + shift;
        else
          imageValue += shift;
      }
      if (exportFunc)
        imageValue = exportFunc(imageValue);
    }

    void afterImport() override
    {
      target = imageValue;
      if (table) {
        if (table->importValue(imageValue, target))
          return;
      }
      if (shift)
        target -= shift;
      if (importFunc)
        target = importFunc(target);
      if (scale)
        target *= scale;
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("\timported ConversionField<%1>:").arg(internalField.getName())
                                        << QString(" before: %1, after: %2").arg(imageValue).arg(target);
    }

  protected:
    // Text reported when the table cannot export the value.
    virtual QString conversionError() const
    {
      if (!error.isEmpty())
        return error;
      return DataField::tr("Conversion error on field %1").arg(getName());
    }

    typename T::value_type & imageRef() { return reinterpret_cast<typename T::value_type &>(imageValue); }

    T internalField;
    int & target;
    int imageValue = 0;
    const ConversionTable * table = nullptr;
    int shift = 0;
    int scale = 0;
    int min = INT_MIN;
    int max = INT_MAX;
    ConversionFunc exportFunc = nullptr;
    ConversionFunc importFunc = nullptr;
    QString error;
};
