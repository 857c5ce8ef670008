/*
 * Declares the state that is passed through a board conversion and the structure of its log.
 * Converting code receives it by reference, moves it to the current item with the with...
 * functions, which return the object for chaining, and reports results through the set...
 * functions. The same object therefore always describes one position at a time, and the order of
 * the calls decides what an entry contains.
 */
#pragma once

#include "boards.h"
#include "conversiondependents.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

class QObject;
class QStandardItemModel;
class RadioData;
class ModelData;
class GeneralSettings;

// Context of one board conversion: the two boards, the data converted in place,
// a copy of the data as it was, the position of the item being converted and the log.
class RadioDataConversionState
{
    Q_DECLARE_TR_FUNCTIONS(RadioDataConversionState)

  public:
    // Ordered by severity, since levels are compared by number both for maxLevel and when the log
    // is filtered. A new level also needs a row at the same position in eventInfos.
    enum EventType : int {
      EVT_NONE,
      EVT_DBG,
      EVT_NFO,
      EVT_WRN,
      EVT_CVT,
      EVT_ERR,
      EVT_INV,
    };

    // The order is both the column order of the log and the rule for clearing: setting one field
    // empties those after it.
    enum LogFieldType : int {
      LOGF_EVENT,
      LOGF_ORIGIN,
      LOGF_COMP,
      LOGF_SUBCOMP,
      LOGF_FIELD,
      LOGF_TYPE,
      LOGF_OLD,
      LOGF_ACTION,
      LOGF_NEW,
      LOGF_ENUM_END
    };

    struct LogField {
      LogField(int id = 0, const QString & text = QString()) : id(id), text(text) {}
      void clear() { id = 0; text.clear(); }
      int id;
      QString text;
    };

    // The list always has one element per field type, which lets the code index it without a size
    // check.
    struct LogRecord {
      LogRecord() : fields(LOGF_ENUM_END) {}
      QVector<LogField> fields;
    };

    RadioDataConversionState(Board::Type from = Board::BOARD_TYPE_UNKNOWN, Board::Type to = Board::BOARD_TYPE_UNKNOWN,
                             RadioData * rd = nullptr);
    ~RadioDataConversionState();
    // A copy would hold the same fromRD, and both destructors would delete it.
    RadioDataConversionState(const RadioDataConversionState &) = delete;
    RadioDataConversionState & operator=(const RadioDataConversionState &) = delete;

    void setRadioData(RadioData * rd);
    bool convert();

    RadioDataConversionState & withModelIndex(int index);
    void setOrigin(const QString & text);
    void setComponent(const QString & text, int code);
    RadioDataConversionState & withComponentIndex(int index);
    void setSubComp(const QString & text);
    RadioDataConversionState & withComponentField(const QString & text);
    void setItemType(const QString & text, int id);
    void setLogField(LogFieldType type, const LogField & field, bool clearFollowing = true);

    void addLogEntry(EventType level, const QString & action);
    void setInvalid(const LogField & oldData);
    void setConverted(const LogField & oldData, const LogField & newData);
    void setMoved(const LogField & oldData, const LogField & newData);
    void setErr(const QString & text);

    const ModelData * toModel() const;
    const ModelData * fromModel() const;
    const GeneralSettings * toGS() const;
    const GeneralSettings * fromGS() const;

    // The default ignores debug entries. EVT_NONE gives true even for an empty log.
    bool hasLogEntries(EventType level = EVT_NFO) const { return maxLevel >= level; }
    QString eventTypeToString(int type) const;
    QString eventTypeToColor(int type) const;
    QString getFieldName(int type) const;
    QStandardItemModel * getLogModel(EventType level = EVT_NONE, QObject * parent = nullptr) const;

    Board::Type fromType;
    Board::Type toType;
    Boards fromBoard;
    Boards toBoard;
    // Not owned; it must outlive the conversion, which changes it in place.
    RadioData * toRD;
    // Owned copy of the data, taken by setRadioData(), or null without data.
    RadioData * fromRD;
    QVector<LogRecord> log;
    LogRecord logRecord;
    EventType maxLevel;
    // -1 while no model is being converted, as for the general settings.
    int modelIdx;
    int componentIdx;
    // Where each line of each converted model was before its conversion, by model index.
    QVector<LineOrigins> lineOrigins;
};
