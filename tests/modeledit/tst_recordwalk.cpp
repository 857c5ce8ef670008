// Records decoded from random bytes, walked with the keyboard and the wheel through every page of
// the model editor and of the radio settings editor: nothing a pilot did not type is written.

#include "modeledittestsupport.h"

#include "generaledit.h"
#include "kelvrageneraldata.h"
#include "kelvrainterface.h"
#include "kelvramodeldata.h"
#include "pilotinput.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QRandomGenerator>
#include <QSet>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <memory>

namespace {

QByteArray noise(QRandomGenerator & random, int bits)
{
  QByteArray bytes((bits + 7) / 8, '\0');
  for (char & byte : bytes)
    byte = char(random.bounded(256u));
  return bytes;
}

// A model and radio settings of the board as the codec decodes them from random bytes.
void randomRecords(QRandomGenerator & random, Board::Type board, ModelData & model, GeneralSettings & settings)
{
  const unsigned version = KelvraEepromInterface::getLastDataVersion(board);
  KelvraModelData modelCodec(model, board, version);
  modelCodec.Import(noise(random, modelCodec.size()));
  model.used = true;
  KelvraGeneralData settingsCodec(settings, board, version);
  settingsCodec.Import(noise(random, settingsCodec.size()));
}

bool inside(QWidget * widget, QWidget * page)
{
  return widget && (widget == page || page->isAncestorOf(widget));
}

// Tab from the tab bar into the page and through it, then Shift+Tab back out of it. Returns how
// many of the page's widgets the focus went through.
int tabThrough(QWidget * page)
{
  const int limit = 2 * page->findChildren<QWidget *>().size() + 4;
  int visited = 0;
  for (Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
    QSet<QWidget *> seen;
    for (int presses = 0; presses < limit; presses++) {
      QWidget * focused = QApplication::focusWidget();
      if (!focused)
        return visited;
      if (inside(focused, page) && seen.contains(focused))
        break;
      if (!seen.isEmpty() && !inside(focused, page))
        break;
      if (inside(focused, page))
        seen.insert(focused);
      QTest::keyClick(focused, Qt::Key_Tab, modifier);
    }
    visited += seen.size();
    if (modifier == Qt::NoModifier && !inside(QApplication::focusWidget(), page))
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  }
  return visited;
}

// The wheel turned both ways over every box of the page that has no focus.
void wheelOver(QWidget * page)
{
  QList<QWidget *> boxes;
  for (QWidget * widget : page->findChildren<QWidget *>()) {
    if ((qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget) ||
         qobject_cast<QSlider *>(widget)) && widget->isVisible() && !widget->hasFocus())
      boxes << widget;
  }
  for (QWidget * box : boxes) {
    for (int delta : {120, -120}) {
      const QPointF centre = QRectF(box->rect()).center();
      QWheelEvent wheel(centre, box->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(box, &wheel);
    }
  }
}

// Every page of a window: the tabs turned with Ctrl+PgDown, each page (and each page of a tab
// widget inside it) walked with Tab and Shift+Tab and the wheel. False when the focus never went
// into a page.
bool walkWindow(QWidget * window, QTabWidget * tabs)
{
  int visited = 0;
  if (!activateWindowOf(window))
    return false;
  tabs->setCurrentIndex(0);
  tabs->tabBar()->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < tabs->count(); i++) {
    if (i > 0) {
      QWidget * focused = QApplication::focusWidget();
      QTest::keyClick(focused ? focused : window, Qt::Key_PageDown, Qt::ControlModifier);
      if (tabs->currentIndex() != i)
        tabs->setCurrentIndex(i);  // the page keys have tests of their own
    }
    QWidget * page = tabs->widget(i);
    QList<QTabWidget *> inner;
    for (QTabWidget * pages : page->findChildren<QTabWidget *>()) {
      if (pages->isVisible())
        inner << pages;
    }
    const int turns = inner.isEmpty() ? 1 : inner.first()->count();
    for (int turn = 0; turn < turns; turn++) {
      if (!inner.isEmpty()) {
        QTabBar * bar = inner.first()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(turn).center());
      }
      tabs->tabBar()->setFocus(Qt::TabFocusReason);
      visited += tabThrough(page);
      wheelOver(page);
    }
  }
  return visited > 0;
}

// The box that held the focus before the current one: the one whose edit a focus change finishes.
QPointer<QWidget> & lastFocused()
{
  static QPointer<QWidget> widget;
  return widget;
}

QString nameOf(QWidget * widget)
{
  if (!widget)
    return "(none)";
  QString name = widget->objectName();
  for (QWidget * up = widget->parentWidget(); name.isEmpty() && up; up = up->parentWidget())
    name = up->objectName();
  return QString(widget->metaObject()->className()) + " " + name;
}

// What wrote, at a modified(): the box that held the focus, and where the focus is now.
QString writerName()
{
  return nameOf(lastFocused()) + " (focus now " + nameOf(QApplication::focusWidget()) + ")";
}

}  // namespace

class TestRecordWalk : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
      installGeneralEditLauncher();
      connect(qApp, &QApplication::focusChanged, [](QWidget *, QWidget * now) { lastFocused() = now; });
    }
    void walkWritesNothing_data();
    void walkWritesNothing();
};

void TestRecordWalk::walkWritesNothing_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::newRow("9x") << "kelvra-9x";
  QTest::newRow("sky9x") << "kelvra-sky9x";
  QTest::newRow("x9d+") << "kelvra-x9d+";
  QTest::newRow("x7") << "kelvra-x7";
  QTest::newRow("x12s") << "kelvra-x12s";
}

// Each record is saved and loaded first, so that it holds what a file can hold; then both editors are
// walked, closed, and the document saved again.
void TestRecordWalk::walkWritesNothing()
{
  QFETCH(QString, firmware);
  const QByteArray seed = firmware.toLatin1();
  QRandomGenerator random(qHashBits(seed.constData(), size_t(seed.size())));  // fixed for each board
  // Two records a board: the run stays within a minute in the sanitizer build.
  for (int record = 0; record < 2; record++) {
    QTemporaryDir dir;
    std::unique_ptr<MdiChild> child(makeDocument(firmware, {"WALK"}));
    RadioData & radio = child->getRadioData();
    randomRecords(random, getCurrentFirmware()->getBoard(), radio.models[0], radio.generalSettings);
    // Values the board cannot store are written as its encoding gives them: the pilot says Yes.
    ShellPrompts::setMessageHandler([](QWidget *, const ShellPrompts::Message & message) {
      return message.buttons & QMessageBox::Yes ? QMessageBox::Yes : message.defaultButton;
    });
    const bool written = child->saveFile(dir.filePath("random.kvr"), false);
    answerPromptsWithDefaults();
    QVERIFY(written);
    QVERIFY(child->loadFile(dir.filePath("random.kvr"), false));
    child->setWindowModified(false);
    const QByteArray before = savedBytes(child.get(), dir.filePath("before.kvr"));
    QVERIFY(!before.isEmpty());

    QStringList writers;
    {
      QPointer<ModelEdit> editor = openEditor(child.get(), 0);
      QVERIFY(editor);
      connect(editor, &ModelEdit::modified, [&writers]() { writers << "model: " + writerName(); });
      QVERIFY(walkWindow(editor, tabsOf(editor)));
      editor->close();
      QTRY_VERIFY(editor.isNull());
    }
    {
      child->generalEdit();
      QPointer<GeneralEdit> edit = child->findChild<GeneralEdit *>();
      QVERIFY(edit);
      connect(edit, &GeneralEdit::modified, [&writers]() { writers << "radio: " + writerName(); });
      QVERIFY(walkWindow(edit, edit->findChild<QTabWidget *>("tabWidget")));
      edit->close();
      delete edit.data();
    }
    const QString where = QString("record %1: %2").arg(record).arg(writers.join("; "));
    QVERIFY2(writers.isEmpty(), qPrintable(where));
    QVERIFY2(!child->isWindowModified(), qPrintable(where));
    QVERIFY2(savedBytes(child.get(), dir.filePath("after.kvr")) == before, qPrintable(where));
    child->setWindowModified(false);
  }
}

QTEST_MAIN(TestRecordWalk)
#include "tst_recordwalk.moc"
