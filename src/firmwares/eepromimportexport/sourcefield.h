/*
 * Stores model sources as unsigned codes of N bits, using a conversion base for the table lookup.
 * An integer working value, sourceValue, sits between the two: before export the source is put
 * into it and the base converts it, after import the base fills it and the source is rebuilt. The
 * hooks therefore depend on when they call the base, last on export and first on import.
 */
#pragma once

#include "conversionfield.h"
#include "kelvraconversiontables.h"
#include "rawsource.h"

// A source reference stored as the board's source index.
template <int N>
class SourceField : public ConversionField<UnsignedField<N>>
{
    using Base = ConversionField<UnsignedField<N>>;

  public:
    SourceField(DataField * parent, RawSource & source, Board::Type board, unsigned int version, unsigned int variant,
                unsigned long flags = 0):
      Base(parent, sourceValue, SourcesConversionTable::getInstance(board, version, variant, flags),
           DataField::trName(QT_TRANSLATE_NOOP("DataField", "Source"))),
      rawSource(source),
      sourceValue(0)
    {
    }

    void beforeExport() override
    {
      // Has to be set before the base hook, which converts it; conversionError() reads it too.
      sourceValue = unsigned(rawSource.toValue());
      Base::beforeExport();
    }

    void afterImport() override
    {
      Base::afterImport();
      // The cast back to int restores negative values: -5 is held as 4294967291 in between.
      rawSource = RawSource(int(sourceValue));
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("imported %1: %2").arg(Base::internalField.getName()).arg(rawSource.toString());
    }

    // One step, the source read and written as the hooks do; a source that cannot
    // be stored runs beforeExport().
    void compile(FieldProgram & program) override
    {
      // The compiled step bypasses the hooks, so a derived class, which may override them, takes
      // the base's route instead.
      if (typeid(*this) == typeid(SourceField)) {
        FieldProgram inner;
        Base::internalField.compile(inner);
        if (program.addConversion(this, inner, &this->conversion, &this->imageValue, &rawSource, sizeof(RawSource),
                                  &get, &set))
          return;
      }
      Base::compile(program);
    }

  protected:
    // The step calls these through plain function pointers, so they are static; they must convert
    // exactly as the two hooks do.
    static int get(const void * member) { return static_cast<const RawSource *>(member)->toValue(); }
    static void set(void * member, int value) { *static_cast<RawSource *>(member) = RawSource(value); }

    // names the source being exported
    QString conversionError() const override
    {
      return DataField::tr("Source %1 cannot be exported on this board!").arg(RawSource(int(sourceValue)).toString());
    }

    RawSource & rawSource;
    unsigned int sourceValue;
};

// The telemetry item of a telemetry screen: 0 for none, item index + 1, through
// a table of its own.
template <int N>
class TelemetrySourceField : public ConversionField<UnsignedField<N>>
{
    using Base = ConversionField<UnsignedField<N>>;

  public:
    // The base receives the table's address before the table is constructed, so its constructor
    // must not look anything up.
    TelemetrySourceField(DataField * parent, RawSource & source, Board::Type board, unsigned int version):
      Base(parent, sourceValue, &telemetryTable, "Telemetry source"),
      telemetryTable(board, version),
      rawSource(source),
      board(board),
      version(version),
      sourceValue(0)
    {
    }

    void beforeExport() override
    {
      // Item index 2 becomes 3 before the table lookup; a source of another type becomes 0, the
      // same as none.
      sourceValue = rawSource.type == SRC_TELEMETRY ? unsigned(rawSource.index + 1) : 0;
      Base::beforeExport();
    }

    void afterImport() override
    {
      Base::afterImport();
      // Undoes the offset: 3 gives index 2, and 0 gives a default RawSource.
      rawSource = sourceValue ? RawSource(SRC_TELEMETRY, int(sourceValue) - 1) : RawSource();
      if (eepromImport().isDebugEnabled())
        qCDebug(eepromImport).noquote() << QString("imported %1: %2").arg("Telemetry source").arg(rawSource.toString());
    }

  protected:
    TelemetrySourcesConversionTable telemetryTable;
    RawSource & rawSource;
    Board::Type board;
    unsigned int version;
    unsigned int sourceValue;
};
