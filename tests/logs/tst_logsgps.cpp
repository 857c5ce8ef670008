/*
 * Exercises the export of a log's GPS track to a KML file and the launch of the map viewer on it.
 * A typical test writes a small CSV log, opens it in a LogsViewer, presses the map button, then
 * checks the track file, the prompts held by the script and what the fake viewer left in its
 * output folder. Paths and the viewer setting are prepared once, while the script and the output
 * files are reset before each test, because the tests share one track path. The viewer is a
 * separate process, so its result is polled for.
 */
#include "logstestsupport.h"
#include "tempfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
  // Returns an empty array both for an empty file and for one that cannot be opened, so a
  // comparison with non-empty content also fails when the file is missing.
  QByteArray readFile(const QString & path)
  {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
      return QByteArray();
    return file.readAll();
  }

  // Head of every track file up to the schema's own fields.
  QByteArray kmlHead(const QByteArray & name)
  {
    // The text is compared byte for byte, so tabs and line ends count. It stops inside the Schema
    // element, after the fixed GPSSpeed field, so that a test can append its own fields and close
    // the element.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:gx=\"http://www.google.com/kml/ext/2.2\">\n"
           "\t<Document>\n"
           "\t\t<name>" + name + "</name>\n"
           "\t\t<Style id=\"multiTrack_n\">\n"
           "\t\t\t<IconStyle>\n"
           "\t\t\t\t<Icon>\n"
           "\t\t\t\t\t<href>track0.png</href>\n"
           "\t\t\t\t</Icon>\n"
           "\t\t\t</IconStyle>\n"
           "\t\t\t<LineStyle>\n"
           "\t\t\t\t<color>991081f4</color>\n"
           "\t\t\t\t<width>6</width>\n"
           "\t\t\t</LineStyle>\n"
           "\t\t</Style>\n"
           "\t\t<Style id=\"multiTrack_h\">\n"
           "\t\t\t<IconStyle>\n"
           "\t\t\t\t<scale>0</scale>\n"
           "\t\t\t\t<Icon>\n"
           "\t\t\t\t\t<href>track0.png</href>\n"
           "\t\t\t\t</Icon>\n"
           "\t\t\t</IconStyle>\n"
           "\t\t\t<LineStyle>\n"
           "\t\t\t\t<color>991081f4</color>\n"
           "\t\t\t\t<width>8</width>\n"
           "\t\t\t</LineStyle>\n"
           "\t\t</Style>\n"
           "\t\t<StyleMap id=\"multiTrack\">\n"
           "\t\t\t<Pair>\n"
           "\t\t\t\t<key>normal</key>\n"
           "\t\t\t\t<styleUrl>#multiTrack_n</styleUrl>\n"
           "\t\t\t</Pair>\n"
           "\t\t\t<Pair>\n"
           "\t\t\t\t<key>highlight</key>\n"
           "\t\t\t\t<styleUrl>#multiTrack_h</styleUrl>\n"
           "\t\t\t</Pair>\n"
           "\t\t</StyleMap>\n"
           "\t\t<Style id=\"lineStyle\">\n"
           "\t\t\t<LineStyle>\n"
           "\t\t\t\t<color>991081f4</color>\n"
           "\t\t\t\t<width>6</width>\n"
           "\t\t\t</LineStyle>\n"
           "\t\t</Style>\n"
           "\t\t<Schema id=\"schema\">\n"
           "\t\t\t<gx:SimpleArrayField name=\"GPSSpeed\" type=\"float\">\n"
           "\t\t\t\t<displayName>GPS Speed</displayName>\n"
           "\t\t\t</gx:SimpleArrayField>\n";
  }

  // Joins the track's time stamps with single spaces, in file order, so that one comparison covers
  // both their number and their values.
  QByteArray whens(const QByteArray & kml)
  {
    QByteArray result;
    for (const QByteArray & line : kml.split('\n')) {
      // The opening tag has 6 characters and the closing one 7, hence the start at 6 and the
      // length less 13.
      if (line.contains("<when>"))
        result += line.trimmed().mid(6, line.trimmed().size() - 13) + ' ';
    }
    return result.trimmed();
  }
}

// The tests share the members below and run one after another in one process. A failed check
// returns from its test at once, so shared state has to be put back before the checks or in
// init().
class TestLogsGps : public QObject
{
  Q_OBJECT

  private:
    // Holds the logs and the viewer's output folder; QTemporaryDir deletes the whole tree when the
    // object is destroyed.
    QTemporaryDir m_dir;
    PromptScript m_script;
    // The path where the export is expected to write. It is not handed to the viewer, so both
    // sides have to arrive at the same name.
    QString m_kmlPath;
    QString m_outDir;

    // Gives a null path when the log could not be written.
    QString writeLog(const QString & name, const QByteArray & content)
    {
      const QString path = m_dir.filePath(name);
      return writeLogFile(path, content) ? path : QString();
    }

    // The file whose appearance shows that the fake viewer ran.
    QString argsPath() const { return m_outDir + QStringLiteral("/args.txt"); }

    // Opens the log, selects the fields and presses the map button.
    void exportLog(LogsViewer & viewer, const QString & name, const QByteArray & content,
                   const QStringList & fields = QStringList(), int session = 0)
    {
      // The order matters: fields and sessions can be chosen only once the log is loaded, and the
      // click exports what is selected at that moment.
      viewer.open(m_script, writeLog(name, content));
      viewer.selectFields(fields);
      // Session 0 leaves the viewer's own choice as it is after opening.
      if (session > 0)
        viewer.sessions()->setCurrentIndex(session);
      viewer.child<QAbstractButton>("mapsButton")->click();
    }

    // Waits for the stand-in viewer; true when it was started on the track file.
    bool viewerStarted()
    {
      // Polls up to 500 times with 10 ms between, about 5 seconds in all. qWait keeps the event
      // loop running meanwhile. If the file never appears, readFile() gives an empty array and the
      // comparison below is false.
      for (int i = 0; i < 500 && !QFile::exists(argsPath()); ++i)
        QTest::qWait(10);
      return readFile(argsPath()) == m_kmlPath.toUtf8() + '\n';
    }

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
      QVERIFY(m_dir.isValid());
      // Needs the application registries set up above only by order of the suite; the name stays
      // the same for the whole process, so it is computed once.
      m_kmlPath = generateProcessUniqueTempFileName(QStringLiteral("flight.kml"));
      m_outDir = m_dir.filePath(QStringLiteral("viewer"));
      QVERIFY(QDir().mkpath(m_outDir));
      // A child process inherits the environment, which is how the fake viewer learns its output
      // folder. It must be set before the first test starts the viewer.
      qputenv("FAKE_MAPVIEWER_OUT", QFile::encodeName(m_outDir));
      g.gePath(QStringLiteral(FAKE_MAPVIEWER));
    }

    void init()
    {
      m_script.clear();
      m_script.install();
      // Leftovers of the previous test would make the existence checks and the polling in
      // viewerStarted() succeed too early. A file that is not there is no error here.
      QFile::remove(m_kmlPath);
      QFile::remove(argsPath());
      QFile::remove(m_outDir + QStringLiteral("/copy.kml"));
    }

    void cleanup()
    {
      m_script.uninstall();
    }

    // The track file is not placed under m_dir, so it does not vanish with it.
    void cleanupTestCase()
    {
      QFile::remove(m_kmlPath);
    }

    // Only the path of an existing file is expected to show the button; a folder exists too, but
    // cannot be run.
    void mapButtonFollowsTheViewerPath_data()
    {
      QTest::addColumn<QString>("path");
      QTest::addColumn<bool>("shown");
      QTest::newRow("empty") << QString() << false;
      QTest::newRow("missing file") << QStringLiteral("/no/such/viewer") << false;
      QTest::newRow("a folder") << QDir::tempPath() << false;
      QTest::newRow("the viewer") << QStringLiteral(FAKE_MAPVIEWER) << true;
    }

    void mapButtonFollowsTheViewerPath()
    {
      QFETCH(QString, path);
      QFETCH(bool, shown);
      g.gePath(path);
      LogsViewer viewer;
      // Restored before the check, because a failing QCOMPARE returns and would leave the wrong
      // path to later tests. The button therefore has to reflect the path that was set while the
      // viewer was constructed.
      g.gePath(QStringLiteral(FAKE_MAPVIEWER));
      // isHidden() looks at the button's own state, so it works although the window is never
      // shown; isVisible() would also depend on the parents.
      QCOMPARE(!viewer.child<QAbstractButton>("mapsButton")->isHidden(), shown);
    }

    void trackFileByteForByte()
    {
      LogsViewer viewer;
      exportLog(viewer, QStringLiteral("Model1-2018-06-30.csv"),
                logText(QStringLiteral("Date,Time,GPS,GAlt(m),GSpd,Rx Batt"),
                        {"2018-06-30,14:03:27.000,46.5 7.25,123.9,12.5,4.9",
                         "2018-06-30,14:03:28.000,46.501 7.251,124.0,13.0,4.8"}),
                {"Rx Batt"});
      // The log gives latitude first, but KML wants longitude first, so "46.5 7.25" becomes
      // "7.25000000 46.50000000". The altitude 123.9 is cut to 123, GSpd fills the fixed GPSSpeed
      // array, and the selected "Rx Batt" gets the name Rx_Batt while its display name keeps the
      // space. The document takes the whole base name of the log, the placemark only "Model1".
      const QByteArray expected = kmlHead("Model1-2018-06-30") +
                                  "\t\t\t<gx:SimpleArrayField name=\"Rx_Batt\" type=\"string\">\n"
                                  "\t\t\t\t<displayName>Rx Batt</displayName>\n"
                                  "\t\t\t</gx:SimpleArrayField>\n"
                                  "\t\t</Schema>\n"
                                  "\t\t<Folder>\n"
                                  "\t\t\t<name>Log Data</name>\n"
                                  "\t\t\t<Placemark>\n"
                                  "\t\t\t\t<name>Model1</name>\n"
                                  "\t\t\t\t<styleUrl>#multiTrack</styleUrl>\n"
                                  "\t\t\t\t<gx:Track>\n"
                                  "\n"
                                  "\t\t\t\t\t<altitudeMode>absolute</altitudeMode>\n"
                                  "\t\t\t\t\t<when>2018-06-30T14:03:27.000Z</when>\n"
                                  "\t\t\t\t\t<when>2018-06-30T14:03:28.000Z</when>\n"
                                  "\t\t\t\t\t<gx:coord>7.25000000 46.50000000 123 </gx:coord>\n"
                                  "\t\t\t\t\t<gx:coord>7.25100000 46.50100000 124 </gx:coord>\n"
                                  "\t\t\t\t\t<ExtendedData>\n"
                                  "\t\t\t\t\t\t<SchemaData schemaUrl=\"#schema\">\n"
                                  "\t\t\t\t\t\t\t<gx:SimpleArrayData name=\"GPSSpeed\">\n"
                                  "\t\t\t\t\t\t\t\t<gx:value>12.5</gx:value>\n"
                                  "\t\t\t\t\t\t\t\t<gx:value>13.0</gx:value>\n"
                                  "\t\t\t\t\t\t\t</gx:SimpleArrayData>\n"
                                  "\t\t\t\t\t\t\t<gx:SimpleArrayData name=\"Rx_Batt\">\n"
                                  "\t\t\t\t\t\t\t\t<gx:value>4.9</gx:value>\n"
                                  "\t\t\t\t\t\t\t\t<gx:value>4.8</gx:value>\n"
                                  "\t\t\t\t\t\t\t</gx:SimpleArrayData>\n"
                                  "\t\t\t\t\t\t</SchemaData>\n"
                                  "\t\t\t\t\t</ExtendedData>\n"
                                  "\t\t\t\t</gx:Track>\n"
                                  "\t\t\t</Placemark>\n"
                                  "\t\t</Folder>\n"
                                  "\t</Document>\n"
                                  "</kml>";
      QCOMPARE(readFile(m_kmlPath), expected);
      QVERIFY(m_script.messages.isEmpty());
      // The viewer got the file's path as its only argument, and the icon lies beside the file.
      QVERIFY(viewerStarted());
      // Read only after viewerStarted() has waited. Equal content shows that the track file was
      // already complete when the viewer opened it.
      QCOMPARE(readFile(m_outDir + QStringLiteral("/copy.kml")), expected);
      QVERIFY(!QImage(QFileInfo(m_kmlPath).absolutePath() + QStringLiteral("/track0.png")).isNull());
      // The field list and the table are usable again.
      QVERIFY(viewer.fields()->isEnabled() && viewer.table()->isEnabled());
    }

    void columnsAndFilters_data()
    {
      QTest::addColumn<QString>("header");
      QTest::addColumn<QStringList>("lines");
      QTest::addColumn<QByteArray>("coords");  // the gx:coord texts, joined with "|"

      // 1000 ft are 304.8 m, and the fraction is dropped rather than rounded, giving 304.
      QTest::newRow("feet altitude")
        << "Date,Time,GPS,GAlt(ft)" << QStringList {"2018-01-01,12:00:00,46.5 7.25,1000"}
        << QByteArray("7.25000000 46.50000000 304 ");
      QTest::newRow("metres truncated, no speed")
        << "Date,Time,GAlt(m),GPS" << QStringList {"2018-01-01,12:00:00,123.9,46.5 7.25"}
        << QByteArray("7.25000000 46.50000000 123 ");
      QTest::newRow("no altitude column")
        << "Date,Time,GPS" << QStringList {"2018-01-01,12:00:00,-46.5 -7.25"}
        << QByteArray("-7.25000000 -46.50000000 0 ");
      // NMEA notation packs degrees and minutes: 00715.0000E is 7 degrees and 15 minutes, 7 +
      // 15/60 = 7.25, and 4630.0000N is 46 + 30/60 = 46.5. The letters tell which value is the
      // longitude, so the order in the log does not matter.
      QTest::newRow("NMEA longitude first")
        << "Date,Time,GPS" << QStringList {"2018-01-01,12:00:00,00715.0000E 4630.0000N"}
        << QByteArray("7.25000000 46.50000000 0 ");
      QTest::newRow("last GPS column wins")
        << "Date,Time,GPS,GPS" << QStringList {"2018-01-01,12:00:00,1 1,46.5 7.25"}
        << QByteArray("7.25000000 46.50000000 0 ");
      // Of six rows two survive. Dropped are the point near 0 0, the one repeating the latitude
      // 46.5 of the last kept point, the jump from 46.501 to 46.6, and the text that is no
      // coordinate.
      QTest::newRow("glitches and repeats dropped")
        << "Date,Time,GPS"
        << QStringList {"2018-01-01,12:00:00,46.5 7.25", "2018-01-01,12:00:01,0.05 0.05",
                        "2018-01-01,12:00:02,46.5 7.26", "2018-01-01,12:00:03,46.501 7.251",
                        "2018-01-01,12:00:04,46.6 7.3", "2018-01-01,12:00:05,bad"}
        << QByteArray("7.25000000 46.50000000 0 |7.25100000 46.50100000 0 ");
      QTest::newRow("every point filtered") << "Date,Time,GPS" << QStringList {"2018-01-01,12:00:00,0 0"}
                                            << QByteArray();
    }

    void columnsAndFilters()
    {
      QFETCH(QString, header);
      QFETCH(QStringList, lines);
      QFETCH(QByteArray, coords);

      LogsViewer viewer;
      exportLog(viewer, QStringLiteral("columns.csv"), logText(header, lines));
      const QByteArray kml = readFile(m_kmlPath);
      QList<QByteArray> got;
      // The opening tag has 10 characters and the closing one 11, hence the length less 21.
      // Trimming affects only the ends of the line, so the blank after the altitude stays and is
      // part of the expected text.
      for (const QByteArray & line : kml.split('\n')) {
        if (line.contains("<gx:coord>"))
          got << line.trimmed().mid(10, line.trimmed().size() - 21);
      }
      QCOMPARE(got.join('|'), coords);
      // A track without points is still a whole document, and the viewer opens it.
      QVERIFY(kml.contains("<altitudeMode>absolute</altitudeMode>"));
      QVERIFY(kml.endsWith("</kml>"));
      // Times and coordinates must be dropped together, since a gx:Track pairs them by position.
      QCOMPARE(kml.contains("<when>"), !coords.isEmpty());
      // None of the rows has a GSpd column, so the speed array must hold no value. The schema
      // entry cannot match by mistake, as a type attribute follows its name.
      QCOMPARE(kml.contains("name=\"GPSSpeed\">\n\t\t\t\t\t\t\t\t<gx:value>"), false);
      QVERIFY(viewerStarted());
    }

    // The column is called "Gps" here, so the match on "GPS" has to be case-sensitive. Even
    // selecting the field does not make it count as coordinates.
    void noGpsColumn()
    {
      LogsViewer viewer;
      exportLog(viewer, QStringLiteral("gps.csv"),
                logText(QStringLiteral("Date,Time,Gps"), {"2018-01-01,12:00:00,46.5 7.25"}), {"Gps"});
      // Checked first, because indexing an empty message list below would be invalid.
      QCOMPARE(m_script.messages.size(), 1);
      QCOMPARE(m_script.messages[0].kind, ShellPrompts::KIND_CRITICAL);
      QCOMPARE(m_script.messages[0].title, QStringLiteral("Error: no GPS data found"));
      QCOMPARE(m_script.messages[0].text,
               QStringLiteral("The column containing GPS coordinates must be named \"GPS\".\n\n"
                              "The columns for altitude \"GAlt\" and for speed \"GSpd\" are optional"));
      QVERIFY(!QFile::exists(m_kmlPath));
    }

    void noLogDoesNothing()
    {
      LogsViewer viewer;
      viewer.child<QAbstractButton>("mapsButton")->click();
      QVERIFY(m_script.messages.isEmpty());
      QVERIFY(!QFile::exists(m_kmlPath));
    }

    // The pause from 12:00:01 to 12:30:00 splits the log into sessions. Entry 2 of the session box
    // must export just the two later rows.
    void exportOfTheChosenSession()
    {
      LogsViewer viewer;
      exportLog(viewer, QStringLiteral("sessions.csv"),
                logText(QStringLiteral("Date,Time,GPS"),
                        {"2018-01-01,12:00:00,46.5 7.25", "2018-01-01,12:00:01,46.501 7.251",
                         "2018-01-01,12:30:00,46.502 7.252", "2018-01-01,12:30:01,46.503 7.253"}),
                QStringList(), 2);
      QCOMPARE(whens(readFile(m_kmlPath)), QByteArray("2018-01-01T12:30:00Z 2018-01-01T12:30:01Z"));
      QVERIFY(viewerStarted());
    }

    void markupInTheLogStaysWellFormed()
    {
      LogsViewer viewer;
      const QString header = QStringLiteral("Date,Time,GPS,GAlt(m),Note <&\"x\">");
      // The fields are selected with the note first, yet the output is expected in column order,
      // GPS before the note. The second row's note starts with the control character 0x01, which
      // XML 1.0 does not allow, followed by a UTF-8 encoded letter.
      exportLog(viewer, QStringLiteral("a&b<c>.csv"),
                logText(header, {"2018-06-30,14:03:27,46.5 7.25,500,a<b&c\"d\"", "2018-06-30,14:03:28,46.501 7.251,510,\x01\xc3\xa9"}),
                {"Note <&\"x\">", "GPS"});
      QVERIFY(viewerStarted());
      const QByteArray kml = readFile(m_kmlPath);
      QXmlStreamReader reader(kml);
      QStringList arrayFields;
      QStringList values;
      QString documentName;
      while (!reader.atEnd()) {
        reader.readNext();
        // name() gives the local name without the gx prefix.
        if (reader.isStartElement() && reader.name() == QLatin1String("SimpleArrayField"))
          arrayFields << reader.attributes().value(QStringLiteral("name")).toString();
        else if (reader.isStartElement() && reader.name() == QLatin1String("value"))
          values << reader.readElementText();
        else if (reader.isStartElement() && reader.name() == QLatin1String("name") && documentName.isEmpty())
          documentName = reader.readElementText();
      }
      QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
      QCOMPARE(documentName, QStringLiteral("a&b<c>"));
      QCOMPARE(arrayFields, (QStringList {"GPSSpeed", "GPS", "Note_<&\"x\">"}));
      // The first two values belong to the GPS array, as GPSSpeed is empty without a GSpd column.
      // The control character must come out as U+FFFD, the bytes ef bf bd, with the letter after
      // it unchanged.
      QCOMPARE(values.mid(2), (QStringList {"a<b&c\"d\"", QString::fromUtf8("\xef\xbf\xbd\xc3\xa9")}));

      // A real reader takes the track with its times.
      const QString gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
      // The checks above have already run by now, so a machine without the tool still covers the
      // XML itself.
      if (gpsbabel.isEmpty())
        QSKIP("gpsbabel is not installed");
      QProcess process;
      process.start(gpsbabel, {"-t", "-i", "kml", "-f", m_kmlPath, "-o", "unicsv", "-F", "-"});
      // Output and exit code are complete only after the process has ended.
      QVERIFY(process.waitForFinished(10000));
      const QByteArray out = process.readAllStandardOutput();
      QCOMPARE(process.exitCode(), 0);
      // The CSV output is back to latitude first, so 46.5 leads again.
      QVERIFY2(out.contains("46.500000,7.250000,500") && out.contains("2018/06/30,14:03:27"), out.constData());
      QVERIFY2(out.contains("46.501000,7.251000,510") && out.contains("2018/06/30,14:03:28"), out.constData());
    }

    void plantedLinkIsNotWrittenThrough()
    {
      const QString victim = m_dir.filePath(QStringLiteral("victim.txt"));
      QVERIFY(writeLogFile(victim, "keep"));
      // Creates the link at the track path, pointing to the victim. It needs that path to be free,
      // which init() has seen to.
      QVERIFY(QFile::link(victim, m_kmlPath));
      LogsViewer viewer;
      exportLog(viewer, QStringLiteral("link.csv"),
                logText(QStringLiteral("Date,Time,GPS"), {"2018-01-01,12:00:00,46.5 7.25"}));
      // The export has to replace the link with a regular file instead of following it, so the
      // victim keeps its content while the track path holds the new track.
      QCOMPARE(readFile(victim), QByteArray("keep"));
      QVERIFY(!QFileInfo(m_kmlPath).isSymLink());
      QVERIFY(readFile(m_kmlPath).contains("<gx:coord>7.25000000 46.50000000 0 </gx:coord>"));
      QVERIFY(viewerStarted());
    }

    void unwritableTrackFileIsReported()
    {
      // A folder that is not empty can neither be opened for writing nor removed or replaced like
      // a file, so the export has to fail.
      QVERIFY(QDir().mkpath(m_kmlPath + QStringLiteral("/inside")));
      LogsViewer viewer;
      exportLog(viewer, QStringLiteral("blocked.csv"),
                logText(QStringLiteral("Date,Time,GPS"), {"2018-01-01,12:00:00,46.5 7.25"}));
      // Cleared before the checks, since a failing one returns early and QFile::remove() in init()
      // cannot delete a folder.
      QDir(m_kmlPath).removeRecursively();
      QCOMPARE(m_script.messages.size(), 1);
      QCOMPARE(m_script.messages[0].kind, ShellPrompts::KIND_WARNING);
      QCOMPARE(m_script.messages[0].title, QStringLiteral("Error"));
      QVERIFY(m_script.messages[0].text.startsWith(QStringLiteral("Cannot write file ") + m_kmlPath + ":\n"));
      // Gives a viewer started by mistake some time to leave its file before its absence is
      // checked.
      QTest::qWait(100);
      QVERIFY(!QFile::exists(argsPath()));
    }
};

// The class is declared in a source file with Q_OBJECT, so the moc output has to be included after
// it.
QTEST_MAIN(TestLogsGps)
#include "tst_logsgps.moc"
