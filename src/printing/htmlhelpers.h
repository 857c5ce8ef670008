#pragma once

#include <QString>
#include <QStringList>

// Table cells and rows of the model reports as HTML text (single-quoted attributes,
// font elements for colour).
QString doTableCell(const QString& s, unsigned int width = 0, const QString& align = QString(),
                    const QString& color = QString(), bool bold = false);
QString doTableRow(const QStringList& strl, unsigned int width = 0, const QString& align = QString(),
                   const QString& color = QString(), bool bold = false);
QString doTableBlankRow();
QString tdAlign(const QString& s, const QString& align, const QString& color, bool bold);
QString doTC(const QString& s, const QString& color = QString(), bool bold = false);
QString doTR(const QString& s, const QString& color = QString(), bool bold = false);
QString doTL(const QString& s, const QString& color = QString(), bool bold = false);
QString fv(const QString& name, const QString& value, const QString& color = "green");

// Registers the built-in resources of printing (the default report style sheet).
void initPrintingResources();
