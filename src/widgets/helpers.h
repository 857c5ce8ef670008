#pragma once

#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>

#include "rawsource.h"

class GeneralSettings;
class ModelData;
class QComboBox;
class QStandardItemModel;

// Groups of sources a source list shows (flags for Helpers::getRawSourceItemModel).
enum RawSourceGroup : unsigned int {
  SOURCE_GROUP_NONE = 0x001,
  SOURCE_GROUP_CONTROLS = 0x002,
  SOURCE_GROUP_TRIMS = 0x004,
  SOURCE_GROUP_SWITCHES = 0x008,
  SOURCE_GROUP_GVARS = 0x010,
  SOURCE_GROUP_TELEMETRY = 0x020,
  SOURCE_GROUP_TELEMETRY_EXTRA = 0x040,
  SOURCE_GROUP_INPUTS = 0x080,
  SOURCE_GROUP_SCRIPT_OUTPUTS = 0x100,
};

// Curve colours: curve n is drawn in colors[n]; entries 16 to 31 repeat 0 to 15.
extern const QColor colors[32];

class QLineEdit;

namespace Helpers {

  // Global variables as -GVn .. -GV1, GV1 .. GVn (data -10000 - n and 10000 + n).
  void populateGVCB(QComboBox & combo, int current, const ModelData & model);
  // "25%", "+25%" or the name of the global variable a value names.
  QString getAdjustmentString(short value, const ModelData * model = nullptr, bool sign = false);
  // Appends where a flight mode takes a global variable's value from.
  void populateGvarUseCB(QComboBox * combo, unsigned int mode);
  // "----", then the names sorted without regard to case; current is kept even when not listed.
  void populateFileComboBox(QComboBox * combo, const QSet<QString> & names, const QString & current);
  // Zeroes length + 1 bytes of dest and copies at most length Latin-1 characters of the chosen name.
  void getFileComboBoxValue(QComboBox * combo, char * dest, int length);

  void addRawSourceItems(QStandardItemModel * itemModel, const RawSourceType & type, int count,
                         const GeneralSettings * const generalSettings = nullptr,
                         const ModelData * const model = nullptr, const int start = 0);
  // A new item model (owned by the caller) of the available sources of the groups in flags.
  QStandardItemModel * getRawSourceItemModel(const GeneralSettings * const generalSettings = nullptr,
                                             const ModelData * const model = nullptr,
                                             unsigned int flags = 0);

  // The width a line edit needs to show `text` whole, with its frame and margins.
  int lineEditWidth(const QLineEdit * box, const QString & text);

}  // namespace Helpers

bool caseInsensitiveLessThan(const QString & s1, const QString & s2);

// The sound folder of the radio's voice language on the current profile's SD card.
QString getSoundsPath(const GeneralSettings & generalSettings);
// Base names of the folder's files matching the filters, at most maxLen characters long.
QSet<QString> getFilesSet(const QString & path, const QStringList & filter, int maxLen);
