#pragma once

#include "categorizedstorageformat.h"

// The radio's SD-card layout in a folder: the tree of files as plain files.
class SdcardFormat : public CategorizedStorageFormat
{
    Q_DECLARE_TR_FUNCTIONS(SdcardFormat)

  public:
    explicit SdcardFormat(const QString& filename) : CategorizedStorageFormat(filename) {}

    bool write(const RadioData& radioData) override;
    QString name() override { return "sdcard"; }

  protected:
    bool loadFile(QByteArray& fileData, const QString& fileName) override;
    bool writeFile(const QByteArray& fileData, const QString& fileName) override;
};

class SdcardStorageFactory : public DefaultStorageFactory<SdcardFormat>
{
  public:
    SdcardStorageFactory() : DefaultStorageFactory<SdcardFormat>("sdcard") {}
    bool probe(const QString& path) override;
};
