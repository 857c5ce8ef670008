#pragma once

#include "categorizedstorageformat.h"

#include <QVector>

// The radio's SD-card layout in a folder: the tree of files as plain files.
// A save is all or nothing: every file is first written and synced under a
// temporary name beside its target, and only then are all renamed into place.
// A file that already holds what the save would write is left untouched.
class SdcardFormat : public CategorizedStorageFormat
{
    Q_DECLARE_TR_FUNCTIONS(SdcardFormat)

  public:
    explicit SdcardFormat(const QString& filename) : CategorizedStorageFormat(filename) {}
    ~SdcardFormat() override;

    bool write(const RadioData& radioData) override;
    QString name() override { return "sdcard"; }

  protected:
    bool loadFile(QByteArray& fileData, const QString& fileName) override;
    bool writeFile(const QByteArray& fileData, const QString& fileName) override;

  private:
    // False, with the error set, when the path leads out of the folder.
    bool insideFolder(const QString& path, const QString& checked);
    bool commitFiles();
    void discardFiles();

    struct PendingFile {
      QString temporary;
      QString target;
    };
    QVector<PendingFile> pending;
};

class SdcardStorageFactory : public DefaultStorageFactory<SdcardFormat>
{
  public:
    SdcardStorageFactory() : DefaultStorageFactory<SdcardFormat>("sdcard") {}
    bool probe(const QString& path) override;
};
