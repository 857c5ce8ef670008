<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AileronsPage</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Sì, comandati da un solo canale</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Sì, comandati da due canali</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Aileron Channel:</source>
        <translation>&lt;br&gt;Primo canale alettoni:</translation>
    </message>
    <message>
        <source>Second Aileron Channel:</source>
        <translation>Secondo canale alettoni:</translation>
    </message>
</context>
<context>
    <name>AirbrakesPage</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Sì, comandati da un solo canale</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Sì, comandati da due canali</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Airbrake Channel:</source>
        <translation>&lt;br&gt;Primo canale aerofreni:</translation>
    </message>
    <message>
        <source>Second Airbrake Channel:</source>
        <translation>Secondo canale aerofreni:</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>No joysticks found</source>
        <translation>Nessun joystick trovato</translation>
    </message>
    <message>
        <source>Select your snapshot folder</source>
        <translation>Seleziona la cartella delle istantanee</translation>
    </message>
    <message>
        <source>Select your library folder</source>
        <translation>Seleziona la cartella della libreria</translation>
    </message>
    <message>
        <source>Select your Models and Settings backup folder</source>
        <translation>Seleziona la cartella di backup di modelli e impostazioni</translation>
    </message>
    <message>
        <source>Select a folder for application logs</source>
        <translation>Seleziona una cartella per i log dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Select Google Earth executable</source>
        <translation>Seleziona l&apos;eseguibile di Google Earth</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Modifica impostazioni</translation>
    </message>
    <message>
        <source>Radio Profile</source>
        <translation>Profilo radio</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Impostazioni dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Simulator Settings</source>
        <translation>Impostazioni del simulatore</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nome profilo</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>Tipo di radio</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Lingua della voce</translation>
    </message>
    <message>
        <source>Set voice language.
May be different from firmware language</source>
        <translation>Imposta la lingua della voce.
Può essere diversa dalla lingua del firmware</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Lingua dei menu</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Opzioni di compilazione</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Seleziona immagine</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Cancella immagine</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Schermata iniziale</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>SD Structure path</source>
        <translation>Percorso struttura SD</translation>
    </message>
    <message>
        <source>The profile specific folder,  if set, will override general Backup folder</source>
        <translation>La cartella specifica del profilo, se impostata, sostituisce la cartella di backup generale</translation>
    </message>
    <message>
        <source>If set it will override the application general setting</source>
        <translation>Se impostato, sostituisce l&apos;impostazione generale dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Cartella di backup</translation>
    </message>
    <message>
        <source>Enable automatic backup before writing firmware</source>
        <translation>Attiva il backup automatico prima di scrivere il firmware</translation>
    </message>
    <message>
        <source>if set, will override general backup enable</source>
        <translation>se impostato, sostituisce l&apos;attivazione generale del backup</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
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
        <translation>Selezione del modo:

Modo 1:
  Stick sinistro:  profondità, direzionale
  Stick destro:  motore, alettoni

Modo 2:
  Stick sinistro:  motore, direzionale
  Stick destro:  profondità, alettoni

Modo 3:
  Stick sinistro:  profondità, alettoni
  Stick destro:  motore, direzionale

Modo 4:
  Stick sinistro:  motore, alettoni
  Stick destro:  profondità, direzionale

</translation>
    </message>
    <message>
        <source>Default Stick Mode</source>
        <translation>Modo stick predefinito</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ordine dei canali&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Definisce l&apos;ordine dei mix predefiniti creati in un nuovo modello.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Ordine predefinito dei canali</translation>
    </message>
    <message>
        <source>Append version number to FW file name</source>
        <translation>Aggiungi il numero di versione al nome del file del firmware</translation>
    </message>
    <message>
        <source>Offer to write FW to Tx after download</source>
        <translation>Proponi di scrivere il firmware nella trasmittente dopo il download</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Ricorda</translation>
    </message>
    <message>
        <source>most recently used files</source>
        <translation>file usati di recente</translation>
    </message>
    <message>
        <source>Show splash screen when Plindrake starts</source>
        <translation>Mostra la schermata iniziale all&apos;avvio di Plindrake</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>Impostazioni di avvio</translation>
    </message>
    <message>
        <source>Automatic check for Kelvra firmware updates</source>
        <translation>Verifica automatica degli aggiornamenti del firmware Kelvra</translation>
    </message>
    <message>
        <source>Automatic check for Plindrake updates</source>
        <translation>Verifica automatica degli aggiornamenti di Plindrake</translation>
    </message>
    <message>
        <source>Use model wizard</source>
        <translation>Usa la procedura guidata del modello</translation>
    </message>
    <message>
        <source>Open model editor</source>
        <translation>Apri l&apos;editor del modello</translation>
    </message>
    <message>
        <source>Just create the model</source>
        <translation>Crea solo il modello</translation>
    </message>
    <message>
        <source>Action on New Model</source>
        <translation>Azione per un nuovo modello</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option  maintains the behaviour from older Kelvra versions where empty model slots are preserved when a model is deleted or moved. &lt;/p&gt;&lt;p&gt;When this option is de-selected, the other models may be re-arranged to fill the gap left by the removed  model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Questa opzione mantiene il comportamento delle versioni precedenti di Kelvra, in cui le posizioni vuote dei modelli vengono conservate quando un modello viene eliminato o spostato. &lt;/p&gt;&lt;p&gt;Se questa opzione è disattivata, gli altri modelli possono essere riordinati per riempire il vuoto lasciato dal modello rimosso.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic Backup Folder</source>
        <translation>Cartella di backup automatico</translation>
    </message>
    <message>
        <source>Only show user splash images</source>
        <translation>Mostra solo le immagini iniziali dell&apos;utente</translation>
    </message>
    <message>
        <source>Show user and plindrake splash images</source>
        <translation>Mostra le immagini iniziali dell&apos;utente e di plindrake</translation>
    </message>
    <message>
        <source>Splash Screen Library</source>
        <translation>Libreria delle schermate iniziali</translation>
    </message>
    <message>
        <source>User Splash Screens</source>
        <translation>Schermate iniziali dell&apos;utente</translation>
    </message>
    <message>
        <source>Select Executable</source>
        <translation>Seleziona eseguibile</translation>
    </message>
    <message>
        <source>Google Earth Executable</source>
        <translation>Eseguibile di Google Earth</translation>
    </message>
    <message>
        <source>Application (Plindrake/Simulator)</source>
        <translation>Applicazione (Plindrake/Simulatore)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all debugging messages generated by the desktop Plindrake/Simulator applications. An Kelvra developer may request this to help diagnose an issue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Conserva un log di tutti i messaggi di debug generati dalle applicazioni desktop Plindrake/Simulatore. Uno sviluppatore di Kelvra potrebbe richiederlo per diagnosticare un problema.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Radio Firmware (in Simulator)</source>
        <translation>Firmware della radio (nel simulatore)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all messages generated by the radio firmware when running in Simulator. This is the same information one would also see in the Simulator &lt;span style=&quot; font-style:italic;&quot;&gt;Debug Output&lt;/span&gt; window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Conserva un log di tutti i messaggi generati dal firmware della radio durante l&apos;esecuzione nel simulatore. Sono le stesse informazioni che si vedono nella finestra &lt;span style=&quot; font-style:italic;&quot;&gt;Output di debug&lt;/span&gt; del simulatore.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Output Logging</source>
        <translation>Log dell&apos;output di debug</translation>
    </message>
    <message>
        <source>Output Logs Folder</source>
        <translation>Cartella dei log di output</translation>
    </message>
    <message>
        <source>Screenshot capture folder</source>
        <translation>Cartella di salvataggio delle schermate</translation>
    </message>
    <message>
        <source>Only capture to clipboard</source>
        <translation>Copia solo negli appunti</translation>
    </message>
    <message>
        <source>Remember simulator switch values</source>
        <translation>Ricorda le posizioni degli interruttori del simulatore</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Simulator BackLight</source>
        <translation>Retroilluminazione del simulatore</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Simulator Volume Gain</source>
        <translation>Guadagno volume del simulatore</translation>
    </message>
    <message>
        <source>EMPTY: No radio settings stored in profile</source>
        <translation>VUOTO: nessuna impostazione radio salvata nel profilo</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings of unknown age</source>
        <translation>DISPONIBILE: impostazioni radio di data sconosciuta</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings stored %1</source>
        <translation>DISPONIBILE: impostazioni radio salvate %1</translation>
    </message>
    <message>
        <source>My Radio</source>
        <translation>La mia radio</translation>
    </message>
    <message>
        <source>Select the folder replicating your SD structure</source>
        <translation>Seleziona la cartella che replica la struttura della tua SD</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Apri l&apos;immagine da caricare</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;You cannot switch Radio Type or change Build Options while there are unsaved file changes. What do you wish to do?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Save All&lt;/i&gt; - Save any open file(s) before saving Settings.&lt;li&gt;&lt;li&gt;&lt;i&gt;Reset&lt;/i&gt; - Revert to the previous Radio Type and Build Options before saving Settings.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Cancel&lt;/i&gt; - Return to the Settings editor dialog.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Non puoi cambiare tipo di radio o opzioni di compilazione mentre ci sono modifiche non salvate. Cosa vuoi fare?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Salva tutto&lt;/i&gt; - Salva i file aperti prima di salvare le impostazioni.&lt;li&gt;&lt;li&gt;&lt;i&gt;Ripristina&lt;/i&gt; - Torna al tipo di radio e alle opzioni di compilazione precedenti prima di salvare le impostazioni.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Annulla&lt;/i&gt; - Torna alla finestra di modifica delle impostazioni.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Some documents could not be saved and still have unsaved changes. The radio type and build options were not changed.</source>
        <translation>Alcuni documenti non sono stati salvati e hanno ancora modifiche non salvate. Il tipo di radio e le opzioni di compilazione non sono stati cambiati.</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>Modo 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>Modo 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>Modo 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>Modo 4 (AIL THR ELE RUD)</translation>
    </message>
    <message>
        <source>Use releases (stable)</source>
        <translation>Usa le versioni di rilascio (stabili)</translation>
    </message>
    <message>
        <source>Use releases and release candidates (testing)</source>
        <translation>Usa le versioni di rilascio e le candidate al rilascio (test)</translation>
    </message>
    <message>
        <source>Use nightly builds (unstable)</source>
        <translation>Usa le compilazioni notturne (instabili)</translation>
    </message>
    <message>
        <source>Remove empty model slots when deleting models (only applies for radios w/out categories)</source>
        <translation>Rimuovi le posizioni vuote dei modelli quando si eliminano modelli (solo per radio senza categorie)</translation>
    </message>
</context>
<context>
    <name>BinEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 è una cartella, non un file</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image has at most %3</source>
        <translation>Il file %1 è troppo grande: %2 byte, un&apos;immagine EEPROM ne ha al massimo %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>Impossibile salvare la EEPROM</translation>
    </message>
    <message>
        <source>Radios of this kind keep no EEPROM image</source>
        <translation>Le radio di questo tipo non hanno un&apos;immagine EEPROM</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Impossibile aprire il file %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Errore nella scrittura del file %1:
%2.</translation>
    </message>
    <message>
        <source>Invalid binary EEPROM file %1</source>
        <translation>File EEPROM binario %1 non valido</translation>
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
        <translation>Orizzontale sinistro</translation>
    </message>
    <message>
        <source>Left Vertical</source>
        <translation>Verticale sinistro</translation>
    </message>
    <message>
        <source>Right Vertical</source>
        <translation>Verticale destro</translation>
    </message>
    <message>
        <source>Right Horizontal</source>
        <translation>Orizzontale destro</translation>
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
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>Negative span</source>
        <translation>Escursione negativa</translation>
    </message>
    <message>
        <source>Mid value</source>
        <translation>Valore centrale</translation>
    </message>
    <message>
        <source>Positive span</source>
        <translation>Escursione positiva</translation>
    </message>
</context>
<context>
    <name>CategorizedStorageFormat</name>
    <message>
        <source>Can&apos;t extract %1</source>
        <translation>Impossibile estrarre %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1</source>
        <translation>Nessuna radio accetta le impostazioni radio in %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1: %2</source>
        <translation>Nessuna radio accetta le impostazioni radio in %1: %2</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;) does not name a model file; the model was skipped</source>
        <translation>La riga %1 della lista dei modelli (&quot;%2&quot;) non indica un file di modello; il modello è stato saltato</translation>
    </message>
    <message>
        <source>Error loading models</source>
        <translation>Errore nel caricamento dei modelli</translation>
    </message>
    <message>
        <source>Error loading models: %1</source>
        <translation>Errore nel caricamento dei modelli: %1</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Nessuna interfaccia per l&apos;immagine della radio attuale</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;): the file name is longer than %3 bytes and was shortened to &quot;%4&quot;; the next save writes the model under that name</source>
        <translation>Riga %1 della lista dei modelli (&quot;%2&quot;): il nome del file supera i %3 byte ed è stato accorciato in &quot;%4&quot;; il prossimo salvataggio scriverà il modello con quel nome</translation>
    </message>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Impossibile scrivere le impostazioni radio</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Impossibile scrivere il modello %1</translation>
    </message>
    <message>
        <source>The radio settings in %1 carry the firmware variant word %2 (0x%3), which no firmware for the %4 writes; the models cannot be read with it</source>
        <translation>Le impostazioni radio in %1 riportano la parola di variante del firmware %2 (0x%3), che nessun firmware per %4 scrive; con essa i modelli non possono essere letti</translation>
    </message>
    <message>
        <source>Model list line %1: model %2 (file %3, &quot;%4&quot;) lies beyond the %5 models of this radio and was skipped</source>
        <translation>Riga %1 della lista dei modelli: il modello %2 (file %3, &quot;%4&quot;) va oltre i %5 modelli di questa radio ed è stato saltato</translation>
    </message>
    <message>
        <source>model %1 (file %2, &quot;%3&quot;)</source>
        <translation>modello %1 (file %2, &quot;%3&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>Model list: %n more model(s) from line %1 on lie beyond the %2 models of this radio and were skipped</source>
        <translation>
            <numerusform>Lista dei modelli: %n modello in più dalla riga %1 in poi va oltre i %2 modelli di questa radio ed è stato saltato</numerusform>
            <numerusform>Lista dei modelli: %n modelli in più dalla riga %1 in poi vanno oltre i %2 modelli di questa radio e sono stati saltati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more model(s) from line %1 of the model list</source>
        <translation>
            <numerusform>%n modello in più dalla riga %1 della lista dei modelli</numerusform>
            <numerusform>%n modelli in più dalla riga %1 della lista dei modelli</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>PPM Center</source>
        <translation>Centro PPM</translation>
    </message>
    <message>
        <source>Linear Subtrim</source>
        <translation>Subtrim lineare</translation>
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
        <translation>Menu a comparsa disponibile</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
</context>
<context>
    <name>ChecklistDialog</name>
    <message>
        <source>Edit Checklist</source>
        <translation>Modifica checklist</translation>
    </message>
    <message>
        <source>File: unknown</source>
        <translation>File: sconosciuto</translation>
    </message>
    <message>
        <source>Please note, the maximum width displayable is radio model limited. Also, renaming the model will break the link to this checklist file.</source>
        <translation>Nota: la larghezza massima visualizzabile dipende dal modello di radio. Inoltre, rinominare il modello interrompe il collegamento con questo file di checklist.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File: none, no SD card folder is set in the radio profile.</source>
        <translation>File: nessuno, nel profilo radio non è impostata una cartella della scheda SD.</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>Model Checklist</source>
        <translation>Checklist del modello</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Impossibile aprire il file %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossibile leggere il file %1:
%2.</translation>
    </message>
    <message>
        <source>Open Checklist</source>
        <translation>Apri checklist</translation>
    </message>
    <message>
        <source>Checklist Files (*.txt)</source>
        <translation>File di checklist (*.txt)</translation>
    </message>
    <message>
        <source>No SD card folder is set in the radio profile: the checklist cannot be saved.</source>
        <translation>Nel profilo radio non è impostata una cartella della scheda SD: impossibile salvare la checklist.</translation>
    </message>
    <message>
        <source>Cannot open file for writing %1:
%2.</source>
        <translation>Impossibile aprire il file %1 in scrittura:
%2.</translation>
    </message>
    <message>
        <source>Cannot write to file %1:
%2.</source>
        <translation>Impossibile scrivere nel file %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossibile scrivere il file %1:
%2.</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare Models</source>
        <translation>Confronta modelli</translation>
    </message>
    <message>
        <source>To compare models, drag and drop them anywhere in this window.</source>
        <translation>Per confrontare i modelli, trascinali in un punto qualsiasi di questa finestra.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Stampa su file</translation>
    </message>
    <message>
        <source>Click to remove this model.</source>
        <translation>Clicca per rimuovere questo modello.</translation>
    </message>
    <message>
        <source>Unnamed Model %1</source>
        <translation>Modello senza nome %1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Stampa documento</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Seleziona il file PDF di uscita</translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>OK, I understand.</source>
        <translation>OK, ho capito.</translation>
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
        <translation>non è presente sulla radio di destinazione</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared</source>
        <translation>dipende da %1, che la conversione ha cancellato</translation>
    </message>
    <message>
        <source>would act otherwise without %1, which the conversion cleared</source>
        <translation>agirebbe diversamente senza %1, che la conversione ha cancellato</translation>
    </message>
    <message>
        <source>line kept with switch OFF</source>
        <translation>riga mantenuta con interruttore OFF</translation>
    </message>
    <message>
        <source>function kept with switch OFF</source>
        <translation>funzione mantenuta con interruttore OFF</translation>
    </message>
    <message>
        <source>flight mode kept with switch OFF</source>
        <translation>modalità di volo mantenuta con interruttore OFF</translation>
    </message>
    <message>
        <source>timer kept, turned off</source>
        <translation>timer mantenuto, disattivato</translation>
    </message>
    <message>
        <source>logical switch cleared</source>
        <translation>interruttore logico cancellato</translation>
    </message>
    <message>
        <source>line removed</source>
        <translation>riga rimossa</translation>
    </message>
    <message>
        <source>function cleared</source>
        <translation>funzione cancellata</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared in %2 only: function kept, it acts otherwise there</source>
        <translation>dipende da %1, che la conversione ha cancellato solo nei modelli %2: funzione mantenuta, lì agisce diversamente</translation>
    </message>
</context>
<context>
    <name>ConversionStoreCheck</name>
    <message>
        <source>stored as</source>
        <translation>memorizzato come</translation>
    </message>
    <message>
        <source>cannot be stored, function cleared</source>
        <translation>non memorizzabile, funzione cancellata</translation>
    </message>
    <message>
        <source>CRV</source>
        <translation>CRV</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Curva %1</translation>
    </message>
    <message>
        <source>does not fit the radio&apos;s %1 curve points, curve cleared</source>
        <translation>non rientra nei %1 punti curva della radio, curva cancellata</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted model: %1</source>
        <translation>La radio non riesce a rileggere il modello convertito: %1</translation>
    </message>
    <message>
        <source>cannot be stored, timer cleared</source>
        <translation>non memorizzabile, timer cancellato</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode cleared</source>
        <translation>non memorizzabile, modalità di volo cancellata</translation>
    </message>
    <message>
        <source>cannot be stored, line removed</source>
        <translation>non memorizzabile, riga rimossa</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>cannot be stored, logical switch cleared</source>
        <translation>non memorizzabile, interruttore logico cancellato</translation>
    </message>
    <message>
        <source>cannot be stored, module turned off</source>
        <translation>non memorizzabile, modulo spento</translation>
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
        <translation>La radio non riesce a rileggere le impostazioni radio convertite: %1</translation>
    </message>
    <message>
        <source>cannot be stored: %1</source>
        <translation>non memorizzabile: %1</translation>
    </message>
    <message>
        <source>cannot be stored, function kept with switch OFF</source>
        <translation>non memorizzabile, funzione mantenuta con interruttore OFF</translation>
    </message>
    <message>
        <source>cannot be stored, line kept with switch OFF</source>
        <translation>non memorizzabile, riga mantenuta con interruttore OFF</translation>
    </message>
    <message>
        <source>cannot be stored, timer kept, turned off</source>
        <translation>non memorizzabile, timer mantenuto, disattivato</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode kept with switch OFF</source>
        <translation>non memorizzabile, modalità di volo mantenuta con interruttore OFF</translation>
    </message>
</context>
<context>
    <name>CopyProcess</name>
    <message>
        <source>Cannot open %1 (reason: %2)</source>
        <translation>Impossibile aprire %1 (motivo: %2)</translation>
    </message>
    <message>
        <source>Cannot write %1 (reason: %2)</source>
        <translation>Impossibile scrivere %1 (motivo: %2)</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Errore di scrittura</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Kelvra Contributors</source>
        <translation>Collaboratori di Kelvra</translation>
    </message>
    <message>
        <source>Plindrake stands on the shoulders of the desktop companions written for the radio firmwares it descends from; our thanks go to their authors, whose ideas shaped this program.</source>
        <translation>Plindrake poggia sulle spalle dei programmi desktop scritti per i firmware radio da cui discende; ringraziamo i loro autori, le cui idee hanno dato forma a questo programma.</translation>
    </message>
    <message>
        <source>Main developers</source>
        <translation>Sviluppatori principali</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traduttori</translation>
    </message>
    <message>
        <source>Companies and projects who have donated to Kelvra</source>
        <translation>Aziende e progetti che hanno fatto donazioni a Kelvra</translation>
    </message>
    <message>
        <source>People who have donated to Kelvra</source>
        <translation>Persone che hanno fatto donazioni a Kelvra</translation>
    </message>
    <message>
        <source>Other contributors</source>
        <translation>Altri collaboratori</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>mensile</translation>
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
        <translation>Funz</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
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
        <translation>Funzione(%1)</translation>
    </message>
    <message>
        <source>Curve(%1)</source>
        <translation>Curva(%1)</translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>Curve %1</source>
        <translation>Curva %1</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Menu a comparsa disponibile</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Single Expo</source>
        <translation>Expo singolo</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=-f(-x)</source>
        <translation>Simmetrica f(x)=-f(-x)</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=f(-x)</source>
        <translation>Simmetrica f(x)=f(-x)</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Tipo di curva</translation>
    </message>
    <message>
        <source>Fixed X</source>
        <translation>X fissa</translation>
    </message>
    <message>
        <source>Custom X</source>
        <translation>X personalizzata</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Smussata</translation>
    </message>
    <message>
        <source>Curve name</source>
        <translation>Nome curva</translation>
    </message>
    <message>
        <source>Curve Creator</source>
        <translation>Generatore di curve</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coefficiente</translation>
    </message>
    <message>
        <source>Y at X=-100</source>
        <translation>Y per X=-100</translation>
    </message>
    <message>
        <source>Y at X=0</source>
        <translation>Y per X=0</translation>
    </message>
    <message>
        <source>Y at X=100</source>
        <translation>Y per X=100</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambi</translation>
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
        <translation>Lato</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Dimensione punti</translation>
    </message>
    <message>
        <source>Editing curve %1</source>
        <translation>Modifica della curva %1</translation>
    </message>
    <message>
        <source>Not enough free points in EEPROM to store the curve.</source>
        <translation>Punti liberi insufficienti nella EEPROM per memorizzare la curva.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear all curves</source>
        <translation>Cancella tutte le curve</translation>
    </message>
    <message>
        <source>Are you sure you want to reset curve %1?</source>
        <translation>Vuoi davvero azzerare la curva %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all curves?</source>
        <translation>Vuoi davvero azzerare tutte le curve?</translation>
    </message>
</context>
<context>
    <name>CustomFunctionData</name>
    <message>
        <source>Override %1</source>
        <translation>Forza %1</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Maestro/allievo</translation>
    </message>
    <message>
        <source>Trainer RUD</source>
        <translation>Maestro/allievo RUD</translation>
    </message>
    <message>
        <source>Trainer ELE</source>
        <translation>Maestro/allievo ELE</translation>
    </message>
    <message>
        <source>Trainer THR</source>
        <translation>Maestro/allievo THR</translation>
    </message>
    <message>
        <source>Trainer AIL</source>
        <translation>Maestro/allievo AIL</translation>
    </message>
    <message>
        <source>Instant Trim</source>
        <translation>Trim istantaneo</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Riproduci suono</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibrazione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Set Timer %1</source>
        <translation>Imposta timer %1</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>Vario</translation>
    </message>
    <message>
        <source>Play Track</source>
        <translation>Riproduci traccia</translation>
    </message>
    <message>
        <source>Play Both</source>
        <translation>Riproduci entrambi</translation>
    </message>
    <message>
        <source>Play Value</source>
        <translation>Riproduci valore</translation>
    </message>
    <message>
        <source>Play Script</source>
        <translation>Esegui script</translation>
    </message>
    <message>
        <source>SD Logs</source>
        <translation>Log su SD</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Retroilluminazione</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Musica di sottofondo</translation>
    </message>
    <message>
        <source>Background Music Pause</source>
        <translation>Pausa musica di sottofondo</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>Regola %1</translation>
    </message>
    <message>
        <source>SetFailsafe Int. Module</source>
        <translation>Imposta failsafe modulo int.</translation>
    </message>
    <message>
        <source>SetFailsafe Ext. Module</source>
        <translation>Imposta failsafe modulo est.</translation>
    </message>
    <message>
        <source>RangeCheck Int. Module</source>
        <translation>Test di portata modulo int.</translation>
    </message>
    <message>
        <source>RangeCheck Ext. Module</source>
        <translation>Test di portata modulo est.</translation>
    </message>
    <message>
        <source>Bind Int. Module</source>
        <translation>Bind modulo int.</translation>
    </message>
    <message>
        <source>Bind Ext. Module</source>
        <translation>Bind modulo est.</translation>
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
        <translation>Volo</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Rotary Encoder</source>
        <translation>Encoder rotativo</translation>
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
        <translation>&lt;font color=red&gt;&lt;b&gt;Parametro incoerente&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Valore </translation>
    </message>
    <message>
        <source>Increment: %1%2</source>
        <translation>Incremento: %1%2</translation>
    </message>
    <message>
        <source>played once, not during startup</source>
        <translation>riprodotto una volta, non all&apos;avvio</translation>
    </message>
    <message>
        <source>repeat(%1s)</source>
        <translation>ripeti(%1s)</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DISATTIVATO</translation>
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
        <translation>Interruttore</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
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
        <translation>ON</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>GVAR</source>
        <translation>GVAR</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unable to find or open sound file:
%1</source>
        <translation>Impossibile trovare o aprire il file audio:
%1</translation>
    </message>
    <message>
        <source>Error occurred while trying to play sound, possibly the file is already opened. (Err: %1 [%2])</source>
        <translation>Errore durante la riproduzione del suono, forse il file è già aperto. (Err: %1 [%2])</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Menu a comparsa disponibile</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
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
        <translation>Imm: %1</translation>
    </message>
    <message>
        <source>Profile image</source>
        <translation>Immagine del profilo</translation>
    </message>
    <message>
        <source>Transmitter Splash Screen Editor</source>
        <translation>Editor della schermata iniziale della trasmittente</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Open Splash Library</source>
        <translation>Apri la libreria delle schermate</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Carica profilo</translation>
    </message>
    <message>
        <source>Load FW</source>
        <translation>Carica FW</translation>
    </message>
    <message>
        <source>Load Pict</source>
        <translation>Carica imm.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Apri file firmware</translation>
    </message>
    <message>
        <source>Can not load embedded image from firmware file %1.</source>
        <translation>Impossibile caricare l&apos;immagine incorporata dal file firmware %1.</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Apri l&apos;immagine da caricare</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>Cannot load the image file %1.</source>
        <translation>Impossibile caricare il file immagine %1.</translation>
    </message>
    <message>
        <source>Cannot load profile image %1.</source>
        <translation>Impossibile caricare l&apos;immagine del profilo %1.</translation>
    </message>
    <message>
        <source>Cannot load the library image %1.</source>
        <translation>Impossibile caricare l&apos;immagine della libreria %1.</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>File salvato</translation>
    </message>
    <message>
        <source>The image was saved to the file %1</source>
        <translation>L&apos;immagine è stata salvata nel file %1</translation>
    </message>
    <message>
        <source>Image Refresh Error</source>
        <translation>Errore di aggiornamento immagine</translation>
    </message>
    <message>
        <source>Failed to refresh image from file %1</source>
        <translation>Impossibile aggiornare l&apos;immagine dal file %1</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Errore di salvataggio file</translation>
    </message>
    <message>
        <source>Failed to write image to %1</source>
        <translation>Impossibile scrivere l&apos;immagine in %1</translation>
    </message>
    <message>
        <source>Open Splash Library: load a firmware file, a picture or the profile image first</source>
        <translation>Apri la libreria delle schermate: carica prima un file firmware, un&apos;immagine o l&apos;immagine del profilo</translation>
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
        <translation>Errore di conversione nel campo %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board!</source>
        <translation>La sorgente %1 non può essere esportata su questa scheda!</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruttore</translation>
    </message>
    <message>
        <source>Switch </source>
        <translation>Interruttore </translation>
    </message>
    <message>
        <source> cannot be exported on this board!</source>
        <translation> non può essere esportato su questa scheda!</translation>
    </message>
    <message>
        <source>Kelvra on this board doesn&apos;t accept this function</source>
        <translation>Kelvra su questa scheda non accetta questa funzione</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t accept this radio protocol</source>
        <translation>Kelvra non accetta questo protocollo radio</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t allow this number of channels</source>
        <translation>Kelvra non consente questo numero di canali</translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 5 points</source>
        <translation>%1 aveva meno di 2 punti (%2): ora è una curva piatta di 5 punti</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the mix line of %2 is written with source %3 and switch OFF</source>
        <translation>La sorgente %1 non può essere esportata su questa scheda: la riga di mix di %2 viene scritta con sorgente %3 e interruttore OFF</translation>
    </message>
    <message>
        <source>Kelvra only accepts %1 points in all curves: %2 not written</source>
        <translation>Kelvra accetta solo %1 punti in tutte le curve: non scritte %2</translation>
    </message>
    <message numerus="yes">
        <source>Kelvra only accepts %1 points in all curves, with 2 for each later curve: %n curve(s) made flat: %2</source>
        <translation>
            <numerusform>Kelvra accetta solo %1 punti in tutte le curve, con 2 per ogni curva successiva: %n curva resa piatta: %2</numerusform>
            <numerusform>Kelvra accetta solo %1 punti in tutte le curve, con 2 per ogni curva successiva: %n curve rese piatte: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 2 points, as 5 do not fit in the %3 points of all curves</source>
        <translation>%1 aveva meno di 2 punti (%2): ora è una curva piatta di 2 punti, perché 5 non rientrano nei %3 punti di tutte le curve</translation>
    </message>
    <message numerus="yes">
        <source>The curve record is damaged from %1 on (%2 points): %n curve(s) made flat: %3</source>
        <translation>
            <numerusform>Il record delle curve è danneggiato da %1 in poi (%2 punti): %n curva resa piatta: %3</numerusform>
            <numerusform>Il record delle curve è danneggiato da %1 in poi (%2 punti): %n curve rese piatte: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the input line of %2 is written with source %3 and switch OFF</source>
        <translation>La sorgente %1 non può essere esportata su questa scheda: la riga di ingresso di %2 viene scritta con sorgente %3 e interruttore OFF</translation>
    </message>
</context>
<context>
    <name>DebugOutput</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The filter supports two syntax types: basic matching with common wildcards as well as full Perl-style (&lt;code&gt;pcre&lt;/code&gt;) Regular Expressions.&lt;/p&gt;&lt;p&gt;By default a filter will only show lines which match (&lt;b&gt;inclusive&lt;/b&gt;). To make an &lt;b&gt;exclusive&lt;/b&gt; filter which removes matching lines, prefix the filter expression with a &lt;kbd&gt;!&lt;/kbd&gt; (exclamation mark).&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;Regular Expressions&lt;/b&gt; (RegEx), prefix the filter text with a &lt;kbd&gt;/&lt;/kbd&gt; (slash) or &lt;kbd&gt;^&lt;/kbd&gt; (up caret). &lt;ul&gt;&lt;li&gt;Put the &lt;kbd&gt;/&lt;/kbd&gt; or &lt;kbd&gt;^&lt;/kbd&gt; after the exclusive &lt;kbd&gt;!&lt;/kbd&gt; indicator if you&apos;re using one.&lt;/li&gt;&lt;li&gt;By default the match is case-sensitive. To make it insensitive, add the typical &lt;kbd&gt;/i&lt;/kbd&gt; (slash i) operator at the end of your RegEx.&lt;/li&gt;&lt;li&gt;If you use a caret (^) to denote a RegEx, it will become part of the Reg. Ex. (that is, matches from start of line).&lt;/li&gt;&lt;li&gt;If the RegEx is invalid, the filter edit field should show a red border and you will not be able to enable the filter.&lt;/li&gt;&lt;li&gt;A useful resource for testing REs (with a full reference) can be found at &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;basic matching&lt;/b&gt; just type any text.&lt;ul&gt;&lt;li&gt;Wildcards: &lt;kbd&gt;*&lt;/kbd&gt; (asterisk) matches zero or more of any character(s), and &lt;kbd&gt;?&lt;/kbd&gt; (question mark) matches any single character.&lt;/li&gt;&lt;li&gt;The match is always case-insensitive.&lt;/li&gt;&lt;li&gt;The match always starts from the beginning of a log line. To ignore characters at the start, use a leading &lt;kbd&gt;*&lt;/kbd&gt; wildcard.&lt;/li&gt;&lt;li&gt;A trailing &lt;kbd&gt;*&lt;/kbd&gt; is always implied (that is, matches anything to the end of the log line). To avoid this, use a RegEx.&lt;/li&gt;&lt;li&gt;You can match literal wildcard characters by prefixing them with a &lt;kbd&gt;\&lt;/kbd&gt; (backslash) character (eg. &quot;foo\*bar&quot; matches &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;After &lt;b&gt;editing text&lt;/b&gt;, press ENTER or TAB key (or click anywhere outside the box) to update the filter.&lt;/p&gt;&lt;p&gt;To &lt;b&gt;remove an entry&lt;/b&gt; from the filter selector list, first choose it, and while in the line editor press &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (or &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;) key combination. The default filters cannot be removed. Up to 50 filters are stored.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;Il filtro supporta due tipi di sintassi: la corrispondenza semplice con i comuni caratteri jolly e le espressioni regolari complete in stile Perl (&lt;code&gt;pcre&lt;/code&gt;).&lt;/p&gt;&lt;p&gt;Per impostazione predefinita un filtro mostra solo le righe corrispondenti (&lt;b&gt;inclusivo&lt;/b&gt;). Per creare un filtro &lt;b&gt;esclusivo&lt;/b&gt; che rimuove le righe corrispondenti, anteponi all&apos;espressione del filtro un &lt;kbd&gt;!&lt;/kbd&gt; (punto esclamativo).&lt;/p&gt;&lt;p&gt;Per usare le &lt;b&gt;espressioni regolari&lt;/b&gt; (RegEx), anteponi al testo del filtro una &lt;kbd&gt;/&lt;/kbd&gt; (barra) o un &lt;kbd&gt;^&lt;/kbd&gt; (accento circonflesso). &lt;ul&gt;&lt;li&gt;Metti la &lt;kbd&gt;/&lt;/kbd&gt; o il &lt;kbd&gt;^&lt;/kbd&gt; dopo l&apos;indicatore di esclusione &lt;kbd&gt;!&lt;/kbd&gt;, se lo usi.&lt;/li&gt;&lt;li&gt;Per impostazione predefinita la corrispondenza distingue maiuscole e minuscole. Per non distinguerle, aggiungi il consueto operatore &lt;kbd&gt;/i&lt;/kbd&gt; (barra i) alla fine della RegEx.&lt;/li&gt;&lt;li&gt;Se usi un accento circonflesso (^) per indicare una RegEx, questo diventerà parte della RegEx (cioè corrisponde dall&apos;inizio della riga).&lt;/li&gt;&lt;li&gt;Se la RegEx non è valida, il campo di modifica del filtro mostra un bordo rosso e non potrai attivare il filtro.&lt;/li&gt;&lt;li&gt;Una risorsa utile per provare le RE (con un riferimento completo) si trova su &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Per usare la &lt;b&gt;corrispondenza semplice&lt;/b&gt; digita un testo qualsiasi.&lt;ul&gt;&lt;li&gt;Caratteri jolly: &lt;kbd&gt;*&lt;/kbd&gt; (asterisco) corrisponde a zero o più caratteri qualsiasi, e &lt;kbd&gt;?&lt;/kbd&gt; (punto interrogativo) corrisponde a un singolo carattere qualsiasi.&lt;/li&gt;&lt;li&gt;La corrispondenza non distingue mai maiuscole e minuscole.&lt;/li&gt;&lt;li&gt;La corrispondenza parte sempre dall&apos;inizio di una riga del log. Per ignorare i caratteri iniziali, usa un carattere jolly &lt;kbd&gt;*&lt;/kbd&gt; all&apos;inizio.&lt;/li&gt;&lt;li&gt;Un &lt;kbd&gt;*&lt;/kbd&gt; finale è sempre implicito (cioè corrisponde a tutto fino alla fine della riga del log). Per evitarlo, usa una RegEx.&lt;/li&gt;&lt;li&gt;Puoi cercare i caratteri jolly letterali anteponendo loro un carattere &lt;kbd&gt;\&lt;/kbd&gt; (barra rovesciata) (es. &quot;foo\*bar&quot; corrisponde a &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Dopo aver &lt;b&gt;modificato il testo&lt;/b&gt;, premi INVIO o TAB (o clicca fuori dal campo) per aggiornare il filtro.&lt;/p&gt;&lt;p&gt;Per &lt;b&gt;rimuovere una voce&lt;/b&gt; dall&apos;elenco dei filtri, selezionala prima e, nel campo di modifica, premi la combinazione &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (o &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;). I filtri predefiniti non possono essere rimossi. Vengono conservati fino a 50 filtri.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Console Filter Help</source>
        <translation>Guida al filtro della console di debug</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Output di debug</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter filter text here. Click the help/info button for details about using the filter. &lt;/p&gt;&lt;p&gt;
To &lt;b&gt;remove a remembered entry&lt;/b&gt; from the filter  list, first choose it, and then press &lt;code&gt;Shift-Delete&lt;/code&gt; (or &lt;code&gt;Shift-Backspace&lt;/code&gt;) key combination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inserisci qui il testo del filtro. Clicca il pulsante di guida/informazioni per i dettagli sull&apos;uso del filtro. &lt;/p&gt;&lt;p&gt;
Per &lt;b&gt;rimuovere una voce memorizzata&lt;/b&gt; dall&apos;elenco dei filtri, selezionala prima e poi premi la combinazione &lt;code&gt;Shift-Delete&lt;/code&gt; (o &lt;code&gt;Shift-Backspace&lt;/code&gt;).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Buffer:</source>
        <translation>Buffer:</translation>
    </message>
    <message>
        <source>Number of lines to keep in display.</source>
        <translation>Numero di righe da mantenere visualizzate.</translation>
    </message>
    <message>
        <source>Filter &amp;Help</source>
        <translation>&amp;Guida al filtro</translation>
    </message>
    <message>
        <source>Show information about using the filter.</source>
        <translation>Mostra informazioni sull&apos;uso del filtro.</translation>
    </message>
    <message>
        <source>Word &amp;Wrap</source>
        <translation>&amp;A capo automatico</translation>
    </message>
    <message>
        <source>Toggle word wrapping on/off.</source>
        <translation>Attiva/disattiva l&apos;a capo automatico.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Clear the output window of all text.</source>
        <translation>Cancella tutto il testo della finestra di output.</translation>
    </message>
    <message>
        <source>Enable &amp;Filter</source>
        <translation>Attiva &amp;filtro</translation>
    </message>
    <message>
        <source>Turn the filter on/off.</source>
        <translation>Attiva/disattiva il filtro.</translation>
    </message>
</context>
<context>
    <name>DownloadServer</name>
    <message>
        <source>This build of Plindrake has no download server, so it cannot download firmware.</source>
        <translation>Questa versione di Plindrake non ha un server di download, quindi non può scaricare il firmware.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot open the page of the SD card contents.</source>
        <translation>Questa versione di Plindrake non ha un server di download, quindi non può aprire la pagina dei contenuti della SD.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot check for updates.</source>
        <translation>Questa versione di Plindrake non ha un server di download, quindi non può verificare gli aggiornamenti.</translation>
    </message>
</context>
<context>
    <name>EEPROMInterface</name>
    <message>
        <source>- Your radio probably uses a wrong firmware,
 eeprom size is 4096 but only the first 2048 are used</source>
        <translation>- La tua radio probabilmente usa un firmware errato,
 la dimensione della eeprom è 4096 ma vengono usati solo i primi 2048</translation>
    </message>
    <message>
        <source>- Your eeprom is from an old version of Kelvra, upgrading!
 To keep your original file as a backup, please choose File -&gt; Save As specifying a different name.</source>
        <translation>- La tua eeprom proviene da una vecchia versione di Kelvra, aggiornamento in corso!
 Per conservare il file originale come backup, scegli File -&gt; Salva con nome indicando un nome diverso.</translation>
    </message>
    <message>
        <source>Warnings!</source>
        <translation>Avvisi!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source> ... plus %1 errors</source>
        <translation> ... più %1 errori</translation>
    </message>
</context>
<context>
    <name>ElevonsPage</name>
    <message>
        <source>&lt;br&gt;First Elevon Channel:</source>
        <translation>&lt;br&gt;Primo canale elevoni:</translation>
    </message>
    <message>
        <source>Second Elevon Channel:</source>
        <translation>Secondo canale elevoni:</translation>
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
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Nome ingresso</translation>
    </message>
    <message>
        <source>Line name</source>
        <translation>Nome riga</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Source for the mixer.</source>
        <translation>Sorgente per il mixer.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Includi trim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Modalità di volo</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Menu a comparsa disponibile</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruttore</translation>
    </message>
    <message>
        <source>Stick Side</source>
        <translation>Lato dello stick</translation>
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
        <translation>TUTTI</translation>
    </message>
    <message>
        <source>Curve applied to the source.</source>
        <translation>Curva applicata alla sorgente.</translation>
    </message>
    <message>
        <source>The switch that enables the line.
If blank, the input is considered to be &quot;ON&quot; all the time.</source>
        <translation>L&apos;interruttore che attiva la riga.
Se vuoto, l&apos;ingresso è considerato sempre &quot;ON&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportCheck</name>
    <message>
        <source>Radio settings</source>
        <translation>Impostazioni radio</translation>
    </message>
    <message>
        <source>Model %1 (%2)</source>
        <translation>Modello %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExportableTableView</name>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Copy selection as TAB-delimited text</source>
        <translation>Copia la selezione come testo separato da TAB</translation>
    </message>
    <message>
        <source>Copy selection as cooma-delimited text (CSV)</source>
        <translation>Copia la selezione come testo separato da virgole (CSV)</translation>
    </message>
    <message>
        <source>Copy selection as pipe-delimited text</source>
        <translation>Copia la selezione come testo separato da barre verticali</translation>
    </message>
    <message>
        <source>Copy selection as HTML</source>
        <translation>Copia la selezione come HTML</translation>
    </message>
    <message>
        <source>Save selection to file</source>
        <translation>Salva la selezione in un file</translation>
    </message>
    <message>
        <source>Tab-delimited text</source>
        <translation>Testo separato da TAB</translation>
    </message>
    <message>
        <source>Comma-delimited text</source>
        <translation>Testo separato da virgole</translation>
    </message>
    <message>
        <source>Pipe-delimited text</source>
        <translation>Testo separato da barre verticali</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Salva in un file</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossibile scrivere il file %1:
%2.</translation>
    </message>
</context>
<context>
    <name>FblPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Canale motore:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Canale imbardata:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Canale beccheggio:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Canale rollio:</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Channel values displayed in us</source>
        <translation>Valori dei canali visualizzati in us</translation>
    </message>
    <message>
        <source>No OverrideCH functions available</source>
        <translation>Nessuna funzione OverrideCH disponibile</translation>
    </message>
    <message>
        <source>Possibility to enable FAI MODE (no telemetry) at field</source>
        <translation>Possibilità di attivare la MODALITÀ FAI (senza telemetria) sul campo</translation>
    </message>
    <message>
        <source>FAI MODE (no telemetry) always enabled</source>
        <translation>MODALITÀ FAI (senza telemetria) sempre attiva</translation>
    </message>
    <message>
        <source>Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold after Jan 1st, 2015</source>
        <translation>Rimuove il supporto del protocollo FrSky D8, non consentito nella UE sulle radio vendute dopo il 1° gennaio 2015</translation>
    </message>
    <message>
        <source>Enable non certified firmwares</source>
        <translation>Attiva i firmware non certificati</translation>
    </message>
    <message>
        <source>Support for the DIY-Multiprotocol-TX-Module</source>
        <translation>Supporto per il DIY-Multiprotocol-TX-Module</translation>
    </message>
    <message>
        <source>Disable HELI menu and cyclic mix support</source>
        <translation>Disattiva il menu HELI e il supporto del mix ciclico</translation>
    </message>
    <message>
        <source>Disable Global variables</source>
        <translation>Disattiva le variabili globali</translation>
    </message>
    <message>
        <source>Enable Lua custom scripts screen</source>
        <translation>Attiva la schermata degli script Lua personalizzati</translation>
    </message>
    <message>
        <source>Enable Lua compiler</source>
        <translation>Attiva il compilatore Lua</translation>
    </message>
    <message>
        <source>Use alternative SQT5 font</source>
        <translation>Usa il carattere alternativo SQT5</translation>
    </message>
    <message>
        <source>ST7565P LCD or compatible</source>
        <translation>LCD ST7565P o compatibile</translation>
    </message>
    <message>
        <source>ST7565R LCD or compatible</source>
        <translation>LCD ST7565R o compatibile</translation>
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
        <translation>Modulo voce WTV20</translation>
    </message>
    <message>
        <source>JQ6500 voice module</source>
        <translation>Modulo voce JQ6500</translation>
    </message>
    <message>
        <source>Support for PPM internal module hack</source>
        <translation>Supporto per la modifica del modulo interno PPM</translation>
    </message>
    <message>
        <source>Disable RAS (SWR)</source>
        <translation>Disattiva RAS (SWR)</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with haptic mode</source>
        <translation>Da usare se hai modificato la radio con la vibrazione</translation>
    </message>
    <message>
        <source>Confirmation before radio shutdown</source>
        <translation>Conferma prima dello spegnimento della radio</translation>
    </message>
    <message>
        <source>Horus gimbals installed (Hall sensors)</source>
        <translation>Gimbal Horus installati (sensori di Hall)</translation>
    </message>
    <message>
        <source>Use ONLY with first DEV pcb version</source>
        <translation>Usare SOLO con la prima versione del pcb DEV</translation>
    </message>
    <message>
        <source>Enable heli menu and cyclic mix support</source>
        <translation>Attiva il menu heli e il supporto del mix ciclico</translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation>Variabili globali</translation>
    </message>
    <message>
        <source>Pots use in menus navigation</source>
        <translation>Uso dei potenziometri nella navigazione dei menu</translation>
    </message>
    <message>
        <source>Rotary Encoder use in menus navigation</source>
        <translation>Uso dell&apos;encoder rotativo nella navigazione dei menu</translation>
    </message>
    <message>
        <source>In model setup menus automatically set source by moving the control</source>
        <translation>Nei menu di impostazione del modello, imposta la sorgente muovendo il comando</translation>
    </message>
    <message>
        <source>In model setup menus automatically set switch by moving the control</source>
        <translation>Nei menu di impostazione del modello, imposta l&apos;interruttore muovendo il comando</translation>
    </message>
    <message>
        <source>Enable resetting values by pressing up and down at the same time</source>
        <translation>Permetti di azzerare i valori premendo su e giù contemporaneamente</translation>
    </message>
    <message>
        <source>No graphical check boxes and sliders</source>
        <translation>Nessuna casella di spunta e nessun cursore grafico</translation>
    </message>
    <message>
        <source>Battery graph</source>
        <translation>Grafico della batteria</translation>
    </message>
    <message>
        <source>Don&apos;t use bold font for highlighting active items</source>
        <translation>Non usare il grassetto per evidenziare le voci attive</translation>
    </message>
    <message>
        <source>Support for frsky telemetry mod</source>
        <translation>Supporto per la modifica di telemetria frsky</translation>
    </message>
    <message>
        <source>Support for telemetry easy board</source>
        <translation>Supporto per la scheda telemetry easy board</translation>
    </message>
    <message>
        <source>Support for jeti telemetry mod</source>
        <translation>Supporto per la modifica di telemetria jeti</translation>
    </message>
    <message>
        <source>Support for receiving ardupilot data</source>
        <translation>Supporto per la ricezione di dati ardupilot</translation>
    </message>
    <message>
        <source>Support for receiving NMEA data</source>
        <translation>Supporto per la ricezione di dati NMEA</translation>
    </message>
    <message>
        <source>Support for MAVLINK devices</source>
        <translation>Supporto per dispositivi MAVLINK</translation>
    </message>
    <message>
        <source>Enable TEMPLATES menu</source>
        <translation>Attiva il menu MODELLI PREDEFINITI</translation>
    </message>
    <message>
        <source>No splash screen</source>
        <translation>Nessuna schermata iniziale</translation>
    </message>
    <message>
        <source>No flight modes</source>
        <translation>Nessuna modalità di volo</translation>
    </message>
    <message>
        <source>Disable curves menus</source>
        <translation>Disattiva i menu delle curve</translation>
    </message>
    <message>
        <source>Support for radio modified with regular speaker</source>
        <translation>Supporto per radio modificate con altoparlante normale</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with voice mode</source>
        <translation>Da usare se hai modificato la radio con la voce</translation>
    </message>
    <message>
        <source>Support for DSM2 modules</source>
        <translation>Supporto per moduli DSM2</translation>
    </message>
    <message>
        <source>Support for DSM2 modules using ppm instead of true serial</source>
        <translation>Supporto per moduli DSM2 tramite ppm invece di vera seriale</translation>
    </message>
    <message>
        <source>PPM center adjustment in limits</source>
        <translation>Regolazione del centro PPM nei limiti</translation>
    </message>
    <message>
        <source>Symetrical Limits</source>
        <translation>Limiti simmetrici</translation>
    </message>
    <message>
        <source>SmartieParts 2.2 Backlight support</source>
        <translation>Supporto retroilluminazione SmartieParts 2.2</translation>
    </message>
    <message>
        <source>Enable the throttle trace in Statistics</source>
        <translation>Attiva la traccia del motore nelle statistiche</translation>
    </message>
    <message>
        <source>EEprom write Progress bar</source>
        <translation>Barra di avanzamento della scrittura EEPROM</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>Unità imperiali</translation>
    </message>
    <message>
        <source>No Winged Shadow How High support</source>
        <translation>Nessun supporto Winged Shadow How High</translation>
    </message>
    <message>
        <source>No vario support</source>
        <translation>Nessun supporto vario</translation>
    </message>
    <message>
        <source>No GPS support</source>
        <translation>Nessun supporto GPS</translation>
    </message>
    <message>
        <source>No gauges in the custom telemetry screen</source>
        <translation>Nessun indicatore nella schermata di telemetria personalizzata</translation>
    </message>
    <message>
        <source>Allow compensating for offset errors in FrSky FAS current sensors</source>
        <translation>Consenti di compensare gli errori di offset dei sensori di corrente FrSky FAS</translation>
    </message>
    <message>
        <source>Add support for reversing stick inputs (e.g. needed for FrSky gimbals)</source>
        <translation>Aggiunge il supporto per l&apos;inversione degli ingressi degli stick (necessario ad es. per i gimbal FrSky)</translation>
    </message>
    <message>
        <source>Support for SD memory card</source>
        <translation>Supporto per scheda di memoria SD</translation>
    </message>
    <message>
        <source>Support of FrSky PXX protocol</source>
        <translation>Supporto del protocollo FrSky PXX</translation>
    </message>
    <message>
        <source>Power management by soft-off circuitry</source>
        <translation>Gestione dell&apos;alimentazione tramite circuito di spegnimento soft</translation>
    </message>
    <message>
        <source>Haptic module installed</source>
        <translation>Modulo di vibrazione installato</translation>
    </message>
    <message>
        <source>Enable HELI menu and cyclic mix support</source>
        <translation>Attiva il menu HELI e il supporto del mix ciclico</translation>
    </message>
    <message>
        <source>EEprom write progress bar</source>
        <translation>Barra di avanzamento della scrittura EEPROM</translation>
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
        <translation>Turnigy 9XR con chip m128</translation>
    </message>
    <message>
        <source>Turnigy 9XR</source>
        <translation>Turnigy 9XR</translation>
    </message>
    <message>
        <source>9X with stock board</source>
        <translation>9X con scheda originale</translation>
    </message>
    <message>
        <source>9X with stock board and m128 chip</source>
        <translation>9X con scheda originale e chip m128</translation>
    </message>
    <message>
        <source>9X with AR9X board</source>
        <translation>9X con scheda AR9X</translation>
    </message>
    <message>
        <source>9X with Sky9x board</source>
        <translation>9X con scheda Sky9x</translation>
    </message>
    <message>
        <source>9X with Torvek9x board</source>
        <translation>9X con scheda Torvek9x</translation>
    </message>
    <message>
        <source>DIY MEGA2560 radio</source>
        <translation>Radio autocostruita MEGA2560</translation>
    </message>
</context>
<context>
    <name>FirmwareInterface</name>
    <message>
        <source>File %1 is too large: %2 bytes, a firmware image has at most %3</source>
        <translation>Il file %1 è troppo grande: %2 byte, un&apos;immagine firmware ne ha al massimo %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Impossibile aprire il file %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Errore nella scrittura del file %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is not a valid firmware file</source>
        <translation>%1 non è un file firmware valido</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Nessuna interfaccia per l&apos;immagine della radio attuale</translation>
    </message>
    <message>
        <source>Cannot convert the radio data from %1 to %2</source>
        <translation>Impossibile convertire i dati della radio da %1 a %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>Impossibile salvare la EEPROM</translation>
    </message>
</context>
<context>
    <name>FirmwarePreferencesDialog</name>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>FwType</source>
        <translation>Tipo FW</translation>
    </message>
    <message>
        <source>Latest Download</source>
        <translation>Ultimo download</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Download firmware</source>
        <translation>Scarica il firmware</translation>
    </message>
    <message>
        <source>Download SD contents</source>
        <translation>Scarica i contenuti della SD</translation>
    </message>
</context>
<context>
    <name>FlapsPage</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Sì, comandati da un solo canale</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Sì, comandati da due canali</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Flap Channel:</source>
        <translation>&lt;br&gt;Primo canale flap:</translation>
    </message>
    <message>
        <source>Second Flap Channel:</source>
        <translation>Secondo canale flap:</translation>
    </message>
</context>
<context>
    <name>FlashEEpromDialog</name>
    <message>
        <source>Current profile: %1</source>
        <translation>Profilo attuale: %1</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Scrivi modelli e impostazioni nella radio</translation>
    </message>
    <message>
        <source>Current Profile</source>
        <translation>Profilo attuale</translation>
    </message>
    <message>
        <source>Check Firmware compatibility</source>
        <translation>Verifica la compatibilità del firmware</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Consente a Plindrake di scrivere su versioni più vecchie del firmware</translation>
    </message>
    <message>
        <source>Backup before Write</source>
        <translation>Backup prima della scrittura</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saves a dated copy of your eeprom to the backup folder you specified in the Plindrake settings before writing the current model to the radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Salva una copia datata della tua eeprom nella cartella di backup indicata nelle impostazioni di Plindrake prima di scrivere il modello attuale nella radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch calibration setting from profile</source>
        <translation>Applica la calibrazione dal profilo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify calibration parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modifica i parametri di calibrazione usando le impostazioni del profilo attuale&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch HW settings from profile</source>
        <translation>Applica le impostazioni hardware dal profilo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify HW parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modifica i parametri hardware usando le impostazioni del profilo attuale&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Choose Radio Backup file</source>
        <translation>Scegli il file di backup della radio</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Wrong radio calibration data in profile, Settings not patched</source>
        <translation>Dati di calibrazione della radio errati nel profilo, impostazioni non applicate</translation>
    </message>
    <message>
        <source>Wrong radio setting data in profile, Settings not patched</source>
        <translation>Dati delle impostazioni radio errati nel profilo, impostazioni non applicate</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossibile scrivere il file %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Errore nella scrittura del file %1:
%2.</translation>
    </message>
    <message>
        <source>The radio firmware belongs to another product family, check file and preferences!</source>
        <translation>Il firmware della radio appartiene a un&apos;altra famiglia di prodotti, controlla il file e le preferenze!</translation>
    </message>
    <message>
        <source>The radio firmware is outdated, please upgrade!</source>
        <translation>Il firmware della radio è obsoleto, aggiornalo!</translation>
    </message>
    <message>
        <source>Cannot check Models and Settings compatibility! Continue anyway?</source>
        <translation>Impossibile verificare la compatibilità di modelli e impostazioni! Continuare comunque?</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: nothing was written to the radio.</source>
        <translation>Impossibile fare il backup di modelli e impostazioni: non è stato scritto nulla nella radio.</translation>
    </message>
</context>
<context>
    <name>FlashFirmwareDialog</name>
    <message>
        <source>Flash Firmware</source>
        <translation>Scrivi firmware</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Use profile start screen</source>
        <translation>Usa la schermata iniziale del profilo</translation>
    </message>
    <message>
        <source>Use firmware start screen</source>
        <translation>Usa la schermata iniziale del firmware</translation>
    </message>
    <message>
        <source>Use library start screen</source>
        <translation>Usa la schermata iniziale della libreria</translation>
    </message>
    <message>
        <source>Use another start screen</source>
        <translation>Usa un&apos;altra schermata iniziale</translation>
    </message>
    <message>
        <source>Check Hardware compatibility</source>
        <translation>Verifica la compatibilità hardware</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Consente a Plindrake di scrivere su versioni più vecchie del firmware</translation>
    </message>
    <message>
        <source>Backup and restore Models and Settings</source>
        <translation>Backup e ripristino di modelli e impostazioni</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Apri file firmware</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>%1 may not be a valid firmware file</source>
        <translation>%1 potrebbe non essere un file firmware valido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Il file firmware non è valido.</translation>
    </message>
    <message>
        <source>There is no start screen image in the firmware file.</source>
        <translation>Nel file firmware non c&apos;è un&apos;immagine della schermata iniziale.</translation>
    </message>
    <message>
        <source>Profile image %1 is invalid.</source>
        <translation>L&apos;immagine del profilo %1 non è valida.</translation>
    </message>
    <message>
        <source>The library image could not be loaded</source>
        <translation>Impossibile caricare l&apos;immagine della libreria</translation>
    </message>
    <message>
        <source>Open image file to use as radio start screen</source>
        <translation>Apri il file immagine da usare come schermata iniziale della radio</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>Image could not be loaded from %1</source>
        <translation>Impossibile caricare l&apos;immagine da %1</translation>
    </message>
    <message>
        <source>Splash image not found</source>
        <translation>Immagine iniziale non trovata</translation>
    </message>
    <message>
        <source>Cannot save customized firmware</source>
        <translation>Impossibile salvare il firmware personalizzato</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Scrivi il firmware nella radio</translation>
    </message>
    <message>
        <source>Firmware check failed</source>
        <translation>Verifica del firmware non riuscita</translation>
    </message>
    <message>
        <source>Could not check firmware from radio</source>
        <translation>Impossibile verificare il firmware dalla radio</translation>
    </message>
    <message>
        <source>New firmware is not compatible with the one currently installed!</source>
        <translation>Il nuovo firmware non è compatibile con quello attualmente installato!</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: the firmware was not written.</source>
        <translation>Impossibile fare il backup di modelli e impostazioni: il firmware non è stato scritto.</translation>
    </message>
    <message>
        <source>The firmware could not be written.</source>
        <translation>Impossibile scrivere il firmware.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>Cannot convert Models and Settings for use with this firmware, original data will be used</source>
        <translation>Impossibile convertire modelli e impostazioni per questo firmware, verranno usati i dati originali</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Ripristino non riuscito</translation>
    </message>
    <message>
        <source>Could not restore Models and Settings to Radio. The models and settings data file can be found at: %1</source>
        <translation>Impossibile ripristinare modelli e impostazioni nella radio. Il file dei dati di modelli e impostazioni si trova in: %1</translation>
    </message>
    <message>
        <source>Flashing done</source>
        <translation>Scrittura completata</translation>
    </message>
    <message>
        <source>The firmware was written, but Models and Settings could not be restored.</source>
        <translation>Il firmware è stato scritto, ma non è stato possibile ripristinare modelli e impostazioni.</translation>
    </message>
</context>
<context>
    <name>FlashProcess</name>
    <message>
        <source>ie: Kelvra for 9X board or Kelvra for 9XR board</source>
        <translation>es.: Kelvra per scheda 9X o Kelvra per scheda 9XR</translation>
    </message>
    <message>
        <source>ie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 chip</source>
        <translation>es.: Kelvra per scheda M128 / 9X o Kelvra per scheda 9XR con chip M128</translation>
    </message>
    <message>
        <source>ie: Kelvra for Torvek9X  board</source>
        <translation>es.: Kelvra per scheda Torvek9X</translation>
    </message>
    <message>
        <source>Executable %1 not found</source>
        <translation>Eseguibile %1 non trovato</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Scrittura...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verifica...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>Executable %1 could not be started: %2</source>
        <translation>Impossibile avviare l&apos;eseguibile %1: %2</translation>
    </message>
    <message>
        <source>FUSES: Low=%1 High=%2 Ext=%3</source>
        <translation>FUSE: Low=%1 High=%2 Ext=%3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please select an appropriate firmware type to program it.</source>
        <translation>La tua radio usa una CPU %1!!!

Seleziona un tipo di firmware adatto per programmarla.</translation>
    </message>
    <message>
        <source>
You are currently using:
 %1</source>
        <translation>
Attualmente stai usando:
 %1</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please check advanced burn options to set the correct cpu type.</source>
        <translation>La tua radio usa una CPU %1!!!

Controlla le opzioni avanzate di scrittura per impostare il tipo di cpu corretto.</translation>
    </message>
    <message>
        <source>Your radio does not seem connected to USB or the driver is not initialized!!!.</source>
        <translation>La tua radio non sembra collegata all&apos;USB oppure il driver non è inizializzato!!!.</translation>
    </message>
    <message>
        <source>Failed: %1 stopped unexpectedly.</source>
        <translation>Non riuscito: %1 si è interrotto in modo imprevisto.</translation>
    </message>
    <message>
        <source>Failed: %1 reported errors.</source>
        <translation>Non riuscito: %1 ha segnalato errori.</translation>
    </message>
    <message>
        <source>Failed: %1 ended with exit code %2.</source>
        <translation>Non riuscito: %1 è terminato con codice di uscita %2.</translation>
    </message>
</context>
<context>
    <name>FlightMode</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruttore</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Dissolvenza in entrata</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Dissolvenza in uscita</translation>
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
        <translation>Menu a comparsa disponibile</translation>
    </message>
    <message>
        <source>Trim disabled</source>
        <translation>Trim disattivato</translation>
    </message>
    <message>
        <source>Own Trim</source>
        <translation>Trim proprio</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1</source>
        <translation>Usa il trim della modalità di volo %1</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1 + Own Trim as an offset</source>
        <translation>Usa il trim della modalità di volo %1 + trim proprio come offset</translation>
    </message>
    <message>
        <source>Rotary Encoder %1</source>
        <translation>Encoder rotativo %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value source</source>
        <translation>Sorgente del valore</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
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
        <translation>Menu a comparsa attivo</translation>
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
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear all current Flight Mode properties?</source>
        <translation>Cancellare tutte le proprietà della modalità di volo attuale?</translation>
    </message>
</context>
<context>
    <name>FlightModesPanel</name>
    <message>
        <source>Flight Mode %1</source>
        <translation>Modalità di volo %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (predefinita)</translation>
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
        <translation>Con flybar</translation>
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
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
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
        <translation>Ripristina i fuse</translation>
    </message>
    <message>
        <source>Fuses in the AVR tell it how to behave.  Pressing this button sets the fuses to the default parameters needed in the FW. These parameters are different for stock and 4.1 MB, please verify you selected the appropriate processor type in preferences.</source>
        <translation>I fuse dell&apos;AVR ne determinano il comportamento. Premendo questo pulsante i fuse vengono impostati ai parametri predefiniti richiesti dal FW. Questi parametri sono diversi per la scheda originale e per la 4.1 MB, verifica di aver selezionato il tipo di processore corretto nelle preferenze.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Setting fuses can lead to problems and even a total lockout from your controller.  Do this only if you know what you are doing.</source>
        <translation>L&apos;impostazione dei fuse può causare problemi e perfino il blocco totale del controller. Fallo solo se sai cosa stai facendo.</translation>
    </message>
    <message>
        <source>When in doubt, ask on the project&apos;s discussion forum before you press this button.</source>
        <translation>Nel dubbio, chiedi sul forum di discussione del progetto prima di premere questo pulsante.</translation>
    </message>
    <message>
        <source>If you do get locked out - google lookup for &amp;quot;dealing with Fuse Bricks&amp;quot;.</source>
        <translation>Se resti bloccato, cerca su google &amp;quot;dealing with Fuse Bricks&amp;quot;.</translation>
    </message>
    <message>
        <source>Fuses</source>
        <translation>Fuse</translation>
    </message>
    <message>
        <source>Changing the fuses can mess up your radio.</source>
        <translation>Modificare i fuse può rovinare la radio.</translation>
    </message>
    <message>
        <source>Proceed only if you know what you are doing.</source>
        <translation>Procedi solo se sai cosa stai facendo.</translation>
    </message>
    <message>
        <source>Read Fuses</source>
        <translation>Leggi i fuse</translation>
    </message>
    <message>
        <source>Reads the current fuses in the AVR controller.</source>
        <translation>Legge i fuse attuali del controller AVR.</translation>
    </message>
    <message>
        <source>Proper states for AtMega 64 :</source>
        <translation>Stati corretti per AtMega 64:</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: 0E, 81, FF</source>
        <translation>Fuse di cancellazione EEPROM non impostato: 0E, 81, FF</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: 0E, 89, FF</source>
        <translation>Fuse di cancellazione EEPROM impostato: 0E, 89, FF</translation>
    </message>
    <message>
        <source>Proper states for AtMega 2560 :</source>
        <translation>Stati corretti per AtMega 2560:</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: D7, 11, FC</source>
        <translation>Fuse di cancellazione EEPROM non impostato: D7, 11, FC</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: D7, 19, FC</source>
        <translation>Fuse di cancellazione EEPROM impostato: D7, 19, FC</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - PROTECT</source>
        <translation>Ripristina i fuse
EEPROM - PROTEGGI</translation>
    </message>
    <message>
        <source>This button also sets the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Questo pulsante imposta anche il fuse &amp;quot;EEPROM protect&amp;quot;.</translation>
    </message>
    <message>
        <source>This prevents erasing of the EEPROM when the flash memory is written.</source>
        <translation>Questo impedisce la cancellazione della EEPROM quando si scrive la memoria flash.</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - DELETE</source>
        <translation>Ripristina i fuse
EEPROM - CANCELLA</translation>
    </message>
    <message>
        <source>This button also clears the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Questo pulsante azzera anche il fuse &amp;quot;EEPROM protect&amp;quot;.</translation>
    </message>
    <message>
        <source>This causes erasing of the EEPROM when the flash memory is written.</source>
        <translation>Questo causa la cancellazione della EEPROM quando si scrive la memoria flash.</translation>
    </message>
    <message>
        <source>Read Fuses from Radio</source>
        <translation>Leggi i fuse dalla radio</translation>
    </message>
    <message>
        <source>Reset Radio Fuses</source>
        <translation>Ripristina i fuse della radio</translation>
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
        <translation>Valore proprio</translation>
    </message>
    <message>
        <source>Flight mode %1 value</source>
        <translation>Valore della modalità di volo %1</translation>
    </message>
</context>
<context>
    <name>GeneralEdit</name>
    <message>
        <source>Radio settings</source>
        <translation>Impostazioni radio</translation>
    </message>
    <message>
        <source>General settings used throught the transmitter.
These will be relevant for all models in the same EEPROM.</source>
        <translation>Impostazioni generali usate in tutta la trasmittente.
Valgono per tutti i modelli della stessa EEPROM.</translation>
    </message>
    <message>
        <source>Retrieve calib. and hw settings from profile</source>
        <translation>Recupera calibrazione e impostazioni hardware dal profilo</translation>
    </message>
    <message>
        <source>Store calib. and hw settings in selected profile</source>
        <translation>Salva calibrazione e impostazioni hardware nel profilo selezionato</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Funzioni globali</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Maestro/allievo</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Do you want to store calibration in %1 profile&lt;br&gt;overwriting existing calibration?</source>
        <translation>Vuoi salvare la calibrazione nel profilo %1&lt;br&gt;sovrascrivendo la calibrazione esistente?</translation>
    </message>
    <message>
        <source>Calibration and HW parameters saved.</source>
        <translation>Calibrazione e parametri hardware salvati.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The profile %1 holds no radio settings.</source>
        <translation>Il profilo %1 non contiene impostazioni radio.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Radio Settings</source>
        <translation>Impostazioni radio</translation>
    </message>
    <message>
        <source>is out of the target radio&apos;s range, converted to</source>
        <translation>è fuori dall&apos;intervallo della radio di destinazione, convertito in</translation>
    </message>
</context>
<context>
    <name>GeneralSetup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Warnings&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;These will define startup warnings.&lt;/p&gt;&lt;p&gt;Throttle warning - will alert if the throttle is not at idle during startup&lt;/p&gt;&lt;p&gt;Switch warning - will alert if switches are not in their defaul position&lt;/p&gt;&lt;p&gt;Memory warning - will alert if there&apos;s not a lot of memory left&lt;/p&gt;&lt;p&gt;Silent mode warning - will alert you if the beeper is set to quiet (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Avvisi&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Definiscono gli avvisi all&apos;avvio.&lt;/p&gt;&lt;p&gt;Avviso motore - avvisa se il motore non è al minimo all&apos;avvio&lt;/p&gt;&lt;p&gt;Avviso interruttori - avvisa se gli interruttori non sono nella loro posizione predefinita&lt;/p&gt;&lt;p&gt;Avviso memoria - avvisa se resta poca memoria&lt;/p&gt;&lt;p&gt;Avviso modalità silenziosa - avvisa se il cicalino è impostato su silenzioso (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X-Short</source>
        <translation>Molto breve</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lungo</translation>
    </message>
    <message>
        <source>X-Long</source>
        <translation>Molto lungo</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silenzioso</translation>
    </message>
    <message>
        <source>Alarms Only</source>
        <translation>Solo allarmi</translation>
    </message>
    <message>
        <source>No Keys</source>
        <translation>Niente tasti</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Beeper volume

0 - Quiet.  No beeps at all.
1 - No Keys.  Normal beeps but menu keys do not beep.
2 - Normal.
3 - Loud.
4 - Extra loud.</source>
        <translation>Volume del cicalino

0 - Silenzioso. Nessun beep.
1 - Niente tasti. Beep normali ma i tasti del menu non suonano.
2 - Normale.
3 - Forte.
4 - Molto forte.</translation>
    </message>
    <message>
        <source>Beeper Mode</source>
        <translation>Modalità cicalino</translation>
    </message>
    <message>
        <source>Beeper Length</source>
        <translation>Durata beep</translation>
    </message>
    <message>
        <source>Only Alarms</source>
        <translation>Solo allarmi</translation>
    </message>
    <message>
        <source>Haptic Mode</source>
        <translation>Modalità vibrazione</translation>
    </message>
    <message>
        <source>Haptic Length</source>
        <translation>Durata vibrazione</translation>
    </message>
    <message>
        <source>Haptic Strength</source>
        <translation>Intensità vibrazione</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Battery warning voltage.
This is the threashhold where the battery warning sounds.

Acceptable values are 5v..10v</source>
        <translation>Tensione di avviso batteria.
È la soglia alla quale suona l&apos;avviso batteria.

Valori accettati: 5v..10v</translation>
    </message>
    <message>
        <source>Battery Warning</source>
        <translation>Avviso batteria</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Battery Meter Range</source>
        <translation>Intervallo indicatore batteria</translation>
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
        <translation>Tipo di display LCD</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>If not zero will sound beeps if the transmitter has been left without inputs for the specified number of minutes.</source>
        <translation>Se diverso da zero, emette dei beep se la trasmittente è rimasta senza comandi per il numero di minuti indicato.</translation>
    </message>
    <message>
        <source>Inactivity Timer</source>
        <translation>Timer di inattività</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <translation>Mostra la schermata iniziale all&apos;avvio</translation>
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
        <translation>Mostra la schermata iniziale all&apos;avvio</translation>
    </message>
    <message>
        <source>&quot;No Sound&quot; Warning</source>
        <translation>Avviso &quot;Nessun suono&quot;</translation>
    </message>
    <message>
        <source>Low EEPROM Warning</source>
        <translation>Avviso EEPROM quasi piena</translation>
    </message>
    <message>
        <source>RSSI Poweroff Warning</source>
        <translation>Avviso RSSI allo spegnimento</translation>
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
        <translation>Velocità MAVLink (baud)</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>Modo 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>Modo 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>Modo 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>Modo 4 (AIL THR ELE RUD)</translation>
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
        <translation>Selezione del modo:

Modo 1:
  Stick sinistro:  profondità, direzionale
  Stick destro:  motore, alettoni

Modo 2:
  Stick sinistro:  motore, direzionale
  Stick destro:  profondità, alettoni

Modo 3:
  Stick sinistro:  profondità, alettoni
  Stick destro:  motore, direzionale

Modo 4:
  Stick sinistro:  motore, alettoni
  Stick destro:  profondità, direzionale

</translation>
    </message>
    <message>
        <source>Stick Mode</source>
        <translation>Modo degli stick</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ordine dei canali&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Definisce l&apos;ordine dei mix predefiniti creati in un nuovo modello.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Ordine predefinito dei canali</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiale</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Unità di misura</translation>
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
        <translation>Coordinate GPS</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Play Delay (switch mid position)</source>
        <translation>Ritardo riproduzione (interruttore in posizione centrale)</translation>
    </message>
    <message>
        <source>Ask on Connect</source>
        <translation>Chiedi alla connessione</translation>
    </message>
    <message>
        <source>Joystick (HID)</source>
        <translation>Joystick (HID)</translation>
    </message>
    <message>
        <source>USB Mass Storage</source>
        <translation>Archiviazione di massa USB</translation>
    </message>
    <message>
        <source>USB Serial (CDC)</source>
        <translation>Seriale USB (CDC)</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>Modalità USB</translation>
    </message>
    <message>
        <source>Beeper</source>
        <translation>Cicalino</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altoparlante</translation>
    </message>
    <message>
        <source>BeeperVoice</source>
        <translation>Cicalino+voce</translation>
    </message>
    <message>
        <source>SpeakerVoice</source>
        <translation>Altoparlante+voce</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>Modalità audio</translation>
    </message>
    <message>
        <source>Speaker Pitch (spkr only)</source>
        <translation>Tono altoparlante (solo altoparlante)</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Volume altoparlante</translation>
    </message>
    <message>
        <source>Beep volume</source>
        <translation>Volume beep</translation>
    </message>
    <message>
        <source>Wav volume</source>
        <translation>Volume wav</translation>
    </message>
    <message>
        <source>Vario volume</source>
        <translation>Volume vario</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Volume di sottofondo</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Vario pitch at zero</source>
        <translation>Tono vario a zero</translation>
    </message>
    <message>
        <source>Vario pitch at max</source>
        <translation>Tono vario al massimo</translation>
    </message>
    <message>
        <source>Vario repeat at zero</source>
        <translation>Ripetizione vario a zero</translation>
    </message>
    <message>
        <source>This is the switch selectrion for turning on the backlight (if installed).

</source>
        <translation>Questo è l&apos;interruttore che accende la retroilluminazione (se presente).

</translation>
    </message>
    <message>
        <source>Backlight Switch</source>
        <translation>Interruttore retroilluminazione</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>If this value is not 0, any keypress will turn on the backlight and turn it off after the specified number of seconds.</source>
        <translation>Se questo valore non è 0, qualsiasi pressione di tasto accende la retroilluminazione e la spegne dopo il numero di secondi indicato.</translation>
    </message>
    <message>
        <source>Backlight  Auto OFF after</source>
        <translation>Spegnimento automatico retroilluminazione dopo</translation>
    </message>
    <message>
        <source>Backlight flash on alarm</source>
        <translation>Lampeggio retroilluminazione su allarme</translation>
    </message>
    <message>
        <source>Backlight Brightness</source>
        <translation>Luminosità retroilluminazione</translation>
    </message>
    <message>
        <source>Backlight OFF Brightness</source>
        <translation>Luminosità retroilluminazione spenta</translation>
    </message>
    <message>
        <source>Backlight color</source>
        <translation>Colore retroilluminazione</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Colore 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Colore 2</translation>
    </message>
    <message>
        <source>RotEnc Navigation</source>
        <translation>Navigazione con encoder rotativo</translation>
    </message>
    <message>
        <source>Stick reverse</source>
        <translation>Inversione stick</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working. This function cannot be disabled by the radio.</source>
        <translation>Se attivi la modalità FAI, resteranno funzionanti solo i sensori RSSI e RxBt. Questa funzione non può essere disattivata dalla radio.</translation>
    </message>
    <message>
        <source>FAI Mode</source>
        <translation>Modalità FAI</translation>
    </message>
    <message>
        <source>America</source>
        <translation>America</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Codice paese</translation>
    </message>
    <message>
        <source>Adjust RTC</source>
        <translation>Regola RTC</translation>
    </message>
    <message>
        <source>Automatically adjust the radio&apos;s clock if a GPS is connected to telemetry.</source>
        <translation>Regola automaticamente l&apos;orologio della radio se un GPS è collegato alla telemetria.</translation>
    </message>
    <message>
        <source>Timeshift from UTC</source>
        <translation>Differenza da UTC</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Lingua della voce</translation>
    </message>
    <message>
        <source>Readonly Unlock</source>
        <translation>Sblocco sola lettura</translation>
    </message>
</context>
<context>
    <name>GeneralSetupPanel</name>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Stick</translation>
    </message>
    <message>
        <source>Keys + Sticks</source>
        <translation>Tasti + stick</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Se attivi la modalità FAI, resteranno funzionanti solo i sensori RSSI e RxBt.
Questa funzione non può essere disattivata dalla radio.
Sei sicuro?</translation>
    </message>
</context>
<context>
    <name>GormFormat</name>
    <message>
        <source>Invalid EEPROM file %1</source>
        <translation>File EEPROM %1 non valido</translation>
    </message>
</context>
<context>
    <name>GyroPage</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes, controled by a switch</source>
        <translation>Sì, comandato da un interruttore</translation>
    </message>
    <message>
        <source>Yes, controlled by a pot</source>
        <translation>Sì, comandato da un potenziometro</translation>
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
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>ADC Filter</source>
        <translation>Filtro ADC</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>S-Port Mirror</source>
        <translation>Mirror S-Port</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>SBUS Trainer</source>
        <translation>Maestro/allievo SBUS</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Battery Offset</source>
        <translation>Offset batteria</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Current Offset</source>
        <translation>Offset corrente</translation>
    </message>
    <message>
        <source>PPM %1</source>
        <translation>PPM %1</translation>
    </message>
    <message>
        <source>PPM Multiplier</source>
        <translation>Moltiplicatore PPM</translation>
    </message>
</context>
<context>
    <name>HardwarePanel</name>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Maestro/allievo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Pot with detent</source>
        <translation>Potenziometro con scatto centrale</translation>
    </message>
    <message>
        <source>Multipos switch</source>
        <translation>Interruttore multiposizione</translation>
    </message>
    <message>
        <source>Pot without detent</source>
        <translation>Potenziometro senza scatto centrale</translation>
    </message>
    <message>
        <source>Slider with detent</source>
        <translation>Cursore con scatto centrale</translation>
    </message>
    <message>
        <source>2 Positions Toggle</source>
        <translation>2 posizioni a ritorno</translation>
    </message>
    <message>
        <source>2 Positions</source>
        <translation>2 posizioni</translation>
    </message>
    <message>
        <source>3 Positions</source>
        <translation>3 posizioni</translation>
    </message>
</context>
<context>
    <name>HeliPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Canale motore:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Canale imbardata:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Canale beccheggio:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Canale rollio:</translation>
    </message>
</context>
<context>
    <name>HeliPanel</name>
    <message>
        <source>Off</source>
        <translation>Off</translation>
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
        <translation>Tipo di piatto</translation>
    </message>
    <message>
        <source>Swash Ring</source>
        <translation>Anello piatto (swash ring)</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Ciclico long.</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Ciclico lat.</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Collettivo</translation>
    </message>
    <message>
        <source>Invert Elevator</source>
        <translation>Inverti profondità</translation>
    </message>
    <message>
        <source>Invert Aileron</source>
        <translation>Inverti alettoni</translation>
    </message>
    <message>
        <source>Invert Collective</source>
        <translation>Inverti collettivo</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
</context>
<context>
    <name>HexEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 è una cartella, non un file</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3</source>
        <translation>Il file %1 è troppo grande: %2 byte, un&apos;immagine EEPROM in testo HEX ne ha al massimo %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Invalid EEPROM File %1</source>
        <translation>File EEPROM %1 non valido</translation>
    </message>
</context>
<context>
    <name>InputLayerConversion</name>
    <message>
        <source>reads its stick through the stick&apos;s rates and expo, now</source>
        <translation>ora legge il suo stick attraverso i dual rate e l&apos;expo dello stick</translation>
    </message>
    <message>
        <source>no room for a line that reads the stick while none of its lines is active</source>
        <translation>nessuno spazio per una riga che legga lo stick quando nessuna delle sue righe è attiva</translation>
    </message>
    <message>
        <source>line added: the input reads its stick while none of its other lines is active</source>
        <translation>riga aggiunta: l&apos;ingresso legge il suo stick quando nessuna delle sue altre righe è attiva</translation>
    </message>
    <message>
        <source>reads the stick through its expo lines, now</source>
        <translation>ora legge lo stick attraverso le sue righe expo</translation>
    </message>
    <message>
        <source>reads the stick without its expo lines (No DR/Expo), now</source>
        <translation>ora legge lo stick senza le sue righe expo (Senza DR/Expo)</translation>
    </message>
    <message>
        <source>reads the stick itself, now</source>
        <translation>ora legge direttamente lo stick</translation>
    </message>
    <message>
        <source>becomes an expo line of</source>
        <translation>diventa una riga expo di</translation>
    </message>
    <message>
        <source>is not needed, its mixes read the stick itself: line removed</source>
        <translation>non è necessario, i suoi mix leggono direttamente lo stick: riga rimossa</translation>
    </message>
    <message>
        <source>the stick&apos;s expo lines hold another input already: line removed</source>
        <translation>le righe expo dello stick contengono già un altro ingresso: riga rimossa</translation>
    </message>
    <message>
        <source>cannot be written as expo lines of one stick: line removed</source>
        <translation>non può essere scritto come righe expo di un solo stick: riga rimossa</translation>
    </message>
    <message>
        <source>no room for a line of weight 0: the stick passes on unchanged while none of its expo lines is active</source>
        <translation>nessuno spazio per una riga di peso 0: lo stick passa invariato quando nessuna delle sue righe expo è attiva</translation>
    </message>
    <message>
        <source>line added: the stick gives 0 while none of its other expo lines is active</source>
        <translation>riga aggiunta: lo stick dà 0 quando nessuna delle sue altre righe expo è attiva</translation>
    </message>
</context>
<context>
    <name>InputsPanel</name>
    <message>
        <source>Clear All Inputs</source>
        <translation>Cancella tutti gli ingressi</translation>
    </message>
    <message>
        <source>Delete Selected Inputs?</source>
        <translation>Eliminare gli ingressi selezionati?</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Clear Inputs?</source>
        <translation>Cancellare gli ingressi?</translation>
    </message>
    <message>
        <source>Really clear all the inputs?</source>
        <translation>Vuoi davvero cancellare tutti gli ingressi?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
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
        <translation>&amp;Duplica</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
</context>
<context>
    <name>KelvraEepromInterface</name>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Impossibile scrivere le impostazioni radio</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Impossibile scrivere il modello %1</translation>
    </message>
    <message>
        <source>Entry too short (%1 bytes)</source>
        <translation>Voce troppo corta (%1 byte)</translation>
    </message>
    <message>
        <source>Entry made for another radio</source>
        <translation>Voce fatta per un&apos;altra radio</translation>
    </message>
    <message>
        <source>Data version %1 is not supported</source>
        <translation>La versione dei dati %1 non è supportata</translation>
    </message>
    <message>
        <source>Model &quot;%1&quot;</source>
        <translation>Modello &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Modello %1</translation>
    </message>
    <message>
        <source>A model without a name</source>
        <translation>Un modello senza nome</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Entry too short for its layout under the firmware variant word %1 (0x%2)</source>
        <translation>Voce troppo corta per il suo formato con la parola di variante del firmware %1 (0x%2)</translation>
    </message>
    <message>
        <source>the entry holds %1 bytes, more than the %2 of its layout under the firmware variant word %3 (0x%4): the rest was not read, and a save leaves it out</source>
        <translation>la voce contiene %1 byte, più dei %2 del suo formato con la parola di variante del firmware %3 (0x%4): il resto non è stato letto e un salvataggio lo esclude</translation>
    </message>
</context>
<context>
    <name>KvrFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 è una cartella, non un file</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an archive has at most %3</source>
        <translation>Il file %1 è troppo grande: %2 byte, un archivio ne ha al massimo %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Errore nell&apos;apertura del file %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening KVR archive %1</source>
        <translation>Errore nell&apos;apertura dell&apos;archivio KVR %1</translation>
    </message>
    <message>
        <source>Error initializing KVR archive writer</source>
        <translation>Errore nell&apos;inizializzazione della scrittura dell&apos;archivio KVR</translation>
    </message>
    <message>
        <source>Error creating KVR archive</source>
        <translation>Errore nella creazione dell&apos;archivio KVR</translation>
    </message>
    <message>
        <source>Error creating KVR file %1:
%2.</source>
        <translation>Errore nella creazione del file KVR %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Errore nella scrittura del file %1:
%2.</translation>
    </message>
    <message>
        <source>Error adding %1 to KVR archive</source>
        <translation>Errore nell&apos;aggiunta di %1 all&apos;archivio KVR</translation>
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
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Invert All</source>
        <translation>Inverti tutto</translation>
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
        <translation>Modelli esclusi, che un salvataggio su questo file rimuoverebbe: %1</translation>
    </message>
    <message>
        <source>Loading %1 gave these warnings:</source>
        <translation>Il caricamento di %1 ha prodotto questi avvisi:</translation>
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
        <translation>Bistabile</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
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
        <translation>Funzione</translation>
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
        <translation>Interruttore AND</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>(instant)</source>
        <translation>(istantaneo)</translation>
    </message>
    <message>
        <source> (infinite)</source>
        <translation> (infinito)</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Menu a comparsa disponibile</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
</context>
<context>
    <name>LogsDialog</name>
    <message>
        <source>Plindrake Log Viewer</source>
        <translation>Visualizzatore log di Plindrake</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Open LogFile</source>
        <translation>Apri file di log</translation>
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
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Fly sessions</source>
        <translation>Sessioni di volo</translation>
    </message>
    <message>
        <source>Save session CSV</source>
        <translation>Salva la sessione in CSV</translation>
    </message>
    <message>
        <source>Select your log file</source>
        <translation>Seleziona il file di log</translation>
    </message>
    <message>
        <source>Available fields</source>
        <translation>Campi disponibili</translation>
    </message>
    <message>
        <source>The selected logfile contains %1 invalid lines out of  %2 total lines</source>
        <translation>Il file di log selezionato contiene %1 righe non valide su %2 righe totali</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sessione</translation>
    </message>
    <message>
        <source>sessions</source>
        <translation>sessioni</translation>
    </message>
    <message>
        <source>total duration </source>
        <translation>durata totale </translation>
    </message>
    <message>
        <source>duration </source>
        <translation>durata </translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossibile scrivere il file %1:
%2.</translation>
    </message>
    <message>
        <source>Error: no GPS data found</source>
        <translation>Errore: nessun dato GPS trovato</translation>
    </message>
    <message>
        <source>The column containing GPS coordinates must be named &quot;GPS&quot;.

The columns for altitude &quot;GAlt&quot; and for speed &quot;GSpd&quot; are optional</source>
        <translation>La colonna che contiene le coordinate GPS deve chiamarsi &quot;GPS&quot;.

Le colonne per l&apos;altitudine &quot;GAlt&quot; e per la velocità &quot;GSpd&quot; sono facoltative</translation>
    </message>
    <message>
        <source>Telemetry logs</source>
        <translation>Log di telemetria</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Tempo (hh:mm:ss)</translation>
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
        <translation>Cursore A: %1 m</translation>
    </message>
    <message>
        <source>Cursor B: %1 m</source>
        <translation>Cursore B: %1 m</translation>
    </message>
    <message>
        <source>Time delta: %1</source>
        <translation>Differenza di tempo: %1</translation>
    </message>
    <message>
        <source>Climb rate: %1 m/s</source>
        <translation>Velocità di salita: %1 m/s</translation>
    </message>
    <message>
        <source>Plot Title Change</source>
        <translation>Modifica titolo del grafico</translation>
    </message>
    <message>
        <source>New plot title:</source>
        <translation>Nuovo titolo del grafico:</translation>
    </message>
    <message>
        <source>Axis Label Change</source>
        <translation>Modifica etichetta dell&apos;asse</translation>
    </message>
    <message>
        <source>New axis label:</source>
        <translation>Nuova etichetta dell&apos;asse:</translation>
    </message>
    <message>
        <source>Graph Name Change</source>
        <translation>Modifica nome della curva</translation>
    </message>
    <message>
        <source>New graph name:</source>
        <translation>Nuovo nome della curva:</translation>
    </message>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>Impossibile aprire %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no telemetry log.</source>
        <translation>%1 supera %2 MB: non è un log di telemetria.</translation>
    </message>
    <message>
        <source>Cannot read %1:
%2.</source>
        <translation>Impossibile leggere %1:
%2.</translation>
    </message>
    <message>
        <source>%1 holds no telemetry log: a log&apos;s first line begins with &quot;Date,Time&quot; and at least one record follows it.</source>
        <translation>%1 non contiene un log di telemetria: la prima riga di un log inizia con &quot;Date,Time&quot; ed è seguita da almeno un record.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot load file %1.</source>
        <translation>Impossibile caricare il file %1.</translation>
    </message>
    <message>
        <source>No model %1 to print.</source>
        <translation>Nessun modello %1 da stampare.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>File caricato</translation>
    </message>
    <message>
        <source>No radio file to print from.</source>
        <translation>Nessun file della radio da cui stampare.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>Show this message again at next startup?</source>
        <translation>Mostrare di nuovo questo messaggio al prossimo avvio?</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>The classic plindrake9x icon theme</source>
        <translation>Il classico tema di icone plindrake9x</translation>
    </message>
    <message>
        <source>Sorvelt</source>
        <translation>Sorvelt</translation>
    </message>
    <message>
        <source>Yellow round honey sweet icon theme</source>
        <translation>Tema di icone giallo, rotondo e dolce come il miele</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromatico</translation>
    </message>
    <message>
        <source>A monochrome black icon theme</source>
        <translation>Un tema di icone monocromatico nero</translation>
    </message>
    <message>
        <source>MonoBlue</source>
        <translation>MonoBlue</translation>
    </message>
    <message>
        <source>A monochrome blue icon theme</source>
        <translation>Un tema di icone monocromatico blu</translation>
    </message>
    <message>
        <source>MonoWhite</source>
        <translation>MonoWhite</translation>
    </message>
    <message>
        <source>A monochrome white icon theme</source>
        <translation>Un tema di icone monocromatico bianco</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccole</translation>
    </message>
    <message>
        <source>Use small toolbar icons</source>
        <translation>Usa icone piccole nella barra degli strumenti</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normali</translation>
    </message>
    <message>
        <source>Use normal size toolbar icons</source>
        <translation>Usa icone di dimensione normale nella barra degli strumenti</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Grandi</translation>
    </message>
    <message>
        <source>Use big toolbar icons</source>
        <translation>Usa icone grandi nella barra degli strumenti</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enormi</translation>
    </message>
    <message>
        <source>Use huge toolbar icons</source>
        <translation>Usa icone enormi nella barra degli strumenti</translation>
    </message>
    <message>
        <source>Set Menu Language</source>
        <translation>Imposta la lingua dei menu</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Use default system language.</source>
        <translation>Usa la lingua predefinita del sistema.</translation>
    </message>
    <message>
        <source>Use %1 language (some translations may not be complete).</source>
        <translation>Usa la lingua %1 (alcune traduzioni potrebbero essere incomplete).</translation>
    </message>
    <message>
        <source>Open Models and Settings file</source>
        <translation>Apri file di modelli e impostazioni</translation>
    </message>
    <message>
        <source>Synchronize SD</source>
        <translation>Sincronizza SD</translation>
    </message>
    <message>
        <source>Read Firmware from Radio</source>
        <translation>Leggi il firmware dalla radio</translation>
    </message>
    <message>
        <source>Read Models and Settings from Radio</source>
        <translation>Leggi modelli e impostazioni dalla radio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Set Icon Theme</source>
        <translation>Imposta il tema delle icone</translation>
    </message>
    <message>
        <source>Set Icon Size</source>
        <translation>Imposta la dimensione delle icone</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lettura/Scrittura</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2 - Profile: %3</source>
        <translation>Kelvra Plindrake %1 - Radio: %2 - Profilo: %3</translation>
    </message>
    <message>
        <source>Kelvra Home Page: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</source>
        <translation>Sito di Kelvra: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Kelvra Plindrake project was originally forked from &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</source>
        <translation>Il progetto Kelvra Plindrake è nato come fork di &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</translation>
    </message>
    <message>
        <source>If you&apos;ve found this program useful, please support by &lt;a href=&apos;%1&apos;&gt;donating&lt;/a&gt;</source>
        <translation>Se hai trovato utile questo programma, sostienilo con una &lt;a href=&apos;%1&apos;&gt;donazione&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright The Plindrake developers</source>
        <translation>Copyright degli sviluppatori di Plindrake</translation>
    </message>
    <message>
        <source>About Plindrake</source>
        <translation>Informazioni su Plindrake</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>File salvato</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>There are unsaved file changes which you may lose when switching radio types.

Do you wish to continue?</source>
        <translation>Ci sono modifiche non salvate che potresti perdere cambiando tipo di radio.

Vuoi continuare?</translation>
    </message>
    <message>
        <source>%2</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>New Radio</source>
        <translation>Nuova radio</translation>
    </message>
    <message>
        <source> - Copy</source>
        <translation> - Copia</translation>
    </message>
    <message>
        <source>Plindrake :: Open files warning</source>
        <translation>Plindrake :: Avviso file aperti</translation>
    </message>
    <message>
        <source>Please save or close modified file(s) before deleting the active profile.</source>
        <translation>Salva o chiudi i file modificati prima di eliminare il profilo attivo.</translation>
    </message>
    <message>
        <source>Not possible to remove profile</source>
        <translation>Impossibile rimuovere il profilo</translation>
    </message>
    <message>
        <source>The default profile can not be removed.</source>
        <translation>Il profilo predefinito non può essere rimosso.</translation>
    </message>
    <message>
        <source>Confirm Delete Profile</source>
        <translation>Conferma eliminazione profilo</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete the &quot;%1&quot; radio profile? There is no way to undo this action!</source>
        <translation>Vuoi davvero eliminare il profilo radio &quot;%1&quot;? Questa operazione non può essere annullata!</translation>
    </message>
    <message>
        <source>Models and Settings read</source>
        <translation>Modelli e impostazioni letti</translation>
    </message>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Read Radio Firmware to File</source>
        <translation>Leggi il firmware della radio in un file</translation>
    </message>
    <message>
        <source>This function is not yet implemented</source>
        <translation>Questa funzione non è ancora implementata</translation>
    </message>
    <message>
        <source>Save Radio Backup to File</source>
        <translation>Salva il backup della radio in un file</translation>
    </message>
    <message>
        <source>No local SD structure path configured!</source>
        <translation>Nessun percorso della struttura SD locale configurato!</translation>
    </message>
    <message>
        <source>No Radio or SD card detected!</source>
        <translation>Nessuna radio o scheda SD rilevata!</translation>
    </message>
    <message>
        <source> :: Options</source>
        <translation> :: Opzioni</translation>
    </message>
    <message>
        <source>Local Folder:</source>
        <translation>Cartella locale:</translation>
    </message>
    <message>
        <source>Radio Folder:</source>
        <translation>Cartella della radio:</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to radio folder first</source>
        <translation>%1%2 Entrambe le direzioni, prima verso la cartella della radio</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to local folder first</source>
        <translation>%1%2 Entrambe le direzioni, prima verso la cartella locale</translation>
    </message>
    <message>
        <source> %1  Only from local folder to radio folder</source>
        <translation> %1  Solo dalla cartella locale alla cartella della radio</translation>
    </message>
    <message>
        <source> %1  Only from radio folder to local folder</source>
        <translation> %1  Solo dalla cartella della radio alla cartella locale</translation>
    </message>
    <message>
        <source>How to handle overwriting files which already exist in the destination folder.</source>
        <translation>Come gestire la sovrascrittura dei file già presenti nella cartella di destinazione.</translation>
    </message>
    <message>
        <source>Copy only if newer and different (compare contents)</source>
        <translation>Copia solo se più recente e diverso (confronta il contenuto)</translation>
    </message>
    <message>
        <source>Copy only if newer (do not compare contents)</source>
        <translation>Copia solo se più recente (non confrontare il contenuto)</translation>
    </message>
    <message>
        <source>Copy only if different (ignore file time stamps)</source>
        <translation>Copia solo se diverso (ignora data e ora dei file)</translation>
    </message>
    <message>
        <source>Always copy (force overwite existing files)</source>
        <translation>Copia sempre (forza la sovrascrittura dei file esistenti)</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Qualsiasi dimensione</translation>
    </message>
    <message>
        <source>Skip files larger than this size. Enter zero for unlimited.</source>
        <translation>Salta i file più grandi di questa dimensione. Inserisci zero per nessun limite.</translation>
    </message>
    <message>
        <source>Test-run only</source>
        <translation>Solo prova</translation>
    </message>
    <message>
        <source>Run as normal but do not actually copy anything. Useful for verifying results before real sync.</source>
        <translation>Esegue normalmente ma senza copiare nulla. Utile per verificare i risultati prima della sincronizzazione vera.</translation>
    </message>
    <message>
        <source>Sync. Direction:</source>
        <translation>Direzione sincr.:</translation>
    </message>
    <message>
        <source>Existing Files:</source>
        <translation>File esistenti:</translation>
    </message>
    <message>
        <source>Max. File Size:</source>
        <translation>Dim. max file:</translation>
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
        <translation>Le cartelle di origine e di destinazione sono le stesse!</translation>
    </message>
    <message>
        <source>One of the source and destination folders lies inside the other!</source>
        <translation>Una delle cartelle di origine e di destinazione si trova dentro l&apos;altra!</translation>
    </message>
    <message>
        <source>Source folder not found: %1</source>
        <translation>Cartella di origine non trovata: %1</translation>
    </message>
    <message>
        <source>Destination folder not found: %1</source>
        <translation>Cartella di destinazione non trovata: %1</translation>
    </message>
    <message>
        <source> :: Error</source>
        <translation> :: Errore</translation>
    </message>
    <message>
        <source> :: Progress</source>
        <translation> :: Avanzamento</translation>
    </message>
    <message>
        <source>Unknown server failure, try later</source>
        <translation>Errore sconosciuto del server, riprova più tardi</translation>
    </message>
    <message>
        <source>Not enough flash available on this board for all the selected options</source>
        <translation>Memoria flash insufficiente su questa scheda per tutte le opzioni selezionate</translation>
    </message>
    <message>
        <source>Compilation server temporary failure, try later</source>
        <translation>Errore temporaneo del server di compilazione, riprova più tardi</translation>
    </message>
    <message>
        <source>Compilation server too busy, try later</source>
        <translation>Server di compilazione troppo occupato, riprova più tardi</translation>
    </message>
    <message>
        <source>Compilation error</source>
        <translation>Errore di compilazione</translation>
    </message>
    <message>
        <source>Invalid firmware</source>
        <translation>Firmware non valido</translation>
    </message>
    <message>
        <source>Invalid board</source>
        <translation>Scheda non valida</translation>
    </message>
    <message>
        <source>Invalid language</source>
        <translation>Lingua non valida</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>New release available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>A new release of Plindrake is available, please check the &lt;a href=&apos;%1&apos;&gt;Kelvra website!&lt;/a&gt;</source>
        <translation>È disponibile una nuova versione di Plindrake, visita il &lt;a href=&apos;%1&apos;&gt;sito di Kelvra!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No updates available at this time.</source>
        <translation>Nessun aggiornamento disponibile al momento.</translation>
    </message>
    <message>
        <source>Firmware %1 does not seem to have ever been downloaded.
Version %2 is available.
Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Il firmware %1 sembra non essere mai stato scaricato.
È disponibile la versione %2.
Vuoi scaricarla adesso?

Ti consigliamo di leggere le note di rilascio con il pulsante qui sotto per conoscere le modifiche che potrebbero interessarti.</translation>
    </message>
    <message>
        <source>A new version of %1 firmware is available:
  - current is %2
  - newer is %3

Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>È disponibile una nuova versione del firmware %1:
  - attuale: %2
  - più recente: %3

Vuoi scaricarla adesso?

Ti consigliamo di leggere le note di rilascio con il pulsante qui sotto per conoscere le modifiche che potrebbero interessarti.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Do you want to download version %1 now ?</source>
        <translation>Vuoi scaricare adesso la versione %1?</translation>
    </message>
    <message>
        <source>Ignore this version %1?</source>
        <translation>Ignorare la versione %1?</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Impossibile verificare gli aggiornamenti.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The downloaded file %1 is not a valid firmware image.</source>
        <translation>Il file scaricato %1 non è un&apos;immagine firmware valida.</translation>
    </message>
    <message>
        <source>The downloaded firmware (%1) is not made for this radio (%2).</source>
        <translation>Il firmware scaricato (%1) non è fatto per questa radio (%2).</translation>
    </message>
    <message>
        <source>The downloaded firmware does not fit into the flash memory of this radio.</source>
        <translation>Il firmware scaricato non entra nella memoria flash di questa radio.</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Errore nell&apos;apertura del file %1:
%2.</translation>
    </message>
    <message>
        <source>Do you want to write the firmware to the radio now ?</source>
        <translation>Vuoi scrivere adesso il firmware nella radio?</translation>
    </message>
    <message>
        <source>Would you like to launch the installer?</source>
        <translation>Vuoi avviare il programma di installazione?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Create a new Models and Settings file</source>
        <translation>Crea un nuovo file di modelli e impostazioni</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save Models and Settings file</source>
        <translation>Salva il file di modelli e impostazioni</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close Models and Settings file</source>
        <translation>Chiudi il file di modelli e impostazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>View Log File...</source>
        <translation>Visualizza file di log...</translation>
    </message>
    <message>
        <source>Open and view log file</source>
        <translation>Apri e visualizza un file di log</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Modifica impostazioni</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Scarica...</translation>
    </message>
    <message>
        <source>Download firmware and voice files</source>
        <translation>Scarica firmware e file vocali</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Compare Models...</source>
        <translation>Confronta modelli...</translation>
    </message>
    <message>
        <source>Compare models</source>
        <translation>Confronta modelli</translation>
    </message>
    <message>
        <source>SD card synchronization</source>
        <translation>Sincronizzazione della scheda SD</translation>
    </message>
    <message>
        <source>Edit Radio Splash Image...</source>
        <translation>Modifica l&apos;immagine iniziale della radio...</translation>
    </message>
    <message>
        <source>Edit the splash image of your Radio</source>
        <translation>Modifica l&apos;immagine iniziale della tua radio</translation>
    </message>
    <message>
        <source>List programmers...</source>
        <translation>Elenca programmatori...</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Elenca i programmatori disponibili</translation>
    </message>
    <message>
        <source>Fuses...</source>
        <translation>Fuse...</translation>
    </message>
    <message>
        <source>Show fuses dialog</source>
        <translation>Mostra la finestra dei fuse</translation>
    </message>
    <message>
        <source>Read firmware from Radio</source>
        <translation>Leggi il firmware dalla radio</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Scrivi il firmware nella radio</translation>
    </message>
    <message>
        <source>Write firmware to Radio</source>
        <translation>Scrivi il firmware nella radio</translation>
    </message>
    <message>
        <source>Write Models and Settings To Radio</source>
        <translation>Scrivi modelli e impostazioni nella radio</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Scrivi modelli e impostazioni nella radio</translation>
    </message>
    <message>
        <source>Read Models and Settings From Radio</source>
        <translation>Leggi modelli e impostazioni dalla radio</translation>
    </message>
    <message>
        <source>Configure Communications...</source>
        <translation>Configura comunicazioni...</translation>
    </message>
    <message>
        <source>Configure software for communicating with the Radio</source>
        <translation>Configura il programma per comunicare con la radio</translation>
    </message>
    <message>
        <source>Write Backup to Radio</source>
        <translation>Scrivi backup nella radio</translation>
    </message>
    <message>
        <source>Write Backup from file to Radio</source>
        <translation>Scrivi nella radio un backup da file</translation>
    </message>
    <message>
        <source>Backup Radio to File</source>
        <translation>Backup della radio su file</translation>
    </message>
    <message>
        <source>Save a complete backup file of all settings and model data in the Radio</source>
        <translation>Salva un file di backup completo di tutte le impostazioni e dei dati dei modelli presenti nella radio</translation>
    </message>
    <message>
        <source>Add Radio Profile</source>
        <translation>Aggiungi profilo radio</translation>
    </message>
    <message>
        <source>Create a new Radio Settings Profile</source>
        <translation>Crea un nuovo profilo di impostazioni radio</translation>
    </message>
    <message>
        <source>Copy Current Radio Profile</source>
        <translation>Copia il profilo radio attuale</translation>
    </message>
    <message>
        <source>Duplicate current Radio Settings Profile</source>
        <translation>Duplica il profilo di impostazioni radio attuale</translation>
    </message>
    <message>
        <source>Delete Current Radio Profile...</source>
        <translation>Elimina il profilo radio attuale...</translation>
    </message>
    <message>
        <source>Delete the current Radio Settings Profile</source>
        <translation>Elimina il profilo di impostazioni radio attuale</translation>
    </message>
    <message>
        <source>Tabbed Windows</source>
        <translation>Finestre a schede</translation>
    </message>
    <message>
        <source>Use tabs to arrange open windows.</source>
        <translation>Usa le schede per disporre le finestre aperte.</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Finestre affiancate</translation>
    </message>
    <message>
        <source>Arrange open windows across all the available space.</source>
        <translation>Disponi le finestre aperte su tutto lo spazio disponibile.</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Finestre a cascata</translation>
    </message>
    <message>
        <source>Arrange all open windows in a stack.</source>
        <translation>Disponi tutte le finestre aperte in pila.</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Chiudi tutte le finestre</translation>
    </message>
    <message>
        <source>Closes all open files (prompts to save if necessary.</source>
        <translation>Chiude tutti i file aperti (chiede di salvare se necessario).</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Controlla aggiornamenti...</translation>
    </message>
    <message>
        <source>Check Kelvra and Plindrake updates</source>
        <translation>Controlla gli aggiornamenti di Kelvra e Plindrake</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostra la finestra Informazioni dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Manuals and other Documents</source>
        <translation>Manuali e altri documenti</translation>
    </message>
    <message>
        <source>Open the Kelvra document page in a web browser</source>
        <translation>Apri la pagina della documentazione di Kelvra in un browser web</translation>
    </message>
    <message>
        <source>Release notes...</source>
        <translation>Note di rilascio...</translation>
    </message>
    <message>
        <source>Show release notes</source>
        <translation>Mostra le note di rilascio</translation>
    </message>
    <message>
        <source>Contributors...</source>
        <translation>Collaboratori...</translation>
    </message>
    <message>
        <source>A tribute to those who have contributed to Kelvra and Plindrake</source>
        <translation>Un omaggio a chi ha contribuito a Kelvra e Plindrake</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>List of recently used files</source>
        <translation>Elenco dei file usati di recente</translation>
    </message>
    <message>
        <source>Radio Profiles</source>
        <translation>Profili radio</translation>
    </message>
    <message>
        <source>Create or Select Radio Profiles</source>
        <translation>Crea o seleziona profili radio</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2</source>
        <translation>Kelvra Plindrake %1 - Radio: %2</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>Impossibile avviare un browser web. Apri questo indirizzo nel tuo browser:</translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Copy 3 Models&quot; or &quot;Cut 1 Model&quot; or &quot;Delete 3 Models&quot; action).</comment>
        <extracomment>Model actions of the selection, e.g. &quot;Copy 2 Model(s)&quot;, &quot;Cut 1 Model(s)&quot;, &quot;Delete 3 Model(s)&quot;</extracomment>
        <translation>
            <numerusform>%n modello</numerusform>
            <numerusform>%n modelli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Paste 3 Models&quot; or &quot;Insert 1 Model.&quot;</comment>
        <translation>
            <numerusform>%n modello</numerusform>
            <numerusform>%n modelli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Category(ies)</source>
        <comment>As in &quot;Delete 3 Categories&quot; or &quot;Delete 1 Category.&quot;</comment>
        <translation>
            <numerusform>%n categoria</numerusform>
            <numerusform>%n categorie</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Rinomina categoria</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Modifica modello</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Show Category Actions Toolbar</source>
        <translation>Mostra la barra delle azioni sulle categorie</translation>
    </message>
    <message>
        <source>Show Radio Actions Toolbar</source>
        <translation>Mostra la barra delle azioni sulla radio</translation>
    </message>
    <message>
        <source>Show Model Actions Toolbar</source>
        <translation>Mostra la barra delle azioni sui modelli</translation>
    </message>
    <message>
        <source>free bytes</source>
        <translation>byte liberi</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Cannot save %1: its models and settings belong to another radio type (%2) and were not converted. Select a radio profile of that type to save them.</source>
        <translation>Impossibile salvare %1: i suoi modelli e impostazioni appartengono a un altro tipo di radio (%2) e non sono stati convertiti. Seleziona un profilo radio di quel tipo per salvarli.</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>%1 has been modified.
Do you want to save your changes?</source>
        <translation>%1 è stato modificato.
Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected radio type (%1) is not compatible with file %3 (from %2), models and settings need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Il tipo di radio selezionato (%1) non è compatibile con il file %3 (da %2), modelli e impostazioni devono essere convertiti.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do you wish to continue with the conversion?</source>
        <translation>Vuoi procedere con la conversione?</translation>
    </message>
    <message>
        <source>Choose &lt;i&gt;Apply&lt;/i&gt; to convert the file, or &lt;i&gt;Close&lt;/i&gt; to close it without conversion.</source>
        <translation>Scegli &lt;i&gt;Applica&lt;/i&gt; per convertire il file, oppure &lt;i&gt;Chiudi&lt;/i&gt; per chiuderlo senza conversione.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The conversion generated some important messages, please review them below.&lt;/b&gt;</source>
        <translation>&lt;b&gt;La conversione ha generato alcuni messaggi importanti, controllali qui sotto.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Plindrake :: Conversion Result for %1</source>
        <translation>Plindrake :: Risultato della conversione per %1</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>Impossibile trovare la scheda SD della radio Horus!</translation>
    </message>
    <message>
        <source>Models and Settings written</source>
        <translation>Modelli e impostazioni scritti</translation>
    </message>
    <message>
        <source>Cannot write temporary file!</source>
        <translation>Impossibile scrivere il file temporaneo!</translation>
    </message>
    <message>
        <source>Open backup Models and Settings file</source>
        <translation>Apri file di backup di modelli e impostazioni</translation>
    </message>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Impossibile trovare il file %1!</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Errore nell&apos;apertura del file %1:
%2.</translation>
    </message>
    <message>
        <source>Error reading file %1:
%2.</source>
        <translation>Errore nella lettura del file %1:
%2.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nuova categoria</translation>
    </message>
    <message>
        <source>Category index out of range.</source>
        <translation>Indice di categoria fuori intervallo.</translation>
    </message>
    <message>
        <source>Cannot delete the last category.</source>
        <translation>Impossibile eliminare l&apos;ultima categoria.</translation>
    </message>
    <message>
        <source>This category is not empty!</source>
        <translation>Questa categoria non è vuota!</translation>
    </message>
    <message>
        <source>Cannot insert model, last model in list would be deleted.</source>
        <translation>Impossibile inserire il modello, l&apos;ultimo modello della lista verrebbe eliminato.</translation>
    </message>
    <message>
        <source>Cannot add model, could not find an available model slot.</source>
        <translation>Impossibile aggiungere il modello, nessuna posizione libera per modelli.</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nuovo modello</translation>
    </message>
    <message>
        <source>Cannot duplicate model, could not find an available model slot.</source>
        <translation>Impossibile duplicare il modello, nessuna posizione libera per modelli.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected model(s)?</source>
        <translation>
            <numerusform>Eliminare %n modello selezionato?</numerusform>
            <numerusform>Eliminare %n modelli selezionati?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected category(ies)?</source>
        <translation>
            <numerusform>Eliminare %n categoria selezionata?</numerusform>
            <numerusform>Eliminare %n categorie selezionate?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot paste model, out of available model slots.</source>
        <translation>Impossibile incollare il modello, posizioni per modelli esaurite.</translation>
    </message>
    <message>
        <source>You are replacing an existing model, are you sure?</source>
        <translation>Stai sostituendo un modello esistente, sei sicuro?</translation>
    </message>
    <message>
        <source>Do you want to overwrite radio general settings?</source>
        <translation>Vuoi sovrascrivere le impostazioni generali della radio?</translation>
    </message>
    <message>
        <source>Editing model %1: </source>
        <translation>Modifica del modello %1: </translation>
    </message>
    <message>
        <source>No model %1 in this file.</source>
        <translation>Nessun modello %1 in questo file.</translation>
    </message>
    <message>
        <source>Printing is not available in this build.</source>
        <translation>La stampa non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>%1 holds no model backup for this radio.</source>
        <translation>%1 non contiene alcun backup di modelli per questa radio.</translation>
    </message>
    <message>
        <source>Cannot load %1:</source>
        <translation>Impossibile caricare %1:</translation>
    </message>
    <message>
        <source>%1 holds models that were left out when it was loaded: %2.
Saving over it removes them from the file. Save anyway?</source>
        <translation>%1 contiene modelli che sono stati esclusi al caricamento: %2.
Salvandoci sopra verranno rimossi dal file. Salvare comunque?</translation>
    </message>
    <message>
        <source>Alt+Shift+E</source>
        <translation>Alt+Shift+E</translation>
    </message>
    <message>
        <source>Edit Radio Settings</source>
        <translation>Modifica impostazioni radio</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Copy Radio Settings</source>
        <translation>Copia impostazioni radio</translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>Paste Radio Settings</source>
        <translation>Incolla impostazioni radio</translation>
    </message>
    <message>
        <source>Alt+Shift+S</source>
        <translation>Alt+Shift+S</translation>
    </message>
    <message>
        <source>Simulate Radio</source>
        <translation>Simula la radio</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Aggiungi categoria</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Aggiungi modello</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Model Wizard</source>
        <translation>Procedura guidata del modello</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Imposta come predefinito</translation>
    </message>
    <message>
        <source>Print Model</source>
        <translation>Stampa modello</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Simulate Model</source>
        <translation>Simula modello</translation>
    </message>
    <message>
        <source>Duplicate Model</source>
        <translation>Duplica modello</translation>
    </message>
    <message>
        <source>Move to Category</source>
        <translation>Sposta nella categoria</translation>
    </message>
    <message>
        <source>These values cannot be stored for this radio:</source>
        <translation>Questi valori non possono essere memorizzati per questa radio:</translation>
    </message>
    <message>
        <source>%1 was saved with these values changed:</source>
        <translation>%1 è stato salvato con questi valori modificati:</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Lista dei modelli</translation>
    </message>
    <message>
        <source>does not fit the models of this radio and was left out</source>
        <translation>non rientra tra i modelli di questa radio ed è stato escluso</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected firmware (%1) stores the models of file %2 in another layout than the firmware options they were made with, models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Il firmware selezionato (%1) memorizza i modelli del file %2 in un formato diverso da quello delle opzioni del firmware con cui sono stati creati, i modelli devono essere convertiti.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not kept: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Elementi non mantenuti: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Added with default values: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Elementi aggiunti con i valori predefiniti: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made for another radio type (%1); currently selected radio type (%2) needs them converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;I modelli negli appunti sono stati creati per un altro tipo di radio (%1); il tipo di radio selezionato (%2) richiede la loro conversione.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made with firmware options that store them in another layout than currently selected firmware (%1), models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;I modelli negli appunti sono stati creati con opzioni del firmware che li memorizzano in un formato diverso da quello del firmware selezionato (%1), i modelli devono essere convertiti.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save anyway? Each of them is then written as the radio&apos;s encoding gives it: a switch without a code is written OFF, a function without a code is written disabled, a mix or input line whose source has no code is kept with the source MAX and switch OFF.</source>
        <translation>Salvare comunque? Ciascun valore viene allora scritto secondo la codifica della radio: un interruttore senza codice viene scritto OFF, una funzione senza codice viene scritta disattivata, una riga di mix o di ingresso la cui sorgente non ha codice viene mantenuta con sorgente MAX e interruttore OFF.</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>The source for the mixer</source>
        <translation>La sorgente del mix</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Includi trim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Include DR/Expo</source>
        <translation>Includi DR/Expo</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Modalità di volo</translation>
    </message>
    <message>
        <source>Click to access popup menu</source>
        <translation>Clicca per aprire il menu a comparsa</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruttore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>1 Beep</source>
        <translation>1 beep</translation>
    </message>
    <message>
        <source>2 Beep</source>
        <translation>2 beep</translation>
    </message>
    <message>
        <source>3 Beep</source>
        <translation>3 beep</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>SOMMA</translation>
    </message>
    <message>
        <source>MULTIPLY</source>
        <translation>MOLTIPLICA</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>SOSTITUISCI</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>The curve used by the mix</source>
        <translation>La curva usata dal mix</translation>
    </message>
    <message>
        <source>Switch used by the mix.
If blank, the mix is considered to be &quot;ON&quot; all the time.</source>
        <translation>L&apos;interruttore usato dal mix.
Se vuoto, il mix è considerato sempre &quot;ON&quot;.</translation>
    </message>
    <message>
        <source>Mixer warning.
Setting this value will cause a beep to be emmitted when this value is active.</source>
        <translation>Avviso del mix.
Impostando questo valore viene emesso un beep quando il mix è attivo.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplexer&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How the value of this mix joins the mixes above it on the same channel:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADD&lt;/b&gt;: the value is added to the previous mixes of the channel.&lt;br&gt;&lt;b&gt;MULTIPLY&lt;/b&gt;: the previous mixes of the channel are multiplied by the value.&lt;br&gt;&lt;b&gt;REPLACE&lt;/b&gt;: the value replaces the previous values of the channel.&lt;/p&gt;&lt;p&gt;While the switch of the mix is off, its value is ignored.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplex&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Come il valore di questo mix si combina con i mix sopra di esso sullo stesso canale:&lt;/p&gt;&lt;p&gt;&lt;b&gt;SOMMA&lt;/b&gt;: il valore viene sommato ai mix precedenti del canale.&lt;br&gt;&lt;b&gt;MOLTIPLICA&lt;/b&gt;: i mix precedenti del canale vengono moltiplicati per il valore.&lt;br&gt;&lt;b&gt;SOSTITUISCI&lt;/b&gt;: il valore sostituisce i valori precedenti del canale.&lt;/p&gt;&lt;p&gt;Finché l&apos;interruttore del mix è disattivato, il suo valore viene ignorato.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Delay ans Slow&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;These values control the speed and delay of the output of the mix.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Slow is not zero then the speed of the mix will be set by the value specified -&amp;gt; the value states the number of seconds it takes to transit from -100 to 100.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Ritardo e Lento&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Questi valori controllano la velocità e il ritardo dell&apos;uscita del mix.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Se Ritardo non è zero, l&apos;azione del mix viene ritardata del numero di secondi indicato.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Se Lento non è zero, la velocità del mix è determinata dal valore indicato -&amp;gt; il valore indica quanti secondi servono per passare da -100 a 100.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MixersListWidget</name>
    <message>
        <source>Increase font size</source>
        <translation>Aumenta la dimensione del carattere</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>Riduci la dimensione del carattere</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Dimensione del carattere predefinita</translation>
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
        <translation>Cancella mix</translation>
    </message>
    <message>
        <source>Not enough available mixers!</source>
        <translation>Mix disponibili insufficienti!</translation>
    </message>
    <message>
        <source>Delete Selected Mixes?</source>
        <translation>Eliminare i mix selezionati?</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Toggle highlight</source>
        <translation>Attiva/disattiva &amp;evidenziazione</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Clear Mixes?</source>
        <translation>Cancellare i mix?</translation>
    </message>
    <message>
        <source>Really clear all the mixes?</source>
        <translation>Vuoi davvero cancellare tutti i mix?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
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
        <translation>&amp;Duplica</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
</context>
<context>
    <name>ModelData</name>
    <message>
        <source>Model: </source>
        <translation>Modello: </translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Sorgente motore</translation>
    </message>
</context>
<context>
    <name>ModelEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simula</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Heli</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Flight Modes</source>
        <translation>Modalità di volo</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Interruttori logici</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Funzioni speciali</translation>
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
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Limiti estesi</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Mostra checklist</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Funzioni globali</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Esteso</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Esponenziale</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Finissimo</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grossolano</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Al cambiamento</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Trim idle only</source>
        <translation>Trim solo al minimo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertito</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Direzionale</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Alettoni</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Minute call</source>
        <translation>Avviso ogni minuto</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistente</translation>
    </message>
    <message>
        <source>Tmr</source>
        <translation>Tmr</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silenzioso</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibrazione</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Volo</translation>
    </message>
    <message>
        <source>Manual reset</source>
        <translation>Azzeramento manuale</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Frame length</source>
        <translation>Lunghezza frame</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>Ritardo PPM</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarità</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Ricevente</translation>
    </message>
    <message>
        <source>Radio protocol</source>
        <translation>Protocollo radio</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>Sottotipo</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Valore opzione</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Sottotipo</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>Potenza di uscita RF</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Maestro/Jack</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Allievo/Jack</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Maestro/modulo SBUS</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Maestro/modulo CPPM</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Maestro/SBUS nel vano batteria</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Modalità failsafe</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Nessun impulso</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>No pulses</source>
        <translation>Nessun impulso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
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
        <translation>Peso</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruttore</translation>
    </message>
    <message>
        <source>NoTrim</source>
        <translation>NoTrim</translation>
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
        <translation>Senza DR/Expo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Disabled in all flight modes</source>
        <translation>Disattivato in tutte le modalità di volo</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Modalità di volo</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Modalità di volo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source> missing</source>
        <translation> mancante</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Bistabile</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>istantaneo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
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
        <translation>FrSky D (cavo)</translation>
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
        <translation>Celle</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Calcolato</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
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
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Totalise</source>
        <translation>Totalizza</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cella</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Più bassa</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Cella %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Più alta</translation>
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
        <translation>Formula</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Istanza</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensore</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sorgenti</translation>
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
        <translation>Alt.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Prec</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Pale</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>A/Offset</source>
        <translation>Offset A.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Persist.</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiva</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Multi.</source>
        <translation>Molt.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPage</name>
    <message>
        <source>Model Name:</source>
        <translation>Nome del modello:</translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation>Tipo di modello:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Aereo</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multirotore</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Elicottero</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <source>Multi Radio Protocol</source>
        <translation>Protocollo Multi Radio</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Sottotipo</translation>
    </message>
    <message>
        <source>WARNING: Requires non-certified R9M firmware!</source>
        <translation>ATTENZIONE: richiede il firmware R9M non certificato!</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>No Pulses</source>
        <translation>Nessun impulso</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Ricevente</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Modalità failsafe</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Maestro/Jack</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Allievo/Jack</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Maestro/modulo SBUS</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Maestro/modulo CPPM</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Maestro/SBUS nel vano batteria</translation>
    </message>
    <message>
        <source>Trainer Mode</source>
        <translation>Modalità maestro/allievo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Receiver No.</source>
        <translation>N. ricevente</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativa</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiva</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarità</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>Potenza di uscita RF</translation>
    </message>
    <message>
        <source>WARNING: changing RF Output Power needs RE-BIND</source>
        <translation>ATTENZIONE: cambiare la potenza di uscita RF richiede un NUOVO BIND</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>Ritardo PPM</translation>
    </message>
    <message>
        <source>PPM Frame Length</source>
        <translation>Lunghezza frame PPM</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Ext. + Int.</source>
        <translation>Est. + Int.</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Valore opzione</translation>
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
        <translation>Tipo di uscita</translation>
    </message>
    <message>
        <source>Bind on startup</source>
        <translation>Bind all&apos;avvio</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Bassa potenza</translation>
    </message>
    <message>
        <source>Failsafe Positions</source>
        <translation>Posizioni di failsafe</translation>
    </message>
    <message>
        <source>Show values in:</source>
        <translation>Mostra valori in:</translation>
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
        <translation>200mW - 16CH (senza telemetria)</translation>
    </message>
    <message>
        <source>500mW - 16CH (no telemetry)</source>
        <translation>500mW - 16CH (senza telemetria)</translation>
    </message>
    <message>
        <source>100mW - 16CH (no telemetry)</source>
        <translation>100mW - 16CH (senza telemetria)</translation>
    </message>
    <message>
        <source>RFM</source>
        <translation>RFM</translation>
    </message>
    <message>
        <source>is not available, module turned off</source>
        <translation>non è disponibile, modulo spento</translation>
    </message>
    <message>
        <source>Trainer Port</source>
        <translation>Porta maestro/allievo</translation>
    </message>
    <message>
        <source>Radio System</source>
        <translation>Sistema radio</translation>
    </message>
    <message>
        <source>Internal Radio System</source>
        <translation>Sistema radio interno</translation>
    </message>
    <message>
        <source>External Radio Module</source>
        <translation>Modulo radio esterno</translation>
    </message>
    <message>
        <source>Extra Radio System</source>
        <translation>Sistema radio aggiuntivo</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiva</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativa</translation>
    </message>
    <message>
        <source>has no module slot on the target radio, module turned off</source>
        <translation>non ha uno slot per moduli sulla radio di destinazione, modulo spento</translation>
    </message>
    <message>
        <source>is not available on the target radio, module turned off</source>
        <translation>non è disponibile sulla radio di destinazione, modulo spento</translation>
    </message>
</context>
<context>
    <name>ModulePanel</name>
    <message>
        <source>Ext. + Int</source>
        <translation>Est. + Int</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Esterna</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Nessun impulso</translation>
    </message>
    <message>
        <source>%1 (not available on this radio)</source>
        <translation>%1 (non disponibile su questa radio)</translation>
    </message>
    <message>
        <source>CH%1-%2 reach beyond the radio&apos;s %3 outputs</source>
        <translation>CH%1-%2 vanno oltre le %3 uscite della radio</translation>
    </message>
</context>
<context>
    <name>MultiModelPrinter</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>EEprom Size</source>
        <translation>Dimensione EEPROM</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Immagine del modello</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Trims</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Center Beep</source>
        <translation>Beep al centro</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Avvisi interruttori</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Avvisi potenziometri</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruttore</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Min.call</source>
        <translation>Avviso min.</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Persist.</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>Trainer port</source>
        <translation>Porta maestro/allievo</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>Piatto</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anello</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Ciclico long.</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Ciclico lat.</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Collettivo</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Modalità di volo</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Modalità di volo</translation>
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
        <translation>Variabili globali</translation>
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
        <translation>Unità</translation>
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
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>PPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Subtrim</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Diretto</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Variabili globali</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Interruttori logici</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Funzioni speciali</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>SF%1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Analogici</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <source>RSSI Alarms</source>
        <translation>Allarmi RSSI</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Telemetry audio</source>
        <translation>Audio telemetria</translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation>Altimetria</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Sorgente vario</translation>
    </message>
    <message>
        <source>Vario limits &gt;</source>
        <translation>Limiti vario &gt;</translation>
    </message>
    <message>
        <source>Sink max</source>
        <translation>Discesa max</translation>
    </message>
    <message>
        <source>Sink min</source>
        <translation>Discesa min</translation>
    </message>
    <message>
        <source>Climb min</source>
        <translation>Salita min</translation>
    </message>
    <message>
        <source>Climb max</source>
        <translation>Salita max</translation>
    </message>
    <message>
        <source>Center silent</source>
        <translation>Centro silenzioso</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Barra superiore</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Sorgente tensione</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Sorgente altitudine</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Serial protocol</source>
        <translation>Protocollo seriale</translation>
    </message>
    <message>
        <source>FAS offset</source>
        <translation>Offset FAS</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>Conteggio mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>mAh persistenti</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Sorgente corrente</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Pale</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Telemetry Sensors</source>
        <translation>Sensori di telemetria</translation>
    </message>
    <message>
        <source>Telemetry Screens</source>
        <translation>Schermate di telemetria</translation>
    </message>
</context>
<context>
    <name>Multiprotocols</name>
    <message>
        <source>Custom - proto %1)</source>
        <translation>Personalizzato - proto %1)</translation>
    </message>
</context>
<context>
    <name>MultirotorPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Canale motore:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Canale imbardata:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Canale beccheggio:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Canale rollio:</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Throttle Cut</source>
        <translation>Taglio motore</translation>
    </message>
    <message>
        <source>Throttle Timer</source>
        <translation>Timer motore</translation>
    </message>
    <message>
        <source>Flight Timer</source>
        <translation>Timer di volo</translation>
    </message>
</context>
<context>
    <name>Plindrake</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;After saving your settings, we recommend you download the latest firmware for your radio by using the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Benvenuto in Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Come primo passo, configura il profilo radio iniziale selezionando il tipo di radio, la lingua dei menu e le opzioni di compilazione.&lt;/p&gt;&lt;p&gt;Puoi anche approfittarne per esaminare le altre opzioni disponibili nella finestra delle impostazioni visualizzata.&lt;/p&gt;&lt;p&gt;Dopo aver salvato le impostazioni, ti consigliamo di scaricare l&apos;ultimo firmware per la tua radio con la voce di menu &lt;i&gt;File -&amp;gt; Download&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Visita %2 per le ultime novità, gli aggiornamenti e la documentazione. Grazie per aver scelto Kelvra!&lt;/p&gt;- Il team di Kelvra.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Thank you for upgrading to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is a major upgrade that adds and modifies a lot of things, so please make sure that you read release notes carefully  to learn about the changes, and thoroughly check each of your models for proper function.&lt;/p&gt;&lt;p&gt;Please visit %2 for release notes and other documentation.&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Grazie per aver aggiornato a Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Questo è un aggiornamento importante che aggiunge e modifica molte cose: leggi con attenzione le note di rilascio per conoscere le modifiche e controlla a fondo il corretto funzionamento di ciascuno dei tuoi modelli.&lt;/p&gt;&lt;p&gt;Visita %2 per le note di rilascio e altra documentazione.&lt;/p&gt;- Il team di Kelvra.</translation>
    </message>
    <message>
        <source>Some text will not be translated until the next time you start Plindrake. Please note that some translations may not be complete.</source>
        <translation>Alcuni testi non verranno tradotti fino al prossimo avvio di Plindrake. Nota che alcune traduzioni potrebbero essere incomplete.</translation>
    </message>
    <message>
        <source>The new theme will be loaded the next time you start Plindrake.</source>
        <translation>Il nuovo tema verrà caricato al prossimo avvio di Plindrake.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Radio and Models settings</source>
        <translation>Impostazioni di radio e modelli</translation>
    </message>
    <message>
        <source>We have found existing settings for Plindrake version: %1.
Do you want to import them?</source>
        <translation>Sono state trovate impostazioni esistenti per Plindrake versione: %1.
Vuoi importarle?</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Simulator for this firmware is not yet available</source>
        <translation>Il simulatore per questo firmware non è ancora disponibile</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Errore sconosciuto all&apos;avvio del simulatore.</translation>
    </message>
    <message>
        <source>Simulator Error</source>
        <translation>Errore del simulatore</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Errore di caricamento dati</translation>
    </message>
    <message>
        <source>Error occurred while starting simulator.</source>
        <translation>Si è verificato un errore all&apos;avvio del simulatore.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;This build of Plindrake has no download server, so it cannot download firmware: the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option works only once a download server is set.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Benvenuto in Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Come primo passo, configura il profilo radio iniziale selezionando il tipo di radio, la lingua dei menu e le opzioni di compilazione.&lt;/p&gt;&lt;p&gt;Puoi anche approfittarne per esaminare le altre opzioni disponibili nella finestra delle impostazioni visualizzata.&lt;/p&gt;&lt;p&gt;Questa versione di Plindrake non ha un server di download, quindi non può scaricare il firmware: la voce di menu &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; funziona solo dopo aver impostato un server di download.&lt;/p&gt;&lt;p&gt;Visita %2 per le ultime novità, gli aggiornamenti e la documentazione. Grazie per aver scelto Kelvra!&lt;/p&gt;- Il team di Kelvra.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Stampa su file</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Stampa documento</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Seleziona il file PDF di uscita</translation>
    </message>
    <message>
        <source>No file name to print to.</source>
        <translation>Nessun nome di file su cui stampare.</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>File PDF (*.pdf);;File ODF (*.odt);;File HTML (*.htm *.html);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>ProfileExchange</name>
    <message>
        <source>Wrong data in profile, radio calibration was not retrieved</source>
        <translation>Dati errati nel profilo, la calibrazione della radio non è stata recuperata</translation>
    </message>
    <message>
        <source>Wrong data in profile, Switch/pot config not retrieved</source>
        <translation>Dati errati nel profilo, la configurazione di interruttori/potenziometri non è stata recuperata</translation>
    </message>
    <message>
        <source>Wrong data in profile, hw related parameters were not retrieved</source>
        <translation>Dati errati nel profilo, i parametri hardware non sono stati recuperati</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ProgressWidget</name>
    <message>
        <source>Show Details</source>
        <translation>Mostra dettagli</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Not enough available inputs!</source>
        <translation>Ingressi disponibili insufficienti!</translation>
    </message>
    <message>
        <source>Cannot open joystick.</source>
        <translation>Impossibile aprire il joystick.</translation>
    </message>
    <message>
        <source>Calibration not complete, save anyway?</source>
        <translation>Calibrazione non completata, salvare comunque?</translation>
    </message>
    <message>
        <source>Cannot open joystick, joystick disabled</source>
        <translation>Impossibile aprire il joystick, joystick disattivato</translation>
    </message>
    <message>
        <source>Invalid image in library %1</source>
        <translation>Immagine non valida nella libreria %1</translation>
    </message>
    <message>
        <source>No valid image found in library, check your settings</source>
        <translation>Nessuna immagine valida trovata nella libreria, controlla le impostazioni</translation>
    </message>
</context>
<context>
    <name>RadioData</name>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>is beyond the %1 models of the target radio and is dropped</source>
        <translation>va oltre i %1 modelli della radio di destinazione e viene scartato</translation>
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
        <translation>Evento</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Comp</translation>
    </message>
    <message>
        <source>Sub-Component</source>
        <translation>Sottocomponente</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Vecchio</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>No radio data to convert.</source>
        <translation>Nessun dato della radio da convertire.</translation>
    </message>
    <message>
        <source>is invalid</source>
        <translation>non è valido</translation>
    </message>
    <message>
        <source>converted to</source>
        <translation>convertito in</translation>
    </message>
    <message>
        <source>verify is</source>
        <translation>da verificare:</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Seq</translation>
    </message>
</context>
<context>
    <name>RadioInterface</name>
    <message>
        <source>The file name %1 cannot be passed to sam-ba.</source>
        <translation>Il nome di file %1 non può essere passato a sam-ba.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossibile scrivere il file %1:
%2.</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>Impossibile trovare la scheda SD della radio Horus!</translation>
    </message>
    <message>
        <source>No radio data image found on the radio drive.</source>
        <translation>Nessuna immagine dei dati della radio trovata sull&apos;unità della radio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;This will reset the fuses of  %1 to the factory settings.&lt;br&gt;Writing fuses can mess up your radio.&lt;br&gt;Do this only if you are sure they are wrong!&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&lt;b&gt;&lt;u&gt;ATTENZIONE!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Questo riporterà i fuse di %1 alle impostazioni di fabbrica.&lt;br&gt;Scrivere i fuse può rovinare la radio.&lt;br&gt;Fallo solo se sei sicuro che siano errati!&lt;br&gt;Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>Impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>Could not create a temporary file next to %1: %2</source>
        <translation>Impossibile creare un file temporaneo accanto a %1: %2</translation>
    </message>
    <message>
        <source>The firmware could not be read from the radio.</source>
        <translation>Impossibile leggere il firmware dalla radio.</translation>
    </message>
    <message>
        <source>Models and Settings could not be read from the radio.</source>
        <translation>Impossibile leggere modelli e impostazioni dalla radio.</translation>
    </message>
    <message>
        <source>Models and Settings could not be written to the radio.</source>
        <translation>Impossibile scrivere modelli e impostazioni nella radio.</translation>
    </message>
</context>
<context>
    <name>RadioKnobWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Valore (ingresso): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Doppio clic destro per riportare al centro.</translation>
    </message>
</context>
<context>
    <name>RadioNotFoundDialog</name>
    <message>
        <source>No Radio Found</source>
        <translation>Nessuna radio trovata</translation>
    </message>
    <message>
        <source>No Radio was found!</source>
        <translation>Non è stata trovata nessuna radio!</translation>
    </message>
    <message>
        <source>Make sure that you hold the lower trim buttons towards the center while you turn it on.</source>
        <translation>Assicurati di tenere i tasti dei trim inferiori verso il centro mentre la accendi.</translation>
    </message>
    <message>
        <source>Then connect the USB wire.</source>
        <translation>Poi collega il cavo USB.</translation>
    </message>
    <message>
        <source>Note: if you have a Taranis that has not had the firmware upgraded to 2.0 then this version of Plindrake will not work.</source>
        <translation>Nota: se hai una Taranis il cui firmware non è stato aggiornato alla 2.0, questa versione di Plindrake non funzionerà.</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Vista:</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Interruttori logici</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Variabili globali</translation>
    </message>
    <message>
        <source>Channel Outputs</source>
        <translation>Uscite dei canali</translation>
    </message>
    <message>
        <source>Mix Outputs</source>
        <translation>Uscite dei mix</translation>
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
c
i</translation>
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
        <translation>C
a
n
a
l
i</translation>
    </message>
    <message>
        <source>M
i
x
e
s</source>
        <translation>M
i
x</translation>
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
        <translation>Blocca/sblocca l&apos;interruttore a ritorno.</translation>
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
        <translation>Tempo</translation>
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
        <translation>Cella</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Celle</translation>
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
        <translation>RudTrim sinistra</translation>
    </message>
    <message>
        <source>RudTrim Right</source>
        <translation>RudTrim destra</translation>
    </message>
    <message>
        <source>EleTrim Down</source>
        <translation>EleTrim giù</translation>
    </message>
    <message>
        <source>EleTrim Up</source>
        <translation>EleTrim su</translation>
    </message>
    <message>
        <source>ThrTrim Down</source>
        <translation>ThrTrim giù</translation>
    </message>
    <message>
        <source>ThrTrim Up</source>
        <translation>ThrTrim su</translation>
    </message>
    <message>
        <source>AilTrim Left</source>
        <translation>AilTrim sinistra</translation>
    </message>
    <message>
        <source>AilTrim Right</source>
        <translation>AilTrim destra</translation>
    </message>
    <message>
        <source>Trim 5 Down</source>
        <translation>Trim 5 giù</translation>
    </message>
    <message>
        <source>Trim 5 Up</source>
        <translation>Trim 5 su</translation>
    </message>
    <message>
        <source>Trim 6 Down</source>
        <translation>Trim 6 giù</translation>
    </message>
    <message>
        <source>Trim 6 Up</source>
        <translation>Trim 6 su</translation>
    </message>
    <message>
        <source>TrmH Left</source>
        <translation>TrmH sinistra</translation>
    </message>
    <message>
        <source>TrmH Right</source>
        <translation>TrmH destra</translation>
    </message>
    <message>
        <source>TrmV Down</source>
        <translation>TrmV giù</translation>
    </message>
    <message>
        <source>TrmV Up</source>
        <translation>TrmV su</translation>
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
        <translation>Non è un file normale</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesFirmwareDialog</name>
    <message>
        <source>Kelvra Release Notes</source>
        <translation>Note di rilascio di Kelvra</translation>
    </message>
</context>
<context>
    <name>RepeatComboBox</name>
    <message>
        <source>Played once, not during startup</source>
        <translation>Riprodotto una volta, non all&apos;avvio</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>Nessuna ripetizione</translation>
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
        <translation>Impossibile scrivere il rapporto in %1: il documento non può essere generato.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1:
%2</source>
        <translation>Impossibile scrivere il rapporto in %1:
%2</translation>
    </message>
    <message>
        <source>The printer reported an error; the report may not have been printed.</source>
        <translation>La stampante ha segnalato un errore; il rapporto potrebbe non essere stato stampato.</translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation>Il rapporto è stato scritto in %1.</translation>
    </message>
</context>
<context>
    <name>RudderPage</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>&lt;br&gt;Rudder Channel:</source>
        <translation>&lt;br&gt;Canale direzionale:</translation>
    </message>
</context>
<context>
    <name>SdcardFormat</name>
    <message>
        <source>File %1 is too large: %2 bytes, at most %3 are expected</source>
        <translation>Il file %1 è troppo grande: %2 byte, ne sono previsti al massimo %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Errore nell&apos;apertura del file %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening file %1 in write mode:
%2.</source>
        <translation>Errore nell&apos;apertura del file %1 in scrittura:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Errore nella scrittura del file %1:
%2.</translation>
    </message>
    <message>
        <source>%1 leads outside the folder %2</source>
        <translation>%1 porta fuori dalla cartella %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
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
        <translation>ore</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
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
        <translation>Esponenziale</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Finissimo</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grossolano</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>On change</source>
        <translation>Alla modifica</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Immagine del modello</translation>
    </message>
    <message>
        <source>Top LCD Timer</source>
        <translation>Timer del display superiore</translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Sorgente motore</translation>
    </message>
    <message>
        <source>Throttle Trim Idle Only</source>
        <translation>Trim motore solo al minimo</translation>
    </message>
    <message>
        <source>Throttle Warning</source>
        <translation>Avviso motore</translation>
    </message>
    <message>
        <source>Reverse Throttle</source>
        <translation>Motore invertito</translation>
    </message>
    <message>
        <source>Reverse throttle operation.
If this is checked the throttle will be reversed.  Idle will be forward, trim will also be reversed and the throttle warning will be reversed as well.

</source>
        <translation>Inverte il funzionamento del motore.
Se selezionato, il motore viene invertito: il minimo sarà in avanti, anche il trim sarà invertito e così pure l&apos;avviso motore.

</translation>
    </message>
    <message>
        <source>Trim Step</source>
        <translation>Passo del trim</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Limiti estesi</translation>
    </message>
    <message>
        <source>Extended Trims</source>
        <translation>Trim estesi</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Mostra checklist</translation>
    </message>
    <message>
        <source>Edit Checklist...</source>
        <translation>Modifica checklist...</translation>
    </message>
    <message>
        <source>Trims Display</source>
        <translation>Visualizzazione trim</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Funzioni globali</translation>
    </message>
    <message>
        <source>Center beep</source>
        <translation>Beep al centro</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Avvisi interruttori</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Avvisi potenziometri</translation>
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
        <translation>Canale profondità:</translation>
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
        <translation>schermata</translation>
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
        <translation>ATTENZIONE: impossibile inizializzare SDL:
%1</translation>
    </message>
    <message>
        <source>ERROR: No simulator libraries available.</source>
        <translation>ERRORE: nessuna libreria del simulatore disponibile.</translation>
    </message>
    <message>
        <source>ERROR: Couldn&apos;t start simulator, missing radio/profile/data file/folder.
  Profile ID: [%1]; Radio ID: [%2];
Data File: [%3]</source>
        <translation>ERRORE: impossibile avviare il simulatore, manca la radio, il profilo o il file/cartella dei dati.
  ID profilo: [%1]; ID radio: [%2];
File dati: [%3]</translation>
    </message>
    <message>
        <source>ERROR: Radio profile or simulator firmware not found.
Profile ID: [%1]; Radio ID: [%2]</source>
        <translation>ERRORE: profilo radio o firmware del simulatore non trovato.
ID profilo: [%1]; ID radio: [%2]</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Errore sconosciuto all&apos;avvio del simulatore.</translation>
    </message>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Simulatore Kelvra</translation>
    </message>
    <message>
        <source>Available profiles:</source>
        <translation>Profili disponibili:</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Available radios:</source>
        <translation>Radio disponibili:</translation>
    </message>
    <message>
        <source>Radio profile ID or Name to use for simulator.</source>
        <translation>ID o nome del profilo radio da usare per il simulatore.</translation>
    </message>
    <message>
        <source>Radio type to simulate (usually defined in profile).</source>
        <translation>Tipo di radio da simulare (di solito definito nel profilo).</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use. The default is configured in the chosen Radio Profile.</source>
        <translation>Cartella contenente l&apos;immagine della scheda SD da usare. Quella predefinita è configurata nel profilo radio scelto.</translation>
    </message>
    <message>
        <source>Data source type to use (applicable to Horus only). One of:</source>
        <translation>Tipo di sorgente dati da usare (solo per Horus). Uno tra:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use OR data folder path (for Horus-style radios).
NOTE: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>File immagine dei dati della radio (.bin/.eeprom/.kvr) da usare OPPURE percorso della cartella dati (per radio tipo Horus).
NOTA: i dati EEPROM esistenti incompatibili con il tipo di radio selezionato potrebbero essere sovrascritti!</translation>
    </message>
    <message>
        <source>Error: Profile ID %1 was not found.</source>
        <translation>Errore: profilo con ID %1 non trovato.</translation>
    </message>
    <message>
        <source>Unrecognized startup data source type: %1</source>
        <translation>Tipo di sorgente dati di avvio non riconosciuto: %1</translation>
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
        <translation>Simulatore Kelvra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Radio Window</source>
        <translation>Finestra della radio</translation>
    </message>
    <message>
        <source>Reload...</source>
        <translation>Ricarica...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Reload Lua Scripts</source>
        <translation>Ricarica gli script Lua</translation>
    </message>
    <message>
        <source>Reload the Lua environment on the simulated radio.</source>
        <translation>Ricarica l&apos;ambiente Lua sulla radio simulata.</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Reload Radio Data</source>
        <translation>Ricarica i dati della radio</translation>
    </message>
    <message>
        <source>Reload all radio data without restarting the simulator.</source>
        <translation>Ricarica tutti i dati della radio senza riavviare il simulatore.</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>Mappa dei tasti</translation>
    </message>
    <message>
        <source>Show keyboard maping reference.</source>
        <translation>Mostra il riferimento della mappa della tastiera.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Joystick Settings</source>
        <translation>Impostazioni joystick</translation>
    </message>
    <message>
        <source>Open joystick configuration settings dialog.</source>
        <translation>Apre la finestra di configurazione del joystick.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>LCD Screenshot</source>
        <translation>Schermata LCD</translation>
    </message>
    <message>
        <source>Save a screenshot of the current simulated LCD screen.</source>
        <translation>Salva una schermata dell&apos;attuale display LCD simulato.</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Dock In Main Window</source>
        <translation>Aggancia alla finestra principale</translation>
    </message>
    <message>
        <source>Show the radio in the main window or as a separate &quot;floating&quot; window.</source>
        <translation>Mostra la radio nella finestra principale o come finestra separata &quot;mobile&quot;.</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>Show or hide the top menu bar.</source>
        <translation>Mostra o nasconde la barra dei menu in alto.</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Constrain Width</source>
        <translation>Vincola larghezza</translation>
    </message>
    <message>
        <source>Set radio widget width to be a fixed size.</source>
        <translation>Imposta una larghezza fissa per il widget della radio.</translation>
    </message>
    <message>
        <source>Constrain Height</source>
        <translation>Vincola altezza</translation>
    </message>
    <message>
        <source>Set radio widget height to be a fixed size.</source>
        <translation>Imposta un&apos;altezza fissa per il widget della radio.</translation>
    </message>
    <message>
        <source>ERROR: Failed to create simulator interface, possibly missing or bad library.</source>
        <translation>ERRORE: impossibile creare l&apos;interfaccia del simulatore, libreria forse mancante o danneggiata.</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Radio Outputs</source>
        <translation>Uscite della radio</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation>Simulatore di telemetria</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Trainer Simulator</source>
        <translation>Simulatore maestro/allievo</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Output di debug</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Simulator Controls:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Comandi del simulatore:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key/Mouse&lt;/th&gt;&lt;th&gt;Action&lt;/th&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of each table row (keyTemplate).</comment>
        <translation>&lt;tr&gt;&lt;th&gt;Tasto/Mouse&lt;/th&gt;&lt;th&gt;Azione&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of help text table header.</comment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Simulator Help</source>
        <translation>Guida del simulatore</translation>
    </message>
</context>
<context>
    <name>SimulatorStartupDialog</name>
    <message>
        <source>Kelvra Simulator - Startup Options</source>
        <translation>Simulatore Kelvra - Opzioni di avvio</translation>
    </message>
    <message>
        <source>Simulator Startup Options:</source>
        <translation>Opzioni di avvio del simulatore:</translation>
    </message>
    <message>
        <source>Radio Profile:</source>
        <translation>Profilo radio:</translation>
    </message>
    <message>
        <source>Existing radio profiles are shown here.&lt;br /&gt;
Create or edit profiles using the Plindrake application.</source>
        <translation>Qui sono mostrati i profili radio esistenti.&lt;br /&gt;
Crea o modifica i profili con l&apos;applicazione Plindrake.</translation>
    </message>
    <message>
        <source>Radio Type:</source>
        <translation>Tipo di radio:</translation>
    </message>
    <message>
        <source>Existing radio simulators are shown here.&lt;br /&gt;
The radio type specified in the selected profile is used by default.</source>
        <translation>Qui sono mostrati i simulatori di radio esistenti.&lt;br /&gt;
Per impostazione predefinita si usa il tipo di radio indicato nel profilo selezionato.</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>Sorgente dati:</translation>
    </message>
    <message>
        <source>Select which of the data sources (File/Folder/SD Card) you would like to start the simulator with.</source>
        <translation>Seleziona con quale sorgente dati (file/cartella/scheda SD) vuoi avviare il simulatore.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>SD Path</source>
        <translation>Percorso SD</translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation>File di dati:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use. A new file with a default image will be created if necessary.&lt;br /&gt;
&lt;b&gt;NOTE&lt;/b&gt;: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>File immagine dei dati della radio (.bin/.eeprom/.kvr) da usare. Se necessario verrà creato un nuovo file con un&apos;immagine predefinita.&lt;br /&gt;
&lt;b&gt;NOTA&lt;/b&gt;: eventuali dati EEPROM esistenti non compatibili con il tipo di radio selezionato potrebbero essere sovrascritti!</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select data file...</source>
        <translation>Seleziona il file di dati...</translation>
    </message>
    <message>
        <source>Data Folder:</source>
        <translation>Cartella dati:</translation>
    </message>
    <message>
        <source>Directory containing RADIO and MODELS folders to use.&lt;br /&gt;
New folder(s) with default radio/model will be created here if necessary.</source>
        <translation>Directory contenente le cartelle RADIO e MODELS da usare.&lt;br /&gt;
Se necessario vi verranno create nuove cartelle con radio/modello predefiniti.</translation>
    </message>
    <message>
        <source>Select data folder...</source>
        <translation>Seleziona la cartella dati...</translation>
    </message>
    <message>
        <source>SD Image Path:</source>
        <translation>Percorso immagine SD:</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use.&lt;br/&gt;
The default is configured in the chosen Radio Profile.</source>
        <translation>Directory contenente l&apos;immagine della scheda SD da usare.&lt;br/&gt;
Il valore predefinito è configurato nel profilo radio scelto.</translation>
    </message>
    <message>
        <source>Select SD card image folder...</source>
        <translation>Seleziona la cartella dell&apos;immagine della scheda SD...</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Select a data file</source>
        <translation>Seleziona un file di dati</translation>
    </message>
    <message>
        <source>Select Data Directory</source>
        <translation>Seleziona la directory dei dati</translation>
    </message>
    <message>
        <source>Select SD Card Image Folder</source>
        <translation>Seleziona la cartella dell&apos;immagine della scheda SD</translation>
    </message>
</context>
<context>
    <name>SimulatorWidget</name>
    <message>
        <source>Plindrake Simulator</source>
        <translation>Simulatore Plindrake</translation>
    </message>
    <message>
        <source>Radio Simulator (%1)</source>
        <translation>Simulatore radio (%1)</translation>
    </message>
    <message>
        <source>Simulator Startup Error</source>
        <translation>Errore di avvio del simulatore</translation>
    </message>
    <message>
        <source>Invalid startup data provided. Plese specify a proper file/path.</source>
        <translation>Dati di avvio forniti non validi. Indica un file/percorso corretto.</translation>
    </message>
    <message>
        <source>Could not determine startup data source.</source>
        <translation>Impossibile determinare la sorgente dei dati di avvio.</translation>
    </message>
    <message>
        <source>Could not load data, possibly wrong format.</source>
        <translation>Impossibile caricare i dati, forse il formato è errato.</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Errore di caricamento dati</translation>
    </message>
    <message>
        <source>Error saving data: could not get data from simulator interface.</source>
        <translation>Errore nel salvataggio dei dati: impossibile ottenere i dati dall&apos;interfaccia del simulatore.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while attempting to save radio data to file &apos;%1&apos;.</source>
        <translation>Si è verificato un errore imprevisto nel salvare i dati della radio nel file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data Save Error</source>
        <translation>Errore di salvataggio dati</translation>
    </message>
    <message>
        <source> - Flight Mode %1 (#%2)</source>
        <translation> - Modalità di volo %1 (#%2)</translation>
    </message>
    <message>
        <source>Radio firmware error: %1</source>
        <translation>Errore del firmware della radio: %1</translation>
    </message>
</context>
<context>
    <name>SliderWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Valore (ingresso): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Doppio clic destro per riportare al centro.</translation>
    </message>
</context>
<context>
    <name>SplashLibraryDialog</name>
    <message>
        <source>Splash Library - page %1 of %2</source>
        <translation>Libreria delle schermate iniziali - pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>StandardPage</name>
    <message>
        <source>Channel %1</source>
        <translation>Canale %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Impossibile trovare il file %1!</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a radio-data file of any known format</source>
        <translation>%1 non è un file di dati della radio in alcun formato noto</translation>
    </message>
    <message>
        <source>Cannot load %1:
%2</source>
        <translation>Impossibile caricare %1:
%2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the name has no known suffix (.bin, .hex, .kvr) and is no folder</source>
        <translation>Impossibile scrivere %1: il nome non ha un&apos;estensione nota (.bin, .hex, .kvr) e non è una cartella</translation>
    </message>
</context>
<context>
    <name>StoredValueMark</name>
    <message>
        <source>Stored outside the range %1 to %2: kept until edited</source>
        <translation>Memorizzato fuori dall&apos;intervallo da %1 a %2: mantenuto finché non viene modificato</translation>
    </message>
</context>
<context>
    <name>StyleEditDialog</name>
    <message>
        <source>Style Sheet Editor</source>
        <translation>Editor del foglio di stile</translation>
    </message>
    <message>
        <source>This feature does not validate your changes and assumes you are familiar with CSS syntax for QT.</source>
        <translation>Questa funzione non convalida le modifiche e presuppone che tu conosca la sintassi CSS per QT.</translation>
    </message>
    <message>
        <source>&amp;Reset to default</source>
        <translation>&amp;Ripristina predefinito</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cannot retrieve style %1
Error: %2</source>
        <translation>Impossibile recuperare lo stile %1
Errore: %2</translation>
    </message>
    <message>
        <source>Cannot retrieve default style %1
Error: %2</source>
        <translation>Impossibile recuperare lo stile predefinito %1
Errore: %2</translation>
    </message>
    <message>
        <source>Cannot update custom style %1
Error: %2</source>
        <translation>Impossibile aggiornare lo stile personalizzato %1
Errore: %2</translation>
    </message>
</context>
<context>
    <name>Stylesheet</name>
    <message>
        <source>Style sheet data read from &apos;%1&apos;</source>
        <translation>Dati del foglio di stile letti da &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Style sheet data unable to be read from &apos;%1&apos;</source>
        <translation>Impossibile leggere i dati del foglio di stile da &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot create folder &apos;%1&apos;</source>
        <translation>Impossibile creare la cartella &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open file for writing &apos;%1&apos;: Error: %2</source>
        <translation>Impossibile aprire il file &apos;%1&apos; in scrittura: Errore: %2</translation>
    </message>
    <message>
        <source>Style sheet written to &apos;%1&apos;</source>
        <translation>Foglio di stile scritto in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot write to file &apos;%1&apos;: Error: %2</source>
        <translation>Impossibile scrivere nel file &apos;%1&apos;: Errore: %2</translation>
    </message>
    <message>
        <source>Cannot flush buffer for file &apos;%1&apos;: Error: %2</source>
        <translation>Impossibile svuotare il buffer del file &apos;%1&apos;: Errore: %2</translation>
    </message>
    <message>
        <source>Custom style sheet deleted: &apos;%1&apos;</source>
        <translation>Foglio di stile personalizzato eliminato: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unable to delete custom style sheet: &apos;%1&apos;</source>
        <translation>Impossibile eliminare il foglio di stile personalizzato: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SyncProcess</name>
    <message>
        <source>New: &lt;b&gt;%1&lt;/b&gt;; Updated: &lt;b&gt;%2&lt;/b&gt;; Skipped: &lt;b&gt;%3&lt;/b&gt;; Errors: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</source>
        <translation>Nuovi: &lt;b&gt;%1&lt;/b&gt;; Aggiornati: &lt;b&gt;%2&lt;/b&gt;; Saltati: &lt;b&gt;%3&lt;/b&gt;; Errori: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</translation>
    </message>
    <message>
        <source>[TEST RUN] </source>
        <translation>[PROVA] </translation>
    </message>
    <message>
        <source>Gathering file information...</source>
        <translation>Raccolta delle informazioni sui file...</translation>
    </message>
    <message>
        <source>Synchronization failed, nothing found to copy.</source>
        <translation>Sincronizzazione non riuscita, nulla da copiare.</translation>
    </message>
    <message>
        <source>Synchronization failed: the folders %1 and %2 lie one inside the other.</source>
        <translation>Sincronizzazione non riuscita: le cartelle %1 e %2 si trovano una dentro l&apos;altra.</translation>
    </message>
    <message>
        <source>Synchronization finished. </source>
        <translation>Sincronizzazione completata. </translation>
    </message>
    <message>
        <source>Synchronizing %1 -&amp;gt; %2: %3</source>
        <translation>Sincronizzazione %1 -&amp;gt; %2: %3</translation>
    </message>
    <message>
        <source>Starting synchronization: %1 -&amp;gt; %2&lt;br&gt;</source>
        <translation>Avvio sincronizzazione: %1 -&amp;gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Too many errors, giving up.&lt;b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Troppi errori, rinuncio.&lt;b&gt;</translation>
    </message>
    <message>
        <source>Finished synchronizing %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</source>
        <translation>Sincronizzazione completata %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</translation>
    </message>
    <message>
        <source>Creating directory: %1</source>
        <translation>Creazione della directory: %1</translation>
    </message>
    <message>
        <source>Could not create directory: %1</source>
        <translation>Impossibile creare la directory: %1</translation>
    </message>
    <message>
        <source>Could not read directory &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere la directory &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not open source file &apos;%1&apos;: %2</source>
        <translation>Impossibile aprire il file di origine &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not open destination file &apos;%1&apos;: %2</source>
        <translation>Impossibile aprire il file di destinazione &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Replacing destination file: %1</source>
        <translation>Sostituzione del file di destinazione: %1</translation>
    </message>
    <message>
        <source>Creating destination file: %1</source>
        <translation>Creazione del file di destinazione: %1</translation>
    </message>
    <message>
        <source>Copy failed: &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>Copia non riuscita: da &apos;%1&apos; a &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>Could not delete destination file &apos;%1&apos;: %2</source>
        <translation>Impossibile eliminare il file di destinazione &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads outside %2</source>
        <translation>%1 saltato: porta fuori da %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads back into a folder already synchronized</source>
        <translation>%1 saltato: riporta in una cartella già sincronizzata</translation>
    </message>
    <message>
        <source>Synchronization failed: %1 is no longer there. </source>
        <translation>Sincronizzazione non riuscita: %1 non esiste più. </translation>
    </message>
    <message>
        <source>Synchronization ended with errors. </source>
        <translation>Sincronizzazione terminata con errori. </translation>
    </message>
    <message>
        <source>The folder %1 is no longer there: synchronization stopped.</source>
        <translation>La cartella %1 non esiste più: sincronizzazione interrotta.</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link</source>
        <translation>%1 saltato: è un collegamento</translation>
    </message>
    <message>
        <source>Synchronization cancelled. </source>
        <translation>Sincronizzazione annullata. </translation>
    </message>
</context>
<context>
    <name>TailPage</name>
    <message>
        <source>Rudder Channel:</source>
        <translation>Canale direzionale:</translation>
    </message>
    <message>
        <source>Elevator Channel:</source>
        <translation>Canale profondità:</translation>
    </message>
    <message>
        <source>Only one channel still available!&lt;br&gt;You probably should configure your model without using the wizard.</source>
        <translation>È ancora disponibile un solo canale!&lt;br&gt;Probabilmente dovresti configurare il modello senza la procedura guidata.</translation>
    </message>
</context>
<context>
    <name>TailSelectionPage</name>
    <message>
        <source>Tail Type:</source>
        <translation>Tipo di coda:</translation>
    </message>
    <message>
        <source>Elevator and Rudder</source>
        <translation>Profondità e direzionale</translation>
    </message>
    <message>
        <source>Only Elevator</source>
        <translation>Solo profondità</translation>
    </message>
    <message>
        <source>V-tail</source>
        <translation>Coda a V</translation>
    </message>
</context>
<context>
    <name>TelemetryAnalog</name>
    <message>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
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
        <translation>Velocità (m/s o ft/s)</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Grezzo (-)</translation>
    </message>
    <message>
        <source>Speed (km/h or miles/h)</source>
        <translation>Velocità (km/h o miglia/h)</translation>
    </message>
    <message>
        <source>Meters (m or ft)</source>
        <translation>Metri (m o ft)</translation>
    </message>
    <message>
        <source>Temp (°)</source>
        <translation>Temp (°)</translation>
    </message>
    <message>
        <source>Fuel (%)</source>
        <translation>Carburante (%)</translation>
    </message>
    <message>
        <source>mAmps (mA)</source>
        <translation>mA (mA)</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valore max</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Alarm 1    </source>
        <translation>Allarme 1    </translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Allarme 2</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
</context>
<context>
    <name>TelemetryCustomScreen</name>
    <message>
        <source>Custom Screen Type</source>
        <translation>Tipo di schermata personalizzata</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Indicatore</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
</context>
<context>
    <name>TelemetryPanel</name>
    <message>
        <source>Telemetry screen %1</source>
        <translation>Schermata di telemetria %1</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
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
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <translation>Allarme 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Allarme 2</translation>
    </message>
    <message>
        <source>Disable telemetry audio warnings</source>
        <translation>Disattiva gli avvisi audio della telemetria</translation>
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
        <translation>Altimetria</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Sorgente vario</translation>
    </message>
    <message>
        <source>Vario limits</source>
        <translation>Limiti vario</translation>
    </message>
    <message>
        <source>Sink Max</source>
        <translation>Discesa max</translation>
    </message>
    <message>
        <source>Sink Min</source>
        <translation>Discesa min</translation>
    </message>
    <message>
        <source>Climb Min</source>
        <translation>Salita min</translation>
    </message>
    <message>
        <source>Climb Max</source>
        <translation>Salita max</translation>
    </message>
    <message>
        <source>Center Silent</source>
        <translation>Centro silenzioso</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Barra superiore</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Sorgente tensione</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Sorgente altitudine</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Serial Protocol</source>
        <translation>Protocollo seriale</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation>FrSky Sensor Hub</translation>
    </message>
    <message>
        <source>FAS Offset</source>
        <translation>Offset FAS</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>Conteggio mAh</translation>
    </message>
    <message>
        <source> mAh</source>
        <translation> mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>mAh persistenti</translation>
    </message>
    <message>
        <source>Volt source</source>
        <translation>Sorgente tensione</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Sorgente corrente</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Pale</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Disable multi sensor handling</source>
        <translation>Disattiva la gestione di sensori multipli</translation>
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
        <translation>FrSky D (cavo)</translation>
    </message>
    <message>
        <source>Low Alarm</source>
        <translation>Allarme basso</translation>
    </message>
    <message>
        <source>Critical Alarm</source>
        <translation>Allarme critico</translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation>Winged Shadow How High</translation>
    </message>
    <message>
        <source>Winged Shadow How High (not supported)</source>
        <translation>Winged Shadow How High (non supportato)</translation>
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
        <translation>Celle</translation>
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
        <translation>Più bassa</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Cella %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Più alta</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Calcolato</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Istanza</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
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
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Totalize</source>
        <translation>Totalizza</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cella</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message>
        <source>Cells Sensor :</source>
        <translation>Sensore celle:</translation>
    </message>
    <message>
        <source>GPS Sensor :</source>
        <translation>Sensore GPS:</translation>
    </message>
    <message>
        <source>Alt. Sensor :</source>
        <translation>Sensore alt.:</translation>
    </message>
    <message>
        <source>Sensor :</source>
        <translation>Sensore:</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Grezzo (-)</translation>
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
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Pale</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Moltiplicatore</translation>
    </message>
    <message>
        <source>Auto Offset</source>
        <translation>Offset automatico</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistente</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
</context>
<context>
    <name>TelemetrySimulator</name>
    <message>
        <source>Log File</source>
        <translation>File di log</translation>
    </message>
    <message>
        <source>LOG Files (*.csv)</source>
        <translation>File LOG (*.csv)</translation>
    </message>
    <message>
        <source>ERROR - invalid file</source>
        <translation>ERRORE - file non valido</translation>
    </message>
    <message>
        <source>RxBt</source>
        <translation>RxBt</translation>
    </message>
    <message>
        <source>V / ratio</source>
        <translation>V / rapporto</translation>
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
        <translation>Qtà carburante</translation>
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
        <translation>Metri</translation>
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
        <translation>Gradi</translation>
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
        <translation>Lat,Lon
(gradi dec.)</translation>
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
        <translation>Simulatore di telemetria</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simula</translation>
    </message>
    <message>
        <source>When enabled, sends any non-blank values as simulated telemetry data.</source>
        <translation>Se attivo, invia tutti i valori non vuoti come dati di telemetria simulati.</translation>
    </message>
    <message>
        <source>Replay SD Log File</source>
        <translation>Riproduci file di log della SD</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>No Log File Currently Loaded</source>
        <translation>Nessun file di log caricato</translation>
    </message>
    <message>
        <source>Replay rate</source>
        <translation>Velocità di riproduzione</translation>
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
        <translation>Riga # 
Ora</translation>
    </message>
</context>
<context>
    <name>ThrottlePage</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>&lt;br&gt;Throttle Channel:</source>
        <translation>&lt;br&gt;Canale motore:</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Minute Call</source>
        <translation>Avviso ogni minuto</translation>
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
        <translation>Usa la rotella del mouse o i tasti FRECCIA SU/GIÙ per cambiare il tempo a piccoli passi.
CTRL + rotella o i tasti PAGINA SU/GIÙ per cambiare il tempo a passi più grandi.</translation>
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
        <translation>Silenzioso</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibrazione</translation>
    </message>
    <message>
        <source>Not persistent</source>
        <translation>Non persistente</translation>
    </message>
    <message>
        <source>Persistent (flight)</source>
        <translation>Persistente (volo)</translation>
    </message>
    <message>
        <source>Persistent (manual reset)</source>
        <translation>Persistente (azzeramento manuale)</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>+= (Sum)</source>
        <translation>+= (Somma)</translation>
    </message>
    <message>
        <source>:= (Replace)</source>
        <translation>:= (Sostituisci)</translation>
    </message>
    <message>
        <source>chn1</source>
        <translation>can1</translation>
    </message>
    <message>
        <source>chn2</source>
        <translation>can2</translation>
    </message>
    <message>
        <source>chn3</source>
        <translation>can3</translation>
    </message>
    <message>
        <source>chn4</source>
        <translation>can4</translation>
    </message>
</context>
<context>
    <name>TrainerSimulator</name>
    <message>
        <source>Trainer simulator</source>
        <translation>Simulatore maestro/allievo</translation>
    </message>
</context>
<context>
    <name>TransferForms</name>
    <message>
        <source>Load...</source>
        <translation>Carica...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Write to TX</source>
        <translation>Scrivi nella TX</translation>
    </message>
    <message>
        <source>No backup can be made: no backup folder is set in the settings. Untick the box to write without a backup.</source>
        <translation>Impossibile fare il backup: nelle impostazioni non è impostata una cartella di backup. Togli la spunta dalla casella per scrivere senza backup.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 does not exist. Untick the box to write without a backup.</source>
        <translation>Impossibile fare il backup: la cartella di backup %1 non esiste. Togli la spunta dalla casella per scrivere senza backup.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 cannot be written to. Untick the box to write without a backup.</source>
        <translation>Impossibile fare il backup: non è possibile scrivere nella cartella di backup %1. Togli la spunta dalla casella per scrivere senza backup.</translation>
    </message>
</context>
<context>
    <name>TreeModel</name>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Modello %1</translation>
    </message>
</context>
<context>
    <name>UnreadLines</name>
    <message>
        <source>lies behind an unused line, the radio never read it: line removed</source>
        <translation>si trova dopo una riga inutilizzata, la radio non l&apos;ha mai letta: riga rimossa</translation>
    </message>
</context>
<context>
    <name>VTailPage</name>
    <message>
        <source>First Tail Channel:</source>
        <translation>Primo canale coda:</translation>
    </message>
    <message>
        <source>Second Tail Channel:</source>
        <translation>Secondo canale coda:</translation>
    </message>
</context>
<context>
    <name>VariantLayout</name>
    <message>
        <source>global variables of the flight modes</source>
        <translation>variabili globali delle modalità di volo</translation>
    </message>
    <message>
        <source>telemetry (screens, bars, vario, alarms)</source>
        <translation>telemetria (schermate, barre, vario, allarmi)</translation>
    </message>
    <message>
        <source>MAVLink settings</source>
        <translation>impostazioni MAVLink</translation>
    </message>
    <message>
        <source>cannot be kept by this firmware&apos;s options and is left out</source>
        <translation>non conservabile con le opzioni di questo firmware: parte esclusa</translation>
    </message>
    <message>
        <source>is added with its default values</source>
        <translation>parte aggiunta con i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>VirtualJoystickWidget</name>
    <message>
        <source>Hld X</source>
        <translation>Blc X</translation>
    </message>
    <message>
        <source>Hold Horizontal stick position.</source>
        <translation>Blocca la posizione orizzontale dello stick.</translation>
    </message>
    <message>
        <source>Hld Y</source>
        <translation>Blc Y</translation>
    </message>
    <message>
        <source>Hold Vertical stick position.</source>
        <translation>Blocca la posizione verticale dello stick.</translation>
    </message>
    <message>
        <source>Fix X</source>
        <translation>Fissa X</translation>
    </message>
    <message>
        <source>Prevent Horizontal movement of stick.</source>
        <translation>Impedisce il movimento orizzontale dello stick.</translation>
    </message>
    <message>
        <source>Fix Y</source>
        <translation>Fissa Y</translation>
    </message>
    <message>
        <source>Prevent Vertical movement of stick.</source>
        <translation>Impedisce il movimento verticale dello stick.</translation>
    </message>
</context>
<context>
    <name>WingtypeSelectionPage</name>
    <message>
        <source>Standard Wing</source>
        <translation>Ala standard</translation>
    </message>
    <message>
        <source>Flying Wing / Deltawing</source>
        <translation>Ala volante / ala a delta</translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Model Wizard</source>
        <translation>Procedura guidata del modello</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>Tipo di modello</translation>
    </message>
    <message>
        <source>Enter model name and model type.</source>
        <translation>Inserisci il nome e il tipo del modello.</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Has your model got a motor or an engine?</source>
        <translation>Il tuo modello ha un motore elettrico o a scoppio?</translation>
    </message>
    <message>
        <source>Wing Type</source>
        <translation>Tipo di ala</translation>
    </message>
    <message>
        <source>Is your model a flying wing/deltawing or has it a standard wing configuration?</source>
        <translation>Il tuo modello è un&apos;ala volante/ala a delta o ha una configurazione alare standard?</translation>
    </message>
    <message>
        <source>Ailerons</source>
        <translation>Alettoni</translation>
    </message>
    <message>
        <source>Has your model got ailerons?</source>
        <translation>Il tuo modello ha gli alettoni?</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Flap</translation>
    </message>
    <message>
        <source>Has your model got flaps?</source>
        <translation>Il tuo modello ha i flap?</translation>
    </message>
    <message>
        <source>Airbrakes</source>
        <translation>Aerofreni</translation>
    </message>
    <message>
        <source>Has your model got airbrakes?</source>
        <translation>Il tuo modello ha gli aerofreni?</translation>
    </message>
    <message>
        <source>Flying-wing / Delta-wing</source>
        <translation>Ala volante / ala a delta</translation>
    </message>
    <message>
        <source>Select the elevons channels</source>
        <translation>Seleziona i canali degli elevoni</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Direzionale</translation>
    </message>
    <message>
        <source>Does your model have a rudder?</source>
        <translation>Il tuo modello ha il direzionale?</translation>
    </message>
    <message>
        <source>Tail Type</source>
        <translation>Tipo di coda</translation>
    </message>
    <message>
        <source>Select which type of tail your model is equiped with.</source>
        <translation>Seleziona il tipo di coda del tuo modello.</translation>
    </message>
    <message>
        <source>Tail</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Select channels for tail control.</source>
        <translation>Seleziona i canali per il comando della coda.</translation>
    </message>
    <message>
        <source>V-Tail</source>
        <translation>Coda a V</translation>
    </message>
    <message>
        <source>Select elevator channel.</source>
        <translation>Seleziona il canale della profondità.</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Ciclico</translation>
    </message>
    <message>
        <source>Which type of swash control is installed in your helicopter?</source>
        <translation>Che tipo di comando del piatto è installato sul tuo elicottero?</translation>
    </message>
    <message>
        <source>Tail Gyro</source>
        <translation>Giroscopio di coda</translation>
    </message>
    <message>
        <source>Has your helicopter got an adjustable gyro for the tail?</source>
        <translation>Il tuo elicottero ha un giroscopio di coda regolabile?</translation>
    </message>
    <message>
        <source>Rotor Type</source>
        <translation>Tipo di rotore</translation>
    </message>
    <message>
        <source>Has your helicopter got a flybar?</source>
        <translation>Il tuo elicottero ha il flybar?</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Select the controls for your helicopter</source>
        <translation>Seleziona i comandi del tuo elicottero</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multirotore</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor</source>
        <translation>Seleziona i canali di comando del tuo multirotore</translation>
    </message>
    <message>
        <source>Model Options</source>
        <translation>Opzioni del modello</translation>
    </message>
    <message>
        <source>Select additional options</source>
        <translation>Seleziona opzioni aggiuntive</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>Manually check the direction of each control surface and reverse any channels that make controls move in the wrong direction. Remove the propeller/propellers before you try to control your model for the first time.&lt;br&gt;Please note that continuing removes all old model settings!</source>
        <translation>Controlla manualmente la direzione di ogni superficie di comando e inverti i canali che fanno muovere i comandi nel verso sbagliato. Togli l&apos;elica/le eliche prima di provare a comandare il modello per la prima volta.&lt;br&gt;Nota che continuando verranno rimosse tutte le vecchie impostazioni del modello!</translation>
    </message>
    <message>
        <source>Enter a name for your model and select model type.</source>
        <translation>Inserisci un nome per il tuo modello e seleziona il tipo di modello.</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your ESC or throttle servo.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3</source>
        <translation>Seleziona il canale della ricevente collegato al regolatore (ESC) o al servo del motore.&lt;br&gt;&lt;br&gt;Motore - Spektrum: CH1, Futaba: CH3</translation>
    </message>
    <message>
        <source>Most aircraft have a main wing and a tail with control surfaces. Flying wings and delta winged aircraft only have a single wing. The main control surface on a standard wing controls the roll of the aircraft. This surface is called an aileron.&lt;br&gt;The control surface of a delta wing controls both roll and pitch. This surface is called an elevon. </source>
        <translation>La maggior parte degli aerei ha un&apos;ala principale e una coda con superfici di comando. Le ali volanti e gli aerei ad ala a delta hanno una sola ala. La superficie di comando principale di un&apos;ala standard controlla il rollio dell&apos;aereo. Questa superficie si chiama alettone.&lt;br&gt;La superficie di comando di un&apos;ala a delta controlla sia il rollio sia il beccheggio. Questa superficie si chiama elevone. </translation>
    </message>
    <message>
        <source>Models use one or two channels to control the ailerons.&lt;br&gt;A so called Y-cable can be used to connect a single receiver channel to two separate aileron servos. If your servos are connected by a Y-cable you should select the single-servo option.&lt;br&gt;&lt;br&gt;Aileron - Spektrum: CH2, Futaba: CH1</source>
        <translation>I modelli usano uno o due canali per comandare gli alettoni.&lt;br&gt;Un cosiddetto cavo a Y permette di collegare un solo canale della ricevente a due servi degli alettoni separati. Se i tuoi servi sono collegati con un cavo a Y, scegli l&apos;opzione a servo singolo.&lt;br&gt;&lt;br&gt;Alettoni - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>This wizard assumes that your flaps are controlled by a switch. If your flaps are controlled by a potentiometer you can change that manually later.</source>
        <translation>Questa procedura guidata presuppone che i flap siano comandati da un interruttore. Se i flap sono comandati da un potenziometro, puoi cambiarlo manualmente in seguito.</translation>
    </message>
    <message>
        <source>Air brakes are used to reduce the speed of advanced sail planes.&lt;br&gt;They are very uncommon on other types of planes.</source>
        <translation>Gli aerofreni servono a ridurre la velocità degli alianti evoluti.&lt;br&gt;Sono molto rari su altri tipi di aerei.</translation>
    </message>
    <message>
        <source>Models use two channels to control the elevons.&lt;br&gt;Select these two channels</source>
        <translation>I modelli usano due canali per comandare gli elevoni.&lt;br&gt;Seleziona questi due canali</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your rudder.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4</source>
        <translation>Seleziona il canale della ricevente collegato al direzionale.&lt;br&gt;&lt;br&gt;Direzionale - Spektrum: CH4, Futaba: CH4</translation>
    </message>
    <message>
        <source>Select the tail type of your plane.</source>
        <translation>Seleziona il tipo di coda del tuo aereo.</translation>
    </message>
    <message>
        <source>Select the Rudder and Elevator channels.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Seleziona i canali del direzionale e della profondità.&lt;br&gt;&lt;br&gt;Direzionale - Spektrum: CH4, Futaba: CH4&lt;br&gt;Profondità - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>Select the Elevator channel.&lt;br&gt;&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Seleziona il canale della profondità.&lt;br&gt;&lt;br&gt;Profondità - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>TBD.</source>
        <translation>Da definire.</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3&lt;br&gt;Yaw - Spektrum: CH4, Futaba: CH4&lt;br&gt;Pitch - Spektrum: CH3, Futaba: CH2&lt;br&gt;Roll - Spektrum: CH2, Futaba: CH1</source>
        <translation>Seleziona i canali di comando del tuo multirotore.&lt;br&gt;&lt;br&gt;Motore - Spektrum: CH1, Futaba: CH3&lt;br&gt;Imbardata - Spektrum: CH4, Futaba: CH4&lt;br&gt;Beccheggio - Spektrum: CH3, Futaba: CH2&lt;br&gt;Rollio - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>There is no help available for the current page.</source>
        <translation>Non è disponibile alcuna guida per la pagina attuale.</translation>
    </message>
    <message>
        <source>Model Wizard Help</source>
        <translation>Guida della procedura guidata del modello</translation>
    </message>
</context>
<context>
    <name>WizardPrinter</name>
    <message>
        <source>Plane</source>
        <translation>Aereo</translation>
    </message>
    <message>
        <source>Multicopter</source>
        <translation>Multicottero</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Model Name: </source>
        <translation>Nome del modello: </translation>
    </message>
    <message>
        <source>Model Type: </source>
        <translation>Tipo di modello: </translation>
    </message>
    <message>
        <source>Options: </source>
        <translation>Opzioni: </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Canale %1: </translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The archive is not open</source>
        <translation>L&apos;archivio non è aperto</translation>
    </message>
    <message>
        <source>The archive holds no entry %1</source>
        <translation>L&apos;archivio non contiene la voce %1</translation>
    </message>
    <message>
        <source>Entry %1 declares %2 bytes, at most %3 are allowed</source>
        <translation>La voce %1 dichiara %2 byte, ne sono consentiti al massimo %3</translation>
    </message>
    <message>
        <source>Entry %1 is damaged</source>
        <translation>La voce %1 è danneggiata</translation>
    </message>
    <message>
        <source>The archive is not being written</source>
        <translation>L&apos;archivio non è in scrittura</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Cannot read the archive back</source>
        <translation>Impossibile rileggere l&apos;archivio</translation>
    </message>
</context>
<context>
    <name>burnConfigDialog</name>
    <message>
        <source>DFU-UTIL Configuration</source>
        <translation>Configurazione DFU-UTIL</translation>
    </message>
    <message>
        <source>SAM-BA Configuration</source>
        <translation>Configurazione SAM-BA</translation>
    </message>
    <message>
        <source>AVRDUDE Configuration</source>
        <translation>Configurazione AVRDUDE</translation>
    </message>
    <message>
        <source>Programmer Configuration</source>
        <translation>Configurazione del programmatore</translation>
    </message>
    <message>
        <source>AVRDUDE Location</source>
        <translation>Posizione di AVRDUDE</translation>
    </message>
    <message>
        <source>Location of AVRDUDE executable</source>
        <translation>Posizione dell&apos;eseguibile AVRDUDE</translation>
    </message>
    <message>
        <source>The location of the AVRDUDE executable.</source>
        <translation>La posizione dell&apos;eseguibile AVRDUDE.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Use this button to browse and look for the AVRDUDE executable file.</source>
        <translation>Usa questo pulsante per sfogliare e cercare il file eseguibile AVRDUDE.</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmatore</translation>
    </message>
    <message>
        <source>Programmer used for communicating with the controller.
Please consult the programmer&apos;s documentation and the AVRDUDE documentation to select the appropriate programmer.</source>
        <translation>Programmatore usato per comunicare con il controller.
Consulta la documentazione del programmatore e di AVRDUDE per scegliere il programmatore adatto.</translation>
    </message>
    <message>
        <source>List Available</source>
        <translation>Elenca disponibili</translation>
    </message>
    <message>
        <source>List all available programmers.</source>
        <translation>Elenca tutti i programmatori disponibili.</translation>
    </message>
    <message>
        <source>CPU of your TX</source>
        <translation>CPU della tua TX</translation>
    </message>
    <message>
        <source>CPU present on your 9x radio
Should be m64 for stock radios
m2560 for v4.1 boards</source>
        <translation>CPU presente sulla tua radio 9x
Deve essere m64 per le radio originali
m2560 per le schede v4.1</translation>
    </message>
    <message>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Communication port to the programmer.
</source>
        <translation>Porta di comunicazione verso il programmatore.
</translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation>Argomenti aggiuntivi</translation>
    </message>
    <message>
        <source>Extra arguments that will be passed to AVRDUDE on every call</source>
        <translation>Argomenti aggiuntivi passati ad AVRDUDE a ogni chiamata</translation>
    </message>
    <message>
        <source>Extra arguments used in AVRDUDE.
This can be used for providing extra information to AVRDUDE.

Please only use this if you know what you are doing.  There are no error checks and you could cripple your controller.</source>
        <translation>Argomenti aggiuntivi usati in AVRDUDE.
Possono servire a fornire informazioni aggiuntive ad AVRDUDE.

Usali solo se sai cosa stai facendo. Non ci sono controlli degli errori e potresti danneggiare il controller.</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Mostra guida</translation>
    </message>
    <message>
        <source>Show AVRDUDE help</source>
        <translation>Mostra la guida di AVRDUDE</translation>
    </message>
    <message>
        <source>SAM-BA Location</source>
        <translation>Posizione di SAM-BA</translation>
    </message>
    <message>
        <source>Location of sam-ba executable</source>
        <translation>Posizione dell&apos;eseguibile sam-ba</translation>
    </message>
    <message>
        <source>ARM MCU</source>
        <translation>MCU ARM</translation>
    </message>
    <message>
        <source>sam-ba serial port</source>
        <translation>Porta seriale sam-ba</translation>
    </message>
    <message>
        <source>DFU-Util Location</source>
        <translation>Posizione di DFU-Util</translation>
    </message>
    <message>
        <source>Alternate device</source>
        <translation>Dispositivo alternativo</translation>
    </message>
    <message>
        <source>Use advanced controls</source>
        <translation>Usa i controlli avanzati</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Seleziona posizione</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Elenca i programmatori disponibili</translation>
    </message>
    <message>
        <source>Avrdude help</source>
        <translation>Guida di Avrdude</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normally CPU type is automatically selected according to the chosen firmware.&lt;br&gt;If you change the CPU type the resulting eeprom could be inconsistent.</source>
        <translation>&lt;b&gt;&lt;u&gt;ATTENZIONE!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normalmente il tipo di CPU viene selezionato automaticamente in base al firmware scelto.&lt;br&gt;Se cambi il tipo di CPU, la eeprom risultante potrebbe essere incoerente.</translation>
    </message>
    <message>
        <source>Failed: avrdude did not print what was asked for.</source>
        <translation>Non riuscito: avrdude non ha stampato quanto richiesto.</translation>
    </message>
</context>
<context>
    <name>downloadDialog</name>
    <message>
        <source>Downloading: </source>
        <translation>Download in corso: </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossibile salvare il file %1: %2.</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>il server ha risposto %1 %2</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Download non riuscito: %1.</translation>
    </message>
</context>
<context>
    <name>joystickDialog</name>
    <message>
        <source>Configure Joystick</source>
        <translation>Configura joystick</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Non assegnato</translation>
    </message>
    <message>
        <source> Stick</source>
        <translation> stick</translation>
    </message>
    <message>
        <source>Knob/Slider %1</source>
        <translation>Manopola/cursore %1</translation>
    </message>
    <message>
        <source>No joysticks found</source>
        <translation>Nessun joystick trovato</translation>
    </message>
    <message>
        <source>Press the Start button to start the stick range calibration procedure.
You may change the channel assignments or inversion at any time.</source>
        <translation>Premi il pulsante Avvia per avviare la calibrazione dell&apos;escursione degli stick.
Puoi cambiare in qualsiasi momento l&apos;assegnazione dei canali o l&apos;inversione.</translation>
    </message>
    <message>
        <source>Move sticks and pots in every direction making full movement
Press Next when finished</source>
        <translation>Muovi stick e potenziometri in ogni direzione fino a fine corsa
Premi Avanti quando hai finito</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Place sticks and pots in middle position.
Press Next when done</source>
        <translation>Porta stick e potenziometri in posizione centrale.
Premi Avanti quando hai fatto</translation>
    </message>
    <message>
        <source>Map joystick channels to controls using comboboxes.
Press Next when done.</source>
        <translation>Associa i canali del joystick ai comandi con le caselle a discesa.
Premi Avanti quando hai fatto.</translation>
    </message>
    <message>
        <source>Check inversion checkbox to if necessary to reverse direction.
Press Next when done.</source>
        <translation>Spunta la casella di inversione se serve invertire la direzione.
Premi Avanti quando hai fatto.</translation>
    </message>
    <message>
        <source>Press OK to save configuration
Press Cancel to abort joystick calibration without saving.</source>
        <translation>Premi OK per salvare la configurazione
Premi Annulla per interrompere la calibrazione del joystick senza salvare.</translation>
    </message>
</context>
</TS>
