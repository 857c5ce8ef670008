#pragma once

#include <QLabel>

class QDialog;

// One cell of the start-screen library: a picture with its index in the list.
class splashLabel : public QLabel
{
    Q_OBJECT

  public:
    explicit splashLabel(QDialog* parent = nullptr);

    virtual void setId(int value) { id = value; }
    virtual int getId() { return id; }

  signals:
    void buttonPressed(int button);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int id = -1;
};
