<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AileronsPage</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Oui, commandés par une seule voie</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Oui, commandés par deux voies</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Aileron Channel:</source>
        <translation>&lt;br&gt;Voie du premier aileron :</translation>
    </message>
    <message>
        <source>Second Aileron Channel:</source>
        <translation>Voie du second aileron :</translation>
    </message>
</context>
<context>
    <name>AirbrakesPage</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Oui, commandés par une seule voie</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Oui, commandés par deux voies</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Airbrake Channel:</source>
        <translation>&lt;br&gt;Voie du premier aérofrein :</translation>
    </message>
    <message>
        <source>Second Airbrake Channel:</source>
        <translation>Voie du second aérofrein :</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>No joysticks found</source>
        <translation>Aucun joystick trouvé</translation>
    </message>
    <message>
        <source>Select your snapshot folder</source>
        <translation>Choisissez votre dossier de captures</translation>
    </message>
    <message>
        <source>Select your library folder</source>
        <translation>Choisissez votre dossier de bibliothèque</translation>
    </message>
    <message>
        <source>Select your Models and Settings backup folder</source>
        <translation>Choisissez votre dossier de sauvegarde des modèles et paramètres</translation>
    </message>
    <message>
        <source>Select a folder for application logs</source>
        <translation>Choisissez un dossier pour les journaux de l&apos;application</translation>
    </message>
    <message>
        <source>Select Google Earth executable</source>
        <translation>Choisir l&apos;exécutable Google Earth</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <source>Radio Profile</source>
        <translation>Profil radio</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Simulator Settings</source>
        <translation>Paramètres du simulateur</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>Type de radio</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Langue des voix</translation>
    </message>
    <message>
        <source>Set voice language.
May be different from firmware language</source>
        <translation>Choisir la langue des voix.
Peut différer de la langue du firmware</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Langue des menus</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Options de compilation</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Effacer l&apos;image</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>SD Structure path</source>
        <translation>Chemin de la structure SD</translation>
    </message>
    <message>
        <source>The profile specific folder,  if set, will override general Backup folder</source>
        <translation>Le dossier propre au profil, s&apos;il est défini, remplace le dossier de sauvegarde général</translation>
    </message>
    <message>
        <source>If set it will override the application general setting</source>
        <translation>S&apos;il est défini, il remplace le paramètre général de l&apos;application</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Enable automatic backup before writing firmware</source>
        <translation>Activer la sauvegarde automatique avant l&apos;écriture du firmware</translation>
    </message>
    <message>
        <source>if set, will override general backup enable</source>
        <translation>s&apos;il est défini, remplace l&apos;activation générale de la sauvegarde</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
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
        <translation>Choix du mode :

Mode 1 :
  Manche gauche :  profondeur, dérive
  Manche droit :  gaz, ailerons

Mode 2 :
  Manche gauche :  gaz, dérive
  Manche droit :  profondeur, ailerons

Mode 3 :
  Manche gauche :  profondeur, ailerons
  Manche droit :  gaz, dérive

Mode 4 :
  Manche gauche :  gaz, ailerons
  Manche droit :  profondeur, dérive

</translation>
    </message>
    <message>
        <source>Default Stick Mode</source>
        <translation>Mode des manches par défaut</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ordre des voies&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Définit l&apos;ordre des mixages par défaut créés sur un nouveau modèle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Ordre des voies par défaut</translation>
    </message>
    <message>
        <source>Append version number to FW file name</source>
        <translation>Ajouter le numéro de version au nom du fichier firmware</translation>
    </message>
    <message>
        <source>Offer to write FW to Tx after download</source>
        <translation>Proposer d&apos;écrire le firmware dans l&apos;émetteur après le téléchargement</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>most recently used files</source>
        <translation>fichiers récemment utilisés</translation>
    </message>
    <message>
        <source>Show splash screen when Plindrake starts</source>
        <translation>Afficher l&apos;écran d&apos;accueil au démarrage de Plindrake</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>Paramètres de démarrage</translation>
    </message>
    <message>
        <source>Automatic check for Kelvra firmware updates</source>
        <translation>Vérification automatique des mises à jour du firmware Kelvra</translation>
    </message>
    <message>
        <source>Automatic check for Plindrake updates</source>
        <translation>Vérification automatique des mises à jour de Plindrake</translation>
    </message>
    <message>
        <source>Use model wizard</source>
        <translation>Utiliser l&apos;assistant de modèle</translation>
    </message>
    <message>
        <source>Open model editor</source>
        <translation>Ouvrir l&apos;éditeur de modèle</translation>
    </message>
    <message>
        <source>Just create the model</source>
        <translation>Créer simplement le modèle</translation>
    </message>
    <message>
        <source>Action on New Model</source>
        <translation>Action pour un nouveau modèle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option  maintains the behaviour from older Kelvra versions where empty model slots are preserved when a model is deleted or moved. &lt;/p&gt;&lt;p&gt;When this option is de-selected, the other models may be re-arranged to fill the gap left by the removed  model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cette option conserve le comportement des anciennes versions de Kelvra, où les emplacements de modèle vides sont conservés quand un modèle est supprimé ou déplacé. &lt;/p&gt;&lt;p&gt;Quand cette option est décochée, les autres modèles peuvent être réorganisés pour combler le vide laissé par le modèle supprimé.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic Backup Folder</source>
        <translation>Dossier de sauvegarde automatique</translation>
    </message>
    <message>
        <source>Only show user splash images</source>
        <translation>Afficher seulement les images d&apos;accueil de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Show user and plindrake splash images</source>
        <translation>Afficher les images d&apos;accueil de l&apos;utilisateur et de Plindrake</translation>
    </message>
    <message>
        <source>Splash Screen Library</source>
        <translation>Bibliothèque d&apos;écrans d&apos;accueil</translation>
    </message>
    <message>
        <source>User Splash Screens</source>
        <translation>Écrans d&apos;accueil de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Select Executable</source>
        <translation>Choisir l&apos;exécutable</translation>
    </message>
    <message>
        <source>Google Earth Executable</source>
        <translation>Exécutable Google Earth</translation>
    </message>
    <message>
        <source>Application (Plindrake/Simulator)</source>
        <translation>Application (Plindrake/Simulateur)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all debugging messages generated by the desktop Plindrake/Simulator applications. An Kelvra developer may request this to help diagnose an issue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Conserver un journal de tous les messages de débogage produits par les applications Plindrake/Simulateur. Un développeur Kelvra peut le demander pour aider à diagnostiquer un problème.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Radio Firmware (in Simulator)</source>
        <translation>Firmware de la radio (dans le simulateur)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all messages generated by the radio firmware when running in Simulator. This is the same information one would also see in the Simulator &lt;span style=&quot; font-style:italic;&quot;&gt;Debug Output&lt;/span&gt; window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Conserver un journal de tous les messages produits par le firmware de la radio quand il tourne dans le simulateur. Ce sont les mêmes informations que celles de la fenêtre &lt;span style=&quot; font-style:italic;&quot;&gt;Sortie de débogage&lt;/span&gt; du simulateur.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Output Logging</source>
        <translation>Journalisation de la sortie de débogage</translation>
    </message>
    <message>
        <source>Output Logs Folder</source>
        <translation>Dossier des journaux</translation>
    </message>
    <message>
        <source>Screenshot capture folder</source>
        <translation>Dossier des captures d&apos;écran</translation>
    </message>
    <message>
        <source>Only capture to clipboard</source>
        <translation>Capturer seulement dans le presse-papiers</translation>
    </message>
    <message>
        <source>Remember simulator switch values</source>
        <translation>Mémoriser les positions des inters du simulateur</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Simulator BackLight</source>
        <translation>Rétroéclairage du simulateur</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Simulator Volume Gain</source>
        <translation>Gain de volume du simulateur</translation>
    </message>
    <message>
        <source>EMPTY: No radio settings stored in profile</source>
        <translation>VIDE : aucun paramètre radio enregistré dans le profil</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings of unknown age</source>
        <translation>DISPONIBLE : paramètres radio d&apos;âge inconnu</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings stored %1</source>
        <translation>DISPONIBLE : paramètres radio enregistrés le %1</translation>
    </message>
    <message>
        <source>My Radio</source>
        <translation>Ma radio</translation>
    </message>
    <message>
        <source>Select the folder replicating your SD structure</source>
        <translation>Choisissez le dossier qui reproduit la structure de votre carte SD</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Ouvrir l&apos;image à charger</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;You cannot switch Radio Type or change Build Options while there are unsaved file changes. What do you wish to do?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Save All&lt;/i&gt; - Save any open file(s) before saving Settings.&lt;li&gt;&lt;li&gt;&lt;i&gt;Reset&lt;/i&gt; - Revert to the previous Radio Type and Build Options before saving Settings.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Cancel&lt;/i&gt; - Return to the Settings editor dialog.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Vous ne pouvez pas changer le type de radio ni les options de compilation tant que des fichiers ont des modifications non enregistrées. Que voulez-vous faire ?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Tout enregistrer&lt;/i&gt; - Enregistrer les fichiers ouverts avant d&apos;enregistrer les paramètres.&lt;li&gt;&lt;li&gt;&lt;i&gt;Réinitialiser&lt;/i&gt; - Revenir au type de radio et aux options de compilation précédents avant d&apos;enregistrer les paramètres.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Annuler&lt;/i&gt; - Revenir à la fenêtre de modification des paramètres.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Some documents could not be saved and still have unsaved changes. The radio type and build options were not changed.</source>
        <translation>Certains documents n&apos;ont pas pu être enregistrés et ont encore des modifications non enregistrées. Le type de radio et les options de compilation n&apos;ont pas été modifiés.</translation>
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
        <translation>Utiliser les versions publiées (stables)</translation>
    </message>
    <message>
        <source>Use releases and release candidates (testing)</source>
        <translation>Utiliser les versions publiées et les versions candidates (test)</translation>
    </message>
    <message>
        <source>Use nightly builds (unstable)</source>
        <translation>Utiliser les compilations nocturnes (instables)</translation>
    </message>
    <message>
        <source>Remove empty model slots when deleting models (only applies for radios w/out categories)</source>
        <translation>Supprimer les emplacements de modèle vides lors de la suppression de modèles (uniquement pour les radios sans catégories)</translation>
    </message>
</context>
<context>
    <name>BinEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image has at most %3</source>
        <translation>Le fichier %1 est trop grand : %2 octets, une image EEPROM fait au plus %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>Impossible d&apos;enregistrer l&apos;EEPROM</translation>
    </message>
    <message>
        <source>Radios of this kind keep no EEPROM image</source>
        <translation>Les radios de ce type n&apos;ont pas d&apos;image EEPROM</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Erreur d&apos;écriture du fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Invalid binary EEPROM file %1</source>
        <translation>Fichier EEPROM binaire %1 invalide</translation>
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
        <translation>Gauche horizontal</translation>
    </message>
    <message>
        <source>Left Vertical</source>
        <translation>Gauche vertical</translation>
    </message>
    <message>
        <source>Right Vertical</source>
        <translation>Droit vertical</translation>
    </message>
    <message>
        <source>Right Horizontal</source>
        <translation>Droit horizontal</translation>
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
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>Negative span</source>
        <translation>Course négative</translation>
    </message>
    <message>
        <source>Mid value</source>
        <translation>Valeur centrale</translation>
    </message>
    <message>
        <source>Positive span</source>
        <translation>Course positive</translation>
    </message>
</context>
<context>
    <name>CategorizedStorageFormat</name>
    <message>
        <source>Can&apos;t extract %1</source>
        <translation>Impossible d&apos;extraire %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1</source>
        <translation>Aucune radio n&apos;accepte les paramètres radio de %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1: %2</source>
        <translation>Aucune radio n&apos;accepte les paramètres radio de %1 : %2</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;) does not name a model file; the model was skipped</source>
        <translation>La ligne %1 de la liste des modèles (« %2 ») ne désigne pas un fichier de modèle ; le modèle a été ignoré</translation>
    </message>
    <message>
        <source>Error loading models</source>
        <translation>Erreur de chargement des modèles</translation>
    </message>
    <message>
        <source>Error loading models: %1</source>
        <translation>Erreur de chargement des modèles : %1</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Aucune interface d&apos;image radio pour la radio actuelle</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;): the file name is longer than %3 bytes and was shortened to &quot;%4&quot;; the next save writes the model under that name</source>
        <translation>Ligne %1 de la liste des modèles (« %2 ») : le nom de fichier dépasse %3 octets et a été raccourci en « %4 » ; le prochain enregistrement écrit le modèle sous ce nom</translation>
    </message>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Impossible d&apos;écrire les paramètres radio</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Impossible d&apos;écrire le modèle %1</translation>
    </message>
    <message>
        <source>The radio settings in %1 carry the firmware variant word %2 (0x%3), which no firmware for the %4 writes; the models cannot be read with it</source>
        <translation>Les paramètres radio de %1 portent le mot de variante du firmware %2 (0x%3), qu&apos;aucun firmware pour %4 n&apos;écrit ; les modèles ne peuvent pas être lus avec ce mot</translation>
    </message>
    <message>
        <source>Model list line %1: model %2 (file %3, &quot;%4&quot;) lies beyond the %5 models of this radio and was skipped</source>
        <translation>Ligne %1 de la liste des modèles : le modèle %2 (fichier %3, « %4 ») dépasse les %5 modèles de cette radio et a été ignoré</translation>
    </message>
    <message>
        <source>model %1 (file %2, &quot;%3&quot;)</source>
        <translation>modèle %1 (fichier %2, « %3 »)</translation>
    </message>
    <message numerus="yes">
        <source>Model list: %n more model(s) from line %1 on lie beyond the %2 models of this radio and were skipped</source>
        <translation>
            <numerusform>Liste des modèles : %n autre modèle à partir de la ligne %1 dépasse les %2 modèles de cette radio et a été ignoré</numerusform>
            <numerusform>Liste des modèles : %n autres modèles à partir de la ligne %1 dépassent les %2 modèles de cette radio et ont été ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more model(s) from line %1 of the model list</source>
        <translation>
            <numerusform>%n autre modèle à partir de la ligne %1 de la liste des modèles</numerusform>
            <numerusform>%n autres modèles à partir de la ligne %1 de la liste des modèles</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Sens</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>PPM Center</source>
        <translation>Neutre PPM</translation>
    </message>
    <message>
        <source>Linear Subtrim</source>
        <translation>Subtrim linéaire</translation>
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
        <translation>Menu contextuel disponible</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
</context>
<context>
    <name>ChecklistDialog</name>
    <message>
        <source>Edit Checklist</source>
        <translation>Modifier la check-list</translation>
    </message>
    <message>
        <source>File: unknown</source>
        <translation>Fichier : inconnu</translation>
    </message>
    <message>
        <source>Please note, the maximum width displayable is radio model limited. Also, renaming the model will break the link to this checklist file.</source>
        <translation>Attention, la largeur maximale affichable dépend du modèle de radio. De plus, renommer le modèle rompt le lien avec ce fichier de check-list.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File: none, no SD card folder is set in the radio profile.</source>
        <translation>Fichier : aucun, aucun dossier de carte SD n&apos;est défini dans le profil radio.</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Fichier : </translation>
    </message>
    <message>
        <source>Model Checklist</source>
        <translation>Check-list du modèle</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossible de lire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Open Checklist</source>
        <translation>Ouvrir une check-list</translation>
    </message>
    <message>
        <source>Checklist Files (*.txt)</source>
        <translation>Fichiers de check-list (*.txt)</translation>
    </message>
    <message>
        <source>No SD card folder is set in the radio profile: the checklist cannot be saved.</source>
        <translation>Aucun dossier de carte SD n&apos;est défini dans le profil radio : la check-list ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>Cannot open file for writing %1:
%2.</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture %1 :
%2.</translation>
    </message>
    <message>
        <source>Cannot write to file %1:
%2.</source>
        <translation>Impossible d&apos;écrire dans le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2.</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare Models</source>
        <translation>Comparer des modèles</translation>
    </message>
    <message>
        <source>To compare models, drag and drop them anywhere in this window.</source>
        <translation>Pour comparer des modèles, glissez-les et déposez-les n&apos;importe où dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Imprimer dans un fichier</translation>
    </message>
    <message>
        <source>Click to remove this model.</source>
        <translation>Cliquer pour retirer ce modèle.</translation>
    </message>
    <message>
        <source>Unnamed Model %1</source>
        <translation>Modèle sans nom %1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Choisir le fichier PDF de sortie</translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>OK, I understand.</source>
        <translation>D&apos;accord, j&apos;ai compris.</translation>
    </message>
</context>
<context>
    <name>ConversionInert</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>is not on the target radio</source>
        <translation>n&apos;existe pas sur la radio cible</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared</source>
        <translation>dépend de %1, effacé par la conversion</translation>
    </message>
    <message>
        <source>would act otherwise without %1, which the conversion cleared</source>
        <translation>agirait autrement sans %1, effacé par la conversion</translation>
    </message>
    <message>
        <source>line kept with switch OFF</source>
        <translation>ligne conservée avec l&apos;inter OFF</translation>
    </message>
    <message>
        <source>function kept with switch OFF</source>
        <translation>fonction conservée avec l&apos;inter OFF</translation>
    </message>
    <message>
        <source>flight mode kept with switch OFF</source>
        <translation>phase de vol conservée avec l&apos;inter OFF</translation>
    </message>
    <message>
        <source>timer kept, turned off</source>
        <translation>chrono conservé, désactivé</translation>
    </message>
    <message>
        <source>logical switch cleared</source>
        <translation>inter logique effacé</translation>
    </message>
    <message>
        <source>line removed</source>
        <translation>ligne supprimée</translation>
    </message>
    <message>
        <source>function cleared</source>
        <translation>fonction effacée</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared in %2 only: function kept, it acts otherwise there</source>
        <translation>dépend de %1, effacé par la conversion dans les modèles %2 seulement : fonction conservée, elle y agit autrement</translation>
    </message>
</context>
<context>
    <name>ConversionStoreCheck</name>
    <message>
        <source>stored as</source>
        <translation>enregistré comme</translation>
    </message>
    <message>
        <source>cannot be stored, function cleared</source>
        <translation>enregistrement impossible, fonction effacée</translation>
    </message>
    <message>
        <source>CRV</source>
        <translation>CRV</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>Courbe %1</translation>
    </message>
    <message>
        <source>does not fit the radio&apos;s %1 curve points, curve cleared</source>
        <translation>ne tient pas dans les %1 points de courbe de la radio, courbe effacée</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted model: %1</source>
        <translation>La radio ne peut pas relire le modèle converti : %1</translation>
    </message>
    <message>
        <source>cannot be stored, timer cleared</source>
        <translation>enregistrement impossible, chrono effacé</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode cleared</source>
        <translation>enregistrement impossible, phase de vol effacée</translation>
    </message>
    <message>
        <source>cannot be stored, line removed</source>
        <translation>enregistrement impossible, ligne supprimée</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>cannot be stored, logical switch cleared</source>
        <translation>enregistrement impossible, inter logique effacé</translation>
    </message>
    <message>
        <source>cannot be stored, module turned off</source>
        <translation>enregistrement impossible, module éteint</translation>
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
        <translation>La radio ne peut pas relire les paramètres radio convertis : %1</translation>
    </message>
    <message>
        <source>cannot be stored: %1</source>
        <translation>enregistrement impossible : %1</translation>
    </message>
    <message>
        <source>cannot be stored, function kept with switch OFF</source>
        <translation>enregistrement impossible, fonction conservée avec l&apos;inter OFF</translation>
    </message>
    <message>
        <source>cannot be stored, line kept with switch OFF</source>
        <translation>enregistrement impossible, ligne conservée avec l&apos;inter OFF</translation>
    </message>
    <message>
        <source>cannot be stored, timer kept, turned off</source>
        <translation>enregistrement impossible, chrono conservé, désactivé</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode kept with switch OFF</source>
        <translation>enregistrement impossible, phase de vol conservée avec l&apos;inter OFF</translation>
    </message>
</context>
<context>
    <name>CopyProcess</name>
    <message>
        <source>Cannot open %1 (reason: %2)</source>
        <translation>Impossible d&apos;ouvrir %1 (raison : %2)</translation>
    </message>
    <message>
        <source>Cannot write %1 (reason: %2)</source>
        <translation>Impossible d&apos;écrire %1 (raison : %2)</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Kelvra Contributors</source>
        <translation>Contributeurs Kelvra</translation>
    </message>
    <message>
        <source>Plindrake stands on the shoulders of the desktop companions written for the radio firmwares it descends from; our thanks go to their authors, whose ideas shaped this program.</source>
        <translation>Plindrake s&apos;appuie sur les compagnons de bureau écrits pour les firmwares de radio dont il descend ; nous remercions leurs auteurs, dont les idées ont façonné ce programme.</translation>
    </message>
    <message>
        <source>Main developers</source>
        <translation>Développeurs principaux</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traducteurs</translation>
    </message>
    <message>
        <source>Companies and projects who have donated to Kelvra</source>
        <translation>Entreprises et projets ayant fait un don à Kelvra</translation>
    </message>
    <message>
        <source>People who have donated to Kelvra</source>
        <translation>Personnes ayant fait un don à Kelvra</translation>
    </message>
    <message>
        <source>Other contributors</source>
        <translation>Autres contributeurs</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>mensuel</translation>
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
        <translation>Fonc</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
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
        <translation>Fonction(%1)</translation>
    </message>
    <message>
        <source>Curve(%1)</source>
        <translation>Courbe(%1)</translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>Curve %1</source>
        <translation>Courbe %1</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Menu contextuel disponible</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Single Expo</source>
        <translation>Expo simple</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=-f(-x)</source>
        <translation>Symétrique f(x)=-f(-x)</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=f(-x)</source>
        <translation>Symétrique f(x)=f(-x)</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Type de courbe</translation>
    </message>
    <message>
        <source>Fixed X</source>
        <translation>X fixe</translation>
    </message>
    <message>
        <source>Custom X</source>
        <translation>X personnalisé</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Lissée</translation>
    </message>
    <message>
        <source>Curve name</source>
        <translation>Nom de la courbe</translation>
    </message>
    <message>
        <source>Curve Creator</source>
        <translation>Créateur de courbe</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Y at X=-100</source>
        <translation>Y pour X=-100</translation>
    </message>
    <message>
        <source>Y at X=0</source>
        <translation>Y pour X=0</translation>
    </message>
    <message>
        <source>Y at X=100</source>
        <translation>Y pour X=100</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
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
        <translation>Côté</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Taille des points</translation>
    </message>
    <message>
        <source>Editing curve %1</source>
        <translation>Modification de la courbe %1</translation>
    </message>
    <message>
        <source>Not enough free points in EEPROM to store the curve.</source>
        <translation>Pas assez de points libres dans l&apos;EEPROM pour enregistrer la courbe.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear all curves</source>
        <translation>Effacer toutes les courbes</translation>
    </message>
    <message>
        <source>Are you sure you want to reset curve %1?</source>
        <translation>Voulez-vous vraiment réinitialiser la courbe %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all curves?</source>
        <translation>Voulez-vous vraiment réinitialiser toutes les courbes ?</translation>
    </message>
</context>
<context>
    <name>CustomFunctionData</name>
    <message>
        <source>Override %1</source>
        <translation>Forcer %1</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Écolage</translation>
    </message>
    <message>
        <source>Trainer RUD</source>
        <translation>Écolage RUD</translation>
    </message>
    <message>
        <source>Trainer ELE</source>
        <translation>Écolage ELE</translation>
    </message>
    <message>
        <source>Trainer THR</source>
        <translation>Écolage THR</translation>
    </message>
    <message>
        <source>Trainer AIL</source>
        <translation>Écolage AIL</translation>
    </message>
    <message>
        <source>Instant Trim</source>
        <translation>Trim instantané</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibreur</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Set Timer %1</source>
        <translation>Régler le chrono %1</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>Vario</translation>
    </message>
    <message>
        <source>Play Track</source>
        <translation>Jouer une piste</translation>
    </message>
    <message>
        <source>Play Both</source>
        <translation>Jouer les deux</translation>
    </message>
    <message>
        <source>Play Value</source>
        <translation>Annoncer une valeur</translation>
    </message>
    <message>
        <source>Play Script</source>
        <translation>Lancer un script</translation>
    </message>
    <message>
        <source>SD Logs</source>
        <translation>Logs SD</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Rétroéclairage</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Musique de fond</translation>
    </message>
    <message>
        <source>Background Music Pause</source>
        <translation>Pause de la musique de fond</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>Ajuster %1</translation>
    </message>
    <message>
        <source>SetFailsafe Int. Module</source>
        <translation>Régler failsafe module int.</translation>
    </message>
    <message>
        <source>SetFailsafe Ext. Module</source>
        <translation>Régler failsafe module ext.</translation>
    </message>
    <message>
        <source>RangeCheck Int. Module</source>
        <translation>Test de portée module int.</translation>
    </message>
    <message>
        <source>RangeCheck Ext. Module</source>
        <translation>Test de portée module ext.</translation>
    </message>
    <message>
        <source>Bind Int. Module</source>
        <translation>Appairer module int.</translation>
    </message>
    <message>
        <source>Bind Ext. Module</source>
        <translation>Appairer module ext.</translation>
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
        <translation>Vol</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémesure</translation>
    </message>
    <message>
        <source>Rotary Encoder</source>
        <translation>Encodeur rotatif</translation>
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
        <translation>&lt;font color=red&gt;&lt;b&gt;Paramètre incohérent&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Valeur </translation>
    </message>
    <message>
        <source>Increment: %1%2</source>
        <translation>Incrément : %1%2</translation>
    </message>
    <message>
        <source>played once, not during startup</source>
        <translation>joué une fois, pas au démarrage</translation>
    </message>
    <message>
        <source>repeat(%1s)</source>
        <translation>répéter(%1s)</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DÉSACTIVÉ</translation>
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
        <translation>Inter</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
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
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>GVAR</source>
        <translation>GVAR</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to find or open sound file:
%1</source>
        <translation>Impossible de trouver ou d&apos;ouvrir le fichier son :
%1</translation>
    </message>
    <message>
        <source>Error occurred while trying to play sound, possibly the file is already opened. (Err: %1 [%2])</source>
        <translation>Erreur lors de la lecture du son, le fichier est peut-être déjà ouvert. (Err : %1 [%2])</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Menu contextuel disponible</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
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
        <translation>Image : %1</translation>
    </message>
    <message>
        <source>Profile image</source>
        <translation>Image du profil</translation>
    </message>
    <message>
        <source>Transmitter Splash Screen Editor</source>
        <translation>Éditeur d&apos;écran d&apos;accueil de l&apos;émetteur</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Open Splash Library</source>
        <translation>Ouvrir la bibliothèque d&apos;écrans d&apos;accueil</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Charger le profil</translation>
    </message>
    <message>
        <source>Load FW</source>
        <translation>Charger le FW</translation>
    </message>
    <message>
        <source>Load Pict</source>
        <translation>Charger l&apos;image</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Ouvrir un fichier firmware</translation>
    </message>
    <message>
        <source>Can not load embedded image from firmware file %1.</source>
        <translation>Impossible de charger l&apos;image intégrée au fichier firmware %1.</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Ouvrir l&apos;image à charger</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Cannot load the image file %1.</source>
        <translation>Impossible de charger le fichier image %1.</translation>
    </message>
    <message>
        <source>Cannot load profile image %1.</source>
        <translation>Impossible de charger l&apos;image du profil %1.</translation>
    </message>
    <message>
        <source>Cannot load the library image %1.</source>
        <translation>Impossible de charger l&apos;image de la bibliothèque %1.</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>The image was saved to the file %1</source>
        <translation>L&apos;image a été enregistrée dans le fichier %1</translation>
    </message>
    <message>
        <source>Image Refresh Error</source>
        <translation>Erreur de rafraîchissement de l&apos;image</translation>
    </message>
    <message>
        <source>Failed to refresh image from file %1</source>
        <translation>Échec du rafraîchissement de l&apos;image depuis le fichier %1</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Erreur d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>Failed to write image to %1</source>
        <translation>Échec de l&apos;écriture de l&apos;image dans %1</translation>
    </message>
    <message>
        <source>Open Splash Library: load a firmware file, a picture or the profile image first</source>
        <translation>Ouvrir la bibliothèque d&apos;écrans d&apos;accueil : chargez d&apos;abord un fichier firmware, une image ou l&apos;image du profil</translation>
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
        <translation>Erreur de conversion du champ %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board!</source>
        <translation>La source %1 ne peut pas être exportée sur cette carte !</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Inter</translation>
    </message>
    <message>
        <source>Switch </source>
        <translation>Inter </translation>
    </message>
    <message>
        <source> cannot be exported on this board!</source>
        <translation> ne peut pas être exporté sur cette carte !</translation>
    </message>
    <message>
        <source>Kelvra on this board doesn&apos;t accept this function</source>
        <translation>Kelvra sur cette carte n&apos;accepte pas cette fonction</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t accept this radio protocol</source>
        <translation>Kelvra n&apos;accepte pas ce protocole radio</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t allow this number of channels</source>
        <translation>Kelvra n&apos;accepte pas ce nombre de voies</translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 5 points</source>
        <translation>%1 avait moins de 2 points (%2) : c&apos;est maintenant une courbe plate de 5 points</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the mix line of %2 is written with source %3 and switch OFF</source>
        <translation>La source %1 ne peut pas être exportée sur cette carte : la ligne de mixage de %2 est écrite avec la source %3 et l&apos;inter OFF</translation>
    </message>
    <message>
        <source>Kelvra only accepts %1 points in all curves: %2 not written</source>
        <translation>Kelvra n&apos;accepte que %1 points pour l&apos;ensemble des courbes : %2 non écrite(s)</translation>
    </message>
    <message numerus="yes">
        <source>Kelvra only accepts %1 points in all curves, with 2 for each later curve: %n curve(s) made flat: %2</source>
        <translation>
            <numerusform>Kelvra n&apos;accepte que %1 points pour l&apos;ensemble des courbes, dont 2 pour chaque courbe suivante : %n courbe rendue plate : %2</numerusform>
            <numerusform>Kelvra n&apos;accepte que %1 points pour l&apos;ensemble des courbes, dont 2 pour chaque courbe suivante : %n courbes rendues plates : %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 2 points, as 5 do not fit in the %3 points of all curves</source>
        <translation>%1 avait moins de 2 points (%2) : c&apos;est maintenant une courbe plate de 2 points, car 5 ne tiennent pas dans les %3 points de l&apos;ensemble des courbes</translation>
    </message>
    <message numerus="yes">
        <source>The curve record is damaged from %1 on (%2 points): %n curve(s) made flat: %3</source>
        <translation>
            <numerusform>L&apos;enregistrement des courbes est endommagé à partir de %1 (%2 points) : %n courbe rendue plate : %3</numerusform>
            <numerusform>L&apos;enregistrement des courbes est endommagé à partir de %1 (%2 points) : %n courbes rendues plates : %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the input line of %2 is written with source %3 and switch OFF</source>
        <translation>La source %1 ne peut pas être exportée sur cette carte : la ligne d&apos;entrée de %2 est écrite avec la source %3 et l&apos;inter OFF</translation>
    </message>
</context>
<context>
    <name>DebugOutput</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The filter supports two syntax types: basic matching with common wildcards as well as full Perl-style (&lt;code&gt;pcre&lt;/code&gt;) Regular Expressions.&lt;/p&gt;&lt;p&gt;By default a filter will only show lines which match (&lt;b&gt;inclusive&lt;/b&gt;). To make an &lt;b&gt;exclusive&lt;/b&gt; filter which removes matching lines, prefix the filter expression with a &lt;kbd&gt;!&lt;/kbd&gt; (exclamation mark).&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;Regular Expressions&lt;/b&gt; (RegEx), prefix the filter text with a &lt;kbd&gt;/&lt;/kbd&gt; (slash) or &lt;kbd&gt;^&lt;/kbd&gt; (up caret). &lt;ul&gt;&lt;li&gt;Put the &lt;kbd&gt;/&lt;/kbd&gt; or &lt;kbd&gt;^&lt;/kbd&gt; after the exclusive &lt;kbd&gt;!&lt;/kbd&gt; indicator if you&apos;re using one.&lt;/li&gt;&lt;li&gt;By default the match is case-sensitive. To make it insensitive, add the typical &lt;kbd&gt;/i&lt;/kbd&gt; (slash i) operator at the end of your RegEx.&lt;/li&gt;&lt;li&gt;If you use a caret (^) to denote a RegEx, it will become part of the Reg. Ex. (that is, matches from start of line).&lt;/li&gt;&lt;li&gt;If the RegEx is invalid, the filter edit field should show a red border and you will not be able to enable the filter.&lt;/li&gt;&lt;li&gt;A useful resource for testing REs (with a full reference) can be found at &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;basic matching&lt;/b&gt; just type any text.&lt;ul&gt;&lt;li&gt;Wildcards: &lt;kbd&gt;*&lt;/kbd&gt; (asterisk) matches zero or more of any character(s), and &lt;kbd&gt;?&lt;/kbd&gt; (question mark) matches any single character.&lt;/li&gt;&lt;li&gt;The match is always case-insensitive.&lt;/li&gt;&lt;li&gt;The match always starts from the beginning of a log line. To ignore characters at the start, use a leading &lt;kbd&gt;*&lt;/kbd&gt; wildcard.&lt;/li&gt;&lt;li&gt;A trailing &lt;kbd&gt;*&lt;/kbd&gt; is always implied (that is, matches anything to the end of the log line). To avoid this, use a RegEx.&lt;/li&gt;&lt;li&gt;You can match literal wildcard characters by prefixing them with a &lt;kbd&gt;\&lt;/kbd&gt; (backslash) character (eg. &quot;foo\*bar&quot; matches &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;After &lt;b&gt;editing text&lt;/b&gt;, press ENTER or TAB key (or click anywhere outside the box) to update the filter.&lt;/p&gt;&lt;p&gt;To &lt;b&gt;remove an entry&lt;/b&gt; from the filter selector list, first choose it, and while in the line editor press &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (or &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;) key combination. The default filters cannot be removed. Up to 50 filters are stored.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;Le filtre accepte deux syntaxes : une correspondance simple avec les jokers habituels, et les expressions régulières complètes de style Perl (&lt;code&gt;pcre&lt;/code&gt;).&lt;/p&gt;&lt;p&gt;Par défaut, un filtre n&apos;affiche que les lignes qui correspondent (&lt;b&gt;inclusif&lt;/b&gt;). Pour faire un filtre &lt;b&gt;exclusif&lt;/b&gt; qui retire les lignes correspondantes, faites précéder l&apos;expression du filtre d&apos;un &lt;kbd&gt;!&lt;/kbd&gt; (point d&apos;exclamation).&lt;/p&gt;&lt;p&gt;Pour utiliser des &lt;b&gt;expressions régulières&lt;/b&gt; (RegEx), faites précéder le texte du filtre d&apos;une &lt;kbd&gt;/&lt;/kbd&gt; (barre oblique) ou d&apos;un &lt;kbd&gt;^&lt;/kbd&gt; (accent circonflexe). &lt;ul&gt;&lt;li&gt;Placez le &lt;kbd&gt;/&lt;/kbd&gt; ou le &lt;kbd&gt;^&lt;/kbd&gt; après l&apos;indicateur d&apos;exclusion &lt;kbd&gt;!&lt;/kbd&gt; si vous en utilisez un.&lt;/li&gt;&lt;li&gt;Par défaut la correspondance respecte la casse. Pour l&apos;ignorer, ajoutez l&apos;opérateur habituel &lt;kbd&gt;/i&lt;/kbd&gt; (barre oblique i) à la fin de votre RegEx.&lt;/li&gt;&lt;li&gt;Si vous utilisez un accent circonflexe (^) pour indiquer une RegEx, il fait partie de la RegEx (c&apos;est-à-dire qu&apos;il correspond au début de la ligne).&lt;/li&gt;&lt;li&gt;Si la RegEx est invalide, le champ du filtre doit s&apos;entourer d&apos;une bordure rouge et vous ne pourrez pas activer le filtre.&lt;/li&gt;&lt;li&gt;Une ressource utile pour tester les RegEx (avec une référence complète) se trouve sur &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Pour une &lt;b&gt;correspondance simple&lt;/b&gt;, tapez simplement du texte.&lt;ul&gt;&lt;li&gt;Jokers : &lt;kbd&gt;*&lt;/kbd&gt; (astérisque) correspond à zéro caractère ou plus, et &lt;kbd&gt;?&lt;/kbd&gt; (point d&apos;interrogation) correspond à un seul caractère quelconque.&lt;/li&gt;&lt;li&gt;La correspondance ignore toujours la casse.&lt;/li&gt;&lt;li&gt;La correspondance commence toujours au début d&apos;une ligne du journal. Pour ignorer des caractères au début, mettez un joker &lt;kbd&gt;*&lt;/kbd&gt; en tête.&lt;/li&gt;&lt;li&gt;Un &lt;kbd&gt;*&lt;/kbd&gt; final est toujours sous-entendu (il correspond à tout jusqu&apos;à la fin de la ligne). Pour l&apos;éviter, utilisez une RegEx.&lt;/li&gt;&lt;li&gt;Vous pouvez rechercher les caractères jokers eux-mêmes en les faisant précéder d&apos;une &lt;kbd&gt;\&lt;/kbd&gt; (barre oblique inverse) (ex. « foo\*bar » correspond à « foo*bar »).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Après avoir &lt;b&gt;modifié le texte&lt;/b&gt;, appuyez sur ENTRÉE ou TAB (ou cliquez hors du champ) pour mettre à jour le filtre.&lt;/p&gt;&lt;p&gt;Pour &lt;b&gt;retirer une entrée&lt;/b&gt; de la liste des filtres, choisissez-la d&apos;abord puis, dans l&apos;éditeur de ligne, appuyez sur la combinaison &lt;kbd&gt;Maj-Suppr&lt;/kbd&gt; (ou &lt;kbd&gt;Maj-Retour arrière&lt;/kbd&gt;). Les filtres par défaut ne peuvent pas être retirés. Jusqu&apos;à 50 filtres sont mémorisés.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Console Filter Help</source>
        <translation>Aide du filtre de la console de débogage</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Sortie de débogage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter filter text here. Click the help/info button for details about using the filter. &lt;/p&gt;&lt;p&gt;
To &lt;b&gt;remove a remembered entry&lt;/b&gt; from the filter  list, first choose it, and then press &lt;code&gt;Shift-Delete&lt;/code&gt; (or &lt;code&gt;Shift-Backspace&lt;/code&gt;) key combination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saisissez ici le texte du filtre. Cliquez sur le bouton d&apos;aide pour savoir comment utiliser le filtre. &lt;/p&gt;&lt;p&gt;
Pour &lt;b&gt;retirer une entrée mémorisée&lt;/b&gt; de la liste des filtres, choisissez-la d&apos;abord puis appuyez sur la combinaison &lt;code&gt;Maj-Suppr&lt;/code&gt; (ou &lt;code&gt;Maj-Retour arrière&lt;/code&gt;).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Buffer:</source>
        <translation>Tampon :</translation>
    </message>
    <message>
        <source>Number of lines to keep in display.</source>
        <translation>Nombre de lignes conservées à l&apos;affichage.</translation>
    </message>
    <message>
        <source>Filter &amp;Help</source>
        <translation>&amp;Aide du filtre</translation>
    </message>
    <message>
        <source>Show information about using the filter.</source>
        <translation>Afficher l&apos;aide sur l&apos;utilisation du filtre.</translation>
    </message>
    <message>
        <source>Word &amp;Wrap</source>
        <translation>&amp;Retour à la ligne</translation>
    </message>
    <message>
        <source>Toggle word wrapping on/off.</source>
        <translation>Activer/désactiver le retour automatique à la ligne.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear the output window of all text.</source>
        <translation>Effacer tout le texte de la fenêtre de sortie.</translation>
    </message>
    <message>
        <source>Enable &amp;Filter</source>
        <translation>Activer le &amp;filtre</translation>
    </message>
    <message>
        <source>Turn the filter on/off.</source>
        <translation>Activer/désactiver le filtre.</translation>
    </message>
</context>
<context>
    <name>DownloadServer</name>
    <message>
        <source>This build of Plindrake has no download server, so it cannot download firmware.</source>
        <translation>Cette version de Plindrake n&apos;a pas de serveur de téléchargement, elle ne peut donc pas télécharger de firmware.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot open the page of the SD card contents.</source>
        <translation>Cette version de Plindrake n&apos;a pas de serveur de téléchargement, elle ne peut donc pas ouvrir la page du contenu de la carte SD.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot check for updates.</source>
        <translation>Cette version de Plindrake n&apos;a pas de serveur de téléchargement, elle ne peut donc pas rechercher les mises à jour.</translation>
    </message>
</context>
<context>
    <name>EEPROMInterface</name>
    <message>
        <source>- Your radio probably uses a wrong firmware,
 eeprom size is 4096 but only the first 2048 are used</source>
        <translation>- Votre radio utilise probablement un mauvais firmware,
 la taille de l&apos;eeprom est 4096 mais seuls les 2048 premiers octets sont utilisés</translation>
    </message>
    <message>
        <source>- Your eeprom is from an old version of Kelvra, upgrading!
 To keep your original file as a backup, please choose File -&gt; Save As specifying a different name.</source>
        <translation>- Votre eeprom provient d&apos;une ancienne version de Kelvra, mise à niveau !
 Pour garder votre fichier d&apos;origine en sauvegarde, choisissez Fichier -&gt; Enregistrer sous avec un autre nom.</translation>
    </message>
    <message>
        <source>Warnings!</source>
        <translation>Avertissements !</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source> ... plus %1 errors</source>
        <translation> ... plus %1 erreurs</translation>
    </message>
</context>
<context>
    <name>ElevonsPage</name>
    <message>
        <source>&lt;br&gt;First Elevon Channel:</source>
        <translation>&lt;br&gt;Voie du premier élevon :</translation>
    </message>
    <message>
        <source>Second Elevon Channel:</source>
        <translation>Voie du second élevon :</translation>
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
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Nom de l&apos;entrée</translation>
    </message>
    <message>
        <source>Line name</source>
        <translation>Nom de la ligne</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Source for the mixer.</source>
        <translation>Source du mixage.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Inclure le trim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Phases de vol</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Menu contextuel disponible</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Inter</translation>
    </message>
    <message>
        <source>Stick Side</source>
        <translation>Côté du manche</translation>
    </message>
    <message>
        <source>NEG</source>
        <translation>NÉG</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUT</translation>
    </message>
    <message>
        <source>Curve applied to the source.</source>
        <translation>Courbe appliquée à la source.</translation>
    </message>
    <message>
        <source>The switch that enables the line.
If blank, the input is considered to be &quot;ON&quot; all the time.</source>
        <translation>L&apos;inter qui active la ligne.
S&apos;il est vide, l&apos;entrée est considérée comme &quot;ON&quot; en permanence.</translation>
    </message>
</context>
<context>
    <name>ExportCheck</name>
    <message>
        <source>Radio settings</source>
        <translation>Paramètres radio</translation>
    </message>
    <message>
        <source>Model %1 (%2)</source>
        <translation>Modèle %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExportableTableView</name>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Copy selection as TAB-delimited text</source>
        <translation>Copier la sélection en texte séparé par des tabulations</translation>
    </message>
    <message>
        <source>Copy selection as cooma-delimited text (CSV)</source>
        <translation>Copier la sélection en texte séparé par des virgules (CSV)</translation>
    </message>
    <message>
        <source>Copy selection as pipe-delimited text</source>
        <translation>Copier la sélection en texte séparé par des barres verticales</translation>
    </message>
    <message>
        <source>Copy selection as HTML</source>
        <translation>Copier la sélection en HTML</translation>
    </message>
    <message>
        <source>Save selection to file</source>
        <translation>Enregistrer la sélection dans un fichier</translation>
    </message>
    <message>
        <source>Tab-delimited text</source>
        <translation>Texte séparé par des tabulations</translation>
    </message>
    <message>
        <source>Comma-delimited text</source>
        <translation>Texte séparé par des virgules</translation>
    </message>
    <message>
        <source>Pipe-delimited text</source>
        <translation>Texte séparé par des barres verticales</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2.</translation>
    </message>
</context>
<context>
    <name>FblPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Voie des gaz :</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Voie de lacet :</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Voie de tangage :</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Voie de roulis :</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Channel values displayed in us</source>
        <translation>Valeurs des voies affichées en µs</translation>
    </message>
    <message>
        <source>No OverrideCH functions available</source>
        <translation>Aucune fonction OverrideCH disponible</translation>
    </message>
    <message>
        <source>Possibility to enable FAI MODE (no telemetry) at field</source>
        <translation>Possibilité d&apos;activer le MODE FAI (sans télémesure) sur le terrain</translation>
    </message>
    <message>
        <source>FAI MODE (no telemetry) always enabled</source>
        <translation>MODE FAI (sans télémesure) toujours activé</translation>
    </message>
    <message>
        <source>Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold after Jan 1st, 2015</source>
        <translation>Retire la prise en charge du protocole FrSky D8, non autorisé dans l&apos;UE sur les radios vendues après le 1er janvier 2015</translation>
    </message>
    <message>
        <source>Enable non certified firmwares</source>
        <translation>Autoriser les firmwares non certifiés</translation>
    </message>
    <message>
        <source>Support for the DIY-Multiprotocol-TX-Module</source>
        <translation>Prise en charge du DIY-Multiprotocol-TX-Module</translation>
    </message>
    <message>
        <source>Disable HELI menu and cyclic mix support</source>
        <translation>Désactiver le menu HÉLICO et les mixages cycliques</translation>
    </message>
    <message>
        <source>Disable Global variables</source>
        <translation>Désactiver les variables globales</translation>
    </message>
    <message>
        <source>Enable Lua custom scripts screen</source>
        <translation>Activer l&apos;écran des scripts Lua personnalisés</translation>
    </message>
    <message>
        <source>Enable Lua compiler</source>
        <translation>Activer le compilateur Lua</translation>
    </message>
    <message>
        <source>Use alternative SQT5 font</source>
        <translation>Utiliser la police alternative SQT5</translation>
    </message>
    <message>
        <source>ST7565P LCD or compatible</source>
        <translation>LCD ST7565P ou compatible</translation>
    </message>
    <message>
        <source>ST7565R LCD or compatible</source>
        <translation>LCD ST7565R ou compatible</translation>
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
        <translation>Module vocal WTV20</translation>
    </message>
    <message>
        <source>JQ6500 voice module</source>
        <translation>Module vocal JQ6500</translation>
    </message>
    <message>
        <source>Support for PPM internal module hack</source>
        <translation>Prise en charge de la modification module interne PPM</translation>
    </message>
    <message>
        <source>Disable RAS (SWR)</source>
        <translation>Désactiver le RAS (ROS)</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with haptic mode</source>
        <translation>À utiliser si vous avez équipé votre radio d&apos;un vibreur</translation>
    </message>
    <message>
        <source>Confirmation before radio shutdown</source>
        <translation>Confirmation avant l&apos;extinction de la radio</translation>
    </message>
    <message>
        <source>Horus gimbals installed (Hall sensors)</source>
        <translation>Manches Horus installés (capteurs à effet Hall)</translation>
    </message>
    <message>
        <source>Use ONLY with first DEV pcb version</source>
        <translation>À utiliser UNIQUEMENT avec la première version de carte DEV</translation>
    </message>
    <message>
        <source>Enable heli menu and cyclic mix support</source>
        <translation>Activer le menu hélico et les mixages cycliques</translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation>Variables globales</translation>
    </message>
    <message>
        <source>Pots use in menus navigation</source>
        <translation>Potentiomètres utilisés pour la navigation dans les menus</translation>
    </message>
    <message>
        <source>Rotary Encoder use in menus navigation</source>
        <translation>Encodeur rotatif utilisé pour la navigation dans les menus</translation>
    </message>
    <message>
        <source>In model setup menus automatically set source by moving the control</source>
        <translation>Dans les menus de configuration du modèle, choisir la source en bougeant la commande</translation>
    </message>
    <message>
        <source>In model setup menus automatically set switch by moving the control</source>
        <translation>Dans les menus de configuration du modèle, choisir l&apos;inter en bougeant la commande</translation>
    </message>
    <message>
        <source>Enable resetting values by pressing up and down at the same time</source>
        <translation>Réinitialiser les valeurs en appuyant simultanément sur haut et bas</translation>
    </message>
    <message>
        <source>No graphical check boxes and sliders</source>
        <translation>Pas de cases à cocher ni de curseurs graphiques</translation>
    </message>
    <message>
        <source>Battery graph</source>
        <translation>Graphique de la batterie</translation>
    </message>
    <message>
        <source>Don&apos;t use bold font for highlighting active items</source>
        <translation>Ne pas utiliser de police grasse pour mettre en évidence les éléments actifs</translation>
    </message>
    <message>
        <source>Support for frsky telemetry mod</source>
        <translation>Prise en charge de la modification télémesure frsky</translation>
    </message>
    <message>
        <source>Support for telemetry easy board</source>
        <translation>Prise en charge de la carte télémesure easy board</translation>
    </message>
    <message>
        <source>Support for jeti telemetry mod</source>
        <translation>Prise en charge de la modification télémesure jeti</translation>
    </message>
    <message>
        <source>Support for receiving ardupilot data</source>
        <translation>Prise en charge de la réception de données ardupilot</translation>
    </message>
    <message>
        <source>Support for receiving NMEA data</source>
        <translation>Prise en charge de la réception de données NMEA</translation>
    </message>
    <message>
        <source>Support for MAVLINK devices</source>
        <translation>Prise en charge des appareils MAVLINK</translation>
    </message>
    <message>
        <source>Enable TEMPLATES menu</source>
        <translation>Activer le menu MODÈLES TYPES</translation>
    </message>
    <message>
        <source>No splash screen</source>
        <translation>Pas d&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>No flight modes</source>
        <translation>Pas de phases de vol</translation>
    </message>
    <message>
        <source>Disable curves menus</source>
        <translation>Désactiver les menus de courbes</translation>
    </message>
    <message>
        <source>Support for radio modified with regular speaker</source>
        <translation>Prise en charge d&apos;une radio modifiée avec un haut-parleur classique</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with voice mode</source>
        <translation>À utiliser si vous avez équipé votre radio du mode vocal</translation>
    </message>
    <message>
        <source>Support for DSM2 modules</source>
        <translation>Prise en charge des modules DSM2</translation>
    </message>
    <message>
        <source>Support for DSM2 modules using ppm instead of true serial</source>
        <translation>Prise en charge des modules DSM2 en ppm au lieu d&apos;une vraie liaison série</translation>
    </message>
    <message>
        <source>PPM center adjustment in limits</source>
        <translation>Réglage du neutre PPM dans les limites</translation>
    </message>
    <message>
        <source>Symetrical Limits</source>
        <translation>Limites symétriques</translation>
    </message>
    <message>
        <source>SmartieParts 2.2 Backlight support</source>
        <translation>Prise en charge du rétroéclairage SmartieParts 2.2</translation>
    </message>
    <message>
        <source>Enable the throttle trace in Statistics</source>
        <translation>Activer la trace des gaz dans les statistiques</translation>
    </message>
    <message>
        <source>EEprom write Progress bar</source>
        <translation>Barre de progression de l&apos;écriture EEPROM</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>Unités impériales</translation>
    </message>
    <message>
        <source>No Winged Shadow How High support</source>
        <translation>Sans prise en charge du Winged Shadow How High</translation>
    </message>
    <message>
        <source>No vario support</source>
        <translation>Sans prise en charge du vario</translation>
    </message>
    <message>
        <source>No GPS support</source>
        <translation>Sans prise en charge du GPS</translation>
    </message>
    <message>
        <source>No gauges in the custom telemetry screen</source>
        <translation>Pas de jauges dans l&apos;écran de télémesure personnalisé</translation>
    </message>
    <message>
        <source>Allow compensating for offset errors in FrSky FAS current sensors</source>
        <translation>Permettre de compenser les erreurs de décalage des capteurs de courant FrSky FAS</translation>
    </message>
    <message>
        <source>Add support for reversing stick inputs (e.g. needed for FrSky gimbals)</source>
        <translation>Prise en charge de l&apos;inversion des entrées des manches (nécessaire par ex. pour les manches FrSky)</translation>
    </message>
    <message>
        <source>Support for SD memory card</source>
        <translation>Prise en charge de la carte mémoire SD</translation>
    </message>
    <message>
        <source>Support of FrSky PXX protocol</source>
        <translation>Prise en charge du protocole FrSky PXX</translation>
    </message>
    <message>
        <source>Power management by soft-off circuitry</source>
        <translation>Gestion de l&apos;alimentation par circuit d&apos;extinction logicielle</translation>
    </message>
    <message>
        <source>Haptic module installed</source>
        <translation>Module vibreur installé</translation>
    </message>
    <message>
        <source>Enable HELI menu and cyclic mix support</source>
        <translation>Activer le menu HÉLICO et les mixages cycliques</translation>
    </message>
    <message>
        <source>EEprom write progress bar</source>
        <translation>Barre de progression de l&apos;écriture EEPROM</translation>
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
        <translation>Turnigy 9XR avec puce m128</translation>
    </message>
    <message>
        <source>Turnigy 9XR</source>
        <translation>Turnigy 9XR</translation>
    </message>
    <message>
        <source>9X with stock board</source>
        <translation>9X avec carte d&apos;origine</translation>
    </message>
    <message>
        <source>9X with stock board and m128 chip</source>
        <translation>9X avec carte d&apos;origine et puce m128</translation>
    </message>
    <message>
        <source>9X with AR9X board</source>
        <translation>9X avec carte AR9X</translation>
    </message>
    <message>
        <source>9X with Sky9x board</source>
        <translation>9X avec carte Sky9x</translation>
    </message>
    <message>
        <source>9X with Torvek9x board</source>
        <translation>9X avec carte Torvek9x</translation>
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
        <translation>Le fichier %1 est trop grand : %2 octets, une image de firmware fait au plus %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Erreur d&apos;écriture du fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>%1 is not a valid firmware file</source>
        <translation>%1 n&apos;est pas un fichier firmware valide</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>Aucune interface d&apos;image radio pour la radio actuelle</translation>
    </message>
    <message>
        <source>Cannot convert the radio data from %1 to %2</source>
        <translation>Impossible de convertir les données radio de %1 vers %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>Impossible d&apos;enregistrer l&apos;EEPROM</translation>
    </message>
</context>
<context>
    <name>FirmwarePreferencesDialog</name>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>FwType</source>
        <translation>Type de FW</translation>
    </message>
    <message>
        <source>Latest Download</source>
        <translation>Dernier téléchargement</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher les mises à jour</translation>
    </message>
    <message>
        <source>Download firmware</source>
        <translation>Télécharger le firmware</translation>
    </message>
    <message>
        <source>Download SD contents</source>
        <translation>Télécharger le contenu de la carte SD</translation>
    </message>
</context>
<context>
    <name>FlapsPage</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Oui, commandés par une seule voie</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Oui, commandés par deux voies</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Flap Channel:</source>
        <translation>&lt;br&gt;Voie du premier volet :</translation>
    </message>
    <message>
        <source>Second Flap Channel:</source>
        <translation>Voie du second volet :</translation>
    </message>
</context>
<context>
    <name>FlashEEpromDialog</name>
    <message>
        <source>Current profile: %1</source>
        <translation>Profil actuel : %1</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Écrire les modèles et paramètres dans la radio</translation>
    </message>
    <message>
        <source>Current Profile</source>
        <translation>Profil actuel</translation>
    </message>
    <message>
        <source>Check Firmware compatibility</source>
        <translation>Vérifier la compatibilité du firmware</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Permet à Plindrake d&apos;écrire vers une ancienne version du firmware</translation>
    </message>
    <message>
        <source>Backup before Write</source>
        <translation>Sauvegarder avant d&apos;écrire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saves a dated copy of your eeprom to the backup folder you specified in the Plindrake settings before writing the current model to the radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enregistre une copie datée de votre eeprom dans le dossier de sauvegarde indiqué dans les paramètres de Plindrake avant d&apos;écrire le modèle actuel dans la radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch calibration setting from profile</source>
        <translation>Corriger l&apos;étalonnage avec celui du profil</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify calibration parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modifier les paramètres d&apos;étalonnage avec ceux du profil actuel&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch HW settings from profile</source>
        <translation>Corriger les paramètres matériels avec ceux du profil</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify HW parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modifier les paramètres matériels avec ceux du profil actuel&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Choose Radio Backup file</source>
        <translation>Choisir le fichier de sauvegarde de la radio</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Wrong radio calibration data in profile, Settings not patched</source>
        <translation>Données d&apos;étalonnage radio du profil erronées, paramètres non corrigés</translation>
    </message>
    <message>
        <source>Wrong radio setting data in profile, Settings not patched</source>
        <translation>Données de paramètres radio du profil erronées, paramètres non corrigés</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Erreur d&apos;écriture du fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>The radio firmware belongs to another product family, check file and preferences!</source>
        <translation>Le firmware de la radio appartient à une autre famille de produits, vérifiez le fichier et les préférences !</translation>
    </message>
    <message>
        <source>The radio firmware is outdated, please upgrade!</source>
        <translation>Le firmware de la radio est obsolète, veuillez le mettre à jour !</translation>
    </message>
    <message>
        <source>Cannot check Models and Settings compatibility! Continue anyway?</source>
        <translation>Impossible de vérifier la compatibilité des modèles et paramètres ! Continuer quand même ?</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: nothing was written to the radio.</source>
        <translation>Les modèles et paramètres n&apos;ont pas pu être sauvegardés : rien n&apos;a été écrit dans la radio.</translation>
    </message>
</context>
<context>
    <name>FlashFirmwareDialog</name>
    <message>
        <source>Flash Firmware</source>
        <translation>Flasher le firmware</translation>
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
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Use profile start screen</source>
        <translation>Utiliser l&apos;écran de démarrage du profil</translation>
    </message>
    <message>
        <source>Use firmware start screen</source>
        <translation>Utiliser l&apos;écran de démarrage du firmware</translation>
    </message>
    <message>
        <source>Use library start screen</source>
        <translation>Utiliser l&apos;écran de démarrage de la bibliothèque</translation>
    </message>
    <message>
        <source>Use another start screen</source>
        <translation>Utiliser un autre écran de démarrage</translation>
    </message>
    <message>
        <source>Check Hardware compatibility</source>
        <translation>Vérifier la compatibilité matérielle</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Permet à Plindrake d&apos;écrire vers une ancienne version du firmware</translation>
    </message>
    <message>
        <source>Backup and restore Models and Settings</source>
        <translation>Sauvegarder et restaurer les modèles et paramètres</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Ouvrir un fichier firmware</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>%1 may not be a valid firmware file</source>
        <translation>%1 n&apos;est peut-être pas un fichier firmware valide</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Le fichier firmware n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>There is no start screen image in the firmware file.</source>
        <translation>Le fichier firmware ne contient pas d&apos;image d&apos;écran de démarrage.</translation>
    </message>
    <message>
        <source>Profile image %1 is invalid.</source>
        <translation>L&apos;image du profil %1 est invalide.</translation>
    </message>
    <message>
        <source>The library image could not be loaded</source>
        <translation>L&apos;image de la bibliothèque n&apos;a pas pu être chargée</translation>
    </message>
    <message>
        <source>Open image file to use as radio start screen</source>
        <translation>Ouvrir un fichier image à utiliser comme écran de démarrage de la radio</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Image could not be loaded from %1</source>
        <translation>Impossible de charger l&apos;image depuis %1</translation>
    </message>
    <message>
        <source>Splash image not found</source>
        <translation>Image d&apos;accueil introuvable</translation>
    </message>
    <message>
        <source>Cannot save customized firmware</source>
        <translation>Impossible d&apos;enregistrer le firmware personnalisé</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Écrire le firmware dans la radio</translation>
    </message>
    <message>
        <source>Firmware check failed</source>
        <translation>Échec de la vérification du firmware</translation>
    </message>
    <message>
        <source>Could not check firmware from radio</source>
        <translation>Impossible de vérifier le firmware de la radio</translation>
    </message>
    <message>
        <source>New firmware is not compatible with the one currently installed!</source>
        <translation>Le nouveau firmware n&apos;est pas compatible avec celui actuellement installé !</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: the firmware was not written.</source>
        <translation>Les modèles et paramètres n&apos;ont pas pu être sauvegardés : le firmware n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>The firmware could not be written.</source>
        <translation>Le firmware n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>Cannot convert Models and Settings for use with this firmware, original data will be used</source>
        <translation>Impossible de convertir les modèles et paramètres pour ce firmware, les données d&apos;origine seront utilisées</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Échec de la restauration</translation>
    </message>
    <message>
        <source>Could not restore Models and Settings to Radio. The models and settings data file can be found at: %1</source>
        <translation>Impossible de restaurer les modèles et paramètres dans la radio. Le fichier de données des modèles et paramètres se trouve ici : %1</translation>
    </message>
    <message>
        <source>Flashing done</source>
        <translation>Flashage terminé</translation>
    </message>
    <message>
        <source>The firmware was written, but Models and Settings could not be restored.</source>
        <translation>Le firmware a été écrit, mais les modèles et paramètres n&apos;ont pas pu être restaurés.</translation>
    </message>
</context>
<context>
    <name>FlashProcess</name>
    <message>
        <source>ie: Kelvra for 9X board or Kelvra for 9XR board</source>
        <translation>ex. : Kelvra pour carte 9X ou Kelvra pour carte 9XR</translation>
    </message>
    <message>
        <source>ie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 chip</source>
        <translation>ex. : Kelvra pour carte M128 / 9X ou Kelvra pour carte 9XR avec puce M128</translation>
    </message>
    <message>
        <source>ie: Kelvra for Torvek9X  board</source>
        <translation>ex. : Kelvra pour carte Torvek9X</translation>
    </message>
    <message>
        <source>Executable %1 not found</source>
        <translation>Exécutable %1 introuvable</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Executable %1 could not be started: %2</source>
        <translation>L&apos;exécutable %1 n&apos;a pas pu être lancé : %2</translation>
    </message>
    <message>
        <source>FUSES: Low=%1 High=%2 Ext=%3</source>
        <translation>FUSIBLES : Low=%1 High=%2 Ext=%3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please select an appropriate firmware type to program it.</source>
        <translation>Votre radio utilise un processeur %1 !!!

Veuillez choisir un type de firmware adapté pour la programmer.</translation>
    </message>
    <message>
        <source>
You are currently using:
 %1</source>
        <translation>
Vous utilisez actuellement :
 %1</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please check advanced burn options to set the correct cpu type.</source>
        <translation>Votre radio utilise un processeur %1 !!!

Veuillez vérifier les options avancées de programmation pour régler le bon type de processeur.</translation>
    </message>
    <message>
        <source>Your radio does not seem connected to USB or the driver is not initialized!!!.</source>
        <translation>Votre radio ne semble pas connectée en USB ou le pilote n&apos;est pas initialisé !!!.</translation>
    </message>
    <message>
        <source>Failed: %1 stopped unexpectedly.</source>
        <translation>Échec : %1 s&apos;est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>Failed: %1 reported errors.</source>
        <translation>Échec : %1 a signalé des erreurs.</translation>
    </message>
    <message>
        <source>Failed: %1 ended with exit code %2.</source>
        <translation>Échec : %1 s&apos;est terminé avec le code de sortie %2.</translation>
    </message>
</context>
<context>
    <name>FlightMode</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Inter</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Fondu entrant</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Fondu sortant</translation>
    </message>
</context>
<context>
    <name>FlightModeData</name>
    <message>
        <source>FM</source>
        <translation>PV</translation>
    </message>
</context>
<context>
    <name>FlightModePanel</name>
    <message>
        <source>Popup menu available</source>
        <translation>Menu contextuel disponible</translation>
    </message>
    <message>
        <source>Trim disabled</source>
        <translation>Trim désactivé</translation>
    </message>
    <message>
        <source>Own Trim</source>
        <translation>Trim propre</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1</source>
        <translation>Utiliser le trim de la phase de vol %1</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1 + Own Trim as an offset</source>
        <translation>Utiliser le trim de la phase de vol %1 + trim propre en décalage</translation>
    </message>
    <message>
        <source>Rotary Encoder %1</source>
        <translation>Encodeur rotatif %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value source</source>
        <translation>Source de la valeur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Préc.</translation>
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
        <translation>Menu contextuel activé</translation>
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
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear all current Flight Mode properties?</source>
        <translation>Effacer toutes les propriétés de la phase de vol actuelle ?</translation>
    </message>
</context>
<context>
    <name>FlightModesPanel</name>
    <message>
        <source>Flight Mode %1</source>
        <translation>Phase de vol %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (par défaut)</translation>
    </message>
</context>
<context>
    <name>FlybarSelectionPage</name>
    <message>
        <source>Flybar:</source>
        <translation>Barre de Bell :</translation>
    </message>
    <message>
        <source>Has Flybar</source>
        <translation>Avec barre de Bell</translation>
    </message>
    <message>
        <source>Flybarless</source>
        <translation>Sans barre de Bell</translation>
    </message>
</context>
<context>
    <name>FrSkyAlarmData</name>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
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
        <translation>Réinitialiser les fusibles</translation>
    </message>
    <message>
        <source>Fuses in the AVR tell it how to behave.  Pressing this button sets the fuses to the default parameters needed in the FW. These parameters are different for stock and 4.1 MB, please verify you selected the appropriate processor type in preferences.</source>
        <translation>Les fusibles de l&apos;AVR lui indiquent comment se comporter. Ce bouton règle les fusibles sur les paramètres par défaut nécessaires au FW. Ces paramètres diffèrent entre la version d&apos;origine et la 4.1 MB, vérifiez que vous avez choisi le bon type de processeur dans les préférences.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Setting fuses can lead to problems and even a total lockout from your controller.  Do this only if you know what you are doing.</source>
        <translation>Régler les fusibles peut causer des problèmes, voire bloquer totalement votre contrôleur. Ne le faites que si vous savez ce que vous faites.</translation>
    </message>
    <message>
        <source>When in doubt, ask on the project&apos;s discussion forum before you press this button.</source>
        <translation>En cas de doute, demandez sur le forum de discussion du projet avant d&apos;appuyer sur ce bouton.</translation>
    </message>
    <message>
        <source>If you do get locked out - google lookup for &amp;quot;dealing with Fuse Bricks&amp;quot;.</source>
        <translation>Si vous êtes bloqué, cherchez sur Google &amp;quot;dealing with Fuse Bricks&amp;quot;.</translation>
    </message>
    <message>
        <source>Fuses</source>
        <translation>Fusibles</translation>
    </message>
    <message>
        <source>Changing the fuses can mess up your radio.</source>
        <translation>Modifier les fusibles peut dérégler votre radio.</translation>
    </message>
    <message>
        <source>Proceed only if you know what you are doing.</source>
        <translation>Ne continuez que si vous savez ce que vous faites.</translation>
    </message>
    <message>
        <source>Read Fuses</source>
        <translation>Lire les fusibles</translation>
    </message>
    <message>
        <source>Reads the current fuses in the AVR controller.</source>
        <translation>Lit les fusibles actuels du contrôleur AVR.</translation>
    </message>
    <message>
        <source>Proper states for AtMega 64 :</source>
        <translation>États corrects pour AtMega 64 :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: 0E, 81, FF</source>
        <translation>Fusible d&apos;effacement EEPROM non positionné : 0E, 81, FF</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: 0E, 89, FF</source>
        <translation>Fusible d&apos;effacement EEPROM positionné : 0E, 89, FF</translation>
    </message>
    <message>
        <source>Proper states for AtMega 2560 :</source>
        <translation>États corrects pour AtMega 2560 :</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: D7, 11, FC</source>
        <translation>Fusible d&apos;effacement EEPROM non positionné : D7, 11, FC</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: D7, 19, FC</source>
        <translation>Fusible d&apos;effacement EEPROM positionné : D7, 19, FC</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - PROTECT</source>
        <translation>Réinitialiser les fusibles
EEPROM - PROTÉGER</translation>
    </message>
    <message>
        <source>This button also sets the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Ce bouton positionne aussi le fusible &amp;quot;protection EEPROM&amp;quot;.</translation>
    </message>
    <message>
        <source>This prevents erasing of the EEPROM when the flash memory is written.</source>
        <translation>Cela empêche l&apos;effacement de l&apos;EEPROM lors de l&apos;écriture de la mémoire flash.</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - DELETE</source>
        <translation>Réinitialiser les fusibles
EEPROM - EFFACER</translation>
    </message>
    <message>
        <source>This button also clears the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Ce bouton efface aussi le fusible &amp;quot;protection EEPROM&amp;quot;.</translation>
    </message>
    <message>
        <source>This causes erasing of the EEPROM when the flash memory is written.</source>
        <translation>Cela provoque l&apos;effacement de l&apos;EEPROM lors de l&apos;écriture de la mémoire flash.</translation>
    </message>
    <message>
        <source>Read Fuses from Radio</source>
        <translation>Lire les fusibles de la radio</translation>
    </message>
    <message>
        <source>Reset Radio Fuses</source>
        <translation>Réinitialiser les fusibles de la radio</translation>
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
        <translation>Valeur propre</translation>
    </message>
    <message>
        <source>Flight mode %1 value</source>
        <translation>Valeur de la phase de vol %1</translation>
    </message>
</context>
<context>
    <name>GeneralEdit</name>
    <message>
        <source>Radio settings</source>
        <translation>Paramètres radio</translation>
    </message>
    <message>
        <source>General settings used throught the transmitter.
These will be relevant for all models in the same EEPROM.</source>
        <translation>Paramètres généraux utilisés dans tout l&apos;émetteur.
Ils valent pour tous les modèles de la même EEPROM.</translation>
    </message>
    <message>
        <source>Retrieve calib. and hw settings from profile</source>
        <translation>Récupérer l&apos;étalonnage et les paramètres matériels depuis le profil</translation>
    </message>
    <message>
        <source>Store calib. and hw settings in selected profile</source>
        <translation>Enregistrer l&apos;étalonnage et les paramètres matériels dans le profil choisi</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Fonctions globales</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Écolage</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Do you want to store calibration in %1 profile&lt;br&gt;overwriting existing calibration?</source>
        <translation>Voulez-vous enregistrer l&apos;étalonnage dans le profil %1&lt;br&gt;en écrasant l&apos;étalonnage existant ?</translation>
    </message>
    <message>
        <source>Calibration and HW parameters saved.</source>
        <translation>Étalonnage et paramètres matériels enregistrés.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The profile %1 holds no radio settings.</source>
        <translation>Le profil %1 ne contient aucun paramètre radio.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Radio Settings</source>
        <translation>Paramètres radio</translation>
    </message>
    <message>
        <source>is out of the target radio&apos;s range, converted to</source>
        <translation>est hors de la plage de la radio cible, converti en</translation>
    </message>
</context>
<context>
    <name>GeneralSetup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Warnings&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;These will define startup warnings.&lt;/p&gt;&lt;p&gt;Throttle warning - will alert if the throttle is not at idle during startup&lt;/p&gt;&lt;p&gt;Switch warning - will alert if switches are not in their defaul position&lt;/p&gt;&lt;p&gt;Memory warning - will alert if there&apos;s not a lot of memory left&lt;/p&gt;&lt;p&gt;Silent mode warning - will alert you if the beeper is set to quiet (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Alertes&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Elles définissent les alertes au démarrage.&lt;/p&gt;&lt;p&gt;Alerte gaz - prévient si les gaz ne sont pas au ralenti au démarrage&lt;/p&gt;&lt;p&gt;Alerte inters - prévient si les inters ne sont pas dans leur position par défaut&lt;/p&gt;&lt;p&gt;Alerte mémoire - prévient s&apos;il reste peu de mémoire&lt;/p&gt;&lt;p&gt;Alerte mode silencieux - prévient si le bipeur est réglé sur silencieux (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X-Short</source>
        <translation>Très court</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>X-Long</source>
        <translation>Très long</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silencieux</translation>
    </message>
    <message>
        <source>Alarms Only</source>
        <translation>Alarmes seules</translation>
    </message>
    <message>
        <source>No Keys</source>
        <translation>Sans touches</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Beeper volume

0 - Quiet.  No beeps at all.
1 - No Keys.  Normal beeps but menu keys do not beep.
2 - Normal.
3 - Loud.
4 - Extra loud.</source>
        <translation>Volume du bipeur

0 - Silencieux. Aucun bip.
1 - Sans touches. Bips normaux mais les touches de menu ne bipent pas.
2 - Normal.
3 - Fort.
4 - Très fort.</translation>
    </message>
    <message>
        <source>Beeper Mode</source>
        <translation>Mode du bipeur</translation>
    </message>
    <message>
        <source>Beeper Length</source>
        <translation>Durée des bips</translation>
    </message>
    <message>
        <source>Only Alarms</source>
        <translation>Alarmes seules</translation>
    </message>
    <message>
        <source>Haptic Mode</source>
        <translation>Mode du vibreur</translation>
    </message>
    <message>
        <source>Haptic Length</source>
        <translation>Durée du vibreur</translation>
    </message>
    <message>
        <source>Haptic Strength</source>
        <translation>Force du vibreur</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Battery warning voltage.
This is the threashhold where the battery warning sounds.

Acceptable values are 5v..10v</source>
        <translation>Tension d&apos;alerte batterie.
C&apos;est le seuil où retentit l&apos;alerte batterie.

Valeurs acceptées : 5v..10v</translation>
    </message>
    <message>
        <source>Battery Warning</source>
        <translation>Alerte batterie</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Battery Meter Range</source>
        <translation>Plage de l&apos;indicateur batterie</translation>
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
        <translation>Type d&apos;écran LCD</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>If not zero will sound beeps if the transmitter has been left without inputs for the specified number of minutes.</source>
        <translation>Si non nul, l&apos;émetteur bipe s&apos;il est resté sans action pendant le nombre de minutes indiqué.</translation>
    </message>
    <message>
        <source>Inactivity Timer</source>
        <translation>Chrono d&apos;inactivité</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <translation>Afficher l&apos;écran d&apos;accueil au démarrage</translation>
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
        <translation>Afficher l&apos;écran d&apos;accueil au démarrage</translation>
    </message>
    <message>
        <source>&quot;No Sound&quot; Warning</source>
        <translation>Alerte « Pas de son »</translation>
    </message>
    <message>
        <source>Low EEPROM Warning</source>
        <translation>Alerte EEPROM faible</translation>
    </message>
    <message>
        <source>RSSI Poweroff Warning</source>
        <translation>Alerte RSSI à l&apos;extinction</translation>
    </message>
    <message>
        <source>4800 Baud</source>
        <translation>4800 bauds</translation>
    </message>
    <message>
        <source>9600 Baud</source>
        <translation>9600 bauds</translation>
    </message>
    <message>
        <source>14400 Baud</source>
        <translation>14400 bauds</translation>
    </message>
    <message>
        <source>19200 Baud</source>
        <translation>19200 bauds</translation>
    </message>
    <message>
        <source>38400 Baud</source>
        <translation>38400 bauds</translation>
    </message>
    <message>
        <source>57600 Baud</source>
        <translation>57600 bauds</translation>
    </message>
    <message>
        <source>76800 Baud</source>
        <translation>76800 bauds</translation>
    </message>
    <message>
        <source>115200 Baud</source>
        <translation>115200 bauds</translation>
    </message>
    <message>
        <source>MAVLink Baud Rate</source>
        <translation>Débit MAVLink</translation>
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
        <translation>Choix du mode :

Mode 1 :
  Manche gauche :  profondeur, dérive
  Manche droit :  gaz, ailerons

Mode 2 :
  Manche gauche :  gaz, dérive
  Manche droit :  profondeur, ailerons

Mode 3 :
  Manche gauche :  profondeur, ailerons
  Manche droit :  gaz, dérive

Mode 4 :
  Manche gauche :  gaz, ailerons
  Manche droit :  profondeur, dérive

</translation>
    </message>
    <message>
        <source>Stick Mode</source>
        <translation>Mode des manches</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ordre des voies&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Définit l&apos;ordre des mixages par défaut créés sur un nouveau modèle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Ordre des voies par défaut</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Unités de mesure</translation>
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
        <translation>Coordonnées GPS</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Play Delay (switch mid position)</source>
        <translation>Délai de lecture (inter en position centrale)</translation>
    </message>
    <message>
        <source>Ask on Connect</source>
        <translation>Demander à la connexion</translation>
    </message>
    <message>
        <source>Joystick (HID)</source>
        <translation>Joystick (HID)</translation>
    </message>
    <message>
        <source>USB Mass Storage</source>
        <translation>Stockage de masse USB</translation>
    </message>
    <message>
        <source>USB Serial (CDC)</source>
        <translation>Série USB (CDC)</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>Mode USB</translation>
    </message>
    <message>
        <source>Beeper</source>
        <translation>Bipeur</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>BeeperVoice</source>
        <translation>Bipeur+voix</translation>
    </message>
    <message>
        <source>SpeakerVoice</source>
        <translation>Haut-parleur+voix</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>Mode sonore</translation>
    </message>
    <message>
        <source>Speaker Pitch (spkr only)</source>
        <translation>Tonalité du haut-parleur (HP seul)</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Volume du haut-parleur</translation>
    </message>
    <message>
        <source>Beep volume</source>
        <translation>Volume des bips</translation>
    </message>
    <message>
        <source>Wav volume</source>
        <translation>Volume des wav</translation>
    </message>
    <message>
        <source>Vario volume</source>
        <translation>Volume du vario</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Volume de fond</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Vario pitch at zero</source>
        <translation>Tonalité du vario à zéro</translation>
    </message>
    <message>
        <source>Vario pitch at max</source>
        <translation>Tonalité du vario au max</translation>
    </message>
    <message>
        <source>Vario repeat at zero</source>
        <translation>Répétition du vario à zéro</translation>
    </message>
    <message>
        <source>This is the switch selectrion for turning on the backlight (if installed).

</source>
        <translation>C&apos;est le choix de l&apos;inter qui allume le rétroéclairage (s&apos;il est installé).

</translation>
    </message>
    <message>
        <source>Backlight Switch</source>
        <translation>Inter de rétroéclairage</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>If this value is not 0, any keypress will turn on the backlight and turn it off after the specified number of seconds.</source>
        <translation>Si cette valeur n&apos;est pas 0, toute pression de touche allume le rétroéclairage et l&apos;éteint après le nombre de secondes indiqué.</translation>
    </message>
    <message>
        <source>Backlight  Auto OFF after</source>
        <translation>Extinction auto du rétroéclairage après</translation>
    </message>
    <message>
        <source>Backlight flash on alarm</source>
        <translation>Clignotement du rétroéclairage sur alarme</translation>
    </message>
    <message>
        <source>Backlight Brightness</source>
        <translation>Luminosité du rétroéclairage</translation>
    </message>
    <message>
        <source>Backlight OFF Brightness</source>
        <translation>Luminosité du rétroéclairage éteint</translation>
    </message>
    <message>
        <source>Backlight color</source>
        <translation>Couleur du rétroéclairage</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Couleur 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Couleur 2</translation>
    </message>
    <message>
        <source>RotEnc Navigation</source>
        <translation>Navigation par encodeur</translation>
    </message>
    <message>
        <source>Stick reverse</source>
        <translation>Inversion des manches</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working. This function cannot be disabled by the radio.</source>
        <translation>Si vous activez le mode FAI, seuls les capteurs RSSI et RxBt continuent de fonctionner. Cette fonction ne peut pas être désactivée depuis la radio.</translation>
    </message>
    <message>
        <source>FAI Mode</source>
        <translation>Mode FAI</translation>
    </message>
    <message>
        <source>America</source>
        <translation>Amérique</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Code pays</translation>
    </message>
    <message>
        <source>Adjust RTC</source>
        <translation>Régler l&apos;horloge</translation>
    </message>
    <message>
        <source>Automatically adjust the radio&apos;s clock if a GPS is connected to telemetry.</source>
        <translation>Régler automatiquement l&apos;horloge de la radio si un GPS est connecté à la télémesure.</translation>
    </message>
    <message>
        <source>Timeshift from UTC</source>
        <translation>Décalage horaire par rapport à UTC</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Langue des voix</translation>
    </message>
    <message>
        <source>Readonly Unlock</source>
        <translation>Déverrouiller la lecture seule</translation>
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
        <translation>Touches</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>Keys + Sticks</source>
        <translation>Touches + manches</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Si vous activez le mode FAI, seuls les capteurs RSSI et RxBt continuent de fonctionner.
Cette fonction ne peut pas être désactivée depuis la radio.
Êtes-vous sûr ?</translation>
    </message>
</context>
<context>
    <name>GormFormat</name>
    <message>
        <source>Invalid EEPROM file %1</source>
        <translation>Fichier EEPROM %1 invalide</translation>
    </message>
</context>
<context>
    <name>GyroPage</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes, controled by a switch</source>
        <translation>Oui, commandé par un inter</translation>
    </message>
    <message>
        <source>Yes, controlled by a pot</source>
        <translation>Oui, commandé par un potentiomètre</translation>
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
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>ADC Filter</source>
        <translation>Filtre ADC</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>S-Port Mirror</source>
        <translation>Recopie S-Port</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémesure</translation>
    </message>
    <message>
        <source>SBUS Trainer</source>
        <translation>Écolage SBUS</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Battery Offset</source>
        <translation>Décalage batterie</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Current Offset</source>
        <translation>Décalage courant</translation>
    </message>
    <message>
        <source>PPM %1</source>
        <translation>PPM %1</translation>
    </message>
    <message>
        <source>PPM Multiplier</source>
        <translation>Multiplicateur PPM</translation>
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
        <translation>Activé</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémesure</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Écolage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Pot with detent</source>
        <translation>Potentiomètre à cran</translation>
    </message>
    <message>
        <source>Multipos switch</source>
        <translation>Inter multiposition</translation>
    </message>
    <message>
        <source>Pot without detent</source>
        <translation>Potentiomètre sans cran</translation>
    </message>
    <message>
        <source>Slider with detent</source>
        <translation>Curseur à cran</translation>
    </message>
    <message>
        <source>2 Positions Toggle</source>
        <translation>2 positions (bouton-poussoir)</translation>
    </message>
    <message>
        <source>2 Positions</source>
        <translation>2 positions</translation>
    </message>
    <message>
        <source>3 Positions</source>
        <translation>3 positions</translation>
    </message>
</context>
<context>
    <name>HeliPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Voie des gaz :</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Voie de lacet :</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Voie de tangage :</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Voie de roulis :</translation>
    </message>
</context>
<context>
    <name>HeliPanel</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Type de plateau</translation>
    </message>
    <message>
        <source>Swash Ring</source>
        <translation>Anneau de plateau</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Cyclique long.</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Cyclique lat.</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Invert Elevator</source>
        <translation>Inverser la profondeur</translation>
    </message>
    <message>
        <source>Invert Aileron</source>
        <translation>Inverser les ailerons</translation>
    </message>
    <message>
        <source>Invert Collective</source>
        <translation>Inverser le pas collectif</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
</context>
<context>
    <name>HexEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3</source>
        <translation>Le fichier %1 est trop grand : %2 octets, une image EEPROM en texte HEX fait au plus %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Invalid EEPROM File %1</source>
        <translation>Fichier EEPROM %1 invalide</translation>
    </message>
</context>
<context>
    <name>InputLayerConversion</name>
    <message>
        <source>reads its stick through the stick&apos;s rates and expo, now</source>
        <translation>lit désormais son manche via les dual rates et l&apos;expo du manche</translation>
    </message>
    <message>
        <source>no room for a line that reads the stick while none of its lines is active</source>
        <translation>pas de place pour une ligne qui lit le manche quand aucune de ses lignes n&apos;est active</translation>
    </message>
    <message>
        <source>line added: the input reads its stick while none of its other lines is active</source>
        <translation>ligne ajoutée : l&apos;entrée lit son manche quand aucune de ses autres lignes n&apos;est active</translation>
    </message>
    <message>
        <source>reads the stick through its expo lines, now</source>
        <translation>lit désormais le manche via ses lignes d&apos;expo</translation>
    </message>
    <message>
        <source>reads the stick without its expo lines (No DR/Expo), now</source>
        <translation>lit désormais le manche sans ses lignes d&apos;expo (Sans DR/Expo)</translation>
    </message>
    <message>
        <source>reads the stick itself, now</source>
        <translation>lit désormais le manche directement</translation>
    </message>
    <message>
        <source>becomes an expo line of</source>
        <translation>devient une ligne d&apos;expo de</translation>
    </message>
    <message>
        <source>is not needed, its mixes read the stick itself: line removed</source>
        <translation>n&apos;est pas nécessaire, ses mixages lisent le manche directement : ligne supprimée</translation>
    </message>
    <message>
        <source>the stick&apos;s expo lines hold another input already: line removed</source>
        <translation>les lignes d&apos;expo du manche contiennent déjà une autre entrée : ligne supprimée</translation>
    </message>
    <message>
        <source>cannot be written as expo lines of one stick: line removed</source>
        <translation>ne peut pas être écrite sous forme de lignes d&apos;expo d&apos;un seul manche : ligne supprimée</translation>
    </message>
    <message>
        <source>no room for a line of weight 0: the stick passes on unchanged while none of its expo lines is active</source>
        <translation>pas de place pour une ligne de poids 0 : le manche passe inchangé quand aucune de ses lignes d&apos;expo n&apos;est active</translation>
    </message>
    <message>
        <source>line added: the stick gives 0 while none of its other expo lines is active</source>
        <translation>ligne ajoutée : le manche donne 0 quand aucune de ses autres lignes d&apos;expo n&apos;est active</translation>
    </message>
</context>
<context>
    <name>InputsPanel</name>
    <message>
        <source>Clear All Inputs</source>
        <translation>Effacer toutes les entrées</translation>
    </message>
    <message>
        <source>Delete Selected Inputs?</source>
        <translation>Supprimer les entrées sélectionnées ?</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Clear Inputs?</source>
        <translation>Effacer les entrées ?</translation>
    </message>
    <message>
        <source>Really clear all the inputs?</source>
        <translation>Voulez-vous vraiment effacer toutes les entrées ?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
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
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
</context>
<context>
    <name>KelvraEepromInterface</name>
    <message>
        <source>Cannot write radio settings</source>
        <translation>Impossible d&apos;écrire les paramètres radio</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>Impossible d&apos;écrire le modèle %1</translation>
    </message>
    <message>
        <source>Entry too short (%1 bytes)</source>
        <translation>Entrée trop courte (%1 octets)</translation>
    </message>
    <message>
        <source>Entry made for another radio</source>
        <translation>Entrée faite pour une autre radio</translation>
    </message>
    <message>
        <source>Data version %1 is not supported</source>
        <translation>La version de données %1 n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>Model &quot;%1&quot;</source>
        <translation>Modèle « %1 »</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Modèle %1</translation>
    </message>
    <message>
        <source>A model without a name</source>
        <translation>Un modèle sans nom</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Entry too short for its layout under the firmware variant word %1 (0x%2)</source>
        <translation>Entrée trop courte pour sa structure avec le mot de variante du firmware %1 (0x%2)</translation>
    </message>
    <message>
        <source>the entry holds %1 bytes, more than the %2 of its layout under the firmware variant word %3 (0x%4): the rest was not read, and a save leaves it out</source>
        <translation>l&apos;entrée contient %1 octets, plus que les %2 de sa structure avec le mot de variante du firmware %3 (0x%4) : le reste n&apos;a pas été lu, et un enregistrement l&apos;écarte</translation>
    </message>
</context>
<context>
    <name>KvrFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an archive has at most %3</source>
        <translation>Le fichier %1 est trop grand : %2 octets, une archive fait au plus %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Erreur à l&apos;ouverture du fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Error opening KVR archive %1</source>
        <translation>Erreur à l&apos;ouverture de l&apos;archive KVR %1</translation>
    </message>
    <message>
        <source>Error initializing KVR archive writer</source>
        <translation>Erreur d&apos;initialisation de l&apos;écriture de l&apos;archive KVR</translation>
    </message>
    <message>
        <source>Error creating KVR archive</source>
        <translation>Erreur de création de l&apos;archive KVR</translation>
    </message>
    <message>
        <source>Error creating KVR file %1:
%2.</source>
        <translation>Erreur de création du fichier KVR %1 :
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Erreur d&apos;écriture du fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Error adding %1 to KVR archive</source>
        <translation>Erreur d&apos;ajout de %1 à l&apos;archive KVR</translation>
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
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Invert All</source>
        <translation>Tout inverser</translation>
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
        <translation>Modèles écartés, qu&apos;un enregistrement par-dessus ce fichier supprimerait : %1</translation>
    </message>
    <message>
        <source>Loading %1 gave these warnings:</source>
        <translation>Le chargement de %1 a produit ces avertissements :</translation>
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
        <translation>ET</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>OU excl.</translation>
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
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Bistable</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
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
        <translation>Fonction</translation>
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
        <translation>Inter ET</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>(instant)</source>
        <translation>(instantané)</translation>
    </message>
    <message>
        <source> (infinite)</source>
        <translation> (infini)</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Menu contextuel disponible</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
</context>
<context>
    <name>LogsDialog</name>
    <message>
        <source>Plindrake Log Viewer</source>
        <translation>Visualiseur de logs Plindrake</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Open LogFile</source>
        <translation>Ouvrir un fichier de log</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Fly sessions</source>
        <translation>Sessions de vol</translation>
    </message>
    <message>
        <source>Save session CSV</source>
        <translation>Enregistrer la session en CSV</translation>
    </message>
    <message>
        <source>Select your log file</source>
        <translation>Choisissez votre fichier de log</translation>
    </message>
    <message>
        <source>Available fields</source>
        <translation>Champs disponibles</translation>
    </message>
    <message>
        <source>The selected logfile contains %1 invalid lines out of  %2 total lines</source>
        <translation>Le fichier de log choisi contient %1 lignes invalides sur %2 lignes au total</translation>
    </message>
    <message>
        <source>session</source>
        <translation>session</translation>
    </message>
    <message>
        <source>sessions</source>
        <translation>sessions</translation>
    </message>
    <message>
        <source>total duration </source>
        <translation>durée totale </translation>
    </message>
    <message>
        <source>duration </source>
        <translation>durée </translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Error: no GPS data found</source>
        <translation>Erreur : aucune donnée GPS trouvée</translation>
    </message>
    <message>
        <source>The column containing GPS coordinates must be named &quot;GPS&quot;.

The columns for altitude &quot;GAlt&quot; and for speed &quot;GSpd&quot; are optional</source>
        <translation>La colonne contenant les coordonnées GPS doit s&apos;appeler &quot;GPS&quot;.

Les colonnes d&apos;altitude &quot;GAlt&quot; et de vitesse &quot;GSpd&quot; sont facultatives</translation>
    </message>
    <message>
        <source>Telemetry logs</source>
        <translation>Logs de télémesure</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Temps (hh:mm:ss)</translation>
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
        <translation>Curseur A : %1 m</translation>
    </message>
    <message>
        <source>Cursor B: %1 m</source>
        <translation>Curseur B : %1 m</translation>
    </message>
    <message>
        <source>Time delta: %1</source>
        <translation>Écart de temps : %1</translation>
    </message>
    <message>
        <source>Climb rate: %1 m/s</source>
        <translation>Taux de montée : %1 m/s</translation>
    </message>
    <message>
        <source>Plot Title Change</source>
        <translation>Modifier le titre du graphique</translation>
    </message>
    <message>
        <source>New plot title:</source>
        <translation>Nouveau titre du graphique :</translation>
    </message>
    <message>
        <source>Axis Label Change</source>
        <translation>Modifier l&apos;étiquette de l&apos;axe</translation>
    </message>
    <message>
        <source>New axis label:</source>
        <translation>Nouvelle étiquette de l&apos;axe :</translation>
    </message>
    <message>
        <source>Graph Name Change</source>
        <translation>Modifier le nom de la courbe</translation>
    </message>
    <message>
        <source>New graph name:</source>
        <translation>Nouveau nom de la courbe :</translation>
    </message>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>Impossible d&apos;ouvrir %1 :
%2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no telemetry log.</source>
        <translation>%1 dépasse %2 Mo : ce n&apos;est pas un log de télémesure.</translation>
    </message>
    <message>
        <source>Cannot read %1:
%2.</source>
        <translation>Impossible de lire %1 :
%2.</translation>
    </message>
    <message>
        <source>%1 holds no telemetry log: a log&apos;s first line begins with &quot;Date,Time&quot; and at least one record follows it.</source>
        <translation>%1 ne contient aucun log de télémesure : la première ligne d&apos;un log commence par &quot;Date,Time&quot; et est suivie d&apos;au moins un enregistrement.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot load file %1.</source>
        <translation>Impossible de charger le fichier %1.</translation>
    </message>
    <message>
        <source>No model %1 to print.</source>
        <translation>Aucun modèle %1 à imprimer.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Fichier chargé</translation>
    </message>
    <message>
        <source>No radio file to print from.</source>
        <translation>Aucun fichier radio à imprimer.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Show this message again at next startup?</source>
        <translation>Afficher de nouveau ce message au prochain démarrage ?</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>The classic plindrake9x icon theme</source>
        <translation>Le thème d&apos;icônes classique plindrake9x</translation>
    </message>
    <message>
        <source>Sorvelt</source>
        <translation>Sorvelt</translation>
    </message>
    <message>
        <source>Yellow round honey sweet icon theme</source>
        <translation>Thème d&apos;icônes rond, jaune et doux comme le miel</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>A monochrome black icon theme</source>
        <translation>Un thème d&apos;icônes monochrome noir</translation>
    </message>
    <message>
        <source>MonoBlue</source>
        <translation>MonoBlue</translation>
    </message>
    <message>
        <source>A monochrome blue icon theme</source>
        <translation>Un thème d&apos;icônes monochrome bleu</translation>
    </message>
    <message>
        <source>MonoWhite</source>
        <translation>MonoWhite</translation>
    </message>
    <message>
        <source>A monochrome white icon theme</source>
        <translation>Un thème d&apos;icônes monochrome blanc</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petites</translation>
    </message>
    <message>
        <source>Use small toolbar icons</source>
        <translation>Utiliser de petites icônes de barre d&apos;outils</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normales</translation>
    </message>
    <message>
        <source>Use normal size toolbar icons</source>
        <translation>Utiliser des icônes de barre d&apos;outils de taille normale</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Grandes</translation>
    </message>
    <message>
        <source>Use big toolbar icons</source>
        <translation>Utiliser de grandes icônes de barre d&apos;outils</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Très grandes</translation>
    </message>
    <message>
        <source>Use huge toolbar icons</source>
        <translation>Utiliser de très grandes icônes de barre d&apos;outils</translation>
    </message>
    <message>
        <source>Set Menu Language</source>
        <translation>Choisir la langue des menus</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Use default system language.</source>
        <translation>Utiliser la langue par défaut du système.</translation>
    </message>
    <message>
        <source>Use %1 language (some translations may not be complete).</source>
        <translation>Utiliser la langue %1 (certaines traductions peuvent être incomplètes).</translation>
    </message>
    <message>
        <source>Open Models and Settings file</source>
        <translation>Ouvrir un fichier de modèles et paramètres</translation>
    </message>
    <message>
        <source>Synchronize SD</source>
        <translation>Synchroniser la carte SD</translation>
    </message>
    <message>
        <source>Read Firmware from Radio</source>
        <translation>Lire le firmware depuis la radio</translation>
    </message>
    <message>
        <source>Read Models and Settings from Radio</source>
        <translation>Lire les modèles et paramètres depuis la radio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Set Icon Theme</source>
        <translation>Choisir le thème d&apos;icônes</translation>
    </message>
    <message>
        <source>Set Icon Size</source>
        <translation>Choisir la taille des icônes</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lecture/Écriture</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2 - Profile: %3</source>
        <translation>Kelvra Plindrake %1 - Radio : %2 - Profil : %3</translation>
    </message>
    <message>
        <source>Kelvra Home Page: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</source>
        <translation>Page d&apos;accueil Kelvra : &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Kelvra Plindrake project was originally forked from &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</source>
        <translation>Le projet Kelvra Plindrake est à l&apos;origine un dérivé de &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</translation>
    </message>
    <message>
        <source>If you&apos;ve found this program useful, please support by &lt;a href=&apos;%1&apos;&gt;donating&lt;/a&gt;</source>
        <translation>Si ce programme vous est utile, soutenez-le en &lt;a href=&apos;%1&apos;&gt;faisant un don&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright The Plindrake developers</source>
        <translation>Copyright Les développeurs de Plindrake</translation>
    </message>
    <message>
        <source>About Plindrake</source>
        <translation>À propos de Plindrake</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>There are unsaved file changes which you may lose when switching radio types.

Do you wish to continue?</source>
        <translation>Des modifications de fichiers non enregistrées peuvent être perdues en changeant de type de radio.

Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>%2</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>New Radio</source>
        <translation>Nouvelle radio</translation>
    </message>
    <message>
        <source> - Copy</source>
        <translation> - Copie</translation>
    </message>
    <message>
        <source>Plindrake :: Open files warning</source>
        <translation>Plindrake :: Avertissement sur les fichiers ouverts</translation>
    </message>
    <message>
        <source>Please save or close modified file(s) before deleting the active profile.</source>
        <translation>Veuillez enregistrer ou fermer les fichiers modifiés avant de supprimer le profil actif.</translation>
    </message>
    <message>
        <source>Not possible to remove profile</source>
        <translation>Impossible de supprimer le profil</translation>
    </message>
    <message>
        <source>The default profile can not be removed.</source>
        <translation>Le profil par défaut ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Confirm Delete Profile</source>
        <translation>Confirmer la suppression du profil</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete the &quot;%1&quot; radio profile? There is no way to undo this action!</source>
        <translation>Voulez-vous vraiment supprimer le profil radio « %1 » ? Cette action est irréversible !</translation>
    </message>
    <message>
        <source>Models and Settings read</source>
        <translation>Modèles et paramètres lus</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>Read Radio Firmware to File</source>
        <translation>Lire le firmware de la radio vers un fichier</translation>
    </message>
    <message>
        <source>This function is not yet implemented</source>
        <translation>Cette fonction n&apos;est pas encore implémentée</translation>
    </message>
    <message>
        <source>Save Radio Backup to File</source>
        <translation>Enregistrer la sauvegarde de la radio dans un fichier</translation>
    </message>
    <message>
        <source>No local SD structure path configured!</source>
        <translation>Aucun chemin de structure SD locale configuré !</translation>
    </message>
    <message>
        <source>No Radio or SD card detected!</source>
        <translation>Aucune radio ni carte SD détectée !</translation>
    </message>
    <message>
        <source> :: Options</source>
        <translation> :: Options</translation>
    </message>
    <message>
        <source>Local Folder:</source>
        <translation>Dossier local :</translation>
    </message>
    <message>
        <source>Radio Folder:</source>
        <translation>Dossier radio :</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to radio folder first</source>
        <translation>%1%2 Dans les deux sens, vers le dossier radio d&apos;abord</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to local folder first</source>
        <translation>%1%2 Dans les deux sens, vers le dossier local d&apos;abord</translation>
    </message>
    <message>
        <source> %1  Only from local folder to radio folder</source>
        <translation> %1  Uniquement du dossier local vers le dossier radio</translation>
    </message>
    <message>
        <source> %1  Only from radio folder to local folder</source>
        <translation> %1  Uniquement du dossier radio vers le dossier local</translation>
    </message>
    <message>
        <source>How to handle overwriting files which already exist in the destination folder.</source>
        <translation>Comment traiter l&apos;écrasement des fichiers qui existent déjà dans le dossier de destination.</translation>
    </message>
    <message>
        <source>Copy only if newer and different (compare contents)</source>
        <translation>Copier seulement si plus récent et différent (comparer le contenu)</translation>
    </message>
    <message>
        <source>Copy only if newer (do not compare contents)</source>
        <translation>Copier seulement si plus récent (sans comparer le contenu)</translation>
    </message>
    <message>
        <source>Copy only if different (ignore file time stamps)</source>
        <translation>Copier seulement si différent (ignorer les dates des fichiers)</translation>
    </message>
    <message>
        <source>Always copy (force overwite existing files)</source>
        <translation>Toujours copier (écraser les fichiers existants)</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Toute taille</translation>
    </message>
    <message>
        <source>Skip files larger than this size. Enter zero for unlimited.</source>
        <translation>Ignorer les fichiers plus grands que cette taille. Saisir zéro pour illimité.</translation>
    </message>
    <message>
        <source>Test-run only</source>
        <translation>Essai seulement</translation>
    </message>
    <message>
        <source>Run as normal but do not actually copy anything. Useful for verifying results before real sync.</source>
        <translation>Exécuter normalement mais sans rien copier. Utile pour vérifier les résultats avant la vraie synchronisation.</translation>
    </message>
    <message>
        <source>Sync. Direction:</source>
        <translation>Sens de synchro :</translation>
    </message>
    <message>
        <source>Existing Files:</source>
        <translation>Fichiers existants :</translation>
    </message>
    <message>
        <source>Max. File Size:</source>
        <translation>Taille max. de fichier :</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source>Source and destination folders are the same!</source>
        <translation>Les dossiers source et destination sont identiques !</translation>
    </message>
    <message>
        <source>One of the source and destination folders lies inside the other!</source>
        <translation>L&apos;un des dossiers source et destination se trouve dans l&apos;autre !</translation>
    </message>
    <message>
        <source>Source folder not found: %1</source>
        <translation>Dossier source introuvable : %1</translation>
    </message>
    <message>
        <source>Destination folder not found: %1</source>
        <translation>Dossier de destination introuvable : %1</translation>
    </message>
    <message>
        <source> :: Error</source>
        <translation> :: Erreur</translation>
    </message>
    <message>
        <source> :: Progress</source>
        <translation> :: Progression</translation>
    </message>
    <message>
        <source>Unknown server failure, try later</source>
        <translation>Échec inconnu du serveur, réessayez plus tard</translation>
    </message>
    <message>
        <source>Not enough flash available on this board for all the selected options</source>
        <translation>Pas assez de mémoire flash sur cette carte pour toutes les options choisies</translation>
    </message>
    <message>
        <source>Compilation server temporary failure, try later</source>
        <translation>Échec temporaire du serveur de compilation, réessayez plus tard</translation>
    </message>
    <message>
        <source>Compilation server too busy, try later</source>
        <translation>Serveur de compilation trop occupé, réessayez plus tard</translation>
    </message>
    <message>
        <source>Compilation error</source>
        <translation>Erreur de compilation</translation>
    </message>
    <message>
        <source>Invalid firmware</source>
        <translation>Firmware invalide</translation>
    </message>
    <message>
        <source>Invalid board</source>
        <translation>Carte invalide</translation>
    </message>
    <message>
        <source>Invalid language</source>
        <translation>Langue invalide</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>New release available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>A new release of Plindrake is available, please check the &lt;a href=&apos;%1&apos;&gt;Kelvra website!&lt;/a&gt;</source>
        <translation>Une nouvelle version de Plindrake est disponible, consultez le &lt;a href=&apos;%1&apos;&gt;site Kelvra !&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No updates available at this time.</source>
        <translation>Aucune mise à jour disponible pour le moment.</translation>
    </message>
    <message>
        <source>Firmware %1 does not seem to have ever been downloaded.
Version %2 is available.
Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Le firmware %1 ne semble jamais avoir été téléchargé.
La version %2 est disponible.
Voulez-vous la télécharger maintenant ?

Nous vous conseillons de lire les notes de version avec le bouton ci-dessous pour connaître les changements qui peuvent vous concerner.</translation>
    </message>
    <message>
        <source>A new version of %1 firmware is available:
  - current is %2
  - newer is %3

Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Une nouvelle version du firmware %1 est disponible :
  - actuelle : %2
  - nouvelle : %3

Voulez-vous la télécharger maintenant ?

Nous vous conseillons de lire les notes de version avec le bouton ci-dessous pour connaître les changements qui peuvent vous concerner.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Do you want to download version %1 now ?</source>
        <translation>Voulez-vous télécharger la version %1 maintenant ?</translation>
    </message>
    <message>
        <source>Ignore this version %1?</source>
        <translation>Ignorer cette version %1 ?</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Impossible de rechercher les mises à jour.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The downloaded file %1 is not a valid firmware image.</source>
        <translation>Le fichier téléchargé %1 n&apos;est pas une image de firmware valide.</translation>
    </message>
    <message>
        <source>The downloaded firmware (%1) is not made for this radio (%2).</source>
        <translation>Le firmware téléchargé (%1) n&apos;est pas prévu pour cette radio (%2).</translation>
    </message>
    <message>
        <source>The downloaded firmware does not fit into the flash memory of this radio.</source>
        <translation>Le firmware téléchargé ne tient pas dans la mémoire flash de cette radio.</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Erreur à l&apos;ouverture du fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Do you want to write the firmware to the radio now ?</source>
        <translation>Voulez-vous écrire le firmware dans la radio maintenant ?</translation>
    </message>
    <message>
        <source>Would you like to launch the installer?</source>
        <translation>Voulez-vous lancer l&apos;installateur ?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Create a new Models and Settings file</source>
        <translation>Créer un nouveau fichier de modèles et paramètres</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Models and Settings file</source>
        <translation>Enregistrer le fichier de modèles et paramètres</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Models and Settings file</source>
        <translation>Fermer le fichier de modèles et paramètres</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>View Log File...</source>
        <translation>Afficher un fichier de log...</translation>
    </message>
    <message>
        <source>Open and view log file</source>
        <translation>Ouvrir et afficher un fichier de log</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Télécharger...</translation>
    </message>
    <message>
        <source>Download firmware and voice files</source>
        <translation>Télécharger le firmware et les fichiers vocaux</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Compare Models...</source>
        <translation>Comparer des modèles...</translation>
    </message>
    <message>
        <source>Compare models</source>
        <translation>Comparer des modèles</translation>
    </message>
    <message>
        <source>SD card synchronization</source>
        <translation>Synchronisation de la carte SD</translation>
    </message>
    <message>
        <source>Edit Radio Splash Image...</source>
        <translation>Modifier l&apos;écran d&apos;accueil de la radio...</translation>
    </message>
    <message>
        <source>Edit the splash image of your Radio</source>
        <translation>Modifier l&apos;écran d&apos;accueil de votre radio</translation>
    </message>
    <message>
        <source>List programmers...</source>
        <translation>Lister les programmateurs...</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Lister les programmateurs disponibles</translation>
    </message>
    <message>
        <source>Fuses...</source>
        <translation>Fusibles...</translation>
    </message>
    <message>
        <source>Show fuses dialog</source>
        <translation>Afficher la fenêtre des fusibles</translation>
    </message>
    <message>
        <source>Read firmware from Radio</source>
        <translation>Lire le firmware de la radio</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Écrire le firmware dans la radio</translation>
    </message>
    <message>
        <source>Write firmware to Radio</source>
        <translation>Écrire le firmware dans la radio</translation>
    </message>
    <message>
        <source>Write Models and Settings To Radio</source>
        <translation>Écrire les modèles et paramètres dans la radio</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Écrire les modèles et paramètres dans la radio</translation>
    </message>
    <message>
        <source>Read Models and Settings From Radio</source>
        <translation>Lire les modèles et paramètres depuis la radio</translation>
    </message>
    <message>
        <source>Configure Communications...</source>
        <translation>Configurer les communications...</translation>
    </message>
    <message>
        <source>Configure software for communicating with the Radio</source>
        <translation>Configurer le logiciel pour communiquer avec la radio</translation>
    </message>
    <message>
        <source>Write Backup to Radio</source>
        <translation>Écrire une sauvegarde dans la radio</translation>
    </message>
    <message>
        <source>Write Backup from file to Radio</source>
        <translation>Écrire dans la radio une sauvegarde depuis un fichier</translation>
    </message>
    <message>
        <source>Backup Radio to File</source>
        <translation>Sauvegarder la radio dans un fichier</translation>
    </message>
    <message>
        <source>Save a complete backup file of all settings and model data in the Radio</source>
        <translation>Enregistrer une sauvegarde complète de tous les paramètres et données des modèles de la radio</translation>
    </message>
    <message>
        <source>Add Radio Profile</source>
        <translation>Ajouter un profil radio</translation>
    </message>
    <message>
        <source>Create a new Radio Settings Profile</source>
        <translation>Créer un nouveau profil de paramètres radio</translation>
    </message>
    <message>
        <source>Copy Current Radio Profile</source>
        <translation>Copier le profil radio actuel</translation>
    </message>
    <message>
        <source>Duplicate current Radio Settings Profile</source>
        <translation>Dupliquer le profil de paramètres radio actuel</translation>
    </message>
    <message>
        <source>Delete Current Radio Profile...</source>
        <translation>Supprimer le profil radio actuel...</translation>
    </message>
    <message>
        <source>Delete the current Radio Settings Profile</source>
        <translation>Supprimer le profil de paramètres radio actuel</translation>
    </message>
    <message>
        <source>Tabbed Windows</source>
        <translation>Fenêtres en onglets</translation>
    </message>
    <message>
        <source>Use tabs to arrange open windows.</source>
        <translation>Disposer les fenêtres ouvertes en onglets.</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Fenêtres en mosaïque</translation>
    </message>
    <message>
        <source>Arrange open windows across all the available space.</source>
        <translation>Répartir les fenêtres ouvertes sur tout l&apos;espace disponible.</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Fenêtres en cascade</translation>
    </message>
    <message>
        <source>Arrange all open windows in a stack.</source>
        <translation>Empiler toutes les fenêtres ouvertes.</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Fermer toutes les fenêtres</translation>
    </message>
    <message>
        <source>Closes all open files (prompts to save if necessary.</source>
        <translation>Ferme tous les fichiers ouverts (propose d&apos;enregistrer si nécessaire).</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Check Kelvra and Plindrake updates</source>
        <translation>Rechercher des mises à jour de Kelvra et Plindrake</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Afficher la fenêtre À propos de l&apos;application</translation>
    </message>
    <message>
        <source>Manuals and other Documents</source>
        <translation>Manuels et autres documents</translation>
    </message>
    <message>
        <source>Open the Kelvra document page in a web browser</source>
        <translation>Ouvrir la page de documentation de Kelvra dans un navigateur web</translation>
    </message>
    <message>
        <source>Release notes...</source>
        <translation>Notes de version...</translation>
    </message>
    <message>
        <source>Show release notes</source>
        <translation>Afficher les notes de version</translation>
    </message>
    <message>
        <source>Contributors...</source>
        <translation>Contributeurs...</translation>
    </message>
    <message>
        <source>A tribute to those who have contributed to Kelvra and Plindrake</source>
        <translation>Un hommage à ceux qui ont contribué à Kelvra et Plindrake</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>List of recently used files</source>
        <translation>Liste des fichiers utilisés récemment</translation>
    </message>
    <message>
        <source>Radio Profiles</source>
        <translation>Profils radio</translation>
    </message>
    <message>
        <source>Create or Select Radio Profiles</source>
        <translation>Créer ou choisir des profils radio</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2</source>
        <translation>Kelvra Plindrake %1 - Radio : %2</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. Ouvrez cette adresse dans votre navigateur :</translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Copy 3 Models&quot; or &quot;Cut 1 Model&quot; or &quot;Delete 3 Models&quot; action).</comment>
        <extracomment>Model actions of the selection, e.g. &quot;Copy 2 Model(s)&quot;, &quot;Cut 1 Model(s)&quot;, &quot;Delete 3 Model(s)&quot;</extracomment>
        <translation>
            <numerusform>%n modèle</numerusform>
            <numerusform>%n modèles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Paste 3 Models&quot; or &quot;Insert 1 Model.&quot;</comment>
        <translation>
            <numerusform>%n modèle</numerusform>
            <numerusform>%n modèles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Category(ies)</source>
        <comment>As in &quot;Delete 3 Categories&quot; or &quot;Delete 1 Category.&quot;</comment>
        <translation>
            <numerusform>%n catégorie</numerusform>
            <numerusform>%n catégories</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Renommer la catégorie</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Show Category Actions Toolbar</source>
        <translation>Afficher la barre d&apos;outils des catégories</translation>
    </message>
    <message>
        <source>Show Radio Actions Toolbar</source>
        <translation>Afficher la barre d&apos;outils de la radio</translation>
    </message>
    <message>
        <source>Show Model Actions Toolbar</source>
        <translation>Afficher la barre d&apos;outils des modèles</translation>
    </message>
    <message>
        <source>free bytes</source>
        <translation>octets libres</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cannot save %1: its models and settings belong to another radio type (%2) and were not converted. Select a radio profile of that type to save them.</source>
        <translation>Impossible d&apos;enregistrer %1 : ses modèles et paramètres appartiennent à un autre type de radio (%2) et n&apos;ont pas été convertis. Choisissez un profil radio de ce type pour les enregistrer.</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>%1 has been modified.
Do you want to save your changes?</source>
        <translation>%1 a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected radio type (%1) is not compatible with file %3 (from %2), models and settings need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Le type de radio choisi (%1) n&apos;est pas compatible avec le fichier %3 (de %2), les modèles et paramètres doivent être convertis.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do you wish to continue with the conversion?</source>
        <translation>Voulez-vous poursuivre la conversion ?</translation>
    </message>
    <message>
        <source>Choose &lt;i&gt;Apply&lt;/i&gt; to convert the file, or &lt;i&gt;Close&lt;/i&gt; to close it without conversion.</source>
        <translation>Choisissez &lt;i&gt;Appliquer&lt;/i&gt; pour convertir le fichier, ou &lt;i&gt;Fermer&lt;/i&gt; pour le fermer sans conversion.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The conversion generated some important messages, please review them below.&lt;/b&gt;</source>
        <translation>&lt;b&gt;La conversion a produit des messages importants, veuillez les lire ci-dessous.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Plindrake :: Conversion Result for %1</source>
        <translation>Plindrake :: Résultat de la conversion de %1</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>Carte SD de la radio Horus introuvable !</translation>
    </message>
    <message>
        <source>Models and Settings written</source>
        <translation>Modèles et paramètres écrits</translation>
    </message>
    <message>
        <source>Cannot write temporary file!</source>
        <translation>Impossible d&apos;écrire le fichier temporaire !</translation>
    </message>
    <message>
        <source>Open backup Models and Settings file</source>
        <translation>Ouvrir une sauvegarde de modèles et paramètres</translation>
    </message>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Fichier %1 introuvable !</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Erreur à l&apos;ouverture du fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Error reading file %1:
%2.</source>
        <translation>Erreur de lecture du fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Category index out of range.</source>
        <translation>Index de catégorie hors limites.</translation>
    </message>
    <message>
        <source>Cannot delete the last category.</source>
        <translation>Impossible de supprimer la dernière catégorie.</translation>
    </message>
    <message>
        <source>This category is not empty!</source>
        <translation>Cette catégorie n&apos;est pas vide !</translation>
    </message>
    <message>
        <source>Cannot insert model, last model in list would be deleted.</source>
        <translation>Impossible d&apos;insérer le modèle, le dernier modèle de la liste serait supprimé.</translation>
    </message>
    <message>
        <source>Cannot add model, could not find an available model slot.</source>
        <translation>Impossible d&apos;ajouter le modèle, aucun emplacement de modèle libre.</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Cannot duplicate model, could not find an available model slot.</source>
        <translation>Impossible de dupliquer le modèle, aucun emplacement de modèle libre.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected model(s)?</source>
        <translation>
            <numerusform>Supprimer %n modèle sélectionné ?</numerusform>
            <numerusform>Supprimer les %n modèles sélectionnés ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected category(ies)?</source>
        <translation>
            <numerusform>Supprimer %n catégorie sélectionnée ?</numerusform>
            <numerusform>Supprimer les %n catégories sélectionnées ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot paste model, out of available model slots.</source>
        <translation>Impossible de coller le modèle, plus d&apos;emplacement de modèle libre.</translation>
    </message>
    <message>
        <source>You are replacing an existing model, are you sure?</source>
        <translation>Vous remplacez un modèle existant, êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Do you want to overwrite radio general settings?</source>
        <translation>Voulez-vous écraser les paramètres généraux de la radio ?</translation>
    </message>
    <message>
        <source>Editing model %1: </source>
        <translation>Modification du modèle %1 : </translation>
    </message>
    <message>
        <source>No model %1 in this file.</source>
        <translation>Aucun modèle %1 dans ce fichier.</translation>
    </message>
    <message>
        <source>Printing is not available in this build.</source>
        <translation>L&apos;impression n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>%1 holds no model backup for this radio.</source>
        <translation>%1 ne contient aucune sauvegarde de modèle pour cette radio.</translation>
    </message>
    <message>
        <source>Cannot load %1:</source>
        <translation>Impossible de charger %1 :</translation>
    </message>
    <message>
        <source>%1 holds models that were left out when it was loaded: %2.
Saving over it removes them from the file. Save anyway?</source>
        <translation>%1 contient des modèles écartés lors du chargement : %2.
L&apos;enregistrer par-dessus les supprime du fichier. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>Alt+Shift+E</source>
        <translation>Alt+Shift+E</translation>
    </message>
    <message>
        <source>Edit Radio Settings</source>
        <translation>Modifier les paramètres radio</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Copy Radio Settings</source>
        <translation>Copier les paramètres radio</translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>Paste Radio Settings</source>
        <translation>Coller les paramètres radio</translation>
    </message>
    <message>
        <source>Alt+Shift+S</source>
        <translation>Alt+Shift+S</translation>
    </message>
    <message>
        <source>Simulate Radio</source>
        <translation>Simuler la radio</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Ajouter une catégorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Model Wizard</source>
        <translation>Assistant de modèle</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Print Model</source>
        <translation>Imprimer le modèle</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Simulate Model</source>
        <translation>Simuler le modèle</translation>
    </message>
    <message>
        <source>Duplicate Model</source>
        <translation>Dupliquer le modèle</translation>
    </message>
    <message>
        <source>Move to Category</source>
        <translation>Déplacer vers la catégorie</translation>
    </message>
    <message>
        <source>These values cannot be stored for this radio:</source>
        <translation>Ces valeurs ne peuvent pas être enregistrées pour cette radio :</translation>
    </message>
    <message>
        <source>%1 was saved with these values changed:</source>
        <translation>%1 a été enregistré avec ces valeurs modifiées :</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Liste des modèles</translation>
    </message>
    <message>
        <source>does not fit the models of this radio and was left out</source>
        <translation>ne tient pas parmi les modèles de cette radio et a été écarté</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected firmware (%1) stores the models of file %2 in another layout than the firmware options they were made with, models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Le firmware choisi (%1) enregistre les modèles du fichier %2 dans une autre structure que les options du firmware avec lesquelles ils ont été créés, les modèles doivent être convertis.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not kept: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Éléments non conservés : %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Added with default values: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Éléments ajoutés avec leurs valeurs par défaut : %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made for another radio type (%1); currently selected radio type (%2) needs them converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Les modèles du presse-papiers ont été créés pour un autre type de radio (%1) ; le type de radio choisi (%2) exige leur conversion.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made with firmware options that store them in another layout than currently selected firmware (%1), models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Les modèles du presse-papiers ont été créés avec des options du firmware qui les enregistrent dans une autre structure que le firmware choisi (%1), les modèles doivent être convertis.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save anyway? Each of them is then written as the radio&apos;s encoding gives it: a switch without a code is written OFF, a function without a code is written disabled, a mix or input line whose source has no code is kept with the source MAX and switch OFF.</source>
        <translation>Enregistrer quand même ? Chacune de ces valeurs est alors écrite selon le codage de la radio : un inter sans code est écrit OFF, une fonction sans code est écrite désactivée, une ligne de mixage ou d&apos;entrée dont la source n&apos;a pas de code est conservée avec la source MAX et l&apos;inter OFF.</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>The source for the mixer</source>
        <translation>La source du mixage</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Inclure le trim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Include DR/Expo</source>
        <translation>Inclure DR/Expo</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Phases de vol</translation>
    </message>
    <message>
        <source>Click to access popup menu</source>
        <translation>Cliquer pour ouvrir le menu contextuel</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Inter</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>1 Beep</source>
        <translation>1 bip</translation>
    </message>
    <message>
        <source>2 Beep</source>
        <translation>2 bips</translation>
    </message>
    <message>
        <source>3 Beep</source>
        <translation>3 bips</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation>Multiplex</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <source>MULTIPLY</source>
        <translation>MULTIPLIER</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>REMPLACER</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>The curve used by the mix</source>
        <translation>La courbe utilisée par le mixage</translation>
    </message>
    <message>
        <source>Switch used by the mix.
If blank, the mix is considered to be &quot;ON&quot; all the time.</source>
        <translation>L&apos;inter utilisé par le mixage.
S&apos;il est vide, le mixage est considéré comme &quot;ON&quot; en permanence.</translation>
    </message>
    <message>
        <source>Mixer warning.
Setting this value will cause a beep to be emmitted when this value is active.</source>
        <translation>Avertissement du mixage.
Si cette valeur est définie, un bip est émis lorsque le mixage est actif.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplexer&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How the value of this mix joins the mixes above it on the same channel:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADD&lt;/b&gt;: the value is added to the previous mixes of the channel.&lt;br&gt;&lt;b&gt;MULTIPLY&lt;/b&gt;: the previous mixes of the channel are multiplied by the value.&lt;br&gt;&lt;b&gt;REPLACE&lt;/b&gt;: the value replaces the previous values of the channel.&lt;/p&gt;&lt;p&gt;While the switch of the mix is off, its value is ignored.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplex&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Comment la valeur de ce mixage se combine aux mixages placés au-dessus sur la même voie :&lt;/p&gt;&lt;p&gt;&lt;b&gt;AJOUTER&lt;/b&gt; : la valeur est ajoutée aux mixages précédents de la voie.&lt;br&gt;&lt;b&gt;MULTIPLIER&lt;/b&gt; : les mixages précédents de la voie sont multipliés par la valeur.&lt;br&gt;&lt;b&gt;REMPLACER&lt;/b&gt; : la valeur remplace les valeurs précédentes de la voie.&lt;/p&gt;&lt;p&gt;Tant que l&apos;inter du mixage est désactivé, sa valeur est ignorée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Delay ans Slow&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;These values control the speed and delay of the output of the mix.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Slow is not zero then the speed of the mix will be set by the value specified -&amp;gt; the value states the number of seconds it takes to transit from -100 to 100.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Délai et Lent&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Ces valeurs règlent la vitesse et le délai de la sortie du mixage.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Si Délai n&apos;est pas nul, l&apos;action du mixage est retardée du nombre de secondes indiqué.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Si Lent n&apos;est pas nul, la vitesse du mixage est fixée par la valeur indiquée -&amp;gt; la valeur donne le nombre de secondes nécessaires pour passer de -100 à 100.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MixersListWidget</name>
    <message>
        <source>Increase font size</source>
        <translation>Agrandir la police</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>Réduire la police</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Taille de police par défaut</translation>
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
        <translation>Effacer les mixages</translation>
    </message>
    <message>
        <source>Not enough available mixers!</source>
        <translation>Pas assez de mixages disponibles !</translation>
    </message>
    <message>
        <source>Delete Selected Mixes?</source>
        <translation>Supprimer les mixages sélectionnés ?</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Toggle highlight</source>
        <translation>&amp;Basculer la surbrillance</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Clear Mixes?</source>
        <translation>Effacer les mixages ?</translation>
    </message>
    <message>
        <source>Really clear all the mixes?</source>
        <translation>Voulez-vous vraiment effacer tous les mixages ?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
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
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
</context>
<context>
    <name>ModelData</name>
    <message>
        <source>Model: </source>
        <translation>Modèle : </translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Source des gaz</translation>
    </message>
</context>
<context>
    <name>ModelEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simuler</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Heli</source>
        <translation>Hélico</translation>
    </message>
    <message>
        <source>Flight Modes</source>
        <translation>Phases de vol</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Mixages</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Inters logiques</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Fonctions spéciales</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémesure</translation>
    </message>
</context>
<context>
    <name>ModelPrinter</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Limites étendues</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Afficher la check-list</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Fonctions globales</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Étendu</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiel</translation>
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
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grossier</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Au changement</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Trim idle only</source>
        <translation>Trim au ralenti seulement</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Dérive</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Ailerons</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Minute call</source>
        <translation>Annonce des minutes</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistant</translation>
    </message>
    <message>
        <source>Tmr</source>
        <translation>Tmr</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencieux</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Bips</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibreur</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Manual reset</source>
        <translation>RAZ manuelle</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Voies</translation>
    </message>
    <message>
        <source>Frame length</source>
        <translation>Longueur de trame</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>Délai PPM</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarité</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>Radio protocol</source>
        <translation>Protocole radio</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Valeur d&apos;option</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>Puissance d&apos;émission RF</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémesure</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Maître/Jack</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Élève/Jack</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Maître/Module SBUS</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Maître/Module CPPM</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Maître/SBUS dans le compartiment batterie</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Mode failsafe</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Pas d&apos;impulsions</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>No pulses</source>
        <translation>Pas d&apos;impulsions</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Poids</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Inter</translation>
    </message>
    <message>
        <source>NoTrim</source>
        <translation>SansTrim</translation>
    </message>
    <message>
        <source>Offset(%1)</source>
        <translation>Décalage(%1)</translation>
    </message>
    <message>
        <source>MULT!</source>
        <translation>MULT!</translation>
    </message>
    <message>
        <source>No DR/Expo</source>
        <translation>Sans DR/Expo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Disabled in all flight modes</source>
        <translation>Désactivé dans toutes les phases de vol</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Phases de vol</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Phase de vol</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source> missing</source>
        <translation> manquant</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Bistable</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>instantané</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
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
        <translation>FrSky D (câble)</translation>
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
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Calculé</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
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
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Totalise</source>
        <translation>Totaliser</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Le plus bas</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Élément %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Le plus haut</translation>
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
        <translation>Formule</translation>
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
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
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
        <translation>Unité</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Préc.</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Pales</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>A/Offset</source>
        <translation>Décal. auto</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Persist.</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Multi.</source>
        <translation>Multi.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPage</name>
    <message>
        <source>Model Name:</source>
        <translation>Nom du modèle :</translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation>Type de modèle :</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Multi Radio Protocol</source>
        <translation>Protocole Multi</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>WARNING: Requires non-certified R9M firmware!</source>
        <translation>ATTENTION : nécessite un firmware R9M non certifié !</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>No Pulses</source>
        <translation>Pas d&apos;impulsions</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Mode failsafe</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Maître/Jack</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Élève/Jack</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Maître/Module SBUS</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Maître/Module CPPM</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Maître/SBUS dans le compartiment batterie</translation>
    </message>
    <message>
        <source>Trainer Mode</source>
        <translation>Mode écolage</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Receiver No.</source>
        <translation>N° de récepteur</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négative</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarité</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>Puissance d&apos;émission RF</translation>
    </message>
    <message>
        <source>WARNING: changing RF Output Power needs RE-BIND</source>
        <translation>ATTENTION : changer la puissance RF nécessite un nouvel appairage</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Voies</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>Délai PPM</translation>
    </message>
    <message>
        <source>PPM Frame Length</source>
        <translation>Longueur de trame PPM</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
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
        <translation>Valeur d&apos;option</translation>
    </message>
    <message>
        <source>Open Drain</source>
        <translation>Drain ouvert</translation>
    </message>
    <message>
        <source>Push Pull</source>
        <translation>Push-pull</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Type de sortie</translation>
    </message>
    <message>
        <source>Bind on startup</source>
        <translation>Appairer au démarrage</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Faible puissance</translation>
    </message>
    <message>
        <source>Failsafe Positions</source>
        <translation>Positions failsafe</translation>
    </message>
    <message>
        <source>Show values in:</source>
        <translation>Afficher les valeurs en :</translation>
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
        <translation>200mW - 16CH (sans télémesure)</translation>
    </message>
    <message>
        <source>500mW - 16CH (no telemetry)</source>
        <translation>500mW - 16CH (sans télémesure)</translation>
    </message>
    <message>
        <source>100mW - 16CH (no telemetry)</source>
        <translation>100mW - 16CH (sans télémesure)</translation>
    </message>
    <message>
        <source>RFM</source>
        <translation>RFM</translation>
    </message>
    <message>
        <source>is not available, module turned off</source>
        <translation>n&apos;est pas disponible, module éteint</translation>
    </message>
    <message>
        <source>Trainer Port</source>
        <translation>Port écolage</translation>
    </message>
    <message>
        <source>Radio System</source>
        <translation>Système radio</translation>
    </message>
    <message>
        <source>Internal Radio System</source>
        <translation>Système radio interne</translation>
    </message>
    <message>
        <source>External Radio Module</source>
        <translation>Module radio externe</translation>
    </message>
    <message>
        <source>Extra Radio System</source>
        <translation>Système radio supplémentaire</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négative</translation>
    </message>
    <message>
        <source>has no module slot on the target radio, module turned off</source>
        <translation>n&apos;a pas d&apos;emplacement de module sur la radio cible, module éteint</translation>
    </message>
    <message>
        <source>is not available on the target radio, module turned off</source>
        <translation>n&apos;est pas disponible sur la radio cible, module éteint</translation>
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
        <translation>Externe</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Pas d&apos;impulsions</translation>
    </message>
    <message>
        <source>%1 (not available on this radio)</source>
        <translation>%1 (non disponible sur cette radio)</translation>
    </message>
    <message>
        <source>CH%1-%2 reach beyond the radio&apos;s %3 outputs</source>
        <translation>CH%1-%2 dépassent les %3 sorties de la radio</translation>
    </message>
</context>
<context>
    <name>MultiModelPrinter</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>EEprom Size</source>
        <translation>Taille de l&apos;EEPROM</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Image du modèle</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Trims</source>
        <translation>Trims</translation>
    </message>
    <message>
        <source>Center Beep</source>
        <translation>Bip au centre</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Alertes inters</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Alertes potentiomètres</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Chronos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Inter</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Min.call</source>
        <translation>Annonce min.</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Persist.</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Trainer port</source>
        <translation>Port écolage</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Cyclique long.</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Cyclique lat.</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Phases de vol</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Phase de vol</translation>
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
        <translation>Variables globales</translation>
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
        <translation>Unité</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Préc.</translation>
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
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>Mixages</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>PPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Voie</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Subtrim</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Variables globales</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Inters logiques</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Fonctions spéciales</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>SF%1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>Télémesure</translation>
    </message>
    <message>
        <source>Analogs</source>
        <translation>Analogiques</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>RSSI Alarms</source>
        <translation>Alarmes RSSI</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Telemetry audio</source>
        <translation>Audio de télémesure</translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation>Altimétrie</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Source du vario</translation>
    </message>
    <message>
        <source>Vario limits &gt;</source>
        <translation>Limites du vario &gt;</translation>
    </message>
    <message>
        <source>Sink max</source>
        <translation>Descente max</translation>
    </message>
    <message>
        <source>Sink min</source>
        <translation>Descente min</translation>
    </message>
    <message>
        <source>Climb min</source>
        <translation>Montée min</translation>
    </message>
    <message>
        <source>Climb max</source>
        <translation>Montée max</translation>
    </message>
    <message>
        <source>Center silent</source>
        <translation>Silence au centre</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Barre supérieure</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Source de tension</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Source d&apos;altitude</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Serial protocol</source>
        <translation>Protocole série</translation>
    </message>
    <message>
        <source>FAS offset</source>
        <translation>Décalage FAS</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>Compteur mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>mAh persistants</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Source de courant</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Pales</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Telemetry Sensors</source>
        <translation>Capteurs de télémesure</translation>
    </message>
    <message>
        <source>Telemetry Screens</source>
        <translation>Écrans de télémesure</translation>
    </message>
</context>
<context>
    <name>Multiprotocols</name>
    <message>
        <source>Custom - proto %1)</source>
        <translation>Personnalisé - proto %1)</translation>
    </message>
</context>
<context>
    <name>MultirotorPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Voie des gaz :</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Voie de lacet :</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Voie de tangage :</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Voie de roulis :</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Throttle Cut</source>
        <translation>Coupure des gaz</translation>
    </message>
    <message>
        <source>Throttle Timer</source>
        <translation>Chrono des gaz</translation>
    </message>
    <message>
        <source>Flight Timer</source>
        <translation>Chrono de vol</translation>
    </message>
</context>
<context>
    <name>Plindrake</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;After saving your settings, we recommend you download the latest firmware for your radio by using the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Bienvenue dans Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Pour commencer, configurez le premier profil radio en choisissant votre type de radio, la langue des menus et les options de compilation.&lt;/p&gt;&lt;p&gt;Vous pouvez aussi en profiter pour passer en revue les autres options de la fenêtre des paramètres affichée.&lt;/p&gt;&lt;p&gt;Après avoir enregistré vos paramètres, nous vous conseillons de télécharger le dernier firmware de votre radio avec l&apos;option de menu &lt;i&gt;Fichier -&amp;gt; Télécharger&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Consultez %2 pour les dernières nouvelles, mises à jour et la documentation. Merci d&apos;avoir choisi Kelvra !&lt;/p&gt;- L&apos;équipe Kelvra.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Thank you for upgrading to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is a major upgrade that adds and modifies a lot of things, so please make sure that you read release notes carefully  to learn about the changes, and thoroughly check each of your models for proper function.&lt;/p&gt;&lt;p&gt;Please visit %2 for release notes and other documentation.&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Merci d&apos;être passé à Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Cette mise à niveau majeure ajoute et modifie beaucoup de choses ; lisez attentivement les notes de version pour connaître les changements, et vérifiez soigneusement le bon fonctionnement de chacun de vos modèles.&lt;/p&gt;&lt;p&gt;Consultez %2 pour les notes de version et le reste de la documentation.&lt;/p&gt;- L&apos;équipe Kelvra.</translation>
    </message>
    <message>
        <source>Some text will not be translated until the next time you start Plindrake. Please note that some translations may not be complete.</source>
        <translation>Certains textes ne seront traduits qu&apos;au prochain démarrage de Plindrake. Notez que certaines traductions peuvent être incomplètes.</translation>
    </message>
    <message>
        <source>The new theme will be loaded the next time you start Plindrake.</source>
        <translation>Le nouveau thème sera chargé au prochain démarrage de Plindrake.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>Radio and Models settings</source>
        <translation>Paramètres radio et modèles</translation>
    </message>
    <message>
        <source>We have found existing settings for Plindrake version: %1.
Do you want to import them?</source>
        <translation>Des paramètres existants ont été trouvés pour Plindrake version : %1.
Voulez-vous les importer ?</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Simulator for this firmware is not yet available</source>
        <translation>Le simulateur n&apos;est pas encore disponible pour ce firmware</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Erreur inconnue au démarrage du simulateur.</translation>
    </message>
    <message>
        <source>Simulator Error</source>
        <translation>Erreur du simulateur</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Erreur de chargement des données</translation>
    </message>
    <message>
        <source>Error occurred while starting simulator.</source>
        <translation>Une erreur est survenue au démarrage du simulateur.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;This build of Plindrake has no download server, so it cannot download firmware: the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option works only once a download server is set.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Bienvenue dans Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Pour commencer, configurez le premier profil radio en choisissant votre type de radio, la langue des menus et les options de compilation.&lt;/p&gt;&lt;p&gt;Vous pouvez aussi en profiter pour passer en revue les autres options de la fenêtre des paramètres affichée.&lt;/p&gt;&lt;p&gt;Cette version de Plindrake n&apos;a pas de serveur de téléchargement, elle ne peut donc pas télécharger de firmware : l&apos;option de menu &lt;i&gt;Fichier -&amp;gt; Télécharger&lt;/i&gt; ne fonctionne qu&apos;une fois un serveur de téléchargement défini.&lt;/p&gt;&lt;p&gt;Consultez %2 pour les dernières nouvelles, mises à jour et la documentation. Merci d&apos;avoir choisi Kelvra !&lt;/p&gt;- L&apos;équipe Kelvra.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Imprimer dans un fichier</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Choisir le fichier PDF de sortie</translation>
    </message>
    <message>
        <source>No file name to print to.</source>
        <translation>Aucun nom de fichier où imprimer.</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Fichiers ODF (*.odt);;Fichiers HTML (*.htm *.html);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ProfileExchange</name>
    <message>
        <source>Wrong data in profile, radio calibration was not retrieved</source>
        <translation>Données du profil erronées, l&apos;étalonnage radio n&apos;a pas été récupéré</translation>
    </message>
    <message>
        <source>Wrong data in profile, Switch/pot config not retrieved</source>
        <translation>Données du profil erronées, la config. inters/potentiomètres n&apos;a pas été récupérée</translation>
    </message>
    <message>
        <source>Wrong data in profile, hw related parameters were not retrieved</source>
        <translation>Données du profil erronées, les paramètres matériels n&apos;ont pas été récupérés</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProgressWidget</name>
    <message>
        <source>Show Details</source>
        <translation>Afficher les détails</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Not enough available inputs!</source>
        <translation>Pas assez d&apos;entrées disponibles !</translation>
    </message>
    <message>
        <source>Cannot open joystick.</source>
        <translation>Impossible d&apos;ouvrir le joystick.</translation>
    </message>
    <message>
        <source>Calibration not complete, save anyway?</source>
        <translation>Étalonnage incomplet, enregistrer quand même ?</translation>
    </message>
    <message>
        <source>Cannot open joystick, joystick disabled</source>
        <translation>Impossible d&apos;ouvrir le joystick, joystick désactivé</translation>
    </message>
    <message>
        <source>Invalid image in library %1</source>
        <translation>Image invalide dans la bibliothèque %1</translation>
    </message>
    <message>
        <source>No valid image found in library, check your settings</source>
        <translation>Aucune image valide trouvée dans la bibliothèque, vérifiez vos paramètres</translation>
    </message>
</context>
<context>
    <name>RadioData</name>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>is beyond the %1 models of the target radio and is dropped</source>
        <translation>dépasse les %1 modèles de la radio cible et est abandonné</translation>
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
        <translation>Événement</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Comp.</translation>
    </message>
    <message>
        <source>Sub-Component</source>
        <translation>Sous-composant</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Ancien</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>No radio data to convert.</source>
        <translation>Aucune donnée radio à convertir.</translation>
    </message>
    <message>
        <source>is invalid</source>
        <translation>est invalide</translation>
    </message>
    <message>
        <source>converted to</source>
        <translation>converti en</translation>
    </message>
    <message>
        <source>verify is</source>
        <translation>vérifier :</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Séq.</translation>
    </message>
</context>
<context>
    <name>RadioInterface</name>
    <message>
        <source>The file name %1 cannot be passed to sam-ba.</source>
        <translation>Le nom de fichier %1 ne peut pas être transmis à sam-ba.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>Carte SD de la radio Horus introuvable !</translation>
    </message>
    <message>
        <source>No radio data image found on the radio drive.</source>
        <translation>Aucune image de données radio trouvée sur le lecteur de la radio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;This will reset the fuses of  %1 to the factory settings.&lt;br&gt;Writing fuses can mess up your radio.&lt;br&gt;Do this only if you are sure they are wrong!&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&lt;b&gt;&lt;u&gt;ATTENTION !&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Cela va remettre les fusibles de %1 aux réglages d&apos;usine.&lt;br&gt;Écrire les fusibles peut dérégler votre radio.&lt;br&gt;Ne le faites que si vous êtes sûr qu&apos;ils sont faux !&lt;br&gt;Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>Impossible de remplacer %1 : %2</translation>
    </message>
    <message>
        <source>Could not create a temporary file next to %1: %2</source>
        <translation>Impossible de créer un fichier temporaire à côté de %1 : %2</translation>
    </message>
    <message>
        <source>The firmware could not be read from the radio.</source>
        <translation>Le firmware n&apos;a pas pu être lu depuis la radio.</translation>
    </message>
    <message>
        <source>Models and Settings could not be read from the radio.</source>
        <translation>Les modèles et paramètres n&apos;ont pas pu être lus depuis la radio.</translation>
    </message>
    <message>
        <source>Models and Settings could not be written to the radio.</source>
        <translation>Les modèles et paramètres n&apos;ont pas pu être écrits dans la radio.</translation>
    </message>
</context>
<context>
    <name>RadioKnobWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Valeur (entrée) : &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Double-clic droit pour revenir au centre.</translation>
    </message>
</context>
<context>
    <name>RadioNotFoundDialog</name>
    <message>
        <source>No Radio Found</source>
        <translation>Aucune radio trouvée</translation>
    </message>
    <message>
        <source>No Radio was found!</source>
        <translation>Aucune radio n&apos;a été trouvée !</translation>
    </message>
    <message>
        <source>Make sure that you hold the lower trim buttons towards the center while you turn it on.</source>
        <translation>Maintenez les boutons de trim inférieurs vers le centre pendant que vous l&apos;allumez.</translation>
    </message>
    <message>
        <source>Then connect the USB wire.</source>
        <translation>Puis branchez le câble USB.</translation>
    </message>
    <message>
        <source>Note: if you have a Taranis that has not had the firmware upgraded to 2.0 then this version of Plindrake will not work.</source>
        <translation>Remarque : si le firmware de votre Taranis n&apos;a pas été mis à jour en 2.0, cette version de Plindrake ne fonctionnera pas.</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Vue :</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Inters logiques</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Variables globales</translation>
    </message>
    <message>
        <source>Channel Outputs</source>
        <translation>Sorties des voies</translation>
    </message>
    <message>
        <source>Mix Outputs</source>
        <translation>Sorties des mixages</translation>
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
q
u
e</translation>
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
        <translation>V
o
i
e
s</translation>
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
g
e
s</translation>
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
        <translation>Verrouiller/déverrouiller l&apos;inter momentané.</translation>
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
        <translation>Heure</translation>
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
        <translation>Dist.</translation>
    </message>
    <message>
        <source>GPS Alt</source>
        <translation>GPS Alt</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Éléments</translation>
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
        <translation>Heure GPS</translation>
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
        <translation>RudTrim Left</translation>
    </message>
    <message>
        <source>RudTrim Right</source>
        <translation>RudTrim Right</translation>
    </message>
    <message>
        <source>EleTrim Down</source>
        <translation>EleTrim Down</translation>
    </message>
    <message>
        <source>EleTrim Up</source>
        <translation>EleTrim Up</translation>
    </message>
    <message>
        <source>ThrTrim Down</source>
        <translation>ThrTrim Down</translation>
    </message>
    <message>
        <source>ThrTrim Up</source>
        <translation>ThrTrim Up</translation>
    </message>
    <message>
        <source>AilTrim Left</source>
        <translation>AilTrim Left</translation>
    </message>
    <message>
        <source>AilTrim Right</source>
        <translation>AilTrim Right</translation>
    </message>
    <message>
        <source>Trim 5 Down</source>
        <translation>Trim 5 Down</translation>
    </message>
    <message>
        <source>Trim 5 Up</source>
        <translation>Trim 5 Up</translation>
    </message>
    <message>
        <source>Trim 6 Down</source>
        <translation>Trim 6 Down</translation>
    </message>
    <message>
        <source>Trim 6 Up</source>
        <translation>Trim 6 Up</translation>
    </message>
    <message>
        <source>TrmH Left</source>
        <translation>TrmH Left</translation>
    </message>
    <message>
        <source>TrmH Right</source>
        <translation>TrmH Right</translation>
    </message>
    <message>
        <source>TrmV Down</source>
        <translation>TrmV Down</translation>
    </message>
    <message>
        <source>TrmV Up</source>
        <translation>TrmV Up</translation>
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
        <translation>Un</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémesure</translation>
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
        <translation>Pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesFirmwareDialog</name>
    <message>
        <source>Kelvra Release Notes</source>
        <translation>Notes de version Kelvra</translation>
    </message>
</context>
<context>
    <name>RepeatComboBox</name>
    <message>
        <source>Played once, not during startup</source>
        <translation>Joué une fois, pas au démarrage</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>Sans répétition</translation>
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
        <translation>Impossible d&apos;écrire le rapport dans %1 : le document n&apos;a pas pu être rendu.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1:
%2</source>
        <translation>Impossible d&apos;écrire le rapport dans %1 :
%2</translation>
    </message>
    <message>
        <source>The printer reported an error; the report may not have been printed.</source>
        <translation>L&apos;imprimante a signalé une erreur ; le rapport n&apos;a peut-être pas été imprimé.</translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation>Le rapport a été écrit dans %1.</translation>
    </message>
</context>
<context>
    <name>RudderPage</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>&lt;br&gt;Rudder Channel:</source>
        <translation>&lt;br&gt;Voie de dérive :</translation>
    </message>
</context>
<context>
    <name>SdcardFormat</name>
    <message>
        <source>File %1 is too large: %2 bytes, at most %3 are expected</source>
        <translation>Le fichier %1 est trop grand : %2 octets, au plus %3 sont attendus</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Erreur à l&apos;ouverture du fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>Error opening file %1 in write mode:
%2.</source>
        <translation>Erreur à l&apos;ouverture du fichier %1 en écriture :
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Erreur d&apos;écriture du fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>%1 leads outside the folder %2</source>
        <translation>%1 mène hors du dossier %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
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
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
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
        <translation>Chrono 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Chrono 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Chrono 3</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiel</translation>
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
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grossier</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>On change</source>
        <translation>Au changement</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Image du modèle</translation>
    </message>
    <message>
        <source>Top LCD Timer</source>
        <translation>Chrono en haut de l&apos;écran</translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Source des gaz</translation>
    </message>
    <message>
        <source>Throttle Trim Idle Only</source>
        <translation>Trim des gaz au ralenti seulement</translation>
    </message>
    <message>
        <source>Throttle Warning</source>
        <translation>Alerte gaz</translation>
    </message>
    <message>
        <source>Reverse Throttle</source>
        <translation>Gaz inversés</translation>
    </message>
    <message>
        <source>Reverse throttle operation.
If this is checked the throttle will be reversed.  Idle will be forward, trim will also be reversed and the throttle warning will be reversed as well.

</source>
        <translation>Inverse le fonctionnement des gaz.
Si cette case est cochée, les gaz sont inversés. Le ralenti sera vers l&apos;avant, le trim et l&apos;alerte gaz seront aussi inversés.

</translation>
    </message>
    <message>
        <source>Trim Step</source>
        <translation>Pas du trim</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Limites étendues</translation>
    </message>
    <message>
        <source>Extended Trims</source>
        <translation>Trims étendus</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Afficher la check-list</translation>
    </message>
    <message>
        <source>Edit Checklist...</source>
        <translation>Modifier la check-list...</translation>
    </message>
    <message>
        <source>Trims Display</source>
        <translation>Affichage des trims</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Fonctions globales</translation>
    </message>
    <message>
        <source>Center beep</source>
        <translation>Bip au centre</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Alertes inters</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Alertes potentiomètres</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Timer %1</source>
        <translation>Chrono %1</translation>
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
        <translation>Voie de profondeur :</translation>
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
        <translation>capture</translation>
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
        <translation>AVERTISSEMENT : impossible d&apos;initialiser SDL :
%1</translation>
    </message>
    <message>
        <source>ERROR: No simulator libraries available.</source>
        <translation>ERREUR : aucune bibliothèque de simulateur disponible.</translation>
    </message>
    <message>
        <source>ERROR: Couldn&apos;t start simulator, missing radio/profile/data file/folder.
  Profile ID: [%1]; Radio ID: [%2];
Data File: [%3]</source>
        <translation>ERREUR : impossible de démarrer le simulateur, radio/profil/fichier de données/dossier manquant.
  ID du profil : [%1] ; ID de la radio : [%2] ;
Fichier de données : [%3]</translation>
    </message>
    <message>
        <source>ERROR: Radio profile or simulator firmware not found.
Profile ID: [%1]; Radio ID: [%2]</source>
        <translation>ERREUR : profil radio ou firmware du simulateur introuvable.
ID du profil : [%1] ; ID de la radio : [%2]</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Erreur inconnue au démarrage du simulateur.</translation>
    </message>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Simulateur Kelvra</translation>
    </message>
    <message>
        <source>Available profiles:</source>
        <translation>Profils disponibles :</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID : </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nom : </translation>
    </message>
    <message>
        <source>Available radios:</source>
        <translation>Radios disponibles :</translation>
    </message>
    <message>
        <source>Radio profile ID or Name to use for simulator.</source>
        <translation>ID ou nom du profil radio à utiliser pour le simulateur.</translation>
    </message>
    <message>
        <source>Radio type to simulate (usually defined in profile).</source>
        <translation>Type de radio à simuler (généralement défini dans le profil).</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use. The default is configured in the chosen Radio Profile.</source>
        <translation>Dossier contenant l&apos;image de la carte SD à utiliser. La valeur par défaut est configurée dans le profil radio choisi.</translation>
    </message>
    <message>
        <source>Data source type to use (applicable to Horus only). One of:</source>
        <translation>Type de source de données à utiliser (Horus seulement). Au choix :</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use OR data folder path (for Horus-style radios).
NOTE: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Fichier image des données radio (.bin/.eeprom/.kvr) à utiliser OU chemin du dossier de données (radios de type Horus).
REMARQUE : les données EEPROM existantes incompatibles avec le type de radio choisi peuvent être écrasées !</translation>
    </message>
    <message>
        <source>Error: Profile ID %1 was not found.</source>
        <translation>Erreur : l&apos;ID de profil %1 est introuvable.</translation>
    </message>
    <message>
        <source>Unrecognized startup data source type: %1</source>
        <translation>Type de source de données de démarrage non reconnu : %1</translation>
    </message>
    <message>
        <source>Radio: </source>
        <translation>Radio : </translation>
    </message>
</context>
<context>
    <name>SimulatorMainWindow</name>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Simulateur Kelvra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Radio Window</source>
        <translation>Fenêtre de la radio</translation>
    </message>
    <message>
        <source>Reload...</source>
        <translation>Recharger...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Reload Lua Scripts</source>
        <translation>Recharger les scripts Lua</translation>
    </message>
    <message>
        <source>Reload the Lua environment on the simulated radio.</source>
        <translation>Recharger l&apos;environnement Lua de la radio simulée.</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Reload Radio Data</source>
        <translation>Recharger les données radio</translation>
    </message>
    <message>
        <source>Reload all radio data without restarting the simulator.</source>
        <translation>Recharger toutes les données radio sans redémarrer le simulateur.</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>Correspondance des touches</translation>
    </message>
    <message>
        <source>Show keyboard maping reference.</source>
        <translation>Afficher la référence des touches du clavier.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Joystick Settings</source>
        <translation>Paramètres du joystick</translation>
    </message>
    <message>
        <source>Open joystick configuration settings dialog.</source>
        <translation>Ouvrir la fenêtre de configuration du joystick.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>LCD Screenshot</source>
        <translation>Capture de l&apos;écran LCD</translation>
    </message>
    <message>
        <source>Save a screenshot of the current simulated LCD screen.</source>
        <translation>Enregistrer une capture de l&apos;écran LCD simulé actuel.</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Dock In Main Window</source>
        <translation>Ancrer dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Show the radio in the main window or as a separate &quot;floating&quot; window.</source>
        <translation>Afficher la radio dans la fenêtre principale ou dans une fenêtre séparée « flottante ».</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Show or hide the top menu bar.</source>
        <translation>Afficher ou masquer la barre de menus.</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Constrain Width</source>
        <translation>Largeur fixe</translation>
    </message>
    <message>
        <source>Set radio widget width to be a fixed size.</source>
        <translation>Donner une taille fixe à la largeur de la radio.</translation>
    </message>
    <message>
        <source>Constrain Height</source>
        <translation>Hauteur fixe</translation>
    </message>
    <message>
        <source>Set radio widget height to be a fixed size.</source>
        <translation>Donner une taille fixe à la hauteur de la radio.</translation>
    </message>
    <message>
        <source>ERROR: Failed to create simulator interface, possibly missing or bad library.</source>
        <translation>ERREUR : impossible de créer l&apos;interface du simulateur, bibliothèque peut-être absente ou défectueuse.</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Radio Outputs</source>
        <translation>Sorties de la radio</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation>Simulateur de télémesure</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Trainer Simulator</source>
        <translation>Simulateur d&apos;écolage</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Sortie de débogage</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Simulator Controls:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Commandes du simulateur :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key/Mouse&lt;/th&gt;&lt;th&gt;Action&lt;/th&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of each table row (keyTemplate).</comment>
        <translation>&lt;tr&gt;&lt;th&gt;Touche/Souris&lt;/th&gt;&lt;th&gt;Action&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of help text table header.</comment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Simulator Help</source>
        <translation>Aide du simulateur</translation>
    </message>
</context>
<context>
    <name>SimulatorStartupDialog</name>
    <message>
        <source>Kelvra Simulator - Startup Options</source>
        <translation>Simulateur Kelvra - Options de démarrage</translation>
    </message>
    <message>
        <source>Simulator Startup Options:</source>
        <translation>Options de démarrage du simulateur :</translation>
    </message>
    <message>
        <source>Radio Profile:</source>
        <translation>Profil radio :</translation>
    </message>
    <message>
        <source>Existing radio profiles are shown here.&lt;br /&gt;
Create or edit profiles using the Plindrake application.</source>
        <translation>Les profils radio existants sont affichés ici.&lt;br /&gt;
Créez ou modifiez les profils avec l&apos;application Plindrake.</translation>
    </message>
    <message>
        <source>Radio Type:</source>
        <translation>Type de radio :</translation>
    </message>
    <message>
        <source>Existing radio simulators are shown here.&lt;br /&gt;
The radio type specified in the selected profile is used by default.</source>
        <translation>Les simulateurs de radio existants sont affichés ici.&lt;br /&gt;
Le type de radio indiqué dans le profil choisi est utilisé par défaut.</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>Source des données :</translation>
    </message>
    <message>
        <source>Select which of the data sources (File/Folder/SD Card) you would like to start the simulator with.</source>
        <translation>Choisissez la source de données (fichier/dossier/carte SD) avec laquelle démarrer le simulateur.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>SD Path</source>
        <translation>Chemin SD</translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation>Fichier de données :</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use. A new file with a default image will be created if necessary.&lt;br /&gt;
&lt;b&gt;NOTE&lt;/b&gt;: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Fichier image des données radio (.bin/.eeprom/.kvr) à utiliser. Un nouveau fichier avec une image par défaut sera créé si nécessaire.&lt;br /&gt;
&lt;b&gt;REMARQUE&lt;/b&gt; : les données EEPROM existantes incompatibles avec le type de radio choisi peuvent être écrasées !</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select data file...</source>
        <translation>Choisir le fichier de données...</translation>
    </message>
    <message>
        <source>Data Folder:</source>
        <translation>Dossier de données :</translation>
    </message>
    <message>
        <source>Directory containing RADIO and MODELS folders to use.&lt;br /&gt;
New folder(s) with default radio/model will be created here if necessary.</source>
        <translation>Répertoire contenant les dossiers RADIO et MODELS à utiliser.&lt;br /&gt;
De nouveaux dossiers avec une radio/un modèle par défaut y seront créés si nécessaire.</translation>
    </message>
    <message>
        <source>Select data folder...</source>
        <translation>Choisir le dossier de données...</translation>
    </message>
    <message>
        <source>SD Image Path:</source>
        <translation>Chemin de l&apos;image SD :</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use.&lt;br/&gt;
The default is configured in the chosen Radio Profile.</source>
        <translation>Répertoire contenant l&apos;image de carte SD à utiliser.&lt;br/&gt;
La valeur par défaut est configurée dans le profil radio choisi.</translation>
    </message>
    <message>
        <source>Select SD card image folder...</source>
        <translation>Choisir le dossier de l&apos;image de carte SD...</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Select a data file</source>
        <translation>Choisir un fichier de données</translation>
    </message>
    <message>
        <source>Select Data Directory</source>
        <translation>Choisir le répertoire de données</translation>
    </message>
    <message>
        <source>Select SD Card Image Folder</source>
        <translation>Choisir le dossier de l&apos;image de carte SD</translation>
    </message>
</context>
<context>
    <name>SimulatorWidget</name>
    <message>
        <source>Plindrake Simulator</source>
        <translation>Simulateur Plindrake</translation>
    </message>
    <message>
        <source>Radio Simulator (%1)</source>
        <translation>Simulateur de radio (%1)</translation>
    </message>
    <message>
        <source>Simulator Startup Error</source>
        <translation>Erreur de démarrage du simulateur</translation>
    </message>
    <message>
        <source>Invalid startup data provided. Plese specify a proper file/path.</source>
        <translation>Données de démarrage invalides. Veuillez indiquer un fichier/chemin correct.</translation>
    </message>
    <message>
        <source>Could not determine startup data source.</source>
        <translation>Impossible de déterminer la source des données de démarrage.</translation>
    </message>
    <message>
        <source>Could not load data, possibly wrong format.</source>
        <translation>Impossible de charger les données, format peut-être incorrect.</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Erreur de chargement des données</translation>
    </message>
    <message>
        <source>Error saving data: could not get data from simulator interface.</source>
        <translation>Erreur d&apos;enregistrement des données : impossible d&apos;obtenir les données de l&apos;interface du simulateur.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while attempting to save radio data to file &apos;%1&apos;.</source>
        <translation>Une erreur inattendue est survenue en enregistrant les données radio dans le fichier &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data Save Error</source>
        <translation>Erreur d&apos;enregistrement des données</translation>
    </message>
    <message>
        <source> - Flight Mode %1 (#%2)</source>
        <translation> - Phase de vol %1 (#%2)</translation>
    </message>
    <message>
        <source>Radio firmware error: %1</source>
        <translation>Erreur du firmware de la radio : %1</translation>
    </message>
</context>
<context>
    <name>SliderWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Valeur (entrée) : &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Double-clic droit pour revenir au centre.</translation>
    </message>
</context>
<context>
    <name>SplashLibraryDialog</name>
    <message>
        <source>Splash Library - page %1 of %2</source>
        <translation>Bibliothèque d&apos;écrans d&apos;accueil - page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>StandardPage</name>
    <message>
        <source>Channel %1</source>
        <translation>Voie %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Unable to find file %1!</source>
        <translation>Fichier %1 introuvable !</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a radio-data file of any known format</source>
        <translation>%1 n&apos;est un fichier de données radio d&apos;aucun format connu</translation>
    </message>
    <message>
        <source>Cannot load %1:
%2</source>
        <translation>Impossible de charger %1 :
%2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the name has no known suffix (.bin, .hex, .kvr) and is no folder</source>
        <translation>Impossible d&apos;écrire %1 : le nom n&apos;a pas de suffixe connu (.bin, .hex, .kvr) et n&apos;est pas un dossier</translation>
    </message>
</context>
<context>
    <name>StoredValueMark</name>
    <message>
        <source>Stored outside the range %1 to %2: kept until edited</source>
        <translation>Enregistré hors de la plage %1 à %2 : conservé jusqu&apos;à modification</translation>
    </message>
</context>
<context>
    <name>StyleEditDialog</name>
    <message>
        <source>Style Sheet Editor</source>
        <translation>Éditeur de feuille de style</translation>
    </message>
    <message>
        <source>This feature does not validate your changes and assumes you are familiar with CSS syntax for QT.</source>
        <translation>Cette fonction ne valide pas vos modifications et suppose que vous connaissez la syntaxe CSS de Qt.</translation>
    </message>
    <message>
        <source>&amp;Reset to default</source>
        <translation>&amp;Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cannot retrieve style %1
Error: %2</source>
        <translation>Impossible de récupérer le style %1
Erreur : %2</translation>
    </message>
    <message>
        <source>Cannot retrieve default style %1
Error: %2</source>
        <translation>Impossible de récupérer le style par défaut %1
Erreur : %2</translation>
    </message>
    <message>
        <source>Cannot update custom style %1
Error: %2</source>
        <translation>Impossible de mettre à jour le style personnalisé %1
Erreur : %2</translation>
    </message>
</context>
<context>
    <name>Stylesheet</name>
    <message>
        <source>Style sheet data read from &apos;%1&apos;</source>
        <translation>Feuille de style lue depuis &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Style sheet data unable to be read from &apos;%1&apos;</source>
        <translation>Impossible de lire la feuille de style depuis &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot create folder &apos;%1&apos;</source>
        <translation>Impossible de créer le dossier &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open file for writing &apos;%1&apos;: Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture &apos;%1&apos; : Erreur : %2</translation>
    </message>
    <message>
        <source>Style sheet written to &apos;%1&apos;</source>
        <translation>Feuille de style écrite dans &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot write to file &apos;%1&apos;: Error: %2</source>
        <translation>Impossible d&apos;écrire dans le fichier &apos;%1&apos; : Erreur : %2</translation>
    </message>
    <message>
        <source>Cannot flush buffer for file &apos;%1&apos;: Error: %2</source>
        <translation>Impossible de vider le tampon du fichier &apos;%1&apos; : Erreur : %2</translation>
    </message>
    <message>
        <source>Custom style sheet deleted: &apos;%1&apos;</source>
        <translation>Feuille de style personnalisée supprimée : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unable to delete custom style sheet: &apos;%1&apos;</source>
        <translation>Impossible de supprimer la feuille de style personnalisée : &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SyncProcess</name>
    <message>
        <source>New: &lt;b&gt;%1&lt;/b&gt;; Updated: &lt;b&gt;%2&lt;/b&gt;; Skipped: &lt;b&gt;%3&lt;/b&gt;; Errors: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</source>
        <translation>Nouveaux : &lt;b&gt;%1&lt;/b&gt; ; mis à jour : &lt;b&gt;%2&lt;/b&gt; ; ignorés : &lt;b&gt;%3&lt;/b&gt; ; erreurs : &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt; ;</translation>
    </message>
    <message>
        <source>[TEST RUN] </source>
        <translation>[ESSAI] </translation>
    </message>
    <message>
        <source>Gathering file information...</source>
        <translation>Collecte des informations sur les fichiers...</translation>
    </message>
    <message>
        <source>Synchronization failed, nothing found to copy.</source>
        <translation>Échec de la synchronisation, rien à copier.</translation>
    </message>
    <message>
        <source>Synchronization failed: the folders %1 and %2 lie one inside the other.</source>
        <translation>Échec de la synchronisation : les dossiers %1 et %2 sont l&apos;un dans l&apos;autre.</translation>
    </message>
    <message>
        <source>Synchronization finished. </source>
        <translation>Synchronisation terminée. </translation>
    </message>
    <message>
        <source>Synchronizing %1 -&amp;gt; %2: %3</source>
        <translation>Synchronisation %1 -&amp;gt; %2 : %3</translation>
    </message>
    <message>
        <source>Starting synchronization: %1 -&amp;gt; %2&lt;br&gt;</source>
        <translation>Début de la synchronisation : %1 -&amp;gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Too many errors, giving up.&lt;b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Trop d&apos;erreurs, abandon.&lt;b&gt;</translation>
    </message>
    <message>
        <source>Finished synchronizing %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</source>
        <translation>Synchronisation terminée %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</translation>
    </message>
    <message>
        <source>Creating directory: %1</source>
        <translation>Création du répertoire : %1</translation>
    </message>
    <message>
        <source>Could not create directory: %1</source>
        <translation>Impossible de créer le répertoire : %1</translation>
    </message>
    <message>
        <source>Could not read directory &apos;%1&apos;: %2</source>
        <translation>Impossible de lire le répertoire &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Could not open source file &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier source &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Could not open destination file &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de destination &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Replacing destination file: %1</source>
        <translation>Remplacement du fichier de destination : %1</translation>
    </message>
    <message>
        <source>Creating destination file: %1</source>
        <translation>Création du fichier de destination : %1</translation>
    </message>
    <message>
        <source>Copy failed: &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>Échec de la copie : &apos;%1&apos; vers &apos;%2&apos; : %3</translation>
    </message>
    <message>
        <source>Could not delete destination file &apos;%1&apos;: %2</source>
        <translation>Impossible de supprimer le fichier de destination &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads outside %2</source>
        <translation>%1 ignoré : il mène hors de %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads back into a folder already synchronized</source>
        <translation>%1 ignoré : il ramène dans un dossier déjà synchronisé</translation>
    </message>
    <message>
        <source>Synchronization failed: %1 is no longer there. </source>
        <translation>Échec de la synchronisation : %1 n&apos;existe plus. </translation>
    </message>
    <message>
        <source>Synchronization ended with errors. </source>
        <translation>Synchronisation terminée avec des erreurs. </translation>
    </message>
    <message>
        <source>The folder %1 is no longer there: synchronization stopped.</source>
        <translation>Le dossier %1 n&apos;existe plus : synchronisation arrêtée.</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link</source>
        <translation>%1 ignoré : c&apos;est un lien</translation>
    </message>
    <message>
        <source>Synchronization cancelled. </source>
        <translation>Synchronisation annulée. </translation>
    </message>
</context>
<context>
    <name>TailPage</name>
    <message>
        <source>Rudder Channel:</source>
        <translation>Voie de dérive :</translation>
    </message>
    <message>
        <source>Elevator Channel:</source>
        <translation>Voie de profondeur :</translation>
    </message>
    <message>
        <source>Only one channel still available!&lt;br&gt;You probably should configure your model without using the wizard.</source>
        <translation>Une seule voie encore disponible !&lt;br&gt;Vous devriez sans doute configurer votre modèle sans l&apos;assistant.</translation>
    </message>
</context>
<context>
    <name>TailSelectionPage</name>
    <message>
        <source>Tail Type:</source>
        <translation>Type d&apos;empennage :</translation>
    </message>
    <message>
        <source>Elevator and Rudder</source>
        <translation>Profondeur et dérive</translation>
    </message>
    <message>
        <source>Only Elevator</source>
        <translation>Profondeur seule</translation>
    </message>
    <message>
        <source>V-tail</source>
        <translation>Empennage en V</translation>
    </message>
</context>
<context>
    <name>TelemetryAnalog</name>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Volts (V)</source>
        <translation>Volts (V)</translation>
    </message>
    <message>
        <source>Amps (A)</source>
        <translation>Ampères (A)</translation>
    </message>
    <message>
        <source>Speed (m/s or ft/s)</source>
        <translation>Vitesse (m/s ou ft/s)</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Brut (-)</translation>
    </message>
    <message>
        <source>Speed (km/h or miles/h)</source>
        <translation>Vitesse (km/h ou miles/h)</translation>
    </message>
    <message>
        <source>Meters (m or ft)</source>
        <translation>Mètres (m ou ft)</translation>
    </message>
    <message>
        <source>Temp (°)</source>
        <translation>Temp. (°)</translation>
    </message>
    <message>
        <source>Fuel (%)</source>
        <translation>Carburant (%)</translation>
    </message>
    <message>
        <source>mAmps (mA)</source>
        <translation>mAmpères (mA)</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valeur max</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Alarm 1    </source>
        <translation>Alarme 1    </translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Alarme 2</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
</context>
<context>
    <name>TelemetryCustomScreen</name>
    <message>
        <source>Custom Screen Type</source>
        <translation>Type d&apos;écran personnalisé</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Jauge</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barres</translation>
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
        <translation>Écran de télémesure %1</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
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
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <translation>Alarme 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Alarme 2</translation>
    </message>
    <message>
        <source>Disable telemetry audio warnings</source>
        <translation>Désactiver les alertes sonores de télémesure</translation>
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
        <translation>Altimétrie</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Source du vario</translation>
    </message>
    <message>
        <source>Vario limits</source>
        <translation>Limites du vario</translation>
    </message>
    <message>
        <source>Sink Max</source>
        <translation>Descente max</translation>
    </message>
    <message>
        <source>Sink Min</source>
        <translation>Descente min</translation>
    </message>
    <message>
        <source>Climb Min</source>
        <translation>Montée min</translation>
    </message>
    <message>
        <source>Climb Max</source>
        <translation>Montée max</translation>
    </message>
    <message>
        <source>Center Silent</source>
        <translation>Silence au centre</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Barre supérieure</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Source de tension</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Source d&apos;altitude</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Serial Protocol</source>
        <translation>Protocole série</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation>FrSky Sensor Hub</translation>
    </message>
    <message>
        <source>FAS Offset</source>
        <translation>Décalage FAS</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>Compteur mAh</translation>
    </message>
    <message>
        <source> mAh</source>
        <translation> mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>mAh persistants</translation>
    </message>
    <message>
        <source>Volt source</source>
        <translation>Source de tension</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Source de courant</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Pales</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Disable multi sensor handling</source>
        <translation>Désactiver la gestion multi-capteurs</translation>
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
        <translation>FrSky D (câble)</translation>
    </message>
    <message>
        <source>Low Alarm</source>
        <translation>Alarme basse</translation>
    </message>
    <message>
        <source>Critical Alarm</source>
        <translation>Alarme critique</translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation>Winged Shadow How High</translation>
    </message>
    <message>
        <source>Winged Shadow How High (not supported)</source>
        <translation>Winged Shadow How High (non pris en charge)</translation>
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
        <translation>Éléments</translation>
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
        <translation>Le plus bas</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Élément %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Le plus haut</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Calculé</translation>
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
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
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
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Totalize</source>
        <translation>Totaliser</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist.</translation>
    </message>
    <message>
        <source>Cells Sensor :</source>
        <translation>Capteur d&apos;éléments :</translation>
    </message>
    <message>
        <source>GPS Sensor :</source>
        <translation>Capteur GPS :</translation>
    </message>
    <message>
        <source>Alt. Sensor :</source>
        <translation>Capteur d&apos;alt. :</translation>
    </message>
    <message>
        <source>Sensor :</source>
        <translation>Capteur :</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Brut (-)</translation>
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
        <translation>Précision</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Pales</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <source>Auto Offset</source>
        <translation>Décalage auto</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistant</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
</context>
<context>
    <name>TelemetrySimulator</name>
    <message>
        <source>Log File</source>
        <translation>Fichier de log</translation>
    </message>
    <message>
        <source>LOG Files (*.csv)</source>
        <translation>Fichiers LOG (*.csv)</translation>
    </message>
    <message>
        <source>ERROR - invalid file</source>
        <translation>ERREUR - fichier invalide</translation>
    </message>
    <message>
        <source>RxBt</source>
        <translation>RxBt</translation>
    </message>
    <message>
        <source>V / ratio</source>
        <translation>V / rapport</translation>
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
        <translation>Qté carburant</translation>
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
        <translation>Mètres</translation>
    </message>
    <message>
        <source>VFAS</source>
        <translation>VFAS</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>Volts</translation>
    </message>
    <message>
        <source>Curr</source>
        <translation>Curr</translation>
    </message>
    <message>
        <source>Amps</source>
        <translation>Ampères</translation>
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
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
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
(deg. déc.)</translation>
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
        <translation>Simulateur de télémesure</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simuler</translation>
    </message>
    <message>
        <source>When enabled, sends any non-blank values as simulated telemetry data.</source>
        <translation>Si activé, envoie toutes les valeurs non vides comme données de télémesure simulées.</translation>
    </message>
    <message>
        <source>Replay SD Log File</source>
        <translation>Rejouer un fichier de log SD</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>No Log File Currently Loaded</source>
        <translation>Aucun fichier de log chargé</translation>
    </message>
    <message>
        <source>Replay rate</source>
        <translation>Vitesse de relecture</translation>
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
        <translation>N° de ligne 
Horodatage</translation>
    </message>
</context>
<context>
    <name>ThrottlePage</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>&lt;br&gt;Throttle Channel:</source>
        <translation>&lt;br&gt;Voie des gaz :</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Minute Call</source>
        <translation>Annonce des minutes</translation>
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
        <translation>Chrono %1</translation>
    </message>
</context>
<context>
    <name>TimerEdit</name>
    <message>
        <source>Use mouse scroll or UP/DOWN arrow keys to change time in small steps.
CTRL + scroll or PAGE UP/DOWN keys to change time in larger steps.</source>
        <translation>Utilisez la molette de la souris ou les flèches HAUT/BAS pour changer le temps par petits pas.
CTRL + molette ou les touches PAGE HAUT/BAS pour le changer par grands pas.</translation>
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
        <translation>Silencieux</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Bips</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibreur</translation>
    </message>
    <message>
        <source>Not persistent</source>
        <translation>Non persistant</translation>
    </message>
    <message>
        <source>Persistent (flight)</source>
        <translation>Persistant (vol)</translation>
    </message>
    <message>
        <source>Persistent (manual reset)</source>
        <translation>Persistant (RAZ manuelle)</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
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
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>+= (Sum)</source>
        <translation>+= (Somme)</translation>
    </message>
    <message>
        <source>:= (Replace)</source>
        <translation>:= (Remplacer)</translation>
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
        <translation>Simulateur d&apos;écolage</translation>
    </message>
</context>
<context>
    <name>TransferForms</name>
    <message>
        <source>Load...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Write to TX</source>
        <translation>Écrire dans l&apos;émetteur</translation>
    </message>
    <message>
        <source>No backup can be made: no backup folder is set in the settings. Untick the box to write without a backup.</source>
        <translation>Aucune sauvegarde possible : aucun dossier de sauvegarde n&apos;est défini dans les paramètres. Décochez la case pour écrire sans sauvegarde.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 does not exist. Untick the box to write without a backup.</source>
        <translation>Aucune sauvegarde possible : le dossier de sauvegarde %1 n&apos;existe pas. Décochez la case pour écrire sans sauvegarde.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 cannot be written to. Untick the box to write without a backup.</source>
        <translation>Aucune sauvegarde possible : impossible d&apos;écrire dans le dossier de sauvegarde %1. Décochez la case pour écrire sans sauvegarde.</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Modèle %1</translation>
    </message>
</context>
<context>
    <name>UnreadLines</name>
    <message>
        <source>lies behind an unused line, the radio never read it: line removed</source>
        <translation>se trouve après une ligne inutilisée, la radio ne l&apos;a jamais lue : ligne supprimée</translation>
    </message>
</context>
<context>
    <name>VTailPage</name>
    <message>
        <source>First Tail Channel:</source>
        <translation>Voie du premier empennage :</translation>
    </message>
    <message>
        <source>Second Tail Channel:</source>
        <translation>Voie du second empennage :</translation>
    </message>
</context>
<context>
    <name>VariantLayout</name>
    <message>
        <source>global variables of the flight modes</source>
        <translation>variables globales des phases de vol</translation>
    </message>
    <message>
        <source>telemetry (screens, bars, vario, alarms)</source>
        <translation>télémesure (écrans, barres, vario, alarmes)</translation>
    </message>
    <message>
        <source>MAVLink settings</source>
        <translation>paramètres MAVLink</translation>
    </message>
    <message>
        <source>cannot be kept by this firmware&apos;s options and is left out</source>
        <translation>impossible à conserver avec les options de ce firmware : partie écartée</translation>
    </message>
    <message>
        <source>is added with its default values</source>
        <translation>partie ajoutée avec ses valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>VirtualJoystickWidget</name>
    <message>
        <source>Hld X</source>
        <translation>Bloq X</translation>
    </message>
    <message>
        <source>Hold Horizontal stick position.</source>
        <translation>Maintenir la position horizontale du manche.</translation>
    </message>
    <message>
        <source>Hld Y</source>
        <translation>Bloq Y</translation>
    </message>
    <message>
        <source>Hold Vertical stick position.</source>
        <translation>Maintenir la position verticale du manche.</translation>
    </message>
    <message>
        <source>Fix X</source>
        <translation>Fixe X</translation>
    </message>
    <message>
        <source>Prevent Horizontal movement of stick.</source>
        <translation>Empêcher le mouvement horizontal du manche.</translation>
    </message>
    <message>
        <source>Fix Y</source>
        <translation>Fixe Y</translation>
    </message>
    <message>
        <source>Prevent Vertical movement of stick.</source>
        <translation>Empêcher le mouvement vertical du manche.</translation>
    </message>
</context>
<context>
    <name>WingtypeSelectionPage</name>
    <message>
        <source>Standard Wing</source>
        <translation>Aile standard</translation>
    </message>
    <message>
        <source>Flying Wing / Deltawing</source>
        <translation>Aile volante / aile delta</translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Model Wizard</source>
        <translation>Assistant de modèle</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>Type de modèle</translation>
    </message>
    <message>
        <source>Enter model name and model type.</source>
        <translation>Saisissez le nom et le type du modèle.</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Has your model got a motor or an engine?</source>
        <translation>Votre modèle a-t-il un moteur ?</translation>
    </message>
    <message>
        <source>Wing Type</source>
        <translation>Type d&apos;aile</translation>
    </message>
    <message>
        <source>Is your model a flying wing/deltawing or has it a standard wing configuration?</source>
        <translation>Votre modèle est-il une aile volante/aile delta ou a-t-il une aile de configuration standard ?</translation>
    </message>
    <message>
        <source>Ailerons</source>
        <translation>Ailerons</translation>
    </message>
    <message>
        <source>Has your model got ailerons?</source>
        <translation>Votre modèle a-t-il des ailerons ?</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Volets</translation>
    </message>
    <message>
        <source>Has your model got flaps?</source>
        <translation>Votre modèle a-t-il des volets ?</translation>
    </message>
    <message>
        <source>Airbrakes</source>
        <translation>Aérofreins</translation>
    </message>
    <message>
        <source>Has your model got airbrakes?</source>
        <translation>Votre modèle a-t-il des aérofreins ?</translation>
    </message>
    <message>
        <source>Flying-wing / Delta-wing</source>
        <translation>Aile volante / aile delta</translation>
    </message>
    <message>
        <source>Select the elevons channels</source>
        <translation>Choisissez les voies des élevons</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Dérive</translation>
    </message>
    <message>
        <source>Does your model have a rudder?</source>
        <translation>Votre modèle a-t-il une dérive ?</translation>
    </message>
    <message>
        <source>Tail Type</source>
        <translation>Type d&apos;empennage</translation>
    </message>
    <message>
        <source>Select which type of tail your model is equiped with.</source>
        <translation>Choisissez le type d&apos;empennage dont votre modèle est équipé.</translation>
    </message>
    <message>
        <source>Tail</source>
        <translation>Empennage</translation>
    </message>
    <message>
        <source>Select channels for tail control.</source>
        <translation>Choisissez les voies de commande de l&apos;empennage.</translation>
    </message>
    <message>
        <source>V-Tail</source>
        <translation>Empennage en V</translation>
    </message>
    <message>
        <source>Select elevator channel.</source>
        <translation>Choisissez la voie de profondeur.</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Cyclique</translation>
    </message>
    <message>
        <source>Which type of swash control is installed in your helicopter?</source>
        <translation>Quel type de commande de plateau est installé sur votre hélicoptère ?</translation>
    </message>
    <message>
        <source>Tail Gyro</source>
        <translation>Gyroscope d&apos;anticouple</translation>
    </message>
    <message>
        <source>Has your helicopter got an adjustable gyro for the tail?</source>
        <translation>Votre hélicoptère a-t-il un gyroscope réglable pour l&apos;anticouple ?</translation>
    </message>
    <message>
        <source>Rotor Type</source>
        <translation>Type de rotor</translation>
    </message>
    <message>
        <source>Has your helicopter got a flybar?</source>
        <translation>Votre hélicoptère a-t-il une barre de Bell ?</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Select the controls for your helicopter</source>
        <translation>Choisissez les commandes de votre hélicoptère</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multirotor</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor</source>
        <translation>Choisissez les voies de commande de votre multirotor</translation>
    </message>
    <message>
        <source>Model Options</source>
        <translation>Options du modèle</translation>
    </message>
    <message>
        <source>Select additional options</source>
        <translation>Choisissez des options supplémentaires</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Manually check the direction of each control surface and reverse any channels that make controls move in the wrong direction. Remove the propeller/propellers before you try to control your model for the first time.&lt;br&gt;Please note that continuing removes all old model settings!</source>
        <translation>Vérifiez à la main le sens de chaque gouverne et inversez les voies qui font bouger les commandes dans le mauvais sens. Retirez la ou les hélices avant d&apos;essayer de commander votre modèle pour la première fois.&lt;br&gt;Attention, continuer supprime tous les anciens réglages du modèle !</translation>
    </message>
    <message>
        <source>Enter a name for your model and select model type.</source>
        <translation>Saisissez un nom pour votre modèle et choisissez le type de modèle.</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your ESC or throttle servo.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3</source>
        <translation>Choisissez la voie du récepteur reliée à votre contrôleur ou au servo des gaz.&lt;br&gt;&lt;br&gt;Gaz - Spektrum : CH1, Futaba : CH3</translation>
    </message>
    <message>
        <source>Most aircraft have a main wing and a tail with control surfaces. Flying wings and delta winged aircraft only have a single wing. The main control surface on a standard wing controls the roll of the aircraft. This surface is called an aileron.&lt;br&gt;The control surface of a delta wing controls both roll and pitch. This surface is called an elevon. </source>
        <translation>La plupart des aéronefs ont une aile principale et un empennage avec des gouvernes. Les ailes volantes et les ailes delta n&apos;ont qu&apos;une seule aile. La gouverne principale d&apos;une aile standard commande le roulis de l&apos;aéronef. Cette gouverne s&apos;appelle un aileron.&lt;br&gt;La gouverne d&apos;une aile delta commande à la fois le roulis et le tangage. Cette gouverne s&apos;appelle un élevon. </translation>
    </message>
    <message>
        <source>Models use one or two channels to control the ailerons.&lt;br&gt;A so called Y-cable can be used to connect a single receiver channel to two separate aileron servos. If your servos are connected by a Y-cable you should select the single-servo option.&lt;br&gt;&lt;br&gt;Aileron - Spektrum: CH2, Futaba: CH1</source>
        <translation>Les modèles utilisent une ou deux voies pour commander les ailerons.&lt;br&gt;Un cordon en Y permet de relier une seule voie du récepteur à deux servos d&apos;ailerons séparés. Si vos servos sont reliés par un cordon en Y, choisissez l&apos;option à un seul servo.&lt;br&gt;&lt;br&gt;Ailerons - Spektrum : CH2, Futaba : CH1</translation>
    </message>
    <message>
        <source>This wizard assumes that your flaps are controlled by a switch. If your flaps are controlled by a potentiometer you can change that manually later.</source>
        <translation>Cet assistant suppose que vos volets sont commandés par un inter. S&apos;ils sont commandés par un potentiomètre, vous pourrez le modifier à la main plus tard.</translation>
    </message>
    <message>
        <source>Air brakes are used to reduce the speed of advanced sail planes.&lt;br&gt;They are very uncommon on other types of planes.</source>
        <translation>Les aérofreins servent à réduire la vitesse des planeurs évolués.&lt;br&gt;Ils sont très rares sur les autres types d&apos;avions.</translation>
    </message>
    <message>
        <source>Models use two channels to control the elevons.&lt;br&gt;Select these two channels</source>
        <translation>Les modèles utilisent deux voies pour commander les élevons.&lt;br&gt;Choisissez ces deux voies</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your rudder.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4</source>
        <translation>Choisissez la voie du récepteur reliée à votre dérive.&lt;br&gt;&lt;br&gt;Dérive - Spektrum : CH4, Futaba : CH4</translation>
    </message>
    <message>
        <source>Select the tail type of your plane.</source>
        <translation>Choisissez le type d&apos;empennage de votre avion.</translation>
    </message>
    <message>
        <source>Select the Rudder and Elevator channels.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Choisissez les voies de dérive et de profondeur.&lt;br&gt;&lt;br&gt;Dérive - Spektrum : CH4, Futaba : CH4&lt;br&gt;Profondeur - Spektrum : CH3, Futaba : CH2</translation>
    </message>
    <message>
        <source>Select the Elevator channel.&lt;br&gt;&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Choisissez la voie de profondeur.&lt;br&gt;&lt;br&gt;Profondeur - Spektrum : CH3, Futaba : CH2</translation>
    </message>
    <message>
        <source>TBD.</source>
        <translation>À définir.</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3&lt;br&gt;Yaw - Spektrum: CH4, Futaba: CH4&lt;br&gt;Pitch - Spektrum: CH3, Futaba: CH2&lt;br&gt;Roll - Spektrum: CH2, Futaba: CH1</source>
        <translation>Choisissez les voies de commande de votre multirotor.&lt;br&gt;&lt;br&gt;Gaz - Spektrum : CH1, Futaba : CH3&lt;br&gt;Lacet - Spektrum : CH4, Futaba : CH4&lt;br&gt;Tangage - Spektrum : CH3, Futaba : CH2&lt;br&gt;Roulis - Spektrum : CH2, Futaba : CH1</translation>
    </message>
    <message>
        <source>There is no help available for the current page.</source>
        <translation>Aucune aide disponible pour la page actuelle.</translation>
    </message>
    <message>
        <source>Model Wizard Help</source>
        <translation>Aide de l&apos;assistant de modèle</translation>
    </message>
</context>
<context>
    <name>WizardPrinter</name>
    <message>
        <source>Plane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>Multicopter</source>
        <translation>Multicoptère</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Model Name: </source>
        <translation>Nom du modèle : </translation>
    </message>
    <message>
        <source>Model Type: </source>
        <translation>Type de modèle : </translation>
    </message>
    <message>
        <source>Options: </source>
        <translation>Options : </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Voie %1 : </translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The archive is not open</source>
        <translation>L&apos;archive n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>The archive holds no entry %1</source>
        <translation>L&apos;archive ne contient aucune entrée %1</translation>
    </message>
    <message>
        <source>Entry %1 declares %2 bytes, at most %3 are allowed</source>
        <translation>L&apos;entrée %1 déclare %2 octets, au plus %3 sont permis</translation>
    </message>
    <message>
        <source>Entry %1 is damaged</source>
        <translation>L&apos;entrée %1 est endommagée</translation>
    </message>
    <message>
        <source>The archive is not being written</source>
        <translation>L&apos;archive n&apos;est pas en cours d&apos;écriture</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Cannot read the archive back</source>
        <translation>Impossible de relire l&apos;archive</translation>
    </message>
</context>
<context>
    <name>burnConfigDialog</name>
    <message>
        <source>DFU-UTIL Configuration</source>
        <translation>Configuration DFU-UTIL</translation>
    </message>
    <message>
        <source>SAM-BA Configuration</source>
        <translation>Configuration SAM-BA</translation>
    </message>
    <message>
        <source>AVRDUDE Configuration</source>
        <translation>Configuration AVRDUDE</translation>
    </message>
    <message>
        <source>Programmer Configuration</source>
        <translation>Configuration du programmateur</translation>
    </message>
    <message>
        <source>AVRDUDE Location</source>
        <translation>Emplacement d&apos;AVRDUDE</translation>
    </message>
    <message>
        <source>Location of AVRDUDE executable</source>
        <translation>Emplacement de l&apos;exécutable AVRDUDE</translation>
    </message>
    <message>
        <source>The location of the AVRDUDE executable.</source>
        <translation>L&apos;emplacement de l&apos;exécutable AVRDUDE.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Use this button to browse and look for the AVRDUDE executable file.</source>
        <translation>Utilisez ce bouton pour parcourir et chercher l&apos;exécutable AVRDUDE.</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmateur</translation>
    </message>
    <message>
        <source>Programmer used for communicating with the controller.
Please consult the programmer&apos;s documentation and the AVRDUDE documentation to select the appropriate programmer.</source>
        <translation>Programmateur utilisé pour communiquer avec le contrôleur.
Consultez la documentation du programmateur et celle d&apos;AVRDUDE pour choisir le programmateur approprié.</translation>
    </message>
    <message>
        <source>List Available</source>
        <translation>Lister les disponibles</translation>
    </message>
    <message>
        <source>List all available programmers.</source>
        <translation>Lister tous les programmateurs disponibles.</translation>
    </message>
    <message>
        <source>CPU of your TX</source>
        <translation>Processeur de votre émetteur</translation>
    </message>
    <message>
        <source>CPU present on your 9x radio
Should be m64 for stock radios
m2560 for v4.1 boards</source>
        <translation>Processeur de votre radio 9x
m64 pour les radios d&apos;origine
m2560 pour les cartes v4.1</translation>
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
        <translation>Port de communication vers le programmateur.
</translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation>Arguments supplémentaires</translation>
    </message>
    <message>
        <source>Extra arguments that will be passed to AVRDUDE on every call</source>
        <translation>Arguments supplémentaires passés à AVRDUDE à chaque appel</translation>
    </message>
    <message>
        <source>Extra arguments used in AVRDUDE.
This can be used for providing extra information to AVRDUDE.

Please only use this if you know what you are doing.  There are no error checks and you could cripple your controller.</source>
        <translation>Arguments supplémentaires utilisés par AVRDUDE.
Permet de fournir des informations supplémentaires à AVRDUDE.

Ne l&apos;utilisez que si vous savez ce que vous faites. Il n&apos;y a aucune vérification d&apos;erreur et vous pourriez endommager votre contrôleur.</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>Show AVRDUDE help</source>
        <translation>Afficher l&apos;aide d&apos;AVRDUDE</translation>
    </message>
    <message>
        <source>SAM-BA Location</source>
        <translation>Emplacement de SAM-BA</translation>
    </message>
    <message>
        <source>Location of sam-ba executable</source>
        <translation>Emplacement de l&apos;exécutable sam-ba</translation>
    </message>
    <message>
        <source>ARM MCU</source>
        <translation>MCU ARM</translation>
    </message>
    <message>
        <source>sam-ba serial port</source>
        <translation>Port série de sam-ba</translation>
    </message>
    <message>
        <source>DFU-Util Location</source>
        <translation>Emplacement de DFU-Util</translation>
    </message>
    <message>
        <source>Alternate device</source>
        <translation>Périphérique alternatif</translation>
    </message>
    <message>
        <source>Use advanced controls</source>
        <translation>Utiliser les commandes avancées</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Choisir l&apos;emplacement</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Lister les programmateurs disponibles</translation>
    </message>
    <message>
        <source>Avrdude help</source>
        <translation>Aide d&apos;avrdude</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normally CPU type is automatically selected according to the chosen firmware.&lt;br&gt;If you change the CPU type the resulting eeprom could be inconsistent.</source>
        <translation>&lt;b&gt;&lt;u&gt;ATTENTION !&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normalement, le type de processeur est choisi automatiquement selon le firmware choisi.&lt;br&gt;Si vous changez le type de processeur, l&apos;eeprom obtenue pourrait être incohérente.</translation>
    </message>
    <message>
        <source>Failed: avrdude did not print what was asked for.</source>
        <translation>Échec : avrdude n&apos;a pas affiché ce qui était demandé.</translation>
    </message>
</context>
<context>
    <name>downloadDialog</name>
    <message>
        <source>Downloading: </source>
        <translation>Téléchargement : </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>le serveur a répondu %1 %2</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Échec du téléchargement : %1.</translation>
    </message>
</context>
<context>
    <name>joystickDialog</name>
    <message>
        <source>Configure Joystick</source>
        <translation>Configurer le joystick</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Non assigné</translation>
    </message>
    <message>
        <source> Stick</source>
        <translation> manche</translation>
    </message>
    <message>
        <source>Knob/Slider %1</source>
        <translation>Bouton/curseur %1</translation>
    </message>
    <message>
        <source>No joysticks found</source>
        <translation>Aucun joystick trouvé</translation>
    </message>
    <message>
        <source>Press the Start button to start the stick range calibration procedure.
You may change the channel assignments or inversion at any time.</source>
        <translation>Appuyez sur le bouton Démarrer pour lancer l&apos;étalonnage de la course des manches.
Vous pouvez changer l&apos;affectation des voies ou l&apos;inversion à tout moment.</translation>
    </message>
    <message>
        <source>Move sticks and pots in every direction making full movement
Press Next when finished</source>
        <translation>Bougez les manches et potentiomètres dans toutes les directions jusqu&apos;en butée
Appuyez sur Suivant une fois terminé</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Place sticks and pots in middle position.
Press Next when done</source>
        <translation>Placez les manches et potentiomètres en position centrale.
Appuyez sur Suivant une fois fait</translation>
    </message>
    <message>
        <source>Map joystick channels to controls using comboboxes.
Press Next when done.</source>
        <translation>Associez les voies du joystick aux commandes avec les listes déroulantes.
Appuyez sur Suivant une fois fait.</translation>
    </message>
    <message>
        <source>Check inversion checkbox to if necessary to reverse direction.
Press Next when done.</source>
        <translation>Cochez la case d&apos;inversion si nécessaire pour inverser le sens.
Appuyez sur Suivant une fois fait.</translation>
    </message>
    <message>
        <source>Press OK to save configuration
Press Cancel to abort joystick calibration without saving.</source>
        <translation>Appuyez sur OK pour enregistrer la configuration
Appuyez sur Annuler pour abandonner l&apos;étalonnage du joystick sans enregistrer.</translation>
    </message>
</context>
</TS>
