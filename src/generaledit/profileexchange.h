#pragma once

#include "boards.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class GeneralSettings;
class Profile;

// Copies the calibration and hardware settings of a radio between its settings and a
// radio profile, as fixed-width hexadecimal texts.
class ProfileExchange
{
    Q_DECLARE_TR_FUNCTIONS(ProfileExchange)

  public:
    // The counts of the board whose settings are exchanged.
    struct Counts {
      int pots;
      int sliders;
      int switches;
      static Counts of(Board::Type board);
    };

    // Whether the battery meter range takes part (the firmware's capability).
    ProfileExchange(Counts counts, bool batteryMeterRange);

    // Writes every key into the profile; `timeStamp` is the local "yyyy-MM-dd hh:mm".
    void store(const GeneralSettings & settings, Profile & profile, const QString & timeStamp) const;

    struct Result {
      bool retrieved = false;   // the profile holds a stored calibration
      bool changed = false;     // some value of the settings changed
      QStringList errors;       // one text per group that was not retrieved
    };
    Result retrieve(const Profile & profile, GeneralSettings & settings) const;

    // The text forms, for the keys of the profile.
    QString stickPotCalib(const GeneralSettings & settings) const;
    QString trainerCalib(const GeneralSettings & settings) const;
    QString controlTypes(const GeneralSettings & settings) const;
    QString controlNames(const GeneralSettings & settings) const;
    static QString display(const GeneralSettings & settings);
    static QString beeper(const GeneralSettings & settings);
    static QString haptic(const GeneralSettings & settings);
    static QString speaker(const GeneralSettings & settings);
    static QString countryCode(const GeneralSettings & settings);

  private:
    bool retrieveCalibration(const Profile & profile, GeneralSettings & settings, bool & changed) const;
    bool retrieveControls(const Profile & profile, GeneralSettings & settings, bool & changed) const;
    bool retrieveHardware(const Profile & profile, GeneralSettings & settings, bool & changed) const;
    int analogCount() const { return 4 + counts.pots + counts.sliders; }

    Counts counts;
    bool batteryMeterRange;
};
