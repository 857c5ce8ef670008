/*
 * Builds the model wizard: the dialog registers its pages by id, and the page base class manages
 * the table of output channels in the dialog's mix, which the pages share. A page fills its
 * channel lists on entry and books the chosen channels under its own id when Next is pressed;
 * going back clears the bookings with that id. Prebooked marks matter while one page is being
 * filled, so that its lists suggest different channels. The shell starts the dialog through an
 * installed function and takes the result if it was accepted and marked complete.
 */
#include "wizarddialog.h"

#include "generalsettings.h"
#include "modeldata.h"
#include "plindrakeicon.h"
#include "shelllaunchers.h"
#include "shellprompts.h"
#include "wizardpages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stays at global scope.
void initWizardResources()
{
  static bool done = false;
  if (!done) {
    Q_INIT_RESOURCE(plindrake_wizard);
    done = true;
  }
}

WizardDialog::WizardDialog(const GeneralSettings & settings, unsigned int modelId, const ModelData & slotModel,
                           QWidget * parent) :
  QWizard(parent),
  mix(settings, modelId, slotModel),
  settings(settings)
{
  // Must precede the pages, whose constructors load their pictures from this resource.
  initWizardResources();
  setWindowIcon(PlindrakeIcon(QStringLiteral("wizard.png")));
  setWindowTitle(tr("Model Wizard"));

  // setPage hands the page to the wizard, which owns it from then on. A page without a next id in
  // its arguments picks its successor in nextId().
  setPage(PAGE_MODELS, new ModelSelectionPage(this, "models", tr("Model Type"), tr("Enter model name and model type.")));
  setPage(PAGE_THROTTLE, new ThrottlePage(this, "throttle", tr("Throttle"), tr("Has your model got a motor or an engine?"),
                                          PAGE_WINGTYPE));
  setPage(PAGE_WINGTYPE,
          new WingtypeSelectionPage(this, "wingtype", tr("Wing Type"),
                                    tr("Is your model a flying wing/deltawing or has it a standard wing configuration?")));
  setPage(PAGE_AILERONS,
          new AileronsPage(this, "ailerons", tr("Ailerons"), tr("Has your model got ailerons?"), PAGE_FLAPS));
  setPage(PAGE_FLAPS, new FlapsPage(this, "flaps", tr("Flaps"), tr("Has your model got flaps?"), PAGE_AIRBRAKES));
  setPage(PAGE_AIRBRAKES,
          new AirbrakesPage(this, "airbrakes", tr("Airbrakes"), tr("Has your model got airbrakes?"), PAGE_TAILS));
  setPage(PAGE_ELEVONS, new ElevonsPage(this, "elevons", tr("Flying-wing / Delta-wing"),
                                        tr("Select the elevons channels"), PAGE_RUDDER));
  setPage(PAGE_RUDDER, new RudderPage(this, "rudder", tr("Rudder"), tr("Does your model have a rudder?"), PAGE_OPTIONS));
  setPage(PAGE_TAILS, new TailSelectionPage(this, "tails", tr("Tail Type"),
                                            tr("Select which type of tail your model is equiped with.")));
  setPage(PAGE_TAIL, new TailPage(this, "tail", tr("Tail"), tr("Select channels for tail control."), PAGE_OPTIONS));
  setPage(PAGE_VTAIL, new VTailPage(this, "vtail", tr("V-Tail"), tr("Select channels for tail control."), PAGE_OPTIONS));
  setPage(PAGE_SIMPLETAIL,
          new SimpleTailPage(this, "simpletail", tr("Tail"), tr("Select elevator channel."), PAGE_OPTIONS));
  setPage(PAGE_CYCLIC, new CyclicPage(this, "cyclic", tr("Cyclic"),
                                      tr("Which type of swash control is installed in your helicopter?"), PAGE_GYRO));
  setPage(PAGE_GYRO, new GyroPage(this, "gyro", tr("Tail Gyro"),
                                  tr("Has your helicopter got an adjustable gyro for the tail?"), PAGE_FLYBAR));
  setPage(PAGE_FLYBAR,
          new FlybarSelectionPage(this, "flybar", tr("Rotor Type"), tr("Has your helicopter got a flybar?")));
  setPage(PAGE_FBLHELI, new FblPage(this, "fblheli", tr("Helicopter"), tr("Select the controls for your helicopter"),
                                    PAGE_OPTIONS));
  setPage(PAGE_HELICTRL, new HeliPage(this, "helictrl", tr("Helicopter"), tr("Select the controls for your helicopter"),
                                      PAGE_OPTIONS));
  setPage(PAGE_MULTIROTOR, new MultirotorPage(this, "multirotor", tr("Multirotor"),
                                              tr("Select the control channels for your multirotor"), PAGE_OPTIONS));
  setPage(PAGE_OPTIONS,
          new OptionsPage(this, "options", tr("Model Options"), tr("Select additional options"), PAGE_CONCLUSION));
  // PAGE_NONE is -1, which QWizard takes as the end of the path, so this page gets the Finish
  // button.
  setPage(PAGE_CONCLUSION,
          new ConclusionPage(this, "conclusion", tr("Save Changes"),
                             tr("Manually check the direction of each control surface and reverse any channels that "
                                "make controls move in the wrong direction. Remove the propeller/propellers before "
                                "you try to control your model for the first time.<br>Please note that continuing "
                                "removes all old model settings!"),
                             PAGE_NONE));
  setStartId(PAGE_MODELS);

  // The search is recursive and runs after the pages are added, so it reaches their radio buttons
  // and check boxes as well.
  for (QAbstractButton * button : findChildren<QAbstractButton *>())
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
  setWizardStyle(ModernStyle);
  setOption(NoCancelButton, false);
  setOption(HaveHelpButton, true);
  connect(this, &QWizard::helpRequested, this, &WizardDialog::showHelp);
}

QString WizardDialog::helpText(int pageId)
{
  switch (pageId) {
    case PAGE_MODELS:
      return tr("Enter a name for your model and select model type.");
    case PAGE_THROTTLE:
      return tr("Select the receiver channel that is connected to your ESC or throttle servo.<br><br>Throttle - "
                "Spektrum: CH1, Futaba: CH3");
    case PAGE_WINGTYPE:
      return tr("Most aircraft have a main wing and a tail with control surfaces. Flying wings and delta winged "
                "aircraft only have a single wing. The main control surface on a standard wing controls the roll of "
                "the aircraft. This surface is called an aileron.<br>The control surface of a delta wing controls "
                "both roll and pitch. This surface is called an elevon. ");
    case PAGE_AILERONS:
      return tr("Models use one or two channels to control the ailerons.<br>A so called Y-cable can be used to "
                "connect a single receiver channel to two separate aileron servos. If your servos are connected by a "
                "Y-cable you should select the single-servo option.<br><br>Aileron - Spektrum: CH2, Futaba: CH1");
    case PAGE_FLAPS:
      return tr("This wizard assumes that your flaps are controlled by a switch. If your flaps are controlled by a "
                "potentiometer you can change that manually later.");
    case PAGE_AIRBRAKES:
      return tr("Air brakes are used to reduce the speed of advanced sail planes.<br>They are very uncommon on other "
                "types of planes.");
    case PAGE_ELEVONS:
      return tr("Models use two channels to control the elevons.<br>Select these two channels");
    case PAGE_RUDDER:
      return tr("Select the receiver channel that is connected to your rudder.<br><br>Rudder - Spektrum: CH4, "
                "Futaba: CH4");
    case PAGE_TAILS:
      return tr("Select the tail type of your plane.");
    case PAGE_TAIL:
    case PAGE_VTAIL:
      return tr("Select the Rudder and Elevator channels.<br><br>Rudder - Spektrum: CH4, Futaba: CH4<br>Elevator - "
                "Spektrum: CH3, Futaba: CH2");
    case PAGE_SIMPLETAIL:
      return tr("Select the Elevator channel.<br><br>Elevator - Spektrum: CH3, Futaba: CH2");
    case PAGE_CYCLIC:
    case PAGE_GYRO:
    case PAGE_FLYBAR:
    case PAGE_FBLHELI:
    case PAGE_HELICTRL:
    case PAGE_OPTIONS:
    case PAGE_CONCLUSION:
      return tr("TBD.");
    case PAGE_MULTIROTOR:
      return tr("Select the control channels for your multirotor.<br><br>Throttle - Spektrum: CH1, Futaba: "
                "CH3<br>Yaw - Spektrum: CH4, Futaba: CH4<br>Pitch - Spektrum: CH3, Futaba: CH2<br>Roll - Spektrum: "
                "CH2, Futaba: CH1");
    default:
      return tr("There is no help available for the current page.");
  }
}

void WizardDialog::showHelp()
{
  ShellPrompts::information(this, tr("Model Wizard Help"), helpText(currentId()));
}

// No parent is given: setPage supplies one. currentPage becomes the tag on this page's bookings,
// so two pages must not share an id.
StandardPage::StandardPage(WizardPage currentPage, WizardDialog * dlg, QString image, QString title, QString text,
                           int nextPage) :
  QWizardPage(),
  wizDlg(dlg),
  textLabel(new QLabel(this)),
  pageCurrent(currentPage),
  nextPage(nextPage)
{
  setTitle(title);
  setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/images/wizard/%1.png").arg(image)));
  textLabel->setWordWrap(true);
  textLabel->setText(text + QStringLiteral("<br>"));
  // Derived pages append their widgets to this layout and cast it to QVBoxLayout, so its type must
  // stay.
  auto * layout = new QVBoxLayout(this);
  layout->addWidget(textLabel);
}

// Valid from INPUT_RUDDER to INPUT_AILERONS, which give stick 0 to 3; INPUT_NONE would wrap to the
// largest unsigned value.
int StandardPage::getDefaultChannel(const Input input)
{
  return wizDlg->settings.getDefaultChannel(unsigned(int(input) - 1));
}

// Looks at bookings, not at prebooked marks, so two calls in a row return the same index. Gives -1
// if nothing is free from there on, which populateCB() treats as no preference.
int StandardPage::nextFreeChannel(int from)
{
  for (int i = qMax(0, from); i < WIZ_MAX_CHANNELS; i++) {
    if (wizDlg->mix.channel[i].page == PAGE_NONE)
      return i;
  }
  return -1;
}

int StandardPage::totalChannelsAvailable()
{
  int count = 0;
  for (const Channel & channel : wizDlg->mix.channel) {
    if (channel.page == PAGE_NONE)
      count++;
  }
  return count;
}

// Lists the unbooked channels and tries to select one that no other list of the page has suggested
// yet. Example: with indexes 4 to 7 free and two lists that both prefer 4, the first selects 4 and
// marks it; the second finds the mark and moves to 7, the highest unmarked one. If every free
// channel is marked, the selection stays and two lists show the same channel.
void StandardPage::populateCB(QComboBox * cb, int preferred)
{
  cb->clear();
  for (int i = 0; i < WIZ_MAX_CHANNELS; i++) {
    if (wizDlg->mix.channel[i].page == PAGE_NONE) {
      // The item carries the channel index from 0, because rows and channels differ once a channel
      // is booked.
      cb->addItem(tr("Channel %1").arg(i + 1), i);
      if (i == preferred)
        cb->setCurrentIndex(cb->count() - 1);
    }
  }
  if (cb->count() == 0)
    return;
  Channel * channels = wizDlg->mix.channel;
  if (channels[cb->currentData().toInt()].prebooked) {
    for (int i = cb->count() - 1; i >= 0; i--) {
      if (!channels[cb->itemData(i).toInt()].prebooked) {
        cb->setCurrentIndex(i);
        break;
      }
    }
  }
  channels[cb->currentData().toInt()].prebooked = true;
}

// Writes a list's selection into the channel table under this page's id. False means that nothing
// was written; validatePage() passes it on, and QWizard then stays on the page.
bool StandardPage::bookChannel(QComboBox * cb, Input input1, int weight1, Input input2, int weight2)
{
  if (cb->count() == 0 || cb->currentIndex() < 0)
    return false;
  const int index = cb->currentData().toInt();
  if (index < 0 || index >= WIZ_MAX_CHANNELS)
    return false;
  Channel & channel = wizDlg->mix.channel[index];
  // Also catches two lists of one page set to the same channel, since the first has booked it by
  // now.
  if (channel.page != PAGE_NONE)
    return false;
  channel.page = pageCurrent;
  channel.input1 = input1;
  channel.weight1 = weight1;
  channel.input2 = input2;
  channel.weight2 = weight2;
  return true;
}

// Frees this page's channels and leaves those of other pages. Pages call it before booking,
// otherwise their own earlier bookings would make bookChannel() fail on a second Next.
void StandardPage::releaseBookings()
{
  for (Channel & channel : wizDlg->mix.channel) {
    if (channel.page == pageCurrent)
      channel.clear();
  }
}

void StandardPage::releasePreBookings()
{
  for (Channel & channel : wizDlg->mix.channel)
    channel.prebooked = false;
}

// Derived pages call this after filling their lists. Between two populateCB() calls it would erase
// the mark that keeps the second list off the first one's channel.
void StandardPage::initializePage()
{
  releasePreBookings();
}

// Runs when the user goes back. The QWizardPage version, which would reset the registered fields,
// is not called, so entered values stay.
void StandardPage::cleanupPage()
{
  releaseBookings();
}

int StandardPage::nextId() const
{
  return nextPage;
}

void installModelWizardLauncher()
{
  ShellLaunchers::instance().modelWizard = [](QWidget * parent, const GeneralSettings & settings,
                                              unsigned modelNumber, const ModelData & model, ModelData * result) {
    WizardDialog wizard(settings, modelNumber, model, parent);
    // Leaving the dialog early keeps *result untouched. The conversion builds a separate model
    // before the assignment, so result may point to the slot's own model.
    if (wizard.exec() != QDialog::Accepted || !wizard.mix.complete)
      return false;
    *result = wizard.mix;
    return true;
  };
}
