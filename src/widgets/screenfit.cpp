#include "screenfit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
  const char * const watcherName = "screenFitWatcher";

  // Framed by the window manager, or drawing its own frame.
  bool isFramed(const QWidget * window)
  {
    return window && ((window->windowFlags() & Qt::FramelessWindowHint) ||
                      window->frameGeometry().size() != window->size());
  }

  // Moves the window's frame inside the free area of its screen, shrinking it where it is larger.
  void moveInside(QWidget * window)
  {
    const QScreen * screen = window ? window->screen() : nullptr;
    if (!screen)
      return;
    const QRect current = window->frameGeometry();
    const QSize margins = current.size() - window->size();
    const QRect frame = ScreenFit::fitted(screen->availableGeometry(), current, window->minimumSize() + margins);
    if (frame.size() != current.size())
      window->resize(frame.size() - margins);
    if (frame.topLeft() != current.topLeft())
      window->move(frame.topLeft());
  }

  // A window manager frames and places a window only after show() has returned, so a fit made then
  // measures no frame and may be undone by the window manager's own place. This fits a shown window
  // again, by its frame, on every move and resize until a second after it was first exposed, and every
  // 50 ms in that second: the frame, and the window's true place, can become known without an event.
  class FramedFit : public QObject
  {
    public:
      explicit FramedFit(QWidget * window) : QObject(window), m_window(window)
      {
        setObjectName(watcherName);
        window->installEventFilter(this);
        if (QWindow * handle = window->windowHandle())
          handle->installEventFilter(this);
        m_settle.setInterval(50);
        connect(&m_settle, &QTimer::timeout, this, [this]() {
          if (++m_ticks >= 20)
            deleteLater();
          else
            fit();
        });
      }

    protected:
      bool eventFilter(QObject *, QEvent * event) override
      {
        switch (event->type()) {
          case QEvent::Move:
          case QEvent::Resize:
          case QEvent::Expose:
          case QEvent::WindowActivate:
            if (!m_pending) {
              m_pending = true;
              QTimer::singleShot(0, this, [this]() {
                m_pending = false;
                fit();
              });
            }
            break;
          case QEvent::Hide:
            deleteLater();
            break;
          default:
            break;
        }
        return false;
      }

    private:
      void fit()
      {
        const QWindow * handle = m_window->windowHandle();
        if (handle && handle->isExposed() && !m_settle.isActive())
          m_settle.start();
        if (isFramed(m_window))
          moveInside(m_window);
      }

      QWidget * m_window;
      QTimer m_settle;
      int m_ticks = 0;
      bool m_pending = false;
  };
}

QRect ScreenFit::fitted(const QRect & area, const QRect & frame, const QSize & minimum)
{
  QRect result(frame.topLeft(), frame.size().boundedTo(area.size()).expandedTo(minimum));
  if (result.right() > area.right())
    result.moveRight(area.right());
  if (result.bottom() > area.bottom())
    result.moveBottom(area.bottom());
  if (result.left() < area.left())
    result.moveLeft(area.left());
  if (result.top() < area.top())
    result.moveTop(area.top());
  return result;
}

int ScreenFit::titleWidth(const QWidget * window)
{
  // Title bars draw their text bold, with the icon and three buttons beside it.
  QFont font = window->font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 160;
}

void ScreenFit::keepInside(QWidget * window)
{
  if (!window)
    return;
  moveInside(window);
  if (window->isVisible() && !isFramed(window) &&
      !window->findChild<QObject *>(watcherName, Qt::FindDirectChildrenOnly))
    new FramedFit(window);
}

void ScreenFit::keepInsideWhenGrown(QWidget * window, const QResizeEvent * event)
{
  static const char * const pending = "screenFitPending";
  const bool grown =
    event->size().width() > event->oldSize().width() || event->size().height() > event->oldSize().height();
  if (!window || !grown || !window->isVisible() || window->property(pending).toBool())
    return;
  window->setProperty(pending, true);
  QTimer::singleShot(0, window, [window]() {
    window->setProperty(pending, false);
    keepInside(window);
  });
}
