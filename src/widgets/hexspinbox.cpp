/*
 * Lets a spin box take one to eight hexadecimal digits and show its value in capitals, padded to
 * at least four digits.
 */
#include "hexspinbox.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

HexSpinBox::HexSpinBox(QWidget * parent) :
  QSpinBox(parent),
  m_validator(new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f]{1,8}"), this))
{
}

QValidator::State HexSpinBox::validate(QString & text, int & pos) const
{
  return m_validator->validate(text, pos);
}

int HexSpinBox::valueFromText(const QString & text) const
{
  bool ok = false;
  // Read as unsigned so that eight digits fit: FFFFFFFF becomes -1, which textFromValue() prints
  // as FFFFFFFF.
  const uint value = text.toUInt(&ok, 16);
  return ok ? int(value) : 0;
}

QString HexSpinBox::textFromValue(int value) const
{
  return QString::asprintf("%04X", uint(value));
}
