// Test-only Qt generic plug-in that drives a real program run (offscreen or under Xvfb):
// it logs every message box and dialog, answers them, presses keys and takes window pictures.
// Load it with QT_PLUGIN_PATH=<folder holding generic/> and QT_QPA_GENERIC_PLUGINS=uiscript.
//   PLINDRAKE_UI_LOG     file that receives one line per box: "box|ICON|TITLE|TEXT" or "dialog|TITLE"
//   PLINDRAKE_UI_DIALOGS "accept" or "reject" for dialogs other than message boxes (default: reject)
//   PLINDRAKE_UI_SCRIPT  steps separated by ";": "wait MS", "key SEQUENCE", "shot FILE.png [OBJECTNAME]", "quit"
//                        (shot takes the active window, or the visible window of that object name),
//                        "await CLASS" (until a window of that class is shown, 30 s at most)
// Keys go to the active window; without a window manager the top-level window is activated first.

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

namespace {
  QWidget * targetWindow()
  {
    if (QWidget * modal = QApplication::activeModalWidget())
      return modal;
    QWidget * active = QApplication::activeWindow();
    if (active && active->isVisible())
      return active;
    QWidget * last = nullptr;
    for (QWidget * widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && !widget->inherits("QMenu") && widget->windowType() != Qt::ToolTip)
        last = widget;
    return last;
  }

  class UiScript : public QObject
  {
    public:
      UiScript()
      {
        m_steps = QString::fromLocal8Bit(qgetenv("PLINDRAKE_UI_SCRIPT")).split(';', Qt::SkipEmptyParts);
        m_log.setFileName(QString::fromLocal8Bit(qgetenv("PLINDRAKE_UI_LOG")));
        if (!m_log.fileName().isEmpty())
          m_log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        m_acceptDialogs = qgetenv("PLINDRAKE_UI_DIALOGS") == "accept";
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this]() { next(); });
      }

    protected:
      bool eventFilter(QObject * object, QEvent * event) override
      {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
          if (QMessageBox * box = qobject_cast<QMessageBox *>(object))
            answer(box, QString("box|%1|%2|%3").arg(int(box->icon())).arg(box->windowTitle(), box->text()));
          else if (QDialog * dialog = qobject_cast<QDialog *>(object))
            answer(dialog, QString("dialog|%1").arg(dialog->windowTitle()));
        }
        return false;
      }

    private:
      void write(const QString & line)
      {
        if (m_log.isOpen()) {
          QTextStream(&m_log) << line << "\n";
          m_log.flush();
        }
      }

      void answer(QDialog * dialog, const QString & line)
      {
        write(line);
        // Only boxes that block the program are answered; a modeless one stays open.
        if (!dialog->isModal() && dialog->windowModality() == Qt::NonModal)
          return;
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(300, this, [this, guard]() {
          if (!guard)
            return;
          if (qobject_cast<QMessageBox *>(guard.data()) || m_acceptDialogs)
            guard->accept();
          else
            guard->reject();
        });
      }

      void next()
      {
        if (m_steps.isEmpty())
          return;
        const QString step = m_steps.takeFirst().trimmed();
        const QString command = step.section(' ', 0, 0);
        const QString argument = step.section(' ', 1);
        int delay = 50;
        if (command == "wait") {
          delay = argument.toInt();
        }
        else if (command == "await") {
          bool shown = false;
          for (QWidget * widget : QApplication::topLevelWidgets())
            shown = shown || (widget->isVisible() && widget->inherits(argument.toLatin1().constData()));
          if (!shown && m_awaited++ < 300) {
            m_steps.prepend(step);
            delay = 100;
          }
          else {
            write(QString("await|%1|%2").arg(argument).arg(shown));
            m_awaited = 0;
          }
        }
        else if (command == "key") {
          if (QWidget * window = targetWindow()) {
            QApplication::setActiveWindow(window);
            const int code = QKeySequence(argument)[0];
            const int key = code & ~int(Qt::KeyboardModifierMask);
            const Qt::KeyboardModifiers modifiers(code & int(Qt::KeyboardModifierMask));
            QWidget * receiver = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            QKeyEvent release(QEvent::KeyRelease, key, modifiers);
            QApplication::sendEvent(receiver, &press);
            QApplication::sendEvent(receiver, &release);
            write("key|" + argument);
          }
        }
        else if (command == "shot") {
          const QString file = argument.section(' ', 0, 0);
          const QString name = argument.section(' ', 1);
          QWidget * window = targetWindow();
          for (QWidget * widget : QApplication::topLevelWidgets())
            if (!name.isEmpty() && widget->objectName() == name && widget->isVisible())
              window = widget;
          if (window)
            write(QString("shot|%1|%2|%3").arg(file).arg(window->grab().save(file)).arg(window->windowTitle()));
        }
        else if (command == "quit") {
          QApplication::closeAllWindows();
          QTimer::singleShot(500, qApp, &QCoreApplication::quit);
          return;
        }
        QTimer::singleShot(delay, this, [this]() { next(); });
      }

      QStringList m_steps;
      QFile m_log;
      bool m_acceptDialogs = false;
      int m_awaited = 0;
  };
}

class UiScriptPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "uiscript.json")

  public:
    QObject * create(const QString & name, const QString &) override
    {
      return name.compare("uiscript", Qt::CaseInsensitive) == 0 ? new UiScript() : nullptr;
    }
};

#include "uiscriptplugin.moc"
