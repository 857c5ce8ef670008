/*
 * Pairs a polygon and an image string with an action, so that a point can be matched to a key and
 * the key shown as pressed.
 */
#pragma once

#include "radiowidget.h"

#include <QPolygon>

// One clickable key area of a face picture, driven by its action.
class RadioKeyWidget : public RadioWidget
{
    Q_OBJECT

  public:
    RadioKeyWidget(const QPolygon & polygon, const QString & image, RadioUiAction * action = nullptr,
                   QWidget * parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    int getValue() const override;
    void setAction(RadioUiAction * action) override;
    void press();
    void release();
    void toggle(bool down);
    bool contains(const QPoint & point) const { return m_polygon.containsPoint(point, Qt::OddEvenFill); }
    QPolygon polygon() const { return m_polygon; }
    QString image() const { return m_image; }

  signals:
    // Carries the key's image string on activation and an empty string when the action is
    // released.
    void imageChanged(QString image);

  protected slots:
    void onActionToggled(int index, bool active) override;

  private:
    QPolygon m_polygon;
    QString m_image;
};
