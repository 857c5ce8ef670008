// The windows bound to a model of a document (its editor, its print window, the simulator
// started from it, Compare Models) while the document moves, replaces or reallocates its models.

#include "shelltestsupport.h"

#include "../modeledit/modeledittestsupport.h"
#include "../modeledit/pilotinput.h"
#include "wizarddialog.h"

#include <QMdiArea>
#include <QPointer>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTreeView>

class TestBoundWindows : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
      installModelEditLaunchers();
      installModelWizardLauncher();
    }

    void cancelledWizardKeepsEditorOnItsModel()
    {
      const int action = g.newModelAction();
      const auto restore = qScopeGuard([&]() { g.newModelAction(action); });
      g.newModelAction(0);
      QMdiArea area;
      area.resize(1000, 700);
      MdiChild* child = makeDocument("kelvra-x9d+", {"ALPHA", "BRAVO"});
      g.newModelAction(1);
      area.addSubWindow(child);
      area.show();
      QVERIFY(activateWindowOf(&area));
      QTreeView* list = child->findChild<QTreeView*>("modelsList");
      list->setFocus();
      QVERIFY(child->setSelectedModel(0));
      QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, Qt::Key_Up);
      QTest::keyClick(list, Qt::Key_Return);
      QPointer<ModelEdit> editor = editorOf(child, 0);
      QVERIFY(editor);
      QVERIFY(activateWindowOf(&area));
      onNextModal([](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
      QTest::keyClick(list, Qt::Key_A, Qt::AltModifier);
      QVERIFY(editor && editor->isVisible());
      QCOMPARE(nameBoxOf(editor)->text(), QString("ALPHA"));
      child->setWindowModified(false);
      delete child;
    }

  private:
    static QLineEdit* nameBoxOf(ModelEdit* editor)
    {
      GenericPanel* setup = showTab<GenericPanel>(editor, "Setup");
      return setup ? setup->findChild<QLineEdit*>("name") : nullptr;
    }
};

QTEST_MAIN(TestBoundWindows)
#include "tst_boundwindows.moc"
