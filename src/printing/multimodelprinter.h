/*
 * Compares models column by column in one HTML report. The caller constructs the printer with a
 * firmware, adds models through setModel() and calls print() for the HTML. Inside, appendCell()
 * and appendCompared() ask a callable for the value of each column and let the MultiColumns buffer
 * mark what differs. Both templates are defined below the class because more than one source file
 * uses them.
 */
#pragma once

#include "generalsettings.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Pointers and references are enough for these types here, while GeneralSettings is held by value
// and needs its full definition.
class Firmware;
class ModelData;
class ModelPrinter;
class QTextDocument;

// The HTML report of one or more models side by side: one column per model,
// values that differ between the columns highlighted.
class MultiModelPrinter : public QObject
{
    Q_OBJECT

  public:
    // Keeps the pointer without taking ownership, so the firmware must outlive the printer.
    explicit MultiModelPrinter(Firmware* firmware);
    ~MultiModelPrinter() override;

    void setModel(int idx, const ModelData* model, const GeneralSettings* generalSettings);
    void setModel(int idx, const ModelData* model);
    void clearModels();
    int columnCount() const { return modelPrinterMap.size(); }
    QString print(QTextDocument* document);

  private:
    // The working buffer of one section: one inner table per report column.
    class MultiColumns
    {
      public:
        explicit MultiColumns(int count);
        ~MultiColumns();
        // The buffer owns two raw arrays; a member-wise copy would delete them twice.
        MultiColumns(const MultiColumns&) = delete;
        MultiColumns& operator=(const MultiColumns&) = delete;

        void append(int idx, const QString& str);
        void append(const QString& str);
        // These overloads let appendCompared() accept callables that return plain strings or
        // numbers as well as QString.
        void append(int idx, const char* str) { append(idx, QString("%1").arg(str)); }
        void append(int idx, unsigned int value) { append(idx, QString("%1").arg(value)); }
        void append(int idx, int value) { append(idx, QString("%1").arg(value)); }
        void appendTitle(const QString& name);
        void appendFieldLabel(const QString& label);
        void appendFieldSeparator(bool separate);
        void appendLineBreak();
        void appendSectionTableStart();
        void appendTableEnd();
        void appendRowStart(const QString& label = QString(), unsigned int labelWidth = 0);
        void appendRowEnd();
        void appendCellStart(unsigned int width = 0, bool bold = false);
        void appendCellEnd(bool bold = false);
        void appendLabelCell(const QString& str, unsigned int width = 0, const QString& align = QString(),
                             const QString& color = QString());
        void appendValueCell(const QString& str, unsigned int width = 0, const QString& align = QString(),
                             const QString& color = QString());
        void appendRowHeader(const QStringList& strings, unsigned int width = 0, const QString& align = "left",
                             const QString& color = QString());
        void appendRow(const QStringList& strings, unsigned int width = 0, const QString& align = QString(),
                       const QString& color = QString());
        void appendRowBlank();
        // Each call is to be followed by endCompare() or endCompareRows(); until then all appended
        // text is collected for comparison.
        void beginCompare();
        void endCompare();
        // Closes a group whose texts are whole table rows: the highlight goes
        // inside every cell, so the rows stay valid markup.
        void endCompareRows();
        QString print() const;
        bool isEmpty() const;

      private:
        static QString diffClass(const QString* group, int count, int idx);

        int count;
        // Finished text, one string per column. At least one element is allocated even for a count
        // of 0.
        QString* columns;
        // Null unless a comparison group is open; append() uses this to choose its target.
        QString* compareColumns;
    };

    template <class Value>
    void appendCompared(MultiColumns& columns, Value value);
    template <class Value>
    void appendCell(MultiColumns& columns, unsigned int width, bool bold, Value value);
    bool anyModel(const std::function<bool(const ModelData&)>& test) const;
    void appendLineGroups(MultiColumns& columns, int groups, const std::function<QString(int, int)>& name,
                          const std::function<QStringList(int, int)>& lines, const QString& missing);
    QString printItemLines(const QString& title, const QString& labelFormat, int count,
                           const std::function<bool(const ModelData&, int)>& used,
                           QString (ModelPrinter::*text)(int));

    QString printTitle(const QString& label);
    QString printSetup();
    QString printTimers();
    QString printModules();
    QString printHeliSetup();
    QString printFlightModes();
    QString printInputs();
    QString printMixers();
    QString printOutputs();
    QString printCurves(QTextDocument* document);
    QString printGvars();
    QString printLogicalSwitches();
    QString printSpecialFunctions();
    QString printTelemetry();
    QString printSensors();
    QString printTelemetryScreens();

    int cap(int capability) const;
    // value() returns a pair of null pointers for an unknown index and, unlike operator[], adds no
    // entry.
    const ModelData* modelAt(int idx) const { return modelPrinterMap.value(idx).first; }
    ModelPrinter* printerAt(int idx) const { return modelPrinterMap.value(idx).second; }

    Firmware* firmware;
    // Used for models that are set without general settings of their own.
    GeneralSettings defaultSettings;
    // The key is the column number, counted from 0. The model is borrowed and the printer is
    // owned.
    QMap<int, QPair<const ModelData*, ModelPrinter*>> modelPrinterMap;
};

// One comparison group: every column gets the text value(column).
template <class Value>
void MultiModelPrinter::appendCompared(MultiColumns& columns, Value value)
{
  // The loop runs over the models, so columns must have been built with the same count. The value
  // is written without escaping and has to be HTML already.
  columns.beginCompare();
  for (int i = 0; i < modelPrinterMap.size(); i++)
    columns.append(i, value(i));
  columns.endCompare();
}

// One cell holding one comparison group.
template <class Value>
void MultiModelPrinter::appendCell(MultiColumns& columns, unsigned int width, bool bold, Value value)
{
  // The cell tags stay outside the group, so a highlight wraps the content of the cell and not the
  // cell itself.
  columns.appendCellStart(width, bold);
  appendCompared(columns, value);
  columns.appendCellEnd(bold);
}
