#pragma once

#include <QRegularExpression>
#include <QValidator>
#include <QWidget>

class FilteredTextBuffer;
class SimulatorInterface;
class Ui_DebugOutput;

// The simulator window's debug console: the firmware's trace and the application's messages,
// narrowed by a remembered line filter.
class DebugOutput : public QWidget
{
    Q_OBJECT

  public:
    DebugOutput(QWidget* parent, SimulatorInterface* simulator);
    virtual ~DebugOutput();

    static QRegularExpression makeRegEx(const QString& input, bool* isExlusive = nullptr);

  signals:
    void filterChanged(bool enable, bool exclusive, const QRegularExpression& expr);
    void filterEnabledChanged(bool enabled);

  protected slots:
    void saveState();
    void restoreState();
    void processBytesReceived();
    void onDataBufferOverflow(qlonglong len);
    void onFilterStateChanged();
    void onFilterTextChanged(const QString&);
    void onFilterToggled(bool enable);
    void on_bufferSize_editingFinished();
    void on_actionWordWrap_toggled(bool checked);
    void on_actionClearScr_triggered();
    void on_actionShowFilterHelp_triggered();

  private:
    Ui_DebugOutput* ui;
    SimulatorInterface* m_simulator;
    FilteredTextBuffer* m_dataBufferDevice;
    int m_radioProfileId;
    bool m_filterEnabled;
    bool m_filterExclude;
    bool m_drainPosted = false;  // the next slice of a drain is posted

    static const quint16 m_savedViewStateVersion;
};

// Accepts a filter text that makes a valid expression; anything else may be typed but not committed.
class DebugOutputFilterValidator : public QValidator
{
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override;
};

// Shift+Delete or Shift+Backspace removes the chosen entry of an editable combo box, unless it is a default.
class DeleteComboBoxItemEventFilter : public QObject
{
    Q_OBJECT

  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
