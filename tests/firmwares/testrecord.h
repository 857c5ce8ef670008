#pragma once

#include "datafield.h"

#include <QByteArray>
#include <QStringList>

// A top record for field tests: a struct wrapped by a transformed field that collects errors.
class TestRecord : public TransformedField
{
  public:
    TestRecord() : TransformedField(nullptr, root), root(this, "Test") {}

    void setError(const QString & text) override { errors << text; }
    void beforeExport() override {}
    void afterImport() override {}

    StructField root;
    QStringList errors;
};

inline QByteArray exportBytes(DataField & field)
{
  QByteArray bytes;
  field.Export(bytes);
  return bytes;
}
