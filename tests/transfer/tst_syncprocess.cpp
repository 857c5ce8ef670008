/*
 * Runs folder synchronisations inside a fresh temporary tree and checks what ends up on disk, what
 * the job logged and how it summed itself up. Many tests build files with touch() or buildTree(),
 * hand a SyncProcess to SyncRun::run(), which records its signals and waits for its end, and then
 * compare the record with counts() and the folders with treeHash(). Others move the job to a
 * worker thread and connect it to a real progress window or a slow receiver, to check cancelling,
 * deletion and pace. Memory cards are played by tmpfs mounts, and OpenHold stops a job at a file
 * open; tests that need these are skipped where the system refuses them.
 */
#include "transfertestsupport.h"

#include "progressdialog.h"
#include "progresswidget.h"
#include "syncprocess.h"

#include <QPointer>
#include <QPushButton>
#include <QThread>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

struct Message
{
  QString text;
  // The tests tell the lines apart by this number: 1 for a replaced file, 2 for a "Skipped" line,
  // 3 for an error, 4 for "Creating ..." lines.
  int type;
};

// Runs one job on this thread and keeps what it reported; the lines of the walk,
// sent in batches, are kept one by one.
struct SyncRun
{
  QList<Message> messages;
  // Counts signals, not lines: a batch of 500 lines adds 1 here and 500 entries to messages.
  int batches = 0;
  QStringList statuses;
  QList<int> steps;
  // Stays at -1 when the job never reports a count, which sets a job stopped before its start
  // apart from one that counted nothing and reported 0.
  int total = -1;
  int started = 0;
  int finished = 0;
  // Called from inside the job's own progressStep signal, so it can stop the job or move a folder
  // at a known point of the run. It may be left empty.
  std::function<void(SyncProcess&, int)> onStep;

  // Takes a job that lives on the calling thread, so the lambdas run directly inside the job's
  // emits. They hold this object's address and are not disconnected: use a new SyncRun for each
  // job, as a second call with the same job would record each signal twice.
  void run(SyncProcess& job)
  {
    QObject::connect(&job, &SyncProcess::progressMessage, [this](const QString& text, const int& type) {
      ++batches;
      // The pass's own messages begin or end with a line break of their own.
      if (text.startsWith("<br>") || text.endsWith("<br>"))
        messages.append(Message{text, type});
      else {
        // A batch carries one type for all its lines: "a<br>b" of type 4 becomes two messages of
        // type 4. A text with a break at either end is kept whole above, as splitting it would add
        // an empty message.
        for (const QString& line : text.split("<br>"))
          messages.append(Message{line, type});
      }
    });
    QObject::connect(&job, &SyncProcess::statusMessage, [this](const QString& text) { statuses << text; });
    // The step is stored before the hook runs, so a hook that stops the job at step 1 still leaves
    // 1 in the record.
    QObject::connect(&job, &SyncProcess::progressStep, [this, &job](int step) {
      steps << step;
      if (onStep)
        onStep(job, step);
    });
    QObject::connect(&job, &SyncProcess::fileCountChanged, [this](int count) { total = count; });
    QObject::connect(&job, &SyncProcess::started, [this]() { ++started; });
    QObject::connect(&job, &SyncProcess::finished, [this]() { ++finished; });
    // The run goes on from the event loop until it says it has finished.
    QEventLoop loop;
    // Queued, so the loop quits after the code that emitted finished() has returned to the event
    // loop, not in the middle of it.
    QObject::connect(&job, &SyncProcess::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    job.run();
    // A job that ends inside run() itself sends no later signal to end the loop, so the loop is
    // entered just when the end is still to come.
    if (!finished) {
      // Five minutes at most. After that run() returns with finished still 0, and a test that
      // compares it with 1 fails instead of hanging.
      QTimer::singleShot(300000, &loop, &QEventLoop::quit);
      loop.exec();
    }
  }
  // Relies on the job sending its closing line as its last status. Gives an empty text when there
  // was no status at all.
  QString summary() const { return statuses.isEmpty() ? QString() : statuses.last(); }
  // Keeps the order of arrival, which the tests compare as well as the contents.
  QStringList texts(int type) const
  {
    QStringList result;
    for (const Message& m : messages) {
      if (m.type == type)
        result << m.text;
    }
    return result;
  }
};

// Builds the tail of a status or summary exactly as the job writes it. Each arg() fills the lowest
// number left, so the colour, passed last, goes to %5 although that stands before %4 in the text.
// counts(0, 1, 0, 0) gives one updated file and a black 0 for the errors.
QString counts(int created, int updated, int skipped, int errors)
{
  return QString("New: <b>%1</b>; Updated: <b>%2</b>; Skipped: <b>%3</b>; Errors: <font color=%5><b>%4</b></font>;")
    .arg(created)
    .arg(updated)
    .arg(skipped)
    .arg(errors)
    .arg(errors ? "red" : "black");
}

// Makes the missing parent folders, writes the contents and then sets the time, in that order, as
// writing would move the time again.
void touch(const QString& path, const QByteArray& data, int minutesAgo)
{
  QDir().mkpath(QFileInfo(path).absolutePath());
  writeBytes(path, data);
  QFile file(path);
  // setFileTime() needs an open file, and ReadWrite opens it without cutting off what was just
  // written.
  file.open(QIODevice::ReadWrite);
  // Counted back from a fixed moment and not from the clock, so two files compare the same on
  // every run: 5 minutes ago is 11:55 and 10 is 11:50. A larger number means an older file.
  file.setFileTime(QDateTime(QDate(2026, 1, 1), QTime(12, 0)).addSecs(-60 * minutesAgo),
                   QFileDevice::FileModificationTime);
}


// Builds a tree from lines "path=content" (a file), "path->target" (a link) and
// "path/" (a folder), paths relative to base.
void buildTree(const QString& base, const QStringList& lines)
{
  // The lines are carried out in order. A file whose path runs through a link needs the link's
  // line first, or touch() makes a real folder where the link should be.
  for (const QString& line : lines) {
    // Looked at before the closing slash, as a link's target may itself end with one.
    if (line.contains("->")) {
      const QString path = base + "/" + line.section("->", 0, 0);
      QDir().mkpath(QFileInfo(path).absolutePath());
      // The target is stored as written, so a relative one counts from the folder that holds the
      // link: "radio/A/B->../../other" leads to other beside radio. A failure ends this helper but
      // not the test that called it; the test is still marked as failed.
      QVERIFY2(QFile::link(line.section("->", 1), path), qPrintable(line));
    }
    else if (line.endsWith('/')) {
      QDir().mkpath(base + "/" + line);
    }
    else {
      // Splits at the first "=", so the contents may hold more of them. All these files get the
      // same time, 11:59, so in trees built here no file is newer than another.
      touch(base + "/" + line.section('=', 0, 0), line.section('=', 1).toUtf8(), 1);
    }
  }
}

// Names, kinds, link targets, sizes, times and contents of everything under root, links not followed.
QByteArray treeHash(const QString& root)
{
  // Returns the listing itself, one line per entry, and not a digest of it; just the contents of
  // files are shortened to an MD5. Two equal results mean equal trees, and a failed comparison can
  // show the differing text.
  QStringList lines;
  // Without the FollowSymlinks flag the walk does not enter linked folders, so a link to its own
  // parent cannot make it endless. System is there to list links whose target is gone.
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    QString line = QDir(root).relativeFilePath(info.filePath());
    // Asked first, as isDir() and the size look through a link at its target. For a folder just
    // the name is noted: its own time changes with its entries and is left out.
    if (info.isSymLink())
      line += " -> " + info.symLinkTarget();
    else if (info.isDir())
      line += "/";
    else
      line += QString(" %1 %2 %3")
                .arg(info.size())
                .arg(info.lastModified().toMSecsSinceEpoch())
                .arg(QString::fromLatin1(
                  QCryptographicHash::hash(readBytes(info.filePath()), QCryptographicHash::Md5).toHex()));
    lines << line;
  }
  // The iterator promises no order, so two walks of the same tree could otherwise differ.
  lines.sort();
  return lines.join('\n').toUtf8();
}

// Holds the first open of a file until `action` has run (root only): a job's next step after
// its checks, met at the exact point without timing.
class OpenHold
{
  public:
    // Asks the kernel to report each open of this one file and to block the opener until it gets
    // an answer. The first answer is given after `action` has returned. When the kernel refuses,
    // for lack of rights or support, no thread is started and works() is false.
    OpenHold(const QString& path, const std::function<void()>& action)
    {
      // The content class is needed for permission events; plain notifications would not hold the
      // opener.
      fd = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY);
      if (fd >= 0 && ::fanotify_mark(fd, FAN_MARK_ADD, FAN_OPEN_PERM, AT_FDCWD, QFile::encodeName(path)) != 0) {
        ::close(fd);
        fd = -1;
      }
      if (fd < 0)
        return;
      // The answer has to come from another thread, as the one that opens the file is blocked in
      // its open call. The action is copied into the thread, so the caller's function object need
      // not outlive the constructor.
      watcher = std::thread([this, action]() {
        while (!quit) {
          pollfd ready{fd, POLLIN, 0};
          // Wakes every 50 ms without an event to look at quit again, which bounds how long the
          // destructor waits for an idle watcher.
          if (::poll(&ready, 1, 50) <= 0)
            continue;
          // Aligned because the bytes are read in place as event structures.
          alignas(fanotify_event_metadata) char buffer[4096];
          ssize_t size = ::read(fd, buffer, sizeof buffer);
          // One read can bring several events, and each needs its own answer, or its opener stays
          // blocked. A failed read gives a negative size, which FAN_EVENT_OK turns down, so the
          // loop is not entered.
          for (auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer); FAN_EVENT_OK(event, size);
               event = FAN_EVENT_NEXT(event, size)) {
            if (!held) {
              // Runs on the watcher thread while the job is stopped at its open. The action must
              // not open the marked file itself: this thread gives the answers and would wait for
              // its own.
              action();
              // Set after the action, so a true value read from the test's thread means the action
              // is complete. Later opens find it set and pass at once.
              held = true;
            }
            // The answer names its event by the descriptor that came with it, so that is closed
            // after the answer is written, not before.
            const fanotify_response allow{event->fd, FAN_ALLOW};
            if (::write(fd, &allow, sizeof allow) < 0)
              qWarning("fanotify response failed");
            // The kernel opens a descriptor for each event, and it would leak if left open. An
            // event without a file, such as a queue overflow, carries a negative one.
            if (event->fd >= 0)
              ::close(event->fd);
          }
        }
      });
    }
    // The order matters: tell the watcher to stop, wait for it, and then close the descriptor,
    // which it may be using until it has ended. When the constructor gave up, there is no thread
    // to join and nothing to close.
    ~OpenHold()
    {
      quit = true;
      if (watcher.joinable())
        watcher.join();
      if (fd >= 0)
        ::close(fd);
    }
    // Tests ask this before they start a job and skip when it is false, as the action would not
    // run.
    bool works() const { return fd >= 0; }
    std::atomic<bool> held{false};

  private:
    int fd = -1;
    // Written by the thread that destroys the object and read by the watcher, hence atomic.
    std::atomic<bool> quit{false};
    std::thread watcher;
};

// Mounts an empty file system in memory over an existing folder, with `size` in tmpfs notation
// such as "16m" or "64k". False means that the mount was refused, for which the tests skip rather
// than fail.
bool mountCard(const QString& at, const char* size)
{
  return ::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0,
                 QByteArray("mode=0700,size=").append(size).constData()) == 0;
}

bool pullCard(const QString& at)
{
  // A lazy unmount: the path shows the bare folder below at once, even while files on the card are
  // still open, much like a card pulled during a copy.
  return ::umount2(QFile::encodeName(at).constData(), MNT_DETACH) == 0;
}

// Includes hidden and system entries, so a temporary file left behind by a copy shows up too.
QStringList entriesOf(const QString& folder)
{
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

// Each private slot is a test, and a slot with the same name and "_data" feeds it rows. The jobs
// take their arguments in the order first folder, second folder, direction, way of comparing,
// largest size and test run.
class TestSyncProcess : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> temp;
    // Both are absolute paths without a closing slash, as the expected log lines are put together
    // from them.
    QString local;
    QString radio;

  private slots:
    // Runs before each test and each data row. Replacing the temporary folder deletes the previous
    // tree, so no row sees files of an earlier one.
    void init()
    {
      temp.reset(new QTemporaryDir());
      local = temp->path() + "/local";
      radio = temp->path() + "/radio";
      QDir().mkpath(local);
      QDir().mkpath(radio);
    }

    void normalisesArguments()
    {
      // Direction 1, both ways with the local folder first, is turned into direction 0 with the
      // two folders exchanged. "Always" (3) becomes "different" (2), since both ways each pass
      // would otherwise overwrite the other's result.
      SyncProcess swapped(local, radio, 1, 3, -5, false);
      QCOMPARE(swapped.direction(), 0);
      QCOMPARE(swapped.firstFolder(), radio);
      QCOMPARE(swapped.secondFolder(), local);
      QCOMPARE(swapped.compareType(), 2);
      // One way, "always" stays as it was given.
      SyncProcess oneWay(local, radio, 2, 3, 0, false);
      QCOMPARE(oneWay.compareType(), 3);
    }

    void directions_data()
    {
      // The numbers 0 and 1 run two passes in opposite order, 2 and 3 a single one. The last two
      // columns say on which side the other side's file must turn up.
      QTest::addColumn<int>("direction");
      QTest::addColumn<QStringList>("passes");  // "L>R" / "R>L" in order
      QTest::addColumn<bool>("inLocal");
      QTest::addColumn<bool>("inRadio");
      QTest::newRow("both, radio first") << 0 << QStringList{"L>R", "R>L"} << true << true;
      QTest::newRow("both, local first") << 1 << QStringList{"R>L", "L>R"} << true << true;
      QTest::newRow("to radio") << 2 << QStringList{"L>R"} << false << true;
      QTest::newRow("to local") << 3 << QStringList{"R>L"} << true << false;
    }
    void directions()
    {
      QFETCH(int, direction);
      QFETCH(QStringList, passes);
      QFETCH(bool, inLocal);
      QFETCH(bool, inRadio);
      // One file on each side, in folders of different names, so each pass has exactly one thing
      // to bring over and neither can be taken for the other.
      touch(local + "/SOUNDS/a.wav", "a", 5);
      touch(radio + "/MODELS/m.bin", "m", 5);
      SyncProcess job(local, radio, direction, 0, 0, false);
      SyncRun run;
      run.run(job);
      QStringList seen;
      for (const Message& m : run.messages) {
        // The log is rich text, so the arrow between the folders arrives as "-&gt;". A start line
        // without the local to radio order is taken as the other pass.
        if (m.text.startsWith("Starting synchronization: "))
          seen << (m.text.contains(local + " -&gt; " + radio) ? "L>R" : "R>L");
      }
      QCOMPARE(seen, passes);
      QCOMPARE(QFile::exists(local + "/MODELS/m.bin"), inLocal);
      QCOMPARE(QFile::exists(radio + "/SOUNDS/a.wav"), inRadio);
      // Once for the whole job, also when it makes two passes.
      QCOMPARE(run.started, 1);
      QCOMPARE(run.finished, 1);
      QVERIFY(run.summary().startsWith("Synchronization finished. "));
    }

    void compareTypes_data()
    {
      // The numbers are 0 for newer and different, 1 for newer, 2 for different and 3 for always.
      // The age is added to the destination's 10 minutes: -5 makes the source 5 minutes old (11:55
      // against 11:50), so newer, and 5 makes it 15 minutes old.
      QTest::addColumn<int>("compare");
      QTest::addColumn<int>("direction");
      QTest::addColumn<QByteArray>("data");  // source contents
      QTest::addColumn<int>("age");          // source age against the destination's (minutes, + older)
      QTest::addColumn<bool>("replaced");
      QTest::newRow("newer+diff: newer, different") << 0 << 2 << QByteArray("new") << -5 << true;
      QTest::newRow("newer+diff: newer, same") << 0 << 2 << QByteArray("old") << -5 << false;
      QTest::newRow("newer+diff: older, different") << 0 << 2 << QByteArray("new") << 5 << false;
      // An equal time does not count as newer, so the differing contents are left alone.
      QTest::newRow("newer+diff: same time, different") << 0 << 2 << QByteArray("new") << 0 << false;
      QTest::newRow("newer: newer, same") << 1 << 2 << QByteArray("old") << -5 << true;
      QTest::newRow("newer: older") << 1 << 2 << QByteArray("new") << 5 << false;
      QTest::newRow("different: older, different") << 2 << 2 << QByteArray("new") << 5 << true;
      QTest::newRow("different: same") << 2 << 2 << QByteArray("old") << -5 << false;
      QTest::newRow("always: same") << 3 << 2 << QByteArray("old") << 5 << true;
      // Both ways, "always" works as "different", and with equal contents neither pass has
      // anything to replace.
      QTest::newRow("always, both ways: acts as different") << 3 << 0 << QByteArray("old") << 5 << false;
    }
    void compareTypes()
    {
      QFETCH(int, compare);
      QFETCH(int, direction);
      QFETCH(QByteArray, data);
      QFETCH(int, age);
      QFETCH(bool, replaced);
      touch(radio + "/f.txt", "old", 10);
      touch(local + "/f.txt", data, 10 + age);
      SyncProcess job(local, radio, direction, compare, 0, false);
      SyncRun run;
      run.run(job);
      QCOMPARE(readBytes(radio + "/f.txt"), replaced ? data : QByteArray("old"));
      // The contents cannot show a replacement when both files hold "old", as in the "always:
      // same" row; the one line of type 1 can.
      QCOMPARE(run.texts(1).size(), replaced ? 1 : 0);
      if (replaced && direction == 2)
        QCOMPARE(run.summary(), "Synchronization finished. " + counts(0, 1, 0, 0));
      // Hidden entries are listed as well, so a temporary file left by the replacement would fail
      // the test.
      QCOMPARE(QDir(radio).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"f.txt"});
    }

    void testRunChangesNothing()
    {
      touch(local + "/d/a.txt", "a", 5);
      touch(radio + "/b.txt", "b", 5);
      touch(local + "/b.txt", "newer b", 1);
      // The last argument asks for a test run: the job walks, compares and counts as usual, but
      // must write nothing.
      SyncProcess job(local, radio, 0, 0, 0, true);
      SyncRun run;
      run.run(job);
      QVERIFY(!QFileInfo::exists(radio + "/d"));
      QVERIFY(!QFileInfo::exists(local + "/x"));
      QCOMPARE(readBytes(radio + "/b.txt"), QByteArray("b"));
      QVERIFY(run.summary().startsWith("[TEST RUN] Synchronization finished. "));
      // First pass: d, d/a.txt created, b.txt replaced; the second pass sees the radio as it was.
      QCOMPARE(run.summary(), "[TEST RUN] Synchronization finished. " + counts(2, 1, 1, 0));
      // Each line that speaks of synchronising has to carry the mark, so the log of a test run
      // cannot be mistaken for that of a real one.
      for (const Message& m : run.messages) {
        if (m.text.contains("synchroniz"))
          QVERIFY2(m.text.contains("[TEST RUN] "), qPrintable(m.text));
      }
    }

    void largestSize_data()
    {
      // The limit is in bytes and includes its own value: a file of 10 bytes passes a limit of 10
      // and not one of 9. Zero and negative values mean no limit.
      QTest::addColumn<qint64>("limit");
      QTest::addColumn<bool>("copied");
      QTest::newRow("exact size") << qint64(10) << true;
      QTest::newRow("one byte less") << qint64(9) << false;
      QTest::newRow("no limit") << qint64(0) << true;
      QTest::newRow("negative") << qint64(-1) << true;
    }
    void largestSize()
    {
      QFETCH(qint64, limit);
      QFETCH(bool, copied);
      touch(local + "/ten.bin", "0123456789", 5);
      SyncProcess job(local, radio, 2, 0, limit, false);
      SyncRun run;
      run.run(job);
      QCOMPARE(QFile::exists(radio + "/ten.bin"), copied);
      // A file over the limit counts as skipped and not as an error, so the run still ends as
      // finished.
      QCOMPARE(run.summary(), "Synchronization finished. " + counts(copied ? 1 : 0, 0, copied ? 0 : 1, 0));
    }

    void hiddenAndLinksLeftAlone()
    {
      touch(local + "/.hidden", "h", 5);
      touch(local + "/.dir/x", "x", 5);
      touch(local + "/real.txt", "r", 5);
      // Lies beside both folders, so a link to it leads out of what the job may touch.
      touch(temp->path() + "/outside/secret.txt", "s", 5);
      QVERIFY(QFile::link(temp->path() + "/outside", local + "/linkdir"));
      QVERIFY(QFile::link(temp->path() + "/outside/secret.txt", local + "/link.txt"));
      // A link in the destination is never written through.
      touch(local + "/target.txt", "new", 1);
      QVERIFY(QFile::link(temp->path() + "/outside/secret.txt", radio + "/target.txt"));
      // Compares as "always", so target.txt would be replaced if it were not a link: the time or
      // the contents cannot be the reason it is left alone.
      SyncProcess job(local, radio, 2, 3, 0, false);
      SyncRun run;
      run.run(job);
      // The links leading outside are counted and skipped.
      QCOMPARE(run.total, 4);
      // Neither hidden entry arrives. They are not in the total either: 4 stands for real.txt,
      // target.txt, linkdir and link.txt.
      QCOMPARE(QDir(radio).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
               QStringList({"real.txt", "target.txt"}));
      QCOMPARE(readBytes(temp->path() + "/outside/secret.txt"), QByteArray("s"));
      // One created, real.txt, and three skipped: the two source links and the link that stands in
      // the destination.
      QCOMPARE(run.summary(), "Synchronization finished. " + counts(1, 0, 3, 0));
      QCOMPARE(run.texts(2).filter(radio), QStringList{"Skipped " + radio + "/target.txt: it is a link"});
    }


    // Names with HTML's special characters read in the log as they are, one line or many.
    void namesReadAsTheyAre_data()
    {
      QTest::addColumn<int>("files");
      QTest::newRow("one line") << 1;
      QTest::newRow("a batch") << 3;
    }
    void namesReadAsTheyAre()
    {
      QFETCH(int, files);
      for (int i = 0; i < files; ++i)
        touch(local + QString("/R&D <%1>.txt").arg(i), "x", 5);
      ProgressWidget progress(nullptr);
      SyncProcess job(local, radio, 2, 0, 0, false);
      // Connects the real widget, as the test is about the text a user reads and not about the
      // escaped text that the signal carries.
      connect(&job, &SyncProcess::progressMessage, &progress, &ProgressWidget::addMessage);
      job.run();
      const QString text = progress.getText();
      for (int i = 0; i < files; ++i)
        QVERIFY2(text.contains(QString("Creating destination file: %1/R&D <%2>.txt").arg(radio).arg(i)), qPrintable(text));
      // An entity in the text read back would mean that the escaping itself is shown to the user.
      QVERIFY2(!text.contains("&amp;") && !text.contains("&lt;"), qPrintable(text));
    }

    // Links in either folder: nothing outside the two folders changes, in any direction.
    void confinedToBothFolders_data()
    {
      // Each row builds a tree, runs one job and compares two things: the files afterwards and the
      // list of skipped paths, in the order they were logged.
      QTest::addColumn<int>("direction");
      QTest::addColumn<QStringList>("tree");       // under the test folder: local/, radio/, other/
      QTest::addColumn<QStringList>("expected");   // path=content after the sync; "path!" for nothing there
      QTest::addColumn<QStringList>("skippedLog"); // paths named in "Skipped" lines
      QTest::newRow("radio folder links outside")
        << 2 << QStringList{"local/SOUNDS/keep.txt=new", "other/keep.txt=precious", "radio/SOUNDS->../other"}
        << QStringList{"other/keep.txt=precious"} << QStringList{"radio/SOUNDS/keep.txt"};
      QTest::newRow("local folder links outside, radio to local")
        << 3 << QStringList{"radio/MODELS/m.bin=new", "other/m.bin=precious", "local/MODELS->../other"}
        << QStringList{"other/m.bin=precious"} << QStringList{"local/MODELS/m.bin"};
      // Both kinds of link at once. The first two skipped paths come from the pass to the radio,
      // the last two from the pass back: each pass names one link as a source and one file it
      // would have written through the other link.
      QTest::newRow("both folders link outside, both ways")
        << 0
        << QStringList{"local/SOUNDS/keep.txt=new", "radio/MODELS/m.bin=new", "other/keep.txt=precious",
                       "other/m.bin=precious", "radio/SOUNDS->../other", "local/MODELS->../other"}
        << QStringList{"other/keep.txt=precious", "other/m.bin=precious"}
        << QStringList{"local/MODELS", "radio/SOUNDS/keep.txt", "local/MODELS/m.bin", "radio/SOUNDS"};
      // The link sits above the folder to be made, so the folder C and the file in it are both
      // named. Checking just the last part of a path would miss it, as C is a real folder in
      // other.
      QTest::newRow("deeper folder link outside")
        << 2 << QStringList{"local/A/B/C/x.txt=new", "radio/A/", "radio/A/B->../../other", "other/C/x.txt=precious"}
        << QStringList{"other/C/x.txt=precious"} << QStringList{"radio/A/B/C", "radio/A/B/C/x.txt"};
      QTest::newRow("source links outside are not followed")
        << 2
        << QStringList{"local/a.txt=a", "other/secret.txt=s", "local/ext->../other",
                       "local/s.txt->../other/secret.txt"}
        << QStringList{"radio/a.txt=a", "radio/ext!", "radio/s.txt!"} << QStringList{"local/ext", "local/s.txt"};
      // The links become real entries on the radio: a folder alias with its own copy of k.wav, and
      // a file k2.wav.
      QTest::newRow("source links inside are followed")
        << 0 << QStringList{"local/SOUNDS/k.wav=k", "local/alias->SOUNDS", "local/k2.wav->SOUNDS/k.wav"}
        << QStringList{"radio/SOUNDS/k.wav=k", "radio/alias/k.wav=k", "radio/k2.wav=k"}
        << QStringList{"local/k2.wav"};  // on the way back the local link is a destination: named, not written
      // radio/x leads to the radio folder itself, so writing x/f.txt would hit radio/f.txt, a
      // different file. Staying inside the folder is not enough to be written through.
      QTest::newRow("radio folder links back into the radio folder")
        << 2 << QStringList{"local/x/f.txt=local", "radio/f.txt=radio", "radio/x->."}
        << QStringList{"radio/f.txt=radio"} << QStringList{"radio/x/f.txt"};
      QTest::newRow("radio folder links back, both ways")
        << 0 << QStringList{"local/x/f.txt=local", "radio/f.txt=radio", "radio/x->."}
        << QStringList{"radio/f.txt=radio", "local/f.txt=radio", "local/x/f.txt=local"}
        << QStringList{"radio/x/f.txt", "radio/x"};
      // local/a/b leads to local, so a copy through it would appear as local/f.txt, which must not
      // exist afterwards.
      QTest::newRow("local folder links back into an ancestor")
        << 3 << QStringList{"radio/a/b/f.txt=radio", "local/a/f.txt=local", "local/a/b->.."}
        << QStringList{"local/a/f.txt=local", "local/f.txt!"} << QStringList{"local/a/b/f.txt"};
      // Links to their own folder or one above would be walked without end. Each is skipped once
      // as a source, while the real folder radio/b still arrives as local/b.
      QTest::newRow("link loop")
        << 0 << QStringList{"local/a/f.txt=f", "local/a/up->..", "local/a/self->.", "radio/b/down->../b"}
        << QStringList{"radio/a/f.txt=f", "radio/a/up!", "radio/a/self!", "local/b/"}
        << QStringList{"local/a/self", "local/a/up", "radio/b/down"};
    }
    void confinedToBothFolders()
    {
      QFETCH(int, direction);
      QFETCH(QStringList, tree);
      QFETCH(QStringList, expected);
      QFETCH(QStringList, skippedLog);
      const QString base = temp->path();
      // Made for rows that have nothing in it too, so the listing before and after is taken of an
      // existing folder.
      QDir().mkpath(base + "/other");
      buildTree(base, tree);
      const QByteArray before = treeHash(base + "/other");
      // One way this is "always", which leaves no other reason for a file not to be written; both
      // ways it works as "different", and the files in the rows differ where it matters.
      SyncProcess job(local, radio, direction, 3, 0, false);
      SyncRun run;
      run.run(job);
      QCOMPARE(treeHash(base + "/other"), before);
      for (const QString& entry : expected) {
        // The last character tells the kinds of entry apart: "!" for nothing there, "/" for a
        // folder, and otherwise path=content, split at the first "=".
        if (entry.endsWith('!'))
          QVERIFY2(!QFileInfo(base + "/" + entry.chopped(1)).exists(), qPrintable(entry));
        else if (entry.endsWith('/'))
          QVERIFY2(QFileInfo(base + "/" + entry).isDir(), qPrintable(entry));
        else
          QCOMPARE(readBytes(base + "/" + entry.section('=', 0, 0)), entry.section('=', 1).toUtf8());
      }
      QStringList named;
      for (const QString& text : run.texts(2)) {
        QVERIFY2(text.startsWith("Skipped "), qPrintable(text));
        // Drops the 8 characters of "Skipped " and keeps the text up to the first colon: "Skipped
        // /t/local/ext: reason" under base /t gives "local/ext".
        named << QDir(base).relativeFilePath(text.mid(8).section(':', 0, 0));
      }
      QCOMPARE(named, skippedLog);
      QVERIFY2(run.texts(3).isEmpty(), qPrintable(run.texts(3).join("; ")));
    }

    // The copy goes through a file of its own: a user's file of any name is never in the way.
    void temporaryFileOfItsOwn_data()
    {
      QTest::addColumn<bool>("replace");
      QTest::newRow("new file") << false;
      QTest::newRow("replaced file") << true;
    }
    void temporaryFileOfItsOwn()
    {
      QFETCH(bool, replace);
      // With 255 bytes used up, a temporary name made by adding anything to the file's own name
      // could not be created, so the copy has to use a name of another kind.
      const QString longName = QString(251, 'n') + ".wav";  // 255 bytes, the longest a name can be
      touch(local + "/" + longName, "new", 1);
      touch(local + "/keep.txt", "new", 1);
      // A file a user might have, named as a partial copy of keep.txt could be. It must survive
      // with its contents, which makes three entries on the radio at the end: this one and the two
      // copies.
      touch(radio + "/.keep.txt.part", "the user's own", 5);
      // With old files in place the copy also has to replace something, which is a different last
      // step from making a new file.
      if (replace) {
        touch(radio + "/" + longName, "old", 5);
        touch(radio + "/keep.txt", "old", 5);
      }
      SyncProcess job(local, radio, 2, 0, 0, false);
      SyncRun run;
      run.run(job);
      QVERIFY2(run.texts(3).isEmpty(), qPrintable(run.texts(3).join("; ")));
      QCOMPARE(readBytes(radio + "/" + longName), QByteArray("new"));
      QCOMPARE(readBytes(radio + "/keep.txt"), QByteArray("new"));
      QCOMPARE(readBytes(radio + "/.keep.txt.part"), QByteArray("the user's own"));
      // Nothing of the copy is left behind.
      QCOMPARE(QDir(radio).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
    }

    void existingEntries()
    {
      // Two cases that are skipped and not failed: a folder that is already there, and a folder
      // whose name is taken by a file. The second is empty, so no copy into it can fail; with
      // files inside it, each of them would be an error.
      QDir().mkpath(local + "/folder");
      QDir().mkpath(radio + "/folder");
      QDir().mkpath(local + "/clash");
      touch(radio + "/clash", "file where a folder is", 5);
      SyncProcess job(local, radio, 2, 0, 0, false);
      SyncRun run;
      run.run(job);
      QCOMPARE(run.summary(), "Synchronization finished. " + counts(0, 0, 2, 0));
    }

    void nothingToCopy()
    {
      // The local folder is empty and the other does not exist, so neither pass would have
      // anything to do.
      SyncProcess job(local, temp->path() + "/missing", 0, 0, 0, false);
      SyncRun run;
      run.run(job);
      // The count is still reported, as 0, unlike for a job stopped before its start, where it
      // stays at -1.
      QCOMPARE(run.total, 0);
      QCOMPARE(run.finished, 1);
      QCOMPARE(run.summary(), QString("Synchronization failed, nothing found to copy."));
      // The same sentence goes to the status and to the log, there as an error.
      QCOMPARE(run.texts(3), QStringList{"Synchronization failed, nothing found to copy."});
    }

    void stepsAndTotalAcrossPasses()
    {
      touch(local + "/a.txt", "a", 5);
      touch(local + "/b.txt", "b", 5);
      SyncProcess job(local, radio, 0, 0, 0, false);
      SyncRun run;
      run.run(job);
      // Counted before anything is copied: two files in local and none on the radio.
      QCOMPARE(run.total, 2);
      // The second pass revisits the copies: the status counts on, the bar stops at its end.
      QCOMPARE(run.steps, QList<int>({0, 1, 2, 2, 2, 2}));
      // Position 1 of 2 with all counts at zero: the status for an entry goes out before the
      // result of that entry is counted.
      QCOMPARE(run.statuses.at(1), QString("Synchronizing %1 -&gt; %2: <b>1</b>|<b>2</b> (%3)")
                                     .arg(local, radio, counts(0, 0, 0, 0)));
      // The last status is the summary, so the one before it is the last position: two entries in
      // each of two passes make 4, past the total of 2.
      QVERIFY(run.statuses.at(run.statuses.size() - 2).contains("<b>4</b>|<b>2</b>"));
    }

    // A progress bar ignores a value above its maximum: a clean run still ends with a full bar.
    void cleanRunFillsTheBar_data()
    {
      QTest::addColumn<int>("direction");
      QTest::addColumn<bool>("dryRun");
      QTest::newRow("both, radio first") << 0 << false;
      QTest::newRow("both, local first") << 1 << false;
      QTest::newRow("to radio") << 2 << false;
      QTest::newRow("to local") << 3 << false;
      QTest::newRow("both, test run") << 0 << true;
    }
    void cleanRunFillsTheBar()
    {
      QFETCH(int, direction);
      QFETCH(bool, dryRun);
      // Different names on each side, so each pass has something to copy and also meets the copies
      // of the other.
      for (int i = 0; i < 3; ++i) {
        touch(local + QString("/l%1.txt").arg(i), "l", 5);
        touch(radio + QString("/r%1.txt").arg(i), "r", 5);
      }
      ProgressWidget progress(nullptr);
      SyncProcess job(local, radio, direction, 0, 0, dryRun);
      // The real widget is used because its bar decides what to do with a value beyond its
      // maximum, which a recorded list of steps would not show.
      connect(&job, &SyncProcess::fileCountChanged, &progress, &ProgressWidget::setMaximum);
      connect(&job, &SyncProcess::progressStep, &progress, &ProgressWidget::setValue);
      SyncRun run;
      run.run(job);
      QVERIFY2(run.summary().contains("Synchronization finished. "), qPrintable(run.summary()));
      // Without this, a bar whose maximum was left at 0 would pass the next check with 0 equal to
      // 0.
      QVERIFY(progress.maximum() > 0);
      QCOMPARE(progress.value(), progress.maximum());
    }

    void stopEndsWalk()
    {
      for (int i = 0; i < 5; ++i)
        touch(local + QString("/f%1.txt").arg(i), "x", 5);
      SyncProcess job(local, radio, 0, 0, 0, false);
      SyncRun run;
      // Stops from inside the report of the first entry. That entry is still finished, hence one
      // created file in the summary, and no step follows it.
      run.onStep = [](SyncProcess& process, int step) {
        if (step == 1)
          process.stop();
      };
      run.run(job);
      QCOMPARE(run.finished, 1);
      QCOMPARE(run.steps.last(), 1);
      QStringList starts;
      for (const Message& m : run.messages) {
        if (m.text.startsWith("Starting synchronization"))
          starts << m.text;
      }
      // The job was to go both ways, but a stop also cancels the second pass before it announces
      // itself.
      QCOMPARE(starts.size(), 1);
      // The closing rule of 80 signs ends the log of a cancelled run as well.
      QVERIFY(run.messages.last().text == QString(80, '='));
      QCOMPARE(run.summary(), "Synchronization cancelled. " + counts(1, 0, 0, 0));
      // The bar shows how far it came.
      QCOMPARE(run.steps.last(), 1);
    }

    void stopBeforeRun()
    {
      touch(local + "/a.txt", "a", 5);
      SyncProcess job(local, radio, 0, 0, 0, false);
      // A stop that comes first is kept and not cleared by run(): nothing is counted or copied,
      // but the job still reports its end, on which its owner may be waiting.
      job.stop();
      SyncRun run;
      run.run(job);
      QCOMPARE(run.total, -1);
      QCOMPARE(run.finished, 1);
      QVERIFY(!QFile::exists(radio + "/a.txt"));
      QCOMPARE(run.summary(), "Synchronization cancelled. " + counts(0, 0, 0, 0));
    }

    // The radio's card pulled (or a folder moved away) during a pass: the run ends as a failure
    // and nothing is made where the folder was, nor in a folder that has taken its place.
    void folderVanishes_data()
    {
      QTest::addColumn<int>("direction");
      QTest::addColumn<bool>("radioGoes");
      QTest::addColumn<QString>("how");  // "moved", "replaced" (moved and made anew), "unmounted"
      QTest::newRow("radio folder moved, to radio") << 2 << true << "moved";
      QTest::newRow("radio folder moved, both ways") << 0 << true << "moved";
      QTest::newRow("local folder moved, to radio") << 2 << false << "moved";
      QTest::newRow("radio folder moved, to local") << 3 << true << "moved";
      QTest::newRow("radio folder replaced, to radio") << 2 << true << "replaced";
      QTest::newRow("radio folder replaced, both ways") << 0 << true << "replaced";
      QTest::newRow("radio folder replaced, to local") << 3 << true << "replaced";
      QTest::newRow("local folder replaced, to radio") << 2 << false << "replaced";
      QTest::newRow("card unmounted, to radio") << 2 << true << "unmounted";
      QTest::newRow("card unmounted, both ways") << 0 << true << "unmounted";
      QTest::newRow("card unmounted, to local") << 3 << true << "unmounted";
    }
    void folderVanishes()
    {
      QFETCH(int, direction);
      QFETCH(bool, radioGoes);
      QFETCH(QString, how);
      const QString gone = radioGoes ? radio : local;
      // Mounted before the files are made, so they lie on the card and go away with it, leaving
      // the bare folder.
      if (how == "unmounted" &&
          ::mount("tmpfs", QFile::encodeName(gone).constData(), "tmpfs", 0, "size=16m,mode=0700") != 0)
        QSKIP("No tmpfs can be mounted here");
      // Thirty files in three folders on each side, enough for work to be left after the first
      // step, when the folder goes.
      for (int i = 0; i < 30; ++i) {
        touch(local + QString("/d%1/f%2.txt").arg(i % 3).arg(i), "x", 5);
        touch(radio + QString("/r%1/g%2.txt").arg(i % 3).arg(i), "y", 5);
      }
      SyncProcess job(local, radio, direction, 0, 0, false);
      SyncRun run;
      bool moved = false;
      // Step 0 comes before any entry has been handled, so the folder goes at the first later
      // step, and just once.
      run.onStep = [&](SyncProcess&, int step) {
        if (step == 0 || moved)
          return;
        if (how == "unmounted")
          moved = ::umount2(QFile::encodeName(gone).constData(), MNT_DETACH) == 0;
        else
          moved = QDir().rename(gone, gone + "-moved") && (how == "moved" || QDir().mkdir(gone));
      };
      run.run(job);
      QVERIFY(moved);
      QCOMPARE(run.finished, 1);
      QVERIFY2(run.summary().startsWith("Synchronization failed: " + gone + " is no longer there. "),
               qPrintable(run.summary()));
      // The bar goes back to 0, so a failed run is not taken for a nearly complete one.
      QCOMPARE(run.steps.last(), 0);
      // One error for the folder, and not one for each file that could no longer be read or
      // written.
      QCOMPARE(run.texts(3), QStringList{"The folder " + gone + " is no longer there: synchronization stopped."});
      QVERIFY2(run.texts(2).isEmpty(), qPrintable(run.texts(2).join("; ")));
      // A moved folder must not be made again by a copy that creates missing parents. In the other
      // two cases the path exists and must be as empty as it was when it took the folder's place.
      if (how == "moved")
        QVERIFY(!QFileInfo::exists(gone));
      else
        QCOMPARE(QDir(gone).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
      int passes = 0;
      for (const Message& m : run.messages)
        passes += m.text.startsWith("Starting synchronization") ? 1 : 0;
      // Both ways, the second pass must not start once a folder is gone: it would take the empty
      // folder for the true state of that side.
      QCOMPARE(passes, 1);
      QVERIFY(run.messages.last().text == QString(80, '='));
    }

    // The radio folder replaced between the walk's check of an entry and its making: here while the
    // window shows the line that announces the new folder. Nothing is made in the folder that has
    // taken the radio folder's place.
    void folderReplacedBeforeAFolderIsMade()
    {
      touch(radio + "/r.txt", "r", 5);
      touch(local + "/b/c.txt", "c", 5);
      // Both ways, the local folder first: the second pass, to the radio folder, sends its first
      // line at once, as the interval of the lines has passed.
      SyncProcess job(local, radio, 1, 0, 0, false);
      int starts = 0;
      bool replaced = false;
      QObject::connect(&job, &SyncProcess::progressMessage, [&](const QString& text, const int&) {
        // Waits longer than the interval between reports, so the next line is sent by itself when
        // it is written and not kept for a batch.
        if (text.contains("Starting synchronization") && ++starts == 2)
          QThread::msleep(150);
        // Runs inside the job's own signal, after its check and before it makes the folder, so the
        // swap falls exactly between the two.
        if (!replaced && text.contains("Creating directory: " + radio + "/b"))
          replaced = QDir().rename(radio, radio + "-moved") && QDir().mkdir(radio);
      });
      SyncRun run;
      run.run(job);
      QVERIFY(replaced);
      QVERIFY2(run.summary().startsWith("Synchronization failed: " + radio + " is no longer there. "),
               qPrintable(run.summary()));
      QCOMPARE(run.steps.last(), 0);
      QCOMPARE(QDir(radio).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
               QStringList());
    }

    void copiesFailEndWithErrors()
    {
      touch(local + "/d/a.txt", "a", 5);
      touch(local + "/d/b.txt", "b", 5);
      touch(radio + "/d", "a file where the folder should be", 5);
      SyncProcess job(local, radio, 2, 0, 0, false);
      SyncRun run;
      run.run(job);
      // The folder d counts as skipped, as a file has its name, and each of the two files in it as
      // a failed copy.
      QCOMPARE(run.summary(), "Synchronization ended with errors. " + counts(0, 0, 1, 2));
      // A run with errors sets the bar back to 0, though it walked through every entry.
      QCOMPARE(run.steps.last(), 0);
      QCOMPARE(run.texts(3).size(), 2);
    }

    // 40 000 small files once let the window fall far behind the job: progress goes out
    // at a bounded rate, the log lines in batches, and nothing of it is lost.
    void progressAtBoundedRate()
    {
      const int files = 3000;
      for (int i = 0; i < files; ++i)
        touch(local + QString("/d%1/f%2.txt").arg(i % 20).arg(i), "x", 5);
      SyncProcess job(local, radio, 2, 0, 0, false);
      SyncRun run;
      QElapsedTimer clock;
      clock.start();
      run.run(job);
      // One tick for each 100 ms begun. A run of 1000 ms gives 11, which allows 14 steps, 14
      // statuses and 11 + 6 + 6 = 23 batches; without a limit there would be a step for each of
      // the 3020 entries.
      const qint64 ticks = clock.elapsed() / 100 + 1;
      QVERIFY2(run.steps.size() <= ticks + 3, qPrintable(QString::number(run.steps.size())));
      QVERIFY2(run.statuses.size() <= ticks + 3, qPrintable(QString::number(run.statuses.size())));
      // Besides one batch per tick, the bound leaves room for one per 500 files, for a log that
      // fills up before its time is over.
      QVERIFY2(run.batches <= ticks + files / 500 + 6, qPrintable(QString::number(run.batches)));
      // Sending less often must not lose lines: each file and each folder has its own.
      QCOMPARE(run.texts(4).filter(QRegularExpression("^Creating destination file: ")).size(), files);
      QCOMPARE(run.texts(4).filter(QRegularExpression("^Creating directory: ")).size(), 20);
      // The last report before the summary shows the end of the pass.
      QCOMPARE(run.steps.last(), files + 20);
      // Folders are entries too, so the end is 3000 + 20. It is read from the status before the
      // last, as the last is the summary.
      QVERIFY(run.statuses.at(run.statuses.size() - 2).contains(QString("<b>%1</b>|<b>%1</b>").arg(files + 20)));
      QCOMPARE(run.summary(), "Synchronization finished. " + counts(files + 20, 0, 0, 0));
    }

    void tooManyErrors_data()
    {
      QTest::addColumn<int>("files");
      QTest::addColumn<bool>("givesUp");
      // The bound lies between the rows: 50 errors are borne to the end of the run, the 51st ends
      // it.
      QTest::newRow("50 errors") << 50 << false;
      QTest::newRow("51 errors") << 51 << true;
    }
    void tooManyErrors()
    {
      QFETCH(int, files);
      QFETCH(bool, givesUp);
      // Three digits with leading zeros make the order of names the order of numbers, so the three
      // large files come after all those that fail.
      for (int i = 0; i < files + 3; ++i)
        touch(local + QString("/d/f%1.txt").arg(i, 3, 10, QChar('0')), "x", 5);
      touch(radio + "/d", "a file where the folder should be", 5);
      // Only `files` of them fail: give the others no destination problem by limiting their size.
      for (int i = files; i < files + 3; ++i)
        writeBytes(local + QString("/d/f%1.txt").arg(i, 3, 10, QChar('0')), "too large for the limit");
      // The limit of 5 bytes lets the one-byte files through to fail at their folder, and skips
      // the three large ones before they can add errors.
      SyncProcess job(local, radio, 2, 0, 5, false);
      SyncRun run;
      run.run(job);
      QCOMPARE(run.texts(3).contains("<br><b>Too many errors, giving up.<b>"), givesUp);
      // The line about giving up is of the error type as well and is taken off before the failed
      // copies are counted.
      const int errors = run.texts(3).size() - (givesUp ? 1 : 0);
      QCOMPARE(errors, files);
      QVERIFY(run.messages.last().text == QString(80, '='));
    }

    // As the main window runs it: in a worker thread, reporting to a progress window.
    void workerThreadWithProgressWindow_data()
    {
      QTest::addColumn<QString>("cancel");  // "", "button" or "escape"
      QTest::addColumn<bool>("copiesFail");
      QTest::newRow("to the end") << QString() << false;
      QTest::newRow("cancelled") << "button" << false;
      QTest::newRow("window rejected") << "escape" << false;
      QTest::newRow("copies fail") << QString() << true;
    }
    void workerThreadWithProgressWindow()
    {
      QFETCH(QString, cancel);
      QFETCH(bool, copiesFail);
      const bool reject = !cancel.isEmpty();
      // Ten folders of 30 files each, so 310 entries in all, the maximum the bar must show.
      for (int i = 0; i < 300; ++i)
        touch(local + QString("/d%1/f%2.txt").arg(i % 10).arg(i), "x", 5);
      if (copiesFail) {
        // A file where each folder should be: every copy into it fails.
        for (int i = 0; i < 10; ++i)
          touch(radio + QString("/d%1").arg(i), "in the way", 5);
      }
      ProgressDialog dialog(nullptr, "Synchronize SD :: Progress", QIcon());
      ProgressWidget* progress = dialog.progress();
      // Becomes null when the job is deleted, which the wait below uses as the sign that the
      // thread has ended.
      QPointer<SyncProcess> job = new SyncProcess(local, radio, 2, 0, 0, false);
      QThread* thread = new QThread();
      job->moveToThread(thread);
      // The chain of the end: the job's finished() quits the thread's event loop, and the thread's
      // finished() then deletes the job. Deleting it directly from this thread could hit it at
      // work.
      connect(thread, &QThread::finished, job.data(), &QObject::deleteLater);
      connect(job.data(), &SyncProcess::finished, thread, &QThread::quit);
      // Job and window live in different threads, so these signals are queued and handled in the
      // window's thread, which widgets require.
      connect(job.data(), &SyncProcess::fileCountChanged, progress, &ProgressWidget::setMaximum);
      connect(job.data(), &SyncProcess::progressStep, progress, &ProgressWidget::setValue);
      connect(job.data(), &SyncProcess::progressMessage, progress, &ProgressWidget::addMessage);
      connect(job.data(), &SyncProcess::statusMessage, progress, &ProgressWidget::setInfo);
      connect(job.data(), &SyncProcess::started, &dialog, &ProgressDialog::setProcessStarted);
      connect(job.data(), &SyncProcess::finished, &dialog, &ProgressDialog::setProcessStopped);
      // Queued to the job's thread, so it takes effect when the job returns to its event loop
      // between two parts of its work.
      connect(&dialog, &QDialog::rejected, job.data(), &SyncProcess::stop);
      bool shownWhileStopping = false;
      if (reject) {
        // The dialog as context makes the lambda run in the window's thread, where a click may be
        // simulated.
        connect(job.data(), &SyncProcess::progressStep, &dialog, [&](int step) {
          // The button is disabled once a stop has been asked for, so later steps do not click
          // again.
          if (step == 0 || !dialog.closeButton()->isEnabled())
            return;
          if (cancel == "button")
            QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
          else
            QTest::keyClick(&dialog, Qt::Key_Escape);
          // It stays to tell how the job ended, and is not asked twice.
          shownWhileStopping = dialog.isVisible() && !dialog.closeButton()->isEnabled();
        });
      }
      thread->start();
      // Queued, so run() is carried out in the worker thread; a direct call would run the job on
      // this one.
      QMetaObject::invokeMethod(job.data(), "run", Qt::QueuedConnection);
      QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 10000);
      QVERIFY(thread->wait(5000));
      delete thread;
      // Lets reports still waiting in this thread's queue reach the window before it is examined.
      QTest::qWait(10);
      QCOMPARE(dialog.closeButton()->text(), QString("Close"));
      QCOMPARE(progress->maximum(), 310);
      if (copiesFail) {
        // 51 failed copies, in d0 and d1, end the pass; the bar shows no success.
        QCOMPARE(progress->info(), "Synchronization ended with errors. " + counts(0, 0, 2, 51));
        // Thirty failures in d0 and 21 in d1 make the 51 that end the run, and the two folders met
        // by then are the two skipped.
        QCOMPARE(progress->value(), 0);
        QVERIFY(progress->getText().contains("Too many errors, giving up."));
        return;
      }
      const int copied = QDir(radio).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
      QVERIFY(reject ? copied < 10 : copied == 10);
      // File 299 belongs to d9, the last folder, so it is there after a full run and must be
      // missing after a cancelled one.
      QCOMPARE(QFile::exists(radio + "/d9/f299.txt"), !reject);
      if (!reject) {
        QVERIFY(progress->info().startsWith("Synchronization finished. "));
        QCOMPARE(progress->value(), 310);
        return;
      }
      // What was done before the stop, on the window that is still open.
      QVERIFY(shownWhileStopping);
      QVERIFY(dialog.isVisible());
      QVERIFY2(progress->info().startsWith("Synchronization cancelled. New: <b>"), qPrintable(progress->info()));
      QVERIFY(progress->info().contains("Errors: <font color=black><b>0</b></font>;"));
      // Strictly between the ends: some work was done and some was left.
      QVERIFY(progress->value() > 0 && progress->value() < 310);
      // The same button that cancelled the job closes the window now that the job has ended.
      QVERIFY(dialog.closeButton()->isEnabled());
      QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
      QVERIFY(!dialog.isVisible());
    }

    // Deleted while it runs in its thread (a window that deletes the job as it closes): the job is
    // deleted between two slices of its work, never under them, and ends as cancelled.
    void deletedWhileRunning()
    {
      const int files = 2000;
      for (int i = 0; i < files; ++i)
        touch(local + QString("/d%1/f%2.txt").arg(i % 8).arg(i), "x", 5);
      SyncProcess* job = new SyncProcess(local, radio, 2, 0, 0, false);
      QThread thread;
      job->moveToThread(&thread);
      // The thread ends when the job is gone, not when it has finished its work, so a finished
      // thread below means that the deletion took place.
      connect(job, &QObject::destroyed, &thread, &QThread::quit);
      QObject window;
      QStringList infos;
      int finished = 0;
      bool deleted = false;
      // The window object stands in the test's thread, so both lambdas run here and the lists need
      // no lock.
      connect(job, &SyncProcess::statusMessage, &window, [&](const QString& text) { infos << text; });
      connect(job, &SyncProcess::finished, &window, [&]() { ++finished; });
      // The job waits while the window posts the deletion.
      connect(job, &SyncProcess::progressStep, &window, [&](int step) {
        if (step > 0 && !deleted) {
          deleted = true;
          // This posts the deletion to the job's thread, which carries it out when the job next
          // returns to its event loop. The job's thread is blocked in its signal meanwhile, so the
          // pointer is still valid here.
          job->deleteLater();
        }
      }, Qt::BlockingQueuedConnection);
      thread.start();
      QMetaObject::invokeMethod(job, "run", Qt::QueuedConnection);
      QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 60000);
      QVERIFY(deleted);
      // The signal is queued to this thread and may arrive after the thread has ended, so the
      // check waits for it.
      QTRY_COMPARE(finished, 1);
      int copied = 0;
      QDirIterator it(radio, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        it.next();
        ++copied;
      }
      // The job may have copied everything before the deletion was carried out; a cancelled ending
      // is due just when files are missing.
      if (copied < files)
        QVERIFY2(infos.last().startsWith("Synchronization cancelled. "), qPrintable(infos.last()));
    }

    // A window slower to draw the log than the job is to copy: it still shows where the job is,
    // and Cancel stops the job there.
    void slowWindowKeepsUp()
    {
      const int files = 4000;
      for (int i = 0; i < files; ++i)
        touch(local + QString("/d%1/f%2.txt").arg(i % 8).arg(i), "x", 5);
      QPointer<SyncProcess> job = new SyncProcess(local, radio, 2, 0, 0, false);
      QThread* thread = new QThread();
      job->moveToThread(thread);
      connect(thread, &QThread::finished, job.data(), &QObject::deleteLater);
      connect(job.data(), &SyncProcess::finished, thread, &QThread::quit);
      int shown = 0;
      int lines = 0;
      int onDiskAtCancel = -1;
      QObject window;
      connect(job.data(), &SyncProcess::progressMessage, &window, [&](const QString& text, int) {
        const int count = text.count("<br>") + 1;
        lines += count;
        // Holds up the window's thread as slow drawing would: a batch of 500 lines takes at least
        // half a second.
        QThread::usleep(1000 * count);  // 1 ms to draw each line
      });
      connect(job.data(), &SyncProcess::progressStep, &window, [&](int step) {
        shown = qMax(shown, step);
        // Compares what the window shows with what the disk holds at that moment. The counter
        // starts at -1, so setting it to 0 also keeps later steps from doing this again.
        if (step >= 1000 && onDiskAtCancel < 0) {
          onDiskAtCancel = 0;
          QDirIterator it(radio, QDir::Files, QDirIterator::Subdirectories);
          while (it.hasNext()) {
            it.next();
            ++onDiskAtCancel;
          }
          // Called straight from this thread and not queued, so the stop does not wait for the job
          // to read its events.
          job->stop();
        }
      });
      thread->start();
      QMetaObject::invokeMethod(job.data(), "run", Qt::QueuedConnection);
      QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 60000);
      QVERIFY(thread->wait(5000));
      delete thread;
      QVERIFY(onDiskAtCancel >= 0);
      int onDisk = 0;
      QDirIterator it(radio, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        it.next();
        ++onDisk;
      }
      // Behind by a batch or two at most, and stopped there.
      QVERIFY2(onDiskAtCancel <= 1000 + 1200, qPrintable(QString::number(onDiskAtCancel)));
      // At the very most 1000 + 1200 files at the stop and 1000 after it, 3200 of 4000: a job that
      // ran on to its end would go over the bounds.
      QVERIFY2(onDisk <= onDiskAtCancel + 1000, qPrintable(QString("%1 %2").arg(onDiskAtCancel).arg(onDisk)));
    }

    // The card pulled, or another put in its place, between the job's last look at it and the
    // making of the copy: the copy is dropped, never left on the disk under the bare mount point
    // or on the other card.
    void pulledCardGetsNoCopy_data()
    {
      QTest::addColumn<bool>("replaced");
      QTest::newRow("pulled") << false;
      QTest::newRow("another card put in") << true;
    }
    void pulledCardGetsNoCopy()
    {
      QFETCH(bool, replaced);
      if (!mountCard(radio, "16m"))
        QSKIP("No tmpfs can be mounted here");
      touch(local + "/a.txt", "a", 5);
      // Kept busy, the pulled card keeps its device number: the new one gets another.
      const int busy = ::open(QFile::encodeName(radio).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      // Closes the descriptor on every way out, including a skip or a failed check, which return
      // from the middle of the test.
      const auto release = qScopeGuard([busy]() { ::close(busy); });
      bool pulled = false;
      // The job opens its source after its last look at the card and before it makes the copy, so
      // holding that open is where the card can be changed unseen. `pulled` is true when every
      // step of the change worked.
      OpenHold hold(local + "/a.txt", [&]() { pulled = pullCard(radio) && (!replaced || mountCard(radio, "16m")); });
      // The card is unmounted before the skip, or the temporary folder could not be removed with
      // it still mounted.
      if (!hold.works()) {
        pullCard(radio);
        QSKIP("No file opens can be held here");
      }
      SyncProcess job(local, radio, 2, 0, 0, false);
      SyncRun run;
      run.run(job);
      // Read before the second card is taken out: it shows that card, or in the other row the bare
      // folder under the mount.
      const QStringList left = entriesOf(radio);
      if (replaced)
        pullCard(radio);
      // Without these two checks the test could pass when the file was never held or the card
      // stayed in.
      QVERIFY(hold.held);
      QVERIFY(pulled);
      QCOMPARE(left, QStringList());
      QVERIFY2(run.summary().startsWith("Synchronization failed: " + radio + " is no longer there. "),
               qPrintable(run.summary()));
      QCOMPARE(run.texts(3), QStringList{"The folder " + radio + " is no longer there: synchronization stopped."});
    }

    // A full card gives its own reason, whatever the size of the file that did not fit.
    void fullCardSaysSo()
    {
      if (!mountCard(radio, "64k"))
        QSKIP("No tmpfs can be mounted here");
      // On a card of 64 KiB, in the order of their names: big.wav with 100 KiB cannot fit,
      // filler.wav with 60 does, and small.wav with 8 finds 4 at most. The filler fits just if the
      // partial copy of big.wav was removed first.
      writeBytes(local + "/big.wav", QByteArray(100 * 1024, 'b'));
      writeBytes(local + "/filler.wav", QByteArray(60 * 1024, 'f'));
      writeBytes(local + "/small.wav", QByteArray(8 * 1024, 's'));
      SyncProcess job(local, radio, 2, 0, 0, false);
      SyncRun run;
      run.run(job);
      const QStringList left = entriesOf(radio);
      // Unmounted before the comparisons, as a failed one returns at once and would leave the card
      // mounted.
      pullCard(radio);
      QStringList expected;
      for (const char* name : {"big.wav", "small.wav"})
        expected << QString("Copy failed: '%1/%3' to '%2/%3': No space left on device").arg(local, radio, name);
      QCOMPARE(run.texts(3), expected);
      QCOMPARE(left, QStringList{"filler.wav"});
      QCOMPARE(run.summary(), "Synchronization ended with errors. " + counts(1, 0, 0, 2));
    }

    // Either folder inside the other would copy a folder into itself without end.
    void nestedFoldersRefused_data()
    {
      QTest::addColumn<QString>("first");  // relative to the temporary folder
      QTest::addColumn<QString>("second");
      QTest::addColumn<int>("direction");
      QTest::newRow("radio inside local, to radio") << "local" << "local/R" << 2;
      QTest::newRow("radio inside local, both ways") << "local" << "local/R" << 0;
      QTest::newRow("local inside radio, to local") << "radio/L" << "radio" << 3;
      // alias is a link to local, so the paths do not look nested as text; the links have to be
      // resolved to see it. The next row names one folder in two ways.
      QTest::newRow("through a link") << "alias" << "local/R" << 1;
      QTest::newRow("one folder") << "local" << "alias" << 0;
    }
    void nestedFoldersRefused()
    {
      QFETCH(QString, first);
      QFETCH(QString, second);
      QFETCH(int, direction);
      buildTree(temp->path(), {"local/R/", "local/a.txt=a", "local/d/b.txt=b", "radio/L/c.txt=c", "alias->local"});
      // Taken of the whole temporary tree, as a copy could appear in any part of it.
      const QByteArray before = treeHash(temp->path());
      const QString a = temp->path() + "/" + first;
      const QString b = temp->path() + "/" + second;
      SyncProcess job(a, b, direction, 0, 0, false);
      SyncRun run;
      // Bounds the endless copy into itself, to fail instead of hanging.
      run.onStep = [this](SyncProcess& process, int) {
        if (QFileInfo::exists(local + "/R/R/R/R") || QFileInfo::exists(radio + "/L/L/L/L"))
          process.stop();
      };
      run.run(job);
      // The names are read from the job, since direction 1 exchanges the two folders and the
      // message uses the order the job keeps.
      const QString text = QString("Synchronization failed: the folders %1 and %2 lie one inside the other.")
                             .arg(job.firstFolder(), job.secondFolder());
      QCOMPARE(run.summary(), text);
      QCOMPARE(run.texts(3), QStringList{text});
      QCOMPARE(run.finished, 1);
      QCOMPARE(treeHash(temp->path()), before);
    }

    // A folder the job cannot list is an error that names it; the rest is still synchronised.
    void unreadableFolderNamed()
    {
      buildTree(local, {"locked/a.txt=a", "locked/b.txt=b", "ok.txt=ok"});
      // Without any permission the folder can still be seen from its parent but not listed.
      QVERIFY(QFile::setPermissions(local + "/locked", QFileDevice::Permissions()));
      // Root reads any folder: the job then runs as an ordinary user, owning the test's folders.
      const bool root = ::geteuid() == 0;
      if (root) {
        const uid_t nobody = 65534;
        // All entries are handed over while the process is still root, as an ordinary user may not
        // give files away.
        QDirIterator it(temp->path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QVERIFY(::chown(QFile::encodeName(temp->path()).constData(), nobody, nobody) == 0);
        while (it.hasNext())
          QVERIFY(::chown(QFile::encodeName(it.next()).constData(), nobody, nobody) == 0);
        // Changes just the effective user. The real one stays root, which is what allows the way
        // back after the run.
        if (::seteuid(nobody) != 0)
          QSKIP("The job cannot run as an ordinary user here");
      }
      SyncProcess job(local, radio, 2, 0, 0, false);
      SyncRun run;
      run.run(job);
      // Rights are restored before the comparisons, as a failed one would end the test and leave
      // the following tests running as the ordinary user.
      if (root)
        QVERIFY(::seteuid(0) == 0);
      // Opened again so that the temporary folder can be deleted with its contents.
      QFile::setPermissions(local + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      QCOMPARE(run.texts(3), QStringList{"Could not read directory '" + local + "/locked': Permission denied"});
      // Two created, the folder locked itself and ok.txt, and one error for the listing. The two
      // files inside are not counted, as the job could not see them.
      QCOMPARE(run.summary(), "Synchronization ended with errors. " + counts(2, 0, 0, 1));
      QCOMPARE(readBytes(radio + "/ok.txt"), QByteArray("ok"));
    }

    // A file never replaces a folder, whichever way files are compared: an error naming it.
    void fileWhereAFolderIs_data()
    {
      // Covers the four ways to compare and a test run, as each of them could decide about the
      // entry before noticing that the destination is a folder.
      QTest::addColumn<int>("compareType");
      QTest::addColumn<bool>("dryRun");
      QTest::newRow("newer and different") << 0 << false;
      QTest::newRow("newer") << 1 << false;
      QTest::newRow("different") << 2 << false;
      QTest::newRow("always") << 3 << false;
      QTest::newRow("test run") << 0 << true;
    }
    void fileWhereAFolderIs()
    {
      QFETCH(int, compareType);
      QFETCH(bool, dryRun);
      touch(local + "/clash.wav", "a file", 60);
      // The folder holds a file, so replacing it would lose something, and the listing taken next
      // would show it.
      touch(radio + "/clash.wav/inside.txt", "kept", 5);
      const QByteArray before = treeHash(radio);
      SyncProcess job(local, radio, 2, compareType, 0, dryRun);
      SyncRun run;
      run.run(job);
      QCOMPARE(run.texts(3), QStringList{"Could not delete destination file '" + radio + "/clash.wav': Is a directory"});
      // A test run reports the same error and count as a real one, with its mark in front.
      QCOMPARE(run.summary(), QString(dryRun ? "[TEST RUN] " : "") + "Synchronization ended with errors. " +
                                counts(0, 0, 0, 1));
      QCOMPARE(treeHash(radio), before);
    }

    void namesAreEscaped()
    {
      touch(local + "/<b>x&y</b>.txt", "x", 5);
      SyncProcess job(local, radio, 2, 0, 0, false);
      SyncRun run;
      run.run(job);
      // On disk the name stays as it is; just the log line is escaped, or the tags would be drawn
      // as bold text.
      QVERIFY(QFile::exists(radio + "/<b>x&y</b>.txt"));
      bool seen = false;
      for (const Message& m : run.messages) {
        if (m.text.startsWith("Creating destination file: ")) {
          QCOMPARE(m.text, "Creating destination file: " + radio + "/&lt;b&gt;x&amp;y&lt;/b&gt;.txt");
          seen = true;
        }
      }
      // Without this, a log that lacks the line would pass, as the comparison in the loop would
      // not be reached.
      QVERIFY(seen);
    }
};

// Provides main() with an application object, which the widgets and the event loops need. The
// generated file is included below because the test class is declared in this source file and not
// in a header.
QTEST_MAIN(TestSyncProcess)
#include "tst_syncprocess.moc"
