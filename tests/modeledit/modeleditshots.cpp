// Writes a picture of every tab of the model editor for one firmware:
//   modeledit_shots FIRMWARE-ID OUTPUT-FOLDER [RADIO-FILE]
// Without a radio file the first model is a new default model.

#include "modeledittestsupport.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  if (argc < 3)
    return 2;
  initAppTestRegistries();
  MdiChild* child = makeDocument(argv[1], {"SHOTS"});
  if (argc > 3 && !child->loadFile(argv[3], false))
    return 3;
  ModelEdit* editor = openEditor(child, 0);
  if (!editor)
    return 4;
  editor->resize(1250, 900);
  QTabWidget* tabs = tabsOf(editor);
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    QApplication::processEvents();
    const QString name = tabs->tabText(i).replace(' ', '_');
    editor->grab().save(QDir(argv[2]).filePath(QString("%1_%2.png").arg(i).arg(name)));
  }
  delete child;
  return 0;
}
