#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>

class QLabel;
class QScrollArea;
class QSplitter;
class QToolButton;
class QWidget;

// Keeps the headings of the areas, written downwards, one width: the widest caption's in its heading's
// own font and style (the style sheet pads them), fitted again when a font or style changes.
class HeadingWidth : public QObject
{
    Q_OBJECT

  public:
    HeadingWidth(QWidget* form, const QList<QLabel*>& headings);
    void fit();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QList<QLabel*> m_headings;
    bool m_pending = false;
};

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
