/*
 * Declares a panel that keeps a list of key areas and finds the one under the mouse. Areas are
 * tested in the order in which addArea was called, so overlapping areas must be added with the
 * preferred one first.
 */
#pragma once

#include <QList>
#include <QWidget>

class RadioKeyWidget;
class RadioUiAction;

// A key panel of a face picture: its background shows the pressed key's picture.
class ButtonsWidget : public QWidget
{
    Q_OBJECT

  public:
    explicit ButtonsWidget(QWidget * parent = nullptr);

    RadioKeyWidget * addArea(const QPolygon & polygon, const char * image, RadioUiAction * action = nullptr);
    RadioKeyWidget * addArea(const QRect & rect, const char * image, RadioUiAction * action = nullptr);
    // The base function is not virtual, so a call through a QWidget pointer bypasses this one and
    // leaves m_styleSheet unchanged.
    virtual void setStyleSheet(const QString & sheet);
    const QList<RadioKeyWidget *> & areas() const { return m_areas; }

  public slots:
    // Takes a file name within the simulator image folder; an empty name brings back the panel's
    // own sheet.
    void setBitmap(QString image);

  protected:
    void mousePressEvent(QMouseEvent * event) override;
    void mouseReleaseEvent(QMouseEvent * event) override;
    void paintEvent(QPaintEvent * event) override;
    void onMouseButtonEvent(bool press, QMouseEvent * event);

  private:
    QList<RadioKeyWidget *> m_areas;
    QString m_styleSheet;
};
