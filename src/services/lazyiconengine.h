#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QSize>
#include <QString>
#include <QVector>

// An icon engine over image files that decodes nothing until the icon is first painted or
// asked for a pixmap; it then answers as an icon made from the same files with addFile().
class LazyIconEngine : public QIconEngine
{
  public:
    struct Entry
    {
      QString fileName;
      QSize size;
      QIcon::Mode mode;
      QIcon::State state;
    };

    LazyIconEngine() = default;
    explicit LazyIconEngine(const QVector<Entry> & entries);

    // The icon of every picture in the file, as QIcon(fileName) makes it, decoded at first use.
    static QIcon icon(const QString & fileName);

    // Files that do not exist are left out, as QIcon::addFile() leaves them out.
    void addFile(const QString & fileName, const QSize & size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap & pixmap, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter * painter, const QRect & rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize & size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize & size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off) const override;
    QString key() const override;
    QIconEngine * clone() const override;
    void virtual_hook(int id, void * data) override;

    bool isDecoded() const { return m_decoded; }
    const QVector<Entry> & entries() const { return m_entries; }

  private:
    QIcon & decoded();

    QVector<Entry> m_entries;
    QIcon m_icon;
    bool m_decoded = false;
};
