/*
 * Declares the telemetry panel together with the two sensor emulators and the log player that it
 * drives. The panel owns the timers and the form; the log player is given that same form, and the
 * panel reads its boxes when it builds a frame. The emulators keep state between calls because
 * their sensors spread one reading over several frames. Replay is paced from outside: the panel's
 * timer and buttons call the step methods, and logFrequency sets the timer's period.
 */
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class SimulatorInterface;

namespace Ui {
  class TelemetrySimulator;
}

// The simulator window's telemetry panel: one S.PORT frame every 10 ms from the entered
// values or from a replayed radio log.
class TelemetrySimulator : public QWidget
{
    Q_OBJECT

  public:
    // Cell monitor: reports two cells of the battery per frame.
    class FlvssEmulator
    {
      public:
        // Reads the voltages up to the first one that is not positive and repacks them on each
        // call, so a changed value shows in the next word.
        uint32_t setAllCells_GetNextPair(double cellValues[6]);
        static uint32_t encodeCellPair(uint8_t cellNum, uint8_t firstCellNo, double cell1, double cell2);

      private:
        // Needs a total that rounds to at least one cell, about 1.85 V, because it divides by the
        // count.
        void splitIntoCells(double totalVolts);
        void encodeAllCells();

        double cellVoltages[6] = {0, 0, 0, 0, 0, 0};
        // First cell of the pair to send next: even, and set back to 0 once it reaches cellCount.
        uint32_t nextCellIndex = 0;
        uint32_t cellCount = 0;
        // One word for each pair of cells; the second and third are 0 when the battery has no such
        // pair.
        uint32_t cellPairWords[3] = {0, 0, 0};
    };

    // GPS: latitude and longitude, date and time in alternate frames.
    class GPSEmulator
    {
      public:
        GPSEmulator();
        uint32_t getNextPacketData(uint32_t packetType);
        // Expects dd-MM-yyyy hh:mm:ss, or text beginning with an asterisk for the current UTC
        // time.
        void setGPSDateTime(QString dateTime);
        void setGPSLatLon(QString latLon);
        void setGPSCourse(double course);
        void setGPSSpeedKMH(double speedKMH);
        void setGPSAltitude(double altitude);
        static uint32_t encodeLatLon(double latLon, bool isLat);
        // The low byte tells the two kinds apart: 0xFF for a date, 0 for a time.
        static uint32_t encodeDateTime(uint8_t yearOrHour, uint8_t monthOrMinute, uint8_t dayOrSecond, bool isDate);

      private:
        QDateTime dateTime;
        bool latitudeNext = true;
        bool dateNext = true;
        double latitude = 0;
        double longitude = 0;
        double course = 0;
        // Kept in knots although the setter takes km/h: 100 km/h is stored as 53.9957.
        double speedKnots = 0;
        double altitude = 0;
    };

    // Loads a radio's CSV log and writes its rows into the panel's fields.
    class LogPlaybackController
    {
        Q_DECLARE_TR_FUNCTIONS(TelemetrySimulator)

      public:
        explicit LogPlaybackController(Ui::TelemetrySimulator* ui);
        bool isReady();
        void loadLogFile();
        void play();
        void stop();
        void rewind();
        void stepForward(bool manual);
        void stepBack();
        void updatePositionLabel(int32_t percentage);
        void setUiDataValues();
        double logFrequency = 25.5;  // the replay period of one row, in seconds

      private:
        enum CONVERT_TYPE {
          CONVERT_RXBT,
          CONVERT_RSSI,
          CONVERT_SWR,
          CONVERT_A1,
          CONVERT_A2,
          CONVERT_A3,
          CONVERT_A4,
          CONVERT_T1_C,
          CONVERT_T1_F,
          CONVERT_T2_C,
          CONVERT_T2_F,
          CONVERT_RPM,
          CONVERT_FUEL,
          CONVERT_VSPD_MS,
          CONVERT_VSPD_FS,
          CONVERT_ALT_FT,
          CONVERT_ALT_M,
          CONVERT_FASV,
          CONVERT_FASC,
          CONVERT_CELLS,
          CONVERT_ASPD_KTS,
          CONVERT_ASPD_KMH,
          CONVERT_ASPD_MPH,
          CONVERT_GALT_FT,
          CONVERT_GALT_M,
          CONVERT_GSPD_KTS,
          CONVERT_GSPD_KMH,
          CONVERT_GSPD_MPH,
          CONVERT_GHDG,
          CONVERT_GDATE,
          CONVERT_GLATLON,
          CONVERT_ACCX,
          CONVERT_ACCY,
          CONVERT_ACCZ,
          CONVERT_FUEL_QTY,
        };

        struct DATA_TO_FUNC_XREF
        {
          int32_t functionIndex;
          int32_t dataIndex;
        };

        QDateTime parseTransmittterTimestamp(QString row);
        void calcLogFrequency();
        void checkGpsFormat();
        void addColumnHash(QString key, CONVERT_TYPE functionIndex);
        void writeField(const DATA_TO_FUNC_XREF& xref, const QString& text);
        double convertFeetToMeters(QString input);
        double convertFahrenheitToCelsius(QString input);
        double convertDegMin(QString input);
        QString convertGPS(QString input);
        QString convertGPSDate(QString input);

        bool decimalGps = false;
        QMap<QString, CONVERT_TYPE> supportedCols;
        // The panel's own form object, which the panel deletes after this controller.
        Ui::TelemetrySimulator* ui;
        QStringList csvRecords;
        QStringList columnNames;
        QList<DATA_TO_FUNC_XREF> columnXref;
        int32_t replayIndex = 0;
        bool stepping = false;
    };

    TelemetrySimulator(QWidget* parent, SimulatorInterface* simulator);
    virtual ~TelemetrySimulator();

  signals:
    // Carries one nine-byte frame.
    void telemetryDataChanged(QByteArray data);

  protected slots:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void onSimulatorStarted();
    void onSimulatorStopped();
    void setupDataFields();
    void onSimulateToggled(bool isChecked);
    void onLogTimerEvent();
    void onLoadLogFile();
    void onPlay();
    void onRewind();
    void onStepForward();
    void onStepBack();
    void onStop();
    void onPositionIndicatorChanged(int value);
    void onReplayRateChanged(int value);
    void refreshSensorRatios();
    void generateTelemetryFrame();

  private:
    int replayInterval() const;
    // The caller passes nine zeroed bytes and ok set to true, since a skipped item leaves both as
    // they were.
    bool buildFrame(int item, unsigned char* buffer, bool* ok);

    Ui::TelemetrySimulator* ui;
    QTimer frameTimer;
    // Runs only during timed replay; the rewind, step and stop slots halt it.
    QTimer replayTimer;
    SimulatorInterface* simulator;
    // Gates sending: the frame timer can run while this is false, but no frame is built.
    bool simulatorStarted = false;
    // Written by hideEvent and read by showEvent, like the flag below. Both are false until the
    // first hide, so the first show starts nothing.
    bool simulateWasChecked = false;
    bool replayWasRunning = false;
    LogPlaybackController* playback;
};
