/*
 * Tests transfers between computer and radio without a radio, from the command line built for a
 * board to the files and messages left behind. useFirmware() picks the board, the bench supplies
 * fake avrdude, sam-ba and dfu-util programs as well as pretended drives, and the code under test
 * runs these as it would the real ones. A fake is told what to print, return or deliver, and
 * afterwards its record shows whether and how it was started. Message boxes go to the prompt
 * script, which collects their texts and gives prepared answers. Bench and prompts start afresh
 * for each test and data row.
 */
#include "transfertestsupport.h"

#include "burnconfigdialog.h"
#include "copyprocess.h"
#include "flashprocess.h"
#include "progressdialog.h"
#include "progresswidget.h"
#include "tempfiles.h"

#include <QFileDevice>
#include <QProgressBar>
#include <QRegularExpression>
#include <QtTest>

#include <unistd.h>

namespace {

enum Operation { READ_FIRMWARE, WRITE_FIRMWARE, READ_EEPROM, WRITE_EEPROM };

// Calls the argument builder that belongs to the operation. For sam-ba boards this also writes the
// script file named in the arguments, which sambaScripts() relies on.
QStringList argsFor(Operation operation, const QString& file)
{
  // There is no default case, so a compiler can point out an enumerator added without one. The
  // return at the end only serves values outside the enum.
  switch (operation) {
    case READ_FIRMWARE:
      return getReadFirmwareArgs(file);
    case WRITE_FIRMWARE:
      return getWriteFirmwareArgs(file);
    case READ_EEPROM:
      return getReadEEpromCmd(file);
    case WRITE_EEPROM:
      return getWriteEEpromCmd(file);
  }
  return QStringList();
}

}  // namespace

// Needed for Operation to be the type of a test data column. The macro specialises a Qt template
// and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class TestRadioInterface : public QObject
{
    Q_OBJECT

    PromptScript prompts;
    // Lives for one test function or data row: init() builds it and cleanup() destroys it, so no
    // test works on the bench of another.
    QScopedPointer<TransferBench> bench;

    // Runs one tool through FlashProcess with the fake's output.
    bool runFake(const FakeTool& tool, const QByteArray& out, const QByteArray& err, int exitCode,
                 ProgressWidget* widget, const QStringList& args = {"x"})
    {
      // Clears what an earlier run in the same test set or recorded, before the new output and
      // exit code go in.
      tool.reset();
      tool.set("stdout", out);
      tool.set("stderr", err);
      tool.set("exit", QByteArray::number(exitCode));
      tool.use();
      // The tool's path is passed in directly, so the board chosen has no say in which fake runs.
      // The result is run()'s own verdict, which isn't simply "exit code 0"; see
      // exitCodesAndErrors_data().
      FlashProcess process(tool.path, args, widget);
      return process.run();
    }

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
      // The delay is static and so holds for each copy made in this program.
      // copyCutShortByTheQuit() raises it for a while and has to put it back to 0.
      CopyProcess::setStartDelay(0);
      prompts.install();
    }
    void cleanupTestCase() { prompts.uninstall(); }
    void init()
    {
      // Several tests count the messages, so one left over from an earlier test would make them
      // fail.
      prompts.clear();
      bench.reset(new TransferBench());
    }
    void cleanup() { bench.reset(); }

    // The port and extra columns are the user's avrdude settings. An empty expected list means
    // that the board has no command line for the operation.
    void commandLines_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<Operation>("operation");
      QTest::addColumn<QString>("file");
      QTest::addColumn<QString>("port");
      QTest::addColumn<QString>("extra");
      QTest::addColumn<QStringList>("expected");

      const QString bin = "/tmp/fw.bin";
      // Reading a raw image needs a length after the start address, here 524288 bytes or 512 KiB.
      // Writing passes the address alone, as the file gives the length.
      QTest::newRow("x9d read bin") << "kelvra-x9d" << READ_FIRMWARE << bin << "" << ""
                                    << QStringList{"-a", "0", "--dfuse-address", "0x08000000:524288", "--device",
                                                   "0483:df11", "-U" + bin};
      QTest::newRow("x9d write bin") << "kelvra-x9d" << WRITE_FIRMWARE << bin << "" << ""
                                     << QStringList{"-a", "0", "--dfuse-address", "0x08000000", "--device",
                                                    "0483:df11", "-D" + bin};
      // A .dfu file carries its addresses itself, so no --dfuse-address is passed, neither for
      // writing nor for reading.
      QTest::newRow("x9d write dfu") << "kelvra-x9d" << WRITE_FIRMWARE << "/tmp/fw.dfu" << "" << ""
                                     << QStringList{"-a", "0", "--device", "0483:df11", "-D/tmp/fw.dfu"};
      QTest::newRow("x9d read dfu") << "kelvra-x9d" << READ_FIRMWARE << "/tmp/fw.dfu" << "" << ""
                                    << QStringList{"-a", "0", "--device", "0483:df11", "-U/tmp/fw.dfu"};
      // The length follows the board: 2097152 bytes are 2 MiB, four times that of the X9D.
      QTest::newRow("x12s read") << "kelvra-x12s" << READ_FIRMWARE << bin << "" << ""
                                 << QStringList{"-a", "0", "--dfuse-address", "0x08000000:2097152", "--device",
                                                "0483:df11", "-U" + bin};
      // These boards exchange radio data through their USB drive, not through dfu-util, so there
      // are no arguments to build.
      QTest::newRow("x9d eeprom") << "kelvra-x9d" << READ_EEPROM << bin << "" << "" << QStringList();
      QTest::newRow("x7 eeprom write") << "kelvra-x7" << WRITE_EEPROM << bin << "" << "" << QStringList();
      // The letter at the end is avrdude's file format, chosen by the extension: i for .hex, r for
      // .bin in upper or lower case, and a, which lets avrdude detect it, for other names.
      QTest::newRow("9x128 hex") << "kelvra-9x128" << WRITE_FIRMWARE << "/tmp/fw.hex" << "" << ""
                                 << QStringList{"-c", "usbasp", "-p", "m128", "-U", "flash:w:/tmp/fw.hex:i"};
      QTest::newRow("9x128 BIN") << "kelvra-9x128" << WRITE_FIRMWARE << "/tmp/fw.BIN" << "" << ""
                                 << QStringList{"-c", "usbasp", "-p", "m128", "-U", "flash:w:/tmp/fw.BIN:r"};
      QTest::newRow("9x other") << "kelvra-9x" << READ_FIRMWARE << "/tmp/fw.img" << "" << ""
                                << QStringList{"-c", "usbasp", "-p", "m64", "-U", "flash:r:/tmp/fw.img:a"};
      // The extra arguments are split at runs of blanks, so "  -B   10 " gives "-B" and "10" with
      // no empty entries. They go ahead of the port, and -P appears only when a port is set.
      QTest::newRow("9x eeprom port") << "kelvra-9x" << READ_EEPROM << "/tmp/e.hex" << "usb" << "  -B   10 "
                                      << QStringList{"-c", "usbasp", "-p", "m64", "-B", "10", "-P", "usb", "-U",
                                                     "eeprom:r:/tmp/e.hex:i"};
      // The chip after -p follows from the firmware chosen.
      QTest::newRow("mega2560") << "kelvra-mega2560" << WRITE_EEPROM << "/tmp/e.bin" << "" << ""
                                << QStringList{"-c", "usbasp", "-p", "m2560", "-U", "eeprom:w:/tmp/e.bin:r"};
      QTest::newRow("torvek9x") << "kelvra-torvek9x" << READ_FIRMWARE << "/tmp/f.hex" << "" << ""
                                << QStringList{"-c", "usbasp", "-p", "m2560", "-U", "flash:r:/tmp/f.hex:i"};
      // Asks the same helper for the script's name as the code under test must use, since the name
      // differs from process to process.
      const QString script = generateProcessUniqueTempFileName("temp.tcl");
      QTest::newRow("sky9x") << "kelvra-sky9x" << READ_FIRMWARE << bin << "" << ""
                             << QStringList{"\\USBserial\\COM23", "at91sam3s4-9x", script};
    }
    void commandLines()
    {
      QFETCH(QString, firmware);
      QFETCH(Operation, operation);
      QFETCH(QString, file);
      QFETCH(QString, port);
      QFETCH(QString, extra);
      QFETCH(QStringList, expected);
      useFirmware(firmware);
      // Both settings are written for each row, empty ones too, so that nothing from an earlier
      // row slips into the arguments.
      g.avrPort(port);
      g.avrArguments(extra);
      QCOMPARE(argsFor(operation, file), expected);
      QVERIFY(prompts.messages.isEmpty());
    }

    // One board from each family: STM32 boards use dfu-util, SAM3 boards sam-ba and AVR boards
    // avrdude.
    void toolByBoard()
    {
      useFirmware("kelvra-x9e");
      QCOMPARE(getRadioInterfaceCmd(), bench->dfu.path);
      useFirmware("kelvra-ar9x");
      QCOMPARE(getRadioInterfaceCmd(), bench->samba.path);
      useFirmware("kelvra-9xr");
      QCOMPARE(getRadioInterfaceCmd(), bench->avrdude.path);
    }

    void sambaScripts_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<Operation>("operation");
      QTest::addColumn<QString>("file");
      QTest::addColumn<QByteArray>("script");

      // The number after the address is the length to read: 0x40000 is 256 KiB for this board,
      // while the two rows below expect 0x80000, 512 KiB.
      QTest::newRow("sky9x read") << "kelvra-sky9x" << READ_FIRMWARE << "/r/f.bin"
                                  << QByteArray("receive_file {Flash} \"/r/f.bin\" 0x400000 0x40000 0\n");
      QTest::newRow("ar9x read 512k") << "kelvra-ar9x" << READ_FIRMWARE << "/r/f.bin"
                                      << QByteArray("receive_file {Flash} \"/r/f.bin\" 0x400000 0x80000 0\n");
      QTest::newRow("9xrpro read 512k") << "kelvra-9xrpro" << READ_FIRMWARE << "/r/f.bin"
                                        << QByteArray("receive_file {Flash} \"/r/f.bin\" 0x400000 0x80000 0\n");
      // Sending needs no length, the file has one. The extra command at the end belongs to
      // firmware writes only; the radio data scripts don't have it.
      QTest::newRow("write") << "kelvra-sky9x" << WRITE_FIRMWARE << "/r/f.bin"
                             << QByteArray("send_file {Flash} \"/r/f.bin\" 0x400000 0\nFLASH::ScriptGPNMV 2\n");
      // Radio data lies in a serial flash chip with addresses of its own, starting at 0x0, and the
      // script has to initialise the chip before using it.
      QTest::newRow("eeprom read")
        << "kelvra-9xrpro" << READ_EEPROM << "/r/e.bin"
        << QByteArray("SERIALFLASH::Init 0\nreceive_file {SerialFlash AT25} \"/r/e.bin\" 0x0 0x80000 0\n");
      QTest::newRow("eeprom write") << "kelvra-sky9x" << WRITE_EEPROM << "/r/e.bin"
                                    << QByteArray("SERIALFLASH::Init 0\nsend_file {SerialFlash AT25} \"/r/e.bin\" "
                                                  "0x0 0\n");
      // Inside double quotes Tcl still acts on quotes, dollar signs, brackets and backslashes.
      // Each of them gets a backslash, so a"$[x]\b.bin reaches sam-ba as a plain file name.
      QTest::newRow("escaped name") << "kelvra-sky9x" << WRITE_FIRMWARE << "/r/a\"$[x]\\b.bin"
                                    << QByteArray("send_file {Flash} \"/r/a\\\"\\$\\[x\\]\\\\b.bin\" 0x400000 "
                                                  "0\nFLASH::ScriptGPNMV 2\n");
      // The script is written in UTF-8, where é takes the two bytes c3 a9.
      QTest::newRow("utf-8 name") << "kelvra-sky9x" << WRITE_EEPROM << QString::fromUtf8("/r/é.bin")
                                  << QByteArray("SERIALFLASH::Init 0\nsend_file {SerialFlash AT25} \"/r/\xc3\xa9.bin\" "
                                                "0x0 0\n");
    }
    void sambaScripts()
    {
      QFETCH(QString, firmware);
      QFETCH(Operation, operation);
      QFETCH(QString, file);
      QFETCH(QByteArray, script);
      useFirmware(firmware);
      // Building the arguments is what writes the script; the third argument is its path. sam-ba
      // isn't started in this test.
      const QStringList args = argsFor(operation, file);
      QCOMPARE(args.size(), 3);
      QCOMPARE(readBytes(args.at(2)), script);
      QFileInfo info(args.at(2));
      // Other users on the machine may neither read nor change the script.
      QCOMPARE(info.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), QFileDevice::Permissions());
    }

    // A line break in the name can't be put on the script's single command line, so the name is
    // refused with one message and an empty argument list.
    void sambaRefusesControlCharacters()
    {
      useFirmware("kelvra-sky9x");
      QVERIFY(getWriteFirmwareArgs("/r/a\nb.bin").isEmpty());
      QCOMPARE(prompts.messages.size(), 1);
      // Nothing runs: the transfer fails before sam-ba starts.
      ProgressWidget widget(nullptr);
      QVERIFY(!writeFirmware("/r/a\nb.bin", &widget));
      // The fake records its arguments when it is started, so an empty record means that it never
      // ran.
      QVERIFY(bench->samba.get("args").isEmpty());
    }

    void sambaUnwritableScriptFailsTransfer()
    {
      useFirmware("kelvra-sky9x");
      const QString script = generateProcessUniqueTempFileName("temp.tcl");
      // An earlier test may have left a script of this name, and mkpath() can't make a folder
      // where a file is.
      QFile::remove(script);
      QVERIFY(QDir().mkpath(script));  // a folder where the script should go
      ProgressWidget widget(nullptr);
      const bool result = writeEeprom(bench->path("e.bin"), &widget);
      // Comes before the checks because a failing check leaves the function at once. The folder
      // would then block the script of each later sam-ba test in this process.
      QDir(script).removeRecursively();
      QVERIFY(!result);
      QVERIFY(prompts.saw("Cannot write file"));
      QVERIFY(bench->samba.get("args").isEmpty());
    }

    void avrdudePhases()
    {
      ProgressWidget widget(nullptr);
      QStringList infos;
      QList<int> values;
      connect(&widget, &ProgressWidget::locked, [&](bool) { values << widget.value(); });
      const QByteArray write = "Writing | " + QByteArray(25, '#') + "\x01" + QByteArray(25, '#') + " | 100%\n";
      // avrdude uses the word "Reading" for the check after a write too. Following a "Writing"
      // phase it must be shown as "Verifying...", while the second run below, with no write before
      // it, has to show "Reading...".
      const QByteArray read = "\x01Reading | " + QByteArray(50, '#') + " | 100%\n";
      QVERIFY(runFake(bench->avrdude, QByteArray(), write + read, 0, &widget));
      QCOMPARE(widget.info(), QString("Verifying..."));
      QCOMPARE(widget.value(), 100);

      ProgressWidget reading(nullptr);
      QVERIFY(runFake(bench->avrdude, QByteArray(), "Reading | " + QByteArray(20, '#') + "\x01" + QByteArray(30, '#'),
                      0, &reading));
      QCOMPARE(reading.info(), QString("Reading..."));
      // The log opens with the command as it was run: the path, then "x", the default argument of
      // runFake().
      QVERIFY(reading.getText().startsWith(bench->avrdude.path + " x\n"));
    }

    void progressPatterns_data()
    {
      QTest::addColumn<QByteArray>("out");
      QTest::addColumn<int>("maximum");
      QTest::addColumn<int>("value");  // before the bar is filled at the end

      // With a size of 262144 bytes the bar gets 128 steps, so one step stands for 2048 bytes. The
      // ten dots leave it at 9.
      QTest::newRow("dots") << QByteArray("size = 262144\n\x01......\x01....") << 128 << 9;
      // The upload marks aren't percent: 19 of them put the bar at 6, and 50 put it at 18.
      QTest::newRow("upload 19") << QByteArray("Starting upload: [" + QByteArray(19, '#')) << 100 << 6;
      QTest::newRow("upload 50") << QByteArray("Starting upload: [" + QByteArray(50, '#')) << 100 << 18;
      // The percentage is taken only when something stands ahead of the word "Complete"; the next
      // row has the same text at the very start and leaves the bar at 0.
      QTest::newRow("complete") << QByteArray("Download\tComplete 42%") << 100 << 42;
      QTest::newRow("complete at start") << QByteArray("Complete 42%") << 100 << 0;
    }
    void progressPatterns()
    {
      QFETCH(QByteArray, out);
      QFETCH(int, maximum);
      QFETCH(int, value);
      ProgressWidget widget(nullptr);
      int seen = -1;
      // Keeps the bar's value at the moment of unlocking. It must be the maximum already, so
      // whoever waits for the unlock finds a full bar.
      connect(&widget, &ProgressWidget::locked, [&](bool on) {
        if (!on)
          seen = widget.value();
      });
      // The widget is unlocked after the bar is filled; record the last value set by the output instead.
      QProgressBar* bar = widget.findChild<QProgressBar*>("progressBar");
      QList<int> history;
      connect(bar, &QProgressBar::valueChanged, [&](int v) { history << v; });
      // Exit code 1 counts as success for sam-ba, so run() returns true, the bar is filled, and no
      // exit code may appear in the status.
      QVERIFY(runFake(bench->samba, out, QByteArray(), 1, &widget));
      QCOMPARE(widget.maximum(), maximum);
      QVERIFY(history.size() >= 1);
      QCOMPARE(history.last(), maximum);
      // The last entry is the final fill, so the one before it came from the output: 42 then 100
      // gives 42. If the output moved nothing, the fill is the only entry and the value counts as
      // 0.
      const int beforeFill = history.size() >= 2 ? history.at(history.size() - 2) : 0;
      QCOMPARE(beforeFill, value);
      QCOMPARE(seen, maximum);
      QVERIFY(!widget.info().contains("exit code"));
    }

    // The fake prints the fuses as Intel HEX records, in the order low, high, extended. In
    // ":01000000D728" the parts are one data byte, address 0000, type 00, the data D7 and the
    // checksum 28.
    void fuses_data()
    {
      QTest::addColumn<QByteArray>("out");
      QTest::addColumn<QString>("line");
      QTest::newRow("three") << QByteArray(":01000000D728\n:00000001FF\n\x01:010000001109\n:00000001FF\n"
                                           "\x01:01000000FC03\n:00000001FF\n")
                             << "FUSES: Low=d7 High=11 Ext=fc";
      // A fuse of 00 is a value like any other. Were it taken for "not read", 11 would move up
      // into the low fuse's place.
      QTest::newRow("zero keeps place") << QByteArray(":0100000000FF\n\x01:010000001109\n\x01:01000000FC03\n")
                                        << "FUSES: Low=00 High=11 Ext=fc";
    }
    void fuses()
    {
      QFETCH(QByteArray, out);
      QFETCH(QString, line);
      ProgressWidget widget(nullptr);
      QVERIFY(runFake(bench->avrdude, out, QByteArray(), 0, &widget));
      const QString separator = "\n" + QString(81, '=') + "\n";
      // The summary must be the very last thing in the log, with two separators before it and one
      // after.
      QVERIFY2(widget.getText().endsWith(separator + separator + line + separator), qPrintable(widget.getText()));
    }

    // Each tool has its own idea of failure, and the rows fix how exit code and output are
    // weighed. The info column is the status line, which stays empty after a success.
    void exitCodesAndErrors_data()
    {
      QTest::addColumn<int>("tool");  // 0 avrdude, 1 sam-ba, 2 dfu
      QTest::addColumn<QByteArray>("out");
      QTest::addColumn<QByteArray>("err");
      QTest::addColumn<int>("exitCode");
      QTest::addColumn<bool>("result");
      QTest::addColumn<QString>("info");

      QTest::newRow("avrdude ok") << 0 << QByteArray() << QByteArray() << 0 << true << "";
      QTest::newRow("avrdude exit 1") << 0 << QByteArray() << QByteArray() << 1 << false
                                      << "Failed: avrdude ended with exit code 1.";
      // For sam-ba an exit code of 1 isn't a failure by itself; only a higher code, or an error
      // line as in the "-E- out" row, makes it one.
      QTest::newRow("sam-ba exit 1") << 1 << QByteArray() << QByteArray() << 1 << true << "";
      QTest::newRow("sam-ba exit 2") << 1 << QByteArray() << QByteArray() << 2 << false
                                     << "Failed: sam-ba ended with exit code 2.";
      QTest::newRow("sam-ba -E- out") << 1 << QByteArray("-E- failed\n") << QByteArray() << 1 << false
                                      << "Failed: sam-ba reported errors.";
      // An exception among the "-E-" lines: this one doesn't fail the transfer.
      QTest::newRow("no receive file") << 1 << QByteArray() << QByteArray("-E- No receive file name\n") << 0
                                       << true << "";
      // The message alone is enough to fail the run, even with exit code 0.
      QTest::newRow("dfu none") << 2 << QByteArray() << QByteArray("No DFU capable USB device found\n") << 0 << false
                                << "Failed: dfu-util reported errors.";
      // When both the output and the exit code tell of a failure, the status names the exit code.
      QTest::newRow("dfu 0.11 none") << 2 << QByteArray()
                                     << QByteArray("dfu-util: No DFU capable USB device available\n") << 74 << false
                                     << "Failed: dfu-util ended with exit code 74.";
    }
    void exitCodesAndErrors()
    {
      QFETCH(int, tool);
      QFETCH(QByteArray, out);
      QFETCH(QByteArray, err);
      QFETCH(int, exitCode);
      QFETCH(bool, result);
      QFETCH(QString, info);
      const FakeTool& fake = tool == 0 ? bench->avrdude : tool == 1 ? bench->samba : bench->dfu;
      ProgressWidget widget(nullptr);
      QCOMPARE(runFake(fake, out, err, exitCode, &widget), result);
      QCOMPARE(widget.info(), info);
    }

    // The tips come from what the tool wrote to its error output. A wrong chip is recognised by
    // its signature: 1e9702 is an ATmega128, 1e9703 an ATmega1280, and anything not known is
    // called "unknown".
    void errorTips_data()
    {
      QTest::addColumn<QByteArray>("err");
      QTest::addColumn<QString>("tip");
      QTest::newRow("m128") << QByteArray("avrdude: Device signature = 0x1e9702\navrdude: Expected signature for "
                                          "ATmega64 is 1E 96 02\n")
                            << "Your radio uses a Atmega 128 CPU!!!\n\nPlease select an appropriate firmware type to "
                               "program it.\nie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 "
                               "chip\nYou are currently using:\n 9X with stock board";
      QTest::newRow("m1280") << QByteArray("avrdude: Device signature = 0x1e9703\navrdude: Expected signature for "
                                           "ATmega64\n")
                             << "Your radio uses a Atmega 1280 CPU!!!\n\nPlease check advanced burn options to set "
                                "the correct cpu type.";
      QTest::newRow("unknown") << QByteArray("avrdude: Device signature = 0x123456\navrdude: Expected signature for "
                                             "ATmega64\n")
                               << "Your radio uses a unknown CPU!!!\n\nPlease check advanced burn options to set the "
                                  "correct cpu type.";
      // avrdude 7.1 writes "device" and "expected" in lower case and adds a guess in brackets. The
      // tip must be the same as for the older wording.
      QTest::newRow("m128, avrdude 7.1")
        << QByteArray("avrdude: device signature = 0x1e9702 (probably m128)\navrdude error: expected signature for "
                      "ATmega64 is 1E 96 02\n        double check chip or use -F to override this check\n")
        << "Your radio uses a Atmega 128 CPU!!!\n\nPlease select an appropriate firmware type to "
           "program it.\nie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 "
           "chip\nYou are currently using:\n 9X with stock board";
      // dfu-util changed the end of this message from "found" to "available"; both forms lead to
      // the same tip.
      QTest::newRow("no dfu, dfu-util 0.11") << QByteArray("dfu-util: No DFU capable USB device available\n")
                                             << "Your radio does not seem connected to USB or the driver is not "
                                                "initialized!!!.";
      QTest::newRow("no dfu") << QByteArray("No DFU capable USB device found\n")
                              << "Your radio does not seem connected to USB or the driver is not initialized!!!.";
    }
    void errorTips()
    {
      QFETCH(QByteArray, err);
      QFETCH(QString, tip);
      // The tip for the ATmega128 ends with the name of the firmware in use, so the board must be
      // fixed for the text to match.
      useFirmware("kelvra-9x");
      ProgressWidget widget(nullptr);
      // The rows about DFU run the dfu-util fake, the others avrdude.
      QVERIFY(!runFake(err.contains("DFU") ? bench->dfu : bench->avrdude, QByteArray(), err, 1, &widget));
      QCOMPARE(prompts.messages.size(), 1);
      QCOMPARE(prompts.messages.at(0).title, QString("Plindrake - Tip of the day"));
      QCOMPARE(prompts.messages.at(0).text, tip);
    }

    void missingAndUnstartableTools()
    {
      ProgressWidget widget(nullptr);
      FlashProcess missing(bench->path("nothing/avrdude"), {}, &widget);
      QVERIFY(!missing.run());
      QVERIFY(prompts.saw("Executable " + bench->path("nothing/avrdude") + " not found"));
      // A missing program is noticed before anything is logged, so not even the command line
      // shows.
      QVERIFY(widget.isEmpty());

      const QString plain = bench->path("avrdude-text");
      // This file exists, so it passes the check for a missing program and fails only when it is
      // started. That failure is shown in a message and in the status line.
      writeBytes(plain, "not a program");
      FlashProcess unstartable(plain, {"-c?"}, &widget);
      QVERIFY(!unstartable.run());
      QVERIFY(prompts.saw("could not be started"));
      QVERIFY(widget.info().contains("could not be started"));
    }

    // The bar's maximum fits the index of the last 512-byte block, counted from 0: 1000 bytes take
    // two blocks and give 1, 512 bytes take one and give 0, and an empty file has none and gives
    // -1.
    void copyBlocks_data()
    {
      QTest::addColumn<int>("size");
      QTest::addColumn<int>("maximum");
      QTest::newRow("1000 bytes") << 1000 << 1;
      QTest::newRow("512 bytes") << 512 << 0;
      QTest::newRow("empty") << 0 << -1;
    }
    void copyBlocks()
    {
      QFETCH(int, size);
      QFETCH(int, maximum);
      QByteArray data(size, '\0');
      // Fills the file with a running pattern that wraps at 256: byte 37 would be 259 and is
      // stored as 3. A copy that is merely of the right length doesn't pass.
      for (int i = 0; i < size; ++i)
        data[i] = char(i * 7);
      writeBytes(bench->path("src.bin"), data);
      ProgressWidget widget(nullptr);
      QProgressBar* bar = widget.findChild<QProgressBar*>("progressBar");
      QList<int> values;
      connect(bar, &QProgressBar::valueChanged, [&](int v) { values << v; });
      CopyProcess copy(bench->path("src.bin"), bench->path("dst.bin"), &widget);
      QVERIFY(copy.run());
      QCOMPARE(widget.maximum(), maximum);
      QCOMPARE(readBytes(bench->path("dst.bin")), data);
      if (size == 1000)
        QCOMPARE(values, QList<int>({1}));  // 0 is the bar's start value
    }

    void copyFailures()
    {
      ProgressWidget widget(nullptr);
      writeBytes(bench->path("src.bin"), "abc");
      CopyProcess noFolder(bench->path("src.bin"), bench->path("none/dst.bin"), &widget);
      QVERIFY(!noFolder.run());
      // Only the start of the message is compared, as the reason in brackets comes from the
      // system.
      QVERIFY(prompts.saw("Cannot write " + bench->path("none/dst.bin") + " (reason: "));
      CopyProcess noSource(bench->path("none.bin"), bench->path("dst.bin"), &widget);
      QVERIFY(!noSource.run());
      QVERIFY(prompts.saw("Cannot open " + bench->path("none.bin") + " (reason: "));
    }

    // The application quits before the copy has begun (the pilot closed the last window):
    // the copy says that nothing was copied, and the progress is free again.
    void copyCutShortByTheQuit()
    {
      ProgressWidget widget(nullptr);
      QSignalSpy locks(&widget, &ProgressWidget::locked);
      writeBytes(bench->path("src.bin"), "abc");
      // Far longer than the 50 ms until the quit, so the quit is sure to fall into the wait before
      // the first block.
      CopyProcess::setStartDelay(2000);
      bool result = true;
      // quit() only acts on a running event loop, so the copy is started from inside exec().
      // exec() can't return before this function has, so result is set by the time it is checked.
      QTimer::singleShot(0, [&]() {
        CopyProcess copy(bench->path("src.bin"), bench->path("dst.bin"), &widget);
        result = copy.run();
      });
      QTimer::singleShot(50, qApp, &QCoreApplication::quit);
      QCoreApplication::exec();
      // Put back before the checks, since a failing one would leave the function and slow down the
      // later copies.
      CopyProcess::setStartDelay(0);
      QVERIFY(!result);
      QVERIFY(!QFile::exists(bench->path("dst.bin")));
      QVERIFY(!locks.isEmpty());
      // The last signal has to be an unlock, or the window would stay blocked after the copy was
      // given up.
      QCOMPARE(locks.last().first().toBool(), false);
    }

    void massStorage_data()
    {
      QTest::addColumn<QStringList>("types");  // one volume each; "!" in front: not ready
      QTest::addColumn<int>("found");          // index of the volume found, -1 none
      QTest::newRow("vfat") << QStringList{"vfat"} << 0;
      QTest::newRow("FAT32 upper case") << QStringList{"FAT32"} << 0;
      QTest::newRow("msdos") << QStringList{"msdos"} << 0;
      QTest::newRow("ext4 ignored") << QStringList{"ext4"} << -1;
      QTest::newRow("not ready") << QStringList{"!vfat"} << -1;
      // The ext4 volume is passed over, and the search ends at index 1 although the volume after
      // it would do as well.
      QTest::newRow("first wins") << QStringList{"ext4", "vfat", "fat"} << 1;
    }
    void massStorage()
    {
      QFETCH(QStringList, types);
      QFETCH(int, found);
      QStringList roots;
      for (int i = 0; i < types.size(); ++i) {
        QString type = types.at(i);
        // "!vfat" becomes a volume of type vfat that isn't ready.
        const bool ready = !type.startsWith('!');
        type.remove('!');
        roots << bench->addVolume(QString("vol%1").arg(i), type, ready);
        // The file is put on each volume, also on those that must be ignored, so the result
        // depends on type and readiness alone.
        writeBytes(roots.last() + "/FIRMWARE.BIN", "fw");
      }
      QCOMPARE(findMassstoragePath("FIRMWARE.BIN"), found < 0 ? QString() : roots.at(found) + "/FIRMWARE.BIN");
      // With true as second argument the same search returns the volume's root in place of the
      // file's path.
      QCOMPARE(findMassstoragePath("FIRMWARE.BIN", true), found < 0 ? QString() : roots.at(found));
      QCOMPARE(findMassstoragePath("NOTHERE.BIN"), QString());
    }

    void massStorageRealVolumes()
    {
      // Takes the bench's drives out of the search. What is mounted on the test machine isn't
      // known, so the name looked for is one that no drive should have.
      setMountedVolumeSource(nullptr);
      QCOMPARE(findMassstoragePath("PLINDRAKE-NO-SUCH-NAME-7f3a"), QString());
    }

    void taranisFirmwareByDrive()
    {
      useFirmware("kelvra-x9d");
      const QString drive = bench->addVolume("radio", "vfat");
      writeBytes(drive + "/FIRMWARE.BIN", "radio firmware");
      ProgressWidget widget(nullptr);
      const QString target = bench->path("read.bin");
      // Longer than the firmware on the drive, so a read that merely wrote over the old file would
      // leave a tail and fail the comparison.
      writeBytes(target, "old content that is longer");
      QVERIFY(readFirmware(target, &widget));
      QCOMPARE(readBytes(target), QByteArray("radio firmware"));
      // The drive is preferred: with FIRMWARE.BIN found there, dfu-util isn't started.
      QVERIFY(bench->dfu.get("args").isEmpty());

      // The radio's file is written in place: a shorter image leaves the old tail.
      writeBytes(bench->path("new.bin"), "new firmware");
      QVERIFY(writeFirmware(bench->path("new.bin"), &widget));
      // Twelve bytes over fourteen: the final "re" of the old "radio firmware" is still there.
      QCOMPARE(readBytes(drive + "/FIRMWARE.BIN"), QByteArray("new firmwarere"));
    }

    void taranisFirmwareCopyFails()
    {
      useFirmware("kelvra-x9d");
      const QString drive = bench->addVolume("radio", "vfat");
      // A folder of this name is found by the search but can't be copied as a file. Reading then
      // falls back to dfu-util, whereas writing, tested at the end, fails without trying it.
      QDir().mkpath(drive + "/FIRMWARE.BIN");  // present but not copyable
      bench->dfu.reset();
      bench->dfu.set("fixture", "from dfu");
      bench->dfu.use();
      ProgressWidget widget(nullptr);
      const QString target = bench->path("read.bin");
      QVERIFY(readFirmware(target, &widget));
      QCOMPARE(readBytes(target), QByteArray("from dfu"));
      // Read into a private folder beside the target, under the target's name.
      QVERIFY2(QRegularExpression("^-U" + QRegularExpression::escape(bench->path(".read-")) + "[^/]{6}/read\\.bin$")
                 .match(bench->dfu.args().last())
                 .hasMatch(),
               qPrintable(bench->dfu.args().last()));

      // Also clears the record of the read above, so that the empty record below speaks for the
      // write alone.
      bench->dfu.reset();
      writeBytes(bench->path("new.bin"), "new");
      QVERIFY(!writeFirmware(bench->path("new.bin"), &widget));
      QVERIFY(bench->dfu.get("args").isEmpty());
    }

    void readsWithoutRadioFail()
    {
      useFirmware("kelvra-x9d");
      bench->dfu.reset();
      bench->dfu.set("stderr", "No DFU capable USB device found\n");
      bench->dfu.set("exit", "74");
      bench->dfu.use();
      ProgressWidget widget(nullptr);
      QVERIFY(!readFirmware(bench->path("read.bin"), &widget));
      // A failed read must not leave an empty or partial file that could pass for a backup.
      QVERIFY(!QFile::exists(bench->path("read.bin")));
      // The status line gives the outcome in the user's terms, while the tool's own failure stays
      // in the log.
      QCOMPARE(widget.info(), QString("The firmware could not be read from the radio."));
      QVERIFY(widget.getText().contains("Failed: dfu-util ended with exit code 74."));
    }

    // No file of its own can be made beside the target: nothing is read and the old file stays.
    void readFirmwareFolderLocked()
    {
      useFirmware("kelvra-9x");
      bench->avrdude.set("fixture", "new");
      const QString folder = bench->path("locked");
      QDir().mkpath(folder);
      writeBytes(folder + "/fw.hex", "x");
      // The folder can be entered and listed but not written to, so the file in it is readable
      // while nothing new can be made beside it.
      QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
      ProgressWidget widget(nullptr);
      const bool result = readFirmware(folder + "/fw.hex", &widget);
      // Has to be asked while the folder is still locked. Root isn't held back by the permissions,
      // so the read would succeed and the test would have nothing to show.
      const bool rootWrites = QFileInfo(folder).isWritable() || getuid() == 0;
      // Write permission comes back before the skip and the checks, since each of them can leave
      // the function and the folder would stay locked.
      QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      if (rootWrites)
        QSKIP("root can write into any folder");
      QVERIFY(!result);
      QCOMPARE(readBytes(folder + "/fw.hex"), QByteArray("x"));
      QVERIFY(prompts.texts().first().startsWith("Could not create a temporary file next to " + folder + "/fw.hex"));
      QVERIFY(bench->avrdude.get("args").isEmpty());
    }

    void taranisEepromWithoutDrive()
    {
      useFirmware("kelvra-x7");
      // Both calls open a modal dialog that waits for the user. The closer must exist before them;
      // it closes each one and notes its title.
      ModalCloser closer;
      ProgressWidget widget(nullptr);
      QVERIFY(!readEeprom(bench->path("e.bin"), &widget));
      QVERIFY(!writeEeprom(bench->path("e.bin"), &widget));
      QCOMPARE(closer.titles, QStringList({"No Radio Found", "No Radio Found"}));
    }

    // The radio's drive may show its data under different names. EEPROM.BIN is preferred, then
    // TARANIS.BIN, then VOSKY9X.BIN; the first two rows offer two names at once to fix that order.
    void eepromDriveNames_data()
    {
      QTest::addColumn<QStringList>("names");
      QTest::addColumn<QString>("used");
      QTest::newRow("eeprom first") << QStringList{"VOSKY9X.BIN", "EEPROM.BIN"} << "EEPROM.BIN";
      QTest::newRow("taranis") << QStringList{"TARANIS.BIN", "VOSKY9X.BIN"} << "TARANIS.BIN";
      QTest::newRow("vosky9x") << QStringList{"VOSKY9X.BIN"} << "VOSKY9X.BIN";
    }
    void eepromDriveNames()
    {
      QFETCH(QStringList, names);
      QFETCH(QString, used);
      useFirmware("kelvra-x9d+");
      const QString drive = bench->addVolume("radio", "vfat");
      // Each file holds its own name filled up to 12 bytes, such as "EEPROM.BIN--", so the bytes
      // read tell which file was used. "written data" is 12 bytes long too and so replaces the
      // content completely.
      for (const QString& name : names)
        writeBytes(drive + "/" + name, name.toLatin1().leftJustified(12, '-'));
      ProgressWidget widget(nullptr);
      QVERIFY(readEeprom(bench->path("e.bin"), &widget));
      QCOMPARE(readBytes(bench->path("e.bin")), used.toLatin1().leftJustified(12, '-'));
      writeBytes(bench->path("w.bin"), "written data");
      QVERIFY(writeEeprom(bench->path("w.bin"), &widget));
      QCOMPARE(readBytes(drive + "/" + used), QByteArray("written data"));
    }

    void sky9xEepromDriveElseSamba()
    {
      useFirmware("kelvra-sky9x");
      bench->samba.reset();
      bench->samba.set("fixture", "serial flash");
      // sam-ba's exit code 1 counts as success, so the transfers below must still return true.
      bench->samba.set("exit", "1");
      bench->samba.use();
      ProgressWidget widget(nullptr);
      QVERIFY(readEeprom(bench->path("e.bin"), &widget));
      QCOMPARE(readBytes(bench->path("e.bin")), QByteArray("serial flash"));
      // The fake keeps a copy of the script it was given, which shows that the data came from the
      // serial flash.
      QVERIFY(bench->samba.get("script").startsWith("SERIALFLASH::Init 0\nreceive_file"));

      writeBytes(bench->path("w.bin"), "to radio");
      QVERIFY(writeEeprom(bench->path("w.bin"), &widget));
      QCOMPARE(bench->samba.get("written"), QByteArray("to radio"));

      // Once a drive with EEPROM.BIN is there it wins over sam-ba. The reset clears the record, so
      // the empty arguments below concern only this last read.
      const QString drive = bench->addVolume("radio", "vfat");
      writeBytes(drive + "/EEPROM.BIN", "on drive");
      bench->samba.reset();
      QVERIFY(readEeprom(bench->path("e.bin"), &widget));
      QCOMPARE(readBytes(bench->path("e.bin")), QByteArray("on drive"));
      QVERIFY(bench->samba.get("args").isEmpty());
    }

    void avrEepromRead()
    {
      useFirmware("kelvra-9x");
      bench->avrdude.reset();
      bench->avrdude.set("fixture", ":00000001FF\n");
      bench->avrdude.use();
      ProgressWidget widget(nullptr);
      const QString file = bench->path("e.hex");
      QVERIFY(readEeprom(file, &widget));
      // The last argument is checked apart from these: it names a file in a private folder whose
      // name ends in six characters that change from run to run.
      QCOMPARE(bench->avrdude.args().mid(0, 5), QStringList({"-c", "usbasp", "-p", "m64", "-U"}));
      QVERIFY2(QRegularExpression("^eeprom:r:" + QRegularExpression::escape(bench->path(".read-")) +
                                  "[^/]{6}/e\\.hex:i$")
                 .match(bench->avrdude.args().last())
                 .hasMatch(),
               qPrintable(bench->avrdude.args().last()));
      QCOMPARE(readBytes(file), QByteArray(":00000001FF\n"));
    }

    // A pilot's "latest" link to a dated backup: the read replaces the file it names and the link stays.
    void readOntoLink_data()
    {
      QTest::addColumn<bool>("firmware");
      QTest::addColumn<bool>("dangling");
      QTest::newRow("radio data") << false << false;
      QTest::newRow("firmware") << true << false;
      QTest::newRow("link to a file not yet there") << false << true;
    }
    void readOntoLink()
    {
      QFETCH(bool, firmware);
      QFETCH(bool, dangling);
      useFirmware("kelvra-9x");
      bench->avrdude.reset();
      bench->avrdude.set("fixture", ":00000001FF\n");
      bench->avrdude.use();
      QDir().mkpath(bench->path("dated"));
      const QString dated = bench->path("dated/backup-2026.hex");
      if (!dangling)
        writeBytes(dated, "old backup");
      const QString link = bench->path("latest.hex");
      // The link holds a path relative to its own folder, so the code must resolve it from there
      // and not from the current directory.
      QVERIFY(QFile::link("dated/backup-2026.hex", link));
      ProgressWidget widget(nullptr);
      QVERIFY(firmware ? readFirmware(link, &widget) : readEeprom(link, &widget));
      QVERIFY(QFileInfo(link).isSymLink());
      QCOMPARE(QFileInfo(link).symLinkTarget(), dated);
      QCOMPARE(readBytes(dated), QByteArray(":00000001FF\n"));
      // Read beside the file named, under the name asked for.
      QVERIFY2(bench->avrdude.args().last().contains(bench->path("dated/.read-")) &&
                 bench->avrdude.args().last().contains("/latest.hex:"),
               qPrintable(bench->avrdude.args().last()));
      // The private folder has to be gone after the read. Its name starts with a dot, so the
      // listing must include hidden entries to notice it.
      QCOMPARE(QDir(bench->path("dated")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
               QStringList{"backup-2026.hex"});
    }

    void horusEepromFromCard()
    {
      useFirmware("kelvra-x12s");
      ProgressWidget widget(nullptr);
      QVERIFY(!readEeprom(bench->path("r.kvr"), &widget));
      QVERIFY(prompts.saw("Unable to find Horus radio SD card!"));
      // The next read is expected to give exactly one message, so the one about the missing card
      // is cleared first.
      prompts.clear();
      const QString card = bench->addVolume("card", "vfat");
      // The RADIO folder marks the drive as the radio's card. The read now gets past the search
      // but still fails, as the folder is empty.
      QDir().mkpath(card + "/RADIO");
      QVERIFY(!readEeprom(bench->path("r.kvr"), &widget));
      QCOMPARE(prompts.messages.size(), 1);
      QCOMPARE(prompts.messages.at(0).title, QString("Error"));
      writeBytes(bench->path("w.bin"), "image");
      QVERIFY(!writeEeprom(bench->path("w.bin"), &widget));
      QCOMPARE(widget.info(), QString("No radio data image found on the radio drive."));
      // No attempt at the radio data may end up in dfu-util on this board.
      QVERIFY(bench->dfu.get("args").isEmpty());
    }

    void fuseRead()
    {
      useFirmware("kelvra-9x");
      // Set after the firmware, the chip chosen by the user replaces the m64 that this board would
      // give.
      g.mcu("m2560");
      bench->avrdude.reset();
      bench->avrdude.use();
      ProgressWidget widget(nullptr);
      readAvrdudeFuses(&widget);
      // The file name "-" makes avrdude print the fuses to its standard output as Intel HEX, the
      // form that fuses() feeds in.
      QCOMPARE(bench->avrdude.args(), QStringList({"-c", "usbasp", "-p", "m2560", "-U", "lfuse:r:-:i", "-U",
                                                   "hfuse:r:-:i", "-U", "efuse:r:-:i"}));
    }

    // Protecting the radio data changes only bit 3 of the high fuse: 0x51 against 0x59 on the
    // m2560 and 0xC1 against 0xC9 on the m64. A cleared bit is the active state of an AVR fuse.
    void fuseReset_data()
    {
      QTest::addColumn<QString>("mcu");
      QTest::addColumn<bool>("protect");
      QTest::addColumn<QByteArray>("lowFuse");  // the radio's low fuse; empty: not read
      QTest::addColumn<QStringList>("expected");
      QTest::newRow("m2560 protect") << "m2560" << true << QByteArray()
                                     << QStringList{"-c", "usbasp", "-p", "m2560", "-B8", "-u", "-U",
                                                    "lfuse:w:0xD7:m", "-U", "hfuse:w:0x51:m", "-U", "efuse:w:0xFC:m"};
      QTest::newRow("m2560 delete") << "m2560" << false << QByteArray()
                                    << QStringList{"-c", "usbasp", "-p", "m2560", "-B8", "-u", "-U",
                                                   "lfuse:w:0xD7:m", "-U", "hfuse:w:0x59:m", "-U", "efuse:w:0xFC:m"};
      // On the m64 the low fuse is read first, and 0x0E is kept if the radio has it. The rows
      // below fix that anything else leads to 0x3F: another value, a file that isn't exactly one
      // byte long, or no file.
      QTest::newRow("m64 low 0e") << "m64" << true << QByteArray("\x0e")
                                  << QStringList{"-c", "usbasp", "-p", "m64", "-B", "100", "-u", "-U",
                                                 "lfuse:w:0x0E:m", "-U", "hfuse:w:0xC1:m", "-U", "efuse:w:0xFF:m"};
      QTest::newRow("m64 low other") << "m64" << false << QByteArray("\x3f")
                                     << QStringList{"-c", "usbasp", "-p", "m64", "-B", "100", "-u", "-U",
                                                    "lfuse:w:0x3F:m", "-U", "hfuse:w:0xC9:m", "-U", "efuse:w:0xFF:m"};
      QTest::newRow("m64 two bytes") << "m64" << true << QByteArray("\x0e\x0e")
                                     << QStringList{"-c", "usbasp", "-p", "m64", "-B", "100", "-u", "-U",
                                                    "lfuse:w:0x3F:m", "-U", "hfuse:w:0xC1:m", "-U", "efuse:w:0xFF:m"};
      QTest::newRow("m64 unread") << "m64" << true << QByteArray()
                                  << QStringList{"-c", "usbasp", "-p", "m64", "-B", "100", "-u", "-U",
                                                 "lfuse:w:0x3F:m", "-U", "hfuse:w:0xC1:m", "-U", "efuse:w:0xFF:m"};
    }
    void fuseReset()
    {
      QFETCH(QString, mcu);
      QFETCH(bool, protect);
      QFETCH(QByteArray, lowFuse);
      QFETCH(QStringList, expected);
      useFirmware("kelvra-9x");
      g.mcu(mcu);
      bench->avrdude.reset();
      if (!lowFuse.isEmpty())
        bench->avrdude.set("fixture", lowFuse);
      bench->avrdude.use();
      // The answer must be queued before the call, which asks for confirmation before it touches
      // the fuses.
      prompts.answers << QMessageBox::Yes;
      ProgressWidget widget(nullptr);
      resetAvrdudeFuses(protect, &widget);
      QCOMPARE(prompts.messages.size(), 1);
      QVERIFY(prompts.messages.at(0).text.contains("reset the fuses of  " + mcu + " to"));
      // On the m64 avrdude runs twice, first to read the low fuse and then to write. The arguments
      // compared are those of the last run.
      QCOMPARE(bench->avrdude.args(), expected);
      // The low fuse is read into this temporary file, which must be gone afterwards, also when
      // the read gave nothing usable.
      QVERIFY(!QFile::exists(generateProcessUniqueTempFileName("ftemp.bin")));
    }

    void realToolsWithoutRadio()
    {
      if (!QFileInfo::exists("/usr/bin/avrdude") || !QFileInfo::exists("/usr/bin/dfu-util"))
        QSKIP("avrdude and dfu-util are not installed");
      // With the fakes' paths cleared, the dialog below has to find the installed programs by
      // itself.
      g.avrdudeLocation("");
      g.dfuLocation("");
      {
        burnConfigDialog bcd;
        QCOMPARE(bcd.getAVRDUDE(), QString("/usr/bin/avrdude"));
        bool ok = false;
        const QStringList programmers = burnConfigDialog::readProgrammers(burnConfigDialog::avrdudeConfFile(
                                                                            bcd.getAVRDUDE()), &ok);
        QVERIFY(ok);
        QVERIFY(programmers.contains("usbasp"));
        QCOMPARE(bcd.getProgrammer(), QString("usbasp"));
      }
      ProgressWidget listing(nullptr);
      FlashProcess list("/usr/bin/avrdude", {"-c?"}, &listing);
      // Asked for its list of programmers, avrdude prints it and ends with exit code 1. The run
      // therefore counts as failed although the list has arrived in the log.
      QVERIFY(!list.run());
      QCOMPARE(listing.info(), QString("Failed: avrdude ended with exit code 1."));
      QVERIFY(listing.getText().contains("usbasp"));

      // Both reads use the real tools and are meant to fail, so neither a programmer nor a radio
      // in DFU mode may be plugged in while this runs.
      useFirmware("kelvra-9x");
      ProgressWidget avr(nullptr);
      QVERIFY(!readFirmware(bench->path("real.hex"), &avr));
      QVERIFY(!QFile::exists(bench->path("real.hex")));
      QCOMPARE(avr.info(), QString("The firmware could not be read from the radio."));

      useFirmware("kelvra-x9d");
      ProgressWidget dfu(nullptr);
      QVERIFY(!readFirmware(bench->path("real.bin"), &dfu));
      QVERIFY(!QFile::exists(bench->path("real.bin")));
      QVERIFY(dfu.getText().contains("No DFU capable USB device"));
    }

    void fuseResetAnsweredNo()
    {
      useFirmware("kelvra-9x");
      bench->avrdude.reset();
      prompts.answers << QMessageBox::No;
      ProgressWidget widget(nullptr);
      resetAvrdudeFuses(true, &widget);
      // A "No" stops everything: avrdude isn't even started to read the fuses, and nothing is
      // logged.
      QVERIFY(bench->avrdude.get("args").isEmpty());
      QVERIFY(widget.isEmpty());
    }
};

// QTEST_MAIN creates the QApplication that the widgets, dialogs and event loops of these tests
// need.
QTEST_MAIN(TestRadioInterface)
#include "tst_radiointerface.moc"
