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
    bool saveToFile(const QModelIndexList & cells, const QString & fileName);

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
