<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AileronsPage</name>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Tak, sterowane jednym kanałem</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Tak, sterowane dwoma kanałami</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Aileron Channel:</source>
        <translation>&lt;br&gt;Pierwszy kanał lotek:</translation>
    </message>
    <message>
        <source>Second Aileron Channel:</source>
        <translation>Drugi kanał lotek:</translation>
    </message>
</context>
<context>
    <name>AirbrakesPage</name>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Tak, sterowane jednym kanałem</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Tak, sterowane dwoma kanałami</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Airbrake Channel:</source>
        <translation>&lt;br&gt;Pierwszy kanał hamulców aerodynamicznych:</translation>
    </message>
    <message>
        <source>Second Airbrake Channel:</source>
        <translation>Drugi kanał hamulców aerodynamicznych:</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>No joysticks found</source>
        <translation>Nie znaleziono joysticków</translation>
    </message>
    <message>
        <source>Select your snapshot folder</source>
        <translation>Wybierz folder zrzutów ekranu</translation>
    </message>
    <message>
        <source>Select your library folder</source>
        <translation>Wybierz folder biblioteki</translation>
    </message>
    <message>
        <source>Select your Models and Settings backup folder</source>
        <translation>Wybierz folder kopii zapasowych modeli i ustawień</translation>
    </message>
    <message>
        <source>Select a folder for application logs</source>
        <translation>Wybierz folder dzienników aplikacji</translation>
    </message>
    <message>
        <source>Select Google Earth executable</source>
        <translation>Wybierz plik wykonywalny Google Earth</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Edycja ustawień</translation>
    </message>
    <message>
        <source>Radio Profile</source>
        <translation>Profil radia</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Simulator Settings</source>
        <translation>Ustawienia symulatora</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>Typ radia</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Język komunikatów głosowych</translation>
    </message>
    <message>
        <source>Set voice language.
May be different from firmware language</source>
        <translation>Ustaw język komunikatów głosowych.
Może się różnić od języka firmware</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Język menu</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Opcje kompilacji</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Wyczyść obraz</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Ekran powitalny</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Inne ustawienia</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>SD Structure path</source>
        <translation>Ścieżka struktury karty SD</translation>
    </message>
    <message>
        <source>The profile specific folder,  if set, will override general Backup folder</source>
        <translation>Folder właściwy dla profilu, jeśli ustawiony, zastępuje ogólny folder kopii zapasowych</translation>
    </message>
    <message>
        <source>If set it will override the application general setting</source>
        <translation>Jeśli ustawione, zastępuje ogólne ustawienie aplikacji</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Folder kopii zapasowych</translation>
    </message>
    <message>
        <source>Enable automatic backup before writing firmware</source>
        <translation>Automatyczna kopia zapasowa przed zapisem firmware</translation>
    </message>
    <message>
        <source>if set, will override general backup enable</source>
        <translation>jeśli ustawione, zastępuje ogólne włączenie kopii zapasowych</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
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
        <translation>Wybór trybu:

Tryb 1:
  Lewy drążek:  ster wysokości, ster kierunku
  Prawy drążek:  gaz, lotki

Tryb 2:
  Lewy drążek:  gaz, ster kierunku
  Prawy drążek:  ster wysokości, lotki

Tryb 3:
  Lewy drążek:  ster wysokości, lotki
  Prawy drążek:  gaz, ster kierunku

Tryb 4:
  Lewy drążek:  gaz, lotki
  Prawy drążek:  ster wysokości, ster kierunku

</translation>
    </message>
    <message>
        <source>Default Stick Mode</source>
        <translation>Domyślny tryb drążków</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kolejność kanałów&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Określa kolejność domyślnych mikserów tworzonych w nowym modelu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Domyślna kolejność kanałów</translation>
    </message>
    <message>
        <source>Append version number to FW file name</source>
        <translation>Dołącz numer wersji do nazwy pliku firmware</translation>
    </message>
    <message>
        <source>Offer to write FW to Tx after download</source>
        <translation>Proponuj zapis firmware do nadajnika po pobraniu</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Pamiętaj</translation>
    </message>
    <message>
        <source>most recently used files</source>
        <translation>ostatnio używanych plików</translation>
    </message>
    <message>
        <source>Show splash screen when Plindrake starts</source>
        <translation>Pokazuj ekran powitalny przy starcie Plindrake</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>Ustawienia startowe</translation>
    </message>
    <message>
        <source>Automatic check for Kelvra firmware updates</source>
        <translation>Automatycznie sprawdzaj aktualizacje firmware Kelvra</translation>
    </message>
    <message>
        <source>Automatic check for Plindrake updates</source>
        <translation>Automatycznie sprawdzaj aktualizacje Plindrake</translation>
    </message>
    <message>
        <source>Use model wizard</source>
        <translation>Użyj kreatora modelu</translation>
    </message>
    <message>
        <source>Open model editor</source>
        <translation>Otwórz edytor modelu</translation>
    </message>
    <message>
        <source>Just create the model</source>
        <translation>Tylko utwórz model</translation>
    </message>
    <message>
        <source>Action on New Model</source>
        <translation>Działanie przy nowym modelu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option  maintains the behaviour from older Kelvra versions where empty model slots are preserved when a model is deleted or moved. &lt;/p&gt;&lt;p&gt;When this option is de-selected, the other models may be re-arranged to fill the gap left by the removed  model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ta opcja zachowuje zachowanie ze starszych wersji Kelvra, w których puste miejsca modeli pozostają po usunięciu lub przeniesieniu modelu. &lt;/p&gt;&lt;p&gt;Gdy ta opcja jest wyłączona, pozostałe modele mogą zostać przestawione, aby wypełnić lukę po usuniętym modelu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic Backup Folder</source>
        <translation>Folder automatycznych kopii zapasowych</translation>
    </message>
    <message>
        <source>Only show user splash images</source>
        <translation>Pokazuj tylko obrazy powitalne użytkownika</translation>
    </message>
    <message>
        <source>Show user and plindrake splash images</source>
        <translation>Pokazuj obrazy powitalne użytkownika i Plindrake</translation>
    </message>
    <message>
        <source>Splash Screen Library</source>
        <translation>Biblioteka ekranów powitalnych</translation>
    </message>
    <message>
        <source>User Splash Screens</source>
        <translation>Ekrany powitalne użytkownika</translation>
    </message>
    <message>
        <source>Select Executable</source>
        <translation>Wybierz plik wykonywalny</translation>
    </message>
    <message>
        <source>Google Earth Executable</source>
        <translation>Plik wykonywalny Google Earth</translation>
    </message>
    <message>
        <source>Application (Plindrake/Simulator)</source>
        <translation>Aplikacja (Plindrake/Symulator)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all debugging messages generated by the desktop Plindrake/Simulator applications. An Kelvra developer may request this to help diagnose an issue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zapisuj dziennik wszystkich komunikatów diagnostycznych generowanych przez aplikacje Plindrake/Symulator. Deweloper Kelvra może o niego poprosić, aby pomóc zdiagnozować problem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Radio Firmware (in Simulator)</source>
        <translation>Firmware radia (w symulatorze)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all messages generated by the radio firmware when running in Simulator. This is the same information one would also see in the Simulator &lt;span style=&quot; font-style:italic;&quot;&gt;Debug Output&lt;/span&gt; window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zapisuj dziennik wszystkich komunikatów generowanych przez firmware radia podczas pracy w symulatorze. To te same informacje, które widać w oknie symulatora &lt;span style=&quot; font-style:italic;&quot;&gt;Wyjście diagnostyczne&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Output Logging</source>
        <translation>Zapis wyjścia diagnostycznego</translation>
    </message>
    <message>
        <source>Output Logs Folder</source>
        <translation>Folder dzienników wyjścia</translation>
    </message>
    <message>
        <source>Screenshot capture folder</source>
        <translation>Folder zrzutów ekranu</translation>
    </message>
    <message>
        <source>Only capture to clipboard</source>
        <translation>Zrzuty tylko do schowka</translation>
    </message>
    <message>
        <source>Remember simulator switch values</source>
        <translation>Pamiętaj położenia przełączników symulatora</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieskie</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielone</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwone</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowe</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółte</translation>
    </message>
    <message>
        <source>Simulator BackLight</source>
        <translation>Podświetlenie symulatora</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Simulator Volume Gain</source>
        <translation>Wzmocnienie głośności symulatora</translation>
    </message>
    <message>
        <source>EMPTY: No radio settings stored in profile</source>
        <translation>PUSTY: w profilu nie zapisano ustawień radia</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings of unknown age</source>
        <translation>DOSTĘPNE: ustawienia radia nieznanej daty</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings stored %1</source>
        <translation>DOSTĘPNE: ustawienia radia zapisane %1</translation>
    </message>
    <message>
        <source>My Radio</source>
        <translation>Moje radio</translation>
    </message>
    <message>
        <source>Select the folder replicating your SD structure</source>
        <translation>Wybierz folder odwzorowujący strukturę karty SD</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Otwórz obraz do wczytania</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Obrazy (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;You cannot switch Radio Type or change Build Options while there are unsaved file changes. What do you wish to do?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Save All&lt;/i&gt; - Save any open file(s) before saving Settings.&lt;li&gt;&lt;li&gt;&lt;i&gt;Reset&lt;/i&gt; - Revert to the previous Radio Type and Build Options before saving Settings.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Cancel&lt;/i&gt; - Return to the Settings editor dialog.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Nie można zmienić typu radia ani opcji kompilacji, gdy są niezapisane zmiany w plikach. Co chcesz zrobić?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Zapisz wszystko&lt;/i&gt; - zapisz otwarte pliki przed zapisaniem ustawień.&lt;li&gt;&lt;li&gt;&lt;i&gt;Resetuj&lt;/i&gt; - przywróć poprzedni typ radia i opcje kompilacji przed zapisaniem ustawień.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Anuluj&lt;/i&gt; - wróć do okna edycji ustawień.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Some documents could not be saved and still have unsaved changes. The radio type and build options were not changed.</source>
        <translation>Niektórych dokumentów nie udało się zapisać i nadal mają niezapisane zmiany. Typ radia i opcje kompilacji nie zostały zmienione.</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>Tryb 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>Tryb 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>Tryb 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>Tryb 4 (AIL THR ELE RUD)</translation>
    </message>
    <message>
        <source>Use releases (stable)</source>
        <translation>Używaj wydań (stabilne)</translation>
    </message>
    <message>
        <source>Use releases and release candidates (testing)</source>
        <translation>Używaj wydań i kandydatów do wydania (testowe)</translation>
    </message>
    <message>
        <source>Use nightly builds (unstable)</source>
        <translation>Używaj nocnych kompilacji (niestabilne)</translation>
    </message>
    <message>
        <source>Remove empty model slots when deleting models (only applies for radios w/out categories)</source>
        <translation>Usuwaj puste miejsca modeli przy usuwaniu modeli (dotyczy tylko nadajników bez kategorii)</translation>
    </message>
</context>
<context>
    <name>BinEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 jest folderem, a nie plikiem</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image has at most %3</source>
        <translation>Plik %1 jest za duży: %2 bajtów, obraz EEPROM ma najwyżej %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>Nie można zapisać EEPROM</translation>
    </message>
    <message>
        <source>Radios of this kind keep no EEPROM image</source>
        <translation>Radia tego rodzaju nie przechowują obrazu EEPROM</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Nie można otworzyć pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Błąd zapisu pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Invalid binary EEPROM file %1</source>
        <translation>Nieprawidłowy binarny plik EEPROM %1</translation>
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
        <translation>Lewy poziomy</translation>
    </message>
    <message>
        <source>Left Vertical</source>
        <translation>Lewy pionowy</translation>
    </message>
    <message>
        <source>Right Vertical</source>
        <translation>Prawy pionowy</translation>
    </message>
    <message>
        <source>Right Horizontal</source>
        <translation>Prawy poziomy</translation>
    </message>
    <message>
        <source>Aux. 1</source>
        <translation>Dod. 1</translation>
    </message>
    <message>
        <source>Aux. 2</source>
        <translation>Dod. 2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>Negative span</source>
        <translation>Zakres ujemny</translation>
    </message>
    <message>
        <source>Mid value</source>
        <translation>Wartość środkowa</translation>
    </message>
    <message>
        <source>Positive span</source>
        <translation>Zakres dodatni</translation>
    </message>
</context>
<context>
    <name>CategorizedStorageFormat</name>
    <message>
        <source>Can&apos;t extract %1</source>
        <translation>Nie można wypakować %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1</source>
        <translation>Żadne radio nie przyjmuje ustawień radia w %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1: %2</source>
        <translation>Żadne radio nie przyjmuje ustawień radia w %1: %2</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;) does not name a model file; the model was skipped</source>
        <translation>Wiersz listy modeli %1 („%2”) nie wskazuje pliku modelu; model pominięto</translation>
    </message>
    <message>
        <source>Error loading models</source>
        <translation>Błąd wczytywania modeli</translation>
    </message>
    <message>
        <source>Error loading models: %1</source>
        <translation>Błąd wczytywania modeli: %1</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Brak interfejsu obrazu radia dla bieżącego radia</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;): the file name is longer than %3 bytes and was shortened to &quot;%4&quot;; the next save writes the model under that name</source>
        <translation>Wiersz listy modeli %1 („%2”): nazwa pliku jest dłuższa niż %3 bajtów i została skrócona do „%4”; następny zapis zapisze model pod tą nazwą</translation>
    </message>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Nie można zapisać ustawień radia</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Nie można zapisać modelu %1</translation>
    </message>
    <message>
        <source>The radio settings in %1 carry the firmware variant word %2 (0x%3), which no firmware for the %4 writes; the models cannot be read with it</source>
        <translation>Ustawienia radia w %1 zawierają słowo wariantu firmware %2 (0x%3), którego nie zapisuje żadne firmware dla %4; przy tym słowie nie można odczytać modeli</translation>
    </message>
    <message>
        <source>Model list line %1: model %2 (file %3, &quot;%4&quot;) lies beyond the %5 models of this radio and was skipped</source>
        <translation>Wiersz listy modeli %1: model %2 (plik %3, „%4”) wykracza poza %5 modeli tego radia i został pominięty</translation>
    </message>
    <message>
        <source>model %1 (file %2, &quot;%3&quot;)</source>
        <translation>model %1 (plik %2, „%3”)</translation>
    </message>
    <message numerus="yes">
        <source>Model list: %n more model(s) from line %1 on lie beyond the %2 models of this radio and were skipped</source>
        <translation>
            <numerusform>Lista modeli: %n kolejny model od wiersza %1 wykracza poza %2 modeli tego radia i został pominięty</numerusform>
            <numerusform>Lista modeli: %n kolejne modele od wiersza %1 wykraczają poza %2 modeli tego radia i zostały pominięte</numerusform>
            <numerusform>Lista modeli: %n kolejnych modeli od wiersza %1 wykracza poza %2 modeli tego radia i zostało pominiętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more model(s) from line %1 of the model list</source>
        <translation>
            <numerusform>%n kolejny model od wiersza %1 listy modeli</numerusform>
            <numerusform>%n kolejne modele od wiersza %1 listy modeli</numerusform>
            <numerusform>%n kolejnych modeli od wiersza %1 listy modeli</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nieczytelna</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Subtrym</translation>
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
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>PPM Center</source>
        <translation>Środek PPM</translation>
    </message>
    <message>
        <source>Linear Subtrim</source>
        <translation>Liniowy subtrym</translation>
    </message>
    <message>
        <source>CH%1</source>
        <translation>KN%1</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>INV</source>
        <translation>ODWR</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Dostępne menu podręczne</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
</context>
<context>
    <name>ChecklistDialog</name>
    <message>
        <source>Edit Checklist</source>
        <translation>Edycja listy kontrolnej</translation>
    </message>
    <message>
        <source>File: unknown</source>
        <translation>Plik: nieznany</translation>
    </message>
    <message>
        <source>Please note, the maximum width displayable is radio model limited. Also, renaming the model will break the link to this checklist file.</source>
        <translation>Uwaga: maksymalna wyświetlana szerokość zależy od modelu radia. Zmiana nazwy modelu zerwie też powiązanie z tym plikiem listy kontrolnej.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File: none, no SD card folder is set in the radio profile.</source>
        <translation>Plik: brak, w profilu radia nie ustawiono folderu karty SD.</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Plik: </translation>
    </message>
    <message>
        <source>Model Checklist</source>
        <translation>Lista kontrolna modelu</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Nie można otworzyć pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Nie można odczytać pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Open Checklist</source>
        <translation>Otwórz listę kontrolną</translation>
    </message>
    <message>
        <source>Checklist Files (*.txt)</source>
        <translation>Pliki list kontrolnych (*.txt)</translation>
    </message>
    <message>
        <source>No SD card folder is set in the radio profile: the checklist cannot be saved.</source>
        <translation>W profilu radia nie ustawiono folderu karty SD: nie można zapisać listy kontrolnej.</translation>
    </message>
    <message>
        <source>Cannot open file for writing %1:
%2.</source>
        <translation>Nie można otworzyć pliku do zapisu %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write to file %1:
%2.</source>
        <translation>Nie można zapisać do pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nie można zapisać pliku %1:
%2.</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare Models</source>
        <translation>Porównaj modele</translation>
    </message>
    <message>
        <source>To compare models, drag and drop them anywhere in this window.</source>
        <translation>Aby porównać modele, przeciągnij je i upuść w dowolnym miejscu tego okna.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Drukuj do pliku</translation>
    </message>
    <message>
        <source>Click to remove this model.</source>
        <translation>Kliknij, aby usunąć ten model.</translation>
    </message>
    <message>
        <source>Unnamed Model %1</source>
        <translation>Model bez nazwy %1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Drukuj dokument</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Wybierz wyjściowy plik PDF</translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>OK, I understand.</source>
        <translation>OK, rozumiem.</translation>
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
        <translation>nie istnieje w docelowym radiu</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared</source>
        <translation>zależy od %1, który konwersja wyczyściła</translation>
    </message>
    <message>
        <source>would act otherwise without %1, which the conversion cleared</source>
        <translation>bez %1, które konwersja wyczyściła, działałoby inaczej</translation>
    </message>
    <message>
        <source>line kept with switch OFF</source>
        <translation>wiersz zachowany z przełącznikiem WYŁ</translation>
    </message>
    <message>
        <source>function kept with switch OFF</source>
        <translation>funkcja zachowana z przełącznikiem WYŁ</translation>
    </message>
    <message>
        <source>flight mode kept with switch OFF</source>
        <translation>tryb lotu zachowany z przełącznikiem WYŁ</translation>
    </message>
    <message>
        <source>timer kept, turned off</source>
        <translation>stoper zachowany, wyłączony</translation>
    </message>
    <message>
        <source>logical switch cleared</source>
        <translation>przełącznik logiczny wyczyszczony</translation>
    </message>
    <message>
        <source>line removed</source>
        <translation>wiersz usunięty</translation>
    </message>
    <message>
        <source>function cleared</source>
        <translation>funkcja wyczyszczona</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared in %2 only: function kept, it acts otherwise there</source>
        <translation>zależy od %1, który konwersja wyczyściła tylko w modelach %2: funkcja zachowana, w nich działa inaczej</translation>
    </message>
</context>
<context>
    <name>ConversionStoreCheck</name>
    <message>
        <source>stored as</source>
        <translation>zapisano jako</translation>
    </message>
    <message>
        <source>cannot be stored, function cleared</source>
        <translation>nie można zapisać, funkcja wyczyszczona</translation>
    </message>
    <message>
        <source>CRV</source>
        <translation>KRZ</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Krzywa %1</translation>
    </message>
    <message>
        <source>does not fit the radio&apos;s %1 curve points, curve cleared</source>
        <translation>nie mieści się w %1 punktach krzywych radia, krzywa wyczyszczona</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted model: %1</source>
        <translation>Radio nie może odczytać z powrotem przekonwertowanego modelu: %1</translation>
    </message>
    <message>
        <source>cannot be stored, timer cleared</source>
        <translation>nie można zapisać, stoper wyczyszczony</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode cleared</source>
        <translation>nie można zapisać, tryb lotu wyczyszczony</translation>
    </message>
    <message>
        <source>cannot be stored, line removed</source>
        <translation>nie można zapisać, wiersz usunięty</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>WYJ</translation>
    </message>
    <message>
        <source>cannot be stored, logical switch cleared</source>
        <translation>nie można zapisać, przełącznik logiczny wyczyszczony</translation>
    </message>
    <message>
        <source>cannot be stored, module turned off</source>
        <translation>nie można zapisać, moduł wyłączony</translation>
    </message>
    <message>
        <source>GVR</source>
        <translation>ZG</translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation>ZG%1</translation>
    </message>
    <message>
        <source>SNS</source>
        <translation>CZJ</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted radio settings: %1</source>
        <translation>Radio nie może odczytać z powrotem przekonwertowanych ustawień radia: %1</translation>
    </message>
    <message>
        <source>cannot be stored: %1</source>
        <translation>nie można zapisać: %1</translation>
    </message>
    <message>
        <source>cannot be stored, function kept with switch OFF</source>
        <translation>nie można zapisać, funkcja zachowana z przełącznikiem WYŁ</translation>
    </message>
    <message>
        <source>cannot be stored, line kept with switch OFF</source>
        <translation>nie można zapisać, wiersz zachowany z przełącznikiem WYŁ</translation>
    </message>
    <message>
        <source>cannot be stored, timer kept, turned off</source>
        <translation>nie można zapisać, stoper zachowany, wyłączony</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode kept with switch OFF</source>
        <translation>nie można zapisać, tryb lotu zachowany z przełącznikiem WYŁ</translation>
    </message>
</context>
<context>
    <name>CopyProcess</name>
    <message>
        <source>Cannot open %1 (reason: %2)</source>
        <translation>Nie można otworzyć %1 (powód: %2)</translation>
    </message>
    <message>
        <source>Cannot write %1 (reason: %2)</source>
        <translation>Nie można zapisać %1 (powód: %2)</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Błąd zapisu</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Kelvra Contributors</source>
        <translation>Współtwórcy Kelvra</translation>
    </message>
    <message>
        <source>Plindrake stands on the shoulders of the desktop companions written for the radio firmwares it descends from; our thanks go to their authors, whose ideas shaped this program.</source>
        <translation>Plindrake stoi na ramionach programów towarzyszących pisanych dla firmware radia, z których się wywodzi; dziękujemy ich autorom, których pomysły ukształtowały ten program.</translation>
    </message>
    <message>
        <source>Main developers</source>
        <translation>Główni programiści</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Tłumacze</translation>
    </message>
    <message>
        <source>Companies and projects who have donated to Kelvra</source>
        <translation>Firmy i projekty, które wsparły Kelvra darowizną</translation>
    </message>
    <message>
        <source>People who have donated to Kelvra</source>
        <translation>Osoby, które wsparły Kelvra darowizną</translation>
    </message>
    <message>
        <source>Other contributors</source>
        <translation>Inni współtwórcy</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>miesięcznie</translation>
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
        <translation>Krzywa</translation>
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
        <translation>Funkcja(%1)</translation>
    </message>
    <message>
        <source>Curve(%1)</source>
        <translation>Krzywa(%1)</translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>Curve %1</source>
        <translation>Krzywa %1</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Dostępne menu podręczne</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punktów</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniowa</translation>
    </message>
    <message>
        <source>Single Expo</source>
        <translation>Pojedyncze expo</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=-f(-x)</source>
        <translation>Symetryczna f(x)=-f(-x)</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=f(-x)</source>
        <translation>Symetryczna f(x)=f(-x)</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Typ krzywej</translation>
    </message>
    <message>
        <source>Fixed X</source>
        <translation>Stałe X</translation>
    </message>
    <message>
        <source>Custom X</source>
        <translation>Własne X</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Gładka</translation>
    </message>
    <message>
        <source>Curve name</source>
        <translation>Nazwa krzywej</translation>
    </message>
    <message>
        <source>Curve Creator</source>
        <translation>Kreator krzywych</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Współczynnik</translation>
    </message>
    <message>
        <source>Y at X=-100</source>
        <translation>Y przy X=-100</translation>
    </message>
    <message>
        <source>Y at X=0</source>
        <translation>Y przy X=0</translation>
    </message>
    <message>
        <source>Y at X=100</source>
        <translation>Y przy X=100</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obie</translation>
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
        <translation>Strona</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Rozmiar punktu</translation>
    </message>
    <message>
        <source>Editing curve %1</source>
        <translation>Edycja krzywej %1</translation>
    </message>
    <message>
        <source>Not enough free points in EEPROM to store the curve.</source>
        <translation>Za mało wolnych punktów w EEPROM, by zapisać krzywą.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear all curves</source>
        <translation>Wyczyść wszystkie krzywe</translation>
    </message>
    <message>
        <source>Are you sure you want to reset curve %1?</source>
        <translation>Czy na pewno zresetować krzywą %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all curves?</source>
        <translation>Czy na pewno zresetować wszystkie krzywe?</translation>
    </message>
</context>
<context>
    <name>CustomFunctionData</name>
    <message>
        <source>Override %1</source>
        <translation>Nadpisz %1</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>Trainer RUD</source>
        <translation>Trener RUD</translation>
    </message>
    <message>
        <source>Trainer ELE</source>
        <translation>Trener ELE</translation>
    </message>
    <message>
        <source>Trainer THR</source>
        <translation>Trener THR</translation>
    </message>
    <message>
        <source>Trainer AIL</source>
        <translation>Trener AIL</translation>
    </message>
    <message>
        <source>Instant Trim</source>
        <translation>Natychmiastowy trym</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Odtwórz dźwięk</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Wibracja</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Set Timer %1</source>
        <translation>Ustaw stoper %1</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>Wariometr</translation>
    </message>
    <message>
        <source>Play Track</source>
        <translation>Odtwórz ścieżkę</translation>
    </message>
    <message>
        <source>Play Both</source>
        <translation>Odtwórz oba</translation>
    </message>
    <message>
        <source>Play Value</source>
        <translation>Odtwórz wartość</translation>
    </message>
    <message>
        <source>Play Script</source>
        <translation>Uruchom skrypt</translation>
    </message>
    <message>
        <source>SD Logs</source>
        <translation>Dzienniki SD</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Podświetlenie</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Muzyka w tle</translation>
    </message>
    <message>
        <source>Background Music Pause</source>
        <translation>Pauza muzyki w tle</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>Ustaw %1</translation>
    </message>
    <message>
        <source>SetFailsafe Int. Module</source>
        <translation>Ustaw failsafe moduł wewn.</translation>
    </message>
    <message>
        <source>SetFailsafe Ext. Module</source>
        <translation>Ustaw failsafe moduł zewn.</translation>
    </message>
    <message>
        <source>RangeCheck Int. Module</source>
        <translation>Test zasięgu moduł wewn.</translation>
    </message>
    <message>
        <source>RangeCheck Ext. Module</source>
        <translation>Test zasięgu moduł zewn.</translation>
    </message>
    <message>
        <source>Bind Int. Module</source>
        <translation>Bindowanie moduł wewn.</translation>
    </message>
    <message>
        <source>Bind Ext. Module</source>
        <translation>Bindowanie moduł zewn.</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>FG</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>FS</translation>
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
        <translation>Lot</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Rotary Encoder</source>
        <translation>Enkoder obrotowy</translation>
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
        <translation>&lt;font color=red&gt;&lt;b&gt;Niespójny parametr&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Wartość </translation>
    </message>
    <message>
        <source>Increment: %1%2</source>
        <translation>Przyrost: %1%2</translation>
    </message>
    <message>
        <source>played once, not during startup</source>
        <translation>odtwarzane raz, nie podczas startu</translation>
    </message>
    <message>
        <source>repeat(%1s)</source>
        <translation>powtarzaj(%1s)</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>WYŁĄCZONE</translation>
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
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>FS%1</translation>
    </message>
    <message>
        <source>GF%1</source>
        <translation>FG%1</translation>
    </message>
    <message>
        <source>GV</source>
        <translation>ZG</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>GVAR</source>
        <translation>ZG</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Przyrost</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unable to find or open sound file:
%1</source>
        <translation>Nie można znaleźć lub otworzyć pliku dźwiękowego:
%1</translation>
    </message>
    <message>
        <source>Error occurred while trying to play sound, possibly the file is already opened. (Err: %1 [%2])</source>
        <translation>Wystąpił błąd podczas odtwarzania dźwięku, możliwe, że plik jest już otwarty. (Błąd: %1 [%2])</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Dostępne menu podręczne</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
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
        <translation>Obraz: %1</translation>
    </message>
    <message>
        <source>Profile image</source>
        <translation>Obraz profilu</translation>
    </message>
    <message>
        <source>Transmitter Splash Screen Editor</source>
        <translation>Edytor ekranu powitalnego nadajnika</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Open Splash Library</source>
        <translation>Otwórz bibliotekę ekranów powitalnych</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Wczytaj z profilu</translation>
    </message>
    <message>
        <source>Load FW</source>
        <translation>Wczytaj z FW</translation>
    </message>
    <message>
        <source>Load Pict</source>
        <translation>Wczytaj obraz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Otwórz plik firmware</translation>
    </message>
    <message>
        <source>Can not load embedded image from firmware file %1.</source>
        <translation>Nie można wczytać obrazu osadzonego w pliku firmware %1.</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Otwórz obraz do wczytania</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Obrazy (%1)</translation>
    </message>
    <message>
        <source>Cannot load the image file %1.</source>
        <translation>Nie można wczytać pliku obrazu %1.</translation>
    </message>
    <message>
        <source>Cannot load profile image %1.</source>
        <translation>Nie można wczytać obrazu profilu %1.</translation>
    </message>
    <message>
        <source>Cannot load the library image %1.</source>
        <translation>Nie można wczytać obrazu z biblioteki %1.</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Plik zapisany</translation>
    </message>
    <message>
        <source>The image was saved to the file %1</source>
        <translation>Obraz zapisano do pliku %1</translation>
    </message>
    <message>
        <source>Image Refresh Error</source>
        <translation>Błąd odświeżania obrazu</translation>
    </message>
    <message>
        <source>Failed to refresh image from file %1</source>
        <translation>Nie udało się odświeżyć obrazu z pliku %1</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>Failed to write image to %1</source>
        <translation>Nie udało się zapisać obrazu do %1</translation>
    </message>
    <message>
        <source>Open Splash Library: load a firmware file, a picture or the profile image first</source>
        <translation>Otwórz bibliotekę ekranów powitalnych: najpierw wczytaj plik firmware, obraz lub obraz profilu</translation>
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
        <translation>Błąd konwersji pola %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board!</source>
        <translation>Źródła %1 nie można wyeksportować na tej płytce!</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>Switch </source>
        <translation>Przełącznika </translation>
    </message>
    <message>
        <source> cannot be exported on this board!</source>
        <translation> nie można wyeksportować na tej płytce!</translation>
    </message>
    <message>
        <source>Kelvra on this board doesn&apos;t accept this function</source>
        <translation>Kelvra na tej płytce nie obsługuje tej funkcji</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t accept this radio protocol</source>
        <translation>Kelvra nie obsługuje tego protokołu radiowego</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t allow this number of channels</source>
        <translation>Kelvra nie pozwala na taką liczbę kanałów</translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 5 points</source>
        <translation>%1 miała mniej niż 2 punkty (%2): teraz jest płaską krzywą o 5 punktach</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the mix line of %2 is written with source %3 and switch OFF</source>
        <translation>Źródła %1 nie można wyeksportować na tej płytce: wiersz miksera dla %2 zostanie zapisany ze źródłem %3 i przełącznikiem WYŁ</translation>
    </message>
    <message>
        <source>Kelvra only accepts %1 points in all curves: %2 not written</source>
        <translation>Kelvra obsługuje łącznie tylko %1 punktów we wszystkich krzywych: nie zapisano %2</translation>
    </message>
    <message numerus="yes">
        <source>Kelvra only accepts %1 points in all curves, with 2 for each later curve: %n curve(s) made flat: %2</source>
        <translation>
            <numerusform>Kelvra obsługuje łącznie tylko %1 punktów we wszystkich krzywych, w tym 2 na każdą kolejną krzywą: %n krzywą zmieniono na płaską: %2</numerusform>
            <numerusform>Kelvra obsługuje łącznie tylko %1 punktów we wszystkich krzywych, w tym 2 na każdą kolejną krzywą: %n krzywe zmieniono na płaskie: %2</numerusform>
            <numerusform>Kelvra obsługuje łącznie tylko %1 punktów we wszystkich krzywych, w tym 2 na każdą kolejną krzywą: %n krzywych zmieniono na płaskie: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 2 points, as 5 do not fit in the %3 points of all curves</source>
        <translation>%1 miała mniej niż 2 punkty (%2): teraz jest płaską krzywą o 2 punktach, bo 5 nie mieści się w %3 punktach wszystkich krzywych</translation>
    </message>
    <message numerus="yes">
        <source>The curve record is damaged from %1 on (%2 points): %n curve(s) made flat: %3</source>
        <translation>
            <numerusform>Zapis krzywych jest uszkodzony od %1 (%2 punktów): %n krzywą zmieniono na płaską: %3</numerusform>
            <numerusform>Zapis krzywych jest uszkodzony od %1 (%2 punktów): %n krzywe zmieniono na płaskie: %3</numerusform>
            <numerusform>Zapis krzywych jest uszkodzony od %1 (%2 punktów): %n krzywych zmieniono na płaskie: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the input line of %2 is written with source %3 and switch OFF</source>
        <translation>Źródła %1 nie można wyeksportować na tej płytce: wiersz wejścia %2 zostanie zapisany ze źródłem %3 i przełącznikiem WYŁ</translation>
    </message>
</context>
<context>
    <name>DebugOutput</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The filter supports two syntax types: basic matching with common wildcards as well as full Perl-style (&lt;code&gt;pcre&lt;/code&gt;) Regular Expressions.&lt;/p&gt;&lt;p&gt;By default a filter will only show lines which match (&lt;b&gt;inclusive&lt;/b&gt;). To make an &lt;b&gt;exclusive&lt;/b&gt; filter which removes matching lines, prefix the filter expression with a &lt;kbd&gt;!&lt;/kbd&gt; (exclamation mark).&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;Regular Expressions&lt;/b&gt; (RegEx), prefix the filter text with a &lt;kbd&gt;/&lt;/kbd&gt; (slash) or &lt;kbd&gt;^&lt;/kbd&gt; (up caret). &lt;ul&gt;&lt;li&gt;Put the &lt;kbd&gt;/&lt;/kbd&gt; or &lt;kbd&gt;^&lt;/kbd&gt; after the exclusive &lt;kbd&gt;!&lt;/kbd&gt; indicator if you&apos;re using one.&lt;/li&gt;&lt;li&gt;By default the match is case-sensitive. To make it insensitive, add the typical &lt;kbd&gt;/i&lt;/kbd&gt; (slash i) operator at the end of your RegEx.&lt;/li&gt;&lt;li&gt;If you use a caret (^) to denote a RegEx, it will become part of the Reg. Ex. (that is, matches from start of line).&lt;/li&gt;&lt;li&gt;If the RegEx is invalid, the filter edit field should show a red border and you will not be able to enable the filter.&lt;/li&gt;&lt;li&gt;A useful resource for testing REs (with a full reference) can be found at &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;basic matching&lt;/b&gt; just type any text.&lt;ul&gt;&lt;li&gt;Wildcards: &lt;kbd&gt;*&lt;/kbd&gt; (asterisk) matches zero or more of any character(s), and &lt;kbd&gt;?&lt;/kbd&gt; (question mark) matches any single character.&lt;/li&gt;&lt;li&gt;The match is always case-insensitive.&lt;/li&gt;&lt;li&gt;The match always starts from the beginning of a log line. To ignore characters at the start, use a leading &lt;kbd&gt;*&lt;/kbd&gt; wildcard.&lt;/li&gt;&lt;li&gt;A trailing &lt;kbd&gt;*&lt;/kbd&gt; is always implied (that is, matches anything to the end of the log line). To avoid this, use a RegEx.&lt;/li&gt;&lt;li&gt;You can match literal wildcard characters by prefixing them with a &lt;kbd&gt;\&lt;/kbd&gt; (backslash) character (eg. &quot;foo\*bar&quot; matches &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;After &lt;b&gt;editing text&lt;/b&gt;, press ENTER or TAB key (or click anywhere outside the box) to update the filter.&lt;/p&gt;&lt;p&gt;To &lt;b&gt;remove an entry&lt;/b&gt; from the filter selector list, first choose it, and while in the line editor press &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (or &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;) key combination. The default filters cannot be removed. Up to 50 filters are stored.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;Filtr obsługuje dwa rodzaje składni: proste dopasowanie ze zwykłymi symbolami wieloznacznymi oraz pełne wyrażenia regularne w stylu Perla (&lt;code&gt;pcre&lt;/code&gt;).&lt;/p&gt;&lt;p&gt;Domyślnie filtr pokazuje tylko pasujące wiersze (&lt;b&gt;włączający&lt;/b&gt;). Aby utworzyć filtr &lt;b&gt;wykluczający&lt;/b&gt;, który usuwa pasujące wiersze, poprzedź wyrażenie znakiem &lt;kbd&gt;!&lt;/kbd&gt; (wykrzyknik).&lt;/p&gt;&lt;p&gt;Aby użyć &lt;b&gt;wyrażeń regularnych&lt;/b&gt; (RegEx), poprzedź tekst filtra znakiem &lt;kbd&gt;/&lt;/kbd&gt; (ukośnik) lub &lt;kbd&gt;^&lt;/kbd&gt; (daszek). &lt;ul&gt;&lt;li&gt;Umieść &lt;kbd&gt;/&lt;/kbd&gt; lub &lt;kbd&gt;^&lt;/kbd&gt; po znaku wykluczenia &lt;kbd&gt;!&lt;/kbd&gt;, jeśli go używasz.&lt;/li&gt;&lt;li&gt;Domyślnie dopasowanie rozróżnia wielkość liter. Aby jej nie rozróżniać, dodaj na końcu wyrażenia typowy operator &lt;kbd&gt;/i&lt;/kbd&gt; (ukośnik i).&lt;/li&gt;&lt;li&gt;Jeśli użyjesz daszka (^) do oznaczenia wyrażenia, stanie się on częścią wyrażenia (czyli dopasowanie od początku wiersza).&lt;/li&gt;&lt;li&gt;Jeśli wyrażenie jest nieprawidłowe, pole edycji filtra powinno mieć czerwoną ramkę i nie będzie można włączyć filtra.&lt;/li&gt;&lt;li&gt;Przydatne narzędzie do testowania wyrażeń (z pełną dokumentacją) znajduje się pod adresem &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Aby użyć &lt;b&gt;prostego dopasowania&lt;/b&gt;, wpisz dowolny tekst.&lt;ul&gt;&lt;li&gt;Symbole wieloznaczne: &lt;kbd&gt;*&lt;/kbd&gt; (gwiazdka) pasuje do zera lub więcej dowolnych znaków, a &lt;kbd&gt;?&lt;/kbd&gt; (znak zapytania) do dowolnego pojedynczego znaku.&lt;/li&gt;&lt;li&gt;Dopasowanie nigdy nie rozróżnia wielkości liter.&lt;/li&gt;&lt;li&gt;Dopasowanie zawsze zaczyna się od początku wiersza dziennika. Aby pominąć znaki na początku, użyj wiodącego symbolu &lt;kbd&gt;*&lt;/kbd&gt;.&lt;/li&gt;&lt;li&gt;Końcowy &lt;kbd&gt;*&lt;/kbd&gt; jest zawsze domyślny (czyli pasuje wszystko do końca wiersza). Aby tego uniknąć, użyj wyrażenia regularnego.&lt;/li&gt;&lt;li&gt;Symbole wieloznaczne można dopasować dosłownie, poprzedzając je znakiem &lt;kbd&gt;\&lt;/kbd&gt; (ukośnik wsteczny) (np. &quot;foo\*bar&quot; pasuje do &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Po &lt;b&gt;edycji tekstu&lt;/b&gt; naciśnij ENTER lub TAB (albo kliknij gdziekolwiek poza polem), aby zaktualizować filtr.&lt;/p&gt;&lt;p&gt;Aby &lt;b&gt;usunąć wpis&lt;/b&gt; z listy filtrów, najpierw go wybierz, a następnie w polu edycji naciśnij kombinację &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (lub &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;). Filtrów domyślnych nie można usunąć. Zapamiętywanych jest do 50 filtrów.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Console Filter Help</source>
        <translation>Pomoc filtra konsoli diagnostycznej</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Wyjście diagnostyczne</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter filter text here. Click the help/info button for details about using the filter. &lt;/p&gt;&lt;p&gt;
To &lt;b&gt;remove a remembered entry&lt;/b&gt; from the filter  list, first choose it, and then press &lt;code&gt;Shift-Delete&lt;/code&gt; (or &lt;code&gt;Shift-Backspace&lt;/code&gt;) key combination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wpisz tutaj tekst filtra. Kliknij przycisk pomocy, aby poznać szczegóły używania filtra. &lt;/p&gt;&lt;p&gt;
Aby &lt;b&gt;usunąć zapamiętany wpis&lt;/b&gt; z listy filtrów, najpierw go wybierz, a następnie naciśnij kombinację &lt;code&gt;Shift-Delete&lt;/code&gt; (lub &lt;code&gt;Shift-Backspace&lt;/code&gt;).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Buffer:</source>
        <translation>Bufor:</translation>
    </message>
    <message>
        <source>Number of lines to keep in display.</source>
        <translation>Liczba wierszy przechowywanych na ekranie.</translation>
    </message>
    <message>
        <source>Filter &amp;Help</source>
        <translation>&amp;Pomoc filtra</translation>
    </message>
    <message>
        <source>Show information about using the filter.</source>
        <translation>Pokaż informacje o używaniu filtra.</translation>
    </message>
    <message>
        <source>Word &amp;Wrap</source>
        <translation>&amp;Zawijanie wierszy</translation>
    </message>
    <message>
        <source>Toggle word wrapping on/off.</source>
        <translation>Włącz/wyłącz zawijanie wierszy.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>Clear the output window of all text.</source>
        <translation>Usuń cały tekst z okna wyjścia.</translation>
    </message>
    <message>
        <source>Enable &amp;Filter</source>
        <translation>Włącz &amp;filtr</translation>
    </message>
    <message>
        <source>Turn the filter on/off.</source>
        <translation>Włącz/wyłącz filtr.</translation>
    </message>
</context>
<context>
    <name>DownloadServer</name>
    <message>
        <source>This build of Plindrake has no download server, so it cannot download firmware.</source>
        <translation>Ta wersja Plindrake nie ma serwera pobierania, więc nie może pobrać firmware.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot open the page of the SD card contents.</source>
        <translation>Ta wersja Plindrake nie ma serwera pobierania, więc nie może otworzyć strony z zawartością karty SD.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot check for updates.</source>
        <translation>Ta wersja Plindrake nie ma serwera pobierania, więc nie może sprawdzić aktualizacji.</translation>
    </message>
</context>
<context>
    <name>EEPROMInterface</name>
    <message>
        <source>- Your radio probably uses a wrong firmware,
 eeprom size is 4096 but only the first 2048 are used</source>
        <translation>- Twoje radio prawdopodobnie używa złego firmware,
 rozmiar eeprom to 4096, ale używane jest tylko pierwsze 2048</translation>
    </message>
    <message>
        <source>- Your eeprom is from an old version of Kelvra, upgrading!
 To keep your original file as a backup, please choose File -&gt; Save As specifying a different name.</source>
        <translation>- Twój eeprom pochodzi ze starej wersji Kelvra, trwa aktualizacja!
 Aby zachować oryginalny plik jako kopię zapasową, wybierz Plik -&gt; Zapisz jako i podaj inną nazwę.</translation>
    </message>
    <message>
        <source>Warnings!</source>
        <translation>Ostrzeżenia!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source> ... plus %1 errors</source>
        <translation> ... oraz %1 błędów</translation>
    </message>
</context>
<context>
    <name>ElevonsPage</name>
    <message>
        <source>&lt;br&gt;First Elevon Channel:</source>
        <translation>&lt;br&gt;Pierwszy kanał elevonów:</translation>
    </message>
    <message>
        <source>Second Elevon Channel:</source>
        <translation>Drugi kanał elevonów:</translation>
    </message>
</context>
<context>
    <name>ExpoData</name>
    <message>
        <source>INP</source>
        <translation>WEJ</translation>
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
        <translation>Edycja %1</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Nazwa wejścia</translation>
    </message>
    <message>
        <source>Line name</source>
        <translation>Nazwa linii</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Source for the mixer.</source>
        <translation>Źródło dla miksera.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Uwzględnij trym</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Tryby lotu</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Dostępne menu podręczne</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>Stick Side</source>
        <translation>Strona drążka</translation>
    </message>
    <message>
        <source>NEG</source>
        <translation>UJM</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>DOD</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>WSZ</translation>
    </message>
    <message>
        <source>Curve applied to the source.</source>
        <translation>Krzywa stosowana do źródła.</translation>
    </message>
    <message>
        <source>The switch that enables the line.
If blank, the input is considered to be &quot;ON&quot; all the time.</source>
        <translation>Przełącznik, który włącza linię.
Jeśli jest pusty, wejście jest uważane za stale &quot;WŁ&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportCheck</name>
    <message>
        <source>Radio settings</source>
        <translation>Ustawienia radia</translation>
    </message>
    <message>
        <source>Model %1 (%2)</source>
        <translation>Model %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExportableTableView</name>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Copy selection as TAB-delimited text</source>
        <translation>Kopiuj zaznaczenie jako tekst rozdzielany tabulatorami</translation>
    </message>
    <message>
        <source>Copy selection as cooma-delimited text (CSV)</source>
        <translation>Kopiuj zaznaczenie jako tekst rozdzielany przecinkami (CSV)</translation>
    </message>
    <message>
        <source>Copy selection as pipe-delimited text</source>
        <translation>Kopiuj zaznaczenie jako tekst rozdzielany pionową kreską</translation>
    </message>
    <message>
        <source>Copy selection as HTML</source>
        <translation>Kopiuj zaznaczenie jako HTML</translation>
    </message>
    <message>
        <source>Save selection to file</source>
        <translation>Zapisz zaznaczenie do pliku</translation>
    </message>
    <message>
        <source>Tab-delimited text</source>
        <translation>Tekst rozdzielany tabulatorami</translation>
    </message>
    <message>
        <source>Comma-delimited text</source>
        <translation>Tekst rozdzielany przecinkami</translation>
    </message>
    <message>
        <source>Pipe-delimited text</source>
        <translation>Tekst rozdzielany pionową kreską</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nie można zapisać pliku %1:
%2.</translation>
    </message>
</context>
<context>
    <name>FblPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Kanał gazu:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Kanał odchylenia (yaw):</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Kanał pochylenia (pitch):</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Kanał przechylenia (roll):</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Channel values displayed in us</source>
        <translation>Wartości kanałów wyświetlane w us</translation>
    </message>
    <message>
        <source>No OverrideCH functions available</source>
        <translation>Brak dostępnych funkcji OverrideCH</translation>
    </message>
    <message>
        <source>Possibility to enable FAI MODE (no telemetry) at field</source>
        <translation>Możliwość włączenia TRYBU FAI (bez telemetrii) na lotnisku</translation>
    </message>
    <message>
        <source>FAI MODE (no telemetry) always enabled</source>
        <translation>TRYB FAI (bez telemetrii) zawsze włączony</translation>
    </message>
    <message>
        <source>Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold after Jan 1st, 2015</source>
        <translation>Usuwa obsługę protokołu FrSky D8, który nie jest dopuszczony w UE w radiach sprzedanych po 1 stycznia 2015</translation>
    </message>
    <message>
        <source>Enable non certified firmwares</source>
        <translation>Włącz niecertyfikowane firmware</translation>
    </message>
    <message>
        <source>Support for the DIY-Multiprotocol-TX-Module</source>
        <translation>Obsługa modułu DIY-Multiprotocol-TX-Module</translation>
    </message>
    <message>
        <source>Disable HELI menu and cyclic mix support</source>
        <translation>Wyłącz menu HELI i obsługę miksera cyklicznego</translation>
    </message>
    <message>
        <source>Disable Global variables</source>
        <translation>Wyłącz zmienne globalne</translation>
    </message>
    <message>
        <source>Enable Lua custom scripts screen</source>
        <translation>Włącz ekran własnych skryptów Lua</translation>
    </message>
    <message>
        <source>Enable Lua compiler</source>
        <translation>Włącz kompilator Lua</translation>
    </message>
    <message>
        <source>Use alternative SQT5 font</source>
        <translation>Użyj alternatywnej czcionki SQT5</translation>
    </message>
    <message>
        <source>ST7565P LCD or compatible</source>
        <translation>LCD ST7565P lub zgodny</translation>
    </message>
    <message>
        <source>ST7565R LCD or compatible</source>
        <translation>LCD ST7565R lub zgodny</translation>
    </message>
    <message>
        <source>ERC12864FSF LCD</source>
        <translation>LCD ERC12864FSF</translation>
    </message>
    <message>
        <source>ST7920 LCD</source>
        <translation>LCD ST7920</translation>
    </message>
    <message>
        <source>KS108 LCD</source>
        <translation>LCD KS108</translation>
    </message>
    <message>
        <source>WTV20 voice module</source>
        <translation>Moduł głosowy WTV20</translation>
    </message>
    <message>
        <source>JQ6500 voice module</source>
        <translation>Moduł głosowy JQ6500</translation>
    </message>
    <message>
        <source>Support for PPM internal module hack</source>
        <translation>Obsługa przeróbki wewnętrznego modułu PPM</translation>
    </message>
    <message>
        <source>Disable RAS (SWR)</source>
        <translation>Wyłącz RAS (SWR)</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with haptic mode</source>
        <translation>Używane, jeśli radio zmodyfikowano o wibracje</translation>
    </message>
    <message>
        <source>Confirmation before radio shutdown</source>
        <translation>Potwierdzenie przed wyłączeniem radia</translation>
    </message>
    <message>
        <source>Horus gimbals installed (Hall sensors)</source>
        <translation>Zainstalowane drążki Horus (czujniki Halla)</translation>
    </message>
    <message>
        <source>Use ONLY with first DEV pcb version</source>
        <translation>Używać TYLKO z pierwszą wersją płytki DEV</translation>
    </message>
    <message>
        <source>Enable heli menu and cyclic mix support</source>
        <translation>Włącz menu HELI i obsługę miksera cyklicznego</translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation>Zmienne globalne</translation>
    </message>
    <message>
        <source>Pots use in menus navigation</source>
        <translation>Potencjometry używane do nawigacji w menu</translation>
    </message>
    <message>
        <source>Rotary Encoder use in menus navigation</source>
        <translation>Enkoder obrotowy używany do nawigacji w menu</translation>
    </message>
    <message>
        <source>In model setup menus automatically set source by moving the control</source>
        <translation>W menu ustawień modelu automatycznie ustawiaj źródło przez poruszenie elementem sterującym</translation>
    </message>
    <message>
        <source>In model setup menus automatically set switch by moving the control</source>
        <translation>W menu ustawień modelu automatycznie ustawiaj przełącznik przez poruszenie elementem sterującym</translation>
    </message>
    <message>
        <source>Enable resetting values by pressing up and down at the same time</source>
        <translation>Włącz resetowanie wartości przez jednoczesne naciśnięcie góra i dół</translation>
    </message>
    <message>
        <source>No graphical check boxes and sliders</source>
        <translation>Bez graficznych pól wyboru i suwaków</translation>
    </message>
    <message>
        <source>Battery graph</source>
        <translation>Wykres baterii</translation>
    </message>
    <message>
        <source>Don&apos;t use bold font for highlighting active items</source>
        <translation>Nie używaj pogrubionej czcionki do wyróżniania aktywnych elementów</translation>
    </message>
    <message>
        <source>Support for frsky telemetry mod</source>
        <translation>Obsługa przeróbki telemetrii frsky</translation>
    </message>
    <message>
        <source>Support for telemetry easy board</source>
        <translation>Obsługa płytki telemetrii easy board</translation>
    </message>
    <message>
        <source>Support for jeti telemetry mod</source>
        <translation>Obsługa przeróbki telemetrii jeti</translation>
    </message>
    <message>
        <source>Support for receiving ardupilot data</source>
        <translation>Obsługa odbioru danych ardupilot</translation>
    </message>
    <message>
        <source>Support for receiving NMEA data</source>
        <translation>Obsługa odbioru danych NMEA</translation>
    </message>
    <message>
        <source>Support for MAVLINK devices</source>
        <translation>Obsługa urządzeń MAVLINK</translation>
    </message>
    <message>
        <source>Enable TEMPLATES menu</source>
        <translation>Włącz menu SZABLONY</translation>
    </message>
    <message>
        <source>No splash screen</source>
        <translation>Bez ekranu powitalnego</translation>
    </message>
    <message>
        <source>No flight modes</source>
        <translation>Bez trybów lotu</translation>
    </message>
    <message>
        <source>Disable curves menus</source>
        <translation>Wyłącz menu krzywych</translation>
    </message>
    <message>
        <source>Support for radio modified with regular speaker</source>
        <translation>Obsługa radia zmodyfikowanego o zwykły głośnik</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with voice mode</source>
        <translation>Używane, jeśli radio zmodyfikowano o tryb głosowy</translation>
    </message>
    <message>
        <source>Support for DSM2 modules</source>
        <translation>Obsługa modułów DSM2</translation>
    </message>
    <message>
        <source>Support for DSM2 modules using ppm instead of true serial</source>
        <translation>Obsługa modułów DSM2 z użyciem ppm zamiast prawdziwego portu szeregowego</translation>
    </message>
    <message>
        <source>PPM center adjustment in limits</source>
        <translation>Regulacja środka PPM w limitach</translation>
    </message>
    <message>
        <source>Symetrical Limits</source>
        <translation>Symetryczne limity</translation>
    </message>
    <message>
        <source>SmartieParts 2.2 Backlight support</source>
        <translation>Obsługa podświetlenia SmartieParts 2.2</translation>
    </message>
    <message>
        <source>Enable the throttle trace in Statistics</source>
        <translation>Włącz ślad gazu w statystykach</translation>
    </message>
    <message>
        <source>EEprom write Progress bar</source>
        <translation>Pasek postępu zapisu EEprom</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>Jednostki imperialne</translation>
    </message>
    <message>
        <source>No Winged Shadow How High support</source>
        <translation>Bez obsługi Winged Shadow How High</translation>
    </message>
    <message>
        <source>No vario support</source>
        <translation>Bez obsługi wariometru</translation>
    </message>
    <message>
        <source>No GPS support</source>
        <translation>Bez obsługi GPS</translation>
    </message>
    <message>
        <source>No gauges in the custom telemetry screen</source>
        <translation>Bez wskaźników na własnym ekranie telemetrii</translation>
    </message>
    <message>
        <source>Allow compensating for offset errors in FrSky FAS current sensors</source>
        <translation>Pozwól kompensować błędy przesunięcia czujników prądu FrSky FAS</translation>
    </message>
    <message>
        <source>Add support for reversing stick inputs (e.g. needed for FrSky gimbals)</source>
        <translation>Dodaj obsługę odwracania wejść drążków (np. potrzebne dla drążków FrSky)</translation>
    </message>
    <message>
        <source>Support for SD memory card</source>
        <translation>Obsługa karty pamięci SD</translation>
    </message>
    <message>
        <source>Support of FrSky PXX protocol</source>
        <translation>Obsługa protokołu FrSky PXX</translation>
    </message>
    <message>
        <source>Power management by soft-off circuitry</source>
        <translation>Zarządzanie zasilaniem przez układ miękkiego wyłączania</translation>
    </message>
    <message>
        <source>Haptic module installed</source>
        <translation>Zainstalowany moduł wibracji</translation>
    </message>
    <message>
        <source>Enable HELI menu and cyclic mix support</source>
        <translation>Włącz menu HELI i obsługę miksera cyklicznego</translation>
    </message>
    <message>
        <source>EEprom write progress bar</source>
        <translation>Pasek postępu zapisu EEprom</translation>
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
        <translation>Turnigy 9XR z układem m128</translation>
    </message>
    <message>
        <source>Turnigy 9XR</source>
        <translation>Turnigy 9XR</translation>
    </message>
    <message>
        <source>9X with stock board</source>
        <translation>9X z fabryczną płytką</translation>
    </message>
    <message>
        <source>9X with stock board and m128 chip</source>
        <translation>9X z fabryczną płytką i układem m128</translation>
    </message>
    <message>
        <source>9X with AR9X board</source>
        <translation>9X z płytką AR9X</translation>
    </message>
    <message>
        <source>9X with Sky9x board</source>
        <translation>9X z płytką Sky9x</translation>
    </message>
    <message>
        <source>9X with Torvek9x board</source>
        <translation>9X z płytką Torvek9x</translation>
    </message>
    <message>
        <source>DIY MEGA2560 radio</source>
        <translation>Radio DIY MEGA2560</translation>
    </message>
</context>
<context>
    <name>FirmwareInterface</name>
    <message>
        <source>File %1 is too large: %2 bytes, a firmware image has at most %3</source>
        <translation>Plik %1 jest za duży: %2 bajtów, obraz firmware ma najwyżej %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Nie można otworzyć pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Błąd zapisu pliku %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is not a valid firmware file</source>
        <translation>%1 nie jest prawidłowym plikiem firmware</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Brak interfejsu obrazu radia dla bieżącego radia</translation>
    </message>
    <message>
        <source>Cannot convert the radio data from %1 to %2</source>
        <translation>Nie można przekonwertować danych radia z %1 do %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>Nie można zapisać EEPROM</translation>
    </message>
</context>
<context>
    <name>FirmwarePreferencesDialog</name>
    <message>
        <source>Downloads</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>FwType</source>
        <translation>Typ FW</translation>
    </message>
    <message>
        <source>Latest Download</source>
        <translation>Ostatnie pobranie</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Download firmware</source>
        <translation>Pobierz firmware</translation>
    </message>
    <message>
        <source>Download SD contents</source>
        <translation>Pobierz zawartość karty SD</translation>
    </message>
</context>
<context>
    <name>FlapsPage</name>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Tak, sterowane jednym kanałem</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Tak, sterowane dwoma kanałami</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Flap Channel:</source>
        <translation>&lt;br&gt;Pierwszy kanał klap:</translation>
    </message>
    <message>
        <source>Second Flap Channel:</source>
        <translation>Drugi kanał klap:</translation>
    </message>
</context>
<context>
    <name>FlashEEpromDialog</name>
    <message>
        <source>Current profile: %1</source>
        <translation>Bieżący profil: %1</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Zapisz modele i ustawienia do radia</translation>
    </message>
    <message>
        <source>Current Profile</source>
        <translation>Bieżący profil</translation>
    </message>
    <message>
        <source>Check Firmware compatibility</source>
        <translation>Sprawdź zgodność firmware</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Pozwala Plindrake zapisywać do starszej wersji firmware</translation>
    </message>
    <message>
        <source>Backup before Write</source>
        <translation>Kopia zapasowa przed zapisem</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saves a dated copy of your eeprom to the backup folder you specified in the Plindrake settings before writing the current model to the radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Przed zapisem bieżącego modelu do radia zapisuje datowaną kopię eeprom w folderze kopii zapasowych wskazanym w ustawieniach Plindrake.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch calibration setting from profile</source>
        <translation>Uzupełnij ustawienia kalibracji z profilu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify calibration parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zmień parametry kalibracji, używając ustawień z bieżącego profilu&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch HW settings from profile</source>
        <translation>Uzupełnij ustawienia sprzętu z profilu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify HW parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zmień parametry sprzętu, używając ustawień z bieżącego profilu&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Choose Radio Backup file</source>
        <translation>Wybierz plik kopii zapasowej radia</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Wrong radio calibration data in profile, Settings not patched</source>
        <translation>Błędne dane kalibracji radia w profilu, ustawień nie uzupełniono</translation>
    </message>
    <message>
        <source>Wrong radio setting data in profile, Settings not patched</source>
        <translation>Błędne dane ustawień radia w profilu, ustawień nie uzupełniono</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nie można zapisać pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Błąd zapisu pliku %1:
%2.</translation>
    </message>
    <message>
        <source>The radio firmware belongs to another product family, check file and preferences!</source>
        <translation>Firmware radia należy do innej rodziny produktów, sprawdź plik i preferencje!</translation>
    </message>
    <message>
        <source>The radio firmware is outdated, please upgrade!</source>
        <translation>Firmware radia jest przestarzałe, zaktualizuj je!</translation>
    </message>
    <message>
        <source>Cannot check Models and Settings compatibility! Continue anyway?</source>
        <translation>Nie można sprawdzić zgodności modeli i ustawień! Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: nothing was written to the radio.</source>
        <translation>Nie można wykonać kopii zapasowej modeli i ustawień: nic nie zostało zapisane do radia.</translation>
    </message>
</context>
<context>
    <name>FlashFirmwareDialog</name>
    <message>
        <source>Flash Firmware</source>
        <translation>Wgraj firmware</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Wariant</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Use profile start screen</source>
        <translation>Użyj ekranu startowego z profilu</translation>
    </message>
    <message>
        <source>Use firmware start screen</source>
        <translation>Użyj ekranu startowego z firmware</translation>
    </message>
    <message>
        <source>Use library start screen</source>
        <translation>Użyj ekranu startowego z biblioteki</translation>
    </message>
    <message>
        <source>Use another start screen</source>
        <translation>Użyj innego ekranu startowego</translation>
    </message>
    <message>
        <source>Check Hardware compatibility</source>
        <translation>Sprawdź zgodność sprzętu</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Pozwala Plindrake zapisywać do starszej wersji firmware</translation>
    </message>
    <message>
        <source>Backup and restore Models and Settings</source>
        <translation>Kopia zapasowa i przywracanie modeli i ustawień</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Otwórz plik firmware</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>%1 may not be a valid firmware file</source>
        <translation>%1 może nie być prawidłowym plikiem firmware</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Plik firmware jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>There is no start screen image in the firmware file.</source>
        <translation>W pliku firmware nie ma obrazu ekranu startowego.</translation>
    </message>
    <message>
        <source>Profile image %1 is invalid.</source>
        <translation>Obraz profilu %1 jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The library image could not be loaded</source>
        <translation>Nie można wczytać obrazu z biblioteki</translation>
    </message>
    <message>
        <source>Open image file to use as radio start screen</source>
        <translation>Otwórz plik obrazu do użycia jako ekran startowy radia</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Obrazy (%1)</translation>
    </message>
    <message>
        <source>Image could not be loaded from %1</source>
        <translation>Nie można wczytać obrazu z %1</translation>
    </message>
    <message>
        <source>Splash image not found</source>
        <translation>Nie znaleziono obrazu powitalnego</translation>
    </message>
    <message>
        <source>Cannot save customized firmware</source>
        <translation>Nie można zapisać dostosowanego firmware</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Zapisz firmware do radia</translation>
    </message>
    <message>
        <source>Firmware check failed</source>
        <translation>Sprawdzenie firmware nie powiodło się</translation>
    </message>
    <message>
        <source>Could not check firmware from radio</source>
        <translation>Nie można sprawdzić firmware z radia</translation>
    </message>
    <message>
        <source>New firmware is not compatible with the one currently installed!</source>
        <translation>Nowe firmware nie jest zgodne z obecnie zainstalowanym!</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: the firmware was not written.</source>
        <translation>Nie można wykonać kopii zapasowej modeli i ustawień: firmware nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The firmware could not be written.</source>
        <translation>Nie można zapisać firmware.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konwersja nie powiodła się</translation>
    </message>
    <message>
        <source>Cannot convert Models and Settings for use with this firmware, original data will be used</source>
        <translation>Nie można przekonwertować modeli i ustawień do użycia z tym firmware, zostaną użyte oryginalne dane</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Przywracanie nie powiodło się</translation>
    </message>
    <message>
        <source>Could not restore Models and Settings to Radio. The models and settings data file can be found at: %1</source>
        <translation>Nie można przywrócić modeli i ustawień do radia. Plik danych modeli i ustawień znajduje się w: %1</translation>
    </message>
    <message>
        <source>Flashing done</source>
        <translation>Wgrywanie zakończone</translation>
    </message>
    <message>
        <source>The firmware was written, but Models and Settings could not be restored.</source>
        <translation>Firmware zostało zapisane, ale nie można przywrócić modeli i ustawień.</translation>
    </message>
</context>
<context>
    <name>FlashProcess</name>
    <message>
        <source>ie: Kelvra for 9X board or Kelvra for 9XR board</source>
        <translation>np.: Kelvra dla płytki 9X lub Kelvra dla płytki 9XR</translation>
    </message>
    <message>
        <source>ie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 chip</source>
        <translation>np.: Kelvra dla płytki M128 / 9X lub Kelvra dla płytki 9XR z układem M128</translation>
    </message>
    <message>
        <source>ie: Kelvra for Torvek9X  board</source>
        <translation>np.: Kelvra dla płytki Torvek9X</translation>
    </message>
    <message>
        <source>Executable %1 not found</source>
        <translation>Nie znaleziono pliku wykonywalnego %1</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zapisywanie...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Weryfikacja...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Odczyt...</translation>
    </message>
    <message>
        <source>Executable %1 could not be started: %2</source>
        <translation>Nie można uruchomić pliku wykonywalnego %1: %2</translation>
    </message>
    <message>
        <source>FUSES: Low=%1 High=%2 Ext=%3</source>
        <translation>FUSES: Low=%1 High=%2 Ext=%3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please select an appropriate firmware type to program it.</source>
        <translation>Twoje radio używa procesora %1!!!

Wybierz odpowiedni typ firmware, aby je zaprogramować.</translation>
    </message>
    <message>
        <source>
You are currently using:
 %1</source>
        <translation>
Obecnie używasz:
 %1</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please check advanced burn options to set the correct cpu type.</source>
        <translation>Twoje radio używa procesora %1!!!

Sprawdź zaawansowane opcje zapisu, aby ustawić właściwy typ procesora.</translation>
    </message>
    <message>
        <source>Your radio does not seem connected to USB or the driver is not initialized!!!.</source>
        <translation>Radio wydaje się niepodłączone do USB albo sterownik nie jest zainicjowany!!!.</translation>
    </message>
    <message>
        <source>Failed: %1 stopped unexpectedly.</source>
        <translation>Niepowodzenie: program %1 nieoczekiwanie przerwał działanie.</translation>
    </message>
    <message>
        <source>Failed: %1 reported errors.</source>
        <translation>Niepowodzenie: program %1 zgłosił błędy.</translation>
    </message>
    <message>
        <source>Failed: %1 ended with exit code %2.</source>
        <translation>Niepowodzenie: program %1 zakończył działanie z kodem wyjścia %2.</translation>
    </message>
</context>
<context>
    <name>FlightMode</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Wejście płynne</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Wyjście płynne</translation>
    </message>
</context>
<context>
    <name>FlightModeData</name>
    <message>
        <source>FM</source>
        <translation>TL</translation>
    </message>
</context>
<context>
    <name>FlightModePanel</name>
    <message>
        <source>Popup menu available</source>
        <translation>Dostępne menu podręczne</translation>
    </message>
    <message>
        <source>Trim disabled</source>
        <translation>Trym wyłączony</translation>
    </message>
    <message>
        <source>Own Trim</source>
        <translation>Własny trym</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1</source>
        <translation>Użyj trymu z trybu lotu %1</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1 + Own Trim as an offset</source>
        <translation>Użyj trymu z trybu lotu %1 + własny trym jako przesunięcie</translation>
    </message>
    <message>
        <source>Rotary Encoder %1</source>
        <translation>Enkoder obrotowy %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value source</source>
        <translation>Źródło wartości</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Precyzja</translation>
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
        <translation>Okno wyskakujące włączone</translation>
    </message>
    <message>
        <source>GVAR%1</source>
        <translation>ZG%1</translation>
    </message>
    <message>
        <source>0._</source>
        <translation>0._</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear all current Flight Mode properties?</source>
        <translation>Wyczyścić wszystkie właściwości bieżącego trybu lotu?</translation>
    </message>
</context>
<context>
    <name>FlightModesPanel</name>
    <message>
        <source>Flight Mode %1</source>
        <translation>Tryb lotu %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (domyślny)</translation>
    </message>
</context>
<context>
    <name>FlybarSelectionPage</name>
    <message>
        <source>Flybar:</source>
        <translation>Flybar:</translation>
    </message>
    <message>
        <source>Has Flybar</source>
        <translation>Z flybarem</translation>
    </message>
    <message>
        <source>Flybarless</source>
        <translation>Bez flybara</translation>
    </message>
</context>
<context>
    <name>FrSkyAlarmData</name>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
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
        <translation>Resetuj fusebity</translation>
    </message>
    <message>
        <source>Fuses in the AVR tell it how to behave.  Pressing this button sets the fuses to the default parameters needed in the FW. These parameters are different for stock and 4.1 MB, please verify you selected the appropriate processor type in preferences.</source>
        <translation>Fusebity w AVR określają jego zachowanie.  Ten przycisk ustawia fusebity na domyślne parametry wymagane przez FW. Parametry różnią się dla wersji fabrycznej i 4.1 MB, sprawdź, czy w preferencjach wybrano właściwy typ procesora.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OSTRZEŻENIE</translation>
    </message>
    <message>
        <source>Setting fuses can lead to problems and even a total lockout from your controller.  Do this only if you know what you are doing.</source>
        <translation>Ustawianie fusebitów może prowadzić do problemów, a nawet całkowitego zablokowania mikrokontrolera.  Rób to tylko, jeśli wiesz, co robisz.</translation>
    </message>
    <message>
        <source>When in doubt, ask on the project&apos;s discussion forum before you press this button.</source>
        <translation>W razie wątpliwości zapytaj na forum dyskusyjnym projektu, zanim naciśniesz ten przycisk.</translation>
    </message>
    <message>
        <source>If you do get locked out - google lookup for &amp;quot;dealing with Fuse Bricks&amp;quot;.</source>
        <translation>Jeśli kontroler się zablokuje, wyszukaj w Google &amp;quot;dealing with Fuse Bricks&amp;quot;.</translation>
    </message>
    <message>
        <source>Fuses</source>
        <translation>Fusebity</translation>
    </message>
    <message>
        <source>Changing the fuses can mess up your radio.</source>
        <translation>Zmiana fusebitów może zepsuć radio.</translation>
    </message>
    <message>
        <source>Proceed only if you know what you are doing.</source>
        <translation>Kontynuuj tylko, jeśli wiesz, co robisz.</translation>
    </message>
    <message>
        <source>Read Fuses</source>
        <translation>Odczytaj fusebity</translation>
    </message>
    <message>
        <source>Reads the current fuses in the AVR controller.</source>
        <translation>Odczytuje bieżące fusebity mikrokontrolera AVR.</translation>
    </message>
    <message>
        <source>Proper states for AtMega 64 :</source>
        <translation>Prawidłowe stany dla AtMega 64 :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: 0E, 81, FF</source>
        <translation>Fusebit kasowania EEPROM nieustawiony: 0E, 81, FF</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: 0E, 89, FF</source>
        <translation>Fusebit kasowania EEPROM ustawiony: 0E, 89, FF</translation>
    </message>
    <message>
        <source>Proper states for AtMega 2560 :</source>
        <translation>Prawidłowe stany dla AtMega 2560 :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: D7, 11, FC</source>
        <translation>Fusebit kasowania EEPROM nieustawiony: D7, 11, FC</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: D7, 19, FC</source>
        <translation>Fusebit kasowania EEPROM ustawiony: D7, 19, FC</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - PROTECT</source>
        <translation>Resetuj fusebity
EEPROM - OCHRONA</translation>
    </message>
    <message>
        <source>This button also sets the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Ten przycisk ustawia też fusebit &amp;quot;ochrona EEPROM&amp;quot;.</translation>
    </message>
    <message>
        <source>This prevents erasing of the EEPROM when the flash memory is written.</source>
        <translation>Zapobiega to kasowaniu EEPROM przy zapisie pamięci flash.</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - DELETE</source>
        <translation>Resetuj fusebity
EEPROM - KASOWANIE</translation>
    </message>
    <message>
        <source>This button also clears the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Ten przycisk kasuje też fusebit &amp;quot;ochrona EEPROM&amp;quot;.</translation>
    </message>
    <message>
        <source>This causes erasing of the EEPROM when the flash memory is written.</source>
        <translation>Powoduje to kasowanie EEPROM przy zapisie pamięci flash.</translation>
    </message>
    <message>
        <source>Read Fuses from Radio</source>
        <translation>Odczytaj fusebity z radia</translation>
    </message>
    <message>
        <source>Reset Radio Fuses</source>
        <translation>Resetuj fusebity radia</translation>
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
        <translation>0._</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>?.?</source>
        <translation>?.?</translation>
    </message>
    <message>
        <source>GV</source>
        <translation>ZG</translation>
    </message>
    <message>
        <source>Own value</source>
        <translation>Własna wartość</translation>
    </message>
    <message>
        <source>Flight mode %1 value</source>
        <translation>Wartość trybu lotu %1</translation>
    </message>
</context>
<context>
    <name>GeneralEdit</name>
    <message>
        <source>Radio settings</source>
        <translation>Ustawienia radia</translation>
    </message>
    <message>
        <source>General settings used throught the transmitter.
These will be relevant for all models in the same EEPROM.</source>
        <translation>Ustawienia ogólne używane w całym nadajniku.
Dotyczą wszystkich modeli w tym samym EEPROM.</translation>
    </message>
    <message>
        <source>Retrieve calib. and hw settings from profile</source>
        <translation>Pobierz kalibrację i ustawienia sprzętu z profilu</translation>
    </message>
    <message>
        <source>Store calib. and hw settings in selected profile</source>
        <translation>Zapisz kalibrację i ustawienia sprzętu w wybranym profilu</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Funkcje globalne</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Do you want to store calibration in %1 profile&lt;br&gt;overwriting existing calibration?</source>
        <translation>Czy zapisać kalibrację w profilu %1,&lt;br&gt;nadpisując istniejącą kalibrację?</translation>
    </message>
    <message>
        <source>Calibration and HW parameters saved.</source>
        <translation>Zapisano kalibrację i parametry sprzętu.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The profile %1 holds no radio settings.</source>
        <translation>Profil %1 nie zawiera ustawień radia.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Radio Settings</source>
        <translation>Ustawienia radia</translation>
    </message>
    <message>
        <source>is out of the target radio&apos;s range, converted to</source>
        <translation>jest poza zakresem docelowego radia, przekonwertowano na</translation>
    </message>
</context>
<context>
    <name>GeneralSetup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Warnings&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;These will define startup warnings.&lt;/p&gt;&lt;p&gt;Throttle warning - will alert if the throttle is not at idle during startup&lt;/p&gt;&lt;p&gt;Switch warning - will alert if switches are not in their defaul position&lt;/p&gt;&lt;p&gt;Memory warning - will alert if there&apos;s not a lot of memory left&lt;/p&gt;&lt;p&gt;Silent mode warning - will alert you if the beeper is set to quiet (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Ostrzeżenia&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Określają ostrzeżenia przy starcie.&lt;/p&gt;&lt;p&gt;Ostrzeżenie gazu - alarmuje, jeśli gaz nie jest na biegu jałowym przy starcie&lt;/p&gt;&lt;p&gt;Ostrzeżenie przełączników - alarmuje, jeśli przełączniki nie są w położeniu domyślnym&lt;/p&gt;&lt;p&gt;Ostrzeżenie pamięci - alarmuje, jeśli zostało mało pamięci&lt;/p&gt;&lt;p&gt;Ostrzeżenie trybu cichego - alarmuje, jeśli brzęczyk jest ustawiony na cichy (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X-Short</source>
        <translation>B. krótki</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krótki</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Długi</translation>
    </message>
    <message>
        <source>X-Long</source>
        <translation>B. długi</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Cichy</translation>
    </message>
    <message>
        <source>Alarms Only</source>
        <translation>Tylko alarmy</translation>
    </message>
    <message>
        <source>No Keys</source>
        <translation>Bez klawiszy</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Beeper volume

0 - Quiet.  No beeps at all.
1 - No Keys.  Normal beeps but menu keys do not beep.
2 - Normal.
3 - Loud.
4 - Extra loud.</source>
        <translation>Głośność brzęczyka

0 - Cichy.  Żadnych sygnałów.
1 - Bez klawiszy.  Normalne sygnały, ale klawisze menu nie piszczą.
2 - Normalny.
3 - Głośny.
4 - Bardzo głośny.</translation>
    </message>
    <message>
        <source>Beeper Mode</source>
        <translation>Tryb brzęczyka</translation>
    </message>
    <message>
        <source>Beeper Length</source>
        <translation>Długość sygnału</translation>
    </message>
    <message>
        <source>Only Alarms</source>
        <translation>Tylko alarmy</translation>
    </message>
    <message>
        <source>Haptic Mode</source>
        <translation>Tryb wibracji</translation>
    </message>
    <message>
        <source>Haptic Length</source>
        <translation>Długość wibracji</translation>
    </message>
    <message>
        <source>Haptic Strength</source>
        <translation>Siła wibracji</translation>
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
        <translation>Napięcie ostrzegawcze baterii.
Po spadku poniżej tego progu rozlega się ostrzeżenie baterii.

Dopuszczalne wartości: 5v..10v</translation>
    </message>
    <message>
        <source>Battery Warning</source>
        <translation>Ostrzeżenie baterii</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Battery Meter Range</source>
        <translation>Zakres wskaźnika baterii</translation>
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
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Optrex</source>
        <translation>Optrex</translation>
    </message>
    <message>
        <source>LCD Display Type</source>
        <translation>Typ wyświetlacza LCD</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>If not zero will sound beeps if the transmitter has been left without inputs for the specified number of minutes.</source>
        <translation>Jeśli niezerowe, nadajnik wyda sygnały, gdy pozostanie bez żadnych działań przez podaną liczbę minut.</translation>
    </message>
    <message>
        <source>Inactivity Timer</source>
        <translation>Stoper bezczynności</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <translation>Pokazuj ekran powitalny przy starcie</translation>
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
        <translation>Pokazuj ekran powitalny przy starcie</translation>
    </message>
    <message>
        <source>&quot;No Sound&quot; Warning</source>
        <translation>Ostrzeżenie &quot;Bez dźwięku&quot;</translation>
    </message>
    <message>
        <source>Low EEPROM Warning</source>
        <translation>Ostrzeżenie o małej ilości EEPROM</translation>
    </message>
    <message>
        <source>RSSI Poweroff Warning</source>
        <translation>Ostrzeżenie RSSI przy wyłączaniu</translation>
    </message>
    <message>
        <source>4800 Baud</source>
        <translation>4800 bodów</translation>
    </message>
    <message>
        <source>9600 Baud</source>
        <translation>9600 bodów</translation>
    </message>
    <message>
        <source>14400 Baud</source>
        <translation>14400 bodów</translation>
    </message>
    <message>
        <source>19200 Baud</source>
        <translation>19200 bodów</translation>
    </message>
    <message>
        <source>38400 Baud</source>
        <translation>38400 bodów</translation>
    </message>
    <message>
        <source>57600 Baud</source>
        <translation>57600 bodów</translation>
    </message>
    <message>
        <source>76800 Baud</source>
        <translation>76800 bodów</translation>
    </message>
    <message>
        <source>115200 Baud</source>
        <translation>115200 bodów</translation>
    </message>
    <message>
        <source>MAVLink Baud Rate</source>
        <translation>Prędkość transmisji MAVLink</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>Tryb 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>Tryb 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>Tryb 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>Tryb 4 (AIL THR ELE RUD)</translation>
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
        <translation>Wybór trybu:

Tryb 1:
  Lewy drążek:  ster wysokości, ster kierunku
  Prawy drążek:  gaz, lotki

Tryb 2:
  Lewy drążek:  gaz, ster kierunku
  Prawy drążek:  ster wysokości, lotki

Tryb 3:
  Lewy drążek:  ster wysokości, lotki
  Prawy drążek:  gaz, ster kierunku

Tryb 4:
  Lewy drążek:  gaz, lotki
  Prawy drążek:  ster wysokości, ster kierunku

</translation>
    </message>
    <message>
        <source>Stick Mode</source>
        <translation>Tryb drążków</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kolejność kanałów&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Określa kolejność domyślnych mikserów tworzonych w nowym modelu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Domyślna kolejność kanałów</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metryczne</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperialne</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Jednostki miary</translation>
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
        <translation>Współrzędne GPS</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Play Delay (switch mid position)</source>
        <translation>Opóźnienie odtwarzania (przełącznik w środku)</translation>
    </message>
    <message>
        <source>Ask on Connect</source>
        <translation>Pytaj przy podłączeniu</translation>
    </message>
    <message>
        <source>Joystick (HID)</source>
        <translation>Joystick (HID)</translation>
    </message>
    <message>
        <source>USB Mass Storage</source>
        <translation>Pamięć masowa USB</translation>
    </message>
    <message>
        <source>USB Serial (CDC)</source>
        <translation>Port szeregowy USB (CDC)</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>Tryb USB</translation>
    </message>
    <message>
        <source>Beeper</source>
        <translation>Brzęczyk</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Głośnik</translation>
    </message>
    <message>
        <source>BeeperVoice</source>
        <translation>Brzęczyk+głos</translation>
    </message>
    <message>
        <source>SpeakerVoice</source>
        <translation>Głośnik+głos</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>Tryb dźwięku</translation>
    </message>
    <message>
        <source>Speaker Pitch (spkr only)</source>
        <translation>Wysokość tonu głośnika (tylko głośnik)</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Głośność głośnika</translation>
    </message>
    <message>
        <source>Beep volume</source>
        <translation>Głośność sygnałów</translation>
    </message>
    <message>
        <source>Wav volume</source>
        <translation>Głośność wav</translation>
    </message>
    <message>
        <source>Vario volume</source>
        <translation>Głośność wariometru</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Głośność tła</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Vario pitch at zero</source>
        <translation>Ton wariometru przy zerze</translation>
    </message>
    <message>
        <source>Vario pitch at max</source>
        <translation>Ton wariometru przy maksimum</translation>
    </message>
    <message>
        <source>Vario repeat at zero</source>
        <translation>Powtarzanie wariometru przy zerze</translation>
    </message>
    <message>
        <source>This is the switch selectrion for turning on the backlight (if installed).

</source>
        <translation>To jest wybór przełącznika włączającego podświetlenie (jeśli zainstalowane).

</translation>
    </message>
    <message>
        <source>Backlight Switch</source>
        <translation>Przełącznik podświetlenia</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>If this value is not 0, any keypress will turn on the backlight and turn it off after the specified number of seconds.</source>
        <translation>Jeśli ta wartość nie jest 0, każde naciśnięcie klawisza włącza podświetlenie i wyłącza je po podanej liczbie sekund.</translation>
    </message>
    <message>
        <source>Backlight  Auto OFF after</source>
        <translation>Automatyczne wyłączenie podświetlenia po</translation>
    </message>
    <message>
        <source>Backlight flash on alarm</source>
        <translation>Miganie podświetlenia przy alarmie</translation>
    </message>
    <message>
        <source>Backlight Brightness</source>
        <translation>Jasność podświetlenia</translation>
    </message>
    <message>
        <source>Backlight OFF Brightness</source>
        <translation>Jasność przy wyłączonym podświetleniu</translation>
    </message>
    <message>
        <source>Backlight color</source>
        <translation>Kolor podświetlenia</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Kolor 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Kolor 2</translation>
    </message>
    <message>
        <source>RotEnc Navigation</source>
        <translation>Nawigacja enkoderem</translation>
    </message>
    <message>
        <source>Stick reverse</source>
        <translation>Odwrócenie drążków</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working. This function cannot be disabled by the radio.</source>
        <translation>Po włączeniu FAI działać będą tylko czujniki RSSI i RxBt. Tej funkcji nie można wyłączyć w radiu.</translation>
    </message>
    <message>
        <source>FAI Mode</source>
        <translation>Tryb FAI</translation>
    </message>
    <message>
        <source>America</source>
        <translation>Ameryka</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Kod kraju</translation>
    </message>
    <message>
        <source>Adjust RTC</source>
        <translation>Korekta RTC</translation>
    </message>
    <message>
        <source>Automatically adjust the radio&apos;s clock if a GPS is connected to telemetry.</source>
        <translation>Automatycznie koryguj zegar radia, gdy do telemetrii podłączony jest GPS.</translation>
    </message>
    <message>
        <source>Timeshift from UTC</source>
        <translation>Przesunięcie względem UTC</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Język komunikatów głosowych</translation>
    </message>
    <message>
        <source>Readonly Unlock</source>
        <translation>Odblokowanie tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>GeneralSetupPanel</name>
    <message>
        <source>OFF</source>
        <translation>WYŁ</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Drążki</translation>
    </message>
    <message>
        <source>Keys + Sticks</source>
        <translation>Klawisze + drążki</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>angielski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>niderlandzki</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francuski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>włoski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>niemiecki</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>czeski</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>słowacki</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>hiszpański</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugalski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>rosyjski</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>szwedzki</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>węgierski</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>Po włączeniu FAI działać będą tylko czujniki RSSI i RxBt.
Tej funkcji nie można wyłączyć w radiu.
Czy na pewno?</translation>
    </message>
</context>
<context>
    <name>GormFormat</name>
    <message>
        <source>Invalid EEPROM file %1</source>
        <translation>Nieprawidłowy plik EEPROM %1</translation>
    </message>
</context>
<context>
    <name>GyroPage</name>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes, controled by a switch</source>
        <translation>Tak, sterowane przełącznikiem</translation>
    </message>
    <message>
        <source>Yes, controlled by a pot</source>
        <translation>Tak, sterowane potencjometrem</translation>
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
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>ADC Filter</source>
        <translation>Filtr ADC</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Port szeregowy</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ</translation>
    </message>
    <message>
        <source>S-Port Mirror</source>
        <translation>Lustro S-Port</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>SBUS Trainer</source>
        <translation>Trener SBUS</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Battery Offset</source>
        <translation>Przesunięcie baterii</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Current Offset</source>
        <translation>Przesunięcie prądu</translation>
    </message>
    <message>
        <source>PPM %1</source>
        <translation>PPM %1</translation>
    </message>
    <message>
        <source>PPM Multiplier</source>
        <translation>Mnożnik PPM</translation>
    </message>
</context>
<context>
    <name>HardwarePanel</name>
    <message>
        <source>OFF</source>
        <translation>WYŁ</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Pot with detent</source>
        <translation>Potencjometr z zapadką</translation>
    </message>
    <message>
        <source>Multipos switch</source>
        <translation>Przełącznik wielopozycyjny</translation>
    </message>
    <message>
        <source>Pot without detent</source>
        <translation>Potencjometr bez zapadki</translation>
    </message>
    <message>
        <source>Slider with detent</source>
        <translation>Suwak z zapadką</translation>
    </message>
    <message>
        <source>2 Positions Toggle</source>
        <translation>2-pozycyjny chwilowy</translation>
    </message>
    <message>
        <source>2 Positions</source>
        <translation>2-pozycyjny</translation>
    </message>
    <message>
        <source>3 Positions</source>
        <translation>3-pozycyjny</translation>
    </message>
</context>
<context>
    <name>HeliPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Kanał gazu:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Kanał odchylenia (yaw):</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Kanał pochylenia (pitch):</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Kanał przechylenia (roll):</translation>
    </message>
</context>
<context>
    <name>HeliPanel</name>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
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
        <translation>Typ tarczy sterującej</translation>
    </message>
    <message>
        <source>Swash Ring</source>
        <translation>Pierścień tarczy</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Cykl. podłużny</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Cykl. poprzeczny</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Skok ogólny</translation>
    </message>
    <message>
        <source>Invert Elevator</source>
        <translation>Odwróć ster wysokości</translation>
    </message>
    <message>
        <source>Invert Aileron</source>
        <translation>Odwróć lotki</translation>
    </message>
    <message>
        <source>Invert Collective</source>
        <translation>Odwróć skok ogólny</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
</context>
<context>
    <name>HexEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 jest folderem, a nie plikiem</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3</source>
        <translation>Plik %1 jest za duży: %2 bajtów, obraz EEPROM jako tekst HEX ma najwyżej %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Invalid EEPROM File %1</source>
        <translation>Nieprawidłowy plik EEPROM %1</translation>
    </message>
</context>
<context>
    <name>InputLayerConversion</name>
    <message>
        <source>reads its stick through the stick&apos;s rates and expo, now</source>
        <translation>odczytuje swój drążek przez wychylenia i expo drążka, teraz</translation>
    </message>
    <message>
        <source>no room for a line that reads the stick while none of its lines is active</source>
        <translation>brak miejsca na wiersz, który odczytuje drążek, gdy żaden z jego wierszy nie jest aktywny</translation>
    </message>
    <message>
        <source>line added: the input reads its stick while none of its other lines is active</source>
        <translation>wiersz dodany: wejście odczytuje swój drążek, gdy żaden z jego pozostałych wierszy nie jest aktywny</translation>
    </message>
    <message>
        <source>reads the stick through its expo lines, now</source>
        <translation>odczytuje drążek przez jego wiersze expo, teraz</translation>
    </message>
    <message>
        <source>reads the stick without its expo lines (No DR/Expo), now</source>
        <translation>odczytuje drążek bez jego wierszy expo (Bez DR/Expo), teraz</translation>
    </message>
    <message>
        <source>reads the stick itself, now</source>
        <translation>odczytuje bezpośrednio drążek, teraz</translation>
    </message>
    <message>
        <source>becomes an expo line of</source>
        <translation>staje się wierszem expo dla</translation>
    </message>
    <message>
        <source>is not needed, its mixes read the stick itself: line removed</source>
        <translation>nie jest potrzebne, jego miksery odczytują bezpośrednio drążek: wiersz usunięty</translation>
    </message>
    <message>
        <source>the stick&apos;s expo lines hold another input already: line removed</source>
        <translation>wiersze expo drążka zawierają już inne wejście: wiersz usunięty</translation>
    </message>
    <message>
        <source>cannot be written as expo lines of one stick: line removed</source>
        <translation>nie można zapisać jako wierszy expo jednego drążka: wiersz usunięty</translation>
    </message>
    <message>
        <source>no room for a line of weight 0: the stick passes on unchanged while none of its expo lines is active</source>
        <translation>brak miejsca na wiersz o wadze 0: drążek przechodzi bez zmian, gdy żaden z jego wierszy expo nie jest aktywny</translation>
    </message>
    <message>
        <source>line added: the stick gives 0 while none of its other expo lines is active</source>
        <translation>wiersz dodany: drążek daje 0, gdy żaden z jego pozostałych wierszy expo nie jest aktywny</translation>
    </message>
</context>
<context>
    <name>InputsPanel</name>
    <message>
        <source>Clear All Inputs</source>
        <translation>Wyczyść wszystkie wejścia</translation>
    </message>
    <message>
        <source>Delete Selected Inputs?</source>
        <translation>Usunąć zaznaczone wejścia?</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>Clear Inputs?</source>
        <translation>Wyczyścić wejścia?</translation>
    </message>
    <message>
        <source>Really clear all the inputs?</source>
        <translation>Czy na pewno wyczyścić wszystkie wejścia?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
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
        <translation>&amp;Powiel</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
</context>
<context>
    <name>KelvraEepromInterface</name>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Nie można zapisać ustawień radia</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Nie można zapisać modelu %1</translation>
    </message>
    <message>
        <source>Entry too short (%1 bytes)</source>
        <translation>Wpis za krótki (%1 bajtów)</translation>
    </message>
    <message>
        <source>Entry made for another radio</source>
        <translation>Wpis utworzony dla innego radia</translation>
    </message>
    <message>
        <source>Data version %1 is not supported</source>
        <translation>Wersja danych %1 nie jest obsługiwana</translation>
    </message>
    <message>
        <source>Model &quot;%1&quot;</source>
        <translation>Model „%1”</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Model %1</translation>
    </message>
    <message>
        <source>A model without a name</source>
        <translation>Model bez nazwy</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Entry too short for its layout under the firmware variant word %1 (0x%2)</source>
        <translation>Wpis za krótki dla swojego układu przy słowie wariantu firmware %1 (0x%2)</translation>
    </message>
    <message>
        <source>the entry holds %1 bytes, more than the %2 of its layout under the firmware variant word %3 (0x%4): the rest was not read, and a save leaves it out</source>
        <translation>wpis zawiera %1 bajtów, więcej niż %2 jego układu przy słowie wariantu firmware %3 (0x%4): reszta nie została odczytana, a zapis ją pominie</translation>
    </message>
</context>
<context>
    <name>KvrFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 jest folderem, a nie plikiem</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an archive has at most %3</source>
        <translation>Plik %1 jest za duży: %2 bajtów, archiwum ma najwyżej %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Błąd otwierania pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening KVR archive %1</source>
        <translation>Błąd otwierania archiwum KVR %1</translation>
    </message>
    <message>
        <source>Error initializing KVR archive writer</source>
        <translation>Błąd inicjalizacji zapisu archiwum KVR</translation>
    </message>
    <message>
        <source>Error creating KVR archive</source>
        <translation>Błąd tworzenia archiwum KVR</translation>
    </message>
    <message>
        <source>Error creating KVR file %1:
%2.</source>
        <translation>Błąd tworzenia pliku KVR %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Błąd zapisu pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Error adding %1 to KVR archive</source>
        <translation>Błąd dodawania %1 do archiwum KVR</translation>
    </message>
</context>
<context>
    <name>LimitData</name>
    <message>
        <source>INV</source>
        <translation>ODWR</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>NOR</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>KN</translation>
    </message>
</context>
<context>
    <name>LimitsGroup</name>
    <message>
        <source>GV</source>
        <translation>ZG</translation>
    </message>
</context>
<context>
    <name>LineDialog</name>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>Ustaw wszystko</translation>
    </message>
    <message>
        <source>Invert All</source>
        <translation>Odwróć wszystko</translation>
    </message>
    <message>
        <source>GV</source>
        <translation>ZG</translation>
    </message>
</context>
<context>
    <name>LoadWarnings</name>
    <message>
        <source>Models left out, which a save over this file would remove: %1</source>
        <translation>Pominięte modele, które zapis do tego pliku by usunął: %1</translation>
    </message>
    <message>
        <source>Loading %1 gave these warnings:</source>
        <translation>Wczytanie %1 dało te ostrzeżenia:</translation>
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
        <translation>AND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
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
        <translation>Stoper</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Zatrzask</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Zbocze</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>LSW</source>
        <translation>PL</translation>
    </message>
</context>
<context>
    <name>LogicalSwitchesPanel</name>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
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
        <translation>Przełącznik AND</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>(instant)</source>
        <translation>(natychmiast)</translation>
    </message>
    <message>
        <source> (infinite)</source>
        <translation> (nieskończenie)</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Dostępne menu podręczne</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
</context>
<context>
    <name>LogsDialog</name>
    <message>
        <source>Plindrake Log Viewer</source>
        <translation>Przeglądarka dzienników Plindrake</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Open LogFile</source>
        <translation>Otwórz plik dziennika</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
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
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Fly sessions</source>
        <translation>Sesje lotów</translation>
    </message>
    <message>
        <source>Save session CSV</source>
        <translation>Zapisz sesję jako CSV</translation>
    </message>
    <message>
        <source>Select your log file</source>
        <translation>Wybierz plik dziennika</translation>
    </message>
    <message>
        <source>Available fields</source>
        <translation>Dostępne pola</translation>
    </message>
    <message>
        <source>The selected logfile contains %1 invalid lines out of  %2 total lines</source>
        <translation>Wybrany plik dziennika zawiera %1 nieprawidłowych wierszy z %2 wszystkich wierszy</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sesja</translation>
    </message>
    <message>
        <source>sessions</source>
        <translation>sesje</translation>
    </message>
    <message>
        <source>total duration </source>
        <translation>łączny czas </translation>
    </message>
    <message>
        <source>duration </source>
        <translation>czas </translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nie można zapisać pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Error: no GPS data found</source>
        <translation>Błąd: nie znaleziono danych GPS</translation>
    </message>
    <message>
        <source>The column containing GPS coordinates must be named &quot;GPS&quot;.

The columns for altitude &quot;GAlt&quot; and for speed &quot;GSpd&quot; are optional</source>
        <translation>Kolumna ze współrzędnymi GPS musi się nazywać &quot;GPS&quot;.

Kolumny wysokości &quot;GAlt&quot; i prędkości &quot;GSpd&quot; są opcjonalne</translation>
    </message>
    <message>
        <source>Telemetry logs</source>
        <translation>Dzienniki telemetrii</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Czas (hh:mm:ss)</translation>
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
        <translation>Kursor A: %1 m</translation>
    </message>
    <message>
        <source>Cursor B: %1 m</source>
        <translation>Kursor B: %1 m</translation>
    </message>
    <message>
        <source>Time delta: %1</source>
        <translation>Różnica czasu: %1</translation>
    </message>
    <message>
        <source>Climb rate: %1 m/s</source>
        <translation>Prędkość wznoszenia: %1 m/s</translation>
    </message>
    <message>
        <source>Plot Title Change</source>
        <translation>Zmiana tytułu wykresu</translation>
    </message>
    <message>
        <source>New plot title:</source>
        <translation>Nowy tytuł wykresu:</translation>
    </message>
    <message>
        <source>Axis Label Change</source>
        <translation>Zmiana etykiety osi</translation>
    </message>
    <message>
        <source>New axis label:</source>
        <translation>Nowa etykieta osi:</translation>
    </message>
    <message>
        <source>Graph Name Change</source>
        <translation>Zmiana nazwy przebiegu</translation>
    </message>
    <message>
        <source>New graph name:</source>
        <translation>Nowa nazwa przebiegu:</translation>
    </message>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>Nie można otworzyć %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no telemetry log.</source>
        <translation>Plik %1 jest większy niż %2 MB: to nie jest dziennik telemetrii.</translation>
    </message>
    <message>
        <source>Cannot read %1:
%2.</source>
        <translation>Nie można odczytać %1:
%2.</translation>
    </message>
    <message>
        <source>%1 holds no telemetry log: a log&apos;s first line begins with &quot;Date,Time&quot; and at least one record follows it.</source>
        <translation>Plik %1 nie zawiera dziennika telemetrii: pierwszy wiersz dziennika zaczyna się od &quot;Date,Time&quot; i następuje po nim co najmniej jeden rekord.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot load file %1.</source>
        <translation>Nie można wczytać pliku %1.</translation>
    </message>
    <message>
        <source>No model %1 to print.</source>
        <translation>Brak modelu %1 do wydruku.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Plik wczytany</translation>
    </message>
    <message>
        <source>No radio file to print from.</source>
        <translation>Brak pliku radia do wydruku.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Nic nie wydrukowano.</translation>
    </message>
    <message>
        <source>Show this message again at next startup?</source>
        <translation>Pokazać ten komunikat ponownie przy następnym starcie?</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>The classic plindrake9x icon theme</source>
        <translation>Klasyczny motyw ikon plindrake9x</translation>
    </message>
    <message>
        <source>Sorvelt</source>
        <translation>Sorvelt</translation>
    </message>
    <message>
        <source>Yellow round honey sweet icon theme</source>
        <translation>Żółty, okrągły, miodowo słodki motyw ikon</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochromatyczny</translation>
    </message>
    <message>
        <source>A monochrome black icon theme</source>
        <translation>Monochromatyczny czarny motyw ikon</translation>
    </message>
    <message>
        <source>MonoBlue</source>
        <translation>MonoBlue</translation>
    </message>
    <message>
        <source>A monochrome blue icon theme</source>
        <translation>Monochromatyczny niebieski motyw ikon</translation>
    </message>
    <message>
        <source>MonoWhite</source>
        <translation>MonoWhite</translation>
    </message>
    <message>
        <source>A monochrome white icon theme</source>
        <translation>Monochromatyczny biały motyw ikon</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Małe</translation>
    </message>
    <message>
        <source>Use small toolbar icons</source>
        <translation>Użyj małych ikon paska narzędzi</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>Use normal size toolbar icons</source>
        <translation>Użyj ikon paska narzędzi normalnej wielkości</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Duże</translation>
    </message>
    <message>
        <source>Use big toolbar icons</source>
        <translation>Użyj dużych ikon paska narzędzi</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Ogromne</translation>
    </message>
    <message>
        <source>Use huge toolbar icons</source>
        <translation>Użyj ogromnych ikon paska narzędzi</translation>
    </message>
    <message>
        <source>Set Menu Language</source>
        <translation>Ustaw język menu</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Use default system language.</source>
        <translation>Użyj domyślnego języka systemu.</translation>
    </message>
    <message>
        <source>Use %1 language (some translations may not be complete).</source>
        <translation>Użyj języka: %1 (niektóre tłumaczenia mogą być niepełne).</translation>
    </message>
    <message>
        <source>Open Models and Settings file</source>
        <translation>Otwórz plik modeli i ustawień</translation>
    </message>
    <message>
        <source>Synchronize SD</source>
        <translation>Synchronizuj kartę SD</translation>
    </message>
    <message>
        <source>Read Firmware from Radio</source>
        <translation>Odczytaj firmware z radia</translation>
    </message>
    <message>
        <source>Read Models and Settings from Radio</source>
        <translation>Odczytaj modele i ustawienia z radia</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Set Icon Theme</source>
        <translation>Ustaw motyw ikon</translation>
    </message>
    <message>
        <source>Set Icon Size</source>
        <translation>Ustaw rozmiar ikon</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Odczyt/zapis</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2 - Profile: %3</source>
        <translation>Kelvra Plindrake %1 - radio: %2 - profil: %3</translation>
    </message>
    <message>
        <source>Kelvra Home Page: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</source>
        <translation>Strona domowa Kelvra: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Kelvra Plindrake project was originally forked from &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</source>
        <translation>Projekt Kelvra Plindrake powstał pierwotnie jako odgałęzienie &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</translation>
    </message>
    <message>
        <source>If you&apos;ve found this program useful, please support by &lt;a href=&apos;%1&apos;&gt;donating&lt;/a&gt;</source>
        <translation>Jeśli ten program okazał się przydatny, wesprzyj go &lt;a href=&apos;%1&apos;&gt;darowizną&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright The Plindrake developers</source>
        <translation>Copyright programiści Plindrake</translation>
    </message>
    <message>
        <source>About Plindrake</source>
        <translation>O programie Plindrake</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Plik zapisany</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>There are unsaved file changes which you may lose when switching radio types.

Do you wish to continue?</source>
        <translation>Są niezapisane zmiany w plikach, które możesz utracić przy zmianie typu radia.

Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>%2</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>New Radio</source>
        <translation>Nowe radio</translation>
    </message>
    <message>
        <source> - Copy</source>
        <translation> - kopia</translation>
    </message>
    <message>
        <source>Plindrake :: Open files warning</source>
        <translation>Plindrake :: ostrzeżenie o otwartych plikach</translation>
    </message>
    <message>
        <source>Please save or close modified file(s) before deleting the active profile.</source>
        <translation>Zapisz lub zamknij zmienione pliki przed usunięciem aktywnego profilu.</translation>
    </message>
    <message>
        <source>Not possible to remove profile</source>
        <translation>Nie można usunąć profilu</translation>
    </message>
    <message>
        <source>The default profile can not be removed.</source>
        <translation>Nie można usunąć profilu domyślnego.</translation>
    </message>
    <message>
        <source>Confirm Delete Profile</source>
        <translation>Potwierdź usunięcie profilu</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete the &quot;%1&quot; radio profile? There is no way to undo this action!</source>
        <translation>Czy na pewno usunąć profil radia &quot;%1&quot;? Tej czynności nie można cofnąć!</translation>
    </message>
    <message>
        <source>Models and Settings read</source>
        <translation>Odczytano modele i ustawienia</translation>
    </message>
    <message>
        <source>files</source>
        <translation>pliki</translation>
    </message>
    <message>
        <source>Read Radio Firmware to File</source>
        <translation>Odczytaj firmware radia do pliku</translation>
    </message>
    <message>
        <source>This function is not yet implemented</source>
        <translation>Ta funkcja nie jest jeszcze zaimplementowana</translation>
    </message>
    <message>
        <source>Save Radio Backup to File</source>
        <translation>Zapisz kopię zapasową radia do pliku</translation>
    </message>
    <message>
        <source>No local SD structure path configured!</source>
        <translation>Nie skonfigurowano lokalnej ścieżki struktury SD!</translation>
    </message>
    <message>
        <source>No Radio or SD card detected!</source>
        <translation>Nie wykryto radia ani karty SD!</translation>
    </message>
    <message>
        <source> :: Options</source>
        <translation> :: Opcje</translation>
    </message>
    <message>
        <source>Local Folder:</source>
        <translation>Folder lokalny:</translation>
    </message>
    <message>
        <source>Radio Folder:</source>
        <translation>Folder radia:</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to radio folder first</source>
        <translation>%1%2 W obu kierunkach, najpierw do folderu radia</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to local folder first</source>
        <translation>%1%2 W obu kierunkach, najpierw do folderu lokalnego</translation>
    </message>
    <message>
        <source> %1  Only from local folder to radio folder</source>
        <translation> %1  Tylko z folderu lokalnego do folderu radia</translation>
    </message>
    <message>
        <source> %1  Only from radio folder to local folder</source>
        <translation> %1  Tylko z folderu radia do folderu lokalnego</translation>
    </message>
    <message>
        <source>How to handle overwriting files which already exist in the destination folder.</source>
        <translation>Jak postępować z nadpisywaniem plików, które już istnieją w folderze docelowym.</translation>
    </message>
    <message>
        <source>Copy only if newer and different (compare contents)</source>
        <translation>Kopiuj tylko, jeśli nowszy i różny (porównaj zawartość)</translation>
    </message>
    <message>
        <source>Copy only if newer (do not compare contents)</source>
        <translation>Kopiuj tylko, jeśli nowszy (bez porównywania zawartości)</translation>
    </message>
    <message>
        <source>Copy only if different (ignore file time stamps)</source>
        <translation>Kopiuj tylko, jeśli różny (pomiń znaczniki czasu plików)</translation>
    </message>
    <message>
        <source>Always copy (force overwite existing files)</source>
        <translation>Zawsze kopiuj (wymuś nadpisanie istniejących plików)</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Dowolny rozmiar</translation>
    </message>
    <message>
        <source>Skip files larger than this size. Enter zero for unlimited.</source>
        <translation>Pomijaj pliki większe niż ten rozmiar. Wpisz zero, aby nie ograniczać.</translation>
    </message>
    <message>
        <source>Test-run only</source>
        <translation>Tylko próbne uruchomienie</translation>
    </message>
    <message>
        <source>Run as normal but do not actually copy anything. Useful for verifying results before real sync.</source>
        <translation>Działa normalnie, ale niczego nie kopiuje. Przydatne do sprawdzenia wyników przed prawdziwą synchronizacją.</translation>
    </message>
    <message>
        <source>Sync. Direction:</source>
        <translation>Kierunek synchr.:</translation>
    </message>
    <message>
        <source>Existing Files:</source>
        <translation>Istniejące pliki:</translation>
    </message>
    <message>
        <source>Max. File Size:</source>
        <translation>Maks. rozmiar pliku:</translation>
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
        <translation>Folder źródłowy i docelowy są takie same!</translation>
    </message>
    <message>
        <source>One of the source and destination folders lies inside the other!</source>
        <translation>Jeden z folderów, źródłowy lub docelowy, leży wewnątrz drugiego!</translation>
    </message>
    <message>
        <source>Source folder not found: %1</source>
        <translation>Nie znaleziono folderu źródłowego: %1</translation>
    </message>
    <message>
        <source>Destination folder not found: %1</source>
        <translation>Nie znaleziono folderu docelowego: %1</translation>
    </message>
    <message>
        <source> :: Error</source>
        <translation> :: Błąd</translation>
    </message>
    <message>
        <source> :: Progress</source>
        <translation> :: Postęp</translation>
    </message>
    <message>
        <source>Unknown server failure, try later</source>
        <translation>Nieznany błąd serwera, spróbuj później</translation>
    </message>
    <message>
        <source>Not enough flash available on this board for all the selected options</source>
        <translation>Za mało pamięci flash na tej płytce dla wszystkich wybranych opcji</translation>
    </message>
    <message>
        <source>Compilation server temporary failure, try later</source>
        <translation>Chwilowa awaria serwera kompilacji, spróbuj później</translation>
    </message>
    <message>
        <source>Compilation server too busy, try later</source>
        <translation>Serwer kompilacji jest zbyt obciążony, spróbuj później</translation>
    </message>
    <message>
        <source>Compilation error</source>
        <translation>Błąd kompilacji</translation>
    </message>
    <message>
        <source>Invalid firmware</source>
        <translation>Nieprawidłowe firmware</translation>
    </message>
    <message>
        <source>Invalid board</source>
        <translation>Nieprawidłowa płytka</translation>
    </message>
    <message>
        <source>Invalid language</source>
        <translation>Nieprawidłowy język</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>New release available</source>
        <translation>Dostępne nowe wydanie</translation>
    </message>
    <message>
        <source>A new release of Plindrake is available, please check the &lt;a href=&apos;%1&apos;&gt;Kelvra website!&lt;/a&gt;</source>
        <translation>Dostępne jest nowe wydanie Plindrake, zajrzyj na &lt;a href=&apos;%1&apos;&gt;stronę Kelvra!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No updates available at this time.</source>
        <translation>Obecnie brak dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source>Firmware %1 does not seem to have ever been downloaded.
Version %2 is available.
Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Wygląda na to, że firmware %1 nigdy nie zostało pobrane.
Dostępna jest wersja %2.
Czy chcesz ją teraz pobrać?

Zalecamy przejrzenie informacji o wydaniu przyciskiem poniżej, aby poznać zmiany, które mogą być dla ciebie ważne.</translation>
    </message>
    <message>
        <source>A new version of %1 firmware is available:
  - current is %2
  - newer is %3

Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Dostępna jest nowa wersja firmware %1:
  - obecna to %2
  - nowsza to %3

Czy chcesz ją teraz pobrać?

Zalecamy przejrzenie informacji o wydaniu przyciskiem poniżej, aby poznać zmiany, które mogą być dla ciebie ważne.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Informacje o wydaniu</translation>
    </message>
    <message>
        <source>Do you want to download version %1 now ?</source>
        <translation>Czy chcesz teraz pobrać wersję %1?</translation>
    </message>
    <message>
        <source>Ignore this version %1?</source>
        <translation>Ignorować wersję %1?</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Nie można sprawdzić aktualizacji.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>The downloaded file %1 is not a valid firmware image.</source>
        <translation>Pobrany plik %1 nie jest prawidłowym obrazem firmware.</translation>
    </message>
    <message>
        <source>The downloaded firmware (%1) is not made for this radio (%2).</source>
        <translation>Pobrane firmware (%1) nie jest przeznaczone dla tego radia (%2).</translation>
    </message>
    <message>
        <source>The downloaded firmware does not fit into the flash memory of this radio.</source>
        <translation>Pobrane firmware nie mieści się w pamięci flash tego radia.</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Błąd otwierania pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Do you want to write the firmware to the radio now ?</source>
        <translation>Czy chcesz teraz zapisać firmware do radia?</translation>
    </message>
    <message>
        <source>Would you like to launch the installer?</source>
        <translation>Czy uruchomić instalator?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Create a new Models and Settings file</source>
        <translation>Utwórz nowy plik modeli i ustawień</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save Models and Settings file</source>
        <translation>Zapisz plik modeli i ustawień</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close Models and Settings file</source>
        <translation>Zamknij plik modeli i ustawień</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Zakończ aplikację</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>View Log File...</source>
        <translation>Pokaż plik dziennika...</translation>
    </message>
    <message>
        <source>Open and view log file</source>
        <translation>Otwórz i wyświetl plik dziennika</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Edytuj ustawienia</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Pobierz...</translation>
    </message>
    <message>
        <source>Download firmware and voice files</source>
        <translation>Pobierz firmware i pliki głosowe</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Compare Models...</source>
        <translation>Porównaj modele...</translation>
    </message>
    <message>
        <source>Compare models</source>
        <translation>Porównaj modele</translation>
    </message>
    <message>
        <source>SD card synchronization</source>
        <translation>Synchronizacja karty SD</translation>
    </message>
    <message>
        <source>Edit Radio Splash Image...</source>
        <translation>Edytuj ekran powitalny radia...</translation>
    </message>
    <message>
        <source>Edit the splash image of your Radio</source>
        <translation>Edytuj obraz ekranu powitalnego radia</translation>
    </message>
    <message>
        <source>List programmers...</source>
        <translation>Lista programatorów...</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Pokaż dostępne programatory</translation>
    </message>
    <message>
        <source>Fuses...</source>
        <translation>Fusebity...</translation>
    </message>
    <message>
        <source>Show fuses dialog</source>
        <translation>Pokaż okno fusebitów</translation>
    </message>
    <message>
        <source>Read firmware from Radio</source>
        <translation>Odczytaj firmware z radia</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Zapisz firmware do radia</translation>
    </message>
    <message>
        <source>Write firmware to Radio</source>
        <translation>Zapisz firmware do radia</translation>
    </message>
    <message>
        <source>Write Models and Settings To Radio</source>
        <translation>Zapisz modele i ustawienia do radia</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Zapisz modele i ustawienia do radia</translation>
    </message>
    <message>
        <source>Read Models and Settings From Radio</source>
        <translation>Odczytaj modele i ustawienia z radia</translation>
    </message>
    <message>
        <source>Configure Communications...</source>
        <translation>Konfiguruj komunikację...</translation>
    </message>
    <message>
        <source>Configure software for communicating with the Radio</source>
        <translation>Skonfiguruj oprogramowanie do komunikacji z radiem</translation>
    </message>
    <message>
        <source>Write Backup to Radio</source>
        <translation>Zapisz kopię zapasową do radia</translation>
    </message>
    <message>
        <source>Write Backup from file to Radio</source>
        <translation>Zapisz kopię zapasową z pliku do radia</translation>
    </message>
    <message>
        <source>Backup Radio to File</source>
        <translation>Kopia zapasowa radia do pliku</translation>
    </message>
    <message>
        <source>Save a complete backup file of all settings and model data in the Radio</source>
        <translation>Zapisz pełną kopię zapasową wszystkich ustawień i danych modeli z radia</translation>
    </message>
    <message>
        <source>Add Radio Profile</source>
        <translation>Dodaj profil radia</translation>
    </message>
    <message>
        <source>Create a new Radio Settings Profile</source>
        <translation>Utwórz nowy profil ustawień radia</translation>
    </message>
    <message>
        <source>Copy Current Radio Profile</source>
        <translation>Kopiuj bieżący profil radia</translation>
    </message>
    <message>
        <source>Duplicate current Radio Settings Profile</source>
        <translation>Powiel bieżący profil ustawień radia</translation>
    </message>
    <message>
        <source>Delete Current Radio Profile...</source>
        <translation>Usuń bieżący profil radia...</translation>
    </message>
    <message>
        <source>Delete the current Radio Settings Profile</source>
        <translation>Usuń bieżący profil ustawień radia</translation>
    </message>
    <message>
        <source>Tabbed Windows</source>
        <translation>Okna w kartach</translation>
    </message>
    <message>
        <source>Use tabs to arrange open windows.</source>
        <translation>Użyj kart do rozmieszczenia otwartych okien.</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Okna sąsiadująco</translation>
    </message>
    <message>
        <source>Arrange open windows across all the available space.</source>
        <translation>Rozmieść otwarte okna na całej dostępnej przestrzeni.</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Okna kaskadowo</translation>
    </message>
    <message>
        <source>Arrange all open windows in a stack.</source>
        <translation>Ułóż wszystkie otwarte okna w stos.</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Zamknij wszystkie okna</translation>
    </message>
    <message>
        <source>Closes all open files (prompts to save if necessary.</source>
        <translation>Zamyka wszystkie otwarte pliki (w razie potrzeby pyta o zapisanie).</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Sprawdź aktualizacje...</translation>
    </message>
    <message>
        <source>Check Kelvra and Plindrake updates</source>
        <translation>Sprawdź aktualizacje Kelvra i Plindrake</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Pokaż okno informacji o programie</translation>
    </message>
    <message>
        <source>Manuals and other Documents</source>
        <translation>Instrukcje i inne dokumenty</translation>
    </message>
    <message>
        <source>Open the Kelvra document page in a web browser</source>
        <translation>Otwórz stronę dokumentacji Kelvra w przeglądarce</translation>
    </message>
    <message>
        <source>Release notes...</source>
        <translation>Informacje o wydaniu...</translation>
    </message>
    <message>
        <source>Show release notes</source>
        <translation>Pokaż informacje o wydaniu</translation>
    </message>
    <message>
        <source>Contributors...</source>
        <translation>Współtwórcy...</translation>
    </message>
    <message>
        <source>A tribute to those who have contributed to Kelvra and Plindrake</source>
        <translation>Podziękowanie dla wszystkich, którzy przyczynili się do rozwoju Kelvra i Plindrake</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>List of recently used files</source>
        <translation>Lista ostatnio używanych plików</translation>
    </message>
    <message>
        <source>Radio Profiles</source>
        <translation>Profile radia</translation>
    </message>
    <message>
        <source>Create or Select Radio Profiles</source>
        <translation>Utwórz lub wybierz profile radia</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2</source>
        <translation>Kelvra Plindrake %1 - radio: %2</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>Nie można uruchomić przeglądarki internetowej. Otwórz ten adres w swojej przeglądarce:</translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Copy 3 Models&quot; or &quot;Cut 1 Model&quot; or &quot;Delete 3 Models&quot; action).</comment>
        <extracomment>Model actions of the selection, e.g. &quot;Copy 2 Model(s)&quot;, &quot;Cut 1 Model(s)&quot;, &quot;Delete 3 Model(s)&quot;</extracomment>
        <translation>
            <numerusform>%n model</numerusform>
            <numerusform>%n modele</numerusform>
            <numerusform>%n modeli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Paste 3 Models&quot; or &quot;Insert 1 Model.&quot;</comment>
        <translation>
            <numerusform>%n model</numerusform>
            <numerusform>%n modele</numerusform>
            <numerusform>%n modeli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Category(ies)</source>
        <comment>As in &quot;Delete 3 Categories&quot; or &quot;Delete 1 Category.&quot;</comment>
        <translation>
            <numerusform>%n kategoria</numerusform>
            <numerusform>%n kategorie</numerusform>
            <numerusform>%n kategorii</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nic nie zaznaczono</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Zmień nazwę kategorii</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Edytuj model</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Show Category Actions Toolbar</source>
        <translation>Pokaż pasek narzędzi kategorii</translation>
    </message>
    <message>
        <source>Show Radio Actions Toolbar</source>
        <translation>Pokaż pasek narzędzi radia</translation>
    </message>
    <message>
        <source>Show Model Actions Toolbar</source>
        <translation>Pokaż pasek narzędzi modeli</translation>
    </message>
    <message>
        <source>free bytes</source>
        <translation>wolnych bajtów</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Cannot save %1: its models and settings belong to another radio type (%2) and were not converted. Select a radio profile of that type to save them.</source>
        <translation>Nie można zapisać %1: jego modele i ustawienia należą do innego typu radia (%2) i nie zostały przekonwertowane. Wybierz profil radia tego typu, aby je zapisać.</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>%1 has been modified.
Do you want to save your changes?</source>
        <translation>%1 został zmieniony.
Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected radio type (%1) is not compatible with file %3 (from %2), models and settings need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Obecnie wybrany typ radia (%1) nie jest zgodny z plikiem %3 (z %2), modele i ustawienia wymagają konwersji.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do you wish to continue with the conversion?</source>
        <translation>Czy chcesz kontynuować konwersję?</translation>
    </message>
    <message>
        <source>Choose &lt;i&gt;Apply&lt;/i&gt; to convert the file, or &lt;i&gt;Close&lt;/i&gt; to close it without conversion.</source>
        <translation>Wybierz &lt;i&gt;Zastosuj&lt;/i&gt;, aby przekonwertować plik, lub &lt;i&gt;Zamknij&lt;/i&gt;, aby zamknąć go bez konwersji.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The conversion generated some important messages, please review them below.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Konwersja wygenerowała kilka ważnych komunikatów, przejrzyj je poniżej.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Plindrake :: Conversion Result for %1</source>
        <translation>Plindrake :: wynik konwersji dla %1</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>Nie można znaleźć karty SD radia Horus!</translation>
    </message>
    <message>
        <source>Models and Settings written</source>
        <translation>Zapisano modele i ustawienia</translation>
    </message>
    <message>
        <source>Cannot write temporary file!</source>
        <translation>Nie można zapisać pliku tymczasowego!</translation>
    </message>
    <message>
        <source>Open backup Models and Settings file</source>
        <translation>Otwórz plik kopii zapasowej modeli i ustawień</translation>
    </message>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Nie można znaleźć pliku %1!</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Błąd otwierania pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Error reading file %1:
%2.</source>
        <translation>Błąd odczytu pliku %1:
%2.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nowa kategoria</translation>
    </message>
    <message>
        <source>Category index out of range.</source>
        <translation>Indeks kategorii poza zakresem.</translation>
    </message>
    <message>
        <source>Cannot delete the last category.</source>
        <translation>Nie można usunąć ostatniej kategorii.</translation>
    </message>
    <message>
        <source>This category is not empty!</source>
        <translation>Ta kategoria nie jest pusta!</translation>
    </message>
    <message>
        <source>Cannot insert model, last model in list would be deleted.</source>
        <translation>Nie można wstawić modelu, ostatni model na liście zostałby usunięty.</translation>
    </message>
    <message>
        <source>Cannot add model, could not find an available model slot.</source>
        <translation>Nie można dodać modelu, brak wolnego miejsca na model.</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nowy model</translation>
    </message>
    <message>
        <source>Cannot duplicate model, could not find an available model slot.</source>
        <translation>Nie można powielić modelu, brak wolnego miejsca na model.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected model(s)?</source>
        <translation>
            <numerusform>Usunąć %n zaznaczony model?</numerusform>
            <numerusform>Usunąć %n zaznaczone modele?</numerusform>
            <numerusform>Usunąć %n zaznaczonych modeli?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected category(ies)?</source>
        <translation>
            <numerusform>Usunąć %n zaznaczoną kategorię?</numerusform>
            <numerusform>Usunąć %n zaznaczone kategorie?</numerusform>
            <numerusform>Usunąć %n zaznaczonych kategorii?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot paste model, out of available model slots.</source>
        <translation>Nie można wkleić modelu, brak wolnych miejsc na modele.</translation>
    </message>
    <message>
        <source>You are replacing an existing model, are you sure?</source>
        <translation>Zastępujesz istniejący model, czy na pewno?</translation>
    </message>
    <message>
        <source>Do you want to overwrite radio general settings?</source>
        <translation>Czy chcesz nadpisać ustawienia ogólne radia?</translation>
    </message>
    <message>
        <source>Editing model %1: </source>
        <translation>Edycja modelu %1: </translation>
    </message>
    <message>
        <source>No model %1 in this file.</source>
        <translation>Brak modelu %1 w tym pliku.</translation>
    </message>
    <message>
        <source>Printing is not available in this build.</source>
        <translation>Drukowanie nie jest dostępne w tej wersji.</translation>
    </message>
    <message>
        <source>%1 holds no model backup for this radio.</source>
        <translation>%1 nie zawiera kopii zapasowej modelu dla tego radia.</translation>
    </message>
    <message>
        <source>Cannot load %1:</source>
        <translation>Nie można wczytać %1:</translation>
    </message>
    <message>
        <source>%1 holds models that were left out when it was loaded: %2.
Saving over it removes them from the file. Save anyway?</source>
        <translation>%1 zawiera modele pominięte przy wczytywaniu: %2.
Zapisanie go usunie je z pliku. Zapisać mimo to?</translation>
    </message>
    <message>
        <source>Alt+Shift+E</source>
        <translation>Alt+Shift+E</translation>
    </message>
    <message>
        <source>Edit Radio Settings</source>
        <translation>Edytuj ustawienia radia</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Copy Radio Settings</source>
        <translation>Kopiuj ustawienia radia</translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>Paste Radio Settings</source>
        <translation>Wklej ustawienia radia</translation>
    </message>
    <message>
        <source>Alt+Shift+S</source>
        <translation>Alt+Shift+S</translation>
    </message>
    <message>
        <source>Simulate Radio</source>
        <translation>Symuluj radio</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Dodaj kategorię</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Dodaj model</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Przywróć z kopii zapasowej</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Model Wizard</source>
        <translation>Kreator modelu</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Ustaw jako domyślny</translation>
    </message>
    <message>
        <source>Print Model</source>
        <translation>Drukuj model</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Simulate Model</source>
        <translation>Symuluj model</translation>
    </message>
    <message>
        <source>Duplicate Model</source>
        <translation>Powiel model</translation>
    </message>
    <message>
        <source>Move to Category</source>
        <translation>Przenieś do kategorii</translation>
    </message>
    <message>
        <source>These values cannot be stored for this radio:</source>
        <translation>Tych wartości nie można zapisać dla tego radia:</translation>
    </message>
    <message>
        <source>%1 was saved with these values changed:</source>
        <translation>%1 zapisano z tymi zmienionymi wartościami:</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Lista modeli</translation>
    </message>
    <message>
        <source>does not fit the models of this radio and was left out</source>
        <translation>nie mieści się wśród modeli tego radia i został pominięty</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected firmware (%1) stores the models of file %2 in another layout than the firmware options they were made with, models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Obecnie wybrane firmware (%1) zapisuje modele z pliku %2 w innym układzie niż opcje firmware, z którymi zostały utworzone, modele wymagają konwersji.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not kept: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nie zachowano: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Added with default values: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dodano z wartościami domyślnymi: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made for another radio type (%1); currently selected radio type (%2) needs them converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Modele w schowku zostały utworzone dla innego typu radia (%1); obecnie wybrany typ radia (%2) wymaga ich konwersji.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made with firmware options that store them in another layout than currently selected firmware (%1), models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Modele w schowku zostały utworzone z opcjami firmware, które zapisują je w innym układzie niż obecnie wybrane firmware (%1), modele wymagają konwersji.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save anyway? Each of them is then written as the radio&apos;s encoding gives it: a switch without a code is written OFF, a function without a code is written disabled, a mix or input line whose source has no code is kept with the source MAX and switch OFF.</source>
        <translation>Zapisać mimo to? Każda z nich zostanie wtedy zapisana tak, jak wynika z kodowania radia: przełącznik bez kodu zostanie zapisany jako WYŁ, funkcja bez kodu zostanie zapisana jako wyłączona, a wiersz miksera lub wejścia, którego źródło nie ma kodu, zostanie zachowany ze źródłem MAX i przełącznikiem WYŁ.</translation>
    </message>
</context>
<context>
    <name>MixData</name>
    <message>
        <source>MIX</source>
        <translation>MIK</translation>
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
        <translation>CEL -&gt; %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>The source for the mixer</source>
        <translation>Źródło dla miksera</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Uwzględnij trym</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Include DR/Expo</source>
        <translation>Uwzględnij DR/Expo</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Tryby lotu</translation>
    </message>
    <message>
        <source>Click to access popup menu</source>
        <translation>Kliknij, aby otworzyć menu podręczne</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ</translation>
    </message>
    <message>
        <source>1 Beep</source>
        <translation>1 sygnał</translation>
    </message>
    <message>
        <source>2 Beep</source>
        <translation>2 sygnały</translation>
    </message>
    <message>
        <source>3 Beep</source>
        <translation>3 sygnały</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation>Multipleks</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>DODAJ</translation>
    </message>
    <message>
        <source>MULTIPLY</source>
        <translation>MNÓŻ</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>ZASTĄP</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Spowolnienie</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>The curve used by the mix</source>
        <translation>Krzywa używana przez mikser</translation>
    </message>
    <message>
        <source>Switch used by the mix.
If blank, the mix is considered to be &quot;ON&quot; all the time.</source>
        <translation>Przełącznik używany przez mikser.
Jeśli jest pusty, mikser jest uważany za stale &quot;WŁ&quot;.</translation>
    </message>
    <message>
        <source>Mixer warning.
Setting this value will cause a beep to be emmitted when this value is active.</source>
        <translation>Ostrzeżenie miksera.
Ustawienie tej wartości powoduje sygnał dźwiękowy, gdy mikser jest aktywny.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplexer&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How the value of this mix joins the mixes above it on the same channel:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADD&lt;/b&gt;: the value is added to the previous mixes of the channel.&lt;br&gt;&lt;b&gt;MULTIPLY&lt;/b&gt;: the previous mixes of the channel are multiplied by the value.&lt;br&gt;&lt;b&gt;REPLACE&lt;/b&gt;: the value replaces the previous values of the channel.&lt;/p&gt;&lt;p&gt;While the switch of the mix is off, its value is ignored.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multipleks&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Sposób łączenia wartości tego miksera z mikserami powyżej na tym samym kanale:&lt;/p&gt;&lt;p&gt;&lt;b&gt;DODAJ&lt;/b&gt;: wartość jest dodawana do poprzednich mikserów kanału.&lt;br&gt;&lt;b&gt;MNÓŻ&lt;/b&gt;: poprzednie miksery kanału są mnożone przez wartość.&lt;br&gt;&lt;b&gt;ZASTĄP&lt;/b&gt;: wartość zastępuje poprzednie wartości kanału.&lt;/p&gt;&lt;p&gt;Gdy przełącznik miksera jest wyłączony, jego wartość jest pomijana.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Delay ans Slow&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;These values control the speed and delay of the output of the mix.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Slow is not zero then the speed of the mix will be set by the value specified -&amp;gt; the value states the number of seconds it takes to transit from -100 to 100.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Opóźnienie i spowolnienie&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Te wartości określają szybkość i opóźnienie wyjścia miksera.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Jeśli Opóźnienie nie jest zerem, działanie miksera zostanie opóźnione o podaną liczbę sekund.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Jeśli Spowolnienie nie jest zerem, szybkość miksera określa podana wartość -&amp;gt; wartość oznacza liczbę sekund potrzebną na przejście od -100 do 100.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MixersListWidget</name>
    <message>
        <source>Increase font size</source>
        <translation>Zwiększ czcionkę</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>Zmniejsz czcionkę</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Domyślny rozmiar czcionki</translation>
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
        <translation>Wyczyść miksery</translation>
    </message>
    <message>
        <source>Not enough available mixers!</source>
        <translation>Za mało dostępnych mikserów!</translation>
    </message>
    <message>
        <source>Delete Selected Mixes?</source>
        <translation>Usunąć zaznaczone miksery?</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Toggle highlight</source>
        <translation>Przełącz &amp;wyróżnienie</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Clear Mixes?</source>
        <translation>Wyczyścić miksery?</translation>
    </message>
    <message>
        <source>Really clear all the mixes?</source>
        <translation>Czy na pewno wyczyścić wszystkie miksery?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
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
        <translation>&amp;Powiel</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
</context>
<context>
    <name>ModelData</name>
    <message>
        <source>Model: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Źródło gazu</translation>
    </message>
</context>
<context>
    <name>ModelEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Symuluj</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Heli</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>Flight Modes</source>
        <translation>Tryby lotu</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Wejścia</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Miksery</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Krzywe</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Przełączniki logiczne</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Funkcje specjalne</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
</context>
<context>
    <name>ModelPrinter</name>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Prawda</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fałsz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>T</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtów</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Rozszerzone limity</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Pokaż listę kontrolną</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Funkcje globalne</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Rozszerzone</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Wykładnicze</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Bardzo dokładne</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Dokładne</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Zgrubne</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Przy zmianie</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Trim idle only</source>
        <translation>Trym tylko na biegu jałowym</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Odwrócony</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Ster kierunku</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Ster wysokości</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Lotki</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Minute call</source>
        <translation>Zapowiedź minut</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Trwały</translation>
    </message>
    <message>
        <source>Tmr</source>
        <translation>Stp</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Cichy</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Sygnały</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Wibracja</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Manual reset</source>
        <translation>Ręczny reset</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Frame length</source>
        <translation>Długość ramki</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>Opóźnienie PPM</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaryzacja</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Odbiornik</translation>
    </message>
    <message>
        <source>Radio protocol</source>
        <translation>Protokół radiowy</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Wartość opcji</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>Moc wyjściowa RF</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Master/Jack</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Slave/Jack</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Master/moduł SBUS</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Master/moduł CPPM</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Master/SBUS w komorze baterii</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Tryb failsafe</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Trzymaj</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Brak impulsów</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nieustawiony</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>No pulses</source>
        <translation>Brak impulsów</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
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
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>NoTrim</source>
        <translation>BezTrymu</translation>
    </message>
    <message>
        <source>Offset(%1)</source>
        <translation>Przesunięcie(%1)</translation>
    </message>
    <message>
        <source>MULT!</source>
        <translation>MNÓŻ!</translation>
    </message>
    <message>
        <source>No DR/Expo</source>
        <translation>Bez DR/Expo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Spowolnienie</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Ostrzeż</translation>
    </message>
    <message>
        <source>Disabled in all flight modes</source>
        <translation>Wyłączone we wszystkich trybach lotu</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Tryby lotu</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Tryb lotu</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source> missing</source>
        <translation> brak</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Stoper</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Zatrzask</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Zbocze</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>natychmiast</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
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
        <translation>FrSky D (kabel)</translation>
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
        <translation>Cele</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Obliczany</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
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
        <translation>Mnóż</translation>
    </message>
    <message>
        <source>Totalise</source>
        <translation>Sumuj</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cela</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Zużycie</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Najniższa</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Cela %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Najwyższa</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Wzór</translation>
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
        <translation>Instancja</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Czujnik</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Źródła</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Wys</translation>
    </message>
    <message>
        <source>Alt.</source>
        <translation>Wys.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Precyzja</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Łopaty</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Mnożn</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Przełożenie</translation>
    </message>
    <message>
        <source>A/Offset</source>
        <translation>A/Przes.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Trwały</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Dodatni</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>Multi.</source>
        <translation>Mnożn.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Paski</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skrypt</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPage</name>
    <message>
        <source>Model Name:</source>
        <translation>Nazwa modelu:</translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation>Typ modelu:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Samolot</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Wielowirnikowiec</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Śmigłowiec</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Protocol</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>Multi Radio Protocol</source>
        <translation>Protokół radiowy Multi</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>WARNING: Requires non-certified R9M firmware!</source>
        <translation>OSTRZEŻENIE: wymaga niecertyfikowanego firmware R9M!</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nieustawiony</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Trzymaj</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>No Pulses</source>
        <translation>Brak impulsów</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Odbiornik</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Tryb failsafe</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Master/Jack</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Slave/Jack</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Master/moduł SBUS</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Master/moduł CPPM</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Master/SBUS w komorze baterii</translation>
    </message>
    <message>
        <source>Trainer Mode</source>
        <translation>Tryb trenera</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Receiver No.</source>
        <translation>Nr odbiornika</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Ujemny</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Dodatni</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaryzacja</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>Moc wyjściowa RF</translation>
    </message>
    <message>
        <source>WARNING: changing RF Output Power needs RE-BIND</source>
        <translation>OSTRZEŻENIE: zmiana mocy wyjściowej RF wymaga PONOWNEGO BINDOWANIA</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>Opóźnienie PPM</translation>
    </message>
    <message>
        <source>PPM Frame Length</source>
        <translation>Długość ramki PPM</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Wewnętrzny</translation>
    </message>
    <message>
        <source>Ext. + Int.</source>
        <translation>Zewn. + wewn.</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antena</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Wartość opcji</translation>
    </message>
    <message>
        <source>Open Drain</source>
        <translation>Otwarty dren</translation>
    </message>
    <message>
        <source>Push Pull</source>
        <translation>Przeciwsobne</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Typ wyjścia</translation>
    </message>
    <message>
        <source>Bind on startup</source>
        <translation>Bindowanie przy starcie</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Niska moc</translation>
    </message>
    <message>
        <source>Failsafe Positions</source>
        <translation>Pozycje failsafe</translation>
    </message>
    <message>
        <source>Show values in:</source>
        <translation>Pokaż wartości w:</translation>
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
        <translation>200mW - 16CH (bez telemetrii)</translation>
    </message>
    <message>
        <source>500mW - 16CH (no telemetry)</source>
        <translation>500mW - 16CH (bez telemetrii)</translation>
    </message>
    <message>
        <source>100mW - 16CH (no telemetry)</source>
        <translation>100mW - 16CH (bez telemetrii)</translation>
    </message>
    <message>
        <source>RFM</source>
        <translation>RFM</translation>
    </message>
    <message>
        <source>is not available, module turned off</source>
        <translation>jest niedostępny, moduł wyłączony</translation>
    </message>
    <message>
        <source>Trainer Port</source>
        <translation>Port trenera</translation>
    </message>
    <message>
        <source>Radio System</source>
        <translation>System radiowy</translation>
    </message>
    <message>
        <source>Internal Radio System</source>
        <translation>Wewnętrzny system radiowy</translation>
    </message>
    <message>
        <source>External Radio Module</source>
        <translation>Zewnętrzny moduł radiowy</translation>
    </message>
    <message>
        <source>Extra Radio System</source>
        <translation>Dodatkowy system radiowy</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Dodatni</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Ujemny</translation>
    </message>
    <message>
        <source>has no module slot on the target radio, module turned off</source>
        <translation>nie ma gniazda modułu w docelowym radiu, moduł wyłączony</translation>
    </message>
    <message>
        <source>is not available on the target radio, module turned off</source>
        <translation>jest niedostępny w docelowym radiu, moduł wyłączony</translation>
    </message>
</context>
<context>
    <name>ModulePanel</name>
    <message>
        <source>Ext. + Int</source>
        <translation>Zewn. + wewn.</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Zewnętrzny</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Trzymaj</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Brak impulsów</translation>
    </message>
    <message>
        <source>%1 (not available on this radio)</source>
        <translation>%1 (niedostępny w tym radiu)</translation>
    </message>
    <message>
        <source>CH%1-%2 reach beyond the radio&apos;s %3 outputs</source>
        <translation>CH%1-%2 wykraczają poza %3 wyjść radia</translation>
    </message>
</context>
<context>
    <name>MultiModelPrinter</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>EEprom Size</source>
        <translation>Rozmiar EEprom</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Obraz modelu</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Trims</source>
        <translation>Trymy</translation>
    </message>
    <message>
        <source>Center Beep</source>
        <translation>Sygnał środka</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Ostrzeżenia przełączników</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Ostrzeżenia potencjometrów</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Stopery</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Min.call</source>
        <translation>Zapow. min.</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Trwały</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduły</translation>
    </message>
    <message>
        <source>Trainer port</source>
        <translation>Port trenera</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Śmigłowiec</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>Tarcza</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Pierścień</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Cykl. podłużny</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Cykl. poprzeczny</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Skok ogólny</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Tryby lotu</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Tryb lotu</translation>
    </message>
    <message>
        <source>F.In</source>
        <translation>Nar.</translation>
    </message>
    <message>
        <source>F.Out</source>
        <translation>Opad.</translation>
    </message>
    <message>
        <source>Global vars</source>
        <translation>Zmienne glob.</translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation>ZG%1</translation>
    </message>
    <message>
        <source>RE%1</source>
        <translation>RE%1</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Precyzja</translation>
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
        <translation>Okno wyskakujące</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Wejścia</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>Miksery</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>PPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniowa</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Subtrym</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Bezpośrednio</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Krzywe</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Zmienne globalne</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Przełączniki logiczne</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Funkcje specjalne</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>FS%1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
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
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Analogs</source>
        <translation>Analogowe</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>RSSI Alarms</source>
        <translation>Alarmy RSSI</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Krytyczny</translation>
    </message>
    <message>
        <source>Telemetry audio</source>
        <translation>Dźwięki telemetrii</translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation>Wysokościomierz</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Źródło wariometru</translation>
    </message>
    <message>
        <source>Vario limits &gt;</source>
        <translation>Limity wariometru &gt;</translation>
    </message>
    <message>
        <source>Sink max</source>
        <translation>Opadanie maks.</translation>
    </message>
    <message>
        <source>Sink min</source>
        <translation>Opadanie min.</translation>
    </message>
    <message>
        <source>Climb min</source>
        <translation>Wznoszenie min.</translation>
    </message>
    <message>
        <source>Climb max</source>
        <translation>Wznoszenie maks.</translation>
    </message>
    <message>
        <source>Center silent</source>
        <translation>Cisza w środku</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Górny pasek</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Źródło napięcia</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Źródło wysokości</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Serial protocol</source>
        <translation>Protokół szeregowy</translation>
    </message>
    <message>
        <source>FAS offset</source>
        <translation>Przesunięcie FAS</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>Licznik mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>Trwały mAh</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Źródło prądu</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Łopaty</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Telemetry Sensors</source>
        <translation>Czujniki telemetrii</translation>
    </message>
    <message>
        <source>Telemetry Screens</source>
        <translation>Ekrany telemetrii</translation>
    </message>
</context>
<context>
    <name>Multiprotocols</name>
    <message>
        <source>Custom - proto %1)</source>
        <translation>Własny - proto %1)</translation>
    </message>
</context>
<context>
    <name>MultirotorPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Kanał gazu:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Kanał odchylenia (yaw):</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Kanał pochylenia (pitch):</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Kanał przechylenia (roll):</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Throttle Cut</source>
        <translation>Odcięcie gazu</translation>
    </message>
    <message>
        <source>Throttle Timer</source>
        <translation>Stoper gazu</translation>
    </message>
    <message>
        <source>Flight Timer</source>
        <translation>Stoper lotu</translation>
    </message>
</context>
<context>
    <name>Plindrake</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;After saving your settings, we recommend you download the latest firmware for your radio by using the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Witamy w Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Najpierw skonfiguruj początkowy profil radia, wybierając typ radia, język menu i opcje kompilacji.&lt;/p&gt;&lt;p&gt;Warto też przejrzeć pozostałe opcje dostępne w wyświetlonym oknie ustawień.&lt;/p&gt;&lt;p&gt;Po zapisaniu ustawień zalecamy pobranie najnowszego firmware dla radia poleceniem menu &lt;i&gt;Plik -&amp;gt; Pobierz&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Najnowsze wiadomości, aktualizacje i dokumentację znajdziesz na %2. Dziękujemy za wybór Kelvra!&lt;/p&gt;- Zespół Kelvra.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Thank you for upgrading to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is a major upgrade that adds and modifies a lot of things, so please make sure that you read release notes carefully  to learn about the changes, and thoroughly check each of your models for proper function.&lt;/p&gt;&lt;p&gt;Please visit %2 for release notes and other documentation.&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Dziękujemy za aktualizację do Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;To duża aktualizacja, która dodaje i zmienia wiele rzeczy, więc uważnie przeczytaj informacje o wydaniu, aby poznać zmiany, i dokładnie sprawdź działanie każdego modelu.&lt;/p&gt;&lt;p&gt;Informacje o wydaniu i inną dokumentację znajdziesz na %2.&lt;/p&gt;- Zespół Kelvra.</translation>
    </message>
    <message>
        <source>Some text will not be translated until the next time you start Plindrake. Please note that some translations may not be complete.</source>
        <translation>Część tekstów zostanie przetłumaczona dopiero przy następnym uruchomieniu Plindrake. Niektóre tłumaczenia mogą być niepełne.</translation>
    </message>
    <message>
        <source>The new theme will be loaded the next time you start Plindrake.</source>
        <translation>Nowy motyw zostanie wczytany przy następnym uruchomieniu Plindrake.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>pliki</translation>
    </message>
    <message>
        <source>Radio and Models settings</source>
        <translation>Ustawienia radia i modeli</translation>
    </message>
    <message>
        <source>We have found existing settings for Plindrake version: %1.
Do you want to import them?</source>
        <translation>Znaleziono istniejące ustawienia Plindrake w wersji: %1.
Czy chcesz je zaimportować?</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Simulator for this firmware is not yet available</source>
        <translation>Symulator dla tego firmware nie jest jeszcze dostępny</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Nieznany błąd podczas uruchamiania symulatora.</translation>
    </message>
    <message>
        <source>Simulator Error</source>
        <translation>Błąd symulatora</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Błąd wczytywania danych</translation>
    </message>
    <message>
        <source>Error occurred while starting simulator.</source>
        <translation>Wystąpił błąd podczas uruchamiania symulatora.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;This build of Plindrake has no download server, so it cannot download firmware: the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option works only once a download server is set.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Witamy w Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Najpierw skonfiguruj początkowy profil radia, wybierając typ radia, język menu i opcje kompilacji.&lt;/p&gt;&lt;p&gt;Warto też przejrzeć pozostałe opcje dostępne w wyświetlonym oknie ustawień.&lt;/p&gt;&lt;p&gt;Ta wersja Plindrake nie ma serwera pobierania, więc nie może pobrać firmware: polecenie menu &lt;i&gt;Plik -&amp;gt; Pobierz&lt;/i&gt; działa dopiero po ustawieniu serwera pobierania.&lt;/p&gt;&lt;p&gt;Najnowsze wiadomości, aktualizacje i dokumentację znajdziesz na %2. Dziękujemy za wybór Kelvra!&lt;/p&gt;- Zespół Kelvra.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Drukuj do pliku</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Drukuj dokument</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Wybierz wyjściowy plik PDF</translation>
    </message>
    <message>
        <source>No file name to print to.</source>
        <translation>Brak nazwy pliku do wydruku.</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>Pliki PDF(*.pdf);;Pliki ODF (*.odt);;Pliki HTML (*.htm *.html);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>ProfileExchange</name>
    <message>
        <source>Wrong data in profile, radio calibration was not retrieved</source>
        <translation>Błędne dane w profilu, nie pobrano kalibracji radia</translation>
    </message>
    <message>
        <source>Wrong data in profile, Switch/pot config not retrieved</source>
        <translation>Błędne dane w profilu, nie pobrano konfiguracji przełączników/potencjometrów</translation>
    </message>
    <message>
        <source>Wrong data in profile, hw related parameters were not retrieved</source>
        <translation>Błędne dane w profilu, nie pobrano parametrów sprzętu</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ProgressWidget</name>
    <message>
        <source>Show Details</source>
        <translation>Pokaż szczegóły</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Not enough available inputs!</source>
        <translation>Za mało dostępnych wejść!</translation>
    </message>
    <message>
        <source>Cannot open joystick.</source>
        <translation>Nie można otworzyć joysticka.</translation>
    </message>
    <message>
        <source>Calibration not complete, save anyway?</source>
        <translation>Kalibracja niezakończona, zapisać mimo to?</translation>
    </message>
    <message>
        <source>Cannot open joystick, joystick disabled</source>
        <translation>Nie można otworzyć joysticka, joystick wyłączony</translation>
    </message>
    <message>
        <source>Invalid image in library %1</source>
        <translation>Nieprawidłowy obraz w bibliotece %1</translation>
    </message>
    <message>
        <source>No valid image found in library, check your settings</source>
        <translation>W bibliotece nie znaleziono prawidłowego obrazu, sprawdź ustawienia</translation>
    </message>
</context>
<context>
    <name>RadioData</name>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>is beyond the %1 models of the target radio and is dropped</source>
        <translation>wykracza poza %1 modeli docelowego radia i zostaje pominięty</translation>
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
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Pochodzenie</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Komp</translation>
    </message>
    <message>
        <source>Sub-Component</source>
        <translation>Podkomponent</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowe</translation>
    </message>
    <message>
        <source>No radio data to convert.</source>
        <translation>Brak danych radia do konwersji.</translation>
    </message>
    <message>
        <source>is invalid</source>
        <translation>jest nieprawidłowe</translation>
    </message>
    <message>
        <source>converted to</source>
        <translation>przekonwertowano na</translation>
    </message>
    <message>
        <source>verify is</source>
        <translation>sprawdź</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Lp</translation>
    </message>
</context>
<context>
    <name>RadioInterface</name>
    <message>
        <source>The file name %1 cannot be passed to sam-ba.</source>
        <translation>Nazwy pliku %1 nie można przekazać do sam-ba.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nie można zapisać pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>Nie można znaleźć karty SD radia Horus!</translation>
    </message>
    <message>
        <source>No radio data image found on the radio drive.</source>
        <translation>Na dysku radia nie znaleziono obrazu danych radia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;This will reset the fuses of  %1 to the factory settings.&lt;br&gt;Writing fuses can mess up your radio.&lt;br&gt;Do this only if you are sure they are wrong!&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&lt;b&gt;&lt;u&gt;OSTRZEŻENIE!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;To zresetuje fusebity %1 do ustawień fabrycznych.&lt;br&gt;Zapis fusebitów może zepsuć radio.&lt;br&gt;Rób to tylko, jeśli masz pewność, że są błędne!&lt;br&gt;Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>Nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <source>Could not create a temporary file next to %1: %2</source>
        <translation>Nie można utworzyć pliku tymczasowego obok %1: %2</translation>
    </message>
    <message>
        <source>The firmware could not be read from the radio.</source>
        <translation>Nie można odczytać firmware z radia.</translation>
    </message>
    <message>
        <source>Models and Settings could not be read from the radio.</source>
        <translation>Nie można odczytać modeli i ustawień z radia.</translation>
    </message>
    <message>
        <source>Models and Settings could not be written to the radio.</source>
        <translation>Nie można zapisać modeli i ustawień do radia.</translation>
    </message>
</context>
<context>
    <name>RadioKnobWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wartość (wejście): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Dwuklik prawym przyciskiem resetuje do środka.</translation>
    </message>
</context>
<context>
    <name>RadioNotFoundDialog</name>
    <message>
        <source>No Radio Found</source>
        <translation>Nie znaleziono radia</translation>
    </message>
    <message>
        <source>No Radio was found!</source>
        <translation>Nie znaleziono żadnego radia!</translation>
    </message>
    <message>
        <source>Make sure that you hold the lower trim buttons towards the center while you turn it on.</source>
        <translation>Przytrzymaj dolne przyciski trymów w stronę środka podczas włączania radia.</translation>
    </message>
    <message>
        <source>Then connect the USB wire.</source>
        <translation>Następnie podłącz kabel USB.</translation>
    </message>
    <message>
        <source>Note: if you have a Taranis that has not had the firmware upgraded to 2.0 then this version of Plindrake will not work.</source>
        <translation>Uwaga: jeśli masz Taranisa, którego firmware nie zaktualizowano do 2.0, ta wersja Plindrake nie będzie działać.</translation>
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
        <translation>Formularz</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Widok:</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Przełączniki logiczne</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Zmienne globalne</translation>
    </message>
    <message>
        <source>Channel Outputs</source>
        <translation>Wyjścia kanałów</translation>
    </message>
    <message>
        <source>Mix Outputs</source>
        <translation>Wyjścia mikserów</translation>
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
k
a</translation>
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
l
n
e</translation>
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
a
ł
y</translation>
    </message>
    <message>
        <source>M
i
x
e
s</source>
        <translation>M
i
k
s
e
r
y</translation>
    </message>
    <message>
        <source>FM%1</source>
        <translation>TL%1</translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation>ZG%1</translation>
    </message>
</context>
<context>
    <name>RadioSwitchWidget</name>
    <message>
        <source>Latch/unlatch the momentary switch.</source>
        <translation>Zatrzaśnij/zwolnij przełącznik chwilowy.</translation>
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
        <translation>ŹRD</translation>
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
        <translation>Trym RUD w lewo</translation>
    </message>
    <message>
        <source>RudTrim Right</source>
        <translation>Trym RUD w prawo</translation>
    </message>
    <message>
        <source>EleTrim Down</source>
        <translation>Trym ELE w dół</translation>
    </message>
    <message>
        <source>EleTrim Up</source>
        <translation>Trym ELE w górę</translation>
    </message>
    <message>
        <source>ThrTrim Down</source>
        <translation>Trym THR w dół</translation>
    </message>
    <message>
        <source>ThrTrim Up</source>
        <translation>Trym THR w górę</translation>
    </message>
    <message>
        <source>AilTrim Left</source>
        <translation>Trym AIL w lewo</translation>
    </message>
    <message>
        <source>AilTrim Right</source>
        <translation>Trym AIL w prawo</translation>
    </message>
    <message>
        <source>Trim 5 Down</source>
        <translation>Trym 5 w dół</translation>
    </message>
    <message>
        <source>Trim 5 Up</source>
        <translation>Trym 5 w górę</translation>
    </message>
    <message>
        <source>Trim 6 Down</source>
        <translation>Trym 6 w dół</translation>
    </message>
    <message>
        <source>Trim 6 Up</source>
        <translation>Trym 6 w górę</translation>
    </message>
    <message>
        <source>TrmH Left</source>
        <translation>TrmH w lewo</translation>
    </message>
    <message>
        <source>TrmH Right</source>
        <translation>TrmH w prawo</translation>
    </message>
    <message>
        <source>TrmV Down</source>
        <translation>TrmV w dół</translation>
    </message>
    <message>
        <source>TrmV Up</source>
        <translation>TrmV w górę</translation>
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
        <translation>WYŁ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ</translation>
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
        <translation>Raz</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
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
        <translation>To nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesFirmwareDialog</name>
    <message>
        <source>Kelvra Release Notes</source>
        <translation>Informacje o wydaniu Kelvra</translation>
    </message>
</context>
<context>
    <name>RepeatComboBox</name>
    <message>
        <source>Played once, not during startup</source>
        <translation>Odtwarzane raz, nie podczas startu</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>Bez powtarzania</translation>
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
        <translation>Nie można zapisać raportu do %1: nie udało się wygenerować dokumentu.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1:
%2</source>
        <translation>Nie można zapisać raportu do %1:
%2</translation>
    </message>
    <message>
        <source>The printer reported an error; the report may not have been printed.</source>
        <translation>Drukarka zgłosiła błąd; raport mógł nie zostać wydrukowany.</translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation>Raport został zapisany do %1.</translation>
    </message>
</context>
<context>
    <name>RudderPage</name>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>&lt;br&gt;Rudder Channel:</source>
        <translation>&lt;br&gt;Kanał steru kierunku:</translation>
    </message>
</context>
<context>
    <name>SdcardFormat</name>
    <message>
        <source>File %1 is too large: %2 bytes, at most %3 are expected</source>
        <translation>Plik %1 jest za duży: %2 bajtów, oczekiwano najwyżej %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Błąd otwierania pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening file %1 in write mode:
%2.</source>
        <translation>Błąd otwierania pliku %1 w trybie zapisu:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Błąd zapisu pliku %1:
%2.</translation>
    </message>
    <message>
        <source>%1 leads outside the folder %2</source>
        <translation>%1 prowadzi poza folder %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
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
        <translation>godziny</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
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
        <translation>Stoper 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Stoper 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Stoper 3</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Wykładnicze</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Bardzo dokładne</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Dokładne</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Zgrubne</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>On change</source>
        <translation>Przy zmianie</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Obraz modelu</translation>
    </message>
    <message>
        <source>Top LCD Timer</source>
        <translation>Stoper na górnym LCD</translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Źródło gazu</translation>
    </message>
    <message>
        <source>Throttle Trim Idle Only</source>
        <translation>Trym gazu tylko na biegu jałowym</translation>
    </message>
    <message>
        <source>Throttle Warning</source>
        <translation>Ostrzeżenie gazu</translation>
    </message>
    <message>
        <source>Reverse Throttle</source>
        <translation>Odwrócony gaz</translation>
    </message>
    <message>
        <source>Reverse throttle operation.
If this is checked the throttle will be reversed.  Idle will be forward, trim will also be reversed and the throttle warning will be reversed as well.

</source>
        <translation>Odwrócone działanie gazu.
Jeśli zaznaczone, gaz zostanie odwrócony.  Bieg jałowy będzie do przodu, trym również zostanie odwrócony, tak samo jak ostrzeżenie gazu.

</translation>
    </message>
    <message>
        <source>Trim Step</source>
        <translation>Krok trymu</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Rozszerzone limity</translation>
    </message>
    <message>
        <source>Extended Trims</source>
        <translation>Rozszerzone trymy</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Pokaż listę kontrolną</translation>
    </message>
    <message>
        <source>Edit Checklist...</source>
        <translation>Edytuj listę kontrolną...</translation>
    </message>
    <message>
        <source>Trims Display</source>
        <translation>Wyświetlanie trymów</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Funkcje globalne</translation>
    </message>
    <message>
        <source>Center beep</source>
        <translation>Sygnał środka</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Ostrzeżenia</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Ostrzeżenia przełączników</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Ostrzeżenia potencjometrów</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Timer %1</source>
        <translation>Stoper %1</translation>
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
        <translation>Kanał steru wysokości:</translation>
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
        <translation>zrzut_ekranu</translation>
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
        <translation>OSTRZEŻENIE: nie można zainicjować SDL:
%1</translation>
    </message>
    <message>
        <source>ERROR: No simulator libraries available.</source>
        <translation>BŁĄD: brak dostępnych bibliotek symulatora.</translation>
    </message>
    <message>
        <source>ERROR: Couldn&apos;t start simulator, missing radio/profile/data file/folder.
  Profile ID: [%1]; Radio ID: [%2];
Data File: [%3]</source>
        <translation>BŁĄD: nie można uruchomić symulatora, brak radia/profilu/pliku/folderu danych.
  ID profilu: [%1]; ID radia: [%2];
Plik danych: [%3]</translation>
    </message>
    <message>
        <source>ERROR: Radio profile or simulator firmware not found.
Profile ID: [%1]; Radio ID: [%2]</source>
        <translation>BŁĄD: nie znaleziono profilu radia lub firmware symulatora.
ID profilu: [%1]; ID radia: [%2]</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Nieznany błąd podczas uruchamiania symulatora.</translation>
    </message>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Symulator Kelvra</translation>
    </message>
    <message>
        <source>Available profiles:</source>
        <translation>Dostępne profile:</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nazwa: </translation>
    </message>
    <message>
        <source>Available radios:</source>
        <translation>Dostępne radia:</translation>
    </message>
    <message>
        <source>Radio profile ID or Name to use for simulator.</source>
        <translation>ID lub nazwa profilu radia do użycia w symulatorze.</translation>
    </message>
    <message>
        <source>Radio type to simulate (usually defined in profile).</source>
        <translation>Typ radia do symulacji (zwykle określony w profilu).</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use. The default is configured in the chosen Radio Profile.</source>
        <translation>Katalog z obrazem karty SD do użycia. Domyślny jest ustawiony w wybranym profilu radia.</translation>
    </message>
    <message>
        <source>Data source type to use (applicable to Horus only). One of:</source>
        <translation>Typ źródła danych do użycia (dotyczy tylko Horus). Jeden z:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use OR data folder path (for Horus-style radios).
NOTE: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Plik obrazu danych radia (.bin/.eeprom/.kvr) do użycia LUB ścieżka folderu danych (dla radiów typu Horus).
UWAGA: istniejące dane EEPROM niezgodne z wybranym typem radia mogą zostać nadpisane!</translation>
    </message>
    <message>
        <source>Error: Profile ID %1 was not found.</source>
        <translation>Błąd: nie znaleziono profilu o ID %1.</translation>
    </message>
    <message>
        <source>Unrecognized startup data source type: %1</source>
        <translation>Nierozpoznany typ źródła danych startowych: %1</translation>
    </message>
    <message>
        <source>Radio: </source>
        <translation>Radio: </translation>
    </message>
</context>
<context>
    <name>SimulatorMainWindow</name>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Symulator Kelvra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Radio Window</source>
        <translation>Okno radia</translation>
    </message>
    <message>
        <source>Reload...</source>
        <translation>Wczytaj ponownie...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Reload Lua Scripts</source>
        <translation>Wczytaj ponownie skrypty Lua</translation>
    </message>
    <message>
        <source>Reload the Lua environment on the simulated radio.</source>
        <translation>Wczytaj ponownie środowisko Lua w symulowanym radiu.</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Reload Radio Data</source>
        <translation>Wczytaj ponownie dane radia</translation>
    </message>
    <message>
        <source>Reload all radio data without restarting the simulator.</source>
        <translation>Wczytaj ponownie wszystkie dane radia bez restartu symulatora.</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>Mapa klawiszy</translation>
    </message>
    <message>
        <source>Show keyboard maping reference.</source>
        <translation>Pokaż opis przypisania klawiszy.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Joystick Settings</source>
        <translation>Ustawienia joysticka</translation>
    </message>
    <message>
        <source>Open joystick configuration settings dialog.</source>
        <translation>Otwórz okno konfiguracji joysticka.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>LCD Screenshot</source>
        <translation>Zrzut ekranu LCD</translation>
    </message>
    <message>
        <source>Save a screenshot of the current simulated LCD screen.</source>
        <translation>Zapisz zrzut bieżącego ekranu symulowanego LCD.</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Dock In Main Window</source>
        <translation>Zadokuj w oknie głównym</translation>
    </message>
    <message>
        <source>Show the radio in the main window or as a separate &quot;floating&quot; window.</source>
        <translation>Pokaż radio w oknie głównym lub jako osobne, &quot;pływające&quot; okno.</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>Show or hide the top menu bar.</source>
        <translation>Pokaż lub ukryj górny pasek menu.</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Constrain Width</source>
        <translation>Ogranicz szerokość</translation>
    </message>
    <message>
        <source>Set radio widget width to be a fixed size.</source>
        <translation>Ustaw stałą szerokość widżetu radia.</translation>
    </message>
    <message>
        <source>Constrain Height</source>
        <translation>Ogranicz wysokość</translation>
    </message>
    <message>
        <source>Set radio widget height to be a fixed size.</source>
        <translation>Ustaw stałą wysokość widżetu radia.</translation>
    </message>
    <message>
        <source>ERROR: Failed to create simulator interface, possibly missing or bad library.</source>
        <translation>BŁĄD: nie udało się utworzyć interfejsu symulatora, możliwy brak biblioteki lub uszkodzona biblioteka.</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Radio Outputs</source>
        <translation>Wyjścia radia</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation>Symulator telemetrii</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Trainer Simulator</source>
        <translation>Symulator trenera</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Wyjście diagnostyczne</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Simulator Controls:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sterowanie symulatorem:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key/Mouse&lt;/th&gt;&lt;th&gt;Action&lt;/th&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of each table row (keyTemplate).</comment>
        <translation>&lt;tr&gt;&lt;th&gt;Klawisz/mysz&lt;/th&gt;&lt;th&gt;Działanie&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of help text table header.</comment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Simulator Help</source>
        <translation>Pomoc symulatora</translation>
    </message>
</context>
<context>
    <name>SimulatorStartupDialog</name>
    <message>
        <source>Kelvra Simulator - Startup Options</source>
        <translation>Symulator Kelvra - opcje startowe</translation>
    </message>
    <message>
        <source>Simulator Startup Options:</source>
        <translation>Opcje startowe symulatora:</translation>
    </message>
    <message>
        <source>Radio Profile:</source>
        <translation>Profil radia:</translation>
    </message>
    <message>
        <source>Existing radio profiles are shown here.&lt;br /&gt;
Create or edit profiles using the Plindrake application.</source>
        <translation>Tutaj widać istniejące profile radia.&lt;br /&gt;
Profile tworzy się i edytuje w aplikacji Plindrake.</translation>
    </message>
    <message>
        <source>Radio Type:</source>
        <translation>Typ radia:</translation>
    </message>
    <message>
        <source>Existing radio simulators are shown here.&lt;br /&gt;
The radio type specified in the selected profile is used by default.</source>
        <translation>Tutaj widać istniejące symulatory radia.&lt;br /&gt;
Domyślnie używany jest typ radia podany w wybranym profilu.</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>Źródło danych:</translation>
    </message>
    <message>
        <source>Select which of the data sources (File/Folder/SD Card) you would like to start the simulator with.</source>
        <translation>Wybierz, z którego źródła danych (plik/folder/karta SD) ma wystartować symulator.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>SD Path</source>
        <translation>Ścieżka SD</translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation>Plik danych:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use. A new file with a default image will be created if necessary.&lt;br /&gt;
&lt;b&gt;NOTE&lt;/b&gt;: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Plik obrazu danych radia (.bin/.eeprom/.kvr). W razie potrzeby zostanie utworzony nowy plik z obrazem domyślnym.&lt;br /&gt;
&lt;b&gt;UWAGA&lt;/b&gt;: istniejące dane EEPROM niezgodne z wybranym typem radia mogą zostać nadpisane!</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select data file...</source>
        <translation>Wybierz plik danych...</translation>
    </message>
    <message>
        <source>Data Folder:</source>
        <translation>Folder danych:</translation>
    </message>
    <message>
        <source>Directory containing RADIO and MODELS folders to use.&lt;br /&gt;
New folder(s) with default radio/model will be created here if necessary.</source>
        <translation>Katalog zawierający foldery RADIO i MODELS.&lt;br /&gt;
W razie potrzeby zostaną tu utworzone nowe foldery z domyślnym radiem/modelem.</translation>
    </message>
    <message>
        <source>Select data folder...</source>
        <translation>Wybierz folder danych...</translation>
    </message>
    <message>
        <source>SD Image Path:</source>
        <translation>Ścieżka obrazu SD:</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use.&lt;br/&gt;
The default is configured in the chosen Radio Profile.</source>
        <translation>Katalog zawierający obraz karty SD.&lt;br/&gt;
Domyślny jest ustawiony w wybranym profilu radia.</translation>
    </message>
    <message>
        <source>Select SD card image folder...</source>
        <translation>Wybierz folder obrazu karty SD...</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Select a data file</source>
        <translation>Wybierz plik danych</translation>
    </message>
    <message>
        <source>Select Data Directory</source>
        <translation>Wybierz katalog danych</translation>
    </message>
    <message>
        <source>Select SD Card Image Folder</source>
        <translation>Wybierz folder obrazu karty SD</translation>
    </message>
</context>
<context>
    <name>SimulatorWidget</name>
    <message>
        <source>Plindrake Simulator</source>
        <translation>Symulator Plindrake</translation>
    </message>
    <message>
        <source>Radio Simulator (%1)</source>
        <translation>Symulator radia (%1)</translation>
    </message>
    <message>
        <source>Simulator Startup Error</source>
        <translation>Błąd startu symulatora</translation>
    </message>
    <message>
        <source>Invalid startup data provided. Plese specify a proper file/path.</source>
        <translation>Podano nieprawidłowe dane startowe. Wskaż właściwy plik/ścieżkę.</translation>
    </message>
    <message>
        <source>Could not determine startup data source.</source>
        <translation>Nie można określić źródła danych startowych.</translation>
    </message>
    <message>
        <source>Could not load data, possibly wrong format.</source>
        <translation>Nie można wczytać danych, możliwy zły format.</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Błąd wczytywania danych</translation>
    </message>
    <message>
        <source>Error saving data: could not get data from simulator interface.</source>
        <translation>Błąd zapisu danych: nie można pobrać danych z interfejsu symulatora.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while attempting to save radio data to file &apos;%1&apos;.</source>
        <translation>Wystąpił nieoczekiwany błąd podczas zapisu danych radia do pliku &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data Save Error</source>
        <translation>Błąd zapisu danych</translation>
    </message>
    <message>
        <source> - Flight Mode %1 (#%2)</source>
        <translation> - tryb lotu %1 (#%2)</translation>
    </message>
    <message>
        <source>Radio firmware error: %1</source>
        <translation>Błąd firmware radia: %1</translation>
    </message>
</context>
<context>
    <name>SliderWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wartość (wejście): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Dwuklik prawym przyciskiem resetuje do środka.</translation>
    </message>
</context>
<context>
    <name>SplashLibraryDialog</name>
    <message>
        <source>Splash Library - page %1 of %2</source>
        <translation>Biblioteka ekranów powitalnych - strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>StandardPage</name>
    <message>
        <source>Channel %1</source>
        <translation>Kanał %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Nie można znaleźć pliku %1!</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a radio-data file of any known format</source>
        <translation>%1 nie jest plikiem danych radia w żadnym znanym formacie</translation>
    </message>
    <message>
        <source>Cannot load %1:
%2</source>
        <translation>Nie można wczytać %1:
%2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the name has no known suffix (.bin, .hex, .kvr) and is no folder</source>
        <translation>Nie można zapisać %1: nazwa nie ma znanego rozszerzenia (.bin, .hex, .kvr) i nie jest folderem</translation>
    </message>
</context>
<context>
    <name>StoredValueMark</name>
    <message>
        <source>Stored outside the range %1 to %2: kept until edited</source>
        <translation>Zapisano poza zakresem od %1 do %2: zachowane do czasu edycji</translation>
    </message>
</context>
<context>
    <name>StyleEditDialog</name>
    <message>
        <source>Style Sheet Editor</source>
        <translation>Edytor arkusza stylów</translation>
    </message>
    <message>
        <source>This feature does not validate your changes and assumes you are familiar with CSS syntax for QT.</source>
        <translation>Ta funkcja nie sprawdza poprawności zmian i zakłada, że znasz składnię CSS dla QT.</translation>
    </message>
    <message>
        <source>&amp;Reset to default</source>
        <translation>&amp;Przywróć domyślny</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cannot retrieve style %1
Error: %2</source>
        <translation>Nie można pobrać stylu %1
Błąd: %2</translation>
    </message>
    <message>
        <source>Cannot retrieve default style %1
Error: %2</source>
        <translation>Nie można pobrać stylu domyślnego %1
Błąd: %2</translation>
    </message>
    <message>
        <source>Cannot update custom style %1
Error: %2</source>
        <translation>Nie można zaktualizować własnego stylu %1
Błąd: %2</translation>
    </message>
</context>
<context>
    <name>Stylesheet</name>
    <message>
        <source>Style sheet data read from &apos;%1&apos;</source>
        <translation>Odczytano dane arkusza stylów z &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Style sheet data unable to be read from &apos;%1&apos;</source>
        <translation>Nie można odczytać danych arkusza stylów z &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot create folder &apos;%1&apos;</source>
        <translation>Nie można utworzyć folderu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open file for writing &apos;%1&apos;: Error: %2</source>
        <translation>Nie można otworzyć pliku do zapisu &apos;%1&apos;: błąd: %2</translation>
    </message>
    <message>
        <source>Style sheet written to &apos;%1&apos;</source>
        <translation>Arkusz stylów zapisano do &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot write to file &apos;%1&apos;: Error: %2</source>
        <translation>Nie można zapisać do pliku &apos;%1&apos;: błąd: %2</translation>
    </message>
    <message>
        <source>Cannot flush buffer for file &apos;%1&apos;: Error: %2</source>
        <translation>Nie można opróżnić bufora pliku &apos;%1&apos;: błąd: %2</translation>
    </message>
    <message>
        <source>Custom style sheet deleted: &apos;%1&apos;</source>
        <translation>Usunięto własny arkusz stylów: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unable to delete custom style sheet: &apos;%1&apos;</source>
        <translation>Nie można usunąć własnego arkusza stylów: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SyncProcess</name>
    <message>
        <source>New: &lt;b&gt;%1&lt;/b&gt;; Updated: &lt;b&gt;%2&lt;/b&gt;; Skipped: &lt;b&gt;%3&lt;/b&gt;; Errors: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</source>
        <translation>Nowe: &lt;b&gt;%1&lt;/b&gt;; zaktualizowane: &lt;b&gt;%2&lt;/b&gt;; pominięte: &lt;b&gt;%3&lt;/b&gt;; błędy: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</translation>
    </message>
    <message>
        <source>[TEST RUN] </source>
        <translation>[PRÓBA] </translation>
    </message>
    <message>
        <source>Gathering file information...</source>
        <translation>Zbieranie informacji o plikach...</translation>
    </message>
    <message>
        <source>Synchronization failed, nothing found to copy.</source>
        <translation>Synchronizacja nie powiodła się, nie znaleziono nic do skopiowania.</translation>
    </message>
    <message>
        <source>Synchronization failed: the folders %1 and %2 lie one inside the other.</source>
        <translation>Synchronizacja nie powiodła się: foldery %1 i %2 leżą jeden w drugim.</translation>
    </message>
    <message>
        <source>Synchronization finished. </source>
        <translation>Synchronizacja zakończona. </translation>
    </message>
    <message>
        <source>Synchronizing %1 -&amp;gt; %2: %3</source>
        <translation>Synchronizacja %1 -&amp;gt; %2: %3</translation>
    </message>
    <message>
        <source>Starting synchronization: %1 -&amp;gt; %2&lt;br&gt;</source>
        <translation>Rozpoczęcie synchronizacji: %1 -&amp;gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Too many errors, giving up.&lt;b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Zbyt wiele błędów, przerwano.&lt;b&gt;</translation>
    </message>
    <message>
        <source>Finished synchronizing %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</source>
        <translation>Zakończono synchronizację %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</translation>
    </message>
    <message>
        <source>Creating directory: %1</source>
        <translation>Tworzenie katalogu: %1</translation>
    </message>
    <message>
        <source>Could not create directory: %1</source>
        <translation>Nie można utworzyć katalogu: %1</translation>
    </message>
    <message>
        <source>Could not read directory &apos;%1&apos;: %2</source>
        <translation>Nie można odczytać katalogu &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not open source file &apos;%1&apos;: %2</source>
        <translation>Nie można otworzyć pliku źródłowego &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not open destination file &apos;%1&apos;: %2</source>
        <translation>Nie można otworzyć pliku docelowego &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Replacing destination file: %1</source>
        <translation>Zastępowanie pliku docelowego: %1</translation>
    </message>
    <message>
        <source>Creating destination file: %1</source>
        <translation>Tworzenie pliku docelowego: %1</translation>
    </message>
    <message>
        <source>Copy failed: &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>Kopiowanie nie powiodło się: &apos;%1&apos; do &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>Could not delete destination file &apos;%1&apos;: %2</source>
        <translation>Nie można usunąć pliku docelowego &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads outside %2</source>
        <translation>Pominięto %1: prowadzi poza %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads back into a folder already synchronized</source>
        <translation>Pominięto %1: prowadzi z powrotem do już synchronizowanego folderu</translation>
    </message>
    <message>
        <source>Synchronization failed: %1 is no longer there. </source>
        <translation>Synchronizacja nie powiodła się: %1 już nie istnieje. </translation>
    </message>
    <message>
        <source>Synchronization ended with errors. </source>
        <translation>Synchronizacja zakończyła się z błędami. </translation>
    </message>
    <message>
        <source>The folder %1 is no longer there: synchronization stopped.</source>
        <translation>Folder %1 już nie istnieje: synchronizacja zatrzymana.</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link</source>
        <translation>Pominięto %1: to dowiązanie</translation>
    </message>
    <message>
        <source>Synchronization cancelled. </source>
        <translation>Synchronizacja anulowana. </translation>
    </message>
</context>
<context>
    <name>TailPage</name>
    <message>
        <source>Rudder Channel:</source>
        <translation>Kanał steru kierunku:</translation>
    </message>
    <message>
        <source>Elevator Channel:</source>
        <translation>Kanał steru wysokości:</translation>
    </message>
    <message>
        <source>Only one channel still available!&lt;br&gt;You probably should configure your model without using the wizard.</source>
        <translation>Dostępny jest już tylko jeden kanał!&lt;br&gt;Prawdopodobnie lepiej skonfigurować model bez kreatora.</translation>
    </message>
</context>
<context>
    <name>TailSelectionPage</name>
    <message>
        <source>Tail Type:</source>
        <translation>Typ usterzenia:</translation>
    </message>
    <message>
        <source>Elevator and Rudder</source>
        <translation>Ster wysokości i ster kierunku</translation>
    </message>
    <message>
        <source>Only Elevator</source>
        <translation>Tylko ster wysokości</translation>
    </message>
    <message>
        <source>V-tail</source>
        <translation>Usterzenie V</translation>
    </message>
</context>
<context>
    <name>TelemetryAnalog</name>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Volts (V)</source>
        <translation>Wolty (V)</translation>
    </message>
    <message>
        <source>Amps (A)</source>
        <translation>Ampery (A)</translation>
    </message>
    <message>
        <source>Speed (m/s or ft/s)</source>
        <translation>Prędkość (m/s lub ft/s)</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Surowe (-)</translation>
    </message>
    <message>
        <source>Speed (km/h or miles/h)</source>
        <translation>Prędkość (km/h lub mile/h)</translation>
    </message>
    <message>
        <source>Meters (m or ft)</source>
        <translation>Metry (m lub ft)</translation>
    </message>
    <message>
        <source>Temp (°)</source>
        <translation>Temp. (°)</translation>
    </message>
    <message>
        <source>Fuel (%)</source>
        <translation>Paliwo (%)</translation>
    </message>
    <message>
        <source>mAmps (mA)</source>
        <translation>Miliampery (mA)</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Wartość maks.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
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
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
</context>
<context>
    <name>TelemetryCustomScreen</name>
    <message>
        <source>Custom Screen Type</source>
        <translation>Typ własnego ekranu</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Paski</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skrypt</translation>
    </message>
</context>
<context>
    <name>TelemetryPanel</name>
    <message>
        <source>Telemetry screen %1</source>
        <translation>Ekran telemetrii %1</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokół</translation>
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
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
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
        <translation>Wyłącz dźwiękowe ostrzeżenia telemetrii</translation>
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
        <translation>Wysokościomierz</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Źródło wariometru</translation>
    </message>
    <message>
        <source>Vario limits</source>
        <translation>Limity wariometru</translation>
    </message>
    <message>
        <source>Sink Max</source>
        <translation>Opadanie maks.</translation>
    </message>
    <message>
        <source>Sink Min</source>
        <translation>Opadanie min.</translation>
    </message>
    <message>
        <source>Climb Min</source>
        <translation>Wznoszenie min.</translation>
    </message>
    <message>
        <source>Climb Max</source>
        <translation>Wznoszenie maks.</translation>
    </message>
    <message>
        <source>Center Silent</source>
        <translation>Cisza w środku</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Górny pasek</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Źródło napięcia</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Źródło wysokości</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Serial Protocol</source>
        <translation>Protokół szeregowy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation>FrSky Sensor Hub</translation>
    </message>
    <message>
        <source>FAS Offset</source>
        <translation>Przesunięcie FAS</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>Licznik mAh</translation>
    </message>
    <message>
        <source> mAh</source>
        <translation> mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>Trwały mAh</translation>
    </message>
    <message>
        <source>Volt source</source>
        <translation>Źródło napięcia</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Źródło prądu</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Łopaty</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Disable multi sensor handling</source>
        <translation>Wyłącz obsługę wielu czujników</translation>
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
        <translation>FrSky D (kabel)</translation>
    </message>
    <message>
        <source>Low Alarm</source>
        <translation>Alarm niski</translation>
    </message>
    <message>
        <source>Critical Alarm</source>
        <translation>Alarm krytyczny</translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation>Winged Shadow How High</translation>
    </message>
    <message>
        <source>Winged Shadow How High (not supported)</source>
        <translation>Winged Shadow How High (nieobsługiwany)</translation>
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
        <translation>Cele</translation>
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
        <translation>Najniższa</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Cela %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Najwyższa</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Obliczany</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Instancja</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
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
        <translation>Mnóż</translation>
    </message>
    <message>
        <source>Totalize</source>
        <translation>Sumuj</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cela</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Zużycie</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message>
        <source>Cells Sensor :</source>
        <translation>Czujnik cel :</translation>
    </message>
    <message>
        <source>GPS Sensor :</source>
        <translation>Czujnik GPS :</translation>
    </message>
    <message>
        <source>Alt. Sensor :</source>
        <translation>Czujnik wysokości :</translation>
    </message>
    <message>
        <source>Sensor :</source>
        <translation>Czujnik :</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Surowe (-)</translation>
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
        <translation>Precyzja</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Przełożenie</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Łopaty</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Mnożnik</translation>
    </message>
    <message>
        <source>Auto Offset</source>
        <translation>Autoprzesunięcie</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Trwały</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Dodatni</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Dzienniki</translation>
    </message>
</context>
<context>
    <name>TelemetrySimulator</name>
    <message>
        <source>Log File</source>
        <translation>Plik dziennika</translation>
    </message>
    <message>
        <source>LOG Files (*.csv)</source>
        <translation>Pliki LOG (*.csv)</translation>
    </message>
    <message>
        <source>ERROR - invalid file</source>
        <translation>BŁĄD - nieprawidłowy plik</translation>
    </message>
    <message>
        <source>RxBt</source>
        <translation>RxBt</translation>
    </message>
    <message>
        <source>V / ratio</source>
        <translation>V / przełożenie</translation>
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
        <translation>Fuel Qty</translation>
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
        <translation>Metry</translation>
    </message>
    <message>
        <source>VFAS</source>
        <translation>VFAS</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>Wolty</translation>
    </message>
    <message>
        <source>Curr</source>
        <translation>Curr</translation>
    </message>
    <message>
        <source>Amps</source>
        <translation>Ampery</translation>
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
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Szer.,dł.
(st. dzies.)</translation>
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
        <translation>Symulator telemetrii</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Symuluj</translation>
    </message>
    <message>
        <source>When enabled, sends any non-blank values as simulated telemetry data.</source>
        <translation>Po włączeniu wysyła wszystkie niepuste wartości jako symulowane dane telemetrii.</translation>
    </message>
    <message>
        <source>Replay SD Log File</source>
        <translation>Odtwórz plik dziennika SD</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>No Log File Currently Loaded</source>
        <translation>Nie wczytano pliku dziennika</translation>
    </message>
    <message>
        <source>Replay rate</source>
        <translation>Szybkość odtwarzania</translation>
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
        <translation>Wiersz nr 
Znacznik czasu</translation>
    </message>
</context>
<context>
    <name>ThrottlePage</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>&lt;br&gt;Throttle Channel:</source>
        <translation>&lt;br&gt;Kanał gazu:</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Minute Call</source>
        <translation>Zapowiedź minut</translation>
    </message>
</context>
<context>
    <name>TimerData</name>
    <message>
        <source>TMR</source>
        <translation>STP</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Stoper %1</translation>
    </message>
</context>
<context>
    <name>TimerEdit</name>
    <message>
        <source>Use mouse scroll or UP/DOWN arrow keys to change time in small steps.
CTRL + scroll or PAGE UP/DOWN keys to change time in larger steps.</source>
        <translation>Użyj kółka myszy lub strzałek GÓRA/DÓŁ, aby zmieniać czas małymi krokami.
CTRL + kółko lub klawisze PAGE UP/DOWN zmieniają czas większymi krokami.</translation>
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
        <translation>Cichy</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Sygnały</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Wibracja</translation>
    </message>
    <message>
        <source>Not persistent</source>
        <translation>Nietrwały</translation>
    </message>
    <message>
        <source>Persistent (flight)</source>
        <translation>Trwały (lot)</translation>
    </message>
    <message>
        <source>Persistent (manual reset)</source>
        <translation>Trwały (ręczny reset)</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Waga</translation>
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
        <translation>Wył.</translation>
    </message>
    <message>
        <source>+= (Sum)</source>
        <translation>+= (suma)</translation>
    </message>
    <message>
        <source>:= (Replace)</source>
        <translation>:= (zastąp)</translation>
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
        <translation>Symulator trenera</translation>
    </message>
</context>
<context>
    <name>TransferForms</name>
    <message>
        <source>Load...</source>
        <translation>Wczytaj...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Write to TX</source>
        <translation>Zapisz do nadajnika</translation>
    </message>
    <message>
        <source>No backup can be made: no backup folder is set in the settings. Untick the box to write without a backup.</source>
        <translation>Nie można wykonać kopii zapasowej: w ustawieniach nie ustawiono folderu kopii zapasowych. Odznacz pole, aby zapisać bez kopii zapasowej.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 does not exist. Untick the box to write without a backup.</source>
        <translation>Nie można wykonać kopii zapasowej: folder kopii zapasowych %1 nie istnieje. Odznacz pole, aby zapisać bez kopii zapasowej.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 cannot be written to. Untick the box to write without a backup.</source>
        <translation>Nie można wykonać kopii zapasowej: nie można zapisywać w folderze kopii zapasowych %1. Odznacz pole, aby zapisać bez kopii zapasowej.</translation>
    </message>
</context>
<context>
    <name>TreeModel</name>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Model %1</translation>
    </message>
</context>
<context>
    <name>UnreadLines</name>
    <message>
        <source>lies behind an unused line, the radio never read it: line removed</source>
        <translation>leży za nieużywanym wierszem, radio nigdy go nie odczytało: wiersz usunięty</translation>
    </message>
</context>
<context>
    <name>VTailPage</name>
    <message>
        <source>First Tail Channel:</source>
        <translation>Pierwszy kanał usterzenia:</translation>
    </message>
    <message>
        <source>Second Tail Channel:</source>
        <translation>Drugi kanał usterzenia:</translation>
    </message>
</context>
<context>
    <name>VariantLayout</name>
    <message>
        <source>global variables of the flight modes</source>
        <translation>zmienne globalne trybów lotu</translation>
    </message>
    <message>
        <source>telemetry (screens, bars, vario, alarms)</source>
        <translation>telemetria (ekrany, paski, vario, alarmy)</translation>
    </message>
    <message>
        <source>MAVLink settings</source>
        <translation>ustawienia MAVLink</translation>
    </message>
    <message>
        <source>cannot be kept by this firmware&apos;s options and is left out</source>
        <translation>opcje tego firmware nie pozwalają tego zachować: pominięto</translation>
    </message>
    <message>
        <source>is added with its default values</source>
        <translation>dodano z wartościami domyślnymi</translation>
    </message>
</context>
<context>
    <name>VirtualJoystickWidget</name>
    <message>
        <source>Hld X</source>
        <translation>Trz X</translation>
    </message>
    <message>
        <source>Hold Horizontal stick position.</source>
        <translation>Trzymaj poziome położenie drążka.</translation>
    </message>
    <message>
        <source>Hld Y</source>
        <translation>Trz Y</translation>
    </message>
    <message>
        <source>Hold Vertical stick position.</source>
        <translation>Trzymaj pionowe położenie drążka.</translation>
    </message>
    <message>
        <source>Fix X</source>
        <translation>Blk X</translation>
    </message>
    <message>
        <source>Prevent Horizontal movement of stick.</source>
        <translation>Blokuj poziomy ruch drążka.</translation>
    </message>
    <message>
        <source>Fix Y</source>
        <translation>Blk Y</translation>
    </message>
    <message>
        <source>Prevent Vertical movement of stick.</source>
        <translation>Blokuj pionowy ruch drążka.</translation>
    </message>
</context>
<context>
    <name>WingtypeSelectionPage</name>
    <message>
        <source>Standard Wing</source>
        <translation>Skrzydło standardowe</translation>
    </message>
    <message>
        <source>Flying Wing / Deltawing</source>
        <translation>Latające skrzydło / delta</translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Model Wizard</source>
        <translation>Kreator modelu</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>Typ modelu</translation>
    </message>
    <message>
        <source>Enter model name and model type.</source>
        <translation>Wpisz nazwę i typ modelu.</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Has your model got a motor or an engine?</source>
        <translation>Czy model ma silnik?</translation>
    </message>
    <message>
        <source>Wing Type</source>
        <translation>Typ skrzydła</translation>
    </message>
    <message>
        <source>Is your model a flying wing/deltawing or has it a standard wing configuration?</source>
        <translation>Czy model to latające skrzydło/delta, czy ma standardowy układ skrzydła?</translation>
    </message>
    <message>
        <source>Ailerons</source>
        <translation>Lotki</translation>
    </message>
    <message>
        <source>Has your model got ailerons?</source>
        <translation>Czy model ma lotki?</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Klapy</translation>
    </message>
    <message>
        <source>Has your model got flaps?</source>
        <translation>Czy model ma klapy?</translation>
    </message>
    <message>
        <source>Airbrakes</source>
        <translation>Hamulce aerodynamiczne</translation>
    </message>
    <message>
        <source>Has your model got airbrakes?</source>
        <translation>Czy model ma hamulce aerodynamiczne?</translation>
    </message>
    <message>
        <source>Flying-wing / Delta-wing</source>
        <translation>Latające skrzydło / delta</translation>
    </message>
    <message>
        <source>Select the elevons channels</source>
        <translation>Wybierz kanały elevonów</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Ster kierunku</translation>
    </message>
    <message>
        <source>Does your model have a rudder?</source>
        <translation>Czy model ma ster kierunku?</translation>
    </message>
    <message>
        <source>Tail Type</source>
        <translation>Typ usterzenia</translation>
    </message>
    <message>
        <source>Select which type of tail your model is equiped with.</source>
        <translation>Wybierz typ usterzenia, w które wyposażony jest model.</translation>
    </message>
    <message>
        <source>Tail</source>
        <translation>Usterzenie</translation>
    </message>
    <message>
        <source>Select channels for tail control.</source>
        <translation>Wybierz kanały sterowania usterzeniem.</translation>
    </message>
    <message>
        <source>V-Tail</source>
        <translation>Usterzenie V</translation>
    </message>
    <message>
        <source>Select elevator channel.</source>
        <translation>Wybierz kanał steru wysokości.</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Sterowanie cykliczne</translation>
    </message>
    <message>
        <source>Which type of swash control is installed in your helicopter?</source>
        <translation>Jaki typ sterowania tarczą sterującą jest zainstalowany w śmigłowcu?</translation>
    </message>
    <message>
        <source>Tail Gyro</source>
        <translation>Żyroskop ogona</translation>
    </message>
    <message>
        <source>Has your helicopter got an adjustable gyro for the tail?</source>
        <translation>Czy śmigłowiec ma regulowany żyroskop ogona?</translation>
    </message>
    <message>
        <source>Rotor Type</source>
        <translation>Typ wirnika</translation>
    </message>
    <message>
        <source>Has your helicopter got a flybar?</source>
        <translation>Czy śmigłowiec ma flybar?</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Śmigłowiec</translation>
    </message>
    <message>
        <source>Select the controls for your helicopter</source>
        <translation>Wybierz elementy sterujące śmigłowca</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Wielowirnikowiec</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor</source>
        <translation>Wybierz kanały sterujące wielowirnikowca</translation>
    </message>
    <message>
        <source>Model Options</source>
        <translation>Opcje modelu</translation>
    </message>
    <message>
        <source>Select additional options</source>
        <translation>Wybierz dodatkowe opcje</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>Manually check the direction of each control surface and reverse any channels that make controls move in the wrong direction. Remove the propeller/propellers before you try to control your model for the first time.&lt;br&gt;Please note that continuing removes all old model settings!</source>
        <translation>Ręcznie sprawdź kierunek ruchu każdej powierzchni sterowej i odwróć kanały, które poruszają sterami w złą stronę. Zdejmij śmigło/śmigła, zanim po raz pierwszy spróbujesz sterować modelem.&lt;br&gt;Uwaga: kontynuacja usuwa wszystkie stare ustawienia modelu!</translation>
    </message>
    <message>
        <source>Enter a name for your model and select model type.</source>
        <translation>Wpisz nazwę modelu i wybierz typ modelu.</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your ESC or throttle servo.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3</source>
        <translation>Wybierz kanał odbiornika, do którego podłączony jest regulator lub serwo gazu.&lt;br&gt;&lt;br&gt;Gaz - Spektrum: CH1, Futaba: CH3</translation>
    </message>
    <message>
        <source>Most aircraft have a main wing and a tail with control surfaces. Flying wings and delta winged aircraft only have a single wing. The main control surface on a standard wing controls the roll of the aircraft. This surface is called an aileron.&lt;br&gt;The control surface of a delta wing controls both roll and pitch. This surface is called an elevon. </source>
        <translation>Większość samolotów ma skrzydło główne i usterzenie z powierzchniami sterowymi. Latające skrzydła i delty mają tylko jedno skrzydło. Główna powierzchnia sterowa standardowego skrzydła steruje przechyleniem samolotu. Ta powierzchnia to lotka.&lt;br&gt;Powierzchnia sterowa skrzydła delta steruje zarówno przechyleniem, jak i pochyleniem. Ta powierzchnia to elevon. </translation>
    </message>
    <message>
        <source>Models use one or two channels to control the ailerons.&lt;br&gt;A so called Y-cable can be used to connect a single receiver channel to two separate aileron servos. If your servos are connected by a Y-cable you should select the single-servo option.&lt;br&gt;&lt;br&gt;Aileron - Spektrum: CH2, Futaba: CH1</source>
        <translation>Modele używają jednego lub dwóch kanałów do sterowania lotkami.&lt;br&gt;Tak zwany kabel Y pozwala podłączyć jeden kanał odbiornika do dwóch osobnych serw lotek. Jeśli serwa są połączone kablem Y, wybierz opcję z jednym serwem.&lt;br&gt;&lt;br&gt;Lotki - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>This wizard assumes that your flaps are controlled by a switch. If your flaps are controlled by a potentiometer you can change that manually later.</source>
        <translation>Ten kreator zakłada, że klapy są sterowane przełącznikiem. Jeśli klapy są sterowane potencjometrem, możesz to później zmienić ręcznie.</translation>
    </message>
    <message>
        <source>Air brakes are used to reduce the speed of advanced sail planes.&lt;br&gt;They are very uncommon on other types of planes.</source>
        <translation>Hamulce aerodynamiczne służą do zmniejszania prędkości zaawansowanych szybowców.&lt;br&gt;W innych typach samolotów są bardzo rzadkie.</translation>
    </message>
    <message>
        <source>Models use two channels to control the elevons.&lt;br&gt;Select these two channels</source>
        <translation>Modele używają dwóch kanałów do sterowania elevonami.&lt;br&gt;Wybierz te dwa kanały</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your rudder.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4</source>
        <translation>Wybierz kanał odbiornika, do którego podłączony jest ster kierunku.&lt;br&gt;&lt;br&gt;Ster kierunku - Spektrum: CH4, Futaba: CH4</translation>
    </message>
    <message>
        <source>Select the tail type of your plane.</source>
        <translation>Wybierz typ usterzenia samolotu.</translation>
    </message>
    <message>
        <source>Select the Rudder and Elevator channels.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Wybierz kanały steru kierunku i steru wysokości.&lt;br&gt;&lt;br&gt;Ster kierunku - Spektrum: CH4, Futaba: CH4&lt;br&gt;Ster wysokości - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>Select the Elevator channel.&lt;br&gt;&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Wybierz kanał steru wysokości.&lt;br&gt;&lt;br&gt;Ster wysokości - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>TBD.</source>
        <translation>Do ustalenia.</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3&lt;br&gt;Yaw - Spektrum: CH4, Futaba: CH4&lt;br&gt;Pitch - Spektrum: CH3, Futaba: CH2&lt;br&gt;Roll - Spektrum: CH2, Futaba: CH1</source>
        <translation>Wybierz kanały sterujące wielowirnikowca.&lt;br&gt;&lt;br&gt;Gaz - Spektrum: CH1, Futaba: CH3&lt;br&gt;Odchylenie (yaw) - Spektrum: CH4, Futaba: CH4&lt;br&gt;Pochylenie (pitch) - Spektrum: CH3, Futaba: CH2&lt;br&gt;Przechylenie (roll) - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>There is no help available for the current page.</source>
        <translation>Dla bieżącej strony nie ma pomocy.</translation>
    </message>
    <message>
        <source>Model Wizard Help</source>
        <translation>Pomoc kreatora modelu</translation>
    </message>
</context>
<context>
    <name>WizardPrinter</name>
    <message>
        <source>Plane</source>
        <translation>Samolot</translation>
    </message>
    <message>
        <source>Multicopter</source>
        <translation>Wielowirnikowiec</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Śmigłowiec</translation>
    </message>
    <message>
        <source>Model Name: </source>
        <translation>Nazwa modelu: </translation>
    </message>
    <message>
        <source>Model Type: </source>
        <translation>Typ modelu: </translation>
    </message>
    <message>
        <source>Options: </source>
        <translation>Opcje: </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Kanał %1: </translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The archive is not open</source>
        <translation>Archiwum nie jest otwarte</translation>
    </message>
    <message>
        <source>The archive holds no entry %1</source>
        <translation>Archiwum nie zawiera wpisu %1</translation>
    </message>
    <message>
        <source>Entry %1 declares %2 bytes, at most %3 are allowed</source>
        <translation>Wpis %1 deklaruje %2 bajtów, dozwolone jest najwyżej %3</translation>
    </message>
    <message>
        <source>Entry %1 is damaged</source>
        <translation>Wpis %1 jest uszkodzony</translation>
    </message>
    <message>
        <source>The archive is not being written</source>
        <translation>Archiwum nie jest zapisywane</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Cannot read the archive back</source>
        <translation>Nie można odczytać archiwum z powrotem</translation>
    </message>
</context>
<context>
    <name>burnConfigDialog</name>
    <message>
        <source>DFU-UTIL Configuration</source>
        <translation>Konfiguracja DFU-UTIL</translation>
    </message>
    <message>
        <source>SAM-BA Configuration</source>
        <translation>Konfiguracja SAM-BA</translation>
    </message>
    <message>
        <source>AVRDUDE Configuration</source>
        <translation>Konfiguracja AVRDUDE</translation>
    </message>
    <message>
        <source>Programmer Configuration</source>
        <translation>Konfiguracja programatora</translation>
    </message>
    <message>
        <source>AVRDUDE Location</source>
        <translation>Położenie AVRDUDE</translation>
    </message>
    <message>
        <source>Location of AVRDUDE executable</source>
        <translation>Położenie pliku wykonywalnego AVRDUDE</translation>
    </message>
    <message>
        <source>The location of the AVRDUDE executable.</source>
        <translation>Położenie pliku wykonywalnego AVRDUDE.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Use this button to browse and look for the AVRDUDE executable file.</source>
        <translation>Użyj tego przycisku, aby wyszukać plik wykonywalny AVRDUDE.</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programator</translation>
    </message>
    <message>
        <source>Programmer used for communicating with the controller.
Please consult the programmer&apos;s documentation and the AVRDUDE documentation to select the appropriate programmer.</source>
        <translation>Programator używany do komunikacji z mikrokontrolerem.
Zajrzyj do dokumentacji programatora i AVRDUDE, aby wybrać właściwy programator.</translation>
    </message>
    <message>
        <source>List Available</source>
        <translation>Pokaż dostępne</translation>
    </message>
    <message>
        <source>List all available programmers.</source>
        <translation>Pokaż wszystkie dostępne programatory.</translation>
    </message>
    <message>
        <source>CPU of your TX</source>
        <translation>Procesor nadajnika</translation>
    </message>
    <message>
        <source>CPU present on your 9x radio
Should be m64 for stock radios
m2560 for v4.1 boards</source>
        <translation>Procesor w radiu 9x
Dla radia fabrycznego powinien to być m64,
m2560 dla płytek v4.1</translation>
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
        <translation>Port komunikacyjny programatora.
</translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation>Dodatkowe argumenty</translation>
    </message>
    <message>
        <source>Extra arguments that will be passed to AVRDUDE on every call</source>
        <translation>Dodatkowe argumenty przekazywane do AVRDUDE przy każdym wywołaniu</translation>
    </message>
    <message>
        <source>Extra arguments used in AVRDUDE.
This can be used for providing extra information to AVRDUDE.

Please only use this if you know what you are doing.  There are no error checks and you could cripple your controller.</source>
        <translation>Dodatkowe argumenty AVRDUDE.
Pozwalają przekazać AVRDUDE dodatkowe informacje.

Używaj tylko, jeśli wiesz, co robisz.  Nie ma sprawdzania błędów i możesz uszkodzić mikrokontroler.</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Pokaż pomoc</translation>
    </message>
    <message>
        <source>Show AVRDUDE help</source>
        <translation>Pokaż pomoc AVRDUDE</translation>
    </message>
    <message>
        <source>SAM-BA Location</source>
        <translation>Położenie SAM-BA</translation>
    </message>
    <message>
        <source>Location of sam-ba executable</source>
        <translation>Położenie pliku wykonywalnego sam-ba</translation>
    </message>
    <message>
        <source>ARM MCU</source>
        <translation>Mikrokontroler ARM</translation>
    </message>
    <message>
        <source>sam-ba serial port</source>
        <translation>Port szeregowy sam-ba</translation>
    </message>
    <message>
        <source>DFU-Util Location</source>
        <translation>Położenie DFU-Util</translation>
    </message>
    <message>
        <source>Alternate device</source>
        <translation>Urządzenie alternatywne</translation>
    </message>
    <message>
        <source>Use advanced controls</source>
        <translation>Użyj zaawansowanych ustawień</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Wybierz położenie</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Pokaż dostępne programatory</translation>
    </message>
    <message>
        <source>Avrdude help</source>
        <translation>Pomoc avrdude</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normally CPU type is automatically selected according to the chosen firmware.&lt;br&gt;If you change the CPU type the resulting eeprom could be inconsistent.</source>
        <translation>&lt;b&gt;&lt;u&gt;OSTRZEŻENIE!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Zwykle typ procesora jest wybierany automatycznie zgodnie z wybranym firmware.&lt;br&gt;Zmiana typu procesora może spowodować niespójność eeprom.</translation>
    </message>
    <message>
        <source>Failed: avrdude did not print what was asked for.</source>
        <translation>Niepowodzenie: avrdude nie wypisał żądanych informacji.</translation>
    </message>
</context>
<context>
    <name>downloadDialog</name>
    <message>
        <source>Downloading: </source>
        <translation>Pobieranie: </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Nie można zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>serwer odpowiedział %1 %2</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Pobieranie nie powiodło się: %1.</translation>
    </message>
</context>
<context>
    <name>joystickDialog</name>
    <message>
        <source>Configure Joystick</source>
        <translation>Konfiguracja joysticka</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Nieprzypisany</translation>
    </message>
    <message>
        <source> Stick</source>
        <translation> drążek</translation>
    </message>
    <message>
        <source>Knob/Slider %1</source>
        <translation>Pokrętło/suwak %1</translation>
    </message>
    <message>
        <source>No joysticks found</source>
        <translation>Nie znaleziono joysticków</translation>
    </message>
    <message>
        <source>Press the Start button to start the stick range calibration procedure.
You may change the channel assignments or inversion at any time.</source>
        <translation>Naciśnij przycisk Start, aby rozpocząć kalibrację zakresu drążków.
Przypisania kanałów i odwrócenie możesz zmienić w dowolnej chwili.</translation>
    </message>
    <message>
        <source>Move sticks and pots in every direction making full movement
Press Next when finished</source>
        <translation>Poruszaj drążkami i potencjometrami we wszystkich kierunkach na pełen zakres
Po zakończeniu naciśnij Dalej</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Place sticks and pots in middle position.
Press Next when done</source>
        <translation>Ustaw drążki i potencjometry w położeniu środkowym.
Po zakończeniu naciśnij Dalej</translation>
    </message>
    <message>
        <source>Map joystick channels to controls using comboboxes.
Press Next when done.</source>
        <translation>Przypisz kanały joysticka do elementów sterujących za pomocą list rozwijanych.
Po zakończeniu naciśnij Dalej.</translation>
    </message>
    <message>
        <source>Check inversion checkbox to if necessary to reverse direction.
Press Next when done.</source>
        <translation>W razie potrzeby zaznacz pole odwrócenia, aby odwrócić kierunek.
Po zakończeniu naciśnij Dalej.</translation>
    </message>
    <message>
        <source>Press OK to save configuration
Press Cancel to abort joystick calibration without saving.</source>
        <translation>Naciśnij OK, aby zapisać konfigurację
Naciśnij Anuluj, aby przerwać kalibrację joysticka bez zapisywania.</translation>
    </message>
</context>
</TS>
