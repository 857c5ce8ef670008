/*
 * Edits splash pictures on two sides, each with its own picture, target file and kind of source.
 * Side::displayImage loads a picture from a firmware file, an image file or the profile and
 * records where saveImage will write it back. Library pictures, inversion and copies from the
 * other side change what is shown but keep that target. The label's pixmap is the working copy, so
 * nothing reaches a file until Save, after which the picture is read again from the file.
 */
#include "customizesplashdialog.h"

#include "appdata.h"
#include "firmwareinterface.h"
#include "makepixmap.h"
#include "plindrakeicon.h"
#include "shellprompts.h"
#include "splashlibrarydialog.h"
#include "storage.h"
#include "transferforms.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString errorTitle()
{
  return QCoreApplication::translate("Plindrake", "Error");
}

// Gives a null image when the label has no picture yet; the callers test for that.
QImage labelImage(const QLabel* label)
{
  const QPixmap* pixmap = label->pixmap();
  return pixmap ? pixmap->toImage() : QImage();
}

// Writes the picture in the format its extension names; the old file stays on failure.
bool savePicture(const QImage& image, const QString& fileName)
{
  // The extension becomes the format name, so "logo.png" is written as png. A name without an
  // extension is refused.
  const QByteArray format = QFileInfo(fileName).suffix().toLatin1();
  QSaveFile file(fileName);
  if (format.isEmpty() || !file.open(QIODevice::WriteOnly))
    return false;
  if (!image.save(&file, format.constData())) {
    // After cancelWriting(), commit() drops the temporary file instead of putting it in place of
    // the old one.
    file.cancelWriting();
    file.commit();
    return false;
  }
  return file.commit();
}

// The icon drawn faint while its button is disabled: the generated grey one looks like the
// enabled icon of a grey theme.
QIcon fadedWhenDisabled(QIcon icon, const QSize& size)
{
  const QPixmap normal = icon.pixmap(size);
  if (normal.isNull())
    return icon;
  QPixmap faded(normal.size());
  faded.fill(Qt::transparent);
  QPainter painter(&faded);
  painter.setOpacity(0.3);
  painter.drawPixmap(0, 0, normal);
  // Painting has to end before the pixmap is handed to the icon.
  painter.end();
  icon.addPixmap(faded, QIcon::Disabled);
  return icon;
}

}  // namespace

// Returns false before anything is changed when the name is empty, the firmware has no splash or
// the picture cannot be read, so the earlier picture and its target stay in place.
bool Side::displayImage(const QString& fileName, Source source)
{
  if (fileName.isEmpty())
    return false;
  QImage image;
  if (source == SOURCE_FW) {
    FirmwareInterface firmware(fileName);
    if (!firmware.hasSplash())
      return false;
    image = firmware.getSplash();
  }
  else {
    image.load(fileName);
  }
  if (image.isNull())
    return false;

  const QPixmap pixmap = makePixMap(image);
  imageLabel->setPixmap(pixmap);
  // Shown at twice its size: a picture of 212 x 64 gets a label of 424 x 128. saveImage halves the
  // label size to find the picture size again, so the two factors must agree.
  imageLabel->setFixedSize(pixmap.width() * 2, pixmap.height() * 2);
  switch (source) {
    case SOURCE_FW:
      fileNameEdit->setText(CustomizeSplashDialog::tr("FW: %1").arg(fileName));
      break;
    case SOURCE_PICT:
      fileNameEdit->setText(CustomizeSplashDialog::tr("Pict: %1").arg(fileName));
      break;
    case SOURCE_PROFILE:
      fileNameEdit->setText(CustomizeSplashDialog::tr("Profile image"));
      break;
    case SOURCE_UNDEFINED:
      break;
  }
  // A library picture comes in as SOURCE_UNDEFINED and leaves target and kind alone, so Save
  // writes it into the file loaded before it.
  if (source != SOURCE_UNDEFINED) {
    targetFile = fileName;
    sourceKind = source;
  }
  // From here on there is something to save or invert, and a target for a library picture to go
  // into.
  saveButton->setEnabled(true);
  invertButton->setEnabled(true);
  libraryButton->setEnabled(true);
  libraryButton->setToolTip(CustomizeSplashDialog::tr("Open Splash Library"));
  return true;
}

bool Side::refreshImage()
{
  return displayImage(targetFile, sourceKind);
}

// Writes the shown picture to targetFile in the way its source kind asks for. Returns false
// without a picture, without a known source or when writing fails.
bool Side::saveImage()
{
  const QImage image = labelImage(imageLabel);
  if (image.isNull())
    return false;
  if (sourceKind == SOURCE_FW) {
    FirmwareInterface firmware(targetFile);
    if (!firmware.hasSplash())
      return false;
    // The firmware dictates the size of its splash, so a picture of another size is stretched to
    // fit, without keeping its proportions.
    const QImage splash = image.scaled(firmware.getSplashWidth(), firmware.getSplashHeight(), Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
    if (!firmware.setSplash(splash) || firmware.save(targetFile) <= 0)
      return false;
    g.flashDir(QFileInfo(targetFile).dir().absolutePath());
    return true;
  }
  if (sourceKind == SOURCE_PICT || sourceKind == SOURCE_PROFILE) {
    // Half the label size is the size of the picture last loaded on this side. A picture copied
    // from the other side is therefore scaled: with a label of 424 x 128 it is saved as 212 x 64.
    const QImage picture = image.scaled(imageLabel->width() / 2, imageLabel->height() / 2, Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation)
                             .convertToFormat(QImage::Format_Indexed8);
    if (!savePicture(picture, targetFile))
      return false;
    if (sourceKind == SOURCE_PICT)
      g.imagesDir(QFileInfo(targetFile).dir().absolutePath());
    return true;
  }
  return false;
}

// Takes over the pixels alone. Target, source kind and label size remain those of this side, so
// Save still goes to its own file. Nothing happens unless both sides have loaded something.
void Side::copyImage(const Side& from)
{
  if (sourceKind == SOURCE_UNDEFINED || from.sourceKind == SOURCE_UNDEFINED)
    return;
  if (const QPixmap* pixmap = from.imageLabel->pixmap())
    imageLabel->setPixmap(*pixmap);
}

// A click toggles a checkable button by itself, even if the file prompt is then cancelled or
// loading fails. Setting the three from sourceKind makes them show the real source again, or none
// before the first load.
void Side::markSourceButton()
{
  loadFwButton->setChecked(sourceKind == SOURCE_FW);
  loadPictButton->setChecked(sourceKind == SOURCE_PICT);
  loadProfileButton->setChecked(sourceKind == SOURCE_PROFILE);
}

CustomizeSplashDialog::CustomizeSplashDialog(QWidget* parent) :
  QDialog(parent)
{
  setWindowTitle(tr("Transmitter Splash Screen Editor"));
  setWindowIcon(PlindrakeIcon("paintbrush.png"));
  QHBoxLayout* layout = new QHBoxLayout(this);
  layout->addLayout(buildSide(left, "left"));
  QVBoxLayout* arrows = new QVBoxLayout();
  QToolButton* toLeft = new QToolButton(this);
  toLeft->setObjectName("copyRightToLeftButton");
  toLeft->setArrowType(Qt::LeftArrow);
  toLeft->setText("...");
  QToolButton* toRight = new QToolButton(this);
  toRight->setObjectName("copyLeftToRightButton");
  toRight->setArrowType(Qt::RightArrow);
  toRight->setText("...");
  arrows->addStretch(1);
  arrows->addWidget(toLeft);
  arrows->addWidget(toRight);
  arrows->addStretch(1);
  layout->addLayout(arrows);
  layout->addLayout(buildSide(right, "right"));
  // Needs the object names given in buildSide, so it comes after both sides are built.
  QMetaObject::connectSlotsByName(this);
  // Enter in a file name field must not load, invert or write a picture.
  for (QPushButton* button : findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }

  // The left side opens with the profile picture, if one is set; the right side starts empty.
  loadProfile(left);
  left.markSourceButton();
  resize(0, 0);
}

// Builds one column and stores its widgets in side. The prefix keeps the object names of the two
// columns apart, for example leftSaveButton and rightSaveButton.
QLayout* CustomizeSplashDialog::buildSide(Side& side, const QString& prefix)
{
  auto named = [&prefix](QWidget* widget, const char* name) {
    widget->setObjectName(prefix + name);
    return widget;
  };
  QVBoxLayout* column = new QVBoxLayout();
  side.fileNameEdit = new QLineEdit(this);
  named(side.fileNameEdit, "FileNameEdit");
  side.fileNameEdit->setReadOnly(true);
  column->addWidget(side.fileNameEdit);

  side.imageLabel = new QLabel(this);
  named(side.imageLabel, "ImageLabel");
  side.imageLabel->setScaledContents(true);
  // Size before any picture is loaded, the same as for a 212 x 64 picture; displayImage sets it
  // anew.
  side.imageLabel->setFixedSize(424, 128);
  side.imageLabel->setFrameShape(QFrame::Box);
  column->addWidget(side.imageLabel);

  QHBoxLayout* edit = new QHBoxLayout();
  side.invertButton = new QPushButton(tr("Invert"), this);
  named(side.invertButton, "InvertButton");
  side.invertButton->setEnabled(false);
  side.libraryButton = new QToolButton(this);
  named(side.libraryButton, "LibraryButton");
  side.libraryButton->setText("...");
  side.libraryButton->setToolTip(tr("Open Splash Library: load a firmware file, a picture or the profile image "
                                    "first"));
  side.libraryButton->setIcon(fadedWhenDisabled(PlindrakeIcon("library.png"), QSize(24, 24)));
  side.libraryButton->setIconSize(QSize(24, 24));
  side.libraryButton->setEnabled(false);
  edit->addWidget(side.invertButton);
  edit->addStretch(1);
  edit->addWidget(side.libraryButton);
  column->addLayout(edit);

  QHBoxLayout* files = new QHBoxLayout();
  auto checkable = [this, &named, files](const QString& text, const char* name) {
    QPushButton* button = new QPushButton(text, this);
    named(button, name);
    button->setCheckable(true);
    files->addWidget(button);
    return button;
  };
  side.loadProfileButton = checkable(tr("Load Profile"), "LoadProfileButton");
  side.loadFwButton = checkable(tr("Load FW"), "LoadFwButton");
  side.loadPictButton = checkable(tr("Load Pict"), "LoadPictButton");
  files->addStretch(1);
  side.saveButton = new QPushButton(tr("Save"), this);
  named(side.saveButton, "SaveButton");
  side.saveButton->setEnabled(false);
  files->addWidget(side.saveButton);
  column->addLayout(files);
  return column;
}

// The folder is remembered only after a successful load. The source buttons are set on each path,
// including a cancelled prompt, to undo the toggle made by the click.
void CustomizeSplashDialog::loadFirmware(Side& side)
{
  const QString fileName = ShellPrompts::getOpenFileName(this, tr("Open Firmware File"), g.flashDir(),
                                                         TransferForms::firmwareFileFilter());
  if (!fileName.isEmpty()) {
    if (!side.displayImage(fileName, SOURCE_FW))
      ShellPrompts::critical(this, errorTitle(),
                             tr("Can not load embedded image from firmware file %1.").arg(fileName));
    else
      g.flashDir(QFileInfo(fileName).dir().absolutePath());
  }
  side.markSourceButton();
}

void CustomizeSplashDialog::loadPicture(Side& side)
{
  const QString fileName = ShellPrompts::getOpenFileName(this, tr("Open Image to load"), g.imagesDir(),
                                                         tr("Images (%1)").arg(TransferForms::imageFormats()));
  if (!fileName.isEmpty()) {
    if (!side.displayImage(fileName, SOURCE_PICT))
      ShellPrompts::critical(this, errorTitle(), tr("Cannot load the image file %1.").arg(fileName));
    else
      g.imagesDir(QFileInfo(fileName).dir().absolutePath());
  }
  side.markSourceButton();
}

// A profile without a splash file is no error: the side stays as it is and no message appears.
void CustomizeSplashDialog::loadProfile(Side& side)
{
  const QString fileName = g.profile[g.id()].splashFile();
  if (!fileName.isEmpty() && !side.displayImage(fileName, SOURCE_PROFILE))
    ShellPrompts::critical(this, errorTitle(), tr("Cannot load profile image %1.").arg(fileName));
  side.markSourceButton();
}

void CustomizeSplashDialog::libraryButton_clicked(Side& side)
{
  QString fileName;
  // The library dialog receives a pointer to fileName for its choice; if the name is still empty
  // afterwards, the picture is left alone.
  SplashLibraryDialog* library = new SplashLibraryDialog(this, &fileName);
  library->exec();
  if (!fileName.isEmpty() && !side.displayImage(fileName, SOURCE_UNDEFINED))
    ShellPrompts::critical(this, errorTitle(), tr("Cannot load the library image %1.").arg(fileName));
}

void CustomizeSplashDialog::saveButton_clicked(Side& side)
{
  if (side.saveImage()) {
    ShellPrompts::information(this, tr("File Saved"), tr("The image was saved to the file %1").arg(side.targetFile));
    // Reads the file back, so the label shows the picture as it was stored, after any scaling and
    // colour conversion.
    if (!side.refreshImage())
      ShellPrompts::critical(this, tr("Image Refresh Error"),
                             tr("Failed to refresh image from file %1").arg(side.targetFile));
  }
  else {
    ShellPrompts::critical(this, tr("File Save Error"), tr("Failed to write image to %1").arg(side.targetFile));
  }
}

// Changes the shown picture only; the file follows when Save is pressed. Inverting twice brings
// the colours back.
void CustomizeSplashDialog::invertButton_clicked(Side& side)
{
  QImage image = labelImage(side.imageLabel);
  if (image.isNull())
    return;
  image.invertPixels();
  side.imageLabel->setPixmap(QPixmap::fromImage(image));
}
