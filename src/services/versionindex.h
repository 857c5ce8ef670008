#pragma once

#include <QString>

// Comparable integer of a version text such as "2.2.4", "2.2.4RC2" or "2.2.4N123", and back.
int version2index(const QString & version);
QString index2version(int index);
