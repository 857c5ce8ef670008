/*
 * Declares a line edit whose text stands for a signed number of seconds. Callers set and read the
 * time as an int, while the range, the two step sizes and the seconds display sit in members that
 * inline getters return and Qt properties expose. Key and wheel events reach the overrides here
 * before the plain line edit.
 */
#pragma once

#include <QLineEdit>

class QRegularExpressionValidator;

// One-line editor of a signed time in seconds, shown as [-]h:mm:ss with a unit hint.
class TimerEdit : public QLineEdit
{
  Q_OBJECT
  Q_PROPERTY(int minimumTime READ minimumTime WRITE setMinimumTime)
  Q_PROPERTY(int maximumTime READ maximumTime WRITE setMaximumTime)
  Q_PROPERTY(bool showSeconds READ showSeconds WRITE setShowSeconds)
  Q_PROPERTY(uint singleStep READ singleStep WRITE setSingleStep)
  Q_PROPERTY(uint pageStep READ pageStep WRITE setPageStep)

  public:
    // The values run from 1 to 4 in the order the parts are written: sign, hours, minutes,
    // seconds.
    enum TimeParts {
      TIMEPART_POL = 1,
      TIMEPART_HRS,
      TIMEPART_MINS,
      TIMEPART_SECS
    };
    Q_ENUM(TimeParts)

    explicit TimerEdit(QWidget * parent = nullptr);

    int timeInSeconds() const;
    int timepart(const QString & text, TimeParts part) const;

    int minimumTime() const { return m_minTime; }
    int maximumTime() const { return m_maxTime; }
    bool showSeconds() const { return m_showSeconds; }
    uint singleStep() const { return m_singleStep; }
    uint pageStep() const { return m_pageStep; }

  public slots:
    void setTime(int seconds);
    // A time as the box writes it, in its format, whether or not it lies in its range.
    QString timeText(int seconds) const;
    void incrDecr(int seconds);
    void setTimeRange(int minSeconds, int maxSeconds);
    void setMinimumTime(int minSeconds);
    void setMaximumTime(int maxSeconds);
    void setShowSeconds(bool showSeconds);
    void setSingleStep(uint step);
    void setPageStep(uint pageStep);

  protected slots:
    void setupFormat();
    void emitValueChanged();
    void textEditedHandler();

  protected:
    void keyPressEvent(QKeyEvent * event) override;
    void wheelEvent(QWheelEvent * event) override;

  private:
    bool m_showSeconds;
    int m_minTime;
    int m_maxTime;
    // Unsigned, whereas incrDecr() takes a signed change: cast to int before negating, since -1u
    // is 4294967295.
    uint m_singleStep;
    uint m_pageStep;
    short m_hourDigits;
    QRegularExpressionValidator * m_validator;
};
