#pragma once

#include "eeprominterface.h"

#include <QCoreApplication>
#include <QStringList>

class Storage;

// Collects every warning of one document load: the codec's messages while it
// lives, then the storage's own warnings, for one box after the load.
class LoadWarnings
{
    Q_DECLARE_TR_FUNCTIONS(LoadWarnings)

  public:
    LoadWarnings();
    ~LoadWarnings();
    LoadWarnings(const LoadWarnings&) = delete;
    LoadWarnings& operator=(const LoadWarnings&) = delete;

    // Adds the storage's warnings and skipped models, and stops collecting codec messages.
    void finish(const Storage& storage);

    bool isEmpty() const { return lines.isEmpty(); }
    QStringList warnings() const { return lines; }
    // The box text for file `fileName`.
    QString text(const QString& fileName) const;

  private:
    void restore();

    QStringList lines;
    EepromMessageHook previous;
    bool collecting = true;
};
