/*
 * Edits a time as masked text and converts it to and from seconds. The range and the seconds
 * option decide which fields exist; setupFormat() turns them into an input mask and a matching
 * expression, which also serves to read the text back. Keys and wheel go through timeInSeconds(),
 * setTime() and emitValueChanged(), so they reach listeners by the same signal as typing.
 */
#include "timeredit.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QWheelEvent>
#include <cmath>

// The default maximum of 86399 is 23:59:59, hence two hour digits. setupFormat() reads these
// members, so they are set first.
TimerEdit::TimerEdit(QWidget * parent) :
  QLineEdit(parent),
  m_showSeconds(true),
  m_minTime(0),
  m_maxTime(86399),
  m_singleStep(1),
  m_pageStep(60),
  m_hourDigits(2),
  m_validator(new QRegularExpressionValidator(this))
{
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  setupFormat();
  setToolTip(tr("Use mouse scroll or UP/DOWN arrow keys to change time in small steps.\n"
                "CTRL + scroll or PAGE UP/DOWN keys to change time in larger steps."));
  connect(this, &QLineEdit::textEdited, this, &TimerEdit::textEditedHandler);
}

// Expression, mask and unit hint grow together and must keep the same fields. By default the field
// reads like 00:00:00 [hh:mm:ss].
void TimerEdit::setupFormat()
{
  const QString h = tr("h");
  const QString m = tr("m");
  const QString s = tr("s");

  QString expr = "(?<mins>[0-5][0-9])";
  QString mask = "99";
  // The unit letters are escaped because some letters, such as h, are placeholders in an input
  // mask.
  QString units = "\\" + m + "\\" + m;

  if (m_hourDigits > 0) {
    expr.prepend("(?<hrs>[0-9]*[0-9]):");
    mask.prepend(":");
    units.prepend(":");
    for (int i = 0; i < m_hourDigits; ++i) {
      mask.prepend("9");
      units.prepend("\\" + h);
    }
  }
  if (m_showSeconds) {
    expr.append(":(?<secs>[0-5][0-9])");
    mask.append(":99");
    units.append(":\\" + s + "\\" + s);
  }
  if (m_minTime < 0) {
    expr.prepend("(?<pol>-|\\+|\\s)?");
    mask.prepend("#");
  }
  expr.prepend("^");
  // The unit hint is part of the masked text, so the expression has to accept it after the digits.
  expr.append("\\s?\\[[^\\]]+\\]$");
  mask.append(" \\[" + units + "\\]");

  m_validator->setRegularExpression(QRegularExpression(expr));
  setInputMask(mask);
  setValidator(m_validator);
}

void TimerEdit::setTime(int seconds)
{
  int value = seconds;
  if (value > m_maxTime)
    value = m_maxTime;
  else if (value < m_minTime)
    value = m_minTime;

  const QString text = timeText(value);
  if (text != this->text())
    setText(text);
}

// 3725 becomes 01:02:05. Where negative times are allowed, a blank fills the sign place of other
// values, so the digits stay aligned with the mask.
QString TimerEdit::timeText(int seconds) const
{
  const int absValue = std::abs(seconds);
  const int secs = absValue % 60;
  const int mins = (absValue / 60) % 60;
  const int hrs = absValue / 3600;

  QString text = QString("%1").arg(mins, 2, 10, QChar('0'));
  if (m_hourDigits > 0)
    text.prepend(QString("%1:").arg(hrs, m_hourDigits, 10, QChar('0')));
  if (m_showSeconds)
    text.append(QString(":%1").arg(secs, 2, 10, QChar('0')));
  if (m_minTime < 0 || seconds < 0)
    text.prepend(seconds < 0 ? "-" : " ");
  return text;
}

int TimerEdit::timepart(const QString & text, TimeParts part) const
{
  const QRegularExpressionMatch match = m_validator->regularExpression().match(text);
  if (!match.hasMatch())
    return 0;

  // A field left out of the expression captures nothing, which reads as 0, or as plus for the
  // sign.
  switch (part) {
    case TIMEPART_POL:
      return match.captured("pol") == "-" ? -1 : 1;
    case TIMEPART_HRS:
      return match.captured("hrs").toInt();
    case TIMEPART_MINS:
      return match.captured("mins").toInt();
    case TIMEPART_SECS:
      return match.captured("secs").toInt();
  }
  return 0;
}

int TimerEdit::timeInSeconds() const
{
  const QString current = text();
  if (!m_validator->regularExpression().match(current).hasMatch())
    return 0;
  // -01:02:05 gives (3600 + 120 + 5) * -1 = -3725.
  return (timepart(current, TIMEPART_HRS) * 3600 + timepart(current, TIMEPART_MINS) * 60 +
          timepart(current, TIMEPART_SECS)) * timepart(current, TIMEPART_POL);
}

void TimerEdit::incrDecr(int seconds)
{
  if (!seconds)
    return;
  const int current = timeInSeconds();
  // Widen before adding so a large step cannot overflow.
  const qint64 wanted = qBound<qint64>(m_minTime, qint64(current) + seconds, m_maxTime);
  // At a limit nothing changes and nothing is emitted; 86390 plus 60 stops at 86399 in the default
  // range.
  if (wanted != current) {
    setTime(int(wanted));
    emitValueChanged();
  }
}

void TimerEdit::setTimeRange(int minSeconds, int maxSeconds)
{
  if (minSeconds > maxSeconds || (minSeconds == m_minTime && maxSeconds == m_maxTime))
    return;

  short digits = 0;
  // 86399 holds 23 full hours and needs 2 digits, 360000 holds 100 and needs 3. Below one hour the
  // hour field is dropped, which also keeps zero out of the logarithm.
  if (maxSeconds >= 3600)
    digits = short(1 + std::floor(std::log10(float(maxSeconds / 3600))));

  // Compared before the members are overwritten, as the old limits tell whether the sign place
  // appears or goes.
  const bool rebuild = digits != m_hourDigits || ((minSeconds < 0) != (m_minTime < 0));
  m_minTime = minSeconds;
  m_maxTime = maxSeconds;
  m_hourDigits = digits;
  if (rebuild)
    setupFormat();
}

void TimerEdit::setMinimumTime(int minSeconds)
{
  // A minimum above the current maximum pulls the maximum up with it, since setTimeRange() ignores
  // a reversed range.
  setTimeRange(minSeconds, qMax(minSeconds, m_maxTime));
}

void TimerEdit::setMaximumTime(int maxSeconds)
{
  setTimeRange(qMin(m_minTime, maxSeconds), maxSeconds);
}

void TimerEdit::setShowSeconds(bool showSeconds)
{
  if (showSeconds == m_showSeconds)
    return;
  m_showSeconds = showSeconds;
  setupFormat();
}

void TimerEdit::setSingleStep(uint step)
{
  m_singleStep = step;
}

void TimerEdit::setPageStep(uint pageStep)
{
  m_pageStep = pageStep;
}

void TimerEdit::emitValueChanged()
{
  // setText() does not emit textEdited, so it is sent by hand; textEditedHandler() runs on it too.
  emit textEdited(text());
}

void TimerEdit::textEditedHandler()
{
  const int seconds = timeInSeconds();
  if (seconds < m_minTime) {
    setTime(m_minTime);
    emitValueChanged();
  }
  else if (seconds > m_maxTime) {
    setTime(m_maxTime);
    emitValueChanged();
  }
}

void TimerEdit::keyPressEvent(QKeyEvent * event)
{
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Equal:
      if (m_minTime < 0) {
        // Each of the three keys flips the sign, and setTime() bounds the result: with a minimum
        // of -60, 1800 becomes -60.
        setTime(-timeInSeconds());
        emitValueChanged();
      }
      event->accept();
      return;
    case Qt::Key_Up:
      incrDecr(int(m_singleStep));
      return;
    case Qt::Key_Down:
      // Cast before negating, because minus on a uint wraps round to a large positive number.
      incrDecr(-int(m_singleStep));
      return;
    case Qt::Key_PageUp:
      incrDecr(int(m_pageStep));
      return;
    case Qt::Key_PageDown:
      incrDecr(-int(m_pageStep));
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

void TimerEdit::wheelEvent(QWheelEvent * event)
{
  if (event->angleDelta().isNull()) {
    event->ignore();
    return;
  }
  // One wheel notch reports 120, so 240 moves two steps up and -120 one step down.
  const int notches = event->angleDelta().y() / 120;
  const uint step = (event->modifiers() & Qt::ControlModifier) ? m_pageStep : m_singleStep;
  incrDecr(int(step) * notches);
  event->accept();
}
