#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>
#include <type_traits>

// Editor rows travel through the clipboard as the raw in-memory image of one
// fixed-size record, between instances of the same build. A payload of any
// other size is not a record of that kind and is refused.
namespace RecordClipboard {

  void setPayload(const QString & mimeType, const QByteArray & payload);
  // The clipboard's payload under the MIME type when it is exactly `size` bytes, else empty.
  QByteArray payload(const QString & mimeType, int size);
  bool hasPayload(const QString & mimeType, int size);

  template <class Record>
  void copy(const QString & mimeType, const Record & record)
  {
    static_assert(std::is_trivially_copyable<Record>::value, "records travel as plain bytes");
    setPayload(mimeType, QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(Record))));
  }

  template <class Record>
  bool has(const QString & mimeType)
  {
    return hasPayload(mimeType, int(sizeof(Record)));
  }

  // Overwrites the record with the clipboard's one; false (record untouched) when there is none.
  template <class Record>
  bool paste(const QString & mimeType, Record & record)
  {
    static_assert(std::is_trivially_copyable<Record>::value, "records travel as plain bytes");
    const QByteArray data = payload(mimeType, int(sizeof(Record)));
    if (data.isEmpty())
      return false;
    std::memcpy(static_cast<void *>(&record), data.constData(), sizeof(Record));
    return true;
  }

  // Terminates a pasted text field inside its array.
  template <size_t N>
  void terminate(char (&text)[N])
  {
    text[N - 1] = '\0';
  }

}  // namespace RecordClipboard
