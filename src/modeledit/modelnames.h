#pragma once

#include <QString>

#include <cstddef>
#include <cstring>

class QObject;
class QValidator;

// The names a user types for a model, flight mode, line or input: the allowed
// characters, and their Latin-1 form in a fixed-size NUL-terminated field.
namespace ModelNames
{
  // Accepts any run of spaces, letters, digits, '_', '.', '-' and ','.
  QValidator * validator(QObject * parent);

  // The text of a field, read within the field.
  template <size_t N>
  QString fieldText(const char (&field)[N])
  {
    size_t length = 0;
    while (length < N && field[length])
      length++;
    return QString::fromLatin1(field, int(length));
  }

  // Stores the text cut to maxLength characters (and to the field); true when the field changed.
  template <size_t N>
  bool store(const QString & text, char (&field)[N], int maxLength = int(N) - 1)
  {
    const int limit = qMax(0, qMin(maxLength, int(N) - 1));
    const QString cut = text.left(limit);
    if (cut == fieldText(field))
      return false;
    const QByteArray latin1 = cut.toLatin1();
    std::memset(field, 0, N);
    std::memcpy(field, latin1.constData(), size_t(latin1.size()));
    return true;
  }
}
