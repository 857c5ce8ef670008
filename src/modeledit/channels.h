/*
 * Declares the outputs editor: parallel widget arrays share the channel number as index, and slots
 * find their row through the sending widget.
 */
#pragma once

#include "modelpanel.h"

class LimitsGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The Outputs tab: one row per output channel, edited in place.
class Channels : public ModelPanel
{
  Q_OBJECT

  public:
    Channels(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
    ~Channels() override;

    static const char * mimeType();

  public slots:
    void refreshExtendedLimits();
    void update() override;

  private slots:
    void updateLine(int index);
    void nameEdited();
    void invEdited();
    void curveEdited();
    void ppmcenterEdited();
    void symlimitsEdited();
    void chn_customContextMenuRequested(QPoint pos);
    void chnCopy();
    void chnCut();
    void chnPaste();
    void chnDelete();

  private:
    int senderRow() const;

    enum { MAX_ROWS = 32 };

    // Rows in use, 0 to MAX_ROWS; array entries from here on stay null.
    int rowCount;
    int curveCount;
    // Null when the firmware has no channel names; curveCB, centerSB and symlimitsChk are optional
    // too.
    QLineEdit * name[MAX_ROWS] = {};
    LimitsGroup * chnOffset[MAX_ROWS] = {};
    LimitsGroup * chnMin[MAX_ROWS] = {};
    LimitsGroup * chnMax[MAX_ROWS] = {};
    QComboBox * invCB[MAX_ROWS] = {};
    QComboBox * curveCB[MAX_ROWS] = {};
    QSpinBox * centerSB[MAX_ROWS] = {};
    QCheckBox * symlimitsChk[MAX_ROWS] = {};
    // Set when a row's menu opens; the copy, cut, paste and delete slots act on it.
    int contextRow = 0;
};
