#pragma once

#include "boards.h"
#include "modelsizes.h"
#include "radiodata.h"

#include <QMessageBox>
#include <QModelIndex>
#include <QProxyStyle>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <initializer_list>

class QAction;
class QMimeData;
class QToolBar;
class Firmware;
class TreeModel;
class Ui_MdiChild;

// Draws the models list's drop indicator across the whole width of the list.
class ItemViewProxyStyle : public QProxyStyle
{
  public:
    explicit ItemViewProxyStyle(QStyle* style = nullptr) : QProxyStyle(style) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// The window of one open radio document with its models list.
class MdiChild : public QWidget
{
    Q_OBJECT

  public:
    // The open-file filter of radio data files, every format first.
    static QString radioFilesFilter();

    enum Actions {
      ACT_GEN_EDIT,
      ACT_GEN_COPY,
      ACT_GEN_PASTE,
      ACT_GEN_SIMULATE,
      ACT_ITEM_EDIT,
      ACT_ITEM_DELETE,
      ACT_CAT_ADD,
      ACT_CAT_SEP,
      ACT_MDL_ADD,
      ACT_MDL_COPY,
      ACT_MDL_CUT,
      ACT_MDL_PASTE,
      ACT_MDL_DUPLICATE,
      ACT_MDL_INSERT,
      ACT_MDL_MOVE,
      ACT_MDL_RESTORE,
      ACT_MDL_WIZARD,
      ACT_MDL_DEFAULT,
      ACT_MDL_PRINT,
      ACT_MDL_SIMULATE,
      ACT_ENUM_END
    };

    MdiChild(QWidget* parent = nullptr, QWidget* parentWin = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~MdiChild() override;

    QString currentFile() const;
    QString userFriendlyCurrentFile() const;
    bool isUntitledDocument() const { return isUntitled; }
    // False while the document holds radio data of a board that is not
    // compatible with the current one (a declined conversion).
    bool matchesCurrentBoard() const;
    QList<QAction*> getGeneralActions();
    QList<QAction*> getEditActions(bool incCatNew = true);
    QList<QAction*> getModelActions();
    QAction* getAction(const Actions type);

    RadioData& getRadioData() { return radioData; }
    TreeModel* getModelsListModel() const { return modelsListModel; }
    Firmware* getFirmware() const { return firmware; }

    // Selection
    QModelIndex getCurrentIndex() const;
    int getCurrentModel() const;
    int getCurrentCategory() const;
    int countSelectedModels() const;
    int countSelectedCats() const;
    bool hasSelectedModel();
    bool hasSelectedCat();
    QVector<int> getSelectedModels() const;
    QVector<int> getSelectedCategories() const;
    bool setSelectedModel(int index);
    QModelIndexList selectedRows() const;

    // Model and category operations
    bool deleteCategory(int categoryIndex = -1, QString* error = nullptr);
    void checkAndInitModel(int row);
    void findNewDefaultModel(const unsigned startAt = 0);
    bool insertModelRows(int atRow, int count);
    int modelAppend(const ModelData model);
    int newModel(int modelIndex = -1, int categoryIndex = -1);
    bool deleteModel(const int modelIndex);
    void deleteSelectedModels();
    void moveModelsToCategory(const QVector<int> models, const int toCategoryId);
    void moveSelectedModelsToCat(const int toCategoryId);
    unsigned countUsedModels(const int categoryId = -1);
    void removeModelFromCutList(const int modelIndex);
    void clearCutList();
    bool hasClipboardData(const quint8 type = 0) const;
    // The title of the editor window of the model in that row.
    QString modelEditTitle(int row) const;
    // Prints one model into a file without a window; false with a reason.
    bool printModelToFile(int modelIndex, const QString& fileName, QString* error);
    // A document opened only to print from is never seen: its title leaves out the free
    // bytes, which would measure every model.
    void setPrintOnly(bool on) { printOnly = on; }

    bool convertStorage(Board::Type from, Board::Type to, bool newFile = false);
    // Data of this board made with firmware options (variant word `from`) that give its
    // models another record layout than `to`: converted like another board's.
    bool convertVariant(uint32_t from, uint32_t to, bool newFile = false);
    void showWarning(const QString& msg);
    int askQuestion(const QString& msg, QMessageBox::StandardButtons buttons = (QMessageBox::Yes | QMessageBox::No),
                    QMessageBox::StandardButton defaultButton = QMessageBox::No);
    void forceNewFilename(const QString& suffix = "", const QString& type = "kvr");

  signals:
    void modified();
    void newStatusMessage(const QString& msg, int duration);

  public slots:
    void onFirmwareChanged();
    void newFile(bool createDefaults = true);
    bool loadFile(const QString& fileName, bool resetCurrentFile = true);
    bool save();
    bool saveAs(bool isNew = false);
    bool saveFile(const QString& fileName, bool setCurrent = true);
    void closeFile(bool force = false);
    void writeEeprom();
    void print(int model = -1, const QString& filename = "");
    void refresh();
    void setModified();
    void updateNavigation();

    void categoryAdd();
    void modelAdd();
    void modelDuplicate();
    void confirmDelete();
    void deleteSelectedCats();
    void onModelMoveToCategory();
    void setDefault();
    unsigned deleteModels(const QVector<int> modelIndices);
    void copy();
    void cut();
    void paste();
    void insert();
    void copyGeneralSettings();
    void pasteGeneralSettings();
    void pasteGeneralData(const QMimeData* mimeData);
    void pasteModelData(const QMimeData* mimeData, const QModelIndex row, bool insert = false, bool move = false);
    void edit();
    void modelEdit();
    void wizardEdit();
    void openModelWizard(int row = -1);
    void openModelEditWindow(int row = -1);
    void generalEdit();
    void radioSimulate();
    void modelSimulate();
    bool loadBackup();

  protected:
    QSize sizeHint() const override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private slots:
    void setupNavigation();
    void updateTitle();
    void retranslateUi();
    void showModelsListContextMenu(const QPoint& pos);
    void showContextMenu(const QPoint& pos);
    void adjustToolbarLayout();
    // Widens a window narrower than its tool bars need, as far as its area allows.
    void fitToolbars();
    // Fits the width to the tool bars once their new sizes are laid out.
    void refitToolbars();
    void initModelsList();
    void onItemActivated(const QModelIndex index);
    void onItemSelected(const QModelIndex& index);
    void onCurrentItemChanged(const QModelIndex& current, const QModelIndex& previous);
    void onDataChanged(const QModelIndex& index);

  private:
    struct ActionRow;
    static const ActionRow actionRows[];

    QAction* addAct(Actions actId, const QString& icon, const char* slot = nullptr,
                    const QKeySequence& shortcut = QKeySequence(), QObject* slotObj = nullptr);
    QList<QAction*> actionsOf(std::initializer_list<Actions> ids);
    // The narrowest width that shows every tool bar whole.
    int toolbarsWidth() const;
    void setCurrentFile(const QString& fileName);
    bool maybeSave();
    // False when `fileName` is the file a load left models out of and the user keeps it.
    bool confirmDroppingSkippedModels(const QString& fileName);
    // Deletes the editor windows of this document, which hold references into its radio data.
    void deleteEditorWindows();
    // The question before a conversion; true when the user agrees.
    bool confirmConversion(QString message, bool newFile);
    // The paragraphs of that question naming the parts of a model record lost and added.
    static QString layoutChangeText(const QStringList& lost, const QStringList& added);
    // The converted data becomes an untitled document; the log is shown.
    void finishConversion(const class RadioDataConversionState& cstate);
    // Models pasted or dropped from a document of another board or firmware layout:
    // converted as a file would be; false when the user declines.
    bool convertPastedModels(QVector<ModelData>& models, const QMimeData* mimeData);
    void showConversionLog(const class RadioDataConversionState& cstate);
    void fitConversionLog(class QDialog* dialog, class QTableView* table);
    // The one used model among the selected rows, -1 unless exactly one.
    int selectedUsedModel() const;
    bool restoreModelBackup(const QByteArray& content, const QString& fileName);
    // deleteModels without the refresh: the identities of the list stay as they are.
    unsigned removeModels(const QVector<int>& modelIndices);
    // Slot of the model a paste placed on `slot` (marked until the next refresh), -1 when gone.
    int findPlacedModel(int slot) const;
    void keepPastedSlots(const QVector<int>& placedSlots);
    // Runs the wizard on model `row` (the current one when negative); true when its model replaced it.
    bool runModelWizard(int row);

    Ui_MdiChild* ui;
    TreeModel* modelsListModel;
    QWidget* parentWindow;
    QString curFile;
    QVector<int> cutModels;
    QVector<QAction*> action;
    QToolBar* radioToolbar;
    QToolBar* categoriesToolbar;
    QToolBar* modelsToolbar;
    Firmware* firmware;
    RadioData radioData;
    ModelSizes modelSizes;
    bool printOnly = false;
    // Models the load of `skippedModelsFile` left out: a save over that file drops them.
    QStringList skippedModels;
    QString skippedModelsFile;
    int lastSelectedModel;
    bool isUntitled;
    bool showCatToolbar;
    bool forceCloseFlag;
    bool saveFailed;
    const quint16 stateDataVersion;
};
