/*
 * Stores a radio as a tree of files: the radio settings, a text list of models and one file per
 * model. load() reads the settings first, because they decide the board and the variant used to
 * decode the models, and then walks the list line by line to assign slots and categories. write()
 * makes the file names usable and unique, and writeTree() encodes all records before it writes
 * any. The files themselves pass through loadFile() and writeFile(). Models that are left out are
 * reported as warnings, while an unreadable or undecodable listed model ends the load.
 */
#include "categorizedstorageformat.h"

#include "firmware.h"
#include "kelvrainterface.h"
#include "radiodata.h"
#include "regularfile.h"

#include <QDebug>
#include <QHash>
#include <QRegularExpression>
#include <QVector>

#include <cstring>

namespace {

const char RADIO_FILE[] = "RADIO/radio.bin";
const char LIST_FILE[] = "RADIO/models.txt";

// Stores at most `capacity` bytes of the name and a NUL; a character that does
// not fit whole is left out. Returns the name as stored.
QString copyName(char* dest, const QString& name, int capacity)
{
  // No character takes less than a byte: nothing past `capacity` characters fits.
  QString kept = name.left(capacity);
  // Capacity counts bytes, not characters: with a UTF-8 locale and capacity 4, "äöü" takes 6
  // bytes, so one character is dropped and "äö" fits exactly. The loop ends at the latest with an
  // empty name.
  QByteArray bytes;
  for (;;) {
    // A cut may split a surrogate pair; the half left at the end is no character and is removed.
    if (!kept.isEmpty() && kept.at(kept.size() - 1).isHighSurrogate())
      kept.chop(1);
    bytes = kept.toLocal8Bit();
    if (bytes.size() <= capacity)
      break;
    kept.chop(1);
  }
  // Writes capacity + 1 bytes, so callers pass the array size less one.
  memset(dest, 0, capacity + 1);
  memcpy(dest, bytes.constData(), bytes.size());
  return kept;
}

}  // namespace

bool CategorizedStorageFormat::isPlainFileName(const QString& name)
{
  return RadioData::isPlainFilename(name);
}

bool CategorizedStorageFormat::acceptsModelFile(const QString& name)
{
  return isPlainFileName(name);
}

// The model list has a limit of its own; radio settings and model files share the record limit.
qint64 CategorizedStorageFormat::maxEntrySize(const QString& fileName)
{
  return fileName == LIST_FILE ? MAX_LIST_SIZE : MAX_RECORD_SIZE;
}

void CategorizedStorageFormat::setEntryProblem(const QString& fileName, const QString& reason)
{
  entryProblemFile = fileName;
  entryProblem = reason;
}

// Adds the noted reason only if it was noted for this same file, so a reason left over from
// another entry is not shown.
QString CategorizedStorageFormat::extractError(const QString& fileName, const QString& shownName)
{
  QString text = tr("Can't extract %1").arg(RegularFile::shown(shownName));
  if (entryProblemFile == fileName && !entryProblem.isEmpty())
    text += "\n" + entryProblem;
  return text;
}

// Fills radioData in place, so after a failure it may hold part of the data. Skipped models still
// give true, with a warning for the caller to show.
bool CategorizedStorageFormat::load(RadioData& radioData)
{
  QByteArray radioSettingsBuffer;
  if (!loadFile(radioSettingsBuffer, RADIO_FILE)) {
    setError(extractError(RADIO_FILE, RADIO_FILE));
    return false;
  }
  KelvraEepromInterface* loadInterface = loadRadioSettingsFromByteArray(radioData.generalSettings,
                                                                        radioSettingsBuffer);
  if (!loadInterface) {
    const QString reason = lastByteArrayError();
    setError(reason.isEmpty() ? tr("No radio accepts the radio settings in %1").arg(RADIO_FILE)
                              : tr("No radio accepts the radio settings in %1: %2").arg(RADIO_FILE, reason));
    return false;
  }
  board = loadInterface->getBoard();
  // The models are read with this word: a damaged one would give them another layout.
  if (!loadInterface->isKnownVariant(radioData.generalSettings.variant)) {
    setError(tr("The radio settings in %1 carry the firmware variant word %2 (0x%3), which no firmware for the %4 "
                "writes; the models cannot be read with it")
               .arg(RADIO_FILE)
               .arg(radioData.generalSettings.variant)
               .arg(radioData.generalSettings.variant, 4, 16, QChar('0'))
               .arg(Boards::getBoardName(board)));
    return false;
  }

  QByteArray modelsListBuffer;
  if (!loadFile(modelsListBuffer, LIST_FILE)) {
    setError(extractError(LIST_FILE, LIST_FILE));
    return false;
  }

  // Both values come from the current firmware, whereas `board` comes from the settings file.
  const bool hasCategories = currentFirmwareCapability(CAP_MODEL_CATEGORIES) != 0;
  const int maxModels = currentFirmwareCapability(CAP_MODELS);
  // Slots a list may fill: the radio's, or a bound where models are files.
  const int slotLimit = maxModels > 0 ? maxModels : MAX_FILE_MODELS;
  // Models beyond the slots are named one by one, up to a bound: a list may repeat a
  // line without end. The rest is counted.
  constexpr int namedLimit = 20;
  int namedSkipped = 0;
  int unnamedSkipped = 0;
  int firstUnnamedLine = 0;
  // Number reported for surplus lines that carry none: with 60 slots the first is called model 60,
  // the next 61.
  int nextBeyond = slotLimit;
  // Maps the full content of a model file to the slot it was decoded into.
  QHash<QByteArray, int> decodedSlots;
  // The slot for the next model line; it moves only forward.
  int modelIndex = 0;
  // Stays -1 until a category line is met; writeTree() puts models with that value into its
  // fallback category.
  int categoryIndex = -1;
  static const QRegularExpression blanks("\\s+");
  const QList<QByteArray> lines = modelsListBuffer.split('\n');
  for (int lineNumber = 0; lineNumber < lines.size(); lineNumber++) {
    // Sized conversion: a NUL stays in the text and makes the name unusable.
    const QString line = QString::fromUtf8(lines[lineNumber].constData(), lines[lineNumber].size()).trimmed();
    if (line.isEmpty())
      continue;

    // Without category support the line is skipped and its models load as usual. The index counts
    // from 0, so it fits radioData.categories only if that was empty on entry.
    if (line.startsWith('[') && line.endsWith(']')) {
      if (hasCategories) {
        const QString name = line.mid(1, line.size() - 2);
        CategoryData category;
        copyName(category.name, name, sizeof(category.name) - 1);
        radioData.categories.push_back(category);
        categoryIndex++;
        qDebug() << "added category" << name;
      }
      continue;
    }

    QStringList parts = line.split(blanks, Qt::SkipEmptyParts);
    // Numbered past the radio's slots: left out with a word, never moved into another
    // slot; the lines after it keep their own numbers.
    int beyond = -1;
    // With 60 slots and the next slot 2, "5 a.bin" goes to slot 5 and leaves 2 to 4 empty. "60
    // b.bin" is then left out while the next slot stays 6, and "3 c.bin" is logged and lands in 6.
    // Where models are files maxModels is not positive, so a number cannot move the slot. toInt()
    // gives 0 for text that is no number.
    if (parts.size() == 2) {
      const int number = parts[0].toInt();
      if (number > 0 && number > modelIndex && number < maxModels) {
        modelIndex = number;
        qDebug() << "advanced model number to" << modelIndex;
      }
      else if (number >= slotLimit && number > modelIndex) {
        beyond = number;
      }
      else if (number != modelIndex) {
        qDebug() << "Invalid model number" << parts[0];
      }
      parts.removeFirst();
    }
    // A single word must remain, the file name; a line of three or more words is dropped.
    if (parts.size() != 1) {
      qDebug() << "Invalid line" << line;
      continue;
    }
    // Catches lines without a usable number once the slots are full.
    if (beyond < 0 && modelIndex >= slotLimit)
      beyond = nextBeyond++;

    if (beyond >= 0) {
      // Naming a model means reading its file, so just the first 20 are opened. Of 25 surplus
      // lines, 5 are merely counted and share one warning after the loop.
      if (namedSkipped++ < namedLimit) {
        const QString name = leftOutModelName(parts[0], radioData.generalSettings.variant);
        addWarning(tr("Model list line %1: model %2 (file %3, \"%4\") lies beyond the %5 models of this radio and "
                      "was skipped")
                     .arg(lineNumber + 1)
                     .arg(beyond)
                     .arg(RegularFile::shown(parts[0]), name)
                     .arg(slotLimit));
        _skippedModels.append(tr("model %1 (file %2, \"%3\")").arg(beyond).arg(RegularFile::shown(parts[0]), name));
      }
      else if (unnamedSkipped++ == 0) {
        firstUnnamedLine = lineNumber + 1;
      }
      continue;
    }

    const QString fileName = parts[0];
    if (!acceptsModelFile(fileName)) {
      // Never used as a path: the model is left out.
      addWarning(tr("Model list line %1 (\"%2\") does not name a model file; the model was skipped")
                   .arg(lineNumber + 1).arg(RegularFile::shown(line)));
      _skippedModels.append(fileName);
      continue;
    }

    qDebug() << "Loading model from file" << fileName << "into slot" << modelIndex;
    QByteArray modelBuffer;
    const QString entryName = QString("MODELS/%1").arg(fileName);
    // A listed file that cannot be read fails the whole load, unlike a line that is skipped for
    // its name or its number.
    if (!loadFile(modelBuffer, entryName)) {
      setError(extractError(entryName, fileName));
      return false;
    }
    if (modelIndex >= radioData.models.size())
      radioData.models.resize(modelIndex + 1);
    // Taken after the resize, which may move the elements and would leave an earlier reference
    // dangling.
    ModelData& model = radioData.models[modelIndex];
    // A file listed again decodes to the same model: copied, not decoded anew.
    const auto decoded = decodedSlots.constFind(modelBuffer);
    // The copy brings along the other slot's file name and category; the file name is set again
    // below, and so is the category on radios that have them.
    if (decoded != decodedSlots.constEnd()) {
      model = radioData.models[decoded.value()];
    }
    // Models are encoded with the variant of the radio settings beside them (9X telemetry).
    else if (!loadModelFromByteArray(model, modelBuffer, radioData.generalSettings.variant)) {
      const QString reason = lastByteArrayError();
      setError(reason.isEmpty() ? tr("Error loading models") : tr("Error loading models: %1").arg(reason));
      return false;
    }
    decodedSlots.insert(modelBuffer, modelIndex);
    const QString storedName = copyName(model.filename, fileName, sizeof(model.filename) - 1);
    if (storedName != fileName) {
      addWarning(tr("Model list line %1 (\"%2\"): the file name is longer than %3 bytes and was shortened to "
                    "\"%4\"; the next save writes the model under that name")
                   .arg(QString::number(lineNumber + 1), RegularFile::shown(line),
                        QString::number(sizeof(model.filename) - 1), storedName));
    }
    // These boards identify the current model by file name, so its index is found by comparing
    // names. The stored, possibly shortened, name is what counts.
    if ((board == Board::BOARD_TYPE_X12S || board == Board::BOARD_TYPE_X10) &&
        !strcmp(model.filename, radioData.generalSettings.currentModelFilename)) {
      radioData.generalSettings.currentModelIndex = modelIndex;
      qDebug() << "currModelIndex =" << modelIndex;
    }
    if (hasCategories)
      model.category = categoryIndex;
    model.used = true;
    modelIndex++;
  }
  if (unnamedSkipped > 0) {
    addWarning(tr("Model list: %n more model(s) from line %1 on lie beyond the %2 models of this radio and were "
                  "skipped", "", unnamedSkipped)
                 .arg(firstUnnamedLine)
                 .arg(slotLimit));
    // A save drops them too.
    _skippedModels.append(
      tr("%n more model(s) from line %1 of the model list", "", unnamedSkipped).arg(firstUnnamedLine));
  }
  return true;
}

// Decodes into a throwaway model just to quote its name in a warning. The file name is checked
// before it becomes part of a path, and a failure gives a placeholder instead of ending the load.
QString CategorizedStorageFormat::leftOutModelName(const QString& fileName, uint32_t variant)
{
  QByteArray buffer;
  ModelData model;
  if (!acceptsModelFile(fileName) || !loadFile(buffer, QString("MODELS/%1").arg(fileName)) ||
      !loadModelFromByteArray(model, buffer, variant))
    return tr("unreadable");
  return QString::fromUtf8(model.name);
}

// Checks the names first and writes the caller's data as it is when all are usable. Otherwise a
// copy gets new names, so radioData itself keeps the old ones.
bool CategorizedStorageFormat::write(const RadioData& radioData)
{
  // Model files are looked up without regard to letter case (archive, FAT card):
  // two models sharing a name would overwrite each other.
  auto usable = [](const QString& name, const QStringList& taken) {
    return isPlainFileName(name) && !taken.contains(name, Qt::CaseInsensitive);
  };
  QStringList taken;
  bool safeNames = true;
  for (const ModelData& model : radioData.models) {
    if (model.isEmpty())
      continue;
    const QString name = QString::fromLocal8Bit(model.filename);
    safeNames = safeNames && usable(name, taken);
    taken.append(name);
  }
  if (safeNames)
    return writeTree(radioData);

  // Such names are replaced before anything is written.
  RadioData fixed = radioData;
  fixed.fixModelFilenames();
  taken.clear();
  for (int i = 0; i < fixed.models.size(); i++) {
    ModelData& model = fixed.models[i];
    if (model.isEmpty())
      continue;
    QString name = QString::fromLocal8Bit(model.filename);
    // A name that still fails becomes "model3.bin" for slot 2; if that is taken, "model1.bin",
    // "model2.bin" and so on are tried. Final names go into `taken`, so a later model with the
    // same name is renamed in turn.
    if (!usable(name, taken)) {
      name = QString("model%1.bin").arg(i + 1);
      for (int n = 1; taken.contains(name, Qt::CaseInsensitive); n++)
        name = QString("model%1.bin").arg(n);
      copyName(model.filename, name, sizeof(model.filename) - 1);
    }
    taken.append(name);
  }
  return writeTree(fixed);
}

// An empty list is read as no interface having been found, and the title is then left out.
QString CategorizedStorageFormat::recordError(const QString& title, const QStringList& errors)
{
  if (errors.isEmpty())
    return tr("No radio-image interface for the current radio");
  QString list = EEPROMInterface::eepromErrorsText(errors);
  if (list.endsWith('\n'))
    list.chop(1);
  return title + "\n" + list;
}

bool CategorizedStorageFormat::writeTree(const RadioData& radioData)
{
  // Every record is encoded before the first file is written: a record the
  // board cannot store leaves the tree as it was.
  struct Entry {
    QString path;
    QByteArray data;
  };
  QVector<Entry> entries;
  QStringList errors;
  QByteArray radioSettingsData;
  if (!writeRadioSettingsToByteArray(radioData.generalSettings, radioSettingsData, &errors)) {
    setError(recordError(tr("Cannot write radio settings"), errors));
    return false;
  }
  entries.append({ RADIO_FILE, radioSettingsData });

  const bool hasCategories = currentFirmwareCapability(CAP_MODEL_CATEGORIES) != 0;
  // A copy, because the fallback category may be added to it; radioData is left unchanged.
  QVector<CategoryData> categories = radioData.categories;
  // Models of no category (a list without category lines) go to "Models",
  // created here when the radio has no such category.
  int fallbackCategory = -1;
  // A category index outside radioData.categories, -1 included, leads to the fallback, which is
  // looked up or created once and then reused.
  auto categoryOf = [&](const ModelData& model) {
    if (model.category >= 0 && model.category < radioData.categories.size())
      return model.category;
    if (fallbackCategory < 0) {
      const QByteArray fallbackName = RadioData::tr("Models").toLocal8Bit();
      for (int c = 0; c < categories.size() && fallbackCategory < 0; c++) {
        // The name may fill its array without a NUL, so its length is bounded by the array size.
        if (fallbackName == QByteArray(categories[c].name, int(strnlen(categories[c].name, sizeof(CategoryData::name)))))
          fallbackCategory = c;
      }
      if (fallbackCategory < 0) {
        categories.append(CategoryData(fallbackName.constData()));
        fallbackCategory = categories.size() - 1;
      }
    }
    return fallbackCategory;
  };
  QString modelsList;
  QVector<QStringList> categorizedModels(categories.size());
  for (int i = 0; i < radioData.models.size(); i++) {
    const ModelData& model = radioData.models[i];
    if (model.isEmpty())
      continue;
    const QString modelFilename = QString::fromLocal8Bit(model.filename);
    QByteArray modelData;
    if (!writeModelToByteArray(model, modelData, &errors)) {
      const QString modelName = QString::fromLocal8Bit(model.name, int(strnlen(model.name, sizeof(model.name))));
      setError(recordError(tr("Cannot write model %1").arg(RegularFile::shown(modelName.isEmpty() ? modelFilename : modelName)),
                           errors));
      return false;
    }
    entries.append({ QString("MODELS/%1").arg(modelFilename), modelData });
    if (hasCategories) {
      const int category = categoryOf(model);
      // categoryOf() may just have added a category, and the list for it must exist before the
      // append.
      categorizedModels.resize(categories.size());
      categorizedModels[category].append(modelFilename);
    }
    else {
      // The slot number is written so that gaps survive: models in slots 0 and 4 give "0 a.bin"
      // and "4 b.bin", and load() moves ahead to 4. Lists with categories carry no numbers, so
      // there the slots follow the order of the lines.
      modelsList += QString("%1 %2\n").arg(i).arg(modelFilename);
    }
  }

  if (hasCategories) {
    // Categories without models are written too, and so are kept on the next load.
    for (int c = 0; c < categories.size(); c++) {
      const char* name = categories[c].name;
      modelsList += QString("[%1]\n").arg(QString::fromLocal8Bit(name, int(strnlen(name, sizeof(CategoryData::name)))));
      for (const QString& modelFilename : categorizedModels[c])
        modelsList += modelFilename + "\n";
    }
  }
  // UTF-8 matches the way load() decodes the list lines.
  entries.append({ LIST_FILE, modelsList.toUtf8() });

  // Radio settings, models by slot, then the list.
  for (const Entry& entry : entries) {
    // The first failure stops the writing; as the list comes last, it is not written after a
    // failed model.
    if (!writeFile(entry.data, entry.path))
      return false;
  }
  return true;
}
