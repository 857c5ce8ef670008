/*
 * Declares a dialog that reads its whole picture list on construction and returns the choice
 * through a string pointer.
 */
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QToolButton;
class splashLabel;

// Ready-made start-screen pictures, twenty to a page; a double click hands one back.
class SplashLibraryDialog : public QDialog
{
    Q_OBJECT

  public:
    SplashLibraryDialog(QWidget* parent, QString* result);

    int page() const { return currentPage; }
    QStringList files() const { return imageList; }

  private slots:
    void on_nextPage_clicked();
    void on_prevPage_clicked();
    void onButtonPressed(int button);
    void dclose();

  private:
    void getFileList();
    void setupPage(int page);
    int pageCount() const;

    // Owned by the caller and must outlive the dialog; left untouched unless a picture is chosen.
    QString* result;
    QStringList imageList;
    // Counted from zero; the window title adds one.
    int currentPage = 0;
    QToolButton* prevPage;
    QToolButton* nextPage;
    // In grid order, reused for every page.
    QList<splashLabel*> cells;
};
