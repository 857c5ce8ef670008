/*
 * Separates a state change from its full report: toggle() changes the state and emits toggled,
 * while trigger() also emits triggered and, on activation, both pushed signals. The state, the key
 * list and the watched widget are held together, so a key area and keyboard keys can share one
 * action.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

// One radio key or face function, bound to a key index and to keyboard keys
// pressed in the widget whose key events it filters.
class RadioUiAction : public QObject
{
    Q_OBJECT

  public:
    RadioUiAction(int index = -1, int key = 0, const QString & text = QString(), const QString & descript = QString(),
                  QWidget * parent = nullptr);
    RadioUiAction(int index, QList<int> keys, const QString & text = QString(), const QString & descript = QString(),
                  QWidget * parent = nullptr);

    void addKey(const int & key);
    void addKeys(const QList<int> & keys);
    void addShortcut();
    void setParent(QObject * parent);
    void setText(const QString & text, const QString & descript = QString());
    void setDescription(const QString & description);

    QString getText() const { return m_text; }
    QString getDescription() const { return m_description; }
    int getIndex() const { return m_index; }
    bool isActive() const { return m_active; }
    const QList<int> & keys() const { return m_keys; }

  public slots:
    bool toggle(bool active);
    // Does not flip the state: it sets it to active, and a second call returns false.
    bool toggle() { return toggle(true); }
    void trigger(bool active);
    void trigger() { trigger(true); }

  signals:
    void toggled(int index, bool active);
    void triggered(int index, bool active);
    void pushed(int index);
    void pushed();

  protected:
    bool eventFilter(QObject * obj, QEvent * event) override;

  private:
    // A negative index is not copied to the RadioWidget that takes the action.
    int m_index;
    bool m_active = false;
    QList<int> m_keys;
    QString m_text;
    QString m_description;
    // The widget whose key events are filtered; setParent(nullptr) leaves it in place.
    QWidget * m_parent = nullptr;
};
