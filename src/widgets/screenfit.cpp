#include "screenfit.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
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

  // A window manager frames and places a window only after show() has returned, however late on a
  // loaded machine, so a fit made then measures no frame and may be undone by the window manager's own
  // place. This fits a shown window again, by its frame, on every move and resize and every 50 ms until
  // it has been framed for a second: the frame, and the window's true place, can become known without
  // an event. A move after that second is the pilot's.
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
          fit();
          // A window left without a frame (no window manager yet) is looked at less and less often.
          if (!m_framedSince.isValid())
            m_settle.setInterval(qMin(2 * m_settle.interval(), 1000));
        });
        m_settle.start();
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
        if (!isFramed(m_window))
          return;
        moveInside(m_window);
        if (!m_framedSince.isValid()) {
          m_framedSince.start();
          m_settle.setInterval(50);
        }
        else if (++m_framedFits >= 20 && m_framedSince.hasExpired(1000))
          deleteLater();
      }

      QWidget * m_window;
      QTimer m_settle;
      QElapsedTimer m_framedSince;
      int m_framedFits = 0;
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

void ScreenFit::fitMessageBox(QMessageBox * box)
{
  if (!box || box->property("screenFitted").toBool())
    return;
  auto * grid = qobject_cast<QGridLayout *>(box->layout());
  const QScreen * screen = box->parentWidget() ? box->parentWidget()->screen() : box->screen();
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  auto * label = box->findChild<QLabel *>("qt_msgbox_label");
  if (!grid || !screen || !label)
    return;
  box->setProperty("screenFitted", true);
  const QRect area = screen->availableGeometry();
  // The box's frame, buttons, icon and margins take about this much beside and below the text.
  const int style = box->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 16;
  const int maxWidth = area.width() - 2 * style;
  const int titleRoom = qMin(titleWidth(box), maxWidth);
  grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());

  const QSize text = label->sizeHint();
  const int buttons = 3 * box->fontMetrics().height() + 2 * style;
  const int maxHeight = area.height() - buttons;
  if (text.height() <= maxHeight && text.width() <= maxWidth)
    return;
  const int index = grid->indexOf(label);
  int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
  grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
  grid->removeWidget(label);
  auto * scroll = new QScrollArea(box);
  scroll->setObjectName("messageScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(label);
  scroll->setWidgetResizable(true);
  const int bar = scroll->verticalScrollBar()->sizeHint().width();
  scroll->setMinimumSize(qMin(text.width() + bar + 2, maxWidth), qMin(text.height() + bar + 2, maxHeight));
  scroll->setMaximumSize(maxWidth, maxHeight);
  grid->addWidget(scroll, row, column, rowSpan, columnSpan);
}
