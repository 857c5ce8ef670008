/*
 * Holds the settings of one RF module or trainer port as plain data, together with the enums that
 * number protocols, sub-types, failsafe and trainer modes, and offers functions that turn these
 * numbers into text. The choices are stored as bare int and unsigned fields, not as enum types, so
 * the compiler does not keep them in range. The static text functions work from their arguments
 * alone and need no module object.
 */
#pragma once

#include "boards.h"
#include "datacapacities.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Firmware;
class RadioDataConversionState;

// The values follow from the order, so a name inserted in the middle renumbers those after it.
// PROTO_OFF is 0, PROTO_SBUS is 18 and PROTO_LAST is 19, one past the last protocol.
enum PulsesProtocol : int {
  PROTO_OFF,
  PROTO_PPM,
  PROTO_SILVERLIT_A,
  PROTO_SILVERLIT_B,
  PROTO_SILVERLIT_C,
  PROTO_CTP1009,
  PROTO_LP45,
  PROTO_DSM2,
  PROTO_DSMX,
  PROTO_PPM16,
  PROTO_PPMSIM,
  PROTO_XJT_D16,
  PROTO_XJT_D8,
  PROTO_XJT_LR12,
  PROTO_DJT,
  PROTO_CROSSFIRE,
  PROTO_MULTIMODULE,
  PROTO_R9M,
  PROTO_SBUS,
  PROTO_LAST
};

enum R9MSubTypes : int {
  R9M_SUBTYPE_FCC,
  R9M_SUBTYPE_EU,
  R9M_SUBTYPE_868MHZ,
  R9M_SUBTYPE_915MHZ
};

enum FailsafeMode : int {
  FAILSAFE_MODE_NOT_SET,
  FAILSAFE_MODE_HOLD,
  FAILSAFE_MODE_CUSTOM,
  FAILSAFE_MODE_NO_PULSES,
  FAILSAFE_MODE_RECEIVER
};

enum FailsafeValue : int {
  FAILSAFE_VALUE_HOLD = 2000,
  FAILSAFE_VALUE_NO_PULSE = 2001
};

enum TrainerMode : int {
  TRAINER_MODE_MASTER_JACK,
  TRAINER_MODE_SLAVE_JACK,
  TRAINER_MODE_MASTER_SBUS_MODULE,
  TRAINER_MODE_MASTER_CPPM_MODULE,
  TRAINER_MODE_MASTER_SBUS_BATTERY
};

// One RF module or the trainer port of a model.
class ModuleData
{
    Q_DECLARE_TR_FUNCTIONS(ModuleData)

  public:
    // No field has an initialiser of its own, so starting values come from clear() alone.
    ModuleData() { clear(); }
    void clear();
    void convert(RadioDataConversionState & cstate);

    QString rfProtocolToString() const;
    QString subTypeToString(int type = -1) const;
    QString powerValueToString(Firmware * fw) const;
    QString polarityToString() const;

    static QString protocolToString(unsigned protocol);
    static QStringList powerValueStrings(int subType, Firmware * fw);
    static QString indexToString(int index, Firmware * fw);
    // The name of a module slot of the board (-1: the trainer port), each slot its own.
    static QString slotToString(int index, Board::Type board);

    unsigned receiverNumber;
    int protocol;
    unsigned subType;
    bool radioOnlyFlag;
    unsigned channelsStart;
    int channelsCount;
    unsigned failsafeMode;
    int failsafeChannels[PL_MAX_FAILSAFE_CHANNELS];
    int ppmDelay;
    bool ppmPulsePolarity;
    bool ppmOutputType;
    int ppmFrameLength;
    unsigned multiRfProtocol;
    bool multiAutoBind;
    bool multiLowPower;
    bool multiCustomProto;
    int multiOptionValue;
    int pxxPower;
    bool pxxRadioFlag1;
    bool pxxRadioFlag2;
    bool pxxExternalAntenna;
    bool pxxRadioFlag3;
};
