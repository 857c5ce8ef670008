/*
 * Checks how a list of arguments becomes a request: the radio file, whether it is one to open,
 * whether to print, which model and into which file. It also checks which platform is chosen for a
 * run without a display. Each test takes its rows from the slot of the same name ending in _data,
 * and rows share no state. The lists begin with the program's name. Models count from 1 on the
 * command line and from 0 in the request, where -1 means no usable model.
 */
#include "commandlinerequest.h"

#include <QtTest>

class TestCommandLineRequest : public QObject
{
    Q_OBJECT

  private slots:
    void parse_data();
    void parse();
    void printsModel_data();
    void printsModel();
    void platformWithoutDisplay_data();
    void platformWithoutDisplay();
};

void TestCommandLineRequest::parse_data()
{
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("radioFile");
  QTest::addColumn<bool>("opens");
  QTest::addColumn<bool>("printMode");
  QTest::addColumn<int>("modelIndex");
  QTest::addColumn<QString>("printFile");

  const QString prog = "plindrake";
  QTest::newRow("program only") << QStringList{prog} << "" << false << false << -1 << "";
  QTest::newRow("kvr file") << QStringList{prog, "/d/radio.kvr"} << "/d/radio.kvr" << true << false << -1 << "";
  // The suffix is compared without regard to letter case.
  QTest::newRow("upper-case BIN") << QStringList{prog, "M.BIN"} << "M.BIN" << true << false << -1 << "";
  QTest::newRow("gorm") << QStringList{prog, "a.gorm"} << "a.gorm" << true << false << -1 << "";
  QTest::newRow("velm") << QStringList{prog, "a.Velm"} << "a.Velm" << true << false << -1 << "";
  // The argument is still recorded as the radio file; its suffix only decides whether it is
  // opened.
  QTest::newRow("hex is not opened") << QStringList{prog, "a.hex"} << "a.hex" << false << false << -1 << "";
  QTest::newRow("no suffix") << QStringList{prog, "radio"} << "radio" << false << false << -1 << "";
  // Model 3 becomes index 2.
  QTest::newRow("print model 3")
    << QStringList{prog, "r.bin", "--print", "--model", "3", "--filename", "out.html"} << "r.bin" << true << true << 2
    << "out.html";
  // The first argument after the program is taken as the file even when it is an option, so
  // "--print" is recorded and not opened. The options themselves are still found anywhere in the
  // list.
  QTest::newRow("print first, file later")
    << QStringList{prog, "--print", "r.bin", "--model", "1", "--filename", "o"} << "--print" << false << true << 0
    << "o";
  // 0 gives -1, the same as no model at all.
  QTest::newRow("model 0") << QStringList{prog, "r.bin", "--print", "--model", "0"} << "r.bin" << true << true << -1
                           << "";
  QTest::newRow("model not a number") << QStringList{prog, "r.bin", "--print", "--model", "x"} << "r.bin" << true
                                      << true << -1 << "";
  // An option is recognised when it contains "--model", so "---models=" counts and its value 5
  // gives index 4.
  QTest::newRow("option containing --model") << QStringList{prog, "r.bin", "---models=", "5"} << "r.bin" << true
                                             << false << 4 << "";
  QTest::newRow("later occurrence wins")
    << QStringList{prog, "r.bin", "--model", "2", "--model", "7"} << "r.bin" << true << false << 6 << "";
  QTest::newRow("--print letter case counts") << QStringList{prog, "r.bin", "--PRINT"} << "r.bin" << true << false
                                              << -1 << "";
  // An option at the end has no value to take, so the index stays -1, while print mode is set all
  // the same.
  QTest::newRow("--model last is ignored") << QStringList{prog, "r.bin", "--print", "--model"} << "r.bin" << true
                                           << true << -1 << "";
  QTest::newRow("--filename last is ignored")
    << QStringList{prog, "r.bin", "--print", "--model", "2", "--filename"} << "r.bin" << true << true << 1 << "";
}

void TestCommandLineRequest::parse()
{
  QFETCH(QStringList, arguments);
  QFETCH(QString, radioFile);
  QFETCH(bool, opens);
  QFETCH(bool, printMode);
  QFETCH(int, modelIndex);
  QFETCH(QString, printFile);

  const CommandLineRequest request = CommandLineRequest::parse(arguments);
  QCOMPARE(request.radioFile, radioFile);
  QCOMPARE(request.opensRadioFile(), opens);
  QCOMPARE(request.printMode, printMode);
  QCOMPARE(request.modelIndex, modelIndex);
  QCOMPARE(request.printFile, printFile);
}

void TestCommandLineRequest::printsModel_data()
{
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("modelCount");
  QTest::addColumn<bool>("prints");

  // Ends in "--model" so that each row only appends its number. The rows append to a copy, since
  // base is const.
  const QStringList base{"p", "r.bin", "--print", "--filename", "o.html", "--model"};
  QTest::newRow("third of 16") << (QStringList(base) << "3") << 16 << true;
  QTest::newRow("last of 16") << (QStringList(base) << "16") << 16 << true;
  // Model 17 has index 16, one past the last of 16; the row above shows that 16 still prints.
  QTest::newRow("beyond 16") << (QStringList(base) << "17") << 16 << false;
  // With 3 models index 3 is already too far, whatever the radio could hold.
  QTest::newRow("beyond the models of a file without fixed count") << (QStringList(base) << "4") << 3 << false;
  QTest::newRow("empty document") << (QStringList(base) << "1") << 0 << false;
  QTest::newRow("model 0") << (QStringList(base) << "0") << 16 << false;
  // The last two rows spell out their lists, because base already holds the option each of them
  // leaves out.
  QTest::newRow("no print mode") << QStringList{"p", "r.bin", "--filename", "o", "--model", "1"} << 16 << false;
  QTest::newRow("no print file") << QStringList{"p", "r.bin", "--print", "--model", "1"} << 16 << false;
}

void TestCommandLineRequest::printsModel()
{
  QFETCH(QStringList, arguments);
  QFETCH(int, modelCount);
  QFETCH(bool, prints);
  QCOMPARE(CommandLineRequest::parse(arguments).printsModel(modelCount), prints);
}

void TestCommandLineRequest::platformWithoutDisplay_data()
{
  // The environment is passed in as plain values, so no row depends on the machine it runs on. An
  // empty result means that no platform is forced.
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QByteArray>("platform");
  QTest::addColumn<QByteArray>("display");
  QTest::addColumn<QByteArray>("wayland");
  QTest::addColumn<QByteArray>("chosen");

  const QStringList print{"p", "r.bin", "--print", "--model", "1", "--filename", "o.html"};
  const QStringList version{"p", "--version"};
  QTest::newRow("print, no display") << print << QByteArray() << QByteArray() << QByteArray() << QByteArray("offscreen");
  QTest::newRow("version, no display") << version << QByteArray() << QByteArray() << QByteArray()
                                       << QByteArray("offscreen");
  QTest::newRow("print on X") << print << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray();
  QTest::newRow("print on Wayland") << print << QByteArray() << QByteArray() << QByteArray("wayland-0")
                                    << QByteArray();
  // A platform named by the user is left alone even though there is no display.
  QTest::newRow("user's platform wins") << print << QByteArray("vnc") << QByteArray() << QByteArray() << QByteArray();
  // Only printing and the version get "offscreen" here; a run that opens windows does not.
  QTest::newRow("window run, no display") << QStringList{"p", "r.bin"} << QByteArray() << QByteArray()
                                          << QByteArray() << QByteArray();
}

void TestCommandLineRequest::platformWithoutDisplay()
{
  QFETCH(QStringList, arguments);
  QFETCH(QByteArray, platform);
  QFETCH(QByteArray, display);
  QFETCH(QByteArray, wayland);
  QFETCH(QByteArray, chosen);
  QCOMPARE(CommandLineRequest::platformWithoutDisplay(arguments, platform, display, wayland), chosen);
}

// A QCoreApplication is enough, so the test itself runs without a display.
QTEST_GUILESS_MAIN(TestCommandLineRequest)
#include "tst_commandlinerequest.moc"
