/*
 * Collects picture paths, shows them in a grid page by page and writes the path of the
 * double-clicked one into the caller's string. The constructor builds the cells, gathers the list
 * and fills the first page; the arrow slots then move currentPage and fill the same cells again.
 * Each filled cell carries its index in imageList, which ties a click back to a path. The dialog
 * ends through close(), so the caller learns of a choice from the string and not from the dialog's
 * result code.
 */
#include "splashlibrarydialog.h"

#include "transferlaunchers.h"

#include "appdata.h"
#include "makepixmap.h"
#include "plindrakeicon.h"
#include "shellprompts.h"
#include "splashlabel.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QTimer>
#include <QToolButton>

namespace {

const char* const idleStyle = "border:1px solid; border-color:#999999;";
const char* const emptyStyle = "border:1px;";
const char* const chosenStyle = "border:1px solid; border-color:#00ffff";
const int cellsPerPage = 20;

}  // namespace

SplashLibraryDialog::SplashLibraryDialog(QWidget* parent, QString* result) :
  QDialog(parent),
  result(result),
  prevPage(new QToolButton(this)),
  nextPage(new QToolButton(this))
{
  initTransferResources();
  prevPage->setObjectName("prevPage");
  nextPage->setObjectName("nextPage");
  QHBoxLayout* layout = new QHBoxLayout(this);
  layout->addWidget(prevPage);
  QGridLayout* grid = new QGridLayout();
  for (int k = 0; k < cellsPerPage; ++k) {
    splashLabel* cell = new splashLabel(this);
    cell->setObjectName(QString("FwImage_%1").arg(k + 1, 2, 10, QChar('0')));
    cell->setMouseTracking(true);
    cell->setScaledContents(true);
    cell->setMaximumSize(214, 66);
    cell->setMinimumSize(130, 66);
    cell->setStyleSheet(emptyStyle);
    // Four cells to a row: k = 6 lands in row 1, column 2.
    grid->addWidget(cell, k / 4, k % 4);
    cells << cell;
  }
  layout->addLayout(grid);
  layout->addWidget(nextPage);
  for (QToolButton* button : {prevPage, nextPage}) {
    button->setText("...");
    button->setIconSize(QSize(50, 50));
    // Both arrows start disabled; the previous one stays so because the first page is shown first.
    button->setEnabled(false);
  }
  setWindowIcon(PlindrakeIcon("library.png"));
  nextPage->setIcon(PlindrakeIcon("arrow-right.png"));
  prevPage->setIcon(PlindrakeIcon("arrow-left.png"));
  // Connects the arrow slots by object name, so both buttons must be named before this.
  QMetaObject::connectSlotsByName(this);

  getFileList();
  // With exactly 20 pictures there is no second page; 21 enable the arrow.
  nextPage->setEnabled(imageList.size() > cellsPerPage);
  setupPage(currentPage);
  for (splashLabel* cell : findChildren<splashLabel*>())
    connect(cell, &splashLabel::buttonPressed, this, &SplashLibraryDialog::onButtonPressed);
}

void SplashLibraryDialog::getFileList()
{
  imageList.clear();
  const auto addBuiltIn = [this]() {
    const QDir library(":/images/library");
    for (const QString& name : library.entryList(QDir::Files))
      imageList << ":/images/library/" + name;
  };
  if (g.embedSplashes())
    addBuiltIn();
  const QString libDir = g.libDir();
  if (!libDir.isEmpty() && QDir(libDir).exists()) {
    QStringList filters;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
      filters << "*." + QString::fromLatin1(format);
    const QDir folder(libDir);
    for (const QString& name : folder.entryList(filters, QDir::Files)) {
      const QString path = libDir + "/" + name;
      // Decodes the whole file, since a matching extension does not prove a readable picture; a
      // bad one is reported and left out, so it takes no cell.
      if (QImage(path).isNull())
        ShellPrompts::warning(this, QCoreApplication::translate("Plindrake", "Warning"),
                              tr("Invalid image in library %1").arg(path));
      else
        imageList << path;
    }
  }
  // Without pictures of the user's own the built-in ones are shown.
  if (imageList.isEmpty())
    addBuiltIn();
  if (!imageList.isEmpty()) {
    // Orders by full path, which fixes both the page order and the indexes given to the cells.
    std::sort(imageList.begin(), imageList.end());
  }
  else {
    ShellPrompts::information(this, QCoreApplication::translate("Plindrake", "Information"),
                              tr("No valid image found in library, check your settings"));
    // The constructor is still running here, before the caller can show the dialog, so closing is
    // left to the event loop.
    QTimer::singleShot(0, this, &SplashLibraryDialog::dclose);
  }
}

int SplashLibraryDialog::pageCount() const
{
  // Rounds up: 41 pictures give 60 / 20 = 3 pages, and an empty list gives 0.
  return (imageList.size() + cellsPerPage - 1) / cellsPerPage;
}

void SplashLibraryDialog::setupPage(int page)
{
  for (int k = 0; k < cellsPerPage; ++k) {
    splashLabel* cell = cells.at(k);
    // Index in the whole list: cell 3 of page 1 shows picture 23.
    const int i = page * cellsPerPage + k;
    // Only paths are kept, so pictures are loaded anew for each page. Past the end of the list, or
    // when loading fails, the null image leads to a blank, disabled cell.
    const QImage image = i < imageList.size() ? QImage(imageList.at(i)) : QImage();
    if (!image.isNull()) {
      cell->setPixmap(makePixMap(image));
      cell->setEnabled(true);
      cell->setId(i);
      cell->setStyleSheet(idleStyle);
    }
    else {
      cell->clear();
      cell->setEnabled(false);
      cell->setStyleSheet(emptyStyle);
      cell->setId(-1);
    }
  }
  setWindowTitle(tr("Splash Library - page %1 of %2").arg(page + 1).arg(pageCount()));
}

void SplashLibraryDialog::on_nextPage_clicked()
{
  ++currentPage;
  // True when the page just reached is the last: on page 1, 40 pictures disable the arrow and 41
  // leave it enabled.
  if ((currentPage + 1) * cellsPerPage >= imageList.size())
    nextPage->setEnabled(false);
  prevPage->setEnabled(true);
  setupPage(currentPage);
}

void SplashLibraryDialog::on_prevPage_clicked()
{
  --currentPage;
  if (currentPage == 0)
    prevPage->setEnabled(false);
  if (imageList.size() > cellsPerPage)
    nextPage->setEnabled(true);
  setupPage(currentPage);
}

void SplashLibraryDialog::onButtonPressed(int button)
{
  // Every cell shares this slot, so the one pressed is known only through sender(), which is null
  // when the slot is called directly.
  splashLabel* sender = qobject_cast<splashLabel*>(QObject::sender());
  for (splashLabel* cell : cells) {
    // Blank cells are disabled and keep their borderless style.
    if (cell->isEnabled())
      cell->setStyleSheet(idleStyle);
  }
  if (!sender)
    return;
  // The first press of a double click arrives as Key_Select and just marks the cell; the second
  // brings Key_Enter and ends the dialog.
  if (button == Qt::Key_Enter && sender->getId() >= 0 && sender->getId() < imageList.size()) {
    *result = imageList.at(sender->getId());
    close();
  }
  sender->setStyleSheet(chosenStyle);
}

void SplashLibraryDialog::dclose()
{
  close();
}
