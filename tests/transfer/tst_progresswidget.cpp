/*
 * Drives ProgressWidget and ProgressDialog the way a user does and checks what becomes visible:
 * the text log, the details check box, scrolling, the lock and the window's place on the screen.
 * Child widgets are looked up by object name, so these tests depend on names such as "textEdit"
 * and "closeButton". The details preference lives in the global g and outlives a widget, which is
 * why it is switched off again ahead of each test. A function with a _data twin runs once per row
 * of that table.
 */
#include "transfertestsupport.h"

#include "progressdialog.h"
#include "progresswidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

class TestProgressWidget : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { initAppTestRegistries(); }
    // Qt Test calls this before each test function and each data row, so a preference stored by a
    // click in one of them can't open the log in the next.
    void init() { g.outputDisplayDetails(false); }

    // The widget is not shown here, so isVisible() would be false for its children in any case.
    // isHidden() still tells whether the box itself was hidden.
    void emptyUntilText()
    {
      ProgressWidget widget(nullptr);
      QVERIFY(widget.isEmpty());
      QVERIFY(widget.findChild<QCheckBox*>("checkBox")->isHidden());
      // A separator alone counts as content: it ends the empty state and brings up the check box.
      widget.addSeparator();
      QVERIFY(!widget.isEmpty());
      QCOMPARE(widget.getText(), "\n" + QString(81, '=') + "\n");
      QVERIFY(!widget.findChild<QCheckBox*>("checkBox")->isHidden());
    }

    void messages_data()
    {
      QTest::addColumn<QString>("text");
      QTest::addColumn<int>("type");
      QTest::addColumn<QString>("plain");
      QTest::addColumn<QString>("html");  // a part of the log's HTML

      // A lone "<" must not be taken for a tag. It stays in the plain text and comes back as &lt;
      // in the HTML.
      QTest::newRow("plain line") << "copy a < b" << 4 << "copy a < b\n" << "copy a &lt; b";
      // Real tags are interpreted: they vanish from the plain text, and the bold shows up as a
      // font-weight style.
      QTest::newRow("markup line") << "<b>bold</b>" << 4 << "bold\n" << "font-weight";
      // Types 3 and 1 colour the line, which can only be seen in the HTML: red is #ff0000, dark
      // blue #00008b.
      QTest::newRow("red error") << "<b>failed</b>" << 3 << "failed\n" << "#ff0000";
      QTest::newRow("dark blue") << "replaced" << 1 << "replaced\n" << "#00008b";
    }
    void messages()
    {
      QFETCH(QString, text);
      QFETCH(int, type);
      QFETCH(QString, plain);
      QFETCH(QString, html);
      ProgressWidget widget(nullptr);
      widget.addMessage(text, type);
      // Text added straight after the message shows that addMessage() ended its own line:
      // "replaced" followed by "end" reads "replaced\nend".
      widget.addText("end");
      QCOMPARE(widget.getText(), plain + "end");
      QVERIFY2(widget.findChild<QTextEdit*>("textEdit")->toHtml().contains(html),
               qPrintable(widget.findChild<QTextEdit*>("textEdit")->toHtml()));
    }

    void detailsPreferenceIsStored()
    {
      ProgressWidget widget(nullptr);
      widget.addText("x");
      QCheckBox* box = widget.findChild<QCheckBox*>("checkBox");
      QTextEdit* log = widget.findChild<QTextEdit*>("textEdit");
      QVERIFY(log->isHidden());
      box->setChecked(true);
      QVERIFY(g.outputDisplayDetails());
      QVERIFY(!log->isHidden());

      // The second widget shares nothing with the first except g, so an open log here proves that
      // the click was stored there.
      ProgressWidget later(nullptr);
      later.addText("y");
      QVERIFY(later.findChild<QCheckBox*>("checkBox")->isChecked());
      QVERIFY(!later.findChild<QTextEdit*>("textEdit")->isHidden());
    }

    void forcedOpenBoxReadsWhatIsShown_data()
    {
      QTest::addColumn<bool>("preference");
      QTest::newRow("details preference off") << false;
      QTest::newRow("details preference on") << true;
    }

    // A window forced open (the programmer list) shows its log from the start: "Show Details"
    // reads checked, the first click hides the log and the second shows it again.
    void forcedOpenBoxReadsWhatIsShown()
    {
      QFETCH(bool, preference);
      g.outputDisplayDetails(preference);
      // The last argument forces the window open. That must not touch the stored preference, which
      // is compared further down before the first click.
      ProgressDialog dialog(nullptr, "Programmers", QIcon(), true);
      ProgressWidget* progress = dialog.progress();
      progress->addMessage("avrdude error: programmer not found", 4);
      progress->addText("more\n");
      QCheckBox* show = progress->findChild<QCheckBox*>("checkBox");
      QTextEdit* log = progress->findChild<QTextEdit*>("textEdit");
      // The checks below use isVisible(), which needs the dialog to be on the screen.
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QVERIFY(show->isVisible());
      QVERIFY(log->isVisible());
      QVERIFY(show->isChecked());
      QCOMPARE(g.outputDisplayDetails(), preference);

      // Clicks near the left edge, where the box and its text are. The default is the widget's
      // centre, which may lie beside the text, where a check box ignores the click.
      QTest::mouseClick(show, Qt::LeftButton, Qt::NoModifier, QPoint(5, show->height() / 2));
      QVERIFY(!show->isChecked());
      QVERIFY(!log->isVisible());
      // Unlike forcing the window open, a click is the user's choice and is stored, also in the
      // row that began with the preference on.
      QVERIFY(!g.outputDisplayDetails());
      // New output must not reopen a log that the user has just hidden.
      progress->addText("later\n");
      QVERIFY(!log->isVisible());

      QTest::mouseClick(show, Qt::LeftButton, Qt::NoModifier, QPoint(5, show->height() / 2));
      QVERIFY(show->isChecked());
      QVERIFY(log->isVisible());
      QVERIFY(g.outputDisplayDetails());
    }

    void scrollFollowsOnlyAtEnd()
    {
      ProgressWidget widget(nullptr);
      widget.forceOpen();
      widget.show();
      QTextEdit* log = widget.findChild<QTextEdit*>("textEdit");
      for (int i = 0; i < 200; ++i)
        widget.addText(QString("line %1\n").arg(i));
      QScrollBar* bar = log->verticalScrollBar();
      // Without a scroll range the next comparison would be 0 against 0 and prove nothing.
      QVERIFY(bar->maximum() > 0);
      QCOMPARE(bar->value(), bar->maximum());
      // Stands for a user who has scrolled up to read: text added now must leave the view where it
      // is.
      bar->setValue(10);
      widget.addText("more\nmore\nmore\n");
      QCOMPARE(bar->value(), 10);
    }

    void lockedDialogIgnoresClose()
    {
      ProgressDialog dialog(nullptr, "Title", QIcon());
      QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
      QVERIFY(dialog.isVisible());
      QSignalSpy rejected(&dialog, &QDialog::rejected);
      dialog.progress()->lock(true);
      QPushButton* button = dialog.findChild<QPushButton*>("closeButton");
      QVERIFY(!button->isEnabled());
      // A disabled button ignores click(), so the slot is called directly to show that the dialog
      // itself refuses to close while locked. The slot is looked up by name at run time, so this
      // string must follow a rename.
      QMetaObject::invokeMethod(&dialog, "on_closeButton_clicked");
      QVERIFY(dialog.isVisible());
      QCOMPARE(rejected.count(), 0);
      dialog.progress()->lock(false);
      QVERIFY(button->isEnabled());
      QSignalSpy stopped(dialog.progress(), &ProgressWidget::stopped);
      button->click();
      QVERIFY(!dialog.isVisible());
      QVERIFY(rejected.count() >= 1);
      // One close must report exactly one stop, while rejected() may arrive more than once.
      QCOMPARE(stopped.count(), 1);
    }


    // The whole status line can be read, and the window stays inside its screen, with the
    // details shown or hidden.
    void wholeStatusLineOnScreen_data()
    {
      QTest::addColumn<bool>("details");
      QTest::addColumn<QString>("text");
      // The status is rich text, hence the escaped arrow. It is long enough to need wrapping on a
      // usual screen; the other text is short.
      const QString summary = "Synchronizing /home/pilot/Documents/Plindrake/sdcard-copy-for-the-x9d-plus -&gt; "
                              "/media/pilot/RADIO-SD: <b>120</b>|<b>300</b> (New: <b>12</b>; Updated: <b>3</b>; "
                              "Skipped: <b>40</b>; Errors: <font color=red><b>2</b></font>;)";
      const QString failed = "The firmware could not be written.";
      QTest::newRow("sync status, details off") << false << summary;
      QTest::newRow("sync status, details on") << true << summary;
      QTest::newRow("failure, details off") << false << failed;
      QTest::newRow("failure, details on") << true << failed;
    }
    void wholeStatusLineOnScreen()
    {
      QFETCH(bool, details);
      QFETCH(QString, text);
      ProgressDialog dialog(nullptr, "Synchronize SD :: Progress", QIcon());
      ProgressWidget* progress = dialog.progress();
      progress->addMessage(QString(120, 'x'), 4);
      QCheckBox* show = progress->findChild<QCheckBox*>("checkBox");
      // init() left the details off, so one click is enough to reach the state the row asks for.
      if (details)
        QTest::mouseClick(show, Qt::LeftButton, Qt::NoModifier, QPoint(5, show->height() / 2));
      QCOMPARE(show->isChecked(), details);
      // A short status comes first, so the window has to adapt when a longer one replaces it, not
      // just when it opens. The waits let pending layout work run.
      progress->setInfo(QString(20, 'y'));
      QTest::qWait(20);
      progress->setInfo(text);
      QTest::qWait(50);
      QLabel* info = progress->findChild<QLabel*>("info");
      QVERIFY(info->isVisible());
      // heightForWidth() is the height the wrapped text needs at the label's present width; a
      // lower label would cut off lines.
      QVERIFY2(info->height() >= info->heightForWidth(info->width()),
               qPrintable(QString("%1 high, %2 needed").arg(info->height()).arg(info->heightForWidth(info->width()))));
      QVERIFY(QRect(QPoint(0, 0), dialog.size()).contains(QRect(info->mapTo(&dialog, QPoint(0, 0)), info->size())));
      // No more lines than the text needs at a readable width.
      QVERIFY(info->width() >= qMin(info->sizeHint().width(), dialog.screen()->availableGeometry().width() - 40));
      const QRect screen = dialog.screen()->availableGeometry();
      QVERIFY2(screen.contains(dialog.frameGeometry()),
               qPrintable(QString("%1,%2 %3x%4").arg(dialog.frameGeometry().x()).arg(dialog.frameGeometry().y())
                            .arg(dialog.frameGeometry().width()).arg(dialog.frameGeometry().height())));
      QCOMPARE(progress->findChild<QTextEdit*>("textEdit")->isVisible(), details);
    }

    // A long sync window near the bottom of the screen, grown by its log or by the window system.
    void growsInsideScreen_data()
    {
      QTest::addColumn<bool>("byDetails");
      QTest::newRow("details shown") << true;
      QTest::newRow("resized from outside") << false;
    }
    void growsInsideScreen()
    {
      QFETCH(bool, byDetails);
      g.outputDisplayDetails(false);
      ProgressDialog dialog(nullptr, "Synchronize SD :: Progress", QIcon());
      ProgressWidget* progress = dialog.progress();
      progress->setInfo("Synchronizing");
      progress->addMessage("copied", 4);
      QTest::qWait(20);
      const QRect screen = dialog.screen()->availableGeometry();
      // Leaves about five pixels below the frame. With a screen bottom of 1079 and a frame 300
      // high, the top goes to 774, so any real growth needs the window to move up.
      dialog.move(dialog.x(), screen.bottom() - dialog.frameGeometry().height() - 5);
      QTest::qWait(20);
      const int before = dialog.frameGeometry().height();
      if (byDetails) {
        QCheckBox* show = progress->findChild<QCheckBox*>("checkBox");
        QTest::mouseClick(show, Qt::LeftButton, Qt::NoModifier, QPoint(5, show->height() / 2));
      }
      else {
        // Grows the window without going through the check box, so the dialog must react to the
        // resize itself.
        dialog.resize(dialog.width() + 100, dialog.height() + 200);
      }
      QTest::qWait(50);
      // Checked first, because a window that didn't grow would pass the screen check for the wrong
      // reason.
      QVERIFY(dialog.frameGeometry().height() > before);
      QVERIFY2(screen.contains(dialog.frameGeometry()),
               qPrintable(QString("%1,%2 %3x%4").arg(dialog.frameGeometry().x()).arg(dialog.frameGeometry().y())
                            .arg(dialog.frameGeometry().width()).arg(dialog.frameGeometry().height())));
    }

    void startStopButtonText()
    {
      ProgressDialog dialog(nullptr, "Title", QIcon());
      QPushButton* button = dialog.findChild<QPushButton*>("closeButton");
      dialog.setProcessStarted();
      QCOMPARE(button->text(), QString("Cancel"));
      dialog.setProcessStopped();
      QCOMPARE(button->text(), QString("Close"));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after the class
// for the Q_OBJECT parts to link.
QTEST_MAIN(TestProgressWidget)
#include "tst_progresswidget.moc"
