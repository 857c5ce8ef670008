#include "transfertestsupport.h"

#include "progressdialog.h"
#include "progresswidget.h"

#include <QCheckBox>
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
    void init() { g.outputDisplayDetails(false); }

    void emptyUntilText()
    {
      ProgressWidget widget(nullptr);
      QVERIFY(widget.isEmpty());
      QVERIFY(widget.findChild<QCheckBox*>("checkBox")->isHidden());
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

      QTest::newRow("plain line") << "copy a < b" << 4 << "copy a < b\n" << "copy a &lt; b";
      QTest::newRow("markup line") << "<b>bold</b>" << 4 << "bold\n" << "font-weight";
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

      ProgressWidget later(nullptr);
      later.addText("y");
      QVERIFY(later.findChild<QCheckBox*>("checkBox")->isChecked());
      QVERIFY(!later.findChild<QTextEdit*>("textEdit")->isHidden());
    }

    void forcedOpenKeepsLog()
    {
      ProgressWidget widget(nullptr);
      widget.forceOpen();
      widget.addText("x");
      QVERIFY(!widget.findChild<QTextEdit*>("textEdit")->isHidden());
      QVERIFY(!widget.findChild<QCheckBox*>("checkBox")->isChecked());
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
      QVERIFY(bar->maximum() > 0);
      QCOMPARE(bar->value(), bar->maximum());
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
      QMetaObject::invokeMethod(&dialog, "on_closeButton_clicked");
      QVERIFY(dialog.isVisible());
      QCOMPARE(rejected.count(), 0);
      dialog.progress()->lock(false);
      QVERIFY(button->isEnabled());
      QSignalSpy stopped(dialog.progress(), &ProgressWidget::stopped);
      button->click();
      QVERIFY(!dialog.isVisible());
      QVERIFY(rejected.count() >= 1);
      QCOMPARE(stopped.count(), 1);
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

QTEST_MAIN(TestProgressWidget)
#include "tst_progresswidget.moc"
