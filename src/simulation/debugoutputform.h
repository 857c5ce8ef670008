#pragma once

#include <QCoreApplication>

class QAction;
class QComboBox;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;
class QWidget;

// The debug console's form: a bar with the filter, the line limit and the view buttons above the console.
class Ui_DebugOutput
{
    Q_DECLARE_TR_FUNCTIONS(DebugOutput)

  public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QToolButton* btnFilter;
    QComboBox* filterText;
    QToolButton* btnShowFilterHelp;
    QSpinBox* bufferSize;
    QToolButton* btnWordWrap;
    QToolButton* btnClearScr;
    QPlainTextEdit* console;
    QAction* actionShowFilterHelp;
    QAction* actionWordWrap;
    QAction* actionClearScr;
    QAction* actionToggleFilter;
};
