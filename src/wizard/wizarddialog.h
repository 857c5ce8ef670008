#pragma once

#include "wizarddata.h"

#include <QWizard>
#include <QWizardPage>

class QComboBox;
class QLabel;

// The new-model wizard: twenty pages that book the first eight output channels.
class WizardDialog : public QWizard
{
  Q_OBJECT

  public:
    WizardDialog(const GeneralSettings & settings, unsigned int modelId, const ModelData & slotModel,
                 QWidget * parent = nullptr);

    WizMix mix;
    const GeneralSettings & settings;

    // The help text of a page id.
    static QString helpText(int pageId);

  private slots:
    void showHelp();
};

// The base of every wizard page: title, picture, text, the next page, and the channel bookings.
class StandardPage : public QWizardPage
{
  Q_OBJECT

  public:
    StandardPage(WizardPage currentPage, WizardDialog * dlg, QString image, QString title, QString text,
                 int nextPage = PAGE_NONE);

    int getDefaultChannel(const Input input);
    int nextFreeChannel(int from = 0);
    int totalChannelsAvailable();
    void populateCB(QComboBox * cb, int preferred = -1);
    bool bookChannel(QComboBox * cb, Input input1, int weight1, Input input2 = INPUT_NONE, int weight2 = 0);
    void releaseBookings();
    void releasePreBookings();

    void initializePage() override;
    void cleanupPage() override;
    int nextId() const override;

  protected:
    WizardDialog * wizDlg;
    QLabel * textLabel;
    WizardPage pageCurrent;
    int nextPage;
};

// Installs the wizard as the shell's new-model wizard.
void installModelWizardLauncher();

// Registers the page pictures, which live in a resource library of their own.
void initWizardResources();
