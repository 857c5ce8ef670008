/*
 * Turns one model's settings into short texts and HTML fragments that a report can place in its
 * tables. A ModelPrinter keeps pointers to the firmware, the general settings and the model. Its
 * methods take an index or an item, read the model through those pointers and return a QString.
 * The protected-by-firmware parts of a text depend on capability(), so the same model can read
 * differently under another firmware. Methods that need nothing but their argument are static and
 * can be called without a printer. CurveImage stands apart and offers a finished drawing as a
 * QImage.
 */
#pragma once

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QString>
#include <QStringList>

class Firmware;
class GeneralSettings;
class ModelData;
class TimerData;
class ExpoData;
class MixData;
class CurveData;
class RawSwitch;
class QColor;
class QTextDocument;

// The 201 x 201 pixel canvas on which one curve is drawn for a report.
class CurveImage
{
  public:
    CurveImage();
    ~CurveImage();
    // Copying is ruled out because a QPainter can't be copied and stays tied to the one device it
    // paints on.
    CurveImage(const CurveImage&) = delete;
    CurveImage& operator=(const CurveImage&) = delete;

    void drawCurve(const CurveData& curve, const QColor& color);
    // Returns a reference to the member, so it is valid only while this CurveImage lives; copy the
    // QImage to keep it longer.
    const QImage& get() const { return image; }

  private:
    int size;
    QImage image;
    // Declared after image so that it is destroyed first: a painter must not outlive the device it
    // paints on. Keep this order.
    QPainter painter;
};

// Short texts and rich-text fragments of one model's items. Data-derived names
// (model, flight-mode, input, sensor, channel, file names) come out HTML-escaped.
class ModelPrinter : public QObject
{
    Q_OBJECT

  public:
    // Chooses the word pair for printBoolean(). The telemetry texts use the short BOOL_TEXT_Y in
    // narrow columns and BOOL_TEXT_YES or BOOL_TEXT_ENABLE for settings that stand alone.
    enum BoolTextStyle {
      BOOL_TEXT_ENABLE = 1,
      BOOL_TEXT_TRUE = 2,
      BOOL_TEXT_YES = 3,
      BOOL_TEXT_Y = 4,
      BOOL_TEXT_ON = 5,
    };

    // Each value is a single bit, so the two can be combined in the unsigned flags argument of
    // printTimeValue().
    enum TimeValueFlags {
      TIME_VALUE_WITH_HOURS = 1,
      TIME_VALUE_FORCE_HOURS = 2,
    };

    ModelPrinter(Firmware* firmware, const GeneralSettings& generalSettings, const ModelData& model);
    ~ModelPrinter() override;

    // Common helpers
    static QString printLabelValue(const QString& label, const QString& value, bool separator = false);
    static QString printLabelValues(const QString& label, const QStringList& values, bool separator = false);
    static QString printBoolean(bool value, int style);
    static QString printTimeValue(int value, unsigned flags);
    QString printChannelName(int channel);
    QString printFlightModeName(int mode);
    QString printFlightModeSwitch(const RawSwitch& sw);

    // Setup
    // Empty when the size isn't known.
    QString printEEpromSize();
    QString printSettingsOther();
    QString printSettingsTrim();
    QString printTrimIncrementMode();
    QString printTrimsDisplayMode();
    QString printThrottle();
    QString printThrottleSource(int source);
    QString printCenterBeep();
    QString printSwitchWarnings();
    QString printPotWarnings();
    QString printPotsWarningMode();

    // Timers
    QString printTimer(int index);
    QString printTimer(const TimerData& timer);
    QString printTimerName(int index);
    QString printTimerTimeValue(unsigned value);
    QString printTimerMinuteBeep(bool value);
    QString printTimerCountdownBeep(unsigned value);
    QString printTimerPersistent(unsigned value);
    QString printTimerMode(int index);

    // RF modules and trainer port
    QString printModule(int index);
    QString printModuleType(int index);
    QString printTrainerMode();
    static QString printPPMFrameLength(int value);
    static QString printPxxPower(int index);
    QString printFailsafe(int index);
    static QString printFailsafeValue(int value);
    static QString printFailsafeMode(unsigned mode);

    // Helicopter
    QString printHeliSwashType();

    // Flight modes and their values
    QString printTrim(int mode, int trim);
    QString printGlobalVar(int mode, int gvar);
    QString printRotaryEncoder(int mode, int encoder);

    // Global-variable definitions
    QString printGlobalVarName(int gvar);
    QString printGlobalVarUnit(int gvar);
    QString printGlobalVarPrec(int gvar);
    QString printGlobalVarMin(int gvar);
    QString printGlobalVarMax(int gvar);
    QString printGlobalVarPopup(int gvar);

    // Curves
    QString printCurveName(int n);
    QString printCurve(int n);
    QString createCurveImage(int n, QTextDocument* document);

    // Telemetry
    static QString printTelemetryProtocol(unsigned value);
    static QString printRssiAlarmsDisabled(bool disabled);
    // The reference is one-based and signed: 0 means no sensor, 3 means the sensor at index 2, and
    // -3 the same sensor with a minus sign in front.
    QString printTelemetrySource(int reference);
    static QString printVarioSource(unsigned value);
    static QString printVarioCenterSilent(bool value);
    static QString printVoltsSource(unsigned value);
    static QString printCurrentSource(unsigned value);
    static QString printMahPersistent(bool value);
    static QString printIgnoreSensorIds(bool value);
    static QString printSensorType(unsigned value);
    static QString printSensorFormula(unsigned value);
    static QString printSensorCells(unsigned value);
    QString printSensorName(unsigned n);
    QString printSensorTypeCond(unsigned n);
    QString printSensorParams(unsigned n);
    QString printSensorDetails(unsigned n);
    static QString printTelemetryScreenType(unsigned value);
    QString printTelemetryScreen(unsigned screen, unsigned line, unsigned width);

    // Line texts
    QString printInputName(int input);
    QString printInputLine(int index);
    QString printInputLine(const ExpoData& line);
    // highlightedChannel counts from 1, so the default 0 highlights no channel.
    QString printMixerLine(const MixData& line, bool showMultiplex, int highlightedChannel = 0);
    QString printFlightModes(unsigned mask);
    QString printInputFlightModes(unsigned mask);
    QString printOutputValueGVar(int value);
    QString printOutputMin(int n);
    QString printOutputMax(int n);
    QString printOutputOffset(int n);
    QString printOutputRevert(int n);
    QString printOutputPpmCenter(int n);
    QString printOutputCurve(int n);
    QString printOutputSymetrical(int n);
    QString printLogicalSwitchLine(int n);
    QString printCustomFunctionLine(int n);

  private:
    // Gives the plain name; the line texts escape it themselves.
    QString flightModeName(int mode) const;
    QString switchName(const RawSwitch& sw) const;
    // In the line texts a result of 0 means that the firmware lacks the feature; other results
    // serve as a count or a scale.
    int capability(int cap) const;

    Firmware* firmware;
    // Read afresh on each call through a plain pointer, as is the model, so both objects must stay
    // alive while the printer is in use.
    const GeneralSettings* generalSettings;
    const ModelData* model;
};

// File-level helpers of report texts.
QString formatTitle(const QString& text);
QString addFont(const QString& text, const QString& color = QString(), const QString& size = QString(),
                const QString& face = QString());
QString changeColor(const QString& html, const QString& newColor, const QString& oldColor);
void debugHtml(const QString& text);
