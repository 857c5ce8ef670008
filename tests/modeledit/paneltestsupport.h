#pragma once

// Shared helpers of the model editor panel tests: row widgets by kind, record bytes and
// the message boxes the editors raise.

#include "apptestsupport.h"
#include "generalsettings.h"
#include "modeldata.h"
#include "shellprompts.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QMap>
#include <QMenu>
#include <QTimer>
#include <QList>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <memory>

// The widget of one kind (its object name) on one row ("index" property).
template <class W>
W * rowWidget(QObject * panel, const char * name, int row)
{
  for (W * widget : panel->findChildren<W *>(QLatin1String(name))) {
    const QVariant index = widget->property("index");
    if (index.isValid() && index.toInt() == row)
      return widget;
  }
  return nullptr;
}

// The widgets of these kinds that a row shows, as a space-separated list in the given order.
template <size_t N>
QString shownRowWidgets(QObject * panel, int row, const char * const (&names)[N])
{
  QStringList shown;
  for (const char * name : names) {
    QWidget * widget = rowWidget<QWidget>(panel, name, row);
    if (widget && !widget->isHidden())
      shown << name;
  }
  return shown.join(' ');
}

// The two boards every panel is opened on: a Taranis and a stock 9X.
inline void addBoardRows()
{
  QTest::addColumn<QString>("firmwareId");
  QTest::newRow("X9D+") << "kelvra-x9d+";
  QTest::newRow("9X") << "kelvra-9x";
}

template <class Record>
QByteArray recordBytes(const Record & record)
{
  return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(Record)));
}

// Records every message box instead of showing it; answers with its default or OK.
class MessageCatcher
{
  public:
    MessageCatcher()
    {
      ShellPrompts::setMessageHandler([this](QWidget *, const ShellPrompts::Message & message) {
        messages.append(message);
        if (answer != QMessageBox::NoButton)
          return answer;
        return message.defaultButton != QMessageBox::NoButton ? message.defaultButton : QMessageBox::Ok;
      });
    }
    ~MessageCatcher() { ShellPrompts::setMessageHandler(ShellPrompts::MessageHandler()); }

    QList<ShellPrompts::Message> messages;
    // The button every box is answered with; none: its default, else OK.
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
};

// Opens a row label's context menu, notes which actions are enabled, and triggers
// the one with this text when it is enabled.
inline QMap<QString, bool> chooseFromRowMenu(QWidget * label, const QString & text)
{
  QMap<QString, bool> enabled;
  QTimer::singleShot(0, label, [&enabled, text]() {
    QMenu * menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
      return;
    QAction * chosen = nullptr;
    for (QAction * action : menu->actions()) {
      enabled[action->text()] = action->isEnabled();
      if (action->text() == text && action->isEnabled())
        chosen = action;
    }
    menu->close();
    if (chosen)
      chosen->trigger();
  });
  emit label->customContextMenuRequested(QPoint(1, 1));
  return enabled;
}

// The radio settings and a default model of the current firmware, for one panel test.
struct PanelFixture {
  std::unique_ptr<GeneralSettings> settings;
  std::unique_ptr<ModelData> model;
  Firmware * firmware = nullptr;

  void useBoard(const QString & id)
  {
    firmware = useFirmware(id);
    settings.reset(new GeneralSettings());
    model.reset(new ModelData());
    model->setDefaultValues(0, *settings);
  }
};
