#pragma once

class QDialog;
class QGridLayout;
class QTextBrowser;

// The form of the read-only HTML windows: one text browser filling the dialog.
class Ui_HtmlDialog
{
  public:
    QGridLayout* gridLayout;
    QTextBrowser* textEditor;

    void setupUi(QDialog* dialog);
};
