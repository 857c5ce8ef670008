/*
 * Copies text between the edit and a bound character array. Writing waits for the end of editing,
 * and the panel is told only when the bytes really changed.
 */
#include "autolineedit.h"
#include "genericpanel.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <cstring>

AutoLineEdit::AutoLineEdit(QWidget * parent) :
  QLineEdit(parent),
  field(nullptr),
  panel(nullptr),
  lock(false),
  fieldLength(0)
{
  setValidator(new QRegularExpressionValidator(QRegularExpression("[ A-Za-z0-9_,.\\-]*"), this));
  connect(this, &QLineEdit::editingFinished, this, &AutoLineEdit::onEdited);
}

void AutoLineEdit::setField(char * field, int maxLength, GenericPanel * panel)
{
  this->field = field;
  this->panel = panel;
  // A negative length counts as 0.
  fieldLength = qMax(0, maxLength);
  setMaxLength(fieldLength);
  updateValue();
}

void AutoLineEdit::updateValue()
{
  if (!field)
    return;
  lock = true;
  // Never read past the array, even when it holds no terminating zero.
  setText(QString::fromLatin1(field, int(strnlen(field, size_t(fieldLength)))));
  lock = false;
}

void AutoLineEdit::onEdited()
{
  if (!field || lock)
    return;
  const QByteArray bytes = text().toLatin1().left(fieldLength);
  // Leaving the field unchanged writes nothing.
  if (bytes == QByteArray(field, int(strnlen(field, size_t(fieldLength)))))
    return;
  // Clears the terminator's place too, so the array needs fieldLength + 1 bytes. With length 6,
  // "AB" over "HELLO" leaves no old letters behind.
  memset(field, 0, size_t(fieldLength) + 1);
  memcpy(field, bytes.constData(), size_t(bytes.size()));
  if (panel)
    emit panel->modified();
}
