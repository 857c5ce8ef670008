/*
 * Declares the pages of a model set-up wizard built on Qt's QWizardPage. A page builds its widgets
 * in its constructor, refreshes them in initializePage() and takes over the answer in
 * validatePage(), where returning false keeps the user on the page. By default QWizard calls
 * initializePage() when a page is reached by Next, not when the user comes back to it. Pages with
 * one successor get its id as nextPage, while pages whose answer picks the route override nextId()
 * instead. The aileron, flap and airbrake pages share their question through SurfaceChoice.
 */
#pragma once

#include "wizarddialog.h"

// Only pointers to these classes appear below, so declarations are enough here. Code that calls
// the widgets needs their full Qt headers.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The answers "No", "Yes, by one channel", "Yes, by two channels" and their two channel
// lists, as the aileron, flap and airbrake pages show them.
struct SurfaceChoice
{
  // The pointers have no initial value, so build() has to run before anything else touches them.
  QRadioButton * noButton;
  QRadioButton * oneButton;
  QRadioButton * twoButton;
  QComboBox * firstList;
  QComboBox * secondList;

  // Takes the page because the struct is a plain member and no widget itself. The texts come from
  // the caller, so the three pages can word the same question differently.
  void build(QWizardPage * page, const QString & no, const QString & one, const QString & two, const QString & first,
             const QString & second);
  // count is the number of channels the answer needs: 0 for no, 1 for one channel, 2 for two.
  void enableLists(int count);
  // Books per the answer; true when every booking succeeded.
  bool book(StandardPage * page, Input input, int secondWeight);
};

class ModelSelectionPage : public StandardPage
{
  Q_OBJECT
  public:
    ModelSelectionPage(WizardDialog * dlg, QString image, QString title, QString text);
    void initializePage() override;
    bool validatePage() override;
    // Depends on the chosen vehicle, so there is no nextPage argument. QWizard may ask for the id
    // at other times than on Next, so it must only read the buttons.
    int nextId() const override;
    // The name as the radio keeps it: base letters only, at most 12 Latin-1 characters.
    static QByteArray cleanName(const QString & text);

  private:
    QLineEdit * nameLineEdit;
    QRadioButton * planeRB;
    QRadioButton * multirotorRB;
    QRadioButton * helicopterRB;
};

class WingtypeSelectionPage : public StandardPage
{
  Q_OBJECT
  public:
    WingtypeSelectionPage(WizardDialog * dlg, QString image, QString title, QString text);
    // Standard and delta wings lead to different pages, so the answer picks the route here.
    int nextId() const override;

  private:
    QRadioButton * standardWingRB;
    QRadioButton * deltaWingRB;
};

class TailSelectionPage : public StandardPage
{
  Q_OBJECT
  public:
    TailSelectionPage(WizardDialog * dlg, QString image, QString title, QString text);
    // Three tail types share this page, and the route depends on which one is chosen.
    int nextId() const override;

  private:
    QRadioButton * elevatorRudderRB;
    QRadioButton * elevatorOnlyRB;
    QRadioButton * vTailRB;
};

class FlybarSelectionPage : public StandardPage
{
  Q_OBJECT
  public:
    FlybarSelectionPage(WizardDialog * dlg, QString image, QString title, QString text);
    int nextId() const override;

  private:
    QRadioButton * flybarRB;
    QRadioButton * noFlybarRB;
};

class ThrottlePage : public StandardPage
{
  Q_OBJECT
  public:
    ThrottlePage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  protected slots:
    // Takes a bool so that it fits the toggled(bool) signal of a radio button.
    void onMotorStateChanged(bool toggled);

  private:
    QRadioButton * motorRB;
    QRadioButton * noMotorRB;
    QComboBox * throttleCB;
};

class AileronsPage : public StandardPage
{
  Q_OBJECT
  public:
    AileronsPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  protected slots:
    // These three slots take no argument, so each answer has its own slot that supplies the count.
    void noAileronChannel() { choice.enableLists(0); }
    void oneAileronChannel() { choice.enableLists(1); }
    void twoAileronChannels() { choice.enableLists(2); }

  private:
    SurfaceChoice choice;
};

class FlapsPage : public StandardPage
{
  Q_OBJECT
  public:
    FlapsPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  protected slots:
    void noFlapChannel() { choice.enableLists(0); }
    void oneFlapChannel() { choice.enableLists(1); }
    void twoFlapChannels() { choice.enableLists(2); }

  private:
    SurfaceChoice choice;
};

class AirbrakesPage : public StandardPage
{
  Q_OBJECT
  public:
    AirbrakesPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  protected slots:
    void noAirbrakeChannel() { choice.enableLists(0); }
    void oneAirbrakeChannel() { choice.enableLists(1); }
    void twoAirbrakeChannels() { choice.enableLists(2); }

  private:
    SurfaceChoice choice;
};

// Two lists and no yes or no answer: unlike ailerons, elevons cannot be declined here.
class ElevonsPage : public StandardPage
{
  Q_OBJECT
  public:
    ElevonsPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  private:
    QComboBox * elevon1CB;
    QComboBox * elevon2CB;
};

// The rudder is optional on this page, while TailPage has a rudder list with no such question.
class RudderPage : public StandardPage
{
  Q_OBJECT
  public:
    RudderPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  protected slots:
    void noRudder();
    void hasRudder();

  private:
    QRadioButton * noRudderRB;
    QRadioButton * hasRudderRB;
    QComboBox * rudderCB;
};

class TailPage : public StandardPage
{
  Q_OBJECT
  public:
    TailPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;
    // QWizard calls this when the user leaves the page by Back, so validatePage() is not the only
    // way out of the page.
    void cleanupPage() override;

  private:
    QComboBox * elevatorCB;
    QComboBox * rudderCB;
    // Starts as null, unlike the other widget pointers here, so code can tell whether the label
    // exists yet.
    QLabel * errorMessage = nullptr;
};

class VTailPage : public StandardPage
{
  Q_OBJECT
  public:
    VTailPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  private:
    QComboBox * tail1CB;
    QComboBox * tail2CB;
};

class SimpleTailPage : public StandardPage
{
  Q_OBJECT
  public:
    SimpleTailPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  private:
    QComboBox * elevatorCB;
};

// Keeps no widgets of its own as members, so there is no list here for validatePage() to read. The
// same holds for GyroPage.
class CyclicPage : public StandardPage
{
  Q_OBJECT
  public:
    CyclicPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;
};

class GyroPage : public StandardPage
{
  Q_OBJECT
  public:
    GyroPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;
};


class FblPage : public StandardPage
{
  Q_OBJECT
  public:
    FblPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  private:
    // Valid indexes are 0 to 3. The array has no initial values, so all four entries must be set
    // before the first initializePage().
    QComboBox * lists[4];
};

class HeliPage : public StandardPage
{
  Q_OBJECT
  public:
    HeliPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  private:
    QComboBox * lists[4];
};

class MultirotorPage : public StandardPage
{
  Q_OBJECT
  public:
    MultirotorPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  private:
    QComboBox * lists[4];
};

class OptionsPage : public StandardPage
{
  Q_OBJECT
  public:
    OptionsPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    void initializePage() override;
    bool validatePage() override;

  private:
    QCheckBox * throttleCutRB;
    QCheckBox * throttleTimerRB;
    QCheckBox * flightTimerRB;
};

class ConclusionPage : public StandardPage
{
  Q_OBJECT
  public:
    ConclusionPage(WizardDialog * dlg, QString image, QString title, QString text, int nextPage);
    // The summary depends on the answers of earlier pages, so this is the place to refresh it.
    // Text made in the constructor could be older than the answers.
    void initializePage() override;
    bool validatePage() override;

  private:
    QLabel * summaryLabel;
    QCheckBox * proceedCB;
};
