#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class RadioData;

// Values of a document that the current board cannot store, found by encoding
// every record before anything is written.
class ExportCheck
{
    Q_DECLARE_TR_FUNCTIONS(ExportCheck)

  public:
    struct Problem {
      QString record;  // "Radio settings" or the model's name
      QStringList errors;
    };

    explicit ExportCheck(const RadioData& radioData);

    bool isEmpty() const { return problems.isEmpty(); }
    QList<Problem> found() const { return problems; }
    // One line per value: the record, then the codec's text naming the field or the value.
    QString listText() const;
    QStringList lines() const;

  private:
    QList<Problem> problems;
};
