#pragma once

#include "storage.h"

#include <QByteArray>
#include <QStringList>

// Radio data as a tree of files: "RADIO/radio.bin", "RADIO/models.txt" and one
// "MODELS/<file>" per model. Subclasses keep the tree in an archive or a folder.
class CategorizedStorageFormat : public StorageFormat
{
    Q_DECLARE_TR_FUNCTIONS(CategorizedStorageFormat)

  public:
    explicit CategorizedStorageFormat(const QString& filename) : StorageFormat(filename) {}

    bool load(RadioData& radioData) override;
    bool write(const RadioData& radioData) override;

    // A name that can only be one file inside "MODELS" (RadioData::isPlainFilename).
    static bool isPlainFileName(const QString& name);

    // Most model files a list may load where the radio has no fixed model count.
    static constexpr int MAX_FILE_MODELS = 1000;

    // Largest entry accepted: any record with its header is far smaller.
    static constexpr qint64 MAX_RECORD_SIZE = 65536 + 8;
    static constexpr qint64 MAX_LIST_SIZE = 1024 * 1024;

  protected:
    // Whether a listed model file is read at all: only plain names in a folder.
    virtual bool acceptsModelFile(const QString& name);
    virtual bool loadFile(QByteArray& fileData, const QString& fileName) = 0;
    virtual bool writeFile(const QByteArray& fileData, const QString& fileName) = 0;
    // Size limit for an entry of the tree.
    static qint64 maxEntrySize(const QString& fileName);

    // Why an entry that exists could not be read (too large, damaged); shown with
    // the load's own message.
    void setEntryProblem(const QString& fileName, const QString& reason);

  private:
    QString extractError(const QString& fileName, const QString& shownName);
    // The name of a model the list leaves out, read from its file; "unreadable" when it can't be.
    QString leftOutModelName(const QString& fileName, uint32_t variant);
    QString entryProblem;
    QString entryProblemFile;
    bool writeTree(const RadioData& radioData);
    // The text of a record that cannot be encoded: `title` and the codec's messages.
    QString recordError(const QString& title, const QStringList& errors);
};
