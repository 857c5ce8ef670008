<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AileronsPage</name>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Ano, ovládaná jedním kanálem</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Ano, ovládaná dvěma kanály</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Aileron Channel:</source>
        <translation>&lt;br&gt;První kanál křidélek:</translation>
    </message>
    <message>
        <source>Second Aileron Channel:</source>
        <translation>Druhý kanál křidélek:</translation>
    </message>
</context>
<context>
    <name>AirbrakesPage</name>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Ano, ovládaná jedním kanálem</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Ano, ovládaná dvěma kanály</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Airbrake Channel:</source>
        <translation>&lt;br&gt;První kanál brzdicích klapek:</translation>
    </message>
    <message>
        <source>Second Airbrake Channel:</source>
        <translation>Druhý kanál brzdicích klapek:</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>No joysticks found</source>
        <translation>Nebyly nalezeny žádné joysticky</translation>
    </message>
    <message>
        <source>Select your snapshot folder</source>
        <translation>Vyberte složku pro snímky obrazovky</translation>
    </message>
    <message>
        <source>Select your library folder</source>
        <translation>Vyberte složku knihovny</translation>
    </message>
    <message>
        <source>Select your Models and Settings backup folder</source>
        <translation>Vyberte složku pro zálohy modelů a nastavení</translation>
    </message>
    <message>
        <source>Select a folder for application logs</source>
        <translation>Vyberte složku pro protokoly aplikace</translation>
    </message>
    <message>
        <source>Select Google Earth executable</source>
        <translation>Vyberte spustitelný soubor Google Earth</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Upravit nastavení</translation>
    </message>
    <message>
        <source>Radio Profile</source>
        <translation>Profil vysílače</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message>
        <source>Simulator Settings</source>
        <translation>Nastavení simulátoru</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Název profilu</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>Typ vysílače</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Jazyk hlasu</translation>
    </message>
    <message>
        <source>Set voice language.
May be different from firmware language</source>
        <translation>Nastavte jazyk hlasových hlášení.
Může se lišit od jazyka firmwaru</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Jazyk nabídek</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Volby sestavení</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Smazat obrázek</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Úvodní obrazovka</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Další nastavení</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>SD Structure path</source>
        <translation>Cesta ke struktuře SD karty</translation>
    </message>
    <message>
        <source>The profile specific folder,  if set, will override general Backup folder</source>
        <translation>Složka specifická pro profil, pokud je nastavena, nahradí obecnou složku záloh</translation>
    </message>
    <message>
        <source>If set it will override the application general setting</source>
        <translation>Pokud je nastaveno, nahradí obecné nastavení aplikace</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Složka záloh</translation>
    </message>
    <message>
        <source>Enable automatic backup before writing firmware</source>
        <translation>Před zápisem firmwaru automaticky vytvořit zálohu</translation>
    </message>
    <message>
        <source>if set, will override general backup enable</source>
        <translation>pokud je nastaveno, nahradí obecné povolení záloh</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Obecná nastavení</translation>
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
        <translation>Volba režimu:

Režim 1:
  Levá páka:  výškovka, směrovka
  Pravá páka:  plyn, křidélka

Režim 2:
  Levá páka:  plyn, směrovka
  Pravá páka:  výškovka, křidélka

Režim 3:
  Levá páka:  výškovka, křidélka
  Pravá páka:  plyn, směrovka

Režim 4:
  Levá páka:  plyn, křidélka
  Pravá páka:  výškovka, směrovka

</translation>
    </message>
    <message>
        <source>Default Stick Mode</source>
        <translation>Výchozí režim pák</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pořadí kanálů&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Určuje pořadí výchozích mixů vytvořených pro nový model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Výchozí pořadí kanálů</translation>
    </message>
    <message>
        <source>Append version number to FW file name</source>
        <translation>Připojit číslo verze k názvu souboru FW</translation>
    </message>
    <message>
        <source>Offer to write FW to Tx after download</source>
        <translation>Po stažení nabídnout zápis FW do vysílače</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Pamatovat si</translation>
    </message>
    <message>
        <source>most recently used files</source>
        <translation>naposledy použitých souborů</translation>
    </message>
    <message>
        <source>Show splash screen when Plindrake starts</source>
        <translation>Zobrazit úvodní obrazovku při spuštění Plindrake</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>Nastavení spuštění</translation>
    </message>
    <message>
        <source>Automatic check for Kelvra firmware updates</source>
        <translation>Automaticky kontrolovat aktualizace firmwaru Kelvra</translation>
    </message>
    <message>
        <source>Automatic check for Plindrake updates</source>
        <translation>Automaticky kontrolovat aktualizace Plindrake</translation>
    </message>
    <message>
        <source>Use model wizard</source>
        <translation>Použít průvodce modelem</translation>
    </message>
    <message>
        <source>Open model editor</source>
        <translation>Otevřít editor modelu</translation>
    </message>
    <message>
        <source>Just create the model</source>
        <translation>Jen vytvořit model</translation>
    </message>
    <message>
        <source>Action on New Model</source>
        <translation>Akce při novém modelu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option  maintains the behaviour from older Kelvra versions where empty model slots are preserved when a model is deleted or moved. &lt;/p&gt;&lt;p&gt;When this option is de-selected, the other models may be re-arranged to fill the gap left by the removed  model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tato volba zachovává chování starších verzí Kelvra, kdy se prázdné pozice modelů při smazání nebo přesunu modelu zachovají. &lt;/p&gt;&lt;p&gt;Když je volba vypnutá, ostatní modely se mohou přeskupit a zaplnit mezeru po odebraném modelu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic Backup Folder</source>
        <translation>Složka automatických záloh</translation>
    </message>
    <message>
        <source>Only show user splash images</source>
        <translation>Zobrazit jen uživatelské úvodní obrázky</translation>
    </message>
    <message>
        <source>Show user and plindrake splash images</source>
        <translation>Zobrazit uživatelské i vestavěné úvodní obrázky Plindrake</translation>
    </message>
    <message>
        <source>Splash Screen Library</source>
        <translation>Knihovna úvodních obrazovek</translation>
    </message>
    <message>
        <source>User Splash Screens</source>
        <translation>Uživatelské úvodní obrazovky</translation>
    </message>
    <message>
        <source>Select Executable</source>
        <translation>Vybrat spustitelný soubor</translation>
    </message>
    <message>
        <source>Google Earth Executable</source>
        <translation>Spustitelný soubor Google Earth</translation>
    </message>
    <message>
        <source>Application (Plindrake/Simulator)</source>
        <translation>Aplikace (Plindrake/simulátor)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all debugging messages generated by the desktop Plindrake/Simulator applications. An Kelvra developer may request this to help diagnose an issue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vést protokol všech ladicích zpráv generovaných desktopovými aplikacemi Plindrake/simulátor. Vývojář Kelvra o něj může požádat při hledání příčiny problému.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Radio Firmware (in Simulator)</source>
        <translation>Firmware vysílače (v simulátoru)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all messages generated by the radio firmware when running in Simulator. This is the same information one would also see in the Simulator &lt;span style=&quot; font-style:italic;&quot;&gt;Debug Output&lt;/span&gt; window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vést protokol všech zpráv generovaných firmwarem vysílače při běhu v simulátoru. Jsou to tytéž informace, jaké lze vidět v okně simulátoru &lt;span style=&quot; font-style:italic;&quot;&gt;Ladicí výstup&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Output Logging</source>
        <translation>Protokolování ladicího výstupu</translation>
    </message>
    <message>
        <source>Output Logs Folder</source>
        <translation>Složka výstupních protokolů</translation>
    </message>
    <message>
        <source>Screenshot capture folder</source>
        <translation>Složka pro snímky obrazovky</translation>
    </message>
    <message>
        <source>Only capture to clipboard</source>
        <translation>Ukládat jen do schránky</translation>
    </message>
    <message>
        <source>Remember simulator switch values</source>
        <translation>Pamatovat si polohy přepínačů simulátoru</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranžová</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Simulator BackLight</source>
        <translation>Podsvícení simulátoru</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Simulator Volume Gain</source>
        <translation>Zesílení hlasitosti simulátoru</translation>
    </message>
    <message>
        <source>EMPTY: No radio settings stored in profile</source>
        <translation>PRÁZDNÉ: v profilu nejsou uložena nastavení vysílače</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings of unknown age</source>
        <translation>K DISPOZICI: nastavení vysílače neznámého stáří</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings stored %1</source>
        <translation>K DISPOZICI: nastavení vysílače uložena %1</translation>
    </message>
    <message>
        <source>My Radio</source>
        <translation>Můj vysílač</translation>
    </message>
    <message>
        <source>Select the folder replicating your SD structure</source>
        <translation>Vyberte složku, která kopíruje strukturu vaší SD karty</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Otevřít obrázek k načtení</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Obrázky (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;You cannot switch Radio Type or change Build Options while there are unsaved file changes. What do you wish to do?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Save All&lt;/i&gt; - Save any open file(s) before saving Settings.&lt;li&gt;&lt;li&gt;&lt;i&gt;Reset&lt;/i&gt; - Revert to the previous Radio Type and Build Options before saving Settings.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Cancel&lt;/i&gt; - Return to the Settings editor dialog.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Typ vysílače ani volby sestavení nelze změnit, dokud jsou v souborech neuložené změny. Co chcete udělat?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Uložit vše&lt;/i&gt; – před uložením nastavení uložit všechny otevřené soubory.&lt;li&gt;&lt;li&gt;&lt;i&gt;Obnovit&lt;/i&gt; – před uložením nastavení se vrátit k předchozímu typu vysílače a volbám sestavení.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Zrušit&lt;/i&gt; – vrátit se do dialogu nastavení.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Some documents could not be saved and still have unsaved changes. The radio type and build options were not changed.</source>
        <translation>Některé dokumenty nebylo možné uložit a stále mají neuložené změny. Typ vysílače a volby sestavení se nezměnily.</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>Režim 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>Režim 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>Režim 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>Režim 4 (AIL THR ELE RUD)</translation>
    </message>
    <message>
        <source>Use releases (stable)</source>
        <translation>Používat vydání (stabilní)</translation>
    </message>
    <message>
        <source>Use releases and release candidates (testing)</source>
        <translation>Používat vydání a kandidáty na vydání (testovací)</translation>
    </message>
    <message>
        <source>Use nightly builds (unstable)</source>
        <translation>Používat noční sestavení (nestabilní)</translation>
    </message>
    <message>
        <source>Remove empty model slots when deleting models (only applies for radios w/out categories)</source>
        <translation>Při mazání modelů odstranit prázdné pozice modelů (jen u vysílačů bez kategorií)</translation>
    </message>
</context>
<context>
    <name>BinEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 je složka, ne soubor</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image has at most %3</source>
        <translation>Soubor %1 je příliš velký: %2 bajtů, obraz EEPROM má nejvýše %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>EEPROM nelze uložit</translation>
    </message>
    <message>
        <source>Radios of this kind keep no EEPROM image</source>
        <translation>Vysílače tohoto druhu neuchovávají obraz EEPROM</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Nelze otevřít soubor %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Chyba při zápisu souboru %1:
%2.</translation>
    </message>
    <message>
        <source>Invalid binary EEPROM file %1</source>
        <translation>Neplatný binární soubor EEPROM %1</translation>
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
        <translation>Levá vodorovná</translation>
    </message>
    <message>
        <source>Left Vertical</source>
        <translation>Levá svislá</translation>
    </message>
    <message>
        <source>Right Vertical</source>
        <translation>Pravá svislá</translation>
    </message>
    <message>
        <source>Right Horizontal</source>
        <translation>Pravá vodorovná</translation>
    </message>
    <message>
        <source>Aux. 1</source>
        <translation>Pom. 1</translation>
    </message>
    <message>
        <source>Aux. 2</source>
        <translation>Pom. 2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>Negative span</source>
        <translation>Záporný rozsah</translation>
    </message>
    <message>
        <source>Mid value</source>
        <translation>Střední hodnota</translation>
    </message>
    <message>
        <source>Positive span</source>
        <translation>Kladný rozsah</translation>
    </message>
</context>
<context>
    <name>CategorizedStorageFormat</name>
    <message>
        <source>Can&apos;t extract %1</source>
        <translation>Nelze rozbalit %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1</source>
        <translation>Žádný vysílač nepřijímá nastavení vysílače v %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1: %2</source>
        <translation>Žádný vysílač nepřijímá nastavení vysílače v %1: %2</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;) does not name a model file; the model was skipped</source>
        <translation>Řádek %1 seznamu modelů („%2“) neuvádí soubor modelu; model byl přeskočen</translation>
    </message>
    <message>
        <source>Error loading models</source>
        <translation>Chyba při načítání modelů</translation>
    </message>
    <message>
        <source>Error loading models: %1</source>
        <translation>Chyba při načítání modelů: %1</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Pro aktuální vysílač neexistuje rozhraní obrazu vysílače</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;): the file name is longer than %3 bytes and was shortened to &quot;%4&quot;; the next save writes the model under that name</source>
        <translation>Řádek %1 seznamu modelů („%2“): název souboru je delší než %3 bajtů a byl zkrácen na „%4“; příští uložení zapíše model pod tímto názvem</translation>
    </message>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Nastavení vysílače nelze zapsat</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Model %1 nelze zapsat</translation>
    </message>
    <message>
        <source>The radio settings in %1 carry the firmware variant word %2 (0x%3), which no firmware for the %4 writes; the models cannot be read with it</source>
        <translation>Nastavení vysílače v %1 nese slovo varianty firmware %2 (0x%3), které žádný firmware pro %4 nezapisuje; modely s ním nelze načíst</translation>
    </message>
    <message>
        <source>Model list line %1: model %2 (file %3, &quot;%4&quot;) lies beyond the %5 models of this radio and was skipped</source>
        <translation>Řádek %1 seznamu modelů: model %2 (soubor %3, „%4“) leží za hranicí %5 modelů tohoto vysílače a byl přeskočen</translation>
    </message>
    <message>
        <source>model %1 (file %2, &quot;%3&quot;)</source>
        <translation>model %1 (soubor %2, „%3“)</translation>
    </message>
    <message numerus="yes">
        <source>Model list: %n more model(s) from line %1 on lie beyond the %2 models of this radio and were skipped</source>
        <translation>
            <numerusform>Seznam modelů: %n další model od řádku %1 leží za hranicí %2 modelů tohoto vysílače a byl přeskočen</numerusform>
            <numerusform>Seznam modelů: %n další modely od řádku %1 leží za hranicí %2 modelů tohoto vysílače a byly přeskočeny</numerusform>
            <numerusform>Seznam modelů: %n dalších modelů od řádku %1 leží za hranicí %2 modelů tohoto vysílače a bylo přeskočeno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more model(s) from line %1 of the model list</source>
        <translation>
            <numerusform>%n další model od řádku %1 seznamu modelů</numerusform>
            <numerusform>%n další modely od řádku %1 seznamu modelů</numerusform>
            <numerusform>%n dalších modelů od řádku %1 seznamu modelů</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nečitelný</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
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
        <translation>Směr</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Křivka</translation>
    </message>
    <message>
        <source>PPM Center</source>
        <translation>Střed PPM</translation>
    </message>
    <message>
        <source>Linear Subtrim</source>
        <translation>Lineární subtrim</translation>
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
        <translation>Kontextová nabídka je k dispozici</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
</context>
<context>
    <name>ChecklistDialog</name>
    <message>
        <source>Edit Checklist</source>
        <translation>Upravit kontrolní seznam</translation>
    </message>
    <message>
        <source>File: unknown</source>
        <translation>Soubor: neznámý</translation>
    </message>
    <message>
        <source>Please note, the maximum width displayable is radio model limited. Also, renaming the model will break the link to this checklist file.</source>
        <translation>Upozornění: maximální zobrazitelná šířka je omezena typem vysílače. Přejmenováním modelu se také přeruší vazba na tento soubor kontrolního seznamu.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovat...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File: none, no SD card folder is set in the radio profile.</source>
        <translation>Soubor: žádný, v profilu vysílače není nastavena složka SD karty.</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Soubor: </translation>
    </message>
    <message>
        <source>Model Checklist</source>
        <translation>Kontrolní seznam modelu</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Nelze otevřít soubor %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Nelze přečíst soubor %1:
%2.</translation>
    </message>
    <message>
        <source>Open Checklist</source>
        <translation>Otevřít kontrolní seznam</translation>
    </message>
    <message>
        <source>Checklist Files (*.txt)</source>
        <translation>Soubory kontrolních seznamů (*.txt)</translation>
    </message>
    <message>
        <source>No SD card folder is set in the radio profile: the checklist cannot be saved.</source>
        <translation>V profilu vysílače není nastavena složka SD karty: kontrolní seznam nelze uložit.</translation>
    </message>
    <message>
        <source>Cannot open file for writing %1:
%2.</source>
        <translation>Nelze otevřít soubor pro zápis %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write to file %1:
%2.</source>
        <translation>Nelze zapisovat do souboru %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nelze zapsat soubor %1:
%2.</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare Models</source>
        <translation>Porovnat modely</translation>
    </message>
    <message>
        <source>To compare models, drag and drop them anywhere in this window.</source>
        <translation>Chcete-li porovnat modely, přetáhněte je kamkoli do tohoto okna.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Tisk do souboru</translation>
    </message>
    <message>
        <source>Click to remove this model.</source>
        <translation>Kliknutím odeberete tento model.</translation>
    </message>
    <message>
        <source>Unnamed Model %1</source>
        <translation>Nepojmenovaný model %1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Tisk dokumentu</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Vyberte výstupní soubor PDF</translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>OK, I understand.</source>
        <translation>OK, rozumím.</translation>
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
        <translation>na cílovém vysílači není</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared</source>
        <translation>závisí na %1, který převod vymazal</translation>
    </message>
    <message>
        <source>would act otherwise without %1, which the conversion cleared</source>
        <translation>bez %1, jež převod vymazal, by se chování změnilo</translation>
    </message>
    <message>
        <source>line kept with switch OFF</source>
        <translation>řádek ponechán s přepínačem OFF</translation>
    </message>
    <message>
        <source>function kept with switch OFF</source>
        <translation>funkce ponechána s přepínačem OFF</translation>
    </message>
    <message>
        <source>flight mode kept with switch OFF</source>
        <translation>letový režim ponechán s přepínačem OFF</translation>
    </message>
    <message>
        <source>timer kept, turned off</source>
        <translation>časovač ponechán, vypnut</translation>
    </message>
    <message>
        <source>logical switch cleared</source>
        <translation>logický spínač vymazán</translation>
    </message>
    <message>
        <source>line removed</source>
        <translation>řádek odstraněn</translation>
    </message>
    <message>
        <source>function cleared</source>
        <translation>funkce vymazána</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared in %2 only: function kept, it acts otherwise there</source>
        <translation>závisí na %1, který převod vymazal jen v modelech %2: funkce ponechána, v nich se chová jinak</translation>
    </message>
</context>
<context>
    <name>ConversionStoreCheck</name>
    <message>
        <source>stored as</source>
        <translation>uloženo jako</translation>
    </message>
    <message>
        <source>cannot be stored, function cleared</source>
        <translation>nelze uložit, funkce vymazána</translation>
    </message>
    <message>
        <source>CRV</source>
        <translation>CRV</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Křivka %1</translation>
    </message>
    <message>
        <source>does not fit the radio&apos;s %1 curve points, curve cleared</source>
        <translation>nevejde se do %1 bodů křivek vysílače, křivka vymazána</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted model: %1</source>
        <translation>Vysílač nedokáže zpětně načíst převedený model: %1</translation>
    </message>
    <message>
        <source>cannot be stored, timer cleared</source>
        <translation>nelze uložit, časovač vymazán</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode cleared</source>
        <translation>nelze uložit, letový režim vymazán</translation>
    </message>
    <message>
        <source>cannot be stored, line removed</source>
        <translation>nelze uložit, řádek odstraněn</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>cannot be stored, logical switch cleared</source>
        <translation>nelze uložit, logický spínač vymazán</translation>
    </message>
    <message>
        <source>cannot be stored, module turned off</source>
        <translation>nelze uložit, modul vypnut</translation>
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
        <translation>Vysílač nedokáže zpětně načíst převedené nastavení vysílače: %1</translation>
    </message>
    <message>
        <source>cannot be stored: %1</source>
        <translation>nelze uložit: %1</translation>
    </message>
    <message>
        <source>cannot be stored, function kept with switch OFF</source>
        <translation>nelze uložit, funkce ponechána s přepínačem OFF</translation>
    </message>
    <message>
        <source>cannot be stored, line kept with switch OFF</source>
        <translation>nelze uložit, řádek ponechán s přepínačem OFF</translation>
    </message>
    <message>
        <source>cannot be stored, timer kept, turned off</source>
        <translation>nelze uložit, časovač ponechán, vypnut</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode kept with switch OFF</source>
        <translation>nelze uložit, letový režim ponechán s přepínačem OFF</translation>
    </message>
</context>
<context>
    <name>CopyProcess</name>
    <message>
        <source>Cannot open %1 (reason: %2)</source>
        <translation>Nelze otevřít %1 (důvod: %2)</translation>
    </message>
    <message>
        <source>Cannot write %1 (reason: %2)</source>
        <translation>Nelze zapsat %1 (důvod: %2)</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Chyba zápisu</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Kelvra Contributors</source>
        <translation>Přispěvatelé Kelvra</translation>
    </message>
    <message>
        <source>Plindrake stands on the shoulders of the desktop companions written for the radio firmwares it descends from; our thanks go to their authors, whose ideas shaped this program.</source>
        <translation>Plindrake stojí na ramenou desktopových pomocníků napsaných pro firmwary vysílačů, z nichž vychází; děkujeme jejich autorům, jejichž nápady utvářely tento program.</translation>
    </message>
    <message>
        <source>Main developers</source>
        <translation>Hlavní vývojáři</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Překladatelé</translation>
    </message>
    <message>
        <source>Companies and projects who have donated to Kelvra</source>
        <translation>Firmy a projekty, které přispěly Kelvra</translation>
    </message>
    <message>
        <source>People who have donated to Kelvra</source>
        <translation>Lidé, kteří přispěli Kelvra</translation>
    </message>
    <message>
        <source>Other contributors</source>
        <translation>Další přispěvatelé</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>měsíčně</translation>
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
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Křivka</translation>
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
        <translation>Funkce(%1)</translation>
    </message>
    <message>
        <source>Curve(%1)</source>
        <translation>Křivka(%1)</translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>Curve %1</source>
        <translation>Křivka %1</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>K dispozici je místní nabídka</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 bodů</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineární</translation>
    </message>
    <message>
        <source>Single Expo</source>
        <translation>Jednoduché expo</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=-f(-x)</source>
        <translation>Symetrická f(x)=-f(-x)</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=f(-x)</source>
        <translation>Symetrická f(x)=f(-x)</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Typ křivky</translation>
    </message>
    <message>
        <source>Fixed X</source>
        <translation>Pevné X</translation>
    </message>
    <message>
        <source>Custom X</source>
        <translation>Vlastní X</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Čáry</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Hladká</translation>
    </message>
    <message>
        <source>Curve name</source>
        <translation>Název křivky</translation>
    </message>
    <message>
        <source>Curve Creator</source>
        <translation>Tvůrce křivek</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Koeficient</translation>
    </message>
    <message>
        <source>Y at X=-100</source>
        <translation>Y při X=-100</translation>
    </message>
    <message>
        <source>Y at X=0</source>
        <translation>Y při X=0</translation>
    </message>
    <message>
        <source>Y at X=100</source>
        <translation>Y při X=100</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obě</translation>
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
        <translation>Strana</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Velikost bodu</translation>
    </message>
    <message>
        <source>Editing curve %1</source>
        <translation>Úprava křivky %1</translation>
    </message>
    <message>
        <source>Not enough free points in EEPROM to store the curve.</source>
        <translation>V EEPROM není dost volných bodů pro uložení křivky.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Clear all curves</source>
        <translation>Vymazat všechny křivky</translation>
    </message>
    <message>
        <source>Are you sure you want to reset curve %1?</source>
        <translation>Opravdu chcete obnovit křivku %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all curves?</source>
        <translation>Opravdu chcete obnovit všechny křivky?</translation>
    </message>
</context>
<context>
    <name>CustomFunctionData</name>
    <message>
        <source>Override %1</source>
        <translation>Přepsat %1</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trenér</translation>
    </message>
    <message>
        <source>Trainer RUD</source>
        <translation>Trenér RUD</translation>
    </message>
    <message>
        <source>Trainer ELE</source>
        <translation>Trenér ELE</translation>
    </message>
    <message>
        <source>Trainer THR</source>
        <translation>Trenér THR</translation>
    </message>
    <message>
        <source>Trainer AIL</source>
        <translation>Trenér AIL</translation>
    </message>
    <message>
        <source>Instant Trim</source>
        <translation>Okamžitý trim</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Přehrát zvuk</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibrace</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vynulovat</translation>
    </message>
    <message>
        <source>Set Timer %1</source>
        <translation>Nastavit časovač %1</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>Vario</translation>
    </message>
    <message>
        <source>Play Track</source>
        <translation>Přehrát stopu</translation>
    </message>
    <message>
        <source>Play Both</source>
        <translation>Přehrát obojí</translation>
    </message>
    <message>
        <source>Play Value</source>
        <translation>Přehrát hodnotu</translation>
    </message>
    <message>
        <source>Play Script</source>
        <translation>Spustit skript</translation>
    </message>
    <message>
        <source>SD Logs</source>
        <translation>Protokoly na SD</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Podsvícení</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Hudba na pozadí</translation>
    </message>
    <message>
        <source>Background Music Pause</source>
        <translation>Pozastavit hudbu na pozadí</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>Upravit %1</translation>
    </message>
    <message>
        <source>SetFailsafe Int. Module</source>
        <translation>Nastavit failsafe int. modulu</translation>
    </message>
    <message>
        <source>SetFailsafe Ext. Module</source>
        <translation>Nastavit failsafe ext. modulu</translation>
    </message>
    <message>
        <source>RangeCheck Int. Module</source>
        <translation>Test dosahu int. modulu</translation>
    </message>
    <message>
        <source>RangeCheck Ext. Module</source>
        <translation>Test dosahu ext. modulu</translation>
    </message>
    <message>
        <source>Bind Int. Module</source>
        <translation>Párovat int. modul</translation>
    </message>
    <message>
        <source>Bind Ext. Module</source>
        <translation>Párovat ext. modul</translation>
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
        <translation>Časovač1</translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation>Časovač2</translation>
    </message>
    <message>
        <source>Timer3</source>
        <translation>Časovač3</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Let</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Rotary Encoder</source>
        <translation>Rotační enkodér</translation>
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
        <translation>&lt;font color=red&gt;&lt;b&gt;Nekonzistentní parametr&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Hodnota </translation>
    </message>
    <message>
        <source>Increment: %1%2</source>
        <translation>Přírůstek: %1%2</translation>
    </message>
    <message>
        <source>played once, not during startup</source>
        <translation>přehráno jednou, ne při spuštění</translation>
    </message>
    <message>
        <source>repeat(%1s)</source>
        <translation>opakovat(%1s)</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>VYPNUTO</translation>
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
        <translation>Přepínač</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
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
        <translation>ZAP</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>GVAR</source>
        <translation>GVAR</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Přírůstek</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unable to find or open sound file:
%1</source>
        <translation>Zvukový soubor nelze najít ani otevřít:
%1</translation>
    </message>
    <message>
        <source>Error occurred while trying to play sound, possibly the file is already opened. (Err: %1 [%2])</source>
        <translation>Při pokusu o přehrání zvuku došlo k chybě, soubor je možná již otevřen. (Chyba: %1 [%2])</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Kontextová nabídka je k dispozici</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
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
        <translation>Obr: %1</translation>
    </message>
    <message>
        <source>Profile image</source>
        <translation>Obrázek profilu</translation>
    </message>
    <message>
        <source>Transmitter Splash Screen Editor</source>
        <translation>Editor úvodní obrazovky vysílače</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertovat</translation>
    </message>
    <message>
        <source>Open Splash Library</source>
        <translation>Otevřít knihovnu úvodních obrazovek</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Načíst z profilu</translation>
    </message>
    <message>
        <source>Load FW</source>
        <translation>Načíst FW</translation>
    </message>
    <message>
        <source>Load Pict</source>
        <translation>Načíst obrázek</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Otevřít soubor firmwaru</translation>
    </message>
    <message>
        <source>Can not load embedded image from firmware file %1.</source>
        <translation>Ze souboru firmwaru %1 nelze načíst vložený obrázek.</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Otevřít obrázek k načtení</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Obrázky (%1)</translation>
    </message>
    <message>
        <source>Cannot load the image file %1.</source>
        <translation>Soubor obrázku %1 nelze načíst.</translation>
    </message>
    <message>
        <source>Cannot load profile image %1.</source>
        <translation>Obrázek profilu %1 nelze načíst.</translation>
    </message>
    <message>
        <source>Cannot load the library image %1.</source>
        <translation>Obrázek knihovny %1 nelze načíst.</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Soubor uložen</translation>
    </message>
    <message>
        <source>The image was saved to the file %1</source>
        <translation>Obrázek byl uložen do souboru %1</translation>
    </message>
    <message>
        <source>Image Refresh Error</source>
        <translation>Chyba obnovení obrázku</translation>
    </message>
    <message>
        <source>Failed to refresh image from file %1</source>
        <translation>Obrázek ze souboru %1 se nepodařilo obnovit</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Chyba uložení souboru</translation>
    </message>
    <message>
        <source>Failed to write image to %1</source>
        <translation>Obrázek se nepodařilo zapsat do %1</translation>
    </message>
    <message>
        <source>Open Splash Library: load a firmware file, a picture or the profile image first</source>
        <translation>Otevřít knihovnu úvodních obrazovek: nejprve načtěte soubor firmware, obrázek nebo obrázek profilu</translation>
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
        <translation>Chyba převodu v poli %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board!</source>
        <translation>Zdroj %1 nelze na této desce exportovat!</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Přepínač</translation>
    </message>
    <message>
        <source>Switch </source>
        <translation>Přepínač </translation>
    </message>
    <message>
        <source> cannot be exported on this board!</source>
        <translation> nelze na této desce exportovat!</translation>
    </message>
    <message>
        <source>Kelvra on this board doesn&apos;t accept this function</source>
        <translation>Kelvra na této desce tuto funkci nepřijímá</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t accept this radio protocol</source>
        <translation>Kelvra nepřijímá tento protokol vysílače</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t allow this number of channels</source>
        <translation>Kelvra nepovoluje tento počet kanálů</translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 5 points</source>
        <translation>%1 měla méně než 2 body (%2): nyní je to plochá křivka s 5 body</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the mix line of %2 is written with source %3 and switch OFF</source>
        <translation>Zdroj %1 nelze na této desce exportovat: řádek mixu pro %2 se zapíše se zdrojem %3 a přepínačem OFF</translation>
    </message>
    <message>
        <source>Kelvra only accepts %1 points in all curves: %2 not written</source>
        <translation>Kelvra přijímá ve všech křivkách dohromady jen %1 bodů: nezapsáno %2</translation>
    </message>
    <message numerus="yes">
        <source>Kelvra only accepts %1 points in all curves, with 2 for each later curve: %n curve(s) made flat: %2</source>
        <translation>
            <numerusform>Kelvra přijímá ve všech křivkách dohromady jen %1 bodů, z toho 2 pro každou další křivku: %n křivka byla změněna na plochou: %2</numerusform>
            <numerusform>Kelvra přijímá ve všech křivkách dohromady jen %1 bodů, z toho 2 pro každou další křivku: %n křivky byly změněny na ploché: %2</numerusform>
            <numerusform>Kelvra přijímá ve všech křivkách dohromady jen %1 bodů, z toho 2 pro každou další křivku: %n křivek bylo změněno na ploché: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 2 points, as 5 do not fit in the %3 points of all curves</source>
        <translation>%1 měla méně než 2 body (%2): nyní je to plochá křivka se 2 body, protože 5 bodů se do %3 bodů všech křivek nevejde</translation>
    </message>
    <message numerus="yes">
        <source>The curve record is damaged from %1 on (%2 points): %n curve(s) made flat: %3</source>
        <translation>
            <numerusform>Záznam křivek je poškozený od %1 dál (%2 bodů): %n křivka byla změněna na plochou: %3</numerusform>
            <numerusform>Záznam křivek je poškozený od %1 dál (%2 bodů): %n křivky byly změněny na ploché: %3</numerusform>
            <numerusform>Záznam křivek je poškozený od %1 dál (%2 bodů): %n křivek bylo změněno na ploché: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the input line of %2 is written with source %3 and switch OFF</source>
        <translation>Zdroj %1 nelze na této desce exportovat: řádek vstupu %2 se zapíše se zdrojem %3 a přepínačem OFF</translation>
    </message>
</context>
<context>
    <name>DebugOutput</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The filter supports two syntax types: basic matching with common wildcards as well as full Perl-style (&lt;code&gt;pcre&lt;/code&gt;) Regular Expressions.&lt;/p&gt;&lt;p&gt;By default a filter will only show lines which match (&lt;b&gt;inclusive&lt;/b&gt;). To make an &lt;b&gt;exclusive&lt;/b&gt; filter which removes matching lines, prefix the filter expression with a &lt;kbd&gt;!&lt;/kbd&gt; (exclamation mark).&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;Regular Expressions&lt;/b&gt; (RegEx), prefix the filter text with a &lt;kbd&gt;/&lt;/kbd&gt; (slash) or &lt;kbd&gt;^&lt;/kbd&gt; (up caret). &lt;ul&gt;&lt;li&gt;Put the &lt;kbd&gt;/&lt;/kbd&gt; or &lt;kbd&gt;^&lt;/kbd&gt; after the exclusive &lt;kbd&gt;!&lt;/kbd&gt; indicator if you&apos;re using one.&lt;/li&gt;&lt;li&gt;By default the match is case-sensitive. To make it insensitive, add the typical &lt;kbd&gt;/i&lt;/kbd&gt; (slash i) operator at the end of your RegEx.&lt;/li&gt;&lt;li&gt;If you use a caret (^) to denote a RegEx, it will become part of the Reg. Ex. (that is, matches from start of line).&lt;/li&gt;&lt;li&gt;If the RegEx is invalid, the filter edit field should show a red border and you will not be able to enable the filter.&lt;/li&gt;&lt;li&gt;A useful resource for testing REs (with a full reference) can be found at &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;basic matching&lt;/b&gt; just type any text.&lt;ul&gt;&lt;li&gt;Wildcards: &lt;kbd&gt;*&lt;/kbd&gt; (asterisk) matches zero or more of any character(s), and &lt;kbd&gt;?&lt;/kbd&gt; (question mark) matches any single character.&lt;/li&gt;&lt;li&gt;The match is always case-insensitive.&lt;/li&gt;&lt;li&gt;The match always starts from the beginning of a log line. To ignore characters at the start, use a leading &lt;kbd&gt;*&lt;/kbd&gt; wildcard.&lt;/li&gt;&lt;li&gt;A trailing &lt;kbd&gt;*&lt;/kbd&gt; is always implied (that is, matches anything to the end of the log line). To avoid this, use a RegEx.&lt;/li&gt;&lt;li&gt;You can match literal wildcard characters by prefixing them with a &lt;kbd&gt;\&lt;/kbd&gt; (backslash) character (eg. &quot;foo\*bar&quot; matches &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;After &lt;b&gt;editing text&lt;/b&gt;, press ENTER or TAB key (or click anywhere outside the box) to update the filter.&lt;/p&gt;&lt;p&gt;To &lt;b&gt;remove an entry&lt;/b&gt; from the filter selector list, first choose it, and while in the line editor press &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (or &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;) key combination. The default filters cannot be removed. Up to 50 filters are stored.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;Filtr podporuje dva druhy zápisu: základní porovnávání s běžnými zástupnými znaky a plné regulární výrazy ve stylu Perlu (&lt;code&gt;pcre&lt;/code&gt;).&lt;/p&gt;&lt;p&gt;Ve výchozím stavu filtr zobrazuje jen odpovídající řádky (&lt;b&gt;včetně&lt;/b&gt;). Chcete-li &lt;b&gt;vylučující&lt;/b&gt; filtr, který odpovídající řádky odstraní, napište před výraz filtru &lt;kbd&gt;!&lt;/kbd&gt; (vykřičník).&lt;/p&gt;&lt;p&gt;Chcete-li použít &lt;b&gt;regulární výrazy&lt;/b&gt; (RegEx), napište před text filtru &lt;kbd&gt;/&lt;/kbd&gt; (lomítko) nebo &lt;kbd&gt;^&lt;/kbd&gt; (stříšku). &lt;ul&gt;&lt;li&gt;Pokud používáte vylučující znak &lt;kbd&gt;!&lt;/kbd&gt;, napište &lt;kbd&gt;/&lt;/kbd&gt; nebo &lt;kbd&gt;^&lt;/kbd&gt; až za něj.&lt;/li&gt;&lt;li&gt;Ve výchozím stavu se rozlišují velká a malá písmena. Chcete-li je nerozlišovat, přidejte na konec výrazu obvyklý operátor &lt;kbd&gt;/i&lt;/kbd&gt; (lomítko i).&lt;/li&gt;&lt;li&gt;Použijete-li k označení výrazu stříšku (^), stane se součástí výrazu (tj. shoda od začátku řádku).&lt;/li&gt;&lt;li&gt;Je-li výraz neplatný, pole filtru dostane červený okraj a filtr nepůjde zapnout.&lt;/li&gt;&lt;li&gt;Užitečný zdroj pro zkoušení výrazů (s úplnou referencí) najdete na &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Pro &lt;b&gt;základní porovnávání&lt;/b&gt; stačí napsat libovolný text.&lt;ul&gt;&lt;li&gt;Zástupné znaky: &lt;kbd&gt;*&lt;/kbd&gt; (hvězdička) odpovídá žádnému nebo více libovolným znakům a &lt;kbd&gt;?&lt;/kbd&gt; (otazník) odpovídá jednomu libovolnému znaku.&lt;/li&gt;&lt;li&gt;Velká a malá písmena se nikdy nerozlišují.&lt;/li&gt;&lt;li&gt;Porovnání vždy začíná od začátku řádku protokolu. Chcete-li znaky na začátku ignorovat, použijte úvodní zástupný znak &lt;kbd&gt;*&lt;/kbd&gt;.&lt;/li&gt;&lt;li&gt;Koncová &lt;kbd&gt;*&lt;/kbd&gt; se vždy předpokládá (tj. shoda s čímkoli až do konce řádku). Chcete-li se tomu vyhnout, použijte regulární výraz.&lt;/li&gt;&lt;li&gt;Zástupné znaky doslova najdete tak, že před ně napíšete znak &lt;kbd&gt;\&lt;/kbd&gt; (zpětné lomítko) (např. „foo\*bar“ odpovídá „foo*bar“).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Po &lt;b&gt;úpravě textu&lt;/b&gt; stiskněte ENTER nebo TAB (nebo klikněte kamkoli mimo pole), aby se filtr aktualizoval.&lt;/p&gt;&lt;p&gt;Chcete-li &lt;b&gt;odebrat položku&lt;/b&gt; ze seznamu filtrů, nejprve ji vyberte a v editačním řádku stiskněte kombinaci kláves &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (nebo &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;). Výchozí filtry odebrat nelze. Uloží se až 50 filtrů.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Console Filter Help</source>
        <translation>Nápověda k filtru ladicí konzole</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Ladicí výstup</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter filter text here. Click the help/info button for details about using the filter. &lt;/p&gt;&lt;p&gt;
To &lt;b&gt;remove a remembered entry&lt;/b&gt; from the filter  list, first choose it, and then press &lt;code&gt;Shift-Delete&lt;/code&gt; (or &lt;code&gt;Shift-Backspace&lt;/code&gt;) key combination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sem zadejte text filtru. Podrobnosti o použití filtru zobrazí tlačítko nápovědy. &lt;/p&gt;&lt;p&gt;
Chcete-li &lt;b&gt;odebrat zapamatovanou položku&lt;/b&gt; ze seznamu filtrů, nejprve ji vyberte a pak stiskněte kombinaci kláves &lt;code&gt;Shift-Delete&lt;/code&gt; (nebo &lt;code&gt;Shift-Backspace&lt;/code&gt;).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Buffer:</source>
        <translation>Vyrovnávací paměť:</translation>
    </message>
    <message>
        <source>Number of lines to keep in display.</source>
        <translation>Počet řádků uchovávaných v zobrazení.</translation>
    </message>
    <message>
        <source>Filter &amp;Help</source>
        <translation>&amp;Nápověda k filtru</translation>
    </message>
    <message>
        <source>Show information about using the filter.</source>
        <translation>Zobrazit informace o použití filtru.</translation>
    </message>
    <message>
        <source>Word &amp;Wrap</source>
        <translation>Zalamování řá&amp;dků</translation>
    </message>
    <message>
        <source>Toggle word wrapping on/off.</source>
        <translation>Zapnout/vypnout zalamování řádků.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vymazat</translation>
    </message>
    <message>
        <source>Clear the output window of all text.</source>
        <translation>Vymazat veškerý text z výstupního okna.</translation>
    </message>
    <message>
        <source>Enable &amp;Filter</source>
        <translation>Zapnout &amp;filtr</translation>
    </message>
    <message>
        <source>Turn the filter on/off.</source>
        <translation>Zapnout/vypnout filtr.</translation>
    </message>
</context>
<context>
    <name>DownloadServer</name>
    <message>
        <source>This build of Plindrake has no download server, so it cannot download firmware.</source>
        <translation>Toto sestavení Plindrake nemá server pro stahování, proto nemůže stahovat firmware.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot open the page of the SD card contents.</source>
        <translation>Toto sestavení Plindrake nemá server pro stahování, proto nemůže otevřít stránku s obsahem SD karty.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot check for updates.</source>
        <translation>Toto sestavení Plindrake nemá server pro stahování, proto nemůže kontrolovat aktualizace.</translation>
    </message>
</context>
<context>
    <name>EEPROMInterface</name>
    <message>
        <source>- Your radio probably uses a wrong firmware,
 eeprom size is 4096 but only the first 2048 are used</source>
        <translation>- Váš vysílač pravděpodobně používá nesprávný firmware,
 velikost eeprom je 4096, ale využívá se jen prvních 2048</translation>
    </message>
    <message>
        <source>- Your eeprom is from an old version of Kelvra, upgrading!
 To keep your original file as a backup, please choose File -&gt; Save As specifying a different name.</source>
        <translation>- Vaše eeprom pochází ze staré verze Kelvra, provádí se aktualizace!
 Chcete-li zachovat původní soubor jako zálohu, zvolte Soubor -&gt; Uložit jako a zadejte jiný název.</translation>
    </message>
    <message>
        <source>Warnings!</source>
        <translation>Varování!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source> ... plus %1 errors</source>
        <translation> ... a dalších %1 chyb</translation>
    </message>
</context>
<context>
    <name>ElevonsPage</name>
    <message>
        <source>&lt;br&gt;First Elevon Channel:</source>
        <translation>&lt;br&gt;První kanál elevonů:</translation>
    </message>
    <message>
        <source>Second Elevon Channel:</source>
        <translation>Druhý kanál elevonů:</translation>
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
        <translation>Upravit %1</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Název vstupu</translation>
    </message>
    <message>
        <source>Line name</source>
        <translation>Název řádku</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Source for the mixer.</source>
        <translation>Zdroj pro mixer.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Včetně trimu</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Váha</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Křivka</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Letové režimy</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>K dispozici je místní nabídka</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Přepínač</translation>
    </message>
    <message>
        <source>Stick Side</source>
        <translation>Strana páky</translation>
    </message>
    <message>
        <source>NEG</source>
        <translation>ZÁPORNÁ</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>KLADNÁ</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>VŠE</translation>
    </message>
    <message>
        <source>Curve applied to the source.</source>
        <translation>Křivka použitá na zdroj.</translation>
    </message>
    <message>
        <source>The switch that enables the line.
If blank, the input is considered to be &quot;ON&quot; all the time.</source>
        <translation>Přepínač, který zapíná řádek.
Pokud je prázdný, vstup se považuje za trvale &quot;ZAP&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportCheck</name>
    <message>
        <source>Radio settings</source>
        <translation>Nastavení vysílače</translation>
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
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Copy selection as TAB-delimited text</source>
        <translation>Kopírovat výběr jako text oddělený tabulátory</translation>
    </message>
    <message>
        <source>Copy selection as cooma-delimited text (CSV)</source>
        <translation>Kopírovat výběr jako text oddělený čárkami (CSV)</translation>
    </message>
    <message>
        <source>Copy selection as pipe-delimited text</source>
        <translation>Kopírovat výběr jako text oddělený svislítky</translation>
    </message>
    <message>
        <source>Copy selection as HTML</source>
        <translation>Kopírovat výběr jako HTML</translation>
    </message>
    <message>
        <source>Save selection to file</source>
        <translation>Uložit výběr do souboru</translation>
    </message>
    <message>
        <source>Tab-delimited text</source>
        <translation>Text oddělený tabulátory</translation>
    </message>
    <message>
        <source>Comma-delimited text</source>
        <translation>Text oddělený čárkami</translation>
    </message>
    <message>
        <source>Pipe-delimited text</source>
        <translation>Text oddělený svislítky</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Uložit do souboru</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nelze zapsat soubor %1:
%2.</translation>
    </message>
</context>
<context>
    <name>FblPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Kanál plynu:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Kanál bočení (yaw):</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Kanál klopení (pitch):</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Kanál klonění (roll):</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Channel values displayed in us</source>
        <translation>Hodnoty kanálů zobrazené v us</translation>
    </message>
    <message>
        <source>No OverrideCH functions available</source>
        <translation>Funkce OverrideCH nejsou k dispozici</translation>
    </message>
    <message>
        <source>Possibility to enable FAI MODE (no telemetry) at field</source>
        <translation>Možnost zapnout na letišti režim FAI (bez telemetrie)</translation>
    </message>
    <message>
        <source>FAI MODE (no telemetry) always enabled</source>
        <translation>Režim FAI (bez telemetrie) vždy zapnutý</translation>
    </message>
    <message>
        <source>Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold after Jan 1st, 2015</source>
        <translation>Odstraní podporu protokolu FrSky D8, který není v EU legální pro vysílače prodané po 1. lednu 2015</translation>
    </message>
    <message>
        <source>Enable non certified firmwares</source>
        <translation>Povolit necertifikované firmwary</translation>
    </message>
    <message>
        <source>Support for the DIY-Multiprotocol-TX-Module</source>
        <translation>Podpora modulu DIY-Multiprotocol-TX-Module</translation>
    </message>
    <message>
        <source>Disable HELI menu and cyclic mix support</source>
        <translation>Vypnout nabídku HELI a podporu cyklického mixu</translation>
    </message>
    <message>
        <source>Disable Global variables</source>
        <translation>Vypnout globální proměnné</translation>
    </message>
    <message>
        <source>Enable Lua custom scripts screen</source>
        <translation>Povolit obrazovku vlastních skriptů Lua</translation>
    </message>
    <message>
        <source>Enable Lua compiler</source>
        <translation>Povolit kompilátor Lua</translation>
    </message>
    <message>
        <source>Use alternative SQT5 font</source>
        <translation>Použít alternativní písmo SQT5</translation>
    </message>
    <message>
        <source>ST7565P LCD or compatible</source>
        <translation>LCD ST7565P nebo kompatibilní</translation>
    </message>
    <message>
        <source>ST7565R LCD or compatible</source>
        <translation>LCD ST7565R nebo kompatibilní</translation>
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
        <translation>Hlasový modul WTV20</translation>
    </message>
    <message>
        <source>JQ6500 voice module</source>
        <translation>Hlasový modul JQ6500</translation>
    </message>
    <message>
        <source>Support for PPM internal module hack</source>
        <translation>Podpora úpravy interního modulu PPM</translation>
    </message>
    <message>
        <source>Disable RAS (SWR)</source>
        <translation>Vypnout RAS (SWR)</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with haptic mode</source>
        <translation>Použijte, pokud jste vysílač upravili s vibracemi</translation>
    </message>
    <message>
        <source>Confirmation before radio shutdown</source>
        <translation>Potvrzení před vypnutím vysílače</translation>
    </message>
    <message>
        <source>Horus gimbals installed (Hall sensors)</source>
        <translation>Instalovány pákové jednotky Horus (Hallovy senzory)</translation>
    </message>
    <message>
        <source>Use ONLY with first DEV pcb version</source>
        <translation>Používejte POUZE s první vývojovou verzí DPS</translation>
    </message>
    <message>
        <source>Enable heli menu and cyclic mix support</source>
        <translation>Povolit nabídku heli a podporu cyklického mixu</translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation>Globální proměnné</translation>
    </message>
    <message>
        <source>Pots use in menus navigation</source>
        <translation>Použití potenciometrů k navigaci v nabídkách</translation>
    </message>
    <message>
        <source>Rotary Encoder use in menus navigation</source>
        <translation>Použití rotačního enkodéru k navigaci v nabídkách</translation>
    </message>
    <message>
        <source>In model setup menus automatically set source by moving the control</source>
        <translation>V nabídkách nastavení modelu automaticky nastavit zdroj pohybem ovladače</translation>
    </message>
    <message>
        <source>In model setup menus automatically set switch by moving the control</source>
        <translation>V nabídkách nastavení modelu automaticky nastavit přepínač pohybem ovladače</translation>
    </message>
    <message>
        <source>Enable resetting values by pressing up and down at the same time</source>
        <translation>Povolit nulování hodnot současným stiskem nahoru a dolů</translation>
    </message>
    <message>
        <source>No graphical check boxes and sliders</source>
        <translation>Bez grafických zaškrtávacích polí a posuvníků</translation>
    </message>
    <message>
        <source>Battery graph</source>
        <translation>Graf baterie</translation>
    </message>
    <message>
        <source>Don&apos;t use bold font for highlighting active items</source>
        <translation>Nepoužívat tučné písmo ke zvýraznění aktivních položek</translation>
    </message>
    <message>
        <source>Support for frsky telemetry mod</source>
        <translation>Podpora úpravy telemetrie FrSky</translation>
    </message>
    <message>
        <source>Support for telemetry easy board</source>
        <translation>Podpora desky telemetry easy board</translation>
    </message>
    <message>
        <source>Support for jeti telemetry mod</source>
        <translation>Podpora úpravy telemetrie Jeti</translation>
    </message>
    <message>
        <source>Support for receiving ardupilot data</source>
        <translation>Podpora příjmu dat ArduPilot</translation>
    </message>
    <message>
        <source>Support for receiving NMEA data</source>
        <translation>Podpora příjmu dat NMEA</translation>
    </message>
    <message>
        <source>Support for MAVLINK devices</source>
        <translation>Podpora zařízení MAVLink</translation>
    </message>
    <message>
        <source>Enable TEMPLATES menu</source>
        <translation>Povolit nabídku ŠABLONY</translation>
    </message>
    <message>
        <source>No splash screen</source>
        <translation>Bez úvodní obrazovky</translation>
    </message>
    <message>
        <source>No flight modes</source>
        <translation>Bez letových režimů</translation>
    </message>
    <message>
        <source>Disable curves menus</source>
        <translation>Vypnout nabídky křivek</translation>
    </message>
    <message>
        <source>Support for radio modified with regular speaker</source>
        <translation>Podpora vysílače upraveného běžným reproduktorem</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with voice mode</source>
        <translation>Použijte, pokud jste vysílač upravili hlasovým modulem</translation>
    </message>
    <message>
        <source>Support for DSM2 modules</source>
        <translation>Podpora modulů DSM2</translation>
    </message>
    <message>
        <source>Support for DSM2 modules using ppm instead of true serial</source>
        <translation>Podpora modulů DSM2 přes ppm místo skutečné sériové linky</translation>
    </message>
    <message>
        <source>PPM center adjustment in limits</source>
        <translation>Nastavení středu PPM v limitech</translation>
    </message>
    <message>
        <source>Symetrical Limits</source>
        <translation>Symetrické limity</translation>
    </message>
    <message>
        <source>SmartieParts 2.2 Backlight support</source>
        <translation>Podpora podsvícení SmartieParts 2.2</translation>
    </message>
    <message>
        <source>Enable the throttle trace in Statistics</source>
        <translation>Povolit záznam plynu ve statistikách</translation>
    </message>
    <message>
        <source>EEprom write Progress bar</source>
        <translation>Ukazatel průběhu zápisu EEPROM</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>Imperiální jednotky</translation>
    </message>
    <message>
        <source>No Winged Shadow How High support</source>
        <translation>Bez podpory Winged Shadow How High</translation>
    </message>
    <message>
        <source>No vario support</source>
        <translation>Bez podpory varia</translation>
    </message>
    <message>
        <source>No GPS support</source>
        <translation>Bez podpory GPS</translation>
    </message>
    <message>
        <source>No gauges in the custom telemetry screen</source>
        <translation>Bez budíků na vlastní obrazovce telemetrie</translation>
    </message>
    <message>
        <source>Allow compensating for offset errors in FrSky FAS current sensors</source>
        <translation>Umožnit kompenzaci chyby posunu proudových senzorů FrSky FAS</translation>
    </message>
    <message>
        <source>Add support for reversing stick inputs (e.g. needed for FrSky gimbals)</source>
        <translation>Přidat podporu obrácení vstupů pák (např. nutné pro pákové jednotky FrSky)</translation>
    </message>
    <message>
        <source>Support for SD memory card</source>
        <translation>Podpora paměťové SD karty</translation>
    </message>
    <message>
        <source>Support of FrSky PXX protocol</source>
        <translation>Podpora protokolu FrSky PXX</translation>
    </message>
    <message>
        <source>Power management by soft-off circuitry</source>
        <translation>Řízení napájení obvodem měkkého vypnutí</translation>
    </message>
    <message>
        <source>Haptic module installed</source>
        <translation>Instalován vibrační modul</translation>
    </message>
    <message>
        <source>Enable HELI menu and cyclic mix support</source>
        <translation>Povolit nabídku HELI a podporu cyklického mixu</translation>
    </message>
    <message>
        <source>EEprom write progress bar</source>
        <translation>Ukazatel průběhu zápisu EEPROM</translation>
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
        <translation>Turnigy 9XR s čipem m128</translation>
    </message>
    <message>
        <source>Turnigy 9XR</source>
        <translation>Turnigy 9XR</translation>
    </message>
    <message>
        <source>9X with stock board</source>
        <translation>9X s původní deskou</translation>
    </message>
    <message>
        <source>9X with stock board and m128 chip</source>
        <translation>9X s původní deskou a čipem m128</translation>
    </message>
    <message>
        <source>9X with AR9X board</source>
        <translation>9X s deskou AR9X</translation>
    </message>
    <message>
        <source>9X with Sky9x board</source>
        <translation>9X s deskou Sky9x</translation>
    </message>
    <message>
        <source>9X with Torvek9x board</source>
        <translation>9X s deskou Torvek9x</translation>
    </message>
    <message>
        <source>DIY MEGA2560 radio</source>
        <translation>Vysílač DIY MEGA2560</translation>
    </message>
</context>
<context>
    <name>FirmwareInterface</name>
    <message>
        <source>File %1 is too large: %2 bytes, a firmware image has at most %3</source>
        <translation>Soubor %1 je příliš velký: %2 bajtů, obraz firmwaru má nejvýše %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Nelze otevřít soubor %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Chyba při zápisu souboru %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is not a valid firmware file</source>
        <translation>%1 není platný soubor firmwaru</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Pro aktuální vysílač neexistuje rozhraní obrazu vysílače</translation>
    </message>
    <message>
        <source>Cannot convert the radio data from %1 to %2</source>
        <translation>Data vysílače nelze převést z %1 na %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>EEPROM nelze uložit</translation>
    </message>
</context>
<context>
    <name>FirmwarePreferencesDialog</name>
    <message>
        <source>Downloads</source>
        <translation>Stahování</translation>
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
        <translation>Poslední stažení</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Download firmware</source>
        <translation>Stáhnout firmware</translation>
    </message>
    <message>
        <source>Download SD contents</source>
        <translation>Stáhnout obsah SD karty</translation>
    </message>
</context>
<context>
    <name>FlapsPage</name>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Ano, ovládaná jedním kanálem</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Ano, ovládaná dvěma kanály</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Flap Channel:</source>
        <translation>&lt;br&gt;První kanál klapek:</translation>
    </message>
    <message>
        <source>Second Flap Channel:</source>
        <translation>Druhý kanál klapek:</translation>
    </message>
</context>
<context>
    <name>FlashEEpromDialog</name>
    <message>
        <source>Current profile: %1</source>
        <translation>Aktuální profil: %1</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Zapsat modely a nastavení do vysílače</translation>
    </message>
    <message>
        <source>Current Profile</source>
        <translation>Aktuální profil</translation>
    </message>
    <message>
        <source>Check Firmware compatibility</source>
        <translation>Zkontrolovat kompatibilitu firmwaru</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Umožní Plindrake zapisovat do starší verze firmwaru</translation>
    </message>
    <message>
        <source>Backup before Write</source>
        <translation>Záloha před zápisem</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saves a dated copy of your eeprom to the backup folder you specified in the Plindrake settings before writing the current model to the radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Před zápisem aktuálního modelu do vysílače uloží kopii vaší eeprom s datem do složky záloh zadané v nastavení Plindrake.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch calibration setting from profile</source>
        <translation>Doplnit nastavení kalibrace z profilu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify calibration parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upravit parametry kalibrace podle nastavení aktuálního profilu&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch HW settings from profile</source>
        <translation>Doplnit nastavení HW z profilu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify HW parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upravit parametry HW podle nastavení aktuálního profilu&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Choose Radio Backup file</source>
        <translation>Vyberte soubor zálohy vysílače</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Wrong radio calibration data in profile, Settings not patched</source>
        <translation>Chybná kalibrační data vysílače v profilu, nastavení nebylo doplněno</translation>
    </message>
    <message>
        <source>Wrong radio setting data in profile, Settings not patched</source>
        <translation>Chybná data nastavení vysílače v profilu, nastavení nebylo doplněno</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nelze zapsat soubor %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Chyba při zápisu souboru %1:
%2.</translation>
    </message>
    <message>
        <source>The radio firmware belongs to another product family, check file and preferences!</source>
        <translation>Firmware vysílače patří do jiné produktové řady, zkontrolujte soubor a předvolby!</translation>
    </message>
    <message>
        <source>The radio firmware is outdated, please upgrade!</source>
        <translation>Firmware vysílače je zastaralý, aktualizujte jej!</translation>
    </message>
    <message>
        <source>Cannot check Models and Settings compatibility! Continue anyway?</source>
        <translation>Kompatibilitu modelů a nastavení nelze zkontrolovat! Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: nothing was written to the radio.</source>
        <translation>Modely a nastavení nelze zálohovat: do vysílače nebylo nic zapsáno.</translation>
    </message>
</context>
<context>
    <name>FlashFirmwareDialog</name>
    <message>
        <source>Flash Firmware</source>
        <translation>Flashovat firmware</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Varianta</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Use profile start screen</source>
        <translation>Použít úvodní obrazovku profilu</translation>
    </message>
    <message>
        <source>Use firmware start screen</source>
        <translation>Použít úvodní obrazovku firmwaru</translation>
    </message>
    <message>
        <source>Use library start screen</source>
        <translation>Použít úvodní obrazovku z knihovny</translation>
    </message>
    <message>
        <source>Use another start screen</source>
        <translation>Použít jinou úvodní obrazovku</translation>
    </message>
    <message>
        <source>Check Hardware compatibility</source>
        <translation>Zkontrolovat kompatibilitu hardwaru</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Umožní Plindrake zapisovat do starší verze firmwaru</translation>
    </message>
    <message>
        <source>Backup and restore Models and Settings</source>
        <translation>Zálohovat a obnovit modely a nastavení</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Otevřít soubor firmwaru</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>%1 may not be a valid firmware file</source>
        <translation>%1 možná není platný soubor firmwaru</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Soubor firmwaru není platný.</translation>
    </message>
    <message>
        <source>There is no start screen image in the firmware file.</source>
        <translation>V souboru firmwaru není obrázek úvodní obrazovky.</translation>
    </message>
    <message>
        <source>Profile image %1 is invalid.</source>
        <translation>Obrázek profilu %1 je neplatný.</translation>
    </message>
    <message>
        <source>The library image could not be loaded</source>
        <translation>Obrázek z knihovny nelze načíst</translation>
    </message>
    <message>
        <source>Open image file to use as radio start screen</source>
        <translation>Otevřete soubor obrázku pro úvodní obrazovku vysílače</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Obrázky (%1)</translation>
    </message>
    <message>
        <source>Image could not be loaded from %1</source>
        <translation>Obrázek nelze načíst z %1</translation>
    </message>
    <message>
        <source>Splash image not found</source>
        <translation>Úvodní obrázek nebyl nalezen</translation>
    </message>
    <message>
        <source>Cannot save customized firmware</source>
        <translation>Upravený firmware nelze uložit</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Zapsat firmware do vysílače</translation>
    </message>
    <message>
        <source>Firmware check failed</source>
        <translation>Kontrola firmwaru selhala</translation>
    </message>
    <message>
        <source>Could not check firmware from radio</source>
        <translation>Firmware z vysílače nelze zkontrolovat</translation>
    </message>
    <message>
        <source>New firmware is not compatible with the one currently installed!</source>
        <translation>Nový firmware není kompatibilní s aktuálně nainstalovaným!</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: the firmware was not written.</source>
        <translation>Modely a nastavení nelze zálohovat: firmware nebyl zapsán.</translation>
    </message>
    <message>
        <source>The firmware could not be written.</source>
        <translation>Firmware nelze zapsat.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Převod selhal</translation>
    </message>
    <message>
        <source>Cannot convert Models and Settings for use with this firmware, original data will be used</source>
        <translation>Modely a nastavení nelze převést pro tento firmware, použijí se původní data</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Obnovení selhalo</translation>
    </message>
    <message>
        <source>Could not restore Models and Settings to Radio. The models and settings data file can be found at: %1</source>
        <translation>Modely a nastavení nelze obnovit do vysílače. Datový soubor modelů a nastavení najdete zde: %1</translation>
    </message>
    <message>
        <source>Flashing done</source>
        <translation>Flashování dokončeno</translation>
    </message>
    <message>
        <source>The firmware was written, but Models and Settings could not be restored.</source>
        <translation>Firmware byl zapsán, ale modely a nastavení nelze obnovit.</translation>
    </message>
</context>
<context>
    <name>FlashProcess</name>
    <message>
        <source>ie: Kelvra for 9X board or Kelvra for 9XR board</source>
        <translation>např.: Kelvra pro desku 9X nebo Kelvra pro desku 9XR</translation>
    </message>
    <message>
        <source>ie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 chip</source>
        <translation>např.: Kelvra pro M128 / desku 9X nebo Kelvra pro desku 9XR s čipem M128</translation>
    </message>
    <message>
        <source>ie: Kelvra for Torvek9X  board</source>
        <translation>např.: Kelvra pro desku Torvek9X</translation>
    </message>
    <message>
        <source>Executable %1 not found</source>
        <translation>Spustitelný soubor %1 nebyl nalezen</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zapisuje se...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Ověřuje se...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Čte se...</translation>
    </message>
    <message>
        <source>Executable %1 could not be started: %2</source>
        <translation>Spustitelný soubor %1 nelze spustit: %2</translation>
    </message>
    <message>
        <source>FUSES: Low=%1 High=%2 Ext=%3</source>
        <translation>POJISTKY: Low=%1 High=%2 Ext=%3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámý</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please select an appropriate firmware type to program it.</source>
        <translation>Váš vysílač používá CPU %1!!!

Vyberte pro jeho programování vhodný typ firmwaru.</translation>
    </message>
    <message>
        <source>
You are currently using:
 %1</source>
        <translation>
Aktuálně používáte:
 %1</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please check advanced burn options to set the correct cpu type.</source>
        <translation>Váš vysílač používá CPU %1!!!

Zkontrolujte pokročilé volby zápisu a nastavte správný typ CPU.</translation>
    </message>
    <message>
        <source>Your radio does not seem connected to USB or the driver is not initialized!!!.</source>
        <translation>Zdá se, že váš vysílač není připojen k USB nebo není inicializován ovladač!!!.</translation>
    </message>
    <message>
        <source>Failed: %1 stopped unexpectedly.</source>
        <translation>Nezdařilo se: program %1 se neočekávaně ukončil.</translation>
    </message>
    <message>
        <source>Failed: %1 reported errors.</source>
        <translation>Nezdařilo se: program %1 ohlásil chyby.</translation>
    </message>
    <message>
        <source>Failed: %1 ended with exit code %2.</source>
        <translation>Nezdařilo se: program %1 skončil s návratovým kódem %2.</translation>
    </message>
</context>
<context>
    <name>FlightMode</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Přepínač</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Náběh</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Doběh</translation>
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
        <translation>K dispozici je místní nabídka</translation>
    </message>
    <message>
        <source>Trim disabled</source>
        <translation>Trim vypnut</translation>
    </message>
    <message>
        <source>Own Trim</source>
        <translation>Vlastní trim</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1</source>
        <translation>Použít trim z letového režimu %1</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1 + Own Trim as an offset</source>
        <translation>Použít trim z letového režimu %1 + vlastní trim jako posun</translation>
    </message>
    <message>
        <source>Rotary Encoder %1</source>
        <translation>Rotační enkodér %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Value source</source>
        <translation>Zdroj hodnoty</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Přesn.</translation>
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
        <translation>Vyskakovací okno zapnuto</translation>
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
        <translation>&amp;Vymazat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Clear all current Flight Mode properties?</source>
        <translation>Vymazat všechny vlastnosti aktuálního letového režimu?</translation>
    </message>
</context>
<context>
    <name>FlightModesPanel</name>
    <message>
        <source>Flight Mode %1</source>
        <translation>Letový režim %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (výchozí)</translation>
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
        <translation>S flybarem</translation>
    </message>
    <message>
        <source>Flybarless</source>
        <translation>Bez flybaru</translation>
    </message>
</context>
<context>
    <name>FrSkyAlarmData</name>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranžová</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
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
        <translation>Obnovit pojistky</translation>
    </message>
    <message>
        <source>Fuses in the AVR tell it how to behave.  Pressing this button sets the fuses to the default parameters needed in the FW. These parameters are different for stock and 4.1 MB, please verify you selected the appropriate processor type in preferences.</source>
        <translation>Pojistky (fuses) v AVR určují jeho chování.  Tlačítko nastaví pojistky na výchozí parametry, které FW potřebuje. Tyto parametry se liší pro původní desku a desku 4.1, ověřte proto, že jste v předvolbách vybrali správný typ procesoru.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>VAROVÁNÍ</translation>
    </message>
    <message>
        <source>Setting fuses can lead to problems and even a total lockout from your controller.  Do this only if you know what you are doing.</source>
        <translation>Nastavení pojistek může způsobit problémy a dokonce úplné zablokování řadiče.  Dělejte to jen tehdy, když víte, co děláte.</translation>
    </message>
    <message>
        <source>When in doubt, ask on the project&apos;s discussion forum before you press this button.</source>
        <translation>Máte-li pochybnosti, zeptejte se před stiskem tohoto tlačítka na diskusním fóru projektu.</translation>
    </message>
    <message>
        <source>If you do get locked out - google lookup for &amp;quot;dealing with Fuse Bricks&amp;quot;.</source>
        <translation>Pokud se řadič zablokuje, vyhledejte na Googlu &amp;quot;dealing with Fuse Bricks&amp;quot;.</translation>
    </message>
    <message>
        <source>Fuses</source>
        <translation>Pojistky</translation>
    </message>
    <message>
        <source>Changing the fuses can mess up your radio.</source>
        <translation>Změna pojistek může vysílač poškodit.</translation>
    </message>
    <message>
        <source>Proceed only if you know what you are doing.</source>
        <translation>Pokračujte jen tehdy, když víte, co děláte.</translation>
    </message>
    <message>
        <source>Read Fuses</source>
        <translation>Přečíst pojistky</translation>
    </message>
    <message>
        <source>Reads the current fuses in the AVR controller.</source>
        <translation>Přečte aktuální pojistky v řadiči AVR.</translation>
    </message>
    <message>
        <source>Proper states for AtMega 64 :</source>
        <translation>Správné stavy pro AtMega 64 :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: 0E, 81, FF</source>
        <translation>Pojistka mazání EEPROM nenastavena: 0E, 81, FF</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: 0E, 89, FF</source>
        <translation>Pojistka mazání EEPROM nastavena: 0E, 89, FF</translation>
    </message>
    <message>
        <source>Proper states for AtMega 2560 :</source>
        <translation>Správné stavy pro AtMega 2560 :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: D7, 11, FC</source>
        <translation>Pojistka mazání EEPROM nenastavena: D7, 11, FC</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: D7, 19, FC</source>
        <translation>Pojistka mazání EEPROM nastavena: D7, 19, FC</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - PROTECT</source>
        <translation>Obnovit pojistky
EEPROM - OCHRANA</translation>
    </message>
    <message>
        <source>This button also sets the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Toto tlačítko také nastaví pojistku &amp;quot;EEPROM protect&amp;quot;.</translation>
    </message>
    <message>
        <source>This prevents erasing of the EEPROM when the flash memory is written.</source>
        <translation>Zabrání vymazání EEPROM při zápisu paměti flash.</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - DELETE</source>
        <translation>Obnovit pojistky
EEPROM - SMAZAT</translation>
    </message>
    <message>
        <source>This button also clears the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Toto tlačítko také zruší pojistku &amp;quot;EEPROM protect&amp;quot;.</translation>
    </message>
    <message>
        <source>This causes erasing of the EEPROM when the flash memory is written.</source>
        <translation>Způsobí vymazání EEPROM při zápisu paměti flash.</translation>
    </message>
    <message>
        <source>Read Fuses from Radio</source>
        <translation>Přečíst pojistky z vysílače</translation>
    </message>
    <message>
        <source>Reset Radio Fuses</source>
        <translation>Obnovit pojistky vysílače</translation>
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
        <translation>Vlastní hodnota</translation>
    </message>
    <message>
        <source>Flight mode %1 value</source>
        <translation>Hodnota letového režimu %1</translation>
    </message>
</context>
<context>
    <name>GeneralEdit</name>
    <message>
        <source>Radio settings</source>
        <translation>Nastavení vysílače</translation>
    </message>
    <message>
        <source>General settings used throught the transmitter.
These will be relevant for all models in the same EEPROM.</source>
        <translation>Obecná nastavení platná pro celý vysílač.
Platí pro všechny modely ve stejné EEPROM.</translation>
    </message>
    <message>
        <source>Retrieve calib. and hw settings from profile</source>
        <translation>Načíst kalibraci a nastavení HW z profilu</translation>
    </message>
    <message>
        <source>Store calib. and hw settings in selected profile</source>
        <translation>Uložit kalibraci a nastavení HW do vybraného profilu</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Globální funkce</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trenér</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Do you want to store calibration in %1 profile&lt;br&gt;overwriting existing calibration?</source>
        <translation>Chcete uložit kalibraci do profilu %1&lt;br&gt;a přepsat stávající kalibraci?</translation>
    </message>
    <message>
        <source>Calibration and HW parameters saved.</source>
        <translation>Kalibrace a parametry HW uloženy.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>The profile %1 holds no radio settings.</source>
        <translation>Profil %1 neobsahuje žádná nastavení vysílače.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Radio Settings</source>
        <translation>Nastavení vysílače</translation>
    </message>
    <message>
        <source>is out of the target radio&apos;s range, converted to</source>
        <translation>je mimo rozsah cílového vysílače, převedeno na</translation>
    </message>
</context>
<context>
    <name>GeneralSetup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Warnings&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;These will define startup warnings.&lt;/p&gt;&lt;p&gt;Throttle warning - will alert if the throttle is not at idle during startup&lt;/p&gt;&lt;p&gt;Switch warning - will alert if switches are not in their defaul position&lt;/p&gt;&lt;p&gt;Memory warning - will alert if there&apos;s not a lot of memory left&lt;/p&gt;&lt;p&gt;Silent mode warning - will alert you if the beeper is set to quiet (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Varování&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Určují varování při spuštění.&lt;/p&gt;&lt;p&gt;Varování plynu – upozorní, pokud plyn při spuštění není na volnoběhu&lt;/p&gt;&lt;p&gt;Varování přepínačů – upozorní, pokud přepínače nejsou ve výchozí poloze&lt;/p&gt;&lt;p&gt;Varování paměti – upozorní, pokud zbývá málo paměti&lt;/p&gt;&lt;p&gt;Varování tichého režimu – upozorní, pokud je pípák nastaven na tichý (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X-Short</source>
        <translation>Velmi krátké</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krátké</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Dlouhé</translation>
    </message>
    <message>
        <source>X-Long</source>
        <translation>Velmi dlouhé</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Tichý</translation>
    </message>
    <message>
        <source>Alarms Only</source>
        <translation>Jen alarmy</translation>
    </message>
    <message>
        <source>No Keys</source>
        <translation>Bez kláves</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Beeper volume

0 - Quiet.  No beeps at all.
1 - No Keys.  Normal beeps but menu keys do not beep.
2 - Normal.
3 - Loud.
4 - Extra loud.</source>
        <translation>Hlasitost pípáku

0 - Tichý.  Žádné pípání.
1 - Bez kláves.  Normální pípání, klávesy nabídky nepípají.
2 - Normální.
3 - Hlasitý.
4 - Velmi hlasitý.</translation>
    </message>
    <message>
        <source>Beeper Mode</source>
        <translation>Režim pípáku</translation>
    </message>
    <message>
        <source>Beeper Length</source>
        <translation>Délka pípnutí</translation>
    </message>
    <message>
        <source>Only Alarms</source>
        <translation>Jen alarmy</translation>
    </message>
    <message>
        <source>Haptic Mode</source>
        <translation>Režim vibrací</translation>
    </message>
    <message>
        <source>Haptic Length</source>
        <translation>Délka vibrací</translation>
    </message>
    <message>
        <source>Haptic Strength</source>
        <translation>Síla vibrací</translation>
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
        <translation>Napětí varování baterie.
Při tomto prahu zazní varování baterie.

Přípustné hodnoty jsou 5v..10v</translation>
    </message>
    <message>
        <source>Battery Warning</source>
        <translation>Varování baterie</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Battery Meter Range</source>
        <translation>Rozsah ukazatele baterie</translation>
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
        <translation>Standardní</translation>
    </message>
    <message>
        <source>Optrex</source>
        <translation>Optrex</translation>
    </message>
    <message>
        <source>LCD Display Type</source>
        <translation>Typ displeje LCD</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>If not zero will sound beeps if the transmitter has been left without inputs for the specified number of minutes.</source>
        <translation>Pokud není nula, vysílač pípá, jestliže byl zadaný počet minut ponechán bez vstupů.</translation>
    </message>
    <message>
        <source>Inactivity Timer</source>
        <translation>Časovač nečinnosti</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <translation>Zobrazit úvodní obrazovku při spuštění</translation>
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
        <translation>Zobrazit úvodní obrazovku při spuštění</translation>
    </message>
    <message>
        <source>&quot;No Sound&quot; Warning</source>
        <translation>Varování „Bez zvuku“</translation>
    </message>
    <message>
        <source>Low EEPROM Warning</source>
        <translation>Varování nedostatku EEPROM</translation>
    </message>
    <message>
        <source>RSSI Poweroff Warning</source>
        <translation>Varování RSSI při vypnutí</translation>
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
        <translation>Přenosová rychlost MAVLink</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>Režim 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>Režim 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>Režim 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>Režim 4 (AIL THR ELE RUD)</translation>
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
        <translation>Volba režimu:

Režim 1:
  Levá páka:  výškovka, směrovka
  Pravá páka:  plyn, křidélka

Režim 2:
  Levá páka:  plyn, směrovka
  Pravá páka:  výškovka, křidélka

Režim 3:
  Levá páka:  výškovka, křidélka
  Pravá páka:  plyn, směrovka

Režim 4:
  Levá páka:  plyn, křidélka
  Pravá páka:  výškovka, směrovka

</translation>
    </message>
    <message>
        <source>Stick Mode</source>
        <translation>Režim pák</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pořadí kanálů&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Určuje pořadí výchozích mixů vytvořených pro nový model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Výchozí pořadí kanálů</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrické</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiální</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Jednotky měření</translation>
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
        <translation>Souřadnice GPS</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Play Delay (switch mid position)</source>
        <translation>Zpoždění přehrání (střední poloha přepínače)</translation>
    </message>
    <message>
        <source>Ask on Connect</source>
        <translation>Zeptat se při připojení</translation>
    </message>
    <message>
        <source>Joystick (HID)</source>
        <translation>Joystick (HID)</translation>
    </message>
    <message>
        <source>USB Mass Storage</source>
        <translation>Velkokapacitní úložiště USB</translation>
    </message>
    <message>
        <source>USB Serial (CDC)</source>
        <translation>Sériová linka USB (CDC)</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>Režim USB</translation>
    </message>
    <message>
        <source>Beeper</source>
        <translation>Pípák</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Reproduktor</translation>
    </message>
    <message>
        <source>BeeperVoice</source>
        <translation>Pípák+hlas</translation>
    </message>
    <message>
        <source>SpeakerVoice</source>
        <translation>Reproduktor+hlas</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>Režim zvuku</translation>
    </message>
    <message>
        <source>Speaker Pitch (spkr only)</source>
        <translation>Výška tónu reproduktoru (jen reprod.)</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Hlasitost reproduktoru</translation>
    </message>
    <message>
        <source>Beep volume</source>
        <translation>Hlasitost pípání</translation>
    </message>
    <message>
        <source>Wav volume</source>
        <translation>Hlasitost WAV</translation>
    </message>
    <message>
        <source>Vario volume</source>
        <translation>Hlasitost varia</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Hlasitost pozadí</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Vario pitch at zero</source>
        <translation>Výška tónu varia v nule</translation>
    </message>
    <message>
        <source>Vario pitch at max</source>
        <translation>Výška tónu varia na maximu</translation>
    </message>
    <message>
        <source>Vario repeat at zero</source>
        <translation>Opakování varia v nule</translation>
    </message>
    <message>
        <source>This is the switch selectrion for turning on the backlight (if installed).

</source>
        <translation>Výběr přepínače pro zapnutí podsvícení (je-li instalováno).

</translation>
    </message>
    <message>
        <source>Backlight Switch</source>
        <translation>Přepínač podsvícení</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>If this value is not 0, any keypress will turn on the backlight and turn it off after the specified number of seconds.</source>
        <translation>Pokud tato hodnota není 0, každý stisk klávesy zapne podsvícení a po zadaném počtu sekund je vypne.</translation>
    </message>
    <message>
        <source>Backlight  Auto OFF after</source>
        <translation>Automatické vypnutí podsvícení po</translation>
    </message>
    <message>
        <source>Backlight flash on alarm</source>
        <translation>Bliknutí podsvícení při alarmu</translation>
    </message>
    <message>
        <source>Backlight Brightness</source>
        <translation>Jas podsvícení</translation>
    </message>
    <message>
        <source>Backlight OFF Brightness</source>
        <translation>Jas vypnutého podsvícení</translation>
    </message>
    <message>
        <source>Backlight color</source>
        <translation>Barva podsvícení</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Barva 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Barva 2</translation>
    </message>
    <message>
        <source>RotEnc Navigation</source>
        <translation>Navigace rot. enkodérem</translation>
    </message>
    <message>
        <source>Stick reverse</source>
        <translation>Obrácení pák</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working. This function cannot be disabled by the radio.</source>
        <translation>Zapnete-li FAI, budou fungovat jen senzory RSSI a RxBt. Tuto funkci nelze ve vysílači vypnout.</translation>
    </message>
    <message>
        <source>FAI Mode</source>
        <translation>Režim FAI</translation>
    </message>
    <message>
        <source>America</source>
        <translation>Amerika</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonsko</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Evropa</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Kód země</translation>
    </message>
    <message>
        <source>Adjust RTC</source>
        <translation>Seřídit RTC</translation>
    </message>
    <message>
        <source>Automatically adjust the radio&apos;s clock if a GPS is connected to telemetry.</source>
        <translation>Automaticky seřídit hodiny vysílače, je-li k telemetrii připojena GPS.</translation>
    </message>
    <message>
        <source>Timeshift from UTC</source>
        <translation>Časový posun od UTC</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Jazyk hlasu</translation>
    </message>
    <message>
        <source>Readonly Unlock</source>
        <translation>Odemknout jen pro čtení</translation>
    </message>
</context>
<context>
    <name>GeneralSetupPanel</name>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Páky</translation>
    </message>
    <message>
        <source>Keys + Sticks</source>
        <translation>Klávesy + páky</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nizozemština</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italština</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovenština</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španělština</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polština</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalština</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švédština</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maďarština</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>RotEnc A</source>
        <translation>Rot. enk. A</translation>
    </message>
    <message>
        <source>Rot Enc B</source>
        <translation>Rot. enk. B</translation>
    </message>
    <message>
        <source>Rot Enc C</source>
        <translation>Rot. enk. C</translation>
    </message>
    <message>
        <source>Rot Enc D</source>
        <translation>Rot. enk. D</translation>
    </message>
    <message>
        <source>Rot Enc E</source>
        <translation>Rot. enk. E</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working.
This function cannot be disabled by the radio.
Are you sure ?</source>
        <translation>Zapnete-li FAI, budou fungovat jen senzory RSSI a RxBt.
Tuto funkci nelze ve vysílači vypnout.
Opravdu chcete pokračovat?</translation>
    </message>
</context>
<context>
    <name>GormFormat</name>
    <message>
        <source>Invalid EEPROM file %1</source>
        <translation>Neplatný soubor EEPROM %1</translation>
    </message>
</context>
<context>
    <name>GyroPage</name>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes, controled by a switch</source>
        <translation>Ano, ovládaný přepínačem</translation>
    </message>
    <message>
        <source>Yes, controlled by a pot</source>
        <translation>Ano, ovládaný potenciometrem</translation>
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
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>ADC Filter</source>
        <translation>Filtr ADC</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Sériový port</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>S-Port Mirror</source>
        <translation>Zrcadlení S-Port</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>SBUS Trainer</source>
        <translation>Trenér SBUS</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Ladění</translation>
    </message>
    <message>
        <source>Battery Offset</source>
        <translation>Posun baterie</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Current Offset</source>
        <translation>Posun proudu</translation>
    </message>
    <message>
        <source>PPM %1</source>
        <translation>PPM %1</translation>
    </message>
    <message>
        <source>PPM Multiplier</source>
        <translation>Násobitel PPM</translation>
    </message>
</context>
<context>
    <name>HardwarePanel</name>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Povoleno</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trenér</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Pot with detent</source>
        <translation>Potenciometr se středovou aretací</translation>
    </message>
    <message>
        <source>Multipos switch</source>
        <translation>Vícepolohový přepínač</translation>
    </message>
    <message>
        <source>Pot without detent</source>
        <translation>Potenciometr bez aretace</translation>
    </message>
    <message>
        <source>Slider with detent</source>
        <translation>Posuvník se středovou aretací</translation>
    </message>
    <message>
        <source>2 Positions Toggle</source>
        <translation>2polohový bez aretace</translation>
    </message>
    <message>
        <source>2 Positions</source>
        <translation>2polohový</translation>
    </message>
    <message>
        <source>3 Positions</source>
        <translation>3polohový</translation>
    </message>
</context>
<context>
    <name>HeliPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Kanál plynu:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Kanál bočení (yaw):</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Kanál klopení (pitch):</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Kanál klonění (roll):</translation>
    </message>
</context>
<context>
    <name>HeliPanel</name>
    <message>
        <source>Off</source>
        <translation>Vyp</translation>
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
        <translation>Typ cykliky</translation>
    </message>
    <message>
        <source>Swash Ring</source>
        <translation>Kruh cykliky</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Podél. cyklika</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Příčná cyklika</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Kolektiv</translation>
    </message>
    <message>
        <source>Invert Elevator</source>
        <translation>Invertovat výškovku</translation>
    </message>
    <message>
        <source>Invert Aileron</source>
        <translation>Invertovat křidélka</translation>
    </message>
    <message>
        <source>Invert Collective</source>
        <translation>Invertovat kolektiv</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertovat</translation>
    </message>
</context>
<context>
    <name>HexEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 je složka, ne soubor</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3</source>
        <translation>Soubor %1 je příliš velký: %2 bajtů, obraz EEPROM jako text HEX má nejvýše %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>Invalid EEPROM File %1</source>
        <translation>Neplatný soubor EEPROM %1</translation>
    </message>
</context>
<context>
    <name>InputLayerConversion</name>
    <message>
        <source>reads its stick through the stick&apos;s rates and expo, now</source>
        <translation>čte svou páku přes výchylky a expo páky, nyní</translation>
    </message>
    <message>
        <source>no room for a line that reads the stick while none of its lines is active</source>
        <translation>není místo pro řádek, který čte páku, když není aktivní žádný z jeho řádků</translation>
    </message>
    <message>
        <source>line added: the input reads its stick while none of its other lines is active</source>
        <translation>řádek přidán: vstup čte svou páku, když není aktivní žádný z jeho ostatních řádků</translation>
    </message>
    <message>
        <source>reads the stick through its expo lines, now</source>
        <translation>čte páku přes její řádky expo, nyní</translation>
    </message>
    <message>
        <source>reads the stick without its expo lines (No DR/Expo), now</source>
        <translation>čte páku bez jejích řádků expo (Bez DR/Expo), nyní</translation>
    </message>
    <message>
        <source>reads the stick itself, now</source>
        <translation>čte přímo páku, nyní</translation>
    </message>
    <message>
        <source>becomes an expo line of</source>
        <translation>se stává řádkem expo pro</translation>
    </message>
    <message>
        <source>is not needed, its mixes read the stick itself: line removed</source>
        <translation>není potřeba, jeho mixy čtou přímo páku: řádek odstraněn</translation>
    </message>
    <message>
        <source>the stick&apos;s expo lines hold another input already: line removed</source>
        <translation>řádky expo páky už obsahují jiný vstup: řádek odstraněn</translation>
    </message>
    <message>
        <source>cannot be written as expo lines of one stick: line removed</source>
        <translation>nelze zapsat jako řádky expo jedné páky: řádek odstraněn</translation>
    </message>
    <message>
        <source>no room for a line of weight 0: the stick passes on unchanged while none of its expo lines is active</source>
        <translation>není místo pro řádek s váhou 0: páka prochází beze změny, když není aktivní žádný z jejích řádků expo</translation>
    </message>
    <message>
        <source>line added: the stick gives 0 while none of its other expo lines is active</source>
        <translation>řádek přidán: páka dává 0, když není aktivní žádný z jejích ostatních řádků expo</translation>
    </message>
</context>
<context>
    <name>InputsPanel</name>
    <message>
        <source>Clear All Inputs</source>
        <translation>Vymazat všechny vstupy</translation>
    </message>
    <message>
        <source>Delete Selected Inputs?</source>
        <translation>Smazat vybrané vstupy?</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>Clear Inputs?</source>
        <translation>Vymazat vstupy?</translation>
    </message>
    <message>
        <source>Really clear all the inputs?</source>
        <translation>Opravdu vymazat všechny vstupy?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Př&amp;idat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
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
        <translation>&amp;Duplikovat</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Posunout nahoru</translation>
    </message>
</context>
<context>
    <name>KelvraEepromInterface</name>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Nastavení vysílače nelze zapsat</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Model %1 nelze zapsat</translation>
    </message>
    <message>
        <source>Entry too short (%1 bytes)</source>
        <translation>Položka je příliš krátká (%1 bajtů)</translation>
    </message>
    <message>
        <source>Entry made for another radio</source>
        <translation>Položka vytvořená pro jiný vysílač</translation>
    </message>
    <message>
        <source>Data version %1 is not supported</source>
        <translation>Verze dat %1 není podporována</translation>
    </message>
    <message>
        <source>Model &quot;%1&quot;</source>
        <translation>Model „%1“</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Model %1</translation>
    </message>
    <message>
        <source>A model without a name</source>
        <translation>Model bez názvu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Entry too short for its layout under the firmware variant word %1 (0x%2)</source>
        <translation>Položka je pro své rozvržení při slově varianty firmware %1 (0x%2) příliš krátká</translation>
    </message>
    <message>
        <source>the entry holds %1 bytes, more than the %2 of its layout under the firmware variant word %3 (0x%4): the rest was not read, and a save leaves it out</source>
        <translation>položka obsahuje %1 bajtů, více než %2 jejího rozvržení při slově varianty firmware %3 (0x%4): zbytek nebyl načten a uložení ho vynechá</translation>
    </message>
</context>
<context>
    <name>KvrFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 je složka, ne soubor</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an archive has at most %3</source>
        <translation>Soubor %1 je příliš velký: %2 bajtů, archiv má nejvýše %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Chyba při otevírání souboru %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening KVR archive %1</source>
        <translation>Chyba při otevírání archivu KVR %1</translation>
    </message>
    <message>
        <source>Error initializing KVR archive writer</source>
        <translation>Chyba při inicializaci zapisovače archivu KVR</translation>
    </message>
    <message>
        <source>Error creating KVR archive</source>
        <translation>Chyba při vytváření archivu KVR</translation>
    </message>
    <message>
        <source>Error creating KVR file %1:
%2.</source>
        <translation>Chyba při vytváření souboru KVR %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Chyba při zápisu souboru %1:
%2.</translation>
    </message>
    <message>
        <source>Error adding %1 to KVR archive</source>
        <translation>Chyba při přidávání %1 do archivu KVR</translation>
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
        <translation>Zrušit vše</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>Nastavit vše</translation>
    </message>
    <message>
        <source>Invert All</source>
        <translation>Invertovat vše</translation>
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
        <translation>Vynechané modely, které by uložení přes tento soubor odstranilo: %1</translation>
    </message>
    <message>
        <source>Loading %1 gave these warnings:</source>
        <translation>Načtení %1 vydalo tato varování:</translation>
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
        <translation>Časovač</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Přídržný</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Hrana</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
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
        <translation>Funkce</translation>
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
        <translation>Přepínač AND</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvání</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zpoždění</translation>
    </message>
    <message>
        <source>(instant)</source>
        <translation>(okamžitě)</translation>
    </message>
    <message>
        <source> (infinite)</source>
        <translation> (nekonečno)</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Kontextová nabídka je k dispozici</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
</context>
<context>
    <name>LogsDialog</name>
    <message>
        <source>Plindrake Log Viewer</source>
        <translation>Prohlížeč protokolů Plindrake</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Open LogFile</source>
        <translation>Otevřít protokol</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zvětšení</translation>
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
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Fly sessions</source>
        <translation>Letové relace</translation>
    </message>
    <message>
        <source>Save session CSV</source>
        <translation>Uložit relaci do CSV</translation>
    </message>
    <message>
        <source>Select your log file</source>
        <translation>Vyberte soubor protokolu</translation>
    </message>
    <message>
        <source>Available fields</source>
        <translation>Dostupná pole</translation>
    </message>
    <message>
        <source>The selected logfile contains %1 invalid lines out of  %2 total lines</source>
        <translation>Vybraný protokol obsahuje %1 neplatných řádků z celkem %2 řádků</translation>
    </message>
    <message>
        <source>session</source>
        <translation>relace</translation>
    </message>
    <message>
        <source>sessions</source>
        <translation>relace</translation>
    </message>
    <message>
        <source>total duration </source>
        <translation>celková doba </translation>
    </message>
    <message>
        <source>duration </source>
        <translation>doba </translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nelze zapsat soubor %1:
%2.</translation>
    </message>
    <message>
        <source>Error: no GPS data found</source>
        <translation>Chyba: nenalezena data GPS</translation>
    </message>
    <message>
        <source>The column containing GPS coordinates must be named &quot;GPS&quot;.

The columns for altitude &quot;GAlt&quot; and for speed &quot;GSpd&quot; are optional</source>
        <translation>Sloupec se souřadnicemi GPS se musí jmenovat „GPS“.

Sloupce pro výšku „GAlt“ a rychlost „GSpd“ jsou nepovinné</translation>
    </message>
    <message>
        <source>Telemetry logs</source>
        <translation>Protokoly telemetrie</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Čas (hh:mm:ss)</translation>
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
        <translation>Kurzor A: %1 m</translation>
    </message>
    <message>
        <source>Cursor B: %1 m</source>
        <translation>Kurzor B: %1 m</translation>
    </message>
    <message>
        <source>Time delta: %1</source>
        <translation>Časový rozdíl: %1</translation>
    </message>
    <message>
        <source>Climb rate: %1 m/s</source>
        <translation>Stoupání: %1 m/s</translation>
    </message>
    <message>
        <source>Plot Title Change</source>
        <translation>Změna názvu grafu</translation>
    </message>
    <message>
        <source>New plot title:</source>
        <translation>Nový název grafu:</translation>
    </message>
    <message>
        <source>Axis Label Change</source>
        <translation>Změna popisku osy</translation>
    </message>
    <message>
        <source>New axis label:</source>
        <translation>Nový popisek osy:</translation>
    </message>
    <message>
        <source>Graph Name Change</source>
        <translation>Změna názvu křivky grafu</translation>
    </message>
    <message>
        <source>New graph name:</source>
        <translation>Nový název křivky grafu:</translation>
    </message>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>Nelze otevřít %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no telemetry log.</source>
        <translation>%1 je větší než %2 MB: nejde o protokol telemetrie.</translation>
    </message>
    <message>
        <source>Cannot read %1:
%2.</source>
        <translation>Nelze přečíst %1:
%2.</translation>
    </message>
    <message>
        <source>%1 holds no telemetry log: a log&apos;s first line begins with &quot;Date,Time&quot; and at least one record follows it.</source>
        <translation>%1 neobsahuje protokol telemetrie: první řádek protokolu začíná &quot;Date,Time&quot; a následuje po něm alespoň jeden záznam.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot load file %1.</source>
        <translation>Soubor %1 nelze načíst.</translation>
    </message>
    <message>
        <source>No model %1 to print.</source>
        <translation>Žádný model %1 k tisku.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Soubor načten</translation>
    </message>
    <message>
        <source>No radio file to print from.</source>
        <translation>Žádný soubor vysílače, ze kterého lze tisknout.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Nic nebylo vytištěno.</translation>
    </message>
    <message>
        <source>Show this message again at next startup?</source>
        <translation>Zobrazit tuto zprávu znovu při příštím spuštění?</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>The classic plindrake9x icon theme</source>
        <translation>Klasický motiv ikon plindrake9x</translation>
    </message>
    <message>
        <source>Sorvelt</source>
        <translation>Sorvelt</translation>
    </message>
    <message>
        <source>Yellow round honey sweet icon theme</source>
        <translation>Žlutý kulatý medově sladký motiv ikon</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochromatický</translation>
    </message>
    <message>
        <source>A monochrome black icon theme</source>
        <translation>Monochromatický černý motiv ikon</translation>
    </message>
    <message>
        <source>MonoBlue</source>
        <translation>MonoBlue</translation>
    </message>
    <message>
        <source>A monochrome blue icon theme</source>
        <translation>Monochromatický modrý motiv ikon</translation>
    </message>
    <message>
        <source>MonoWhite</source>
        <translation>MonoWhite</translation>
    </message>
    <message>
        <source>A monochrome white icon theme</source>
        <translation>Monochromatický bílý motiv ikon</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Malé</translation>
    </message>
    <message>
        <source>Use small toolbar icons</source>
        <translation>Použít malé ikony panelu nástrojů</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Use normal size toolbar icons</source>
        <translation>Použít ikony panelu nástrojů normální velikosti</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Velké</translation>
    </message>
    <message>
        <source>Use big toolbar icons</source>
        <translation>Použít velké ikony panelu nástrojů</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Obrovské</translation>
    </message>
    <message>
        <source>Use huge toolbar icons</source>
        <translation>Použít obrovské ikony panelu nástrojů</translation>
    </message>
    <message>
        <source>Set Menu Language</source>
        <translation>Nastavit jazyk nabídek</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Jazyk systému</translation>
    </message>
    <message>
        <source>Use default system language.</source>
        <translation>Použít výchozí jazyk systému.</translation>
    </message>
    <message>
        <source>Use %1 language (some translations may not be complete).</source>
        <translation>Použít jazyk %1 (některé překlady nemusí být úplné).</translation>
    </message>
    <message>
        <source>Open Models and Settings file</source>
        <translation>Otevřít soubor modelů a nastavení</translation>
    </message>
    <message>
        <source>Synchronize SD</source>
        <translation>Synchronizovat SD</translation>
    </message>
    <message>
        <source>Read Firmware from Radio</source>
        <translation>Přečíst firmware z vysílače</translation>
    </message>
    <message>
        <source>Read Models and Settings from Radio</source>
        <translation>Přečíst modely a nastavení z vysílače</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Set Icon Theme</source>
        <translation>Nastavit motiv ikon</translation>
    </message>
    <message>
        <source>Set Icon Size</source>
        <translation>Nastavit velikost ikon</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Čtení/zápis</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapsat</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraven</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2 - Profile: %3</source>
        <translation>Kelvra Plindrake %1 - Vysílač: %2 - Profil: %3</translation>
    </message>
    <message>
        <source>Kelvra Home Page: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</source>
        <translation>Domovská stránka Kelvra: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Kelvra Plindrake project was originally forked from &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</source>
        <translation>Projekt Kelvra Plindrake původně vznikl odštěpením od &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</translation>
    </message>
    <message>
        <source>If you&apos;ve found this program useful, please support by &lt;a href=&apos;%1&apos;&gt;donating&lt;/a&gt;</source>
        <translation>Pokud je pro vás tento program užitečný, podpořte jej prosím &lt;a href=&apos;%1&apos;&gt;darem&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright The Plindrake developers</source>
        <translation>Copyright vývojáři Plindrake</translation>
    </message>
    <message>
        <source>About Plindrake</source>
        <translation>O programu Plindrake</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Soubor uložen</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>There are unsaved file changes which you may lose when switching radio types.

Do you wish to continue?</source>
        <translation>V souborech jsou neuložené změny, o které můžete při přepnutí typu vysílače přijít.

Chcete pokračovat?</translation>
    </message>
    <message>
        <source>%2</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>New Radio</source>
        <translation>Nový vysílač</translation>
    </message>
    <message>
        <source> - Copy</source>
        <translation> - kopie</translation>
    </message>
    <message>
        <source>Plindrake :: Open files warning</source>
        <translation>Plindrake :: Varování o otevřených souborech</translation>
    </message>
    <message>
        <source>Please save or close modified file(s) before deleting the active profile.</source>
        <translation>Před smazáním aktivního profilu uložte nebo zavřete upravené soubory.</translation>
    </message>
    <message>
        <source>Not possible to remove profile</source>
        <translation>Profil nelze odebrat</translation>
    </message>
    <message>
        <source>The default profile can not be removed.</source>
        <translation>Výchozí profil nelze odebrat.</translation>
    </message>
    <message>
        <source>Confirm Delete Profile</source>
        <translation>Potvrdit smazání profilu</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete the &quot;%1&quot; radio profile? There is no way to undo this action!</source>
        <translation>Opravdu chcete smazat profil vysílače „%1“? Tuto akci nelze vrátit zpět!</translation>
    </message>
    <message>
        <source>Models and Settings read</source>
        <translation>Modely a nastavení přečteny</translation>
    </message>
    <message>
        <source>files</source>
        <translation>soubory</translation>
    </message>
    <message>
        <source>Read Radio Firmware to File</source>
        <translation>Přečíst firmware vysílače do souboru</translation>
    </message>
    <message>
        <source>This function is not yet implemented</source>
        <translation>Tato funkce zatím není implementována</translation>
    </message>
    <message>
        <source>Save Radio Backup to File</source>
        <translation>Uložit zálohu vysílače do souboru</translation>
    </message>
    <message>
        <source>No local SD structure path configured!</source>
        <translation>Není nastavena cesta k místní struktuře SD!</translation>
    </message>
    <message>
        <source>No Radio or SD card detected!</source>
        <translation>Nebyl zjištěn vysílač ani SD karta!</translation>
    </message>
    <message>
        <source> :: Options</source>
        <translation> :: Volby</translation>
    </message>
    <message>
        <source>Local Folder:</source>
        <translation>Místní složka:</translation>
    </message>
    <message>
        <source>Radio Folder:</source>
        <translation>Složka vysílače:</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to radio folder first</source>
        <translation>%1%2 Oba směry, nejprve do složky vysílače</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to local folder first</source>
        <translation>%1%2 Oba směry, nejprve do místní složky</translation>
    </message>
    <message>
        <source> %1  Only from local folder to radio folder</source>
        <translation> %1  Jen z místní složky do složky vysílače</translation>
    </message>
    <message>
        <source> %1  Only from radio folder to local folder</source>
        <translation> %1  Jen ze složky vysílače do místní složky</translation>
    </message>
    <message>
        <source>How to handle overwriting files which already exist in the destination folder.</source>
        <translation>Jak naložit s přepisem souborů, které v cílové složce již existují.</translation>
    </message>
    <message>
        <source>Copy only if newer and different (compare contents)</source>
        <translation>Kopírovat jen novější a odlišné (porovnat obsah)</translation>
    </message>
    <message>
        <source>Copy only if newer (do not compare contents)</source>
        <translation>Kopírovat jen novější (neporovnávat obsah)</translation>
    </message>
    <message>
        <source>Copy only if different (ignore file time stamps)</source>
        <translation>Kopírovat jen odlišné (ignorovat časová razítka)</translation>
    </message>
    <message>
        <source>Always copy (force overwite existing files)</source>
        <translation>Vždy kopírovat (vynutit přepsání existujících souborů)</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Libovolná velikost</translation>
    </message>
    <message>
        <source>Skip files larger than this size. Enter zero for unlimited.</source>
        <translation>Přeskočit soubory větší než tato velikost. Nula znamená bez omezení.</translation>
    </message>
    <message>
        <source>Test-run only</source>
        <translation>Jen zkušební běh</translation>
    </message>
    <message>
        <source>Run as normal but do not actually copy anything. Useful for verifying results before real sync.</source>
        <translation>Proběhne normálně, ale nic se skutečně nezkopíruje. Hodí se k ověření výsledků před skutečnou synchronizací.</translation>
    </message>
    <message>
        <source>Sync. Direction:</source>
        <translation>Směr synchr.:</translation>
    </message>
    <message>
        <source>Existing Files:</source>
        <translation>Existující soubory:</translation>
    </message>
    <message>
        <source>Max. File Size:</source>
        <translation>Max. velikost souboru:</translation>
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
        <translation>Zdrojová a cílová složka jsou stejné!</translation>
    </message>
    <message>
        <source>One of the source and destination folders lies inside the other!</source>
        <translation>Jedna ze zdrojové a cílové složky leží uvnitř druhé!</translation>
    </message>
    <message>
        <source>Source folder not found: %1</source>
        <translation>Zdrojová složka nenalezena: %1</translation>
    </message>
    <message>
        <source>Destination folder not found: %1</source>
        <translation>Cílová složka nenalezena: %1</translation>
    </message>
    <message>
        <source> :: Error</source>
        <translation> :: Chyba</translation>
    </message>
    <message>
        <source> :: Progress</source>
        <translation> :: Průběh</translation>
    </message>
    <message>
        <source>Unknown server failure, try later</source>
        <translation>Neznámá chyba serveru, zkuste to později</translation>
    </message>
    <message>
        <source>Not enough flash available on this board for all the selected options</source>
        <translation>Na této desce není dost paměti flash pro všechny vybrané volby</translation>
    </message>
    <message>
        <source>Compilation server temporary failure, try later</source>
        <translation>Dočasná chyba kompilačního serveru, zkuste to později</translation>
    </message>
    <message>
        <source>Compilation server too busy, try later</source>
        <translation>Kompilační server je přetížen, zkuste to později</translation>
    </message>
    <message>
        <source>Compilation error</source>
        <translation>Chyba kompilace</translation>
    </message>
    <message>
        <source>Invalid firmware</source>
        <translation>Neplatný firmware</translation>
    </message>
    <message>
        <source>Invalid board</source>
        <translation>Neplatná deska</translation>
    </message>
    <message>
        <source>Invalid language</source>
        <translation>Neplatný jazyk</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Kontrola aktualizací</translation>
    </message>
    <message>
        <source>New release available</source>
        <translation>K dispozici je nové vydání</translation>
    </message>
    <message>
        <source>A new release of Plindrake is available, please check the &lt;a href=&apos;%1&apos;&gt;Kelvra website!&lt;/a&gt;</source>
        <translation>K dispozici je nové vydání Plindrake, navštivte &lt;a href=&apos;%1&apos;&gt;web Kelvra!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No updates available at this time.</source>
        <translation>Momentálně nejsou k dispozici žádné aktualizace.</translation>
    </message>
    <message>
        <source>Firmware %1 does not seem to have ever been downloaded.
Version %2 is available.
Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Firmware %1 zřejmě nebyl nikdy stažen.
K dispozici je verze %2.
Chcete ji stáhnout nyní?

Doporučujeme prohlédnout si poznámky k vydání tlačítkem níže a seznámit se se změnami, které pro vás mohou být důležité.</translation>
    </message>
    <message>
        <source>A new version of %1 firmware is available:
  - current is %2
  - newer is %3

Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>K dispozici je nová verze firmwaru %1:
  - aktuální je %2
  - novější je %3

Chcete ji stáhnout nyní?

Doporučujeme prohlédnout si poznámky k vydání tlačítkem níže a seznámit se se změnami, které pro vás mohou být důležité.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Poznámky k vydání</translation>
    </message>
    <message>
        <source>Do you want to download version %1 now ?</source>
        <translation>Chcete nyní stáhnout verzi %1?</translation>
    </message>
    <message>
        <source>Ignore this version %1?</source>
        <translation>Ignorovat tuto verzi %1?</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Aktualizace nelze zkontrolovat.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>The downloaded file %1 is not a valid firmware image.</source>
        <translation>Stažený soubor %1 není platný obraz firmwaru.</translation>
    </message>
    <message>
        <source>The downloaded firmware (%1) is not made for this radio (%2).</source>
        <translation>Stažený firmware (%1) není určen pro tento vysílač (%2).</translation>
    </message>
    <message>
        <source>The downloaded firmware does not fit into the flash memory of this radio.</source>
        <translation>Stažený firmware se nevejde do paměti flash tohoto vysílače.</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Chyba při otevírání souboru %1:
%2.</translation>
    </message>
    <message>
        <source>Do you want to write the firmware to the radio now ?</source>
        <translation>Chcete nyní zapsat firmware do vysílače?</translation>
    </message>
    <message>
        <source>Would you like to launch the installer?</source>
        <translation>Chcete spustit instalátor?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Create a new Models and Settings file</source>
        <translation>Vytvořit nový soubor modelů a nastavení</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otevřít...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save Models and Settings file</source>
        <translation>Uložit soubor modelů a nastavení</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Close Models and Settings file</source>
        <translation>Zavřít soubor modelů a nastavení</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Ukončit aplikaci</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>View Log File...</source>
        <translation>Zobrazit soubor protokolu...</translation>
    </message>
    <message>
        <source>Open and view log file</source>
        <translation>Otevřít a zobrazit soubor protokolu</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Upravit nastavení</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Stáhnout...</translation>
    </message>
    <message>
        <source>Download firmware and voice files</source>
        <translation>Stáhnout firmware a hlasové soubory</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Compare Models...</source>
        <translation>Porovnat modely...</translation>
    </message>
    <message>
        <source>Compare models</source>
        <translation>Porovnat modely</translation>
    </message>
    <message>
        <source>SD card synchronization</source>
        <translation>Synchronizace SD karty</translation>
    </message>
    <message>
        <source>Edit Radio Splash Image...</source>
        <translation>Upravit úvodní obrazovku vysílače...</translation>
    </message>
    <message>
        <source>Edit the splash image of your Radio</source>
        <translation>Upravit obrázek úvodní obrazovky vysílače</translation>
    </message>
    <message>
        <source>List programmers...</source>
        <translation>Seznam programátorů...</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Zobrazit dostupné programátory</translation>
    </message>
    <message>
        <source>Fuses...</source>
        <translation>Pojistky...</translation>
    </message>
    <message>
        <source>Show fuses dialog</source>
        <translation>Zobrazit dialog pojistek</translation>
    </message>
    <message>
        <source>Read firmware from Radio</source>
        <translation>Přečíst firmware z vysílače</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Zapsat firmware do vysílače</translation>
    </message>
    <message>
        <source>Write firmware to Radio</source>
        <translation>Zapsat firmware do vysílače</translation>
    </message>
    <message>
        <source>Write Models and Settings To Radio</source>
        <translation>Zapsat modely a nastavení do vysílače</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Zapsat modely a nastavení do vysílače</translation>
    </message>
    <message>
        <source>Read Models and Settings From Radio</source>
        <translation>Přečíst modely a nastavení z vysílače</translation>
    </message>
    <message>
        <source>Configure Communications...</source>
        <translation>Nastavit komunikaci...</translation>
    </message>
    <message>
        <source>Configure software for communicating with the Radio</source>
        <translation>Nastavit software pro komunikaci s vysílačem</translation>
    </message>
    <message>
        <source>Write Backup to Radio</source>
        <translation>Zapsat zálohu do vysílače</translation>
    </message>
    <message>
        <source>Write Backup from file to Radio</source>
        <translation>Zapsat zálohu ze souboru do vysílače</translation>
    </message>
    <message>
        <source>Backup Radio to File</source>
        <translation>Zálohovat vysílač do souboru</translation>
    </message>
    <message>
        <source>Save a complete backup file of all settings and model data in the Radio</source>
        <translation>Uložit úplnou zálohu všech nastavení a dat modelů z vysílače</translation>
    </message>
    <message>
        <source>Add Radio Profile</source>
        <translation>Přidat profil vysílače</translation>
    </message>
    <message>
        <source>Create a new Radio Settings Profile</source>
        <translation>Vytvořit nový profil nastavení vysílače</translation>
    </message>
    <message>
        <source>Copy Current Radio Profile</source>
        <translation>Kopírovat aktuální profil vysílače</translation>
    </message>
    <message>
        <source>Duplicate current Radio Settings Profile</source>
        <translation>Duplikovat aktuální profil nastavení vysílače</translation>
    </message>
    <message>
        <source>Delete Current Radio Profile...</source>
        <translation>Smazat aktuální profil vysílače...</translation>
    </message>
    <message>
        <source>Delete the current Radio Settings Profile</source>
        <translation>Smazat aktuální profil nastavení vysílače</translation>
    </message>
    <message>
        <source>Tabbed Windows</source>
        <translation>Okna v kartách</translation>
    </message>
    <message>
        <source>Use tabs to arrange open windows.</source>
        <translation>Uspořádat otevřená okna do karet.</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Okna vedle sebe</translation>
    </message>
    <message>
        <source>Arrange open windows across all the available space.</source>
        <translation>Rozmístit otevřená okna po celé dostupné ploše.</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Okna kaskádově</translation>
    </message>
    <message>
        <source>Arrange all open windows in a stack.</source>
        <translation>Uspořádat všechna otevřená okna do zástupu.</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Zavřít všechna okna</translation>
    </message>
    <message>
        <source>Closes all open files (prompts to save if necessary.</source>
        <translation>Zavře všechny otevřené soubory (v případě potřeby se zeptá na uložení).</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Zkontrolovat aktualizace...</translation>
    </message>
    <message>
        <source>Check Kelvra and Plindrake updates</source>
        <translation>Zkontrolovat aktualizace Kelvra a Plindrake</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Zobrazit okno O programu</translation>
    </message>
    <message>
        <source>Manuals and other Documents</source>
        <translation>Příručky a další dokumenty</translation>
    </message>
    <message>
        <source>Open the Kelvra document page in a web browser</source>
        <translation>Otevřít stránku dokumentace Kelvra ve webovém prohlížeči</translation>
    </message>
    <message>
        <source>Release notes...</source>
        <translation>Poznámky k vydání...</translation>
    </message>
    <message>
        <source>Show release notes</source>
        <translation>Zobrazit poznámky k vydání</translation>
    </message>
    <message>
        <source>Contributors...</source>
        <translation>Přispěvatelé...</translation>
    </message>
    <message>
        <source>A tribute to those who have contributed to Kelvra and Plindrake</source>
        <translation>Poděkování všem, kdo přispěli ke Kelvra a Plindrake</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Nedávné soubory</translation>
    </message>
    <message>
        <source>List of recently used files</source>
        <translation>Seznam nedávno použitých souborů</translation>
    </message>
    <message>
        <source>Radio Profiles</source>
        <translation>Profily vysílače</translation>
    </message>
    <message>
        <source>Create or Select Radio Profiles</source>
        <translation>Vytvořit nebo vybrat profily vysílače</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2</source>
        <translation>Kelvra Plindrake %1 - Vysílač: %2</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>Nepodařilo se spustit žádný webový prohlížeč. Otevřete tuto adresu ve svém prohlížeči:</translation>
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
            <numerusform>%n modely</numerusform>
            <numerusform>%n modelů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Paste 3 Models&quot; or &quot;Insert 1 Model.&quot;</comment>
        <translation>
            <numerusform>%n model</numerusform>
            <numerusform>%n modely</numerusform>
            <numerusform>%n modelů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Category(ies)</source>
        <comment>As in &quot;Delete 3 Categories&quot; or &quot;Delete 1 Category.&quot;</comment>
        <translation>
            <numerusform>%n kategorii</numerusform>
            <numerusform>%n kategorie</numerusform>
            <numerusform>%n kategorií</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nic není vybráno</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Přejmenovat kategorii</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Upravit model</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vsunout</translation>
    </message>
    <message>
        <source>Show Category Actions Toolbar</source>
        <translation>Zobrazit panel akcí kategorií</translation>
    </message>
    <message>
        <source>Show Radio Actions Toolbar</source>
        <translation>Zobrazit panel akcí vysílače</translation>
    </message>
    <message>
        <source>Show Model Actions Toolbar</source>
        <translation>Zobrazit panel akcí modelů</translation>
    </message>
    <message>
        <source>free bytes</source>
        <translation>volných bajtů</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Cannot save %1: its models and settings belong to another radio type (%2) and were not converted. Select a radio profile of that type to save them.</source>
        <translation>%1 nelze uložit: jeho modely a nastavení patří k jinému typu vysílače (%2) a nebyly převedeny. Chcete-li je uložit, vyberte profil vysílače tohoto typu.</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Soubor %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>%1 has been modified.
Do you want to save your changes?</source>
        <translation>Soubor %1 byl změněn.
Chcete uložit změny?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected radio type (%1) is not compatible with file %3 (from %2), models and settings need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Aktuálně vybraný typ vysílače (%1) není kompatibilní se souborem %3 (z %2), modely a nastavení je nutné převést.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do you wish to continue with the conversion?</source>
        <translation>Chcete pokračovat v převodu?</translation>
    </message>
    <message>
        <source>Choose &lt;i&gt;Apply&lt;/i&gt; to convert the file, or &lt;i&gt;Close&lt;/i&gt; to close it without conversion.</source>
        <translation>Zvolte &lt;i&gt;Použít&lt;/i&gt; pro převod souboru, nebo &lt;i&gt;Zavřít&lt;/i&gt; pro jeho zavření bez převodu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The conversion generated some important messages, please review them below.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Převod vydal několik důležitých zpráv, projděte je prosím níže.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Plindrake :: Conversion Result for %1</source>
        <translation>Plindrake :: Výsledek převodu pro %1</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>SD kartu vysílače Horus nelze najít!</translation>
    </message>
    <message>
        <source>Models and Settings written</source>
        <translation>Modely a nastavení zapsány</translation>
    </message>
    <message>
        <source>Cannot write temporary file!</source>
        <translation>Dočasný soubor nelze zapsat!</translation>
    </message>
    <message>
        <source>Open backup Models and Settings file</source>
        <translation>Otevřít záložní soubor modelů a nastavení</translation>
    </message>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Soubor %1 nelze najít!</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Chyba při otevírání souboru %1:
%2.</translation>
    </message>
    <message>
        <source>Error reading file %1:
%2.</source>
        <translation>Chyba při čtení souboru %1:
%2.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nová kategorie</translation>
    </message>
    <message>
        <source>Category index out of range.</source>
        <translation>Index kategorie mimo rozsah.</translation>
    </message>
    <message>
        <source>Cannot delete the last category.</source>
        <translation>Poslední kategorii nelze smazat.</translation>
    </message>
    <message>
        <source>This category is not empty!</source>
        <translation>Tato kategorie není prázdná!</translation>
    </message>
    <message>
        <source>Cannot insert model, last model in list would be deleted.</source>
        <translation>Model nelze vložit, poslední model v seznamu by byl smazán.</translation>
    </message>
    <message>
        <source>Cannot add model, could not find an available model slot.</source>
        <translation>Model nelze přidat, nebyla nalezena volná pozice modelu.</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nový model</translation>
    </message>
    <message>
        <source>Cannot duplicate model, could not find an available model slot.</source>
        <translation>Model nelze duplikovat, nebyla nalezena volná pozice modelu.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected model(s)?</source>
        <translation>
            <numerusform>Smazat %n vybraný model?</numerusform>
            <numerusform>Smazat %n vybrané modely?</numerusform>
            <numerusform>Smazat %n vybraných modelů?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected category(ies)?</source>
        <translation>
            <numerusform>Smazat %n vybranou kategorii?</numerusform>
            <numerusform>Smazat %n vybrané kategorie?</numerusform>
            <numerusform>Smazat %n vybraných kategorií?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot paste model, out of available model slots.</source>
        <translation>Model nelze vložit, nejsou volné pozice modelů.</translation>
    </message>
    <message>
        <source>You are replacing an existing model, are you sure?</source>
        <translation>Nahrazujete existující model, jste si jisti?</translation>
    </message>
    <message>
        <source>Do you want to overwrite radio general settings?</source>
        <translation>Chcete přepsat obecná nastavení vysílače?</translation>
    </message>
    <message>
        <source>Editing model %1: </source>
        <translation>Úprava modelu %1: </translation>
    </message>
    <message>
        <source>No model %1 in this file.</source>
        <translation>V tomto souboru není model %1.</translation>
    </message>
    <message>
        <source>Printing is not available in this build.</source>
        <translation>Tisk není v tomto sestavení k dispozici.</translation>
    </message>
    <message>
        <source>%1 holds no model backup for this radio.</source>
        <translation>%1 neobsahuje žádnou zálohu modelu pro tento vysílač.</translation>
    </message>
    <message>
        <source>Cannot load %1:</source>
        <translation>%1 nelze načíst:</translation>
    </message>
    <message>
        <source>%1 holds models that were left out when it was loaded: %2.
Saving over it removes them from the file. Save anyway?</source>
        <translation>%1 obsahuje modely, které byly při načtení vynechány: %2.
Uložením přes něj je ze souboru odstraníte. Přesto uložit?</translation>
    </message>
    <message>
        <source>Alt+Shift+E</source>
        <translation>Alt+Shift+E</translation>
    </message>
    <message>
        <source>Edit Radio Settings</source>
        <translation>Upravit nastavení vysílače</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Copy Radio Settings</source>
        <translation>Kopírovat nastavení vysílače</translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>Paste Radio Settings</source>
        <translation>Vložit nastavení vysílače</translation>
    </message>
    <message>
        <source>Alt+Shift+S</source>
        <translation>Alt+Shift+S</translation>
    </message>
    <message>
        <source>Simulate Radio</source>
        <translation>Simulovat vysílač</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Přidat kategorii</translation>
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
        <translation>Přidat model</translation>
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
        <translation>Obnovit ze zálohy</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Model Wizard</source>
        <translation>Průvodce modelem</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Nastavit jako výchozí</translation>
    </message>
    <message>
        <source>Print Model</source>
        <translation>Tisk modelu</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Simulate Model</source>
        <translation>Simulovat model</translation>
    </message>
    <message>
        <source>Duplicate Model</source>
        <translation>Duplikovat model</translation>
    </message>
    <message>
        <source>Move to Category</source>
        <translation>Přesunout do kategorie</translation>
    </message>
    <message>
        <source>These values cannot be stored for this radio:</source>
        <translation>Tyto hodnoty nelze pro tento vysílač uložit:</translation>
    </message>
    <message>
        <source>%1 was saved with these values changed:</source>
        <translation>Soubor %1 byl uložen s těmito změněnými hodnotami:</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Seznam modelů</translation>
    </message>
    <message>
        <source>does not fit the models of this radio and was left out</source>
        <translation>nevejde se mezi modely tohoto vysílače a byl vynechán</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected firmware (%1) stores the models of file %2 in another layout than the firmware options they were made with, models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Aktuálně vybraný firmware (%1) ukládá modely souboru %2 v jiném rozvržení než volby firmware, se kterými byly vytvořeny, modely je nutné převést.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not kept: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nezachováno: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Added with default values: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Přidáno s výchozími hodnotami: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made for another radio type (%1); currently selected radio type (%2) needs them converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Modely ve schránce byly vytvořeny pro jiný typ vysílače (%1); aktuálně vybraný typ vysílače (%2) vyžaduje jejich převod.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made with firmware options that store them in another layout than currently selected firmware (%1), models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Modely ve schránce byly vytvořeny s volbami firmware, které je ukládají v jiném rozvržení než aktuálně vybraný firmware (%1), modely je nutné převést.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save anyway? Each of them is then written as the radio&apos;s encoding gives it: a switch without a code is written OFF, a function without a code is written disabled, a mix or input line whose source has no code is kept with the source MAX and switch OFF.</source>
        <translation>Přesto uložit? Každá z nich se pak zapíše tak, jak ji dává kódování vysílače: přepínač bez kódu se zapíše jako OFF, funkce bez kódu se zapíše jako vypnutá a řádek mixu nebo vstupu, jehož zdroj nemá kód, se ponechá se zdrojem MAX a přepínačem OFF.</translation>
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
        <translation>CÍL -&gt; %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>The source for the mixer</source>
        <translation>Zdroj pro mixer</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Váha</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Křivka</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Včetně trimu</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Include DR/Expo</source>
        <translation>Včetně DR/Expo</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Letové režimy</translation>
    </message>
    <message>
        <source>Click to access popup menu</source>
        <translation>Kliknutím otevřete místní nabídku</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Přepínač</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>1 Beep</source>
        <translation>1 pípnutí</translation>
    </message>
    <message>
        <source>2 Beep</source>
        <translation>2 pípnutí</translation>
    </message>
    <message>
        <source>3 Beep</source>
        <translation>3 pípnutí</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation>Sloučení</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>PŘIČÍST</translation>
    </message>
    <message>
        <source>MULTIPLY</source>
        <translation>NÁSOBIT</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>NAHRADIT</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zpoždění</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Zpomalení</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>The curve used by the mix</source>
        <translation>Křivka použitá mixem</translation>
    </message>
    <message>
        <source>Switch used by the mix.
If blank, the mix is considered to be &quot;ON&quot; all the time.</source>
        <translation>Přepínač použitý mixem.
Pokud je prázdný, mix se považuje za trvale &quot;ZAP&quot;.</translation>
    </message>
    <message>
        <source>Mixer warning.
Setting this value will cause a beep to be emmitted when this value is active.</source>
        <translation>Varování mixu.
Nastavení této hodnoty způsobí pípnutí, když je mix aktivní.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplexer&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How the value of this mix joins the mixes above it on the same channel:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADD&lt;/b&gt;: the value is added to the previous mixes of the channel.&lt;br&gt;&lt;b&gt;MULTIPLY&lt;/b&gt;: the previous mixes of the channel are multiplied by the value.&lt;br&gt;&lt;b&gt;REPLACE&lt;/b&gt;: the value replaces the previous values of the channel.&lt;/p&gt;&lt;p&gt;While the switch of the mix is off, its value is ignored.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Sloučení&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Jak se hodnota tohoto mixu spojí s mixy nad ním na stejném kanálu:&lt;/p&gt;&lt;p&gt;&lt;b&gt;PŘIČÍST&lt;/b&gt;: hodnota se přičte k předchozím mixům kanálu.&lt;br&gt;&lt;b&gt;NÁSOBIT&lt;/b&gt;: předchozí mixy kanálu se vynásobí hodnotou.&lt;br&gt;&lt;b&gt;NAHRADIT&lt;/b&gt;: hodnota nahradí předchozí hodnoty kanálu.&lt;/p&gt;&lt;p&gt;Když je přepínač mixu vypnutý, jeho hodnota se ignoruje.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Delay ans Slow&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;These values control the speed and delay of the output of the mix.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Slow is not zero then the speed of the mix will be set by the value specified -&amp;gt; the value states the number of seconds it takes to transit from -100 to 100.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Zpoždění a zpomalení&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Tyto hodnoty řídí rychlost a zpoždění výstupu mixu.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Pokud Zpoždění není nula, mix začne působit se zpožděním o zadaný počet sekund.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Pokud Zpomalení není nula, určuje zadaná hodnota rychlost mixu -&amp;gt; hodnota udává počet sekund, za který mix přejde z -100 na 100.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MixersListWidget</name>
    <message>
        <source>Increase font size</source>
        <translation>Zvětšit písmo</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>Zmenšit písmo</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Výchozí velikost písma</translation>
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
        <translation>Vymazat mixy</translation>
    </message>
    <message>
        <source>Not enough available mixers!</source>
        <translation>Není dost volných mixů!</translation>
    </message>
    <message>
        <source>Delete Selected Mixes?</source>
        <translation>Smazat vybrané mixy?</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>&amp;Toggle highlight</source>
        <translation>&amp;Přepnout zvýraznění</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Clear Mixes?</source>
        <translation>Vymazat mixy?</translation>
    </message>
    <message>
        <source>Really clear all the mixes?</source>
        <translation>Opravdu vymazat všechny mixy?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Př&amp;idat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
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
        <translation>&amp;Duplikovat</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Posunout nahoru</translation>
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
        <translation>Zdroj plynu</translation>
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
        <translation>Simulovat</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Heli</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>Flight Modes</source>
        <translation>Letové režimy</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Vstupy</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Mixy</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Výstupy</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Křivky</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Logické spínače</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Speciální funkce</translation>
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
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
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
        <translation>ZAP</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtů</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Rozšířené limity</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Zobrazit kontrolní seznam</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Globální funkce</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Rozšířené</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciální</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Extra jemný</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Jemný</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Hrubý</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Při změně</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vždy</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Trim idle only</source>
        <translation>Trim jen volnoběhu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Obráceno</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Směrovka</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Výškovka</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Plyn</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Křidélka</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odpočet</translation>
    </message>
    <message>
        <source>Minute call</source>
        <translation>Hlášení minut</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Trvalý</translation>
    </message>
    <message>
        <source>Tmr</source>
        <translation>Tmr</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Tichý</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Pípání</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Hlas</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibrace</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Let</translation>
    </message>
    <message>
        <source>Manual reset</source>
        <translation>Ruční vynulování</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Frame length</source>
        <translation>Délka rámce</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>Zpoždění PPM</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarita</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zpoždění</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Přijímač</translation>
    </message>
    <message>
        <source>Radio protocol</source>
        <translation>Protokol vysílače</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Hodnota volby</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>Vysílací výkon RF</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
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
        <translation>Master/modul SBUS</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Master/modul CPPM</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Master/SBUS v bateriovém prostoru</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Režim failsafe</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Držet</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Bez pulzů</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nenastaveno</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>No pulses</source>
        <translation>Bez pulzů</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp</translation>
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
        <translation>Standardní</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Váha</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Přepínač</translation>
    </message>
    <message>
        <source>NoTrim</source>
        <translation>Bez trimu</translation>
    </message>
    <message>
        <source>Offset(%1)</source>
        <translation>Posun(%1)</translation>
    </message>
    <message>
        <source>MULT!</source>
        <translation>MULT!</translation>
    </message>
    <message>
        <source>No DR/Expo</source>
        <translation>Bez DR/Expo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Zpomalení</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Varovat</translation>
    </message>
    <message>
        <source>Disabled in all flight modes</source>
        <translation>Vypnuto ve všech letových režimech</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Letové režimy</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Letový režim</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source> missing</source>
        <translation> chybí</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Časovač</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Přídržný</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Hrana</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>okamžitě</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvání</translation>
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
        <translation>Články</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Vypočtený</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Průměr</translation>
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
        <translation>Násobení</translation>
    </message>
    <message>
        <source>Totalise</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Článek</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Spotřeba</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Nejnižší</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Článek %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Nejvyšší</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Vzorec</translation>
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
        <translation>Instance</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Senzor</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Zdroje</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Výš</translation>
    </message>
    <message>
        <source>Alt.</source>
        <translation>Výš.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Přesn.</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Listy</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Násob.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Poměr</translation>
    </message>
    <message>
        <source>A/Offset</source>
        <translation>A/posun</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Trvalý</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Kladné</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Multi.</source>
        <translation>Násob.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Čísla</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Pruhy</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Název souboru</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPage</name>
    <message>
        <source>Model Name:</source>
        <translation>Název modelu:</translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation>Typ modelu:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Letadlo</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multikoptéra</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Vrtulník</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Multi Radio Protocol</source>
        <translation>Multiprotokol vysílače</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>WARNING: Requires non-certified R9M firmware!</source>
        <translation>VAROVÁNÍ: vyžaduje necertifikovaný firmware R9M!</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nenastaveno</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Držet</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>No Pulses</source>
        <translation>Bez pulzů</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Přijímač</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Režim failsafe</translation>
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
        <translation>Master/modul SBUS</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Master/modul CPPM</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Master/SBUS v bateriovém prostoru</translation>
    </message>
    <message>
        <source>Trainer Mode</source>
        <translation>Režim trenéra</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Receiver No.</source>
        <translation>Č. přijímače</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Záporná</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Kladná</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarita</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>Vysílací výkon RF</translation>
    </message>
    <message>
        <source>WARNING: changing RF Output Power needs RE-BIND</source>
        <translation>VAROVÁNÍ: změna vysílacího výkonu RF vyžaduje NOVÉ PÁROVÁNÍ</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>Zpoždění PPM</translation>
    </message>
    <message>
        <source>PPM Frame Length</source>
        <translation>Délka rámce PPM</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interní</translation>
    </message>
    <message>
        <source>Ext. + Int.</source>
        <translation>Ext. + int.</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Anténa</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Hodnota volby</translation>
    </message>
    <message>
        <source>Open Drain</source>
        <translation>Otevřený kolektor</translation>
    </message>
    <message>
        <source>Push Pull</source>
        <translation>Push-pull</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Typ výstupu</translation>
    </message>
    <message>
        <source>Bind on startup</source>
        <translation>Párovat při spuštění</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Nízký výkon</translation>
    </message>
    <message>
        <source>Failsafe Positions</source>
        <translation>Pozice failsafe</translation>
    </message>
    <message>
        <source>Show values in:</source>
        <translation>Zobrazit hodnoty v:</translation>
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
        <translation>200mW - 16CH (bez telemetrie)</translation>
    </message>
    <message>
        <source>500mW - 16CH (no telemetry)</source>
        <translation>500mW - 16CH (bez telemetrie)</translation>
    </message>
    <message>
        <source>100mW - 16CH (no telemetry)</source>
        <translation>100mW - 16CH (bez telemetrie)</translation>
    </message>
    <message>
        <source>RFM</source>
        <translation>RFM</translation>
    </message>
    <message>
        <source>is not available, module turned off</source>
        <translation>není k dispozici, modul vypnut</translation>
    </message>
    <message>
        <source>Trainer Port</source>
        <translation>Port trenéra</translation>
    </message>
    <message>
        <source>Radio System</source>
        <translation>RF systém</translation>
    </message>
    <message>
        <source>Internal Radio System</source>
        <translation>Interní RF systém</translation>
    </message>
    <message>
        <source>External Radio Module</source>
        <translation>Externí RF modul</translation>
    </message>
    <message>
        <source>Extra Radio System</source>
        <translation>Další RF systém</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Kladná</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Záporná</translation>
    </message>
    <message>
        <source>has no module slot on the target radio, module turned off</source>
        <translation>na cílovém vysílači nemá pozici pro modul, modul vypnut</translation>
    </message>
    <message>
        <source>is not available on the target radio, module turned off</source>
        <translation>na cílovém vysílači není k dispozici, modul vypnut</translation>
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
        <translation>Externí</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Držet</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Bez pulzů</translation>
    </message>
    <message>
        <source>%1 (not available on this radio)</source>
        <translation>%1 (na tomto vysílači není k dispozici)</translation>
    </message>
    <message>
        <source>CH%1-%2 reach beyond the radio&apos;s %3 outputs</source>
        <translation>CH%1-%2 přesahují %3 výstupů vysílače</translation>
    </message>
</context>
<context>
    <name>MultiModelPrinter</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>EEprom Size</source>
        <translation>Velikost EEPROM</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Obrázek modelu</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Plyn</translation>
    </message>
    <message>
        <source>Trims</source>
        <translation>Trimy</translation>
    </message>
    <message>
        <source>Center Beep</source>
        <translation>Pípnutí ve středu</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Varování přepínačů</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Varování potenciometrů</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Časovače</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Přepínač</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odpočet</translation>
    </message>
    <message>
        <source>Min.call</source>
        <translation>Hláš. min.</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Trvalý</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduly</translation>
    </message>
    <message>
        <source>Trainer port</source>
        <translation>Port trenéra</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Vrtulník</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>Cyklika</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Váha</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Podél. cyklika</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Příčná cyklika</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Kolektiv</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Letové režimy</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Letový režim</translation>
    </message>
    <message>
        <source>F.In</source>
        <translation>Náběh</translation>
    </message>
    <message>
        <source>F.Out</source>
        <translation>Doběh</translation>
    </message>
    <message>
        <source>Global vars</source>
        <translation>Glob. proměnné</translation>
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
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Přesn.</translation>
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
        <translation>Vyskak. okno</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Vstupy</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>Mixy</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Výstupy</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Křivka</translation>
    </message>
    <message>
        <source>PPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineární</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Subtrim</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Přímý</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Křivky</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Globální proměnné</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Logické spínače</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Speciální funkce</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>SF%1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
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
        <translation>Analogové</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>RSSI Alarms</source>
        <translation>Alarmy RSSI</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritický</translation>
    </message>
    <message>
        <source>Telemetry audio</source>
        <translation>Zvuk telemetrie</translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation>Výškoměr</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Zdroj varia</translation>
    </message>
    <message>
        <source>Vario limits &gt;</source>
        <translation>Limity varia &gt;</translation>
    </message>
    <message>
        <source>Sink max</source>
        <translation>Max. klesání</translation>
    </message>
    <message>
        <source>Sink min</source>
        <translation>Min. klesání</translation>
    </message>
    <message>
        <source>Climb min</source>
        <translation>Min. stoupání</translation>
    </message>
    <message>
        <source>Climb max</source>
        <translation>Max. stoupání</translation>
    </message>
    <message>
        <source>Center silent</source>
        <translation>Ticho ve středu</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Horní lišta</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Zdroj napětí</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Zdroj výšky</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Různé</translation>
    </message>
    <message>
        <source>Serial protocol</source>
        <translation>Sériový protokol</translation>
    </message>
    <message>
        <source>FAS offset</source>
        <translation>Posun FAS</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>Počítadlo mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>Trvalé mAh</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Zdroj proudu</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Listy</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Telemetry Sensors</source>
        <translation>Senzory telemetrie</translation>
    </message>
    <message>
        <source>Telemetry Screens</source>
        <translation>Obrazovky telemetrie</translation>
    </message>
</context>
<context>
    <name>Multiprotocols</name>
    <message>
        <source>Custom - proto %1)</source>
        <translation>Vlastní - proto %1)</translation>
    </message>
</context>
<context>
    <name>MultirotorPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Kanál plynu:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Kanál bočení (yaw):</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Kanál klopení (pitch):</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Kanál klonění (roll):</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Throttle Cut</source>
        <translation>Vypnutí plynu</translation>
    </message>
    <message>
        <source>Throttle Timer</source>
        <translation>Časovač plynu</translation>
    </message>
    <message>
        <source>Flight Timer</source>
        <translation>Letový časovač</translation>
    </message>
</context>
<context>
    <name>Plindrake</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;After saving your settings, we recommend you download the latest firmware for your radio by using the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Vítejte v Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Jako první krok nastavte počáteční profil vysílače: vyberte typ vysílače, jazyk nabídek a volby sestavení.&lt;/p&gt;&lt;p&gt;Můžete také projít ostatní dostupné volby v zobrazeném dialogu nastavení.&lt;/p&gt;&lt;p&gt;Po uložení nastavení doporučujeme stáhnout nejnovější firmware pro váš vysílač pomocí položky nabídky &lt;i&gt;Soubor -&amp;gt; Stáhnout&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Nejnovější zprávy, aktualizace a dokumentaci najdete na %2. Děkujeme, že jste si vybrali Kelvra!&lt;/p&gt;- Tým Kelvra.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Thank you for upgrading to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is a major upgrade that adds and modifies a lot of things, so please make sure that you read release notes carefully  to learn about the changes, and thoroughly check each of your models for proper function.&lt;/p&gt;&lt;p&gt;Please visit %2 for release notes and other documentation.&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Děkujeme za aktualizaci na Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Jde o velkou aktualizaci, která mnoho věcí přidává a mění, proto si pečlivě přečtěte poznámky k vydání, seznamte se se změnami a důkladně zkontrolujte správnou funkci každého svého modelu.&lt;/p&gt;&lt;p&gt;Poznámky k vydání a další dokumentaci najdete na %2.&lt;/p&gt;- Tým Kelvra.</translation>
    </message>
    <message>
        <source>Some text will not be translated until the next time you start Plindrake. Please note that some translations may not be complete.</source>
        <translation>Některé texty se přeloží až při příštím spuštění Plindrake. Upozorňujeme, že některé překlady nemusí být úplné.</translation>
    </message>
    <message>
        <source>The new theme will be loaded the next time you start Plindrake.</source>
        <translation>Nový motiv se načte při příštím spuštění Plindrake.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>soubory</translation>
    </message>
    <message>
        <source>Radio and Models settings</source>
        <translation>Nastavení vysílače a modelů</translation>
    </message>
    <message>
        <source>We have found existing settings for Plindrake version: %1.
Do you want to import them?</source>
        <translation>Byla nalezena existující nastavení pro Plindrake verze: %1.
Chcete je importovat?</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Simulator for this firmware is not yet available</source>
        <translation>Simulátor pro tento firmware zatím není k dispozici</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Neznámá chyba při spouštění simulátoru.</translation>
    </message>
    <message>
        <source>Simulator Error</source>
        <translation>Chyba simulátoru</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Chyba načtení dat</translation>
    </message>
    <message>
        <source>Error occurred while starting simulator.</source>
        <translation>Při spouštění simulátoru došlo k chybě.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;This build of Plindrake has no download server, so it cannot download firmware: the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option works only once a download server is set.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Vítejte v Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Jako první krok nastavte počáteční profil vysílače: vyberte typ vysílače, jazyk nabídek a volby sestavení.&lt;/p&gt;&lt;p&gt;Můžete také projít ostatní dostupné volby v zobrazeném dialogu nastavení.&lt;/p&gt;&lt;p&gt;Toto sestavení Plindrake nemá server pro stahování, proto nemůže stahovat firmware: položka nabídky &lt;i&gt;Soubor -&amp;gt; Stáhnout&lt;/i&gt; funguje, až když je nastaven server pro stahování.&lt;/p&gt;&lt;p&gt;Nejnovější zprávy, aktualizace a dokumentaci najdete na %2. Děkujeme, že jste si vybrali Kelvra!&lt;/p&gt;- Tým Kelvra.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Tisk do souboru</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Tisk dokumentu</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Vyberte výstupní soubor PDF</translation>
    </message>
    <message>
        <source>No file name to print to.</source>
        <translation>Chybí název souboru pro tisk.</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>Soubory PDF(*.pdf);;Soubory ODF (*.odt);;Soubory HTML (*.htm *.html);;Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>ProfileExchange</name>
    <message>
        <source>Wrong data in profile, radio calibration was not retrieved</source>
        <translation>Chybná data v profilu, kalibrace vysílače nebyla načtena</translation>
    </message>
    <message>
        <source>Wrong data in profile, Switch/pot config not retrieved</source>
        <translation>Chybná data v profilu, konfigurace přepínačů/potenciometrů nebyla načtena</translation>
    </message>
    <message>
        <source>Wrong data in profile, hw related parameters were not retrieved</source>
        <translation>Chybná data v profilu, parametry hardwaru nebyly načteny</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ProgressWidget</name>
    <message>
        <source>Show Details</source>
        <translation>Zobrazit podrobnosti</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Not enough available inputs!</source>
        <translation>Není dost volných vstupů!</translation>
    </message>
    <message>
        <source>Cannot open joystick.</source>
        <translation>Joystick nelze otevřít.</translation>
    </message>
    <message>
        <source>Calibration not complete, save anyway?</source>
        <translation>Kalibrace není dokončena, přesto uložit?</translation>
    </message>
    <message>
        <source>Cannot open joystick, joystick disabled</source>
        <translation>Joystick nelze otevřít, joystick vypnut</translation>
    </message>
    <message>
        <source>Invalid image in library %1</source>
        <translation>Neplatný obrázek v knihovně %1</translation>
    </message>
    <message>
        <source>No valid image found in library, check your settings</source>
        <translation>V knihovně nebyl nalezen platný obrázek, zkontrolujte nastavení</translation>
    </message>
</context>
<context>
    <name>RadioData</name>
    <message>
        <source>Models</source>
        <translation>Modely</translation>
    </message>
    <message>
        <source>is beyond the %1 models of the target radio and is dropped</source>
        <translation>leží za hranicí %1 modelů cílového vysílače a vynechává se</translation>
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
        <translation>Událost</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Původ</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Komp.</translation>
    </message>
    <message>
        <source>Sub-Component</source>
        <translation>Podsoučást</translation>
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
        <translation>Staré</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nové</translation>
    </message>
    <message>
        <source>No radio data to convert.</source>
        <translation>Žádná data vysílače k převodu.</translation>
    </message>
    <message>
        <source>is invalid</source>
        <translation>je neplatné</translation>
    </message>
    <message>
        <source>converted to</source>
        <translation>převedeno na</translation>
    </message>
    <message>
        <source>verify is</source>
        <translation>zkontrolujte</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Poř.</translation>
    </message>
</context>
<context>
    <name>RadioInterface</name>
    <message>
        <source>The file name %1 cannot be passed to sam-ba.</source>
        <translation>Název souboru %1 nelze předat programu sam-ba.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nelze zapsat soubor %1:
%2.</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>SD kartu vysílače Horus nelze najít!</translation>
    </message>
    <message>
        <source>No radio data image found on the radio drive.</source>
        <translation>Na jednotce vysílače nebyl nalezen obraz dat vysílače.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;This will reset the fuses of  %1 to the factory settings.&lt;br&gt;Writing fuses can mess up your radio.&lt;br&gt;Do this only if you are sure they are wrong!&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&lt;b&gt;&lt;u&gt;VAROVÁNÍ!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Tímto se pojistky %1 obnoví na tovární nastavení.&lt;br&gt;Zápis pojistek může vysílač poškodit.&lt;br&gt;Dělejte to, jen pokud jste si jisti, že jsou chybné!&lt;br&gt;Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>%1 nelze nahradit: %2</translation>
    </message>
    <message>
        <source>Could not create a temporary file next to %1: %2</source>
        <translation>Vedle %1 nelze vytvořit dočasný soubor: %2</translation>
    </message>
    <message>
        <source>The firmware could not be read from the radio.</source>
        <translation>Firmware z vysílače nelze přečíst.</translation>
    </message>
    <message>
        <source>Models and Settings could not be read from the radio.</source>
        <translation>Modely a nastavení z vysílače nelze přečíst.</translation>
    </message>
    <message>
        <source>Models and Settings could not be written to the radio.</source>
        <translation>Modely a nastavení nelze zapsat do vysílače.</translation>
    </message>
</context>
<context>
    <name>RadioKnobWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hodnota (vstup): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Dvojklikem pravým tlačítkem vrátíte na střed.</translation>
    </message>
</context>
<context>
    <name>RadioNotFoundDialog</name>
    <message>
        <source>No Radio Found</source>
        <translation>Vysílač nenalezen</translation>
    </message>
    <message>
        <source>No Radio was found!</source>
        <translation>Nebyl nalezen žádný vysílač!</translation>
    </message>
    <message>
        <source>Make sure that you hold the lower trim buttons towards the center while you turn it on.</source>
        <translation>Při zapínání držte spodní tlačítka trimů směrem ke středu.</translation>
    </message>
    <message>
        <source>Then connect the USB wire.</source>
        <translation>Pak připojte kabel USB.</translation>
    </message>
    <message>
        <source>Note: if you have a Taranis that has not had the firmware upgraded to 2.0 then this version of Plindrake will not work.</source>
        <translation>Poznámka: pokud máte Taranis, jehož firmware nebyl aktualizován na 2.0, tato verze Plindrake nebude fungovat.</translation>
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
        <translation>Formulář</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Zobrazení:</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Logické spínače</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Globální proměnné</translation>
    </message>
    <message>
        <source>Channel Outputs</source>
        <translation>Výstupy kanálů</translation>
    </message>
    <message>
        <source>Mix Outputs</source>
        <translation>Výstupy mixů</translation>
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
á
l
n
í</translation>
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
á
l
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
x
y</translation>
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
        <translation>Zajistit/uvolnit tlačítkový přepínač.</translation>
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
        <translation>Čas</translation>
    </message>
    <message>
        <source>Timer1</source>
        <translation>Časovač1</translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation>Časovač2</translation>
    </message>
    <message>
        <source>Timer3</source>
        <translation>Časovač3</translation>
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
        <translation>Výš</translation>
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
        <translation>Článek</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Články</translation>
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
        <translation>Trim směrovky vlevo</translation>
    </message>
    <message>
        <source>RudTrim Right</source>
        <translation>Trim směrovky vpravo</translation>
    </message>
    <message>
        <source>EleTrim Down</source>
        <translation>Trim výškovky dolů</translation>
    </message>
    <message>
        <source>EleTrim Up</source>
        <translation>Trim výškovky nahoru</translation>
    </message>
    <message>
        <source>ThrTrim Down</source>
        <translation>Trim plynu dolů</translation>
    </message>
    <message>
        <source>ThrTrim Up</source>
        <translation>Trim plynu nahoru</translation>
    </message>
    <message>
        <source>AilTrim Left</source>
        <translation>Trim křidélek vlevo</translation>
    </message>
    <message>
        <source>AilTrim Right</source>
        <translation>Trim křidélek vpravo</translation>
    </message>
    <message>
        <source>Trim 5 Down</source>
        <translation>Trim 5 dolů</translation>
    </message>
    <message>
        <source>Trim 5 Up</source>
        <translation>Trim 5 nahoru</translation>
    </message>
    <message>
        <source>Trim 6 Down</source>
        <translation>Trim 6 dolů</translation>
    </message>
    <message>
        <source>Trim 6 Up</source>
        <translation>Trim 6 nahoru</translation>
    </message>
    <message>
        <source>TrmH Left</source>
        <translation>TrmH vlevo</translation>
    </message>
    <message>
        <source>TrmH Right</source>
        <translation>TrmH vpravo</translation>
    </message>
    <message>
        <source>TrmV Down</source>
        <translation>TrmV dolů</translation>
    </message>
    <message>
        <source>TrmV Up</source>
        <translation>TrmV nahoru</translation>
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
        <translation>Není běžný soubor</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesFirmwareDialog</name>
    <message>
        <source>Kelvra Release Notes</source>
        <translation>Poznámky k vydání Kelvra</translation>
    </message>
</context>
<context>
    <name>RepeatComboBox</name>
    <message>
        <source>Played once, not during startup</source>
        <translation>Přehráno jednou, ne při spuštění</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>Bez opakování</translation>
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
        <translation>Zprávu nelze zapsat do %1: dokument nelze vykreslit.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1:
%2</source>
        <translation>Zprávu nelze zapsat do %1:
%2</translation>
    </message>
    <message>
        <source>The printer reported an error; the report may not have been printed.</source>
        <translation>Tiskárna ohlásila chybu; zpráva možná nebyla vytištěna.</translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation>Zpráva byla zapsána do %1.</translation>
    </message>
</context>
<context>
    <name>RudderPage</name>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>&lt;br&gt;Rudder Channel:</source>
        <translation>&lt;br&gt;Kanál směrovky:</translation>
    </message>
</context>
<context>
    <name>SdcardFormat</name>
    <message>
        <source>File %1 is too large: %2 bytes, at most %3 are expected</source>
        <translation>Soubor %1 je příliš velký: %2 bajtů, očekává se nejvýše %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Chyba při otevírání souboru %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening file %1 in write mode:
%2.</source>
        <translation>Chyba při otevírání souboru %1 pro zápis:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Chyba při zápisu souboru %1:
%2.</translation>
    </message>
    <message>
        <source>%1 leads outside the folder %2</source>
        <translation>%1 vede mimo složku %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 není běžný soubor</translation>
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
        <translation>ot/min</translation>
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
        <translation>hodiny</translation>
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
        <translation>Časovač 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Časovač 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Časovač 3</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciální</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Extra jemný</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Jemný</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Hrubý</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>On change</source>
        <translation>Při změně</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vždy</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Obrázek modelu</translation>
    </message>
    <message>
        <source>Top LCD Timer</source>
        <translation>Časovač na horním LCD</translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Zdroj plynu</translation>
    </message>
    <message>
        <source>Throttle Trim Idle Only</source>
        <translation>Trim plynu jen pro volnoběh</translation>
    </message>
    <message>
        <source>Throttle Warning</source>
        <translation>Varování plynu</translation>
    </message>
    <message>
        <source>Reverse Throttle</source>
        <translation>Obrácený plyn</translation>
    </message>
    <message>
        <source>Reverse throttle operation.
If this is checked the throttle will be reversed.  Idle will be forward, trim will also be reversed and the throttle warning will be reversed as well.

</source>
        <translation>Obrácená funkce plynu.
Je-li zaškrtnuto, plyn bude obrácen.  Volnoběh bude vpředu, trim bude také obrácen a stejně tak i varování plynu.

</translation>
    </message>
    <message>
        <source>Trim Step</source>
        <translation>Krok trimu</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Rozšířené limity</translation>
    </message>
    <message>
        <source>Extended Trims</source>
        <translation>Rozšířené trimy</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Zobrazit kontrolní seznam</translation>
    </message>
    <message>
        <source>Edit Checklist...</source>
        <translation>Upravit kontrolní seznam...</translation>
    </message>
    <message>
        <source>Trims Display</source>
        <translation>Zobrazení trimů</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Globální funkce</translation>
    </message>
    <message>
        <source>Center beep</source>
        <translation>Pípnutí ve středu</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Varování přepínačů</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Varování potenciometrů</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Timer %1</source>
        <translation>Časovač %1</translation>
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
        <translation>Kanál výškovky:</translation>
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
        <translation>snímek obrazovky</translation>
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
        <translation>VAROVÁNÍ: SDL nelze inicializovat:
%1</translation>
    </message>
    <message>
        <source>ERROR: No simulator libraries available.</source>
        <translation>CHYBA: nejsou k dispozici žádné knihovny simulátoru.</translation>
    </message>
    <message>
        <source>ERROR: Couldn&apos;t start simulator, missing radio/profile/data file/folder.
  Profile ID: [%1]; Radio ID: [%2];
Data File: [%3]</source>
        <translation>CHYBA: simulátor nelze spustit, chybí vysílač/profil/datový soubor/složka.
  ID profilu: [%1]; ID vysílače: [%2];
Datový soubor: [%3]</translation>
    </message>
    <message>
        <source>ERROR: Radio profile or simulator firmware not found.
Profile ID: [%1]; Radio ID: [%2]</source>
        <translation>CHYBA: profil vysílače nebo firmware simulátoru nebyl nalezen.
ID profilu: [%1]; ID vysílače: [%2]</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Neznámá chyba při spouštění simulátoru.</translation>
    </message>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Simulátor Kelvra</translation>
    </message>
    <message>
        <source>Available profiles:</source>
        <translation>Dostupné profily:</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Název: </translation>
    </message>
    <message>
        <source>Available radios:</source>
        <translation>Dostupné vysílače:</translation>
    </message>
    <message>
        <source>Radio profile ID or Name to use for simulator.</source>
        <translation>ID nebo název profilu vysílače pro simulátor.</translation>
    </message>
    <message>
        <source>Radio type to simulate (usually defined in profile).</source>
        <translation>Typ vysílače k simulaci (obvykle určen v profilu).</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use. The default is configured in the chosen Radio Profile.</source>
        <translation>Složka s obrazem SD karty. Výchozí je nastavena ve zvoleném profilu vysílače.</translation>
    </message>
    <message>
        <source>Data source type to use (applicable to Horus only). One of:</source>
        <translation>Typ zdroje dat (platí jen pro Horus). Jeden z:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use OR data folder path (for Horus-style radios).
NOTE: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Soubor obrazu dat vysílače (.bin/.eeprom/.kvr) NEBO cesta ke složce dat (u vysílačů typu Horus).
POZOR: existující data EEPROM nekompatibilní se zvoleným typem vysílače mohou být přepsána!</translation>
    </message>
    <message>
        <source>Error: Profile ID %1 was not found.</source>
        <translation>Chyba: profil s ID %1 nebyl nalezen.</translation>
    </message>
    <message>
        <source>Unrecognized startup data source type: %1</source>
        <translation>Nerozpoznaný typ zdroje startovních dat: %1</translation>
    </message>
    <message>
        <source>Radio: </source>
        <translation>Vysílač: </translation>
    </message>
</context>
<context>
    <name>SimulatorMainWindow</name>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Simulátor Kelvra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Radio Window</source>
        <translation>Okno vysílače</translation>
    </message>
    <message>
        <source>Reload...</source>
        <translation>Znovu načíst...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Reload Lua Scripts</source>
        <translation>Znovu načíst skripty Lua</translation>
    </message>
    <message>
        <source>Reload the Lua environment on the simulated radio.</source>
        <translation>Znovu načíst prostředí Lua v simulovaném vysílači.</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Reload Radio Data</source>
        <translation>Znovu načíst data vysílače</translation>
    </message>
    <message>
        <source>Reload all radio data without restarting the simulator.</source>
        <translation>Znovu načíst všechna data vysílače bez restartu simulátoru.</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>Přiřazení kláves</translation>
    </message>
    <message>
        <source>Show keyboard maping reference.</source>
        <translation>Zobrazit přehled přiřazení kláves.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Joystick Settings</source>
        <translation>Nastavení joysticku</translation>
    </message>
    <message>
        <source>Open joystick configuration settings dialog.</source>
        <translation>Otevřít dialog nastavení joysticku.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>LCD Screenshot</source>
        <translation>Snímek LCD</translation>
    </message>
    <message>
        <source>Save a screenshot of the current simulated LCD screen.</source>
        <translation>Uložit snímek aktuální simulované obrazovky LCD.</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Dock In Main Window</source>
        <translation>Ukotvit v hlavním okně</translation>
    </message>
    <message>
        <source>Show the radio in the main window or as a separate &quot;floating&quot; window.</source>
        <translation>Zobrazit vysílač v hlavním okně nebo jako samostatné „plovoucí“ okno.</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Panel nabídek</translation>
    </message>
    <message>
        <source>Show or hide the top menu bar.</source>
        <translation>Zobrazit nebo skrýt horní panel nabídek.</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Constrain Width</source>
        <translation>Omezit šířku</translation>
    </message>
    <message>
        <source>Set radio widget width to be a fixed size.</source>
        <translation>Nastavit pevnou šířku prvku vysílače.</translation>
    </message>
    <message>
        <source>Constrain Height</source>
        <translation>Omezit výšku</translation>
    </message>
    <message>
        <source>Set radio widget height to be a fixed size.</source>
        <translation>Nastavit pevnou výšku prvku vysílače.</translation>
    </message>
    <message>
        <source>ERROR: Failed to create simulator interface, possibly missing or bad library.</source>
        <translation>CHYBA: rozhraní simulátoru se nepodařilo vytvořit, knihovna možná chybí nebo je vadná.</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Radio Outputs</source>
        <translation>Výstupy vysílače</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation>Simulátor telemetrie</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Trainer Simulator</source>
        <translation>Simulátor trenéra</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Ladicí výstup</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Simulator Controls:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ovládání simulátoru:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key/Mouse&lt;/th&gt;&lt;th&gt;Action&lt;/th&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of each table row (keyTemplate).</comment>
        <translation>&lt;tr&gt;&lt;th&gt;Klávesa/myš&lt;/th&gt;&lt;th&gt;Akce&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of help text table header.</comment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Simulator Help</source>
        <translation>Nápověda simulátoru</translation>
    </message>
</context>
<context>
    <name>SimulatorStartupDialog</name>
    <message>
        <source>Kelvra Simulator - Startup Options</source>
        <translation>Simulátor Kelvra - volby spuštění</translation>
    </message>
    <message>
        <source>Simulator Startup Options:</source>
        <translation>Volby spuštění simulátoru:</translation>
    </message>
    <message>
        <source>Radio Profile:</source>
        <translation>Profil vysílače:</translation>
    </message>
    <message>
        <source>Existing radio profiles are shown here.&lt;br /&gt;
Create or edit profiles using the Plindrake application.</source>
        <translation>Zde jsou zobrazeny existující profily vysílačů.&lt;br /&gt;
Profily vytvoříte nebo upravíte v aplikaci Plindrake.</translation>
    </message>
    <message>
        <source>Radio Type:</source>
        <translation>Typ vysílače:</translation>
    </message>
    <message>
        <source>Existing radio simulators are shown here.&lt;br /&gt;
The radio type specified in the selected profile is used by default.</source>
        <translation>Zde jsou zobrazeny dostupné simulátory vysílačů.&lt;br /&gt;
Ve výchozím stavu se použije typ vysílače zadaný ve vybraném profilu.</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>Zdroj dat:</translation>
    </message>
    <message>
        <source>Select which of the data sources (File/Folder/SD Card) you would like to start the simulator with.</source>
        <translation>Vyberte, se kterým zdrojem dat (soubor/složka/SD karta) chcete simulátor spustit.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>SD Path</source>
        <translation>Cesta SD</translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation>Datový soubor:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use. A new file with a default image will be created if necessary.&lt;br /&gt;
&lt;b&gt;NOTE&lt;/b&gt;: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Soubor obrazu dat vysílače (.bin/.eeprom/.kvr), který se použije. Je-li to nutné, vytvoří se nový soubor s výchozím obrazem.&lt;br /&gt;
&lt;b&gt;POZNÁMKA&lt;/b&gt;: existující data EEPROM nekompatibilní s vybraným typem vysílače mohou být přepsána!</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select data file...</source>
        <translation>Vybrat datový soubor...</translation>
    </message>
    <message>
        <source>Data Folder:</source>
        <translation>Datová složka:</translation>
    </message>
    <message>
        <source>Directory containing RADIO and MODELS folders to use.&lt;br /&gt;
New folder(s) with default radio/model will be created here if necessary.</source>
        <translation>Adresář se složkami RADIO a MODELS, který se použije.&lt;br /&gt;
Je-li to nutné, vytvoří se zde nové složky s výchozím vysílačem/modelem.</translation>
    </message>
    <message>
        <source>Select data folder...</source>
        <translation>Vybrat datovou složku...</translation>
    </message>
    <message>
        <source>SD Image Path:</source>
        <translation>Cesta k obrazu SD:</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use.&lt;br/&gt;
The default is configured in the chosen Radio Profile.</source>
        <translation>Adresář s obrazem SD karty, který se použije.&lt;br/&gt;
Výchozí hodnota je nastavena ve zvoleném profilu vysílače.</translation>
    </message>
    <message>
        <source>Select SD card image folder...</source>
        <translation>Vybrat složku obrazu SD karty...</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Select a data file</source>
        <translation>Vyberte datový soubor</translation>
    </message>
    <message>
        <source>Select Data Directory</source>
        <translation>Vyberte datový adresář</translation>
    </message>
    <message>
        <source>Select SD Card Image Folder</source>
        <translation>Vyberte složku obrazu SD karty</translation>
    </message>
</context>
<context>
    <name>SimulatorWidget</name>
    <message>
        <source>Plindrake Simulator</source>
        <translation>Simulátor Plindrake</translation>
    </message>
    <message>
        <source>Radio Simulator (%1)</source>
        <translation>Simulátor vysílače (%1)</translation>
    </message>
    <message>
        <source>Simulator Startup Error</source>
        <translation>Chyba při spuštění simulátoru</translation>
    </message>
    <message>
        <source>Invalid startup data provided. Plese specify a proper file/path.</source>
        <translation>Zadána neplatná data pro spuštění. Zadejte správný soubor/cestu.</translation>
    </message>
    <message>
        <source>Could not determine startup data source.</source>
        <translation>Nelze určit zdroj dat pro spuštění.</translation>
    </message>
    <message>
        <source>Could not load data, possibly wrong format.</source>
        <translation>Data nelze načíst, formát je možná chybný.</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Chyba načtení dat</translation>
    </message>
    <message>
        <source>Error saving data: could not get data from simulator interface.</source>
        <translation>Chyba při ukládání dat: z rozhraní simulátoru nelze získat data.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while attempting to save radio data to file &apos;%1&apos;.</source>
        <translation>Při pokusu o uložení dat vysílače do souboru „%1“ došlo k neočekávané chybě.</translation>
    </message>
    <message>
        <source>Data Save Error</source>
        <translation>Chyba uložení dat</translation>
    </message>
    <message>
        <source> - Flight Mode %1 (#%2)</source>
        <translation> - Letový režim %1 (#%2)</translation>
    </message>
    <message>
        <source>Radio firmware error: %1</source>
        <translation>Chyba firmwaru vysílače: %1</translation>
    </message>
</context>
<context>
    <name>SliderWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hodnota (vstup): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Dvojklikem pravým tlačítkem vrátíte na střed.</translation>
    </message>
</context>
<context>
    <name>SplashLibraryDialog</name>
    <message>
        <source>Splash Library - page %1 of %2</source>
        <translation>Knihovna úvodních obrazovek - strana %1 z %2</translation>
    </message>
</context>
<context>
    <name>StandardPage</name>
    <message>
        <source>Channel %1</source>
        <translation>Kanál %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Soubor %1 nelze najít!</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a radio-data file of any known format</source>
        <translation>%1 není datový soubor vysílače v žádném známém formátu</translation>
    </message>
    <message>
        <source>Cannot load %1:
%2</source>
        <translation>%1 nelze načíst:
%2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 nelze zapsat</translation>
    </message>
    <message>
        <source>Cannot write %1: the name has no known suffix (.bin, .hex, .kvr) and is no folder</source>
        <translation>%1 nelze zapsat: název nemá známou příponu (.bin, .hex, .kvr) a není to složka</translation>
    </message>
</context>
<context>
    <name>StoredValueMark</name>
    <message>
        <source>Stored outside the range %1 to %2: kept until edited</source>
        <translation>Uloženo mimo rozsah %1 až %2: ponecháno až do úpravy</translation>
    </message>
</context>
<context>
    <name>StyleEditDialog</name>
    <message>
        <source>Style Sheet Editor</source>
        <translation>Editor stylů</translation>
    </message>
    <message>
        <source>This feature does not validate your changes and assumes you are familiar with CSS syntax for QT.</source>
        <translation>Tato funkce vaše změny neověřuje a předpokládá, že znáte syntaxi CSS pro QT.</translation>
    </message>
    <message>
        <source>&amp;Reset to default</source>
        <translation>O&amp;bnovit výchozí</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cannot retrieve style %1
Error: %2</source>
        <translation>Styl %1 nelze načíst
Chyba: %2</translation>
    </message>
    <message>
        <source>Cannot retrieve default style %1
Error: %2</source>
        <translation>Výchozí styl %1 nelze načíst
Chyba: %2</translation>
    </message>
    <message>
        <source>Cannot update custom style %1
Error: %2</source>
        <translation>Vlastní styl %1 nelze aktualizovat
Chyba: %2</translation>
    </message>
</context>
<context>
    <name>Stylesheet</name>
    <message>
        <source>Style sheet data read from &apos;%1&apos;</source>
        <translation>Data stylu načtena z „%1“</translation>
    </message>
    <message>
        <source>Style sheet data unable to be read from &apos;%1&apos;</source>
        <translation>Data stylu nelze načíst z „%1“</translation>
    </message>
    <message>
        <source>Cannot create folder &apos;%1&apos;</source>
        <translation>Složku „%1“ nelze vytvořit</translation>
    </message>
    <message>
        <source>Cannot open file for writing &apos;%1&apos;: Error: %2</source>
        <translation>Soubor „%1“ nelze otevřít pro zápis: Chyba: %2</translation>
    </message>
    <message>
        <source>Style sheet written to &apos;%1&apos;</source>
        <translation>Styl zapsán do „%1“</translation>
    </message>
    <message>
        <source>Cannot write to file &apos;%1&apos;: Error: %2</source>
        <translation>Do souboru „%1“ nelze zapisovat: Chyba: %2</translation>
    </message>
    <message>
        <source>Cannot flush buffer for file &apos;%1&apos;: Error: %2</source>
        <translation>Vyrovnávací paměť souboru „%1“ nelze vyprázdnit: Chyba: %2</translation>
    </message>
    <message>
        <source>Custom style sheet deleted: &apos;%1&apos;</source>
        <translation>Vlastní styl smazán: „%1“</translation>
    </message>
    <message>
        <source>Unable to delete custom style sheet: &apos;%1&apos;</source>
        <translation>Vlastní styl nelze smazat: „%1“</translation>
    </message>
</context>
<context>
    <name>SyncProcess</name>
    <message>
        <source>New: &lt;b&gt;%1&lt;/b&gt;; Updated: &lt;b&gt;%2&lt;/b&gt;; Skipped: &lt;b&gt;%3&lt;/b&gt;; Errors: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</source>
        <translation>Nové: &lt;b&gt;%1&lt;/b&gt;; aktualizované: &lt;b&gt;%2&lt;/b&gt;; přeskočené: &lt;b&gt;%3&lt;/b&gt;; chyby: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</translation>
    </message>
    <message>
        <source>[TEST RUN] </source>
        <translation>[ZKUŠEBNÍ BĚH] </translation>
    </message>
    <message>
        <source>Gathering file information...</source>
        <translation>Shromažďují se informace o souborech...</translation>
    </message>
    <message>
        <source>Synchronization failed, nothing found to copy.</source>
        <translation>Synchronizace selhala, nebylo nalezeno nic ke kopírování.</translation>
    </message>
    <message>
        <source>Synchronization failed: the folders %1 and %2 lie one inside the other.</source>
        <translation>Synchronizace selhala: složky %1 a %2 leží jedna uvnitř druhé.</translation>
    </message>
    <message>
        <source>Synchronization finished. </source>
        <translation>Synchronizace dokončena. </translation>
    </message>
    <message>
        <source>Synchronizing %1 -&amp;gt; %2: %3</source>
        <translation>Synchronizace %1 -&amp;gt; %2: %3</translation>
    </message>
    <message>
        <source>Starting synchronization: %1 -&amp;gt; %2&lt;br&gt;</source>
        <translation>Zahájení synchronizace: %1 -&amp;gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Too many errors, giving up.&lt;b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Příliš mnoho chyb, končím.&lt;b&gt;</translation>
    </message>
    <message>
        <source>Finished synchronizing %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</source>
        <translation>Dokončena synchronizace %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</translation>
    </message>
    <message>
        <source>Creating directory: %1</source>
        <translation>Vytváří se adresář: %1</translation>
    </message>
    <message>
        <source>Could not create directory: %1</source>
        <translation>Adresář nelze vytvořit: %1</translation>
    </message>
    <message>
        <source>Could not read directory &apos;%1&apos;: %2</source>
        <translation>Adresář „%1“ nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Could not open source file &apos;%1&apos;: %2</source>
        <translation>Zdrojový soubor „%1“ nelze otevřít: %2</translation>
    </message>
    <message>
        <source>Could not open destination file &apos;%1&apos;: %2</source>
        <translation>Cílový soubor „%1“ nelze otevřít: %2</translation>
    </message>
    <message>
        <source>Replacing destination file: %1</source>
        <translation>Nahrazuje se cílový soubor: %1</translation>
    </message>
    <message>
        <source>Creating destination file: %1</source>
        <translation>Vytváří se cílový soubor: %1</translation>
    </message>
    <message>
        <source>Copy failed: &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>Kopírování selhalo: „%1“ do „%2“: %3</translation>
    </message>
    <message>
        <source>Could not delete destination file &apos;%1&apos;: %2</source>
        <translation>Cílový soubor „%1“ nelze smazat: %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads outside %2</source>
        <translation>Přeskočeno %1: vede mimo %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads back into a folder already synchronized</source>
        <translation>Přeskočeno %1: vede zpět do již synchronizované složky</translation>
    </message>
    <message>
        <source>Synchronization failed: %1 is no longer there. </source>
        <translation>Synchronizace selhala: %1 už neexistuje. </translation>
    </message>
    <message>
        <source>Synchronization ended with errors. </source>
        <translation>Synchronizace skončila s chybami. </translation>
    </message>
    <message>
        <source>The folder %1 is no longer there: synchronization stopped.</source>
        <translation>Složka %1 už neexistuje: synchronizace zastavena.</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link</source>
        <translation>Přeskočeno %1: je to odkaz</translation>
    </message>
    <message>
        <source>Synchronization cancelled. </source>
        <translation>Synchronizace zrušena. </translation>
    </message>
</context>
<context>
    <name>TailPage</name>
    <message>
        <source>Rudder Channel:</source>
        <translation>Kanál směrovky:</translation>
    </message>
    <message>
        <source>Elevator Channel:</source>
        <translation>Kanál výškovky:</translation>
    </message>
    <message>
        <source>Only one channel still available!&lt;br&gt;You probably should configure your model without using the wizard.</source>
        <translation>K dispozici zbývá jen jeden kanál!&lt;br&gt;Model byste asi měli nastavit bez průvodce.</translation>
    </message>
</context>
<context>
    <name>TailSelectionPage</name>
    <message>
        <source>Tail Type:</source>
        <translation>Typ ocasních ploch:</translation>
    </message>
    <message>
        <source>Elevator and Rudder</source>
        <translation>Výškovka a směrovka</translation>
    </message>
    <message>
        <source>Only Elevator</source>
        <translation>Jen výškovka</translation>
    </message>
    <message>
        <source>V-tail</source>
        <translation>V-ocas</translation>
    </message>
</context>
<context>
    <name>TelemetryAnalog</name>
    <message>
        <source>Range</source>
        <translation>Rozsah</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Volts (V)</source>
        <translation>Volty (V)</translation>
    </message>
    <message>
        <source>Amps (A)</source>
        <translation>Ampéry (A)</translation>
    </message>
    <message>
        <source>Speed (m/s or ft/s)</source>
        <translation>Rychlost (m/s nebo ft/s)</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Surová (-)</translation>
    </message>
    <message>
        <source>Speed (km/h or miles/h)</source>
        <translation>Rychlost (km/h nebo míle/h)</translation>
    </message>
    <message>
        <source>Meters (m or ft)</source>
        <translation>Metry (m nebo ft)</translation>
    </message>
    <message>
        <source>Temp (°)</source>
        <translation>Tepl. (°)</translation>
    </message>
    <message>
        <source>Fuel (%)</source>
        <translation>Palivo (%)</translation>
    </message>
    <message>
        <source>mAmps (mA)</source>
        <translation>Miliampéry (mA)</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Max. hodnota</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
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
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranžová</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
</context>
<context>
    <name>TelemetryCustomScreen</name>
    <message>
        <source>Custom Screen Type</source>
        <translation>Typ vlastní obrazovky</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Budík</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Čísla</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Pruhy</translation>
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
        <translation>Obrazovka telemetrie %1</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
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
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranžová</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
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
        <translation>Vypnout zvuková varování telemetrie</translation>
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
        <translation>Výškoměr</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Zdroj varia</translation>
    </message>
    <message>
        <source>Vario limits</source>
        <translation>Limity varia</translation>
    </message>
    <message>
        <source>Sink Max</source>
        <translation>Max. klesání</translation>
    </message>
    <message>
        <source>Sink Min</source>
        <translation>Min. klesání</translation>
    </message>
    <message>
        <source>Climb Min</source>
        <translation>Min. stoupání</translation>
    </message>
    <message>
        <source>Climb Max</source>
        <translation>Max. stoupání</translation>
    </message>
    <message>
        <source>Center Silent</source>
        <translation>Ticho ve středu</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Horní lišta</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Zdroj napětí</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Zdroj výšky</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Různé</translation>
    </message>
    <message>
        <source>Serial Protocol</source>
        <translation>Sériový protokol</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation>FrSky Sensor Hub</translation>
    </message>
    <message>
        <source>FAS Offset</source>
        <translation>Posun FAS</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>Počítadlo mAh</translation>
    </message>
    <message>
        <source> mAh</source>
        <translation> mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>Trvalé mAh</translation>
    </message>
    <message>
        <source>Volt source</source>
        <translation>Zdroj napětí</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Zdroj proudu</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Listy</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Senzory</translation>
    </message>
    <message>
        <source>Disable multi sensor handling</source>
        <translation>Vypnout zpracování více senzorů</translation>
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
        <translation>Nízký alarm</translation>
    </message>
    <message>
        <source>Critical Alarm</source>
        <translation>Kritický alarm</translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation>Winged Shadow How High</translation>
    </message>
    <message>
        <source>Winged Shadow How High (not supported)</source>
        <translation>Winged Shadow How High (nepodporováno)</translation>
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
        <translation>Články</translation>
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
        <translation>Nejnižší</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Článek %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Nejvyšší</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Vypočtený</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Instance</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Průměr</translation>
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
        <translation>Násobení</translation>
    </message>
    <message>
        <source>Totalize</source>
        <translation>Sčítat</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Článek</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Spotřeba</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message>
        <source>Cells Sensor :</source>
        <translation>Senzor článků :</translation>
    </message>
    <message>
        <source>GPS Sensor :</source>
        <translation>Senzor GPS :</translation>
    </message>
    <message>
        <source>Alt. Sensor :</source>
        <translation>Senzor výšky :</translation>
    </message>
    <message>
        <source>Sensor :</source>
        <translation>Senzor :</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Surová (-)</translation>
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
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Poměr</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Listy</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Násobitel</translation>
    </message>
    <message>
        <source>Auto Offset</source>
        <translation>Automatický posun</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Trvalý</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Jen kladné</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokoly</translation>
    </message>
</context>
<context>
    <name>TelemetrySimulator</name>
    <message>
        <source>Log File</source>
        <translation>Soubor protokolu</translation>
    </message>
    <message>
        <source>LOG Files (*.csv)</source>
        <translation>Soubory protokolů (*.csv)</translation>
    </message>
    <message>
        <source>ERROR - invalid file</source>
        <translation>CHYBA - neplatný soubor</translation>
    </message>
    <message>
        <source>RxBt</source>
        <translation>RxBt</translation>
    </message>
    <message>
        <source>V / ratio</source>
        <translation>V / poměr</translation>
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
        <translation>Množství paliva</translation>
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
        <translation>Výš</translation>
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
        <translation>Volty</translation>
    </message>
    <message>
        <source>Curr</source>
        <translation>Curr</translation>
    </message>
    <message>
        <source>Amps</source>
        <translation>Ampéry</translation>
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
        <translation>Stupně</translation>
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
        <translation>Šířka,délka
(des. stupně)</translation>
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
        <translation>Simulátor telemetrie</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simulovat</translation>
    </message>
    <message>
        <source>When enabled, sends any non-blank values as simulated telemetry data.</source>
        <translation>Je-li zapnuto, odesílá všechny neprázdné hodnoty jako simulovaná data telemetrie.</translation>
    </message>
    <message>
        <source>Replay SD Log File</source>
        <translation>Přehrát protokol z SD</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>No Log File Currently Loaded</source>
        <translation>Není načten žádný soubor protokolu</translation>
    </message>
    <message>
        <source>Replay rate</source>
        <translation>Rychlost přehrávání</translation>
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
        <translation>Řádek # 
Časové razítko</translation>
    </message>
</context>
<context>
    <name>ThrottlePage</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>&lt;br&gt;Throttle Channel:</source>
        <translation>&lt;br&gt;Kanál plynu:</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Countdown</source>
        <translation>Odpočet</translation>
    </message>
    <message>
        <source>Minute Call</source>
        <translation>Hlášení minut</translation>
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
        <translation>Časovač %1</translation>
    </message>
</context>
<context>
    <name>TimerEdit</name>
    <message>
        <source>Use mouse scroll or UP/DOWN arrow keys to change time in small steps.
CTRL + scroll or PAGE UP/DOWN keys to change time in larger steps.</source>
        <translation>Kolečkem myši nebo šipkami NAHORU/DOLŮ měníte čas po malých krocích.
CTRL + kolečko nebo klávesy PAGE UP/DOWN mění čas po větších krocích.</translation>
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
        <translation>Tichý</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Pípání</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Hlas</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibrace</translation>
    </message>
    <message>
        <source>Not persistent</source>
        <translation>Netrvalý</translation>
    </message>
    <message>
        <source>Persistent (flight)</source>
        <translation>Trvalý (let)</translation>
    </message>
    <message>
        <source>Persistent (manual reset)</source>
        <translation>Trvalý (ruční vynulování)</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Váha</translation>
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
        <translation>Vyp</translation>
    </message>
    <message>
        <source>+= (Sum)</source>
        <translation>+= (součet)</translation>
    </message>
    <message>
        <source>:= (Replace)</source>
        <translation>:= (nahradit)</translation>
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
        <translation>Simulátor trenéra</translation>
    </message>
</context>
<context>
    <name>TransferForms</name>
    <message>
        <source>Load...</source>
        <translation>Načíst...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Write to TX</source>
        <translation>Zapsat do vysílače</translation>
    </message>
    <message>
        <source>No backup can be made: no backup folder is set in the settings. Untick the box to write without a backup.</source>
        <translation>Zálohu nelze vytvořit: v nastavení není nastavena složka záloh. Chcete-li zapisovat bez zálohy, zrušte zaškrtnutí políčka.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 does not exist. Untick the box to write without a backup.</source>
        <translation>Zálohu nelze vytvořit: složka záloh %1 neexistuje. Chcete-li zapisovat bez zálohy, zrušte zaškrtnutí políčka.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 cannot be written to. Untick the box to write without a backup.</source>
        <translation>Zálohu nelze vytvořit: do složky záloh %1 nelze zapisovat. Chcete-li zapisovat bez zálohy, zrušte zaškrtnutí políčka.</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modely</translation>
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
        <translation>leží za nepoužitým řádkem, vysílač ho nikdy nečetl: řádek odstraněn</translation>
    </message>
</context>
<context>
    <name>VTailPage</name>
    <message>
        <source>First Tail Channel:</source>
        <translation>První kanál ocasních ploch:</translation>
    </message>
    <message>
        <source>Second Tail Channel:</source>
        <translation>Druhý kanál ocasních ploch:</translation>
    </message>
</context>
<context>
    <name>VariantLayout</name>
    <message>
        <source>global variables of the flight modes</source>
        <translation>globální proměnné letových režimů</translation>
    </message>
    <message>
        <source>telemetry (screens, bars, vario, alarms)</source>
        <translation>telemetrie (obrazovky, pruhy, vario, alarmy)</translation>
    </message>
    <message>
        <source>MAVLink settings</source>
        <translation>nastavení MAVLink</translation>
    </message>
    <message>
        <source>cannot be kept by this firmware&apos;s options and is left out</source>
        <translation>volby tohoto firmware to nedovolují zachovat: vynecháno</translation>
    </message>
    <message>
        <source>is added with its default values</source>
        <translation>přidáno s výchozími hodnotami</translation>
    </message>
</context>
<context>
    <name>VirtualJoystickWidget</name>
    <message>
        <source>Hld X</source>
        <translation>Drž X</translation>
    </message>
    <message>
        <source>Hold Horizontal stick position.</source>
        <translation>Držet vodorovnou polohu páky.</translation>
    </message>
    <message>
        <source>Hld Y</source>
        <translation>Drž Y</translation>
    </message>
    <message>
        <source>Hold Vertical stick position.</source>
        <translation>Držet svislou polohu páky.</translation>
    </message>
    <message>
        <source>Fix X</source>
        <translation>Fix X</translation>
    </message>
    <message>
        <source>Prevent Horizontal movement of stick.</source>
        <translation>Zabránit vodorovnému pohybu páky.</translation>
    </message>
    <message>
        <source>Fix Y</source>
        <translation>Fix Y</translation>
    </message>
    <message>
        <source>Prevent Vertical movement of stick.</source>
        <translation>Zabránit svislému pohybu páky.</translation>
    </message>
</context>
<context>
    <name>WingtypeSelectionPage</name>
    <message>
        <source>Standard Wing</source>
        <translation>Standardní křídlo</translation>
    </message>
    <message>
        <source>Flying Wing / Deltawing</source>
        <translation>Létající křídlo / delta</translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Model Wizard</source>
        <translation>Průvodce modelem</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>Typ modelu</translation>
    </message>
    <message>
        <source>Enter model name and model type.</source>
        <translation>Zadejte název a typ modelu.</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Plyn</translation>
    </message>
    <message>
        <source>Has your model got a motor or an engine?</source>
        <translation>Má váš model motor?</translation>
    </message>
    <message>
        <source>Wing Type</source>
        <translation>Typ křídla</translation>
    </message>
    <message>
        <source>Is your model a flying wing/deltawing or has it a standard wing configuration?</source>
        <translation>Je váš model létající křídlo/delta, nebo má standardní uspořádání křídla?</translation>
    </message>
    <message>
        <source>Ailerons</source>
        <translation>Křidélka</translation>
    </message>
    <message>
        <source>Has your model got ailerons?</source>
        <translation>Má váš model křidélka?</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Klapky</translation>
    </message>
    <message>
        <source>Has your model got flaps?</source>
        <translation>Má váš model klapky?</translation>
    </message>
    <message>
        <source>Airbrakes</source>
        <translation>Brzdicí klapky</translation>
    </message>
    <message>
        <source>Has your model got airbrakes?</source>
        <translation>Má váš model brzdicí klapky?</translation>
    </message>
    <message>
        <source>Flying-wing / Delta-wing</source>
        <translation>Létající křídlo / delta</translation>
    </message>
    <message>
        <source>Select the elevons channels</source>
        <translation>Vyberte kanály elevonů</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Směrovka</translation>
    </message>
    <message>
        <source>Does your model have a rudder?</source>
        <translation>Má váš model směrovku?</translation>
    </message>
    <message>
        <source>Tail Type</source>
        <translation>Typ ocasních ploch</translation>
    </message>
    <message>
        <source>Select which type of tail your model is equiped with.</source>
        <translation>Vyberte, jakým typem ocasních ploch je váš model vybaven.</translation>
    </message>
    <message>
        <source>Tail</source>
        <translation>Ocasní plochy</translation>
    </message>
    <message>
        <source>Select channels for tail control.</source>
        <translation>Vyberte kanály pro ovládání ocasních ploch.</translation>
    </message>
    <message>
        <source>V-Tail</source>
        <translation>V-ocas</translation>
    </message>
    <message>
        <source>Select elevator channel.</source>
        <translation>Vyberte kanál výškovky.</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Cyklika</translation>
    </message>
    <message>
        <source>Which type of swash control is installed in your helicopter?</source>
        <translation>Jaký typ ovládání cykliky je ve vašem vrtulníku?</translation>
    </message>
    <message>
        <source>Tail Gyro</source>
        <translation>Gyro ocasu</translation>
    </message>
    <message>
        <source>Has your helicopter got an adjustable gyro for the tail?</source>
        <translation>Má váš vrtulník nastavitelné gyro ocasního rotoru?</translation>
    </message>
    <message>
        <source>Rotor Type</source>
        <translation>Typ rotoru</translation>
    </message>
    <message>
        <source>Has your helicopter got a flybar?</source>
        <translation>Má váš vrtulník flybar?</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Vrtulník</translation>
    </message>
    <message>
        <source>Select the controls for your helicopter</source>
        <translation>Vyberte ovládání pro váš vrtulník</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multikoptéra</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor</source>
        <translation>Vyberte řídicí kanály pro vaši multikoptéru</translation>
    </message>
    <message>
        <source>Model Options</source>
        <translation>Volby modelu</translation>
    </message>
    <message>
        <source>Select additional options</source>
        <translation>Vyberte další volby</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Uložit změny</translation>
    </message>
    <message>
        <source>Manually check the direction of each control surface and reverse any channels that make controls move in the wrong direction. Remove the propeller/propellers before you try to control your model for the first time.&lt;br&gt;Please note that continuing removes all old model settings!</source>
        <translation>Ručně zkontrolujte směr pohybu každé řídicí plochy a obraťte kanály, které pohybují plochami nesprávným směrem. Než se poprvé pokusíte model ovládat, sundejte vrtuli/vrtule.&lt;br&gt;Upozornění: pokračováním se odstraní všechna stará nastavení modelu!</translation>
    </message>
    <message>
        <source>Enter a name for your model and select model type.</source>
        <translation>Zadejte název modelu a vyberte typ modelu.</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your ESC or throttle servo.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3</source>
        <translation>Vyberte kanál přijímače, ke kterému je připojen regulátor nebo servo plynu.&lt;br&gt;&lt;br&gt;Plyn - Spektrum: CH1, Futaba: CH3</translation>
    </message>
    <message>
        <source>Most aircraft have a main wing and a tail with control surfaces. Flying wings and delta winged aircraft only have a single wing. The main control surface on a standard wing controls the roll of the aircraft. This surface is called an aileron.&lt;br&gt;The control surface of a delta wing controls both roll and pitch. This surface is called an elevon. </source>
        <translation>Většina letadel má hlavní křídlo a ocasní plochy s řídicími plochami. Létající křídla a delty mají jen jedno křídlo. Hlavní řídicí plocha standardního křídla ovládá klonění letadla. Tato plocha se nazývá křidélko.&lt;br&gt;Řídicí plocha delta křídla ovládá klonění i klopení. Tato plocha se nazývá elevon. </translation>
    </message>
    <message>
        <source>Models use one or two channels to control the ailerons.&lt;br&gt;A so called Y-cable can be used to connect a single receiver channel to two separate aileron servos. If your servos are connected by a Y-cable you should select the single-servo option.&lt;br&gt;&lt;br&gt;Aileron - Spektrum: CH2, Futaba: CH1</source>
        <translation>Modely ovládají křidélka jedním nebo dvěma kanály.&lt;br&gt;Tzv. Y-kabel umožňuje připojit jeden kanál přijímače ke dvěma samostatným servům křidélek. Jsou-li vaše serva připojena Y-kabelem, zvolte možnost s jedním servem.&lt;br&gt;&lt;br&gt;Křidélka - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>This wizard assumes that your flaps are controlled by a switch. If your flaps are controlled by a potentiometer you can change that manually later.</source>
        <translation>Průvodce předpokládá, že klapky ovládá přepínač. Ovládá-li je potenciometr, můžete to později změnit ručně.</translation>
    </message>
    <message>
        <source>Air brakes are used to reduce the speed of advanced sail planes.&lt;br&gt;They are very uncommon on other types of planes.</source>
        <translation>Brzdicí klapky slouží ke snížení rychlosti pokročilých větroňů.&lt;br&gt;U jiných typů letadel jsou velmi neobvyklé.</translation>
    </message>
    <message>
        <source>Models use two channels to control the elevons.&lt;br&gt;Select these two channels</source>
        <translation>Modely ovládají elevony dvěma kanály.&lt;br&gt;Vyberte tyto dva kanály</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your rudder.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4</source>
        <translation>Vyberte kanál přijímače, ke kterému je připojena směrovka.&lt;br&gt;&lt;br&gt;Směrovka - Spektrum: CH4, Futaba: CH4</translation>
    </message>
    <message>
        <source>Select the tail type of your plane.</source>
        <translation>Vyberte typ ocasních ploch vašeho letadla.</translation>
    </message>
    <message>
        <source>Select the Rudder and Elevator channels.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Vyberte kanály směrovky a výškovky.&lt;br&gt;&lt;br&gt;Směrovka - Spektrum: CH4, Futaba: CH4&lt;br&gt;Výškovka - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>Select the Elevator channel.&lt;br&gt;&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Vyberte kanál výškovky.&lt;br&gt;&lt;br&gt;Výškovka - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>TBD.</source>
        <translation>Bude doplněno.</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3&lt;br&gt;Yaw - Spektrum: CH4, Futaba: CH4&lt;br&gt;Pitch - Spektrum: CH3, Futaba: CH2&lt;br&gt;Roll - Spektrum: CH2, Futaba: CH1</source>
        <translation>Vyberte řídicí kanály pro vaši multikoptéru.&lt;br&gt;&lt;br&gt;Plyn - Spektrum: CH1, Futaba: CH3&lt;br&gt;Bočení (yaw) - Spektrum: CH4, Futaba: CH4&lt;br&gt;Klopení (pitch) - Spektrum: CH3, Futaba: CH2&lt;br&gt;Klonění (roll) - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>There is no help available for the current page.</source>
        <translation>Pro aktuální stránku není k dispozici žádná nápověda.</translation>
    </message>
    <message>
        <source>Model Wizard Help</source>
        <translation>Nápověda průvodce modelem</translation>
    </message>
</context>
<context>
    <name>WizardPrinter</name>
    <message>
        <source>Plane</source>
        <translation>Letadlo</translation>
    </message>
    <message>
        <source>Multicopter</source>
        <translation>Multikoptéra</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Vrtulník</translation>
    </message>
    <message>
        <source>Model Name: </source>
        <translation>Název modelu: </translation>
    </message>
    <message>
        <source>Model Type: </source>
        <translation>Typ modelu: </translation>
    </message>
    <message>
        <source>Options: </source>
        <translation>Volby: </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Kanál %1: </translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The archive is not open</source>
        <translation>Archiv není otevřen</translation>
    </message>
    <message>
        <source>The archive holds no entry %1</source>
        <translation>Archiv neobsahuje položku %1</translation>
    </message>
    <message>
        <source>Entry %1 declares %2 bytes, at most %3 are allowed</source>
        <translation>Položka %1 deklaruje %2 bajtů, povoleno je nejvýše %3</translation>
    </message>
    <message>
        <source>Entry %1 is damaged</source>
        <translation>Položka %1 je poškozená</translation>
    </message>
    <message>
        <source>The archive is not being written</source>
        <translation>Do archivu se nezapisuje</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Cannot read the archive back</source>
        <translation>Archiv nelze zpětně přečíst</translation>
    </message>
</context>
<context>
    <name>burnConfigDialog</name>
    <message>
        <source>DFU-UTIL Configuration</source>
        <translation>Konfigurace DFU-UTIL</translation>
    </message>
    <message>
        <source>SAM-BA Configuration</source>
        <translation>Konfigurace SAM-BA</translation>
    </message>
    <message>
        <source>AVRDUDE Configuration</source>
        <translation>Konfigurace AVRDUDE</translation>
    </message>
    <message>
        <source>Programmer Configuration</source>
        <translation>Konfigurace programátoru</translation>
    </message>
    <message>
        <source>AVRDUDE Location</source>
        <translation>Umístění AVRDUDE</translation>
    </message>
    <message>
        <source>Location of AVRDUDE executable</source>
        <translation>Umístění spustitelného souboru AVRDUDE</translation>
    </message>
    <message>
        <source>The location of the AVRDUDE executable.</source>
        <translation>Umístění spustitelného souboru AVRDUDE.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>Use this button to browse and look for the AVRDUDE executable file.</source>
        <translation>Tímto tlačítkem vyhledáte spustitelný soubor AVRDUDE.</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programátor</translation>
    </message>
    <message>
        <source>Programmer used for communicating with the controller.
Please consult the programmer&apos;s documentation and the AVRDUDE documentation to select the appropriate programmer.</source>
        <translation>Programátor použitý ke komunikaci s řadičem.
Vhodný programátor vyberte podle dokumentace programátoru a dokumentace AVRDUDE.</translation>
    </message>
    <message>
        <source>List Available</source>
        <translation>Vypsat dostupné</translation>
    </message>
    <message>
        <source>List all available programmers.</source>
        <translation>Vypsat všechny dostupné programátory.</translation>
    </message>
    <message>
        <source>CPU of your TX</source>
        <translation>CPU vašeho vysílače</translation>
    </message>
    <message>
        <source>CPU present on your 9x radio
Should be m64 for stock radios
m2560 for v4.1 boards</source>
        <translation>CPU ve vašem vysílači 9x
U původních vysílačů má být m64
m2560 pro desky v4.1</translation>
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
        <translation>Komunikační port k programátoru.
</translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation>Další argumenty</translation>
    </message>
    <message>
        <source>Extra arguments that will be passed to AVRDUDE on every call</source>
        <translation>Další argumenty, které se předají AVRDUDE při každém volání</translation>
    </message>
    <message>
        <source>Extra arguments used in AVRDUDE.
This can be used for providing extra information to AVRDUDE.

Please only use this if you know what you are doing.  There are no error checks and you could cripple your controller.</source>
        <translation>Další argumenty pro AVRDUDE.
Lze jimi AVRDUDE předat další informace.

Používejte to jen tehdy, když víte, co děláte.  Neprovádí se žádné kontroly chyb a mohli byste řadič poškodit.</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Zobrazit nápovědu</translation>
    </message>
    <message>
        <source>Show AVRDUDE help</source>
        <translation>Zobrazit nápovědu AVRDUDE</translation>
    </message>
    <message>
        <source>SAM-BA Location</source>
        <translation>Umístění SAM-BA</translation>
    </message>
    <message>
        <source>Location of sam-ba executable</source>
        <translation>Umístění spustitelného souboru sam-ba</translation>
    </message>
    <message>
        <source>ARM MCU</source>
        <translation>ARM MCU</translation>
    </message>
    <message>
        <source>sam-ba serial port</source>
        <translation>Sériový port sam-ba</translation>
    </message>
    <message>
        <source>DFU-Util Location</source>
        <translation>Umístění DFU-Util</translation>
    </message>
    <message>
        <source>Alternate device</source>
        <translation>Alternativní zařízení</translation>
    </message>
    <message>
        <source>Use advanced controls</source>
        <translation>Použít pokročilé ovládání</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Vybrat umístění</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Vypsat dostupné programátory</translation>
    </message>
    <message>
        <source>Avrdude help</source>
        <translation>Nápověda Avrdude</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normally CPU type is automatically selected according to the chosen firmware.&lt;br&gt;If you change the CPU type the resulting eeprom could be inconsistent.</source>
        <translation>&lt;b&gt;&lt;u&gt;VAROVÁNÍ!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Typ CPU se obvykle vybírá automaticky podle zvoleného firmwaru.&lt;br&gt;Změníte-li typ CPU, výsledná eeprom může být nekonzistentní.</translation>
    </message>
    <message>
        <source>Failed: avrdude did not print what was asked for.</source>
        <translation>Nezdařilo se: avrdude nevypsal požadované údaje.</translation>
    </message>
</context>
<context>
    <name>downloadDialog</name>
    <message>
        <source>Downloading: </source>
        <translation>Stahuje se: </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Soubor %1 nelze uložit: %2.</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>server odpověděl %1 %2</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Stahování selhalo: %1.</translation>
    </message>
</context>
<context>
    <name>joystickDialog</name>
    <message>
        <source>Configure Joystick</source>
        <translation>Nastavit joystick</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Pokyny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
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
        <translation>Nepřiřazeno</translation>
    </message>
    <message>
        <source> Stick</source>
        <translation> páka</translation>
    </message>
    <message>
        <source>Knob/Slider %1</source>
        <translation>Knoflík/posuvník %1</translation>
    </message>
    <message>
        <source>No joysticks found</source>
        <translation>Nebyly nalezeny žádné joysticky</translation>
    </message>
    <message>
        <source>Press the Start button to start the stick range calibration procedure.
You may change the channel assignments or inversion at any time.</source>
        <translation>Stiskem tlačítka Start zahájíte kalibraci rozsahu pák.
Přiřazení kanálů nebo inverzi můžete kdykoli změnit.</translation>
    </message>
    <message>
        <source>Move sticks and pots in every direction making full movement
Press Next when finished</source>
        <translation>Pohybujte pákami a potenciometry do všech směrů v plném rozsahu
Po dokončení stiskněte Další</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Place sticks and pots in middle position.
Press Next when done</source>
        <translation>Dejte páky a potenciometry do střední polohy.
Pak stiskněte Další</translation>
    </message>
    <message>
        <source>Map joystick channels to controls using comboboxes.
Press Next when done.</source>
        <translation>Přiřaďte kanály joysticku ovladačům pomocí rozbalovacích seznamů.
Pak stiskněte Další.</translation>
    </message>
    <message>
        <source>Check inversion checkbox to if necessary to reverse direction.
Press Next when done.</source>
        <translation>Je-li třeba obrátit směr, zaškrtněte políčko inverze.
Pak stiskněte Další.</translation>
    </message>
    <message>
        <source>Press OK to save configuration
Press Cancel to abort joystick calibration without saving.</source>
        <translation>Stiskem OK uložíte konfiguraci
Stiskem Zrušit ukončíte kalibraci joysticku bez uložení.</translation>
    </message>
</context>
</TS>
