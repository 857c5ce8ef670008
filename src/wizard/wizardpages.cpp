/*
 * Implements the wizard's pages on top of the shared channel bookings. Constructors add widgets to
 * the layout the base page made; channel lists are filled on entry, when the bookings of the
 * earlier pages are known. validatePage() then writes the answers into the dialog's mix and
 * returns false to keep the user on the page. Pages that branch override nextId() and read their
 * radio buttons, the others go to the id given at construction. Pages that book channels release
 * their own first, so Next can be pressed again after a failed try. The last page shows a summary
 * and marks the mix complete.
 */
#include "wizardpages.h"

#include "wizardprinter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Holds for StandardPage, whose constructor installs a QVBoxLayout; for another page the unchecked
// cast could be wrong.
QVBoxLayout * pageLayout(QWizardPage * page)
{
  return static_cast<QVBoxLayout *>(page->layout());
}

QLabel * addLabel(QWizardPage * page, const QString & text)
{
  auto * label = new QLabel(text, page);
  pageLayout(page)->addWidget(label);
  return label;
}

QComboBox * addList(QWizardPage * page)
{
  auto * list = new QComboBox(page);
  pageLayout(page)->addWidget(list);
  return list;
}

QComboBox * addLabelledList(QWizardPage * page, const QString & label)
{
  addLabel(page, label);
  return addList(page);
}

// Radio buttons of one exclusive group; the first is checked.
QList<QRadioButton *> addChoices(QWizardPage * page, const QStringList & texts)
{
  QList<QRadioButton *> buttons;
  // The page owns the group. Buttons are returned in the order of the texts, and callers pick them
  // by index.
  auto * group = new QButtonGroup(page);
  for (const QString & text : texts) {
    auto * button = new QRadioButton(text, page);
    group->addButton(button);
    pageLayout(page)->addWidget(button);
    buttons << button;
  }
  // Needs at least one text. No page has connected its slots yet, so this fires none of them, and
  // the pages set the first state of their lists themselves.
  buttons.first()->setChecked(true);
  return buttons;
}

QCheckBox * addCheck(QWizardPage * page, const QString & text)
{
  auto * box = new QCheckBox(text, page);
  pageLayout(page)->addWidget(box);
  return box;
}

// The throttle, yaw, pitch and roll lists of the helicopter and multirotor pages, under the labels given.
void addFourControls(QWizardPage * page, QComboBox * lists[4], const QStringList & labels)
{
  for (int i = 0; i < 4; i++)
    lists[i] = addLabelledList(page, labels[i]);
}

// Throttle, yaw, pitch and roll: the position links a control to its list and its label.
const Input fourControls[] = {INPUT_THROTTLE, INPUT_RUDDER, INPUT_ELEVATOR, INPUT_AILERONS};

void fillFourControls(StandardPage * page, QComboBox * lists[4])
{
  for (int i = 0; i < 4; i++)
    page->populateCB(lists[i], page->getDefaultChannel(fourControls[i]));
  // The qualified name skips virtual dispatch: a plain call would reach the page's own
  // initializePage(), which calls this function again without end.
  page->StandardPage::initializePage();
}

// Stops at the first list that cannot be booked, for instance one set to the same channel as an
// earlier list. Channels booked up to then stay until the next releaseBookings().
bool bookFourControls(StandardPage * page, QComboBox * lists[4])
{
  page->releaseBookings();
  for (int i = 0; i < 4; i++) {
    if (!page->bookChannel(lists[i], fourControls[i], 100))
      return false;
  }
  return true;
}

}  // namespace

void SurfaceChoice::build(QWizardPage * page, const QString & no, const QString & one, const QString & two,
                          const QString & first, const QString & second)
{
  const QList<QRadioButton *> buttons = addChoices(page, {no, one, two});
  noButton = buttons[0];
  oneButton = buttons[1];
  twoButton = buttons[2];
  firstList = addLabelledList(page, first);
  secondList = addLabelledList(page, second);
  enableLists(0);
}

// 0 disables both lists, 1 enables the first, 2 enables both.
void SurfaceChoice::enableLists(int count)
{
  firstList->setEnabled(count >= 1);
  secondList->setEnabled(count >= 2);
}

// Books no, one or two channels for one input, after dropping what an earlier pass had booked, so
// a change from two channels to one frees the second. The first list gets weight 100, the second
// secondWeight: -100 mirrors the first, 100 moves the same way.
bool SurfaceChoice::book(StandardPage * page, Input input, int secondWeight)
{
  page->releaseBookings();
  if (noButton->isChecked())
    return true;
  if (!page->bookChannel(firstList, input, 100))
    return false;
  return oneButton->isChecked() || page->bookChannel(secondList, input, secondWeight);
}

ModelSelectionPage::ModelSelectionPage(WizardDialog * dlg, QString image, QString title, QString text) :
  StandardPage(PAGE_MODELS, dlg, image, title, text)
{
  addLabel(this, tr("Model Name:"));
  nameLineEdit = new QLineEdit(this);
  pageLayout(this)->addWidget(nameLineEdit);
  addLabel(this, QString());
  addLabel(this, tr("Model Type:"));
  const QList<QRadioButton *> buttons = addChoices(this, {tr("Plane"), tr("Multirotor"), tr("Helicopter")});
  planeRB = buttons[0];
  multirotorRB = buttons[1];
  helicopterRB = buttons[2];
  helicopterRB->setDisabled(true);
  // The asterisk makes the field mandatory: Next stays disabled while the name is empty.
  registerField(QStringLiteral("evaluate.name*"), nameLineEdit);
}

void ModelSelectionPage::initializePage()
{
  // The record keeps the name in the radio's 8-bit encoding.
  nameLineEdit->setText(QString::fromLatin1(wizDlg->mix.name));
  StandardPage::initializePage();
}

QByteArray ModelSelectionPage::cleanName(const QString & text)
{
  // Keeps blanks and white space, ASCII letters and digits, "_", ",", "-" and ".".
  static const QRegularExpression removed(QStringLiteral("[^ A-Za-z0-9_,\\-.\\s]"));
  // Form D splits an accented letter into the letter and a combining mark, and the mark is then
  // removed: "é" becomes "e". A letter that has no such split, such as "ß", disappears.
  QString name = text.normalized(QString::NormalizationForm_D);
  name.remove(removed);
  return name.toLatin1().left(WIZ_MODEL_NAME_LENGTH);
}

bool ModelSelectionPage::validatePage()
{
  const QByteArray name = cleanName(nameLineEdit->text());
  // Clears the rest of a longer old name. cleanName() returns at most 12 bytes, so the 13th stays
  // zero as the terminator.
  std::memset(wizDlg->mix.name, 0, sizeof(wizDlg->mix.name));
  std::memcpy(wizDlg->mix.name, name.constData(), size_t(name.size()));
  if (multirotorRB->isChecked())
    wizDlg->mix.vehicle = VEHICLE_MULTIROTOR;
  else if (helicopterRB->isChecked())
    wizDlg->mix.vehicle = VEHICLE_HELICOPTER;
  else
    wizDlg->mix.vehicle = VEHICLE_PLANE;
  return true;
}

// Chooses the branch of the wizard from the radio buttons. QWizard may ask while the page is still
// shown, so this must have no side effects.
int ModelSelectionPage::nextId() const
{
  if (helicopterRB->isChecked())
    return PAGE_CYCLIC;
  if (multirotorRB->isChecked())
    return PAGE_MULTIROTOR;
  return PAGE_THROTTLE;
}

WingtypeSelectionPage::WingtypeSelectionPage(WizardDialog * dlg, QString image, QString title, QString text) :
  StandardPage(PAGE_WINGTYPE, dlg, image, title, text)
{
  const QList<QRadioButton *> buttons = addChoices(this, {tr("Standard Wing"), tr("Flying Wing / Deltawing")});
  standardWingRB = buttons[0];
  deltaWingRB = buttons[1];
}

// The delta branch goes on to the rudder page and so passes by the aileron, flap, airbrake and
// tail pages.
int WingtypeSelectionPage::nextId() const
{
  return deltaWingRB->isChecked() ? PAGE_ELEVONS : PAGE_AILERONS;
}

TailSelectionPage::TailSelectionPage(WizardDialog * dlg, QString image, QString title, QString text) :
  StandardPage(PAGE_TAILS, dlg, image, title, text)
{
  addLabel(this, tr("Tail Type:"));
  const QList<QRadioButton *> buttons = addChoices(this, {tr("Elevator and Rudder"), tr("Only Elevator"), tr("V-tail")});
  elevatorRudderRB = buttons[0];
  elevatorOnlyRB = buttons[1];
  vTailRB = buttons[2];
}

int TailSelectionPage::nextId() const
{
  if (elevatorOnlyRB->isChecked())
    return PAGE_SIMPLETAIL;
  if (vTailRB->isChecked())
    return PAGE_VTAIL;
  return PAGE_TAIL;
}

FlybarSelectionPage::FlybarSelectionPage(WizardDialog * dlg, QString image, QString title, QString text) :
  StandardPage(PAGE_FLYBAR, dlg, image, title, text)
{
  addLabel(this, tr("Flybar:"));
  const QList<QRadioButton *> buttons = addChoices(this, {tr("Has Flybar"), tr("Flybarless")});
  flybarRB = buttons[0];
  noFlybarRB = buttons[1];
}

int FlybarSelectionPage::nextId() const
{
  return flybarRB->isChecked() ? PAGE_HELICTRL : PAGE_FBLHELI;
}

ThrottlePage::ThrottlePage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_THROTTLE, dlg, image, title, text, nextPage)
{
  const QList<QRadioButton *> buttons = addChoices(this, {tr("Yes"), tr("No")});
  motorRB = buttons[0];
  noMotorRB = buttons[1];
  throttleCB = addLabelledList(this, tr("<br>Throttle Channel:"));
  // toggled reports both directions, so this one connection also disables the list when "No" is
  // chosen. The list starts enabled, as "Yes" is checked first.
  connect(motorRB, &QRadioButton::toggled, this, &ThrottlePage::onMotorStateChanged);
}

void ThrottlePage::initializePage()
{
  populateCB(throttleCB, getDefaultChannel(INPUT_THROTTLE));
  StandardPage::initializePage();
}

bool ThrottlePage::validatePage()
{
  releaseBookings();
  return noMotorRB->isChecked() || bookChannel(throttleCB, INPUT_THROTTLE, 100);
}

void ThrottlePage::onMotorStateChanged(bool toggled)
{
  throttleCB->setEnabled(toggled);
}

AileronsPage::AileronsPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_AILERONS, dlg, image, title, text, nextPage)
{
  choice.build(this, tr("No"), tr("Yes, controlled by a single channel"), tr("Yes, controlled by two channels"),
               tr("<br>First Aileron Channel:"), tr("Second Aileron Channel:"));
  connect(choice.noButton, &QRadioButton::toggled, this, &AileronsPage::noAileronChannel);
  connect(choice.oneButton, &QRadioButton::toggled, this, &AileronsPage::oneAileronChannel);
  connect(choice.twoButton, &QRadioButton::toggled, this, &AileronsPage::twoAileronChannels);
}

// nextFreeChannel(4) starts at index 4, shown as "Channel 5". If channels 5 to 8 are taken it
// gives -1, and populateCB() chooses among the lower ones.
void AileronsPage::initializePage()
{
  populateCB(choice.firstList, getDefaultChannel(INPUT_AILERONS));
  populateCB(choice.secondList, nextFreeChannel(4));
  StandardPage::initializePage();
}

// The second servo gets the opposite weight, so one stick movement drives the two channels in
// opposite directions.
bool AileronsPage::validatePage()
{
  return choice.book(this, INPUT_AILERONS, -100);
}

FlapsPage::FlapsPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_FLAPS, dlg, image, title, text, nextPage)
{
  choice.build(this, tr("No"), tr("Yes, controlled by a single channel"), tr("Yes, controlled by two channels"),
               tr("<br>First Flap Channel:"), tr("Second Flap Channel:"));
  connect(choice.noButton, &QRadioButton::toggled, this, &FlapsPage::noFlapChannel);
  connect(choice.oneButton, &QRadioButton::toggled, this, &FlapsPage::oneFlapChannel);
  connect(choice.twoButton, &QRadioButton::toggled, this, &FlapsPage::twoFlapChannels);
}

// Both calls return the same index, since filling the first list books nothing; the prebooked mark
// is what moves the second. With indexes 4 to 7 free, the lists suggest 4 and 7.
void FlapsPage::initializePage()
{
  populateCB(choice.firstList, nextFreeChannel(4));
  populateCB(choice.secondList, nextFreeChannel(4));
  StandardPage::initializePage();
}

bool FlapsPage::validatePage()
{
  return choice.book(this, INPUT_FLAPS, 100);
}

AirbrakesPage::AirbrakesPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_AIRBRAKES, dlg, image, title, text, nextPage)
{
  choice.build(this, tr("No"), tr("Yes, controlled by a single channel"), tr("Yes, controlled by two channels"),
               tr("<br>First Airbrake Channel:"), tr("Second Airbrake Channel:"));
  connect(choice.noButton, &QRadioButton::toggled, this, &AirbrakesPage::noAirbrakeChannel);
  connect(choice.oneButton, &QRadioButton::toggled, this, &AirbrakesPage::oneAirbrakeChannel);
  connect(choice.twoButton, &QRadioButton::toggled, this, &AirbrakesPage::twoAirbrakeChannels);
}

// Works like the flaps page. If that page took indexes 4 and 7 while 5 and 6 are free, the lists
// here suggest 5 and 6.
void AirbrakesPage::initializePage()
{
  populateCB(choice.firstList, nextFreeChannel(4));
  populateCB(choice.secondList, nextFreeChannel(4));
  StandardPage::initializePage();
}

bool AirbrakesPage::validatePage()
{
  return choice.book(this, INPUT_AIRBRAKES, 100);
}

ElevonsPage::ElevonsPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_ELEVONS, dlg, image, title, text, nextPage)
{
  elevon1CB = addLabelledList(this, tr("<br>First Elevon Channel:"));
  elevon2CB = addLabelledList(this, tr("Second Elevon Channel:"));
}

void ElevonsPage::initializePage()
{
  populateCB(elevon1CB, getDefaultChannel(INPUT_ELEVATOR));
  populateCB(elevon2CB, getDefaultChannel(INPUT_AILERONS));
  StandardPage::initializePage();
}

// Both channels add half of the pitch, and half of the roll with opposite signs. Full pitch gives
// 50 and 50, full roll 50 and -50, both together 100 and 0, so the sum stays within 100. The
// second booking is not tried if the first fails.
bool ElevonsPage::validatePage()
{
  releaseBookings();
  return bookChannel(elevon1CB, INPUT_AILERONS, 50, INPUT_ELEVATOR, 50) &&
         bookChannel(elevon2CB, INPUT_AILERONS, -50, INPUT_ELEVATOR, 50);
}

RudderPage::RudderPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_RUDDER, dlg, image, title, text, nextPage)
{
  const QList<QRadioButton *> buttons = addChoices(this, {tr("No"), tr("Yes")});
  noRudderRB = buttons[0];
  hasRudderRB = buttons[1];
  rudderCB = addLabelledList(this, tr("<br>Rudder Channel:"));
  // addChoices() checked "No" before any slot was connected, so the list is disabled by hand.
  rudderCB->setEnabled(false);
  // Both slots run on each change, because the button that loses the check toggles too. Qt
  // unchecks it before the new button reports, so the slot of the chosen button runs last and
  // wins.
  connect(noRudderRB, &QRadioButton::toggled, this, &RudderPage::noRudder);
  connect(hasRudderRB, &QRadioButton::toggled, this, &RudderPage::hasRudder);
}

void RudderPage::initializePage()
{
  populateCB(rudderCB, getDefaultChannel(INPUT_RUDDER));
  StandardPage::initializePage();
}

bool RudderPage::validatePage()
{
  releaseBookings();
  return noRudderRB->isChecked() || bookChannel(rudderCB, INPUT_RUDDER, 100);
}

void RudderPage::noRudder()
{
  rudderCB->setEnabled(false);
}

void RudderPage::hasRudder()
{
  rudderCB->setEnabled(true);
}

TailPage::TailPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_TAIL, dlg, image, title, text, nextPage)
{
  rudderCB = addLabelledList(this, tr("Rudder Channel:"));
  elevatorCB = addLabelledList(this, tr("Elevator Channel:"));
}

// The elevator list is filled first and so has the first pick if the two want the same channel.
void TailPage::initializePage()
{
  populateCB(elevatorCB, getDefaultChannel(INPUT_ELEVATOR));
  populateCB(rudderCB, getDefaultChannel(INPUT_RUDDER));
  StandardPage::initializePage();
  // This page needs two channels. With one left, both lists show it and validatePage() refuses the
  // second booking. The pointer test keeps a second label from being added if the page is entered
  // again.
  if (totalChannelsAvailable() <= 1 && !errorMessage) {
    errorMessage = addLabel(this, tr("Only one channel still available!<br>You probably should configure your "
                                     "model without using the wizard."));
    errorMessage->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
  }
}

bool TailPage::validatePage()
{
  releaseBookings();
  return bookChannel(elevatorCB, INPUT_ELEVATOR, 100) && bookChannel(rudderCB, INPUT_RUDDER, 100);
}

// Deleting the label also takes it out of the layout, and the null pointer lets initializePage()
// add a new one. The base call is still needed to release the bookings.
void TailPage::cleanupPage()
{
  delete errorMessage;
  errorMessage = nullptr;
  StandardPage::cleanupPage();
}

VTailPage::VTailPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_VTAIL, dlg, image, title, text, nextPage)
{
  tail1CB = addLabelledList(this, tr("First Tail Channel:"));
  tail2CB = addLabelledList(this, tr("Second Tail Channel:"));
}

void VTailPage::initializePage()
{
  populateCB(tail1CB, getDefaultChannel(INPUT_ELEVATOR));
  populateCB(tail2CB, getDefaultChannel(INPUT_RUDDER));
  StandardPage::initializePage();
}

// Both surfaces follow the elevator equally and the rudder in opposite directions: full elevator
// gives 50 and 50, full rudder 50 and -50.
bool VTailPage::validatePage()
{
  releaseBookings();
  return bookChannel(tail1CB, INPUT_ELEVATOR, 50, INPUT_RUDDER, 50) &&
         bookChannel(tail2CB, INPUT_ELEVATOR, 50, INPUT_RUDDER, -50);
}

SimpleTailPage::SimpleTailPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_SIMPLETAIL, dlg, image, title, text, nextPage)
{
  elevatorCB = addLabelledList(this, tr("Elevator Channel:"));
}

void SimpleTailPage::initializePage()
{
  populateCB(elevatorCB, getDefaultChannel(INPUT_ELEVATOR));
  StandardPage::initializePage();
}

bool SimpleTailPage::validatePage()
{
  releaseBookings();
  return bookChannel(elevatorCB, INPUT_ELEVATOR, 100);
}

CyclicPage::CyclicPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_CYCLIC, dlg, image, title, text, nextPage)
{
  addChoices(this, {tr("90"), tr("120"), tr("120x"), tr("140")});
}

void CyclicPage::initializePage()
{
  StandardPage::initializePage();
}

bool CyclicPage::validatePage()
{
  return true;
}

GyroPage::GyroPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_GYRO, dlg, image, title, text, nextPage)
{
  addChoices(this, {tr("No"), tr("Yes, controled by a switch"), tr("Yes, controlled by a pot")});
}

void GyroPage::initializePage()
{
  StandardPage::initializePage();
}

bool GyroPage::validatePage()
{
  return true;
}

// The two helicopter control pages and the multirotor page share the four-control helpers; their
// different page ids keep the bookings apart.
FblPage::FblPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_FBLHELI, dlg, image, title, text, nextPage)
{
  addFourControls(this, lists, {tr("Throttle Channel:"), tr("Yaw Channel:"), tr("Pitch Channel:"), tr("Roll Channel:")});
}

void FblPage::initializePage()
{
  fillFourControls(this, lists);
}

bool FblPage::validatePage()
{
  return bookFourControls(this, lists);
}

HeliPage::HeliPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_HELICTRL, dlg, image, title, text, nextPage)
{
  addFourControls(this, lists, {tr("Throttle Channel:"), tr("Yaw Channel:"), tr("Pitch Channel:"), tr("Roll Channel:")});
}

void HeliPage::initializePage()
{
  fillFourControls(this, lists);
}

bool HeliPage::validatePage()
{
  return bookFourControls(this, lists);
}

MultirotorPage::MultirotorPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_MULTIROTOR, dlg, image, title, text, nextPage)
{
  addFourControls(this, lists, {tr("Throttle Channel:"), tr("Yaw Channel:"), tr("Pitch Channel:"), tr("Roll Channel:")});
}

void MultirotorPage::initializePage()
{
  fillFourControls(this, lists);
}

bool MultirotorPage::validatePage()
{
  return bookFourControls(this, lists);
}

OptionsPage::OptionsPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_OPTIONS, dlg, image, title, text, nextPage)
{
  throttleCutRB = addCheck(this, tr("Throttle Cut"));
  throttleTimerRB = addCheck(this, tr("Throttle Timer"));
  flightTimerRB = addCheck(this, tr("Flight Timer"));
}

void OptionsPage::initializePage()
{
  StandardPage::initializePage();
}

// Overwrites the three options on each pass, so unticking a box after going back takes effect. The
// throttle cut and throttle timer later need a channel that carries the throttle.
bool OptionsPage::validatePage()
{
  wizDlg->mix.options[OPTION_FLIGHT_TIMER] = flightTimerRB->isChecked();
  wizDlg->mix.options[OPTION_THROTTLE_CUT] = throttleCutRB->isChecked();
  wizDlg->mix.options[OPTION_THROTTLE_TIMER] = throttleTimerRB->isChecked();
  return true;
}

ConclusionPage::ConclusionPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage) :
  StandardPage(PAGE_CONCLUSION, dlg, image, title, text, nextPage)
{
  summaryLabel = addLabel(this, QString());
  proceedCB = addCheck(this, tr("OK, I understand."));
  // Mandatory, so Finish stays disabled until the box is ticked.
  registerField(QStringLiteral("evaluate.proceed*"), proceedCB);
}

// The summary is built on entry, not in the constructor, so that it reflects the answers given so
// far, also after going back and changing them.
void ConclusionPage::initializePage()
{
  WizardPrinter printer(&wizDlg->mix);
  summaryLabel->setText(printer.print());
  StandardPage::initializePage();
}

// Runs when Finish is pressed. The launcher takes over the model only if this flag is set and the
// dialog was accepted.
bool ConclusionPage::validatePage()
{
  wizDlg->mix.complete = true;
  return true;
}
