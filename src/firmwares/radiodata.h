#pragma once

#include "generalsettings.h"
#include "modeldata.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <cstddef>

class RadioDataConversionState;

// One model category (boards that sort models into categories).
class CategoryData
{
  public:
    CategoryData(const char * name = "");
    char name[15 + 1];
};

// The whole content of one radio: settings, categories and models.
class RadioData
{
    Q_DECLARE_TR_FUNCTIONS(RadioData)

  public:
    RadioData();
    // Copies never share their lists with the original, so pointers into the
    // original's models stay valid when either one changes.
    RadioData(const RadioData & other);
    RadioData & operator=(const RadioData & other);

    void convert(RadioDataConversionState & cstate);

    void setCurrentModel(unsigned int index);
    void fixModelFilename(unsigned int index);
    void fixModelFilenames();
    // A name that can only be one file in its folder: not empty, not "." or "..",
    // no "/" or "\\", no drive ("C:") and no NUL.
    static bool isPlainFilename(const QString & name);
    QString getNextModelFilename() const;

    static QString getElementName(const QString & prefix, unsigned int number, const char * name = nullptr,
                                  bool padding = false);
    // The same for a fixed-size name field of a record: read within the field, so
    // a name that fills it without its NUL is not read past.
    template <size_t N>
    static QString getFieldElementName(const QString & prefix, unsigned int number, const char (&name)[N],
                                       bool padding = false)
    {
      char text[N + 1] = {};
      for (size_t i = 0; i < N && name[i]; i++)
        text[i] = name[i];
      return getElementName(prefix, number, text, padding);
    }

    GeneralSettings generalSettings;
    QVector<CategoryData> categories;
    QVector<ModelData> models;

  private:
    void copyLists(const RadioData & other);
};

// The text with accented small letters replaced by their plain letters.
QString removeAccents(const QString & str);
