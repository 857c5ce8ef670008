#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// The text fields of the records are fixed-size char arrays; a full one has no terminating NUL.

// Length of the text: up to the first NUL, at most the whole field.
template <size_t N>
inline int fixedFieldLength(const char (&field)[N])
{
  return int(qstrnlen(field, N));
}

// The field's text, read as Latin-1.
template <size_t N>
inline QString fixedFieldText(const char (&field)[N])
{
  return QString::fromLatin1(field, fixedFieldLength(field));
}
