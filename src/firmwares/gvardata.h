/*
 * Describes a global variable by name, unit, precision and limits; min and max hold offsets, so
 * read and write them through the getters and setters.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// One global-variable definition; the per-mode values live in the flight modes.
class GVarData
{
    Q_DECLARE_TR_FUNCTIONS(GVarData)

  public:
    enum {
      GVAR_UNIT_NUMBER,
      GVAR_UNIT_PERCENT
    };

    enum {
      // GVAR_PREC_MUL10 is 0, for which multiplierSet() gives 1; for GVAR_PREC_MUL1 it gives 10.
      GVAR_PREC_MUL10,
      GVAR_PREC_MUL1
    };

    GVarData() { clear(); }
    void clear();
    QString unitToString() const;
    QString precToString() const;
    QString nameToString(int index) const;
    int multiplierSet() const;
    float multiplierGet() const;
    void setMin(float val);
    void setMax(float val);
    int getMin() const;
    int getMax() const;
    float getMinPrec() const;
    float getMaxPrec() const;

    char name[3 + 1];
    int min;
    int max;
    bool popup;
    unsigned prec;
    unsigned unit;
};
