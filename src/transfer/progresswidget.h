#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QTextEdit;

// Info line, progress bar, "Show Details" check box and the log of one long radio operation.
class ProgressWidget : public QWidget
{
    Q_OBJECT

  public:
    explicit ProgressWidget(QWidget* parent);

    void forceOpen();
    void setProgressColor(const QColor& color);
    void addText(const QString& text, bool richText = false);
    void addHtml(const QString& html);
    void addSeparator();
    QString getText() const;
    bool isEmpty() const;
    int maximum() const;
    int value() const;
    QString info() const;
    // The width the info line takes on one line; 0 without one.
    int infoLineWidth() const;
    void lock(bool lock);
    void stop();

  public slots:
    void setInfo(const QString& text);
    void setMaximum(int value);
    void setValue(int value);
    void addMessage(const QString& text, const int& type);
    void on_checkBox_toggled(bool checked);
    void shrink();

  signals:
    void detailsToggled();
    void infoChanged();
    void locked(bool);
    void stopped();

  private:
    QLabel* infoLabel;
    QProgressBar* progressBar;
    QCheckBox* checkBox;
    QTextEdit* textEdit;
};
