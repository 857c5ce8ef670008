/*
 * Holds the settings of one output channel, with limits and offset in tenths; a new record starts
 * with the defaults that clear() sets, not with zeros alone.
 */
#pragma once

#include "curvereference.h"

#include <QCoreApplication>
#include <QString>

// One output channel.
class LimitData
{
    Q_DECLARE_TR_FUNCTIONS(LimitData)

  public:
    LimitData() { clear(); }
    void clear();
    QString minToString() const;
    QString maxToString() const;
    QString offsetToString() const;
    QString revertToString() const;
    QString nameToString(int index) const;

    int min;
    int max;
    bool revert;
    int offset;
    int ppmCenter;
    bool symetrical;
    char name[6 + 1];
    CurveReference curve;
};
