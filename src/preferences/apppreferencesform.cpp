/*
 * Builds the widgets of the settings dialog in code and leaves loading and saving their values to
 * the dialog class. setupUi() makes three scrolling tab pages, has one method fill each of them,
 * and finally wires the buttons and the slots that are matched by name. Small helpers create each
 * named, translated widget, and Rows stacks them in a two-column grid of labels and controls.
 * Object names are therefore part of the contract with the dialog: its on_..._clicked slots find
 * their buttons through them. Combo box entries are ordered to match the indexes kept in the
 * settings.
 */
#include "apppreferencesform.h"

#include "generalsettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

  // Looks the text up at run time under the context that the QT_TRANSLATE_NOOP marks use. The two
  // must agree, or the lookup finds nothing and the source text is shown.
  QString translated(const char* text)
  {
    return QCoreApplication::translate("AppPreferencesDialog", text);
  }

  // Returns the widget it was given with its own type, so creation, naming and assignment fit in
  // one expression. The name is what connectSlotsByName() later searches for.
  template <class T>
  T* named(T* widget, const char* name)
  {
    widget->setObjectName(QLatin1String(name));
    return widget;
  }

  // Expects the untranslated text. Callers mark it with QT_TRANSLATE_NOOP, since the translation
  // tools collect literals at the call and cannot follow them into this helper.
  QPushButton* button(QWidget* parent, const char* name, const char* text)
  {
    return named(new QPushButton(translated(text), parent), name);
  }

  QCheckBox* checkBox(QWidget* parent, const char* name, const char* text)
  {
    return named(new QCheckBox(translated(text), parent), name);
  }

  // Entries are added in list order, so an entry's position is its index. Inserting one in the
  // middle would shift the meaning of indexes already stored. Without items the box starts empty
  // for other code to fill.
  QComboBox* comboBox(QWidget* parent, const char* name, std::initializer_list<const char*> items = {})
  {
    QComboBox* combo = named(new QComboBox(parent), name);
    for (const char* item : items)
      combo->addItem(translated(item));
    return combo;
  }

  QLineEdit* lineEdit(QWidget* parent, const char* name, bool readOnly = false)
  {
    QLineEdit* edit = named(new QLineEdit(parent), name);
    edit->setReadOnly(readOnly);
    return edit;
  }

  // A settings page: rows of a label and a row of widgets.
  class Rows
  {
    public:
      // The grid installs itself as the page's layout, and a widget can have just one, so each
      // page gets a single Rows object. The object may go out of scope after setup, because the
      // page owns the grid.
      explicit Rows(QWidget* page) : page(page), grid(new QGridLayout(page)) {}

      // Adds one row and returns its label, or null when there is none. A null label leaves the
      // first column empty, which lines a control up under the one above. A caller that needs the
      // label afterwards can pass its own widget, which then receives the text. The widget list
      // must not be empty, because its last element is read.
      QLabel* add(const char* label, std::initializer_list<QWidget*> widgets, QLabel* labelWidget = nullptr)
      {
        if (!labelWidget && label)
          labelWidget = new QLabel(translated(label), page);
        if (labelWidget) {
          if (label)
            labelWidget->setText(translated(label));
          grid->addWidget(labelWidget, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        QHBoxLayout* line = new QHBoxLayout();
        for (QWidget* widget : widgets)
          line->addWidget(widget);
        // A check box or plain label at the end would be spread over the spare width, so a stretch
        // takes up that space. Rows ending in an edit field, combo box or button get none: the
        // spin box followed by a label on the application tab has a stretch, a path with its
        // folder button does not.
        if (qobject_cast<QCheckBox*>(*(widgets.end() - 1)) || qobject_cast<QLabel*>(*(widgets.end() - 1)))
          line->addStretch();
        // The grid takes ownership of the nested layout, and the widgets in it end up as children
        // of the page.
        grid->addLayout(line, row, 1);
        ++row;
        return labelWidget;
      }

      // Spans both columns, for a heading that belongs to no single control.
      void addWide(QWidget* widget)
      {
        grid->addWidget(widget, row++, 0, 1, 2);
      }

      // Call this after the last row. At that point row is the index of the first unused grid row,
      // so stretching it pushes the filled rows to the top; after 12 rows, index 12 takes the
      // surplus height. The second column takes the surplus width.
      void finish()
      {
        grid->setRowStretch(row, 1);
        grid->setColumnStretch(1, 1);
      }

    private:
      QWidget* page;
      QGridLayout* grid;
      int row = 0;
  };

  // A tab page that scrolls once the screen is too small for it. It asks for the whole
  // page, unlike QScrollArea, which caps its size hint, and keeps room for the vertical
  // scroll bar so that a page cut only in height needs no horizontal one.
  class PageScrollArea : public QScrollArea
  {
    public:
      // The page must already have its object name, since the area derives its own from it:
      // profileTab gives profileTabScroll. setWidget() makes the area the owner of the page, and
      // the resizable flag lets the page widen with the dialog.
      explicit PageScrollArea(QWidget* page)
      {
        setObjectName(page->objectName() + QLatin1String("Scroll"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWidget(page);
      }

      // The dialog's shrink() builds on this size before it limits it to the screen. A page of 600
      // by 900 with a scroll bar 16 pixels wide and no frame asks for 616 by 900.
      QSize sizeHint() const override
      {
        const QSize page = widget()->sizeHint();
        return QSize(page.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth(),
                     page.height() + 2 * frameWidth());
      }
  };

  // Shows and hides a row label with the block of its row.
  class SplashLabelFollower : public QObject
  {
    public:
      // The label is the parent as well as the target, so the filter is destroyed with the label
      // and is not left holding a dangling pointer.
      explicit SplashLabelFollower(QLabel* label) : QObject(label), label(label) {}

      // The ToParent events report an explicit show or hide of the block itself, even while its
      // tab is not the current one. Plain show and hide events would also arrive on each change of
      // tab. The event is passed on, so the block still handles it.
      bool eventFilter(QObject* watched, QEvent* event) override
      {
        if (event->type() == QEvent::ShowToParent)
          label->show();
        else if (event->type() == QEvent::HideToParent)
          label->hide();
        return QObject::eventFilter(watched, event);
      }

    private:
      QLabel* label;
  };

}  // namespace

// The order matters: the pages must exist before the setup methods fill them, and all the controls
// must exist before the defaults are set and the slots are matched by name. The dialog ends up
// owning every widget through the tabs and layouts.
void Ui_AppPreferencesDialog::setupUi(QDialog* dialog)
{
  dialog->setObjectName(QStringLiteral("AppPreferencesDialog"));
  dialog->setWindowTitle(tr("Edit Settings"));
  dialog->setModal(true);
  dialog->setSizeGripEnabled(true);
  QVBoxLayout* layout = new QVBoxLayout(dialog);
  tabWidget = named(new QTabWidget(dialog), "tabWidget");
  profileTab = named(new QWidget(), "profileTab");
  applicationTab = named(new QWidget(), "applicationTab");
  simulatorTab = named(new QWidget(), "simulatorTab");
  // The page goes in while still empty; its controls are added by the setup methods below, which
  // reach it through the member pointer.
  tabWidget->addTab(new PageScrollArea(profileTab), tr("Radio Profile"));
  tabWidget->addTab(new PageScrollArea(applicationTab), tr("Application Settings"));
  tabWidget->addTab(new PageScrollArea(simulatorTab), tr("Simulator Settings"));
  layout->addWidget(tabWidget);
  buttonBox = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog), "buttonBox");
  layout->addWidget(buttonBox);

  setupProfileTab();
  setupApplicationTab();
  setupSimulatorTab();

  tabWidget->setCurrentIndex(0);
  // Index 1 is Mode 2, as the list starts with Mode 1 at index 0.
  stickmodeCB->setCurrentIndex(1);
  channelorderCB->setCurrentIndex(0);
  // accept() is virtual, so OK runs the override of the settings dialog, which saves the values,
  // although only a QDialog pointer is known here.
  QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
  QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
  // Connects slots named on_, object name, underscore and signal, such as on_sdPathButton_clicked,
  // to the children present at this moment. A widget created later or renamed is not connected,
  // and the compiler does not notice.
  QMetaObject::connectSlotsByName(dialog);
}

void Ui_AppPreferencesDialog::setupProfileTab()
{
  QWidget* p = profileTab;
  Rows rows(p);
  profileNameLE = lineEdit(p, "profileNameLE");
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Profile Name"), {profileNameLE});
  // Left empty here, like the two language lists below; the entries do not come from this form.
  downloadVerCB = comboBox(p, "downloadVerCB");
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Radio Type"), {downloadVerCB});
  langCombo = comboBox(p, "langCombo");
  voiceLabel = named(new QLabel(tr("Voice Language"), p), "voiceLabel");
  voiceCombo = comboBox(p, "voiceCombo");
  voiceCombo->setToolTip(tr("Set voice language.\nMay be different from firmware language"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Menu Language"), {langCombo, voiceLabel, voiceCombo});
  // An empty container for the build option check boxes, which depend on the firmware. Zero
  // margins keep its contents in line with the other rows.
  optionsWidget = named(new QWidget(p), "optionsWidget");
  optionsLayout = new QGridLayout(optionsWidget);
  optionsLayout->setObjectName(QStringLiteral("optionsLayout"));
  optionsLayout->setContentsMargins(0, 0, 0, 0);
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Build Options"), {optionsWidget});

  widget_splashImage = named(new QWidget(p), "widget_splashImage");
  QGridLayout* splash = new QGridLayout(widget_splashImage);
  splash->setContentsMargins(0, 0, 0, 0);
  // Read-only, so the name changes through code such as the image buttons and not by typing.
  SplashFileName = lineEdit(widget_splashImage, "SplashFileName", true);
  SplashSelect = button(widget_splashImage, "SplashSelect", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Select Image"));
  imageLabel = named(new QLabel(widget_splashImage), "imageLabel");
  // Scales the picture to the label, so an image of another size does not enlarge the row.
  imageLabel->setScaledContents(true);
  imageLabel->setFrameShape(QFrame::Box);
  clearImageButton = button(widget_splashImage, "clearImageButton", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Clear Image"));
  splash->addWidget(SplashFileName, 0, 0);
  splash->addWidget(SplashSelect, 0, 1);
  splash->addWidget(imageLabel, 1, 0, Qt::AlignLeft);
  splash->addWidget(clearImageButton, 1, 1, Qt::AlignTop);
  // The row label sits in the label column and is shown and hidden with the block.
  QLabel* splashLabel = rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Splash Screen"), {widget_splashImage});
  splashLabel->setObjectName(QStringLiteral("splashLabel"));
  splashLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without the filter, hiding the image block would leave its row label standing alone in the
  // first column.
  widget_splashImage->installEventFilter(new SplashLabelFollower(splashLabel));

  QLabel* other = new QLabel(tr("Other Settings"), p);
  QFont bold = other->font();
  bold.setBold(true);
  other->setFont(bold);
  rows.addWide(other);
  sdPath = lineEdit(p, "sdPath");
  sdPathButton = button(p, "sdPathButton", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Select Folder"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "SD Structure path"), {sdPath, sdPathButton});
  // Created before the row so that it can carry a name and tool tip; it has no text until
  // rows.add() sets it.
  profilebackupPathLabel = named(new QLabel(p), "profilebackupPathLabel");
  profilebackupPath = lineEdit(p, "profilebackupPath");
  ProfilebackupPathButton = button(p, "ProfilebackupPathButton", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Select Folder"));
  const QString overrideTip = tr("The profile specific folder,  if set, will override general Backup folder");
  profilebackupPathLabel->setToolTip(overrideTip);
  ProfilebackupPathButton->setToolTip(overrideTip);
  profilebackupPath->setToolTip(tr("If set it will override the application general setting"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Backup folder"), {profilebackupPath, ProfilebackupPathButton}, profilebackupPathLabel);
  pbackupEnable = checkBox(p, "pbackupEnable", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Enable automatic backup before writing firmware"));
  pbackupEnable->setToolTip(tr("if set, will override general backup enable"));
  rows.add(nullptr, {pbackupEnable});
  lblGeneralSettings = named(new QLabel(p), "lblGeneralSettings");
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "General Settings"), {lblGeneralSettings});
  stickmodeCB = comboBox(p, "stickmodeCB",
                         {QT_TRANSLATE_NOOP("AppPreferencesDialog", "Mode 1 (RUD ELE THR AIL)"),
                          QT_TRANSLATE_NOOP("AppPreferencesDialog", "Mode 2 (RUD THR ELE AIL)"),
                          QT_TRANSLATE_NOOP("AppPreferencesDialog", "Mode 3 (AIL ELE THR RUD)"),
                          QT_TRANSLATE_NOOP("AppPreferencesDialog", "Mode 4 (AIL THR ELE RUD)")});
  stickmodeCB->setWhatsThis(tr("Mode selection:\n\nMode 1:\n  Left stick:  Elevator, Rudder\n  Right stick:  "
                               "Throttle, Aileron\n\nMode 2:\n  Left stick:  Throttle, Rudder\n  Right stick:  "
                               "Elevator, Aileron\n\nMode 3:\n  Left stick:  Elevator, Aileron\n  Right stick:  "
                               "Throttle, Rudder\n\nMode 4:\n  Left stick:  Throttle, Aileron\n  Right stick:  "
                               "Elevator, Rudder\n\n"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Default Stick Mode"), {stickmodeCB});
  // The entries come from the shared list of channel orders, so indexes here follow that list and
  // not one kept in this form.
  channelorderCB = comboBox(p, "channelorderCB");
  channelorderCB->addItems(channelOrderTexts());
  channelorderCB->setWhatsThis(tr("<html><head/><body><p>Channel order</p><p><br/></p><p>Defines the order of the "
                                  "default mixes created on a new model.</p></body></html>"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Default Channel Order"), {channelorderCB});
  renameFirmware = checkBox(p, "renameFirmware", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Append version number to FW file name"));
  rows.add(nullptr, {renameFirmware});
  burnFirmware = checkBox(p, "burnFirmware", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Offer to write FW to Tx after download"));
  rows.add(nullptr, {burnFirmware});
  rows.finish();
}

void Ui_AppPreferencesDialog::setupApplicationTab()
{
  QWidget* p = applicationTab;
  Rows rows(p);
  historySize = named(new QSpinBox(p), "historySize");
  // The spin box clamps what it is given: a stored 80 would be shown as 50, and OK would then save
  // 50. Zero is allowed.
  historySize->setRange(0, 50);
  historySize->setMaximumWidth(80);
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Remember"), {historySize, new QLabel(tr("most recently used files"), p)});
  showSplash = checkBox(p, "showSplash", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Show splash screen when Plindrake starts"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Startup Settings"), {showSplash});
  autoCheckFirmware = checkBox(p, "autoCheckFirmware", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Automatic check for Kelvra firmware updates"));
  rows.add(nullptr, {autoCheckFirmware});
  autoCheckPlindrake = checkBox(p, "autoCheckPlindrake", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Automatic check for Plindrake updates"));
  rows.add(nullptr, {autoCheckPlindrake});
  // accept() stores the index of this list as the branch, so the order of the entries is part of
  // the settings format.
  KelvraBranch = comboBox(p, "KelvraBranch",
                          {QT_TRANSLATE_NOOP("AppPreferencesDialog", "Use releases (stable)"),
                           QT_TRANSLATE_NOOP("AppPreferencesDialog", "Use releases and release candidates (testing)"),
                           QT_TRANSLATE_NOOP("AppPreferencesDialog", "Use nightly builds (unstable)")});
  rows.add(nullptr, {KelvraBranch});
  // The group makes the three buttons exclusive whichever widget is their parent; adding them to
  // the line below moves them from the page to the actions widget.
  btnGrp_newModelActions = new QButtonGroup(p);
  btnGrp_newModelActions->setObjectName(QStringLiteral("btnGrp_newModelActions"));
  opt_newMdl_useWizard = named(new QRadioButton(tr("Use model wizard"), p), "opt_newMdl_useWizard");
  opt_newMdl_useEditor = named(new QRadioButton(tr("Open model editor"), p), "opt_newMdl_useEditor");
  opt_newMdl_useNone = named(new QRadioButton(tr("Just create the model"), p), "opt_newMdl_useNone");
  for (QRadioButton* radio : {opt_newMdl_useWizard, opt_newMdl_useEditor, opt_newMdl_useNone})
    btnGrp_newModelActions->addButton(radio);
  // One widget around the three buttons lets them count as a single control in the row. Rows sees
  // neither a check box nor a label at the end and adds no stretch, so the line has its own.
  QWidget* actions = new QWidget(p);
  QHBoxLayout* actionsLine = new QHBoxLayout(actions);
  actionsLine->setContentsMargins(0, 0, 0, 0);
  actionsLine->addWidget(opt_newMdl_useWizard);
  actionsLine->addWidget(opt_newMdl_useEditor);
  actionsLine->addWidget(opt_newMdl_useNone);
  actionsLine->addStretch();
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Action on New Model"), {actions});
  opt_removeBlankSlots = checkBox(
    p, "opt_removeBlankSlots",
    QT_TRANSLATE_NOOP("AppPreferencesDialog",
                      "Remove empty model slots when deleting models (only applies for radios w/out categories)"));
  opt_removeBlankSlots->setToolTip(
    tr("<html><head/><body><p>This option  maintains the behaviour from older Kelvra versions where empty model "
       "slots are preserved when a model is deleted or moved. </p><p>When this option is de-selected, the other "
       "models may be re-arranged to fill the gap left by the removed  model.</p></body></html>"));
  rows.add(nullptr, {opt_removeBlankSlots});
  backupPath = lineEdit(p, "backupPath");
  backupPathButton = button(p, "backupPathButton", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Select Folder"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Automatic Backup Folder"), {backupPath, backupPathButton});
  backupEnable = checkBox(p, "backupEnable", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Enable automatic backup before writing firmware"));
  rows.add(nullptr, {backupEnable});
  splashincludeCB =
    comboBox(p, "splashincludeCB", {QT_TRANSLATE_NOOP("AppPreferencesDialog", "Only show user splash images"), QT_TRANSLATE_NOOP("AppPreferencesDialog", "Show user and plindrake splash images")});
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Splash Screen Library"), {splashincludeCB});
  libraryPath = lineEdit(p, "libraryPath");
  libraryPathButton = button(p, "libraryPathButton", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Select Folder"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "User Splash Screens"), {libraryPath, libraryPathButton});
  // Read-only, so the path is set through the button beside it; accept() stores whatever text is
  // shown.
  ge_lineedit = lineEdit(p, "ge_lineedit", true);
  ge_pathButton = button(p, "ge_pathButton", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Select Executable"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Google Earth Executable"), {ge_lineedit, ge_pathButton});
  opt_appDebugLog = checkBox(p, "opt_appDebugLog", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Application (Plindrake/Simulator)"));
  opt_appDebugLog->setToolTip(
    tr("<html><head/><body><p>Keep a log of all debugging messages generated by the desktop Plindrake/Simulator "
       "applications. An Kelvra developer may request this to help diagnose an issue.</p></body></html>"));
  opt_fwTraceLog = checkBox(p, "opt_fwTraceLog", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Radio Firmware (in Simulator)"));
  opt_fwTraceLog->setToolTip(
    tr("<html><head/><body><p>Keep a log of all messages generated by the radio firmware when running in "
       "Simulator. This is the same information one would also see in the Simulator <span style=\" "
       "font-style:italic;\">Debug Output</span> window.</p></body></html>"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Debug Output Logging"), {opt_appDebugLog, opt_fwTraceLog});
  // A label of its own, kept in a member, lets toggleAppLogSettings() hide it together with the
  // field and the button. A label created inside rows.add() would stay visible.
  lbl_appLogsDir = named(new QLabel(p), "lbl_appLogsDir");
  appLogsDir = lineEdit(p, "appLogsDir");
  btn_appLogsDir = button(p, "btn_appLogsDir", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Select Folder"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Output Logs Folder"), {appLogsDir, btn_appLogsDir}, lbl_appLogsDir);
  rows.finish();
}

void Ui_AppPreferencesDialog::setupSimulatorTab()
{
  QWidget* p = simulatorTab;
  Rows rows(p);
  // Typing is blocked because the folder is saved by the button's slot when one is picked, and OK
  // does not read this field.
  snapshotPath = lineEdit(p, "snapshotPath", true);
  snapshotPathButton = button(p, "snapshotPathButton", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Select Folder"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Screenshot capture folder"), {snapshotPath, snapshotPathButton});
  snapshotClipboardCKB = checkBox(p, "snapshotClipboardCKB", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Only capture to clipboard"));
  rows.add(nullptr, {snapshotClipboardCKB});
  simuSW = checkBox(p, "simuSW", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Remember simulator switch values"));
  rows.add(nullptr, {simuSW});
  // The index of the colour is what is stored, so the order must stay as it is.
  backLightColor = comboBox(p, "backLightColor", {QT_TRANSLATE_NOOP("AppPreferencesDialog", "Blue"), QT_TRANSLATE_NOOP("AppPreferencesDialog", "Green"), QT_TRANSLATE_NOOP("AppPreferencesDialog", "Red"), QT_TRANSLATE_NOOP("AppPreferencesDialog", "Orange"), QT_TRANSLATE_NOOP("AppPreferencesDialog", "Yellow")});
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Simulator BackLight"), {backLightColor});
  joystickCB = comboBox(p, "joystickCB");
  // The row ends in a button and so has no stretch; the expanding policy gives the spare width to
  // the device list.
  joystickCB->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  joystickChkB = checkBox(p, "joystickChkB", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Enable"));
  joystickcalButton = button(p, "joystickcalButton", QT_TRANSLATE_NOOP("AppPreferencesDialog", "Calibrate"));
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Joystick"), {joystickCB, joystickChkB, joystickcalButton});
  volumeGain = named(new QDoubleSpinBox(p), "volumeGain");
  // The dialog stores tenths, so this range corresponds to 5 to 30, and the single decimal matches
  // that precision. A stored 0 would be raised to 0.5 on display, and OK would save it as 5.
  volumeGain->setRange(0.5, 3.0);
  volumeGain->setSingleStep(0.1);
  volumeGain->setDecimals(1);
  rows.add(QT_TRANSLATE_NOOP("AppPreferencesDialog", "Simulator Volume Gain"), {volumeGain});
  rows.finish();
}
