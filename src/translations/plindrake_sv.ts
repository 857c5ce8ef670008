<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AileronsPage</name>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Ja, styrs av en kanal</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Ja, styrs av två kanaler</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Aileron Channel:</source>
        <translation>&lt;br&gt;Första skevroderkanal:</translation>
    </message>
    <message>
        <source>Second Aileron Channel:</source>
        <translation>Andra skevroderkanal:</translation>
    </message>
</context>
<context>
    <name>AirbrakesPage</name>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Ja, styrs av en kanal</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Ja, styrs av två kanaler</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Airbrake Channel:</source>
        <translation>&lt;br&gt;Första luftbromskanal:</translation>
    </message>
    <message>
        <source>Second Airbrake Channel:</source>
        <translation>Andra luftbromskanal:</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>No joysticks found</source>
        <translation>Inga joystickar hittades</translation>
    </message>
    <message>
        <source>Select your snapshot folder</source>
        <translation>Välj mapp för skärmbilder</translation>
    </message>
    <message>
        <source>Select your library folder</source>
        <translation>Välj biblioteksmapp</translation>
    </message>
    <message>
        <source>Select your Models and Settings backup folder</source>
        <translation>Välj mapp för säkerhetskopior av modeller och inställningar</translation>
    </message>
    <message>
        <source>Select a folder for application logs</source>
        <translation>Välj en mapp för programloggar</translation>
    </message>
    <message>
        <source>Select Google Earth executable</source>
        <translation>Välj programfil för Google Earth</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Redigera inställningar</translation>
    </message>
    <message>
        <source>Radio Profile</source>
        <translation>Radioprofil</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Programinställningar</translation>
    </message>
    <message>
        <source>Simulator Settings</source>
        <translation>Simulatorinställningar</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilnamn</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>Radiotyp</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Röstspråk</translation>
    </message>
    <message>
        <source>Set voice language.
May be different from firmware language</source>
        <translation>Ange röstspråk.
Kan skilja sig från firmwarens språk</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Menyspråk</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Byggalternativ</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Välj bild</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Rensa bild</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Startbild</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Övriga inställningar</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>SD Structure path</source>
        <translation>Sökväg till SD-struktur</translation>
    </message>
    <message>
        <source>The profile specific folder,  if set, will override general Backup folder</source>
        <translation>Den profilspecifika mappen åsidosätter, om den är angiven, den allmänna mappen för säkerhetskopior</translation>
    </message>
    <message>
        <source>If set it will override the application general setting</source>
        <translation>Om den är angiven åsidosätter den programmets allmänna inställning</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Mapp för säkerhetskopior</translation>
    </message>
    <message>
        <source>Enable automatic backup before writing firmware</source>
        <translation>Aktivera automatisk säkerhetskopiering innan firmware skrivs</translation>
    </message>
    <message>
        <source>if set, will override general backup enable</source>
        <translation>om vald åsidosätts den allmänna inställningen för säkerhetskopiering</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allmänna inställningar</translation>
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
        <translation>Val av mode:

Mode 1:
  Vänster spak:  Höjdroder, Sidoroder
  Höger spak:  Gas, Skevroder

Mode 2:
  Vänster spak:  Gas, Sidoroder
  Höger spak:  Höjdroder, Skevroder

Mode 3:
  Vänster spak:  Höjdroder, Skevroder
  Höger spak:  Gas, Sidoroder

Mode 4:
  Vänster spak:  Gas, Skevroder
  Höger spak:  Höjdroder, Sidoroder

</translation>
    </message>
    <message>
        <source>Default Stick Mode</source>
        <translation>Standardläge för spakar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kanalordning&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Anger ordningen på de standardmixar som skapas för en ny modell.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Standardkanalordning</translation>
    </message>
    <message>
        <source>Append version number to FW file name</source>
        <translation>Lägg till versionsnummer i FW-filnamnet</translation>
    </message>
    <message>
        <source>Offer to write FW to Tx after download</source>
        <translation>Erbjud att skriva FW till sändaren efter nedladdning</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Kom ihåg</translation>
    </message>
    <message>
        <source>most recently used files</source>
        <translation>senast använda filer</translation>
    </message>
    <message>
        <source>Show splash screen when Plindrake starts</source>
        <translation>Visa startbild när Plindrake startar</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>Startinställningar</translation>
    </message>
    <message>
        <source>Automatic check for Kelvra firmware updates</source>
        <translation>Sök automatiskt efter uppdateringar av Kelvra-firmware</translation>
    </message>
    <message>
        <source>Automatic check for Plindrake updates</source>
        <translation>Sök automatiskt efter uppdateringar av Plindrake</translation>
    </message>
    <message>
        <source>Use model wizard</source>
        <translation>Använd modellguiden</translation>
    </message>
    <message>
        <source>Open model editor</source>
        <translation>Öppna modellredigeraren</translation>
    </message>
    <message>
        <source>Just create the model</source>
        <translation>Skapa bara modellen</translation>
    </message>
    <message>
        <source>Action on New Model</source>
        <translation>Åtgärd vid ny modell</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option  maintains the behaviour from older Kelvra versions where empty model slots are preserved when a model is deleted or moved. &lt;/p&gt;&lt;p&gt;When this option is de-selected, the other models may be re-arranged to fill the gap left by the removed  model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Detta alternativ behåller beteendet från äldre Kelvra-versioner där tomma modellplatser bevaras när en modell tas bort eller flyttas. &lt;/p&gt;&lt;p&gt;När alternativet är avmarkerat kan de övriga modellerna ordnas om för att fylla luckan efter den borttagna modellen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic Backup Folder</source>
        <translation>Mapp för automatisk säkerhetskopiering</translation>
    </message>
    <message>
        <source>Only show user splash images</source>
        <translation>Visa bara användarens startbilder</translation>
    </message>
    <message>
        <source>Show user and plindrake splash images</source>
        <translation>Visa användarens och Plindrakes startbilder</translation>
    </message>
    <message>
        <source>Splash Screen Library</source>
        <translation>Bibliotek med startbilder</translation>
    </message>
    <message>
        <source>User Splash Screens</source>
        <translation>Användarens startbilder</translation>
    </message>
    <message>
        <source>Select Executable</source>
        <translation>Välj programfil</translation>
    </message>
    <message>
        <source>Google Earth Executable</source>
        <translation>Programfil för Google Earth</translation>
    </message>
    <message>
        <source>Application (Plindrake/Simulator)</source>
        <translation>Program (Plindrake/Simulator)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all debugging messages generated by the desktop Plindrake/Simulator applications. An Kelvra developer may request this to help diagnose an issue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sparar en logg över alla felsökningsmeddelanden som skrivbordsprogrammen Plindrake/Simulator genererar. En Kelvra-utvecklare kan be om den för att diagnostisera ett problem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Radio Firmware (in Simulator)</source>
        <translation>Radiofirmware (i simulatorn)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all messages generated by the radio firmware when running in Simulator. This is the same information one would also see in the Simulator &lt;span style=&quot; font-style:italic;&quot;&gt;Debug Output&lt;/span&gt; window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sparar en logg över alla meddelanden som radiofirmwaren genererar när den körs i simulatorn. Det är samma information som visas i simulatorns fönster &lt;span style=&quot; font-style:italic;&quot;&gt;Felsökningsutdata&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Output Logging</source>
        <translation>Loggning av felsökningsutdata</translation>
    </message>
    <message>
        <source>Output Logs Folder</source>
        <translation>Mapp för utdataloggar</translation>
    </message>
    <message>
        <source>Screenshot capture folder</source>
        <translation>Mapp för skärmdumpar</translation>
    </message>
    <message>
        <source>Only capture to clipboard</source>
        <translation>Kopiera bara till urklipp</translation>
    </message>
    <message>
        <source>Remember simulator switch values</source>
        <translation>Kom ihåg simulatorns brytarlägen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Simulator BackLight</source>
        <translation>Simulatorns bakgrundsbelysning</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrera</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Simulator Volume Gain</source>
        <translation>Simulatorns volymförstärkning</translation>
    </message>
    <message>
        <source>EMPTY: No radio settings stored in profile</source>
        <translation>TOM: Inga radioinställningar sparade i profilen</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings of unknown age</source>
        <translation>TILLGÄNGLIG: Radioinställningar av okänd ålder</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings stored %1</source>
        <translation>TILLGÄNGLIG: Radioinställningar sparade %1</translation>
    </message>
    <message>
        <source>My Radio</source>
        <translation>Min radio</translation>
    </message>
    <message>
        <source>Select the folder replicating your SD structure</source>
        <translation>Välj mappen som återger din SD-struktur</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Öppna bild att läsa in</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;You cannot switch Radio Type or change Build Options while there are unsaved file changes. What do you wish to do?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Save All&lt;/i&gt; - Save any open file(s) before saving Settings.&lt;li&gt;&lt;li&gt;&lt;i&gt;Reset&lt;/i&gt; - Revert to the previous Radio Type and Build Options before saving Settings.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Cancel&lt;/i&gt; - Return to the Settings editor dialog.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Du kan inte byta radiotyp eller ändra byggalternativ medan det finns osparade ändringar i filer. Vad vill du göra?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Spara alla&lt;/i&gt; – Spara alla öppna filer innan inställningarna sparas.&lt;li&gt;&lt;li&gt;&lt;i&gt;Återställ&lt;/i&gt; – Återgå till föregående radiotyp och byggalternativ innan inställningarna sparas.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Avbryt&lt;/i&gt; – Återgå till dialogen för inställningar.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Some documents could not be saved and still have unsaved changes. The radio type and build options were not changed.</source>
        <translation>Vissa dokument kunde inte sparas och har fortfarande osparade ändringar. Radiotypen och byggalternativen ändrades inte.</translation>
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
        <translation>Använd släppta versioner (stabila)</translation>
    </message>
    <message>
        <source>Use releases and release candidates (testing)</source>
        <translation>Använd släppta versioner och releasekandidater (test)</translation>
    </message>
    <message>
        <source>Use nightly builds (unstable)</source>
        <translation>Använd nattliga byggen (instabila)</translation>
    </message>
    <message>
        <source>Remove empty model slots when deleting models (only applies for radios w/out categories)</source>
        <translation>Ta bort tomma modellplatser när modeller tas bort (gäller endast radioapparater utan kategorier)</translation>
    </message>
</context>
<context>
    <name>BinEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 är en mapp, inte en fil</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image has at most %3</source>
        <translation>Filen %1 är för stor: %2 byte, en EEPROM-avbild är högst %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Kan inte öppna %1: %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>Kan inte spara EEPROM</translation>
    </message>
    <message>
        <source>Radios of this kind keep no EEPROM image</source>
        <translation>Radioapparater av detta slag har ingen EEPROM-avbild</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Kan inte öppna filen %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Fel vid skrivning av filen %1:
%2.</translation>
    </message>
    <message>
        <source>Invalid binary EEPROM file %1</source>
        <translation>Ogiltig binär EEPROM-fil %1</translation>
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
        <translation>Vänster horisontell</translation>
    </message>
    <message>
        <source>Left Vertical</source>
        <translation>Vänster vertikal</translation>
    </message>
    <message>
        <source>Right Vertical</source>
        <translation>Höger vertikal</translation>
    </message>
    <message>
        <source>Right Horizontal</source>
        <translation>Höger horisontell</translation>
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
        <translation>Okänd</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>Negative span</source>
        <translation>Negativt spann</translation>
    </message>
    <message>
        <source>Mid value</source>
        <translation>Mittvärde</translation>
    </message>
    <message>
        <source>Positive span</source>
        <translation>Positivt spann</translation>
    </message>
</context>
<context>
    <name>CategorizedStorageFormat</name>
    <message>
        <source>Can&apos;t extract %1</source>
        <translation>Kan inte packa upp %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1</source>
        <translation>Ingen radio godtar radioinställningarna i %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1: %2</source>
        <translation>Ingen radio godtar radioinställningarna i %1: %2</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;) does not name a model file; the model was skipped</source>
        <translation>Rad %1 i modellistan (&quot;%2&quot;) anger ingen modellfil; modellen hoppades över</translation>
    </message>
    <message>
        <source>Error loading models</source>
        <translation>Fel vid inläsning av modeller</translation>
    </message>
    <message>
        <source>Error loading models: %1</source>
        <translation>Fel vid inläsning av modeller: %1</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Inget radioavbildsgränssnitt för den aktuella radion</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;): the file name is longer than %3 bytes and was shortened to &quot;%4&quot;; the next save writes the model under that name</source>
        <translation>Rad %1 i modellistan (&quot;%2&quot;): filnamnet är längre än %3 byte och kortades till &quot;%4&quot;; nästa sparning skriver modellen under det namnet</translation>
    </message>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Kan inte skriva radioinställningarna</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Kan inte skriva modell %1</translation>
    </message>
    <message>
        <source>The radio settings in %1 carry the firmware variant word %2 (0x%3), which no firmware for the %4 writes; the models cannot be read with it</source>
        <translation>Radioinställningarna i %1 har firmwarevariantordet %2 (0x%3), som ingen firmware för %4 skriver; modellerna kan inte läsas med det</translation>
    </message>
    <message>
        <source>Model list line %1: model %2 (file %3, &quot;%4&quot;) lies beyond the %5 models of this radio and was skipped</source>
        <translation>Rad %1 i modellistan: modell %2 (fil %3, &quot;%4&quot;) ligger utanför denna radios %5 modeller och hoppades över</translation>
    </message>
    <message>
        <source>model %1 (file %2, &quot;%3&quot;)</source>
        <translation>modell %1 (fil %2, &quot;%3&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>Model list: %n more model(s) from line %1 on lie beyond the %2 models of this radio and were skipped</source>
        <translation>
            <numerusform>Modellistan: ytterligare %n modell från rad %1 och framåt ligger utanför denna radios %2 modeller och hoppades över</numerusform>
            <numerusform>Modellistan: ytterligare %n modeller från rad %1 och framåt ligger utanför denna radios %2 modeller och hoppades över</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more model(s) from line %1 of the model list</source>
        <translation>
            <numerusform>ytterligare %n modell från rad %1 i modellistan</numerusform>
            <numerusform>ytterligare %n modeller från rad %1 i modellistan</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>oläslig</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Subtrim</translation>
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
        <translation>Riktning</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurva</translation>
    </message>
    <message>
        <source>PPM Center</source>
        <translation>PPM-center</translation>
    </message>
    <message>
        <source>Linear Subtrim</source>
        <translation>Linjär subtrim</translation>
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
        <translation>Snabbmeny tillgänglig</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
</context>
<context>
    <name>ChecklistDialog</name>
    <message>
        <source>Edit Checklist</source>
        <translation>Redigera checklista</translation>
    </message>
    <message>
        <source>File: unknown</source>
        <translation>Fil: okänd</translation>
    </message>
    <message>
        <source>Please note, the maximum width displayable is radio model limited. Also, renaming the model will break the link to this checklist file.</source>
        <translation>Observera att den största visningsbara bredden begränsas av radiomodellen. Om modellen byter namn bryts dessutom länken till denna checklistefil.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importera...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File: none, no SD card folder is set in the radio profile.</source>
        <translation>Fil: ingen, ingen SD-kortsmapp är angiven i radioprofilen.</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Fil: </translation>
    </message>
    <message>
        <source>Model Checklist</source>
        <translation>Modellens checklista</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Kan inte öppna filen %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Kan inte läsa filen %1:
%2.</translation>
    </message>
    <message>
        <source>Open Checklist</source>
        <translation>Öppna checklista</translation>
    </message>
    <message>
        <source>Checklist Files (*.txt)</source>
        <translation>Checklistefiler (*.txt)</translation>
    </message>
    <message>
        <source>No SD card folder is set in the radio profile: the checklist cannot be saved.</source>
        <translation>Ingen SD-kortsmapp är angiven i radioprofilen: checklistan kan inte sparas.</translation>
    </message>
    <message>
        <source>Cannot open file for writing %1:
%2.</source>
        <translation>Kan inte öppna filen för skrivning %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write to file %1:
%2.</source>
        <translation>Kan inte skriva till filen %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Kan inte skriva filen %1:
%2.</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare Models</source>
        <translation>Jämför modeller</translation>
    </message>
    <message>
        <source>To compare models, drag and drop them anywhere in this window.</source>
        <translation>Dra och släpp modeller var som helst i detta fönster för att jämföra dem.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Skriv ut till fil</translation>
    </message>
    <message>
        <source>Click to remove this model.</source>
        <translation>Klicka för att ta bort denna modell.</translation>
    </message>
    <message>
        <source>Unnamed Model %1</source>
        <translation>Namnlös modell %1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Skriv ut dokument</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Välj PDF-utdatafil</translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>OK, I understand.</source>
        <translation>OK, jag förstår.</translation>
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
        <translation>finns inte på målradion</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared</source>
        <translation>beror på %1, som konverteringen rensade</translation>
    </message>
    <message>
        <source>would act otherwise without %1, which the conversion cleared</source>
        <translation>skulle fungera annorlunda utan %1, som konverteringen rensade</translation>
    </message>
    <message>
        <source>line kept with switch OFF</source>
        <translation>raden behållen med brytaren OFF</translation>
    </message>
    <message>
        <source>function kept with switch OFF</source>
        <translation>funktionen behållen med brytaren OFF</translation>
    </message>
    <message>
        <source>flight mode kept with switch OFF</source>
        <translation>flygläget behållet med brytaren OFF</translation>
    </message>
    <message>
        <source>timer kept, turned off</source>
        <translation>timern behållen, avstängd</translation>
    </message>
    <message>
        <source>logical switch cleared</source>
        <translation>den logiska brytaren rensad</translation>
    </message>
    <message>
        <source>line removed</source>
        <translation>raden borttagen</translation>
    </message>
    <message>
        <source>function cleared</source>
        <translation>funktionen rensad</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared in %2 only: function kept, it acts otherwise there</source>
        <translation>beror på %1, som konverteringen rensade endast i modellerna %2: funktionen behållen, den fungerar annorlunda där</translation>
    </message>
</context>
<context>
    <name>ConversionStoreCheck</name>
    <message>
        <source>stored as</source>
        <translation>lagrat som</translation>
    </message>
    <message>
        <source>cannot be stored, function cleared</source>
        <translation>kan inte lagras, funktionen rensad</translation>
    </message>
    <message>
        <source>CRV</source>
        <translation>CRV</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Kurva %1</translation>
    </message>
    <message>
        <source>does not fit the radio&apos;s %1 curve points, curve cleared</source>
        <translation>ryms inte i radions %1 kurvpunkter, kurvan rensad</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted model: %1</source>
        <translation>Radion kan inte läsa tillbaka den konverterade modellen: %1</translation>
    </message>
    <message>
        <source>cannot be stored, timer cleared</source>
        <translation>kan inte lagras, timern rensad</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode cleared</source>
        <translation>kan inte lagras, flygläget rensat</translation>
    </message>
    <message>
        <source>cannot be stored, line removed</source>
        <translation>kan inte lagras, raden borttagen</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>cannot be stored, logical switch cleared</source>
        <translation>kan inte lagras, den logiska brytaren rensad</translation>
    </message>
    <message>
        <source>cannot be stored, module turned off</source>
        <translation>kan inte lagras, modulen avstängd</translation>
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
        <translation>Radion kan inte läsa tillbaka de konverterade radioinställningarna: %1</translation>
    </message>
    <message>
        <source>cannot be stored: %1</source>
        <translation>kan inte lagras: %1</translation>
    </message>
    <message>
        <source>cannot be stored, function kept with switch OFF</source>
        <translation>kan inte lagras, funktionen behållen med brytaren OFF</translation>
    </message>
    <message>
        <source>cannot be stored, line kept with switch OFF</source>
        <translation>kan inte lagras, raden behållen med brytaren OFF</translation>
    </message>
    <message>
        <source>cannot be stored, timer kept, turned off</source>
        <translation>kan inte lagras, timern behållen, avstängd</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode kept with switch OFF</source>
        <translation>kan inte lagras, flygläget behållet med brytaren OFF</translation>
    </message>
</context>
<context>
    <name>CopyProcess</name>
    <message>
        <source>Cannot open %1 (reason: %2)</source>
        <translation>Kan inte öppna %1 (orsak: %2)</translation>
    </message>
    <message>
        <source>Cannot write %1 (reason: %2)</source>
        <translation>Kan inte skriva %1 (orsak: %2)</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Skrivfel</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Kelvra Contributors</source>
        <translation>Kelvra-bidragsgivare</translation>
    </message>
    <message>
        <source>Plindrake stands on the shoulders of the desktop companions written for the radio firmwares it descends from; our thanks go to their authors, whose ideas shaped this program.</source>
        <translation>Plindrake står på axlarna av de skrivbordsprogram som skrevs för de radiofirmwares det härstammar från; vårt tack går till deras upphovspersoner, vars idéer har format detta program.</translation>
    </message>
    <message>
        <source>Main developers</source>
        <translation>Huvudutvecklare</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Översättare</translation>
    </message>
    <message>
        <source>Companies and projects who have donated to Kelvra</source>
        <translation>Företag och projekt som har donerat till Kelvra</translation>
    </message>
    <message>
        <source>People who have donated to Kelvra</source>
        <translation>Personer som har donerat till Kelvra</translation>
    </message>
    <message>
        <source>Other contributors</source>
        <translation>Övriga bidragsgivare</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>månadsvis</translation>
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
        <translation>Kurva</translation>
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
        <translation>Kurva(%1)</translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>Curve %1</source>
        <translation>Kurva %1</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Snabbmeny tillgänglig</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punkter</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linjär</translation>
    </message>
    <message>
        <source>Single Expo</source>
        <translation>Enkel expo</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=-f(-x)</source>
        <translation>Symmetrisk f(x)=-f(-x)</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=f(-x)</source>
        <translation>Symmetrisk f(x)=f(-x)</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Kurvtyp</translation>
    </message>
    <message>
        <source>Fixed X</source>
        <translation>Fast X</translation>
    </message>
    <message>
        <source>Custom X</source>
        <translation>Anpassat X</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Mjuk</translation>
    </message>
    <message>
        <source>Curve name</source>
        <translation>Kurvnamn</translation>
    </message>
    <message>
        <source>Curve Creator</source>
        <translation>Kurvskapare</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Koefficient</translation>
    </message>
    <message>
        <source>Y at X=-100</source>
        <translation>Y vid X=-100</translation>
    </message>
    <message>
        <source>Y at X=0</source>
        <translation>Y vid X=0</translation>
    </message>
    <message>
        <source>Y at X=100</source>
        <translation>Y vid X=100</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Båda</translation>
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
        <translation>Sida</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Punktstorlek</translation>
    </message>
    <message>
        <source>Editing curve %1</source>
        <translation>Redigerar kurva %1</translation>
    </message>
    <message>
        <source>Not enough free points in EEPROM to store the curve.</source>
        <translation>Inte tillräckligt med lediga punkter i EEPROM för att lagra kurvan.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Clear all curves</source>
        <translation>Rensa alla kurvor</translation>
    </message>
    <message>
        <source>Are you sure you want to reset curve %1?</source>
        <translation>Vill du verkligen återställa kurva %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all curves?</source>
        <translation>Vill du verkligen återställa alla kurvor?</translation>
    </message>
</context>
<context>
    <name>CustomFunctionData</name>
    <message>
        <source>Override %1</source>
        <translation>Åsidosätt %1</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Trainer RUD</source>
        <translation>Trainer RUD</translation>
    </message>
    <message>
        <source>Trainer ELE</source>
        <translation>Trainer ELE</translation>
    </message>
    <message>
        <source>Trainer THR</source>
        <translation>Trainer THR</translation>
    </message>
    <message>
        <source>Trainer AIL</source>
        <translation>Trainer AIL</translation>
    </message>
    <message>
        <source>Instant Trim</source>
        <translation>Direkttrim</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Spela ljud</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Haptik</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Set Timer %1</source>
        <translation>Ställ in timer %1</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>Vario</translation>
    </message>
    <message>
        <source>Play Track</source>
        <translation>Spela spår</translation>
    </message>
    <message>
        <source>Play Both</source>
        <translation>Spela båda</translation>
    </message>
    <message>
        <source>Play Value</source>
        <translation>Spela värde</translation>
    </message>
    <message>
        <source>Play Script</source>
        <translation>Kör skript</translation>
    </message>
    <message>
        <source>SD Logs</source>
        <translation>SD-loggar</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Bakgrundsbelysning</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Skärmdump</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Bakgrundsmusik</translation>
    </message>
    <message>
        <source>Background Music Pause</source>
        <translation>Paus för bakgrundsmusik</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>Justera %1</translation>
    </message>
    <message>
        <source>SetFailsafe Int. Module</source>
        <translation>Sätt failsafe int. modul</translation>
    </message>
    <message>
        <source>SetFailsafe Ext. Module</source>
        <translation>Sätt failsafe ext. modul</translation>
    </message>
    <message>
        <source>RangeCheck Int. Module</source>
        <translation>Räckviddstest int. modul</translation>
    </message>
    <message>
        <source>RangeCheck Ext. Module</source>
        <translation>Räckviddstest ext. modul</translation>
    </message>
    <message>
        <source>Bind Int. Module</source>
        <translation>Bind int. modul</translation>
    </message>
    <message>
        <source>Bind Ext. Module</source>
        <translation>Bind ext. modul</translation>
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
        <translation>Flygning</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Rotary Encoder</source>
        <translation>Vridkodare</translation>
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
        <translation>&lt;font color=red&gt;&lt;b&gt;Inkonsekvent parameter&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Värde </translation>
    </message>
    <message>
        <source>Increment: %1%2</source>
        <translation>Steg: %1%2</translation>
    </message>
    <message>
        <source>played once, not during startup</source>
        <translation>spelas en gång, inte under uppstart</translation>
    </message>
    <message>
        <source>repeat(%1s)</source>
        <translation>upprepa(%1s)</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>AVSTÄNGD</translation>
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
        <translation>Brytare</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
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
        <translation>PÅ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>GVAR</source>
        <translation>GVAR</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Unable to find or open sound file:
%1</source>
        <translation>Kan inte hitta eller öppna ljudfilen:
%1</translation>
    </message>
    <message>
        <source>Error occurred while trying to play sound, possibly the file is already opened. (Err: %1 [%2])</source>
        <translation>Ett fel uppstod vid uppspelning av ljud, filen är kanske redan öppen. (Fel: %1 [%2])</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Snabbmeny tillgänglig</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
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
        <translation>Redigerare för sändarens startbild</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertera</translation>
    </message>
    <message>
        <source>Open Splash Library</source>
        <translation>Öppna startbildsbibliotek</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Läs in profil</translation>
    </message>
    <message>
        <source>Load FW</source>
        <translation>Läs in FW</translation>
    </message>
    <message>
        <source>Load Pict</source>
        <translation>Läs in bild</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Öppna firmwarefil</translation>
    </message>
    <message>
        <source>Can not load embedded image from firmware file %1.</source>
        <translation>Kan inte läsa in den inbäddade bilden från firmwarefilen %1.</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Öppna bild att läsa in</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Cannot load the image file %1.</source>
        <translation>Kan inte läsa in bildfilen %1.</translation>
    </message>
    <message>
        <source>Cannot load profile image %1.</source>
        <translation>Kan inte läsa in profilbilden %1.</translation>
    </message>
    <message>
        <source>Cannot load the library image %1.</source>
        <translation>Kan inte läsa in biblioteksbilden %1.</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Filen sparad</translation>
    </message>
    <message>
        <source>The image was saved to the file %1</source>
        <translation>Bilden sparades i filen %1</translation>
    </message>
    <message>
        <source>Image Refresh Error</source>
        <translation>Fel vid uppdatering av bild</translation>
    </message>
    <message>
        <source>Failed to refresh image from file %1</source>
        <translation>Det gick inte att uppdatera bilden från filen %1</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Fel vid sparning av fil</translation>
    </message>
    <message>
        <source>Failed to write image to %1</source>
        <translation>Det gick inte att skriva bilden till %1</translation>
    </message>
    <message>
        <source>Open Splash Library: load a firmware file, a picture or the profile image first</source>
        <translation>Öppna startbildsbibliotek: läs först in en firmwarefil, en bild eller profilens bild</translation>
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
        <translation>Konverteringsfel i fältet %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board!</source>
        <translation>Källan %1 kan inte exporteras på detta kort!</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Brytare</translation>
    </message>
    <message>
        <source>Switch </source>
        <translation>Brytaren </translation>
    </message>
    <message>
        <source> cannot be exported on this board!</source>
        <translation> kan inte exporteras på detta kort!</translation>
    </message>
    <message>
        <source>Kelvra on this board doesn&apos;t accept this function</source>
        <translation>Kelvra på detta kort godtar inte denna funktion</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t accept this radio protocol</source>
        <translation>Kelvra godtar inte detta radioprotokoll</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t allow this number of channels</source>
        <translation>Kelvra tillåter inte detta antal kanaler</translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 5 points</source>
        <translation>%1 hade färre än 2 punkter (%2): den är nu en platt kurva med 5 punkter</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the mix line of %2 is written with source %3 and switch OFF</source>
        <translation>Källan %1 kan inte exporteras på detta kort: mixraden för %2 skrivs med källan %3 och brytaren OFF</translation>
    </message>
    <message>
        <source>Kelvra only accepts %1 points in all curves: %2 not written</source>
        <translation>Kelvra godtar bara %1 punkter i alla kurvor: %2 skrevs inte</translation>
    </message>
    <message numerus="yes">
        <source>Kelvra only accepts %1 points in all curves, with 2 for each later curve: %n curve(s) made flat: %2</source>
        <translation>
            <numerusform>Kelvra godtar bara %1 punkter i alla kurvor, med 2 för varje senare kurva: %n kurva gjord platt: %2</numerusform>
            <numerusform>Kelvra godtar bara %1 punkter i alla kurvor, med 2 för varje senare kurva: %n kurvor gjorda platta: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 2 points, as 5 do not fit in the %3 points of all curves</source>
        <translation>%1 hade färre än 2 punkter (%2): den är nu en platt kurva med 2 punkter, eftersom 5 inte ryms i alla kurvornas %3 punkter</translation>
    </message>
    <message numerus="yes">
        <source>The curve record is damaged from %1 on (%2 points): %n curve(s) made flat: %3</source>
        <translation>
            <numerusform>Kurvposten är skadad från och med %1 (%2 punkter): %n kurva gjord platt: %3</numerusform>
            <numerusform>Kurvposten är skadad från och med %1 (%2 punkter): %n kurvor gjorda platta: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the input line of %2 is written with source %3 and switch OFF</source>
        <translation>Källan %1 kan inte exporteras på detta kort: ingångsraden för %2 skrivs med källan %3 och brytaren OFF</translation>
    </message>
</context>
<context>
    <name>DebugOutput</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The filter supports two syntax types: basic matching with common wildcards as well as full Perl-style (&lt;code&gt;pcre&lt;/code&gt;) Regular Expressions.&lt;/p&gt;&lt;p&gt;By default a filter will only show lines which match (&lt;b&gt;inclusive&lt;/b&gt;). To make an &lt;b&gt;exclusive&lt;/b&gt; filter which removes matching lines, prefix the filter expression with a &lt;kbd&gt;!&lt;/kbd&gt; (exclamation mark).&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;Regular Expressions&lt;/b&gt; (RegEx), prefix the filter text with a &lt;kbd&gt;/&lt;/kbd&gt; (slash) or &lt;kbd&gt;^&lt;/kbd&gt; (up caret). &lt;ul&gt;&lt;li&gt;Put the &lt;kbd&gt;/&lt;/kbd&gt; or &lt;kbd&gt;^&lt;/kbd&gt; after the exclusive &lt;kbd&gt;!&lt;/kbd&gt; indicator if you&apos;re using one.&lt;/li&gt;&lt;li&gt;By default the match is case-sensitive. To make it insensitive, add the typical &lt;kbd&gt;/i&lt;/kbd&gt; (slash i) operator at the end of your RegEx.&lt;/li&gt;&lt;li&gt;If you use a caret (^) to denote a RegEx, it will become part of the Reg. Ex. (that is, matches from start of line).&lt;/li&gt;&lt;li&gt;If the RegEx is invalid, the filter edit field should show a red border and you will not be able to enable the filter.&lt;/li&gt;&lt;li&gt;A useful resource for testing REs (with a full reference) can be found at &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;basic matching&lt;/b&gt; just type any text.&lt;ul&gt;&lt;li&gt;Wildcards: &lt;kbd&gt;*&lt;/kbd&gt; (asterisk) matches zero or more of any character(s), and &lt;kbd&gt;?&lt;/kbd&gt; (question mark) matches any single character.&lt;/li&gt;&lt;li&gt;The match is always case-insensitive.&lt;/li&gt;&lt;li&gt;The match always starts from the beginning of a log line. To ignore characters at the start, use a leading &lt;kbd&gt;*&lt;/kbd&gt; wildcard.&lt;/li&gt;&lt;li&gt;A trailing &lt;kbd&gt;*&lt;/kbd&gt; is always implied (that is, matches anything to the end of the log line). To avoid this, use a RegEx.&lt;/li&gt;&lt;li&gt;You can match literal wildcard characters by prefixing them with a &lt;kbd&gt;\&lt;/kbd&gt; (backslash) character (eg. &quot;foo\*bar&quot; matches &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;After &lt;b&gt;editing text&lt;/b&gt;, press ENTER or TAB key (or click anywhere outside the box) to update the filter.&lt;/p&gt;&lt;p&gt;To &lt;b&gt;remove an entry&lt;/b&gt; from the filter selector list, first choose it, and while in the line editor press &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (or &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;) key combination. The default filters cannot be removed. Up to 50 filters are stored.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;Filtret stöder två typer av syntax: enkel matchning med vanliga jokertecken samt fullständiga reguljära uttryck i Perl-stil (&lt;code&gt;pcre&lt;/code&gt;).&lt;/p&gt;&lt;p&gt;Som standard visar ett filter bara rader som matchar (&lt;b&gt;inkluderande&lt;/b&gt;). För att skapa ett &lt;b&gt;exkluderande&lt;/b&gt; filter som tar bort matchande rader, inled filteruttrycket med &lt;kbd&gt;!&lt;/kbd&gt; (utropstecken).&lt;/p&gt;&lt;p&gt;För att använda &lt;b&gt;reguljära uttryck&lt;/b&gt; (RegEx), inled filtertexten med &lt;kbd&gt;/&lt;/kbd&gt; (snedstreck) eller &lt;kbd&gt;^&lt;/kbd&gt; (cirkumflex). &lt;ul&gt;&lt;li&gt;Sätt &lt;kbd&gt;/&lt;/kbd&gt; eller &lt;kbd&gt;^&lt;/kbd&gt; efter exkluderingstecknet &lt;kbd&gt;!&lt;/kbd&gt; om du använder ett sådant.&lt;/li&gt;&lt;li&gt;Som standard skiljer matchningen på versaler och gemener. För att inte göra det, lägg till den vanliga operatorn &lt;kbd&gt;/i&lt;/kbd&gt; (snedstreck i) i slutet av ditt RegEx.&lt;/li&gt;&lt;li&gt;Om du använder en cirkumflex (^) för att ange ett RegEx blir den en del av uttrycket (det vill säga matchar från radens början).&lt;/li&gt;&lt;li&gt;Om ett RegEx är ogiltigt bör filtrets redigeringsfält få en röd ram och du kan inte aktivera filtret.&lt;/li&gt;&lt;li&gt;En användbar resurs för att testa reguljära uttryck (med fullständig referens) finns på &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;För &lt;b&gt;enkel matchning&lt;/b&gt; skriver du bara valfri text.&lt;ul&gt;&lt;li&gt;Jokertecken: &lt;kbd&gt;*&lt;/kbd&gt; (asterisk) matchar noll eller flera valfria tecken och &lt;kbd&gt;?&lt;/kbd&gt; (frågetecken) matchar ett valfritt tecken.&lt;/li&gt;&lt;li&gt;Matchningen skiljer aldrig på versaler och gemener.&lt;/li&gt;&lt;li&gt;Matchningen börjar alltid från början av en loggrad. För att ignorera tecken i början, använd en inledande &lt;kbd&gt;*&lt;/kbd&gt;.&lt;/li&gt;&lt;li&gt;En avslutande &lt;kbd&gt;*&lt;/kbd&gt; är alltid underförstådd (det vill säga matchar allt till slutet av loggraden). Använd ett RegEx för att undvika detta.&lt;/li&gt;&lt;li&gt;Du kan matcha jokertecken bokstavligt genom att inleda dem med tecknet &lt;kbd&gt;\&lt;/kbd&gt; (omvänt snedstreck) (t.ex. matchar &quot;foo\*bar&quot; &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Efter att ha &lt;b&gt;redigerat text&lt;/b&gt;, tryck på ENTER eller TAB (eller klicka någonstans utanför rutan) för att uppdatera filtret.&lt;/p&gt;&lt;p&gt;För att &lt;b&gt;ta bort en post&lt;/b&gt; ur filterlistan väljer du den först och trycker sedan, medan du är i radredigeraren, på tangentkombinationen &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (eller &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;). Standardfiltren kan inte tas bort. Upp till 50 filter sparas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Console Filter Help</source>
        <translation>Hjälp för felsökningskonsolens filter</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Felsökningsutdata</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter filter text here. Click the help/info button for details about using the filter. &lt;/p&gt;&lt;p&gt;
To &lt;b&gt;remove a remembered entry&lt;/b&gt; from the filter  list, first choose it, and then press &lt;code&gt;Shift-Delete&lt;/code&gt; (or &lt;code&gt;Shift-Backspace&lt;/code&gt;) key combination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Skriv filtertext här. Klicka på hjälp/info-knappen för detaljer om hur filtret används. &lt;/p&gt;&lt;p&gt;
För att &lt;b&gt;ta bort en sparad post&lt;/b&gt; ur filterlistan väljer du den först och trycker sedan på tangentkombinationen &lt;code&gt;Shift-Delete&lt;/code&gt; (eller &lt;code&gt;Shift-Backspace&lt;/code&gt;).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Buffer:</source>
        <translation>Buffert:</translation>
    </message>
    <message>
        <source>Number of lines to keep in display.</source>
        <translation>Antal rader som behålls i visningen.</translation>
    </message>
    <message>
        <source>Filter &amp;Help</source>
        <translation>Filter&amp;hjälp</translation>
    </message>
    <message>
        <source>Show information about using the filter.</source>
        <translation>Visa information om hur filtret används.</translation>
    </message>
    <message>
        <source>Word &amp;Wrap</source>
        <translation>&amp;Radbrytning</translation>
    </message>
    <message>
        <source>Toggle word wrapping on/off.</source>
        <translation>Slå på/av radbrytning.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Rensa</translation>
    </message>
    <message>
        <source>Clear the output window of all text.</source>
        <translation>Rensa all text i utdatafönstret.</translation>
    </message>
    <message>
        <source>Enable &amp;Filter</source>
        <translation>Aktivera &amp;filter</translation>
    </message>
    <message>
        <source>Turn the filter on/off.</source>
        <translation>Slå på/av filtret.</translation>
    </message>
</context>
<context>
    <name>DownloadServer</name>
    <message>
        <source>This build of Plindrake has no download server, so it cannot download firmware.</source>
        <translation>Denna version av Plindrake har ingen nedladdningsserver och kan därför inte ladda ner firmware.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot open the page of the SD card contents.</source>
        <translation>Denna version av Plindrake har ingen nedladdningsserver och kan därför inte öppna sidan med SD-innehållet.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot check for updates.</source>
        <translation>Denna version av Plindrake har ingen nedladdningsserver och kan därför inte söka efter uppdateringar.</translation>
    </message>
</context>
<context>
    <name>EEPROMInterface</name>
    <message>
        <source>- Your radio probably uses a wrong firmware,
 eeprom size is 4096 but only the first 2048 are used</source>
        <translation>- Din radio använder troligen fel firmware,
 EEPROM-storleken är 4096 men bara de första 2048 används</translation>
    </message>
    <message>
        <source>- Your eeprom is from an old version of Kelvra, upgrading!
 To keep your original file as a backup, please choose File -&gt; Save As specifying a different name.</source>
        <translation>- Ditt EEPROM kommer från en gammal version av Kelvra, uppgraderar!
 För att behålla originalfilen som säkerhetskopia, välj Arkiv -&gt; Spara som och ange ett annat namn.</translation>
    </message>
    <message>
        <source>Warnings!</source>
        <translation>Varningar!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source> ... plus %1 errors</source>
        <translation> ... plus %1 fel</translation>
    </message>
</context>
<context>
    <name>ElevonsPage</name>
    <message>
        <source>&lt;br&gt;First Elevon Channel:</source>
        <translation>&lt;br&gt;Första elevonkanal:</translation>
    </message>
    <message>
        <source>Second Elevon Channel:</source>
        <translation>Andra elevonkanal:</translation>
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
        <translation>Redigera %1</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Ingångsnamn</translation>
    </message>
    <message>
        <source>Line name</source>
        <translation>Radnamn</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Source for the mixer.</source>
        <translation>Källa för mixern.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Inkludera trim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vikt</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurva</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Flyglägen</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Snabbmeny tillgänglig</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Brytare</translation>
    </message>
    <message>
        <source>Stick Side</source>
        <translation>Spaksida</translation>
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
        <translation>ALLA</translation>
    </message>
    <message>
        <source>Curve applied to the source.</source>
        <translation>Kurva som tillämpas på källan.</translation>
    </message>
    <message>
        <source>The switch that enables the line.
If blank, the input is considered to be &quot;ON&quot; all the time.</source>
        <translation>Brytaren som aktiverar raden.
Om den är tom anses ingången alltid vara &quot;PÅ&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportCheck</name>
    <message>
        <source>Radio settings</source>
        <translation>Radioinställningar</translation>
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
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Copy selection as TAB-delimited text</source>
        <translation>Kopiera markeringen som TAB-avgränsad text</translation>
    </message>
    <message>
        <source>Copy selection as cooma-delimited text (CSV)</source>
        <translation>Kopiera markeringen som kommaavgränsad text (CSV)</translation>
    </message>
    <message>
        <source>Copy selection as pipe-delimited text</source>
        <translation>Kopiera markeringen som lodstrecksavgränsad text</translation>
    </message>
    <message>
        <source>Copy selection as HTML</source>
        <translation>Kopiera markeringen som HTML</translation>
    </message>
    <message>
        <source>Save selection to file</source>
        <translation>Spara markeringen till fil</translation>
    </message>
    <message>
        <source>Tab-delimited text</source>
        <translation>TAB-avgränsad text</translation>
    </message>
    <message>
        <source>Comma-delimited text</source>
        <translation>Kommaavgränsad text</translation>
    </message>
    <message>
        <source>Pipe-delimited text</source>
        <translation>Lodstrecksavgränsad text</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Spara till fil</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Kan inte skriva filen %1:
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
        <translation>Girkanal:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Tippkanal:</translation>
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
        <translation>Kanalvärden visas i us</translation>
    </message>
    <message>
        <source>No OverrideCH functions available</source>
        <translation>Inga OverrideCH-funktioner tillgängliga</translation>
    </message>
    <message>
        <source>Possibility to enable FAI MODE (no telemetry) at field</source>
        <translation>Möjlighet att aktivera FAI-LÄGE (ingen telemetri) på fältet</translation>
    </message>
    <message>
        <source>FAI MODE (no telemetry) always enabled</source>
        <translation>FAI-LÄGE (ingen telemetri) alltid aktiverat</translation>
    </message>
    <message>
        <source>Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold after Jan 1st, 2015</source>
        <translation>Tar bort stöd för FrSky-protokollet D8, som inte är lagligt i EU på radioapparater sålda efter 1 januari 2015</translation>
    </message>
    <message>
        <source>Enable non certified firmwares</source>
        <translation>Aktivera icke-certifierade firmwares</translation>
    </message>
    <message>
        <source>Support for the DIY-Multiprotocol-TX-Module</source>
        <translation>Stöd för DIY-Multiprotocol-TX-Module</translation>
    </message>
    <message>
        <source>Disable HELI menu and cyclic mix support</source>
        <translation>Inaktivera HELI-menyn och stöd för cyklisk mix</translation>
    </message>
    <message>
        <source>Disable Global variables</source>
        <translation>Inaktivera globala variabler</translation>
    </message>
    <message>
        <source>Enable Lua custom scripts screen</source>
        <translation>Aktivera skärm för anpassade Lua-skript</translation>
    </message>
    <message>
        <source>Enable Lua compiler</source>
        <translation>Aktivera Lua-kompilator</translation>
    </message>
    <message>
        <source>Use alternative SQT5 font</source>
        <translation>Använd alternativt SQT5-teckensnitt</translation>
    </message>
    <message>
        <source>ST7565P LCD or compatible</source>
        <translation>ST7565P LCD eller kompatibel</translation>
    </message>
    <message>
        <source>ST7565R LCD or compatible</source>
        <translation>ST7565R LCD eller kompatibel</translation>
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
        <translation>WTV20 röstmodul</translation>
    </message>
    <message>
        <source>JQ6500 voice module</source>
        <translation>JQ6500 röstmodul</translation>
    </message>
    <message>
        <source>Support for PPM internal module hack</source>
        <translation>Stöd för hack med intern PPM-modul</translation>
    </message>
    <message>
        <source>Disable RAS (SWR)</source>
        <translation>Inaktivera RAS (SWR)</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with haptic mode</source>
        <translation>Används om du har modifierat din radio med haptikläge</translation>
    </message>
    <message>
        <source>Confirmation before radio shutdown</source>
        <translation>Bekräftelse innan radion stängs av</translation>
    </message>
    <message>
        <source>Horus gimbals installed (Hall sensors)</source>
        <translation>Horus-gimbals installerade (Hall-sensorer)</translation>
    </message>
    <message>
        <source>Use ONLY with first DEV pcb version</source>
        <translation>Används ENDAST med första DEV-kortversionen</translation>
    </message>
    <message>
        <source>Enable heli menu and cyclic mix support</source>
        <translation>Aktivera HELI-menyn och stöd för cyklisk mix</translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation>Globala variabler</translation>
    </message>
    <message>
        <source>Pots use in menus navigation</source>
        <translation>Potentiometrar används för menynavigering</translation>
    </message>
    <message>
        <source>Rotary Encoder use in menus navigation</source>
        <translation>Vridkodare används för menynavigering</translation>
    </message>
    <message>
        <source>In model setup menus automatically set source by moving the control</source>
        <translation>I modellinställningsmenyer anges källan automatiskt när kontrollen rörs</translation>
    </message>
    <message>
        <source>In model setup menus automatically set switch by moving the control</source>
        <translation>I modellinställningsmenyer anges brytaren automatiskt när kontrollen rörs</translation>
    </message>
    <message>
        <source>Enable resetting values by pressing up and down at the same time</source>
        <translation>Aktivera återställning av värden genom att trycka upp och ner samtidigt</translation>
    </message>
    <message>
        <source>No graphical check boxes and sliders</source>
        <translation>Inga grafiska kryssrutor och reglage</translation>
    </message>
    <message>
        <source>Battery graph</source>
        <translation>Batteridiagram</translation>
    </message>
    <message>
        <source>Don&apos;t use bold font for highlighting active items</source>
        <translation>Använd inte fetstil för att markera aktiva objekt</translation>
    </message>
    <message>
        <source>Support for frsky telemetry mod</source>
        <translation>Stöd för FrSky-telemetrimodifiering</translation>
    </message>
    <message>
        <source>Support for telemetry easy board</source>
        <translation>Stöd för Telemetry Easy Board</translation>
    </message>
    <message>
        <source>Support for jeti telemetry mod</source>
        <translation>Stöd för Jeti-telemetrimodifiering</translation>
    </message>
    <message>
        <source>Support for receiving ardupilot data</source>
        <translation>Stöd för mottagning av ArduPilot-data</translation>
    </message>
    <message>
        <source>Support for receiving NMEA data</source>
        <translation>Stöd för mottagning av NMEA-data</translation>
    </message>
    <message>
        <source>Support for MAVLINK devices</source>
        <translation>Stöd för MAVLINK-enheter</translation>
    </message>
    <message>
        <source>Enable TEMPLATES menu</source>
        <translation>Aktivera menyn TEMPLATES</translation>
    </message>
    <message>
        <source>No splash screen</source>
        <translation>Ingen startbild</translation>
    </message>
    <message>
        <source>No flight modes</source>
        <translation>Inga flyglägen</translation>
    </message>
    <message>
        <source>Disable curves menus</source>
        <translation>Inaktivera kurvmenyer</translation>
    </message>
    <message>
        <source>Support for radio modified with regular speaker</source>
        <translation>Stöd för radio modifierad med vanlig högtalare</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with voice mode</source>
        <translation>Används om du har modifierat din radio med röstläge</translation>
    </message>
    <message>
        <source>Support for DSM2 modules</source>
        <translation>Stöd för DSM2-moduler</translation>
    </message>
    <message>
        <source>Support for DSM2 modules using ppm instead of true serial</source>
        <translation>Stöd för DSM2-moduler som använder PPM i stället för äkta seriell</translation>
    </message>
    <message>
        <source>PPM center adjustment in limits</source>
        <translation>Justering av PPM-center i gränser</translation>
    </message>
    <message>
        <source>Symetrical Limits</source>
        <translation>Symmetriska gränser</translation>
    </message>
    <message>
        <source>SmartieParts 2.2 Backlight support</source>
        <translation>Stöd för SmartieParts 2.2-bakgrundsbelysning</translation>
    </message>
    <message>
        <source>Enable the throttle trace in Statistics</source>
        <translation>Aktivera gasspåret i statistiken</translation>
    </message>
    <message>
        <source>EEprom write Progress bar</source>
        <translation>Förloppsindikator för EEPROM-skrivning</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>Brittiska enheter</translation>
    </message>
    <message>
        <source>No Winged Shadow How High support</source>
        <translation>Inget stöd för Winged Shadow How High</translation>
    </message>
    <message>
        <source>No vario support</source>
        <translation>Inget variostöd</translation>
    </message>
    <message>
        <source>No GPS support</source>
        <translation>Inget GPS-stöd</translation>
    </message>
    <message>
        <source>No gauges in the custom telemetry screen</source>
        <translation>Inga mätare på den anpassade telemetriskärmen</translation>
    </message>
    <message>
        <source>Allow compensating for offset errors in FrSky FAS current sensors</source>
        <translation>Tillåt kompensering för offsetfel i FrSky FAS-strömsensorer</translation>
    </message>
    <message>
        <source>Add support for reversing stick inputs (e.g. needed for FrSky gimbals)</source>
        <translation>Lägg till stöd för att reversera spakingångar (behövs t.ex. för FrSky-gimbals)</translation>
    </message>
    <message>
        <source>Support for SD memory card</source>
        <translation>Stöd för SD-minneskort</translation>
    </message>
    <message>
        <source>Support of FrSky PXX protocol</source>
        <translation>Stöd för FrSky PXX-protokollet</translation>
    </message>
    <message>
        <source>Power management by soft-off circuitry</source>
        <translation>Strömhantering med mjukavstängningskrets</translation>
    </message>
    <message>
        <source>Haptic module installed</source>
        <translation>Haptikmodul installerad</translation>
    </message>
    <message>
        <source>Enable HELI menu and cyclic mix support</source>
        <translation>Aktivera HELI-menyn och stöd för cyklisk mix</translation>
    </message>
    <message>
        <source>EEprom write progress bar</source>
        <translation>Förloppsindikator för EEPROM-skrivning</translation>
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
        <translation>Turnigy 9XR med m128-krets</translation>
    </message>
    <message>
        <source>Turnigy 9XR</source>
        <translation>Turnigy 9XR</translation>
    </message>
    <message>
        <source>9X with stock board</source>
        <translation>9X med originalkort</translation>
    </message>
    <message>
        <source>9X with stock board and m128 chip</source>
        <translation>9X med originalkort och m128-krets</translation>
    </message>
    <message>
        <source>9X with AR9X board</source>
        <translation>9X med AR9X-kort</translation>
    </message>
    <message>
        <source>9X with Sky9x board</source>
        <translation>9X med Sky9x-kort</translation>
    </message>
    <message>
        <source>9X with Torvek9x board</source>
        <translation>9X med Torvek9x-kort</translation>
    </message>
    <message>
        <source>DIY MEGA2560 radio</source>
        <translation>DIY MEGA2560-radio</translation>
    </message>
</context>
<context>
    <name>FirmwareInterface</name>
    <message>
        <source>File %1 is too large: %2 bytes, a firmware image has at most %3</source>
        <translation>Filen %1 är för stor: %2 byte, en firmwareavbild är högst %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Kan inte öppna %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Kan inte öppna filen %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Fel vid skrivning av filen %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is not a valid firmware file</source>
        <translation>%1 är inte en giltig firmwarefil</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Inget radioavbildsgränssnitt för den aktuella radion</translation>
    </message>
    <message>
        <source>Cannot convert the radio data from %1 to %2</source>
        <translation>Kan inte konvertera radiodata från %1 till %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>Kan inte spara EEPROM</translation>
    </message>
</context>
<context>
    <name>FirmwarePreferencesDialog</name>
    <message>
        <source>Downloads</source>
        <translation>Nedladdningar</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>FwType</source>
        <translation>FwType</translation>
    </message>
    <message>
        <source>Latest Download</source>
        <translation>Senaste nedladdning</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Download firmware</source>
        <translation>Ladda ner firmware</translation>
    </message>
    <message>
        <source>Download SD contents</source>
        <translation>Ladda ner SD-innehåll</translation>
    </message>
</context>
<context>
    <name>FlapsPage</name>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Ja, styrs av en kanal</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Ja, styrs av två kanaler</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Flap Channel:</source>
        <translation>&lt;br&gt;Första klaffkanal:</translation>
    </message>
    <message>
        <source>Second Flap Channel:</source>
        <translation>Andra klaffkanal:</translation>
    </message>
</context>
<context>
    <name>FlashEEpromDialog</name>
    <message>
        <source>Current profile: %1</source>
        <translation>Aktuell profil: %1</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Skriv modeller och inställningar till radion</translation>
    </message>
    <message>
        <source>Current Profile</source>
        <translation>Aktuell profil</translation>
    </message>
    <message>
        <source>Check Firmware compatibility</source>
        <translation>Kontrollera firmwarekompatibilitet</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Låter Plindrake skriva till äldre firmwareversioner</translation>
    </message>
    <message>
        <source>Backup before Write</source>
        <translation>Säkerhetskopiera före skrivning</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saves a dated copy of your eeprom to the backup folder you specified in the Plindrake settings before writing the current model to the radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sparar en daterad kopia av ditt EEPROM i mappen för säkerhetskopior som du angav i Plindrakes inställningar innan den aktuella modellen skrivs till radion.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch calibration setting from profile</source>
        <translation>Korrigera kalibreringsinställning från profilen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify calibration parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ändra kalibreringsparametrar med inställningar från aktuell profil&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch HW settings from profile</source>
        <translation>Korrigera HW-inställningar från profilen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify HW parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ändra HW-parametrar med inställningar från aktuell profil&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Choose Radio Backup file</source>
        <translation>Välj radions säkerhetskopia</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Wrong radio calibration data in profile, Settings not patched</source>
        <translation>Felaktiga kalibreringsdata för radion i profilen, inställningarna korrigerades inte</translation>
    </message>
    <message>
        <source>Wrong radio setting data in profile, Settings not patched</source>
        <translation>Felaktiga radioinställningsdata i profilen, inställningarna korrigerades inte</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Kan inte skriva filen %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Fel vid skrivning av filen %1:
%2.</translation>
    </message>
    <message>
        <source>The radio firmware belongs to another product family, check file and preferences!</source>
        <translation>Radiofirmwaren tillhör en annan produktfamilj, kontrollera fil och inställningar!</translation>
    </message>
    <message>
        <source>The radio firmware is outdated, please upgrade!</source>
        <translation>Radiofirmwaren är föråldrad, uppgradera!</translation>
    </message>
    <message>
        <source>Cannot check Models and Settings compatibility! Continue anyway?</source>
        <translation>Kan inte kontrollera kompatibiliteten för modeller och inställningar! Fortsätta ändå?</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: nothing was written to the radio.</source>
        <translation>Modeller och inställningar kunde inte säkerhetskopieras: inget skrevs till radion.</translation>
    </message>
</context>
<context>
    <name>FlashFirmwareDialog</name>
    <message>
        <source>Flash Firmware</source>
        <translation>Flasha firmware</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Use profile start screen</source>
        <translation>Använd profilens startbild</translation>
    </message>
    <message>
        <source>Use firmware start screen</source>
        <translation>Använd firmwarens startbild</translation>
    </message>
    <message>
        <source>Use library start screen</source>
        <translation>Använd bibliotekets startbild</translation>
    </message>
    <message>
        <source>Use another start screen</source>
        <translation>Använd en annan startbild</translation>
    </message>
    <message>
        <source>Check Hardware compatibility</source>
        <translation>Kontrollera hårdvarukompatibilitet</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Låter Plindrake skriva till äldre firmwareversioner</translation>
    </message>
    <message>
        <source>Backup and restore Models and Settings</source>
        <translation>Säkerhetskopiera och återställ modeller och inställningar</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Öppna firmwarefil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>%1 may not be a valid firmware file</source>
        <translation>%1 är kanske inte en giltig firmwarefil</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Firmwarefilen är ogiltig.</translation>
    </message>
    <message>
        <source>There is no start screen image in the firmware file.</source>
        <translation>Det finns ingen startbild i firmwarefilen.</translation>
    </message>
    <message>
        <source>Profile image %1 is invalid.</source>
        <translation>Profilbilden %1 är ogiltig.</translation>
    </message>
    <message>
        <source>The library image could not be loaded</source>
        <translation>Biblioteksbilden kunde inte läsas in</translation>
    </message>
    <message>
        <source>Open image file to use as radio start screen</source>
        <translation>Öppna bildfil att använda som radions startbild</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Image could not be loaded from %1</source>
        <translation>Bilden kunde inte läsas in från %1</translation>
    </message>
    <message>
        <source>Splash image not found</source>
        <translation>Startbilden hittades inte</translation>
    </message>
    <message>
        <source>Cannot save customized firmware</source>
        <translation>Kan inte spara anpassad firmware</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Skriv firmware till radion</translation>
    </message>
    <message>
        <source>Firmware check failed</source>
        <translation>Firmwarekontrollen misslyckades</translation>
    </message>
    <message>
        <source>Could not check firmware from radio</source>
        <translation>Kunde inte kontrollera firmware från radion</translation>
    </message>
    <message>
        <source>New firmware is not compatible with the one currently installed!</source>
        <translation>Den nya firmwaren är inte kompatibel med den som är installerad!</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: the firmware was not written.</source>
        <translation>Modeller och inställningar kunde inte säkerhetskopieras: firmwaren skrevs inte.</translation>
    </message>
    <message>
        <source>The firmware could not be written.</source>
        <translation>Firmwaren kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konverteringen misslyckades</translation>
    </message>
    <message>
        <source>Cannot convert Models and Settings for use with this firmware, original data will be used</source>
        <translation>Kan inte konvertera modeller och inställningar för användning med denna firmware, ursprungliga data används</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Återställningen misslyckades</translation>
    </message>
    <message>
        <source>Could not restore Models and Settings to Radio. The models and settings data file can be found at: %1</source>
        <translation>Kunde inte återställa modeller och inställningar till radion. Datafilen med modeller och inställningar finns här: %1</translation>
    </message>
    <message>
        <source>Flashing done</source>
        <translation>Flashning klar</translation>
    </message>
    <message>
        <source>The firmware was written, but Models and Settings could not be restored.</source>
        <translation>Firmwaren skrevs, men modeller och inställningar kunde inte återställas.</translation>
    </message>
</context>
<context>
    <name>FlashProcess</name>
    <message>
        <source>ie: Kelvra for 9X board or Kelvra for 9XR board</source>
        <translation>t.ex.: Kelvra för 9X-kort eller Kelvra för 9XR-kort</translation>
    </message>
    <message>
        <source>ie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 chip</source>
        <translation>t.ex.: Kelvra för M128 / 9X-kort eller Kelvra för 9XR-kort med M128-krets</translation>
    </message>
    <message>
        <source>ie: Kelvra for Torvek9X  board</source>
        <translation>t.ex.: Kelvra för Torvek9X-kort</translation>
    </message>
    <message>
        <source>Executable %1 not found</source>
        <translation>Programfilen %1 hittades inte</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Skriver...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verifierar...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Läser...</translation>
    </message>
    <message>
        <source>Executable %1 could not be started: %2</source>
        <translation>Programfilen %1 kunde inte startas: %2</translation>
    </message>
    <message>
        <source>FUSES: Low=%1 High=%2 Ext=%3</source>
        <translation>FUSES: Low=%1 High=%2 Ext=%3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänd</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please select an appropriate firmware type to program it.</source>
        <translation>Din radio använder en %1-processor!!!

Välj en lämplig firmwaretyp för att programmera den.</translation>
    </message>
    <message>
        <source>
You are currently using:
 %1</source>
        <translation>
Du använder för närvarande:
 %1</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please check advanced burn options to set the correct cpu type.</source>
        <translation>Din radio använder en %1-processor!!!

Kontrollera de avancerade skrivalternativen för att ange rätt processortyp.</translation>
    </message>
    <message>
        <source>Your radio does not seem connected to USB or the driver is not initialized!!!.</source>
        <translation>Din radio verkar inte vara ansluten till USB eller så är drivrutinen inte initierad!!!.</translation>
    </message>
    <message>
        <source>Failed: %1 stopped unexpectedly.</source>
        <translation>Misslyckades: %1 avslutades oväntat.</translation>
    </message>
    <message>
        <source>Failed: %1 reported errors.</source>
        <translation>Misslyckades: %1 rapporterade fel.</translation>
    </message>
    <message>
        <source>Failed: %1 ended with exit code %2.</source>
        <translation>Misslyckades: %1 avslutades med slutkod %2.</translation>
    </message>
</context>
<context>
    <name>FlightMode</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Brytare</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Tona in</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Tona ut</translation>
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
        <translation>Snabbmeny tillgänglig</translation>
    </message>
    <message>
        <source>Trim disabled</source>
        <translation>Trim avstängd</translation>
    </message>
    <message>
        <source>Own Trim</source>
        <translation>Egen trim</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1</source>
        <translation>Använd trim från flygläge %1</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1 + Own Trim as an offset</source>
        <translation>Använd trim från flygläge %1 + egen trim som offset</translation>
    </message>
    <message>
        <source>Rotary Encoder %1</source>
        <translation>Vridkodare %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Value source</source>
        <translation>Värdekälla</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Prec</translation>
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
        <translation>Popup aktiverad</translation>
    </message>
    <message>
        <source>GVAR%1</source>
        <translation>GVAR%1</translation>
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
        <translation>&amp;Rensa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Clear all current Flight Mode properties?</source>
        <translation>Rensa alla egenskaper för aktuellt flygläge?</translation>
    </message>
</context>
<context>
    <name>FlightModesPanel</name>
    <message>
        <source>Flight Mode %1</source>
        <translation>Flygläge %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (standard)</translation>
    </message>
</context>
<context>
    <name>FlybarSelectionPage</name>
    <message>
        <source>Flybar:</source>
        <translation>Paddelstång:</translation>
    </message>
    <message>
        <source>Has Flybar</source>
        <translation>Har paddelstång</translation>
    </message>
    <message>
        <source>Flybarless</source>
        <translation>Paddelstångslös</translation>
    </message>
</context>
<context>
    <name>FrSkyAlarmData</name>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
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
        <translation>Återställ fuses</translation>
    </message>
    <message>
        <source>Fuses in the AVR tell it how to behave.  Pressing this button sets the fuses to the default parameters needed in the FW. These parameters are different for stock and 4.1 MB, please verify you selected the appropriate processor type in preferences.</source>
        <translation>Fuses i AVR-kretsen anger hur den ska bete sig. Knappen sätter fuses till de standardparametrar som FW behöver. Parametrarna skiljer sig för original och 4.1 MB, kontrollera att du valt rätt processortyp i inställningarna.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>VARNING</translation>
    </message>
    <message>
        <source>Setting fuses can lead to problems and even a total lockout from your controller.  Do this only if you know what you are doing.</source>
        <translation>Att sätta fuses kan leda till problem och till och med att du låses ute helt från din styrenhet. Gör det bara om du vet vad du gör.</translation>
    </message>
    <message>
        <source>When in doubt, ask on the project&apos;s discussion forum before you press this button.</source>
        <translation>Fråga i projektets diskussionsforum innan du trycker på knappen om du är osäker.</translation>
    </message>
    <message>
        <source>If you do get locked out - google lookup for &amp;quot;dealing with Fuse Bricks&amp;quot;.</source>
        <translation>Om du blir utelåst - sök på &amp;quot;dealing with Fuse Bricks&amp;quot;.</translation>
    </message>
    <message>
        <source>Fuses</source>
        <translation>Fuses</translation>
    </message>
    <message>
        <source>Changing the fuses can mess up your radio.</source>
        <translation>Att ändra fuses kan förstöra din radio.</translation>
    </message>
    <message>
        <source>Proceed only if you know what you are doing.</source>
        <translation>Fortsätt bara om du vet vad du gör.</translation>
    </message>
    <message>
        <source>Read Fuses</source>
        <translation>Läs fuses</translation>
    </message>
    <message>
        <source>Reads the current fuses in the AVR controller.</source>
        <translation>Läser aktuella fuses i AVR-styrenheten.</translation>
    </message>
    <message>
        <source>Proper states for AtMega 64 :</source>
        <translation>Korrekta lägen för AtMega 64 :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: 0E, 81, FF</source>
        <translation>Fuse för EEPROM-radering inte satt: 0E, 81, FF</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: 0E, 89, FF</source>
        <translation>Fuse för EEPROM-radering satt: 0E, 89, FF</translation>
    </message>
    <message>
        <source>Proper states for AtMega 2560 :</source>
        <translation>Korrekta lägen för AtMega 2560 :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: D7, 11, FC</source>
        <translation>Fuse för EEPROM-radering inte satt: D7, 11, FC</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: D7, 19, FC</source>
        <translation>Fuse för EEPROM-radering satt: D7, 19, FC</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - PROTECT</source>
        <translation>Återställ fuses
EEPROM - SKYDDA</translation>
    </message>
    <message>
        <source>This button also sets the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Knappen sätter även fusen &amp;quot;EEPROM protect&amp;quot;.</translation>
    </message>
    <message>
        <source>This prevents erasing of the EEPROM when the flash memory is written.</source>
        <translation>Detta förhindrar att EEPROM raderas när flashminnet skrivs.</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - DELETE</source>
        <translation>Återställ fuses
EEPROM - RADERA</translation>
    </message>
    <message>
        <source>This button also clears the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Knappen rensar även fusen &amp;quot;EEPROM protect&amp;quot;.</translation>
    </message>
    <message>
        <source>This causes erasing of the EEPROM when the flash memory is written.</source>
        <translation>Detta gör att EEPROM raderas när flashminnet skrivs.</translation>
    </message>
    <message>
        <source>Read Fuses from Radio</source>
        <translation>Läs fuses från radion</translation>
    </message>
    <message>
        <source>Reset Radio Fuses</source>
        <translation>Återställ radions fuses</translation>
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
        <translation>GV</translation>
    </message>
    <message>
        <source>Own value</source>
        <translation>Eget värde</translation>
    </message>
    <message>
        <source>Flight mode %1 value</source>
        <translation>Värde för flygläge %1</translation>
    </message>
</context>
<context>
    <name>GeneralEdit</name>
    <message>
        <source>Radio settings</source>
        <translation>Radioinställningar</translation>
    </message>
    <message>
        <source>General settings used throught the transmitter.
These will be relevant for all models in the same EEPROM.</source>
        <translation>Allmänna inställningar som används i hela sändaren.
De gäller för alla modeller i samma EEPROM.</translation>
    </message>
    <message>
        <source>Retrieve calib. and hw settings from profile</source>
        <translation>Hämta kalibrering och HW-inställningar från profilen</translation>
    </message>
    <message>
        <source>Store calib. and hw settings in selected profile</source>
        <translation>Lagra kalibrering och HW-inställningar i vald profil</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Grundinställningar</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Globala funktioner</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hårdvara</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Do you want to store calibration in %1 profile&lt;br&gt;overwriting existing calibration?</source>
        <translation>Vill du lagra kalibreringen i profilen %1&lt;br&gt;och skriva över befintlig kalibrering?</translation>
    </message>
    <message>
        <source>Calibration and HW parameters saved.</source>
        <translation>Kalibrering och HW-parametrar sparade.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The profile %1 holds no radio settings.</source>
        <translation>Profilen %1 innehåller inga radioinställningar.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Radio Settings</source>
        <translation>Radioinställningar</translation>
    </message>
    <message>
        <source>is out of the target radio&apos;s range, converted to</source>
        <translation>ligger utanför målradions intervall, konverterat till</translation>
    </message>
</context>
<context>
    <name>GeneralSetup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Warnings&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;These will define startup warnings.&lt;/p&gt;&lt;p&gt;Throttle warning - will alert if the throttle is not at idle during startup&lt;/p&gt;&lt;p&gt;Switch warning - will alert if switches are not in their defaul position&lt;/p&gt;&lt;p&gt;Memory warning - will alert if there&apos;s not a lot of memory left&lt;/p&gt;&lt;p&gt;Silent mode warning - will alert you if the beeper is set to quiet (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Varningar&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Dessa anger varningar vid uppstart.&lt;/p&gt;&lt;p&gt;Gasvarning - varnar om gasen inte står på tomgång vid uppstart&lt;/p&gt;&lt;p&gt;Brytarvarning - varnar om brytarna inte står i sitt standardläge&lt;/p&gt;&lt;p&gt;Minnesvarning - varnar om det inte finns mycket minne kvar&lt;/p&gt;&lt;p&gt;Varning för tyst läge - varnar om summern är inställd på tyst (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X-Short</source>
        <translation>Extra kort</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lång</translation>
    </message>
    <message>
        <source>X-Long</source>
        <translation>Extra lång</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Tyst</translation>
    </message>
    <message>
        <source>Alarms Only</source>
        <translation>Endast larm</translation>
    </message>
    <message>
        <source>No Keys</source>
        <translation>Inga knappar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Beeper volume

0 - Quiet.  No beeps at all.
1 - No Keys.  Normal beeps but menu keys do not beep.
2 - Normal.
3 - Loud.
4 - Extra loud.</source>
        <translation>Summervolym

0 - Tyst. Inga pip alls.
1 - Inga knappar. Normala pip men menyknappar piper inte.
2 - Normal.
3 - Hög.
4 - Extra hög.</translation>
    </message>
    <message>
        <source>Beeper Mode</source>
        <translation>Summerläge</translation>
    </message>
    <message>
        <source>Beeper Length</source>
        <translation>Summerlängd</translation>
    </message>
    <message>
        <source>Only Alarms</source>
        <translation>Endast larm</translation>
    </message>
    <message>
        <source>Haptic Mode</source>
        <translation>Haptikläge</translation>
    </message>
    <message>
        <source>Haptic Length</source>
        <translation>Haptiklängd</translation>
    </message>
    <message>
        <source>Haptic Strength</source>
        <translation>Haptikstyrka</translation>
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
        <translation>Varningsspänning för batteri.
Detta är tröskeln där batterivarningen ljuder.

Godtagbara värden är 5v..10v</translation>
    </message>
    <message>
        <source>Battery Warning</source>
        <translation>Batterivarning</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Battery Meter Range</source>
        <translation>Batterimätarens område</translation>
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
        <translation>LCD-skärmtyp</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>If not zero will sound beeps if the transmitter has been left without inputs for the specified number of minutes.</source>
        <translation>Om inte noll piper sändaren om den har lämnats utan inmatning under det angivna antalet minuter.</translation>
    </message>
    <message>
        <source>Inactivity Timer</source>
        <translation>Inaktivitetstimer</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <translation>Visa startbild vid uppstart</translation>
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
        <translation>Visa startbild vid uppstart</translation>
    </message>
    <message>
        <source>&quot;No Sound&quot; Warning</source>
        <translation>Varning för &quot;Inget ljud&quot;</translation>
    </message>
    <message>
        <source>Low EEPROM Warning</source>
        <translation>Varning för lite EEPROM</translation>
    </message>
    <message>
        <source>RSSI Poweroff Warning</source>
        <translation>RSSI-varning vid avstängning</translation>
    </message>
    <message>
        <source>4800 Baud</source>
        <translation>4800 baud</translation>
    </message>
    <message>
        <source>9600 Baud</source>
        <translation>9600 baud</translation>
    </message>
    <message>
        <source>14400 Baud</source>
        <translation>14400 baud</translation>
    </message>
    <message>
        <source>19200 Baud</source>
        <translation>19200 baud</translation>
    </message>
    <message>
        <source>38400 Baud</source>
        <translation>38400 baud</translation>
    </message>
    <message>
        <source>57600 Baud</source>
        <translation>57600 baud</translation>
    </message>
    <message>
        <source>76800 Baud</source>
        <translation>76800 baud</translation>
    </message>
    <message>
        <source>115200 Baud</source>
        <translation>115200 baud</translation>
    </message>
    <message>
        <source>MAVLink Baud Rate</source>
        <translation>MAVLink-baudhastighet</translation>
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
        <translation>Val av mode:

Mode 1:
  Vänster spak:  Höjdroder, Sidoroder
  Höger spak:  Gas, Skevroder

Mode 2:
  Vänster spak:  Gas, Sidoroder
  Höger spak:  Höjdroder, Skevroder

Mode 3:
  Vänster spak:  Höjdroder, Skevroder
  Höger spak:  Gas, Sidoroder

Mode 4:
  Vänster spak:  Gas, Skevroder
  Höger spak:  Höjdroder, Sidoroder

</translation>
    </message>
    <message>
        <source>Stick Mode</source>
        <translation>Spakläge</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kanalordning&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Anger ordningen på de standardmixar som skapas för en ny modell.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Standardkanalordning</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metriska</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Brittiska</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Måttenheter</translation>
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
        <translation>GPS-koordinater</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Play Delay (switch mid position)</source>
        <translation>Uppspelningsfördröjning (brytare i mittläge)</translation>
    </message>
    <message>
        <source>Ask on Connect</source>
        <translation>Fråga vid anslutning</translation>
    </message>
    <message>
        <source>Joystick (HID)</source>
        <translation>Joystick (HID)</translation>
    </message>
    <message>
        <source>USB Mass Storage</source>
        <translation>USB-masslagring</translation>
    </message>
    <message>
        <source>USB Serial (CDC)</source>
        <translation>USB seriell (CDC)</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>USB-läge</translation>
    </message>
    <message>
        <source>Beeper</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Högtalare</translation>
    </message>
    <message>
        <source>BeeperVoice</source>
        <translation>Summer+röst</translation>
    </message>
    <message>
        <source>SpeakerVoice</source>
        <translation>Högtalare+röst</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>Ljudläge</translation>
    </message>
    <message>
        <source>Speaker Pitch (spkr only)</source>
        <translation>Högtalarens tonhöjd (endast högtalare)</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Högtalarvolym</translation>
    </message>
    <message>
        <source>Beep volume</source>
        <translation>Pipvolym</translation>
    </message>
    <message>
        <source>Wav volume</source>
        <translation>Wav-volym</translation>
    </message>
    <message>
        <source>Vario volume</source>
        <translation>Variovolym</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Bakgrundsvolym</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Vario pitch at zero</source>
        <translation>Variotonhöjd vid noll</translation>
    </message>
    <message>
        <source>Vario pitch at max</source>
        <translation>Variotonhöjd vid max</translation>
    </message>
    <message>
        <source>Vario repeat at zero</source>
        <translation>Varioupprepning vid noll</translation>
    </message>
    <message>
        <source>This is the switch selectrion for turning on the backlight (if installed).

</source>
        <translation>Detta är brytaren som tänder bakgrundsbelysningen (om installerad).

</translation>
    </message>
    <message>
        <source>Backlight Switch</source>
        <translation>Brytare för bakgrundsbelysning</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>If this value is not 0, any keypress will turn on the backlight and turn it off after the specified number of seconds.</source>
        <translation>Om värdet inte är 0 tänder varje knapptryckning bakgrundsbelysningen och släcker den efter det angivna antalet sekunder.</translation>
    </message>
    <message>
        <source>Backlight  Auto OFF after</source>
        <translation>Bakgrundsbelysning auto-AV efter</translation>
    </message>
    <message>
        <source>Backlight flash on alarm</source>
        <translation>Bakgrundsbelysning blinkar vid larm</translation>
    </message>
    <message>
        <source>Backlight Brightness</source>
        <translation>Bakgrundsbelysningens ljusstyrka</translation>
    </message>
    <message>
        <source>Backlight OFF Brightness</source>
        <translation>Ljusstyrka med bakgrundsbelysning AV</translation>
    </message>
    <message>
        <source>Backlight color</source>
        <translation>Bakgrundsbelysningens färg</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Färg 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Färg 2</translation>
    </message>
    <message>
        <source>RotEnc Navigation</source>
        <translation>Navigering med vridkodare</translation>
    </message>
    <message>
        <source>Stick reverse</source>
        <translation>Reversera spakar</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working. This function cannot be disabled by the radio.</source>
        <translation>Om du aktiverar FAI fortsätter bara sensorerna RSSI och RxBt att fungera. Funktionen kan inte inaktiveras från radion.</translation>
    </message>
    <message>
        <source>FAI Mode</source>
        <translation>FAI-läge</translation>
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
        <translation>Landskod</translation>
    </message>
    <message>
        <source>Adjust RTC</source>
        <translation>Justera RTC</translation>
    </message>
    <message>
        <source>Automatically adjust the radio&apos;s clock if a GPS is connected to telemetry.</source>
        <translation>Justera radions klocka automatiskt om en GPS är ansluten till telemetrin.</translation>
    </message>
    <message>
        <source>Timeshift from UTC</source>
        <translation>Tidsförskjutning från UTC</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Röstspråk</translation>
    </message>
    <message>
        <source>Readonly Unlock</source>
        <translation>Lås upp skrivskydd</translation>
    </message>
</context>
<context>
    <name>GeneralSetupPanel</name>
    <message>
        <source>OFF</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Knappar</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Spakar</translation>
    </message>
    <message>
        <source>Keys + Sticks</source>
        <translation>Knappar + spakar</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>PÅ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjeckiska</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakiska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungerska</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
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
        <translation>Om du aktiverar FAI fortsätter bara sensorerna RSSI och RxBt att fungera.
Funktionen kan inte inaktiveras från radion.
Är du säker?</translation>
    </message>
</context>
<context>
    <name>GormFormat</name>
    <message>
        <source>Invalid EEPROM file %1</source>
        <translation>Ogiltig EEPROM-fil %1</translation>
    </message>
</context>
<context>
    <name>GyroPage</name>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes, controled by a switch</source>
        <translation>Ja, styrs av en brytare</translation>
    </message>
    <message>
        <source>Yes, controlled by a pot</source>
        <translation>Ja, styrs av en potentiometer</translation>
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
        <translation>Enhetsnamn:</translation>
    </message>
    <message>
        <source>ADC Filter</source>
        <translation>ADC-filter</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serieport</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>S-Port Mirror</source>
        <translation>S-Port-spegling</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>SBUS Trainer</source>
        <translation>SBUS-trainer</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Felsökning</translation>
    </message>
    <message>
        <source>Battery Offset</source>
        <translation>Batterioffset</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Current Offset</source>
        <translation>Strömoffset</translation>
    </message>
    <message>
        <source>PPM %1</source>
        <translation>PPM %1</translation>
    </message>
    <message>
        <source>PPM Multiplier</source>
        <translation>PPM-multiplikator</translation>
    </message>
</context>
<context>
    <name>HardwarePanel</name>
    <message>
        <source>OFF</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Pot with detent</source>
        <translation>Potentiometer med spärr</translation>
    </message>
    <message>
        <source>Multipos switch</source>
        <translation>Flerlägesbrytare</translation>
    </message>
    <message>
        <source>Pot without detent</source>
        <translation>Potentiometer utan spärr</translation>
    </message>
    <message>
        <source>Slider with detent</source>
        <translation>Skjutreglage med spärr</translation>
    </message>
    <message>
        <source>2 Positions Toggle</source>
        <translation>2 lägen, fjädrande</translation>
    </message>
    <message>
        <source>2 Positions</source>
        <translation>2 lägen</translation>
    </message>
    <message>
        <source>3 Positions</source>
        <translation>3 lägen</translation>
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
        <translation>Girkanal:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Tippkanal:</translation>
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
        <translation>Av</translation>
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
        <translation>Swashtyp</translation>
    </message>
    <message>
        <source>Swash Ring</source>
        <translation>Swashring</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Longitud. cyk</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Lateral cyk</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Kollektiv</translation>
    </message>
    <message>
        <source>Invert Elevator</source>
        <translation>Invertera höjdroder</translation>
    </message>
    <message>
        <source>Invert Aileron</source>
        <translation>Invertera skevroder</translation>
    </message>
    <message>
        <source>Invert Collective</source>
        <translation>Invertera kollektiv</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertera</translation>
    </message>
</context>
<context>
    <name>HexEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 är en mapp, inte en fil</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3</source>
        <translation>Filen %1 är för stor: %2 byte, en EEPROM-avbild som HEX-text är högst %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Kan inte öppna %1: %2</translation>
    </message>
    <message>
        <source>Invalid EEPROM File %1</source>
        <translation>Ogiltig EEPROM-fil %1</translation>
    </message>
</context>
<context>
    <name>InputLayerConversion</name>
    <message>
        <source>reads its stick through the stick&apos;s rates and expo, now</source>
        <translation>läser nu sin spak genom spakens dual rate och expo</translation>
    </message>
    <message>
        <source>no room for a line that reads the stick while none of its lines is active</source>
        <translation>inget utrymme för en rad som läser spaken när ingen av dess rader är aktiv</translation>
    </message>
    <message>
        <source>line added: the input reads its stick while none of its other lines is active</source>
        <translation>rad tillagd: ingången läser sin spak när ingen av dess övriga rader är aktiv</translation>
    </message>
    <message>
        <source>reads the stick through its expo lines, now</source>
        <translation>läser nu spaken genom dess exporader</translation>
    </message>
    <message>
        <source>reads the stick without its expo lines (No DR/Expo), now</source>
        <translation>läser nu spaken utan dess exporader (Ingen DR/Expo)</translation>
    </message>
    <message>
        <source>reads the stick itself, now</source>
        <translation>läser nu spaken direkt</translation>
    </message>
    <message>
        <source>becomes an expo line of</source>
        <translation>blir en exporad för</translation>
    </message>
    <message>
        <source>is not needed, its mixes read the stick itself: line removed</source>
        <translation>behövs inte, dess mixar läser spaken direkt: raden borttagen</translation>
    </message>
    <message>
        <source>the stick&apos;s expo lines hold another input already: line removed</source>
        <translation>spakens exporader innehåller redan en annan ingång: raden borttagen</translation>
    </message>
    <message>
        <source>cannot be written as expo lines of one stick: line removed</source>
        <translation>kan inte skrivas som exporader för en enda spak: raden borttagen</translation>
    </message>
    <message>
        <source>no room for a line of weight 0: the stick passes on unchanged while none of its expo lines is active</source>
        <translation>inget utrymme för en rad med vikten 0: spaken går igenom oförändrad när ingen av dess exporader är aktiv</translation>
    </message>
    <message>
        <source>line added: the stick gives 0 while none of its other expo lines is active</source>
        <translation>rad tillagd: spaken ger 0 när ingen av dess övriga exporader är aktiv</translation>
    </message>
</context>
<context>
    <name>InputsPanel</name>
    <message>
        <source>Clear All Inputs</source>
        <translation>Rensa alla ingångar</translation>
    </message>
    <message>
        <source>Delete Selected Inputs?</source>
        <translation>Ta bort markerade ingångar?</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>Clear Inputs?</source>
        <translation>Rensa ingångar?</translation>
    </message>
    <message>
        <source>Really clear all the inputs?</source>
        <translation>Vill du verkligen rensa alla ingångar?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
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
        <translation>&amp;Duplicera</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flytta upp</translation>
    </message>
</context>
<context>
    <name>KelvraEepromInterface</name>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Kan inte skriva radioinställningarna</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Kan inte skriva modell %1</translation>
    </message>
    <message>
        <source>Entry too short (%1 bytes)</source>
        <translation>Posten är för kort (%1 byte)</translation>
    </message>
    <message>
        <source>Entry made for another radio</source>
        <translation>Posten är gjord för en annan radio</translation>
    </message>
    <message>
        <source>Data version %1 is not supported</source>
        <translation>Dataversion %1 stöds inte</translation>
    </message>
    <message>
        <source>Model &quot;%1&quot;</source>
        <translation>Modell &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Modell %1</translation>
    </message>
    <message>
        <source>A model without a name</source>
        <translation>En modell utan namn</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Entry too short for its layout under the firmware variant word %1 (0x%2)</source>
        <translation>Posten är för kort för sin layout med firmwarevariantordet %1 (0x%2)</translation>
    </message>
    <message>
        <source>the entry holds %1 bytes, more than the %2 of its layout under the firmware variant word %3 (0x%4): the rest was not read, and a save leaves it out</source>
        <translation>posten innehåller %1 byte, fler än de %2 i dess layout med firmwarevariantordet %3 (0x%4): resten lästes inte, och en sparning utelämnar den</translation>
    </message>
</context>
<context>
    <name>KvrFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 är en mapp, inte en fil</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an archive has at most %3</source>
        <translation>Filen %1 är för stor: %2 byte, ett arkiv är högst %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Fel vid öppning av filen %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening KVR archive %1</source>
        <translation>Fel vid öppning av KVR-arkivet %1</translation>
    </message>
    <message>
        <source>Error initializing KVR archive writer</source>
        <translation>Fel vid initiering av skrivare för KVR-arkiv</translation>
    </message>
    <message>
        <source>Error creating KVR archive</source>
        <translation>Fel vid skapande av KVR-arkiv</translation>
    </message>
    <message>
        <source>Error creating KVR file %1:
%2.</source>
        <translation>Fel vid skapande av KVR-filen %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Fel vid skrivning av filen %1:
%2.</translation>
    </message>
    <message>
        <source>Error adding %1 to KVR archive</source>
        <translation>Fel vid tillägg av %1 i KVR-arkivet</translation>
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
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>Sätt alla</translation>
    </message>
    <message>
        <source>Invert All</source>
        <translation>Invertera alla</translation>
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
        <translation>Utelämnade modeller, som en sparning över denna fil skulle ta bort: %1</translation>
    </message>
    <message>
        <source>Loading %1 gave these warnings:</source>
        <translation>Inläsning av %1 gav dessa varningar:</translation>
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
        <translation>Timer</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Låsande</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Flank</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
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
        <translation>AND-brytare</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varaktighet</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>(instant)</source>
        <translation>(direkt)</translation>
    </message>
    <message>
        <source> (infinite)</source>
        <translation> (oändlig)</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Snabbmeny tillgänglig</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
</context>
<context>
    <name>LogsDialog</name>
    <message>
        <source>Plindrake Log Viewer</source>
        <translation>Plindrake loggvisare</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Open LogFile</source>
        <translation>Öppna loggfil</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zooma</translation>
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
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Fly sessions</source>
        <translation>Flygpass</translation>
    </message>
    <message>
        <source>Save session CSV</source>
        <translation>Spara pass som CSV</translation>
    </message>
    <message>
        <source>Select your log file</source>
        <translation>Välj din loggfil</translation>
    </message>
    <message>
        <source>Available fields</source>
        <translation>Tillgängliga fält</translation>
    </message>
    <message>
        <source>The selected logfile contains %1 invalid lines out of  %2 total lines</source>
        <translation>Den valda loggfilen innehåller %1 ogiltiga rader av totalt %2 rader</translation>
    </message>
    <message>
        <source>session</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>sessions</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>total duration </source>
        <translation>total varaktighet </translation>
    </message>
    <message>
        <source>duration </source>
        <translation>varaktighet </translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Kan inte skriva filen %1:
%2.</translation>
    </message>
    <message>
        <source>Error: no GPS data found</source>
        <translation>Fel: inga GPS-data hittades</translation>
    </message>
    <message>
        <source>The column containing GPS coordinates must be named &quot;GPS&quot;.

The columns for altitude &quot;GAlt&quot; and for speed &quot;GSpd&quot; are optional</source>
        <translation>Kolumnen med GPS-koordinater måste heta &quot;GPS&quot;.

Kolumnerna för höjd &quot;GAlt&quot; och för hastighet &quot;GSpd&quot; är valfria</translation>
    </message>
    <message>
        <source>Telemetry logs</source>
        <translation>Telemetriloggar</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Tid (hh:mm:ss)</translation>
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
        <translation>Markör A: %1 m</translation>
    </message>
    <message>
        <source>Cursor B: %1 m</source>
        <translation>Markör B: %1 m</translation>
    </message>
    <message>
        <source>Time delta: %1</source>
        <translation>Tidsskillnad: %1</translation>
    </message>
    <message>
        <source>Climb rate: %1 m/s</source>
        <translation>Stigning: %1 m/s</translation>
    </message>
    <message>
        <source>Plot Title Change</source>
        <translation>Ändra diagramrubrik</translation>
    </message>
    <message>
        <source>New plot title:</source>
        <translation>Ny diagramrubrik:</translation>
    </message>
    <message>
        <source>Axis Label Change</source>
        <translation>Ändra axeletikett</translation>
    </message>
    <message>
        <source>New axis label:</source>
        <translation>Ny axeletikett:</translation>
    </message>
    <message>
        <source>Graph Name Change</source>
        <translation>Ändra grafnamn</translation>
    </message>
    <message>
        <source>New graph name:</source>
        <translation>Nytt grafnamn:</translation>
    </message>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>Kan inte öppna %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no telemetry log.</source>
        <translation>%1 är större än %2 MB: det är ingen telemetrilogg.</translation>
    </message>
    <message>
        <source>Cannot read %1:
%2.</source>
        <translation>Kan inte läsa %1:
%2.</translation>
    </message>
    <message>
        <source>%1 holds no telemetry log: a log&apos;s first line begins with &quot;Date,Time&quot; and at least one record follows it.</source>
        <translation>%1 innehåller ingen telemetrilogg: en loggs första rad börjar med &quot;Date,Time&quot; och följs av minst en post.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot load file %1.</source>
        <translation>Kan inte läsa in filen %1.</translation>
    </message>
    <message>
        <source>No model %1 to print.</source>
        <translation>Ingen modell %1 att skriva ut.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Filen inläst</translation>
    </message>
    <message>
        <source>No radio file to print from.</source>
        <translation>Ingen radiofil att skriva ut från.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Ingenting skrevs ut.</translation>
    </message>
    <message>
        <source>Show this message again at next startup?</source>
        <translation>Visa detta meddelande igen vid nästa start?</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassiskt</translation>
    </message>
    <message>
        <source>The classic plindrake9x icon theme</source>
        <translation>Det klassiska ikontemat för plindrake9x</translation>
    </message>
    <message>
        <source>Sorvelt</source>
        <translation>Sorvelt</translation>
    </message>
    <message>
        <source>Yellow round honey sweet icon theme</source>
        <translation>Gult, runt, honungssött ikontema</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monokromt</translation>
    </message>
    <message>
        <source>A monochrome black icon theme</source>
        <translation>Ett monokromt svart ikontema</translation>
    </message>
    <message>
        <source>MonoBlue</source>
        <translation>MonoBlue</translation>
    </message>
    <message>
        <source>A monochrome blue icon theme</source>
        <translation>Ett monokromt blått ikontema</translation>
    </message>
    <message>
        <source>MonoWhite</source>
        <translation>MonoWhite</translation>
    </message>
    <message>
        <source>A monochrome white icon theme</source>
        <translation>Ett monokromt vitt ikontema</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Små</translation>
    </message>
    <message>
        <source>Use small toolbar icons</source>
        <translation>Använd små verktygsfältsikoner</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Use normal size toolbar icons</source>
        <translation>Använd verktygsfältsikoner i normal storlek</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Stora</translation>
    </message>
    <message>
        <source>Use big toolbar icons</source>
        <translation>Använd stora verktygsfältsikoner</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorma</translation>
    </message>
    <message>
        <source>Use huge toolbar icons</source>
        <translation>Använd enorma verktygsfältsikoner</translation>
    </message>
    <message>
        <source>Set Menu Language</source>
        <translation>Välj menyspråk</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemspråk</translation>
    </message>
    <message>
        <source>Use default system language.</source>
        <translation>Använd systemets standardspråk.</translation>
    </message>
    <message>
        <source>Use %1 language (some translations may not be complete).</source>
        <translation>Använd språket %1 (vissa översättningar kan vara ofullständiga).</translation>
    </message>
    <message>
        <source>Open Models and Settings file</source>
        <translation>Öppna fil med modeller och inställningar</translation>
    </message>
    <message>
        <source>Synchronize SD</source>
        <translation>Synkronisera SD</translation>
    </message>
    <message>
        <source>Read Firmware from Radio</source>
        <translation>Läs firmware från radion</translation>
    </message>
    <message>
        <source>Read Models and Settings from Radio</source>
        <translation>Läs modeller och inställningar från radion</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Set Icon Theme</source>
        <translation>Välj ikontema</translation>
    </message>
    <message>
        <source>Set Icon Size</source>
        <translation>Välj ikonstorlek</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Läs/skriv</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Skriv</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2 - Profile: %3</source>
        <translation>Kelvra Plindrake %1 - Radio: %2 - Profil: %3</translation>
    </message>
    <message>
        <source>Kelvra Home Page: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</source>
        <translation>Kelvras webbplats: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Kelvra Plindrake project was originally forked from &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</source>
        <translation>Projektet Kelvra Plindrake var ursprungligen en förgrening av &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</translation>
    </message>
    <message>
        <source>If you&apos;ve found this program useful, please support by &lt;a href=&apos;%1&apos;&gt;donating&lt;/a&gt;</source>
        <translation>Om du har haft nytta av programmet, stöd det gärna genom att &lt;a href=&apos;%1&apos;&gt;donera&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright The Plindrake developers</source>
        <translation>Copyright Plindrakes utvecklare</translation>
    </message>
    <message>
        <source>About Plindrake</source>
        <translation>Om Plindrake</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Filen sparad</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>There are unsaved file changes which you may lose when switching radio types.

Do you wish to continue?</source>
        <translation>Det finns osparade ändringar i filer som kan gå förlorade när radiotypen byts.

Vill du fortsätta?</translation>
    </message>
    <message>
        <source>%2</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>New Radio</source>
        <translation>Ny radio</translation>
    </message>
    <message>
        <source> - Copy</source>
        <translation> - Kopia</translation>
    </message>
    <message>
        <source>Plindrake :: Open files warning</source>
        <translation>Plindrake :: Varning om öppna filer</translation>
    </message>
    <message>
        <source>Please save or close modified file(s) before deleting the active profile.</source>
        <translation>Spara eller stäng ändrade filer innan den aktiva profilen tas bort.</translation>
    </message>
    <message>
        <source>Not possible to remove profile</source>
        <translation>Det går inte att ta bort profilen</translation>
    </message>
    <message>
        <source>The default profile can not be removed.</source>
        <translation>Standardprofilen kan inte tas bort.</translation>
    </message>
    <message>
        <source>Confirm Delete Profile</source>
        <translation>Bekräfta borttagning av profil</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete the &quot;%1&quot; radio profile? There is no way to undo this action!</source>
        <translation>Vill du verkligen ta bort radioprofilen &quot;%1&quot;? Åtgärden kan inte ångras!</translation>
    </message>
    <message>
        <source>Models and Settings read</source>
        <translation>Modeller och inställningar lästa</translation>
    </message>
    <message>
        <source>files</source>
        <translation>filer</translation>
    </message>
    <message>
        <source>Read Radio Firmware to File</source>
        <translation>Läs radiofirmware till fil</translation>
    </message>
    <message>
        <source>This function is not yet implemented</source>
        <translation>Funktionen är ännu inte implementerad</translation>
    </message>
    <message>
        <source>Save Radio Backup to File</source>
        <translation>Spara radions säkerhetskopia till fil</translation>
    </message>
    <message>
        <source>No local SD structure path configured!</source>
        <translation>Ingen lokal sökväg till SD-struktur är konfigurerad!</translation>
    </message>
    <message>
        <source>No Radio or SD card detected!</source>
        <translation>Ingen radio eller inget SD-kort hittades!</translation>
    </message>
    <message>
        <source> :: Options</source>
        <translation> :: Alternativ</translation>
    </message>
    <message>
        <source>Local Folder:</source>
        <translation>Lokal mapp:</translation>
    </message>
    <message>
        <source>Radio Folder:</source>
        <translation>Radiomapp:</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to radio folder first</source>
        <translation>%1%2 Båda riktningarna, till radiomappen först</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to local folder first</source>
        <translation>%1%2 Båda riktningarna, till lokala mappen först</translation>
    </message>
    <message>
        <source> %1  Only from local folder to radio folder</source>
        <translation> %1  Endast från lokal mapp till radiomapp</translation>
    </message>
    <message>
        <source> %1  Only from radio folder to local folder</source>
        <translation> %1  Endast från radiomapp till lokal mapp</translation>
    </message>
    <message>
        <source>How to handle overwriting files which already exist in the destination folder.</source>
        <translation>Hur filer som redan finns i målmappen ska skrivas över.</translation>
    </message>
    <message>
        <source>Copy only if newer and different (compare contents)</source>
        <translation>Kopiera bara om nyare och annorlunda (jämför innehåll)</translation>
    </message>
    <message>
        <source>Copy only if newer (do not compare contents)</source>
        <translation>Kopiera bara om nyare (jämför inte innehåll)</translation>
    </message>
    <message>
        <source>Copy only if different (ignore file time stamps)</source>
        <translation>Kopiera bara om annorlunda (ignorera filernas tidsstämplar)</translation>
    </message>
    <message>
        <source>Always copy (force overwite existing files)</source>
        <translation>Kopiera alltid (tvinga överskrivning av befintliga filer)</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Valfri storlek</translation>
    </message>
    <message>
        <source>Skip files larger than this size. Enter zero for unlimited.</source>
        <translation>Hoppa över filer större än denna storlek. Ange noll för obegränsat.</translation>
    </message>
    <message>
        <source>Test-run only</source>
        <translation>Endast testkörning</translation>
    </message>
    <message>
        <source>Run as normal but do not actually copy anything. Useful for verifying results before real sync.</source>
        <translation>Kör som vanligt men kopiera ingenting. Användbart för att kontrollera resultatet före en riktig synkronisering.</translation>
    </message>
    <message>
        <source>Sync. Direction:</source>
        <translation>Synk.riktning:</translation>
    </message>
    <message>
        <source>Existing Files:</source>
        <translation>Befintliga filer:</translation>
    </message>
    <message>
        <source>Max. File Size:</source>
        <translation>Max. filstorlek:</translation>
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
        <translation>Käll- och målmapparna är desamma!</translation>
    </message>
    <message>
        <source>One of the source and destination folders lies inside the other!</source>
        <translation>En av käll- och målmapparna ligger inuti den andra!</translation>
    </message>
    <message>
        <source>Source folder not found: %1</source>
        <translation>Källmappen hittades inte: %1</translation>
    </message>
    <message>
        <source>Destination folder not found: %1</source>
        <translation>Målmappen hittades inte: %1</translation>
    </message>
    <message>
        <source> :: Error</source>
        <translation> :: Fel</translation>
    </message>
    <message>
        <source> :: Progress</source>
        <translation> :: Förlopp</translation>
    </message>
    <message>
        <source>Unknown server failure, try later</source>
        <translation>Okänt serverfel, försök senare</translation>
    </message>
    <message>
        <source>Not enough flash available on this board for all the selected options</source>
        <translation>Inte tillräckligt med flashminne på detta kort för alla valda alternativ</translation>
    </message>
    <message>
        <source>Compilation server temporary failure, try later</source>
        <translation>Tillfälligt fel på kompileringsservern, försök senare</translation>
    </message>
    <message>
        <source>Compilation server too busy, try later</source>
        <translation>Kompileringsservern är för upptagen, försök senare</translation>
    </message>
    <message>
        <source>Compilation error</source>
        <translation>Kompileringsfel</translation>
    </message>
    <message>
        <source>Invalid firmware</source>
        <translation>Ogiltig firmware</translation>
    </message>
    <message>
        <source>Invalid board</source>
        <translation>Ogiltigt kort</translation>
    </message>
    <message>
        <source>Invalid language</source>
        <translation>Ogiltigt språk</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Söker efter uppdateringar</translation>
    </message>
    <message>
        <source>New release available</source>
        <translation>Ny version tillgänglig</translation>
    </message>
    <message>
        <source>A new release of Plindrake is available, please check the &lt;a href=&apos;%1&apos;&gt;Kelvra website!&lt;/a&gt;</source>
        <translation>En ny version av Plindrake finns, se &lt;a href=&apos;%1&apos;&gt;Kelvras webbplats!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No updates available at this time.</source>
        <translation>Inga uppdateringar tillgängliga just nu.</translation>
    </message>
    <message>
        <source>Firmware %1 does not seem to have ever been downloaded.
Version %2 is available.
Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Firmware %1 verkar aldrig ha laddats ner.
Version %2 är tillgänglig.
Vill du ladda ner den nu?

Vi rekommenderar att du läser versionsinformationen med knappen nedan för att få veta om ändringar som kan vara viktiga för dig.</translation>
    </message>
    <message>
        <source>A new version of %1 firmware is available:
  - current is %2
  - newer is %3

Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>En ny version av firmware %1 är tillgänglig:
  - aktuell är %2
  - nyare är %3

Vill du ladda ner den nu?

Vi rekommenderar att du läser versionsinformationen med knappen nedan för att få veta om ändringar som kan vara viktiga för dig.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionsinformation</translation>
    </message>
    <message>
        <source>Do you want to download version %1 now ?</source>
        <translation>Vill du ladda ner version %1 nu?</translation>
    </message>
    <message>
        <source>Ignore this version %1?</source>
        <translation>Ignorera version %1?</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Kan inte söka efter uppdateringar.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>The downloaded file %1 is not a valid firmware image.</source>
        <translation>Den nedladdade filen %1 är inte en giltig firmwareavbild.</translation>
    </message>
    <message>
        <source>The downloaded firmware (%1) is not made for this radio (%2).</source>
        <translation>Den nedladdade firmwaren (%1) är inte gjord för denna radio (%2).</translation>
    </message>
    <message>
        <source>The downloaded firmware does not fit into the flash memory of this radio.</source>
        <translation>Den nedladdade firmwaren får inte plats i radions flashminne.</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Fel vid öppning av filen %1:
%2.</translation>
    </message>
    <message>
        <source>Do you want to write the firmware to the radio now ?</source>
        <translation>Vill du skriva firmwaren till radion nu?</translation>
    </message>
    <message>
        <source>Would you like to launch the installer?</source>
        <translation>Vill du starta installationsprogrammet?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Create a new Models and Settings file</source>
        <translation>Skapa en ny fil med modeller och inställningar</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öppna...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save Models and Settings file</source>
        <translation>Spara fil med modeller och inställningar</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Spara som...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Close Models and Settings file</source>
        <translation>Stäng fil med modeller och inställningar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Avsluta programmet</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>View Log File...</source>
        <translation>Visa loggfil...</translation>
    </message>
    <message>
        <source>Open and view log file</source>
        <translation>Öppna och visa loggfil</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Redigera inställningar</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Ladda ner...</translation>
    </message>
    <message>
        <source>Download firmware and voice files</source>
        <translation>Ladda ner firmware och röstfiler</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Compare Models...</source>
        <translation>Jämför modeller...</translation>
    </message>
    <message>
        <source>Compare models</source>
        <translation>Jämför modeller</translation>
    </message>
    <message>
        <source>SD card synchronization</source>
        <translation>Synkronisering av SD-kort</translation>
    </message>
    <message>
        <source>Edit Radio Splash Image...</source>
        <translation>Redigera radions startbild...</translation>
    </message>
    <message>
        <source>Edit the splash image of your Radio</source>
        <translation>Redigera startbilden för din radio</translation>
    </message>
    <message>
        <source>List programmers...</source>
        <translation>Lista programmerare...</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Lista tillgängliga programmerare</translation>
    </message>
    <message>
        <source>Fuses...</source>
        <translation>Fuses...</translation>
    </message>
    <message>
        <source>Show fuses dialog</source>
        <translation>Visa dialogen för fuses</translation>
    </message>
    <message>
        <source>Read firmware from Radio</source>
        <translation>Läs firmware från radion</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Skriv firmware till radion</translation>
    </message>
    <message>
        <source>Write firmware to Radio</source>
        <translation>Skriv firmware till radion</translation>
    </message>
    <message>
        <source>Write Models and Settings To Radio</source>
        <translation>Skriv modeller och inställningar till radion</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Skriv modeller och inställningar till radion</translation>
    </message>
    <message>
        <source>Read Models and Settings From Radio</source>
        <translation>Läs modeller och inställningar från radion</translation>
    </message>
    <message>
        <source>Configure Communications...</source>
        <translation>Konfigurera kommunikation...</translation>
    </message>
    <message>
        <source>Configure software for communicating with the Radio</source>
        <translation>Konfigurera programvara för kommunikation med radion</translation>
    </message>
    <message>
        <source>Write Backup to Radio</source>
        <translation>Skriv säkerhetskopia till radion</translation>
    </message>
    <message>
        <source>Write Backup from file to Radio</source>
        <translation>Skriv säkerhetskopia från fil till radion</translation>
    </message>
    <message>
        <source>Backup Radio to File</source>
        <translation>Säkerhetskopiera radion till fil</translation>
    </message>
    <message>
        <source>Save a complete backup file of all settings and model data in the Radio</source>
        <translation>Spara en fullständig säkerhetskopia av alla inställningar och modelldata i radion</translation>
    </message>
    <message>
        <source>Add Radio Profile</source>
        <translation>Lägg till radioprofil</translation>
    </message>
    <message>
        <source>Create a new Radio Settings Profile</source>
        <translation>Skapa en ny profil för radioinställningar</translation>
    </message>
    <message>
        <source>Copy Current Radio Profile</source>
        <translation>Kopiera aktuell radioprofil</translation>
    </message>
    <message>
        <source>Duplicate current Radio Settings Profile</source>
        <translation>Duplicera aktuell profil för radioinställningar</translation>
    </message>
    <message>
        <source>Delete Current Radio Profile...</source>
        <translation>Ta bort aktuell radioprofil...</translation>
    </message>
    <message>
        <source>Delete the current Radio Settings Profile</source>
        <translation>Ta bort aktuell profil för radioinställningar</translation>
    </message>
    <message>
        <source>Tabbed Windows</source>
        <translation>Fönster i flikar</translation>
    </message>
    <message>
        <source>Use tabs to arrange open windows.</source>
        <translation>Använd flikar för att ordna öppna fönster.</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Placera fönster sida vid sida</translation>
    </message>
    <message>
        <source>Arrange open windows across all the available space.</source>
        <translation>Ordna öppna fönster över hela det tillgängliga utrymmet.</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Överlappande fönster</translation>
    </message>
    <message>
        <source>Arrange all open windows in a stack.</source>
        <translation>Ordna alla öppna fönster i en stapel.</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Stäng alla fönster</translation>
    </message>
    <message>
        <source>Closes all open files (prompts to save if necessary.</source>
        <translation>Stänger alla öppna filer (frågar om sparning vid behov.</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Sök efter uppdateringar...</translation>
    </message>
    <message>
        <source>Check Kelvra and Plindrake updates</source>
        <translation>Sök efter uppdateringar av Kelvra och Plindrake</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Visa programmets Om-ruta</translation>
    </message>
    <message>
        <source>Manuals and other Documents</source>
        <translation>Manualer och andra dokument</translation>
    </message>
    <message>
        <source>Open the Kelvra document page in a web browser</source>
        <translation>Öppna Kelvras dokumentsida i en webbläsare</translation>
    </message>
    <message>
        <source>Release notes...</source>
        <translation>Versionsinformation...</translation>
    </message>
    <message>
        <source>Show release notes</source>
        <translation>Visa versionsinformation</translation>
    </message>
    <message>
        <source>Contributors...</source>
        <translation>Bidragsgivare...</translation>
    </message>
    <message>
        <source>A tribute to those who have contributed to Kelvra and Plindrake</source>
        <translation>En hyllning till alla som har bidragit till Kelvra och Plindrake</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Senaste filer</translation>
    </message>
    <message>
        <source>List of recently used files</source>
        <translation>Lista över senast använda filer</translation>
    </message>
    <message>
        <source>Radio Profiles</source>
        <translation>Radioprofiler</translation>
    </message>
    <message>
        <source>Create or Select Radio Profiles</source>
        <translation>Skapa eller välj radioprofiler</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2</source>
        <translation>Kelvra Plindrake %1 - Radio: %2</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>Ingen webbläsare kunde startas. Öppna den här adressen i din webbläsare:</translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Copy 3 Models&quot; or &quot;Cut 1 Model&quot; or &quot;Delete 3 Models&quot; action).</comment>
        <extracomment>Model actions of the selection, e.g. &quot;Copy 2 Model(s)&quot;, &quot;Cut 1 Model(s)&quot;, &quot;Delete 3 Model(s)&quot;</extracomment>
        <translation>
            <numerusform>%n modell</numerusform>
            <numerusform>%n modeller</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Paste 3 Models&quot; or &quot;Insert 1 Model.&quot;</comment>
        <translation>
            <numerusform>%n modell</numerusform>
            <numerusform>%n modeller</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Category(ies)</source>
        <comment>As in &quot;Delete 3 Categories&quot; or &quot;Delete 1 Category.&quot;</comment>
        <translation>
            <numerusform>%n kategori</numerusform>
            <numerusform>%n kategorier</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Ingenting markerat</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Byt namn på kategori</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Redigera modell</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Infoga</translation>
    </message>
    <message>
        <source>Show Category Actions Toolbar</source>
        <translation>Visa verktygsfältet för kategoriåtgärder</translation>
    </message>
    <message>
        <source>Show Radio Actions Toolbar</source>
        <translation>Visa verktygsfältet för radioåtgärder</translation>
    </message>
    <message>
        <source>Show Model Actions Toolbar</source>
        <translation>Visa verktygsfältet för modellåtgärder</translation>
    </message>
    <message>
        <source>free bytes</source>
        <translation>lediga byte</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Cannot save %1: its models and settings belong to another radio type (%2) and were not converted. Select a radio profile of that type to save them.</source>
        <translation>Kan inte spara %1: dess modeller och inställningar tillhör en annan radiotyp (%2) och konverterades inte. Välj en radioprofil av den typen för att spara dem.</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Kan inte skriva filen %1.</translation>
    </message>
    <message>
        <source>%1 has been modified.
Do you want to save your changes?</source>
        <translation>%1 har ändrats.
Vill du spara dina ändringar?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected radio type (%1) is not compatible with file %3 (from %2), models and settings need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Den valda radiotypen (%1) är inte kompatibel med filen %3 (från %2), modeller och inställningar måste konverteras.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do you wish to continue with the conversion?</source>
        <translation>Vill du fortsätta med konverteringen?</translation>
    </message>
    <message>
        <source>Choose &lt;i&gt;Apply&lt;/i&gt; to convert the file, or &lt;i&gt;Close&lt;/i&gt; to close it without conversion.</source>
        <translation>Välj &lt;i&gt;Verkställ&lt;/i&gt; för att konvertera filen eller &lt;i&gt;Stäng&lt;/i&gt; för att stänga den utan konvertering.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The conversion generated some important messages, please review them below.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Konverteringen gav några viktiga meddelanden, granska dem nedan.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Plindrake :: Conversion Result for %1</source>
        <translation>Plindrake :: Konverteringsresultat för %1</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>Kan inte hitta SD-kortet för Horus-radion!</translation>
    </message>
    <message>
        <source>Models and Settings written</source>
        <translation>Modeller och inställningar skrivna</translation>
    </message>
    <message>
        <source>Cannot write temporary file!</source>
        <translation>Kan inte skriva temporär fil!</translation>
    </message>
    <message>
        <source>Open backup Models and Settings file</source>
        <translation>Öppna fil med säkerhetskopierade modeller och inställningar</translation>
    </message>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Kan inte hitta filen %1!</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Fel vid öppning av filen %1:
%2.</translation>
    </message>
    <message>
        <source>Error reading file %1:
%2.</source>
        <translation>Fel vid läsning av filen %1:
%2.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>Category index out of range.</source>
        <translation>Kategoriindex utanför intervallet.</translation>
    </message>
    <message>
        <source>Cannot delete the last category.</source>
        <translation>Kan inte ta bort den sista kategorin.</translation>
    </message>
    <message>
        <source>This category is not empty!</source>
        <translation>Kategorin är inte tom!</translation>
    </message>
    <message>
        <source>Cannot insert model, last model in list would be deleted.</source>
        <translation>Kan inte infoga modell, den sista modellen i listan skulle tas bort.</translation>
    </message>
    <message>
        <source>Cannot add model, could not find an available model slot.</source>
        <translation>Kan inte lägga till modell, ingen ledig modellplats hittades.</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Ny modell</translation>
    </message>
    <message>
        <source>Cannot duplicate model, could not find an available model slot.</source>
        <translation>Kan inte duplicera modell, ingen ledig modellplats hittades.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected model(s)?</source>
        <translation>
            <numerusform>Ta bort %n markerad modell?</numerusform>
            <numerusform>Ta bort %n markerade modeller?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected category(ies)?</source>
        <translation>
            <numerusform>Ta bort %n markerad kategori?</numerusform>
            <numerusform>Ta bort %n markerade kategorier?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot paste model, out of available model slots.</source>
        <translation>Kan inte klistra in modell, inga lediga modellplatser.</translation>
    </message>
    <message>
        <source>You are replacing an existing model, are you sure?</source>
        <translation>Du ersätter en befintlig modell, är du säker?</translation>
    </message>
    <message>
        <source>Do you want to overwrite radio general settings?</source>
        <translation>Vill du skriva över radions allmänna inställningar?</translation>
    </message>
    <message>
        <source>Editing model %1: </source>
        <translation>Redigerar modell %1: </translation>
    </message>
    <message>
        <source>No model %1 in this file.</source>
        <translation>Ingen modell %1 i denna fil.</translation>
    </message>
    <message>
        <source>Printing is not available in this build.</source>
        <translation>Utskrift är inte tillgänglig i denna version.</translation>
    </message>
    <message>
        <source>%1 holds no model backup for this radio.</source>
        <translation>%1 innehåller ingen säkerhetskopia av modeller för denna radio.</translation>
    </message>
    <message>
        <source>Cannot load %1:</source>
        <translation>Kan inte läsa in %1:</translation>
    </message>
    <message>
        <source>%1 holds models that were left out when it was loaded: %2.
Saving over it removes them from the file. Save anyway?</source>
        <translation>%1 innehåller modeller som utelämnades när filen lästes in: %2.
Att spara över den tar bort dem ur filen. Spara ändå?</translation>
    </message>
    <message>
        <source>Alt+Shift+E</source>
        <translation>Alt+Shift+E</translation>
    </message>
    <message>
        <source>Edit Radio Settings</source>
        <translation>Redigera radioinställningar</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Copy Radio Settings</source>
        <translation>Kopiera radioinställningar</translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>Paste Radio Settings</source>
        <translation>Klistra in radioinställningar</translation>
    </message>
    <message>
        <source>Alt+Shift+S</source>
        <translation>Alt+Shift+S</translation>
    </message>
    <message>
        <source>Simulate Radio</source>
        <translation>Simulera radio</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Lägg till kategori</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Lägg till modell</translation>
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
        <translation>Återställ från säkerhetskopia</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Model Wizard</source>
        <translation>Modellguide</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Ange som standard</translation>
    </message>
    <message>
        <source>Print Model</source>
        <translation>Skriv ut modell</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Simulate Model</source>
        <translation>Simulera modell</translation>
    </message>
    <message>
        <source>Duplicate Model</source>
        <translation>Duplicera modell</translation>
    </message>
    <message>
        <source>Move to Category</source>
        <translation>Flytta till kategori</translation>
    </message>
    <message>
        <source>These values cannot be stored for this radio:</source>
        <translation>Dessa värden kan inte lagras för denna radio:</translation>
    </message>
    <message>
        <source>%1 was saved with these values changed:</source>
        <translation>%1 sparades med dessa värden ändrade:</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modellista</translation>
    </message>
    <message>
        <source>does not fit the models of this radio and was left out</source>
        <translation>ryms inte bland denna radios modeller och utelämnades</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected firmware (%1) stores the models of file %2 in another layout than the firmware options they were made with, models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Den valda firmwaren (%1) lagrar modellerna i filen %2 i en annan layout än de firmwarealternativ som de skapades med, modellerna måste konverteras.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not kept: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Behålls inte: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Added with default values: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Läggs till med standardvärden: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made for another radio type (%1); currently selected radio type (%2) needs them converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Modellerna i urklipp skapades för en annan radiotyp (%1); den valda radiotypen (%2) kräver att de konverteras.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made with firmware options that store them in another layout than currently selected firmware (%1), models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Modellerna i urklipp skapades med firmwarealternativ som lagrar dem i en annan layout än den valda firmwaren (%1), modellerna måste konverteras.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save anyway? Each of them is then written as the radio&apos;s encoding gives it: a switch without a code is written OFF, a function without a code is written disabled, a mix or input line whose source has no code is kept with the source MAX and switch OFF.</source>
        <translation>Spara ändå? Vart och ett av dem skrivs då så som radions kodning ger det: en brytare utan kod skrivs som OFF, en funktion utan kod skrivs som avstängd, och en mix- eller ingångsrad vars källa saknar kod behålls med källan MAX och brytaren OFF.</translation>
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
        <translation>DEST -&gt; %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>The source for the mixer</source>
        <translation>Källan för mixern</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vikt</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurva</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Inkludera trim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Include DR/Expo</source>
        <translation>Inkludera DR/Expo</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Flyglägen</translation>
    </message>
    <message>
        <source>Click to access popup menu</source>
        <translation>Klicka för att öppna snabbmenyn</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Brytare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>1 Beep</source>
        <translation>1 pip</translation>
    </message>
    <message>
        <source>2 Beep</source>
        <translation>2 pip</translation>
    </message>
    <message>
        <source>3 Beep</source>
        <translation>3 pip</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ADDERA</translation>
    </message>
    <message>
        <source>MULTIPLY</source>
        <translation>MULTIPLICERA</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>ERSÄTT</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Långsam</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ner</translation>
    </message>
    <message>
        <source>The curve used by the mix</source>
        <translation>Kurvan som mixen använder</translation>
    </message>
    <message>
        <source>Switch used by the mix.
If blank, the mix is considered to be &quot;ON&quot; all the time.</source>
        <translation>Brytaren som mixen använder.
Om den är tom anses mixen alltid vara &quot;PÅ&quot;.</translation>
    </message>
    <message>
        <source>Mixer warning.
Setting this value will cause a beep to be emmitted when this value is active.</source>
        <translation>Mixvarning.
Om detta värde anges hörs ett pip när mixen är aktiv.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplexer&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How the value of this mix joins the mixes above it on the same channel:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADD&lt;/b&gt;: the value is added to the previous mixes of the channel.&lt;br&gt;&lt;b&gt;MULTIPLY&lt;/b&gt;: the previous mixes of the channel are multiplied by the value.&lt;br&gt;&lt;b&gt;REPLACE&lt;/b&gt;: the value replaces the previous values of the channel.&lt;/p&gt;&lt;p&gt;While the switch of the mix is off, its value is ignored.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplex&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Hur värdet från denna mix kombineras med mixarna ovanför den på samma kanal:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADDERA&lt;/b&gt;: värdet adderas till kanalens tidigare mixar.&lt;br&gt;&lt;b&gt;MULTIPLICERA&lt;/b&gt;: kanalens tidigare mixar multipliceras med värdet.&lt;br&gt;&lt;b&gt;ERSÄTT&lt;/b&gt;: värdet ersätter kanalens tidigare värden.&lt;/p&gt;&lt;p&gt;När mixens brytare är av ignoreras dess värde.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Delay ans Slow&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;These values control the speed and delay of the output of the mix.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Slow is not zero then the speed of the mix will be set by the value specified -&amp;gt; the value states the number of seconds it takes to transit from -100 to 100.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Fördröjning och Långsam&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Dessa värden styr hastigheten och fördröjningen för mixens utgång.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Om Fördröjning inte är noll fördröjs mixens verkan med angivet antal sekunder.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Om Långsam inte är noll bestäms mixens hastighet av angivet värde -&amp;gt; värdet anger hur många sekunder det tar att gå från -100 till 100.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MixersListWidget</name>
    <message>
        <source>Increase font size</source>
        <translation>Öka teckenstorleken</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>Minska teckenstorleken</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Standardteckenstorlek</translation>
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
        <translation>Rensa mixar</translation>
    </message>
    <message>
        <source>Not enough available mixers!</source>
        <translation>Inte tillräckligt med lediga mixrar!</translation>
    </message>
    <message>
        <source>Delete Selected Mixes?</source>
        <translation>Ta bort markerade mixar?</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Toggle highlight</source>
        <translation>&amp;Växla markering</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Clear Mixes?</source>
        <translation>Rensa mixar?</translation>
    </message>
    <message>
        <source>Really clear all the mixes?</source>
        <translation>Vill du verkligen rensa alla mixar?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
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
        <translation>&amp;Duplicera</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flytta upp</translation>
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
        <translation>Gaskälla</translation>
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
        <translation>Simulera</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Grundinställningar</translation>
    </message>
    <message>
        <source>Heli</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>Flight Modes</source>
        <translation>Flyglägen</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Ingångar</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Mixar</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Utgångar</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurvor</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Logiska brytare</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Specialfunktioner</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
</context>
<context>
    <name>ModelPrinter</name>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sant</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falskt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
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
        <translation>PÅ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Utökade gränser</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Visa checklista</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Globala funktioner</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Utökad</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiell</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Extra fin</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grov</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Vid ändring</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Trim idle only</source>
        <translation>Trim endast på tomgång</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Reverserad</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Sidoroder</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Höjdroder</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Skevroder</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Nedräkning</translation>
    </message>
    <message>
        <source>Minute call</source>
        <translation>Minututrop</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Beständig</translation>
    </message>
    <message>
        <source>Tmr</source>
        <translation>Tmr</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Tyst</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Pip</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Röst</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Haptik</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Flygning</translation>
    </message>
    <message>
        <source>Manual reset</source>
        <translation>Manuell återställning</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanaler</translation>
    </message>
    <message>
        <source>Frame length</source>
        <translation>Ramlängd</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>PPM-fördröjning</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaritet</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Radio protocol</source>
        <translation>Radioprotokoll</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>Undertyp</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Alternativvärde</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Undertyp</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>RF-uteffekt</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Master/Jack</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Slav/Jack</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Master/SBUS-modul</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Master/CPPM-modul</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Master/SBUS i batterifacket</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Failsafe-läge</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Håll</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Inga pulser</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Inte satt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>No pulses</source>
        <translation>Inga pulser</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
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
        <translation>Vikt</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Brytare</translation>
    </message>
    <message>
        <source>NoTrim</source>
        <translation>Ingen trim</translation>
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
        <translation>Ingen DR/Expo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Långsam</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Varna</translation>
    </message>
    <message>
        <source>Disabled in all flight modes</source>
        <translation>Inaktiverad i alla flyglägen</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Flyglägen</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Flygläge</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source> missing</source>
        <translation> saknas</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Låsande</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Flank</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>direkt</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varaktighet</translation>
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
        <translation>Celler</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Beräknad</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addera</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Medelvärde</translation>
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
        <translation>Multiplicera</translation>
    </message>
    <message>
        <source>Totalise</source>
        <translation>Summera</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Förbrukning</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Lägsta</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Cell %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Högsta</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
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
        <translation>Instans</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Källor</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Alt.</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Prec</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Blad</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Kvot</translation>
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
        <translation>Beständig</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Multi.</source>
        <translation>Multi.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Siffror</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Staplar</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filnamn</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPage</name>
    <message>
        <source>Model Name:</source>
        <translation>Modellnamn:</translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation>Modelltyp:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Flygplan</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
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
        <translation>Multi-radioprotokoll</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Undertyp</translation>
    </message>
    <message>
        <source>WARNING: Requires non-certified R9M firmware!</source>
        <translation>VARNING: Kräver icke-certifierad R9M-firmware!</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Inte satt</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Håll</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>No Pulses</source>
        <translation>Inga pulser</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Failsafe-läge</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Master/Jack</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Slav/Jack</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Master/SBUS-modul</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Master/CPPM-modul</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Master/SBUS i batterifacket</translation>
    </message>
    <message>
        <source>Trainer Mode</source>
        <translation>Trainerläge</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Receiver No.</source>
        <translation>Mottagare nr</translation>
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
        <translation>Polaritet</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>RF-uteffekt</translation>
    </message>
    <message>
        <source>WARNING: changing RF Output Power needs RE-BIND</source>
        <translation>VARNING: ändrad RF-uteffekt kräver NY BINDNING</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanaler</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>PPM-fördröjning</translation>
    </message>
    <message>
        <source>PPM Frame Length</source>
        <translation>PPM-ramlängd</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Ext. + Int.</source>
        <translation>Ext. + int.</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenn</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Alternativvärde</translation>
    </message>
    <message>
        <source>Open Drain</source>
        <translation>Öppen drain</translation>
    </message>
    <message>
        <source>Push Pull</source>
        <translation>Push-pull</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Utgångstyp</translation>
    </message>
    <message>
        <source>Bind on startup</source>
        <translation>Binda vid start</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Låg effekt</translation>
    </message>
    <message>
        <source>Failsafe Positions</source>
        <translation>Failsafe-positioner</translation>
    </message>
    <message>
        <source>Show values in:</source>
        <translation>Visa värden i:</translation>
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
        <translation>200mW - 16CH (ingen telemetri)</translation>
    </message>
    <message>
        <source>500mW - 16CH (no telemetry)</source>
        <translation>500mW - 16CH (ingen telemetri)</translation>
    </message>
    <message>
        <source>100mW - 16CH (no telemetry)</source>
        <translation>100mW - 16CH (ingen telemetri)</translation>
    </message>
    <message>
        <source>RFM</source>
        <translation>RFM</translation>
    </message>
    <message>
        <source>is not available, module turned off</source>
        <translation>är inte tillgänglig, modulen avstängd</translation>
    </message>
    <message>
        <source>Trainer Port</source>
        <translation>Trainerport</translation>
    </message>
    <message>
        <source>Radio System</source>
        <translation>Radiosystem</translation>
    </message>
    <message>
        <source>Internal Radio System</source>
        <translation>Internt radiosystem</translation>
    </message>
    <message>
        <source>External Radio Module</source>
        <translation>Extern radiomodul</translation>
    </message>
    <message>
        <source>Extra Radio System</source>
        <translation>Extra radiosystem</translation>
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
        <translation>har ingen modulplats på målradion, modulen avstängd</translation>
    </message>
    <message>
        <source>is not available on the target radio, module turned off</source>
        <translation>är inte tillgänglig på målradion, modulen avstängd</translation>
    </message>
</context>
<context>
    <name>ModulePanel</name>
    <message>
        <source>Ext. + Int</source>
        <translation>Ext. + int.</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Håll</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Inga pulser</translation>
    </message>
    <message>
        <source>%1 (not available on this radio)</source>
        <translation>%1 (inte tillgänglig på den här radion)</translation>
    </message>
    <message>
        <source>CH%1-%2 reach beyond the radio&apos;s %3 outputs</source>
        <translation>CH%1-%2 sträcker sig utanför radions %3 utgångar</translation>
    </message>
</context>
<context>
    <name>MultiModelPrinter</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>EEprom Size</source>
        <translation>EEPROM-storlek</translation>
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
        <translation>Trimmar</translation>
    </message>
    <message>
        <source>Center Beep</source>
        <translation>Centerpip</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Brytarvarningar</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Potentiometervarningar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timrar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Brytare</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Nedräkning</translation>
    </message>
    <message>
        <source>Min.call</source>
        <translation>Minututrop</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Beständig</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message>
        <source>Trainer port</source>
        <translation>Trainerport</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>Swash</translation>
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
        <translation>Ingång</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vikt</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Longitud. cyk</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Lateral cyk</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Kollektiv</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Flyglägen</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Flygläge</translation>
    </message>
    <message>
        <source>F.In</source>
        <translation>F.In</translation>
    </message>
    <message>
        <source>F.Out</source>
        <translation>F.Ut</translation>
    </message>
    <message>
        <source>Global vars</source>
        <translation>Globala var.</translation>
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
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Prec</translation>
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
        <translation>Ingångar</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>Mixrar</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Utgångar</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurva</translation>
    </message>
    <message>
        <source>PPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linjär</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Subtrim</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurvor</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Globala variabler</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Logiska brytare</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Specialfunktioner</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>SF%1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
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
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Analogs</source>
        <translation>Analoga</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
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
        <translation>RSSI-larm</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisk</translation>
    </message>
    <message>
        <source>Telemetry audio</source>
        <translation>Telemetriljud</translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation>Höjdmätning</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Variokälla</translation>
    </message>
    <message>
        <source>Vario limits &gt;</source>
        <translation>Variogränser &gt;</translation>
    </message>
    <message>
        <source>Sink max</source>
        <translation>Max sjunk</translation>
    </message>
    <message>
        <source>Sink min</source>
        <translation>Min sjunk</translation>
    </message>
    <message>
        <source>Climb min</source>
        <translation>Min stig</translation>
    </message>
    <message>
        <source>Climb max</source>
        <translation>Max stig</translation>
    </message>
    <message>
        <source>Center silent</source>
        <translation>Tyst i mitten</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Övre fält</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Spänningskälla</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Höjdkälla</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Diverse</translation>
    </message>
    <message>
        <source>Serial protocol</source>
        <translation>Seriellt protokoll</translation>
    </message>
    <message>
        <source>FAS offset</source>
        <translation>FAS-offset</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>mAh-räkning</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>Beständig mAh</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Strömkälla</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Blad</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Telemetry Sensors</source>
        <translation>Telemetrisensorer</translation>
    </message>
    <message>
        <source>Telemetry Screens</source>
        <translation>Telemetriskärmar</translation>
    </message>
</context>
<context>
    <name>Multiprotocols</name>
    <message>
        <source>Custom - proto %1)</source>
        <translation>Anpassad - proto %1)</translation>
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
        <translation>Girkanal:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Tippkanal:</translation>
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
        <translation>Gasavstängning</translation>
    </message>
    <message>
        <source>Throttle Timer</source>
        <translation>Gastimer</translation>
    </message>
    <message>
        <source>Flight Timer</source>
        <translation>Flygtimer</translation>
    </message>
</context>
<context>
    <name>Plindrake</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;After saving your settings, we recommend you download the latest firmware for your radio by using the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Välkommen till Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Som första steg, konfigurera den första radioprofilen genom att välja radiotyp, menyspråk och byggalternativ.&lt;/p&gt;&lt;p&gt;Passa gärna också på att gå igenom de andra tillgängliga alternativen i inställningsdialogen som visas.&lt;/p&gt;&lt;p&gt;När du har sparat inställningarna rekommenderar vi att du laddar ner den senaste firmwaren för din radio med menyalternativet &lt;i&gt;Arkiv -&amp;gt; Ladda ner&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Besök %2 för de senaste nyheterna, uppdateringarna och dokumentationen. Tack för att du valde Kelvra!&lt;/p&gt;- Kelvra-teamet.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Thank you for upgrading to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is a major upgrade that adds and modifies a lot of things, so please make sure that you read release notes carefully  to learn about the changes, and thoroughly check each of your models for proper function.&lt;/p&gt;&lt;p&gt;Please visit %2 for release notes and other documentation.&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Tack för att du uppgraderade till Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Detta är en stor uppgradering som lägger till och ändrar mycket, så läs versionsinformationen noga för att lära dig om ändringarna och kontrollera noggrant att var och en av dina modeller fungerar som den ska.&lt;/p&gt;&lt;p&gt;Besök %2 för versionsinformation och annan dokumentation.&lt;/p&gt;- Kelvra-teamet.</translation>
    </message>
    <message>
        <source>Some text will not be translated until the next time you start Plindrake. Please note that some translations may not be complete.</source>
        <translation>Viss text översätts inte förrän nästa gång du startar Plindrake. Observera att vissa översättningar kan vara ofullständiga.</translation>
    </message>
    <message>
        <source>The new theme will be loaded the next time you start Plindrake.</source>
        <translation>Det nya temat läses in nästa gång du startar Plindrake.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>filer</translation>
    </message>
    <message>
        <source>Radio and Models settings</source>
        <translation>Radio- och modellinställningar</translation>
    </message>
    <message>
        <source>We have found existing settings for Plindrake version: %1.
Do you want to import them?</source>
        <translation>Vi hittade befintliga inställningar för Plindrake version: %1.
Vill du importera dem?</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Simulator for this firmware is not yet available</source>
        <translation>Simulator för denna firmware finns ännu inte</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Okänt fel vid start av simulatorn.</translation>
    </message>
    <message>
        <source>Simulator Error</source>
        <translation>Simulatorfel</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Fel vid datainläsning</translation>
    </message>
    <message>
        <source>Error occurred while starting simulator.</source>
        <translation>Ett fel uppstod när simulatorn startades.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;This build of Plindrake has no download server, so it cannot download firmware: the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option works only once a download server is set.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Välkommen till Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Som första steg, konfigurera den första radioprofilen genom att välja radiotyp, menyspråk och byggalternativ.&lt;/p&gt;&lt;p&gt;Passa gärna också på att gå igenom de andra tillgängliga alternativen i inställningsdialogen som visas.&lt;/p&gt;&lt;p&gt;Denna version av Plindrake har ingen nedladdningsserver och kan därför inte ladda ner firmware: menyalternativet &lt;i&gt;Arkiv -&amp;gt; Ladda ner&lt;/i&gt; fungerar först när en nedladdningsserver har angetts.&lt;/p&gt;&lt;p&gt;Besök %2 för de senaste nyheterna, uppdateringarna och dokumentationen. Tack för att du valde Kelvra!&lt;/p&gt;- Kelvra-teamet.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Skriv ut till fil</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Skriv ut dokument</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Välj PDF-utdatafil</translation>
    </message>
    <message>
        <source>No file name to print to.</source>
        <translation>Inget filnamn att skriva ut till.</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>PDF-filer(*.pdf);;ODF-filer (*.odt);;HTML-filer (*.htm *.html);;Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>ProfileExchange</name>
    <message>
        <source>Wrong data in profile, radio calibration was not retrieved</source>
        <translation>Felaktiga data i profilen, radions kalibrering hämtades inte</translation>
    </message>
    <message>
        <source>Wrong data in profile, Switch/pot config not retrieved</source>
        <translation>Felaktiga data i profilen, brytar-/potentiometerkonfigurationen hämtades inte</translation>
    </message>
    <message>
        <source>Wrong data in profile, hw related parameters were not retrieved</source>
        <translation>Felaktiga data i profilen, hårdvarurelaterade parametrar hämtades inte</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ProgressWidget</name>
    <message>
        <source>Show Details</source>
        <translation>Visa detaljer</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Not enough available inputs!</source>
        <translation>Inte tillräckligt med lediga ingångar!</translation>
    </message>
    <message>
        <source>Cannot open joystick.</source>
        <translation>Kan inte öppna joysticken.</translation>
    </message>
    <message>
        <source>Calibration not complete, save anyway?</source>
        <translation>Kalibreringen är inte klar, spara ändå?</translation>
    </message>
    <message>
        <source>Cannot open joystick, joystick disabled</source>
        <translation>Kan inte öppna joysticken, joysticken inaktiverad</translation>
    </message>
    <message>
        <source>Invalid image in library %1</source>
        <translation>Ogiltig bild i biblioteket %1</translation>
    </message>
    <message>
        <source>No valid image found in library, check your settings</source>
        <translation>Ingen giltig bild hittades i biblioteket, kontrollera dina inställningar</translation>
    </message>
</context>
<context>
    <name>RadioData</name>
    <message>
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message>
        <source>is beyond the %1 models of the target radio and is dropped</source>
        <translation>ligger bortom målradions %1 modeller och tas bort</translation>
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
        <translation>Händelse</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Komp</translation>
    </message>
    <message>
        <source>Sub-Component</source>
        <translation>Delkomponent</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Fält</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Gammalt</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nytt</translation>
    </message>
    <message>
        <source>No radio data to convert.</source>
        <translation>Inga radiodata att konvertera.</translation>
    </message>
    <message>
        <source>is invalid</source>
        <translation>är ogiltigt</translation>
    </message>
    <message>
        <source>converted to</source>
        <translation>konverterat till</translation>
    </message>
    <message>
        <source>verify is</source>
        <translation>kontrollera</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Sekv</translation>
    </message>
</context>
<context>
    <name>RadioInterface</name>
    <message>
        <source>The file name %1 cannot be passed to sam-ba.</source>
        <translation>Filnamnet %1 kan inte skickas till sam-ba.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Kan inte skriva filen %1:
%2.</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>Kan inte hitta SD-kortet för Horus-radion!</translation>
    </message>
    <message>
        <source>No radio data image found on the radio drive.</source>
        <translation>Ingen radiodataavbild hittades på radions enhet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;This will reset the fuses of  %1 to the factory settings.&lt;br&gt;Writing fuses can mess up your radio.&lt;br&gt;Do this only if you are sure they are wrong!&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&lt;b&gt;&lt;u&gt;VARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Detta återställer fuses för %1 till fabriksinställningarna.&lt;br&gt;Att skriva fuses kan förstöra din radio.&lt;br&gt;Gör det bara om du är säker på att de är fel!&lt;br&gt;Vill du verkligen fortsätta?</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>Kunde inte ersätta %1: %2</translation>
    </message>
    <message>
        <source>Could not create a temporary file next to %1: %2</source>
        <translation>Kunde inte skapa en temporär fil bredvid %1: %2</translation>
    </message>
    <message>
        <source>The firmware could not be read from the radio.</source>
        <translation>Firmwaren kunde inte läsas från radion.</translation>
    </message>
    <message>
        <source>Models and Settings could not be read from the radio.</source>
        <translation>Modeller och inställningar kunde inte läsas från radion.</translation>
    </message>
    <message>
        <source>Models and Settings could not be written to the radio.</source>
        <translation>Modeller och inställningar kunde inte skrivas till radion.</translation>
    </message>
</context>
<context>
    <name>RadioKnobWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Värde (ingång): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Dubbelklicka med höger knapp för att återställa till mitten.</translation>
    </message>
</context>
<context>
    <name>RadioNotFoundDialog</name>
    <message>
        <source>No Radio Found</source>
        <translation>Ingen radio hittades</translation>
    </message>
    <message>
        <source>No Radio was found!</source>
        <translation>Ingen radio hittades!</translation>
    </message>
    <message>
        <source>Make sure that you hold the lower trim buttons towards the center while you turn it on.</source>
        <translation>Se till att du håller de nedre trimknapparna mot mitten medan du slår på den.</translation>
    </message>
    <message>
        <source>Then connect the USB wire.</source>
        <translation>Anslut sedan USB-kabeln.</translation>
    </message>
    <message>
        <source>Note: if you have a Taranis that has not had the firmware upgraded to 2.0 then this version of Plindrake will not work.</source>
        <translation>Obs: om du har en Taranis vars firmware inte har uppgraderats till 2.0 fungerar inte denna version av Plindrake.</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Visa:</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Logiska brytare</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Globala variabler</translation>
    </message>
    <message>
        <source>Channel Outputs</source>
        <translation>Kanalutgångar</translation>
    </message>
    <message>
        <source>Mix Outputs</source>
        <translation>Mixutgångar</translation>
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
a
l
e
r</translation>
    </message>
    <message>
        <source>M
i
x
e
s</source>
        <translation>M
i
x
a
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
        <translation>Lås/lås upp den fjädrande brytaren.</translation>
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
        <translation>Tid</translation>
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
        <translation>Celler</translation>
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
        <translation>RudTrim vänster</translation>
    </message>
    <message>
        <source>RudTrim Right</source>
        <translation>RudTrim höger</translation>
    </message>
    <message>
        <source>EleTrim Down</source>
        <translation>EleTrim ner</translation>
    </message>
    <message>
        <source>EleTrim Up</source>
        <translation>EleTrim upp</translation>
    </message>
    <message>
        <source>ThrTrim Down</source>
        <translation>ThrTrim ner</translation>
    </message>
    <message>
        <source>ThrTrim Up</source>
        <translation>ThrTrim upp</translation>
    </message>
    <message>
        <source>AilTrim Left</source>
        <translation>AilTrim vänster</translation>
    </message>
    <message>
        <source>AilTrim Right</source>
        <translation>AilTrim höger</translation>
    </message>
    <message>
        <source>Trim 5 Down</source>
        <translation>Trim 5 ner</translation>
    </message>
    <message>
        <source>Trim 5 Up</source>
        <translation>Trim 5 upp</translation>
    </message>
    <message>
        <source>Trim 6 Down</source>
        <translation>Trim 6 ner</translation>
    </message>
    <message>
        <source>Trim 6 Up</source>
        <translation>Trim 6 upp</translation>
    </message>
    <message>
        <source>TrmH Left</source>
        <translation>TrmH vänster</translation>
    </message>
    <message>
        <source>TrmH Right</source>
        <translation>TrmH höger</translation>
    </message>
    <message>
        <source>TrmV Down</source>
        <translation>TrmV ner</translation>
    </message>
    <message>
        <source>TrmV Up</source>
        <translation>TrmV upp</translation>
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
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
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
        <translation>One</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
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
        <translation>Inte en vanlig fil</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesFirmwareDialog</name>
    <message>
        <source>Kelvra Release Notes</source>
        <translation>Kelvra versionsinformation</translation>
    </message>
</context>
<context>
    <name>RepeatComboBox</name>
    <message>
        <source>Played once, not during startup</source>
        <translation>Spelas en gång, inte under uppstart</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>Ingen upprepning</translation>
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
        <translation>Kan inte skriva rapporten till %1: dokumentet kunde inte återges.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1:
%2</source>
        <translation>Kan inte skriva rapporten till %1:
%2</translation>
    </message>
    <message>
        <source>The printer reported an error; the report may not have been printed.</source>
        <translation>Skrivaren rapporterade ett fel; rapporten kanske inte skrevs ut.</translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation>Rapporten skrevs till %1.</translation>
    </message>
</context>
<context>
    <name>RudderPage</name>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>&lt;br&gt;Rudder Channel:</source>
        <translation>&lt;br&gt;Sidoroderkanal:</translation>
    </message>
</context>
<context>
    <name>SdcardFormat</name>
    <message>
        <source>File %1 is too large: %2 bytes, at most %3 are expected</source>
        <translation>Filen %1 är för stor: %2 byte, högst %3 förväntas</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Fel vid öppning av filen %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening file %1 in write mode:
%2.</source>
        <translation>Fel vid öppning av filen %1 i skrivläge:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Fel vid skrivning av filen %1:
%2.</translation>
    </message>
    <message>
        <source>%1 leads outside the folder %2</source>
        <translation>%1 leder utanför mappen %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 är inte en vanlig fil</translation>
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
        <translation>timmar</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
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
        <translation>Extra fin</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grov</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AV</translation>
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
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>On change</source>
        <translation>Vid ändring</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alltid</translation>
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
        <translation>Timer på övre LCD</translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Gaskälla</translation>
    </message>
    <message>
        <source>Throttle Trim Idle Only</source>
        <translation>Gastrim endast på tomgång</translation>
    </message>
    <message>
        <source>Throttle Warning</source>
        <translation>Gasvarning</translation>
    </message>
    <message>
        <source>Reverse Throttle</source>
        <translation>Omvänd gas</translation>
    </message>
    <message>
        <source>Reverse throttle operation.
If this is checked the throttle will be reversed.  Idle will be forward, trim will also be reversed and the throttle warning will be reversed as well.

</source>
        <translation>Omvänd gasfunktion.
Om detta är markerat blir gasen omvänd. Tomgång blir framåt, trimmen blir också omvänd och gasvarningen blir också omvänd.

</translation>
    </message>
    <message>
        <source>Trim Step</source>
        <translation>Trimsteg</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Utökade gränser</translation>
    </message>
    <message>
        <source>Extended Trims</source>
        <translation>Utökade trimmar</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Visa checklista</translation>
    </message>
    <message>
        <source>Edit Checklist...</source>
        <translation>Redigera checklista...</translation>
    </message>
    <message>
        <source>Trims Display</source>
        <translation>Trimvisning</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Globala funktioner</translation>
    </message>
    <message>
        <source>Center beep</source>
        <translation>Pip i mittläge</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varningar</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Brytarvarningar</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Potentiometervarningar</translation>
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
        <translation>Höjdroderkanal:</translation>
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
        <translation>skärmdump</translation>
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
        <translation>VARNING: kunde inte initiera SDL:
%1</translation>
    </message>
    <message>
        <source>ERROR: No simulator libraries available.</source>
        <translation>FEL: Inga simulatorbibliotek tillgängliga.</translation>
    </message>
    <message>
        <source>ERROR: Couldn&apos;t start simulator, missing radio/profile/data file/folder.
  Profile ID: [%1]; Radio ID: [%2];
Data File: [%3]</source>
        <translation>FEL: Kunde inte starta simulatorn, radio/profil/datafil/mapp saknas.
  Profil-ID: [%1]; Radio-ID: [%2];
Datafil: [%3]</translation>
    </message>
    <message>
        <source>ERROR: Radio profile or simulator firmware not found.
Profile ID: [%1]; Radio ID: [%2]</source>
        <translation>FEL: Radioprofil eller simulatorns firmware hittades inte.
Profil-ID: [%1]; Radio-ID: [%2]</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Okänt fel när simulatorn startades.</translation>
    </message>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Kelvra-simulator</translation>
    </message>
    <message>
        <source>Available profiles:</source>
        <translation>Tillgängliga profiler:</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Namn: </translation>
    </message>
    <message>
        <source>Available radios:</source>
        <translation>Tillgängliga radioapparater:</translation>
    </message>
    <message>
        <source>Radio profile ID or Name to use for simulator.</source>
        <translation>Radioprofilens ID eller namn som simulatorn ska använda.</translation>
    </message>
    <message>
        <source>Radio type to simulate (usually defined in profile).</source>
        <translation>Radiotyp att simulera (anges vanligen i profilen).</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use. The default is configured in the chosen Radio Profile.</source>
        <translation>Mapp som innehåller SD-kortets avbild. Standard anges i den valda radioprofilen.</translation>
    </message>
    <message>
        <source>Data source type to use (applicable to Horus only). One of:</source>
        <translation>Typ av datakälla att använda (gäller endast Horus). En av:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use OR data folder path (for Horus-style radios).
NOTE: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Radiodatafil (.bin/.eeprom/.kvr) att använda ELLER sökväg till datamapp (för radioapparater i Horus-stil).
OBS: befintliga EEPROM-data som inte är kompatibla med den valda radiotypen kan skrivas över!</translation>
    </message>
    <message>
        <source>Error: Profile ID %1 was not found.</source>
        <translation>Fel: Profil-ID %1 hittades inte.</translation>
    </message>
    <message>
        <source>Unrecognized startup data source type: %1</source>
        <translation>Okänd typ av datakälla vid start: %1</translation>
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
        <translation>Kelvra-simulator</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Radio Window</source>
        <translation>Radiofönster</translation>
    </message>
    <message>
        <source>Reload...</source>
        <translation>Läs om...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Reload Lua Scripts</source>
        <translation>Läs om Lua-skript</translation>
    </message>
    <message>
        <source>Reload the Lua environment on the simulated radio.</source>
        <translation>Läs om Lua-miljön på den simulerade radion.</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Reload Radio Data</source>
        <translation>Läs om radiodata</translation>
    </message>
    <message>
        <source>Reload all radio data without restarting the simulator.</source>
        <translation>Läs om alla radiodata utan att starta om simulatorn.</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>Tangentmappning</translation>
    </message>
    <message>
        <source>Show keyboard maping reference.</source>
        <translation>Visa referens för tangentmappning.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Joystick Settings</source>
        <translation>Joystickinställningar</translation>
    </message>
    <message>
        <source>Open joystick configuration settings dialog.</source>
        <translation>Öppna dialogen för joystickkonfiguration.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>LCD Screenshot</source>
        <translation>LCD-skärmdump</translation>
    </message>
    <message>
        <source>Save a screenshot of the current simulated LCD screen.</source>
        <translation>Spara en skärmdump av den aktuella simulerade LCD-skärmen.</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Dock In Main Window</source>
        <translation>Docka i huvudfönstret</translation>
    </message>
    <message>
        <source>Show the radio in the main window or as a separate &quot;floating&quot; window.</source>
        <translation>Visa radion i huvudfönstret eller som ett separat &quot;flytande&quot; fönster.</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menyrad</translation>
    </message>
    <message>
        <source>Show or hide the top menu bar.</source>
        <translation>Visa eller dölj den översta menyraden.</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Constrain Width</source>
        <translation>Begränsa bredd</translation>
    </message>
    <message>
        <source>Set radio widget width to be a fixed size.</source>
        <translation>Ge radiowidgeten en fast bredd.</translation>
    </message>
    <message>
        <source>Constrain Height</source>
        <translation>Begränsa höjd</translation>
    </message>
    <message>
        <source>Set radio widget height to be a fixed size.</source>
        <translation>Ge radiowidgeten en fast höjd.</translation>
    </message>
    <message>
        <source>ERROR: Failed to create simulator interface, possibly missing or bad library.</source>
        <translation>FEL: Kunde inte skapa simulatorgränssnittet, biblioteket saknas eller är felaktigt.</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Radio Outputs</source>
        <translation>Radioutgångar</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation>Telemetrisimulator</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Trainer Simulator</source>
        <translation>Trainersimulator</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Felsökningsutdata</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Simulator Controls:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Simulatorkontroller:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key/Mouse&lt;/th&gt;&lt;th&gt;Action&lt;/th&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of each table row (keyTemplate).</comment>
        <translation>&lt;tr&gt;&lt;th&gt;Tangent/mus&lt;/th&gt;&lt;th&gt;Åtgärd&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of help text table header.</comment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Simulator Help</source>
        <translation>Simulatorhjälp</translation>
    </message>
</context>
<context>
    <name>SimulatorStartupDialog</name>
    <message>
        <source>Kelvra Simulator - Startup Options</source>
        <translation>Kelvra-simulator - Startalternativ</translation>
    </message>
    <message>
        <source>Simulator Startup Options:</source>
        <translation>Simulatorns startalternativ:</translation>
    </message>
    <message>
        <source>Radio Profile:</source>
        <translation>Radioprofil:</translation>
    </message>
    <message>
        <source>Existing radio profiles are shown here.&lt;br /&gt;
Create or edit profiles using the Plindrake application.</source>
        <translation>Befintliga radioprofiler visas här.&lt;br /&gt;
Skapa eller redigera profiler i programmet Plindrake.</translation>
    </message>
    <message>
        <source>Radio Type:</source>
        <translation>Radiotyp:</translation>
    </message>
    <message>
        <source>Existing radio simulators are shown here.&lt;br /&gt;
The radio type specified in the selected profile is used by default.</source>
        <translation>Befintliga radiosimulatorer visas här.&lt;br /&gt;
Radiotypen i den valda profilen används som standard.</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>Datakälla:</translation>
    </message>
    <message>
        <source>Select which of the data sources (File/Folder/SD Card) you would like to start the simulator with.</source>
        <translation>Välj vilken av datakällorna (fil/mapp/SD-kort) du vill starta simulatorn med.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>SD Path</source>
        <translation>SD-sökväg</translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation>Datafil:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use. A new file with a default image will be created if necessary.&lt;br /&gt;
&lt;b&gt;NOTE&lt;/b&gt;: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Avbildsfil med radiodata (.bin/.eeprom/.kvr) som ska användas. En ny fil med en standardavbild skapas vid behov.&lt;br /&gt;
&lt;b&gt;OBS&lt;/b&gt;: befintliga EEPROM-data som är inkompatibla med den valda radiotypen kan skrivas över!</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select data file...</source>
        <translation>Välj datafil...</translation>
    </message>
    <message>
        <source>Data Folder:</source>
        <translation>Datamapp:</translation>
    </message>
    <message>
        <source>Directory containing RADIO and MODELS folders to use.&lt;br /&gt;
New folder(s) with default radio/model will be created here if necessary.</source>
        <translation>Katalog med mapparna RADIO och MODELS som ska användas.&lt;br /&gt;
Nya mappar med standardradio/-modell skapas här vid behov.</translation>
    </message>
    <message>
        <source>Select data folder...</source>
        <translation>Välj datamapp...</translation>
    </message>
    <message>
        <source>SD Image Path:</source>
        <translation>Sökväg till SD-avbild:</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use.&lt;br/&gt;
The default is configured in the chosen Radio Profile.</source>
        <translation>Katalog med SD-kortsavbilden som ska användas.&lt;br/&gt;
Standard anges i den valda radioprofilen.</translation>
    </message>
    <message>
        <source>Select SD card image folder...</source>
        <translation>Välj mapp för SD-kortsavbild...</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Select a data file</source>
        <translation>Välj en datafil</translation>
    </message>
    <message>
        <source>Select Data Directory</source>
        <translation>Välj datakatalog</translation>
    </message>
    <message>
        <source>Select SD Card Image Folder</source>
        <translation>Välj mapp för SD-kortsavbild</translation>
    </message>
</context>
<context>
    <name>SimulatorWidget</name>
    <message>
        <source>Plindrake Simulator</source>
        <translation>Plindrake-simulator</translation>
    </message>
    <message>
        <source>Radio Simulator (%1)</source>
        <translation>Radiosimulator (%1)</translation>
    </message>
    <message>
        <source>Simulator Startup Error</source>
        <translation>Fel vid start av simulatorn</translation>
    </message>
    <message>
        <source>Invalid startup data provided. Plese specify a proper file/path.</source>
        <translation>Ogiltiga startdata angivna. Ange en korrekt fil/sökväg.</translation>
    </message>
    <message>
        <source>Could not determine startup data source.</source>
        <translation>Kunde inte avgöra startdatakällan.</translation>
    </message>
    <message>
        <source>Could not load data, possibly wrong format.</source>
        <translation>Kunde inte läsa in data, fel format kanske.</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Fel vid datainläsning</translation>
    </message>
    <message>
        <source>Error saving data: could not get data from simulator interface.</source>
        <translation>Fel vid sparning av data: kunde inte hämta data från simulatorgränssnittet.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while attempting to save radio data to file &apos;%1&apos;.</source>
        <translation>Ett oväntat fel uppstod vid försök att spara radiodata till filen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data Save Error</source>
        <translation>Fel vid sparning av data</translation>
    </message>
    <message>
        <source> - Flight Mode %1 (#%2)</source>
        <translation> - Flygläge %1 (#%2)</translation>
    </message>
    <message>
        <source>Radio firmware error: %1</source>
        <translation>Fel i radiofirmware: %1</translation>
    </message>
</context>
<context>
    <name>SliderWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Värde (ingång): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Dubbelklicka med höger knapp för att återställa till mitten.</translation>
    </message>
</context>
<context>
    <name>SplashLibraryDialog</name>
    <message>
        <source>Splash Library - page %1 of %2</source>
        <translation>Startbildsbibliotek - sida %1 av %2</translation>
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
        <translation>Kan inte hitta filen %1!</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Kan inte öppna %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a radio-data file of any known format</source>
        <translation>%1 är inte en radiodatafil i något känt format</translation>
    </message>
    <message>
        <source>Cannot load %1:
%2</source>
        <translation>Kan inte läsa in %1:
%2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan inte skriva %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the name has no known suffix (.bin, .hex, .kvr) and is no folder</source>
        <translation>Kan inte skriva %1: namnet har ingen känd filändelse (.bin, .hex, .kvr) och är ingen mapp</translation>
    </message>
</context>
<context>
    <name>StoredValueMark</name>
    <message>
        <source>Stored outside the range %1 to %2: kept until edited</source>
        <translation>Lagrat utanför intervallet %1 till %2: behålls tills det redigeras</translation>
    </message>
</context>
<context>
    <name>StyleEditDialog</name>
    <message>
        <source>Style Sheet Editor</source>
        <translation>Redigerare för stilmall</translation>
    </message>
    <message>
        <source>This feature does not validate your changes and assumes you are familiar with CSS syntax for QT.</source>
        <translation>Funktionen validerar inte dina ändringar och förutsätter att du kan CSS-syntaxen för QT.</translation>
    </message>
    <message>
        <source>&amp;Reset to default</source>
        <translation>&amp;Återställ till standard</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cannot retrieve style %1
Error: %2</source>
        <translation>Kan inte hämta stilen %1
Fel: %2</translation>
    </message>
    <message>
        <source>Cannot retrieve default style %1
Error: %2</source>
        <translation>Kan inte hämta standardstilen %1
Fel: %2</translation>
    </message>
    <message>
        <source>Cannot update custom style %1
Error: %2</source>
        <translation>Kan inte uppdatera den anpassade stilen %1
Fel: %2</translation>
    </message>
</context>
<context>
    <name>Stylesheet</name>
    <message>
        <source>Style sheet data read from &apos;%1&apos;</source>
        <translation>Stilmallsdata lästa från &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Style sheet data unable to be read from &apos;%1&apos;</source>
        <translation>Stilmallsdata kunde inte läsas från &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot create folder &apos;%1&apos;</source>
        <translation>Kan inte skapa mappen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open file for writing &apos;%1&apos;: Error: %2</source>
        <translation>Kan inte öppna filen för skrivning &apos;%1&apos;: Fel: %2</translation>
    </message>
    <message>
        <source>Style sheet written to &apos;%1&apos;</source>
        <translation>Stilmallen skriven till &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot write to file &apos;%1&apos;: Error: %2</source>
        <translation>Kan inte skriva till filen &apos;%1&apos;: Fel: %2</translation>
    </message>
    <message>
        <source>Cannot flush buffer for file &apos;%1&apos;: Error: %2</source>
        <translation>Kan inte tömma bufferten för filen &apos;%1&apos;: Fel: %2</translation>
    </message>
    <message>
        <source>Custom style sheet deleted: &apos;%1&apos;</source>
        <translation>Anpassad stilmall borttagen: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unable to delete custom style sheet: &apos;%1&apos;</source>
        <translation>Kan inte ta bort den anpassade stilmallen: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SyncProcess</name>
    <message>
        <source>New: &lt;b&gt;%1&lt;/b&gt;; Updated: &lt;b&gt;%2&lt;/b&gt;; Skipped: &lt;b&gt;%3&lt;/b&gt;; Errors: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</source>
        <translation>Nya: &lt;b&gt;%1&lt;/b&gt;; Uppdaterade: &lt;b&gt;%2&lt;/b&gt;; Överhoppade: &lt;b&gt;%3&lt;/b&gt;; Fel: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</translation>
    </message>
    <message>
        <source>[TEST RUN] </source>
        <translation>[TESTKÖRNING] </translation>
    </message>
    <message>
        <source>Gathering file information...</source>
        <translation>Samlar filinformation...</translation>
    </message>
    <message>
        <source>Synchronization failed, nothing found to copy.</source>
        <translation>Synkroniseringen misslyckades, inget att kopiera hittades.</translation>
    </message>
    <message>
        <source>Synchronization failed: the folders %1 and %2 lie one inside the other.</source>
        <translation>Synkroniseringen misslyckades: mapparna %1 och %2 ligger i varandra.</translation>
    </message>
    <message>
        <source>Synchronization finished. </source>
        <translation>Synkroniseringen klar. </translation>
    </message>
    <message>
        <source>Synchronizing %1 -&amp;gt; %2: %3</source>
        <translation>Synkroniserar %1 -&amp;gt; %2: %3</translation>
    </message>
    <message>
        <source>Starting synchronization: %1 -&amp;gt; %2&lt;br&gt;</source>
        <translation>Startar synkronisering: %1 -&amp;gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Too many errors, giving up.&lt;b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;För många fel, ger upp.&lt;b&gt;</translation>
    </message>
    <message>
        <source>Finished synchronizing %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</source>
        <translation>Synkroniseringen klar %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</translation>
    </message>
    <message>
        <source>Creating directory: %1</source>
        <translation>Skapar katalog: %1</translation>
    </message>
    <message>
        <source>Could not create directory: %1</source>
        <translation>Kunde inte skapa katalog: %1</translation>
    </message>
    <message>
        <source>Could not read directory &apos;%1&apos;: %2</source>
        <translation>Kunde inte läsa katalogen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not open source file &apos;%1&apos;: %2</source>
        <translation>Kunde inte öppna källfilen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not open destination file &apos;%1&apos;: %2</source>
        <translation>Kunde inte öppna målfilen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Replacing destination file: %1</source>
        <translation>Ersätter målfil: %1</translation>
    </message>
    <message>
        <source>Creating destination file: %1</source>
        <translation>Skapar målfil: %1</translation>
    </message>
    <message>
        <source>Copy failed: &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>Kopieringen misslyckades: &apos;%1&apos; till &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>Could not delete destination file &apos;%1&apos;: %2</source>
        <translation>Kunde inte ta bort målfilen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads outside %2</source>
        <translation>Hoppade över %1: den leder utanför %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads back into a folder already synchronized</source>
        <translation>Hoppade över %1: den leder tillbaka till en mapp som redan synkroniserats</translation>
    </message>
    <message>
        <source>Synchronization failed: %1 is no longer there. </source>
        <translation>Synkroniseringen misslyckades: %1 finns inte längre. </translation>
    </message>
    <message>
        <source>Synchronization ended with errors. </source>
        <translation>Synkroniseringen avslutades med fel. </translation>
    </message>
    <message>
        <source>The folder %1 is no longer there: synchronization stopped.</source>
        <translation>Mappen %1 finns inte längre: synkroniseringen stoppades.</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link</source>
        <translation>Hoppade över %1: den är en länk</translation>
    </message>
    <message>
        <source>Synchronization cancelled. </source>
        <translation>Synkroniseringen avbröts. </translation>
    </message>
</context>
<context>
    <name>TailPage</name>
    <message>
        <source>Rudder Channel:</source>
        <translation>Sidoroderkanal:</translation>
    </message>
    <message>
        <source>Elevator Channel:</source>
        <translation>Höjdroderkanal:</translation>
    </message>
    <message>
        <source>Only one channel still available!&lt;br&gt;You probably should configure your model without using the wizard.</source>
        <translation>Bara en kanal är fortfarande ledig!&lt;br&gt;Du bör förmodligen konfigurera modellen utan guiden.</translation>
    </message>
</context>
<context>
    <name>TailSelectionPage</name>
    <message>
        <source>Tail Type:</source>
        <translation>Stjärttyp:</translation>
    </message>
    <message>
        <source>Elevator and Rudder</source>
        <translation>Höjd- och sidoroder</translation>
    </message>
    <message>
        <source>Only Elevator</source>
        <translation>Bara höjdroder</translation>
    </message>
    <message>
        <source>V-tail</source>
        <translation>V-stjärt</translation>
    </message>
</context>
<context>
    <name>TelemetryAnalog</name>
    <message>
        <source>Range</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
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
        <translation>Hastighet (m/s eller ft/s)</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Rå (-)</translation>
    </message>
    <message>
        <source>Speed (km/h or miles/h)</source>
        <translation>Hastighet (km/h eller miles/h)</translation>
    </message>
    <message>
        <source>Meters (m or ft)</source>
        <translation>Meter (m eller ft)</translation>
    </message>
    <message>
        <source>Temp (°)</source>
        <translation>Temp (°)</translation>
    </message>
    <message>
        <source>Fuel (%)</source>
        <translation>Bränsle (%)</translation>
    </message>
    <message>
        <source>mAmps (mA)</source>
        <translation>Milliampere (mA)</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Maxvärde</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Alarm 1    </source>
        <translation>Larm 1    </translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Larm 2</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
</context>
<context>
    <name>TelemetryCustomScreen</name>
    <message>
        <source>Custom Screen Type</source>
        <translation>Typ av anpassad skärm</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Mätare</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Siffror</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Staplar</translation>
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
        <translation>Telemetriskärm %1</translation>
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
        <translation>Gul</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <translation>Larm 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Larm 2</translation>
    </message>
    <message>
        <source>Disable telemetry audio warnings</source>
        <translation>Inaktivera ljudvarningar för telemetri</translation>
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
        <translation>Höjdmätning</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Variokälla</translation>
    </message>
    <message>
        <source>Vario limits</source>
        <translation>Variogränser</translation>
    </message>
    <message>
        <source>Sink Max</source>
        <translation>Max sjunk</translation>
    </message>
    <message>
        <source>Sink Min</source>
        <translation>Min sjunk</translation>
    </message>
    <message>
        <source>Climb Min</source>
        <translation>Min stig</translation>
    </message>
    <message>
        <source>Climb Max</source>
        <translation>Max stig</translation>
    </message>
    <message>
        <source>Center Silent</source>
        <translation>Tyst i mitten</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Övre fält</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Spänningskälla</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Höjdkälla</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Diverse</translation>
    </message>
    <message>
        <source>Serial Protocol</source>
        <translation>Seriellt protokoll</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation>FrSky Sensor Hub</translation>
    </message>
    <message>
        <source>FAS Offset</source>
        <translation>FAS-offset</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>mAh-räkning</translation>
    </message>
    <message>
        <source> mAh</source>
        <translation> mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>Beständig mAh</translation>
    </message>
    <message>
        <source>Volt source</source>
        <translation>Spänningskälla</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Strömkälla</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Blad</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensorer</translation>
    </message>
    <message>
        <source>Disable multi sensor handling</source>
        <translation>Inaktivera hantering av flera sensorer</translation>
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
        <translation>Låglarm</translation>
    </message>
    <message>
        <source>Critical Alarm</source>
        <translation>Kritiskt larm</translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation>Winged Shadow How High</translation>
    </message>
    <message>
        <source>Winged Shadow How High (not supported)</source>
        <translation>Winged Shadow How High (stöds inte)</translation>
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
        <translation>Celler</translation>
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
        <translation>Lägsta</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Cell %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Högsta</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Beräknad</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Instans</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addera</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Medelvärde</translation>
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
        <translation>Multiplicera</translation>
    </message>
    <message>
        <source>Totalize</source>
        <translation>Summera</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Förbrukning</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message>
        <source>Cells Sensor :</source>
        <translation>Cellsensor :</translation>
    </message>
    <message>
        <source>GPS Sensor :</source>
        <translation>GPS-sensor :</translation>
    </message>
    <message>
        <source>Alt. Sensor :</source>
        <translation>Höjdsensor :</translation>
    </message>
    <message>
        <source>Sensor :</source>
        <translation>Sensor :</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Rå (-)</translation>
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
        <translation>Precision</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Kvot</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Blad</translation>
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
        <translation>Automatisk offset</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Beständig</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
</context>
<context>
    <name>TelemetrySimulator</name>
    <message>
        <source>Log File</source>
        <translation>Loggfil</translation>
    </message>
    <message>
        <source>LOG Files (*.csv)</source>
        <translation>LOG-filer (*.csv)</translation>
    </message>
    <message>
        <source>ERROR - invalid file</source>
        <translation>FEL - ogiltig fil</translation>
    </message>
    <message>
        <source>RxBt</source>
        <translation>RxBt</translation>
    </message>
    <message>
        <source>V / ratio</source>
        <translation>V / kvot</translation>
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
        <translation>Bränslemängd</translation>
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
        <translation>Grader</translation>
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
        <translation>Lat,Lon
(dec.grad.)</translation>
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
        <translation>Telemetrisimulator</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simulera</translation>
    </message>
    <message>
        <source>When enabled, sends any non-blank values as simulated telemetry data.</source>
        <translation>När aktiverad skickas alla icke-tomma värden som simulerade telemetridata.</translation>
    </message>
    <message>
        <source>Replay SD Log File</source>
        <translation>Spela upp SD-loggfil</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>No Log File Currently Loaded</source>
        <translation>Ingen loggfil inläst</translation>
    </message>
    <message>
        <source>Replay rate</source>
        <translation>Uppspelningstakt</translation>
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
        <translation>Rad nr 
Tidsstämpel</translation>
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
        <translation>Nej</translation>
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
        <translation>Nedräkning</translation>
    </message>
    <message>
        <source>Minute Call</source>
        <translation>Minututrop</translation>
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
        <translation>Använd mushjulet eller piltangenterna UPP/NER för att ändra tiden i små steg.
CTRL + hjul eller PAGE UP/DOWN för att ändra tiden i större steg.</translation>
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
        <translation>Tyst</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Pip</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Röst</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Haptik</translation>
    </message>
    <message>
        <source>Not persistent</source>
        <translation>Inte beständig</translation>
    </message>
    <message>
        <source>Persistent (flight)</source>
        <translation>Beständig (flygning)</translation>
    </message>
    <message>
        <source>Persistent (manual reset)</source>
        <translation>Beständig (manuell återställning)</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingång</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vikt</translation>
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
        <translation>Av</translation>
    </message>
    <message>
        <source>+= (Sum)</source>
        <translation>+= (Summa)</translation>
    </message>
    <message>
        <source>:= (Replace)</source>
        <translation>:= (Ersätt)</translation>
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
        <translation>Trainersimulator</translation>
    </message>
</context>
<context>
    <name>TransferForms</name>
    <message>
        <source>Load...</source>
        <translation>Läs in...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Write to TX</source>
        <translation>Skriv till sändaren</translation>
    </message>
    <message>
        <source>No backup can be made: no backup folder is set in the settings. Untick the box to write without a backup.</source>
        <translation>Ingen säkerhetskopia kan göras: ingen mapp för säkerhetskopior är angiven i inställningarna. Avmarkera rutan för att skriva utan säkerhetskopia.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 does not exist. Untick the box to write without a backup.</source>
        <translation>Ingen säkerhetskopia kan göras: mappen för säkerhetskopior %1 finns inte. Avmarkera rutan för att skriva utan säkerhetskopia.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 cannot be written to. Untick the box to write without a backup.</source>
        <translation>Ingen säkerhetskopia kan göras: det går inte att skriva till mappen för säkerhetskopior %1. Avmarkera rutan för att skriva utan säkerhetskopia.</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modeller</translation>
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
        <translation>ligger efter en oanvänd rad, radion läste den aldrig: raden borttagen</translation>
    </message>
</context>
<context>
    <name>VTailPage</name>
    <message>
        <source>First Tail Channel:</source>
        <translation>Första stjärtkanal:</translation>
    </message>
    <message>
        <source>Second Tail Channel:</source>
        <translation>Andra stjärtkanal:</translation>
    </message>
</context>
<context>
    <name>VariantLayout</name>
    <message>
        <source>global variables of the flight modes</source>
        <translation>flyglägenas globala variabler</translation>
    </message>
    <message>
        <source>telemetry (screens, bars, vario, alarms)</source>
        <translation>telemetri (skärmar, staplar, vario, larm)</translation>
    </message>
    <message>
        <source>MAVLink settings</source>
        <translation>MAVLink-inställningar</translation>
    </message>
    <message>
        <source>cannot be kept by this firmware&apos;s options and is left out</source>
        <translation>kan inte behållas med denna firmwares alternativ och utelämnas</translation>
    </message>
    <message>
        <source>is added with its default values</source>
        <translation>läggs till med sina standardvärden</translation>
    </message>
</context>
<context>
    <name>VirtualJoystickWidget</name>
    <message>
        <source>Hld X</source>
        <translation>Håll X</translation>
    </message>
    <message>
        <source>Hold Horizontal stick position.</source>
        <translation>Håll spakens horisontella läge.</translation>
    </message>
    <message>
        <source>Hld Y</source>
        <translation>Håll Y</translation>
    </message>
    <message>
        <source>Hold Vertical stick position.</source>
        <translation>Håll spakens vertikala läge.</translation>
    </message>
    <message>
        <source>Fix X</source>
        <translation>Lås X</translation>
    </message>
    <message>
        <source>Prevent Horizontal movement of stick.</source>
        <translation>Förhindra horisontell rörelse av spaken.</translation>
    </message>
    <message>
        <source>Fix Y</source>
        <translation>Lås Y</translation>
    </message>
    <message>
        <source>Prevent Vertical movement of stick.</source>
        <translation>Förhindra vertikal rörelse av spaken.</translation>
    </message>
</context>
<context>
    <name>WingtypeSelectionPage</name>
    <message>
        <source>Standard Wing</source>
        <translation>Standardvinge</translation>
    </message>
    <message>
        <source>Flying Wing / Deltawing</source>
        <translation>Flygande vinge / deltavinge</translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Model Wizard</source>
        <translation>Modellguide</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>Modelltyp</translation>
    </message>
    <message>
        <source>Enter model name and model type.</source>
        <translation>Ange modellnamn och modelltyp.</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Has your model got a motor or an engine?</source>
        <translation>Har din modell en motor?</translation>
    </message>
    <message>
        <source>Wing Type</source>
        <translation>Vingtyp</translation>
    </message>
    <message>
        <source>Is your model a flying wing/deltawing or has it a standard wing configuration?</source>
        <translation>Är din modell en flygande vinge/deltavinge eller har den en standardvinge?</translation>
    </message>
    <message>
        <source>Ailerons</source>
        <translation>Skevroder</translation>
    </message>
    <message>
        <source>Has your model got ailerons?</source>
        <translation>Har din modell skevroder?</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Klaffar</translation>
    </message>
    <message>
        <source>Has your model got flaps?</source>
        <translation>Har din modell klaffar?</translation>
    </message>
    <message>
        <source>Airbrakes</source>
        <translation>Luftbromsar</translation>
    </message>
    <message>
        <source>Has your model got airbrakes?</source>
        <translation>Har din modell luftbromsar?</translation>
    </message>
    <message>
        <source>Flying-wing / Delta-wing</source>
        <translation>Flygande vinge / deltavinge</translation>
    </message>
    <message>
        <source>Select the elevons channels</source>
        <translation>Välj elevonkanalerna</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Sidoroder</translation>
    </message>
    <message>
        <source>Does your model have a rudder?</source>
        <translation>Har din modell sidoroder?</translation>
    </message>
    <message>
        <source>Tail Type</source>
        <translation>Stjärttyp</translation>
    </message>
    <message>
        <source>Select which type of tail your model is equiped with.</source>
        <translation>Välj vilken typ av stjärt din modell har.</translation>
    </message>
    <message>
        <source>Tail</source>
        <translation>Stjärt</translation>
    </message>
    <message>
        <source>Select channels for tail control.</source>
        <translation>Välj kanaler för stjärtstyrning.</translation>
    </message>
    <message>
        <source>V-Tail</source>
        <translation>V-stjärt</translation>
    </message>
    <message>
        <source>Select elevator channel.</source>
        <translation>Välj höjdroderkanal.</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Cyklisk</translation>
    </message>
    <message>
        <source>Which type of swash control is installed in your helicopter?</source>
        <translation>Vilken typ av swashstyrning finns i din helikopter?</translation>
    </message>
    <message>
        <source>Tail Gyro</source>
        <translation>Stjärtgyro</translation>
    </message>
    <message>
        <source>Has your helicopter got an adjustable gyro for the tail?</source>
        <translation>Har din helikopter ett justerbart gyro för stjärten?</translation>
    </message>
    <message>
        <source>Rotor Type</source>
        <translation>Rotortyp</translation>
    </message>
    <message>
        <source>Has your helicopter got a flybar?</source>
        <translation>Har din helikopter en paddelstång?</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Select the controls for your helicopter</source>
        <translation>Välj kontrollerna för din helikopter</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor</source>
        <translation>Välj styrkanalerna för din multirotor</translation>
    </message>
    <message>
        <source>Model Options</source>
        <translation>Modellalternativ</translation>
    </message>
    <message>
        <source>Select additional options</source>
        <translation>Välj ytterligare alternativ</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Spara ändringar</translation>
    </message>
    <message>
        <source>Manually check the direction of each control surface and reverse any channels that make controls move in the wrong direction. Remove the propeller/propellers before you try to control your model for the first time.&lt;br&gt;Please note that continuing removes all old model settings!</source>
        <translation>Kontrollera manuellt riktningen på varje roderyta och reversera de kanaler som får roder att röra sig åt fel håll. Ta bort propellern/propellrarna innan du försöker styra modellen första gången.&lt;br&gt;Observera att om du fortsätter tas alla gamla modellinställningar bort!</translation>
    </message>
    <message>
        <source>Enter a name for your model and select model type.</source>
        <translation>Ange ett namn för din modell och välj modelltyp.</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your ESC or throttle servo.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3</source>
        <translation>Välj den mottagarkanal som är ansluten till din fartreglerare eller gasservo.&lt;br&gt;&lt;br&gt;Gas - Spektrum: CH1, Futaba: CH3</translation>
    </message>
    <message>
        <source>Most aircraft have a main wing and a tail with control surfaces. Flying wings and delta winged aircraft only have a single wing. The main control surface on a standard wing controls the roll of the aircraft. This surface is called an aileron.&lt;br&gt;The control surface of a delta wing controls both roll and pitch. This surface is called an elevon. </source>
        <translation>De flesta flygplan har en huvudvinge och en stjärt med roderytor. Flygande vingar och deltavingar har bara en vinge. Huvudroderytan på en standardvinge styr flygplanets roll. Denna yta kallas skevroder.&lt;br&gt;Roderytan på en deltavinge styr både roll och tipp. Denna yta kallas elevon. </translation>
    </message>
    <message>
        <source>Models use one or two channels to control the ailerons.&lt;br&gt;A so called Y-cable can be used to connect a single receiver channel to two separate aileron servos. If your servos are connected by a Y-cable you should select the single-servo option.&lt;br&gt;&lt;br&gt;Aileron - Spektrum: CH2, Futaba: CH1</source>
        <translation>Modeller använder en eller två kanaler för att styra skevrodren.&lt;br&gt;En så kallad Y-kabel kan användas för att ansluta en mottagarkanal till två separata skevroderservon. Om dina servon är anslutna med en Y-kabel ska du välja alternativet med ett servo.&lt;br&gt;&lt;br&gt;Skevroder - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>This wizard assumes that your flaps are controlled by a switch. If your flaps are controlled by a potentiometer you can change that manually later.</source>
        <translation>Guiden förutsätter att dina klaffar styrs av en brytare. Om dina klaffar styrs av en potentiometer kan du ändra det manuellt senare.</translation>
    </message>
    <message>
        <source>Air brakes are used to reduce the speed of advanced sail planes.&lt;br&gt;They are very uncommon on other types of planes.</source>
        <translation>Luftbromsar används för att minska farten på avancerade segelflygplan.&lt;br&gt;De är mycket ovanliga på andra typer av flygplan.</translation>
    </message>
    <message>
        <source>Models use two channels to control the elevons.&lt;br&gt;Select these two channels</source>
        <translation>Modeller använder två kanaler för att styra elevonerna.&lt;br&gt;Välj dessa två kanaler</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your rudder.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4</source>
        <translation>Välj den mottagarkanal som är ansluten till ditt sidoroder.&lt;br&gt;&lt;br&gt;Sidoroder - Spektrum: CH4, Futaba: CH4</translation>
    </message>
    <message>
        <source>Select the tail type of your plane.</source>
        <translation>Välj stjärttyp för ditt flygplan.</translation>
    </message>
    <message>
        <source>Select the Rudder and Elevator channels.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Välj sidoroder- och höjdroderkanalerna.&lt;br&gt;&lt;br&gt;Sidoroder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Höjdroder - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>Select the Elevator channel.&lt;br&gt;&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Välj höjdroderkanalen.&lt;br&gt;&lt;br&gt;Höjdroder - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>TBD.</source>
        <translation>Ej klart.</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3&lt;br&gt;Yaw - Spektrum: CH4, Futaba: CH4&lt;br&gt;Pitch - Spektrum: CH3, Futaba: CH2&lt;br&gt;Roll - Spektrum: CH2, Futaba: CH1</source>
        <translation>Välj styrkanalerna för din multirotor.&lt;br&gt;&lt;br&gt;Gas - Spektrum: CH1, Futaba: CH3&lt;br&gt;Gir - Spektrum: CH4, Futaba: CH4&lt;br&gt;Tipp - Spektrum: CH3, Futaba: CH2&lt;br&gt;Roll - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>There is no help available for the current page.</source>
        <translation>Det finns ingen hjälp för den aktuella sidan.</translation>
    </message>
    <message>
        <source>Model Wizard Help</source>
        <translation>Hjälp för modellguiden</translation>
    </message>
</context>
<context>
    <name>WizardPrinter</name>
    <message>
        <source>Plane</source>
        <translation>Flygplan</translation>
    </message>
    <message>
        <source>Multicopter</source>
        <translation>Multikopter</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Model Name: </source>
        <translation>Modellnamn: </translation>
    </message>
    <message>
        <source>Model Type: </source>
        <translation>Modelltyp: </translation>
    </message>
    <message>
        <source>Options: </source>
        <translation>Alternativ: </translation>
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
        <translation>Arkivet är inte öppet</translation>
    </message>
    <message>
        <source>The archive holds no entry %1</source>
        <translation>Arkivet innehåller ingen post %1</translation>
    </message>
    <message>
        <source>Entry %1 declares %2 bytes, at most %3 are allowed</source>
        <translation>Posten %1 anger %2 byte, högst %3 tillåts</translation>
    </message>
    <message>
        <source>Entry %1 is damaged</source>
        <translation>Posten %1 är skadad</translation>
    </message>
    <message>
        <source>The archive is not being written</source>
        <translation>Arkivet skrivs inte</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Slut på minne</translation>
    </message>
    <message>
        <source>Cannot read the archive back</source>
        <translation>Kan inte läsa tillbaka arkivet</translation>
    </message>
</context>
<context>
    <name>burnConfigDialog</name>
    <message>
        <source>DFU-UTIL Configuration</source>
        <translation>DFU-UTIL-konfiguration</translation>
    </message>
    <message>
        <source>SAM-BA Configuration</source>
        <translation>SAM-BA-konfiguration</translation>
    </message>
    <message>
        <source>AVRDUDE Configuration</source>
        <translation>AVRDUDE-konfiguration</translation>
    </message>
    <message>
        <source>Programmer Configuration</source>
        <translation>Programmerarkonfiguration</translation>
    </message>
    <message>
        <source>AVRDUDE Location</source>
        <translation>Plats för AVRDUDE</translation>
    </message>
    <message>
        <source>Location of AVRDUDE executable</source>
        <translation>Plats för AVRDUDE-programfilen</translation>
    </message>
    <message>
        <source>The location of the AVRDUDE executable.</source>
        <translation>Platsen för AVRDUDE-programfilen.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Use this button to browse and look for the AVRDUDE executable file.</source>
        <translation>Använd knappen för att bläddra efter AVRDUDE-programfilen.</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmerare</translation>
    </message>
    <message>
        <source>Programmer used for communicating with the controller.
Please consult the programmer&apos;s documentation and the AVRDUDE documentation to select the appropriate programmer.</source>
        <translation>Programmerare som används för att kommunicera med styrenheten.
Se programmerarens och AVRDUDE:s dokumentation för att välja lämplig programmerare.</translation>
    </message>
    <message>
        <source>List Available</source>
        <translation>Lista tillgängliga</translation>
    </message>
    <message>
        <source>List all available programmers.</source>
        <translation>Lista alla tillgängliga programmerare.</translation>
    </message>
    <message>
        <source>CPU of your TX</source>
        <translation>Sändarens processor</translation>
    </message>
    <message>
        <source>CPU present on your 9x radio
Should be m64 for stock radios
m2560 for v4.1 boards</source>
        <translation>Processor i din 9x-radio
Ska vara m64 för originalradio
m2560 för v4.1-kort</translation>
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
        <translation>Kommunikationsport till programmeraren.
</translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation>Extra argument</translation>
    </message>
    <message>
        <source>Extra arguments that will be passed to AVRDUDE on every call</source>
        <translation>Extra argument som skickas till AVRDUDE vid varje anrop</translation>
    </message>
    <message>
        <source>Extra arguments used in AVRDUDE.
This can be used for providing extra information to AVRDUDE.

Please only use this if you know what you are doing.  There are no error checks and you could cripple your controller.</source>
        <translation>Extra argument som används i AVRDUDE.
Kan användas för att ge AVRDUDE extra information.

Använd detta bara om du vet vad du gör. Det finns ingen felkontroll och du kan göra din styrenhet obrukbar.</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Visa hjälp</translation>
    </message>
    <message>
        <source>Show AVRDUDE help</source>
        <translation>Visa hjälp för AVRDUDE</translation>
    </message>
    <message>
        <source>SAM-BA Location</source>
        <translation>Plats för SAM-BA</translation>
    </message>
    <message>
        <source>Location of sam-ba executable</source>
        <translation>Plats för sam-ba-programfilen</translation>
    </message>
    <message>
        <source>ARM MCU</source>
        <translation>ARM MCU</translation>
    </message>
    <message>
        <source>sam-ba serial port</source>
        <translation>seriell port för sam-ba</translation>
    </message>
    <message>
        <source>DFU-Util Location</source>
        <translation>Plats för DFU-Util</translation>
    </message>
    <message>
        <source>Alternate device</source>
        <translation>Alternativ enhet</translation>
    </message>
    <message>
        <source>Use advanced controls</source>
        <translation>Använd avancerade kontroller</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Välj plats</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Lista tillgängliga programmerare</translation>
    </message>
    <message>
        <source>Avrdude help</source>
        <translation>Hjälp för avrdude</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normally CPU type is automatically selected according to the chosen firmware.&lt;br&gt;If you change the CPU type the resulting eeprom could be inconsistent.</source>
        <translation>&lt;b&gt;&lt;u&gt;VARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normalt väljs processortypen automatiskt efter den valda firmwaren.&lt;br&gt;Om du ändrar processortypen kan det resulterande EEPROM bli inkonsekvent.</translation>
    </message>
    <message>
        <source>Failed: avrdude did not print what was asked for.</source>
        <translation>Misslyckades: avrdude skrev inte ut det som efterfrågades.</translation>
    </message>
</context>
<context>
    <name>downloadDialog</name>
    <message>
        <source>Downloading: </source>
        <translation>Laddar ner: </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Kan inte spara filen %1: %2.</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>servern svarade %1 %2</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Nedladdningen misslyckades: %1.</translation>
    </message>
</context>
<context>
    <name>joystickDialog</name>
    <message>
        <source>Configure Joystick</source>
        <translation>Konfigurera joystick</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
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
        <translation>Inte tilldelad</translation>
    </message>
    <message>
        <source> Stick</source>
        <translation> spak</translation>
    </message>
    <message>
        <source>Knob/Slider %1</source>
        <translation>Vred/reglage %1</translation>
    </message>
    <message>
        <source>No joysticks found</source>
        <translation>Inga joystickar hittades</translation>
    </message>
    <message>
        <source>Press the Start button to start the stick range calibration procedure.
You may change the channel assignments or inversion at any time.</source>
        <translation>Tryck på Start för att starta kalibreringen av spakarnas område.
Du kan ändra kanaltilldelning eller invertering när som helst.</translation>
    </message>
    <message>
        <source>Move sticks and pots in every direction making full movement
Press Next when finished</source>
        <translation>Rör spakar och potentiometrar i alla riktningar med fullt utslag
Tryck på Nästa när du är klar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Place sticks and pots in middle position.
Press Next when done</source>
        <translation>Placera spakar och potentiometrar i mittläge.
Tryck på Nästa när du är klar</translation>
    </message>
    <message>
        <source>Map joystick channels to controls using comboboxes.
Press Next when done.</source>
        <translation>Mappa joystickkanaler till kontroller med listrutorna.
Tryck på Nästa när du är klar.</translation>
    </message>
    <message>
        <source>Check inversion checkbox to if necessary to reverse direction.
Press Next when done.</source>
        <translation>Markera kryssrutan för invertering vid behov för att vända riktningen.
Tryck på Nästa när du är klar.</translation>
    </message>
    <message>
        <source>Press OK to save configuration
Press Cancel to abort joystick calibration without saving.</source>
        <translation>Tryck på OK för att spara konfigurationen
Tryck på Avbryt för att avbryta joystickkalibreringen utan att spara.</translation>
    </message>
</context>
</TS>
