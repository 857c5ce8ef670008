#pragma once

#include <QString>

// A formula of the curve creator and the parameters it uses.
struct CurveCreatorTemplate {
  enum Flags : unsigned {
    USES_COEFF = 1,
    USES_YMID = 2,
    USES_YMIN = 4,
  };

  QString name;
  unsigned flags = 0;
  float (*function)(float x, float coeff, float yMin, float yMid, float yMax) = nullptr;
};

// The radio's expo kernel for x and k from 0 to 100.
float p9xexpou(float x, float k);
float curveLinear(float x, float coeff, float yMin, float yMid, float yMax);
float curveExpo(float x, float coeff, float yMin, float yMid, float yMax);
// Odd symmetry: f(x) = -f(-x).
float curveSymmetricalY(float x, float coeff, float yMin, float yMid, float yMax);
// Even symmetry: f(x) = f(-x).
float curveSymmetricalX(float x, float coeff, float yMin, float yMid, float yMax);
