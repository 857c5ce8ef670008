/*
 * Drives the splash library dialog and the splash editor the way a user would: widgets are looked
 * up by object name, clicked or typed into, and the effect is read back from titles, pixmaps,
 * messages and files on disk. Paths for file prompts are queued in the shared prompt script before
 * the click that asks for them, and the messages shown are read from it afterwards. Settings live
 * in the global g, so a test sets the library folder or profile picture before constructing a
 * dialog, which reads them in its constructor. The per-test setup resets g, the script and the
 * temporary folder.
 */
#include "flashfixtures.h"

#include "customizesplashdialog.h"
#include "firmwareinterface.h"
#include "splashlabel.h"
#include "splashlibrarydialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// One flat colour means that probing a single pixel, such as (5, 5), is enough to tell whether the
// picture was inverted or replaced.
QImage filled(const QSize& size, const QColor& colour)
{
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace

class TestSplashDialogs : public QObject
{
    Q_OBJECT

    PromptScript prompts;
    // Replaced before each test. Resetting the pointer destroys the previous QTemporaryDir, which
    // removes its folder and contents, so a path from one test must not be used in the next.
    QScopedPointer<QTemporaryDir> temp;

    // Writes count pictures, white for even numbers and black for odd ones, and returns the
    // folder. Names are padded to three digits, so sorting by name gives the numeric order that
    // tests rely on when they expect a certain file in a certain cell. A count of 0 just creates
    // the empty folder.
    QString userLibrary(int count)
    {
      const QString folder = temp->path() + "/library";
      QDir().mkpath(folder);
      for (int i = 0; i < count; ++i)
        filled(QSize(128, 64), i % 2 ? Qt::black : Qt::white)
          .save(folder + QString("/pic%1.png").arg(i, 3, 10, QChar('0')));
      return folder;
    }
    // Cells are numbered from 1 and padded to two digits, so k = 3 looks up "FwImage_03".
    // findChild gives null for a number that has no cell, and the callers use the result
    // unchecked.
    splashLabel* cell(QDialog& dialog, int k)
    {
      return dialog.findChild<splashLabel*>(QString("FwImage_%1").arg(k, 2, 10, QChar('0')));
    }
    QToolButton* tool(QDialog& dialog, const char* name) { return dialog.findChild<QToolButton*>(name); }

  private slots:
    // The prompt script stays installed for the whole run, so messages and queued files would pile
    // up across tests if init() did not clear them.
    void initTestCase()
    {
      initAppTestRegistries();
      prompts.install();
    }
    void cleanupTestCase() { prompts.uninstall(); }
    // Qt Test runs this before each test function and again before each data row. It puts g back
    // to a known state: built-in pictures not requested, no library folder, and no splash picture
    // in the current profile.
    void init()
    {
      prompts.clear();
      temp.reset(new QTemporaryDir());
      useFirmware("kelvra-9x");
      g.embedSplashes(0);
      g.libDir("");
      g.profile[g.id()].splashFile("");
    }

    // With 20 cells a page, 77 pictures fill three pages and leave 17 for the fourth. There cell
    // 17 holds index 60 + 16 = 76, the last one, and cell 18 is empty: disabled, with id -1.
    void builtinLibrary()
    {
      g.embedSplashes(1);
      QString result;
      SplashLibraryDialog dialog(nullptr, &result);
      QCOMPARE(dialog.files().size(), 77);
      QCOMPARE(dialog.windowTitle(), QString("Splash Library - page 1 of 4"));
      QVERIFY(!tool(dialog, "prevPage")->isEnabled());
      QVERIFY(tool(dialog, "nextPage")->isEnabled());
      QCOMPARE(cell(dialog, 1)->pixmap()->size(), QSize(128, 64));
      // The title starts at page 1, so three clicks reach page 4.
      for (int page = 1; page < 4; ++page)
        tool(dialog, "nextPage")->click();
      QCOMPARE(dialog.windowTitle(), QString("Splash Library - page 4 of 4"));
      QVERIFY(!tool(dialog, "nextPage")->isEnabled());
      QVERIFY(cell(dialog, 17)->isEnabled());
      QVERIFY(!cell(dialog, 18)->isEnabled());
      QCOMPARE(cell(dialog, 18)->getId(), -1);
      QCOMPARE(cell(dialog, 17)->getId(), 76);
      // Every picture has one of the two start-screen sizes.
      int wide = 0;
      for (const QString& path : dialog.files()) {
        const QSize size = QImage(path).size();
        QVERIFY2(size == QSize(212, 64) || size == QSize(128, 64) || size == QSize(128, 62), qPrintable(path));
        // The comparison adds 1 for a picture 212 pixels wide and 0 otherwise.
        wide += size.width() == 212;
      }
      QCOMPARE(wide, 22);
    }

    // The rows sit on the page limits: 20 just fills one page, 40 just fills two, and 41 opens a
    // third page for a single picture.
    void paging_data()
    {
      QTest::addColumn<int>("count");
      QTest::addColumn<int>("pages");
      QTest::newRow("20") << 20 << 1;
      QTest::newRow("40") << 40 << 2;
      QTest::newRow("41") << 41 << 3;
    }
    void paging()
    {
      QFETCH(int, count);
      QFETCH(int, pages);
      g.libDir(userLibrary(count));
      QString result;
      SplashLibraryDialog dialog(nullptr, &result);
      QCOMPARE(dialog.windowTitle(), QString("Splash Library - page 1 of %1").arg(pages));
      for (int page = 1; page < pages; ++page) {
        QVERIFY(tool(dialog, "nextPage")->isEnabled());
        tool(dialog, "nextPage")->click();
      }
      QVERIFY(!tool(dialog, "nextPage")->isEnabled());
      QCOMPARE(tool(dialog, "prevPage")->isEnabled(), pages > 1);
      // Number of pictures on the last page: 41 on 3 pages gives 41 - 40 = 1, and 40 on 2 pages
      // gives 40 - 20 = 20.
      const int onLast = count - (pages - 1) * 20;
      QVERIFY(cell(dialog, onLast)->isEnabled());
      // A full last page has no empty cell to look at, so the check is left out for 20.
      if (onLast < 20)
        QVERIFY(!cell(dialog, onLast + 1)->isEnabled());
      // Stepping back from the last page has to enable the next button again.
      if (pages > 1) {
        tool(dialog, "prevPage")->click();
        QVERIFY(tool(dialog, "nextPage")->isEnabled());
      }
    }

    // A single click marks a cell but leaves the result empty. A double click writes the path
    // through the pointer given to the constructor and closes the dialog.
    void chooseOnSecondPage()
    {
      g.libDir(userLibrary(30));
      QString result;
      SplashLibraryDialog dialog(nullptr, &result);
      // Shown explicitly, so that being invisible at the end proves that the double click closed
      // it.
      dialog.show();
      tool(dialog, "nextPage")->click();
      QTest::mouseClick(cell(dialog, 3), Qt::LeftButton);
      QVERIFY(cell(dialog, 3)->styleSheet().contains("#00ffff"));
      QVERIFY(!cell(dialog, 2)->styleSheet().contains("#00ffff"));
      QVERIFY(result.isEmpty());
      QTest::mouseDClick(cell(dialog, 4), Qt::LeftButton);
      // Cell 4 on page 2 is index 20 + 3 = 23, hence pic023.png.
      QCOMPARE(result, g.libDir() + "/pic023.png");
      QVERIFY(!dialog.isVisible());
    }

    // A library without pictures of the user's own shows the built-in ones, also when only
    // the user's pictures are asked for.
    void noUserPicturesShowBuiltIn_data()
    {
      QTest::addColumn<QString>("folder");
      QTest::addColumn<bool>("broken");
      QTest::newRow("no folder set") << QString() << false;
      QTest::newRow("folder gone") << "gone" << false;
      QTest::newRow("empty folder") << "library" << false;
      QTest::newRow("only a broken picture") << "library" << true;
    }
    // init() leaves embedSplashes at 0, so the 77 built-in pictures appear here as the fallback
    // and not because they were asked for.
    void noUserPicturesShowBuiltIn()
    {
      QFETCH(QString, folder);
      QFETCH(bool, broken);
      if (!folder.isEmpty()) {
        folder = temp->path() + "/" + folder;
        // Only the "library" rows get a real folder. For "gone" the setting names a path that does
        // not exist.
        if (folder.endsWith("library"))
          userLibrary(0);
        if (broken)
          writeBytes(folder + "/broken.png", "text, not a picture");
        g.libDir(folder);
      }
      QString result;
      SplashLibraryDialog dialog(nullptr, &result);
      // Just the unreadable picture causes a message; an unset, missing or empty folder falls back
      // silently.
      QCOMPARE(prompts.texts(), broken ? QStringList{"Invalid image in library " + folder + "/broken.png"}
                                       : QStringList());
      QCOMPARE(dialog.files().size(), 77);
      QVERIFY(dialog.files().first().startsWith(":/images/library/"));
      QCOMPARE(dialog.windowTitle(), QString("Splash Library - page 1 of 4"));
      dialog.show();
      QTest::mouseDClick(cell(dialog, 2), Qt::LeftButton);
      QCOMPARE(result, dialog.files().at(1));
    }

    // One bad file is reported and left out of the list, while the two readable pictures stay, so
    // there is no fallback to the built-in ones.
    void invalidPictureWarned()
    {
      const QString folder = userLibrary(2);
      writeBytes(folder + "/broken.png", "text, not a picture");
      g.libDir(folder);
      QString result;
      SplashLibraryDialog dialog(nullptr, &result);
      QCOMPARE(prompts.texts(), QStringList{"Invalid image in library " + folder + "/broken.png"});
      QCOMPARE(dialog.files().size(), 2);
    }

    void editorStartsEmpty()
    {
      CustomizeSplashDialog dialog;
      QVERIFY(prompts.messages.isEmpty());
      for (const char* name : {"leftSaveButton", "leftInvertButton", "rightSaveButton", "rightInvertButton"})
        QVERIFY(!dialog.findChild<QPushButton*>(name)->isEnabled());
      QVERIFY(!dialog.findChild<QToolButton*>("leftLibraryButton")->isEnabled());
      // Cancelling Load FW leaves the button unchecked.
      dialog.findChild<QPushButton*>("leftLoadFwButton")->click();
      // No path was queued, so the file prompt counts as cancelled. A click checks a checkable
      // button by itself, so the dialog has to take that back when nothing was loaded.
      QVERIFY(!dialog.findChild<QPushButton*>("leftLoadFwButton")->isChecked());
    }

    // Loads, saves, inverts and saves again, comparing the bytes on disk after each save. The fill
    // byte 0 makes the start screen white.
    void editorFirmwareRoundTrip()
    {
      const QString firmware = temp->path() + "/fw.bin";
      writeBytes(firmware, firmwareImage("kelvra-9x", "216-0", true, 0));
      const QByteArray before = readBytes(firmware);
      CustomizeSplashDialog dialog;
      prompts.files << firmware;
      dialog.findChild<QPushButton*>("leftLoadFwButton")->click();
      QCOMPARE(dialog.leftSide().sourceKind, SOURCE_FW);
      QCOMPARE(dialog.findChild<QLineEdit*>("leftFileNameEdit")->text(), "FW: " + firmware);
      QVERIFY(dialog.findChild<QPushButton*>("leftLoadFwButton")->isChecked());
      // The 128x64 picture is displayed at twice its size.
      QCOMPARE(dialog.findChild<QLabel*>("leftImageLabel")->size(), QSize(256, 128));

      // Saving what was loaded changes nothing.
      dialog.findChild<QPushButton*>("leftSaveButton")->click();
      QCOMPARE(prompts.texts().last(), "The image was saved to the file " + firmware);
      QCOMPARE(readBytes(firmware), before);

      // Inverted, the white start screen becomes black: every splash bit set.
      dialog.findChild<QPushButton*>("leftInvertButton")->click();
      dialog.findChild<QPushButton*>("leftSaveButton")->click();
      const QByteArray after = readBytes(firmware);
      QCOMPARE(after.size(), before.size());
      // 128 x 64 pixels at one bit each are 8192 bits, or 1024 bytes. The unchanged file size
      // above shows that the picture was replaced without moving the rest.
      QVERIFY(after.contains(QByteArray(1024, '\xff')));
      // Reading the file through a new FirmwareInterface checks the result apart from what the
      // dialog holds in memory.
      FirmwareInterface reread(firmware);
      QVERIFY(reread.isValid());
      QCOMPARE(reread.getSplash().pixelColor(5, 5), QColor(Qt::black));
    }

    // Enter in the file name field edits nothing: neither Invert nor Save runs.
    void editorEnterChangesNothing()
    {
      const QString firmware = temp->path() + "/fw.bin";
      writeBytes(firmware, firmwareImage("kelvra-9x", "216-0", true, 0));
      const QByteArray before = readBytes(firmware);
      CustomizeSplashDialog dialog;
      dialog.show();
      // Keyboard focus needs an active window, and focus affects which button a QDialog would
      // trigger on Enter, so the test waits for activation before it types.
      QApplication::setActiveWindow(&dialog);
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      prompts.files << firmware;
      QTest::mouseClick(dialog.findChild<QPushButton*>("leftLoadFwButton"), Qt::LeftButton);
      auto* image = dialog.findChild<QLabel*>("leftImageLabel");
      const QImage shown = image->pixmap()->toImage();
      QLineEdit* name = dialog.findChild<QLineEdit*>("leftFileNameEdit");
      // Three rounds: Enter right after loading, after a click on Invert, and after a click on
      // Save. The empty string stands for no click. Picture and file are captured after the click,
      // so a later difference can only come from Enter.
      for (const char* pressed : {"", "leftInvertButton", "leftSaveButton"}) {
        if (*pressed) {
          prompts.clear();
          QTest::mouseClick(dialog.findChild<QPushButton*>(pressed), Qt::LeftButton);
        }
        const QImage now = image->pixmap()->toImage();
        const QByteArray file = readBytes(firmware);
        // Drops the message left by a click on Save, so that any text found after Enter was caused
        // by Enter.
        prompts.clear();
        name->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY2(image->pixmap()->toImage() == now, pressed);
        QVERIFY2(readBytes(firmware) == file, pressed);
        QCOMPARE(prompts.texts(), QStringList());
      }
      QVERIFY(shown != image->pixmap()->toImage());  // inverted once, by the button
      QVERIFY(before != readBytes(firmware));
      QVERIFY(dialog.isVisible());
    }

    // Enter in the file name field of a half showing the edited profile picture keeps the edit:
    // no button of the editor is a default one.
    void editorEnterKeepsEditedProfilePicture()
    {
      const QString picture = temp->path() + "/profile.png";
      filled(QSize(128, 64), Qt::white).save(picture);
      // Must be set before the dialog is built, because the constructor loads the profile picture
      // into the left half.
      g.profile[g.id()].splashFile(picture);
      CustomizeSplashDialog dialog;
      dialog.show();
      QApplication::setActiveWindow(&dialog);
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      // QPushButton turns autoDefault on by itself inside a QDialog, so a button added to the
      // editor needs it switched off or this check fails.
      for (QPushButton* button : dialog.findChildren<QPushButton*>())
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
      QTest::mouseClick(dialog.findChild<QPushButton*>("leftInvertButton"), Qt::LeftButton);
      auto* image = dialog.findChild<QLabel*>("leftImageLabel");
      const QImage edited = image->pixmap()->toImage();
      QCOMPARE(edited.pixelColor(5, 5), QColor(Qt::black));
      for (const char* field : {"leftFileNameEdit", "rightFileNameEdit"}) {
        QLineEdit* name = dialog.findChild<QLineEdit*>(field);
        name->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(name, Qt::Key_Return);
        // Key_Return is the main key and Key_Enter the one on the keypad; QDialog reacts to both.
        QTest::keyClick(name, Qt::Key_Enter);
      }
      QCOMPARE(image->pixmap()->toImage(), edited);
      QCOMPARE(prompts.texts(), QStringList());
      QCOMPARE(dialog.rightSide().sourceKind, SOURCE_UNDEFINED);
      QVERIFY(dialog.isVisible());
      g.profile[g.id()].splashFile("");
    }

    // The library button says why it is disabled, and looks it.
    void libraryButtonTellsWhyDisabled()
    {
      CustomizeSplashDialog dialog;
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QToolButton* library = tool(dialog, "leftLibraryButton");
      QVERIFY(!library->isEnabled());
      QCOMPARE(library->toolTip(),
               QString("Open Splash Library: load a firmware file, a picture or the profile image first"));
      // Drawn faint, not only grey: a grey theme's icon is grey when enabled too.
      auto opacity = [library](QIcon::Mode mode) {
        const QImage image = library->icon().pixmap(library->iconSize(), mode).toImage();
        qint64 alpha = 0;
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x)
            alpha += qAlpha(image.pixel(x, y));
        return alpha;
      };
      QVERIFY(opacity(QIcon::Normal) > 0);
      QVERIFY2(opacity(QIcon::Disabled) * 2 < opacity(QIcon::Normal),
               qPrintable(QString("%1 of %2").arg(opacity(QIcon::Disabled)).arg(opacity(QIcon::Normal))));
      // Grabbed while still disabled, for comparison with the enabled look after a picture has
      // been loaded.
      const QImage disabled = library->grab().toImage();
      const QString picture = temp->path() + "/pict.png";
      filled(QSize(128, 64), Qt::white).save(picture);
      prompts.files << picture;
      dialog.findChild<QPushButton*>("leftLoadPictButton")->click();
      QVERIFY(library->isEnabled());
      QCOMPARE(library->toolTip(), QString("Open Splash Library"));
      QVERIFY(library->grab().toImage() != disabled);
      // Each half has its own library button; loading into the left one leaves the right one
      // disabled.
      QVERIFY(!tool(dialog, "rightLibraryButton")->isEnabled());
      // The firmware file filter lists no empty entry.
      prompts.clear();
      dialog.findChild<QPushButton*>("rightLoadFwButton")->click();
      QCOMPARE(prompts.fileRequests.size(), 1);
      // Qt separates file filters with ";;", and split() keeps empty parts, so a stray separator
      // at either end or a doubled one shows up as an empty string.
      QVERIFY2(!prompts.fileRequests.first().filter.split(";;").contains(QString()),
               qPrintable(prompts.fileRequests.first().filter));
    }

    // Copies a black firmware screen over a white picture and saves it. The copy brings over the
    // image only: the right half keeps its own target file, so the save goes to pict.png and not
    // to the firmware.
    void editorCopyAndPictureSave()
    {
      const QString firmware = temp->path() + "/fw.bin";
      writeBytes(firmware, firmwareImage("kelvra-9x", "216-0", true, char(0xff)));
      const QString picture = temp->path() + "/pict.png";
      filled(QSize(300, 100), Qt::white).save(picture);
      CustomizeSplashDialog dialog;
      // Copying into an empty half does nothing.
      dialog.findChild<QToolButton*>("copyLeftToRightButton")->click();
      QVERIFY(!dialog.findChild<QLabel*>("rightImageLabel")->pixmap());

      // Prompts take the queued paths in order, so the firmware has to come first, matching the
      // order of the two clicks below.
      prompts.files << firmware << picture;
      dialog.findChild<QPushButton*>("leftLoadFwButton")->click();
      dialog.findChild<QPushButton*>("rightLoadPictButton")->click();
      QCOMPARE(dialog.rightSide().sourceKind, SOURCE_PICT);
      // Loading a picture also stores its folder as the images folder.
      QCOMPARE(g.imagesDir(), temp->path());
      dialog.findChild<QToolButton*>("copyLeftToRightButton")->click();
      QCOMPARE(dialog.rightSide().targetFile, picture);
      dialog.findChild<QPushButton*>("rightSaveButton")->click();
      QCOMPARE(prompts.texts().last(), "The image was saved to the file " + picture);
      const QImage saved(picture);
      // The file was 300x100 before; it now has the size of the copied screen.
      QCOMPARE(saved.size(), QSize(128, 64));
      QCOMPARE(saved.pixelColor(10, 10), QColor(Qt::black));
      // Saving leaves no extra file, such as a temporary or backup copy, next to the picture.
      QCOMPARE(QDir(temp->path()).entryList(QDir::Files), QStringList({"fw.bin", "pict.png"}));
    }

    void editorSaveFailures()
    {
      const QString picture = temp->path() + "/pict.png";
      filled(QSize(128, 64), Qt::white).save(picture);
      const QString odd = temp->path() + "/pict.unknownformat";
      // PNG data under an unknown suffix: Qt can recognise the format from the contents when
      // reading, but when writing it goes by the suffix unless a format is given. The file
      // therefore loads and then fails to save.
      QFile::copy(picture, odd);
      CustomizeSplashDialog dialog;
      prompts.files << odd;
      dialog.findChild<QPushButton*>("leftLoadPictButton")->click();
      QCOMPARE(dialog.leftSide().sourceKind, SOURCE_PICT);
      dialog.findChild<QPushButton*>("leftSaveButton")->click();
      QCOMPARE(prompts.messages.last().title, QString("File Save Error"));
      QCOMPARE(prompts.texts().last(), "Failed to write image to " + odd);
      // The failed save must leave the file as it was. It began as a copy of pict.png, which
      // serves as the reference.
      QCOMPARE(readBytes(odd), readBytes(picture));

      // Firmware without an embedded picture: the load is refused with a message, the button goes
      // back to unchecked and the right half stays undefined.
      writeBytes(temp->path() + "/nosplash.bin", firmwareImage("kelvra-9x", "216-0", false));
      prompts.files << temp->path() + "/nosplash.bin";
      dialog.findChild<QPushButton*>("rightLoadFwButton")->click();
      QCOMPARE(prompts.texts().last(),
               "Can not load embedded image from firmware file " + temp->path() + "/nosplash.bin.");
      QVERIFY(!dialog.findChild<QPushButton*>("rightLoadFwButton")->isChecked());
      QCOMPARE(dialog.rightSide().sourceKind, SOURCE_UNDEFINED);
    }

    void editorProfilePicture()
    {
      const QString picture = temp->path() + "/profile.png";
      filled(QSize(128, 64), Qt::black).save(picture);
      g.profile[g.id()].splashFile(picture);
      CustomizeSplashDialog dialog;
      QCOMPARE(dialog.leftSide().sourceKind, SOURCE_PROFILE);
      QCOMPARE(dialog.findChild<QLineEdit*>("leftFileNameEdit")->text(), QString("Profile image"));
      QVERIFY(dialog.findChild<QPushButton*>("leftLoadProfileButton")->isChecked());
      // The first dialog has already loaded its picture, so the missing file affects only the
      // second one, which reports it while being constructed.
      g.profile[g.id()].splashFile(temp->path() + "/missing.png");
      CustomizeSplashDialog broken;
      QCOMPARE(prompts.texts().last(), "Cannot load profile image " + temp->path() + "/missing.png.");
      g.profile[g.id()].splashFile("");
    }
};

// Supplies main() with an application object and runs the private slots as tests. The class with
// Q_OBJECT is defined in this source file and not in a header, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestSplashDialogs)
#include "tst_splashdialogs.moc"
