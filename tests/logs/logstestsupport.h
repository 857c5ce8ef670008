#pragma once

// Shared helpers of the log viewer tests: writing logs, opening them in a viewer and
// reaching the viewer's widgets.

#include "logsdialog.h"
#include "shell/shelltestsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTableWidget>

inline bool writeLogFile(const QString & path, const QByteArray & content)
{
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  return file.write(content) == content.size();
}

// A log from a header and its data lines, each ended by a line feed.
inline QByteArray logText(const QString & header, const QStringList & lines)
{
  QByteArray text = header.toUtf8() + '\n';
  for (const QString & line : lines)
    text += line.toUtf8() + '\n';
  return text;
}

struct LogsViewer
{
  LogsDialog dialog;

  template <typename T> T * child(const char * name) { return dialog.findChild<T *>(QLatin1String(name)); }
  QTableWidget * fields() { return child<QTableWidget>("FieldsTW"); }
  QTableView * table() { return child<QTableView>("logTable"); }
  QComboBox * sessions() { return child<QComboBox>("sessions_CB"); }
  QLabel * readout() { return child<QLabel>("labelCursors"); }

  // Opens the log through the open button, the file dialog answered by the script.
  void open(PromptScript & script, const QString & path)
  {
    script.files << path;
    child<QAbstractButton>("fileOpen_BT")->click();
  }

  // Selects the field-list rows of these header texts, in this order.
  void selectFields(const QStringList & names)
  {
    QItemSelectionModel * selection = fields()->selectionModel();
    for (const QString & name : names) {
      const QList<QTableWidgetItem *> found = fields()->findItems(name, Qt::MatchExactly);
      if (!found.isEmpty())
        selection->select(fields()->model()->index(found.first()->row(), 0), QItemSelectionModel::Select);
    }
  }

  QStringList sessionTexts()
  {
    QStringList texts;
    for (int i = 0; i < sessions()->count(); ++i)
      texts << sessions()->itemText(i);
    return texts;
  }
};
