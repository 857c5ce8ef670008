/*
 * Builds the radio settings window: a tab per editor panel and a frame that exchanges calibration
 * and hardware settings with a profile. The panels work directly on the general settings of the
 * RadioData object, so there is no apply or cancel step, and the window passes their modified
 * signals on. Storing copies the settings into the chosen profile; retrieving copies them back and
 * rebuilds the tabs. The index of the current tab is saved when the window closes and used again
 * when tabs are created.
 */
#include "generaledit.h"

#include "appdata.h"
#include "calibrationpanel.h"
#include "customfunctions.h"
#include "firmware.h"
#include "generalsetuppanel.h"
#include "hardwarepanel.h"
#include "plindrakeicon.h"
#include "profileexchange.h"
#include "radiodata.h"
#include "shelllaunchers.h"
#include "shellprompts.h"
#include "tabpagekeys.h"
#include "trainerpanel.h"
#include "verticalscrollarea.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

// Holds pointers to widgets that belong to the dialog. The object names of the tab widget and the
// two buttons are part of the wiring: connectSlotsByName() matches them with the on_..._... slots
// of GeneralEdit, and a renamed widget would lose its slot.
class Ui_GeneralEdit
{
    Q_DECLARE_TR_FUNCTIONS(GeneralEdit)

  public:
    QTabWidget * tabWidget;
    QComboBox * profile_CB;
    QPushButton * calretrieve_PB;
    QPushButton * calstore_PB;

    void setupUi(QDialog * dialog)
    {
      dialog->setObjectName(QStringLiteral("GeneralEdit"));
      dialog->setWindowTitle(tr("Radio settings"));
      dialog->resize(787, 577);
      dialog->setSizeGripEnabled(true);
      auto * grid = new QGridLayout(dialog);
      grid->setObjectName(QStringLiteral("gridLayout_4"));
      tabWidget = new QTabWidget(dialog);
      tabWidget->setObjectName(QStringLiteral("tabWidget"));
      tabWidget->setWhatsThis(tr("General settings used throught the transmitter.\nThese will be relevant for all "
                                 "models in the same EEPROM."));
      grid->addWidget(tabWidget, 0, 0);
      auto * frame = new QFrame(dialog);
      frame->setObjectName(QStringLiteral("frame"));
      frame->setFrameShape(QFrame::StyledPanel);
      frame->setFrameShadow(QFrame::Raised);
      auto * outer = new QGridLayout(frame);
      outer->setObjectName(QStringLiteral("gridLayout_7"));
      auto * inner = new QGridLayout();
      inner->setObjectName(QStringLiteral("gridLayout_6"));
      outer->addLayout(inner, 0, 0);
      profile_CB = new QComboBox(frame);
      profile_CB->setObjectName(QStringLiteral("profile_CB"));
      inner->addWidget(profile_CB, 0, 0, 1, 5);
      calretrieve_PB = new QPushButton(tr("Retrieve calib. and hw settings from profile"), frame);
      calretrieve_PB->setObjectName(QStringLiteral("calretrieve_PB"));
      inner->addWidget(calretrieve_PB, 1, 1);
      // The expanding spacer between the buttons keeps them at the two sides of the frame.
      inner->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
      calstore_PB = new QPushButton(tr("Store calib. and hw settings in selected profile"), frame);
      calstore_PB->setObjectName(QStringLiteral("calstore_PB"));
      inner->addWidget(calstore_PB, 1, 3);
      // Enter in a field finishes that field; it never runs an exchange with the profile.
      for (QPushButton * button : {calretrieve_PB, calstore_PB})
        button->setAutoDefault(false);
      grid->addWidget(frame, 1, 0);
    }

  private:
};

GeneralEdit::GeneralEdit(QWidget * parent, RadioData & radioData, Firmware * firmware) :
  QDialog(parent),
  ui(new Ui_GeneralEdit),
  radioData(radioData),
  firmware(firmware)
{
  ui->setupUi(this);
  setWindowIcon(PlindrakeIcon(QStringLiteral("open.png")));

  ui->profile_CB->clear();
  // Profiles without a name are left out, so a list row is not a profile number; the number
  // travels as item data. With only profiles 0 and 3 named, row 1 carries 3.
  for (int i = 0; i < Profile::count; i++) {
    const QString name = g.profile[i].name();
    if (name.isEmpty())
      continue;
    ui->profile_CB->addItem(name, i);
    // When the active profile has no name, the first named one stays selected.
    if (i == g.id())
      ui->profile_CB->setCurrentIndex(ui->profile_CB->count() - 1);
  }
  // A profile can be chosen whenever the list holds one.
  ui->calstore_PB->setEnabled(ui->profile_CB->count() > 0);

  createTabs();
  // Ctrl+Tab turns the tabs here, not the document windows behind the window.
  new TabPageKeys(this);
  // Runs after the widgets have their names, and after createTabs(), so that opening the saved tab
  // doesn't yet call on_tabWidget_currentChanged().
  QMetaObject::connectSlotsByName(this);
}

GeneralEdit::~GeneralEdit()
{
  // The panels are destroyed after this object, and a focused field then still finishes its edit.
  for (GenericPanel * panel : panels)
    disconnect(panel, nullptr, this, nullptr);
  // Frees just the pointer holder; the widgets go later, as children of the dialog.
  delete ui;
}

void GeneralEdit::createTabs()
{
  GeneralSettings & settings = radioData.generalSettings;
  addTab(new GeneralSetupPanel(this, settings, firmware), tr("Setup"));
  // This tab shifts those after it: Trainer is tab 2 where it exists and tab 1 where it doesn't.
  if (isArmBoard(firmware->getBoard()))
    addTab(new CustomFunctionsPanel(this, nullptr, settings, firmware), tr("Global Functions"));
  addTab(new TrainerPanel(this, settings, firmware), tr("Trainer"));
  addTab(new HardwarePanel(this, settings, firmware), tr("Hardware"));
  addTab(new CalibrationPanel(this, settings, firmware), tr("Calibration"));
  // The saved index may come from a radio with more tabs. An index of 4 fits five tabs, but with
  // four it is ignored and the first tab stays open.
  const int tab = g.generalEditTab();
  if (tab >= 0 && tab < ui->tabWidget->count())
    ui->tabWidget->setCurrentIndex(tab);
}

void GeneralEdit::addTab(GenericPanel * panel, QString title)
{
  // The panel joins the list before its page joins the tab widget: adding the first page makes it
  // current, and during a rebuild that already calls on_tabWidget_currentChanged(), which looks
  // the panel up.
  panels.append(panel);
  auto * page = new QWidget(ui->tabWidget);
  auto * layout = new QVBoxLayout(page);
  layout->addWidget(new VerticalScrollArea(page, panel));
  ui->tabWidget->addTab(page, title);
  connect(panel, &GenericPanel::modified, this, &GeneralEdit::onTabModified);
}

void GeneralEdit::onTabModified()
{
  emit modified();
}

// Refreshes the panel that comes into view. Tab index and list index agree because addTab()
// appends to both.
void GeneralEdit::on_tabWidget_currentChanged(int index)
{
  if (index >= 0 && index < panels.size())
    panels[index]->update();
}

void GeneralEdit::closeEvent(QCloseEvent * event)
{
  // This handler accepts the event itself and doesn't go through done(), so the tab has to be
  // saved here as well.
  g.generalEditTab(ui->tabWidget->currentIndex());
  event->accept();
}

// Escape closes the window through reject(): the tab is kept as on a close.
void GeneralEdit::done(int result)
{
  g.generalEditTab(ui->tabWidget->currentIndex());
  QDialog::done(result);
}

int GeneralEdit::selectedProfile() const
{
  // An empty list has no item data, which reads as 0, so the result is always a valid index into
  // the profiles.
  const int index = ui->profile_CB->currentData().toInt();
  return index >= 0 && index < Profile::count ? index : 0;
}

void GeneralEdit::on_calstore_PB_clicked()
{
  Profile & profile = g.profile[selectedProfile()];
  // The name may have gone since the list was filled. Nothing is written then, and the button
  // stays off for as long as this window lives.
  if (profile.name().isEmpty()) {
    ui->calstore_PB->setEnabled(false);
    return;
  }
  // The question comes up only when the profile already holds a calibration; an answer other than
  // Yes leaves it untouched.
  if (!profile.stickPotCalib().isEmpty() &&
      ShellPrompts::question(this, tr("Kelvra Plindrake"),
                             tr("Do you want to store calibration in %1 profile<br>overwriting existing calibration?")
                               .arg(profile.name()),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes)
    return;
  // Storing and retrieving set up the exchange from the same two facts about the radio: the counts
  // of its board and whether it has a battery meter range.
  const ProfileExchange exchange(ProfileExchange::Counts::of(firmware->getBoard()),
                                 firmware->getCapability(CAP_BATTERY_METER_RANGE) != 0);
  exchange.store(radioData.generalSettings, profile,
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
  ShellPrompts::information(this, tr("Kelvra Plindrake"), tr("Calibration and HW parameters saved."));
}

void GeneralEdit::on_calretrieve_PB_clicked()
{
  const ProfileExchange exchange(ProfileExchange::Counts::of(firmware->getBoard()),
                                 firmware->getCapability(CAP_BATTERY_METER_RANGE) != 0);
  const Profile & profile = g.profile[selectedProfile()];
  const ProfileExchange::Result result = exchange.retrieve(profile, radioData.generalSettings);
  if (!result.retrieved) {
    ShellPrompts::information(this, tr("Kelvra Plindrake"),
                              tr("The profile %1 holds no radio settings.").arg(profile.name()));
    return;
  }
  // Errors come before the test for changes, so the user sees them even when no setting was
  // altered.
  for (const QString & error : result.errors)
    ShellPrompts::critical(this, tr("Warning"), error);
  if (!result.changed)
    return;

  // The tabs read the settings only while they are built: build them again.
  const int current = ui->tabWidget->currentIndex();
  // Removing the current page changes the current index. Unblocked, that would call
  // on_tabWidget_currentChanged(), which could then use a panel from the list that is already
  // deleted.
  ui->tabWidget->blockSignals(true);
  while (ui->tabWidget->count() > 0) {
    QWidget * page = ui->tabWidget->widget(0);
    // removeTab() only detaches the page, so it is deleted by hand, and its panel with it.
    ui->tabWidget->removeTab(0);
    delete page;
  }
  panels.clear();  // each went with its page
  ui->tabWidget->blockSignals(false);
  createTabs();
  // createTabs() has opened the tab saved at the last close; this goes back to the one the user
  // was on.
  ui->tabWidget->setCurrentIndex(current);
  emit modified();
}

void installGeneralEditLauncher()
{
  // Each call makes a new window that edits the given radio data in place, so the data must
  // outlive the window.
  ShellLaunchers::instance().generalEdit = [](QWidget * parent, RadioData & radioData, Firmware * firmware) {
    return new GeneralEdit(parent, radioData, firmware);
  };
}
