/*
 * Declares the widgets for editing function records, plus a combo box tied to one integer. The
 * panel keeps a row's editors in parallel arrays under one index and holds a single set of item
 * models and file names for the whole table. Playback state is one player and one row number, so
 * only one playing row can be recorded at a time.
 */
#pragma once

#include "genericpanel.h"

#include <QComboBox>
#include <QIcon>
#include <QMediaPlayer>
#include <QSet>

class CustomFunctionData;
class QCheckBox;
class QDoubleSpinBox;
class QSlider;
class QStandardItemModel;
class QToolButton;
class RawSwitchFilterItemModel;
class TimerEdit;

// The repeat selector of a sound function, bound to the record's repeat field.
class RepeatComboBox : public QComboBox
{
  Q_OBJECT

  public:
    RepeatComboBox(QWidget * parent, int & repeatParam);
    void update();

  signals:
    void modified();

  private slots:
    void onIndexChanged(int);

  private:
    int indexOf(int value) const;

    // A reference can't be pointed elsewhere later, so the integer must outlive this box, and
    // showing a different record's field takes a new box.
    int & repeatParam;
    int step;
};

// The table of a model's special functions or, without a model, of the radio's
// global functions: one row per record, edited in place.
class CustomFunctionsPanel : public GenericPanel
{
  Q_OBJECT

  public:
    CustomFunctionsPanel(QWidget * parent, ModelData * model, GeneralSettings & generalSettings, Firmware * firmware);
    ~CustomFunctionsPanel() override;

    static const char * mimeType();

  public slots:
    void update() override;

  private slots:
    void setDataModels();
    void customFunctionEdited();
    void functionEdited();
    void fsw_customContextMenuRequested(QPoint pos);
    void refreshCustomFunction(int index, bool modified = false);
    void onChildModified();
    bool playSound(int index);
    void stopSound(int index);
    void toggleSound(bool play);
    void onMediaPlayerStateChanged(QMediaPlayer::State state);
    void onMediaPlayerError(QMediaPlayer::Error error);
    void fswDelete();
    void fswCopy();
    void fswPaste();
    void fswCut();

  private:
    void populateFuncCB(QComboBox * b, unsigned int value);
    void populateGVmodeCB(QComboBox * b, unsigned int value);
    void populateFuncParamCB(QComboBox * b, unsigned int function, unsigned int value, unsigned int adjustmode = 0);
    bool functionOffered(int code) const;
    void addFileNames(QSet<QString> & names, std::initializer_list<int> codes);
    void reselectRow(int row);
    int senderRow() const;
    QString soundPath(int row) const;

    // Sizes every widget array below, so rowCount must not exceed it and valid row indexes run
    // from 0 to 63.
    enum { MAX_ROWS = 64 };

    CustomFunctionData * functions;
    int rowCount;
    RawSwitchFilterItemModel * switchModel = nullptr;
    QStandardItemModel * controlSourceModel = nullptr;
    QStandardItemModel * allSourceModel = nullptr;
    QSet<QString> trackNames;
    QSet<QString> scriptNames;
    QMediaPlayer * player = nullptr;
    // Starts at -1, which no row index can equal, so test for it before using it as an array
    // index.
    int playingRow = -1;
    int contextRow = -1;
    QIcon playIcon;

    // The same index in each of these arrays means the same row. All entries start as null, so a
    // cell whose editor was never created stays null and must be checked before use.
    QComboBox * switchCombo[MAX_ROWS] = {};
    QComboBox * functionCombo[MAX_ROWS] = {};
    QComboBox * gvarModeCombo[MAX_ROWS] = {};
    QCheckBox * gvarCheck[MAX_ROWS] = {};
    QDoubleSpinBox * valueSpin[MAX_ROWS] = {};
    TimerEdit * timeEdit[MAX_ROWS] = {};
    QComboBox * paramCombo[MAX_ROWS] = {};
    QComboBox * fileCombo[MAX_ROWS] = {};
    QSlider * brightnessSlider[MAX_ROWS] = {};
    QToolButton * playButton[MAX_ROWS] = {};
    RepeatComboBox * repeatCombo[MAX_ROWS] = {};
    QCheckBox * enableCheck[MAX_ROWS] = {};
};
