/*
 * Moves byte arrays to and from the system clipboard under a MIME type; the record templates of
 * the header are built on these functions.
 */
#include "recordclipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace RecordClipboard {

  void setPayload(const QString & mimeType, const QByteArray & payload)
  {
    QMimeData * mimeData = new QMimeData;  // the clipboard takes ownership
    mimeData->setData(mimeType, payload);
    QApplication::clipboard()->setMimeData(mimeData, QClipboard::Clipboard);
  }

  QByteArray payload(const QString & mimeType, int size)
  {
    const QMimeData * mimeData = QApplication::clipboard()->mimeData();
    if (!mimeData || !mimeData->hasFormat(mimeType))
      return QByteArray();
    const QByteArray data = mimeData->data(mimeType);
    // The exact size matters because paste() copies that many bytes over a record; a shorter array
    // would be read past its end.
    return data.size() == size ? data : QByteArray();
  }

  bool hasPayload(const QString & mimeType, int size)
  {
    return !payload(mimeType, size).isEmpty();
  }

}  // namespace RecordClipboard
