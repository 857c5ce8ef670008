#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QPainter;

// The simulated radio's display: a copy of the plug-in's frame buffer, painted in its pixel format.
class LcdWidget : public QWidget
{
  public:
    explicit LcdWidget(QWidget * parent = nullptr);
    ~LcdWidget() override;

    void setData(unsigned char * buf, int width, int height, int depth = 1);
    void setBackgroundColor(const QColor & color) { m_bgColor = color; }
    void onLcdChanged(bool light);
    void makeScreenshot(const QString & fileName);
    void doPaint(QPainter & p);

    int lcdSize() const { return m_lcdSize; }
    QColor unlitColor() const { return m_unlitColor; }

  protected:
    void paintEvent(QPaintEvent * event) override;

  private:
    unsigned char * m_lcdBuf = nullptr;
    unsigned char * m_lcdCopy = nullptr;
    int m_lcdWidth = 0;
    int m_lcdHeight = 0;
    int m_lcdDepth = 0;
    int m_lcdSize = 0;
    bool m_lightEnable = false;
    QColor m_bgColor;
    QColor m_unlitColor;
    QElapsedTimer m_redrawTimer;
    // Paints a change that arrived too soon after the last repaint.
    QTimer m_pendingRedraw;
};
