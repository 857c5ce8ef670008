/*
 * Runs a board conversion and records what happened to each item. setRadioData() keeps a copy of
 * the data before convert() changes the original in place, so converting code can compare both
 * states through the from and to accessors. That code describes its position step by step, from
 * model to component to field, in one working record; addLogEntry() appends a copy of this record
 * to the log. getLogModel() finally turns the log into a table for display.
 */
#include "radiodataconversionstate.h"

#include "conversionstorecheck.h"
#include "radiodata.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QStandardItemModel>

namespace {

// The text is only marked for translation here and is translated on lookup. A null text, as for
// EVT_NONE, is returned as an empty string.
struct EventInfo {
  const char * text;
  const char * color;
};

// Indexed by EventType.
const EventInfo eventInfos[] = {
  {nullptr, "black"},
  {QT_TRANSLATE_NOOP("RadioDataConversionState", "[DBG]"), "dimgrey"},
  {QT_TRANSLATE_NOOP("RadioDataConversionState", "[NFO]"), "black"},
  {QT_TRANSLATE_NOOP("RadioDataConversionState", "[WRN]"), "#ea7104"},
  {QT_TRANSLATE_NOOP("RadioDataConversionState", "[CVT]"), "#ea7104"},
  {QT_TRANSLATE_NOOP("RadioDataConversionState", "[ERR]"), "red"},
  {QT_TRANSLATE_NOOP("RadioDataConversionState", "[INV]"), "red"},
};
// Bounds both lookups by event type, so a type without a row gets no text and the colour black.
constexpr int eventCount = sizeof(eventInfos) / sizeof(eventInfos[0]);

// Indexed by LogFieldType.
const char * const fieldNames[RadioDataConversionState::LOGF_ENUM_END] = {
  QT_TRANSLATE_NOOP("RadioDataConversionState", "Event"),
  QT_TRANSLATE_NOOP("RadioDataConversionState", "Origin"),
  QT_TRANSLATE_NOOP("RadioDataConversionState", "Comp"),
  QT_TRANSLATE_NOOP("RadioDataConversionState", "Sub-Component"),
  QT_TRANSLATE_NOOP("RadioDataConversionState", "Field"),
  QT_TRANSLATE_NOOP("RadioDataConversionState", "Type"),
  QT_TRANSLATE_NOOP("RadioDataConversionState", "Old"),
  QT_TRANSLATE_NOOP("RadioDataConversionState", "Action"),
  QT_TRANSLATE_NOOP("RadioDataConversionState", "New"),
};

}  // namespace

RadioDataConversionState::RadioDataConversionState(Board::Type from, Board::Type to, RadioData * rd) :
  fromType(from),
  toType(to),
  fromBoard(from),
  toBoard(to),
  toRD(nullptr),
  fromRD(nullptr),
  maxLevel(EVT_NONE),
  modelIdx(-1),
  componentIdx(-1)
{
  // Needs fromRD to be null already, since setRadioData() deletes the previous copy.
  setRadioData(rd);
}

// Only the copy is owned; the data behind toRD belongs to the caller.
RadioDataConversionState::~RadioDataConversionState()
{
  delete fromRD;
}

// Replaces the copy, so pointers from an earlier fromModel() or fromGS() become invalid. The log,
// maxLevel and the two indexes are kept; only the working record starts afresh.
void RadioDataConversionState::setRadioData(RadioData * rd)
{
  toRD = rd;
  delete fromRD;
  fromRD = rd ? new RadioData(*rd) : nullptr;
  logRecord = LogRecord();
}

// True means that the conversion ran, not that it went without errors; those are found through the
// log. The store check and the global dependents come last because they follow the conversion of
// all models. A second call would convert data that is already converted.
bool RadioDataConversionState::convert()
{
  if (!toRD) {
    setErr(tr("No radio data to convert."));
    return false;
  }
  toRD->convert(*this);
  ConversionStoreCheck::run(*this);
  ConversionDependents::runGlobal(*this);
  return true;
}

// Starts a new item: the component index is reset, and clearing the origin also clears every field
// after it, so nothing from the previous model appears in its entries. -1 stands for the general
// settings.
RadioDataConversionState & RadioDataConversionState::withModelIndex(int index)
{
  modelIdx = index;
  componentIdx = -1;
  setLogField(LOGF_ORIGIN, LogField());
  return *this;
}

// Stores the current model index as the ID, so withModelIndex() has to be called before it.
void RadioDataConversionState::setOrigin(const QString & text)
{
  setLogField(LOGF_ORIGIN, LogField(modelIdx, text));
}

void RadioDataConversionState::setComponent(const QString & text, int code)
{
  setLogField(LOGF_COMP, LogField(code, text));
}

// Clears the sub-component and the fields after it but keeps origin and component. setSubComp()
// then uses this index as its ID.
RadioDataConversionState & RadioDataConversionState::withComponentIndex(int index)
{
  componentIdx = index;
  setLogField(LOGF_SUBCOMP, LogField());
  return *this;
}

void RadioDataConversionState::setSubComp(const QString & text)
{
  setLogField(LOGF_SUBCOMP, LogField(componentIdx, text));
}

RadioDataConversionState & RadioDataConversionState::withComponentField(const QString & text)
{
  setLogField(LOGF_FIELD, LogField(0, text));
  return *this;
}

void RadioDataConversionState::setItemType(const QString & text, int id)
{
  setLogField(LOGF_TYPE, LogField(id, text));
}

// The fields are ordered from general to specific, and a new value makes the more specific ones
// stale. Setting LOGF_COMP, number 2, therefore clears 3 to 8. Callers must fill a record from
// left to right.
void RadioDataConversionState::setLogField(LogFieldType type, const LogField & field, bool clearFollowing)
{
  if (type < 0 || type >= LOGF_ENUM_END)
    return;
  logRecord.fields[type] = field;
  if (clearFollowing) {
    for (int i = type + 1; i < LOGF_ENUM_END; i++)
      logRecord.fields[i].clear();
  }
}

// Event and action are set without clearing what follows; as the event is field 0, clearing would
// wipe the whole position. The working record survives the append, so several entries can share
// one origin and component. Only the action is emptied, and maxLevel never drops.
void RadioDataConversionState::addLogEntry(EventType level, const QString & action)
{
  if (level != EVT_NONE) {
    setLogField(LOGF_EVENT, LogField(level, eventTypeToString(level)), false);
    setLogField(LOGF_ACTION, LogField(level, action), false);
    log.append(logRecord);
  }
  if (level > maxLevel)
    maxLevel = level;
  logRecord.fields[LOGF_ACTION].clear();
}

// Setting the old value clears the new one, so the entry shows no result of an earlier item.
void RadioDataConversionState::setInvalid(const LogField & oldData)
{
  setLogField(LOGF_OLD, oldData);
  addLogEntry(EVT_INV, tr("is invalid"));
}

// The old value must be set first, because setting it clears the new value behind it.
void RadioDataConversionState::setConverted(const LogField & oldData, const LogField & newData)
{
  setLogField(LOGF_OLD, oldData);
  setLogField(LOGF_NEW, newData);
  addLogEntry(EVT_CVT, tr("converted to"));
}

// Logged at information level, so it does not raise maxLevel to a warning as a conversion does.
void RadioDataConversionState::setMoved(const LogField & oldData, const LogField & newData)
{
  setLogField(LOGF_OLD, oldData);
  setLogField(LOGF_NEW, newData);
  addLogEntry(EVT_NFO, tr("verify is"));
}

void RadioDataConversionState::setErr(const QString & text)
{
  addLogEntry(EVT_ERR, text);
}

// Null while no model is selected or the index is past the list. The pointer leads into the list
// itself and is good only until that list is resized.
const ModelData * RadioDataConversionState::toModel() const
{
  if (!toRD || modelIdx < 0 || modelIdx >= toRD->models.size())
    return nullptr;
  return &toRD->models[modelIdx];
}

// Gives the model at the same index as it was before the conversion, from the private copy.
const ModelData * RadioDataConversionState::fromModel() const
{
  if (!fromRD || modelIdx < 0 || modelIdx >= fromRD->models.size())
    return nullptr;
  return &fromRD->models[modelIdx];
}

const GeneralSettings * RadioDataConversionState::toGS() const
{
  return toRD ? &toRD->generalSettings : nullptr;
}

const GeneralSettings * RadioDataConversionState::fromGS() const
{
  return fromRD ? &fromRD->generalSettings : nullptr;
}

QString RadioDataConversionState::eventTypeToString(int type) const
{
  if (type < 0 || type >= eventCount || !eventInfos[type].text)
    return QString();
  return tr(eventInfos[type].text);
}

QString RadioDataConversionState::eventTypeToColor(int type) const
{
  if (type < 0 || type >= eventCount)
    return "black";
  return eventInfos[type].color;
}

QString RadioDataConversionState::getFieldName(int type) const
{
  if (type < 0 || type >= LOGF_ENUM_END)
    return QString();
  return tr(fieldNames[type]);
}

// The caller owns the model if no parent is given. Entries below the given level are left out.
QStandardItemModel * RadioDataConversionState::getLogModel(EventType level, QObject * parent) const
{
  QStandardItemModel * model = new QStandardItemModel(parent);
  // Sorting uses the numbers stored under this role instead of the shown text, so 10 comes after
  // 9.
  model->setSortRole(Qt::UserRole + 1);

  QStringList headers(tr("Seq"));
  for (int i = 0; i < LOGF_ENUM_END; i++)
    headers << getFieldName(i);
  model->setHorizontalHeaderLabels(headers);

  QFont font("Courier");
  font.setStyleHint(QFont::TypeWriter);

  // Pads the sequence numbers to the width of the largest: with 120 entries, row 6 is shown as
  // "007".
  const int digits = QString::number(log.size()).length();
  for (int row = 0; row < log.size(); row++) {
    const LogRecord & record = log.at(row);
    const int recordLevel = record.fields[LOGF_EVENT].id;
    if (recordLevel < level)
      continue;

    QList<QStandardItem *> items;
    // The number is the place in the full log, so a filtered table shows gaps.
    QStandardItem * seq = new QStandardItem(QString("%1").arg(row + 1, digits, 10, QChar('0')));
    seq->setData(row, Qt::UserRole + 1);
    seq->setFont(font);
    seq->setEditable(false);
    items << seq;

    const QBrush levelBrush(QColor(eventTypeToColor(recordLevel)));
    // Column 0 holds the sequence number, so field f ends up in column f + 1, matching the
    // headers.
    for (int f = 0; f < LOGF_ENUM_END; f++) {
      const LogField & field = record.fields[f];
      QStandardItem * item = new QStandardItem(field.text);
      item->setData(field.id, Qt::UserRole + 1);
      // One pass, so that a "%1" in the text is not taken for a placeholder.
      item->setToolTip(QString("%1: %2 (ID: %3)").arg(getFieldName(f), field.text, QString::number(field.id)));
      item->setFont(font);
      item->setEditable(false);
      if (f == LOGF_EVENT || f == LOGF_ACTION)
        item->setForeground(levelBrush);
      items << item;
    }
    model->appendRow(items);
  }
  return model;
}
