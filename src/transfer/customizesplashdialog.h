/*
 * Declares a dialog with two equal halves, left and right, each holding a picture and the file it
 * belongs to. The load, library, save and invert buttons have one slot per half, which passes its
 * Side to a handler shared by both, so the halves behave alike. The two copy slots hand the
 * picture of one half to the other. Outside code sees the halves through const references.
 */
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The values run from 0 in order of declaration; a new Side starts with the last one.
enum Source {
  SOURCE_FW = 0,
  SOURCE_PICT,
  SOURCE_PROFILE,
  SOURCE_UNDEFINED,
};

// One half of the start-screen editor: its picture and the file it is bound to.
class Side
{
  public:
    Side() = default;

    bool displayImage(const QString& fileName, Source source);
    bool refreshImage();
    bool saveImage();
    // Called on the half that receives the picture: left.copyImage(right) copies from right to
    // left.
    void copyImage(const Side& from);
    void markSourceButton();

    // These are null in a fresh Side, since the default constructor builds no widgets.
    QLabel* imageLabel = nullptr;
    QLineEdit* fileNameEdit = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* invertButton = nullptr;
    QToolButton* libraryButton = nullptr;
    QPushButton* loadFwButton = nullptr;
    QPushButton* loadPictButton = nullptr;
    QPushButton* loadProfileButton = nullptr;
    QString targetFile;
    Source sourceKind = SOURCE_UNDEFINED;
};

// Prepares the picture a radio shows while it starts, in two halves that exchange it.
class CustomizeSplashDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit CustomizeSplashDialog(QWidget* parent = nullptr);

    const Side& leftSide() const { return left; }
    const Side& rightSide() const { return right; }

  private slots:
    // The slot names follow the on_..._clicked pattern that QMetaObject::connectSlotsByName
    // matches with object names.
    void on_leftLoadFwButton_clicked() { loadFirmware(left); }
    void on_rightLoadFwButton_clicked() { loadFirmware(right); }
    void on_leftLoadPictButton_clicked() { loadPicture(left); }
    void on_rightLoadPictButton_clicked() { loadPicture(right); }
    void on_leftLoadProfileButton_clicked() { loadProfile(left); }
    void on_rightLoadProfileButton_clicked() { loadProfile(right); }
    void on_leftLibraryButton_clicked() { libraryButton_clicked(left); }
    void on_rightLibraryButton_clicked() { libraryButton_clicked(right); }
    void on_leftSaveButton_clicked() { saveButton_clicked(left); }
    void on_rightSaveButton_clicked() { saveButton_clicked(right); }
    void on_leftInvertButton_clicked() { invertButton_clicked(left); }
    void on_rightInvertButton_clicked() { invertButton_clicked(right); }
    void on_copyRightToLeftButton_clicked() { left.copyImage(right); }
    void on_copyLeftToRightButton_clicked() { right.copyImage(left); }

  private:
    QLayout* buildSide(Side& side, const QString& prefix);
    void loadFirmware(Side& side);
    void loadPicture(Side& side);
    void loadProfile(Side& side);
    void libraryButton_clicked(Side& side);
    void saveButton_clicked(Side& side);
    void invertButton_clicked(Side& side);

    Side left;
    Side right;
};
