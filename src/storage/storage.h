#pragma once

#include "boards.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class RadioData;

enum StorageType {
  STORAGE_TYPE_UNKNOWN = 0,
  STORAGE_TYPE_BIN = 1,
  STORAGE_TYPE_HEX = 2,
  STORAGE_TYPE_GORM = 3,
  STORAGE_TYPE_VELM = 4,
  STORAGE_TYPE_XML = 5,
  STORAGE_TYPE_KVR = 7
};

StorageType getStorageType(const QString& filename);

// Abstract radio-data file format: one object serves one load or one write.
class StorageFormat
{
  public:
    explicit StorageFormat(const QString& filename, uint8_t version = 0);
    virtual ~StorageFormat();

    virtual bool load(RadioData& radioData) = 0;
    virtual bool write(const RadioData& radioData) = 0;
    virtual QString name() = 0;
    virtual Board::Type getBoard() { return board; }

    QString error() const { return _error; }
    // Every warning of the last load, one a line; warnings() lists them.
    QString warning() const { return _warning; }
    QStringList warnings() const { return _warnings; }
    // Models a load left out (as named in the file): a save would drop them.
    QStringList skippedModels() const { return _skippedModels; }

  protected:
    // Logs "[name] error: text" and keeps the text as the error.
    void setError(const QString& error);
    void setWarning(const QString& warning);
    // Logs the text and adds it to the warnings.
    void addWarning(const QString& text);

    // Texts of readWholeFile: %1 the file; tooLarge also %2 its size, %3 the limit;
    // unable also %2 the reason.
    struct ReadTexts {
      QString folder;
      QString tooLarge;
      QString unable;
    };
    // The whole file named `filename`, refused unread when it is a folder, no
    // regular file or larger than maxSize; false with the error set.
    bool readWholeFile(qint64 maxSize, const ReadTexts& texts, QByteArray& data);
    // The file name as quoted in a message.
    QString shownFilename() const;

    QString filename;
    uint8_t version;
    QString _error;
    QString _warning;
    QStringList _warnings;
    QStringList _skippedModels;
    Board::Type board;
};

class StorageFactory
{
  public:
    StorageFactory() = default;
    virtual ~StorageFactory() = default;
    virtual QString name() = 0;
    virtual bool probe(const QString& filename) = 0;
    // A new format object; the caller owns it.
    virtual StorageFormat* instance(const QString& filename) = 0;
};

template <class T>
class DefaultStorageFactory : public StorageFactory
{
  public:
    explicit DefaultStorageFactory(const QString& name) : StorageFactory(), _name(name) {}

    QString name() override { return _name; }
    bool probe(const QString& filename) override { return filename.toLower().endsWith("." + _name); }
    StorageFormat* instance(const QString& filename) override { return new T(filename); }

  private:
    QString _name;
};

// Facade over every registered format.
class Storage : public StorageFormat
{
    Q_DECLARE_TR_FUNCTIONS(Storage)

  public:
    explicit Storage(const QString& filename) : StorageFormat(filename) {}
    ~Storage() override;

    void setError(const QString& error) { _error = error; }
    void setWarning(const QString& warning) { StorageFormat::setWarning(warning); }

    // Tries every format in registration order. When all refuse, the error names
    // the file and is the text of the format that its suffix (or folder) picks,
    // the last format's text when none does.
    bool load(RadioData& radioData) override;
    // Every failure leaves a text in error().
    bool write(const RadioData& radioData) override;
    QString name() override { return "storage"; }

    // Writes records with export errors too, each value the board cannot
    // store as its encoding gives it (off by default: such a record fails).
    void setAcceptExportErrors(bool accept) { acceptExportErrors = accept; }

  private:
    bool acceptExportErrors = false;
};

// Owned by the registry.
extern QList<StorageFactory*> registeredStorageFactories;

void registerStorageFactory(StorageFactory* factory);
void registerStorageFactories();
void unregisterStorageFactories();
