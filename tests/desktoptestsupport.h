#pragma once

// Windows as the X server has them, for tests run on a desktop with a window manager (desktoprun.sh).

#include <QRect>
#include <QString>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

// Where the X server has a window, its window-manager frame included: as a user sees it.
inline QRect onScreen(QWidget * window)
{
  static xcb_connection_t * connection = xcb_connect(nullptr, nullptr);
  const xcb_window_t id = xcb_window_t(window->winId());
  QRect rect;
  if (xcb_get_geometry_reply_t * size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr)) {
    xcb_translate_coordinates_reply_t * corner = xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, id, size->root, 0, 0), nullptr);
    if (corner)
      rect = QRect(corner->dst_x, corner->dst_y, size->width, size->height);
    free(corner);
    free(size);
  }
  static const xcb_atom_t extents = [] {
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t * atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t result = atom ? atom->atom : XCB_ATOM_NONE;
    free(atom);
    return result;
  }();
  if (xcb_get_property_reply_t * frame = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr)) {
    if (xcb_get_property_value_length(frame) == 16) {
      const quint32 * side = static_cast<const quint32 *>(xcb_get_property_value(frame));
      rect.adjust(-int(side[0]), -int(side[2]), int(side[1]), int(side[3]));
    }
    free(frame);
  }
  return rect;
}

// Whether the window manager has framed the window.
inline bool framed(QWidget * window)
{
  return onScreen(window).height() > window->height();
}

inline QString rectText(const QRect & rect)
{
  return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}
