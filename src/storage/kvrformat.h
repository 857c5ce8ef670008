#pragma once

#include "categorizedstorageformat.h"
#include "ziparchive.h"

// Radio data archive (".kvr"): the tree of files inside one zip archive.
class KvrFormat : public CategorizedStorageFormat
{
    Q_DECLARE_TR_FUNCTIONS(KvrFormat)

  public:
    explicit KvrFormat(const QString& filename) : CategorizedStorageFormat(filename) {}

    bool load(RadioData& radioData) override;
    bool write(const RadioData& radioData) override;
    QString name() override { return "kvr"; }

    static constexpr qint64 MAX_ARCHIVE_SIZE = 16 * 1024 * 1024;

  protected:
    // Entries are looked up by name, never as a path: every listed model is read
    // but one whose name holds a NUL, which no entry name can.
    bool acceptsModelFile(const QString& name) override { return !name.contains(QChar(0)); }
    bool loadFile(QByteArray& fileData, const QString& fileName) override;
    bool writeFile(const QByteArray& fileData, const QString& fileName) override;

  private:
    ZipArchive archive;
};
