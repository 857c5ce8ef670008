<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>AileronsPage</name>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Kyllä, yhdellä kanavalla ohjattu</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Kyllä, kahdella kanavalla ohjattu</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Aileron Channel:</source>
        <translation>&lt;br&gt;Ensimmäinen siivekekanava:</translation>
    </message>
    <message>
        <source>Second Aileron Channel:</source>
        <translation>Toinen siivekekanava:</translation>
    </message>
</context>
<context>
    <name>AirbrakesPage</name>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Kyllä, yhdellä kanavalla ohjattu</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Kyllä, kahdella kanavalla ohjattu</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Airbrake Channel:</source>
        <translation>&lt;br&gt;Ensimmäinen ilmajarrukanava:</translation>
    </message>
    <message>
        <source>Second Airbrake Channel:</source>
        <translation>Toinen ilmajarrukanava:</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>No joysticks found</source>
        <translation>Peliohjaimia ei löytynyt</translation>
    </message>
    <message>
        <source>Select your snapshot folder</source>
        <translation>Valitse kuvakaappauskansio</translation>
    </message>
    <message>
        <source>Select your library folder</source>
        <translation>Valitse kirjastokansio</translation>
    </message>
    <message>
        <source>Select your Models and Settings backup folder</source>
        <translation>Valitse mallien ja asetusten varmuuskopiokansio</translation>
    </message>
    <message>
        <source>Select a folder for application logs</source>
        <translation>Valitse kansio sovelluksen lokeille</translation>
    </message>
    <message>
        <source>Select Google Earth executable</source>
        <translation>Valitse Google Earth -ohjelmatiedosto</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Muokkaa asetuksia</translation>
    </message>
    <message>
        <source>Radio Profile</source>
        <translation>Radioprofiili</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Sovelluksen asetukset</translation>
    </message>
    <message>
        <source>Simulator Settings</source>
        <translation>Simulaattorin asetukset</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profiilin nimi</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>Radiotyyppi</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Puheen kieli</translation>
    </message>
    <message>
        <source>Set voice language.
May be different from firmware language</source>
        <translation>Aseta puheen kieli.
Voi olla eri kuin laiteohjelmiston kieli</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Valikon kieli</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Käännösasetukset</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Valitse kuva</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Tyhjennä kuva</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Aloituskuva</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Muut asetukset</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>SD Structure path</source>
        <translation>SD-rakenteen polku</translation>
    </message>
    <message>
        <source>The profile specific folder,  if set, will override general Backup folder</source>
        <translation>Profiilikohtainen kansio ohittaa asetettuna yleisen varmuuskopiokansion</translation>
    </message>
    <message>
        <source>If set it will override the application general setting</source>
        <translation>Asetettuna tämä ohittaa sovelluksen yleisen asetuksen</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Varmuuskopiokansio</translation>
    </message>
    <message>
        <source>Enable automatic backup before writing firmware</source>
        <translation>Ota automaattinen varmuuskopio ennen laiteohjelmiston kirjoittamista</translation>
    </message>
    <message>
        <source>if set, will override general backup enable</source>
        <translation>asetettuna ohittaa yleisen varmuuskopioasetuksen</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Yleiset asetukset</translation>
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
        <translation>Tilan valinta:

Tila 1:
  Vasen sauva:  korkeusperäsin, sivuperäsin
  Oikea sauva:  kaasu, siivekkeet

Tila 2:
  Vasen sauva:  kaasu, sivuperäsin
  Oikea sauva:  korkeusperäsin, siivekkeet

Tila 3:
  Vasen sauva:  korkeusperäsin, siivekkeet
  Oikea sauva:  kaasu, sivuperäsin

Tila 4:
  Vasen sauva:  kaasu, siivekkeet
  Oikea sauva:  korkeusperäsin, sivuperäsin

</translation>
    </message>
    <message>
        <source>Default Stick Mode</source>
        <translation>Oletussauvatila</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kanavajärjestys&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Määrittää uuteen malliin luotavien oletusmiksausten järjestyksen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Oletuskanavajärjestys</translation>
    </message>
    <message>
        <source>Append version number to FW file name</source>
        <translation>Lisää versionumero laiteohjelmiston tiedostonimeen</translation>
    </message>
    <message>
        <source>Offer to write FW to Tx after download</source>
        <translation>Tarjoa laiteohjelmiston kirjoittamista lähettimeen latauksen jälkeen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Muista</translation>
    </message>
    <message>
        <source>most recently used files</source>
        <translation>viimeksi käytettyä tiedostoa</translation>
    </message>
    <message>
        <source>Show splash screen when Plindrake starts</source>
        <translation>Näytä aloituskuva Plindraken käynnistyessä</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>Käynnistysasetukset</translation>
    </message>
    <message>
        <source>Automatic check for Kelvra firmware updates</source>
        <translation>Tarkista Kelvra-laiteohjelmiston päivitykset automaattisesti</translation>
    </message>
    <message>
        <source>Automatic check for Plindrake updates</source>
        <translation>Tarkista Plindraken päivitykset automaattisesti</translation>
    </message>
    <message>
        <source>Use model wizard</source>
        <translation>Käytä mallin ohjattua luontia</translation>
    </message>
    <message>
        <source>Open model editor</source>
        <translation>Avaa mallieditori</translation>
    </message>
    <message>
        <source>Just create the model</source>
        <translation>Luo vain malli</translation>
    </message>
    <message>
        <source>Action on New Model</source>
        <translation>Toiminto uudelle mallille</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option  maintains the behaviour from older Kelvra versions where empty model slots are preserved when a model is deleted or moved. &lt;/p&gt;&lt;p&gt;When this option is de-selected, the other models may be re-arranged to fill the gap left by the removed  model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tämä asetus säilyttää vanhempien Kelvra-versioiden toiminnan, jossa tyhjät mallipaikat säilyvät, kun malli poistetaan tai siirretään. &lt;/p&gt;&lt;p&gt;Kun asetus ei ole valittuna, muut mallit voidaan järjestää uudelleen poistetun mallin jättämän aukon täyttämiseksi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic Backup Folder</source>
        <translation>Automaattisen varmuuskopion kansio</translation>
    </message>
    <message>
        <source>Only show user splash images</source>
        <translation>Näytä vain käyttäjän aloituskuvat</translation>
    </message>
    <message>
        <source>Show user and plindrake splash images</source>
        <translation>Näytä käyttäjän ja Plindraken aloituskuvat</translation>
    </message>
    <message>
        <source>Splash Screen Library</source>
        <translation>Aloituskuvakirjasto</translation>
    </message>
    <message>
        <source>User Splash Screens</source>
        <translation>Käyttäjän aloituskuvat</translation>
    </message>
    <message>
        <source>Select Executable</source>
        <translation>Valitse ohjelmatiedosto</translation>
    </message>
    <message>
        <source>Google Earth Executable</source>
        <translation>Google Earth -ohjelmatiedosto</translation>
    </message>
    <message>
        <source>Application (Plindrake/Simulator)</source>
        <translation>Sovellus (Plindrake/simulaattori)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all debugging messages generated by the desktop Plindrake/Simulator applications. An Kelvra developer may request this to help diagnose an issue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tallenna lokiin kaikki Plindrake- ja simulaattorisovellusten tuottamat vianetsintäviestit. Kelvran kehittäjä voi pyytää tätä ongelman selvittämiseksi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Radio Firmware (in Simulator)</source>
        <translation>Radion laiteohjelmisto (simulaattorissa)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all messages generated by the radio firmware when running in Simulator. This is the same information one would also see in the Simulator &lt;span style=&quot; font-style:italic;&quot;&gt;Debug Output&lt;/span&gt; window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tallenna lokiin kaikki radion laiteohjelmiston simulaattorissa tuottamat viestit. Samat tiedot näkyvät myös simulaattorin &lt;span style=&quot; font-style:italic;&quot;&gt;Vianetsintätuloste&lt;/span&gt;-ikkunassa.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Output Logging</source>
        <translation>Vianetsintätulosteen lokitus</translation>
    </message>
    <message>
        <source>Output Logs Folder</source>
        <translation>Lokien kansio</translation>
    </message>
    <message>
        <source>Screenshot capture folder</source>
        <translation>Kuvakaappausten kansio</translation>
    </message>
    <message>
        <source>Only capture to clipboard</source>
        <translation>Kaappaa vain leikepöydälle</translation>
    </message>
    <message>
        <source>Remember simulator switch values</source>
        <translation>Muista simulaattorin kytkinten asennot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranssi</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>Simulator BackLight</source>
        <translation>Simulaattorin taustavalo</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibroi</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Peliohjain</translation>
    </message>
    <message>
        <source>Simulator Volume Gain</source>
        <translation>Simulaattorin äänenvahvistus</translation>
    </message>
    <message>
        <source>EMPTY: No radio settings stored in profile</source>
        <translation>TYHJÄ: Profiiliin ei ole tallennettu radion asetuksia</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings of unknown age</source>
        <translation>SAATAVILLA: Radion asetukset, ikä tuntematon</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings stored %1</source>
        <translation>SAATAVILLA: Radion asetukset tallennettu %1</translation>
    </message>
    <message>
        <source>My Radio</source>
        <translation>Oma radio</translation>
    </message>
    <message>
        <source>Select the folder replicating your SD structure</source>
        <translation>Valitse kansio, joka jäljittelee SD-kortin rakennetta</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Avaa ladattava kuva</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Kuvat (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;You cannot switch Radio Type or change Build Options while there are unsaved file changes. What do you wish to do?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Save All&lt;/i&gt; - Save any open file(s) before saving Settings.&lt;li&gt;&lt;li&gt;&lt;i&gt;Reset&lt;/i&gt; - Revert to the previous Radio Type and Build Options before saving Settings.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Cancel&lt;/i&gt; - Return to the Settings editor dialog.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Radiotyyppiä tai käännösasetuksia ei voi vaihtaa, kun tiedostoissa on tallentamattomia muutoksia. Mitä haluat tehdä?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Tallenna kaikki&lt;/i&gt; - Tallenna avoimet tiedostot ennen asetusten tallentamista.&lt;li&gt;&lt;li&gt;&lt;i&gt;Palauta&lt;/i&gt; - Palaa aiempaan radiotyyppiin ja käännösasetuksiin ennen asetusten tallentamista.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Peruuta&lt;/i&gt; - Palaa asetusten muokkausikkunaan.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Some documents could not be saved and still have unsaved changes. The radio type and build options were not changed.</source>
        <translation>Joitakin asiakirjoja ei voitu tallentaa, ja niissä on yhä tallentamattomia muutoksia. Radiotyyppiä ja käännösasetuksia ei muutettu.</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>Tila 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>Tila 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>Tila 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>Tila 4 (AIL THR ELE RUD)</translation>
    </message>
    <message>
        <source>Use releases (stable)</source>
        <translation>Käytä julkaisuja (vakaa)</translation>
    </message>
    <message>
        <source>Use releases and release candidates (testing)</source>
        <translation>Käytä julkaisuja ja julkaisuehdokkaita (testaus)</translation>
    </message>
    <message>
        <source>Use nightly builds (unstable)</source>
        <translation>Käytä yöllisiä käännöksiä (epävakaa)</translation>
    </message>
    <message>
        <source>Remove empty model slots when deleting models (only applies for radios w/out categories)</source>
        <translation>Poista tyhjät mallipaikat malleja poistettaessa (koskee vain radioita, joissa ei ole luokkia)</translation>
    </message>
</context>
<context>
    <name>BinEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 on kansio, ei tiedosto</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image has at most %3</source>
        <translation>Tiedosto %1 on liian suuri: %2 tavua, EEPROM-kuvassa on enintään %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Tiedostoa %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>EEPROMia ei voi tallentaa</translation>
    </message>
    <message>
        <source>Radios of this kind keep no EEPROM image</source>
        <translation>Tämäntyyppisissä radioissa ei ole EEPROM-kuvaa</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi avata:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Virhe kirjoitettaessa tiedostoa %1:
%2.</translation>
    </message>
    <message>
        <source>Invalid binary EEPROM file %1</source>
        <translation>Virheellinen binäärinen EEPROM-tiedosto %1</translation>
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
        <translation>Vasen vaaka</translation>
    </message>
    <message>
        <source>Left Vertical</source>
        <translation>Vasen pysty</translation>
    </message>
    <message>
        <source>Right Vertical</source>
        <translation>Oikea pysty</translation>
    </message>
    <message>
        <source>Right Horizontal</source>
        <translation>Oikea vaaka</translation>
    </message>
    <message>
        <source>Aux. 1</source>
        <translation>Lisä 1</translation>
    </message>
    <message>
        <source>Aux. 2</source>
        <translation>Lisä 2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>Negative span</source>
        <translation>Negatiivinen alue</translation>
    </message>
    <message>
        <source>Mid value</source>
        <translation>Keskiarvo</translation>
    </message>
    <message>
        <source>Positive span</source>
        <translation>Positiivinen alue</translation>
    </message>
</context>
<context>
    <name>CategorizedStorageFormat</name>
    <message>
        <source>Can&apos;t extract %1</source>
        <translation>Tiedostoa %1 ei voi purkaa</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1</source>
        <translation>Mikään radio ei hyväksy tiedoston %1 radioasetuksia</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1: %2</source>
        <translation>Mikään radio ei hyväksy tiedoston %1 radioasetuksia: %2</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;) does not name a model file; the model was skipped</source>
        <translation>Malliluettelon rivi %1 (&quot;%2&quot;) ei nimeä mallitiedostoa; malli ohitettiin</translation>
    </message>
    <message>
        <source>Error loading models</source>
        <translation>Virhe mallien latauksessa</translation>
    </message>
    <message>
        <source>Error loading models: %1</source>
        <translation>Virhe mallien latauksessa: %1</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Nykyiselle radiolle ei ole radiokuvan rajapintaa</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;): the file name is longer than %3 bytes and was shortened to &quot;%4&quot;; the next save writes the model under that name</source>
        <translation>Malliluettelon rivi %1 (&quot;%2&quot;): tiedostonimi on pidempi kuin %3 tavua ja lyhennettiin muotoon &quot;%4&quot;; seuraava tallennus kirjoittaa mallin sillä nimellä</translation>
    </message>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Radion asetuksia ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Mallia %1 ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>The radio settings in %1 carry the firmware variant word %2 (0x%3), which no firmware for the %4 writes; the models cannot be read with it</source>
        <translation>Tiedoston %1 radioasetuksissa on laiteohjelmiston muunnelmasana %2 (0x%3), jota mikään radion %4 laiteohjelmisto ei kirjoita; malleja ei voi lukea sen kanssa</translation>
    </message>
    <message>
        <source>Model list line %1: model %2 (file %3, &quot;%4&quot;) lies beyond the %5 models of this radio and was skipped</source>
        <translation>Malliluettelon rivi %1: malli %2 (tiedosto %3, &quot;%4&quot;) on tämän radion %5 mallin ulkopuolella, joten malli ohitettiin</translation>
    </message>
    <message>
        <source>model %1 (file %2, &quot;%3&quot;)</source>
        <translation>malli %1 (tiedosto %2, &quot;%3&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>Model list: %n more model(s) from line %1 on lie beyond the %2 models of this radio and were skipped</source>
        <translation>
            <numerusform>Malliluettelo: vielä %n malli riviltä %1 alkaen on tämän radion %2 mallin ulkopuolella, joten se ohitettiin</numerusform>
            <numerusform>Malliluettelo: vielä %n mallia riviltä %1 alkaen on tämän radion %2 mallin ulkopuolella, joten ne ohitettiin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more model(s) from line %1 of the model list</source>
        <translation>
            <numerusform>vielä %n malli malliluettelon riviltä %1 alkaen</numerusform>
            <numerusform>vielä %n mallia malliluettelon riviltä %1 alkaen</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ei luettavissa</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Alitrimmi</translation>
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
        <translation>Suunta</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Käyrä</translation>
    </message>
    <message>
        <source>PPM Center</source>
        <translation>PPM-keskikohta</translation>
    </message>
    <message>
        <source>Linear Subtrim</source>
        <translation>Lineaarinen alitrimmi</translation>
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
        <translation>Ponnahdusvalikko käytettävissä</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Leikk&amp;aa</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
    </message>
</context>
<context>
    <name>ChecklistDialog</name>
    <message>
        <source>Edit Checklist</source>
        <translation>Muokkaa tarkistuslistaa</translation>
    </message>
    <message>
        <source>File: unknown</source>
        <translation>Tiedosto: tuntematon</translation>
    </message>
    <message>
        <source>Please note, the maximum width displayable is radio model limited. Also, renaming the model will break the link to this checklist file.</source>
        <translation>Huomaa, että näytettävä enimmäisleveys riippuu radiomallista. Mallin uudelleennimeäminen katkaisee myös linkin tähän tarkistuslistatiedostoon.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Tuo...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File: none, no SD card folder is set in the radio profile.</source>
        <translation>Tiedosto: ei mitään, radioprofiiliin ei ole asetettu SD-kortin kansiota.</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Tiedosto: </translation>
    </message>
    <message>
        <source>Model Checklist</source>
        <translation>Mallin tarkistuslista</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi avata:
%2.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi lukea:
%2.</translation>
    </message>
    <message>
        <source>Open Checklist</source>
        <translation>Avaa tarkistuslista</translation>
    </message>
    <message>
        <source>Checklist Files (*.txt)</source>
        <translation>Tarkistuslistatiedostot (*.txt)</translation>
    </message>
    <message>
        <source>No SD card folder is set in the radio profile: the checklist cannot be saved.</source>
        <translation>Radioprofiiliin ei ole asetettu SD-kortin kansiota: tarkistuslistaa ei voi tallentaa.</translation>
    </message>
    <message>
        <source>Cannot open file for writing %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi avata kirjoitettavaksi:
%2.</translation>
    </message>
    <message>
        <source>Cannot write to file %1:
%2.</source>
        <translation>Tiedostoon %1 ei voi kirjoittaa:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi kirjoittaa:
%2.</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare Models</source>
        <translation>Vertaa malleja</translation>
    </message>
    <message>
        <source>To compare models, drag and drop them anywhere in this window.</source>
        <translation>Vertaa malleja vetämällä ja pudottamalla ne mihin tahansa tähän ikkunaan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Tyyli</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Tulosta tiedostoon</translation>
    </message>
    <message>
        <source>Click to remove this model.</source>
        <translation>Napsauta poistaaksesi tämän mallin.</translation>
    </message>
    <message>
        <source>Unnamed Model %1</source>
        <translation>Nimetön malli %1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Tulosta asiakirja</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Valitse PDF-tulostiedosto</translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>OK, I understand.</source>
        <translation>Selvä, ymmärrän.</translation>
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
        <translation>ei ole kohderadiossa</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared</source>
        <translation>riippuu kohteesta %1, jonka muunnos tyhjensi</translation>
    </message>
    <message>
        <source>would act otherwise without %1, which the conversion cleared</source>
        <translation>toimisi toisin ilman kohdetta %1, jonka muunnos tyhjensi</translation>
    </message>
    <message>
        <source>line kept with switch OFF</source>
        <translation>rivi säilytetty kytkimellä OFF</translation>
    </message>
    <message>
        <source>function kept with switch OFF</source>
        <translation>toiminto säilytetty kytkimellä OFF</translation>
    </message>
    <message>
        <source>flight mode kept with switch OFF</source>
        <translation>lentotila säilytetty kytkimellä OFF</translation>
    </message>
    <message>
        <source>timer kept, turned off</source>
        <translation>ajastin säilytetty, kytketty pois</translation>
    </message>
    <message>
        <source>logical switch cleared</source>
        <translation>looginen kytkin tyhjennetty</translation>
    </message>
    <message>
        <source>line removed</source>
        <translation>rivi poistettu</translation>
    </message>
    <message>
        <source>function cleared</source>
        <translation>toiminto tyhjennetty</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared in %2 only: function kept, it acts otherwise there</source>
        <translation>riippuu kohteesta %1, jonka muunnos tyhjensi vain malleissa %2: toiminto säilytetty, niissä se toimii toisin</translation>
    </message>
</context>
<context>
    <name>ConversionStoreCheck</name>
    <message>
        <source>stored as</source>
        <translation>tallennettu arvona</translation>
    </message>
    <message>
        <source>cannot be stored, function cleared</source>
        <translation>ei voi tallentaa, toiminto tyhjennetty</translation>
    </message>
    <message>
        <source>CRV</source>
        <translation>CRV</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Käyrä %1</translation>
    </message>
    <message>
        <source>does not fit the radio&apos;s %1 curve points, curve cleared</source>
        <translation>ei mahdu radion %1 käyräpisteeseen, käyrä tyhjennetty</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted model: %1</source>
        <translation>Radio ei pysty lukemaan muunnettua mallia takaisin: %1</translation>
    </message>
    <message>
        <source>cannot be stored, timer cleared</source>
        <translation>ei voi tallentaa, ajastin tyhjennetty</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode cleared</source>
        <translation>ei voi tallentaa, lentotila tyhjennetty</translation>
    </message>
    <message>
        <source>cannot be stored, line removed</source>
        <translation>ei voi tallentaa, rivi poistettu</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>cannot be stored, logical switch cleared</source>
        <translation>ei voi tallentaa, looginen kytkin tyhjennetty</translation>
    </message>
    <message>
        <source>cannot be stored, module turned off</source>
        <translation>ei voi tallentaa, moduuli kytketty pois</translation>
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
        <translation>Radio ei pysty lukemaan muunnettuja radion asetuksia takaisin: %1</translation>
    </message>
    <message>
        <source>cannot be stored: %1</source>
        <translation>ei voi tallentaa: %1</translation>
    </message>
    <message>
        <source>cannot be stored, function kept with switch OFF</source>
        <translation>ei voi tallentaa, toiminto säilytetty kytkimellä OFF</translation>
    </message>
    <message>
        <source>cannot be stored, line kept with switch OFF</source>
        <translation>ei voi tallentaa, rivi säilytetty kytkimellä OFF</translation>
    </message>
    <message>
        <source>cannot be stored, timer kept, turned off</source>
        <translation>ei voi tallentaa, ajastin säilytetty, kytketty pois</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode kept with switch OFF</source>
        <translation>ei voi tallentaa, lentotila säilytetty kytkimellä OFF</translation>
    </message>
</context>
<context>
    <name>CopyProcess</name>
    <message>
        <source>Cannot open %1 (reason: %2)</source>
        <translation>Tiedostoa %1 ei voi avata (syy: %2)</translation>
    </message>
    <message>
        <source>Cannot write %1 (reason: %2)</source>
        <translation>Tiedostoa %1 ei voi kirjoittaa (syy: %2)</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Kirjoitusvirhe</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Kelvra Contributors</source>
        <translation>Kelvran tekijät</translation>
    </message>
    <message>
        <source>Plindrake stands on the shoulders of the desktop companions written for the radio firmwares it descends from; our thanks go to their authors, whose ideas shaped this program.</source>
        <translation>Plindrake seisoo niiden työpöytäsovellusten harteilla, jotka kirjoitettiin sen esikuvina olleille radioiden laiteohjelmistoille; kiitämme niiden tekijöitä, joiden ideat muovasivat tätä ohjelmaa.</translation>
    </message>
    <message>
        <source>Main developers</source>
        <translation>Päätekijät</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Kääntäjät</translation>
    </message>
    <message>
        <source>Companies and projects who have donated to Kelvra</source>
        <translation>Kelvralle lahjoittaneet yritykset ja projektit</translation>
    </message>
    <message>
        <source>People who have donated to Kelvra</source>
        <translation>Kelvralle lahjoittaneet henkilöt</translation>
    </message>
    <message>
        <source>Other contributors</source>
        <translation>Muut avustajat</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>kuukausittain</translation>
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
        <translation>Käyrä</translation>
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
        <translation>Funktio(%1)</translation>
    </message>
    <message>
        <source>Curve(%1)</source>
        <translation>Käyrä(%1)</translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>Curve %1</source>
        <translation>Käyrä %1</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Ponnahdusvalikko käytettävissä</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 pistettä</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineaarinen</translation>
    </message>
    <message>
        <source>Single Expo</source>
        <translation>Yksittäinen expo</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=-f(-x)</source>
        <translation>Symmetrinen f(x)=-f(-x)</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=f(-x)</source>
        <translation>Symmetrinen f(x)=f(-x)</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Käyrän tyyppi</translation>
    </message>
    <message>
        <source>Fixed X</source>
        <translation>Kiinteä X</translation>
    </message>
    <message>
        <source>Custom X</source>
        <translation>Mukautettu X</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Viivat</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Pehmeä</translation>
    </message>
    <message>
        <source>Curve name</source>
        <translation>Käyrän nimi</translation>
    </message>
    <message>
        <source>Curve Creator</source>
        <translation>Käyrän luonti</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Kerroin</translation>
    </message>
    <message>
        <source>Y at X=-100</source>
        <translation>Y kun X=-100</translation>
    </message>
    <message>
        <source>Y at X=0</source>
        <translation>Y kun X=0</translation>
    </message>
    <message>
        <source>Y at X=100</source>
        <translation>Y kun X=100</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Molemmat</translation>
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
        <translation>Puoli</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Pisteen koko</translation>
    </message>
    <message>
        <source>Editing curve %1</source>
        <translation>Muokataan käyrää %1</translation>
    </message>
    <message>
        <source>Not enough free points in EEPROM to store the curve.</source>
        <translation>EEPROMissa ei ole tarpeeksi vapaita pisteitä käyrän tallentamiseen.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Clear all curves</source>
        <translation>Tyhjennä kaikki käyrät</translation>
    </message>
    <message>
        <source>Are you sure you want to reset curve %1?</source>
        <translation>Haluatko varmasti nollata käyrän %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all curves?</source>
        <translation>Haluatko varmasti nollata kaikki käyrät?</translation>
    </message>
</context>
<context>
    <name>CustomFunctionData</name>
    <message>
        <source>Override %1</source>
        <translation>Ohita %1</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Opetus</translation>
    </message>
    <message>
        <source>Trainer RUD</source>
        <translation>Opetus RUD</translation>
    </message>
    <message>
        <source>Trainer ELE</source>
        <translation>Opetus ELE</translation>
    </message>
    <message>
        <source>Trainer THR</source>
        <translation>Opetus THR</translation>
    </message>
    <message>
        <source>Trainer AIL</source>
        <translation>Opetus AIL</translation>
    </message>
    <message>
        <source>Instant Trim</source>
        <translation>Pikatrimmi</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Toista ääni</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Värinä</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Set Timer %1</source>
        <translation>Aseta ajastin %1</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>Vario</translation>
    </message>
    <message>
        <source>Play Track</source>
        <translation>Toista raita</translation>
    </message>
    <message>
        <source>Play Both</source>
        <translation>Toista molemmat</translation>
    </message>
    <message>
        <source>Play Value</source>
        <translation>Toista arvo</translation>
    </message>
    <message>
        <source>Play Script</source>
        <translation>Suorita skripti</translation>
    </message>
    <message>
        <source>SD Logs</source>
        <translation>SD-lokit</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Äänenvoimakkuus</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Taustavalo</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Kuvakaappaus</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Taustamusiikki</translation>
    </message>
    <message>
        <source>Background Music Pause</source>
        <translation>Taustamusiikin tauko</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>Säädä %1</translation>
    </message>
    <message>
        <source>SetFailsafe Int. Module</source>
        <translation>Aseta vikaturva, sis. moduuli</translation>
    </message>
    <message>
        <source>SetFailsafe Ext. Module</source>
        <translation>Aseta vikaturva, ulk. moduuli</translation>
    </message>
    <message>
        <source>RangeCheck Int. Module</source>
        <translation>Kantaman testi, sis. moduuli</translation>
    </message>
    <message>
        <source>RangeCheck Ext. Module</source>
        <translation>Kantaman testi, ulk. moduuli</translation>
    </message>
    <message>
        <source>Bind Int. Module</source>
        <translation>Paritus, sis. moduuli</translation>
    </message>
    <message>
        <source>Bind Ext. Module</source>
        <translation>Paritus, ulk. moduuli</translation>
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
        <translation>Ajastin1</translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation>Ajastin2</translation>
    </message>
    <message>
        <source>Timer3</source>
        <translation>Ajastin3</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Rotary Encoder</source>
        <translation>Kiertokooderi</translation>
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
        <translation>&lt;font color=red&gt;&lt;b&gt;Ristiriitainen parametri&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Arvo </translation>
    </message>
    <message>
        <source>Increment: %1%2</source>
        <translation>Lisäys: %1%2</translation>
    </message>
    <message>
        <source>played once, not during startup</source>
        <translation>toistetaan kerran, ei käynnistyksen aikana</translation>
    </message>
    <message>
        <source>repeat(%1s)</source>
        <translation>toisto(%1s)</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>POIS KÄYTÖSTÄ</translation>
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
        <translation>Kytkin</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrit</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Käytössä</translation>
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
        <translation>PÄÄLLÄ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>GVAR</source>
        <translation>GVAR</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Lisäys</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Unable to find or open sound file:
%1</source>
        <translation>Äänitiedostoa ei löydy tai sitä ei voi avata:
%1</translation>
    </message>
    <message>
        <source>Error occurred while trying to play sound, possibly the file is already opened. (Err: %1 [%2])</source>
        <translation>Äänen toistossa tapahtui virhe, tiedosto on ehkä jo auki. (Virhe: %1 [%2])</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Ponnahdusvalikko käytettävissä</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Leikk&amp;aa</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
    </message>
</context>
<context>
    <name>CustomizeSplashDialog</name>
    <message>
        <source>FW: %1</source>
        <translation>Laiteohj.: %1</translation>
    </message>
    <message>
        <source>Pict: %1</source>
        <translation>Kuva: %1</translation>
    </message>
    <message>
        <source>Profile image</source>
        <translation>Profiilin kuva</translation>
    </message>
    <message>
        <source>Transmitter Splash Screen Editor</source>
        <translation>Lähettimen aloituskuvan editori</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Open Splash Library</source>
        <translation>Avaa aloituskuvakirjasto</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Lataa profiili</translation>
    </message>
    <message>
        <source>Load FW</source>
        <translation>Lataa laiteohjelmisto</translation>
    </message>
    <message>
        <source>Load Pict</source>
        <translation>Lataa kuva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Avaa laiteohjelmistotiedosto</translation>
    </message>
    <message>
        <source>Can not load embedded image from firmware file %1.</source>
        <translation>Upotettua kuvaa ei voi ladata laiteohjelmistotiedostosta %1.</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Avaa ladattava kuva</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Kuvat (%1)</translation>
    </message>
    <message>
        <source>Cannot load the image file %1.</source>
        <translation>Kuvatiedostoa %1 ei voi ladata.</translation>
    </message>
    <message>
        <source>Cannot load profile image %1.</source>
        <translation>Profiilin kuvaa %1 ei voi ladata.</translation>
    </message>
    <message>
        <source>Cannot load the library image %1.</source>
        <translation>Kirjaston kuvaa %1 ei voi ladata.</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Tiedosto tallennettu</translation>
    </message>
    <message>
        <source>The image was saved to the file %1</source>
        <translation>Kuva tallennettiin tiedostoon %1</translation>
    </message>
    <message>
        <source>Image Refresh Error</source>
        <translation>Kuvan päivitysvirhe</translation>
    </message>
    <message>
        <source>Failed to refresh image from file %1</source>
        <translation>Kuvan päivitys tiedostosta %1 epäonnistui</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Tiedoston tallennusvirhe</translation>
    </message>
    <message>
        <source>Failed to write image to %1</source>
        <translation>Kuvan kirjoittaminen kohteeseen %1 epäonnistui</translation>
    </message>
    <message>
        <source>Open Splash Library: load a firmware file, a picture or the profile image first</source>
        <translation>Avaa aloituskuvakirjasto: lataa ensin laiteohjelmistotiedosto, kuva tai profiilin kuva</translation>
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
        <translation>Muunnosvirhe kentässä %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board!</source>
        <translation>Lähdettä %1 ei voi viedä tälle laitteelle!</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Kytkin</translation>
    </message>
    <message>
        <source>Switch </source>
        <translation>Kytkin </translation>
    </message>
    <message>
        <source> cannot be exported on this board!</source>
        <translation> ei voi viedä tälle laitteelle!</translation>
    </message>
    <message>
        <source>Kelvra on this board doesn&apos;t accept this function</source>
        <translation>Kelvra ei tällä laitteella hyväksy tätä toimintoa</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t accept this radio protocol</source>
        <translation>Kelvra ei hyväksy tätä radioprotokollaa</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t allow this number of channels</source>
        <translation>Kelvra ei salli tätä kanavamäärää</translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 5 points</source>
        <translation>Käyrässä %1 oli alle 2 pistettä (%2): se on nyt tasainen 5 pisteen käyrä</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the mix line of %2 is written with source %3 and switch OFF</source>
        <translation>Lähdettä %1 ei voi viedä tälle laitteelle: kanavan %2 miksausrivi kirjoitetaan lähteellä %3 ja kytkimellä OFF</translation>
    </message>
    <message>
        <source>Kelvra only accepts %1 points in all curves: %2 not written</source>
        <translation>Kelvra hyväksyy kaikissa käyrissä yhteensä vain %1 pistettä: jätetty kirjoittamatta %2</translation>
    </message>
    <message numerus="yes">
        <source>Kelvra only accepts %1 points in all curves, with 2 for each later curve: %n curve(s) made flat: %2</source>
        <translation>
            <numerusform>Kelvra hyväksyy kaikissa käyrissä yhteensä vain %1 pistettä, joista 2 kullekin myöhemmälle käyrälle: %n käyrä muutettu tasaiseksi: %2</numerusform>
            <numerusform>Kelvra hyväksyy kaikissa käyrissä yhteensä vain %1 pistettä, joista 2 kullekin myöhemmälle käyrälle: %n käyrää muutettu tasaisiksi: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 2 points, as 5 do not fit in the %3 points of all curves</source>
        <translation>Käyrässä %1 oli alle 2 pistettä (%2): se on nyt tasainen 2 pisteen käyrä, koska 5 pistettä ei mahdu kaikkien käyrien %3 pisteeseen</translation>
    </message>
    <message numerus="yes">
        <source>The curve record is damaged from %1 on (%2 points): %n curve(s) made flat: %3</source>
        <translation>
            <numerusform>Käyrätietue on vioittunut kohdasta %1 alkaen (%2 pistettä): %n käyrä muutettu tasaiseksi: %3</numerusform>
            <numerusform>Käyrätietue on vioittunut kohdasta %1 alkaen (%2 pistettä): %n käyrää muutettu tasaisiksi: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the input line of %2 is written with source %3 and switch OFF</source>
        <translation>Lähdettä %1 ei voi viedä tälle laitteelle: tulon %2 rivi kirjoitetaan lähteellä %3 ja kytkimellä OFF</translation>
    </message>
</context>
<context>
    <name>DebugOutput</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The filter supports two syntax types: basic matching with common wildcards as well as full Perl-style (&lt;code&gt;pcre&lt;/code&gt;) Regular Expressions.&lt;/p&gt;&lt;p&gt;By default a filter will only show lines which match (&lt;b&gt;inclusive&lt;/b&gt;). To make an &lt;b&gt;exclusive&lt;/b&gt; filter which removes matching lines, prefix the filter expression with a &lt;kbd&gt;!&lt;/kbd&gt; (exclamation mark).&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;Regular Expressions&lt;/b&gt; (RegEx), prefix the filter text with a &lt;kbd&gt;/&lt;/kbd&gt; (slash) or &lt;kbd&gt;^&lt;/kbd&gt; (up caret). &lt;ul&gt;&lt;li&gt;Put the &lt;kbd&gt;/&lt;/kbd&gt; or &lt;kbd&gt;^&lt;/kbd&gt; after the exclusive &lt;kbd&gt;!&lt;/kbd&gt; indicator if you&apos;re using one.&lt;/li&gt;&lt;li&gt;By default the match is case-sensitive. To make it insensitive, add the typical &lt;kbd&gt;/i&lt;/kbd&gt; (slash i) operator at the end of your RegEx.&lt;/li&gt;&lt;li&gt;If you use a caret (^) to denote a RegEx, it will become part of the Reg. Ex. (that is, matches from start of line).&lt;/li&gt;&lt;li&gt;If the RegEx is invalid, the filter edit field should show a red border and you will not be able to enable the filter.&lt;/li&gt;&lt;li&gt;A useful resource for testing REs (with a full reference) can be found at &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;basic matching&lt;/b&gt; just type any text.&lt;ul&gt;&lt;li&gt;Wildcards: &lt;kbd&gt;*&lt;/kbd&gt; (asterisk) matches zero or more of any character(s), and &lt;kbd&gt;?&lt;/kbd&gt; (question mark) matches any single character.&lt;/li&gt;&lt;li&gt;The match is always case-insensitive.&lt;/li&gt;&lt;li&gt;The match always starts from the beginning of a log line. To ignore characters at the start, use a leading &lt;kbd&gt;*&lt;/kbd&gt; wildcard.&lt;/li&gt;&lt;li&gt;A trailing &lt;kbd&gt;*&lt;/kbd&gt; is always implied (that is, matches anything to the end of the log line). To avoid this, use a RegEx.&lt;/li&gt;&lt;li&gt;You can match literal wildcard characters by prefixing them with a &lt;kbd&gt;\&lt;/kbd&gt; (backslash) character (eg. &quot;foo\*bar&quot; matches &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;After &lt;b&gt;editing text&lt;/b&gt;, press ENTER or TAB key (or click anywhere outside the box) to update the filter.&lt;/p&gt;&lt;p&gt;To &lt;b&gt;remove an entry&lt;/b&gt; from the filter selector list, first choose it, and while in the line editor press &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (or &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;) key combination. The default filters cannot be removed. Up to 50 filters are stored.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;Suodatin tukee kahta syntaksia: perusvertailua tavallisilla jokerimerkeillä sekä täysiä Perl-tyylisiä (&lt;code&gt;pcre&lt;/code&gt;) säännöllisiä lausekkeita.&lt;/p&gt;&lt;p&gt;Oletuksena suodatin näyttää vain vastaavat rivit (&lt;b&gt;sisällyttävä&lt;/b&gt;). Tehdäksesi &lt;b&gt;poissulkevan&lt;/b&gt; suodattimen, joka poistaa vastaavat rivit, aloita suodatinlauseke merkillä &lt;kbd&gt;!&lt;/kbd&gt; (huutomerkki).&lt;/p&gt;&lt;p&gt;Käyttääksesi &lt;b&gt;säännöllisiä lausekkeita&lt;/b&gt; (RegEx) aloita suodatinteksti merkillä &lt;kbd&gt;/&lt;/kbd&gt; (kauttaviiva) tai &lt;kbd&gt;^&lt;/kbd&gt; (sirkumfleksi). &lt;ul&gt;&lt;li&gt;Laita &lt;kbd&gt;/&lt;/kbd&gt; tai &lt;kbd&gt;^&lt;/kbd&gt; poissulkevan &lt;kbd&gt;!&lt;/kbd&gt;-merkin jälkeen, jos käytät sitä.&lt;/li&gt;&lt;li&gt;Oletuksena vertailu erottaa isot ja pienet kirjaimet. Jos haluat, ettei se erota niitä, lisää lausekkeen loppuun tavallinen &lt;kbd&gt;/i&lt;/kbd&gt; (kauttaviiva i) -operaattori.&lt;/li&gt;&lt;li&gt;Jos merkitset lausekkeen sirkumfleksilla (^), siitä tulee osa lauseketta (eli vertailu alkaa rivin alusta).&lt;/li&gt;&lt;li&gt;Jos lauseke on virheellinen, suodattimen muokkauskentässä näkyy punainen reunus, eikä suodatinta voi ottaa käyttöön.&lt;/li&gt;&lt;li&gt;Hyödyllinen lausekkeiden testaussivusto (täydellisine ohjeineen) löytyy osoitteesta &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Käyttääksesi &lt;b&gt;perusvertailua&lt;/b&gt; kirjoita mitä tahansa tekstiä.&lt;ul&gt;&lt;li&gt;Jokerimerkit: &lt;kbd&gt;*&lt;/kbd&gt; (tähti) vastaa nollaa tai useampaa mitä tahansa merkkiä ja &lt;kbd&gt;?&lt;/kbd&gt; (kysymysmerkki) vastaa mitä tahansa yksittäistä merkkiä.&lt;/li&gt;&lt;li&gt;Vertailu ei koskaan erota isoja ja pieniä kirjaimia.&lt;/li&gt;&lt;li&gt;Vertailu alkaa aina lokirivin alusta. Ohittaaksesi alun merkit käytä alussa jokerimerkkiä &lt;kbd&gt;*&lt;/kbd&gt;.&lt;/li&gt;&lt;li&gt;Loppuun oletetaan aina &lt;kbd&gt;*&lt;/kbd&gt; (eli vastaa mitä tahansa lokirivin loppuun asti). Välttääksesi tämän käytä säännöllistä lauseketta.&lt;/li&gt;&lt;li&gt;Jokerimerkkejä voi etsiä sellaisinaan lisäämällä niiden eteen merkin &lt;kbd&gt;\&lt;/kbd&gt; (kenoviiva) (esim. &quot;foo\*bar&quot; vastaa tekstiä &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tekstin muokkaamisen&lt;/b&gt; jälkeen päivitä suodatin painamalla ENTER- tai TAB-näppäintä (tai napsauttamalla mitä tahansa kentän ulkopuolelta).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Kohdan poistamiseksi&lt;/b&gt; suodatinluettelosta valitse se ensin ja paina rivieditorissa näppäinyhdistelmää &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (tai &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;). Oletussuodattimia ei voi poistaa. Enintään 50 suodatinta tallennetaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Console Filter Help</source>
        <translation>Vianetsintäkonsolin suodattimen ohje</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Vianetsintätuloste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter filter text here. Click the help/info button for details about using the filter. &lt;/p&gt;&lt;p&gt;
To &lt;b&gt;remove a remembered entry&lt;/b&gt; from the filter  list, first choose it, and then press &lt;code&gt;Shift-Delete&lt;/code&gt; (or &lt;code&gt;Shift-Backspace&lt;/code&gt;) key combination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kirjoita suodatinteksti tähän. Suodattimen käytöstä saat tietoa ohjepainikkeella. &lt;/p&gt;&lt;p&gt;
&lt;b&gt;Muistetun kohdan poistamiseksi&lt;/b&gt; suodatinluettelosta valitse se ja paina sitten näppäinyhdistelmää &lt;code&gt;Shift-Delete&lt;/code&gt; (tai &lt;code&gt;Shift-Backspace&lt;/code&gt;).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Buffer:</source>
        <translation>Puskuri:</translation>
    </message>
    <message>
        <source>Number of lines to keep in display.</source>
        <translation>Näytössä säilytettävien rivien määrä.</translation>
    </message>
    <message>
        <source>Filter &amp;Help</source>
        <translation>Suodattimen &amp;ohje</translation>
    </message>
    <message>
        <source>Show information about using the filter.</source>
        <translation>Näytä tietoja suodattimen käytöstä.</translation>
    </message>
    <message>
        <source>Word &amp;Wrap</source>
        <translation>&amp;Rivitys</translation>
    </message>
    <message>
        <source>Toggle word wrapping on/off.</source>
        <translation>Rivitys päälle/pois.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Tyhjennä</translation>
    </message>
    <message>
        <source>Clear the output window of all text.</source>
        <translation>Tyhjennä tulosteikkunan kaikki teksti.</translation>
    </message>
    <message>
        <source>Enable &amp;Filter</source>
        <translation>&amp;Suodatin käyttöön</translation>
    </message>
    <message>
        <source>Turn the filter on/off.</source>
        <translation>Suodatin päälle/pois.</translation>
    </message>
</context>
<context>
    <name>DownloadServer</name>
    <message>
        <source>This build of Plindrake has no download server, so it cannot download firmware.</source>
        <translation>Tässä Plindrake-versiossa ei ole latauspalvelinta, joten se ei voi ladata laiteohjelmistoa.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot open the page of the SD card contents.</source>
        <translation>Tässä Plindrake-versiossa ei ole latauspalvelinta, joten se ei voi avata SD-kortin sisällön sivua.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot check for updates.</source>
        <translation>Tässä Plindrake-versiossa ei ole latauspalvelinta, joten se ei voi tarkistaa päivityksiä.</translation>
    </message>
</context>
<context>
    <name>EEPROMInterface</name>
    <message>
        <source>- Your radio probably uses a wrong firmware,
 eeprom size is 4096 but only the first 2048 are used</source>
        <translation>- Radiossasi on luultavasti väärä laiteohjelmisto,
 EEPROMin koko on 4096, mutta vain ensimmäiset 2048 ovat käytössä</translation>
    </message>
    <message>
        <source>- Your eeprom is from an old version of Kelvra, upgrading!
 To keep your original file as a backup, please choose File -&gt; Save As specifying a different name.</source>
        <translation>- EEPROM on Kelvran vanhasta versiosta, päivitetään!
 Säilyttääksesi alkuperäisen tiedoston varmuuskopiona valitse Tiedosto -&gt; Tallenna nimellä ja anna eri nimi.</translation>
    </message>
    <message>
        <source>Warnings!</source>
        <translation>Varoituksia!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Tuntematon virhe</translation>
    </message>
    <message>
        <source> ... plus %1 errors</source>
        <translation> ... sekä %1 virhettä</translation>
    </message>
</context>
<context>
    <name>ElevonsPage</name>
    <message>
        <source>&lt;br&gt;First Elevon Channel:</source>
        <translation>&lt;br&gt;Ensimmäinen elevonikanava:</translation>
    </message>
    <message>
        <source>Second Elevon Channel:</source>
        <translation>Toinen elevonikanava:</translation>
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
        <translation>Muokkaa: %1</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Tulon nimi</translation>
    </message>
    <message>
        <source>Line name</source>
        <translation>Rivin nimi</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Source for the mixer.</source>
        <translation>Mikserin lähde.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skaala</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Sisällytä trimmi</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Paino</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Siirto</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Käyrä</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Lentotilat</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Ponnahdusvalikko käytettävissä</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Kytkin</translation>
    </message>
    <message>
        <source>Stick Side</source>
        <translation>Sauvan puoli</translation>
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
        <translation>KAIKKI</translation>
    </message>
    <message>
        <source>Curve applied to the source.</source>
        <translation>Lähteeseen käytettävä käyrä.</translation>
    </message>
    <message>
        <source>The switch that enables the line.
If blank, the input is considered to be &quot;ON&quot; all the time.</source>
        <translation>Kytkin, joka ottaa rivin käyttöön.
Jos kenttä on tyhjä, tulon katsotaan olevan aina &quot;PÄÄLLÄ&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportCheck</name>
    <message>
        <source>Radio settings</source>
        <translation>Radion asetukset</translation>
    </message>
    <message>
        <source>Model %1 (%2)</source>
        <translation>Malli %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExportableTableView</name>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Copy selection as TAB-delimited text</source>
        <translation>Kopioi valinta sarkaimin eroteltuna tekstinä</translation>
    </message>
    <message>
        <source>Copy selection as cooma-delimited text (CSV)</source>
        <translation>Kopioi valinta pilkuin eroteltuna tekstinä (CSV)</translation>
    </message>
    <message>
        <source>Copy selection as pipe-delimited text</source>
        <translation>Kopioi valinta pystyviivoin eroteltuna tekstinä</translation>
    </message>
    <message>
        <source>Copy selection as HTML</source>
        <translation>Kopioi valinta HTML-muodossa</translation>
    </message>
    <message>
        <source>Save selection to file</source>
        <translation>Tallenna valinta tiedostoon</translation>
    </message>
    <message>
        <source>Tab-delimited text</source>
        <translation>Sarkaimin eroteltu teksti</translation>
    </message>
    <message>
        <source>Comma-delimited text</source>
        <translation>Pilkuin eroteltu teksti</translation>
    </message>
    <message>
        <source>Pipe-delimited text</source>
        <translation>Pystyviivoin eroteltu teksti</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Tallenna tiedostoon</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi kirjoittaa:
%2.</translation>
    </message>
</context>
<context>
    <name>FblPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Kaasukanava:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Kääntökanava:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Nyökkäyskanava:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Kallistuskanava:</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Channel values displayed in us</source>
        <translation>Kanava-arvot näytetään mikrosekunteina</translation>
    </message>
    <message>
        <source>No OverrideCH functions available</source>
        <translation>OverrideCH-toiminnot eivät ole käytettävissä</translation>
    </message>
    <message>
        <source>Possibility to enable FAI MODE (no telemetry) at field</source>
        <translation>Mahdollisuus ottaa FAI-tila (ei telemetriaa) käyttöön kentällä</translation>
    </message>
    <message>
        <source>FAI MODE (no telemetry) always enabled</source>
        <translation>FAI-tila (ei telemetriaa) aina käytössä</translation>
    </message>
    <message>
        <source>Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold after Jan 1st, 2015</source>
        <translation>Poistaa FrSky D8 -protokollan tuen, jonka käyttö ei ole sallittua EU:ssa 1.1.2015 jälkeen myydyissä radioissa</translation>
    </message>
    <message>
        <source>Enable non certified firmwares</source>
        <translation>Salli sertifioimattomat laiteohjelmistot</translation>
    </message>
    <message>
        <source>Support for the DIY-Multiprotocol-TX-Module</source>
        <translation>Tuki DIY-Multiprotocol-TX-moduulille</translation>
    </message>
    <message>
        <source>Disable HELI menu and cyclic mix support</source>
        <translation>Poista HELI-valikko ja syklisen miksauksen tuki</translation>
    </message>
    <message>
        <source>Disable Global variables</source>
        <translation>Poista globaalit muuttujat käytöstä</translation>
    </message>
    <message>
        <source>Enable Lua custom scripts screen</source>
        <translation>Ota Lua-skriptien näyttö käyttöön</translation>
    </message>
    <message>
        <source>Enable Lua compiler</source>
        <translation>Ota Lua-kääntäjä käyttöön</translation>
    </message>
    <message>
        <source>Use alternative SQT5 font</source>
        <translation>Käytä vaihtoehtoista SQT5-fonttia</translation>
    </message>
    <message>
        <source>ST7565P LCD or compatible</source>
        <translation>ST7565P-LCD tai yhteensopiva</translation>
    </message>
    <message>
        <source>ST7565R LCD or compatible</source>
        <translation>ST7565R-LCD tai yhteensopiva</translation>
    </message>
    <message>
        <source>ERC12864FSF LCD</source>
        <translation>ERC12864FSF-LCD</translation>
    </message>
    <message>
        <source>ST7920 LCD</source>
        <translation>ST7920-LCD</translation>
    </message>
    <message>
        <source>KS108 LCD</source>
        <translation>KS108-LCD</translation>
    </message>
    <message>
        <source>WTV20 voice module</source>
        <translation>WTV20-puhemoduuli</translation>
    </message>
    <message>
        <source>JQ6500 voice module</source>
        <translation>JQ6500-puhemoduuli</translation>
    </message>
    <message>
        <source>Support for PPM internal module hack</source>
        <translation>Tuki sisäisen PPM-moduulin muutokselle</translation>
    </message>
    <message>
        <source>Disable RAS (SWR)</source>
        <translation>Poista RAS (SWR) käytöstä</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with haptic mode</source>
        <translation>Käytetään, jos radioon on lisätty värinätoiminto</translation>
    </message>
    <message>
        <source>Confirmation before radio shutdown</source>
        <translation>Vahvistus ennen radion sammuttamista</translation>
    </message>
    <message>
        <source>Horus gimbals installed (Hall sensors)</source>
        <translation>Horus-sauvamekanismit asennettu (Hall-anturit)</translation>
    </message>
    <message>
        <source>Use ONLY with first DEV pcb version</source>
        <translation>Käytä VAIN ensimmäisen DEV-piirilevyversion kanssa</translation>
    </message>
    <message>
        <source>Enable heli menu and cyclic mix support</source>
        <translation>Ota heli-valikko ja syklisen miksauksen tuki käyttöön</translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation>Globaalit muuttujat</translation>
    </message>
    <message>
        <source>Pots use in menus navigation</source>
        <translation>Potentiometrit valikoissa liikkumiseen</translation>
    </message>
    <message>
        <source>Rotary Encoder use in menus navigation</source>
        <translation>Kiertokooderi valikoissa liikkumiseen</translation>
    </message>
    <message>
        <source>In model setup menus automatically set source by moving the control</source>
        <translation>Mallin asetusvalikoissa lähde asetetaan automaattisesti liikuttamalla ohjainta</translation>
    </message>
    <message>
        <source>In model setup menus automatically set switch by moving the control</source>
        <translation>Mallin asetusvalikoissa kytkin asetetaan automaattisesti liikuttamalla ohjainta</translation>
    </message>
    <message>
        <source>Enable resetting values by pressing up and down at the same time</source>
        <translation>Salli arvojen nollaus painamalla ylös ja alas samanaikaisesti</translation>
    </message>
    <message>
        <source>No graphical check boxes and sliders</source>
        <translation>Ei graafisia valintaruutuja ja liukusäätimiä</translation>
    </message>
    <message>
        <source>Battery graph</source>
        <translation>Akkukaavio</translation>
    </message>
    <message>
        <source>Don&apos;t use bold font for highlighting active items</source>
        <translation>Älä korosta aktiivisia kohtia lihavoinnilla</translation>
    </message>
    <message>
        <source>Support for frsky telemetry mod</source>
        <translation>Tuki FrSky-telemetriamuutokselle</translation>
    </message>
    <message>
        <source>Support for telemetry easy board</source>
        <translation>Tuki telemetry easy board -levylle</translation>
    </message>
    <message>
        <source>Support for jeti telemetry mod</source>
        <translation>Tuki Jeti-telemetriamuutokselle</translation>
    </message>
    <message>
        <source>Support for receiving ardupilot data</source>
        <translation>Tuki ArduPilot-tietojen vastaanotolle</translation>
    </message>
    <message>
        <source>Support for receiving NMEA data</source>
        <translation>Tuki NMEA-tietojen vastaanotolle</translation>
    </message>
    <message>
        <source>Support for MAVLINK devices</source>
        <translation>Tuki MAVLink-laitteille</translation>
    </message>
    <message>
        <source>Enable TEMPLATES menu</source>
        <translation>Ota MALLIPOHJAT-valikko käyttöön</translation>
    </message>
    <message>
        <source>No splash screen</source>
        <translation>Ei aloituskuvaa</translation>
    </message>
    <message>
        <source>No flight modes</source>
        <translation>Ei lentotiloja</translation>
    </message>
    <message>
        <source>Disable curves menus</source>
        <translation>Poista käyrävalikot käytöstä</translation>
    </message>
    <message>
        <source>Support for radio modified with regular speaker</source>
        <translation>Tuki tavallisella kaiuttimella muutetulle radiolle</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with voice mode</source>
        <translation>Käytetään, jos radioon on lisätty puhetoiminto</translation>
    </message>
    <message>
        <source>Support for DSM2 modules</source>
        <translation>Tuki DSM2-moduuleille</translation>
    </message>
    <message>
        <source>Support for DSM2 modules using ppm instead of true serial</source>
        <translation>Tuki DSM2-moduuleille, jotka käyttävät PPM:ää todellisen sarjaliikenteen sijaan</translation>
    </message>
    <message>
        <source>PPM center adjustment in limits</source>
        <translation>PPM-keskikohdan säätö rajoissa</translation>
    </message>
    <message>
        <source>Symetrical Limits</source>
        <translation>Symmetriset rajat</translation>
    </message>
    <message>
        <source>SmartieParts 2.2 Backlight support</source>
        <translation>SmartieParts 2.2 -taustavalon tuki</translation>
    </message>
    <message>
        <source>Enable the throttle trace in Statistics</source>
        <translation>Ota kaasukäyrä käyttöön tilastoissa</translation>
    </message>
    <message>
        <source>EEprom write Progress bar</source>
        <translation>EEPROM-kirjoituksen edistymispalkki</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>Brittiläiset yksiköt</translation>
    </message>
    <message>
        <source>No Winged Shadow How High support</source>
        <translation>Ei Winged Shadow How High -tukea</translation>
    </message>
    <message>
        <source>No vario support</source>
        <translation>Ei vario-tukea</translation>
    </message>
    <message>
        <source>No GPS support</source>
        <translation>Ei GPS-tukea</translation>
    </message>
    <message>
        <source>No gauges in the custom telemetry screen</source>
        <translation>Ei mittareita mukautetussa telemetrianäytössä</translation>
    </message>
    <message>
        <source>Allow compensating for offset errors in FrSky FAS current sensors</source>
        <translation>Salli FrSky FAS -virta-anturien siirtovirheiden korjaus</translation>
    </message>
    <message>
        <source>Add support for reversing stick inputs (e.g. needed for FrSky gimbals)</source>
        <translation>Lisää tuki sauvatulojen kääntämiselle (tarvitaan esim. FrSky-sauvamekanismeissa)</translation>
    </message>
    <message>
        <source>Support for SD memory card</source>
        <translation>Tuki SD-muistikortille</translation>
    </message>
    <message>
        <source>Support of FrSky PXX protocol</source>
        <translation>Tuki FrSky PXX -protokollalle</translation>
    </message>
    <message>
        <source>Power management by soft-off circuitry</source>
        <translation>Virranhallinta pehmeällä sammutuspiirillä</translation>
    </message>
    <message>
        <source>Haptic module installed</source>
        <translation>Värinämoduuli asennettu</translation>
    </message>
    <message>
        <source>Enable HELI menu and cyclic mix support</source>
        <translation>Ota HELI-valikko ja syklisen miksauksen tuki käyttöön</translation>
    </message>
    <message>
        <source>EEprom write progress bar</source>
        <translation>EEPROM-kirjoituksen edistymispalkki</translation>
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
        <translation>Turnigy 9XR, m128-piiri</translation>
    </message>
    <message>
        <source>Turnigy 9XR</source>
        <translation>Turnigy 9XR</translation>
    </message>
    <message>
        <source>9X with stock board</source>
        <translation>9X, vakiopiirilevy</translation>
    </message>
    <message>
        <source>9X with stock board and m128 chip</source>
        <translation>9X, vakiopiirilevy ja m128-piiri</translation>
    </message>
    <message>
        <source>9X with AR9X board</source>
        <translation>9X, AR9X-piirilevy</translation>
    </message>
    <message>
        <source>9X with Sky9x board</source>
        <translation>9X, Sky9x-piirilevy</translation>
    </message>
    <message>
        <source>9X with Torvek9x board</source>
        <translation>9X, Torvek9x-piirilevy</translation>
    </message>
    <message>
        <source>DIY MEGA2560 radio</source>
        <translation>DIY MEGA2560 -radio</translation>
    </message>
</context>
<context>
    <name>FirmwareInterface</name>
    <message>
        <source>File %1 is too large: %2 bytes, a firmware image has at most %3</source>
        <translation>Tiedosto %1 on liian suuri: %2 tavua, laiteohjelmistokuvassa on enintään %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Tiedostoa %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi avata:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Virhe kirjoitettaessa tiedostoa %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is not a valid firmware file</source>
        <translation>%1 ei ole kelvollinen laiteohjelmistotiedosto</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Nykyiselle radiolle ei ole radiokuvan rajapintaa</translation>
    </message>
    <message>
        <source>Cannot convert the radio data from %1 to %2</source>
        <translation>Radion tietoja ei voi muuntaa muodosta %1 muotoon %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>EEPROMia ei voi tallentaa</translation>
    </message>
</context>
<context>
    <name>FirmwarePreferencesDialog</name>
    <message>
        <source>Downloads</source>
        <translation>Lataukset</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Laiteohjelmisto</translation>
    </message>
    <message>
        <source>FwType</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Latest Download</source>
        <translation>Viimeisin lataus</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Download firmware</source>
        <translation>Lataa laiteohjelmisto</translation>
    </message>
    <message>
        <source>Download SD contents</source>
        <translation>Lataa SD-kortin sisältö</translation>
    </message>
</context>
<context>
    <name>FlapsPage</name>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Kyllä, yhdellä kanavalla ohjattu</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Kyllä, kahdella kanavalla ohjattu</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Flap Channel:</source>
        <translation>&lt;br&gt;Ensimmäinen laippakanava:</translation>
    </message>
    <message>
        <source>Second Flap Channel:</source>
        <translation>Toinen laippakanava:</translation>
    </message>
</context>
<context>
    <name>FlashEEpromDialog</name>
    <message>
        <source>Current profile: %1</source>
        <translation>Nykyinen profiili: %1</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Kirjoita mallit ja asetukset radioon</translation>
    </message>
    <message>
        <source>Current Profile</source>
        <translation>Nykyinen profiili</translation>
    </message>
    <message>
        <source>Check Firmware compatibility</source>
        <translation>Tarkista laiteohjelmiston yhteensopivuus</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Sallii Plindraken kirjoittaa laiteohjelmiston vanhempaan versioon</translation>
    </message>
    <message>
        <source>Backup before Write</source>
        <translation>Varmuuskopioi ennen kirjoitusta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saves a dated copy of your eeprom to the backup folder you specified in the Plindrake settings before writing the current model to the radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tallentaa päivätyn kopion EEPROMista Plindraken asetuksissa määritettyyn varmuuskopiokansioon ennen nykyisen mallin kirjoittamista radioon.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch calibration setting from profile</source>
        <translation>Korvaa kalibrointi profiilin asetuksilla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify calibration parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Muuta kalibrointiparametreja nykyisen profiilin asetuksilla&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch HW settings from profile</source>
        <translation>Korvaa laiteasetukset profiilin asetuksilla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify HW parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Muuta laiteparametreja nykyisen profiilin asetuksilla&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Choose Radio Backup file</source>
        <translation>Valitse radion varmuuskopiotiedosto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Wrong radio calibration data in profile, Settings not patched</source>
        <translation>Profiilin kalibrointitiedot ovat virheelliset, asetuksia ei korvattu</translation>
    </message>
    <message>
        <source>Wrong radio setting data in profile, Settings not patched</source>
        <translation>Profiilin radioasetukset ovat virheelliset, asetuksia ei korvattu</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi kirjoittaa:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Virhe kirjoitettaessa tiedostoa %1:
%2.</translation>
    </message>
    <message>
        <source>The radio firmware belongs to another product family, check file and preferences!</source>
        <translation>Radion laiteohjelmisto kuuluu toiseen tuoteperheeseen, tarkista tiedosto ja asetukset!</translation>
    </message>
    <message>
        <source>The radio firmware is outdated, please upgrade!</source>
        <translation>Radion laiteohjelmisto on vanhentunut, päivitä se!</translation>
    </message>
    <message>
        <source>Cannot check Models and Settings compatibility! Continue anyway?</source>
        <translation>Mallien ja asetusten yhteensopivuutta ei voi tarkistaa! Jatketaanko silti?</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: nothing was written to the radio.</source>
        <translation>Malleja ja asetuksia ei voitu varmuuskopioida: radioon ei kirjoitettu mitään.</translation>
    </message>
</context>
<context>
    <name>FlashFirmwareDialog</name>
    <message>
        <source>Flash Firmware</source>
        <translation>Asenna laiteohjelmisto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Muunnelma</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Päivä ja aika</translation>
    </message>
    <message>
        <source>Use profile start screen</source>
        <translation>Käytä profiilin aloituskuvaa</translation>
    </message>
    <message>
        <source>Use firmware start screen</source>
        <translation>Käytä laiteohjelmiston aloituskuvaa</translation>
    </message>
    <message>
        <source>Use library start screen</source>
        <translation>Käytä kirjaston aloituskuvaa</translation>
    </message>
    <message>
        <source>Use another start screen</source>
        <translation>Käytä muuta aloituskuvaa</translation>
    </message>
    <message>
        <source>Check Hardware compatibility</source>
        <translation>Tarkista laitteiston yhteensopivuus</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Sallii Plindraken kirjoittaa laiteohjelmiston vanhempaan versioon</translation>
    </message>
    <message>
        <source>Backup and restore Models and Settings</source>
        <translation>Varmuuskopioi ja palauta mallit ja asetukset</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Avaa laiteohjelmistotiedosto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>%1 may not be a valid firmware file</source>
        <translation>%1 ei ehkä ole kelvollinen laiteohjelmistotiedosto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Laiteohjelmistotiedosto ei ole kelvollinen.</translation>
    </message>
    <message>
        <source>There is no start screen image in the firmware file.</source>
        <translation>Laiteohjelmistotiedostossa ei ole aloituskuvaa.</translation>
    </message>
    <message>
        <source>Profile image %1 is invalid.</source>
        <translation>Profiilin kuva %1 on virheellinen.</translation>
    </message>
    <message>
        <source>The library image could not be loaded</source>
        <translation>Kirjaston kuvaa ei voitu ladata</translation>
    </message>
    <message>
        <source>Open image file to use as radio start screen</source>
        <translation>Avaa radion aloituskuvaksi käytettävä kuvatiedosto</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Kuvat (%1)</translation>
    </message>
    <message>
        <source>Image could not be loaded from %1</source>
        <translation>Kuvaa ei voitu ladata kohteesta %1</translation>
    </message>
    <message>
        <source>Splash image not found</source>
        <translation>Aloituskuvaa ei löytynyt</translation>
    </message>
    <message>
        <source>Cannot save customized firmware</source>
        <translation>Mukautettua laiteohjelmistoa ei voi tallentaa</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Kirjoita laiteohjelmisto radioon</translation>
    </message>
    <message>
        <source>Firmware check failed</source>
        <translation>Laiteohjelmiston tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>Could not check firmware from radio</source>
        <translation>Radion laiteohjelmistoa ei voitu tarkistaa</translation>
    </message>
    <message>
        <source>New firmware is not compatible with the one currently installed!</source>
        <translation>Uusi laiteohjelmisto ei ole yhteensopiva nykyisen asennetun kanssa!</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: the firmware was not written.</source>
        <translation>Malleja ja asetuksia ei voitu varmuuskopioida: laiteohjelmistoa ei kirjoitettu.</translation>
    </message>
    <message>
        <source>The firmware could not be written.</source>
        <translation>Laiteohjelmistoa ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Muunnos epäonnistui</translation>
    </message>
    <message>
        <source>Cannot convert Models and Settings for use with this firmware, original data will be used</source>
        <translation>Malleja ja asetuksia ei voi muuntaa tälle laiteohjelmistolle, alkuperäisiä tietoja käytetään</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Palautus epäonnistui</translation>
    </message>
    <message>
        <source>Could not restore Models and Settings to Radio. The models and settings data file can be found at: %1</source>
        <translation>Malleja ja asetuksia ei voitu palauttaa radioon. Mallien ja asetusten tiedosto löytyy sijainnista: %1</translation>
    </message>
    <message>
        <source>Flashing done</source>
        <translation>Asennus valmis</translation>
    </message>
    <message>
        <source>The firmware was written, but Models and Settings could not be restored.</source>
        <translation>Laiteohjelmisto kirjoitettiin, mutta malleja ja asetuksia ei voitu palauttaa.</translation>
    </message>
</context>
<context>
    <name>FlashProcess</name>
    <message>
        <source>ie: Kelvra for 9X board or Kelvra for 9XR board</source>
        <translation>esim. Kelvra 9X-piirilevylle tai Kelvra 9XR-piirilevylle</translation>
    </message>
    <message>
        <source>ie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 chip</source>
        <translation>esim. Kelvra M128 / 9X -piirilevylle tai Kelvra 9XR-piirilevylle M128-piirillä</translation>
    </message>
    <message>
        <source>ie: Kelvra for Torvek9X  board</source>
        <translation>esim. Kelvra Torvek9X-piirilevylle</translation>
    </message>
    <message>
        <source>Executable %1 not found</source>
        <translation>Ohjelmaa %1 ei löydy</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Kirjoitetaan...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Tarkistetaan...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Luetaan...</translation>
    </message>
    <message>
        <source>Executable %1 could not be started: %2</source>
        <translation>Ohjelmaa %1 ei voitu käynnistää: %2</translation>
    </message>
    <message>
        <source>FUSES: Low=%1 High=%2 Ext=%3</source>
        <translation>FUSES: Low=%1 High=%2 Ext=%3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>tuntematon</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please select an appropriate firmware type to program it.</source>
        <translation>Radiosi käyttää %1-suoritinta!!!

Valitse sen ohjelmointiin sopiva laiteohjelmistotyyppi.</translation>
    </message>
    <message>
        <source>
You are currently using:
 %1</source>
        <translation>
Käytät tällä hetkellä:
 %1</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please check advanced burn options to set the correct cpu type.</source>
        <translation>Radiosi käyttää %1-suoritinta!!!

Aseta oikea suoritintyyppi ohjelmoinnin lisäasetuksista.</translation>
    </message>
    <message>
        <source>Your radio does not seem connected to USB or the driver is not initialized!!!.</source>
        <translation>Radio ei näytä olevan kytketty USB:hen tai ajuria ei ole alustettu!!!.</translation>
    </message>
    <message>
        <source>Failed: %1 stopped unexpectedly.</source>
        <translation>Epäonnistui: %1 pysähtyi odottamatta.</translation>
    </message>
    <message>
        <source>Failed: %1 reported errors.</source>
        <translation>Epäonnistui: %1 ilmoitti virheistä.</translation>
    </message>
    <message>
        <source>Failed: %1 ended with exit code %2.</source>
        <translation>Epäonnistui: %1 päättyi paluukoodilla %2.</translation>
    </message>
</context>
<context>
    <name>FlightMode</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Kytkin</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Häivytys sisään</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Häivytys ulos</translation>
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
        <translation>Ponnahdusvalikko käytettävissä</translation>
    </message>
    <message>
        <source>Trim disabled</source>
        <translation>Trimmi pois käytöstä</translation>
    </message>
    <message>
        <source>Own Trim</source>
        <translation>Oma trimmi</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1</source>
        <translation>Käytä lentotilan %1 trimmiä</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1 + Own Trim as an offset</source>
        <translation>Käytä lentotilan %1 trimmiä + omaa trimmiä siirtona</translation>
    </message>
    <message>
        <source>Rotary Encoder %1</source>
        <translation>Kiertokooderi %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Value source</source>
        <translation>Arvon lähde</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Yksikkö</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Tark.</translation>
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
        <translation>Ponnahdus käytössä</translation>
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
        <translation>&amp;Tyhjennä</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Clear all current Flight Mode properties?</source>
        <translation>Tyhjennetäänkö kaikki nykyisen lentotilan ominaisuudet?</translation>
    </message>
</context>
<context>
    <name>FlightModesPanel</name>
    <message>
        <source>Flight Mode %1</source>
        <translation>Lentotila %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (oletus)</translation>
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
        <translation>Flybar</translation>
    </message>
    <message>
        <source>Flybarless</source>
        <translation>Flybarless</translation>
    </message>
</context>
<context>
    <name>FrSkyAlarmData</name>
    <message>
        <source>Yellow</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranssi</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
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
        <translation>Nollaa fuse-bitit</translation>
    </message>
    <message>
        <source>Fuses in the AVR tell it how to behave.  Pressing this button sets the fuses to the default parameters needed in the FW. These parameters are different for stock and 4.1 MB, please verify you selected the appropriate processor type in preferences.</source>
        <translation>AVR:n fuse-bitit määräävät sen toiminnan. Tämä painike asettaa fuse-bitit laiteohjelmiston tarvitsemiin oletusarvoihin. Arvot ovat erilaiset vakio- ja 4.1 MB -levyille, joten varmista, että olet valinnut asetuksista oikean suoritintyypin.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>VAROITUS</translation>
    </message>
    <message>
        <source>Setting fuses can lead to problems and even a total lockout from your controller.  Do this only if you know what you are doing.</source>
        <translation>Fuse-bittien asettaminen voi aiheuttaa ongelmia ja jopa lukita ohjaimen kokonaan. Tee tämä vain, jos tiedät mitä teet.</translation>
    </message>
    <message>
        <source>When in doubt, ask on the project&apos;s discussion forum before you press this button.</source>
        <translation>Jos olet epävarma, kysy projektin keskustelupalstalla ennen kuin painat tätä painiketta.</translation>
    </message>
    <message>
        <source>If you do get locked out - google lookup for &amp;quot;dealing with Fuse Bricks&amp;quot;.</source>
        <translation>Jos laite lukittuu, hae Googlesta &amp;quot;dealing with Fuse Bricks&amp;quot;.</translation>
    </message>
    <message>
        <source>Fuses</source>
        <translation>Fuse-bitit</translation>
    </message>
    <message>
        <source>Changing the fuses can mess up your radio.</source>
        <translation>Fuse-bittien muuttaminen voi sotkea radiosi.</translation>
    </message>
    <message>
        <source>Proceed only if you know what you are doing.</source>
        <translation>Jatka vain, jos tiedät mitä teet.</translation>
    </message>
    <message>
        <source>Read Fuses</source>
        <translation>Lue fuse-bitit</translation>
    </message>
    <message>
        <source>Reads the current fuses in the AVR controller.</source>
        <translation>Lukee AVR-ohjaimen nykyiset fuse-bitit.</translation>
    </message>
    <message>
        <source>Proper states for AtMega 64 :</source>
        <translation>Oikeat tilat AtMega 64:lle :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: 0E, 81, FF</source>
        <translation>EEPROMin poiston fuse-bitti ei asetettu: 0E, 81, FF</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: 0E, 89, FF</source>
        <translation>EEPROMin poiston fuse-bitti asetettu: 0E, 89, FF</translation>
    </message>
    <message>
        <source>Proper states for AtMega 2560 :</source>
        <translation>Oikeat tilat AtMega 2560:lle :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: D7, 11, FC</source>
        <translation>EEPROMin poiston fuse-bitti ei asetettu: D7, 11, FC</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: D7, 19, FC</source>
        <translation>EEPROMin poiston fuse-bitti asetettu: D7, 19, FC</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - PROTECT</source>
        <translation>Nollaa fuse-bitit
EEPROM - SUOJAA</translation>
    </message>
    <message>
        <source>This button also sets the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Tämä painike asettaa myös &amp;quot;EEPROM protect&amp;quot; -fuse-bitin.</translation>
    </message>
    <message>
        <source>This prevents erasing of the EEPROM when the flash memory is written.</source>
        <translation>Tämä estää EEPROMin tyhjentymisen flash-muistia kirjoitettaessa.</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - DELETE</source>
        <translation>Nollaa fuse-bitit
EEPROM - POISTA</translation>
    </message>
    <message>
        <source>This button also clears the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Tämä painike tyhjentää myös &amp;quot;EEPROM protect&amp;quot; -fuse-bitin.</translation>
    </message>
    <message>
        <source>This causes erasing of the EEPROM when the flash memory is written.</source>
        <translation>Tämä tyhjentää EEPROMin flash-muistia kirjoitettaessa.</translation>
    </message>
    <message>
        <source>Read Fuses from Radio</source>
        <translation>Lue fuse-bitit radiosta</translation>
    </message>
    <message>
        <source>Reset Radio Fuses</source>
        <translation>Nollaa radion fuse-bitit</translation>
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
        <translation>Oma arvo</translation>
    </message>
    <message>
        <source>Flight mode %1 value</source>
        <translation>Lentotilan %1 arvo</translation>
    </message>
</context>
<context>
    <name>GeneralEdit</name>
    <message>
        <source>Radio settings</source>
        <translation>Radion asetukset</translation>
    </message>
    <message>
        <source>General settings used throught the transmitter.
These will be relevant for all models in the same EEPROM.</source>
        <translation>Koko lähettimessä käytettävät yleiset asetukset.
Ne koskevat kaikkia saman EEPROMin malleja.</translation>
    </message>
    <message>
        <source>Retrieve calib. and hw settings from profile</source>
        <translation>Hae kalibrointi- ja laiteasetukset profiilista</translation>
    </message>
    <message>
        <source>Store calib. and hw settings in selected profile</source>
        <translation>Tallenna kalibrointi- ja laiteasetukset valittuun profiiliin</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Yleistoiminnot</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Opetus</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Laitteisto</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrointi</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Do you want to store calibration in %1 profile&lt;br&gt;overwriting existing calibration?</source>
        <translation>Haluatko tallentaa kalibroinnin profiiliin %1&lt;br&gt;korvaten nykyisen kalibroinnin?</translation>
    </message>
    <message>
        <source>Calibration and HW parameters saved.</source>
        <translation>Kalibrointi- ja laiteparametrit tallennettu.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>The profile %1 holds no radio settings.</source>
        <translation>Profiili %1 ei sisällä radion asetuksia.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Radio Settings</source>
        <translation>Radion asetukset</translation>
    </message>
    <message>
        <source>is out of the target radio&apos;s range, converted to</source>
        <translation>on kohderadion alueen ulkopuolella, muunnettu arvoksi</translation>
    </message>
</context>
<context>
    <name>GeneralSetup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Warnings&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;These will define startup warnings.&lt;/p&gt;&lt;p&gt;Throttle warning - will alert if the throttle is not at idle during startup&lt;/p&gt;&lt;p&gt;Switch warning - will alert if switches are not in their defaul position&lt;/p&gt;&lt;p&gt;Memory warning - will alert if there&apos;s not a lot of memory left&lt;/p&gt;&lt;p&gt;Silent mode warning - will alert you if the beeper is set to quiet (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Varoitukset&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Nämä määrittävät käynnistyksen varoitukset.&lt;/p&gt;&lt;p&gt;Kaasuvaroitus - hälyttää, jos kaasu ei ole käynnistettäessä tyhjäkäynnillä&lt;/p&gt;&lt;p&gt;Kytkinvaroitus - hälyttää, jos kytkimet eivät ole oletusasennossaan&lt;/p&gt;&lt;p&gt;Muistivaroitus - hälyttää, jos muistia on jäljellä vähän&lt;/p&gt;&lt;p&gt;Äänettömän tilan varoitus - hälyttää, jos summeri on asetettu äänettömäksi (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X-Short</source>
        <translation>Erittäin lyhyt</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Lyhyt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Pitkä</translation>
    </message>
    <message>
        <source>X-Long</source>
        <translation>Erittäin pitkä</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Hiljainen</translation>
    </message>
    <message>
        <source>Alarms Only</source>
        <translation>Vain hälytykset</translation>
    </message>
    <message>
        <source>No Keys</source>
        <translation>Ei näppäimiä</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Beeper volume

0 - Quiet.  No beeps at all.
1 - No Keys.  Normal beeps but menu keys do not beep.
2 - Normal.
3 - Loud.
4 - Extra loud.</source>
        <translation>Summerin voimakkuus

0 - Hiljainen. Ei piippauksia lainkaan.
1 - Ei näppäimiä. Normaalit piippaukset, mutta valikkonäppäimet eivät piippaa.
2 - Normaali.
3 - Kova.
4 - Erittäin kova.</translation>
    </message>
    <message>
        <source>Beeper Mode</source>
        <translation>Summerin tila</translation>
    </message>
    <message>
        <source>Beeper Length</source>
        <translation>Summerin kesto</translation>
    </message>
    <message>
        <source>Only Alarms</source>
        <translation>Vain hälytykset</translation>
    </message>
    <message>
        <source>Haptic Mode</source>
        <translation>Värinätila</translation>
    </message>
    <message>
        <source>Haptic Length</source>
        <translation>Värinän kesto</translation>
    </message>
    <message>
        <source>Haptic Strength</source>
        <translation>Värinän voimakkuus</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrasti</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Battery warning voltage.
This is the threashhold where the battery warning sounds.

Acceptable values are 5v..10v</source>
        <translation>Akkuvaroituksen jännite.
Tämä on raja, jolla akkuvaroitus soi.

Sallitut arvot ovat 5v..10v</translation>
    </message>
    <message>
        <source>Battery Warning</source>
        <translation>Akkuvaroitus</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Battery Meter Range</source>
        <translation>Akkumittarin alue</translation>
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
        <translation>Vakio</translation>
    </message>
    <message>
        <source>Optrex</source>
        <translation>Optrex</translation>
    </message>
    <message>
        <source>LCD Display Type</source>
        <translation>LCD-näytön tyyppi</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>If not zero will sound beeps if the transmitter has been left without inputs for the specified number of minutes.</source>
        <translation>Jos arvo ei ole nolla, lähetin piippaa, kun sitä ei ole käytetty annettuun minuuttimäärään.</translation>
    </message>
    <message>
        <source>Inactivity Timer</source>
        <translation>Käyttämättömyysajastin</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <translation>Näytä aloituskuva käynnistettäessä</translation>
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
        <translation>Näytä aloituskuva käynnistettäessä</translation>
    </message>
    <message>
        <source>&quot;No Sound&quot; Warning</source>
        <translation>&quot;Ei ääntä&quot; -varoitus</translation>
    </message>
    <message>
        <source>Low EEPROM Warning</source>
        <translation>EEPROM vähissä -varoitus</translation>
    </message>
    <message>
        <source>RSSI Poweroff Warning</source>
        <translation>RSSI-virrankatkaisuvaroitus</translation>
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
        <translation>MAVLink-siirtonopeus</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>Tila 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>Tila 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>Tila 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>Tila 4 (AIL THR ELE RUD)</translation>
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
        <translation>Tilan valinta:

Tila 1:
  Vasen sauva:  korkeusperäsin, sivuperäsin
  Oikea sauva:  kaasu, siivekkeet

Tila 2:
  Vasen sauva:  kaasu, sivuperäsin
  Oikea sauva:  korkeusperäsin, siivekkeet

Tila 3:
  Vasen sauva:  korkeusperäsin, siivekkeet
  Oikea sauva:  kaasu, sivuperäsin

Tila 4:
  Vasen sauva:  kaasu, siivekkeet
  Oikea sauva:  korkeusperäsin, sivuperäsin

</translation>
    </message>
    <message>
        <source>Stick Mode</source>
        <translation>Sauvatila</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kanavajärjestys&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Määrittää uuteen malliin luotavien oletusmiksausten järjestyksen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Oletuskanavajärjestys</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrinen</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Brittiläinen</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Mittayksiköt</translation>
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
        <translation>GPS-koordinaatit</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Play Delay (switch mid position)</source>
        <translation>Toistoviive (kytkimen keskiasento)</translation>
    </message>
    <message>
        <source>Ask on Connect</source>
        <translation>Kysy yhdistettäessä</translation>
    </message>
    <message>
        <source>Joystick (HID)</source>
        <translation>Peliohjain (HID)</translation>
    </message>
    <message>
        <source>USB Mass Storage</source>
        <translation>USB-massamuisti</translation>
    </message>
    <message>
        <source>USB Serial (CDC)</source>
        <translation>USB-sarjaportti (CDC)</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>USB-tila</translation>
    </message>
    <message>
        <source>Beeper</source>
        <translation>Summeri</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Kaiutin</translation>
    </message>
    <message>
        <source>BeeperVoice</source>
        <translation>Summeri+puhe</translation>
    </message>
    <message>
        <source>SpeakerVoice</source>
        <translation>Kaiutin+puhe</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>Äänitila</translation>
    </message>
    <message>
        <source>Speaker Pitch (spkr only)</source>
        <translation>Kaiuttimen sävelkorkeus (vain kaiutin)</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Kaiuttimen äänenvoimakkuus</translation>
    </message>
    <message>
        <source>Beep volume</source>
        <translation>Piippauksen voimakkuus</translation>
    </message>
    <message>
        <source>Wav volume</source>
        <translation>Wav-äänenvoimakkuus</translation>
    </message>
    <message>
        <source>Vario volume</source>
        <translation>Varion äänenvoimakkuus</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Taustaäänen voimakkuus</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Vario pitch at zero</source>
        <translation>Varion sävelkorkeus nollassa</translation>
    </message>
    <message>
        <source>Vario pitch at max</source>
        <translation>Varion sävelkorkeus maksimissa</translation>
    </message>
    <message>
        <source>Vario repeat at zero</source>
        <translation>Varion toisto nollassa</translation>
    </message>
    <message>
        <source>This is the switch selectrion for turning on the backlight (if installed).

</source>
        <translation>Tällä valitaan kytkin, joka sytyttää taustavalon (jos asennettu).

</translation>
    </message>
    <message>
        <source>Backlight Switch</source>
        <translation>Taustavalon kytkin</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>If this value is not 0, any keypress will turn on the backlight and turn it off after the specified number of seconds.</source>
        <translation>Jos arvo ei ole 0, mikä tahansa näppäinpainallus sytyttää taustavalon ja sammuttaa sen annetun sekuntimäärän jälkeen.</translation>
    </message>
    <message>
        <source>Backlight  Auto OFF after</source>
        <translation>Taustavalo sammuu automaattisesti</translation>
    </message>
    <message>
        <source>Backlight flash on alarm</source>
        <translation>Taustavalo vilkkuu hälytyksessä</translation>
    </message>
    <message>
        <source>Backlight Brightness</source>
        <translation>Taustavalon kirkkaus</translation>
    </message>
    <message>
        <source>Backlight OFF Brightness</source>
        <translation>Taustavalon kirkkaus sammutettuna</translation>
    </message>
    <message>
        <source>Backlight color</source>
        <translation>Taustavalon väri</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Väri 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Väri 2</translation>
    </message>
    <message>
        <source>RotEnc Navigation</source>
        <translation>Kiertokooderinavigointi</translation>
    </message>
    <message>
        <source>Stick reverse</source>
        <translation>Sauvan suunnan kääntö</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working. This function cannot be disabled by the radio.</source>
        <translation>Jos otat FAI-tilan käyttöön, vain RSSI- ja RxBt-anturit toimivat. Tätä toimintoa ei voi poistaa käytöstä radiosta.</translation>
    </message>
    <message>
        <source>FAI Mode</source>
        <translation>FAI-tila</translation>
    </message>
    <message>
        <source>America</source>
        <translation>Amerikka</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japani</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Eurooppa</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Maakoodi</translation>
    </message>
    <message>
        <source>Adjust RTC</source>
        <translation>Säädä RTC</translation>
    </message>
    <message>
        <source>Automatically adjust the radio&apos;s clock if a GPS is connected to telemetry.</source>
        <translation>Säädä radion kelloa automaattisesti, jos telemetriaan on kytketty GPS.</translation>
    </message>
    <message>
        <source>Timeshift from UTC</source>
        <translation>Aikaero UTC:stä</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Puheen kieli</translation>
    </message>
    <message>
        <source>Readonly Unlock</source>
        <translation>Vain luku -lukituksen avaus</translation>
    </message>
</context>
<context>
    <name>GeneralSetupPanel</name>
    <message>
        <source>OFF</source>
        <translation>POIS</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Näppäimet</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Sauvat</translation>
    </message>
    <message>
        <source>Keys + Sticks</source>
        <translation>Näppäimet + sauvat</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>PÄÄLLÄ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>englanti</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>hollanti</translation>
    </message>
    <message>
        <source>French</source>
        <translation>ranska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italia</translation>
    </message>
    <message>
        <source>German</source>
        <translation>saksa</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>tšekki</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>slovakki</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espanja</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>puola</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugali</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>venäjä</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>ruotsi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>unkari</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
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
        <translation>Jos otat FAI-tilan käyttöön, vain RSSI- ja RxBt-anturit toimivat.
Tätä toimintoa ei voi poistaa käytöstä radiosta.
Oletko varma?</translation>
    </message>
</context>
<context>
    <name>GormFormat</name>
    <message>
        <source>Invalid EEPROM file %1</source>
        <translation>Virheellinen EEPROM-tiedosto %1</translation>
    </message>
</context>
<context>
    <name>GyroPage</name>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes, controled by a switch</source>
        <translation>Kyllä, kytkimellä ohjattu</translation>
    </message>
    <message>
        <source>Yes, controlled by a pot</source>
        <translation>Kyllä, potentiometrillä ohjattu</translation>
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
        <translation>Laitteen nimi:</translation>
    </message>
    <message>
        <source>ADC Filter</source>
        <translation>ADC-suodatin</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Sarjaportti</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>POIS</translation>
    </message>
    <message>
        <source>S-Port Mirror</source>
        <translation>S-Port-peilaus</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>SBUS Trainer</source>
        <translation>SBUS-opetus</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Vianetsintä</translation>
    </message>
    <message>
        <source>Battery Offset</source>
        <translation>Akun siirto</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Current Offset</source>
        <translation>Virran siirto</translation>
    </message>
    <message>
        <source>PPM %1</source>
        <translation>PPM %1</translation>
    </message>
    <message>
        <source>PPM Multiplier</source>
        <translation>PPM-kerroin</translation>
    </message>
</context>
<context>
    <name>HardwarePanel</name>
    <message>
        <source>OFF</source>
        <translation>POIS</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Opetus</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Pot with detent</source>
        <translation>Potentiometri keskilovella</translation>
    </message>
    <message>
        <source>Multipos switch</source>
        <translation>Monitoimikytkin</translation>
    </message>
    <message>
        <source>Pot without detent</source>
        <translation>Potentiometri ilman keskilovea</translation>
    </message>
    <message>
        <source>Slider with detent</source>
        <translation>Liukusäädin keskilovella</translation>
    </message>
    <message>
        <source>2 Positions Toggle</source>
        <translation>2-asentoinen palautuva</translation>
    </message>
    <message>
        <source>2 Positions</source>
        <translation>2 asentoa</translation>
    </message>
    <message>
        <source>3 Positions</source>
        <translation>3 asentoa</translation>
    </message>
</context>
<context>
    <name>HeliPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Kaasukanava:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Kääntökanava:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Nyökkäyskanava:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Kallistuskanava:</translation>
    </message>
</context>
<context>
    <name>HeliPanel</name>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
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
        <translation>Lautasen tyyppi</translation>
    </message>
    <message>
        <source>Swash Ring</source>
        <translation>Lautasen rengas</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Pitkittäissykli</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Sivusykli</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Kollektiivi</translation>
    </message>
    <message>
        <source>Invert Elevator</source>
        <translation>Käännä korkeusperäsin</translation>
    </message>
    <message>
        <source>Invert Aileron</source>
        <translation>Käännä siivekkeet</translation>
    </message>
    <message>
        <source>Invert Collective</source>
        <translation>Käännä kollektiivi</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Käännä</translation>
    </message>
</context>
<context>
    <name>HexEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 on kansio, ei tiedosto</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3</source>
        <translation>Tiedosto %1 on liian suuri: %2 tavua, HEX-tekstinä EEPROM-kuvassa on enintään %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Tiedostoa %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>Invalid EEPROM File %1</source>
        <translation>Virheellinen EEPROM-tiedosto %1</translation>
    </message>
</context>
<context>
    <name>InputLayerConversion</name>
    <message>
        <source>reads its stick through the stick&apos;s rates and expo, now</source>
        <translation>lukee nyt sauvaansa sauvan DR- ja expo-asetusten kautta</translation>
    </message>
    <message>
        <source>no room for a line that reads the stick while none of its lines is active</source>
        <translation>ei tilaa riville, joka lukee sauvaa silloin, kun mikään sen riveistä ei ole aktiivinen</translation>
    </message>
    <message>
        <source>line added: the input reads its stick while none of its other lines is active</source>
        <translation>rivi lisätty: tulo lukee sauvaansa silloin, kun mikään sen muista riveistä ei ole aktiivinen</translation>
    </message>
    <message>
        <source>reads the stick through its expo lines, now</source>
        <translation>lukee nyt sauvaa sen expo-rivien kautta</translation>
    </message>
    <message>
        <source>reads the stick without its expo lines (No DR/Expo), now</source>
        <translation>lukee nyt sauvaa ilman sen expo-rivejä (Ei DR/Expo)</translation>
    </message>
    <message>
        <source>reads the stick itself, now</source>
        <translation>lukee nyt suoraan sauvaa</translation>
    </message>
    <message>
        <source>becomes an expo line of</source>
        <translation>muuttuu expo-riviksi sauvalle</translation>
    </message>
    <message>
        <source>is not needed, its mixes read the stick itself: line removed</source>
        <translation>ei ole tarpeen, sen miksaukset lukevat suoraan sauvaa: rivi poistettu</translation>
    </message>
    <message>
        <source>the stick&apos;s expo lines hold another input already: line removed</source>
        <translation>sauvan expo-riveillä on jo toinen tulo: rivi poistettu</translation>
    </message>
    <message>
        <source>cannot be written as expo lines of one stick: line removed</source>
        <translation>ei voi kirjoittaa yhden sauvan expo-riveinä: rivi poistettu</translation>
    </message>
    <message>
        <source>no room for a line of weight 0: the stick passes on unchanged while none of its expo lines is active</source>
        <translation>ei tilaa riville, jonka paino on 0: sauva välittyy muuttumattomana silloin, kun mikään sen expo-riveistä ei ole aktiivinen</translation>
    </message>
    <message>
        <source>line added: the stick gives 0 while none of its other expo lines is active</source>
        <translation>rivi lisätty: sauva antaa 0 silloin, kun mikään sen muista expo-riveistä ei ole aktiivinen</translation>
    </message>
</context>
<context>
    <name>InputsPanel</name>
    <message>
        <source>Clear All Inputs</source>
        <translation>Tyhjennä kaikki tulot</translation>
    </message>
    <message>
        <source>Delete Selected Inputs?</source>
        <translation>Poistetaanko valitut tulot?</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Leikkaa</translation>
    </message>
    <message>
        <source>Clear Inputs?</source>
        <translation>Tyhjennetäänkö tulot?</translation>
    </message>
    <message>
        <source>Really clear all the inputs?</source>
        <translation>Tyhjennetäänkö todella kaikki tulot?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lisää</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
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
        <translation>Mo&amp;nista</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Siirrä alas</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Siirrä ylös</translation>
    </message>
</context>
<context>
    <name>KelvraEepromInterface</name>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Radion asetuksia ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Mallia %1 ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Entry too short (%1 bytes)</source>
        <translation>Tietue liian lyhyt (%1 tavua)</translation>
    </message>
    <message>
        <source>Entry made for another radio</source>
        <translation>Tietue on tehty toiselle radiolle</translation>
    </message>
    <message>
        <source>Data version %1 is not supported</source>
        <translation>Tietoversiota %1 ei tueta</translation>
    </message>
    <message>
        <source>Model &quot;%1&quot;</source>
        <translation>Malli &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Malli %1</translation>
    </message>
    <message>
        <source>A model without a name</source>
        <translation>Nimetön malli</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Entry too short for its layout under the firmware variant word %1 (0x%2)</source>
        <translation>Tietue liian lyhyt rakenteelleen laiteohjelmiston muunnelmasanalla %1 (0x%2)</translation>
    </message>
    <message>
        <source>the entry holds %1 bytes, more than the %2 of its layout under the firmware variant word %3 (0x%4): the rest was not read, and a save leaves it out</source>
        <translation>tietueessa on %1 tavua, enemmän kuin sen rakenteen %2 laiteohjelmiston muunnelmasanalla %3 (0x%4): loppua ei luettu, ja tallennus jättää sen pois</translation>
    </message>
</context>
<context>
    <name>KvrFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 on kansio, ei tiedosto</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an archive has at most %3</source>
        <translation>Tiedosto %1 on liian suuri: %2 tavua, arkistossa on enintään %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Virhe avattaessa tiedostoa %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening KVR archive %1</source>
        <translation>Virhe avattaessa KVR-arkistoa %1</translation>
    </message>
    <message>
        <source>Error initializing KVR archive writer</source>
        <translation>Virhe alustettaessa KVR-arkiston kirjoitinta</translation>
    </message>
    <message>
        <source>Error creating KVR archive</source>
        <translation>Virhe luotaessa KVR-arkistoa</translation>
    </message>
    <message>
        <source>Error creating KVR file %1:
%2.</source>
        <translation>Virhe luotaessa KVR-tiedostoa %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Virhe kirjoitettaessa tiedostoa %1:
%2.</translation>
    </message>
    <message>
        <source>Error adding %1 to KVR archive</source>
        <translation>Virhe lisättäessä %1 KVR-arkistoon</translation>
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
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>Aseta kaikki</translation>
    </message>
    <message>
        <source>Invert All</source>
        <translation>Käännä kaikki</translation>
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
        <translation>Pois jätetyt mallit, jotka tämän tiedoston päälle tallentaminen poistaisi: %1</translation>
    </message>
    <message>
        <source>Loading %1 gave these warnings:</source>
        <translation>Tiedoston %1 lataus antoi nämä varoitukset:</translation>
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
        <translation>Ajastin</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Lukittuva</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Reuna</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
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
        <translation>Toiminto</translation>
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
        <translation>JA-kytkin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Kesto</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Viive</translation>
    </message>
    <message>
        <source>(instant)</source>
        <translation>(välitön)</translation>
    </message>
    <message>
        <source> (infinite)</source>
        <translation> (rajaton)</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Ponnahdusvalikko käytettävissä</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Leikk&amp;aa</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
    </message>
</context>
<context>
    <name>LogsDialog</name>
    <message>
        <source>Plindrake Log Viewer</source>
        <translation>Plindraken lokikatselin</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Tiedostonimi</translation>
    </message>
    <message>
        <source>Open LogFile</source>
        <translation>Avaa lokitiedosto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Fly sessions</source>
        <translation>Lentokerrat</translation>
    </message>
    <message>
        <source>Save session CSV</source>
        <translation>Tallenna lentokerta CSV-muodossa</translation>
    </message>
    <message>
        <source>Select your log file</source>
        <translation>Valitse lokitiedosto</translation>
    </message>
    <message>
        <source>Available fields</source>
        <translation>Käytettävissä olevat kentät</translation>
    </message>
    <message>
        <source>The selected logfile contains %1 invalid lines out of  %2 total lines</source>
        <translation>Valitussa lokitiedostossa on %1 virheellistä riviä yhteensä %2 rivistä</translation>
    </message>
    <message>
        <source>session</source>
        <translation>lentokerta</translation>
    </message>
    <message>
        <source>sessions</source>
        <translation>lentokertaa</translation>
    </message>
    <message>
        <source>total duration </source>
        <translation>kokonaiskesto </translation>
    </message>
    <message>
        <source>duration </source>
        <translation>kesto </translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi kirjoittaa:
%2.</translation>
    </message>
    <message>
        <source>Error: no GPS data found</source>
        <translation>Virhe: GPS-tietoja ei löytynyt</translation>
    </message>
    <message>
        <source>The column containing GPS coordinates must be named &quot;GPS&quot;.

The columns for altitude &quot;GAlt&quot; and for speed &quot;GSpd&quot; are optional</source>
        <translation>GPS-koordinaatit sisältävän sarakkeen nimen on oltava &quot;GPS&quot;.

Korkeuden sarake &quot;GAlt&quot; ja nopeuden sarake &quot;GSpd&quot; ovat valinnaisia</translation>
    </message>
    <message>
        <source>Telemetry logs</source>
        <translation>Telemetrialokit</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Aika (hh:mm:ss)</translation>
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
        <translation>Kohdistin A: %1 m</translation>
    </message>
    <message>
        <source>Cursor B: %1 m</source>
        <translation>Kohdistin B: %1 m</translation>
    </message>
    <message>
        <source>Time delta: %1</source>
        <translation>Aikaero: %1</translation>
    </message>
    <message>
        <source>Climb rate: %1 m/s</source>
        <translation>Nousunopeus: %1 m/s</translation>
    </message>
    <message>
        <source>Plot Title Change</source>
        <translation>Kaavion otsikon muutos</translation>
    </message>
    <message>
        <source>New plot title:</source>
        <translation>Kaavion uusi otsikko:</translation>
    </message>
    <message>
        <source>Axis Label Change</source>
        <translation>Akselin nimen muutos</translation>
    </message>
    <message>
        <source>New axis label:</source>
        <translation>Akselin uusi nimi:</translation>
    </message>
    <message>
        <source>Graph Name Change</source>
        <translation>Käyrän nimen muutos</translation>
    </message>
    <message>
        <source>New graph name:</source>
        <translation>Käyrän uusi nimi:</translation>
    </message>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi avata:
%2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no telemetry log.</source>
        <translation>%1 on suurempi kuin %2 MB: se ei ole telemetrialoki.</translation>
    </message>
    <message>
        <source>Cannot read %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi lukea:
%2.</translation>
    </message>
    <message>
        <source>%1 holds no telemetry log: a log&apos;s first line begins with &quot;Date,Time&quot; and at least one record follows it.</source>
        <translation>%1 ei sisällä telemetrialokia: lokin ensimmäinen rivi alkaa &quot;Date,Time&quot;, ja sitä seuraa vähintään yksi tietue.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot load file %1.</source>
        <translation>Tiedostoa %1 ei voi ladata.</translation>
    </message>
    <message>
        <source>No model %1 to print.</source>
        <translation>Tulostettavaa mallia %1 ei ole.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Tiedosto ladattu</translation>
    </message>
    <message>
        <source>No radio file to print from.</source>
        <translation>Ei radiotiedostoa, josta tulostaa.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Mitään ei tulostettu.</translation>
    </message>
    <message>
        <source>Show this message again at next startup?</source>
        <translation>Näytetäänkö tämä viesti uudelleen seuraavalla käynnistyskerralla?</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassinen</translation>
    </message>
    <message>
        <source>The classic plindrake9x icon theme</source>
        <translation>Klassinen plindrake9x-kuvaketeema</translation>
    </message>
    <message>
        <source>Sorvelt</source>
        <translation>Sorvelt</translation>
    </message>
    <message>
        <source>Yellow round honey sweet icon theme</source>
        <translation>Keltainen, pyöreä ja hunajanmakea kuvaketeema</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Yksivärinen</translation>
    </message>
    <message>
        <source>A monochrome black icon theme</source>
        <translation>Yksivärinen musta kuvaketeema</translation>
    </message>
    <message>
        <source>MonoBlue</source>
        <translation>MonoBlue</translation>
    </message>
    <message>
        <source>A monochrome blue icon theme</source>
        <translation>Yksivärinen sininen kuvaketeema</translation>
    </message>
    <message>
        <source>MonoWhite</source>
        <translation>MonoWhite</translation>
    </message>
    <message>
        <source>A monochrome white icon theme</source>
        <translation>Yksivärinen valkoinen kuvaketeema</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pieni</translation>
    </message>
    <message>
        <source>Use small toolbar icons</source>
        <translation>Käytä pieniä työkalupalkin kuvakkeita</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Use normal size toolbar icons</source>
        <translation>Käytä normaalikokoisia työkalupalkin kuvakkeita</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Suuri</translation>
    </message>
    <message>
        <source>Use big toolbar icons</source>
        <translation>Käytä suuria työkalupalkin kuvakkeita</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Valtava</translation>
    </message>
    <message>
        <source>Use huge toolbar icons</source>
        <translation>Käytä valtavia työkalupalkin kuvakkeita</translation>
    </message>
    <message>
        <source>Set Menu Language</source>
        <translation>Valikon kieli</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Järjestelmän kieli</translation>
    </message>
    <message>
        <source>Use default system language.</source>
        <translation>Käytä järjestelmän oletuskieltä.</translation>
    </message>
    <message>
        <source>Use %1 language (some translations may not be complete).</source>
        <translation>Käytä kieltä %1 (jotkin käännökset voivat olla puutteellisia).</translation>
    </message>
    <message>
        <source>Open Models and Settings file</source>
        <translation>Avaa mallien ja asetusten tiedosto</translation>
    </message>
    <message>
        <source>Synchronize SD</source>
        <translation>Synkronoi SD</translation>
    </message>
    <message>
        <source>Read Firmware from Radio</source>
        <translation>Lue laiteohjelmisto radiosta</translation>
    </message>
    <message>
        <source>Read Models and Settings from Radio</source>
        <translation>Lue mallit ja asetukset radiosta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Set Icon Theme</source>
        <translation>Kuvaketeema</translation>
    </message>
    <message>
        <source>Set Icon Size</source>
        <translation>Kuvakkeiden koko</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Luku/kirjoitus</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ikkuna</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Kirjoita</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2 - Profile: %3</source>
        <translation>Kelvra Plindrake %1 - Radio: %2 - Profiili: %3</translation>
    </message>
    <message>
        <source>Kelvra Home Page: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</source>
        <translation>Kelvran kotisivu: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Kelvra Plindrake project was originally forked from &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</source>
        <translation>Kelvra Plindrake -projekti haarautui alun perin projektista &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</translation>
    </message>
    <message>
        <source>If you&apos;ve found this program useful, please support by &lt;a href=&apos;%1&apos;&gt;donating&lt;/a&gt;</source>
        <translation>Jos ohjelmasta on ollut sinulle hyötyä, tue sitä &lt;a href=&apos;%1&apos;&gt;lahjoittamalla&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright The Plindrake developers</source>
        <translation>Copyright Plindraken kehittäjät</translation>
    </message>
    <message>
        <source>About Plindrake</source>
        <translation>Tietoja Plindrakesta</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Tiedosto tallennettu</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>There are unsaved file changes which you may lose when switching radio types.

Do you wish to continue?</source>
        <translation>Tiedostoissa on tallentamattomia muutoksia, jotka voivat kadota radiotyyppiä vaihdettaessa.

Haluatko jatkaa?</translation>
    </message>
    <message>
        <source>%2</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>New Radio</source>
        <translation>Uusi radio</translation>
    </message>
    <message>
        <source> - Copy</source>
        <translation> - kopio</translation>
    </message>
    <message>
        <source>Plindrake :: Open files warning</source>
        <translation>Plindrake :: Avoimien tiedostojen varoitus</translation>
    </message>
    <message>
        <source>Please save or close modified file(s) before deleting the active profile.</source>
        <translation>Tallenna tai sulje muokatut tiedostot ennen aktiivisen profiilin poistamista.</translation>
    </message>
    <message>
        <source>Not possible to remove profile</source>
        <translation>Profiilia ei voi poistaa</translation>
    </message>
    <message>
        <source>The default profile can not be removed.</source>
        <translation>Oletusprofiilia ei voi poistaa.</translation>
    </message>
    <message>
        <source>Confirm Delete Profile</source>
        <translation>Vahvista profiilin poisto</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete the &quot;%1&quot; radio profile? There is no way to undo this action!</source>
        <translation>Haluatko varmasti poistaa radioprofiilin &quot;%1&quot;? Toimintoa ei voi perua!</translation>
    </message>
    <message>
        <source>Models and Settings read</source>
        <translation>Mallit ja asetukset luettu</translation>
    </message>
    <message>
        <source>files</source>
        <translation>tiedostot</translation>
    </message>
    <message>
        <source>Read Radio Firmware to File</source>
        <translation>Lue radion laiteohjelmisto tiedostoon</translation>
    </message>
    <message>
        <source>This function is not yet implemented</source>
        <translation>Tätä toimintoa ei ole vielä toteutettu</translation>
    </message>
    <message>
        <source>Save Radio Backup to File</source>
        <translation>Tallenna radion varmuuskopio tiedostoon</translation>
    </message>
    <message>
        <source>No local SD structure path configured!</source>
        <translation>Paikallista SD-rakenteen polkua ei ole määritetty!</translation>
    </message>
    <message>
        <source>No Radio or SD card detected!</source>
        <translation>Radiota tai SD-korttia ei havaittu!</translation>
    </message>
    <message>
        <source> :: Options</source>
        <translation> :: Asetukset</translation>
    </message>
    <message>
        <source>Local Folder:</source>
        <translation>Paikallinen kansio:</translation>
    </message>
    <message>
        <source>Radio Folder:</source>
        <translation>Radion kansio:</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to radio folder first</source>
        <translation>%1%2 Molemmat suunnat, ensin radion kansioon</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to local folder first</source>
        <translation>%1%2 Molemmat suunnat, ensin paikalliseen kansioon</translation>
    </message>
    <message>
        <source> %1  Only from local folder to radio folder</source>
        <translation> %1  Vain paikallisesta kansiosta radion kansioon</translation>
    </message>
    <message>
        <source> %1  Only from radio folder to local folder</source>
        <translation> %1  Vain radion kansiosta paikalliseen kansioon</translation>
    </message>
    <message>
        <source>How to handle overwriting files which already exist in the destination folder.</source>
        <translation>Miten kohdekansiossa jo olevien tiedostojen korvaaminen käsitellään.</translation>
    </message>
    <message>
        <source>Copy only if newer and different (compare contents)</source>
        <translation>Kopioi vain, jos uudempi ja erilainen (vertaa sisältöä)</translation>
    </message>
    <message>
        <source>Copy only if newer (do not compare contents)</source>
        <translation>Kopioi vain, jos uudempi (älä vertaa sisältöä)</translation>
    </message>
    <message>
        <source>Copy only if different (ignore file time stamps)</source>
        <translation>Kopioi vain, jos erilainen (ohita aikaleimat)</translation>
    </message>
    <message>
        <source>Always copy (force overwite existing files)</source>
        <translation>Kopioi aina (korvaa olemassa olevat tiedostot)</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Mikä tahansa koko</translation>
    </message>
    <message>
        <source>Skip files larger than this size. Enter zero for unlimited.</source>
        <translation>Ohita tätä suuremmat tiedostot. Nolla tarkoittaa rajatonta.</translation>
    </message>
    <message>
        <source>Test-run only</source>
        <translation>Vain koeajo</translation>
    </message>
    <message>
        <source>Run as normal but do not actually copy anything. Useful for verifying results before real sync.</source>
        <translation>Suorita normaalisti, mutta älä kopioi mitään. Hyödyllinen tulosten tarkistamiseen ennen varsinaista synkronointia.</translation>
    </message>
    <message>
        <source>Sync. Direction:</source>
        <translation>Synkr. suunta:</translation>
    </message>
    <message>
        <source>Existing Files:</source>
        <translation>Olemassa olevat tiedostot:</translation>
    </message>
    <message>
        <source>Max. File Size:</source>
        <translation>Tiedoston enimmäiskoko:</translation>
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
        <translation>Lähde- ja kohdekansio ovat samat!</translation>
    </message>
    <message>
        <source>One of the source and destination folders lies inside the other!</source>
        <translation>Lähde- ja kohdekansioista toinen on toisen sisällä!</translation>
    </message>
    <message>
        <source>Source folder not found: %1</source>
        <translation>Lähdekansiota ei löydy: %1</translation>
    </message>
    <message>
        <source>Destination folder not found: %1</source>
        <translation>Kohdekansiota ei löydy: %1</translation>
    </message>
    <message>
        <source> :: Error</source>
        <translation> :: Virhe</translation>
    </message>
    <message>
        <source> :: Progress</source>
        <translation> :: Edistyminen</translation>
    </message>
    <message>
        <source>Unknown server failure, try later</source>
        <translation>Tuntematon palvelinvirhe, yritä myöhemmin</translation>
    </message>
    <message>
        <source>Not enough flash available on this board for all the selected options</source>
        <translation>Tämän laitteen flash-muisti ei riitä kaikille valituille asetuksille</translation>
    </message>
    <message>
        <source>Compilation server temporary failure, try later</source>
        <translation>Käännöspalvelimen tilapäinen vika, yritä myöhemmin</translation>
    </message>
    <message>
        <source>Compilation server too busy, try later</source>
        <translation>Käännöspalvelin on ruuhkautunut, yritä myöhemmin</translation>
    </message>
    <message>
        <source>Compilation error</source>
        <translation>Käännösvirhe</translation>
    </message>
    <message>
        <source>Invalid firmware</source>
        <translation>Virheellinen laiteohjelmisto</translation>
    </message>
    <message>
        <source>Invalid board</source>
        <translation>Virheellinen laite</translation>
    </message>
    <message>
        <source>Invalid language</source>
        <translation>Virheellinen kieli</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Tarkistetaan päivityksiä</translation>
    </message>
    <message>
        <source>New release available</source>
        <translation>Uusi versio saatavilla</translation>
    </message>
    <message>
        <source>A new release of Plindrake is available, please check the &lt;a href=&apos;%1&apos;&gt;Kelvra website!&lt;/a&gt;</source>
        <translation>Plindrakesta on saatavilla uusi versio, katso &lt;a href=&apos;%1&apos;&gt;Kelvran verkkosivusto!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No updates available at this time.</source>
        <translation>Päivityksiä ei ole tällä hetkellä saatavilla.</translation>
    </message>
    <message>
        <source>Firmware %1 does not seem to have ever been downloaded.
Version %2 is available.
Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Laiteohjelmistoa %1 ei näytä koskaan ladatun.
Versio %2 on saatavilla.
Haluatko ladata sen nyt?

Suosittelemme lukemaan julkaisutiedot alla olevalla painikkeella, jotta tiedät sinulle mahdollisesti tärkeät muutokset.</translation>
    </message>
    <message>
        <source>A new version of %1 firmware is available:
  - current is %2
  - newer is %3

Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Laiteohjelmistosta %1 on saatavilla uusi versio:
  - nykyinen on %2
  - uudempi on %3

Haluatko ladata sen nyt?

Suosittelemme lukemaan julkaisutiedot alla olevalla painikkeella, jotta tiedät sinulle mahdollisesti tärkeät muutokset.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Julkaisutiedot</translation>
    </message>
    <message>
        <source>Do you want to download version %1 now ?</source>
        <translation>Haluatko ladata version %1 nyt?</translation>
    </message>
    <message>
        <source>Ignore this version %1?</source>
        <translation>Ohitetaanko tämä versio %1?</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Päivityksiä ei voi tarkistaa.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>The downloaded file %1 is not a valid firmware image.</source>
        <translation>Ladattu tiedosto %1 ei ole kelvollinen laiteohjelmistokuva.</translation>
    </message>
    <message>
        <source>The downloaded firmware (%1) is not made for this radio (%2).</source>
        <translation>Ladattua laiteohjelmistoa (%1) ei ole tehty tälle radiolle (%2).</translation>
    </message>
    <message>
        <source>The downloaded firmware does not fit into the flash memory of this radio.</source>
        <translation>Ladattu laiteohjelmisto ei mahdu tämän radion flash-muistiin.</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Virhe avattaessa tiedostoa %1:
%2.</translation>
    </message>
    <message>
        <source>Do you want to write the firmware to the radio now ?</source>
        <translation>Haluatko kirjoittaa laiteohjelmiston radioon nyt?</translation>
    </message>
    <message>
        <source>Would you like to launch the installer?</source>
        <translation>Haluatko käynnistää asennusohjelman?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Create a new Models and Settings file</source>
        <translation>Luo uusi mallien ja asetusten tiedosto</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Avaa...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save Models and Settings file</source>
        <translation>Tallenna mallien ja asetusten tiedosto</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Tallenna nimellä...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Close Models and Settings file</source>
        <translation>Sulje mallien ja asetusten tiedosto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Lopeta sovellus</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>View Log File...</source>
        <translation>Näytä lokitiedosto...</translation>
    </message>
    <message>
        <source>Open and view log file</source>
        <translation>Avaa ja näytä lokitiedosto</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Asetukset...</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Muokkaa asetuksia</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Lataa...</translation>
    </message>
    <message>
        <source>Download firmware and voice files</source>
        <translation>Lataa laiteohjelmisto ja äänitiedostot</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Compare Models...</source>
        <translation>Vertaa malleja...</translation>
    </message>
    <message>
        <source>Compare models</source>
        <translation>Vertaa malleja</translation>
    </message>
    <message>
        <source>SD card synchronization</source>
        <translation>SD-kortin synkronointi</translation>
    </message>
    <message>
        <source>Edit Radio Splash Image...</source>
        <translation>Muokkaa radion aloituskuvaa...</translation>
    </message>
    <message>
        <source>Edit the splash image of your Radio</source>
        <translation>Muokkaa radiosi aloituskuvaa</translation>
    </message>
    <message>
        <source>List programmers...</source>
        <translation>Luettele ohjelmointilaitteet...</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Luettele saatavilla olevat ohjelmointilaitteet</translation>
    </message>
    <message>
        <source>Fuses...</source>
        <translation>Fuse-bitit...</translation>
    </message>
    <message>
        <source>Show fuses dialog</source>
        <translation>Näytä fuse-bittien valintaikkuna</translation>
    </message>
    <message>
        <source>Read firmware from Radio</source>
        <translation>Lue laiteohjelmisto radiosta</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Kirjoita laiteohjelmisto radioon</translation>
    </message>
    <message>
        <source>Write firmware to Radio</source>
        <translation>Kirjoita laiteohjelmisto radioon</translation>
    </message>
    <message>
        <source>Write Models and Settings To Radio</source>
        <translation>Kirjoita mallit ja asetukset radioon</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Kirjoita mallit ja asetukset radioon</translation>
    </message>
    <message>
        <source>Read Models and Settings From Radio</source>
        <translation>Lue mallit ja asetukset radiosta</translation>
    </message>
    <message>
        <source>Configure Communications...</source>
        <translation>Määritä tietoliikenne...</translation>
    </message>
    <message>
        <source>Configure software for communicating with the Radio</source>
        <translation>Määritä ohjelmisto radion kanssa viestimistä varten</translation>
    </message>
    <message>
        <source>Write Backup to Radio</source>
        <translation>Kirjoita varmuuskopio radioon</translation>
    </message>
    <message>
        <source>Write Backup from file to Radio</source>
        <translation>Kirjoita varmuuskopio tiedostosta radioon</translation>
    </message>
    <message>
        <source>Backup Radio to File</source>
        <translation>Varmuuskopioi radio tiedostoon</translation>
    </message>
    <message>
        <source>Save a complete backup file of all settings and model data in the Radio</source>
        <translation>Tallenna täydellinen varmuuskopio kaikista radion asetuksista ja mallitiedoista</translation>
    </message>
    <message>
        <source>Add Radio Profile</source>
        <translation>Lisää radioprofiili</translation>
    </message>
    <message>
        <source>Create a new Radio Settings Profile</source>
        <translation>Luo uusi radion asetusten profiili</translation>
    </message>
    <message>
        <source>Copy Current Radio Profile</source>
        <translation>Kopioi nykyinen radioprofiili</translation>
    </message>
    <message>
        <source>Duplicate current Radio Settings Profile</source>
        <translation>Monista nykyinen radion asetusten profiili</translation>
    </message>
    <message>
        <source>Delete Current Radio Profile...</source>
        <translation>Poista nykyinen radioprofiili...</translation>
    </message>
    <message>
        <source>Delete the current Radio Settings Profile</source>
        <translation>Poista nykyinen radion asetusten profiili</translation>
    </message>
    <message>
        <source>Tabbed Windows</source>
        <translation>Välilehdissä olevat ikkunat</translation>
    </message>
    <message>
        <source>Use tabs to arrange open windows.</source>
        <translation>Järjestä avoimet ikkunat välilehdille.</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Ikkunat vierekkäin</translation>
    </message>
    <message>
        <source>Arrange open windows across all the available space.</source>
        <translation>Järjestä avoimet ikkunat koko käytettävissä olevaan tilaan.</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Ikkunat limittäin</translation>
    </message>
    <message>
        <source>Arrange all open windows in a stack.</source>
        <translation>Järjestä kaikki avoimet ikkunat pinoon.</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Sulje kaikki ikkunat</translation>
    </message>
    <message>
        <source>Closes all open files (prompts to save if necessary.</source>
        <translation>Sulkee kaikki avoimet tiedostot (kysyy tarvittaessa tallennuksesta.</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Tarkista päivitykset...</translation>
    </message>
    <message>
        <source>Check Kelvra and Plindrake updates</source>
        <translation>Tarkista Kelvran ja Plindraken päivitykset</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Tietoja...</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Näytä sovelluksen Tietoja-ikkuna</translation>
    </message>
    <message>
        <source>Manuals and other Documents</source>
        <translation>Käyttöohjeet ja muut asiakirjat</translation>
    </message>
    <message>
        <source>Open the Kelvra document page in a web browser</source>
        <translation>Avaa Kelvran dokumentaatiosivu verkkoselaimessa</translation>
    </message>
    <message>
        <source>Release notes...</source>
        <translation>Julkaisutiedot...</translation>
    </message>
    <message>
        <source>Show release notes</source>
        <translation>Näytä julkaisutiedot</translation>
    </message>
    <message>
        <source>Contributors...</source>
        <translation>Tekijät...</translation>
    </message>
    <message>
        <source>A tribute to those who have contributed to Kelvra and Plindrake</source>
        <translation>Kunnianosoitus kaikille Kelvran ja Plindraken kehittämiseen osallistuneille</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Viimeisimmät tiedostot</translation>
    </message>
    <message>
        <source>List of recently used files</source>
        <translation>Luettelo viimeksi käytetyistä tiedostoista</translation>
    </message>
    <message>
        <source>Radio Profiles</source>
        <translation>Radioprofiilit</translation>
    </message>
    <message>
        <source>Create or Select Radio Profiles</source>
        <translation>Luo tai valitse radioprofiileja</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2</source>
        <translation>Kelvra Plindrake %1 - Radio: %2</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>Verkkoselainta ei voitu käynnistää. Avaa tämä osoite selaimessasi:</translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Copy 3 Models&quot; or &quot;Cut 1 Model&quot; or &quot;Delete 3 Models&quot; action).</comment>
        <extracomment>Model actions of the selection, e.g. &quot;Copy 2 Model(s)&quot;, &quot;Cut 1 Model(s)&quot;, &quot;Delete 3 Model(s)&quot;</extracomment>
        <translation>
            <numerusform>%n malli</numerusform>
            <numerusform>%n mallia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Paste 3 Models&quot; or &quot;Insert 1 Model.&quot;</comment>
        <translation>
            <numerusform>%n malli</numerusform>
            <numerusform>%n mallia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Category(ies)</source>
        <comment>As in &quot;Delete 3 Categories&quot; or &quot;Delete 1 Category.&quot;</comment>
        <translation>
            <numerusform>%n luokka</numerusform>
            <numerusform>%n luokkaa</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Mitään ei ole valittu</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Nimeä luokka uudelleen</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Muokkaa mallia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Show Category Actions Toolbar</source>
        <translation>Näytä luokkatoimintojen työkalupalkki</translation>
    </message>
    <message>
        <source>Show Radio Actions Toolbar</source>
        <translation>Näytä radiotoimintojen työkalupalkki</translation>
    </message>
    <message>
        <source>Show Model Actions Toolbar</source>
        <translation>Näytä mallitoimintojen työkalupalkki</translation>
    </message>
    <message>
        <source>free bytes</source>
        <translation>vapaita tavuja</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Cannot save %1: its models and settings belong to another radio type (%2) and were not converted. Select a radio profile of that type to save them.</source>
        <translation>Tiedostoa %1 ei voi tallentaa: sen mallit ja asetukset kuuluvat toiselle radiotyypille (%2), eikä niitä ole muunnettu. Valitse sen tyyppinen radioprofiili tallentaaksesi ne.</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Tiedostoa %1 ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>%1 has been modified.
Do you want to save your changes?</source>
        <translation>Tiedostoa %1 on muokattu.
Haluatko tallentaa muutokset?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected radio type (%1) is not compatible with file %3 (from %2), models and settings need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valittu radiotyyppi (%1) ei ole yhteensopiva tiedoston %3 (tyyppiä %2) kanssa, mallit ja asetukset on muunnettava.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do you wish to continue with the conversion?</source>
        <translation>Haluatko jatkaa muuntamista?</translation>
    </message>
    <message>
        <source>Choose &lt;i&gt;Apply&lt;/i&gt; to convert the file, or &lt;i&gt;Close&lt;/i&gt; to close it without conversion.</source>
        <translation>Valitse &lt;i&gt;Käytä&lt;/i&gt; muuntaaksesi tiedoston tai &lt;i&gt;Sulje&lt;/i&gt; sulkeaksesi sen muuntamatta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The conversion generated some important messages, please review them below.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Muunnos tuotti tärkeitä viestejä, tarkista ne alta.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Plindrake :: Conversion Result for %1</source>
        <translation>Plindrake :: Muunnoksen tulos: %1</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>Horus-radion SD-korttia ei löydy!</translation>
    </message>
    <message>
        <source>Models and Settings written</source>
        <translation>Mallit ja asetukset kirjoitettu</translation>
    </message>
    <message>
        <source>Cannot write temporary file!</source>
        <translation>Väliaikaista tiedostoa ei voi kirjoittaa!</translation>
    </message>
    <message>
        <source>Open backup Models and Settings file</source>
        <translation>Avaa mallien ja asetusten varmuuskopiotiedosto</translation>
    </message>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Tiedostoa %1 ei löydy!</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Virhe avattaessa tiedostoa %1:
%2.</translation>
    </message>
    <message>
        <source>Error reading file %1:
%2.</source>
        <translation>Virhe luettaessa tiedostoa %1:
%2.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Uusi luokka</translation>
    </message>
    <message>
        <source>Category index out of range.</source>
        <translation>Luokan indeksi on alueen ulkopuolella.</translation>
    </message>
    <message>
        <source>Cannot delete the last category.</source>
        <translation>Viimeistä luokkaa ei voi poistaa.</translation>
    </message>
    <message>
        <source>This category is not empty!</source>
        <translation>Tämä luokka ei ole tyhjä!</translation>
    </message>
    <message>
        <source>Cannot insert model, last model in list would be deleted.</source>
        <translation>Mallia ei voi lisätä, luettelon viimeinen malli poistuisi.</translation>
    </message>
    <message>
        <source>Cannot add model, could not find an available model slot.</source>
        <translation>Mallia ei voi lisätä, vapaata mallipaikkaa ei löytynyt.</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Uusi malli</translation>
    </message>
    <message>
        <source>Cannot duplicate model, could not find an available model slot.</source>
        <translation>Mallia ei voi monistaa, vapaata mallipaikkaa ei löytynyt.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected model(s)?</source>
        <translation>
            <numerusform>Poistetaanko %n valittu malli?</numerusform>
            <numerusform>Poistetaanko %n valittua mallia?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected category(ies)?</source>
        <translation>
            <numerusform>Poistetaanko %n valittu luokka?</numerusform>
            <numerusform>Poistetaanko %n valittua luokkaa?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot paste model, out of available model slots.</source>
        <translation>Mallia ei voi liittää, vapaat mallipaikat ovat loppuneet.</translation>
    </message>
    <message>
        <source>You are replacing an existing model, are you sure?</source>
        <translation>Olet korvaamassa olemassa olevan mallin, oletko varma?</translation>
    </message>
    <message>
        <source>Do you want to overwrite radio general settings?</source>
        <translation>Haluatko korvata radion yleiset asetukset?</translation>
    </message>
    <message>
        <source>Editing model %1: </source>
        <translation>Muokataan mallia %1: </translation>
    </message>
    <message>
        <source>No model %1 in this file.</source>
        <translation>Tässä tiedostossa ei ole mallia %1.</translation>
    </message>
    <message>
        <source>Printing is not available in this build.</source>
        <translation>Tulostus ei ole käytettävissä tässä versiossa.</translation>
    </message>
    <message>
        <source>%1 holds no model backup for this radio.</source>
        <translation>%1 ei sisällä tämän radion mallin varmuuskopiota.</translation>
    </message>
    <message>
        <source>Cannot load %1:</source>
        <translation>Tiedostoa %1 ei voi ladata:</translation>
    </message>
    <message>
        <source>%1 holds models that were left out when it was loaded: %2.
Saving over it removes them from the file. Save anyway?</source>
        <translation>%1 sisältää malleja, jotka jätettiin pois ladattaessa: %2.
Sen päälle tallentaminen poistaa ne tiedostosta. Tallennetaanko silti?</translation>
    </message>
    <message>
        <source>Alt+Shift+E</source>
        <translation>Alt+Shift+E</translation>
    </message>
    <message>
        <source>Edit Radio Settings</source>
        <translation>Muokkaa radion asetuksia</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Copy Radio Settings</source>
        <translation>Kopioi radion asetukset</translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>Paste Radio Settings</source>
        <translation>Liitä radion asetukset</translation>
    </message>
    <message>
        <source>Alt+Shift+S</source>
        <translation>Alt+Shift+S</translation>
    </message>
    <message>
        <source>Simulate Radio</source>
        <translation>Simuloi radiota</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Lisää luokka</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Lisää malli</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Palauta varmuuskopiosta</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Model Wizard</source>
        <translation>Mallin ohjattu luonti</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Aseta oletukseksi</translation>
    </message>
    <message>
        <source>Print Model</source>
        <translation>Tulosta malli</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Simulate Model</source>
        <translation>Simuloi mallia</translation>
    </message>
    <message>
        <source>Duplicate Model</source>
        <translation>Monista malli</translation>
    </message>
    <message>
        <source>Move to Category</source>
        <translation>Siirrä luokkaan</translation>
    </message>
    <message>
        <source>These values cannot be stored for this radio:</source>
        <translation>Näitä arvoja ei voi tallentaa tälle radiolle:</translation>
    </message>
    <message>
        <source>%1 was saved with these values changed:</source>
        <translation>%1 tallennettiin näiden arvojen muuttuneina:</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Malliluettelo</translation>
    </message>
    <message>
        <source>does not fit the models of this radio and was left out</source>
        <translation>ei mahdu tämän radion malleihin ja jätettiin pois</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected firmware (%1) stores the models of file %2 in another layout than the firmware options they were made with, models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Valittu laiteohjelmisto (%1) tallentaa tiedoston %2 mallit eri rakenteella kuin ne laiteohjelmiston asetukset, joilla mallit on tehty, mallit on muunnettava.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not kept: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ei säilytetä: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Added with default values: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lisätään oletusarvoilla: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made for another radio type (%1); currently selected radio type (%2) needs them converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Leikepöydän mallit on tehty toiselle radiotyypille (%1); valittu radiotyyppi (%2) edellyttää niiden muuntamista.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made with firmware options that store them in another layout than currently selected firmware (%1), models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Leikepöydän mallit on tehty laiteohjelmiston asetuksilla, jotka tallentavat ne eri rakenteella kuin valittu laiteohjelmisto (%1), mallit on muunnettava.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save anyway? Each of them is then written as the radio&apos;s encoding gives it: a switch without a code is written OFF, a function without a code is written disabled, a mix or input line whose source has no code is kept with the source MAX and switch OFF.</source>
        <translation>Tallennetaanko silti? Kukin niistä kirjoitetaan silloin radion koodauksen mukaan: kytkin, jolla ei ole koodia, kirjoitetaan arvona OFF, toiminto, jolla ei ole koodia, kirjoitetaan pois käytöstä olevana, ja miksaus- tai tulorivi, jonka lähteellä ei ole koodia, säilytetään lähteellä MAX ja kytkimellä OFF.</translation>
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
        <translation>KOHDE -&gt; %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>The source for the mixer</source>
        <translation>Mikserin lähde</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Paino</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Siirto</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Käyrä</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Sisällytä trimmi</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Include DR/Expo</source>
        <translation>Sisällytä DR/Expo</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Lentotilat</translation>
    </message>
    <message>
        <source>Click to access popup menu</source>
        <translation>Napsauta avataksesi ponnahdusvalikon</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Kytkin</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>POIS</translation>
    </message>
    <message>
        <source>1 Beep</source>
        <translation>1 piippaus</translation>
    </message>
    <message>
        <source>2 Beep</source>
        <translation>2 piippausta</translation>
    </message>
    <message>
        <source>3 Beep</source>
        <translation>3 piippausta</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation>Yhdistämistapa</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>LISÄÄ</translation>
    </message>
    <message>
        <source>MULTIPLY</source>
        <translation>KERRO</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>KORVAA</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Viive</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Hidastus</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>The curve used by the mix</source>
        <translation>Miksauksen käyttämä käyrä</translation>
    </message>
    <message>
        <source>Switch used by the mix.
If blank, the mix is considered to be &quot;ON&quot; all the time.</source>
        <translation>Miksauksen käyttämä kytkin.
Jos kenttä on tyhjä, miksauksen katsotaan olevan aina &quot;PÄÄLLÄ&quot;.</translation>
    </message>
    <message>
        <source>Mixer warning.
Setting this value will cause a beep to be emmitted when this value is active.</source>
        <translation>Miksauksen varoitus.
Kun tämä arvo on asetettu, radio piippaa miksauksen ollessa aktiivinen.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplexer&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How the value of this mix joins the mixes above it on the same channel:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADD&lt;/b&gt;: the value is added to the previous mixes of the channel.&lt;br&gt;&lt;b&gt;MULTIPLY&lt;/b&gt;: the previous mixes of the channel are multiplied by the value.&lt;br&gt;&lt;b&gt;REPLACE&lt;/b&gt;: the value replaces the previous values of the channel.&lt;/p&gt;&lt;p&gt;While the switch of the mix is off, its value is ignored.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Yhdistämistapa&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Miten tämän miksauksen arvo yhdistetään saman kanavan yläpuolella oleviin miksauksiin:&lt;/p&gt;&lt;p&gt;&lt;b&gt;LISÄÄ&lt;/b&gt;: arvo lisätään kanavan aiempiin miksauksiin.&lt;br&gt;&lt;b&gt;KERRO&lt;/b&gt;: kanavan aiemmat miksaukset kerrotaan arvolla.&lt;br&gt;&lt;b&gt;KORVAA&lt;/b&gt;: arvo korvaa kanavan aiemmat arvot.&lt;/p&gt;&lt;p&gt;Kun miksauksen kytkin on pois päältä, sen arvo jätetään huomiotta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Delay ans Slow&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;These values control the speed and delay of the output of the mix.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Slow is not zero then the speed of the mix will be set by the value specified -&amp;gt; the value states the number of seconds it takes to transit from -100 to 100.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Viive ja hidastus&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Nämä arvot säätävät miksauksen lähdön nopeutta ja viivettä.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Jos Viive ei ole nolla, miksaus alkaa vaikuttaa annetun sekuntimäärän viiveellä.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Jos Hidastus ei ole nolla, annettu arvo määrää miksauksen nopeuden -&amp;gt; arvo kertoo, montako sekuntia siirtyminen arvosta -100 arvoon 100 kestää.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MixersListWidget</name>
    <message>
        <source>Increase font size</source>
        <translation>Suurenna fonttia</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>Pienennä fonttia</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Oletusfonttikoko</translation>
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
        <translation>Tyhjennä miksaukset</translation>
    </message>
    <message>
        <source>Not enough available mixers!</source>
        <translation>Vapaita miksereitä ei ole tarpeeksi!</translation>
    </message>
    <message>
        <source>Delete Selected Mixes?</source>
        <translation>Poistetaanko valitut miksaukset?</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Leikkaa</translation>
    </message>
    <message>
        <source>&amp;Toggle highlight</source>
        <translation>&amp;Korostus päälle/pois</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Clear Mixes?</source>
        <translation>Tyhjennetäänkö miksaukset?</translation>
    </message>
    <message>
        <source>Really clear all the mixes?</source>
        <translation>Tyhjennetäänkö todella kaikki miksaukset?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lisää</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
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
        <translation>Mo&amp;nista</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Siirrä alas</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Siirrä ylös</translation>
    </message>
</context>
<context>
    <name>ModelData</name>
    <message>
        <source>Model: </source>
        <translation>Malli: </translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Kaasun lähde</translation>
    </message>
</context>
<context>
    <name>ModelEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Ikkuna</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simuloi</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Heli</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>Flight Modes</source>
        <translation>Lentotilat</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Tulot</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Miksaukset</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Lähdöt</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Käyrät</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Loogiset kytkimet</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Erikoistoiminnot</translation>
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
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Pois käytöstä</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Tosi</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Epätosi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>K</translation>
    </message>
    <message>
        <source>N</source>
        <translation>E</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>PÄÄLLÄ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>POIS</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>tavua</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Laajennetut rajat</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Näytä tarkistuslista</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Yleistoiminnot</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Askel</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Laajennettu</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentiaalinen</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Erittäin hieno</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Hieno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Karkea</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ei koskaan</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Muutettaessa</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Trim idle only</source>
        <translation>Trimmi vain tyhjäkäynnillä</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Käännetty</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Sivuperäsin</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Korkeusperäsin</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Kaasu</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Siivekkeet</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuaalinen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Lähtölaskenta</translation>
    </message>
    <message>
        <source>Minute call</source>
        <translation>Minuuttikuulutus</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Pysyvä</translation>
    </message>
    <message>
        <source>Tmr</source>
        <translation>Tmr</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Äänetön</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Piippaukset</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Puhe</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Värinä</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Manual reset</source>
        <translation>Käsin nollaus</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanavat</translation>
    </message>
    <message>
        <source>Frame length</source>
        <translation>Kehyksen pituus</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>PPM-viive</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Napaisuus</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokolla</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Viive</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Vastaanotin</translation>
    </message>
    <message>
        <source>Radio protocol</source>
        <translation>Radioprotokolla</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>Alatyyppi</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Asetuksen arvo</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Alatyyppi</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>RF-lähtöteho</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Master/liitin</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Slave/liitin</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Master/SBUS-moduuli</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Master/CPPM-moduuli</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Master/SBUS akkulokerossa</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Vikaturvatila</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pidä</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Ei pulssia</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ei asetettu</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>No pulses</source>
        <translation>Ei pulsseja</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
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
        <translation>Vakio</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Paino</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Kytkin</translation>
    </message>
    <message>
        <source>NoTrim</source>
        <translation>Ei trimmiä</translation>
    </message>
    <message>
        <source>Offset(%1)</source>
        <translation>Siirto(%1)</translation>
    </message>
    <message>
        <source>MULT!</source>
        <translation>KERR!</translation>
    </message>
    <message>
        <source>No DR/Expo</source>
        <translation>Ei DR/Expo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Siirto</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Hidastus</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Varoita</translation>
    </message>
    <message>
        <source>Disabled in all flight modes</source>
        <translation>Pois käytöstä kaikissa lentotiloissa</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Lentotilat</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Lentotila</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source> missing</source>
        <translation> puuttuu</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Ajastin</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Lukittuva</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Reuna</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>välitön</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Kesto</translation>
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
        <translation>FrSky D (kaapeli)</translation>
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
        <translation>Kennot</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Laskettu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Keskiarvo</translation>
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
        <translation>Tulo</translation>
    </message>
    <message>
        <source>Totalise</source>
        <translation>Kertymä</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Kenno</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Kulutus</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Etäisyys</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Alin</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Kenno %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Ylin</translation>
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
        <translation>Kaava</translation>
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
        <translation>Instanssi</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Anturi</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Lähteet</translation>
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
        <translation>Kork.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Yksikkö</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Tark.</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Lavat</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Suhde</translation>
    </message>
    <message>
        <source>A/Offset</source>
        <translation>A/siirto</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Suodatin</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Pysyvä</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiivinen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Loki</translation>
    </message>
    <message>
        <source>Multi.</source>
        <translation>Kerr.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numerot</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Palkit</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skripti</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Tiedostonimi</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPage</name>
    <message>
        <source>Model Name:</source>
        <translation>Mallin nimi:</translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation>Mallin tyyppi:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Lentokone</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Monikopteri</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopteri</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Protocol</source>
        <translation>Protokolla</translation>
    </message>
    <message>
        <source>Multi Radio Protocol</source>
        <translation>Multi-radioprotokolla</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Alatyyppi</translation>
    </message>
    <message>
        <source>WARNING: Requires non-certified R9M firmware!</source>
        <translation>VAROITUS: Vaatii sertifioimattoman R9M-laiteohjelmiston!</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ei asetettu</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pidä</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>No Pulses</source>
        <translation>Ei pulsseja</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Vastaanotin</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Vikaturvatila</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Master/liitin</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Slave/liitin</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Master/SBUS-moduuli</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Master/CPPM-moduuli</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Master/SBUS akkulokerossa</translation>
    </message>
    <message>
        <source>Trainer Mode</source>
        <translation>Opetustila</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Alku</translation>
    </message>
    <message>
        <source>Receiver No.</source>
        <translation>Vastaanottimen nro</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatiivinen</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiivinen</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Napaisuus</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>RF-lähtöteho</translation>
    </message>
    <message>
        <source>WARNING: changing RF Output Power needs RE-BIND</source>
        <translation>VAROITUS: RF-lähtötehon muuttaminen vaatii UUDELLEENPARITUKSEN</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanavat</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>PPM-viive</translation>
    </message>
    <message>
        <source>PPM Frame Length</source>
        <translation>PPM-kehyksen pituus</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Sisäinen</translation>
    </message>
    <message>
        <source>Ext. + Int.</source>
        <translation>Ulk. + sis.</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenni</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Asetuksen arvo</translation>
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
        <translation>Lähdön tyyppi</translation>
    </message>
    <message>
        <source>Bind on startup</source>
        <translation>Paritus käynnistettäessä</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Pieni teho</translation>
    </message>
    <message>
        <source>Failsafe Positions</source>
        <translation>Vikaturva-asennot</translation>
    </message>
    <message>
        <source>Show values in:</source>
        <translation>Näytä arvot yksikössä:</translation>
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
        <translation>200mW - 16CH (ei telemetriaa)</translation>
    </message>
    <message>
        <source>500mW - 16CH (no telemetry)</source>
        <translation>500mW - 16CH (ei telemetriaa)</translation>
    </message>
    <message>
        <source>100mW - 16CH (no telemetry)</source>
        <translation>100mW - 16CH (ei telemetriaa)</translation>
    </message>
    <message>
        <source>RFM</source>
        <translation>RFM</translation>
    </message>
    <message>
        <source>is not available, module turned off</source>
        <translation>ei ole käytettävissä, moduuli kytketty pois</translation>
    </message>
    <message>
        <source>Trainer Port</source>
        <translation>Opetusportti</translation>
    </message>
    <message>
        <source>Radio System</source>
        <translation>Radiojärjestelmä</translation>
    </message>
    <message>
        <source>Internal Radio System</source>
        <translation>Sisäinen radiojärjestelmä</translation>
    </message>
    <message>
        <source>External Radio Module</source>
        <translation>Ulkoinen radiomoduuli</translation>
    </message>
    <message>
        <source>Extra Radio System</source>
        <translation>Lisäradiojärjestelmä</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiivinen</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatiivinen</translation>
    </message>
    <message>
        <source>has no module slot on the target radio, module turned off</source>
        <translation>kohderadiossa ei ole moduulipaikkaa, moduuli kytketty pois</translation>
    </message>
    <message>
        <source>is not available on the target radio, module turned off</source>
        <translation>ei ole käytettävissä kohderadiossa, moduuli kytketty pois</translation>
    </message>
</context>
<context>
    <name>ModulePanel</name>
    <message>
        <source>Ext. + Int</source>
        <translation>Ulk. + sis.</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Ulkoinen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pidä</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Ei pulssia</translation>
    </message>
    <message>
        <source>%1 (not available on this radio)</source>
        <translation>%1 (ei käytettävissä tässä radiossa)</translation>
    </message>
    <message>
        <source>CH%1-%2 reach beyond the radio&apos;s %3 outputs</source>
        <translation>CH%1-%2 ulottuvat radion %3 lähdön ulkopuolelle</translation>
    </message>
</context>
<context>
    <name>MultiModelPrinter</name>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>EEprom Size</source>
        <translation>EEPROMin koko</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Mallin kuva</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Kaasu</translation>
    </message>
    <message>
        <source>Trims</source>
        <translation>Trimmit</translation>
    </message>
    <message>
        <source>Center Beep</source>
        <translation>Keskikohdan piippaus</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Kytkinvaroitukset</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Potentiometrivaroitukset</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Ajastimet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Kytkin</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Lähtölaskenta</translation>
    </message>
    <message>
        <source>Min.call</source>
        <translation>Min.kuul.</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Pysyvä</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduulit</translation>
    </message>
    <message>
        <source>Trainer port</source>
        <translation>Opetusportti</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopteri</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>Lautanen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Rengas</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Tulo</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Paino</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Pitkittäissykli</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Sivusykli</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Kollektiivi</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Lentotilat</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Lentotila</translation>
    </message>
    <message>
        <source>F.In</source>
        <translation>F.In</translation>
    </message>
    <message>
        <source>F.Out</source>
        <translation>F.Out</translation>
    </message>
    <message>
        <source>Global vars</source>
        <translation>Globaalit muuttujat</translation>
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
        <translation>Yksikkö</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Tark.</translation>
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
        <translation>Ponnahdus</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Tulot</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>Mikserit</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Lähdöt</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Käyrä</translation>
    </message>
    <message>
        <source>PPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineaarinen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanava</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Alitrimmi</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Suora</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Käyrät</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Globaalit muuttujat</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Loogiset kytkimet</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Erikoistoiminnot</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>SF%1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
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
        <translation>Analogiset</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skaala</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Siirto</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokolla</translation>
    </message>
    <message>
        <source>RSSI Alarms</source>
        <translation>RSSI-hälytykset</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alhainen</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kriittinen</translation>
    </message>
    <message>
        <source>Telemetry audio</source>
        <translation>Telemetrian ääni</translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation>Korkeusmittaus</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Varion lähde</translation>
    </message>
    <message>
        <source>Vario limits &gt;</source>
        <translation>Varion rajat &gt;</translation>
    </message>
    <message>
        <source>Sink max</source>
        <translation>Vajoaminen max</translation>
    </message>
    <message>
        <source>Sink min</source>
        <translation>Vajoaminen min</translation>
    </message>
    <message>
        <source>Climb min</source>
        <translation>Nousu min</translation>
    </message>
    <message>
        <source>Climb max</source>
        <translation>Nousu max</translation>
    </message>
    <message>
        <source>Center silent</source>
        <translation>Keskialue äänetön</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Yläpalkki</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Jännitteen lähde</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Korkeuden lähde</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Serial protocol</source>
        <translation>Sarjaprotokolla</translation>
    </message>
    <message>
        <source>FAS offset</source>
        <translation>FAS-siirto</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>mAh-laskuri</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>Pysyvä mAh</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Virran lähde</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Lavat</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrit</translation>
    </message>
    <message>
        <source>Telemetry Sensors</source>
        <translation>Telemetria-anturit</translation>
    </message>
    <message>
        <source>Telemetry Screens</source>
        <translation>Telemetrianäytöt</translation>
    </message>
</context>
<context>
    <name>Multiprotocols</name>
    <message>
        <source>Custom - proto %1)</source>
        <translation>Mukautettu - proto %1)</translation>
    </message>
</context>
<context>
    <name>MultirotorPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Kaasukanava:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Kääntökanava:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Nyökkäyskanava:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Kallistuskanava:</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Throttle Cut</source>
        <translation>Kaasunkatkaisu</translation>
    </message>
    <message>
        <source>Throttle Timer</source>
        <translation>Kaasuajastin</translation>
    </message>
    <message>
        <source>Flight Timer</source>
        <translation>Lentoajastin</translation>
    </message>
</context>
<context>
    <name>Plindrake</name>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;After saving your settings, we recommend you download the latest firmware for your radio by using the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Tervetuloa käyttämään Kelvra v%1 -ohjelmaa.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Määritä ensin radioprofiili valitsemalla radiotyyppi, valikon kieli ja käännösasetukset.&lt;/p&gt;&lt;p&gt;Voit samalla tarkistaa muut näytetyn Asetukset-ikkunan vaihtoehdot.&lt;/p&gt;&lt;p&gt;Kun olet tallentanut asetukset, suosittelemme lataamaan radiollesi uusimman laiteohjelmiston valikosta &lt;i&gt;Tiedosto -&amp;gt; Lataa&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Uusimmat uutiset, päivitykset ja ohjeet löydät osoitteesta %2. Kiitos, että valitsit Kelvran!&lt;/p&gt;- Kelvra-tiimi.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Thank you for upgrading to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is a major upgrade that adds and modifies a lot of things, so please make sure that you read release notes carefully  to learn about the changes, and thoroughly check each of your models for proper function.&lt;/p&gt;&lt;p&gt;Please visit %2 for release notes and other documentation.&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Kiitos päivityksestä versioon Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Tämä on suuri päivitys, joka lisää ja muuttaa paljon, joten lue julkaisutiedot huolellisesti ja tarkista jokaisen mallisi toiminta perusteellisesti.&lt;/p&gt;&lt;p&gt;Julkaisutiedot ja muut ohjeet löydät osoitteesta %2.&lt;/p&gt;- Kelvra-tiimi.</translation>
    </message>
    <message>
        <source>Some text will not be translated until the next time you start Plindrake. Please note that some translations may not be complete.</source>
        <translation>Osa teksteistä käännetään vasta, kun käynnistät Plindraken seuraavan kerran. Huomaa, että jotkin käännökset voivat olla puutteellisia.</translation>
    </message>
    <message>
        <source>The new theme will be loaded the next time you start Plindrake.</source>
        <translation>Uusi teema ladataan, kun käynnistät Plindraken seuraavan kerran.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>tiedostot</translation>
    </message>
    <message>
        <source>Radio and Models settings</source>
        <translation>Radion ja mallien asetukset</translation>
    </message>
    <message>
        <source>We have found existing settings for Plindrake version: %1.
Do you want to import them?</source>
        <translation>Löysimme Plindraken version %1 asetukset.
Haluatko tuoda ne?</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Simulator for this firmware is not yet available</source>
        <translation>Tämän laiteohjelmiston simulaattori ei ole vielä saatavilla</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Tuntematon virhe simulaattoria käynnistettäessä.</translation>
    </message>
    <message>
        <source>Simulator Error</source>
        <translation>Simulaattorivirhe</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Tietojen latausvirhe</translation>
    </message>
    <message>
        <source>Error occurred while starting simulator.</source>
        <translation>Simulaattoria käynnistettäessä tapahtui virhe.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;This build of Plindrake has no download server, so it cannot download firmware: the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option works only once a download server is set.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Tervetuloa käyttämään Kelvra v%1 -ohjelmaa.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Määritä ensin radioprofiili valitsemalla radiotyyppi, valikon kieli ja käännösasetukset.&lt;/p&gt;&lt;p&gt;Voit samalla tarkistaa muut näytetyn Asetukset-ikkunan vaihtoehdot.&lt;/p&gt;&lt;p&gt;Tässä Plindrake-versiossa ei ole latauspalvelinta, joten se ei voi ladata laiteohjelmistoa: valikon kohta &lt;i&gt;Tiedosto -&amp;gt; Lataa&lt;/i&gt; toimii vasta, kun latauspalvelin on asetettu.&lt;/p&gt;&lt;p&gt;Uusimmat uutiset, päivitykset ja ohjeet löydät osoitteesta %2. Kiitos, että valitsit Kelvran!&lt;/p&gt;- Kelvra-tiimi.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Tyyli</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Tulosta tiedostoon</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Tulosta asiakirja</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Valitse PDF-tulostiedosto</translation>
    </message>
    <message>
        <source>No file name to print to.</source>
        <translation>Tulostustiedoston nimeä ei ole annettu.</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>PDF-tiedostot (*.pdf);;ODF-tiedostot (*.odt);;HTML-tiedostot (*.htm *.html);;Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>ProfileExchange</name>
    <message>
        <source>Wrong data in profile, radio calibration was not retrieved</source>
        <translation>Profiilissa virheellisiä tietoja, radion kalibrointia ei haettu</translation>
    </message>
    <message>
        <source>Wrong data in profile, Switch/pot config not retrieved</source>
        <translation>Profiilissa virheellisiä tietoja, kytkin- ja potentiometriasetuksia ei haettu</translation>
    </message>
    <message>
        <source>Wrong data in profile, hw related parameters were not retrieved</source>
        <translation>Profiilissa virheellisiä tietoja, laiteparametreja ei haettu</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ProgressWidget</name>
    <message>
        <source>Show Details</source>
        <translation>Näytä tiedot</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Not enough available inputs!</source>
        <translation>Vapaita tuloja ei ole tarpeeksi!</translation>
    </message>
    <message>
        <source>Cannot open joystick.</source>
        <translation>Peliohjainta ei voi avata.</translation>
    </message>
    <message>
        <source>Calibration not complete, save anyway?</source>
        <translation>Kalibrointi ei ole valmis, tallennetaanko silti?</translation>
    </message>
    <message>
        <source>Cannot open joystick, joystick disabled</source>
        <translation>Peliohjainta ei voi avata, peliohjain poistettu käytöstä</translation>
    </message>
    <message>
        <source>Invalid image in library %1</source>
        <translation>Virheellinen kuva kirjastossa %1</translation>
    </message>
    <message>
        <source>No valid image found in library, check your settings</source>
        <translation>Kirjastosta ei löytynyt kelvollista kuvaa, tarkista asetukset</translation>
    </message>
</context>
<context>
    <name>RadioData</name>
    <message>
        <source>Models</source>
        <translation>Mallit</translation>
    </message>
    <message>
        <source>is beyond the %1 models of the target radio and is dropped</source>
        <translation>on kohderadion %1 mallin ulkopuolella ja jätetään pois</translation>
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
        <translation>Tapahtuma</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Alkuperä</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Osa</translation>
    </message>
    <message>
        <source>Sub-Component</source>
        <translation>Alaosa</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Kenttä</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Vanha</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>No radio data to convert.</source>
        <translation>Muunnettavia radiotietoja ei ole.</translation>
    </message>
    <message>
        <source>is invalid</source>
        <translation>on virheellinen</translation>
    </message>
    <message>
        <source>converted to</source>
        <translation>muunnettu arvoksi</translation>
    </message>
    <message>
        <source>verify is</source>
        <translation>tarkistus:</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Järj.</translation>
    </message>
</context>
<context>
    <name>RadioInterface</name>
    <message>
        <source>The file name %1 cannot be passed to sam-ba.</source>
        <translation>Tiedostonimeä %1 ei voi välittää sam-ba-ohjelmalle.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Tiedostoa %1 ei voi kirjoittaa:
%2.</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>Horus-radion SD-korttia ei löydy!</translation>
    </message>
    <message>
        <source>No radio data image found on the radio drive.</source>
        <translation>Radion asemalta ei löytynyt radiotietokuvaa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;This will reset the fuses of  %1 to the factory settings.&lt;br&gt;Writing fuses can mess up your radio.&lt;br&gt;Do this only if you are sure they are wrong!&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&lt;b&gt;&lt;u&gt;VAROITUS!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Tämä palauttaa laitteen %1 fuse-bitit tehdasasetuksiin.&lt;br&gt;Fuse-bittien kirjoittaminen voi sotkea radiosi.&lt;br&gt;Tee tämä vain, jos olet varma, että ne ovat väärin!&lt;br&gt;Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>Tiedostoa %1 ei voitu korvata: %2</translation>
    </message>
    <message>
        <source>Could not create a temporary file next to %1: %2</source>
        <translation>Väliaikaista tiedostoa ei voitu luoda tiedoston %1 viereen: %2</translation>
    </message>
    <message>
        <source>The firmware could not be read from the radio.</source>
        <translation>Laiteohjelmistoa ei voitu lukea radiosta.</translation>
    </message>
    <message>
        <source>Models and Settings could not be read from the radio.</source>
        <translation>Malleja ja asetuksia ei voitu lukea radiosta.</translation>
    </message>
    <message>
        <source>Models and Settings could not be written to the radio.</source>
        <translation>Malleja ja asetuksia ei voitu kirjoittaa radioon.</translation>
    </message>
</context>
<context>
    <name>RadioKnobWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Arvo (tulo): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Kaksoisnapsauta hiiren oikealla painikkeella palauttaaksesi keskelle.</translation>
    </message>
</context>
<context>
    <name>RadioNotFoundDialog</name>
    <message>
        <source>No Radio Found</source>
        <translation>Radiota ei löytynyt</translation>
    </message>
    <message>
        <source>No Radio was found!</source>
        <translation>Radiota ei löytynyt!</translation>
    </message>
    <message>
        <source>Make sure that you hold the lower trim buttons towards the center while you turn it on.</source>
        <translation>Varmista, että pidät alempia trimmipainikkeita keskustaa kohti, kun kytket radion päälle.</translation>
    </message>
    <message>
        <source>Then connect the USB wire.</source>
        <translation>Kytke sitten USB-johto.</translation>
    </message>
    <message>
        <source>Note: if you have a Taranis that has not had the firmware upgraded to 2.0 then this version of Plindrake will not work.</source>
        <translation>Huom: jos Taranisin laiteohjelmistoa ei ole päivitetty versioon 2.0, tämä Plindraken versio ei toimi.</translation>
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
        <translation>Lomake</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Näkymä:</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Loogiset kytkimet</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Globaalit muuttujat</translation>
    </message>
    <message>
        <source>Channel Outputs</source>
        <translation>Kanavalähdöt</translation>
    </message>
    <message>
        <source>Mix Outputs</source>
        <translation>Miksauslähdöt</translation>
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
i
k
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
a
l
i</translation>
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
v
a
t</translation>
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
a
u
k
s
e
t</translation>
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
        <translation>Lukitse/vapauta palautuva kytkin.</translation>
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
        <translation>RudTrim vasen</translation>
    </message>
    <message>
        <source>RudTrim Right</source>
        <translation>RudTrim oikea</translation>
    </message>
    <message>
        <source>EleTrim Down</source>
        <translation>EleTrim alas</translation>
    </message>
    <message>
        <source>EleTrim Up</source>
        <translation>EleTrim ylös</translation>
    </message>
    <message>
        <source>ThrTrim Down</source>
        <translation>ThrTrim alas</translation>
    </message>
    <message>
        <source>ThrTrim Up</source>
        <translation>ThrTrim ylös</translation>
    </message>
    <message>
        <source>AilTrim Left</source>
        <translation>AilTrim vasen</translation>
    </message>
    <message>
        <source>AilTrim Right</source>
        <translation>AilTrim oikea</translation>
    </message>
    <message>
        <source>Trim 5 Down</source>
        <translation>Trimmi 5 alas</translation>
    </message>
    <message>
        <source>Trim 5 Up</source>
        <translation>Trimmi 5 ylös</translation>
    </message>
    <message>
        <source>Trim 6 Down</source>
        <translation>Trimmi 6 alas</translation>
    </message>
    <message>
        <source>Trim 6 Up</source>
        <translation>Trimmi 6 ylös</translation>
    </message>
    <message>
        <source>TrmH Left</source>
        <translation>TrmH vasen</translation>
    </message>
    <message>
        <source>TrmH Right</source>
        <translation>TrmH oikea</translation>
    </message>
    <message>
        <source>TrmV Down</source>
        <translation>TrmV alas</translation>
    </message>
    <message>
        <source>TrmV Up</source>
        <translation>TrmV ylös</translation>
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
        <translation>PÄÄLLÄ</translation>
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
        <translation>Yksi</translation>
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
        <translation>Ei tavallinen tiedosto</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesFirmwareDialog</name>
    <message>
        <source>Kelvra Release Notes</source>
        <translation>Kelvran julkaisutiedot</translation>
    </message>
</context>
<context>
    <name>RepeatComboBox</name>
    <message>
        <source>Played once, not during startup</source>
        <translation>Toistetaan kerran, ei käynnistyksen aikana</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>Ei toistoa</translation>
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
        <translation>Raporttia ei voi kirjoittaa kohteeseen %1: asiakirjaa ei voitu muodostaa.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1:
%2</source>
        <translation>Raporttia ei voi kirjoittaa kohteeseen %1:
%2</translation>
    </message>
    <message>
        <source>The printer reported an error; the report may not have been printed.</source>
        <translation>Tulostin ilmoitti virheestä; raporttia ei ehkä tulostettu.</translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation>Raportti kirjoitettiin tiedostoon %1.</translation>
    </message>
</context>
<context>
    <name>RudderPage</name>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>&lt;br&gt;Rudder Channel:</source>
        <translation>&lt;br&gt;Sivuperäsinkanava:</translation>
    </message>
</context>
<context>
    <name>SdcardFormat</name>
    <message>
        <source>File %1 is too large: %2 bytes, at most %3 are expected</source>
        <translation>Tiedosto %1 on liian suuri: %2 tavua, odotetaan enintään %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Virhe avattaessa tiedostoa %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening file %1 in write mode:
%2.</source>
        <translation>Virhe avattaessa tiedostoa %1 kirjoitustilassa:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Virhe kirjoitettaessa tiedostoa %1:
%2.</translation>
    </message>
    <message>
        <source>%1 leads outside the folder %2</source>
        <translation>%1 johtaa kansion %2 ulkopuolelle</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ei ole tavallinen tiedosto</translation>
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
        <translation>tuntia</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuuttia</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekuntia</translation>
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
        <translation>Ajastin 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Ajastin 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Ajastin 3</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentiaalinen</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Erittäin hieno</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Hieno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Karkea</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>POIS</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuaalinen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ei koskaan</translation>
    </message>
    <message>
        <source>On change</source>
        <translation>Muutettaessa</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Mallin kuva</translation>
    </message>
    <message>
        <source>Top LCD Timer</source>
        <translation>Ylä-LCD:n ajastin</translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Kaasun lähde</translation>
    </message>
    <message>
        <source>Throttle Trim Idle Only</source>
        <translation>Kaasun trimmi vain tyhjäkäynnillä</translation>
    </message>
    <message>
        <source>Throttle Warning</source>
        <translation>Kaasuvaroitus</translation>
    </message>
    <message>
        <source>Reverse Throttle</source>
        <translation>Käänteinen kaasu</translation>
    </message>
    <message>
        <source>Reverse throttle operation.
If this is checked the throttle will be reversed.  Idle will be forward, trim will also be reversed and the throttle warning will be reversed as well.

</source>
        <translation>Käänteinen kaasun toiminta.
Jos tämä on valittuna, kaasu käännetään. Tyhjäkäynti on eteenpäin, myös trimmi käännetään ja myös kaasuvaroitus käännetään.

</translation>
    </message>
    <message>
        <source>Trim Step</source>
        <translation>Trimmin askel</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Laajennetut rajat</translation>
    </message>
    <message>
        <source>Extended Trims</source>
        <translation>Laajennetut trimmit</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Näytä tarkistuslista</translation>
    </message>
    <message>
        <source>Edit Checklist...</source>
        <translation>Muokkaa tarkistuslistaa...</translation>
    </message>
    <message>
        <source>Trims Display</source>
        <translation>Trimmien näyttö</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Yleistoiminnot</translation>
    </message>
    <message>
        <source>Center beep</source>
        <translation>Keskikohdan äänimerkki</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varoitukset</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Kytkinvaroitukset</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Potentiometrivaroitukset</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Timer %1</source>
        <translation>Ajastin %1</translation>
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
        <translation>Korkeusperäsinkanava:</translation>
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
        <translation>kuvakaappaus</translation>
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
        <translation>VAROITUS: SDL:ää ei voitu alustaa:
%1</translation>
    </message>
    <message>
        <source>ERROR: No simulator libraries available.</source>
        <translation>VIRHE: Simulaattorikirjastoja ei ole saatavilla.</translation>
    </message>
    <message>
        <source>ERROR: Couldn&apos;t start simulator, missing radio/profile/data file/folder.
  Profile ID: [%1]; Radio ID: [%2];
Data File: [%3]</source>
        <translation>VIRHE: Simulaattoria ei voitu käynnistää, radio/profiili/datatiedosto/kansio puuttuu.
  Profiilin ID: [%1]; radion ID: [%2];
Datatiedosto: [%3]</translation>
    </message>
    <message>
        <source>ERROR: Radio profile or simulator firmware not found.
Profile ID: [%1]; Radio ID: [%2]</source>
        <translation>VIRHE: Radioprofiilia tai simulaattorin laiteohjelmistoa ei löytynyt.
Profiilin ID: [%1]; radion ID: [%2]</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Tuntematon virhe simulaattoria käynnistettäessä.</translation>
    </message>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Kelvra-simulaattori</translation>
    </message>
    <message>
        <source>Available profiles:</source>
        <translation>Käytettävissä olevat profiilit:</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nimi: </translation>
    </message>
    <message>
        <source>Available radios:</source>
        <translation>Käytettävissä olevat radiot:</translation>
    </message>
    <message>
        <source>Radio profile ID or Name to use for simulator.</source>
        <translation>Simulaattorin käyttämän radioprofiilin ID tai nimi.</translation>
    </message>
    <message>
        <source>Radio type to simulate (usually defined in profile).</source>
        <translation>Simuloitava radiotyyppi (yleensä määritetty profiilissa).</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use. The default is configured in the chosen Radio Profile.</source>
        <translation>Käytettävän SD-kortin kuvan sisältävä hakemisto. Oletus määritetään valitussa radioprofiilissa.</translation>
    </message>
    <message>
        <source>Data source type to use (applicable to Horus only). One of:</source>
        <translation>Käytettävä tietolähteen tyyppi (koskee vain Horusta). Jokin seuraavista:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use OR data folder path (for Horus-style radios).
NOTE: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Käytettävä radion datatiedosto (.bin/.eeprom/.kvr) TAI datakansion polku (Horus-tyyppisille radioille).
HUOM: valitun radiotyypin kanssa yhteensopimattomat olemassa olevat EEPROM-tiedot voidaan korvata!</translation>
    </message>
    <message>
        <source>Error: Profile ID %1 was not found.</source>
        <translation>Virhe: Profiilin ID:tä %1 ei löytynyt.</translation>
    </message>
    <message>
        <source>Unrecognized startup data source type: %1</source>
        <translation>Tuntematon käynnistyksen tietolähteen tyyppi: %1</translation>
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
        <translation>Kelvra-simulaattori</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Radio Window</source>
        <translation>Radioikkuna</translation>
    </message>
    <message>
        <source>Reload...</source>
        <translation>Lataa uudelleen...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Työkalupalkki</translation>
    </message>
    <message>
        <source>Reload Lua Scripts</source>
        <translation>Lataa Lua-skriptit uudelleen</translation>
    </message>
    <message>
        <source>Reload the Lua environment on the simulated radio.</source>
        <translation>Lataa simuloidun radion Lua-ympäristö uudelleen.</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Reload Radio Data</source>
        <translation>Lataa radiotiedot uudelleen</translation>
    </message>
    <message>
        <source>Reload all radio data without restarting the simulator.</source>
        <translation>Lataa kaikki radiotiedot uudelleen käynnistämättä simulaattoria uudelleen.</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>Näppäinkartta</translation>
    </message>
    <message>
        <source>Show keyboard maping reference.</source>
        <translation>Näytä näppäimistön pikanäppäinluettelo.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Joystick Settings</source>
        <translation>Peliohjaimen asetukset</translation>
    </message>
    <message>
        <source>Open joystick configuration settings dialog.</source>
        <translation>Avaa peliohjaimen määritysikkuna.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>LCD Screenshot</source>
        <translation>LCD-kuvakaappaus</translation>
    </message>
    <message>
        <source>Save a screenshot of the current simulated LCD screen.</source>
        <translation>Tallenna kuvakaappaus simuloidun LCD-näytön nykyisestä näkymästä.</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Dock In Main Window</source>
        <translation>Telakoi pääikkunaan</translation>
    </message>
    <message>
        <source>Show the radio in the main window or as a separate &quot;floating&quot; window.</source>
        <translation>Näytä radio pääikkunassa tai erillisenä &quot;kelluvana&quot; ikkunana.</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Valikkorivi</translation>
    </message>
    <message>
        <source>Show or hide the top menu bar.</source>
        <translation>Näytä tai piilota ylävalikkorivi.</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Constrain Width</source>
        <translation>Kiinteä leveys</translation>
    </message>
    <message>
        <source>Set radio widget width to be a fixed size.</source>
        <translation>Aseta radionäkymän leveys kiinteäksi.</translation>
    </message>
    <message>
        <source>Constrain Height</source>
        <translation>Kiinteä korkeus</translation>
    </message>
    <message>
        <source>Set radio widget height to be a fixed size.</source>
        <translation>Aseta radionäkymän korkeus kiinteäksi.</translation>
    </message>
    <message>
        <source>ERROR: Failed to create simulator interface, possibly missing or bad library.</source>
        <translation>VIRHE: Simulaattorin rajapinnan luonti epäonnistui, kirjasto voi puuttua tai olla viallinen.</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Radio Outputs</source>
        <translation>Radion lähdöt</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation>Telemetriasimulaattori</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Trainer Simulator</source>
        <translation>Opetussimulaattori</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Vianetsintätuloste</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Simulator Controls:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Simulaattorin ohjaimet:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key/Mouse&lt;/th&gt;&lt;th&gt;Action&lt;/th&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of each table row (keyTemplate).</comment>
        <translation>&lt;tr&gt;&lt;th&gt;Näppäin/hiiri&lt;/th&gt;&lt;th&gt;Toiminto&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of help text table header.</comment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Simulator Help</source>
        <translation>Simulaattorin ohje</translation>
    </message>
</context>
<context>
    <name>SimulatorStartupDialog</name>
    <message>
        <source>Kelvra Simulator - Startup Options</source>
        <translation>Kelvra-simulaattori - käynnistysasetukset</translation>
    </message>
    <message>
        <source>Simulator Startup Options:</source>
        <translation>Simulaattorin käynnistysasetukset:</translation>
    </message>
    <message>
        <source>Radio Profile:</source>
        <translation>Radioprofiili:</translation>
    </message>
    <message>
        <source>Existing radio profiles are shown here.&lt;br /&gt;
Create or edit profiles using the Plindrake application.</source>
        <translation>Tässä näytetään olemassa olevat radioprofiilit.&lt;br /&gt;
Luo tai muokkaa profiileja Plindrake-sovelluksella.</translation>
    </message>
    <message>
        <source>Radio Type:</source>
        <translation>Radiotyyppi:</translation>
    </message>
    <message>
        <source>Existing radio simulators are shown here.&lt;br /&gt;
The radio type specified in the selected profile is used by default.</source>
        <translation>Tässä näytetään käytettävissä olevat radiosimulaattorit.&lt;br /&gt;
Oletuksena käytetään valitun profiilin radiotyyppiä.</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>Tietolähde:</translation>
    </message>
    <message>
        <source>Select which of the data sources (File/Folder/SD Card) you would like to start the simulator with.</source>
        <translation>Valitse tietolähde (tiedosto/kansio/SD-kortti), jolla simulaattori käynnistetään.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>SD Path</source>
        <translation>SD-polku</translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation>Tietotiedosto:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use. A new file with a default image will be created if necessary.&lt;br /&gt;
&lt;b&gt;NOTE&lt;/b&gt;: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Käytettävä radiotietojen kuvatiedosto (.bin/.eeprom/.kvr). Tarvittaessa luodaan uusi tiedosto oletuskuvalla.&lt;br /&gt;
&lt;b&gt;HUOM&lt;/b&gt;: valitun radiotyypin kanssa yhteensopimattomat EEPROM-tiedot voidaan korvata!</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select data file...</source>
        <translation>Valitse tietotiedosto...</translation>
    </message>
    <message>
        <source>Data Folder:</source>
        <translation>Tietokansio:</translation>
    </message>
    <message>
        <source>Directory containing RADIO and MODELS folders to use.&lt;br /&gt;
New folder(s) with default radio/model will be created here if necessary.</source>
        <translation>Kansio, joka sisältää käytettävät RADIO- ja MODELS-kansiot.&lt;br /&gt;
Tarvittaessa tähän luodaan uudet kansiot oletusradiolla ja -mallilla.</translation>
    </message>
    <message>
        <source>Select data folder...</source>
        <translation>Valitse tietokansio...</translation>
    </message>
    <message>
        <source>SD Image Path:</source>
        <translation>SD-kuvan polku:</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use.&lt;br/&gt;
The default is configured in the chosen Radio Profile.</source>
        <translation>Kansio, joka sisältää käytettävän SD-kortin kuvan.&lt;br/&gt;
Oletus määritetään valitussa radioprofiilissa.</translation>
    </message>
    <message>
        <source>Select SD card image folder...</source>
        <translation>Valitse SD-kortin kuvan kansio...</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Kaikki tiedostot (*.*)</translation>
    </message>
    <message>
        <source>Select a data file</source>
        <translation>Valitse tietotiedosto</translation>
    </message>
    <message>
        <source>Select Data Directory</source>
        <translation>Valitse tietokansio</translation>
    </message>
    <message>
        <source>Select SD Card Image Folder</source>
        <translation>Valitse SD-kortin kuvan kansio</translation>
    </message>
</context>
<context>
    <name>SimulatorWidget</name>
    <message>
        <source>Plindrake Simulator</source>
        <translation>Plindrake-simulaattori</translation>
    </message>
    <message>
        <source>Radio Simulator (%1)</source>
        <translation>Radiosimulaattori (%1)</translation>
    </message>
    <message>
        <source>Simulator Startup Error</source>
        <translation>Simulaattorin käynnistysvirhe</translation>
    </message>
    <message>
        <source>Invalid startup data provided. Plese specify a proper file/path.</source>
        <translation>Käynnistystiedot ovat virheelliset. Anna kelvollinen tiedosto tai polku.</translation>
    </message>
    <message>
        <source>Could not determine startup data source.</source>
        <translation>Käynnistyksen tietolähdettä ei voitu määrittää.</translation>
    </message>
    <message>
        <source>Could not load data, possibly wrong format.</source>
        <translation>Tietoja ei voitu ladata, muoto voi olla väärä.</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Tietojen latausvirhe</translation>
    </message>
    <message>
        <source>Error saving data: could not get data from simulator interface.</source>
        <translation>Virhe tallennettaessa: tietoja ei saatu simulaattorin rajapinnasta.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while attempting to save radio data to file &apos;%1&apos;.</source>
        <translation>Odottamaton virhe tallennettaessa radiotietoja tiedostoon &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data Save Error</source>
        <translation>Tietojen tallennusvirhe</translation>
    </message>
    <message>
        <source> - Flight Mode %1 (#%2)</source>
        <translation> - Lentotila %1 (#%2)</translation>
    </message>
    <message>
        <source>Radio firmware error: %1</source>
        <translation>Radion laiteohjelmiston virhe: %1</translation>
    </message>
</context>
<context>
    <name>SliderWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Arvo (tulo): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Kaksoisnapsauta hiiren oikealla painikkeella palauttaaksesi keskelle.</translation>
    </message>
</context>
<context>
    <name>SplashLibraryDialog</name>
    <message>
        <source>Splash Library - page %1 of %2</source>
        <translation>Aloituskuvakirjasto - sivu %1/%2</translation>
    </message>
</context>
<context>
    <name>StandardPage</name>
    <message>
        <source>Channel %1</source>
        <translation>Kanava %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Tiedostoa %1 ei löydy!</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Tiedostoa %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>%1 is not a radio-data file of any known format</source>
        <translation>%1 ei ole minkään tunnetun muodon radiotietotiedosto</translation>
    </message>
    <message>
        <source>Cannot load %1:
%2</source>
        <translation>Tiedostoa %1 ei voi ladata:
%2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Tiedostoa %1 ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Cannot write %1: the name has no known suffix (.bin, .hex, .kvr) and is no folder</source>
        <translation>Kohdetta %1 ei voi kirjoittaa: nimellä ei ole tunnettua päätettä (.bin, .hex, .kvr) eikä se ole kansio</translation>
    </message>
</context>
<context>
    <name>StoredValueMark</name>
    <message>
        <source>Stored outside the range %1 to %2: kept until edited</source>
        <translation>Tallennettu alueen %1–%2 ulkopuolelle: säilytetään, kunnes sitä muokataan</translation>
    </message>
</context>
<context>
    <name>StyleEditDialog</name>
    <message>
        <source>Style Sheet Editor</source>
        <translation>Tyylitiedoston editori</translation>
    </message>
    <message>
        <source>This feature does not validate your changes and assumes you are familiar with CSS syntax for QT.</source>
        <translation>Tämä toiminto ei tarkista muutoksiasi ja olettaa, että tunnet Qt:n CSS-syntaksin.</translation>
    </message>
    <message>
        <source>&amp;Reset to default</source>
        <translation>&amp;Palauta oletus</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cannot retrieve style %1
Error: %2</source>
        <translation>Tyyliä %1 ei voi hakea
Virhe: %2</translation>
    </message>
    <message>
        <source>Cannot retrieve default style %1
Error: %2</source>
        <translation>Oletustyyliä %1 ei voi hakea
Virhe: %2</translation>
    </message>
    <message>
        <source>Cannot update custom style %1
Error: %2</source>
        <translation>Mukautettua tyyliä %1 ei voi päivittää
Virhe: %2</translation>
    </message>
</context>
<context>
    <name>Stylesheet</name>
    <message>
        <source>Style sheet data read from &apos;%1&apos;</source>
        <translation>Tyylitiedot luettu kohteesta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Style sheet data unable to be read from &apos;%1&apos;</source>
        <translation>Tyylitietoja ei voitu lukea kohteesta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot create folder &apos;%1&apos;</source>
        <translation>Kansiota &apos;%1&apos; ei voi luoda</translation>
    </message>
    <message>
        <source>Cannot open file for writing &apos;%1&apos;: Error: %2</source>
        <translation>Tiedostoa &apos;%1&apos; ei voi avata kirjoitettavaksi: Virhe: %2</translation>
    </message>
    <message>
        <source>Style sheet written to &apos;%1&apos;</source>
        <translation>Tyylitiedosto kirjoitettu kohteeseen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot write to file &apos;%1&apos;: Error: %2</source>
        <translation>Tiedostoon &apos;%1&apos; ei voi kirjoittaa: Virhe: %2</translation>
    </message>
    <message>
        <source>Cannot flush buffer for file &apos;%1&apos;: Error: %2</source>
        <translation>Tiedoston &apos;%1&apos; puskuria ei voi tyhjentää: Virhe: %2</translation>
    </message>
    <message>
        <source>Custom style sheet deleted: &apos;%1&apos;</source>
        <translation>Mukautettu tyylitiedosto poistettu: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unable to delete custom style sheet: &apos;%1&apos;</source>
        <translation>Mukautettua tyylitiedostoa ei voi poistaa: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SyncProcess</name>
    <message>
        <source>New: &lt;b&gt;%1&lt;/b&gt;; Updated: &lt;b&gt;%2&lt;/b&gt;; Skipped: &lt;b&gt;%3&lt;/b&gt;; Errors: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</source>
        <translation>Uusia: &lt;b&gt;%1&lt;/b&gt;; päivitetty: &lt;b&gt;%2&lt;/b&gt;; ohitettu: &lt;b&gt;%3&lt;/b&gt;; virheitä: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</translation>
    </message>
    <message>
        <source>[TEST RUN] </source>
        <translation>[KOEAJO] </translation>
    </message>
    <message>
        <source>Gathering file information...</source>
        <translation>Kerätään tiedostotietoja...</translation>
    </message>
    <message>
        <source>Synchronization failed, nothing found to copy.</source>
        <translation>Synkronointi epäonnistui, kopioitavaa ei löytynyt.</translation>
    </message>
    <message>
        <source>Synchronization failed: the folders %1 and %2 lie one inside the other.</source>
        <translation>Synkronointi epäonnistui: kansiot %1 ja %2 ovat toistensa sisällä.</translation>
    </message>
    <message>
        <source>Synchronization finished. </source>
        <translation>Synkronointi valmis. </translation>
    </message>
    <message>
        <source>Synchronizing %1 -&amp;gt; %2: %3</source>
        <translation>Synkronoidaan %1 -&amp;gt; %2: %3</translation>
    </message>
    <message>
        <source>Starting synchronization: %1 -&amp;gt; %2&lt;br&gt;</source>
        <translation>Aloitetaan synkronointi: %1 -&amp;gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Too many errors, giving up.&lt;b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Liikaa virheitä, keskeytetään.&lt;b&gt;</translation>
    </message>
    <message>
        <source>Finished synchronizing %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</source>
        <translation>Synkronointi valmis %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</translation>
    </message>
    <message>
        <source>Creating directory: %1</source>
        <translation>Luodaan kansio: %1</translation>
    </message>
    <message>
        <source>Could not create directory: %1</source>
        <translation>Kansiota ei voitu luoda: %1</translation>
    </message>
    <message>
        <source>Could not read directory &apos;%1&apos;: %2</source>
        <translation>Kansiota &apos;%1&apos; ei voitu lukea: %2</translation>
    </message>
    <message>
        <source>Could not open source file &apos;%1&apos;: %2</source>
        <translation>Lähdetiedostoa &apos;%1&apos; ei voitu avata: %2</translation>
    </message>
    <message>
        <source>Could not open destination file &apos;%1&apos;: %2</source>
        <translation>Kohdetiedostoa &apos;%1&apos; ei voitu avata: %2</translation>
    </message>
    <message>
        <source>Replacing destination file: %1</source>
        <translation>Korvataan kohdetiedosto: %1</translation>
    </message>
    <message>
        <source>Creating destination file: %1</source>
        <translation>Luodaan kohdetiedosto: %1</translation>
    </message>
    <message>
        <source>Copy failed: &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>Kopiointi epäonnistui: &apos;%1&apos; kohteeseen &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>Could not delete destination file &apos;%1&apos;: %2</source>
        <translation>Kohdetiedostoa &apos;%1&apos; ei voitu poistaa: %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads outside %2</source>
        <translation>Ohitettiin %1: se johtaa kohteen %2 ulkopuolelle</translation>
    </message>
    <message>
        <source>Skipped %1: it leads back into a folder already synchronized</source>
        <translation>Ohitettiin %1: se johtaa takaisin jo synkronoituun kansioon</translation>
    </message>
    <message>
        <source>Synchronization failed: %1 is no longer there. </source>
        <translation>Synkronointi epäonnistui: %1 ei ole enää olemassa. </translation>
    </message>
    <message>
        <source>Synchronization ended with errors. </source>
        <translation>Synkronointi päättyi virheisiin. </translation>
    </message>
    <message>
        <source>The folder %1 is no longer there: synchronization stopped.</source>
        <translation>Kansiota %1 ei ole enää olemassa: synkronointi keskeytettiin.</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link</source>
        <translation>Ohitettiin %1: se on linkki</translation>
    </message>
    <message>
        <source>Synchronization cancelled. </source>
        <translation>Synkronointi peruttu. </translation>
    </message>
</context>
<context>
    <name>TailPage</name>
    <message>
        <source>Rudder Channel:</source>
        <translation>Sivuperäsinkanava:</translation>
    </message>
    <message>
        <source>Elevator Channel:</source>
        <translation>Korkeusperäsinkanava:</translation>
    </message>
    <message>
        <source>Only one channel still available!&lt;br&gt;You probably should configure your model without using the wizard.</source>
        <translation>Vain yksi kanava on enää vapaana!&lt;br&gt;Sinun kannattaa luultavasti määrittää malli ilman ohjattua toimintoa.</translation>
    </message>
</context>
<context>
    <name>TailSelectionPage</name>
    <message>
        <source>Tail Type:</source>
        <translation>Pyrstön tyyppi:</translation>
    </message>
    <message>
        <source>Elevator and Rudder</source>
        <translation>Korkeus- ja sivuperäsin</translation>
    </message>
    <message>
        <source>Only Elevator</source>
        <translation>Vain korkeusperäsin</translation>
    </message>
    <message>
        <source>V-tail</source>
        <translation>V-pyrstö</translation>
    </message>
</context>
<context>
    <name>TelemetryAnalog</name>
    <message>
        <source>Range</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Yksikkö</translation>
    </message>
    <message>
        <source>Volts (V)</source>
        <translation>Voltit (V)</translation>
    </message>
    <message>
        <source>Amps (A)</source>
        <translation>Ampeerit (A)</translation>
    </message>
    <message>
        <source>Speed (m/s or ft/s)</source>
        <translation>Nopeus (m/s tai ft/s)</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Raaka (-)</translation>
    </message>
    <message>
        <source>Speed (km/h or miles/h)</source>
        <translation>Nopeus (km/h tai mailia/h)</translation>
    </message>
    <message>
        <source>Meters (m or ft)</source>
        <translation>Metrit (m tai ft)</translation>
    </message>
    <message>
        <source>Temp (°)</source>
        <translation>Lämpötila (°)</translation>
    </message>
    <message>
        <source>Fuel (%)</source>
        <translation>Polttoaine (%)</translation>
    </message>
    <message>
        <source>mAmps (mA)</source>
        <translation>Milliampeerit (mA)</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Enimmäisarvo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Siirto</translation>
    </message>
    <message>
        <source>Alarm 1    </source>
        <translation>Hälytys 1    </translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Hälytys 2</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranssi</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
</context>
<context>
    <name>TelemetryCustomScreen</name>
    <message>
        <source>Custom Screen Type</source>
        <translation>Mukautetun näytön tyyppi</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Mittari</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numerot</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Palkit</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skripti</translation>
    </message>
</context>
<context>
    <name>TelemetryPanel</name>
    <message>
        <source>Telemetry screen %1</source>
        <translation>Telemetrianäyttö %1</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokolla</translation>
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
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranssi</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <translation>Hälytys 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Hälytys 2</translation>
    </message>
    <message>
        <source>Disable telemetry audio warnings</source>
        <translation>Poista telemetrian äänivaroitukset käytöstä</translation>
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
        <translation>Korkeusmittaus</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Varion lähde</translation>
    </message>
    <message>
        <source>Vario limits</source>
        <translation>Varion rajat</translation>
    </message>
    <message>
        <source>Sink Max</source>
        <translation>Vajoaminen max</translation>
    </message>
    <message>
        <source>Sink Min</source>
        <translation>Vajoaminen min</translation>
    </message>
    <message>
        <source>Climb Min</source>
        <translation>Nousu min</translation>
    </message>
    <message>
        <source>Climb Max</source>
        <translation>Nousu max</translation>
    </message>
    <message>
        <source>Center Silent</source>
        <translation>Keskialue äänetön</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Yläpalkki</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Jännitteen lähde</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Korkeuden lähde</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Serial Protocol</source>
        <translation>Sarjaprotokolla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation>FrSky Sensor Hub</translation>
    </message>
    <message>
        <source>FAS Offset</source>
        <translation>FAS-siirto</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>mAh-laskuri</translation>
    </message>
    <message>
        <source> mAh</source>
        <translation> mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>Pysyvä mAh</translation>
    </message>
    <message>
        <source>Volt source</source>
        <translation>Jännitteen lähde</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Virran lähde</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Lavat</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Anturit</translation>
    </message>
    <message>
        <source>Disable multi sensor handling</source>
        <translation>Poista moniantureiden käsittely käytöstä</translation>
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
        <translation>FrSky D (kaapeli)</translation>
    </message>
    <message>
        <source>Low Alarm</source>
        <translation>Alhainen hälytys</translation>
    </message>
    <message>
        <source>Critical Alarm</source>
        <translation>Kriittinen hälytys</translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation>Winged Shadow How High</translation>
    </message>
    <message>
        <source>Winged Shadow How High (not supported)</source>
        <translation>Winged Shadow How High (ei tuettu)</translation>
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
        <translation>Kennot</translation>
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
        <translation>Alin</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Kenno %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Ylin</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Laskettu</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Instanssi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Keskiarvo</translation>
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
        <translation>Tulo</translation>
    </message>
    <message>
        <source>Totalize</source>
        <translation>Kertymä</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Kenno</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Kulutus</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Etäisyys</translation>
    </message>
    <message>
        <source>Cells Sensor :</source>
        <translation>Kennoanturi :</translation>
    </message>
    <message>
        <source>GPS Sensor :</source>
        <translation>GPS-anturi :</translation>
    </message>
    <message>
        <source>Alt. Sensor :</source>
        <translation>Korkeusanturi :</translation>
    </message>
    <message>
        <source>Sensor :</source>
        <translation>Anturi :</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Raaka (-)</translation>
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
        <translation>Tarkkuus</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Suhde</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Lavat</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Siirto</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Kerroin</translation>
    </message>
    <message>
        <source>Auto Offset</source>
        <translation>Automaattinen siirto</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Suodatin</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Pysyvä</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiivinen</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Lokit</translation>
    </message>
</context>
<context>
    <name>TelemetrySimulator</name>
    <message>
        <source>Log File</source>
        <translation>Lokitiedosto</translation>
    </message>
    <message>
        <source>LOG Files (*.csv)</source>
        <translation>Lokitiedostot (*.csv)</translation>
    </message>
    <message>
        <source>ERROR - invalid file</source>
        <translation>VIRHE - virheellinen tiedosto</translation>
    </message>
    <message>
        <source>RxBt</source>
        <translation>RxBt</translation>
    </message>
    <message>
        <source>V / ratio</source>
        <translation>V / suhde</translation>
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
        <translation>Polttoaineen määrä</translation>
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
        <translation>Metrit</translation>
    </message>
    <message>
        <source>VFAS</source>
        <translation>VFAS</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>Voltit</translation>
    </message>
    <message>
        <source>Curr</source>
        <translation>Curr</translation>
    </message>
    <message>
        <source>Amps</source>
        <translation>Ampeerit</translation>
    </message>
    <message>
        <source>Cels</source>
        <translation>Kennot</translation>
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
        <translation>Asteet</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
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
(desim.ast.)</translation>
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
        <translation>Telemetriasimulaattori</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simuloi</translation>
    </message>
    <message>
        <source>When enabled, sends any non-blank values as simulated telemetry data.</source>
        <translation>Käytössä ollessaan lähettää kaikki ei-tyhjät arvot simuloituina telemetriatietoina.</translation>
    </message>
    <message>
        <source>Replay SD Log File</source>
        <translation>Toista SD-lokitiedosto</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>No Log File Currently Loaded</source>
        <translation>Lokitiedostoa ei ole ladattu</translation>
    </message>
    <message>
        <source>Replay rate</source>
        <translation>Toistonopeus</translation>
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
        <translation>Rivi # 
Aikaleima</translation>
    </message>
</context>
<context>
    <name>ThrottlePage</name>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>&lt;br&gt;Throttle Channel:</source>
        <translation>&lt;br&gt;Kaasukanava:</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Countdown</source>
        <translation>Lähtölaskenta</translation>
    </message>
    <message>
        <source>Minute Call</source>
        <translation>Minuuttikuulutus</translation>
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
        <translation>Ajastin %1</translation>
    </message>
</context>
<context>
    <name>TimerEdit</name>
    <message>
        <source>Use mouse scroll or UP/DOWN arrow keys to change time in small steps.
CTRL + scroll or PAGE UP/DOWN keys to change time in larger steps.</source>
        <translation>Muuta aikaa pienin askelin hiiren rullalla tai YLÖS/ALAS-nuolinäppäimillä.
Muuta aikaa suuremmin askelin CTRL + rullalla tai PAGE UP/DOWN -näppäimillä.</translation>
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
        <translation>Äänetön</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Piippaukset</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Puhe</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Värinä</translation>
    </message>
    <message>
        <source>Not persistent</source>
        <translation>Ei pysyvä</translation>
    </message>
    <message>
        <source>Persistent (flight)</source>
        <translation>Pysyvä (lento)</translation>
    </message>
    <message>
        <source>Persistent (manual reset)</source>
        <translation>Pysyvä (käsin nollaus)</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Tulo</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Paino</translation>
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
        <translation>Pois</translation>
    </message>
    <message>
        <source>+= (Sum)</source>
        <translation>+= (summa)</translation>
    </message>
    <message>
        <source>:= (Replace)</source>
        <translation>:= (korvaa)</translation>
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
        <translation>Opetussimulaattori</translation>
    </message>
</context>
<context>
    <name>TransferForms</name>
    <message>
        <source>Load...</source>
        <translation>Lataa...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Write to TX</source>
        <translation>Kirjoita lähettimeen</translation>
    </message>
    <message>
        <source>No backup can be made: no backup folder is set in the settings. Untick the box to write without a backup.</source>
        <translation>Varmuuskopiota ei voi tehdä: asetuksissa ei ole määritetty varmuuskopiokansiota. Poista valinta ruudusta, jos haluat kirjoittaa ilman varmuuskopiota.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 does not exist. Untick the box to write without a backup.</source>
        <translation>Varmuuskopiota ei voi tehdä: varmuuskopiokansiota %1 ei ole olemassa. Poista valinta ruudusta, jos haluat kirjoittaa ilman varmuuskopiota.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 cannot be written to. Untick the box to write without a backup.</source>
        <translation>Varmuuskopiota ei voi tehdä: varmuuskopiokansioon %1 ei voi kirjoittaa. Poista valinta ruudusta, jos haluat kirjoittaa ilman varmuuskopiota.</translation>
    </message>
</context>
<context>
    <name>TreeModel</name>
    <message>
        <source>Index</source>
        <translation>Indeksi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Mallit</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Malli %1</translation>
    </message>
</context>
<context>
    <name>UnreadLines</name>
    <message>
        <source>lies behind an unused line, the radio never read it: line removed</source>
        <translation>on käyttämättömän rivin jälkeen, radio ei koskaan lukenut sitä: rivi poistettu</translation>
    </message>
</context>
<context>
    <name>VTailPage</name>
    <message>
        <source>First Tail Channel:</source>
        <translation>Ensimmäinen pyrstökanava:</translation>
    </message>
    <message>
        <source>Second Tail Channel:</source>
        <translation>Toinen pyrstökanava:</translation>
    </message>
</context>
<context>
    <name>VariantLayout</name>
    <message>
        <source>global variables of the flight modes</source>
        <translation>lentotilojen globaalit muuttujat</translation>
    </message>
    <message>
        <source>telemetry (screens, bars, vario, alarms)</source>
        <translation>telemetria (näytöt, palkit, vario, hälytykset)</translation>
    </message>
    <message>
        <source>MAVLink settings</source>
        <translation>MAVLink-asetukset</translation>
    </message>
    <message>
        <source>cannot be kept by this firmware&apos;s options and is left out</source>
        <translation>ei voi säilyä tämän laiteohjelmiston asetuksilla, joten se jätetään pois</translation>
    </message>
    <message>
        <source>is added with its default values</source>
        <translation>lisätään oletusarvoineen</translation>
    </message>
</context>
<context>
    <name>VirtualJoystickWidget</name>
    <message>
        <source>Hld X</source>
        <translation>Pidä X</translation>
    </message>
    <message>
        <source>Hold Horizontal stick position.</source>
        <translation>Pidä sauvan vaaka-asento.</translation>
    </message>
    <message>
        <source>Hld Y</source>
        <translation>Pidä Y</translation>
    </message>
    <message>
        <source>Hold Vertical stick position.</source>
        <translation>Pidä sauvan pystyasento.</translation>
    </message>
    <message>
        <source>Fix X</source>
        <translation>Lukitse X</translation>
    </message>
    <message>
        <source>Prevent Horizontal movement of stick.</source>
        <translation>Estä sauvan vaakaliike.</translation>
    </message>
    <message>
        <source>Fix Y</source>
        <translation>Lukitse Y</translation>
    </message>
    <message>
        <source>Prevent Vertical movement of stick.</source>
        <translation>Estä sauvan pystyliike.</translation>
    </message>
</context>
<context>
    <name>WingtypeSelectionPage</name>
    <message>
        <source>Standard Wing</source>
        <translation>Tavallinen siipi</translation>
    </message>
    <message>
        <source>Flying Wing / Deltawing</source>
        <translation>Lentävä siipi / deltasiipi</translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Model Wizard</source>
        <translation>Mallin ohjattu luonti</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>Mallin tyyppi</translation>
    </message>
    <message>
        <source>Enter model name and model type.</source>
        <translation>Anna mallin nimi ja tyyppi.</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Kaasu</translation>
    </message>
    <message>
        <source>Has your model got a motor or an engine?</source>
        <translation>Onko mallissasi moottori?</translation>
    </message>
    <message>
        <source>Wing Type</source>
        <translation>Siiven tyyppi</translation>
    </message>
    <message>
        <source>Is your model a flying wing/deltawing or has it a standard wing configuration?</source>
        <translation>Onko mallisi lentävä siipi/deltasiipi vai onko siinä tavallinen siipirakenne?</translation>
    </message>
    <message>
        <source>Ailerons</source>
        <translation>Siivekkeet</translation>
    </message>
    <message>
        <source>Has your model got ailerons?</source>
        <translation>Onko mallissasi siivekkeet?</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Laipat</translation>
    </message>
    <message>
        <source>Has your model got flaps?</source>
        <translation>Onko mallissasi laipat?</translation>
    </message>
    <message>
        <source>Airbrakes</source>
        <translation>Ilmajarrut</translation>
    </message>
    <message>
        <source>Has your model got airbrakes?</source>
        <translation>Onko mallissasi ilmajarrut?</translation>
    </message>
    <message>
        <source>Flying-wing / Delta-wing</source>
        <translation>Lentävä siipi / deltasiipi</translation>
    </message>
    <message>
        <source>Select the elevons channels</source>
        <translation>Valitse elevonien kanavat</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Sivuperäsin</translation>
    </message>
    <message>
        <source>Does your model have a rudder?</source>
        <translation>Onko mallissasi sivuperäsin?</translation>
    </message>
    <message>
        <source>Tail Type</source>
        <translation>Pyrstön tyyppi</translation>
    </message>
    <message>
        <source>Select which type of tail your model is equiped with.</source>
        <translation>Valitse, millainen pyrstö mallissasi on.</translation>
    </message>
    <message>
        <source>Tail</source>
        <translation>Pyrstö</translation>
    </message>
    <message>
        <source>Select channels for tail control.</source>
        <translation>Valitse pyrstön ohjauksen kanavat.</translation>
    </message>
    <message>
        <source>V-Tail</source>
        <translation>V-pyrstö</translation>
    </message>
    <message>
        <source>Select elevator channel.</source>
        <translation>Valitse korkeusperäsimen kanava.</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Sykli</translation>
    </message>
    <message>
        <source>Which type of swash control is installed in your helicopter?</source>
        <translation>Millainen lautasen ohjaus helikopterissasi on?</translation>
    </message>
    <message>
        <source>Tail Gyro</source>
        <translation>Pyrstögyro</translation>
    </message>
    <message>
        <source>Has your helicopter got an adjustable gyro for the tail?</source>
        <translation>Onko helikopterissasi säädettävä pyrstögyro?</translation>
    </message>
    <message>
        <source>Rotor Type</source>
        <translation>Roottorin tyyppi</translation>
    </message>
    <message>
        <source>Has your helicopter got a flybar?</source>
        <translation>Onko helikopterissasi flybar?</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopteri</translation>
    </message>
    <message>
        <source>Select the controls for your helicopter</source>
        <translation>Valitse helikopterisi ohjaimet</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Monikopteri</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor</source>
        <translation>Valitse monikopterisi ohjauskanavat</translation>
    </message>
    <message>
        <source>Model Options</source>
        <translation>Mallin asetukset</translation>
    </message>
    <message>
        <source>Select additional options</source>
        <translation>Valitse lisäasetukset</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Tallenna muutokset</translation>
    </message>
    <message>
        <source>Manually check the direction of each control surface and reverse any channels that make controls move in the wrong direction. Remove the propeller/propellers before you try to control your model for the first time.&lt;br&gt;Please note that continuing removes all old model settings!</source>
        <translation>Tarkista käsin jokaisen ohjainpinnan suunta ja käännä kanavat, jotka liikuttavat ohjaimia väärään suuntaan. Irrota potkuri/potkurit ennen kuin ohjaat malliasi ensimmäistä kertaa.&lt;br&gt;Huomaa, että jatkaminen poistaa kaikki mallin vanhat asetukset!</translation>
    </message>
    <message>
        <source>Enter a name for your model and select model type.</source>
        <translation>Anna mallille nimi ja valitse mallin tyyppi.</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your ESC or throttle servo.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3</source>
        <translation>Valitse vastaanottimen kanava, johon nopeudensäädin tai kaasuservo on kytketty.&lt;br&gt;&lt;br&gt;Kaasu - Spektrum: CH1, Futaba: CH3</translation>
    </message>
    <message>
        <source>Most aircraft have a main wing and a tail with control surfaces. Flying wings and delta winged aircraft only have a single wing. The main control surface on a standard wing controls the roll of the aircraft. This surface is called an aileron.&lt;br&gt;The control surface of a delta wing controls both roll and pitch. This surface is called an elevon. </source>
        <translation>Useimmissa lentokoneissa on pääsiipi ja pyrstö ohjainpintoineen. Lentävissä siivissä ja deltasiipisissä koneissa on vain yksi siipi. Tavallisen siiven pääohjainpinta ohjaa koneen kallistusta. Tätä pintaa kutsutaan siivekkeeksi.&lt;br&gt;Deltasiiven ohjainpinta ohjaa sekä kallistusta että nyökkäystä. Tätä pintaa kutsutaan elevoniksi. </translation>
    </message>
    <message>
        <source>Models use one or two channels to control the ailerons.&lt;br&gt;A so called Y-cable can be used to connect a single receiver channel to two separate aileron servos. If your servos are connected by a Y-cable you should select the single-servo option.&lt;br&gt;&lt;br&gt;Aileron - Spektrum: CH2, Futaba: CH1</source>
        <translation>Mallit ohjaavat siivekkeitä yhdellä tai kahdella kanavalla.&lt;br&gt;Niin sanotulla Y-kaapelilla yksi vastaanottimen kanava voidaan kytkeä kahteen erilliseen siivekeservoon. Jos servosi on kytketty Y-kaapelilla, valitse yhden servon vaihtoehto.&lt;br&gt;&lt;br&gt;Siivekkeet - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>This wizard assumes that your flaps are controlled by a switch. If your flaps are controlled by a potentiometer you can change that manually later.</source>
        <translation>Tämä ohjattu toiminto olettaa, että laippoja ohjataan kytkimellä. Jos laippoja ohjataan potentiometrillä, voit muuttaa sen myöhemmin käsin.</translation>
    </message>
    <message>
        <source>Air brakes are used to reduce the speed of advanced sail planes.&lt;br&gt;They are very uncommon on other types of planes.</source>
        <translation>Ilmajarruja käytetään kehittyneiden purjekoneiden nopeuden vähentämiseen.&lt;br&gt;Muissa konetyypeissä ne ovat hyvin harvinaisia.</translation>
    </message>
    <message>
        <source>Models use two channels to control the elevons.&lt;br&gt;Select these two channels</source>
        <translation>Mallit ohjaavat elevoneja kahdella kanavalla.&lt;br&gt;Valitse nämä kaksi kanavaa</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your rudder.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4</source>
        <translation>Valitse vastaanottimen kanava, johon sivuperäsin on kytketty.&lt;br&gt;&lt;br&gt;Sivuperäsin - Spektrum: CH4, Futaba: CH4</translation>
    </message>
    <message>
        <source>Select the tail type of your plane.</source>
        <translation>Valitse koneesi pyrstön tyyppi.</translation>
    </message>
    <message>
        <source>Select the Rudder and Elevator channels.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Valitse sivu- ja korkeusperäsimen kanavat.&lt;br&gt;&lt;br&gt;Sivuperäsin - Spektrum: CH4, Futaba: CH4&lt;br&gt;Korkeusperäsin - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>Select the Elevator channel.&lt;br&gt;&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Valitse korkeusperäsimen kanava.&lt;br&gt;&lt;br&gt;Korkeusperäsin - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>TBD.</source>
        <translation>Tulossa.</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3&lt;br&gt;Yaw - Spektrum: CH4, Futaba: CH4&lt;br&gt;Pitch - Spektrum: CH3, Futaba: CH2&lt;br&gt;Roll - Spektrum: CH2, Futaba: CH1</source>
        <translation>Valitse monikopterisi ohjauskanavat.&lt;br&gt;&lt;br&gt;Kaasu - Spektrum: CH1, Futaba: CH3&lt;br&gt;Kääntö - Spektrum: CH4, Futaba: CH4&lt;br&gt;Nyökkäys - Spektrum: CH3, Futaba: CH2&lt;br&gt;Kallistus - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>There is no help available for the current page.</source>
        <translation>Tälle sivulle ei ole ohjetta.</translation>
    </message>
    <message>
        <source>Model Wizard Help</source>
        <translation>Mallin ohjatun luonnin ohje</translation>
    </message>
</context>
<context>
    <name>WizardPrinter</name>
    <message>
        <source>Plane</source>
        <translation>Lentokone</translation>
    </message>
    <message>
        <source>Multicopter</source>
        <translation>Monikopteri</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopteri</translation>
    </message>
    <message>
        <source>Model Name: </source>
        <translation>Mallin nimi: </translation>
    </message>
    <message>
        <source>Model Type: </source>
        <translation>Mallin tyyppi: </translation>
    </message>
    <message>
        <source>Options: </source>
        <translation>Asetukset: </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Kanava %1: </translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The archive is not open</source>
        <translation>Arkisto ei ole auki</translation>
    </message>
    <message>
        <source>The archive holds no entry %1</source>
        <translation>Arkistossa ei ole kohdetta %1</translation>
    </message>
    <message>
        <source>Entry %1 declares %2 bytes, at most %3 are allowed</source>
        <translation>Kohde %1 ilmoittaa %2 tavua, enintään %3 sallitaan</translation>
    </message>
    <message>
        <source>Entry %1 is damaged</source>
        <translation>Kohde %1 on vioittunut</translation>
    </message>
    <message>
        <source>The archive is not being written</source>
        <translation>Arkistoa ei kirjoiteta</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Muisti loppui</translation>
    </message>
    <message>
        <source>Cannot read the archive back</source>
        <translation>Arkistoa ei voi lukea takaisin</translation>
    </message>
</context>
<context>
    <name>burnConfigDialog</name>
    <message>
        <source>DFU-UTIL Configuration</source>
        <translation>DFU-UTIL-määritykset</translation>
    </message>
    <message>
        <source>SAM-BA Configuration</source>
        <translation>SAM-BA-määritykset</translation>
    </message>
    <message>
        <source>AVRDUDE Configuration</source>
        <translation>AVRDUDE-määritykset</translation>
    </message>
    <message>
        <source>Programmer Configuration</source>
        <translation>Ohjelmointilaitteen määritykset</translation>
    </message>
    <message>
        <source>AVRDUDE Location</source>
        <translation>AVRDUDEn sijainti</translation>
    </message>
    <message>
        <source>Location of AVRDUDE executable</source>
        <translation>AVRDUDE-ohjelman sijainti</translation>
    </message>
    <message>
        <source>The location of the AVRDUDE executable.</source>
        <translation>AVRDUDE-ohjelman sijainti.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Selaa...</translation>
    </message>
    <message>
        <source>Use this button to browse and look for the AVRDUDE executable file.</source>
        <translation>Etsi AVRDUDE-ohjelmatiedosto tällä painikkeella.</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Ohjelmointilaite</translation>
    </message>
    <message>
        <source>Programmer used for communicating with the controller.
Please consult the programmer&apos;s documentation and the AVRDUDE documentation to select the appropriate programmer.</source>
        <translation>Ohjaimen kanssa viestintään käytettävä ohjelmointilaite.
Valitse sopiva ohjelmointilaite sen ja AVRDUDEn ohjeiden perusteella.</translation>
    </message>
    <message>
        <source>List Available</source>
        <translation>Luettele saatavilla olevat</translation>
    </message>
    <message>
        <source>List all available programmers.</source>
        <translation>Luettele kaikki saatavilla olevat ohjelmointilaitteet.</translation>
    </message>
    <message>
        <source>CPU of your TX</source>
        <translation>Lähettimen suoritin</translation>
    </message>
    <message>
        <source>CPU present on your 9x radio
Should be m64 for stock radios
m2560 for v4.1 boards</source>
        <translation>9x-radiosi suoritin
Vakioradioissa m64
v4.1-piirilevyissä m2560</translation>
    </message>
    <message>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Communication port to the programmer.
</source>
        <translation>Ohjelmointilaitteen tietoliikenneportti.
</translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation>Lisäparametrit</translation>
    </message>
    <message>
        <source>Extra arguments that will be passed to AVRDUDE on every call</source>
        <translation>Lisäparametrit, jotka välitetään AVRDUDElle jokaisella kutsulla</translation>
    </message>
    <message>
        <source>Extra arguments used in AVRDUDE.
This can be used for providing extra information to AVRDUDE.

Please only use this if you know what you are doing.  There are no error checks and you could cripple your controller.</source>
        <translation>AVRDUDEssa käytettävät lisäparametrit.
Näillä voi antaa AVRDUDElle lisätietoja.

Käytä tätä vain, jos tiedät mitä teet. Virheitä ei tarkisteta, ja voit vahingoittaa ohjainta.</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Näytä ohje</translation>
    </message>
    <message>
        <source>Show AVRDUDE help</source>
        <translation>Näytä AVRDUDEn ohje</translation>
    </message>
    <message>
        <source>SAM-BA Location</source>
        <translation>SAM-BA:n sijainti</translation>
    </message>
    <message>
        <source>Location of sam-ba executable</source>
        <translation>sam-ba-ohjelman sijainti</translation>
    </message>
    <message>
        <source>ARM MCU</source>
        <translation>ARM MCU</translation>
    </message>
    <message>
        <source>sam-ba serial port</source>
        <translation>sam-ba-sarjaportti</translation>
    </message>
    <message>
        <source>DFU-Util Location</source>
        <translation>DFU-Utilin sijainti</translation>
    </message>
    <message>
        <source>Alternate device</source>
        <translation>Vaihtoehtoinen laite</translation>
    </message>
    <message>
        <source>Use advanced controls</source>
        <translation>Käytä lisäasetuksia</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Valitse sijainti</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Luettele saatavilla olevat ohjelmointilaitteet</translation>
    </message>
    <message>
        <source>Avrdude help</source>
        <translation>Avrduden ohje</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normally CPU type is automatically selected according to the chosen firmware.&lt;br&gt;If you change the CPU type the resulting eeprom could be inconsistent.</source>
        <translation>&lt;b&gt;&lt;u&gt;VAROITUS!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Suoritintyyppi valitaan yleensä automaattisesti valitun laiteohjelmiston mukaan.&lt;br&gt;Jos muutat suoritintyyppiä, tuloksena oleva EEPROM voi olla epäyhtenäinen.</translation>
    </message>
    <message>
        <source>Failed: avrdude did not print what was asked for.</source>
        <translation>Epäonnistui: avrdude ei tulostanut pyydettyjä tietoja.</translation>
    </message>
</context>
<context>
    <name>downloadDialog</name>
    <message>
        <source>Downloading: </source>
        <translation>Ladataan: </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Tiedostoa %1 ei voi tallentaa: %2.</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>palvelin vastasi %1 %2</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Lataus epäonnistui: %1.</translation>
    </message>
</context>
<context>
    <name>joystickDialog</name>
    <message>
        <source>Configure Joystick</source>
        <translation>Määritä peliohjain</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Ohjeet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Ei määritetty</translation>
    </message>
    <message>
        <source> Stick</source>
        <translation> Sauva</translation>
    </message>
    <message>
        <source>Knob/Slider %1</source>
        <translation>Nuppi/liukusäädin %1</translation>
    </message>
    <message>
        <source>No joysticks found</source>
        <translation>Peliohjaimia ei löytynyt</translation>
    </message>
    <message>
        <source>Press the Start button to start the stick range calibration procedure.
You may change the channel assignments or inversion at any time.</source>
        <translation>Aloita sauvojen liikealueen kalibrointi painamalla Aloita-painiketta.
Voit muuttaa kanavamäärityksiä tai suunnan kääntöä milloin tahansa.</translation>
    </message>
    <message>
        <source>Move sticks and pots in every direction making full movement
Press Next when finished</source>
        <translation>Liikuta sauvoja ja potentiometrejä täysin liikkein joka suuntaan
Paina Seuraava, kun olet valmis</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Place sticks and pots in middle position.
Press Next when done</source>
        <translation>Aseta sauvat ja potentiometrit keskiasentoon.
Paina Seuraava, kun olet valmis</translation>
    </message>
    <message>
        <source>Map joystick channels to controls using comboboxes.
Press Next when done.</source>
        <translation>Määritä peliohjaimen kanavat ohjaimille valintaluetteloista.
Paina Seuraava, kun olet valmis.</translation>
    </message>
    <message>
        <source>Check inversion checkbox to if necessary to reverse direction.
Press Next when done.</source>
        <translation>Valitse tarvittaessa kääntöruutu suunnan kääntämiseksi.
Paina Seuraava, kun olet valmis.</translation>
    </message>
    <message>
        <source>Press OK to save configuration
Press Cancel to abort joystick calibration without saving.</source>
        <translation>Paina OK tallentaaksesi määritykset
Paina Peruuta keskeyttääksesi peliohjaimen kalibroinnin tallentamatta.</translation>
    </message>
</context>
</TS>
