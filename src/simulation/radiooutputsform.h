#pragma once

#include <QCoreApplication>

class QLabel;
class QScrollArea;
class QSplitter;
class QToolButton;
class QWidget;

// The outputs monitor's form: the View bar and a splitter of four areas.
class Ui_RadioOutputsWidget
{
    Q_DECLARE_TR_FUNCTIONS(RadioOutputsWidget)

  public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QLabel* viewLabel;
    QToolButton *btnLogiSw, *btnGlobalVars, *btnChannels, *btnMixes;
    QSplitter* splitter;
    QWidget *logicalSwitchesWidget, *globalVarsWidget, *channelsWidget, *mixersWidget;
    QScrollArea *logicalSwitchesScroll, *globalVarsScroll, *channelsScroll, *mixersScroll;
    QLabel *logicalSwitchesLabel, *globalVarsLabel, *channelsLabel, *mixersLabel;
};
