#pragma once

#include <QModelIndexList>
#include <QTableView>

// A table view whose selection (or whole content) can be copied or saved as
// delimited text or as an HTML table.
class ExportableTableView : public QTableView
{
  Q_OBJECT

  public:
    explicit ExportableTableView(QWidget * parent = nullptr);

    static QString getDefaultHtmlTemplate();
    void setHtmlTemplate(const QString & htmlTemplate);

    QString toPlainText(const QModelIndexList & cells, const QString & delim) const;
    QString toHtml(const QModelIndexList & cells) const;
    // Asks for a name when `fileName` is empty; a file that can't be written gives false and, in
    // `error`, a text naming it and the reason (a cancelled dialog leaves `error` empty).
    bool saveToFile(const QModelIndexList & cells, const QString & fileName, QString * error = nullptr);

    QSize sizeHint() const override;

  public slots:
    void copyText(const QString & delim = QString("\t"));
    void copyHtml();
    void copy();
    void save();
    QModelIndexList getSelectedOrAll();

  protected slots:
    void onCustomContextMenuRequested(const QPoint & pos);

  private:
    QString m_htmlTemplate;
};
