/*
 * Manages the whole content of a radio: it creates and copies the lists of models and categories,
 * keeps model file names usable and unique, builds element names and converts everything to
 * another board. convert() changes the settings first, then each model, and only then repairs
 * categories, file names and the number of models. The name of the current model is stored a
 * second time in the general settings, so code that renames models must refresh it through
 * setCurrentModel().
 */
#include "radiodata.h"

#include "firmware.h"
#include "fixedfieldtext.h"
#include "radiodataconversionstate.h"

#include <cstring>

namespace {

QString modelFilename(const ModelData & model)
{
  return fixedFieldText(model.filename);
}

// The accented letters form one NUL-terminated UTF-16 string, and each of them maps to the same
// plain letter.
struct AccentFold {
  const char16_t * accented;
  char plain;
};

// Small letters replaced by their plain letter; capitals and everything else stay.
const AccentFold accentFolds[] = {
  {u"\u00e1\u00e2\u00e3\u00e0\u00e4", 'a'},
  {u"\u00e9\u00e8\u00ea\u011b", 'e'},
  {u"\u00ed", 'i'},
  {u"\u00f3\u00f4\u00f5\u00f6", 'o'},
  {u"\u00fa\u00fc", 'u'},
  {u"\u00e7", 'c'},
  {u"\u00fd", 'y'},
  {u"\u0161", 's'},
  {u"\u0159", 'r'},
};

}  // namespace

// At most 15 characters are copied, so the last byte stays zero and the name always ends. A null
// pointer gives an empty name.
CategoryData::CategoryData(const char * name)
{
  memset(this->name, 0, sizeof(this->name));
  if (name)
    strncpy(this->name, name, sizeof(this->name) - 1);
}

// Without a current firmware, or with a capacity of 0, the list of models stays empty.
RadioData::RadioData()
{
  Firmware * firmware = getCurrentFirmware();
  const int count = firmware ? firmware->getCapability(CAP_MODELS) : 0;
  if (count > 0) {
    // One empty model copied into every slot: clearing each one anew costs far more.
    const ModelData empty;
    models = QVector<ModelData>(count, empty);
  }
}

RadioData::RadioData(const RadioData & other) :
  generalSettings(other.generalSettings)
{
  copyLists(other);
}

// Self-assignment is skipped because it would rebuild the lists and invalidate pointers into the
// models for nothing.
RadioData & RadioData::operator=(const RadioData & other)
{
  if (this != &other) {
    generalSettings = other.generalSettings;
    copyLists(other);
  }
  return *this;
}

// QVector shares its data on plain assignment and moves the elements when a sharer is first
// changed, which would break pointers into them. Appending one by one gives this object storage of
// its own. The new lists are complete before the swap, so the old ones stay in place until then.
void RadioData::copyLists(const RadioData & other)
{
  QVector<CategoryData> newCategories;
  newCategories.reserve(other.categories.size());
  for (const CategoryData & category : other.categories)
    newCategories.append(category);
  QVector<ModelData> newModels;
  newModels.reserve(other.models.size());
  for (const ModelData & model : other.models)
    newModels.append(model);
  categories.swap(newCategories);
  models.swap(newModels);
}

// The index is stored even if no model has it; the stored file name then stays as it was.
// Otherwise the field is cleared first and its last byte is left zero, so a shorter name leaves no
// rest of a longer one.
void RadioData::setCurrentModel(unsigned int index)
{
  generalSettings.currentModelIndex = index;
  if (index < (unsigned)models.size()) {
    const ModelData & model = models[index];
    memset(generalSettings.currentModelFilename, 0, sizeof(generalSettings.currentModelFilename));
    memcpy(generalSettings.currentModelFilename, model.filename,
           qMin(sizeof(generalSettings.currentModelFilename) - 1, (size_t)fixedFieldLength(model.filename)));
  }
}

// Numbered names follow the slot: "model12.bin" in slot 4 becomes "model5.bin". The digits are
// what remains after the 5 characters of "model" and the 4 of ".bin", here 11 - 9 = 2. "model.bin"
// and "model0.bin" hold no positive number and can be kept.
void RadioData::fixModelFilename(unsigned int index)
{
  if (index >= (unsigned)models.size())
    return;
  ModelData & model = models[index];
  const QString filename = modelFilename(model);

  // Only a plain file name is kept: the name becomes a path inside "MODELS".
  bool keep = filename.endsWith(".bin") && isPlainFilename(filename);
  if (keep && filename.startsWith("model")) {
    bool ok = false;
    const int number = filename.mid(5, filename.length() - 9).toInt(&ok, 10);
    if (ok && number > 0)
      keep = false;
  }
  for (unsigned i = 0; keep && i < index; i++) {
    if (modelFilename(models[i]) == filename)
      keep = false;
  }

  if (!keep) {
    const QByteArray text = QString("model%1.bin").arg(index + 1).toLatin1();
    memset(model.filename, 0, sizeof(model.filename));
    memcpy(model.filename, text.constData(), qMin(sizeof(model.filename) - 1, (size_t)text.size()));
  }
}

bool RadioData::isPlainFilename(const QString & name)
{
  if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\\') ||
      name.contains(QChar(0)))
    return false;
  // A drive ("C:") would make the name a path of its own on some systems.
  const bool drive = name.size() >= 2 && name.at(1) == ':' && name.at(0).unicode() < 128 && name.at(0).isLetter();
  return !drive;
}

// Ascending order matters, as each name is compared only with those of earlier slots. If slots 0
// and 1 both hold "wing.bin", slot 0 keeps it and slot 1 becomes "model2.bin".
void RadioData::fixModelFilenames()
{
  for (int i = 0; i < models.size(); i++)
    fixModelFilename(i);
  setCurrentModel(generalSettings.currentModelIndex);
}

// Finds the lowest free number: with "model1.bin" and "model3.bin" in use it returns "model2.bin".
// The loop ends because the models can occupy only a finite number of names. Nothing is reserved,
// so a second call gives the same name until a model uses it.
QString RadioData::getNextModelFilename() const
{
  for (int n = 1;; n++) {
    const QString candidate = QString("model%1.bin").arg(n);
    bool taken = false;
    for (const ModelData & model : models) {
      if (modelFilename(model) == candidate) {
        taken = true;
        break;
      }
    }
    if (!taken)
      return candidate;
  }
}

// Prefix "CH", number 3 and name "Ail" give "CH3:Ail", or "CH03:Ail" with padding. A null or blank
// name leaves out the colon too. The name must end with a NUL.
QString RadioData::getElementName(const QString & prefix, unsigned int number, const char * name, bool padding)
{
  QString result = prefix;
  if (padding)
    result += QString("%1").arg(number, 2, 10, QChar('0'));
  else
    result += QString::number(number);
  if (name) {
    // Name fields hold Latin-1 text, as the editors write them.
    const QString trimmed = QString::fromLatin1(name).trimmed();
    if (!trimmed.isEmpty())
      result += ":" + trimmed;
  }
  return result;
}

void RadioData::convert(RadioDataConversionState & cstate)
{
  generalSettings.convert(cstate.withModelIndex(-1));

  for (int i = 0; i < models.size(); i++)
    models[i].convert(cstate.withModelIndex(i));

  if (categories.isEmpty()) {
    categories.append(CategoryData(tr("Models").toLocal8Bit().constData()));
    for (ModelData & model : models)
      model.category = 0;
  }

  if (isHorusBoard(cstate.toType))
    fixModelFilenames();

  // The capacity is that of the current firmware, not of a board in cstate, so the target's
  // firmware must be current by now. 0 leaves the list alone.
  Firmware * firmware = getCurrentFirmware();
  const int capacity = firmware ? firmware->getCapability(CAP_MODELS) : 0;
  if (capacity != 0 && capacity != models.size()) {
    // Models that the target cannot hold are lost: say so.
    for (int i = capacity; i < models.size(); i++) {
      const ModelData & model = models[i];
      if (model.isEmpty())
        continue;
      // The index comes first because it clears the origin and supplies the number that
      // setOrigin() stores with the text.
      cstate.withModelIndex(i);
      cstate.setOrigin(model.logOrigin(i));
      cstate.addLogEntry(RadioDataConversionState::EVT_ERR,
                         tr("is beyond the %1 models of the target radio and is dropped").arg(capacity));
    }
    // This can also lengthen the list: with 60 models and a capacity of 64, four default models
    // are added.
    models.resize(capacity);
  }
}

QString removeAccents(const QString & str)
{
  QString result = str;
  for (QChar & c : result) {
    for (const AccentFold & fold : accentFolds) {
      if (QString::fromUtf16(fold.accented).contains(c)) {
        c = QChar(fold.plain);
        break;
      }
    }
  }
  return result;
}
