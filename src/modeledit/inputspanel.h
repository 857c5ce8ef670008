/*
 * Declares the panel that fits the model's input lines into LinesPanel. The base class drives the
 * work through the protected overrides, which translate between slots, groups and raw records. The
 * private slots run the other way and pass user actions on to the base class under input-specific
 * names.
 */
#pragma once

#include "linespanel.h"

// The "Inputs" tab: the model's input lines grouped by input, with the
// inputs' names.
class InputsPanel : public LinesPanel
{
    Q_OBJECT

  public:
    InputsPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
    ~InputsPanel() override;

  private slots:
    // These slots only forward. Selection, clipboard and moving are handled in LinesPanel, so a
    // change of behaviour belongs there or in the overrides below.
    void expoAdd() { lineAdd(); }
    void expoOpen(QListWidgetItem * item = nullptr) { lineOpen(item); }
    void exposDelete(bool ask = true) { linesDelete(ask); }
    void exposCopy() { linesCopy(); }
    void exposCut() { linesCut(); }
    void exposPaste() { linesPaste(); }
    void exposDuplicate() { linesDuplicate(); }
    void moveExpoUp() { moveLinesUp(); }
    void moveExpoDown() { moveLinesDown(); }
    void clearExpos();
    void pasteExpoMimeData(const QMimeData * mimeData, int destIdx) { pasteLinesMimeData(mimeData, destIdx); }
    void mimeExpoDropped(int index, const QMimeData * data, Qt::DropAction action)
    {
      linesDropped(index, data, action);
    }

  protected:
    // A slot is an index into the line table and a group is an input. Row keys can also be
    // negative, for an input that has no line.
    int slotCount() const override;
    int groupCount() const override;
    int recordSize() const override;
    const char * linesMimeType() const override;
    int groupOfSlot(int slot) const override;
    const char * lineRecord(int slot) const override;
    bool recordIsLine(const char * record) const override;
    int insertionIndex(int group) const override;
    bool insertLine(int slot, int group) override;
    void deleteLines(QList<int> slotList, bool clearNames) override;
    void pasteRecord(int slot, const char * record, int group) override;
    int silentPasteEnd() const override;
    void openLine(int slot) override;
    int moveLine(int slot, bool down) override;
    QString rowText(int key, bool firstOfGroup) override;
    QString deleteQuestion() const override;
    QString cutText() const override;
    void clearAllLines() override;
    QByteArray tableState() const override;

  private:
    QString getInputText(int key, bool firstOfGroup);
    int getExpoIndex(unsigned int input) const;
    // The insert, delete and move helpers change the table directly and do not emit modified()
    // themselves.
    bool gm_insertExpo(int slot);
    void gm_deleteExpo(int slot, bool clearOrphanName);
    int gm_moveExpo(int slot, bool down);
    void maybeCopyInputName(int srcChan, int destChan);
    bool slotEmpty(int slot) const;

    // Number of inputs shown, which may be smaller than the model's table.
    int inputCount;
};
