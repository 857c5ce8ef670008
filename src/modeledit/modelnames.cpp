/*
 * Supplies the name validator; its pattern accepts an empty text too.
 */
#include "modelnames.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

QValidator * ModelNames::validator(QObject * parent)
{
  return new QRegularExpressionValidator(QRegularExpression("[ A-Za-z0-9_.,-]*"), parent);
}
