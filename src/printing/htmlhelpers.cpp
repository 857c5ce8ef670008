/*
 * Builds table cells and rows as HTML strings by plain concatenation. The cell functions share
 * cellContent() for bold and colour, and text passes through unescaped, so callers must escape
 * whatever may contain markup.
 */
#include "htmlhelpers.h"

#include <QtGlobal>

static QString cellContent(const QString& s, const QString& color, bool bold)
{
  QString content = bold ? QString("<b>%1</b>").arg(s) : s;
  // The two-argument arg() fills both markers in one pass, so a "%1" inside the content is not
  // replaced by mistake.
  if (!color.isEmpty())
    content = QString("<font color='%1'>%2</font>").arg(color, content);
  return content;
}

QString doTableCell(const QString& s, unsigned int width, const QString& align, const QString& color, bool bold)
{
  QString result = "<td";
  // A width of 0 leaves the attribute out and 20 gives width='20%'; an empty align is left out
  // too.
  if (width)
    result += QString(" width='%1%'").arg(width);
  if (!align.isEmpty())
    result += QString(" align='%1'").arg(align);
  result += ">" + cellContent(s, color, bold) + "</td>";
  return result;
}

QString doTableRow(const QStringList& strl, unsigned int width, const QString& align, const QString& color, bool bold)
{
  QString result = "<tr>";
  for (const QString& s : strl)
    result += doTableCell(s, width, align, color, bold);
  return result + "</tr>";
}

QString doTableBlankRow()
{
  return "<tr></tr>";
}

QString tdAlign(const QString& s, const QString& align, const QString& color, bool bold)
{
  return "<td align='" + align + "'>" + cellContent(s, color, bold) + "</td>";
}

QString doTC(const QString& s, const QString& color, bool bold)
{
  return tdAlign(s, "center", color, bold);
}

QString doTR(const QString& s, const QString& color, bool bold)
{
  return tdAlign(s, "right", color, bold);
}

QString doTL(const QString& s, const QString& color, bool bold)
{
  return tdAlign(s, "left", color, bold);
}

QString fv(const QString& name, const QString& value, const QString& color)
{
  return "<b>" + name + ": </b><font color='" + color + "'>" + value + "</font><br>";
}

void initPrintingResources()
{
  static bool done = false;
  if (done)
    return;
  // Later calls return at once, so several windows may call this.
  done = true;
  Q_INIT_RESOURCE(plindrake_printing);
}
