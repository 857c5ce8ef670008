// The windows the main window opens beside itself (Compare Models, the log viewer), on a desktop whose
// window manager frames and places them (run by desktoprun.sh).

#include "desktoptestsupport.h"
#include "logsdialog.h"
#include "mainwindow.h"
#include "comparedialog.h"
#include "radiodata.h"
#include "treemodel.h"
#include "mdichild.h"
#include "modeledit/pilotinput.h"
#include "printdialog.h"
#include "shelltestsupport.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextEdit>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include <cstring>

class TestToolWindowsDesktop : public QObject
{
    Q_OBJECT

    PromptScript prompts;  // the start-up notices

    // A drag of models from a document's list, with a few settings of their own.
    static QMimeData* modelsPayload(const QStringList& names)
    {
      RadioData radio;
      radio.models.resize(names.size());
      QVector<int> indexes;
      for (int i = 0; i < names.size(); i++) {
        ModelData& model = radio.models[i];
        model.setDefaultValues(i, radio.generalSettings);
        strncpy(model.name, names[i].toLatin1().constData(), sizeof(model.name) - 1);
        model.timers[0].val = 300 + 60 * i;
        model.timers[0].countdownBeep = unsigned(i);
        indexes << i;
      }
      QByteArray data;
      TreeModel::encodeModelsData(radio, indexes, &data);
      QMimeData* mime = new QMimeData();
      mime->setData(TreeModel::modelsMimeType(), data);
      return mime;
    }

  private slots:
    void initTestCase()
    {
      if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X display with a window manager (desktoprun.sh)");
      initAppTestRegistries();
      g.autoCheckApp(false);
      g.autoCheckFw(false);
      g.newModelAction(0);
      g.showSplash(false);
      g.compareWinGeo(QByteArray());
      installPrintingLaunchers();
      installLogsLaunchers();
      prompts.install();
    }

    void cleanupTestCase()
    {
      prompts.uninstall();
    }

    void opensInsideTheScreen_data()
    {
      QTest::addColumn<QString>("window");
      QTest::addColumn<QRect>("mainWindow");  // where the main window's frame lies
      QTest::addColumn<bool>("twoModels");     // two models dropped on Compare Models once it is open
      for (const char* window : {"Compare Models", "Log Viewer"}) {
        QTest::addRow("%s over a main window filling the screen", window) << window << QRect(0, 0, 1366, 768) << false;
        QTest::addRow("%s over a main window low on the screen", window) << window << QRect(300, 420, 700, 340) << false;
        QTest::addRow("%s over a main window at the left", window) << window << QRect(0, 100, 500, 400) << false;
        QTest::addRow("%s over a main window at the right", window) << window << QRect(700, 100, 666, 500) << false;
      }
      QTest::newRow("Compare Models with two models") << "Compare Models" << QRect(0, 0, 1366, 768) << true;
      QTest::newRow("Compare Models with two models, main window at the right")
        << "Compare Models" << QRect(700, 100, 666, 500) << true;
    }

    // Opened from the main window's menu, as a pilot does, with its default size: its whole frame,
    // title bar included, lies inside the screen once the window manager has placed it.
    void opensInsideTheScreen()
    {
      QFETCH(QString, window);
      QFETCH(QRect, mainWindow);
      QFETCH(bool, twoModels);
      g.compareWinGeo(QByteArray());
      MainWindow main;
      main.show();
      QVERIFY(QTest::qWaitForWindowExposed(&main));
      QTRY_VERIFY(framed(&main));
      const QSize decoration = onScreen(&main).size() - main.size();
      main.resize(mainWindow.size() - decoration);
      main.move(mainWindow.topLeft());
      QTest::qWait(100);
      main.newFile();
      QVERIFY(main.activeMdiChild());

      QAction* action = nullptr;
      for (QAction* candidate : main.findChildren<QAction*>()) {
        if (candidate->text() == (window == "Compare Models" ? "Compare Models..." : "View Log File..."))
          action = candidate;
      }
      QVERIFY(action);
      QVERIFY(action->isEnabled());
      QVERIFY(!action->shortcut().isEmpty());
      QVERIFY(activateWindowOf(&main));
      QTest::keySequence(&main, action->shortcut());
      const char* className = window == "Compare Models" ? "CompareDialog" : "LogsDialog";
      auto find = [&]() -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets()) {
          if (top->isVisible() && top->inherits(className))
            return top;
        }
        return nullptr;
      };
      QWidget* opened = nullptr;
      QTRY_VERIFY((opened = find()) != nullptr);
      QPointer<QWidget> shown = opened;
      QVERIFY(QTest::qWaitForWindowExposed(opened));
      QTRY_VERIFY2(framed(opened), "never framed");
      const QRect area = opened->screen()->availableGeometry();
      // Past the window manager's own placing, and kept there.
      QTest::qWait(1200);
      QTRY_VERIFY2(area.contains(onScreen(opened)), qPrintable(rectText(onScreen(opened))));
      if (twoModels) {
        // Both models whole at the window's default size: no column is cut by the view.
        QScopedPointer<QMimeData> payload(modelsPayload({"GLIDER", "TRAINER"}));
        const QPoint at = opened->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, payload.data(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(opened, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, payload.data(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(opened, &drop);
        QCOMPARE(qobject_cast<CompareDialog*>(opened)->modelCount(), 2);
        QTextEdit* report = opened->findChild<QTextEdit*>("textEdit");
        QTRY_COMPARE(report->horizontalScrollBar()->maximum(), 0);
        QTest::qWait(1200);
        QTRY_VERIFY2(area.contains(onScreen(opened)), qPrintable(rectText(onScreen(opened))));
        QCOMPARE(report->horizontalScrollBar()->maximum(), 0);
      }
      opened->close();
      QTRY_VERIFY(shown.isNull());
      main.activeMdiChild()->setWindowModified(false);
      QVERIFY(main.close());
    }
};

QTEST_MAIN(TestToolWindowsDesktop)
#include "tst_toolwindowsdesktop.moc"
