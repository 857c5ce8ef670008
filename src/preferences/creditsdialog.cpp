/*
 * Builds the contributors window as one HTML page. The text comes from a built-in resource, is
 * parsed into titled sections, and each section is turned into a three-column table. The
 * constructor runs these steps in order, adds a closing thanks and hands the page to the text
 * browser, keeping a copy of the string it built. The parsing and formatting functions are static
 * and work on their arguments, so they can be used without a window.
 */
#include "creditsdialog.h"

#include "htmldialog.h"
#include "plindrakeicon.h"

#include <QFile>
#include <QTextBrowser>
#include <QTextStream>

static void initCreditsResources()
{
  static bool done = false;
  if (done)
    return;
  // Set so that later calls skip the registration. Q_INIT_RESOURCE must be used outside a
  // namespace, which is why this is a file-level static function.
  done = true;
  Q_INIT_RESOURCE(plindrake_credits);
}

CreditsDialog::CreditsDialog(QWidget* parent) :
  QDialog(parent),
  ui(new Ui_HtmlDialog)
{
  ui->setupUi(this);
  setWindowTitle(tr("Kelvra Contributors"));
  setWindowIcon(PlindrakeIcon("contributors.png"));

  QString str = "<html><head>"
                "<style type=\"text/css\">\n"
                ".normal {font-weight:normal;color:#000000;vertical-align:top;font-size:10px;text-align:left;"
                "font-family:arial,helvetica,sans-serif;}\n"
                ".bold {font-weight:bold;color:#C00000;vertical-align:top;font-size:10px;text-align:left;"
                "font-family:arial,helvetica,sans-serif;}\n"
                ".title {font-weight:bold;color:#000000;font-size:14px;text-align:left;"
                "font-family:arial,helvetica,sans-serif;}\n"
                "</style></head><body class=\"normal\">";
  for (const CreditsSection& section : readCredits())
    str += formatTable(sectionTitle(section.title), section.names, 3);
  str += "<table><tr><td class=\"normal\">&nbsp;</td></tr>  <tr><td class=\"normal\">";
  str += tr("Plindrake stands on the shoulders of the desktop companions written for the radio firmwares it "
            "descends from; our thanks go to their authors, whose ideas shaped this program.");
  str += "<br/></td></tr></table>";
  str += "</body></html>";
  page = str;
  ui->textEditor->setHtml(str);
  ui->textEditor->setOpenExternalLinks(true);
}

CreditsDialog::~CreditsDialog()
{
  // Frees just the struct of pointers; the widgets are children of the dialog and go with it.
  delete ui;
}

QList<CreditsDialog::CreditsSection> CreditsDialog::readCredits()
{
  initCreditsResources();
  QFile file(":/CREDITS.txt");
  // Without the resource the list is empty and the window shows the thanks alone.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return {};
  return parseCredits(QString::fromUtf8(file.readAll()));
}

// A line in brackets opens a section and the lines after it are its names: "[Translators]"
// followed by two lines gives one section with two names. Names ahead of the first heading have no
// section and are dropped.
QList<CreditsDialog::CreditsSection> CreditsDialog::parseCredits(const QString& text)
{
  QList<CreditsSection> sections;
  for (const QString& rawLine : text.split('\n')) {
    const QString line = rawLine.trimmed();
    // Skips blank lines and single characters.
    if (line.size() < 2)
      continue;
    if (line.startsWith('[') && line.endsWith(']'))
      sections.append(CreditsSection(line.mid(1, line.size() - 2)));
    else if (!sections.isEmpty())
      sections.last().addName(line);
  }
  return sections;
}

// The titles are repeated as literals because Qt's translation tools extract literal strings, not
// variables. An unlisted title is shown as "Other contributors".
QString CreditsDialog::sectionTitle(const QString& title)
{
  if (title == "Main developers")
    return tr("Main developers");
  if (title == "Translators")
    return tr("Translators");
  if (title == "Companies and projects who have donated to Kelvra")
    return tr("Companies and projects who have donated to Kelvra");
  if (title == "People who have donated to Kelvra")
    return tr("People who have donated to Kelvra");
  return tr("Other contributors");
}

// The column count must be at least 1, as it divides the width: 3 columns give cells of 33.3333%.
QString CreditsDialog::formatTable(const QString& title, const QStringList& names, int columns)
{
  const float width = 100.0f / float(columns);
  QString str = "<table width=\"100%\" border=0 cellspacing=0 cellpadding=2>"
                "  <tr><td class=\"normal\">&nbsp;</td></tr>"
                "  <tr><td class=\"title\">" +
                title + "</td></tr></table>";
  str += "<table width=\"100%\" border=0 cellspacing=0 cellpadding=2>";
  int column = 0;
  for (const QString& rawName : names) {
    if (column == 0)
      str += "<tr>";
    QString name = rawName.trimmed();
    // Tested before the replacement, since the translated word may no longer contain "monthly".
    const bool monthly = name.contains("monthly");
    name.replace("monthly", tr("monthly"));
    str += QString("<td width=\"%1%\" class=\"%2\">%3</td>")
             .arg(QString::number(double(width), 'g', 6), monthly ? "bold" : "normal", name);
    if (++column == columns) {
      str += "</tr>";
      column = 0;
    }
  }
  // Closes a row that was not filled: seven names in three columns leave a third row with one
  // cell.
  if (column != 0)
    str += "</tr>";
  str += "</table>";
  return str;
}
