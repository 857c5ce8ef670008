/*
 * Checks how TreeModel presents a RadioData document and how models and settings travel in and out
 * of it as mime data. Tests that need a document choose a firmware first, because slots, columns
 * and size rules follow the current board, then fill a RadioData and build the list over it. The
 * list works on that document through a pointer, so tests edit models directly and call refresh().
 * Sizes are measured lazily through a ModelSizes store, whose computations() counter shows when
 * work was done. Payloads are raw struct bytes behind a tag byte, and several tests decode damaged
 * ones.
 */
#include "shelltestsupport.h"

#include "eeprominterface.h"
#include "modelsizes.h"
#include "radiodata.h"
#include "treemodel.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

// Qt Test runs the private slots in the order declared here; a slot ending in _data only supplies
// rows for the slot of the same name. The chosen firmware is global and outlives a test, so a new
// test has to choose its own.
class TestTreeModel : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void columnsAndRows();
    void freeBytesGeometry_data();
    void freeBytesGeometry();
    void freeBytesOfDocument();
    void sizesKeptAcrossRefreshes();
    void sizesMeasuredWhenAsked();
    void categories();
    void modelsPayloadRoundTrip();
    void foreignPayloads_data();
    void foreignPayloads();
    void foreignTextsAreTerminated();
    void settingsPayload();
    void drops();
    void rowsAndCutMarks();
};

void TestTreeModel::initTestCase()
{
  initAppTestRegistries();
}

// Turns a slot into a used model. The defaults go in first so that they cannot replace the name
// and category given here. The slot must already exist in radio.models, and the name with its
// closing zero must fit ModelData::name, because strcpy does not check.
static void makeModel(RadioData& radio, int slot, const char* name, int category = 0)
{
  ModelData& model = radio.models[slot];
  model.setDefaultValues(slot, radio.generalSettings);
  std::strcpy(model.name, name);
  model.category = category;
}

// On this board the list has a row for each of the 16 slots, used or not, so a row number equals a
// slot number. Displayed numbers count from one.
void TestTreeModel::columnsAndRows()
{
  useFirmware("kelvra-9x");
  RadioData radio;
  QCOMPARE(radio.models.size(), 16);
  // A used model without a name is shown under a name made from its slot: 3 + 1 gives "Model 04".
  makeModel(radio, 3, "");
  makeModel(radio, 5, "GLIDER");
  TreeModel model(&radio, nullptr);
  QCOMPARE(model.columnCount(), 3);
  QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Index"));
  QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Size"));
  QCOMPARE(model.rowCount(), 16);
  QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString("01"));
  QCOMPARE(model.data(model.index(15, 0), Qt::DisplayRole).toString(), QString("16"));
  QCOMPARE(model.data(model.index(3, 1), Qt::DisplayRole).toString(), QString("Model 04"));
  QCOMPARE(model.data(model.index(5, 1), Qt::DisplayRole).toString(), QString("GLIDER"));
  // Slot 0 was never filled, so its name cell holds no value at all, unlike a used model whose
  // name is empty.
  QVERIFY(!model.data(model.index(0, 1), Qt::DisplayRole).isValid());
  QVERIFY(model.isModelType(model.index(0, 0)));
  QCOMPARE(model.getIndexForModel(5).row(), 5);
  QVERIFY(!(model.flags(model.index(5, 0)) & Qt::ItemIsEditable));
  QVERIFY(model.flags(model.index(5, 0)) & Qt::ItemIsDragEnabled);
  // The invalid index stands for the top level. Qt asks it for drop permission when something is
  // dropped between top-level rows.
  QVERIFY(model.flags(QModelIndex()) & Qt::ItemIsDropEnabled);
  // The slot identity follows the list.
  QCOMPARE(radio.models[5].modelIndex, 5);
}

// A block of 16 holds 15 data bytes and one of 64 holds 62, and an entry takes whole blocks. The
// settings size is 100 in each row: 7 blocks of 16 make 112, 2 blocks of 64 make 128. A model of
// 200 bytes takes 14 blocks of 16 (224) or 4 of 64 (256).
void TestTreeModel::freeBytesGeometry_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<QVector<int>>("models");
  QTest::addColumn<int>("free");

  // 2048 - 64 - 112 - 224 = 1648 -> 1648 / 16 * 15
  QTest::newRow("9X one model") << int(Board::BOARD_TYPE_9X) << QVector<int>{200} << 1545;
  // The current model counts twice because the caller lists its size twice. 2048 - 64 - 112 - 2 *
  // 224 = 1424, and 1424 / 16 * 15 = 1335.
  QTest::newRow("9X current model counts twice") << int(Board::BOARD_TYPE_9X) << QVector<int>{200, 200} << 1335;
  // 4096 - 112 - 112 - 224 = 3648 -> 3648 / 16 * 15
  QTest::newRow("9X128") << int(Board::BOARD_TYPE_9X128) << QVector<int>{200} << 3420;
  // 32768 - 256 - 2 * 64 - 4 * 64 = 32128 -> 32128 / 64 * 62
  QTest::newRow("X9D blocks of 64") << int(Board::BOARD_TYPE_X9D) << QVector<int>{200} << 31124;
  // With no models, just the fixed part and the two blocks of the settings are taken off.
  QTest::newRow("X-Lite") << int(Board::BOARD_TYPE_X_LITE) << QVector<int>{} << (32768 - 256 - 128) / 64 * 62;
  // 300 bytes fill exactly 20 blocks, so ten models take 10 * 320 = 3200. 2048 - 64 - 112 - 3200 =
  // -1328, and -1328 / 16 * 15 = -1245. The shortfall is reported as it is, not cut off at zero.
  QTest::newRow("over-full 9X is negative") << int(Board::BOARD_TYPE_9X) << QVector<int>(10, 300) << -1245;
  // These boards answer -1 although a model is passed. An over-full EEPROM is negative as well, so
  // the sign alone does not tell the two cases apart.
  QTest::newRow("Horus has none") << int(Board::BOARD_TYPE_X12S) << QVector<int>{200} << -1;
  QTest::newRow("Sky9x has none") << int(Board::BOARD_TYPE_SKY9X) << QVector<int>{200} << -1;
}

void TestTreeModel::freeBytesGeometry()
{
  QFETCH(int, board);
  QFETCH(QVector<int>, models);
  QFETCH(int, free);
  QCOMPARE(TreeModel::freeEEpromBytes(board, 100, models), free);
}

void TestTreeModel::freeBytesOfDocument()
{
  for (const char* id : {"kelvra-9x", "kelvra-x9d"}) {
    useFirmware(id);
    RadioData radio;
    makeModel(radio, 0, "ONE");
    makeModel(radio, 2, "TWO");
    radio.setCurrentModel(2);
    TreeModel model(&radio, nullptr);
    EEPROMInterface* eeprom = getCurrentEEpromInterface();
    const int sizeOne = eeprom->getSize(radio.models[0]);
    const int sizeTwo = eeprom->getSize(radio.models[2]);
    // The current model, slot 2, is listed twice, as getAvailableEEpromSize() has to count it. The
    // unused slots add nothing.
    const int expected = TreeModel::freeEEpromBytes(eeprom->getBoard(), eeprom->getSize(radio.generalSettings),
                                                    {sizeOne, sizeTwo, sizeTwo});
    // Guards the next comparison: if both sides gave -1 they would match without proving anything.
    QVERIFY2(expected > 0, id);
    QCOMPARE(model.getAvailableEEpromSize(), expected);
    // The size column pads its text to five characters, so the expected text needs the same field
    // width.
    QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(), QString("%1").arg(sizeOne, 5));
    // Bold marks the current model. Another row returns no font at all, which leaves the view its
    // default.
    QVERIFY(model.data(model.index(2, 0), Qt::FontRole).value<QFont>().bold());
    QVERIFY(!model.data(model.index(0, 0), Qt::FontRole).isValid());
  }
}

// A refresh takes the sizes kept with the document; a changed model alone is measured
// again, and its new size reaches the list and the free bytes.
void TestTreeModel::sizesKeptAcrossRefreshes()
{
  useFirmware("kelvra-x9d");
  EEPROMInterface* eeprom = getCurrentEEpromInterface();
  RadioData radio;
  makeModel(radio, 0, "ONE");
  makeModel(radio, 1, "TWO");
  // Declared before the lists that hold its address, so it is destroyed after them.
  ModelSizes sizes;
  TreeModel model(&radio, nullptr, &sizes);
  QCOMPARE(sizes.computations(), 0);  // nothing is measured before it is asked for
  // This call forces the measuring. Model 0 enters the sum twice as the current model but is
  // measured once.
  const int freeBefore = model.getAvailableEEpromSize();
  const int first = sizes.computations();
  QCOMPARE(first, 3);  // the settings and the two used models
  model.refresh();
  model.refresh();
  QCOMPARE(model.getAvailableEEpromSize(), freeBefore);
  QCOMPARE(model.data(model.index(1, 2), Qt::DisplayRole).toString(),
           QString("%1").arg(eeprom->getSize(radio.models[1]), 5));
  // The direct getSize() calls in this test do not go through the store, so they leave the counter
  // alone.
  QCOMPARE(sizes.computations(), first);

  // A bigger model: a longer name and offsets on the outputs compress less.
  const int before = eeprom->getSize(radio.models[1]);
  std::strcpy(radio.models[1].name, "A LONGER NAME");
  for (int i = 0; i < 16; ++i)
    radio.models[1].outputs[i].offset = 3 * i + 7;
  // The model was edited without the list being told; the refresh makes the list look at it again.
  model.refresh();
  const int grown = eeprom->getSize(radio.models[1]);
  QCOMPARE(model.data(model.index(1, 2), Qt::DisplayRole).toString(), QString("%1").arg(grown, 5));
  // The settings and model 0 keep their stored sizes, so the counter goes from 3 to 4 and not to
  // 6.
  QCOMPARE(sizes.computations(), first + 1);
  const int one = eeprom->getSize(radio.models[0]);  // the current model: counted twice
  QCOMPARE(model.getAvailableEEpromSize(),
           TreeModel::freeEEpromBytes(eeprom->getBoard(), eeprom->getSize(radio.generalSettings), {one, one, grown}));
  QVERIFY2(grown > before, qPrintable(QString("%1 %2").arg(before).arg(grown)));

  // Another list over the same document reuses its sizes.
  TreeModel again(&radio, nullptr, &sizes);
  QCOMPARE(sizes.computations(), first + 1);
  QCOMPARE(again.getAvailableEEpromSize(), model.getAvailableEEpromSize());

  // Another firmware measures everything again.
  useFirmware("kelvra-9x");
  RadioData other;
  makeModel(other, 0, "ONE");
  TreeModel otherList(&other, nullptr, &sizes);
  otherList.getAvailableEEpromSize();
  // The new document has its settings and one used model, so two measurements come on top of the
  // four made so far.
  QCOMPARE(sizes.computations(), first + 1 + 2);
  useFirmware("kelvra-x9d");
}

// Sizes are measured when first shown, from the models as they are then, and rows
// removed before that are left out.
void TestTreeModel::sizesMeasuredWhenAsked()
{
  useFirmware("kelvra-x9d");
  EEPROMInterface* eeprom = getCurrentEEpromInterface();
  RadioData radio;
  makeModel(radio, 0, "ONE");
  makeModel(radio, 1, "TWO");
  makeModel(radio, 2, "THREE");
  ModelSizes sizes;
  TreeModel model(&radio, nullptr, &sizes);
  // Reading a name must not start the measuring, which is needed just for the size column and the
  // free bytes.
  QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QString("TWO"));
  QCOMPARE(sizes.computations(), 0);

  // Changed after the refresh, before the sizes were asked for.
  const int before = eeprom->getSize(radio.models[1]);
  std::strcpy(radio.models[1].name, "A LONGER NAME");
  for (int i = 0; i < 16; ++i)
    radio.models[1].outputs[i].offset = 5 * i + 3;
  const int grown = eeprom->getSize(radio.models[1]);
  // If the edit left the size unchanged, the next check could pass on an outdated figure.
  QVERIFY(grown != before);
  // No refresh() stands between the edit and this read, so the figure must come from the model as
  // it is now, not as it was when the list was built.
  QCOMPARE(model.data(model.index(1, 2), Qt::DisplayRole).toString(), QString("%1").arg(grown, 5));
  const int one = eeprom->getSize(radio.models[0]);
  const int three = eeprom->getSize(radio.models[2]);
  const int settings = eeprom->getSize(radio.generalSettings);
  // Slot 0 is the current model here, so its size is listed twice.
  QCOMPARE(model.getAvailableEEpromSize(),
           TreeModel::freeEEpromBytes(eeprom->getBoard(), settings, {one, one, grown, three}));

  // A row removed while the sizes wait is not measured.
  model.refresh();
  // The refresh just before this sets the sizes waiting again, so the row goes while nothing has
  // been asked for yet.
  QVERIFY(model.removeRows(0, 1));
  // The rows have moved up by one, so row 1 is now THREE. Row 0 was the current model; with it
  // gone, no size is counted twice in the free bytes below.
  QCOMPARE(model.data(model.index(1, 2), Qt::DisplayRole).toString(), QString("%1").arg(three, 5));
  QCOMPARE(model.getAvailableEEpromSize(),
           TreeModel::freeEEpromBytes(eeprom->getBoard(), settings, {grown, three}));
}

// On this board the top level holds categories, with the models below them in a single column.
// Models whose category does not exist are gathered under an extra "Models" item after the real
// categories.
void TestTreeModel::categories()
{
  useFirmware("kelvra-x12s");
  RadioData radio;
  // The document starts without slots on this board, so it must be resized before makeModel() can
  // index into it.
  QVERIFY(radio.models.isEmpty());
  radio.categories.append(CategoryData("Planes"));
  radio.categories.append(CategoryData("Helis"));
  radio.models.resize(4);
  makeModel(radio, 0, "A", 1);
  // With categories 0 and 1 present, -1 here and 7 on the next line miss the range on either side.
  makeModel(radio, 1, "B", -1);
  makeModel(radio, 2, "C", 7);
  makeModel(radio, 3, "D", 0);
  TreeModel model(&radio, nullptr);
  QCOMPARE(model.columnCount(), 1);
  QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Name"));
  QCOMPARE(model.getAvailableEEpromSize(), -1);
  // Planes and Helis, plus the extra item that takes B and C.
  QCOMPARE(model.rowCount(), 3);
  QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString("Planes"));
  QCOMPARE(model.data(model.index(2, 0), Qt::DisplayRole).toString(), QString("Models"));
  QVERIFY(model.isCategoryType(model.index(0, 0)));
  QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
  QCOMPARE(model.getCategoryIndex(model.index(2, 0)), 0);
  QCOMPARE(model.rowCount(model.index(2, 0)), 2);
  // Building the list also writes to the document: the categories -1 and 7 have become 0, the
  // index that the extra item reports.
  QCOMPARE(radio.models[1].category, 0);
  QCOMPARE(radio.models[2].category, 0);
  QCOMPARE(model.rowCount(model.index(1, 0)), 1);
  const QModelIndex a = model.getIndexForModel(0);
  // A was given category 1, so the way up from the model and the lookup by category number must
  // meet at the same row.
  QCOMPARE(model.parent(a), model.index(1, 0));
  QCOMPARE(model.getIndexForCategory(1), model.index(1, 0));
  QVERIFY(!model.getIndexForCategory(5).isValid());

  // No categories at all: every used model under one "Models" item of category 0.
  RadioData bare;
  // Slot 1 stays unused and gets no item, so three slots give two children. This differs from the
  // fixed-slot boards, where an empty slot keeps its row.
  bare.models.resize(3);
  makeModel(bare, 0, "X", 4);
  makeModel(bare, 2, "Y", 0);
  TreeModel bareModel(&bare, nullptr);
  QCOMPARE(bareModel.rowCount(), 1);
  QCOMPARE(bareModel.data(bareModel.index(0, 0), Qt::DisplayRole).toString(), QString("Models"));
  QCOMPARE(bareModel.rowCount(bareModel.index(0, 0)), 2);
  QCOMPARE(bare.models[0].category, 0);

  // An in-place rename reaches the item and signals the window.
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // The spy was created after the list was built, so it counts this edit alone. setData() without
  // a role means Qt::EditRole, which renames; the same call with DisplayRole is refused.
  QVERIFY(model.setData(model.index(0, 0), "Gliders"));
  QCOMPARE(changed.count(), 1);
  QVERIFY(!model.setData(model.index(0, 0), "x", Qt::DisplayRole));
}

// Follows two models from a selection into a payload and back, then pins down the bytes
// themselves, because the receiver may be another instance of the program.
void TestTreeModel::modelsPayloadRoundTrip()
{
  useFirmware("kelvra-9x");
  RadioData radio;
  makeModel(radio, 1, "FIRST");
  makeModel(radio, 4, "SECOND");
  TreeModel model(&radio, nullptr);
  // Row 1 is selected through two columns, as happens when a view selects whole rows. It must
  // still give one record, so three indexes make two models.
  QModelIndexList indexes{model.index(1, 0), model.index(1, 1), model.index(4, 0)};
  // mimeData() returns a new object that belongs to the caller, hence the scoped pointer.
  QScopedPointer<QMimeData> mime(model.mimeData(indexes));
  QCOMPARE(mime->data(TreeModel::modelsMimeType()).size(), 2 * (1 + int(sizeof(ModelData))));
  // 2 bytes of version, 16 of id, 4 of board and 4 of firmware variant.
  QCOMPARE(mime->data(TreeModel::headerMimeType()).size(), 26);
  QCOMPARE(TreeModel::countModelsInMimeData(mime.data()), 2);
  QVERIFY(model.hasOwnMimeData(mime.data()));
  QCOMPARE(model.mimeTypes(), QStringList({"application/x-plindrake-modeldata", "application/x-plindrake-generaldata"}));

  QVector<ModelData> models;
  GeneralSettings settings;
  bool hasSettings = false;
  QVERIFY(TreeModel::decodeMimeData(mime.data(), &models, &settings, &hasSettings));
  QVERIFY(hasSettings);
  QCOMPARE(models.size(), 2);
  QCOMPARE(QString(models[0].name), QString("FIRST"));
  QCOMPARE(QString(models[1].name), QString("SECOND"));
  // The slot number travels inside the record, so the receiver can tell which slot the model came
  // from.
  QCOMPARE(models[1].modelIndex, 4);
  // Compares the whole struct, padding included: decoding must not alter a model whose texts and
  // category are already in order.
  QVERIFY(std::memcmp(static_cast<const void*>(&models[1]), static_cast<const void*>(&radio.models[4]),
                      sizeof(ModelData)) == 0);

  RadioData other;
  TreeModel otherModel(&other, nullptr);
  // The id belongs to the list, so a second list does not take the payload for its own even with
  // the same firmware in use.
  QVERIFY(!otherModel.hasOwnMimeData(mime.data()));
  TreeModel::MimeHeaderData header;
  QVERIFY(TreeModel::decodeHeaderData(mime.data(), &header));
  QCOMPARE(header.dataVersion, quint16(2));
  QCOMPARE(header.instanceId, model.getMimeDataSourceId(mime.data()));
  QVERIFY(header.namesBoard());
  QCOMPARE(header.board, int(Board::BOARD_TYPE_9X));
  QCOMPARE(header.variant, quint32(0));

  // Byte layouts: tag byte before each record; header big-endian version 2, the RFC 4122 id,
  // then the board and the firmware variant word.
  const QByteArray modelsBytes = mime->data(TreeModel::modelsMimeType());
  QCOMPARE(modelsBytes.at(0), 'M');
  QCOMPARE(modelsBytes.at(1 + int(sizeof(ModelData))), 'M');
  const QByteArray generalBytes = mime->data(TreeModel::generalMimeType());
  QCOMPARE(generalBytes.size(), 1 + int(sizeof(GeneralSettings)));
  QCOMPARE(generalBytes.at(0), 'G');
  QVERIFY(std::memcmp(generalBytes.constData() + 1, static_cast<const void*>(&radio.generalSettings),
                      sizeof(GeneralSettings)) == 0);
  const QByteArray headerBytes = mime->data(TreeModel::headerMimeType());
  // The length is given because the bytes include zeros, at which a QByteArray made from a plain C
  // string would stop.
  QCOMPARE(headerBytes.left(2), QByteArray("\x00\x02", 2));
  QCOMPARE(headerBytes.mid(2, 16), header.instanceId.toRfc4122());
  QCOMPARE(headerBytes.mid(18), QByteArray("\x00\x00\x00\x00\x00\x00\x00\x00", 8));
  useFirmware("kelvra-9x-frsky");
  QScopedPointer<QMimeData> telemetry(model.mimeData(indexes));
  // The header describes the firmware in use when mimeData() is called, so the same list and
  // selection now carry another variant.
  QVERIFY(TreeModel::decodeHeaderData(telemetry.data(), &header));
  QCOMPARE(header.variant, quint32(2));

  // A header of an older program (version 1, the id alone) names no board: read as this board's.
  QMimeData older;
  older.setData(TreeModel::headerMimeType(), QByteArray("\x00\x01", 2) + header.instanceId.toRfc4122());
  // The same header variable already holds a board from the decode before, so namesBoard() turning
  // false shows that no earlier value is left standing.
  QVERIFY(TreeModel::decodeHeaderData(&older, &header));
  QCOMPARE(header.dataVersion, quint16(1));
  QVERIFY(!header.namesBoard());
  useFirmware("kelvra-9x");

  // An empty slot selected on a board without categories travels as an unused model.
  QScopedPointer<QMimeData> empty(model.mimeData({model.index(0, 0)}));
  // An unused slot still makes a full record and counts as one, so a receiver has to ask isEmpty()
  // to tell it from a real model.
  QCOMPARE(TreeModel::countModelsInMimeData(empty.data()), 1);
  models.clear();
  QVERIFY(TreeModel::decodeMimeData(empty.data(), &models));
  QCOMPARE(models.size(), 1);
  QVERIFY(models[0].isEmpty());
}

// Damages a payload of two good records in different ways. The count column is what the length
// alone suggests, decoded is what passes the tag check as well.
void TestTreeModel::foreignPayloads_data()
{
  QTest::addColumn<QByteArray>("payload");
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("decoded");

  useFirmware("kelvra-9x");
  RadioData radio;
  makeModel(radio, 0, "A");
  makeModel(radio, 1, "B");
  QByteArray two;
  TreeModel::encodeModelsData(radio, {0, 1}, &two);
  // One tag byte plus the struct. A payload is acceptable in length when it is a multiple of this.
  const int stride = 1 + int(sizeof(ModelData));

  QTest::newRow("two records") << two << 2 << 2;
  QTest::newRow("one byte short of one record") << two.left(stride - 1) << 0 << 0;
  // A complete first record is present, yet nothing is taken: a wrong length rejects the payload
  // as a whole.
  QTest::newRow("one byte short of two") << two.left(2 * stride - 1) << 0 << 0;
  QTest::newRow("one byte too many") << (two + 'M') << 0 << 0;
  QByteArray badTag = two;
  // Index stride is the first byte of the second record, which is its tag. The length stays right,
  // so the count is still 2 while one model is decoded.
  badTag[stride] = 'X';
  QTest::newRow("second tag not M") << badTag << 2 << 1;
  QTest::newRow("empty") << QByteArray() << 0 << 0;
}

void TestTreeModel::foreignPayloads()
{
  QFETCH(QByteArray, payload);
  QFETCH(int, count);
  QFETCH(int, decoded);
  QMimeData mime;
  mime.setData(TreeModel::modelsMimeType(), payload);
  QCOMPARE(TreeModel::countModelsInMimeData(&mime), count);
  QVector<ModelData> models;
  // Success means that at least one model came out, so the payload with a bad second tag still
  // returns true.
  QCOMPARE(TreeModel::decodeMimeData(&mime, &models), decoded > 0);
  QCOMPARE(models.size(), decoded);
}

// Fills text fields up to their last byte, leaving no closing zero, and checks that decoding puts
// one in. Without it, code that reads these fields as C strings would run past their end.
void TestTreeModel::foreignTextsAreTerminated()
{
  useFirmware("kelvra-9x");
  ModelData model;
  model.setDefaultValues(0, GeneralSettings());
  std::memset(model.name, 'N', sizeof(model.name));
  std::memset(model.filename, 'F', sizeof(model.filename));
  std::memset(model.inputNames, 'I', sizeof(model.inputNames));
  std::memset(model.timers[0].name, 'T', sizeof(model.timers[0].name));
  std::memset(model.sensors[31].label, 'S', sizeof(model.sensors[31].label));
  model.category = -77;
  // The record is put together by hand from tag and raw struct, so the fields arrive exactly as
  // filled above.
  QByteArray payload(1, 'M');
  payload.append(reinterpret_cast<const char*>(&model), sizeof(ModelData));
  QMimeData mime;
  mime.setData(TreeModel::modelsMimeType(), payload);
  QVector<ModelData> models;
  QVERIFY(TreeModel::decodeMimeData(&mime, &models));
  const ModelData& got = models.first();
  // A length of size - 1 shows that the last byte became zero and that the characters before it
  // were kept.
  QCOMPARE(qstrnlen(got.name, sizeof(got.name)), uint(sizeof(got.name) - 1));
  QCOMPARE(qstrnlen(got.filename, sizeof(got.filename)), uint(sizeof(got.filename) - 1));
  // inputNames is an array of names and the fill ran across all of it, so an entry needs a zero of
  // its own; entry 3 is the sample.
  QCOMPARE(got.inputNames[3][sizeof(got.inputNames[3]) - 1], '\0');
  QCOMPARE(got.timers[0].name[sizeof(got.timers[0].name) - 1], '\0');
  QCOMPARE(got.sensors[31].label[sizeof(got.sensors[31].label) - 1], '\0');
  // The category -77 comes out as -1, so a value from outside cannot be used as an index
  // unnoticed.
  QCOMPARE(got.category, -1);
}

void TestTreeModel::settingsPayload()
{
  useFirmware("kelvra-9x");
  RadioData radio;
  // Differs from the 3 that is set before each decode, so the value shows whether the record was
  // taken.
  radio.generalSettings.contrast = 27;
  TreeModel model(&radio, nullptr);
  QByteArray payload;
  model.encodeGeneralData(&payload);
  QCOMPARE(payload.size(), 1 + int(sizeof(GeneralSettings)));

  struct Case {
    const char* name;
    QByteArray data;
    bool accepted;
  };
  QByteArray badTag = payload;
  badTag[0] = 'M';
  QByteArray unterminated = payload;
  // The settings record must have its exact length and its own tag. One byte less, one byte more
  // or the tag of a model record gets it refused.
  const Case cases[] = {
    {"whole record", payload, true},
    {"short", payload.left(payload.size() - 1), false},
    {"long", payload + 'x', false},
    {"other tag", badTag, false},
  };
  for (const Case& c : cases) {
    QMimeData mime;
    mime.setData(TreeModel::generalMimeType(), c.data);
    GeneralSettings settings;
    settings.contrast = 3;
    // Starts as true so that a refusal has to set it to false actively. The contrast of 3 set
    // above must likewise survive a refused record.
    bool found = true;
    QVERIFY2(TreeModel::decodeMimeData(&mime, nullptr, &settings, &found) == c.accepted, c.name);
    QVERIFY2(found == c.accepted, c.name);
    QVERIFY2(settings.contrast == (c.accepted ? 27u : 3u), c.name);
  }

  GeneralSettings foreign;
  // The same check for the settings texts: filled to the last byte here, closed with a zero after
  // decoding. switchName is an array, so the zero is looked for in its first entry.
  std::memset(foreign.currentModelFilename, 'x', sizeof(foreign.currentModelFilename));
  std::memset(foreign.switchName, 'y', sizeof(foreign.switchName));
  QByteArray raw(1, 'G');
  raw.append(reinterpret_cast<const char*>(&foreign), sizeof(GeneralSettings));
  QMimeData mime;
  mime.setData(TreeModel::generalMimeType(), raw);
  GeneralSettings decoded;
  QVERIFY(TreeModel::decodeMimeData(&mime, nullptr, &decoded));
  QCOMPARE(decoded.currentModelFilename[sizeof(decoded.currentModelFilename) - 1], '\0');
  QCOMPARE(decoded.switchName[0][sizeof(decoded.switchName[0]) - 1], '\0');
}

void TestTreeModel::drops()
{
  useFirmware("kelvra-9x");
  RadioData radio;
  makeModel(radio, 0, "A");
  TreeModel model(&radio, nullptr);
  RadioData other;
  TreeModel otherModel(&other, nullptr);
  QScopedPointer<QMimeData> own(model.mimeData({model.index(0, 0)}));
  QScopedPointer<QMimeData> foreign(otherModel.mimeData({otherModel.index(0, 0)}));
  QSignalSpy dropped(&model, &TreeModel::modelsDropped);

  // Qt reports a gap between rows as a row number, and a drop onto an item as row -1 with that
  // item as parent. Row 2 without a parent is therefore a gap.
  QVERIFY(model.dropMimeData(own.data(), Qt::MoveAction, 2, 0, QModelIndex()));
  QCOMPARE(dropped.last().at(2).toBool(), true);   // insert between rows
  QCOMPARE(dropped.last().at(3).toBool(), true);   // move within the document
  // A move is asked for, but the models come from another list, so the signal reports a copy.
  QVERIFY(model.dropMimeData(foreign.data(), Qt::MoveAction, -1, 0, model.index(3, 0)));
  QCOMPARE(dropped.last().at(2).toBool(), false);  // onto a row
  QCOMPARE(dropped.last().at(3).toBool(), false);  // from elsewhere: a copy
  QCOMPARE(dropped.count(), 2);
  // Row -1 without a parent names neither a gap nor an item, so there is no target slot and the
  // drop is refused.
  QVERIFY(!model.dropMimeData(own.data(), Qt::CopyAction, -1, 0, QModelIndex()));
  // By Qt's convention an ignored drop returns true and does nothing, so the signal count stays at
  // 2.
  QVERIFY(model.dropMimeData(own.data(), Qt::IgnoreAction, 1, 0, QModelIndex()));
  QCOMPARE(dropped.count(), 2);
  QMimeData noHeader;
  // The model records are complete, but without the header the sender is unknown, which is enough
  // to refuse the drop.
  noHeader.setData(TreeModel::modelsMimeType(), own->data(TreeModel::modelsMimeType()));
  QVERIFY(!model.canDropMimeData(&noHeader, Qt::CopyAction, 1, 0, QModelIndex()));
  QVERIFY(model.getMimeDataSourceId(&noHeader).isNull());
}

void TestTreeModel::rowsAndCutMarks()
{
  useFirmware("kelvra-9x");
  RadioData radio;
  makeModel(radio, 0, "A");
  TreeModel model(&radio, nullptr);
  QSignalSpy refresh(&model, &TreeModel::refreshRequested);
  // Removing no rows succeeds without asking for a refresh. The next call runs past the end, 15 +
  // 2 > 16, and is refused with all rows left in place.
  QVERIFY(model.removeRows(0, 0));
  QVERIFY(!model.removeRows(15, 2));
  QCOMPARE(model.rowCount(), 16);
  QCOMPARE(refresh.count(), 0);
  QVERIFY(model.removeRows(15, 1));
  QCOMPARE(refresh.count(), 1);

  // The mark belongs to the index given: naming column 1 leaves column 0 unmarked.
  model.markItemForCut(model.index(0, 1));
  QVERIFY(!model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
  model.markItemsForCut({model.index(0, 0)});
  QVERIFY(model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
  // Cut marks do not outlive a refresh.
  model.refresh();
  QVERIFY(!model.data(model.index(0, 0), Qt::ForegroundRole).isValid());

  TreeItem root(QVector<QVariant>{"a", "b"});
  // The child takes its column count from the parent, here 2, so column 2 is already past the end.
  TreeItem* child = root.appendChild(0, 3);
  QCOMPARE(child->columnCount(), 2);
  QVERIFY(!child->setData(2, "x"));
  QVERIFY(child->isModel());
  QVERIFY(!root.isModel() && !root.isCategory());
  QVERIFY(root.insertChildren(0, 2));
  // Two items went in at the front, which moved the child from position 0 to 2.
  QCOMPARE(child->childNumber(), 2);
  // There are three children, and 1 + 3 runs past the end, so the call is refused.
  QVERIFY(!root.removeChildren(1, 3));
  QVERIFY(root.child(5) == nullptr);
}

QTEST_MAIN(TestTreeModel)
#include "tst_treemodel.moc"
