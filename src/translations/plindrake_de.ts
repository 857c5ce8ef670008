<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AileronsPage</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Ja, über einen Kanal gesteuert</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Ja, über zwei Kanäle gesteuert</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Aileron Channel:</source>
        <translation>&lt;br&gt;Erster Querruderkanal:</translation>
    </message>
    <message>
        <source>Second Aileron Channel:</source>
        <translation>Zweiter Querruderkanal:</translation>
    </message>
</context>
<context>
    <name>AirbrakesPage</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Ja, über einen Kanal gesteuert</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Ja, über zwei Kanäle gesteuert</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Airbrake Channel:</source>
        <translation>&lt;br&gt;Erster Bremsklappenkanal:</translation>
    </message>
    <message>
        <source>Second Airbrake Channel:</source>
        <translation>Zweiter Bremsklappenkanal:</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>No joysticks found</source>
        <translation>Keine Joysticks gefunden</translation>
    </message>
    <message>
        <source>Select your snapshot folder</source>
        <translation>Ordner für Bildschirmfotos wählen</translation>
    </message>
    <message>
        <source>Select your library folder</source>
        <translation>Bibliotheksordner wählen</translation>
    </message>
    <message>
        <source>Select your Models and Settings backup folder</source>
        <translation>Backup-Ordner für Modelle und Einstellungen wählen</translation>
    </message>
    <message>
        <source>Select a folder for application logs</source>
        <translation>Ordner für Anwendungsprotokolle wählen</translation>
    </message>
    <message>
        <source>Select Google Earth executable</source>
        <translation>Google-Earth-Programm wählen</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Einstellungen bearbeiten</translation>
    </message>
    <message>
        <source>Radio Profile</source>
        <translation>Senderprofil</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Anwendungseinstellungen</translation>
    </message>
    <message>
        <source>Simulator Settings</source>
        <translation>Simulator-Einstellungen</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>Sendertyp</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Sprache der Ansagen</translation>
    </message>
    <message>
        <source>Set voice language.
May be different from firmware language</source>
        <translation>Sprache der Ansagen festlegen.
Kann von der Firmware-Sprache abweichen</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Menüsprache</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Build-Optionen</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Startbild</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>SD Structure path</source>
        <translation>Pfad der SD-Struktur</translation>
    </message>
    <message>
        <source>The profile specific folder,  if set, will override general Backup folder</source>
        <translation>Der profilspezifische Ordner ersetzt, falls gesetzt, den allgemeinen Backup-Ordner</translation>
    </message>
    <message>
        <source>If set it will override the application general setting</source>
        <translation>Falls gesetzt, ersetzt dies die allgemeine Anwendungseinstellung</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Backup-Ordner</translation>
    </message>
    <message>
        <source>Enable automatic backup before writing firmware</source>
        <translation>Automatisches Backup vor dem Schreiben der Firmware aktivieren</translation>
    </message>
    <message>
        <source>if set, will override general backup enable</source>
        <translation>falls gesetzt, ersetzt dies die allgemeine Backup-Einstellung</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Mode selection:

Mode 1:
  Left stick:  Elevator, Rudder
  Right stick:  Throttle, Aileron

Mode 2:
  Left stick:  Throttle, Rudder
  Right stick:  Elevator, Aileron

Mode 3:
  Left stick:  Elevator, Aileron
  Right stick:  Throttle, Rudder

Mode 4:
  Left stick:  Throttle, Aileron
  Right stick:  Elevator, Rudder

</source>
        <translation>Modusauswahl:

Mode 1:
  Linker Knüppel:  Höhenruder, Seitenruder
  Rechter Knüppel:  Gas, Querruder

Mode 2:
  Linker Knüppel:  Gas, Seitenruder
  Rechter Knüppel:  Höhenruder, Querruder

Mode 3:
  Linker Knüppel:  Höhenruder, Querruder
  Rechter Knüppel:  Gas, Seitenruder

Mode 4:
  Linker Knüppel:  Gas, Querruder
  Rechter Knüppel:  Höhenruder, Seitenruder

</translation>
    </message>
    <message>
        <source>Default Stick Mode</source>
        <translation>Standard-Knüppelmodus</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kanalreihenfolge&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Legt die Reihenfolge der Standardmischer fest, die für ein neues Modell angelegt werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Standard-Kanalreihenfolge</translation>
    </message>
    <message>
        <source>Append version number to FW file name</source>
        <translation>Versionsnummer an den FW-Dateinamen anhängen</translation>
    </message>
    <message>
        <source>Offer to write FW to Tx after download</source>
        <translation>Nach dem Download anbieten, die FW in den Sender zu schreiben</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>most recently used files</source>
        <translation>zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>Show splash screen when Plindrake starts</source>
        <translation>Startbild beim Start von Plindrake anzeigen</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>Starteinstellungen</translation>
    </message>
    <message>
        <source>Automatic check for Kelvra firmware updates</source>
        <translation>Automatisch nach Kelvra-Firmware-Updates suchen</translation>
    </message>
    <message>
        <source>Automatic check for Plindrake updates</source>
        <translation>Automatisch nach Plindrake-Updates suchen</translation>
    </message>
    <message>
        <source>Use model wizard</source>
        <translation>Modellassistent verwenden</translation>
    </message>
    <message>
        <source>Open model editor</source>
        <translation>Modelleditor öffnen</translation>
    </message>
    <message>
        <source>Just create the model</source>
        <translation>Nur das Modell anlegen</translation>
    </message>
    <message>
        <source>Action on New Model</source>
        <translation>Aktion bei neuem Modell</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option  maintains the behaviour from older Kelvra versions where empty model slots are preserved when a model is deleted or moved. &lt;/p&gt;&lt;p&gt;When this option is de-selected, the other models may be re-arranged to fill the gap left by the removed  model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Diese Option behält das Verhalten älterer Kelvra-Versionen bei, bei denen leere Modellplätze erhalten bleiben, wenn ein Modell gelöscht oder verschoben wird. &lt;/p&gt;&lt;p&gt;Ist diese Option abgewählt, können die anderen Modelle neu angeordnet werden, um die Lücke des entfernten Modells zu füllen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic Backup Folder</source>
        <translation>Ordner für automatische Backups</translation>
    </message>
    <message>
        <source>Only show user splash images</source>
        <translation>Nur eigene Startbilder anzeigen</translation>
    </message>
    <message>
        <source>Show user and plindrake splash images</source>
        <translation>Eigene und Plindrake-Startbilder anzeigen</translation>
    </message>
    <message>
        <source>Splash Screen Library</source>
        <translation>Startbild-Bibliothek</translation>
    </message>
    <message>
        <source>User Splash Screens</source>
        <translation>Eigene Startbilder</translation>
    </message>
    <message>
        <source>Select Executable</source>
        <translation>Programm wählen</translation>
    </message>
    <message>
        <source>Google Earth Executable</source>
        <translation>Google-Earth-Programm</translation>
    </message>
    <message>
        <source>Application (Plindrake/Simulator)</source>
        <translation>Anwendung (Plindrake/Simulator)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all debugging messages generated by the desktop Plindrake/Simulator applications. An Kelvra developer may request this to help diagnose an issue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Protokoll aller Debug-Meldungen der Desktop-Anwendungen Plindrake/Simulator führen. Ein Kelvra-Entwickler kann es zur Diagnose eines Problems anfordern.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Radio Firmware (in Simulator)</source>
        <translation>Senderfirmware (im Simulator)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all messages generated by the radio firmware when running in Simulator. This is the same information one would also see in the Simulator &lt;span style=&quot; font-style:italic;&quot;&gt;Debug Output&lt;/span&gt; window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Protokoll aller Meldungen führen, die die Senderfirmware im Simulator erzeugt. Es sind dieselben Informationen, die auch im Simulator-Fenster &lt;span style=&quot; font-style:italic;&quot;&gt;Debug-Ausgabe&lt;/span&gt; erscheinen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Output Logging</source>
        <translation>Protokollierung der Debug-Ausgabe</translation>
    </message>
    <message>
        <source>Output Logs Folder</source>
        <translation>Ordner für Ausgabeprotokolle</translation>
    </message>
    <message>
        <source>Screenshot capture folder</source>
        <translation>Ordner für Bildschirmfotos</translation>
    </message>
    <message>
        <source>Only capture to clipboard</source>
        <translation>Nur in die Zwischenablage aufnehmen</translation>
    </message>
    <message>
        <source>Remember simulator switch values</source>
        <translation>Schalterstellungen des Simulators merken</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Simulator BackLight</source>
        <translation>Simulator-Beleuchtung</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Simulator Volume Gain</source>
        <translation>Lautstärkeverstärkung des Simulators</translation>
    </message>
    <message>
        <source>EMPTY: No radio settings stored in profile</source>
        <translation>LEER: Keine Sendereinstellungen im Profil gespeichert</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings of unknown age</source>
        <translation>VERFÜGBAR: Sendereinstellungen unbekannten Alters</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings stored %1</source>
        <translation>VERFÜGBAR: Sendereinstellungen gespeichert %1</translation>
    </message>
    <message>
        <source>My Radio</source>
        <translation>Mein Sender</translation>
    </message>
    <message>
        <source>Select the folder replicating your SD structure</source>
        <translation>Ordner wählen, der Ihre SD-Struktur abbildet</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Zu ladendes Bild öffnen</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;You cannot switch Radio Type or change Build Options while there are unsaved file changes. What do you wish to do?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Save All&lt;/i&gt; - Save any open file(s) before saving Settings.&lt;li&gt;&lt;li&gt;&lt;i&gt;Reset&lt;/i&gt; - Revert to the previous Radio Type and Build Options before saving Settings.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Cancel&lt;/i&gt; - Return to the Settings editor dialog.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Sie können den Sendertyp nicht wechseln oder die Build-Optionen nicht ändern, solange es ungespeicherte Änderungen an Dateien gibt. Was möchten Sie tun?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Alle speichern&lt;/i&gt; - Alle geöffneten Dateien speichern, bevor die Einstellungen gespeichert werden.&lt;li&gt;&lt;li&gt;&lt;i&gt;Zurücksetzen&lt;/i&gt; - Vor dem Speichern der Einstellungen zum vorherigen Sendertyp und den vorherigen Build-Optionen zurückkehren.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Abbrechen&lt;/i&gt; - Zum Dialog der Einstellungen zurückkehren.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Some documents could not be saved and still have unsaved changes. The radio type and build options were not changed.</source>
        <translation>Einige Dokumente konnten nicht gespeichert werden und haben noch ungespeicherte Änderungen. Sendertyp und Build-Optionen wurden nicht geändert.</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>Mode 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>Mode 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>Mode 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>Mode 4 (AIL THR ELE RUD)</translation>
    </message>
    <message>
        <source>Use releases (stable)</source>
        <translation>Veröffentlichte Versionen verwenden (stabil)</translation>
    </message>
    <message>
        <source>Use releases and release candidates (testing)</source>
        <translation>Veröffentlichte Versionen und Release Candidates verwenden (Test)</translation>
    </message>
    <message>
        <source>Use nightly builds (unstable)</source>
        <translation>Nightly Builds verwenden (instabil)</translation>
    </message>
    <message>
        <source>Remove empty model slots when deleting models (only applies for radios w/out categories)</source>
        <translation>Beim Löschen von Modellen leere Modellplätze entfernen (nur für Sender ohne Kategorien)</translation>
    </message>
</context>
<context>
    <name>BinEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image has at most %3</source>
        <translation>Datei %1 ist zu groß: %2 Bytes, ein EEPROM-Image hat höchstens %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>EEPROM kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Radios of this kind keep no EEPROM image</source>
        <translation>Sender dieser Art haben kein EEPROM-Image</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Datei %1 kann nicht geöffnet werden:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Fehler beim Schreiben der Datei %1:
%2.</translation>
    </message>
    <message>
        <source>Invalid binary EEPROM file %1</source>
        <translation>Ungültige binäre EEPROM-Datei %1</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>Rud</source>
        <translation>Rud</translation>
    </message>
    <message>
        <source>Ele</source>
        <translation>Ele</translation>
    </message>
    <message>
        <source>Thr</source>
        <translation>Thr</translation>
    </message>
    <message>
        <source>Ail</source>
        <translation>Ail</translation>
    </message>
    <message>
        <source>Left Horizontal</source>
        <translation>Links horizontal</translation>
    </message>
    <message>
        <source>Left Vertical</source>
        <translation>Links vertikal</translation>
    </message>
    <message>
        <source>Right Vertical</source>
        <translation>Rechts vertikal</translation>
    </message>
    <message>
        <source>Right Horizontal</source>
        <translation>Rechts horizontal</translation>
    </message>
    <message>
        <source>Aux. 1</source>
        <translation>Aux. 1</translation>
    </message>
    <message>
        <source>Aux. 2</source>
        <translation>Aux. 2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>Negative span</source>
        <translation>Negativer Bereich</translation>
    </message>
    <message>
        <source>Mid value</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Positive span</source>
        <translation>Positiver Bereich</translation>
    </message>
</context>
<context>
    <name>CategorizedStorageFormat</name>
    <message>
        <source>Can&apos;t extract %1</source>
        <translation>%1 kann nicht entpackt werden</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1</source>
        <translation>Kein Sender akzeptiert die Sendereinstellungen in %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1: %2</source>
        <translation>Kein Sender akzeptiert die Sendereinstellungen in %1: %2</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;) does not name a model file; the model was skipped</source>
        <translation>Zeile %1 der Modellliste („%2“) nennt keine Modelldatei; das Modell wurde übersprungen</translation>
    </message>
    <message>
        <source>Error loading models</source>
        <translation>Fehler beim Laden der Modelle</translation>
    </message>
    <message>
        <source>Error loading models: %1</source>
        <translation>Fehler beim Laden der Modelle: %1</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Keine Image-Schnittstelle für den aktuellen Sender</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;): the file name is longer than %3 bytes and was shortened to &quot;%4&quot;; the next save writes the model under that name</source>
        <translation>Zeile %1 der Modellliste („%2“): der Dateiname ist länger als %3 Bytes und wurde auf „%4“ gekürzt; beim nächsten Speichern wird das Modell unter diesem Namen geschrieben</translation>
    </message>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Sendereinstellungen können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Modell %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The radio settings in %1 carry the firmware variant word %2 (0x%3), which no firmware for the %4 writes; the models cannot be read with it</source>
        <translation>Die Sendereinstellungen in %1 tragen das Firmware-Variantenwort %2 (0x%3), das keine Firmware für %4 schreibt; die Modelle können damit nicht gelesen werden</translation>
    </message>
    <message>
        <source>Model list line %1: model %2 (file %3, &quot;%4&quot;) lies beyond the %5 models of this radio and was skipped</source>
        <translation>Zeile %1 der Modellliste: Modell %2 (Datei %3, „%4“) liegt jenseits der %5 Modelle dieses Senders und wurde übersprungen</translation>
    </message>
    <message>
        <source>model %1 (file %2, &quot;%3&quot;)</source>
        <translation>Modell %1 (Datei %2, „%3“)</translation>
    </message>
    <message numerus="yes">
        <source>Model list: %n more model(s) from line %1 on lie beyond the %2 models of this radio and were skipped</source>
        <translation>
            <numerusform>Modellliste: %n weiteres Modell ab Zeile %1 liegt jenseits der %2 Modelle dieses Senders und wurde übersprungen</numerusform>
            <numerusform>Modellliste: %n weitere Modelle ab Zeile %1 liegen jenseits der %2 Modelle dieses Senders und wurden übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more model(s) from line %1 of the model list</source>
        <translation>
            <numerusform>%n weiteres Modell ab Zeile %1 der Modellliste</numerusform>
            <numerusform>%n weitere Modelle ab Zeile %1 der Modellliste</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Subtrimm</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>PPM Center</source>
        <translation>PPM-Mitte</translation>
    </message>
    <message>
        <source>Linear Subtrim</source>
        <translation>Lineare Subtrimm</translation>
    </message>
    <message>
        <source>CH%1</source>
        <translation>CH%1</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>INV</source>
        <translation>INV</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Popup-Menü verfügbar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>ChecklistDialog</name>
    <message>
        <source>Edit Checklist</source>
        <translation>Checkliste bearbeiten</translation>
    </message>
    <message>
        <source>File: unknown</source>
        <translation>Datei: unbekannt</translation>
    </message>
    <message>
        <source>Please note, the maximum width displayable is radio model limited. Also, renaming the model will break the link to this checklist file.</source>
        <translation>Bitte beachten: die maximal darstellbare Breite hängt vom Sendermodell ab. Außerdem geht beim Umbenennen des Modells die Verknüpfung zu dieser Checklistendatei verloren.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File: none, no SD card folder is set in the radio profile.</source>
        <translation>Datei: keine, im Senderprofil ist kein SD-Karten-Ordner eingestellt.</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Datei: </translation>
    </message>
    <message>
        <source>Model Checklist</source>
        <translation>Modell-Checkliste</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Datei %1 kann nicht geöffnet werden:
%2.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Datei %1 kann nicht gelesen werden:
%2.</translation>
    </message>
    <message>
        <source>Open Checklist</source>
        <translation>Checkliste öffnen</translation>
    </message>
    <message>
        <source>Checklist Files (*.txt)</source>
        <translation>Checklistendateien (*.txt)</translation>
    </message>
    <message>
        <source>No SD card folder is set in the radio profile: the checklist cannot be saved.</source>
        <translation>Im Senderprofil ist kein SD-Karten-Ordner eingestellt: die Checkliste kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Cannot open file for writing %1:
%2.</source>
        <translation>Datei %1 kann nicht zum Schreiben geöffnet werden:
%2.</translation>
    </message>
    <message>
        <source>Cannot write to file %1:
%2.</source>
        <translation>In Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare Models</source>
        <translation>Modelle vergleichen</translation>
    </message>
    <message>
        <source>To compare models, drag and drop them anywhere in this window.</source>
        <translation>Um Modelle zu vergleichen, ziehen Sie sie an eine beliebige Stelle in diesem Fenster.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>In Datei drucken</translation>
    </message>
    <message>
        <source>Click to remove this model.</source>
        <translation>Klicken, um dieses Modell zu entfernen.</translation>
    </message>
    <message>
        <source>Unnamed Model %1</source>
        <translation>Unbenanntes Modell %1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>PDF-Ausgabedatei wählen</translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>OK, I understand.</source>
        <translation>OK, verstanden.</translation>
    </message>
</context>
<context>
    <name>ConversionInert</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>is not on the target radio</source>
        <translation>ist auf dem Zielsender nicht vorhanden</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared</source>
        <translation>hängt von %1 ab (durch die Konvertierung gelöscht)</translation>
    </message>
    <message>
        <source>would act otherwise without %1, which the conversion cleared</source>
        <translation>würde ohne %1 (durch die Konvertierung gelöscht) anders wirken</translation>
    </message>
    <message>
        <source>line kept with switch OFF</source>
        <translation>Zeile mit Schalter AUS beibehalten</translation>
    </message>
    <message>
        <source>function kept with switch OFF</source>
        <translation>Funktion mit Schalter AUS beibehalten</translation>
    </message>
    <message>
        <source>flight mode kept with switch OFF</source>
        <translation>Flugphase mit Schalter AUS beibehalten</translation>
    </message>
    <message>
        <source>timer kept, turned off</source>
        <translation>Timer beibehalten, ausgeschaltet</translation>
    </message>
    <message>
        <source>logical switch cleared</source>
        <translation>logischer Schalter gelöscht</translation>
    </message>
    <message>
        <source>line removed</source>
        <translation>Zeile entfernt</translation>
    </message>
    <message>
        <source>function cleared</source>
        <translation>Funktion gelöscht</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared in %2 only: function kept, it acts otherwise there</source>
        <translation>hängt von %1 ab (durch die Konvertierung nur in den Modellen %2 gelöscht): Funktion beibehalten, sie wirkt dort anders</translation>
    </message>
</context>
<context>
    <name>ConversionStoreCheck</name>
    <message>
        <source>stored as</source>
        <translation>gespeichert als</translation>
    </message>
    <message>
        <source>cannot be stored, function cleared</source>
        <translation>kann nicht gespeichert werden, Funktion gelöscht</translation>
    </message>
    <message>
        <source>CRV</source>
        <translation>CRV</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Kurve %1</translation>
    </message>
    <message>
        <source>does not fit the radio&apos;s %1 curve points, curve cleared</source>
        <translation>passt nicht in die %1 Kurvenpunkte des Senders, Kurve gelöscht</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted model: %1</source>
        <translation>Der Sender kann das konvertierte Modell nicht zurücklesen: %1</translation>
    </message>
    <message>
        <source>cannot be stored, timer cleared</source>
        <translation>kann nicht gespeichert werden, Timer gelöscht</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode cleared</source>
        <translation>kann nicht gespeichert werden, Flugphase gelöscht</translation>
    </message>
    <message>
        <source>cannot be stored, line removed</source>
        <translation>kann nicht gespeichert werden, Zeile entfernt</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>cannot be stored, logical switch cleared</source>
        <translation>kann nicht gespeichert werden, logischer Schalter gelöscht</translation>
    </message>
    <message>
        <source>cannot be stored, module turned off</source>
        <translation>kann nicht gespeichert werden, Modul ausgeschaltet</translation>
    </message>
    <message>
        <source>GVR</source>
        <translation>GVR</translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation>GV%1</translation>
    </message>
    <message>
        <source>SNS</source>
        <translation>SNS</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted radio settings: %1</source>
        <translation>Der Sender kann die konvertierten Sendereinstellungen nicht zurücklesen: %1</translation>
    </message>
    <message>
        <source>cannot be stored: %1</source>
        <translation>kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>cannot be stored, function kept with switch OFF</source>
        <translation>kann nicht gespeichert werden, Funktion mit Schalter AUS beibehalten</translation>
    </message>
    <message>
        <source>cannot be stored, line kept with switch OFF</source>
        <translation>kann nicht gespeichert werden, Zeile mit Schalter AUS beibehalten</translation>
    </message>
    <message>
        <source>cannot be stored, timer kept, turned off</source>
        <translation>kann nicht gespeichert werden, Timer beibehalten, ausgeschaltet</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode kept with switch OFF</source>
        <translation>kann nicht gespeichert werden, Flugphase mit Schalter AUS beibehalten</translation>
    </message>
</context>
<context>
    <name>CopyProcess</name>
    <message>
        <source>Cannot open %1 (reason: %2)</source>
        <translation>%1 kann nicht geöffnet werden (Grund: %2)</translation>
    </message>
    <message>
        <source>Cannot write %1 (reason: %2)</source>
        <translation>%1 kann nicht geschrieben werden (Grund: %2)</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Kelvra Contributors</source>
        <translation>Kelvra-Mitwirkende</translation>
    </message>
    <message>
        <source>Plindrake stands on the shoulders of the desktop companions written for the radio firmwares it descends from; our thanks go to their authors, whose ideas shaped this program.</source>
        <translation>Plindrake steht auf den Schultern der Desktop-Begleitprogramme, die für die Senderfirmwares geschrieben wurden, von denen es abstammt; unser Dank gilt ihren Autoren, deren Ideen dieses Programm geprägt haben.</translation>
    </message>
    <message>
        <source>Main developers</source>
        <translation>Hauptentwickler</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Übersetzer</translation>
    </message>
    <message>
        <source>Companies and projects who have donated to Kelvra</source>
        <translation>Firmen und Projekte, die an Kelvra gespendet haben</translation>
    </message>
    <message>
        <source>People who have donated to Kelvra</source>
        <translation>Personen, die an Kelvra gespendet haben</translation>
    </message>
    <message>
        <source>Other contributors</source>
        <translation>Weitere Mitwirkende</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>monatlich</translation>
    </message>
</context>
<context>
    <name>CurveData</name>
    <message>
        <source>CV</source>
        <translation>CV</translation>
    </message>
</context>
<context>
    <name>CurveGroup</name>
    <message>
        <source>Diff</source>
        <translation>Diff</translation>
    </message>
    <message>
        <source>Expo</source>
        <translation>Expo</translation>
    </message>
    <message>
        <source>Func</source>
        <translation>Funk</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
</context>
<context>
    <name>CurveReference</name>
    <message>
        <source>Diff(%1)</source>
        <translation>Diff(%1)</translation>
    </message>
    <message>
        <source>Expo(%1)</source>
        <translation>Expo(%1)</translation>
    </message>
    <message>
        <source>Function(%1)</source>
        <translation>Funktion(%1)</translation>
    </message>
    <message>
        <source>Curve(%1)</source>
        <translation>Kurve(%1)</translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>Curve %1</source>
        <translation>Kurve %1</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Popup-Menü verfügbar</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Single Expo</source>
        <translation>Einfache Expo</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=-f(-x)</source>
        <translation>Symmetrisch f(x)=-f(-x)</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=f(-x)</source>
        <translation>Symmetrisch f(x)=f(-x)</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Kurventyp</translation>
    </message>
    <message>
        <source>Fixed X</source>
        <translation>Festes X</translation>
    </message>
    <message>
        <source>Custom X</source>
        <translation>Freies X</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Geglättet</translation>
    </message>
    <message>
        <source>Curve name</source>
        <translation>Kurvenname</translation>
    </message>
    <message>
        <source>Curve Creator</source>
        <translation>Kurvengenerator</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Koeffizient</translation>
    </message>
    <message>
        <source>Y at X=-100</source>
        <translation>Y bei X=-100</translation>
    </message>
    <message>
        <source>Y at X=0</source>
        <translation>Y bei X=0</translation>
    </message>
    <message>
        <source>Y at X=100</source>
        <translation>Y bei X=100</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>x&gt;0</source>
        <translation>x&gt;0</translation>
    </message>
    <message>
        <source>x&lt;0</source>
        <translation>x&lt;0</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Punktgröße</translation>
    </message>
    <message>
        <source>Editing curve %1</source>
        <translation>Bearbeite Kurve %1</translation>
    </message>
    <message>
        <source>Not enough free points in EEPROM to store the curve.</source>
        <translation>Nicht genug freie Punkte im EEPROM, um die Kurve zu speichern.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear all curves</source>
        <translation>Alle Kurven löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset curve %1?</source>
        <translation>Möchten Sie Kurve %1 wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all curves?</source>
        <translation>Möchten Sie wirklich alle Kurven zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>CustomFunctionData</name>
    <message>
        <source>Override %1</source>
        <translation>%1 übersteuern</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Lehrer/Schüler</translation>
    </message>
    <message>
        <source>Trainer RUD</source>
        <translation>Schüler RUD</translation>
    </message>
    <message>
        <source>Trainer ELE</source>
        <translation>Schüler ELE</translation>
    </message>
    <message>
        <source>Trainer THR</source>
        <translation>Schüler THR</translation>
    </message>
    <message>
        <source>Trainer AIL</source>
        <translation>Schüler AIL</translation>
    </message>
    <message>
        <source>Instant Trim</source>
        <translation>Sofort-Trimmung</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Set Timer %1</source>
        <translation>Timer %1 setzen</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>Vario</translation>
    </message>
    <message>
        <source>Play Track</source>
        <translation>Titel abspielen</translation>
    </message>
    <message>
        <source>Play Both</source>
        <translation>Beides abspielen</translation>
    </message>
    <message>
        <source>Play Value</source>
        <translation>Wert ansagen</translation>
    </message>
    <message>
        <source>Play Script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>SD Logs</source>
        <translation>SD-Protokolle</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>Background Music Pause</source>
        <translation>Hintergrundmusik Pause</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>%1 anpassen</translation>
    </message>
    <message>
        <source>SetFailsafe Int. Module</source>
        <translation>Failsafe setzen int. Modul</translation>
    </message>
    <message>
        <source>SetFailsafe Ext. Module</source>
        <translation>Failsafe setzen ext. Modul</translation>
    </message>
    <message>
        <source>RangeCheck Int. Module</source>
        <translation>Reichweitentest int. Modul</translation>
    </message>
    <message>
        <source>RangeCheck Ext. Module</source>
        <translation>Reichweitentest ext. Modul</translation>
    </message>
    <message>
        <source>Bind Int. Module</source>
        <translation>Binden int. Modul</translation>
    </message>
    <message>
        <source>Bind Ext. Module</source>
        <translation>Binden ext. Modul</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>GF</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>Timer1</source>
        <translation>Timer1</translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation>Timer2</translation>
    </message>
    <message>
        <source>Timer3</source>
        <translation>Timer3</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Flug</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Rotary Encoder</source>
        <translation>Drehgeber</translation>
    </message>
    <message>
        <source>REa</source>
        <translation>REa</translation>
    </message>
    <message>
        <source>REb</source>
        <translation>REb</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;&lt;b&gt;Inconsistent parameter&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;&lt;b&gt;Widersprüchlicher Parameter&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Wert </translation>
    </message>
    <message>
        <source>Increment: %1%2</source>
        <translation>Schrittweite: %1%2</translation>
    </message>
    <message>
        <source>played once, not during startup</source>
        <translation>einmal abgespielt, nicht beim Start</translation>
    </message>
    <message>
        <source>repeat(%1s)</source>
        <translation>Wiederholen(%1s)</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DEAKTIVIERT</translation>
    </message>
    <message>
        <source>CFN</source>
        <translation>CFN</translation>
    </message>
</context>
<context>
    <name>CustomFunctionsPanel</name>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>SF%1</translation>
    </message>
    <message>
        <source>GF%1</source>
        <translation>GF%1</translation>
    </message>
    <message>
        <source>GV</source>
        <translation>GV</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>GVAR</source>
        <translation>GVAR</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to find or open sound file:
%1</source>
        <translation>Sounddatei nicht gefunden oder nicht zu öffnen:
%1</translation>
    </message>
    <message>
        <source>Error occurred while trying to play sound, possibly the file is already opened. (Err: %1 [%2])</source>
        <translation>Fehler beim Abspielen des Sounds, möglicherweise ist die Datei bereits geöffnet. (Fehler: %1 [%2])</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Popup-Menü verfügbar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>CustomizeSplashDialog</name>
    <message>
        <source>FW: %1</source>
        <translation>FW: %1</translation>
    </message>
    <message>
        <source>Pict: %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>Profile image</source>
        <translation>Profilbild</translation>
    </message>
    <message>
        <source>Transmitter Splash Screen Editor</source>
        <translation>Editor für das Startbild des Senders</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Open Splash Library</source>
        <translation>Startbild-Bibliothek öffnen</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source>Load FW</source>
        <translation>FW laden</translation>
    </message>
    <message>
        <source>Load Pict</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Firmwaredatei öffnen</translation>
    </message>
    <message>
        <source>Can not load embedded image from firmware file %1.</source>
        <translation>Eingebettetes Bild aus der Firmwaredatei %1 kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Zu ladendes Bild öffnen</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Cannot load the image file %1.</source>
        <translation>Bilddatei %1 kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Cannot load profile image %1.</source>
        <translation>Profilbild %1 kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Cannot load the library image %1.</source>
        <translation>Bibliotheksbild %1 kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>The image was saved to the file %1</source>
        <translation>Das Bild wurde in der Datei %1 gespeichert</translation>
    </message>
    <message>
        <source>Image Refresh Error</source>
        <translation>Fehler beim Aktualisieren des Bildes</translation>
    </message>
    <message>
        <source>Failed to refresh image from file %1</source>
        <translation>Bild konnte nicht aus Datei %1 aktualisiert werden</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>Failed to write image to %1</source>
        <translation>Bild konnte nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>Open Splash Library: load a firmware file, a picture or the profile image first</source>
        <translation>Startbild-Bibliothek öffnen: zuerst eine Firmwaredatei, ein Bild oder das Profilbild laden</translation>
    </message>
</context>
<context>
    <name>CyclicPage</name>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>120x</source>
        <translation>120x</translation>
    </message>
    <message>
        <source>140</source>
        <translation>140</translation>
    </message>
</context>
<context>
    <name>DataField</name>
    <message>
        <source>Conversion error on field %1</source>
        <translation>Konvertierungsfehler im Feld %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board!</source>
        <translation>Quelle %1 kann auf dieser Platine nicht exportiert werden!</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Switch </source>
        <translation>Schalter </translation>
    </message>
    <message>
        <source> cannot be exported on this board!</source>
        <translation> kann auf dieser Platine nicht exportiert werden!</translation>
    </message>
    <message>
        <source>Kelvra on this board doesn&apos;t accept this function</source>
        <translation>Kelvra auf dieser Platine akzeptiert diese Funktion nicht</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t accept this radio protocol</source>
        <translation>Kelvra akzeptiert dieses Funkprotokoll nicht</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t allow this number of channels</source>
        <translation>Kelvra erlaubt diese Anzahl Kanäle nicht</translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 5 points</source>
        <translation>%1 hatte weniger als 2 Punkte (%2): jetzt eine flache Kurve mit 5 Punkten</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the mix line of %2 is written with source %3 and switch OFF</source>
        <translation>Quelle %1 kann auf dieser Platine nicht exportiert werden: die Mischerzeile für %2 wird mit Quelle %3 und Schalter AUS geschrieben</translation>
    </message>
    <message>
        <source>Kelvra only accepts %1 points in all curves: %2 not written</source>
        <translation>Kelvra akzeptiert nur %1 Punkte in allen Kurven: %2 nicht geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>Kelvra only accepts %1 points in all curves, with 2 for each later curve: %n curve(s) made flat: %2</source>
        <translation>
            <numerusform>Kelvra akzeptiert nur %1 Punkte in allen Kurven, davon 2 für jede spätere Kurve: %n Kurve flach gemacht: %2</numerusform>
            <numerusform>Kelvra akzeptiert nur %1 Punkte in allen Kurven, davon 2 für jede spätere Kurve: %n Kurven flach gemacht: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 2 points, as 5 do not fit in the %3 points of all curves</source>
        <translation>%1 hatte weniger als 2 Punkte (%2): jetzt eine flache Kurve mit 2 Punkten, da 5 nicht in die %3 Punkte aller Kurven passen</translation>
    </message>
    <message numerus="yes">
        <source>The curve record is damaged from %1 on (%2 points): %n curve(s) made flat: %3</source>
        <translation>
            <numerusform>Der Kurvendatensatz ist ab %1 beschädigt (%2 Punkte): %n Kurve flach gemacht: %3</numerusform>
            <numerusform>Der Kurvendatensatz ist ab %1 beschädigt (%2 Punkte): %n Kurven flach gemacht: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the input line of %2 is written with source %3 and switch OFF</source>
        <translation>Quelle %1 kann auf dieser Platine nicht exportiert werden: die Eingangszeile von %2 wird mit Quelle %3 und Schalter AUS geschrieben</translation>
    </message>
</context>
<context>
    <name>DebugOutput</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The filter supports two syntax types: basic matching with common wildcards as well as full Perl-style (&lt;code&gt;pcre&lt;/code&gt;) Regular Expressions.&lt;/p&gt;&lt;p&gt;By default a filter will only show lines which match (&lt;b&gt;inclusive&lt;/b&gt;). To make an &lt;b&gt;exclusive&lt;/b&gt; filter which removes matching lines, prefix the filter expression with a &lt;kbd&gt;!&lt;/kbd&gt; (exclamation mark).&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;Regular Expressions&lt;/b&gt; (RegEx), prefix the filter text with a &lt;kbd&gt;/&lt;/kbd&gt; (slash) or &lt;kbd&gt;^&lt;/kbd&gt; (up caret). &lt;ul&gt;&lt;li&gt;Put the &lt;kbd&gt;/&lt;/kbd&gt; or &lt;kbd&gt;^&lt;/kbd&gt; after the exclusive &lt;kbd&gt;!&lt;/kbd&gt; indicator if you&apos;re using one.&lt;/li&gt;&lt;li&gt;By default the match is case-sensitive. To make it insensitive, add the typical &lt;kbd&gt;/i&lt;/kbd&gt; (slash i) operator at the end of your RegEx.&lt;/li&gt;&lt;li&gt;If you use a caret (^) to denote a RegEx, it will become part of the Reg. Ex. (that is, matches from start of line).&lt;/li&gt;&lt;li&gt;If the RegEx is invalid, the filter edit field should show a red border and you will not be able to enable the filter.&lt;/li&gt;&lt;li&gt;A useful resource for testing REs (with a full reference) can be found at &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;basic matching&lt;/b&gt; just type any text.&lt;ul&gt;&lt;li&gt;Wildcards: &lt;kbd&gt;*&lt;/kbd&gt; (asterisk) matches zero or more of any character(s), and &lt;kbd&gt;?&lt;/kbd&gt; (question mark) matches any single character.&lt;/li&gt;&lt;li&gt;The match is always case-insensitive.&lt;/li&gt;&lt;li&gt;The match always starts from the beginning of a log line. To ignore characters at the start, use a leading &lt;kbd&gt;*&lt;/kbd&gt; wildcard.&lt;/li&gt;&lt;li&gt;A trailing &lt;kbd&gt;*&lt;/kbd&gt; is always implied (that is, matches anything to the end of the log line). To avoid this, use a RegEx.&lt;/li&gt;&lt;li&gt;You can match literal wildcard characters by prefixing them with a &lt;kbd&gt;\&lt;/kbd&gt; (backslash) character (eg. &quot;foo\*bar&quot; matches &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;After &lt;b&gt;editing text&lt;/b&gt;, press ENTER or TAB key (or click anywhere outside the box) to update the filter.&lt;/p&gt;&lt;p&gt;To &lt;b&gt;remove an entry&lt;/b&gt; from the filter selector list, first choose it, and while in the line editor press &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (or &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;) key combination. The default filters cannot be removed. Up to 50 filters are stored.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;Der Filter unterstützt zwei Syntaxarten: einfache Suche mit üblichen Platzhaltern sowie vollständige reguläre Ausdrücke im Perl-Stil (&lt;code&gt;pcre&lt;/code&gt;).&lt;/p&gt;&lt;p&gt;Standardmäßig zeigt ein Filter nur passende Zeilen (&lt;b&gt;einschließend&lt;/b&gt;). Für einen &lt;b&gt;ausschließenden&lt;/b&gt; Filter, der passende Zeilen entfernt, stellen Sie dem Filterausdruck ein &lt;kbd&gt;!&lt;/kbd&gt; (Ausrufezeichen) voran.&lt;/p&gt;&lt;p&gt;Um &lt;b&gt;reguläre Ausdrücke&lt;/b&gt; (RegEx) zu verwenden, stellen Sie dem Filtertext ein &lt;kbd&gt;/&lt;/kbd&gt; (Schrägstrich) oder &lt;kbd&gt;^&lt;/kbd&gt; (Zirkumflex) voran. &lt;ul&gt;&lt;li&gt;Setzen Sie &lt;kbd&gt;/&lt;/kbd&gt; oder &lt;kbd&gt;^&lt;/kbd&gt; hinter das ausschließende &lt;kbd&gt;!&lt;/kbd&gt;, falls Sie eines verwenden.&lt;/li&gt;&lt;li&gt;Standardmäßig wird Groß-/Kleinschreibung beachtet. Um sie zu ignorieren, fügen Sie den üblichen Operator &lt;kbd&gt;/i&lt;/kbd&gt; (Schrägstrich i) am Ende Ihres RegEx an.&lt;/li&gt;&lt;li&gt;Wenn Sie ein Zirkumflex (^) zur Kennzeichnung eines RegEx verwenden, wird es Teil des Ausdrucks (d. h. Suche ab Zeilenanfang).&lt;/li&gt;&lt;li&gt;Ist der RegEx ungültig, zeigt das Filterfeld einen roten Rahmen und der Filter lässt sich nicht aktivieren.&lt;/li&gt;&lt;li&gt;Eine nützliche Quelle zum Testen von REs (mit vollständiger Referenz) finden Sie unter &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Für die &lt;b&gt;einfache Suche&lt;/b&gt; geben Sie einfach einen Text ein.&lt;ul&gt;&lt;li&gt;Platzhalter: &lt;kbd&gt;*&lt;/kbd&gt; (Stern) passt auf null oder mehr beliebige Zeichen, &lt;kbd&gt;?&lt;/kbd&gt; (Fragezeichen) auf genau ein beliebiges Zeichen.&lt;/li&gt;&lt;li&gt;Groß-/Kleinschreibung wird immer ignoriert.&lt;/li&gt;&lt;li&gt;Die Suche beginnt immer am Anfang einer Protokollzeile. Um Zeichen am Anfang zu ignorieren, verwenden Sie einen führenden Platzhalter &lt;kbd&gt;*&lt;/kbd&gt;.&lt;/li&gt;&lt;li&gt;Ein abschließendes &lt;kbd&gt;*&lt;/kbd&gt; ist immer mitgedacht (d. h. passt auf alles bis zum Zeilenende). Um dies zu vermeiden, verwenden Sie einen RegEx.&lt;/li&gt;&lt;li&gt;Platzhalterzeichen selbst finden Sie, indem Sie ihnen einen &lt;kbd&gt;\&lt;/kbd&gt; (Backslash) voranstellen (z. B. passt &quot;foo\*bar&quot; auf &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Nach dem &lt;b&gt;Bearbeiten des Textes&lt;/b&gt; drücken Sie ENTER oder TAB (oder klicken außerhalb des Feldes), um den Filter zu aktualisieren.&lt;/p&gt;&lt;p&gt;Um einen &lt;b&gt;Eintrag zu entfernen&lt;/b&gt;, wählen Sie ihn zuerst in der Filterliste und drücken dann im Eingabefeld die Tastenkombination &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (oder &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;). Die Standardfilter können nicht entfernt werden. Bis zu 50 Filter werden gespeichert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Console Filter Help</source>
        <translation>Hilfe zum Filter der Debug-Konsole</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Debug-Ausgabe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter filter text here. Click the help/info button for details about using the filter. &lt;/p&gt;&lt;p&gt;
To &lt;b&gt;remove a remembered entry&lt;/b&gt; from the filter  list, first choose it, and then press &lt;code&gt;Shift-Delete&lt;/code&gt; (or &lt;code&gt;Shift-Backspace&lt;/code&gt;) key combination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier den Filtertext eingeben. Klicken Sie auf die Hilfe-/Info-Schaltfläche für Details zur Verwendung des Filters. &lt;/p&gt;&lt;p&gt;
Um einen &lt;b&gt;gemerkten Eintrag zu entfernen&lt;/b&gt;, wählen Sie ihn zuerst in der Filterliste und drücken dann die Tastenkombination &lt;code&gt;Shift-Delete&lt;/code&gt; (oder &lt;code&gt;Shift-Backspace&lt;/code&gt;).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Buffer:</source>
        <translation>Puffer:</translation>
    </message>
    <message>
        <source>Number of lines to keep in display.</source>
        <translation>Anzahl der angezeigten Zeilen.</translation>
    </message>
    <message>
        <source>Filter &amp;Help</source>
        <translation>Filter-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show information about using the filter.</source>
        <translation>Informationen zur Verwendung des Filters anzeigen.</translation>
    </message>
    <message>
        <source>Word &amp;Wrap</source>
        <translation>&amp;Zeilenumbruch</translation>
    </message>
    <message>
        <source>Toggle word wrapping on/off.</source>
        <translation>Zeilenumbruch ein-/ausschalten.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Clear the output window of all text.</source>
        <translation>Den gesamten Text im Ausgabefenster löschen.</translation>
    </message>
    <message>
        <source>Enable &amp;Filter</source>
        <translation>&amp;Filter aktivieren</translation>
    </message>
    <message>
        <source>Turn the filter on/off.</source>
        <translation>Filter ein-/ausschalten.</translation>
    </message>
</context>
<context>
    <name>DownloadServer</name>
    <message>
        <source>This build of Plindrake has no download server, so it cannot download firmware.</source>
        <translation>Dieser Build von Plindrake hat keinen Download-Server und kann daher keine Firmware herunterladen.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot open the page of the SD card contents.</source>
        <translation>Dieser Build von Plindrake hat keinen Download-Server und kann daher die Seite mit den SD-Inhalten nicht öffnen.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot check for updates.</source>
        <translation>Dieser Build von Plindrake hat keinen Download-Server und kann daher nicht nach Updates suchen.</translation>
    </message>
</context>
<context>
    <name>EEPROMInterface</name>
    <message>
        <source>- Your radio probably uses a wrong firmware,
 eeprom size is 4096 but only the first 2048 are used</source>
        <translation>- Ihr Sender verwendet vermutlich eine falsche Firmware,
 die EEPROM-Größe ist 4096, aber nur die ersten 2048 werden verwendet</translation>
    </message>
    <message>
        <source>- Your eeprom is from an old version of Kelvra, upgrading!
 To keep your original file as a backup, please choose File -&gt; Save As specifying a different name.</source>
        <translation>- Ihr EEPROM stammt von einer alten Kelvra-Version, es wird aktualisiert!
 Um Ihre Originaldatei als Backup zu behalten, wählen Sie bitte Datei -&gt; Speichern unter mit einem anderen Namen.</translation>
    </message>
    <message>
        <source>Warnings!</source>
        <translation>Warnungen!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source> ... plus %1 errors</source>
        <translation> ... und %1 weitere Fehler</translation>
    </message>
</context>
<context>
    <name>ElevonsPage</name>
    <message>
        <source>&lt;br&gt;First Elevon Channel:</source>
        <translation>&lt;br&gt;Erster Elevon-Kanal:</translation>
    </message>
    <message>
        <source>Second Elevon Channel:</source>
        <translation>Zweiter Elevon-Kanal:</translation>
    </message>
</context>
<context>
    <name>ExpoData</name>
    <message>
        <source>INP</source>
        <translation>INP</translation>
    </message>
    <message>
        <source> (@%1)</source>
        <translation> (@%1)</translation>
    </message>
</context>
<context>
    <name>ExpoDialog</name>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Name des Eingangs</translation>
    </message>
    <message>
        <source>Line name</source>
        <translation>Name der Zeile</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Source for the mixer.</source>
        <translation>Quelle für den Mischer.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Trimmung einbeziehen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Flugphasen</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Popup-Menü verfügbar</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Stick Side</source>
        <translation>Knüppelseite</translation>
    </message>
    <message>
        <source>NEG</source>
        <translation>NEG</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>Curve applied to the source.</source>
        <translation>Auf die Quelle angewendete Kurve.</translation>
    </message>
    <message>
        <source>The switch that enables the line.
If blank, the input is considered to be &quot;ON&quot; all the time.</source>
        <translation>Der Schalter, der die Zeile aktiviert.
Ist er leer, gilt der Eingang immer als &quot;EIN&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportCheck</name>
    <message>
        <source>Radio settings</source>
        <translation>Sendereinstellungen</translation>
    </message>
    <message>
        <source>Model %1 (%2)</source>
        <translation>Modell %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExportableTableView</name>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Copy selection as TAB-delimited text</source>
        <translation>Auswahl als TAB-getrennten Text kopieren</translation>
    </message>
    <message>
        <source>Copy selection as cooma-delimited text (CSV)</source>
        <translation>Auswahl als kommagetrennten Text kopieren (CSV)</translation>
    </message>
    <message>
        <source>Copy selection as pipe-delimited text</source>
        <translation>Auswahl als durch senkrechte Striche getrennten Text kopieren</translation>
    </message>
    <message>
        <source>Copy selection as HTML</source>
        <translation>Auswahl als HTML kopieren</translation>
    </message>
    <message>
        <source>Save selection to file</source>
        <translation>Auswahl in Datei speichern</translation>
    </message>
    <message>
        <source>Tab-delimited text</source>
        <translation>TAB-getrennter Text</translation>
    </message>
    <message>
        <source>Comma-delimited text</source>
        <translation>Kommagetrennter Text</translation>
    </message>
    <message>
        <source>Pipe-delimited text</source>
        <translation>Durch senkrechte Striche getrennter Text</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
</context>
<context>
    <name>FblPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Gaskanal:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Gierkanal:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Nickkanal:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Rollkanal:</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Channel values displayed in us</source>
        <translation>Kanalwerte in us anzeigen</translation>
    </message>
    <message>
        <source>No OverrideCH functions available</source>
        <translation>Keine OverrideCH-Funktionen verfügbar</translation>
    </message>
    <message>
        <source>Possibility to enable FAI MODE (no telemetry) at field</source>
        <translation>Möglichkeit, den FAI-MODUS (keine Telemetrie) auf dem Flugfeld zu aktivieren</translation>
    </message>
    <message>
        <source>FAI MODE (no telemetry) always enabled</source>
        <translation>FAI-MODUS (keine Telemetrie) immer aktiviert</translation>
    </message>
    <message>
        <source>Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold after Jan 1st, 2015</source>
        <translation>Entfernt die Unterstützung des FrSky-Protokolls D8, das in der EU für nach dem 1. Januar 2015 verkaufte Sender nicht zulässig ist</translation>
    </message>
    <message>
        <source>Enable non certified firmwares</source>
        <translation>Nicht zertifizierte Firmwares zulassen</translation>
    </message>
    <message>
        <source>Support for the DIY-Multiprotocol-TX-Module</source>
        <translation>Unterstützung für das DIY-Multiprotocol-TX-Module</translation>
    </message>
    <message>
        <source>Disable HELI menu and cyclic mix support</source>
        <translation>HELI-Menü und Taumelscheibenmischer deaktivieren</translation>
    </message>
    <message>
        <source>Disable Global variables</source>
        <translation>Globale Variablen deaktivieren</translation>
    </message>
    <message>
        <source>Enable Lua custom scripts screen</source>
        <translation>Bildschirm für eigene Lua-Skripte aktivieren</translation>
    </message>
    <message>
        <source>Enable Lua compiler</source>
        <translation>Lua-Compiler aktivieren</translation>
    </message>
    <message>
        <source>Use alternative SQT5 font</source>
        <translation>Alternative Schrift SQT5 verwenden</translation>
    </message>
    <message>
        <source>ST7565P LCD or compatible</source>
        <translation>ST7565P-LCD oder kompatibel</translation>
    </message>
    <message>
        <source>ST7565R LCD or compatible</source>
        <translation>ST7565R-LCD oder kompatibel</translation>
    </message>
    <message>
        <source>ERC12864FSF LCD</source>
        <translation>ERC12864FSF LCD</translation>
    </message>
    <message>
        <source>ST7920 LCD</source>
        <translation>ST7920 LCD</translation>
    </message>
    <message>
        <source>KS108 LCD</source>
        <translation>KS108 LCD</translation>
    </message>
    <message>
        <source>WTV20 voice module</source>
        <translation>Sprachmodul WTV20</translation>
    </message>
    <message>
        <source>JQ6500 voice module</source>
        <translation>Sprachmodul JQ6500</translation>
    </message>
    <message>
        <source>Support for PPM internal module hack</source>
        <translation>Unterstützung für den Umbau mit internem PPM-Modul</translation>
    </message>
    <message>
        <source>Disable RAS (SWR)</source>
        <translation>RAS (SWR) deaktivieren</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with haptic mode</source>
        <translation>Verwenden, wenn Ihr Sender mit Vibration nachgerüstet wurde</translation>
    </message>
    <message>
        <source>Confirmation before radio shutdown</source>
        <translation>Bestätigung vor dem Ausschalten des Senders</translation>
    </message>
    <message>
        <source>Horus gimbals installed (Hall sensors)</source>
        <translation>Horus-Knüppelaggregate eingebaut (Hallsensoren)</translation>
    </message>
    <message>
        <source>Use ONLY with first DEV pcb version</source>
        <translation>NUR mit der ersten DEV-Platinenversion verwenden</translation>
    </message>
    <message>
        <source>Enable heli menu and cyclic mix support</source>
        <translation>HELI-Menü und Taumelscheibenmischer aktivieren</translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation>Globale Variablen</translation>
    </message>
    <message>
        <source>Pots use in menus navigation</source>
        <translation>Potis zur Menünavigation verwenden</translation>
    </message>
    <message>
        <source>Rotary Encoder use in menus navigation</source>
        <translation>Drehgeber zur Menünavigation verwenden</translation>
    </message>
    <message>
        <source>In model setup menus automatically set source by moving the control</source>
        <translation>In den Modellmenüs die Quelle automatisch durch Bewegen des Bedienelements setzen</translation>
    </message>
    <message>
        <source>In model setup menus automatically set switch by moving the control</source>
        <translation>In den Modellmenüs den Schalter automatisch durch Bewegen des Bedienelements setzen</translation>
    </message>
    <message>
        <source>Enable resetting values by pressing up and down at the same time</source>
        <translation>Zurücksetzen von Werten durch gleichzeitiges Drücken von Auf und Ab erlauben</translation>
    </message>
    <message>
        <source>No graphical check boxes and sliders</source>
        <translation>Keine grafischen Kontrollkästchen und Schieberegler</translation>
    </message>
    <message>
        <source>Battery graph</source>
        <translation>Akkugrafik</translation>
    </message>
    <message>
        <source>Don&apos;t use bold font for highlighting active items</source>
        <translation>Keine fette Schrift zum Hervorheben aktiver Einträge</translation>
    </message>
    <message>
        <source>Support for frsky telemetry mod</source>
        <translation>Unterstützung für den FrSky-Telemetrieumbau</translation>
    </message>
    <message>
        <source>Support for telemetry easy board</source>
        <translation>Unterstützung für das Telemetry Easy Board</translation>
    </message>
    <message>
        <source>Support for jeti telemetry mod</source>
        <translation>Unterstützung für den Jeti-Telemetrieumbau</translation>
    </message>
    <message>
        <source>Support for receiving ardupilot data</source>
        <translation>Unterstützung für den Empfang von ArduPilot-Daten</translation>
    </message>
    <message>
        <source>Support for receiving NMEA data</source>
        <translation>Unterstützung für den Empfang von NMEA-Daten</translation>
    </message>
    <message>
        <source>Support for MAVLINK devices</source>
        <translation>Unterstützung für MAVLINK-Geräte</translation>
    </message>
    <message>
        <source>Enable TEMPLATES menu</source>
        <translation>Menü VORLAGEN aktivieren</translation>
    </message>
    <message>
        <source>No splash screen</source>
        <translation>Kein Startbild</translation>
    </message>
    <message>
        <source>No flight modes</source>
        <translation>Keine Flugphasen</translation>
    </message>
    <message>
        <source>Disable curves menus</source>
        <translation>Kurvenmenüs deaktivieren</translation>
    </message>
    <message>
        <source>Support for radio modified with regular speaker</source>
        <translation>Unterstützung für Sender mit nachgerüstetem Lautsprecher</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with voice mode</source>
        <translation>Verwenden, wenn Ihr Sender mit Sprachausgabe nachgerüstet wurde</translation>
    </message>
    <message>
        <source>Support for DSM2 modules</source>
        <translation>Unterstützung für DSM2-Module</translation>
    </message>
    <message>
        <source>Support for DSM2 modules using ppm instead of true serial</source>
        <translation>Unterstützung für DSM2-Module über PPM statt echt seriell</translation>
    </message>
    <message>
        <source>PPM center adjustment in limits</source>
        <translation>PPM-Mitteneinstellung in den Begrenzungen</translation>
    </message>
    <message>
        <source>Symetrical Limits</source>
        <translation>Symmetrische Begrenzungen</translation>
    </message>
    <message>
        <source>SmartieParts 2.2 Backlight support</source>
        <translation>Unterstützung der SmartieParts-2.2-Beleuchtung</translation>
    </message>
    <message>
        <source>Enable the throttle trace in Statistics</source>
        <translation>Gasverlauf in der Statistik aktivieren</translation>
    </message>
    <message>
        <source>EEprom write Progress bar</source>
        <translation>Fortschrittsbalken beim EEPROM-Schreiben</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>Imperiale Einheiten</translation>
    </message>
    <message>
        <source>No Winged Shadow How High support</source>
        <translation>Keine Unterstützung für Winged Shadow How High</translation>
    </message>
    <message>
        <source>No vario support</source>
        <translation>Keine Vario-Unterstützung</translation>
    </message>
    <message>
        <source>No GPS support</source>
        <translation>Keine GPS-Unterstützung</translation>
    </message>
    <message>
        <source>No gauges in the custom telemetry screen</source>
        <translation>Keine Anzeigen im benutzerdefinierten Telemetriebildschirm</translation>
    </message>
    <message>
        <source>Allow compensating for offset errors in FrSky FAS current sensors</source>
        <translation>Ausgleich von Offsetfehlern in FrSky-FAS-Stromsensoren erlauben</translation>
    </message>
    <message>
        <source>Add support for reversing stick inputs (e.g. needed for FrSky gimbals)</source>
        <translation>Unterstützung für umgekehrte Knüppeleingänge (z. B. für FrSky-Knüppelaggregate nötig)</translation>
    </message>
    <message>
        <source>Support for SD memory card</source>
        <translation>Unterstützung für SD-Speicherkarte</translation>
    </message>
    <message>
        <source>Support of FrSky PXX protocol</source>
        <translation>Unterstützung des FrSky-Protokolls PXX</translation>
    </message>
    <message>
        <source>Power management by soft-off circuitry</source>
        <translation>Energieverwaltung durch Soft-Off-Schaltung</translation>
    </message>
    <message>
        <source>Haptic module installed</source>
        <translation>Vibrationsmodul eingebaut</translation>
    </message>
    <message>
        <source>Enable HELI menu and cyclic mix support</source>
        <translation>HELI-Menü und Taumelscheibenmischer aktivieren</translation>
    </message>
    <message>
        <source>EEprom write progress bar</source>
        <translation>Fortschrittsbalken beim EEPROM-Schreiben</translation>
    </message>
    <message>
        <source>FrSky Taranis X9D+</source>
        <translation>FrSky Taranis X9D+</translation>
    </message>
    <message>
        <source>FrSky Taranis X9D</source>
        <translation>FrSky Taranis X9D</translation>
    </message>
    <message>
        <source>FrSky Taranis X9E</source>
        <translation>FrSky Taranis X9E</translation>
    </message>
    <message>
        <source>FrSky Taranis X7 / X7S</source>
        <translation>FrSky Taranis X7 / X7S</translation>
    </message>
    <message>
        <source>FrSky Taranis X-Lite</source>
        <translation>FrSky Taranis X-Lite</translation>
    </message>
    <message>
        <source>FrSky Horus X10 / X10S</source>
        <translation>FrSky Horus X10 / X10S</translation>
    </message>
    <message>
        <source>FrSky Horus X12S</source>
        <translation>FrSky Horus X12S</translation>
    </message>
    <message>
        <source>Turnigy 9XR-PRO</source>
        <translation>Turnigy 9XR-PRO</translation>
    </message>
    <message>
        <source>Turnigy 9XR with m128 chip</source>
        <translation>Turnigy 9XR mit m128-Chip</translation>
    </message>
    <message>
        <source>Turnigy 9XR</source>
        <translation>Turnigy 9XR</translation>
    </message>
    <message>
        <source>9X with stock board</source>
        <translation>9X mit Originalplatine</translation>
    </message>
    <message>
        <source>9X with stock board and m128 chip</source>
        <translation>9X mit Originalplatine und m128-Chip</translation>
    </message>
    <message>
        <source>9X with AR9X board</source>
        <translation>9X mit AR9X-Platine</translation>
    </message>
    <message>
        <source>9X with Sky9x board</source>
        <translation>9X mit Sky9x-Platine</translation>
    </message>
    <message>
        <source>9X with Torvek9x board</source>
        <translation>9X mit Torvek9x-Platine</translation>
    </message>
    <message>
        <source>DIY MEGA2560 radio</source>
        <translation>DIY-Sender MEGA2560</translation>
    </message>
</context>
<context>
    <name>FirmwareInterface</name>
    <message>
        <source>File %1 is too large: %2 bytes, a firmware image has at most %3</source>
        <translation>Datei %1 ist zu groß: %2 Bytes, ein Firmware-Image hat höchstens %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Datei %1 kann nicht geöffnet werden:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Fehler beim Schreiben der Datei %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is not a valid firmware file</source>
        <translation>%1 ist keine gültige Firmwaredatei</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Keine Image-Schnittstelle für den aktuellen Sender</translation>
    </message>
    <message>
        <source>Cannot convert the radio data from %1 to %2</source>
        <translation>Die Senderdaten können nicht von %1 nach %2 konvertiert werden</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>EEPROM kann nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>FirmwarePreferencesDialog</name>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>FwType</source>
        <translation>FW-Typ</translation>
    </message>
    <message>
        <source>Latest Download</source>
        <translation>Letzter Download</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Download firmware</source>
        <translation>Firmware herunterladen</translation>
    </message>
    <message>
        <source>Download SD contents</source>
        <translation>SD-Inhalte herunterladen</translation>
    </message>
</context>
<context>
    <name>FlapsPage</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Ja, über einen Kanal gesteuert</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Ja, über zwei Kanäle gesteuert</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Flap Channel:</source>
        <translation>&lt;br&gt;Erster Wölbklappenkanal:</translation>
    </message>
    <message>
        <source>Second Flap Channel:</source>
        <translation>Zweiter Wölbklappenkanal:</translation>
    </message>
</context>
<context>
    <name>FlashEEpromDialog</name>
    <message>
        <source>Current profile: %1</source>
        <translation>Aktuelles Profil: %1</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Modelle und Einstellungen in den Sender schreiben</translation>
    </message>
    <message>
        <source>Current Profile</source>
        <translation>Aktuelles Profil</translation>
    </message>
    <message>
        <source>Check Firmware compatibility</source>
        <translation>Firmware-Kompatibilität prüfen</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Erlaubt Plindrake, auf ältere Firmwareversionen zu schreiben</translation>
    </message>
    <message>
        <source>Backup before Write</source>
        <translation>Backup vor dem Schreiben</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saves a dated copy of your eeprom to the backup folder you specified in the Plindrake settings before writing the current model to the radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speichert eine datierte Kopie Ihres EEPROMs im Backup-Ordner, den Sie in den Plindrake-Einstellungen festgelegt haben, bevor das aktuelle Modell in den Sender geschrieben wird.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch calibration setting from profile</source>
        <translation>Kalibrierung aus dem Profil übernehmen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify calibration parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kalibrierparameter mit den Einstellungen des aktuellen Profils ändern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch HW settings from profile</source>
        <translation>HW-Einstellungen aus dem Profil übernehmen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify HW parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;HW-Parameter mit den Einstellungen des aktuellen Profils ändern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Choose Radio Backup file</source>
        <translation>Sender-Backupdatei wählen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Wrong radio calibration data in profile, Settings not patched</source>
        <translation>Falsche Kalibrierdaten im Profil, Einstellungen nicht übernommen</translation>
    </message>
    <message>
        <source>Wrong radio setting data in profile, Settings not patched</source>
        <translation>Falsche Senderdaten im Profil, Einstellungen nicht übernommen</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Fehler beim Schreiben der Datei %1:
%2.</translation>
    </message>
    <message>
        <source>The radio firmware belongs to another product family, check file and preferences!</source>
        <translation>Die Senderfirmware gehört zu einer anderen Produktfamilie, prüfen Sie Datei und Einstellungen!</translation>
    </message>
    <message>
        <source>The radio firmware is outdated, please upgrade!</source>
        <translation>Die Senderfirmware ist veraltet, bitte aktualisieren!</translation>
    </message>
    <message>
        <source>Cannot check Models and Settings compatibility! Continue anyway?</source>
        <translation>Kompatibilität der Modelle und Einstellungen kann nicht geprüft werden! Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: nothing was written to the radio.</source>
        <translation>Modelle und Einstellungen konnten nicht gesichert werden: es wurde nichts in den Sender geschrieben.</translation>
    </message>
</context>
<context>
    <name>FlashFirmwareDialog</name>
    <message>
        <source>Flash Firmware</source>
        <translation>Firmware flashen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Use profile start screen</source>
        <translation>Startbild des Profils verwenden</translation>
    </message>
    <message>
        <source>Use firmware start screen</source>
        <translation>Startbild der Firmware verwenden</translation>
    </message>
    <message>
        <source>Use library start screen</source>
        <translation>Startbild aus der Bibliothek verwenden</translation>
    </message>
    <message>
        <source>Use another start screen</source>
        <translation>Anderes Startbild verwenden</translation>
    </message>
    <message>
        <source>Check Hardware compatibility</source>
        <translation>Hardware-Kompatibilität prüfen</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Erlaubt Plindrake, auf ältere Firmwareversionen zu schreiben</translation>
    </message>
    <message>
        <source>Backup and restore Models and Settings</source>
        <translation>Modelle und Einstellungen sichern und wiederherstellen</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Firmwaredatei öffnen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>%1 may not be a valid firmware file</source>
        <translation>%1 ist möglicherweise keine gültige Firmwaredatei</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Die Firmwaredatei ist ungültig.</translation>
    </message>
    <message>
        <source>There is no start screen image in the firmware file.</source>
        <translation>Die Firmwaredatei enthält kein Startbild.</translation>
    </message>
    <message>
        <source>Profile image %1 is invalid.</source>
        <translation>Profilbild %1 ist ungültig.</translation>
    </message>
    <message>
        <source>The library image could not be loaded</source>
        <translation>Das Bibliotheksbild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Open image file to use as radio start screen</source>
        <translation>Bilddatei als Startbild des Senders öffnen</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Image could not be loaded from %1</source>
        <translation>Bild konnte nicht aus %1 geladen werden</translation>
    </message>
    <message>
        <source>Splash image not found</source>
        <translation>Startbild nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot save customized firmware</source>
        <translation>Angepasste Firmware kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Firmware in den Sender schreiben</translation>
    </message>
    <message>
        <source>Firmware check failed</source>
        <translation>Firmwareprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not check firmware from radio</source>
        <translation>Firmware des Senders konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>New firmware is not compatible with the one currently installed!</source>
        <translation>Die neue Firmware ist nicht kompatibel mit der derzeit installierten!</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: the firmware was not written.</source>
        <translation>Modelle und Einstellungen konnten nicht gesichert werden: die Firmware wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The firmware could not be written.</source>
        <translation>Die Firmware konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot convert Models and Settings for use with this firmware, original data will be used</source>
        <translation>Modelle und Einstellungen können nicht für diese Firmware konvertiert werden, die Originaldaten werden verwendet</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Wiederherstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not restore Models and Settings to Radio. The models and settings data file can be found at: %1</source>
        <translation>Modelle und Einstellungen konnten nicht im Sender wiederhergestellt werden. Die Datendatei der Modelle und Einstellungen befindet sich unter: %1</translation>
    </message>
    <message>
        <source>Flashing done</source>
        <translation>Flashen abgeschlossen</translation>
    </message>
    <message>
        <source>The firmware was written, but Models and Settings could not be restored.</source>
        <translation>Die Firmware wurde geschrieben, aber Modelle und Einstellungen konnten nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>FlashProcess</name>
    <message>
        <source>ie: Kelvra for 9X board or Kelvra for 9XR board</source>
        <translation>z. B.: Kelvra für 9X-Platine oder Kelvra für 9XR-Platine</translation>
    </message>
    <message>
        <source>ie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 chip</source>
        <translation>z. B.: Kelvra für M128-/9X-Platine oder Kelvra für 9XR-Platine mit M128-Chip</translation>
    </message>
    <message>
        <source>ie: Kelvra for Torvek9X  board</source>
        <translation>z. B.: Kelvra für Torvek9X-Platine</translation>
    </message>
    <message>
        <source>Executable %1 not found</source>
        <translation>Programm %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schreibe...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Prüfe...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lese...</translation>
    </message>
    <message>
        <source>Executable %1 could not be started: %2</source>
        <translation>Programm %1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>FUSES: Low=%1 High=%2 Ext=%3</source>
        <translation>FUSES: Low=%1 High=%2 Ext=%3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please select an appropriate firmware type to program it.</source>
        <translation>Ihr Sender verwendet eine %1-CPU!!!

Bitte wählen Sie einen passenden Firmwaretyp, um ihn zu programmieren.</translation>
    </message>
    <message>
        <source>
You are currently using:
 %1</source>
        <translation>
Sie verwenden derzeit:
 %1</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please check advanced burn options to set the correct cpu type.</source>
        <translation>Ihr Sender verwendet eine %1-CPU!!!

Bitte prüfen Sie die erweiterten Brennoptionen, um den richtigen CPU-Typ einzustellen.</translation>
    </message>
    <message>
        <source>Your radio does not seem connected to USB or the driver is not initialized!!!.</source>
        <translation>Ihr Sender scheint nicht per USB verbunden oder der Treiber nicht initialisiert zu sein!!!.</translation>
    </message>
    <message>
        <source>Failed: %1 stopped unexpectedly.</source>
        <translation>Fehlgeschlagen: %1 wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>Failed: %1 reported errors.</source>
        <translation>Fehlgeschlagen: %1 hat Fehler gemeldet.</translation>
    </message>
    <message>
        <source>Failed: %1 ended with exit code %2.</source>
        <translation>Fehlgeschlagen: %1 wurde mit Exitcode %2 beendet.</translation>
    </message>
</context>
<context>
    <name>FlightMode</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>FlightModeData</name>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
</context>
<context>
    <name>FlightModePanel</name>
    <message>
        <source>Popup menu available</source>
        <translation>Popup-Menü verfügbar</translation>
    </message>
    <message>
        <source>Trim disabled</source>
        <translation>Trimmung deaktiviert</translation>
    </message>
    <message>
        <source>Own Trim</source>
        <translation>Eigene Trimmung</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1</source>
        <translation>Trimmung aus Flugphase %1 verwenden</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1 + Own Trim as an offset</source>
        <translation>Trimmung aus Flugphase %1 + eigene Trimmung als Offset verwenden</translation>
    </message>
    <message>
        <source>Rotary Encoder %1</source>
        <translation>Drehgeber %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value source</source>
        <translation>Wertquelle</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Nachk.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Popup enabled</source>
        <translation>Popup aktiviert</translation>
    </message>
    <message>
        <source>GVAR%1</source>
        <translation>GVAR%1</translation>
    </message>
    <message>
        <source>0._</source>
        <translation>0,_</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0,0</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear all current Flight Mode properties?</source>
        <translation>Alle Eigenschaften der aktuellen Flugphase löschen?</translation>
    </message>
</context>
<context>
    <name>FlightModesPanel</name>
    <message>
        <source>Flight Mode %1</source>
        <translation>Flugphase %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (Standard)</translation>
    </message>
</context>
<context>
    <name>FlybarSelectionPage</name>
    <message>
        <source>Flybar:</source>
        <translation>Paddelstange:</translation>
    </message>
    <message>
        <source>Has Flybar</source>
        <translation>Mit Paddelstange</translation>
    </message>
    <message>
        <source>Flybarless</source>
        <translation>Paddellos (FBL)</translation>
    </message>
</context>
<context>
    <name>FrSkyAlarmData</name>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
</context>
<context>
    <name>FrSkyChannelData</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
</context>
<context>
    <name>FusesDialog</name>
    <message>
        <source>Reset Fuses</source>
        <translation>Fuses zurücksetzen</translation>
    </message>
    <message>
        <source>Fuses in the AVR tell it how to behave.  Pressing this button sets the fuses to the default parameters needed in the FW. These parameters are different for stock and 4.1 MB, please verify you selected the appropriate processor type in preferences.</source>
        <translation>Die Fuses im AVR legen sein Verhalten fest.  Diese Schaltfläche setzt die Fuses auf die Standardparameter, die die FW benötigt. Diese Parameter unterscheiden sich für Original und 4.1 MB, bitte prüfen Sie, ob Sie in den Einstellungen den passenden Prozessortyp gewählt haben.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>Setting fuses can lead to problems and even a total lockout from your controller.  Do this only if you know what you are doing.</source>
        <translation>Das Setzen von Fuses kann zu Problemen bis hin zur völligen Aussperrung Ihres Controllers führen.  Tun Sie dies nur, wenn Sie wissen, was Sie tun.</translation>
    </message>
    <message>
        <source>When in doubt, ask on the project&apos;s discussion forum before you press this button.</source>
        <translation>Fragen Sie im Zweifel im Diskussionsforum des Projekts, bevor Sie diese Schaltfläche drücken.</translation>
    </message>
    <message>
        <source>If you do get locked out - google lookup for &amp;quot;dealing with Fuse Bricks&amp;quot;.</source>
        <translation>Falls Sie ausgesperrt werden - suchen Sie nach &amp;quot;dealing with Fuse Bricks&amp;quot;.</translation>
    </message>
    <message>
        <source>Fuses</source>
        <translation>Fuses</translation>
    </message>
    <message>
        <source>Changing the fuses can mess up your radio.</source>
        <translation>Das Ändern der Fuses kann Ihren Sender unbrauchbar machen.</translation>
    </message>
    <message>
        <source>Proceed only if you know what you are doing.</source>
        <translation>Fahren Sie nur fort, wenn Sie wissen, was Sie tun.</translation>
    </message>
    <message>
        <source>Read Fuses</source>
        <translation>Fuses lesen</translation>
    </message>
    <message>
        <source>Reads the current fuses in the AVR controller.</source>
        <translation>Liest die aktuellen Fuses im AVR-Controller.</translation>
    </message>
    <message>
        <source>Proper states for AtMega 64 :</source>
        <translation>Richtige Werte für AtMega 64 :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: 0E, 81, FF</source>
        <translation>EEPROM-Lösch-Fuse nicht gesetzt: 0E, 81, FF</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: 0E, 89, FF</source>
        <translation>EEPROM-Lösch-Fuse gesetzt: 0E, 89, FF</translation>
    </message>
    <message>
        <source>Proper states for AtMega 2560 :</source>
        <translation>Richtige Werte für AtMega 2560 :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: D7, 11, FC</source>
        <translation>EEPROM-Lösch-Fuse nicht gesetzt: D7, 11, FC</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: D7, 19, FC</source>
        <translation>EEPROM-Lösch-Fuse gesetzt: D7, 19, FC</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - PROTECT</source>
        <translation>Fuses zurücksetzen
EEPROM - SCHÜTZEN</translation>
    </message>
    <message>
        <source>This button also sets the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Diese Schaltfläche setzt auch die Fuse &amp;quot;EEPROM protect&amp;quot;.</translation>
    </message>
    <message>
        <source>This prevents erasing of the EEPROM when the flash memory is written.</source>
        <translation>Dies verhindert das Löschen des EEPROMs beim Schreiben des Flash-Speichers.</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - DELETE</source>
        <translation>Fuses zurücksetzen
EEPROM - LÖSCHEN</translation>
    </message>
    <message>
        <source>This button also clears the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Diese Schaltfläche löscht auch die Fuse &amp;quot;EEPROM protect&amp;quot;.</translation>
    </message>
    <message>
        <source>This causes erasing of the EEPROM when the flash memory is written.</source>
        <translation>Dadurch wird das EEPROM beim Schreiben des Flash-Speichers gelöscht.</translation>
    </message>
    <message>
        <source>Read Fuses from Radio</source>
        <translation>Fuses aus dem Sender lesen</translation>
    </message>
    <message>
        <source>Reset Radio Fuses</source>
        <translation>Fuses des Senders zurücksetzen</translation>
    </message>
</context>
<context>
    <name>GVarData</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>0._</source>
        <translation>0,_</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0,0</translation>
    </message>
    <message>
        <source>?.?</source>
        <translation>?.?</translation>
    </message>
    <message>
        <source>GV</source>
        <translation>GV</translation>
    </message>
    <message>
        <source>Own value</source>
        <translation>Eigener Wert</translation>
    </message>
    <message>
        <source>Flight mode %1 value</source>
        <translation>Wert der Flugphase %1</translation>
    </message>
</context>
<context>
    <name>GeneralEdit</name>
    <message>
        <source>Radio settings</source>
        <translation>Sendereinstellungen</translation>
    </message>
    <message>
        <source>General settings used throught the transmitter.
These will be relevant for all models in the same EEPROM.</source>
        <translation>Allgemeine Einstellungen für den gesamten Sender.
Sie gelten für alle Modelle im selben EEPROM.</translation>
    </message>
    <message>
        <source>Retrieve calib. and hw settings from profile</source>
        <translation>Kalibrierung und HW-Einstellungen aus dem Profil holen</translation>
    </message>
    <message>
        <source>Store calib. and hw settings in selected profile</source>
        <translation>Kalibrierung und HW-Einstellungen im gewählten Profil speichern</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Globale Funktionen</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Lehrer/Schüler</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Do you want to store calibration in %1 profile&lt;br&gt;overwriting existing calibration?</source>
        <translation>Möchten Sie die Kalibrierung im Profil %1 speichern&lt;br&gt;und die vorhandene Kalibrierung überschreiben?</translation>
    </message>
    <message>
        <source>Calibration and HW parameters saved.</source>
        <translation>Kalibrierung und HW-Parameter gespeichert.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The profile %1 holds no radio settings.</source>
        <translation>Das Profil %1 enthält keine Sendereinstellungen.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Radio Settings</source>
        <translation>Sendereinstellungen</translation>
    </message>
    <message>
        <source>is out of the target radio&apos;s range, converted to</source>
        <translation>liegt außerhalb des Bereichs des Zielsenders, konvertiert zu</translation>
    </message>
</context>
<context>
    <name>GeneralSetup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Warnings&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;These will define startup warnings.&lt;/p&gt;&lt;p&gt;Throttle warning - will alert if the throttle is not at idle during startup&lt;/p&gt;&lt;p&gt;Switch warning - will alert if switches are not in their defaul position&lt;/p&gt;&lt;p&gt;Memory warning - will alert if there&apos;s not a lot of memory left&lt;/p&gt;&lt;p&gt;Silent mode warning - will alert you if the beeper is set to quiet (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Warnungen&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Hier werden die Warnungen beim Einschalten festgelegt.&lt;/p&gt;&lt;p&gt;Gaswarnung - warnt, wenn das Gas beim Einschalten nicht im Leerlauf steht&lt;/p&gt;&lt;p&gt;Schalterwarnung - warnt, wenn Schalter nicht in ihrer Grundstellung sind&lt;/p&gt;&lt;p&gt;Speicherwarnung - warnt, wenn nur noch wenig Speicher frei ist&lt;/p&gt;&lt;p&gt;Stumm-Warnung - warnt, wenn der Piepser auf stumm (0) gestellt ist&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X-Short</source>
        <translation>Sehr kurz</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>X-Long</source>
        <translation>Sehr lang</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Alarms Only</source>
        <translation>Nur Alarme</translation>
    </message>
    <message>
        <source>No Keys</source>
        <translation>Keine Tasten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Beeper volume

0 - Quiet.  No beeps at all.
1 - No Keys.  Normal beeps but menu keys do not beep.
2 - Normal.
3 - Loud.
4 - Extra loud.</source>
        <translation>Lautstärke des Piepsers

0 - Stumm.  Überhaupt keine Pieptöne.
1 - Keine Tasten.  Normale Pieptöne, aber Menütasten piepen nicht.
2 - Normal.
3 - Laut.
4 - Sehr laut.</translation>
    </message>
    <message>
        <source>Beeper Mode</source>
        <translation>Piepser-Modus</translation>
    </message>
    <message>
        <source>Beeper Length</source>
        <translation>Pieptonlänge</translation>
    </message>
    <message>
        <source>Only Alarms</source>
        <translation>Nur Alarme</translation>
    </message>
    <message>
        <source>Haptic Mode</source>
        <translation>Vibrationsmodus</translation>
    </message>
    <message>
        <source>Haptic Length</source>
        <translation>Vibrationsdauer</translation>
    </message>
    <message>
        <source>Haptic Strength</source>
        <translation>Vibrationsstärke</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Battery warning voltage.
This is the threashhold where the battery warning sounds.

Acceptable values are 5v..10v</source>
        <translation>Spannung der Akkuwarnung.
Bei dieser Schwelle ertönt die Akkuwarnung.

Zulässige Werte sind 5v..10v</translation>
    </message>
    <message>
        <source>Battery Warning</source>
        <translation>Akkuwarnung</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Battery Meter Range</source>
        <translation>Bereich der Akkuanzeige</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Optrex</source>
        <translation>Optrex</translation>
    </message>
    <message>
        <source>LCD Display Type</source>
        <translation>LCD-Displaytyp</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>If not zero will sound beeps if the transmitter has been left without inputs for the specified number of minutes.</source>
        <translation>Wenn nicht null, piept der Sender, wenn er die angegebene Anzahl Minuten ohne Eingaben geblieben ist.</translation>
    </message>
    <message>
        <source>Inactivity Timer</source>
        <translation>Inaktivitäts-Timer</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <translation>Startbild beim Einschalten anzeigen</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2s</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4s</translation>
    </message>
    <message>
        <source>6s</source>
        <translation>6s</translation>
    </message>
    <message>
        <source>8s</source>
        <translation>8s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15s</translation>
    </message>
    <message>
        <source>Show Splash Screen on Startup</source>
        <translation>Startbild beim Einschalten anzeigen</translation>
    </message>
    <message>
        <source>&quot;No Sound&quot; Warning</source>
        <translation>Warnung „Kein Ton“</translation>
    </message>
    <message>
        <source>Low EEPROM Warning</source>
        <translation>Warnung EEPROM fast voll</translation>
    </message>
    <message>
        <source>RSSI Poweroff Warning</source>
        <translation>RSSI-Warnung beim Ausschalten</translation>
    </message>
    <message>
        <source>4800 Baud</source>
        <translation>4800 Baud</translation>
    </message>
    <message>
        <source>9600 Baud</source>
        <translation>9600 Baud</translation>
    </message>
    <message>
        <source>14400 Baud</source>
        <translation>14400 Baud</translation>
    </message>
    <message>
        <source>19200 Baud</source>
        <translation>19200 Baud</translation>
    </message>
    <message>
        <source>38400 Baud</source>
        <translation>38400 Baud</translation>
    </message>
    <message>
        <source>57600 Baud</source>
        <translation>57600 Baud</translation>
    </message>
    <message>
        <source>76800 Baud</source>
        <translation>76800 Baud</translation>
    </message>
    <message>
        <source>115200 Baud</source>
        <translation>115200 Baud</translation>
    </message>
    <message>
        <source>MAVLink Baud Rate</source>
        <translation>MAVLink-Baudrate</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>Mode 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>Mode 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>Mode 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>Mode 4 (AIL THR ELE RUD)</translation>
    </message>
    <message>
        <source>Mode selection:

Mode 1:
  Left stick:  Elevator, Rudder
  Right stick:  Throttle, Aileron

Mode 2:
  Left stick:  Throttle, Rudder
  Right stick:  Elevator, Aileron

Mode 3:
  Left stick:  Elevator, Aileron
  Right stick:  Throttle, Rudder

Mode 4:
  Left stick:  Throttle, Aileron
  Right stick:  Elevator, Rudder

</source>
        <translation>Modusauswahl:

Mode 1:
  Linker Knüppel:  Höhenruder, Seitenruder
  Rechter Knüppel:  Gas, Querruder

Mode 2:
  Linker Knüppel:  Gas, Seitenruder
  Rechter Knüppel:  Höhenruder, Querruder

Mode 3:
  Linker Knüppel:  Höhenruder, Querruder
  Rechter Knüppel:  Gas, Seitenruder

Mode 4:
  Linker Knüppel:  Gas, Querruder
  Rechter Knüppel:  Höhenruder, Seitenruder

</translation>
    </message>
    <message>
        <source>Stick Mode</source>
        <translation>Knüppelmodus</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kanalreihenfolge&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Legt die Reihenfolge der Standardmischer fest, die für ein neues Modell angelegt werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Standard-Kanalreihenfolge</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Maßeinheiten</translation>
    </message>
    <message>
        <source>DMS</source>
        <translation>DMS</translation>
    </message>
    <message>
        <source>NMEA</source>
        <translation>NMEA</translation>
    </message>
    <message>
        <source>GPS Coordinates</source>
        <translation>GPS-Koordinaten</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Play Delay (switch mid position)</source>
        <translation>Ansageverzögerung (Schalter-Mittelstellung)</translation>
    </message>
    <message>
        <source>Ask on Connect</source>
        <translation>Beim Verbinden fragen</translation>
    </message>
    <message>
        <source>Joystick (HID)</source>
        <translation>Joystick (HID)</translation>
    </message>
    <message>
        <source>USB Mass Storage</source>
        <translation>USB-Massenspeicher</translation>
    </message>
    <message>
        <source>USB Serial (CDC)</source>
        <translation>USB seriell (CDC)</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>USB-Modus</translation>
    </message>
    <message>
        <source>Beeper</source>
        <translation>Piepser</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>BeeperVoice</source>
        <translation>Piepser+Sprache</translation>
    </message>
    <message>
        <source>SpeakerVoice</source>
        <translation>Lautsprecher+Sprache</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>Tonmodus</translation>
    </message>
    <message>
        <source>Speaker Pitch (spkr only)</source>
        <translation>Lautsprecher-Tonhöhe (nur Lautspr.)</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Lautsprecher-Lautstärke</translation>
    </message>
    <message>
        <source>Beep volume</source>
        <translation>Lautstärke Pieptöne</translation>
    </message>
    <message>
        <source>Wav volume</source>
        <translation>Lautstärke Wav</translation>
    </message>
    <message>
        <source>Vario volume</source>
        <translation>Lautstärke Vario</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Lautstärke Hintergrund</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Vario pitch at zero</source>
        <translation>Vario-Tonhöhe bei null</translation>
    </message>
    <message>
        <source>Vario pitch at max</source>
        <translation>Vario-Tonhöhe bei max.</translation>
    </message>
    <message>
        <source>Vario repeat at zero</source>
        <translation>Vario-Wiederholung bei null</translation>
    </message>
    <message>
        <source>This is the switch selectrion for turning on the backlight (if installed).

</source>
        <translation>Dies ist die Schalterauswahl zum Einschalten der Beleuchtung (falls vorhanden).

</translation>
    </message>
    <message>
        <source>Backlight Switch</source>
        <translation>Beleuchtungsschalter</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>If this value is not 0, any keypress will turn on the backlight and turn it off after the specified number of seconds.</source>
        <translation>Wenn dieser Wert nicht 0 ist, schaltet jeder Tastendruck die Beleuchtung ein und nach der angegebenen Anzahl Sekunden wieder aus.</translation>
    </message>
    <message>
        <source>Backlight  Auto OFF after</source>
        <translation>Beleuchtung automatisch AUS nach</translation>
    </message>
    <message>
        <source>Backlight flash on alarm</source>
        <translation>Beleuchtung blinkt bei Alarm</translation>
    </message>
    <message>
        <source>Backlight Brightness</source>
        <translation>Helligkeit der Beleuchtung</translation>
    </message>
    <message>
        <source>Backlight OFF Brightness</source>
        <translation>Helligkeit bei Beleuchtung AUS</translation>
    </message>
    <message>
        <source>Backlight color</source>
        <translation>Farbe der Beleuchtung</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Farbe 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>RotEnc Navigation</source>
        <translation>Navigation mit Drehgeber</translation>
    </message>
    <message>
        <source>Stick reverse</source>
        <translation>Knüppel umkehren</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working. This function cannot be disabled by the radio.</source>
        <translation>Wenn Sie FAI aktivieren, funktionieren nur noch die Sensoren RSSI und RxBt. Diese Funktion kann am Sender nicht deaktiviert werden.</translation>
    </message>
    <message>
        <source>FAI Mode</source>
        <translation>FAI-Modus</translation>
    </message>
    <message>
        <source>America</source>
        <translation>Amerika</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Ländercode</translation>
    </message>
    <message>
        <source>Adjust RTC</source>
        <translation>RTC anpassen</translation>
    </message>
    <message>
        <source>Automatically adjust the radio&apos;s clock if a GPS is connected to telemetry.</source>
        <translation>Die Uhr des Senders automatisch stellen, wenn ein GPS an der Telemetrie angeschlossen ist.</translation>
    </message>
    <message>
        <source>Timeshift from UTC</source>
        <translation>Zeitverschiebung zu UTC</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Sprache der Ansagen</translation>
    </message>
    <message>
        <source>Readonly Unlock</source>
        <translation>Schreibschutz aufheben</translation>
    </message>
</context>
<context>
    <name>GeneralSetupPanel</name>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Knüppel</translation>
    </message>
    <message>
        <source>Keys + Sticks</source>
        <translation>Tasten + Knüppel</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>RotEnc A</source>
        <translation>RotEnc A</translation>
    </message>
    <message>
        <source>Rot Enc B</source>
        <translation>Rot Enc B</translation>
    </message>
    <message>
        <source>Rot Enc C</source>
        <translation>Rot Enc C</translation>
    </message>
    <message>
        <source>Rot Enc D</source>
        <translation>Rot Enc D</translation>
    </message>
    <message>
        <source>Rot Enc E</source>
        <translation>Rot Enc E</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working.
This function cannot be disabled by the radio.
Are you sure ?</source>
        <translation>Wenn Sie FAI aktivieren, funktionieren nur noch die Sensoren RSSI und RxBt.
Diese Funktion kann am Sender nicht deaktiviert werden.
Sind Sie sicher?</translation>
    </message>
</context>
<context>
    <name>GormFormat</name>
    <message>
        <source>Invalid EEPROM file %1</source>
        <translation>Ungültige EEPROM-Datei %1</translation>
    </message>
</context>
<context>
    <name>GyroPage</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes, controled by a switch</source>
        <translation>Ja, über einen Schalter gesteuert</translation>
    </message>
    <message>
        <source>Yes, controlled by a pot</source>
        <translation>Ja, über ein Poti gesteuert</translation>
    </message>
</context>
<context>
    <name>Hardware</name>
    <message>
        <source>Rud</source>
        <translation>Rud</translation>
    </message>
    <message>
        <source>Ele</source>
        <translation>Ele</translation>
    </message>
    <message>
        <source>Thr</source>
        <translation>Thr</translation>
    </message>
    <message>
        <source>Ail</source>
        <translation>Ail</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>ADC Filter</source>
        <translation>ADC-Filter</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>S-Port Mirror</source>
        <translation>S-Port-Spiegelung</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>SBUS Trainer</source>
        <translation>SBUS-Lehrer/Schüler</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Battery Offset</source>
        <translation>Akku-Offset</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Current Offset</source>
        <translation>Strom-Offset</translation>
    </message>
    <message>
        <source>PPM %1</source>
        <translation>PPM %1</translation>
    </message>
    <message>
        <source>PPM Multiplier</source>
        <translation>PPM-Multiplikator</translation>
    </message>
</context>
<context>
    <name>HardwarePanel</name>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Lehrer/Schüler</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Pot with detent</source>
        <translation>Poti mit Rastung</translation>
    </message>
    <message>
        <source>Multipos switch</source>
        <translation>Stufenschalter</translation>
    </message>
    <message>
        <source>Pot without detent</source>
        <translation>Poti ohne Rastung</translation>
    </message>
    <message>
        <source>Slider with detent</source>
        <translation>Schieber mit Rastung</translation>
    </message>
    <message>
        <source>2 Positions Toggle</source>
        <translation>2 Stellungen Taster</translation>
    </message>
    <message>
        <source>2 Positions</source>
        <translation>2 Stellungen</translation>
    </message>
    <message>
        <source>3 Positions</source>
        <translation>3 Stellungen</translation>
    </message>
</context>
<context>
    <name>HeliPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Gaskanal:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Gierkanal:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Nickkanal:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Rollkanal:</translation>
    </message>
</context>
<context>
    <name>HeliPanel</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>120X</source>
        <translation>120X</translation>
    </message>
    <message>
        <source>140</source>
        <translation>140</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>Swash Type</source>
        <translation>Taumelscheibentyp</translation>
    </message>
    <message>
        <source>Swash Ring</source>
        <translation>Taumelscheibenring</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Nick zykl.</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Roll zykl.</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Kollektiv</translation>
    </message>
    <message>
        <source>Invert Elevator</source>
        <translation>Höhenruder umkehren</translation>
    </message>
    <message>
        <source>Invert Aileron</source>
        <translation>Querruder umkehren</translation>
    </message>
    <message>
        <source>Invert Collective</source>
        <translation>Kollektiv umkehren</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
</context>
<context>
    <name>HexEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3</source>
        <translation>Datei %1 ist zu groß: %2 Bytes, ein EEPROM-Image als HEX-Text hat höchstens %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Invalid EEPROM File %1</source>
        <translation>Ungültige EEPROM-Datei %1</translation>
    </message>
</context>
<context>
    <name>InputLayerConversion</name>
    <message>
        <source>reads its stick through the stick&apos;s rates and expo, now</source>
        <translation>liest seinen Knüppel jetzt über dessen Dual Rates und Expo</translation>
    </message>
    <message>
        <source>no room for a line that reads the stick while none of its lines is active</source>
        <translation>kein Platz für eine Zeile, die den Knüppel liest, während keine seiner Zeilen aktiv ist</translation>
    </message>
    <message>
        <source>line added: the input reads its stick while none of its other lines is active</source>
        <translation>Zeile hinzugefügt: der Eingang liest seinen Knüppel, während keine seiner anderen Zeilen aktiv ist</translation>
    </message>
    <message>
        <source>reads the stick through its expo lines, now</source>
        <translation>liest den Knüppel jetzt über dessen Expo-Zeilen</translation>
    </message>
    <message>
        <source>reads the stick without its expo lines (No DR/Expo), now</source>
        <translation>liest den Knüppel jetzt ohne dessen Expo-Zeilen (Kein DR/Expo)</translation>
    </message>
    <message>
        <source>reads the stick itself, now</source>
        <translation>liest jetzt den Knüppel selbst</translation>
    </message>
    <message>
        <source>becomes an expo line of</source>
        <translation>wird zur Expo-Zeile von</translation>
    </message>
    <message>
        <source>is not needed, its mixes read the stick itself: line removed</source>
        <translation>wird nicht benötigt, seine Mischer lesen den Knüppel selbst: Zeile entfernt</translation>
    </message>
    <message>
        <source>the stick&apos;s expo lines hold another input already: line removed</source>
        <translation>die Expo-Zeilen des Knüppels enthalten schon einen anderen Eingang: Zeile entfernt</translation>
    </message>
    <message>
        <source>cannot be written as expo lines of one stick: line removed</source>
        <translation>kann nicht als Expo-Zeilen eines einzigen Knüppels geschrieben werden: Zeile entfernt</translation>
    </message>
    <message>
        <source>no room for a line of weight 0: the stick passes on unchanged while none of its expo lines is active</source>
        <translation>kein Platz für eine Zeile mit Gewichtung 0: der Knüppel wird unverändert weitergegeben, während keine seiner Expo-Zeilen aktiv ist</translation>
    </message>
    <message>
        <source>line added: the stick gives 0 while none of its other expo lines is active</source>
        <translation>Zeile hinzugefügt: der Knüppel liefert 0, während keine seiner anderen Expo-Zeilen aktiv ist</translation>
    </message>
</context>
<context>
    <name>InputsPanel</name>
    <message>
        <source>Clear All Inputs</source>
        <translation>Alle Eingänge löschen</translation>
    </message>
    <message>
        <source>Delete Selected Inputs?</source>
        <translation>Ausgewählte Eingänge löschen?</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Clear Inputs?</source>
        <translation>Eingänge löschen?</translation>
    </message>
    <message>
        <source>Really clear all the inputs?</source>
        <translation>Wirklich alle Eingänge löschen?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Up</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
</context>
<context>
    <name>KelvraEepromInterface</name>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Sendereinstellungen können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Modell %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Entry too short (%1 bytes)</source>
        <translation>Eintrag zu kurz (%1 Bytes)</translation>
    </message>
    <message>
        <source>Entry made for another radio</source>
        <translation>Eintrag für einen anderen Sender erstellt</translation>
    </message>
    <message>
        <source>Data version %1 is not supported</source>
        <translation>Datenversion %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Model &quot;%1&quot;</source>
        <translation>Modell „%1“</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Modell %1</translation>
    </message>
    <message>
        <source>A model without a name</source>
        <translation>Ein Modell ohne Namen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Entry too short for its layout under the firmware variant word %1 (0x%2)</source>
        <translation>Eintrag zu kurz für sein Layout unter dem Firmware-Variantenwort %1 (0x%2)</translation>
    </message>
    <message>
        <source>the entry holds %1 bytes, more than the %2 of its layout under the firmware variant word %3 (0x%4): the rest was not read, and a save leaves it out</source>
        <translation>der Eintrag enthält %1 Bytes, mehr als die %2 seines Layouts unter dem Firmware-Variantenwort %3 (0x%4): der Rest wurde nicht gelesen und wird beim Speichern ausgelassen</translation>
    </message>
</context>
<context>
    <name>KvrFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an archive has at most %3</source>
        <translation>Datei %1 ist zu groß: %2 Bytes, ein Archiv hat höchstens %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Fehler beim Öffnen der Datei %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening KVR archive %1</source>
        <translation>Fehler beim Öffnen des KVR-Archivs %1</translation>
    </message>
    <message>
        <source>Error initializing KVR archive writer</source>
        <translation>Fehler beim Initialisieren des KVR-Archivschreibers</translation>
    </message>
    <message>
        <source>Error creating KVR archive</source>
        <translation>Fehler beim Erstellen des KVR-Archivs</translation>
    </message>
    <message>
        <source>Error creating KVR file %1:
%2.</source>
        <translation>Fehler beim Erstellen der KVR-Datei %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Fehler beim Schreiben der Datei %1:
%2.</translation>
    </message>
    <message>
        <source>Error adding %1 to KVR archive</source>
        <translation>Fehler beim Hinzufügen von %1 zum KVR-Archiv</translation>
    </message>
</context>
<context>
    <name>LimitData</name>
    <message>
        <source>INV</source>
        <translation>INV</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>NOR</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
</context>
<context>
    <name>LimitsGroup</name>
    <message>
        <source>GV</source>
        <translation>GV</translation>
    </message>
</context>
<context>
    <name>LineDialog</name>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>Alle setzen</translation>
    </message>
    <message>
        <source>Invert All</source>
        <translation>Alle invertieren</translation>
    </message>
    <message>
        <source>GV</source>
        <translation>GV</translation>
    </message>
</context>
<context>
    <name>LoadWarnings</name>
    <message>
        <source>Models left out, which a save over this file would remove: %1</source>
        <translation>Ausgelassene Modelle, die ein Speichern über diese Datei entfernen würde: %1</translation>
    </message>
    <message>
        <source>Loading %1 gave these warnings:</source>
        <translation>Beim Laden von %1 gab es diese Warnungen:</translation>
    </message>
</context>
<context>
    <name>LogicalSwitchData</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>a&gt;x</source>
        <translation>a&gt;x</translation>
    </message>
    <message>
        <source>a&lt;x</source>
        <translation>a&lt;x</translation>
    </message>
    <message>
        <source>|a|&gt;x</source>
        <translation>|a|&gt;x</translation>
    </message>
    <message>
        <source>|a|&lt;x</source>
        <translation>|a|&lt;x</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>a=b</source>
        <translation>a=b</translation>
    </message>
    <message>
        <source>a!=b</source>
        <translation>a!=b</translation>
    </message>
    <message>
        <source>a&gt;b</source>
        <translation>a&gt;b</translation>
    </message>
    <message>
        <source>a&lt;b</source>
        <translation>a&lt;b</translation>
    </message>
    <message>
        <source>a&gt;=b</source>
        <translation>a&gt;=b</translation>
    </message>
    <message>
        <source>a&lt;=b</source>
        <translation>a&lt;=b</translation>
    </message>
    <message>
        <source>d&gt;=x</source>
        <translation>d&gt;=x</translation>
    </message>
    <message>
        <source>|d|&gt;=x</source>
        <translation>|d|&gt;=x</translation>
    </message>
    <message>
        <source>a=x</source>
        <translation>a=x</translation>
    </message>
    <message>
        <source>a~x</source>
        <translation>a~x</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Selbsthaltend</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Flanke</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>LSW</source>
        <translation>LSW</translation>
    </message>
</context>
<context>
    <name>LogicalSwitchesPanel</name>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <source>AND Switch</source>
        <translation>UND-Schalter</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>(instant)</source>
        <translation>(sofort)</translation>
    </message>
    <message>
        <source> (infinite)</source>
        <translation> (unbegrenzt)</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Popup-Menü verfügbar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>LogsDialog</name>
    <message>
        <source>Plindrake Log Viewer</source>
        <translation>Plindrake-Protokollbetrachter</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Open LogFile</source>
        <translation>Protokolldatei öffnen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Fly sessions</source>
        <translation>Flugsitzungen</translation>
    </message>
    <message>
        <source>Save session CSV</source>
        <translation>Sitzung als CSV speichern</translation>
    </message>
    <message>
        <source>Select your log file</source>
        <translation>Protokolldatei wählen</translation>
    </message>
    <message>
        <source>Available fields</source>
        <translation>Verfügbare Felder</translation>
    </message>
    <message>
        <source>The selected logfile contains %1 invalid lines out of  %2 total lines</source>
        <translation>Die gewählte Protokolldatei enthält %1 ungültige von insgesamt  %2 Zeilen</translation>
    </message>
    <message>
        <source>session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>total duration </source>
        <translation>Gesamtdauer </translation>
    </message>
    <message>
        <source>duration </source>
        <translation>Dauer </translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Error: no GPS data found</source>
        <translation>Fehler: keine GPS-Daten gefunden</translation>
    </message>
    <message>
        <source>The column containing GPS coordinates must be named &quot;GPS&quot;.

The columns for altitude &quot;GAlt&quot; and for speed &quot;GSpd&quot; are optional</source>
        <translation>Die Spalte mit den GPS-Koordinaten muss &quot;GPS&quot; heißen.

Die Spalten für Höhe &quot;GAlt&quot; und Geschwindigkeit &quot;GSpd&quot; sind optional</translation>
    </message>
    <message>
        <source>Telemetry logs</source>
        <translation>Telemetrieprotokolle</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Zeit (hh:mm:ss)</translation>
    </message>
    <message>
        <source> (L1)</source>
        <translation> (L1)</translation>
    </message>
    <message>
        <source> (R1)</source>
        <translation> (R1)</translation>
    </message>
    <message>
        <source> (L2)</source>
        <translation> (L2)</translation>
    </message>
    <message>
        <source> (R2)</source>
        <translation> (R2)</translation>
    </message>
    <message>
        <source>Cursor A: %1 m</source>
        <translation>Cursor A: %1 m</translation>
    </message>
    <message>
        <source>Cursor B: %1 m</source>
        <translation>Cursor B: %1 m</translation>
    </message>
    <message>
        <source>Time delta: %1</source>
        <translation>Zeitdifferenz: %1</translation>
    </message>
    <message>
        <source>Climb rate: %1 m/s</source>
        <translation>Steigrate: %1 m/s</translation>
    </message>
    <message>
        <source>Plot Title Change</source>
        <translation>Diagrammtitel ändern</translation>
    </message>
    <message>
        <source>New plot title:</source>
        <translation>Neuer Diagrammtitel:</translation>
    </message>
    <message>
        <source>Axis Label Change</source>
        <translation>Achsenbeschriftung ändern</translation>
    </message>
    <message>
        <source>New axis label:</source>
        <translation>Neue Achsenbeschriftung:</translation>
    </message>
    <message>
        <source>Graph Name Change</source>
        <translation>Graphname ändern</translation>
    </message>
    <message>
        <source>New graph name:</source>
        <translation>Neuer Graphname:</translation>
    </message>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>%1 kann nicht geöffnet werden:
%2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no telemetry log.</source>
        <translation>%1 ist größer als %2 MB: das ist kein Telemetrieprotokoll.</translation>
    </message>
    <message>
        <source>Cannot read %1:
%2.</source>
        <translation>%1 kann nicht gelesen werden:
%2.</translation>
    </message>
    <message>
        <source>%1 holds no telemetry log: a log&apos;s first line begins with &quot;Date,Time&quot; and at least one record follows it.</source>
        <translation>%1 enthält kein Telemetrieprotokoll: die erste Zeile eines Protokolls beginnt mit &quot;Date,Time&quot;, und ihr folgt mindestens ein Datensatz.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot load file %1.</source>
        <translation>Datei %1 kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>No model %1 to print.</source>
        <translation>Kein Modell %1 zum Drucken.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Datei geladen</translation>
    </message>
    <message>
        <source>No radio file to print from.</source>
        <translation>Keine Senderdatei zum Drucken.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Show this message again at next startup?</source>
        <translation>Diese Meldung beim nächsten Start wieder anzeigen?</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>The classic plindrake9x icon theme</source>
        <translation>Das klassische plindrake9x-Symbolthema</translation>
    </message>
    <message>
        <source>Sorvelt</source>
        <translation>Sorvelt</translation>
    </message>
    <message>
        <source>Yellow round honey sweet icon theme</source>
        <translation>Gelbes, rundes, honigsüßes Symbolthema</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>A monochrome black icon theme</source>
        <translation>Ein monochromes schwarzes Symbolthema</translation>
    </message>
    <message>
        <source>MonoBlue</source>
        <translation>MonoBlue</translation>
    </message>
    <message>
        <source>A monochrome blue icon theme</source>
        <translation>Ein monochromes blaues Symbolthema</translation>
    </message>
    <message>
        <source>MonoWhite</source>
        <translation>MonoWhite</translation>
    </message>
    <message>
        <source>A monochrome white icon theme</source>
        <translation>Ein monochromes weißes Symbolthema</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Use small toolbar icons</source>
        <translation>Kleine Symbole in der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Use normal size toolbar icons</source>
        <translation>Normal große Symbole in der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Use big toolbar icons</source>
        <translation>Große Symbole in der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Riesig</translation>
    </message>
    <message>
        <source>Use huge toolbar icons</source>
        <translation>Riesige Symbole in der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Set Menu Language</source>
        <translation>Menüsprache festlegen</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Use default system language.</source>
        <translation>Standard-Systemsprache verwenden.</translation>
    </message>
    <message>
        <source>Use %1 language (some translations may not be complete).</source>
        <translation>Sprache %1 verwenden (manche Übersetzungen sind evtl. unvollständig).</translation>
    </message>
    <message>
        <source>Open Models and Settings file</source>
        <translation>Datei mit Modellen und Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Synchronize SD</source>
        <translation>SD synchronisieren</translation>
    </message>
    <message>
        <source>Read Firmware from Radio</source>
        <translation>Firmware aus dem Sender lesen</translation>
    </message>
    <message>
        <source>Read Models and Settings from Radio</source>
        <translation>Modelle und Einstellungen aus dem Sender lesen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Set Icon Theme</source>
        <translation>Symbolthema festlegen</translation>
    </message>
    <message>
        <source>Set Icon Size</source>
        <translation>Symbolgröße festlegen</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lesen/Schreiben</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2 - Profile: %3</source>
        <translation>Kelvra Plindrake %1 - Sender: %2 - Profil: %3</translation>
    </message>
    <message>
        <source>Kelvra Home Page: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</source>
        <translation>Kelvra-Homepage: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Kelvra Plindrake project was originally forked from &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</source>
        <translation>Das Projekt Kelvra Plindrake ist ursprünglich aus &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt; abgespalten worden</translation>
    </message>
    <message>
        <source>If you&apos;ve found this program useful, please support by &lt;a href=&apos;%1&apos;&gt;donating&lt;/a&gt;</source>
        <translation>Wenn Ihnen dieses Programm nützlich ist, unterstützen Sie es bitte mit einer &lt;a href=&apos;%1&apos;&gt;Spende&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright The Plindrake developers</source>
        <translation>Copyright Die Plindrake-Entwickler</translation>
    </message>
    <message>
        <source>About Plindrake</source>
        <translation>Über Plindrake</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>There are unsaved file changes which you may lose when switching radio types.

Do you wish to continue?</source>
        <translation>Es gibt ungespeicherte Änderungen an Dateien, die beim Wechsel des Sendertyps verloren gehen können.

Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>%2</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>New Radio</source>
        <translation>Neuer Sender</translation>
    </message>
    <message>
        <source> - Copy</source>
        <translation> - Kopie</translation>
    </message>
    <message>
        <source>Plindrake :: Open files warning</source>
        <translation>Plindrake :: Warnung zu geöffneten Dateien</translation>
    </message>
    <message>
        <source>Please save or close modified file(s) before deleting the active profile.</source>
        <translation>Bitte speichern oder schließen Sie geänderte Dateien, bevor Sie das aktive Profil löschen.</translation>
    </message>
    <message>
        <source>Not possible to remove profile</source>
        <translation>Profil kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>The default profile can not be removed.</source>
        <translation>Das Standardprofil kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Confirm Delete Profile</source>
        <translation>Löschen des Profils bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete the &quot;%1&quot; radio profile? There is no way to undo this action!</source>
        <translation>Möchten Sie das Senderprofil „%1“ wirklich löschen? Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Models and Settings read</source>
        <translation>Modelle und Einstellungen gelesen</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Read Radio Firmware to File</source>
        <translation>Senderfirmware in Datei lesen</translation>
    </message>
    <message>
        <source>This function is not yet implemented</source>
        <translation>Diese Funktion ist noch nicht implementiert</translation>
    </message>
    <message>
        <source>Save Radio Backup to File</source>
        <translation>Senderbackup in Datei speichern</translation>
    </message>
    <message>
        <source>No local SD structure path configured!</source>
        <translation>Kein Pfad für die lokale SD-Struktur eingestellt!</translation>
    </message>
    <message>
        <source>No Radio or SD card detected!</source>
        <translation>Kein Sender und keine SD-Karte erkannt!</translation>
    </message>
    <message>
        <source> :: Options</source>
        <translation> :: Optionen</translation>
    </message>
    <message>
        <source>Local Folder:</source>
        <translation>Lokaler Ordner:</translation>
    </message>
    <message>
        <source>Radio Folder:</source>
        <translation>Senderordner:</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to radio folder first</source>
        <translation>%1%2 Beide Richtungen, zuerst zum Senderordner</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to local folder first</source>
        <translation>%1%2 Beide Richtungen, zuerst zum lokalen Ordner</translation>
    </message>
    <message>
        <source> %1  Only from local folder to radio folder</source>
        <translation> %1  Nur vom lokalen Ordner zum Senderordner</translation>
    </message>
    <message>
        <source> %1  Only from radio folder to local folder</source>
        <translation> %1  Nur vom Senderordner zum lokalen Ordner</translation>
    </message>
    <message>
        <source>How to handle overwriting files which already exist in the destination folder.</source>
        <translation>Wie mit Dateien umgegangen wird, die im Zielordner bereits vorhanden sind.</translation>
    </message>
    <message>
        <source>Copy only if newer and different (compare contents)</source>
        <translation>Nur kopieren, wenn neuer und verschieden (Inhalte vergleichen)</translation>
    </message>
    <message>
        <source>Copy only if newer (do not compare contents)</source>
        <translation>Nur kopieren, wenn neuer (Inhalte nicht vergleichen)</translation>
    </message>
    <message>
        <source>Copy only if different (ignore file time stamps)</source>
        <translation>Nur kopieren, wenn verschieden (Zeitstempel ignorieren)</translation>
    </message>
    <message>
        <source>Always copy (force overwite existing files)</source>
        <translation>Immer kopieren (vorhandene Dateien überschreiben)</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Beliebige Größe</translation>
    </message>
    <message>
        <source>Skip files larger than this size. Enter zero for unlimited.</source>
        <translation>Dateien überspringen, die größer als diese Größe sind. Null für unbegrenzt.</translation>
    </message>
    <message>
        <source>Test-run only</source>
        <translation>Nur Testlauf</translation>
    </message>
    <message>
        <source>Run as normal but do not actually copy anything. Useful for verifying results before real sync.</source>
        <translation>Normal ausführen, aber nichts wirklich kopieren. Nützlich, um die Ergebnisse vor der echten Synchronisation zu prüfen.</translation>
    </message>
    <message>
        <source>Sync. Direction:</source>
        <translation>Sync-Richtung:</translation>
    </message>
    <message>
        <source>Existing Files:</source>
        <translation>Vorhandene Dateien:</translation>
    </message>
    <message>
        <source>Max. File Size:</source>
        <translation>Max. Dateigröße:</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Source and destination folders are the same!</source>
        <translation>Quell- und Zielordner sind identisch!</translation>
    </message>
    <message>
        <source>One of the source and destination folders lies inside the other!</source>
        <translation>Der Quell- oder der Zielordner liegt im jeweils anderen!</translation>
    </message>
    <message>
        <source>Source folder not found: %1</source>
        <translation>Quellordner nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Destination folder not found: %1</source>
        <translation>Zielordner nicht gefunden: %1</translation>
    </message>
    <message>
        <source> :: Error</source>
        <translation> :: Fehler</translation>
    </message>
    <message>
        <source> :: Progress</source>
        <translation> :: Fortschritt</translation>
    </message>
    <message>
        <source>Unknown server failure, try later</source>
        <translation>Unbekannter Serverfehler, bitte später erneut versuchen</translation>
    </message>
    <message>
        <source>Not enough flash available on this board for all the selected options</source>
        <translation>Auf dieser Platine ist nicht genug Flash für alle gewählten Optionen vorhanden</translation>
    </message>
    <message>
        <source>Compilation server temporary failure, try later</source>
        <translation>Kompilierserver vorübergehend gestört, bitte später erneut versuchen</translation>
    </message>
    <message>
        <source>Compilation server too busy, try later</source>
        <translation>Kompilierserver ausgelastet, bitte später erneut versuchen</translation>
    </message>
    <message>
        <source>Compilation error</source>
        <translation>Kompilierfehler</translation>
    </message>
    <message>
        <source>Invalid firmware</source>
        <translation>Ungültige Firmware</translation>
    </message>
    <message>
        <source>Invalid board</source>
        <translation>Ungültige Platine</translation>
    </message>
    <message>
        <source>Invalid language</source>
        <translation>Ungültige Sprache</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>New release available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>A new release of Plindrake is available, please check the &lt;a href=&apos;%1&apos;&gt;Kelvra website!&lt;/a&gt;</source>
        <translation>Eine neue Version von Plindrake ist verfügbar, bitte besuchen Sie die &lt;a href=&apos;%1&apos;&gt;Kelvra-Website!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No updates available at this time.</source>
        <translation>Derzeit sind keine Updates verfügbar.</translation>
    </message>
    <message>
        <source>Firmware %1 does not seem to have ever been downloaded.
Version %2 is available.
Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Die Firmware %1 wurde anscheinend noch nie heruntergeladen.
Version %2 ist verfügbar.
Möchten Sie sie jetzt herunterladen?

Wir empfehlen, über die Schaltfläche unten die Versionshinweise anzusehen, um wichtige Änderungen zu erfahren.</translation>
    </message>
    <message>
        <source>A new version of %1 firmware is available:
  - current is %2
  - newer is %3

Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Eine neue Version der Firmware %1 ist verfügbar:
  - aktuell ist %2
  - neuer ist %3

Möchten Sie sie jetzt herunterladen?

Wir empfehlen, über die Schaltfläche unten die Versionshinweise anzusehen, um wichtige Änderungen zu erfahren.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Do you want to download version %1 now ?</source>
        <translation>Möchten Sie Version %1 jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Ignore this version %1?</source>
        <translation>Version %1 ignorieren?</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Suche nach Updates nicht möglich.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The downloaded file %1 is not a valid firmware image.</source>
        <translation>Die heruntergeladene Datei %1 ist kein gültiges Firmware-Image.</translation>
    </message>
    <message>
        <source>The downloaded firmware (%1) is not made for this radio (%2).</source>
        <translation>Die heruntergeladene Firmware (%1) ist nicht für diesen Sender (%2) bestimmt.</translation>
    </message>
    <message>
        <source>The downloaded firmware does not fit into the flash memory of this radio.</source>
        <translation>Die heruntergeladene Firmware passt nicht in den Flash-Speicher dieses Senders.</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Fehler beim Öffnen der Datei %1:
%2.</translation>
    </message>
    <message>
        <source>Do you want to write the firmware to the radio now ?</source>
        <translation>Möchten Sie die Firmware jetzt in den Sender schreiben?</translation>
    </message>
    <message>
        <source>Would you like to launch the installer?</source>
        <translation>Möchten Sie das Installationsprogramm starten?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create a new Models and Settings file</source>
        <translation>Neue Datei mit Modellen und Einstellungen anlegen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Models and Settings file</source>
        <translation>Datei mit Modellen und Einstellungen speichern</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Models and Settings file</source>
        <translation>Datei mit Modellen und Einstellungen schließen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>View Log File...</source>
        <translation>Protokolldatei anzeigen...</translation>
    </message>
    <message>
        <source>Open and view log file</source>
        <translation>Protokolldatei öffnen und anzeigen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Einstellungen bearbeiten</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Download...</translation>
    </message>
    <message>
        <source>Download firmware and voice files</source>
        <translation>Firmware und Sprachdateien herunterladen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Compare Models...</source>
        <translation>Modelle vergleichen...</translation>
    </message>
    <message>
        <source>Compare models</source>
        <translation>Modelle vergleichen</translation>
    </message>
    <message>
        <source>SD card synchronization</source>
        <translation>SD-Karte synchronisieren</translation>
    </message>
    <message>
        <source>Edit Radio Splash Image...</source>
        <translation>Startbild des Senders bearbeiten...</translation>
    </message>
    <message>
        <source>Edit the splash image of your Radio</source>
        <translation>Startbild Ihres Senders bearbeiten</translation>
    </message>
    <message>
        <source>List programmers...</source>
        <translation>Programmer auflisten...</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Verfügbare Programmer auflisten</translation>
    </message>
    <message>
        <source>Fuses...</source>
        <translation>Fuses...</translation>
    </message>
    <message>
        <source>Show fuses dialog</source>
        <translation>Fuses-Dialog anzeigen</translation>
    </message>
    <message>
        <source>Read firmware from Radio</source>
        <translation>Firmware aus dem Sender lesen</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Firmware in den Sender schreiben</translation>
    </message>
    <message>
        <source>Write firmware to Radio</source>
        <translation>Firmware in den Sender schreiben</translation>
    </message>
    <message>
        <source>Write Models and Settings To Radio</source>
        <translation>Modelle und Einstellungen in den Sender schreiben</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Modelle und Einstellungen in den Sender schreiben</translation>
    </message>
    <message>
        <source>Read Models and Settings From Radio</source>
        <translation>Modelle und Einstellungen aus dem Sender lesen</translation>
    </message>
    <message>
        <source>Configure Communications...</source>
        <translation>Kommunikation einrichten...</translation>
    </message>
    <message>
        <source>Configure software for communicating with the Radio</source>
        <translation>Software für die Kommunikation mit dem Sender einrichten</translation>
    </message>
    <message>
        <source>Write Backup to Radio</source>
        <translation>Backup in den Sender schreiben</translation>
    </message>
    <message>
        <source>Write Backup from file to Radio</source>
        <translation>Backup aus einer Datei in den Sender schreiben</translation>
    </message>
    <message>
        <source>Backup Radio to File</source>
        <translation>Senderbackup in Datei</translation>
    </message>
    <message>
        <source>Save a complete backup file of all settings and model data in the Radio</source>
        <translation>Vollständige Backup-Datei aller Einstellungen und Modelldaten des Senders speichern</translation>
    </message>
    <message>
        <source>Add Radio Profile</source>
        <translation>Senderprofil hinzufügen</translation>
    </message>
    <message>
        <source>Create a new Radio Settings Profile</source>
        <translation>Neues Senderprofil anlegen</translation>
    </message>
    <message>
        <source>Copy Current Radio Profile</source>
        <translation>Aktuelles Senderprofil kopieren</translation>
    </message>
    <message>
        <source>Duplicate current Radio Settings Profile</source>
        <translation>Aktuelles Senderprofil duplizieren</translation>
    </message>
    <message>
        <source>Delete Current Radio Profile...</source>
        <translation>Aktuelles Senderprofil löschen...</translation>
    </message>
    <message>
        <source>Delete the current Radio Settings Profile</source>
        <translation>Aktuelles Senderprofil löschen</translation>
    </message>
    <message>
        <source>Tabbed Windows</source>
        <translation>Fenster als Tabs</translation>
    </message>
    <message>
        <source>Use tabs to arrange open windows.</source>
        <translation>Offene Fenster als Tabs anordnen.</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Fenster nebeneinander</translation>
    </message>
    <message>
        <source>Arrange open windows across all the available space.</source>
        <translation>Offene Fenster über den ganzen verfügbaren Platz verteilen.</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Fenster überlappend</translation>
    </message>
    <message>
        <source>Arrange all open windows in a stack.</source>
        <translation>Alle offenen Fenster gestapelt anordnen.</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <source>Closes all open files (prompts to save if necessary.</source>
        <translation>Schließt alle offenen Dateien (fragt bei Bedarf nach dem Speichern).</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <source>Check Kelvra and Plindrake updates</source>
        <translation>Nach Updates für Kelvra und Plindrake suchen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Info-Fenster der Anwendung anzeigen</translation>
    </message>
    <message>
        <source>Manuals and other Documents</source>
        <translation>Handbücher und weitere Dokumente</translation>
    </message>
    <message>
        <source>Open the Kelvra document page in a web browser</source>
        <translation>Dokumentationsseite von Kelvra im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Release notes...</source>
        <translation>Versionshinweise...</translation>
    </message>
    <message>
        <source>Show release notes</source>
        <translation>Versionshinweise anzeigen</translation>
    </message>
    <message>
        <source>Contributors...</source>
        <translation>Mitwirkende...</translation>
    </message>
    <message>
        <source>A tribute to those who have contributed to Kelvra and Plindrake</source>
        <translation>Eine Würdigung aller, die zu Kelvra und Plindrake beigetragen haben</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>List of recently used files</source>
        <translation>Liste der zuletzt verwendeten Dateien</translation>
    </message>
    <message>
        <source>Radio Profiles</source>
        <translation>Senderprofile</translation>
    </message>
    <message>
        <source>Create or Select Radio Profiles</source>
        <translation>Senderprofile anlegen oder wählen</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2</source>
        <translation>Kelvra Plindrake %1 - Sender: %2</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Öffnen Sie diese Adresse in Ihrem Browser:</translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Copy 3 Models&quot; or &quot;Cut 1 Model&quot; or &quot;Delete 3 Models&quot; action).</comment>
        <extracomment>Model actions of the selection, e.g. &quot;Copy 2 Model(s)&quot;, &quot;Cut 1 Model(s)&quot;, &quot;Delete 3 Model(s)&quot;</extracomment>
        <translation>
            <numerusform>%n Modell</numerusform>
            <numerusform>%n Modelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Paste 3 Models&quot; or &quot;Insert 1 Model.&quot;</comment>
        <translation>
            <numerusform>%n Modell</numerusform>
            <numerusform>%n Modelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Category(ies)</source>
        <comment>As in &quot;Delete 3 Categories&quot; or &quot;Delete 1 Category.&quot;</comment>
        <translation>
            <numerusform>%n Kategorie</numerusform>
            <numerusform>%n Kategorien</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Kategorie umbenennen</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Modell bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Show Category Actions Toolbar</source>
        <translation>Werkzeugleiste Kategorieaktionen anzeigen</translation>
    </message>
    <message>
        <source>Show Radio Actions Toolbar</source>
        <translation>Werkzeugleiste Senderaktionen anzeigen</translation>
    </message>
    <message>
        <source>Show Model Actions Toolbar</source>
        <translation>Werkzeugleiste Modellaktionen anzeigen</translation>
    </message>
    <message>
        <source>free bytes</source>
        <translation>Bytes frei</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cannot save %1: its models and settings belong to another radio type (%2) and were not converted. Select a radio profile of that type to save them.</source>
        <translation>%1 kann nicht gespeichert werden: die Modelle und Einstellungen gehören zu einem anderen Sendertyp (%2) und wurden nicht konvertiert. Wählen Sie ein Senderprofil dieses Typs, um sie zu speichern.</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 has been modified.
Do you want to save your changes?</source>
        <translation>%1 wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected radio type (%1) is not compatible with file %3 (from %2), models and settings need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Der gewählte Sendertyp (%1) ist nicht kompatibel mit der Datei %3 (von %2), Modelle und Einstellungen müssen konvertiert werden.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do you wish to continue with the conversion?</source>
        <translation>Möchten Sie mit der Konvertierung fortfahren?</translation>
    </message>
    <message>
        <source>Choose &lt;i&gt;Apply&lt;/i&gt; to convert the file, or &lt;i&gt;Close&lt;/i&gt; to close it without conversion.</source>
        <translation>Wählen Sie &lt;i&gt;Anwenden&lt;/i&gt;, um die Datei zu konvertieren, oder &lt;i&gt;Schließen&lt;/i&gt;, um sie ohne Konvertierung zu schließen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The conversion generated some important messages, please review them below.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Die Konvertierung hat einige wichtige Meldungen erzeugt, bitte prüfen Sie sie unten.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Plindrake :: Conversion Result for %1</source>
        <translation>Plindrake :: Konvertierungsergebnis für %1</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>SD-Karte des Horus-Senders nicht gefunden!</translation>
    </message>
    <message>
        <source>Models and Settings written</source>
        <translation>Modelle und Einstellungen geschrieben</translation>
    </message>
    <message>
        <source>Cannot write temporary file!</source>
        <translation>Temporäre Datei kann nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>Open backup Models and Settings file</source>
        <translation>Backup-Datei mit Modellen und Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Datei %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Fehler beim Öffnen der Datei %1:
%2.</translation>
    </message>
    <message>
        <source>Error reading file %1:
%2.</source>
        <translation>Fehler beim Lesen der Datei %1:
%2.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Category index out of range.</source>
        <translation>Kategorieindex außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>Cannot delete the last category.</source>
        <translation>Die letzte Kategorie kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>This category is not empty!</source>
        <translation>Diese Kategorie ist nicht leer!</translation>
    </message>
    <message>
        <source>Cannot insert model, last model in list would be deleted.</source>
        <translation>Modell kann nicht eingefügt werden, das letzte Modell der Liste würde gelöscht.</translation>
    </message>
    <message>
        <source>Cannot add model, could not find an available model slot.</source>
        <translation>Modell kann nicht hinzugefügt werden, kein freier Modellplatz gefunden.</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Neues Modell</translation>
    </message>
    <message>
        <source>Cannot duplicate model, could not find an available model slot.</source>
        <translation>Modell kann nicht dupliziert werden, kein freier Modellplatz gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected model(s)?</source>
        <translation>
            <numerusform>%n ausgewähltes Modell löschen?</numerusform>
            <numerusform>%n ausgewählte Modelle löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected category(ies)?</source>
        <translation>
            <numerusform>%n ausgewählte Kategorie löschen?</numerusform>
            <numerusform>%n ausgewählte Kategorien löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot paste model, out of available model slots.</source>
        <translation>Modell kann nicht eingefügt werden, keine freien Modellplätze mehr.</translation>
    </message>
    <message>
        <source>You are replacing an existing model, are you sure?</source>
        <translation>Sie ersetzen ein vorhandenes Modell, sind Sie sicher?</translation>
    </message>
    <message>
        <source>Do you want to overwrite radio general settings?</source>
        <translation>Möchten Sie die allgemeinen Sendereinstellungen überschreiben?</translation>
    </message>
    <message>
        <source>Editing model %1: </source>
        <translation>Bearbeite Modell %1: </translation>
    </message>
    <message>
        <source>No model %1 in this file.</source>
        <translation>Kein Modell %1 in dieser Datei.</translation>
    </message>
    <message>
        <source>Printing is not available in this build.</source>
        <translation>Drucken ist in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1 holds no model backup for this radio.</source>
        <translation>%1 enthält kein Modellbackup für diesen Sender.</translation>
    </message>
    <message>
        <source>Cannot load %1:</source>
        <translation>%1 kann nicht geladen werden:</translation>
    </message>
    <message>
        <source>%1 holds models that were left out when it was loaded: %2.
Saving over it removes them from the file. Save anyway?</source>
        <translation>%1 enthält Modelle, die beim Laden ausgelassen wurden: %2.
Beim Überschreiben werden sie aus der Datei entfernt. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Alt+Shift+E</source>
        <translation>Alt+Shift+E</translation>
    </message>
    <message>
        <source>Edit Radio Settings</source>
        <translation>Sendereinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Copy Radio Settings</source>
        <translation>Sendereinstellungen kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>Paste Radio Settings</source>
        <translation>Sendereinstellungen einfügen</translation>
    </message>
    <message>
        <source>Alt+Shift+S</source>
        <translation>Alt+Shift+S</translation>
    </message>
    <message>
        <source>Simulate Radio</source>
        <translation>Sender simulieren</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Modell hinzufügen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Backup wiederherstellen</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Model Wizard</source>
        <translation>Modellassistent</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>Print Model</source>
        <translation>Modell drucken</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Simulate Model</source>
        <translation>Modell simulieren</translation>
    </message>
    <message>
        <source>Duplicate Model</source>
        <translation>Modell duplizieren</translation>
    </message>
    <message>
        <source>Move to Category</source>
        <translation>In Kategorie verschieben</translation>
    </message>
    <message>
        <source>These values cannot be stored for this radio:</source>
        <translation>Diese Werte können für diesen Sender nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>%1 was saved with these values changed:</source>
        <translation>%1 wurde mit diesen geänderten Werten gespeichert:</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modellliste</translation>
    </message>
    <message>
        <source>does not fit the models of this radio and was left out</source>
        <translation>findet unter den Modellen dieses Senders keinen Platz und wurde ausgelassen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected firmware (%1) stores the models of file %2 in another layout than the firmware options they were made with, models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Die gewählte Firmware (%1) speichert die Modelle der Datei %2 in einem anderen Layout als die Firmware-Optionen, mit denen sie erstellt wurden, die Modelle müssen konvertiert werden.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not kept: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nicht beibehalten: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Added with default values: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mit Standardwerten hinzugefügt: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made for another radio type (%1); currently selected radio type (%2) needs them converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Die Modelle in der Zwischenablage wurden für einen anderen Sendertyp (%1) erstellt; der gewählte Sendertyp (%2) erfordert ihre Konvertierung.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made with firmware options that store them in another layout than currently selected firmware (%1), models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Die Modelle in der Zwischenablage wurden mit Firmware-Optionen erstellt, die sie in einem anderen Layout speichern als die gewählte Firmware (%1), die Modelle müssen konvertiert werden.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save anyway? Each of them is then written as the radio&apos;s encoding gives it: a switch without a code is written OFF, a function without a code is written disabled, a mix or input line whose source has no code is kept with the source MAX and switch OFF.</source>
        <translation>Trotzdem speichern? Jeder Wert wird dann so geschrieben, wie ihn die Kodierung des Senders ergibt: ein Schalter ohne Code wird als AUS geschrieben, eine Funktion ohne Code als deaktiviert, und eine Mischer- oder Eingangszeile, deren Quelle keinen Code hat, wird mit der Quelle MAX und Schalter AUS beibehalten.</translation>
    </message>
</context>
<context>
    <name>MixData</name>
    <message>
        <source>MIX</source>
        <translation>MIX</translation>
    </message>
    <message>
        <source> (@%1)</source>
        <translation> (@%1)</translation>
    </message>
</context>
<context>
    <name>MixerDialog</name>
    <message>
        <source>DEST -&gt; %1</source>
        <translation>ZIEL -&gt; %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>The source for the mixer</source>
        <translation>Die Quelle für den Mischer</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Trimmung einbeziehen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Include DR/Expo</source>
        <translation>DR/Expo einbeziehen</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Flugphasen</translation>
    </message>
    <message>
        <source>Click to access popup menu</source>
        <translation>Klicken für Popup-Menü</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>1 Beep</source>
        <translation>1 Piepton</translation>
    </message>
    <message>
        <source>2 Beep</source>
        <translation>2 Pieptöne</translation>
    </message>
    <message>
        <source>3 Beep</source>
        <translation>3 Pieptöne</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ADDIEREN</translation>
    </message>
    <message>
        <source>MULTIPLY</source>
        <translation>MULTIPLIZIEREN</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>ERSETZEN</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>The curve used by the mix</source>
        <translation>Die vom Mischer verwendete Kurve</translation>
    </message>
    <message>
        <source>Switch used by the mix.
If blank, the mix is considered to be &quot;ON&quot; all the time.</source>
        <translation>Der vom Mischer verwendete Schalter.
Ist er leer, gilt der Mischer immer als &quot;EIN&quot;.</translation>
    </message>
    <message>
        <source>Mixer warning.
Setting this value will cause a beep to be emmitted when this value is active.</source>
        <translation>Mischerwarnung.
Ist dieser Wert gesetzt, ertönt ein Piepton, wenn der Mischer aktiv ist.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplexer&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How the value of this mix joins the mixes above it on the same channel:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADD&lt;/b&gt;: the value is added to the previous mixes of the channel.&lt;br&gt;&lt;b&gt;MULTIPLY&lt;/b&gt;: the previous mixes of the channel are multiplied by the value.&lt;br&gt;&lt;b&gt;REPLACE&lt;/b&gt;: the value replaces the previous values of the channel.&lt;/p&gt;&lt;p&gt;While the switch of the mix is off, its value is ignored.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Verknüpfung&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Wie der Wert dieses Mischers mit den darüberliegenden Mischern desselben Kanals verknüpft wird:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADDIEREN&lt;/b&gt;: Der Wert wird zu den vorherigen Mischern des Kanals addiert.&lt;br&gt;&lt;b&gt;MULTIPLIZIEREN&lt;/b&gt;: Die vorherigen Mischer des Kanals werden mit dem Wert multipliziert.&lt;br&gt;&lt;b&gt;ERSETZEN&lt;/b&gt;: Der Wert ersetzt die vorherigen Werte des Kanals.&lt;/p&gt;&lt;p&gt;Solange der Schalter des Mischers aus ist, wird sein Wert ignoriert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Delay ans Slow&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;These values control the speed and delay of the output of the mix.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Slow is not zero then the speed of the mix will be set by the value specified -&amp;gt; the value states the number of seconds it takes to transit from -100 to 100.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Verzögerung und Langsam&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Diese Werte steuern Geschwindigkeit und Verzögerung der Ausgabe des Mischers.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Ist Verzögerung nicht null, setzt der Mischer um die angegebene Anzahl Sekunden verzögert ein.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Ist Langsam nicht null, bestimmt der angegebene Wert die Geschwindigkeit des Mischers -&amp;gt; der Wert gibt an, wie viele Sekunden der Übergang von -100 nach 100 dauert.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MixersListWidget</name>
    <message>
        <source>Increase font size</source>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>Schrift verkleinern</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Standard-Schriftgröße</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
</context>
<context>
    <name>MixesPanel</name>
    <message>
        <source>Clear Mixes</source>
        <translation>Mischer löschen</translation>
    </message>
    <message>
        <source>Not enough available mixers!</source>
        <translation>Nicht genug freie Mischer!</translation>
    </message>
    <message>
        <source>Delete Selected Mixes?</source>
        <translation>Ausgewählte Mischer löschen?</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>A&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Toggle highlight</source>
        <translation>&amp;Hervorhebung umschalten</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Clear Mixes?</source>
        <translation>Mischer löschen?</translation>
    </message>
    <message>
        <source>Really clear all the mixes?</source>
        <translation>Wirklich alle Mischer löschen?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Up</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
</context>
<context>
    <name>ModelData</name>
    <message>
        <source>Model: </source>
        <translation>Modell: </translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Gasquelle</translation>
    </message>
</context>
<context>
    <name>ModelEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simulieren</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Heli</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>Flight Modes</source>
        <translation>Flugphasen</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Mischer</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Logische Schalter</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Spezialfunktionen</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
</context>
<context>
    <name>ModelPrinter</name>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Erweiterte Begrenzungen</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Checkliste anzeigen</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Globale Funktionen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiell</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Extrafein</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grob</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Bei Änderung</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Trim idle only</source>
        <translation>Nur Leerlauftrimmung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Seitenruder</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Höhenruder</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Querruder</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Minute call</source>
        <translation>Minutenansage</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Tmr</source>
        <translation>Tmr</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Pieptöne</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Ansage</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Flug</translation>
    </message>
    <message>
        <source>Manual reset</source>
        <translation>Manuell zurücksetzen</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Frame length</source>
        <translation>Rahmenlänge</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>PPM-Verzögerung</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarität</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Radio protocol</source>
        <translation>Funkprotokoll</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>Untertyp</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Optionswert</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Untertyp</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>HF-Ausgangsleistung</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Master/Buchse</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Slave/Buchse</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Master/SBUS-Modul</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Master/CPPM-Modul</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Master/SBUS im Akkufach</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Failsafe-Modus</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Kein Impuls</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>No pulses</source>
        <translation>Keine Impulse</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>120X</source>
        <translation>120X</translation>
    </message>
    <message>
        <source>140</source>
        <translation>140</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>NoTrim</source>
        <translation>KeineTrimm</translation>
    </message>
    <message>
        <source>Offset(%1)</source>
        <translation>Offset(%1)</translation>
    </message>
    <message>
        <source>MULT!</source>
        <translation>MULT!</translation>
    </message>
    <message>
        <source>No DR/Expo</source>
        <translation>Kein DR/Expo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Warnen</translation>
    </message>
    <message>
        <source>Disabled in all flight modes</source>
        <translation>In allen Flugphasen deaktiviert</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Flugphasen</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Flugphase</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source> missing</source>
        <translation> fehlt</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Selbsthaltend</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Flanke</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>sofort</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>FrSky S.PORT</source>
        <translation>FrSky S.PORT</translation>
    </message>
    <message>
        <source>FrSky D</source>
        <translation>FrSky D</translation>
    </message>
    <message>
        <source>FrSky D (cable)</source>
        <translation>FrSky D (Kabel)</translation>
    </message>
    <message>
        <source>Alti</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Alti+</source>
        <translation>Alti+</translation>
    </message>
    <message>
        <source>VSpeed</source>
        <translation>VSpeed</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>FAS</source>
        <translation>FAS</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Berechnet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Totalise</source>
        <translation>Aufsummieren</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigste</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>Inst</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Instanz</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Alt.</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Nachk.</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Rotorblätter</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>A/Offset</source>
        <translation>A/Offset</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Dauerh.</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Multi.</source>
        <translation>Multipl.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPage</name>
    <message>
        <source>Model Name:</source>
        <translation>Modellname:</translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation>Modelltyp:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multikopter</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Multi Radio Protocol</source>
        <translation>Multi-Protokoll</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Untertyp</translation>
    </message>
    <message>
        <source>WARNING: Requires non-certified R9M firmware!</source>
        <translation>WARNUNG: Benötigt nicht zertifizierte R9M-Firmware!</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>No Pulses</source>
        <translation>Keine Impulse</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Failsafe-Modus</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Master/Buchse</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Slave/Buchse</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Master/SBUS-Modul</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Master/CPPM-Modul</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Master/SBUS im Akkufach</translation>
    </message>
    <message>
        <source>Trainer Mode</source>
        <translation>Lehrer/Schüler-Modus</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Receiver No.</source>
        <translation>Empfänger-Nr.</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarität</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>HF-Ausgangsleistung</translation>
    </message>
    <message>
        <source>WARNING: changing RF Output Power needs RE-BIND</source>
        <translation>WARNUNG: Eine Änderung der HF-Ausgangsleistung erfordert erneutes Binden</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>PPM-Verzögerung</translation>
    </message>
    <message>
        <source>PPM Frame Length</source>
        <translation>PPM-Rahmenlänge</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Ext. + Int.</source>
        <translation>Ext. + Int.</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Optionswert</translation>
    </message>
    <message>
        <source>Open Drain</source>
        <translation>Open Drain</translation>
    </message>
    <message>
        <source>Push Pull</source>
        <translation>Push Pull</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Ausgangstyp</translation>
    </message>
    <message>
        <source>Bind on startup</source>
        <translation>Beim Einschalten binden</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Geringe Leistung</translation>
    </message>
    <message>
        <source>Failsafe Positions</source>
        <translation>Failsafe-Positionen</translation>
    </message>
    <message>
        <source>Show values in:</source>
        <translation>Werte anzeigen in:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>μs</source>
        <translation>μs</translation>
    </message>
</context>
<context>
    <name>ModuleData</name>
    <message>
        <source>10mW - 16CH</source>
        <translation>10mW - 16CH</translation>
    </message>
    <message>
        <source>100mW - 16CH</source>
        <translation>100mW - 16CH</translation>
    </message>
    <message>
        <source>500mW - 16CH</source>
        <translation>500mW - 16CH</translation>
    </message>
    <message>
        <source>Auto &lt;= 1W - 16CH</source>
        <translation>Auto &lt;= 1W - 16CH</translation>
    </message>
    <message>
        <source>25mW - 8CH</source>
        <translation>25mW - 8CH</translation>
    </message>
    <message>
        <source>25mW - 16CH</source>
        <translation>25mW - 16CH</translation>
    </message>
    <message>
        <source>200mW - 16CH (no telemetry)</source>
        <translation>200mW - 16CH (keine Telemetrie)</translation>
    </message>
    <message>
        <source>500mW - 16CH (no telemetry)</source>
        <translation>500mW - 16CH (keine Telemetrie)</translation>
    </message>
    <message>
        <source>100mW - 16CH (no telemetry)</source>
        <translation>100mW - 16CH (keine Telemetrie)</translation>
    </message>
    <message>
        <source>RFM</source>
        <translation>RFM</translation>
    </message>
    <message>
        <source>is not available, module turned off</source>
        <translation>ist nicht verfügbar, Modul ausgeschaltet</translation>
    </message>
    <message>
        <source>Trainer Port</source>
        <translation>Lehrer/Schüler-Buchse</translation>
    </message>
    <message>
        <source>Radio System</source>
        <translation>Funksystem</translation>
    </message>
    <message>
        <source>Internal Radio System</source>
        <translation>Internes Funksystem</translation>
    </message>
    <message>
        <source>External Radio Module</source>
        <translation>Externes HF-Modul</translation>
    </message>
    <message>
        <source>Extra Radio System</source>
        <translation>Zusätzliches Funksystem</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>has no module slot on the target radio, module turned off</source>
        <translation>hat keinen Modulschacht auf dem Zielsender, Modul ausgeschaltet</translation>
    </message>
    <message>
        <source>is not available on the target radio, module turned off</source>
        <translation>ist auf dem Zielsender nicht verfügbar, Modul ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>ModulePanel</name>
    <message>
        <source>Ext. + Int</source>
        <translation>Ext. + Int</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Kein Impuls</translation>
    </message>
    <message>
        <source>%1 (not available on this radio)</source>
        <translation>%1 (auf diesem Sender nicht verfügbar)</translation>
    </message>
    <message>
        <source>CH%1-%2 reach beyond the radio&apos;s %3 outputs</source>
        <translation>CH%1-%2 reichen über die %3 Ausgänge des Senders hinaus</translation>
    </message>
</context>
<context>
    <name>MultiModelPrinter</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>EEprom Size</source>
        <translation>EEPROM-Größe</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Modellbild</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Trims</source>
        <translation>Trimmungen</translation>
    </message>
    <message>
        <source>Center Beep</source>
        <translation>Mittenpiepton</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Schalterwarnungen</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Poti-Warnungen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Min.call</source>
        <translation>Min.ansage</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Dauerh.</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Trainer port</source>
        <translation>Lehrer/Schüler-Buchse</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>Taumelscheibe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Nick zykl.</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Roll zykl.</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Kollektiv</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Flugphasen</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Flugphase</translation>
    </message>
    <message>
        <source>F.In</source>
        <translation>Einbl.</translation>
    </message>
    <message>
        <source>F.Out</source>
        <translation>Ausbl.</translation>
    </message>
    <message>
        <source>Global vars</source>
        <translation>Globale Var.</translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation>GV%1</translation>
    </message>
    <message>
        <source>RE%1</source>
        <translation>RE%1</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Nachk.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>Mischer</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>PPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Subtrimm</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Globale Variablen</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Logische Schalter</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Spezialfunktionen</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>SF%1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation>FrSky Sensor Hub</translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation>Winged Shadow How High</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Analogs</source>
        <translation>Analogwerte</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>RSSI Alarms</source>
        <translation>RSSI-Alarme</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Telemetry audio</source>
        <translation>Telemetrie-Ton</translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation>Höhenmessung</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Vario-Quelle</translation>
    </message>
    <message>
        <source>Vario limits &gt;</source>
        <translation>Vario-Grenzen &gt;</translation>
    </message>
    <message>
        <source>Sink max</source>
        <translation>Sinken max.</translation>
    </message>
    <message>
        <source>Sink min</source>
        <translation>Sinken min.</translation>
    </message>
    <message>
        <source>Climb min</source>
        <translation>Steigen min.</translation>
    </message>
    <message>
        <source>Climb max</source>
        <translation>Steigen max.</translation>
    </message>
    <message>
        <source>Center silent</source>
        <translation>Mitte stumm</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Obere Leiste</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Spannungsquelle</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Höhenquelle</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Serial protocol</source>
        <translation>Serielles Protokoll</translation>
    </message>
    <message>
        <source>FAS offset</source>
        <translation>FAS-Offset</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>mAh-Zähler</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>mAh dauerhaft</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Stromquelle</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Rotorblätter</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Telemetry Sensors</source>
        <translation>Telemetriesensoren</translation>
    </message>
    <message>
        <source>Telemetry Screens</source>
        <translation>Telemetriebildschirme</translation>
    </message>
</context>
<context>
    <name>Multiprotocols</name>
    <message>
        <source>Custom - proto %1)</source>
        <translation>Benutzerdefiniert - Prot. %1)</translation>
    </message>
</context>
<context>
    <name>MultirotorPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Gaskanal:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Gierkanal:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Nickkanal:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Rollkanal:</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Throttle Cut</source>
        <translation>Gas aus</translation>
    </message>
    <message>
        <source>Throttle Timer</source>
        <translation>Gas-Timer</translation>
    </message>
    <message>
        <source>Flight Timer</source>
        <translation>Flug-Timer</translation>
    </message>
</context>
<context>
    <name>Plindrake</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;After saving your settings, we recommend you download the latest firmware for your radio by using the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Willkommen bei Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bitte richten Sie als ersten Schritt das erste Senderprofil ein, indem Sie Sendertyp, Menüsprache und Build-Optionen wählen.&lt;/p&gt;&lt;p&gt;Nutzen Sie die Gelegenheit auch, um die weiteren Optionen im angezeigten Einstellungsdialog durchzusehen.&lt;/p&gt;&lt;p&gt;Nach dem Speichern der Einstellungen empfehlen wir, über den Menüpunkt &lt;i&gt;Datei -&amp;gt; Download&lt;/i&gt; die neueste Firmware für Ihren Sender herunterzuladen.&lt;/p&gt;&lt;p&gt;Besuchen Sie %2 für Neuigkeiten, Updates und Dokumentation. Danke, dass Sie sich für Kelvra entschieden haben!&lt;/p&gt;- Das Kelvra-Team.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Thank you for upgrading to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is a major upgrade that adds and modifies a lot of things, so please make sure that you read release notes carefully  to learn about the changes, and thoroughly check each of your models for proper function.&lt;/p&gt;&lt;p&gt;Please visit %2 for release notes and other documentation.&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Danke für das Upgrade auf Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Dies ist ein großes Upgrade, das vieles hinzufügt und ändert. Bitte lesen Sie die Versionshinweise sorgfältig, um die Änderungen kennenzulernen, und prüfen Sie jedes Ihrer Modelle gründlich auf korrekte Funktion.&lt;/p&gt;&lt;p&gt;Besuchen Sie %2 für Versionshinweise und weitere Dokumentation.&lt;/p&gt;- Das Kelvra-Team.</translation>
    </message>
    <message>
        <source>Some text will not be translated until the next time you start Plindrake. Please note that some translations may not be complete.</source>
        <translation>Manche Texte werden erst beim nächsten Start von Plindrake übersetzt. Bitte beachten Sie, dass manche Übersetzungen unvollständig sein können.</translation>
    </message>
    <message>
        <source>The new theme will be loaded the next time you start Plindrake.</source>
        <translation>Das neue Thema wird beim nächsten Start von Plindrake geladen.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Radio and Models settings</source>
        <translation>Sender- und Modelleinstellungen</translation>
    </message>
    <message>
        <source>We have found existing settings for Plindrake version: %1.
Do you want to import them?</source>
        <translation>Es wurden Einstellungen der Plindrake-Version %1 gefunden.
Möchten Sie sie importieren?</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Simulator for this firmware is not yet available</source>
        <translation>Der Simulator für diese Firmware ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Unbekannter Fehler beim Start des Simulators.</translation>
    </message>
    <message>
        <source>Simulator Error</source>
        <translation>Simulatorfehler</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Fehler beim Laden der Daten</translation>
    </message>
    <message>
        <source>Error occurred while starting simulator.</source>
        <translation>Beim Start des Simulators ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;This build of Plindrake has no download server, so it cannot download firmware: the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option works only once a download server is set.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Willkommen bei Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bitte richten Sie als ersten Schritt das erste Senderprofil ein, indem Sie Sendertyp, Menüsprache und Build-Optionen wählen.&lt;/p&gt;&lt;p&gt;Nutzen Sie die Gelegenheit auch, um die weiteren Optionen im angezeigten Einstellungsdialog durchzusehen.&lt;/p&gt;&lt;p&gt;Dieser Build von Plindrake hat keinen Download-Server und kann daher keine Firmware herunterladen: der Menüpunkt &lt;i&gt;Datei -&amp;gt; Download&lt;/i&gt; funktioniert erst, wenn ein Download-Server eingestellt ist.&lt;/p&gt;&lt;p&gt;Besuchen Sie %2 für Neuigkeiten, Updates und Dokumentation. Danke, dass Sie sich für Kelvra entschieden haben!&lt;/p&gt;- Das Kelvra-Team.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>In Datei drucken</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>PDF-Ausgabedatei wählen</translation>
    </message>
    <message>
        <source>No file name to print to.</source>
        <translation>Kein Dateiname zum Drucken angegeben.</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>PDF-Dateien(*.pdf);;ODF-Dateien (*.odt);;HTML-Dateien (*.htm *.html);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ProfileExchange</name>
    <message>
        <source>Wrong data in profile, radio calibration was not retrieved</source>
        <translation>Falsche Daten im Profil, Kalibrierung des Senders nicht übernommen</translation>
    </message>
    <message>
        <source>Wrong data in profile, Switch/pot config not retrieved</source>
        <translation>Falsche Daten im Profil, Schalter-/Poti-Konfiguration nicht übernommen</translation>
    </message>
    <message>
        <source>Wrong data in profile, hw related parameters were not retrieved</source>
        <translation>Falsche Daten im Profil, hardwarebezogene Parameter nicht übernommen</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProgressWidget</name>
    <message>
        <source>Show Details</source>
        <translation>Details anzeigen</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Not enough available inputs!</source>
        <translation>Nicht genug freie Eingänge!</translation>
    </message>
    <message>
        <source>Cannot open joystick.</source>
        <translation>Joystick kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Calibration not complete, save anyway?</source>
        <translation>Kalibrierung nicht abgeschlossen, trotzdem speichern?</translation>
    </message>
    <message>
        <source>Cannot open joystick, joystick disabled</source>
        <translation>Joystick kann nicht geöffnet werden, Joystick deaktiviert</translation>
    </message>
    <message>
        <source>Invalid image in library %1</source>
        <translation>Ungültiges Bild in der Bibliothek %1</translation>
    </message>
    <message>
        <source>No valid image found in library, check your settings</source>
        <translation>Kein gültiges Bild in der Bibliothek gefunden, prüfen Sie Ihre Einstellungen</translation>
    </message>
</context>
<context>
    <name>RadioData</name>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>is beyond the %1 models of the target radio and is dropped</source>
        <translation>liegt jenseits der %1 Modelle des Zielsenders und wird verworfen</translation>
    </message>
</context>
<context>
    <name>RadioDataConversionState</name>
    <message>
        <source>[DBG]</source>
        <translation>[DBG]</translation>
    </message>
    <message>
        <source>[NFO]</source>
        <translation>[NFO]</translation>
    </message>
    <message>
        <source>[WRN]</source>
        <translation>[WRN]</translation>
    </message>
    <message>
        <source>[CVT]</source>
        <translation>[CVT]</translation>
    </message>
    <message>
        <source>[ERR]</source>
        <translation>[ERR]</translation>
    </message>
    <message>
        <source>[INV]</source>
        <translation>[INV]</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Komp.</translation>
    </message>
    <message>
        <source>Sub-Component</source>
        <translation>Unterkomponente</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>No radio data to convert.</source>
        <translation>Keine Senderdaten zum Konvertieren.</translation>
    </message>
    <message>
        <source>is invalid</source>
        <translation>ist ungültig</translation>
    </message>
    <message>
        <source>converted to</source>
        <translation>konvertiert zu</translation>
    </message>
    <message>
        <source>verify is</source>
        <translation>bitte prüfen</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Nr.</translation>
    </message>
</context>
<context>
    <name>RadioInterface</name>
    <message>
        <source>The file name %1 cannot be passed to sam-ba.</source>
        <translation>Der Dateiname %1 kann nicht an sam-ba übergeben werden.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>SD-Karte des Horus-Senders nicht gefunden!</translation>
    </message>
    <message>
        <source>No radio data image found on the radio drive.</source>
        <translation>Kein Senderdaten-Image auf dem Senderlaufwerk gefunden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;This will reset the fuses of  %1 to the factory settings.&lt;br&gt;Writing fuses can mess up your radio.&lt;br&gt;Do this only if you are sure they are wrong!&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&lt;b&gt;&lt;u&gt;WARNUNG!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Dies setzt die Fuses von  %1 auf die Werkseinstellungen zurück.&lt;br&gt;Das Schreiben von Fuses kann Ihren Sender unbrauchbar machen.&lt;br&gt;Tun Sie dies nur, wenn Sie sicher sind, dass sie falsch sind!&lt;br&gt;Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>%1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Could not create a temporary file next to %1: %2</source>
        <translation>Neben %1 konnte keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>The firmware could not be read from the radio.</source>
        <translation>Die Firmware konnte nicht aus dem Sender gelesen werden.</translation>
    </message>
    <message>
        <source>Models and Settings could not be read from the radio.</source>
        <translation>Modelle und Einstellungen konnten nicht aus dem Sender gelesen werden.</translation>
    </message>
    <message>
        <source>Models and Settings could not be written to the radio.</source>
        <translation>Modelle und Einstellungen konnten nicht in den Sender geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>RadioKnobWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wert (Eingang): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Rechts-Doppelklick setzt auf die Mitte zurück.</translation>
    </message>
</context>
<context>
    <name>RadioNotFoundDialog</name>
    <message>
        <source>No Radio Found</source>
        <translation>Kein Sender gefunden</translation>
    </message>
    <message>
        <source>No Radio was found!</source>
        <translation>Es wurde kein Sender gefunden!</translation>
    </message>
    <message>
        <source>Make sure that you hold the lower trim buttons towards the center while you turn it on.</source>
        <translation>Halten Sie beim Einschalten die unteren Trimmtasten zur Mitte gedrückt.</translation>
    </message>
    <message>
        <source>Then connect the USB wire.</source>
        <translation>Schließen Sie dann das USB-Kabel an.</translation>
    </message>
    <message>
        <source>Note: if you have a Taranis that has not had the firmware upgraded to 2.0 then this version of Plindrake will not work.</source>
        <translation>Hinweis: Wenn die Firmware Ihres Taranis nicht auf 2.0 aktualisiert wurde, funktioniert diese Version von Plindrake nicht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RadioOutputsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Ansicht:</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Logische Schalter</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Globale Variablen</translation>
    </message>
    <message>
        <source>Channel Outputs</source>
        <translation>Kanalausgänge</translation>
    </message>
    <message>
        <source>Mix Outputs</source>
        <translation>Mischerausgänge</translation>
    </message>
    <message>
        <source>L
o
g
i
c</source>
        <translation>L
o
g
i
k</translation>
    </message>
    <message>
        <source>G
l
o
b
a
l</source>
        <translation>G
l
o
b
a
l</translation>
    </message>
    <message>
        <source>C
h
a
n
n
e
l
s</source>
        <translation>K
a
n
ä
l
e</translation>
    </message>
    <message>
        <source>M
i
x
e
s</source>
        <translation>M
i
s
c
h
e
r</translation>
    </message>
    <message>
        <source>FM%1</source>
        <translation>FM%1</translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation>GV%1</translation>
    </message>
</context>
<context>
    <name>RadioSwitchWidget</name>
    <message>
        <source>Latch/unlatch the momentary switch.</source>
        <translation>Tastschalter einrasten/lösen.</translation>
    </message>
</context>
<context>
    <name>RawSource</name>
    <message>
        <source>REa</source>
        <translation>REa</translation>
    </message>
    <message>
        <source>REb</source>
        <translation>REb</translation>
    </message>
    <message>
        <source>TrmR</source>
        <translation>TrmR</translation>
    </message>
    <message>
        <source>TrmE</source>
        <translation>TrmE</translation>
    </message>
    <message>
        <source>TrmT</source>
        <translation>TrmT</translation>
    </message>
    <message>
        <source>TrmA</source>
        <translation>TrmA</translation>
    </message>
    <message>
        <source>Trm5</source>
        <translation>Trm5</translation>
    </message>
    <message>
        <source>Trm6</source>
        <translation>Trm6</translation>
    </message>
    <message>
        <source>TrmH</source>
        <translation>TrmH</translation>
    </message>
    <message>
        <source>TrmV</source>
        <translation>TrmV</translation>
    </message>
    <message>
        <source>Batt</source>
        <translation>Batt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Timer1</source>
        <translation>Timer1</translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation>Timer2</translation>
    </message>
    <message>
        <source>Timer3</source>
        <translation>Timer3</translation>
    </message>
    <message>
        <source>RAS</source>
        <translation>RAS</translation>
    </message>
    <message>
        <source>RSSI Tx</source>
        <translation>RSSI Tx</translation>
    </message>
    <message>
        <source>RSSI Rx</source>
        <translation>RSSI Rx</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Rpm</source>
        <translation>Rpm</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message>
        <source>GPS Alt</source>
        <translation>GPS Alt</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Vfas</source>
        <translation>Vfas</translation>
    </message>
    <message>
        <source>Curr</source>
        <translation>Curr</translation>
    </message>
    <message>
        <source>Cnsp</source>
        <translation>Cnsp</translation>
    </message>
    <message>
        <source>Powr</source>
        <translation>Powr</translation>
    </message>
    <message>
        <source>AccX</source>
        <translation>AccX</translation>
    </message>
    <message>
        <source>AccY</source>
        <translation>AccY</translation>
    </message>
    <message>
        <source>AccZ</source>
        <translation>AccZ</translation>
    </message>
    <message>
        <source>Hdg </source>
        <translation>Hdg </translation>
    </message>
    <message>
        <source>VSpd</source>
        <translation>VSpd</translation>
    </message>
    <message>
        <source>AirSpeed</source>
        <translation>AirSpeed</translation>
    </message>
    <message>
        <source>dTE</source>
        <translation>dTE</translation>
    </message>
    <message>
        <source>A1-</source>
        <translation>A1-</translation>
    </message>
    <message>
        <source>A2-</source>
        <translation>A2-</translation>
    </message>
    <message>
        <source>A3-</source>
        <translation>A3-</translation>
    </message>
    <message>
        <source>A4-</source>
        <translation>A4-</translation>
    </message>
    <message>
        <source>Alt-</source>
        <translation>Alt-</translation>
    </message>
    <message>
        <source>Alt+</source>
        <translation>Alt+</translation>
    </message>
    <message>
        <source>Rpm+</source>
        <translation>Rpm+</translation>
    </message>
    <message>
        <source>T1+</source>
        <translation>T1+</translation>
    </message>
    <message>
        <source>T2+</source>
        <translation>T2+</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Speed+</translation>
    </message>
    <message>
        <source>Dist+</source>
        <translation>Dist+</translation>
    </message>
    <message>
        <source>AirSpeed+</source>
        <translation>AirSpeed+</translation>
    </message>
    <message>
        <source>Cell-</source>
        <translation>Cell-</translation>
    </message>
    <message>
        <source>Cells-</source>
        <translation>Cells-</translation>
    </message>
    <message>
        <source>Vfas-</source>
        <translation>Vfas-</translation>
    </message>
    <message>
        <source>Curr+</source>
        <translation>Curr+</translation>
    </message>
    <message>
        <source>Powr+</source>
        <translation>Powr+</translation>
    </message>
    <message>
        <source>ACC</source>
        <translation>ACC</translation>
    </message>
    <message>
        <source>GPS Time</source>
        <translation>GPS Time</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>mAh</source>
        <translation>mAh</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>I</source>
        <comment>as in Input</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>LUA%1%2</source>
        <translation>LUA%1%2</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>CYC%1</source>
        <translation>CYC%1</translation>
    </message>
    <message>
        <source>TR</source>
        <comment>as in Trainer</comment>
        <translation>TR</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>SRC</source>
        <translation>SRC</translation>
    </message>
</context>
<context>
    <name>RawSwitch</name>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>RudTrim Left</source>
        <translation>SeiTrimm links</translation>
    </message>
    <message>
        <source>RudTrim Right</source>
        <translation>SeiTrimm rechts</translation>
    </message>
    <message>
        <source>EleTrim Down</source>
        <translation>HöTrimm ab</translation>
    </message>
    <message>
        <source>EleTrim Up</source>
        <translation>HöTrimm auf</translation>
    </message>
    <message>
        <source>ThrTrim Down</source>
        <translation>GasTrimm ab</translation>
    </message>
    <message>
        <source>ThrTrim Up</source>
        <translation>GasTrimm auf</translation>
    </message>
    <message>
        <source>AilTrim Left</source>
        <translation>QuTrimm links</translation>
    </message>
    <message>
        <source>AilTrim Right</source>
        <translation>QuTrimm rechts</translation>
    </message>
    <message>
        <source>Trim 5 Down</source>
        <translation>Trimm 5 ab</translation>
    </message>
    <message>
        <source>Trim 5 Up</source>
        <translation>Trimm 5 auf</translation>
    </message>
    <message>
        <source>Trim 6 Down</source>
        <translation>Trimm 6 ab</translation>
    </message>
    <message>
        <source>Trim 6 Up</source>
        <translation>Trimm 6 auf</translation>
    </message>
    <message>
        <source>TrmH Left</source>
        <translation>TrmH links</translation>
    </message>
    <message>
        <source>TrmH Right</source>
        <translation>TrmH rechts</translation>
    </message>
    <message>
        <source>TrmV Down</source>
        <translation>TrmV ab</translation>
    </message>
    <message>
        <source>TrmV Up</source>
        <translation>TrmV auf</translation>
    </message>
    <message>
        <source>REa</source>
        <translation>REa</translation>
    </message>
    <message>
        <source>REb</source>
        <translation>REb</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>THs</source>
        <translation>THs</translation>
    </message>
    <message>
        <source>TH%</source>
        <translation>TH%</translation>
    </message>
    <message>
        <source>THt</source>
        <translation>THt</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesFirmwareDialog</name>
    <message>
        <source>Kelvra Release Notes</source>
        <translation>Kelvra-Versionshinweise</translation>
    </message>
</context>
<context>
    <name>RepeatComboBox</name>
    <message>
        <source>Played once, not during startup</source>
        <translation>Einmal abgespielt, nicht beim Start</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>Keine Wiederholung</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>Cannot write the report to %1: the document could not be rendered.</source>
        <translation>Der Bericht kann nicht nach %1 geschrieben werden: das Dokument konnte nicht gerendert werden.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1:
%2</source>
        <translation>Der Bericht kann nicht nach %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>The printer reported an error; the report may not have been printed.</source>
        <translation>Der Drucker hat einen Fehler gemeldet; der Bericht wurde möglicherweise nicht gedruckt.</translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation>Der Bericht wurde nach %1 geschrieben.</translation>
    </message>
</context>
<context>
    <name>RudderPage</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>&lt;br&gt;Rudder Channel:</source>
        <translation>&lt;br&gt;Seitenruderkanal:</translation>
    </message>
</context>
<context>
    <name>SdcardFormat</name>
    <message>
        <source>File %1 is too large: %2 bytes, at most %3 are expected</source>
        <translation>Datei %1 ist zu groß: %2 Bytes, höchstens %3 werden erwartet</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Fehler beim Öffnen der Datei %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening file %1 in write mode:
%2.</source>
        <translation>Fehler beim Öffnen der Datei %1 zum Schreiben:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Fehler beim Schreiben der Datei %1:
%2.</translation>
    </message>
    <message>
        <source>%1 leads outside the folder %2</source>
        <translation>%1 führt aus dem Ordner %2 hinaus</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>SensorData</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>kts</source>
        <translation>kts</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>ଌ</source>
        <translation>ଌ</translation>
    </message>
    <message>
        <source>ଏ</source>
        <translation>ଏ</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>mAh</source>
        <translation>mAh</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>mW</source>
        <translation>mW</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>rpms</source>
        <translation>rpms</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>TELE</source>
        <translation>TELE</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Timer 1</source>
        <translation>Timer 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Timer 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Timer 3</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiell</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Extrafein</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grob</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>On change</source>
        <translation>Bei Änderung</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Modellbild</translation>
    </message>
    <message>
        <source>Top LCD Timer</source>
        <translation>Timer oben im LCD</translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Gasquelle</translation>
    </message>
    <message>
        <source>Throttle Trim Idle Only</source>
        <translation>Gastrimmung nur im Leerlauf</translation>
    </message>
    <message>
        <source>Throttle Warning</source>
        <translation>Gaswarnung</translation>
    </message>
    <message>
        <source>Reverse Throttle</source>
        <translation>Gas umkehren</translation>
    </message>
    <message>
        <source>Reverse throttle operation.
If this is checked the throttle will be reversed.  Idle will be forward, trim will also be reversed and the throttle warning will be reversed as well.

</source>
        <translation>Gas umgekehrt betreiben.
Ist dies aktiviert, wird das Gas umgekehrt. Leerlauf liegt dann vorn, auch die Trimmung und die Gaswarnung werden umgekehrt.

</translation>
    </message>
    <message>
        <source>Trim Step</source>
        <translation>Trimmschritt</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Erweiterte Begrenzungen</translation>
    </message>
    <message>
        <source>Extended Trims</source>
        <translation>Erweiterte Trimmungen</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Checkliste anzeigen</translation>
    </message>
    <message>
        <source>Edit Checklist...</source>
        <translation>Checkliste bearbeiten...</translation>
    </message>
    <message>
        <source>Trims Display</source>
        <translation>Trimmungsanzeige</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Globale Funktionen</translation>
    </message>
    <message>
        <source>Center beep</source>
        <translation>Mittenpiep</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Schalterwarnungen</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Poti-Warnungen</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>THR</source>
        <translation>THR</translation>
    </message>
</context>
<context>
    <name>SimpleTailPage</name>
    <message>
        <source>Elevator Channel:</source>
        <translation>Höhenruderkanal:</translation>
    </message>
</context>
<context>
    <name>SimulatedUIWidget</name>
    <message>
        <source>&lt;img src=&apos;qrc:/images/simulator/icons/svg/mouse.svg&apos; width=20 height=18 /&gt;</source>
        <translation>&lt;img src=&apos;qrc:/images/simulator/icons/svg/mouse.svg&apos; width=20 height=18 /&gt;</translation>
    </message>
    <message>
        <source>&lt;img src=&apos;qrc:/images/simulator/icons/svg/arrow_click.svg&apos; width=18 height=18 /&gt;</source>
        <translation>&lt;img src=&apos;qrc:/images/simulator/icons/svg/arrow_click.svg&apos; width=18 height=18 /&gt;</translation>
    </message>
    <message>
        <source>screenshot</source>
        <comment>Simulator LCD screenshot file name prefix</comment>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;uarr;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;uarr;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;darr;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;darr;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;larr;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;larr;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;rarr;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;rarr;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;+&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;+&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;-&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;-&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21d1;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21d1;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21d3;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21d3;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x2686;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x2686;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21b6;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21b6;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21b7;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21b7;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ &lt;font size=+2&gt;+&lt;/font&gt; ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ &lt;font size=+2&gt;+&lt;/font&gt; ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ &lt;font size=+2&gt;-&lt;/font&gt; ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ &lt;font size=+2&gt;-&lt;/font&gt; ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message>
        <source>BKSP</source>
        <translation>BKSP</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>PG-UP</source>
        <translation>PG-UP</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ UP ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ UP ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>PG-DN</source>
        <translation>PG-DN</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ DN ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ DN ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ MENU ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ MENU ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ EXIT ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ EXIT ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21d5;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21d5;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21c6;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21c6;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>INS</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ MDL ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ MDL ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ SYS ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ SYS ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ TELE ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ TELE ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;</source>
        <translation>&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ RTN ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ RTN ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ PgDn ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ PgDn ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ PgUp ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ PgUp ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ PAGE ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ PAGE ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x2261;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x2261;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ ENT ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ ENT ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ SHIFT ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ SHIFT ]&lt;/pre&gt;</translation>
    </message>
</context>
<context>
    <name>SimulatorMain</name>
    <message>
        <source>WARNING: couldn&apos;t initialize SDL:
%1</source>
        <translation>WARNUNG: SDL konnte nicht initialisiert werden:
%1</translation>
    </message>
    <message>
        <source>ERROR: No simulator libraries available.</source>
        <translation>FEHLER: Keine Simulator-Bibliotheken verfügbar.</translation>
    </message>
    <message>
        <source>ERROR: Couldn&apos;t start simulator, missing radio/profile/data file/folder.
  Profile ID: [%1]; Radio ID: [%2];
Data File: [%3]</source>
        <translation>FEHLER: Simulator konnte nicht gestartet werden, Sender/Profil/Datendatei/Ordner fehlt.
  Profil-ID: [%1]; Sender-ID: [%2];
Datendatei: [%3]</translation>
    </message>
    <message>
        <source>ERROR: Radio profile or simulator firmware not found.
Profile ID: [%1]; Radio ID: [%2]</source>
        <translation>FEHLER: Senderprofil oder Simulator-Firmware nicht gefunden.
Profil-ID: [%1]; Sender-ID: [%2]</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Unbekannter Fehler beim Start des Simulators.</translation>
    </message>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Kelvra-Simulator</translation>
    </message>
    <message>
        <source>Available profiles:</source>
        <translation>Verfügbare Profile:</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Available radios:</source>
        <translation>Verfügbare Sender:</translation>
    </message>
    <message>
        <source>Radio profile ID or Name to use for simulator.</source>
        <translation>ID oder Name des Senderprofils für den Simulator.</translation>
    </message>
    <message>
        <source>Radio type to simulate (usually defined in profile).</source>
        <translation>Zu simulierender Sendertyp (meist im Profil festgelegt).</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use. The default is configured in the chosen Radio Profile.</source>
        <translation>Verzeichnis mit dem zu verwendenden SD-Karten-Image. Der Standard wird im gewählten Senderprofil eingestellt.</translation>
    </message>
    <message>
        <source>Data source type to use (applicable to Horus only). One of:</source>
        <translation>Zu verwendender Datenquellentyp (nur für Horus). Einer von:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use OR data folder path (for Horus-style radios).
NOTE: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Zu verwendende Image-Datei mit Senderdaten (.bin/.eeprom/.kvr) ODER Pfad des Datenordners (für Sender im Horus-Stil).
HINWEIS: vorhandene EEPROM-Daten, die nicht zum gewählten Sendertyp passen, können überschrieben werden!</translation>
    </message>
    <message>
        <source>Error: Profile ID %1 was not found.</source>
        <translation>Fehler: Profil-ID %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unrecognized startup data source type: %1</source>
        <translation>Unbekannter Typ der Start-Datenquelle: %1</translation>
    </message>
    <message>
        <source>Radio: </source>
        <translation>Sender: </translation>
    </message>
</context>
<context>
    <name>SimulatorMainWindow</name>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Kelvra-Simulator</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Radio Window</source>
        <translation>Senderfenster</translation>
    </message>
    <message>
        <source>Reload...</source>
        <translation>Neu laden...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Reload Lua Scripts</source>
        <translation>Lua-Skripte neu laden</translation>
    </message>
    <message>
        <source>Reload the Lua environment on the simulated radio.</source>
        <translation>Die Lua-Umgebung des simulierten Senders neu laden.</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Reload Radio Data</source>
        <translation>Senderdaten neu laden</translation>
    </message>
    <message>
        <source>Reload all radio data without restarting the simulator.</source>
        <translation>Alle Senderdaten neu laden, ohne den Simulator neu zu starten.</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Show keyboard maping reference.</source>
        <translation>Übersicht der Tastenbelegung anzeigen.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Joystick Settings</source>
        <translation>Joystick-Einstellungen</translation>
    </message>
    <message>
        <source>Open joystick configuration settings dialog.</source>
        <translation>Dialog für die Joystick-Konfiguration öffnen.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>LCD Screenshot</source>
        <translation>LCD-Bildschirmfoto</translation>
    </message>
    <message>
        <source>Save a screenshot of the current simulated LCD screen.</source>
        <translation>Ein Bildschirmfoto des aktuell simulierten LCD speichern.</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Dock In Main Window</source>
        <translation>Im Hauptfenster andocken</translation>
    </message>
    <message>
        <source>Show the radio in the main window or as a separate &quot;floating&quot; window.</source>
        <translation>Den Sender im Hauptfenster oder als separates „schwebendes“ Fenster anzeigen.</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Show or hide the top menu bar.</source>
        <translation>Die obere Menüleiste ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Constrain Width</source>
        <translation>Breite festlegen</translation>
    </message>
    <message>
        <source>Set radio widget width to be a fixed size.</source>
        <translation>Die Breite des Sender-Widgets auf eine feste Größe setzen.</translation>
    </message>
    <message>
        <source>Constrain Height</source>
        <translation>Höhe festlegen</translation>
    </message>
    <message>
        <source>Set radio widget height to be a fixed size.</source>
        <translation>Die Höhe des Sender-Widgets auf eine feste Größe setzen.</translation>
    </message>
    <message>
        <source>ERROR: Failed to create simulator interface, possibly missing or bad library.</source>
        <translation>FEHLER: Simulator-Schnittstelle konnte nicht erstellt werden, Bibliothek fehlt möglicherweise oder ist fehlerhaft.</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Radio Outputs</source>
        <translation>Senderausgänge</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation>Telemetrie-Simulator</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Trainer Simulator</source>
        <translation>Lehrer/Schüler-Simulator</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Debug-Ausgabe</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Simulator Controls:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Simulator-Bedienung:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key/Mouse&lt;/th&gt;&lt;th&gt;Action&lt;/th&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of each table row (keyTemplate).</comment>
        <translation>&lt;tr&gt;&lt;th&gt;Taste/Maus&lt;/th&gt;&lt;th&gt;Aktion&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of help text table header.</comment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Simulator Help</source>
        <translation>Simulator-Hilfe</translation>
    </message>
</context>
<context>
    <name>SimulatorStartupDialog</name>
    <message>
        <source>Kelvra Simulator - Startup Options</source>
        <translation>Kelvra-Simulator - Startoptionen</translation>
    </message>
    <message>
        <source>Simulator Startup Options:</source>
        <translation>Startoptionen des Simulators:</translation>
    </message>
    <message>
        <source>Radio Profile:</source>
        <translation>Senderprofil:</translation>
    </message>
    <message>
        <source>Existing radio profiles are shown here.&lt;br /&gt;
Create or edit profiles using the Plindrake application.</source>
        <translation>Hier werden die vorhandenen Senderprofile angezeigt.&lt;br /&gt;
Profile werden in der Anwendung Plindrake angelegt oder bearbeitet.</translation>
    </message>
    <message>
        <source>Radio Type:</source>
        <translation>Sendertyp:</translation>
    </message>
    <message>
        <source>Existing radio simulators are shown here.&lt;br /&gt;
The radio type specified in the selected profile is used by default.</source>
        <translation>Hier werden die vorhandenen Sendersimulatoren angezeigt.&lt;br /&gt;
Standardmäßig wird der im gewählten Profil angegebene Sendertyp verwendet.</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>Datenquelle:</translation>
    </message>
    <message>
        <source>Select which of the data sources (File/Folder/SD Card) you would like to start the simulator with.</source>
        <translation>Wählen Sie, mit welcher Datenquelle (Datei/Ordner/SD-Karte) der Simulator starten soll.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>SD Path</source>
        <translation>SD-Pfad</translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation>Datendatei:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use. A new file with a default image will be created if necessary.&lt;br /&gt;
&lt;b&gt;NOTE&lt;/b&gt;: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Zu verwendende Image-Datei mit Senderdaten (.bin/.eeprom/.kvr). Falls nötig, wird eine neue Datei mit einem Standard-Image angelegt.&lt;br /&gt;
&lt;b&gt;HINWEIS&lt;/b&gt;: vorhandene EEPROM-Daten, die nicht zum gewählten Sendertyp passen, können überschrieben werden!</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select data file...</source>
        <translation>Datendatei wählen...</translation>
    </message>
    <message>
        <source>Data Folder:</source>
        <translation>Datenordner:</translation>
    </message>
    <message>
        <source>Directory containing RADIO and MODELS folders to use.&lt;br /&gt;
New folder(s) with default radio/model will be created here if necessary.</source>
        <translation>Verzeichnis mit den zu verwendenden Ordnern RADIO und MODELS.&lt;br /&gt;
Falls nötig, werden hier neue Ordner mit Standardsender/-modell angelegt.</translation>
    </message>
    <message>
        <source>Select data folder...</source>
        <translation>Datenordner wählen...</translation>
    </message>
    <message>
        <source>SD Image Path:</source>
        <translation>Pfad des SD-Images:</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use.&lt;br/&gt;
The default is configured in the chosen Radio Profile.</source>
        <translation>Verzeichnis mit dem zu verwendenden SD-Karten-Image.&lt;br/&gt;
Der Standard wird im gewählten Senderprofil eingestellt.</translation>
    </message>
    <message>
        <source>Select SD card image folder...</source>
        <translation>Ordner des SD-Karten-Images wählen...</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Select a data file</source>
        <translation>Datendatei wählen</translation>
    </message>
    <message>
        <source>Select Data Directory</source>
        <translation>Datenverzeichnis wählen</translation>
    </message>
    <message>
        <source>Select SD Card Image Folder</source>
        <translation>Ordner des SD-Karten-Images wählen</translation>
    </message>
</context>
<context>
    <name>SimulatorWidget</name>
    <message>
        <source>Plindrake Simulator</source>
        <translation>Plindrake-Simulator</translation>
    </message>
    <message>
        <source>Radio Simulator (%1)</source>
        <translation>Sendersimulator (%1)</translation>
    </message>
    <message>
        <source>Simulator Startup Error</source>
        <translation>Fehler beim Start des Simulators</translation>
    </message>
    <message>
        <source>Invalid startup data provided. Plese specify a proper file/path.</source>
        <translation>Ungültige Startdaten angegeben. Bitte geben Sie eine passende Datei bzw. einen passenden Pfad an.</translation>
    </message>
    <message>
        <source>Could not determine startup data source.</source>
        <translation>Die Datenquelle für den Start konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Could not load data, possibly wrong format.</source>
        <translation>Daten konnten nicht geladen werden, möglicherweise falsches Format.</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Fehler beim Laden der Daten</translation>
    </message>
    <message>
        <source>Error saving data: could not get data from simulator interface.</source>
        <translation>Fehler beim Speichern: keine Daten von der Simulator-Schnittstelle erhalten.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while attempting to save radio data to file &apos;%1&apos;.</source>
        <translation>Beim Speichern der Senderdaten in die Datei &apos;%1&apos; ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Data Save Error</source>
        <translation>Fehler beim Speichern der Daten</translation>
    </message>
    <message>
        <source> - Flight Mode %1 (#%2)</source>
        <translation> - Flugphase %1 (#%2)</translation>
    </message>
    <message>
        <source>Radio firmware error: %1</source>
        <translation>Fehler der Senderfirmware: %1</translation>
    </message>
</context>
<context>
    <name>SliderWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wert (Eingang): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Rechts-Doppelklick setzt auf die Mitte zurück.</translation>
    </message>
</context>
<context>
    <name>SplashLibraryDialog</name>
    <message>
        <source>Splash Library - page %1 of %2</source>
        <translation>Startbild-Bibliothek - Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>StandardPage</name>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Datei %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a radio-data file of any known format</source>
        <translation>%1 ist keine Senderdatendatei eines bekannten Formats</translation>
    </message>
    <message>
        <source>Cannot load %1:
%2</source>
        <translation>%1 kann nicht geladen werden:
%2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write %1: the name has no known suffix (.bin, .hex, .kvr) and is no folder</source>
        <translation>%1 kann nicht geschrieben werden: der Name hat keine bekannte Endung (.bin, .hex, .kvr) und ist kein Ordner</translation>
    </message>
</context>
<context>
    <name>StoredValueMark</name>
    <message>
        <source>Stored outside the range %1 to %2: kept until edited</source>
        <translation>Außerhalb des Bereichs %1 bis %2 gespeichert: bleibt bis zur Bearbeitung erhalten</translation>
    </message>
</context>
<context>
    <name>StyleEditDialog</name>
    <message>
        <source>Style Sheet Editor</source>
        <translation>Stylesheet-Editor</translation>
    </message>
    <message>
        <source>This feature does not validate your changes and assumes you are familiar with CSS syntax for QT.</source>
        <translation>Diese Funktion prüft Ihre Änderungen nicht und setzt voraus, dass Sie mit der CSS-Syntax für Qt vertraut sind.</translation>
    </message>
    <message>
        <source>&amp;Reset to default</source>
        <translation>Auf Standard &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cannot retrieve style %1
Error: %2</source>
        <translation>Stil %1 kann nicht abgerufen werden
Fehler: %2</translation>
    </message>
    <message>
        <source>Cannot retrieve default style %1
Error: %2</source>
        <translation>Standardstil %1 kann nicht abgerufen werden
Fehler: %2</translation>
    </message>
    <message>
        <source>Cannot update custom style %1
Error: %2</source>
        <translation>Benutzerstil %1 kann nicht aktualisiert werden
Fehler: %2</translation>
    </message>
</context>
<context>
    <name>Stylesheet</name>
    <message>
        <source>Style sheet data read from &apos;%1&apos;</source>
        <translation>Stylesheet-Daten aus &apos;%1&apos; gelesen</translation>
    </message>
    <message>
        <source>Style sheet data unable to be read from &apos;%1&apos;</source>
        <translation>Stylesheet-Daten konnten nicht aus &apos;%1&apos; gelesen werden</translation>
    </message>
    <message>
        <source>Cannot create folder &apos;%1&apos;</source>
        <translation>Ordner &apos;%1&apos; kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot open file for writing &apos;%1&apos;: Error: %2</source>
        <translation>Datei &apos;%1&apos; kann nicht zum Schreiben geöffnet werden: Fehler: %2</translation>
    </message>
    <message>
        <source>Style sheet written to &apos;%1&apos;</source>
        <translation>Stylesheet nach &apos;%1&apos; geschrieben</translation>
    </message>
    <message>
        <source>Cannot write to file &apos;%1&apos;: Error: %2</source>
        <translation>In Datei &apos;%1&apos; kann nicht geschrieben werden: Fehler: %2</translation>
    </message>
    <message>
        <source>Cannot flush buffer for file &apos;%1&apos;: Error: %2</source>
        <translation>Puffer für Datei &apos;%1&apos; kann nicht geleert werden: Fehler: %2</translation>
    </message>
    <message>
        <source>Custom style sheet deleted: &apos;%1&apos;</source>
        <translation>Benutzer-Stylesheet gelöscht: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unable to delete custom style sheet: &apos;%1&apos;</source>
        <translation>Benutzer-Stylesheet kann nicht gelöscht werden: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SyncProcess</name>
    <message>
        <source>New: &lt;b&gt;%1&lt;/b&gt;; Updated: &lt;b&gt;%2&lt;/b&gt;; Skipped: &lt;b&gt;%3&lt;/b&gt;; Errors: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</source>
        <translation>Neu: &lt;b&gt;%1&lt;/b&gt;; Aktualisiert: &lt;b&gt;%2&lt;/b&gt;; Übersprungen: &lt;b&gt;%3&lt;/b&gt;; Fehler: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</translation>
    </message>
    <message>
        <source>[TEST RUN] </source>
        <translation>[TESTLAUF] </translation>
    </message>
    <message>
        <source>Gathering file information...</source>
        <translation>Dateiinformationen werden gesammelt...</translation>
    </message>
    <message>
        <source>Synchronization failed, nothing found to copy.</source>
        <translation>Synchronisation fehlgeschlagen, nichts zum Kopieren gefunden.</translation>
    </message>
    <message>
        <source>Synchronization failed: the folders %1 and %2 lie one inside the other.</source>
        <translation>Synchronisation fehlgeschlagen: Die Ordner %1 und %2 liegen ineinander.</translation>
    </message>
    <message>
        <source>Synchronization finished. </source>
        <translation>Synchronisation abgeschlossen. </translation>
    </message>
    <message>
        <source>Synchronizing %1 -&amp;gt; %2: %3</source>
        <translation>Synchronisiere %1 -&amp;gt; %2: %3</translation>
    </message>
    <message>
        <source>Starting synchronization: %1 -&amp;gt; %2&lt;br&gt;</source>
        <translation>Starte Synchronisation: %1 -&amp;gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Too many errors, giving up.&lt;b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Zu viele Fehler, Abbruch.&lt;b&gt;</translation>
    </message>
    <message>
        <source>Finished synchronizing %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</source>
        <translation>Synchronisation abgeschlossen %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</translation>
    </message>
    <message>
        <source>Creating directory: %1</source>
        <translation>Erstelle Verzeichnis: %1</translation>
    </message>
    <message>
        <source>Could not create directory: %1</source>
        <translation>Verzeichnis konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Could not read directory &apos;%1&apos;: %2</source>
        <translation>Verzeichnis &apos;%1&apos; konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not open source file &apos;%1&apos;: %2</source>
        <translation>Quelldatei &apos;%1&apos; konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not open destination file &apos;%1&apos;: %2</source>
        <translation>Zieldatei &apos;%1&apos; konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Replacing destination file: %1</source>
        <translation>Ersetze Zieldatei: %1</translation>
    </message>
    <message>
        <source>Creating destination file: %1</source>
        <translation>Erstelle Zieldatei: %1</translation>
    </message>
    <message>
        <source>Copy failed: &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>Kopieren fehlgeschlagen: &apos;%1&apos; nach &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>Could not delete destination file &apos;%1&apos;: %2</source>
        <translation>Zieldatei &apos;%1&apos; konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads outside %2</source>
        <translation>%1 übersprungen: führt aus %2 hinaus</translation>
    </message>
    <message>
        <source>Skipped %1: it leads back into a folder already synchronized</source>
        <translation>%1 übersprungen: führt zurück in einen bereits synchronisierten Ordner</translation>
    </message>
    <message>
        <source>Synchronization failed: %1 is no longer there. </source>
        <translation>Synchronisation fehlgeschlagen: %1 ist nicht mehr vorhanden. </translation>
    </message>
    <message>
        <source>Synchronization ended with errors. </source>
        <translation>Synchronisation mit Fehlern beendet. </translation>
    </message>
    <message>
        <source>The folder %1 is no longer there: synchronization stopped.</source>
        <translation>Der Ordner %1 ist nicht mehr vorhanden: Synchronisation abgebrochen.</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link</source>
        <translation>%1 übersprungen: ist ein Link</translation>
    </message>
    <message>
        <source>Synchronization cancelled. </source>
        <translation>Synchronisation abgebrochen. </translation>
    </message>
</context>
<context>
    <name>TailPage</name>
    <message>
        <source>Rudder Channel:</source>
        <translation>Seitenruderkanal:</translation>
    </message>
    <message>
        <source>Elevator Channel:</source>
        <translation>Höhenruderkanal:</translation>
    </message>
    <message>
        <source>Only one channel still available!&lt;br&gt;You probably should configure your model without using the wizard.</source>
        <translation>Nur noch ein Kanal verfügbar!&lt;br&gt;Sie sollten Ihr Modell wahrscheinlich ohne den Assistenten einrichten.</translation>
    </message>
</context>
<context>
    <name>TailSelectionPage</name>
    <message>
        <source>Tail Type:</source>
        <translation>Leitwerkstyp:</translation>
    </message>
    <message>
        <source>Elevator and Rudder</source>
        <translation>Höhen- und Seitenruder</translation>
    </message>
    <message>
        <source>Only Elevator</source>
        <translation>Nur Höhenruder</translation>
    </message>
    <message>
        <source>V-tail</source>
        <translation>V-Leitwerk</translation>
    </message>
</context>
<context>
    <name>TelemetryAnalog</name>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Volts (V)</source>
        <translation>Volt (V)</translation>
    </message>
    <message>
        <source>Amps (A)</source>
        <translation>Ampere (A)</translation>
    </message>
    <message>
        <source>Speed (m/s or ft/s)</source>
        <translation>Geschwindigkeit (m/s oder ft/s)</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Roh (-)</translation>
    </message>
    <message>
        <source>Speed (km/h or miles/h)</source>
        <translation>Geschwindigkeit (km/h oder Meilen/h)</translation>
    </message>
    <message>
        <source>Meters (m or ft)</source>
        <translation>Meter (m oder ft)</translation>
    </message>
    <message>
        <source>Temp (°)</source>
        <translation>Temp. (°)</translation>
    </message>
    <message>
        <source>Fuel (%)</source>
        <translation>Kraftstoff (%)</translation>
    </message>
    <message>
        <source>mAmps (mA)</source>
        <translation>Milliampere (mA)</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Alarm 1    </source>
        <translation>Alarm 1    </translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Alarm 2</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
</context>
<context>
    <name>TelemetryCustomScreen</name>
    <message>
        <source>Custom Screen Type</source>
        <translation>Typ des Benutzerbildschirms</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
</context>
<context>
    <name>TelemetryPanel</name>
    <message>
        <source>Telemetry screen %1</source>
        <translation>Telemetrie-Bildschirm %1</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <translation>Alarm 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Alarm 2</translation>
    </message>
    <message>
        <source>Disable telemetry audio warnings</source>
        <translation>Akustische Telemetriewarnungen deaktivieren</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation>Höhenmessung</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Vario-Quelle</translation>
    </message>
    <message>
        <source>Vario limits</source>
        <translation>Vario-Grenzen</translation>
    </message>
    <message>
        <source>Sink Max</source>
        <translation>Sinken max.</translation>
    </message>
    <message>
        <source>Sink Min</source>
        <translation>Sinken min.</translation>
    </message>
    <message>
        <source>Climb Min</source>
        <translation>Steigen min.</translation>
    </message>
    <message>
        <source>Climb Max</source>
        <translation>Steigen max.</translation>
    </message>
    <message>
        <source>Center Silent</source>
        <translation>Mitte stumm</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Obere Leiste</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Spannungsquelle</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Höhenquelle</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Serial Protocol</source>
        <translation>Serielles Protokoll</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation>FrSky Sensor Hub</translation>
    </message>
    <message>
        <source>FAS Offset</source>
        <translation>FAS-Offset</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>mAh-Zähler</translation>
    </message>
    <message>
        <source> mAh</source>
        <translation> mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>mAh dauerhaft</translation>
    </message>
    <message>
        <source>Volt source</source>
        <translation>Spannungsquelle</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Stromquelle</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Rotorblätter</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Disable multi sensor handling</source>
        <translation>Mehrfach-Sensorbehandlung deaktivieren</translation>
    </message>
    <message>
        <source>FrSky S.PORT</source>
        <translation>FrSky S.PORT</translation>
    </message>
    <message>
        <source>FrSky D</source>
        <translation>FrSky D</translation>
    </message>
    <message>
        <source>FrSky D (cable)</source>
        <translation>FrSky D (Kabel)</translation>
    </message>
    <message>
        <source>Low Alarm</source>
        <translation>Alarm niedrig</translation>
    </message>
    <message>
        <source>Critical Alarm</source>
        <translation>Kritischer Alarm</translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation>Winged Shadow How High</translation>
    </message>
    <message>
        <source>Winged Shadow How High (not supported)</source>
        <translation>Winged Shadow How High (nicht unterstützt)</translation>
    </message>
    <message>
        <source>Alti</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Alti+</source>
        <translation>Alti+</translation>
    </message>
    <message>
        <source>VSpeed</source>
        <translation>VSpeed</translation>
    </message>
    <message>
        <source>FAS</source>
        <translation>FAS</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
</context>
<context>
    <name>TelemetrySensorPanel</name>
    <message>
        <source>-%1</source>
        <translation>-%1</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigste</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Berechnet</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Instanz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Totalize</source>
        <translation>Aufsummieren</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Cells Sensor :</source>
        <translation>Zellensensor :</translation>
    </message>
    <message>
        <source>GPS Sensor :</source>
        <translation>GPS-Sensor :</translation>
    </message>
    <message>
        <source>Alt. Sensor :</source>
        <translation>Höhensensor :</translation>
    </message>
    <message>
        <source>Sensor :</source>
        <translation>Sensor :</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Roh (-)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>kt</source>
        <translation>kt</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>ft/s</source>
        <translation>ft/s</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>mAh</source>
        <translation>mAh</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>mW</source>
        <translation>mW</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>US fl.Oz.</source>
        <translation>US fl.Oz.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Rotorblätter</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>Auto Offset</source>
        <translation>Auto-Offset</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
</context>
<context>
    <name>TelemetrySimulator</name>
    <message>
        <source>Log File</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <source>LOG Files (*.csv)</source>
        <translation>LOG-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>ERROR - invalid file</source>
        <translation>FEHLER - ungültige Datei</translation>
    </message>
    <message>
        <source>RxBt</source>
        <translation>RxBt</translation>
    </message>
    <message>
        <source>V / ratio</source>
        <translation>V / Verhältnis</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Db</source>
        <translation>Db</translation>
    </message>
    <message>
        <source>RAS</source>
        <translation>RAS</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Tmp1</source>
        <translation>Tmp1</translation>
    </message>
    <message>
        <source>Tmp2</source>
        <translation>Tmp2</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Fuel Qty</source>
        <translation>Kraftstoffmenge</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>VSpd</source>
        <translation>VSpd</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>VFAS</source>
        <translation>VFAS</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>Curr</source>
        <translation>Curr</translation>
    </message>
    <message>
        <source>Amps</source>
        <translation>Ampere</translation>
    </message>
    <message>
        <source>Cels</source>
        <translation>Cels</translation>
    </message>
    <message>
        <source>ASpd</source>
        <translation>ASpd</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>GAlt</source>
        <translation>GAlt</translation>
    </message>
    <message>
        <source>GSpd</source>
        <translation>GSpd</translation>
    </message>
    <message>
        <source>Hdg</source>
        <translation>Hdg</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>dd-MM-yyyy
hh:mm:ss</source>
        <translation>dd-MM-yyyy
hh:mm:ss</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Lat,Lon
(dec.deg.)</source>
        <translation>Breite,Länge
(Dezimalgrad)</translation>
    </message>
    <message>
        <source>AccX</source>
        <translation>AccX</translation>
    </message>
    <message>
        <source>AccY</source>
        <translation>AccY</translation>
    </message>
    <message>
        <source>AccZ</source>
        <translation>AccZ</translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation>Telemetrie-Simulator</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simulieren</translation>
    </message>
    <message>
        <source>When enabled, sends any non-blank values as simulated telemetry data.</source>
        <translation>Wenn aktiviert, werden alle nicht leeren Werte als simulierte Telemetriedaten gesendet.</translation>
    </message>
    <message>
        <source>Replay SD Log File</source>
        <translation>SD-Protokolldatei abspielen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>No Log File Currently Loaded</source>
        <translation>Derzeit keine Protokolldatei geladen</translation>
    </message>
    <message>
        <source>Replay rate</source>
        <translation>Abspielrate</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>&lt;|</source>
        <translation>&lt;|</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>|&gt;</source>
        <translation>|&gt;</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Row # 
Timestamp</source>
        <translation>Zeile # 
Zeitstempel</translation>
    </message>
</context>
<context>
    <name>ThrottlePage</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>&lt;br&gt;Throttle Channel:</source>
        <translation>&lt;br&gt;Gaskanal:</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Minute Call</source>
        <translation>Minutenansage</translation>
    </message>
</context>
<context>
    <name>TimerData</name>
    <message>
        <source>TMR</source>
        <translation>TMR</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
</context>
<context>
    <name>TimerEdit</name>
    <message>
        <source>Use mouse scroll or UP/DOWN arrow keys to change time in small steps.
CTRL + scroll or PAGE UP/DOWN keys to change time in larger steps.</source>
        <translation>Mit Mausrad oder Pfeiltasten AUF/AB die Zeit in kleinen Schritten ändern.
STRG + Mausrad oder BILD AUF/AB für größere Schritte.</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>TimerPanel</name>
    <message>
        <source>Silent</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Pieptöne</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Ansage</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Not persistent</source>
        <translation>Nicht dauerhaft</translation>
    </message>
    <message>
        <source>Persistent (flight)</source>
        <translation>Dauerhaft (Flug)</translation>
    </message>
    <message>
        <source>Persistent (manual reset)</source>
        <translation>Dauerhaft (manuell zurücksetzen)</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Rud</source>
        <translation>Rud</translation>
    </message>
    <message>
        <source>Ele</source>
        <translation>Ele</translation>
    </message>
    <message>
        <source>Thr</source>
        <translation>Thr</translation>
    </message>
    <message>
        <source>Ail</source>
        <translation>Ail</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>+= (Sum)</source>
        <translation>+= (Summe)</translation>
    </message>
    <message>
        <source>:= (Replace)</source>
        <translation>:= (Ersetzen)</translation>
    </message>
    <message>
        <source>chn1</source>
        <translation>chn1</translation>
    </message>
    <message>
        <source>chn2</source>
        <translation>chn2</translation>
    </message>
    <message>
        <source>chn3</source>
        <translation>chn3</translation>
    </message>
    <message>
        <source>chn4</source>
        <translation>chn4</translation>
    </message>
</context>
<context>
    <name>TrainerSimulator</name>
    <message>
        <source>Trainer simulator</source>
        <translation>Lehrer/Schüler-Simulator</translation>
    </message>
</context>
<context>
    <name>TransferForms</name>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Write to TX</source>
        <translation>In den Sender schreiben</translation>
    </message>
    <message>
        <source>No backup can be made: no backup folder is set in the settings. Untick the box to write without a backup.</source>
        <translation>Es kann kein Backup erstellt werden: in den Einstellungen ist kein Backup-Ordner festgelegt. Entfernen Sie das Häkchen, um ohne Backup zu schreiben.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 does not exist. Untick the box to write without a backup.</source>
        <translation>Es kann kein Backup erstellt werden: der Backup-Ordner %1 existiert nicht. Entfernen Sie das Häkchen, um ohne Backup zu schreiben.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 cannot be written to. Untick the box to write without a backup.</source>
        <translation>Es kann kein Backup erstellt werden: in den Backup-Ordner %1 kann nicht geschrieben werden. Entfernen Sie das Häkchen, um ohne Backup zu schreiben.</translation>
    </message>
</context>
<context>
    <name>TreeModel</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Modell %1</translation>
    </message>
</context>
<context>
    <name>UnreadLines</name>
    <message>
        <source>lies behind an unused line, the radio never read it: line removed</source>
        <translation>liegt hinter einer unbenutzten Zeile, der Sender hat sie nie gelesen: Zeile entfernt</translation>
    </message>
</context>
<context>
    <name>VTailPage</name>
    <message>
        <source>First Tail Channel:</source>
        <translation>Erster Leitwerkskanal:</translation>
    </message>
    <message>
        <source>Second Tail Channel:</source>
        <translation>Zweiter Leitwerkskanal:</translation>
    </message>
</context>
<context>
    <name>VariantLayout</name>
    <message>
        <source>global variables of the flight modes</source>
        <translation>globale Variablen der Flugphasen</translation>
    </message>
    <message>
        <source>telemetry (screens, bars, vario, alarms)</source>
        <translation>Telemetrie (Bildschirme, Balken, Vario, Alarme)</translation>
    </message>
    <message>
        <source>MAVLink settings</source>
        <translation>MAVLink-Einstellungen</translation>
    </message>
    <message>
        <source>cannot be kept by this firmware&apos;s options and is left out</source>
        <translation>von den Optionen dieser Firmware nicht unterstützt, ausgelassen</translation>
    </message>
    <message>
        <source>is added with its default values</source>
        <translation>mit Standardwerten hinzugefügt</translation>
    </message>
</context>
<context>
    <name>VirtualJoystickWidget</name>
    <message>
        <source>Hld X</source>
        <translation>Halt X</translation>
    </message>
    <message>
        <source>Hold Horizontal stick position.</source>
        <translation>Horizontale Knüppelposition halten.</translation>
    </message>
    <message>
        <source>Hld Y</source>
        <translation>Halt Y</translation>
    </message>
    <message>
        <source>Hold Vertical stick position.</source>
        <translation>Vertikale Knüppelposition halten.</translation>
    </message>
    <message>
        <source>Fix X</source>
        <translation>Fix X</translation>
    </message>
    <message>
        <source>Prevent Horizontal movement of stick.</source>
        <translation>Horizontale Bewegung des Knüppels verhindern.</translation>
    </message>
    <message>
        <source>Fix Y</source>
        <translation>Fix Y</translation>
    </message>
    <message>
        <source>Prevent Vertical movement of stick.</source>
        <translation>Vertikale Bewegung des Knüppels verhindern.</translation>
    </message>
</context>
<context>
    <name>WingtypeSelectionPage</name>
    <message>
        <source>Standard Wing</source>
        <translation>Normale Tragfläche</translation>
    </message>
    <message>
        <source>Flying Wing / Deltawing</source>
        <translation>Nurflügel / Deltaflügel</translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Model Wizard</source>
        <translation>Modellassistent</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>Modelltyp</translation>
    </message>
    <message>
        <source>Enter model name and model type.</source>
        <translation>Modellname und Modelltyp eingeben.</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Has your model got a motor or an engine?</source>
        <translation>Hat Ihr Modell einen Motor?</translation>
    </message>
    <message>
        <source>Wing Type</source>
        <translation>Tragflächentyp</translation>
    </message>
    <message>
        <source>Is your model a flying wing/deltawing or has it a standard wing configuration?</source>
        <translation>Ist Ihr Modell ein Nurflügel/Deltaflügel oder hat es eine normale Tragfläche?</translation>
    </message>
    <message>
        <source>Ailerons</source>
        <translation>Querruder</translation>
    </message>
    <message>
        <source>Has your model got ailerons?</source>
        <translation>Hat Ihr Modell Querruder?</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Wölbklappen</translation>
    </message>
    <message>
        <source>Has your model got flaps?</source>
        <translation>Hat Ihr Modell Wölbklappen?</translation>
    </message>
    <message>
        <source>Airbrakes</source>
        <translation>Bremsklappen</translation>
    </message>
    <message>
        <source>Has your model got airbrakes?</source>
        <translation>Hat Ihr Modell Bremsklappen?</translation>
    </message>
    <message>
        <source>Flying-wing / Delta-wing</source>
        <translation>Nurflügel / Deltaflügel</translation>
    </message>
    <message>
        <source>Select the elevons channels</source>
        <translation>Die Elevon-Kanäle wählen</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Seitenruder</translation>
    </message>
    <message>
        <source>Does your model have a rudder?</source>
        <translation>Hat Ihr Modell ein Seitenruder?</translation>
    </message>
    <message>
        <source>Tail Type</source>
        <translation>Leitwerkstyp</translation>
    </message>
    <message>
        <source>Select which type of tail your model is equiped with.</source>
        <translation>Wählen Sie, mit welchem Leitwerkstyp Ihr Modell ausgestattet ist.</translation>
    </message>
    <message>
        <source>Tail</source>
        <translation>Leitwerk</translation>
    </message>
    <message>
        <source>Select channels for tail control.</source>
        <translation>Kanäle für die Leitwerkssteuerung wählen.</translation>
    </message>
    <message>
        <source>V-Tail</source>
        <translation>V-Leitwerk</translation>
    </message>
    <message>
        <source>Select elevator channel.</source>
        <translation>Höhenruderkanal wählen.</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Taumelscheibe</translation>
    </message>
    <message>
        <source>Which type of swash control is installed in your helicopter?</source>
        <translation>Welche Art der Taumelscheibenansteuerung ist in Ihrem Hubschrauber eingebaut?</translation>
    </message>
    <message>
        <source>Tail Gyro</source>
        <translation>Heckkreisel</translation>
    </message>
    <message>
        <source>Has your helicopter got an adjustable gyro for the tail?</source>
        <translation>Hat Ihr Hubschrauber einen einstellbaren Heckkreisel?</translation>
    </message>
    <message>
        <source>Rotor Type</source>
        <translation>Rotortyp</translation>
    </message>
    <message>
        <source>Has your helicopter got a flybar?</source>
        <translation>Hat Ihr Hubschrauber eine Paddelstange?</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Select the controls for your helicopter</source>
        <translation>Die Steuerungen für Ihren Hubschrauber wählen</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multikopter</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor</source>
        <translation>Die Steuerkanäle für Ihren Multikopter wählen</translation>
    </message>
    <message>
        <source>Model Options</source>
        <translation>Modelloptionen</translation>
    </message>
    <message>
        <source>Select additional options</source>
        <translation>Zusätzliche Optionen wählen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Manually check the direction of each control surface and reverse any channels that make controls move in the wrong direction. Remove the propeller/propellers before you try to control your model for the first time.&lt;br&gt;Please note that continuing removes all old model settings!</source>
        <translation>Prüfen Sie von Hand die Richtung jedes Ruders und kehren Sie alle Kanäle um, bei denen sich die Ruder in die falsche Richtung bewegen. Entfernen Sie den Propeller bzw. die Propeller, bevor Sie Ihr Modell zum ersten Mal steuern.&lt;br&gt;Bitte beachten Sie, dass beim Fortfahren alle alten Modelleinstellungen entfernt werden!</translation>
    </message>
    <message>
        <source>Enter a name for your model and select model type.</source>
        <translation>Geben Sie einen Namen für Ihr Modell ein und wählen Sie den Modelltyp.</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your ESC or throttle servo.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3</source>
        <translation>Wählen Sie den Empfängerkanal, an dem Ihr Regler oder Gasservo angeschlossen ist.&lt;br&gt;&lt;br&gt;Gas - Spektrum: CH1, Futaba: CH3</translation>
    </message>
    <message>
        <source>Most aircraft have a main wing and a tail with control surfaces. Flying wings and delta winged aircraft only have a single wing. The main control surface on a standard wing controls the roll of the aircraft. This surface is called an aileron.&lt;br&gt;The control surface of a delta wing controls both roll and pitch. This surface is called an elevon. </source>
        <translation>Die meisten Flugzeuge haben eine Haupttragfläche und ein Leitwerk mit Rudern. Nurflügel und Deltaflügler haben nur eine einzige Tragfläche. Das Hauptruder einer normalen Tragfläche steuert das Rollen des Flugzeugs. Dieses Ruder heißt Querruder.&lt;br&gt;Das Ruder eines Deltaflügels steuert sowohl Rollen als auch Nicken. Dieses Ruder heißt Elevon. </translation>
    </message>
    <message>
        <source>Models use one or two channels to control the ailerons.&lt;br&gt;A so called Y-cable can be used to connect a single receiver channel to two separate aileron servos. If your servos are connected by a Y-cable you should select the single-servo option.&lt;br&gt;&lt;br&gt;Aileron - Spektrum: CH2, Futaba: CH1</source>
        <translation>Modelle verwenden einen oder zwei Kanäle für die Querruder.&lt;br&gt;Mit einem sogenannten V-Kabel lässt sich ein einzelner Empfängerkanal mit zwei getrennten Querruderservos verbinden. Sind Ihre Servos über ein V-Kabel verbunden, wählen Sie die Option mit einem Servo.&lt;br&gt;&lt;br&gt;Querruder - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>This wizard assumes that your flaps are controlled by a switch. If your flaps are controlled by a potentiometer you can change that manually later.</source>
        <translation>Dieser Assistent nimmt an, dass Ihre Wölbklappen über einen Schalter gesteuert werden. Werden sie über ein Poti gesteuert, können Sie das später von Hand ändern.</translation>
    </message>
    <message>
        <source>Air brakes are used to reduce the speed of advanced sail planes.&lt;br&gt;They are very uncommon on other types of planes.</source>
        <translation>Bremsklappen dienen dazu, die Geschwindigkeit anspruchsvoller Segelflugzeuge zu verringern.&lt;br&gt;Bei anderen Flugzeugtypen sind sie sehr selten.</translation>
    </message>
    <message>
        <source>Models use two channels to control the elevons.&lt;br&gt;Select these two channels</source>
        <translation>Modelle verwenden zwei Kanäle für die Elevons.&lt;br&gt;Wählen Sie diese beiden Kanäle</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your rudder.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4</source>
        <translation>Wählen Sie den Empfängerkanal, an dem Ihr Seitenruder angeschlossen ist.&lt;br&gt;&lt;br&gt;Seitenruder - Spektrum: CH4, Futaba: CH4</translation>
    </message>
    <message>
        <source>Select the tail type of your plane.</source>
        <translation>Wählen Sie den Leitwerkstyp Ihres Flugzeugs.</translation>
    </message>
    <message>
        <source>Select the Rudder and Elevator channels.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Wählen Sie die Kanäle für Seiten- und Höhenruder.&lt;br&gt;&lt;br&gt;Seitenruder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Höhenruder - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>Select the Elevator channel.&lt;br&gt;&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Wählen Sie den Höhenruderkanal.&lt;br&gt;&lt;br&gt;Höhenruder - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>TBD.</source>
        <translation>Folgt noch.</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3&lt;br&gt;Yaw - Spektrum: CH4, Futaba: CH4&lt;br&gt;Pitch - Spektrum: CH3, Futaba: CH2&lt;br&gt;Roll - Spektrum: CH2, Futaba: CH1</source>
        <translation>Wählen Sie die Steuerkanäle für Ihren Multikopter.&lt;br&gt;&lt;br&gt;Gas - Spektrum: CH1, Futaba: CH3&lt;br&gt;Gieren - Spektrum: CH4, Futaba: CH4&lt;br&gt;Nicken - Spektrum: CH3, Futaba: CH2&lt;br&gt;Rollen - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>There is no help available for the current page.</source>
        <translation>Für die aktuelle Seite ist keine Hilfe verfügbar.</translation>
    </message>
    <message>
        <source>Model Wizard Help</source>
        <translation>Hilfe zum Modellassistenten</translation>
    </message>
</context>
<context>
    <name>WizardPrinter</name>
    <message>
        <source>Plane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>Multicopter</source>
        <translation>Multikopter</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Model Name: </source>
        <translation>Modellname: </translation>
    </message>
    <message>
        <source>Model Type: </source>
        <translation>Modelltyp: </translation>
    </message>
    <message>
        <source>Options: </source>
        <translation>Optionen: </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Kanal %1: </translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The archive is not open</source>
        <translation>Das Archiv ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The archive holds no entry %1</source>
        <translation>Das Archiv enthält keinen Eintrag %1</translation>
    </message>
    <message>
        <source>Entry %1 declares %2 bytes, at most %3 are allowed</source>
        <translation>Eintrag %1 gibt %2 Bytes an, höchstens %3 sind erlaubt</translation>
    </message>
    <message>
        <source>Entry %1 is damaged</source>
        <translation>Eintrag %1 ist beschädigt</translation>
    </message>
    <message>
        <source>The archive is not being written</source>
        <translation>Das Archiv wird nicht geschrieben</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Cannot read the archive back</source>
        <translation>Das Archiv kann nicht zurückgelesen werden</translation>
    </message>
</context>
<context>
    <name>burnConfigDialog</name>
    <message>
        <source>DFU-UTIL Configuration</source>
        <translation>DFU-UTIL-Konfiguration</translation>
    </message>
    <message>
        <source>SAM-BA Configuration</source>
        <translation>SAM-BA-Konfiguration</translation>
    </message>
    <message>
        <source>AVRDUDE Configuration</source>
        <translation>AVRDUDE-Konfiguration</translation>
    </message>
    <message>
        <source>Programmer Configuration</source>
        <translation>Programmer-Konfiguration</translation>
    </message>
    <message>
        <source>AVRDUDE Location</source>
        <translation>AVRDUDE-Pfad</translation>
    </message>
    <message>
        <source>Location of AVRDUDE executable</source>
        <translation>Pfad des AVRDUDE-Programms</translation>
    </message>
    <message>
        <source>The location of the AVRDUDE executable.</source>
        <translation>Der Pfad des AVRDUDE-Programms.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Use this button to browse and look for the AVRDUDE executable file.</source>
        <translation>Mit dieser Schaltfläche suchen Sie nach der AVRDUDE-Programmdatei.</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>Programmer used for communicating with the controller.
Please consult the programmer&apos;s documentation and the AVRDUDE documentation to select the appropriate programmer.</source>
        <translation>Programmer für die Kommunikation mit dem Controller.
Bitte lesen Sie die Dokumentation des Programmers und von AVRDUDE, um den passenden Programmer zu wählen.</translation>
    </message>
    <message>
        <source>List Available</source>
        <translation>Verfügbare auflisten</translation>
    </message>
    <message>
        <source>List all available programmers.</source>
        <translation>Alle verfügbaren Programmer auflisten.</translation>
    </message>
    <message>
        <source>CPU of your TX</source>
        <translation>CPU Ihres Senders</translation>
    </message>
    <message>
        <source>CPU present on your 9x radio
Should be m64 for stock radios
m2560 for v4.1 boards</source>
        <translation>CPU in Ihrem 9x-Sender
Sollte m64 für Originalsender sein,
m2560 für v4.1-Platinen</translation>
    </message>
    <message>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Communication port to the programmer.
</source>
        <translation>Kommunikationsport zum Programmer.
</translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation>Zusätzliche Argumente</translation>
    </message>
    <message>
        <source>Extra arguments that will be passed to AVRDUDE on every call</source>
        <translation>Zusätzliche Argumente, die bei jedem Aufruf an AVRDUDE übergeben werden</translation>
    </message>
    <message>
        <source>Extra arguments used in AVRDUDE.
This can be used for providing extra information to AVRDUDE.

Please only use this if you know what you are doing.  There are no error checks and you could cripple your controller.</source>
        <translation>Zusätzliche Argumente für AVRDUDE.
Damit können AVRDUDE weitere Informationen übergeben werden.

Bitte nur verwenden, wenn Sie wissen, was Sie tun.  Es gibt keine Fehlerprüfung, und Sie könnten Ihren Controller unbrauchbar machen.</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Show AVRDUDE help</source>
        <translation>AVRDUDE-Hilfe anzeigen</translation>
    </message>
    <message>
        <source>SAM-BA Location</source>
        <translation>SAM-BA-Pfad</translation>
    </message>
    <message>
        <source>Location of sam-ba executable</source>
        <translation>Pfad des sam-ba-Programms</translation>
    </message>
    <message>
        <source>ARM MCU</source>
        <translation>ARM-MCU</translation>
    </message>
    <message>
        <source>sam-ba serial port</source>
        <translation>Serieller Port für sam-ba</translation>
    </message>
    <message>
        <source>DFU-Util Location</source>
        <translation>DFU-Util-Pfad</translation>
    </message>
    <message>
        <source>Alternate device</source>
        <translation>Alternatives Gerät</translation>
    </message>
    <message>
        <source>Use advanced controls</source>
        <translation>Erweiterte Einstellungen verwenden</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Pfad wählen</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Verfügbare Programmer auflisten</translation>
    </message>
    <message>
        <source>Avrdude help</source>
        <translation>AVRDUDE-Hilfe</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normally CPU type is automatically selected according to the chosen firmware.&lt;br&gt;If you change the CPU type the resulting eeprom could be inconsistent.</source>
        <translation>&lt;b&gt;&lt;u&gt;WARNUNG!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normalerweise wird der CPU-Typ automatisch passend zur gewählten Firmware gewählt.&lt;br&gt;Wenn Sie den CPU-Typ ändern, kann das entstehende EEPROM inkonsistent sein.</translation>
    </message>
    <message>
        <source>Failed: avrdude did not print what was asked for.</source>
        <translation>Fehlgeschlagen: avrdude hat die angeforderte Ausgabe nicht geliefert.</translation>
    </message>
</context>
<context>
    <name>downloadDialog</name>
    <message>
        <source>Downloading: </source>
        <translation>Herunterladen: </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete %1 %2</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Download fehlgeschlagen: %1.</translation>
    </message>
</context>
<context>
    <name>joystickDialog</name>
    <message>
        <source>Configure Joystick</source>
        <translation>Joystick konfigurieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
    <message>
        <source> Stick</source>
        <translation> Knüppel</translation>
    </message>
    <message>
        <source>Knob/Slider %1</source>
        <translation>Drehknopf/Schieber %1</translation>
    </message>
    <message>
        <source>No joysticks found</source>
        <translation>Keine Joysticks gefunden</translation>
    </message>
    <message>
        <source>Press the Start button to start the stick range calibration procedure.
You may change the channel assignments or inversion at any time.</source>
        <translation>Drücken Sie Start, um die Kalibrierung des Knüppelbereichs zu beginnen.
Sie können die Kanalzuordnung oder Umkehrung jederzeit ändern.</translation>
    </message>
    <message>
        <source>Move sticks and pots in every direction making full movement
Press Next when finished</source>
        <translation>Bewegen Sie Knüppel und Potis in jede Richtung bis zum Anschlag
Drücken Sie Weiter, wenn Sie fertig sind</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Place sticks and pots in middle position.
Press Next when done</source>
        <translation>Bringen Sie Knüppel und Potis in Mittelstellung.
Drücken Sie Weiter, wenn Sie fertig sind</translation>
    </message>
    <message>
        <source>Map joystick channels to controls using comboboxes.
Press Next when done.</source>
        <translation>Ordnen Sie die Joystick-Kanäle über die Auswahlfelder den Bedienelementen zu.
Drücken Sie Weiter, wenn Sie fertig sind.</translation>
    </message>
    <message>
        <source>Check inversion checkbox to if necessary to reverse direction.
Press Next when done.</source>
        <translation>Aktivieren Sie bei Bedarf das Kontrollkästchen Umkehren, um die Richtung umzukehren.
Drücken Sie Weiter, wenn Sie fertig sind.</translation>
    </message>
    <message>
        <source>Press OK to save configuration
Press Cancel to abort joystick calibration without saving.</source>
        <translation>Drücken Sie OK, um die Konfiguration zu speichern
Drücken Sie Abbrechen, um die Kalibrierung ohne Speichern abzubrechen.</translation>
    </message>
</context>
</TS>
