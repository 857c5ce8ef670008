#pragma once

#include <QRect>
#include <QSize>

class QMessageBox;
class QResizeEvent;
class QWidget;

// Top-level windows kept inside the free area of the screen they are on.
namespace ScreenFit {
  // `frame` moved into `area`, made no larger than `area` and no smaller than `minimum`.
  QRect fitted(const QRect & area, const QRect & frame, const QSize & minimum = QSize());
  // Shrinks a shown window whose frame is larger than its screen's free area and moves it inside; a
  // window not yet framed and placed by the window manager is fitted again, by its frame, once it is.
  void keepInside(QWidget * window);
  // From a window's resizeEvent: a shown window that grew is kept inside once the events in hand
  // are handled (its layout or the window system may have made it grow past the edge).
  void keepInsideWhenGrown(QWidget * window, const QResizeEvent * event);
  // The width a window needs to show its whole title beside the title bar's buttons.
  int titleWidth(const QWidget * window);
  // Before a message box is shown: wide enough for its title, and its text scrolls where the whole box
  // would not fit the free area of its screen, so that its buttons stay on the screen.
  void fitMessageBox(QMessageBox * box);
}
