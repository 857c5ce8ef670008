/*
 * Runs the download window against a StampServer and compares the dialog's result, the bytes left
 * at the target path and the messages recorded by PromptScript. Before each test init() clears the
 * messages and makes a new folder and server, so a test registers its reply first, then opens the
 * dialog. The checks hold the window to one rule: the target file changes only after a complete,
 * successful transfer.
 */
#include "transfertestsupport.h"

#include "downloaddialog.h"
#include "shell/stampserver.h"

#include <QDialogButtonBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestDownloadDialog : public QObject
{
    Q_OBJECT

    PromptScript prompts;
    QScopedPointer<QTemporaryDir> temp;
    QScopedPointer<StampServer> server;

    // Runs the window to its end; its result, and how often it said accepted().
    int download(const QString& path, const QString& target, int* acceptedCount = nullptr)
    {
      downloadDialog dialog(nullptr, server->base() + path, target);
      // Connected before exec(), because accepted() is emitted while exec() is still running.
      QSignalSpy accepted(&dialog, &QDialog::accepted);
      const int result = dialog.exec();
      if (acceptedCount)
        *acceptedCount = accepted.count();
      return result;
    }

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
      prompts.install();
    }
    void cleanupTestCase() { prompts.uninstall(); }
    void init()
    {
      prompts.clear();
      temp.reset(new QTemporaryDir());
      server.reset(new StampServer());
    }

    void transfers_data()
    {
      QTest::addColumn<int>("status");
      QTest::addColumn<QByteArray>("headers");
      QTest::addColumn<bool>("accepted");
      QTest::newRow("200") << 200 << QByteArray() << true;
      QTest::newRow("404") << 404 << QByteArray() << false;
      // A 302 must end like the 404, with the old file kept and one message, although it names a
      // Location.
      QTest::newRow("redirect") << 302 << QByteArray("Location: /elsewhere\r\n") << false;
    }
    void transfers()
    {
      QFETCH(int, status);
      QFETCH(QByteArray, headers);
      QFETCH(bool, accepted);
      const QByteArray body(70000, 'f');
      server->replies["/fw.bin"] = StampServer::Reply{status, body, headers, false};
      const QString target = temp->path() + "/fw.bin";
      writeBytes(target, "old firmware");
      int acceptedCount = 0;
      QCOMPARE(download("/fw.bin", target, &acceptedCount), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
      QCOMPARE(acceptedCount, accepted ? 1 : 0);
      QCOMPARE(readBytes(target), accepted ? body : QByteArray("old firmware"));
      QCOMPARE(prompts.messages.size(), accepted ? 0 : 1);
      if (!accepted) {
        QCOMPARE(prompts.messages.at(0).title, QString("Kelvra Plindrake"));
        QVERIFY(prompts.messages.at(0).text.startsWith("Download failed: "));
      }
      // Hidden files are listed too, so a partial download left beside the target fails the test
      // after success and failure alike.
      QCOMPARE(QDir(temp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"fw.bin"});
    }

    void brokenConnectionKeepsOldFile()
    {
      server->replies["/fw.bin"] = StampServer::Reply{200, QByteArray(), QByteArray(), true};
      const QString target = temp->path() + "/fw.bin";
      QCOMPARE(download("/fw.bin", target), int(QDialog::Rejected));
      // Nothing was at the target before, so a broken transfer must not leave even an empty file.
      QVERIFY(!QFile::exists(target));
      QVERIFY(prompts.saw("Download failed: "));
    }

    void unwritableTarget()
    {
      downloadDialog dialog(nullptr, server->base() + "/fw.bin", temp->path() + "/missing/fw.bin");
      QCOMPARE(dialog.exec(), int(QDialog::Rejected));
      QCOMPARE(prompts.messages.size(), 1);
      QVERIFY(prompts.messages.at(0).text.startsWith("Unable to save the file " + temp->path() + "/missing/fw.bin: "));
      // The target's folder does not exist, and this must be found before a request goes out.
      QVERIFY(server->requested.isEmpty());
    }

    void cancelAbortsAndKeepsOldFile()
    {
      server->replies["/fw.bin"] = StampServer::Reply{200, QByteArray(), QByteArray(), false, true};
      const QString target = temp->path() + "/fw.bin";
      writeBytes(target, "old firmware");
      downloadDialog dialog(nullptr, server->base() + "/fw.bin", target);
      QSignalSpy accepted(&dialog, &QDialog::accepted);
      // exec() blocks, so the click comes from a timer that fires inside the dialog's event loop.
      QTimer::singleShot(200, [&dialog]() {
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
      });
      QCOMPARE(dialog.exec(), int(QDialog::Rejected));
      // Gives late events of the aborted transfer time to arrive, so an accepted() or message
      // after the cancel is caught below.
      QTest::qWait(50);
      QCOMPARE(accepted.count(), 0);
      QCOMPARE(readBytes(target), QByteArray("old firmware"));
      QVERIFY(prompts.messages.isEmpty());
      QCOMPARE(server->requested, QStringList{"/fw.bin"});
    }

    void waitWindow()
    {
      // With a null target the second argument serves as the window title and nothing is fetched;
      // a maximum of 0 makes the bar show activity without a percentage.
      downloadDialog dialog(nullptr, "Checking for updates", QString());
      QCOMPARE(dialog.windowTitle(), QString("Checking for updates"));
      QCOMPARE(dialog.progressBar()->maximum(), 0);
      QTest::qWait(20);
      QVERIFY(server->requested.isEmpty());
    }
};

QTEST_MAIN(TestDownloadDialog)
#include "tst_downloaddialog.moc"
