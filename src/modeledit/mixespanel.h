/*
 * Declares the mix tab as a set of answers to LinesPanel's questions about its table, plus thin
 * slots that pass user actions on to the base class's line operations. Those operations reach the
 * mix table through the protected overrides, so a change in how lines are stored belongs there and
 * not in the slots. Highlighting is the one feature kept wholly in this class.
 */
#pragma once

#include "linespanel.h"

class MixData;

// The "Mixes" tab: the model's mix lines grouped by output channel.
class MixesPanel : public LinesPanel
{
    Q_OBJECT

  public:
    MixesPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
    ~MixesPanel() override;

    // Counts from 1 like destCh; 0 means that no channel is highlighted.
    int getHighlightedChannel() const { return highlightedChannel; }

  private slots:
    void mixerAdd() { lineAdd(); }
    void mixerOpen() { lineOpen(); }
    void mixerHighlight();
    void mixersDelete(bool ask = true) { linesDelete(ask); }
    void mixersCopy() { linesCopy(); }
    void mixersCut() { linesCut(); }
    void mixersPaste() { linesPaste(); }
    void mixersDuplicate() { linesDuplicate(); }
    void moveMixUp() { moveLinesUp(); }
    void moveMixDown() { moveLinesDown(); }
    void clearMixes();
    void pasteMixerMimeData(const QMimeData * mimeData, int destIdx) { pasteLinesMimeData(mimeData, destIdx); }
    void mimeMixerDropped(int index, const QMimeData * data, Qt::DropAction action)
    {
      linesDropped(index, data, action);
    }

  protected:
    int slotCount() const override;
    int groupCount() const override;
    int recordSize() const override;
    const char * linesMimeType() const override;
    int groupOfSlot(int slot) const override;
    const char * lineRecord(int slot) const override;
    bool recordIsLine(const char * record) const override;
    int insertionIndex(int group) const override;
    bool insertLine(int slot, int group) override;
    // Mixes ignore clearNames; the list is taken by value because it gets sorted.
    void deleteLines(QList<int> slotList, bool clearNames) override;
    void pasteRecord(int slot, const char * record, int group) override;
    int silentPasteEnd() const override;
    void openLine(int slot) override;
    // Returns the slot the line has after the move, which is unchanged when only its channel
    // changed.
    int moveLine(int slot, bool down) override;
    QString rowText(int key, bool firstOfGroup) override;
    QString deleteQuestion() const override;
    QString cutText() const override;
    void addExtraActions(QMenu * menu) override;
    bool extraKey(QKeyEvent * event) override;
    void clearAllLines() override;
    QByteArray tableState() const override;

  private:
    QString getMixerText(int key, bool firstOfGroup);
    // Relies on the lines being sorted by channel.
    int getMixerIndex(unsigned int channel) const;
    bool gm_insertMix(int slot);
    // Does not check the slot; callers pass one inside the table.
    void gm_deleteMix(int slot);
    int gm_moveMix(int slot, bool down);

    // Number of usable slots, which can be smaller than the model's array.
    int mixesCount;
    int outputsCount;
    int highlightedChannel;
};
