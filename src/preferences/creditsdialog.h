#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class Ui_HtmlDialog;

// The contributors window: the built-in contributors text as tables.
class CreditsDialog : public QDialog
{
    Q_OBJECT

  public:
    struct CreditsSection {
      explicit CreditsSection(const QString& title) : title(title) {}
      void addName(const QString& name) { names.append(name); }

      QString title;
      QStringList names;
    };

    explicit CreditsDialog(QWidget* parent = nullptr);
    ~CreditsDialog() override;

    static QList<CreditsSection> readCredits();
    static QList<CreditsSection> parseCredits(const QString& text);
    static QString sectionTitle(const QString& title);
    static QString formatTable(const QString& title, const QStringList& names, int columns);

    // The page as built, before the browser reformats it.
    QString html() const { return page; }

  private:
    Ui_HtmlDialog* ui;
    QString page;
};
