#pragma once

#include "modelpanel.h"

#include <QByteArray>
#include <QList>

#include <functional>

class MixersListWidget;
class ModelPrinter;
class QKeyEvent;
class QListWidgetItem;
class QMimeData;
class QModelIndex;
class QPushButton;

// What the Mixes and Inputs tabs share: a list of line rows grouped by channel
// or input, with its context menu, keys, clipboard and drag and drop. A row key
// is a line's slot (0..63), or -1 - n for the placeholder row of group n.
class LinesPanel : public ModelPanel
{
    Q_OBJECT

  public:
    // Texts are translated in `context`, the tab's own class name.
    LinesPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware,
               bool forInputs, const char * context);
    ~LinesPanel() override;

    MixersListWidget * listWidget() const { return list; }

  public slots:
    void update() override;

  protected slots:
    void lineAdd();
    void lineOpen(QListWidgetItem * item = nullptr);
    void linesDelete(bool ask = true);
    void linesCopy();
    void linesCut();
    void linesPaste();
    void linesDuplicate();
    void moveLinesUp();
    void moveLinesDown();
    void pasteLinesMimeData(const QMimeData * mimeData, int destIdx);
    void linesDropped(int index, const QMimeData * data, Qt::DropAction action);
    void listContextMenuRequested(QPoint pos);
    void listDoubleClicked(const QModelIndex & index);
    void listKeyPressed(QKeyEvent * event);

  protected:
    // Layout of the table of lines.
    virtual int slotCount() const = 0;     // usable slotList
    virtual int groupCount() const = 0;    // channels or inputs
    virtual int recordSize() const = 0;
    virtual const char * linesMimeType() const = 0;
    virtual int groupOfSlot(int slot) const = 0;  // 0-based, -1 for an empty slot
    virtual const char * lineRecord(int slot) const = 0;
    // A record of a payload that holds a line (not an empty slot, a known group).
    virtual bool recordIsLine(const char * record) const = 0;
    // The first slot after the lines of groups up to `group`, -1 when none.
    virtual int insertionIndex(int group) const = 0;
    // Inserts an empty line of `group` at the slot (a refusal shows its message).
    virtual bool insertLine(int slot, int group) = 0;
    virtual void deleteLines(QList<int> slotList, bool clearNames) = 0;
    // Puts a pasted record into the new slot as a line of the group.
    virtual void pasteRecord(int slot, const char * record, int group) = 0;
    // The pasted lines end silently at this slot (no message), NO_SILENT_END for none.
    virtual int silentPasteEnd() const = 0;
    static constexpr int NO_SILENT_END = 0x7fffffff;
    // Edits the slot in the line dialog.
    virtual void openLine(int slot) = 0;
    // One step up or down; the line's slot afterwards, -1 when it did not move.
    virtual int moveLine(int slot, bool down) = 0;
    virtual QString rowText(int key, bool firstOfGroup) = 0;
    virtual QString deleteQuestion() const = 0;
    virtual QString cutText() const = 0;
    // Added by the Mixes tab: the highlight entry of the menu and its key.
    virtual void addExtraActions(class QMenu *) {}
    virtual bool extraKey(QKeyEvent *) { return false; }
    virtual void clearAllLines() = 0;
    // The whole table: a move or paste that changes nothing is told by it.
    virtual QByteArray tableState() const = 0;

    // A text of the tabs, translated in the context of the tab's own class.
    QString text(const char * source) const;

    QList<int> selectedSlots() const;
    void setSelectedSlots(const QList<int> & slotList);
    int currentKey() const;
    void addRow(int key);
    void moveLines(bool down);
    // The records of a lines payload, empty when the payload is refused.
    QList<QByteArray> payloadRecords(const QMimeData * mimeData) const;
    // Inserts the records at a row key; the caller tells and rebuilds.
    void pasteRecords(const QList<QByteArray> & records, int destIdx);
    void editSlot(int slot, bool inserted);
    // Asks under title; on yes clears the table with clear, tells a change and rebuilds the list.
    void clearLinesAsked(const QString & title, const QString & question, const std::function<void()> & clear);

    MixersListWidget * list;
    ModelPrinter * printer;
    bool lineInserted;
    QPushButton * clearButton;
    const char * context;
};
