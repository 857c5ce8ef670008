<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AileronsPage</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;First Aileron Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Aileron Channel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirbrakesPage</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;First Airbrake Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Airbrake Channel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>No joysticks found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your snapshot folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your library folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your Models and Settings backup folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder for application logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Google Earth executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulator Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set voice language.
May be different from firmware language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Structure path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile specific folder,  if set, will override general Backup folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If set it will override the application general setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable automatic backup before writing firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>if set, will override general backup enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Stick Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append version number to FW file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer to write FW to Tx after download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>most recently used files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show splash screen when Plindrake starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic check for Kelvra firmware updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic check for Plindrake updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use model wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just create the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action on New Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option  maintains the behaviour from older Kelvra versions where empty model slots are preserved when a model is deleted or moved. &lt;/p&gt;&lt;p&gt;When this option is de-selected, the other models may be re-arranged to fill the gap left by the removed  model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Backup Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show user splash images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show user and plindrake splash images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash Screen Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Splash Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Earth Executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application (Plindrake/Simulator)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all debugging messages generated by the desktop Plindrake/Simulator applications. An Kelvra developer may request this to help diagnose an issue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Firmware (in Simulator)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all messages generated by the radio firmware when running in Simulator. This is the same information one would also see in the Simulator &lt;span style=&quot; font-style:italic;&quot;&gt;Debug Output&lt;/span&gt; window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug Output Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Logs Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot capture folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only capture to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember simulator switch values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulator BackLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulator Volume Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMPTY: No radio settings stored in profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings of unknown age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings stored %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the folder replicating your SD structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;You cannot switch Radio Type or change Build Options while there are unsaved file changes. What do you wish to do?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Save All&lt;/i&gt; - Save any open file(s) before saving Settings.&lt;li&gt;&lt;li&gt;&lt;i&gt;Reset&lt;/i&gt; - Revert to the previous Radio Type and Build Options before saving Settings.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Cancel&lt;/i&gt; - Return to the Settings editor dialog.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some documents could not be saved and still have unsaved changes. The radio type and build options were not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use releases (stable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use releases and release candidates (testing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use nightly builds (unstable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove empty model slots when deleting models (only applies for radios w/out categories)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BinEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image has at most %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radios of this kind keep no EEPROM image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid binary EEPROM file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>Rud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>Negative span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive span</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategorizedStorageFormat</name>
    <message>
        <source>Can&apos;t extract %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;) does not name a model file; the model was skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading models: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;): the file name is longer than %3 bytes and was shortened to &quot;%4&quot;; the next save writes the model under that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write radio settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio settings in %1 carry the firmware variant word %2 (0x%3), which no firmware for the %4 writes; the models cannot be read with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model list line %1: model %2 (file %3, &quot;%4&quot;) lies beyond the %5 models of this radio and was skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model %1 (file %2, &quot;%3&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Model list: %n more model(s) from line %1 on lie beyond the %2 models of this radio and were skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more model(s) from line %1 of the model list</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPM Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Subtrim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChecklistDialog</name>
    <message>
        <source>Edit Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note, the maximum width displayable is radio model limited. Also, renaming the model will break the link to this checklist file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: none, no SD card folder is set in the radio profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SD card folder is set in the radio profile: the checklist cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file for writing %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To compare models, drag and drop them anywhere in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to remove this model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed Model %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>OK, I understand.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionInert</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not on the target radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>would act otherwise without %1, which the conversion cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line kept with switch OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>function kept with switch OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flight mode kept with switch OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timer kept, turned off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logical switch cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>function cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared in %2 only: function kept, it acts otherwise there</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionStoreCheck</name>
    <message>
        <source>stored as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored, function cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not fit the radio&apos;s %1 curve points, curve cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio cannot read back the converted model: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored, timer cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored, flight mode cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored, line removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored, logical switch cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored, module turned off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio cannot read back the converted radio settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored, function kept with switch OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored, line kept with switch OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored, timer kept, turned off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored, flight mode kept with switch OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyProcess</name>
    <message>
        <source>Cannot open %1 (reason: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1 (reason: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Kelvra Contributors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plindrake stands on the shoulders of the desktop companions written for the radio firmwares it descends from; our thanks go to their authors, whose ideas shaped this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Companies and projects who have donated to Kelvra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People who have donated to Kelvra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other contributors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monthly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurveData</name>
    <message>
        <source>CV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurveGroup</name>
    <message>
        <source>Diff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Func</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurveReference</name>
    <message>
        <source>Diff(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expo(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve(%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>Curve %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Expo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrical f(x)=-f(-x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrical f(x)=f(-x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve Creator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y at X=-100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y at X=0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y at X=100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x&gt;0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x&lt;0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing curve %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free points in EEPROM to store the curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset curve %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset all curves?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomFunctionData</name>
    <message>
        <source>Override %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer RUD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer ELE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer THR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer AIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Timer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Music Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetFailsafe Int. Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetFailsafe Ext. Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RangeCheck Int. Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RangeCheck Ext. Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind Int. Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind Ext. Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotary Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;&lt;b&gt;Inconsistent parameter&lt;/b&gt;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>played once, not during startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeat(%1s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CFN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomFunctionsPanel</name>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GF%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GVAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find or open sound file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred while trying to play sound, possibly the file is already opened. (Err: %1 [%2])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeSplashDialog</name>
    <message>
        <source>FW: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pict: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmitter Splash Screen Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Splash Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load FW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Pict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not load embedded image from firmware file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load the image file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load profile image %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load the library image %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image was saved to the file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Refresh Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to refresh image from file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write image to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Splash Library: load a firmware file, a picture or the profile image first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CyclicPage</name>
    <message>
        <source>90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>140</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataField</name>
    <message>
        <source>Conversion error on field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cannot be exported on this board!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra on this board doesn&apos;t accept this function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t accept this radio protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t allow this number of channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 5 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the mix line of %2 is written with source %3 and switch OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra only accepts %1 points in all curves: %2 not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Kelvra only accepts %1 points in all curves, with 2 for each later curve: %n curve(s) made flat: %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 2 points, as 5 do not fit in the %3 points of all curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The curve record is damaged from %1 on (%2 points): %n curve(s) made flat: %3</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the input line of %2 is written with source %3 and switch OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugOutput</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The filter supports two syntax types: basic matching with common wildcards as well as full Perl-style (&lt;code&gt;pcre&lt;/code&gt;) Regular Expressions.&lt;/p&gt;&lt;p&gt;By default a filter will only show lines which match (&lt;b&gt;inclusive&lt;/b&gt;). To make an &lt;b&gt;exclusive&lt;/b&gt; filter which removes matching lines, prefix the filter expression with a &lt;kbd&gt;!&lt;/kbd&gt; (exclamation mark).&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;Regular Expressions&lt;/b&gt; (RegEx), prefix the filter text with a &lt;kbd&gt;/&lt;/kbd&gt; (slash) or &lt;kbd&gt;^&lt;/kbd&gt; (up caret). &lt;ul&gt;&lt;li&gt;Put the &lt;kbd&gt;/&lt;/kbd&gt; or &lt;kbd&gt;^&lt;/kbd&gt; after the exclusive &lt;kbd&gt;!&lt;/kbd&gt; indicator if you&apos;re using one.&lt;/li&gt;&lt;li&gt;By default the match is case-sensitive. To make it insensitive, add the typical &lt;kbd&gt;/i&lt;/kbd&gt; (slash i) operator at the end of your RegEx.&lt;/li&gt;&lt;li&gt;If you use a caret (^) to denote a RegEx, it will become part of the Reg. Ex. (that is, matches from start of line).&lt;/li&gt;&lt;li&gt;If the RegEx is invalid, the filter edit field should show a red border and you will not be able to enable the filter.&lt;/li&gt;&lt;li&gt;A useful resource for testing REs (with a full reference) can be found at &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;basic matching&lt;/b&gt; just type any text.&lt;ul&gt;&lt;li&gt;Wildcards: &lt;kbd&gt;*&lt;/kbd&gt; (asterisk) matches zero or more of any character(s), and &lt;kbd&gt;?&lt;/kbd&gt; (question mark) matches any single character.&lt;/li&gt;&lt;li&gt;The match is always case-insensitive.&lt;/li&gt;&lt;li&gt;The match always starts from the beginning of a log line. To ignore characters at the start, use a leading &lt;kbd&gt;*&lt;/kbd&gt; wildcard.&lt;/li&gt;&lt;li&gt;A trailing &lt;kbd&gt;*&lt;/kbd&gt; is always implied (that is, matches anything to the end of the log line). To avoid this, use a RegEx.&lt;/li&gt;&lt;li&gt;You can match literal wildcard characters by prefixing them with a &lt;kbd&gt;\&lt;/kbd&gt; (backslash) character (eg. &quot;foo\*bar&quot; matches &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;After &lt;b&gt;editing text&lt;/b&gt;, press ENTER or TAB key (or click anywhere outside the box) to update the filter.&lt;/p&gt;&lt;p&gt;To &lt;b&gt;remove an entry&lt;/b&gt; from the filter selector list, first choose it, and while in the line editor press &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (or &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;) key combination. The default filters cannot be removed. Up to 50 filters are stored.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug Console Filter Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter filter text here. Click the help/info button for details about using the filter. &lt;/p&gt;&lt;p&gt;
To &lt;b&gt;remove a remembered entry&lt;/b&gt; from the filter  list, first choose it, and then press &lt;code&gt;Shift-Delete&lt;/code&gt; (or &lt;code&gt;Shift-Backspace&lt;/code&gt;) key combination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of lines to keep in display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show information about using the filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word &amp;Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle word wrapping on/off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the output window of all text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable &amp;Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the filter on/off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadServer</name>
    <message>
        <source>This build of Plindrake has no download server, so it cannot download firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot open the page of the SD card contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EEPROMInterface</name>
    <message>
        <source>- Your radio probably uses a wrong firmware,
 eeprom size is 4096 but only the first 2048 are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Your eeprom is from an old version of Kelvra, upgrading!
 To keep your original file as a backup, please choose File -&gt; Save As specifying a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ... plus %1 errors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElevonsPage</name>
    <message>
        <source>&lt;br&gt;First Elevon Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Elevon Channel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpoData</name>
    <message>
        <source>INP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (@%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpoDialog</name>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source for the mixer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve applied to the source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The switch that enables the line.
If blank, the input is considered to be &quot;ON&quot; all the time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCheck</name>
    <message>
        <source>Radio settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportableTableView</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selection as TAB-delimited text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selection as cooma-delimited text (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selection as pipe-delimited text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selection as HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save selection to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab-delimited text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-delimited text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe-delimited text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FblPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Channel values displayed in us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OverrideCH functions available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possibility to enable FAI MODE (no telemetry) at field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAI MODE (no telemetry) always enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold after Jan 1st, 2015</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable non certified firmwares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for the DIY-Multiprotocol-TX-Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable HELI menu and cyclic mix support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Global variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Lua custom scripts screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Lua compiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use alternative SQT5 font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST7565P LCD or compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST7565R LCD or compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERC12864FSF LCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST7920 LCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KS108 LCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WTV20 voice module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JQ6500 voice module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for PPM internal module hack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable RAS (SWR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used if you have modified your radio with haptic mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation before radio shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horus gimbals installed (Hall sensors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use ONLY with first DEV pcb version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable heli menu and cyclic mix support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pots use in menus navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotary Encoder use in menus navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In model setup menus automatically set source by moving the control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In model setup menus automatically set switch by moving the control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable resetting values by pressing up and down at the same time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No graphical check boxes and sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t use bold font for highlighting active items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for frsky telemetry mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for telemetry easy board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for jeti telemetry mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for receiving ardupilot data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for receiving NMEA data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for MAVLINK devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable TEMPLATES menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No splash screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No flight modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable curves menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for radio modified with regular speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used if you have modified your radio with voice mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for DSM2 modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for DSM2 modules using ppm instead of true serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPM center adjustment in limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symetrical Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SmartieParts 2.2 Backlight support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the throttle trace in Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEprom write Progress bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Winged Shadow How High support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No vario support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No GPS support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No gauges in the custom telemetry screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow compensating for offset errors in FrSky FAS current sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add support for reversing stick inputs (e.g. needed for FrSky gimbals)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support for SD memory card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support of FrSky PXX protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power management by soft-off circuitry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptic module installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HELI menu and cyclic mix support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEprom write progress bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky Taranis X9D+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky Taranis X9D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky Taranis X9E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky Taranis X7 / X7S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky Taranis X-Lite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky Horus X10 / X10S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky Horus X12S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnigy 9XR-PRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnigy 9XR with m128 chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnigy 9XR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9X with stock board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9X with stock board and m128 chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9X with AR9X board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9X with Sky9x board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9X with Torvek9x board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIY MEGA2560 radio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareInterface</name>
    <message>
        <source>File %1 is too large: %2 bytes, a firmware image has at most %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot convert the radio data from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwarePreferencesDialog</name>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FwType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download SD contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlapsPage</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;First Flap Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Flap Channel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlashEEpromDialog</name>
    <message>
        <source>Current profile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Firmware compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup before Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saves a dated copy of your eeprom to the backup folder you specified in the Plindrake settings before writing the current model to the radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch calibration setting from profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify calibration parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch HW settings from profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify HW parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Radio Backup file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong radio calibration data in profile, Settings not patched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong radio setting data in profile, Settings not patched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio firmware belongs to another product family, check file and preferences!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio firmware is outdated, please upgrade!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot check Models and Settings compatibility! Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: nothing was written to the radio.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlashFirmwareDialog</name>
    <message>
        <source>Flash Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use profile start screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use firmware start screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use library start screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use another start screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Hardware compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup and restore Models and Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may not be a valid firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no start screen image in the firmware file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile image %1 is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library image could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image file to use as radio start screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image could not be loaded from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash image not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save customized firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check firmware from radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New firmware is not compatible with the one currently installed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: the firmware was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot convert Models and Settings for use with this firmware, original data will be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not restore Models and Settings to Radio. The models and settings data file can be found at: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware was written, but Models and Settings could not be restored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlashProcess</name>
    <message>
        <source>ie: Kelvra for 9X board or Kelvra for 9XR board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ie: Kelvra for Torvek9X  board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executable %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executable %1 could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUSES: Low=%1 High=%2 Ext=%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please select an appropriate firmware type to program it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
You are currently using:
 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please check advanced burn options to set the correct cpu type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your radio does not seem connected to USB or the driver is not initialized!!!.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1 stopped unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1 reported errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1 ended with exit code %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlightMode</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlightModeData</name>
    <message>
        <source>FM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlightModePanel</name>
    <message>
        <source>Popup menu available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1 + Own Trim as an offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotary Encoder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GVAR%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0._</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all current Flight Mode properties?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlightModesPanel</name>
    <message>
        <source>Flight Mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (default)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlybarSelectionPage</name>
    <message>
        <source>Flybar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has Flybar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flybarless</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrSkyAlarmData</name>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrSkyChannelData</name>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FusesDialog</name>
    <message>
        <source>Reset Fuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuses in the AVR tell it how to behave.  Pressing this button sets the fuses to the default parameters needed in the FW. These parameters are different for stock and 4.1 MB, please verify you selected the appropriate processor type in preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting fuses can lead to problems and even a total lockout from your controller.  Do this only if you know what you are doing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When in doubt, ask on the project&apos;s discussion forum before you press this button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you do get locked out - google lookup for &amp;quot;dealing with Fuse Bricks&amp;quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the fuses can mess up your radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed only if you know what you are doing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Fuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the current fuses in the AVR controller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proper states for AtMega 64 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: 0E, 81, FF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: 0E, 89, FF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proper states for AtMega 2560 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: D7, 11, FC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: D7, 19, FC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - PROTECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This button also sets the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This prevents erasing of the EEPROM when the flash memory is written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This button also clears the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This causes erasing of the EEPROM when the flash memory is written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Fuses from Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Radio Fuses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GVarData</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0._</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?.?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight mode %1 value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralEdit</name>
    <message>
        <source>Radio settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General settings used throught the transmitter.
These will be relevant for all models in the same EEPROM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve calib. and hw settings from profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store calib. and hw settings in selected profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to store calibration in %1 profile&lt;br&gt;overwriting existing calibration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration and HW parameters saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile %1 holds no radio settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Radio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is out of the target radio&apos;s range, converted to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSetup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Warnings&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;These will define startup warnings.&lt;/p&gt;&lt;p&gt;Throttle warning - will alert if the throttle is not at idle during startup&lt;/p&gt;&lt;p&gt;Switch warning - will alert if switches are not in their defaul position&lt;/p&gt;&lt;p&gt;Memory warning - will alert if there&apos;s not a lot of memory left&lt;/p&gt;&lt;p&gt;Silent mode warning - will alert you if the beeper is set to quiet (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beeper volume

0 - Quiet.  No beeps at all.
1 - No Keys.  Normal beeps but menu keys do not beep.
2 - Normal.
3 - Loud.
4 - Extra loud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beeper Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beeper Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptic Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptic Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptic Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery warning voltage.
This is the threashhold where the battery warning sounds.

Acceptable values are 5v..10v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Meter Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optrex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD Display Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If not zero will sound beeps if the transmitter has been left without inputs for the specified number of minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactivity Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Splash Screen on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;No Sound&quot; Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low EEPROM Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI Poweroff Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800 Baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600 Baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14400 Baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19200 Baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400 Baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57600 Baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>76800 Baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200 Baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAVLink Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Delay (switch mid position)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask on Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick (HID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Mass Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Serial (CDC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beeper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeeperVoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpeakerVoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Pitch (spkr only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beep volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wav volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vario volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vario pitch at zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vario pitch at max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vario repeat at zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the switch selectrion for turning on the backlight (if installed).

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this value is not 0, any keypress will turn on the backlight and turn it off after the specified number of seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight  Auto OFF after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight flash on alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight OFF Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RotEnc Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working. This function cannot be disabled by the radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAI Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust RTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically adjust the radio&apos;s clock if a GPS is connected to telemetry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeshift from UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readonly Unlock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSetupPanel</name>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys + Sticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RotEnc A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot Enc B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot Enc C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot Enc D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot Enc E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working.
This function cannot be disabled by the radio.
Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GormFormat</name>
    <message>
        <source>Invalid EEPROM file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GyroPage</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, controled by a switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, controlled by a pot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hardware</name>
    <message>
        <source>Rud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-Port Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBUS Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPM %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPM Multiplier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HardwarePanel</name>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot with detent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipos switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot without detent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider with detent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Positions Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Positions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeliPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeliPanel</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>140</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swash Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swash Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Elevator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Aileron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Collective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HexEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid EEPROM File %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputLayerConversion</name>
    <message>
        <source>reads its stick through the stick&apos;s rates and expo, now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room for a line that reads the stick while none of its lines is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line added: the input reads its stick while none of its other lines is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reads the stick through its expo lines, now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reads the stick without its expo lines (No DR/Expo), now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reads the stick itself, now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>becomes an expo line of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not needed, its mixes read the stick itself: line removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stick&apos;s expo lines hold another input already: line removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written as expo lines of one stick: line removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room for a line of weight 0: the stick passes on unchanged while none of its expo lines is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line added: the stick gives 0 while none of its other expo lines is active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputsPanel</name>
    <message>
        <source>Clear All Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Inputs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Inputs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really clear all the inputs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KelvraEepromInterface</name>
    <message>
        <source>Cannot write radio settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry too short (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry made for another radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data version %1 is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A model without a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry too short for its layout under the firmware variant word %1 (0x%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry holds %1 bytes, more than the %2 of its layout under the firmware variant word %3 (0x%4): the rest was not read, and a save leaves it out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KvrFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an archive has at most %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening KVR archive %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error initializing KVR archive writer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating KVR archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating KVR file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adding %1 to KVR archive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitData</name>
    <message>
        <source>INV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitsGroup</name>
    <message>
        <source>GV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineDialog</name>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadWarnings</name>
    <message>
        <source>Models left out, which a save over this file would remove: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1 gave these warnings:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicalSwitchData</name>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a&gt;x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a&lt;x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|a|&gt;x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|a|&lt;x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a=b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a!=b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a&gt;b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a&lt;b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a&gt;=b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a&lt;=b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d&gt;=x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|d|&gt;=x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a=x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a~x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LSW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicalSwitchesPanel</name>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(instant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (infinite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogsDialog</name>
    <message>
        <source>Plindrake Log Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open LogFile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fly sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save session CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected logfile contains %1 invalid lines out of  %2 total lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total duration </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duration </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: no GPS data found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The column containing GPS coordinates must be named &quot;GPS&quot;.

The columns for altitude &quot;GAlt&quot; and for speed &quot;GSpd&quot; are optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (L1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (R1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (L2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (R2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor A: %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor B: %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time delta: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climb rate: %1 m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Title Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New plot title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Label Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New axis label:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Name Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New graph name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no telemetry log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no telemetry log: a log&apos;s first line begins with &quot;Date,Time&quot; and at least one record follows it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot load file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No model %1 to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No radio file to print from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this message again at next startup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The classic plindrake9x icon theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow round honey sweet icon theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A monochrome black icon theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonoBlue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A monochrome blue icon theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonoWhite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A monochrome white icon theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use small toolbar icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use normal size toolbar icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use big toolbar icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use huge toolbar icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Menu Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use default system language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1 language (some translations may not be complete).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Models and Settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Firmware from Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Models and Settings from Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Icon Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Icon Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2 - Profile: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra Home Page: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Kelvra Plindrake project was originally forked from &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;ve found this program useful, please support by &lt;a href=&apos;%1&apos;&gt;donating&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright The Plindrake developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Plindrake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are unsaved file changes which you may lose when switching radio types.

Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plindrake :: Open files warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please save or close modified file(s) before deleting the active profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not possible to remove profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default profile can not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Delete Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to delete the &quot;%1&quot; radio profile? There is no way to undo this action!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models and Settings read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Radio Firmware to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This function is not yet implemented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Radio Backup to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No local SD structure path configured!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Radio or SD card detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> :: Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 Both directions, to radio folder first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 Both directions, to local folder first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1  Only from local folder to radio folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1  Only from radio folder to local folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to handle overwriting files which already exist in the destination folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy only if newer and different (compare contents)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy only if newer (do not compare contents)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy only if different (ignore file time stamps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always copy (force overwite existing files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip files larger than this size. Enter zero for unlimited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test-run only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run as normal but do not actually copy anything. Useful for verifying results before real sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync. Direction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. File Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source and destination folders are the same!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of the source and destination folders lies inside the other!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folder not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination folder not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> :: Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> :: Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown server failure, try later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough flash available on this board for all the selected options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compilation server temporary failure, try later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compilation server too busy, try later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compilation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New release available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new release of Plindrake is available, please check the &lt;a href=&apos;%1&apos;&gt;Kelvra website!&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No updates available at this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware %1 does not seem to have ever been downloaded.
Version %2 is available.
Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of %1 firmware is available:
  - current is %2
  - newer is %3

Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to download version %1 now ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore this version %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file %1 is not a valid firmware image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded firmware (%1) is not made for this radio (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded firmware does not fit into the flash memory of this radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to write the firmware to the radio now ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to launch the installer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Models and Settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Models and Settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Models and Settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Log File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open and view log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download firmware and voice files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Models...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD card synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Radio Splash Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the splash image of your Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List programmers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuses...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show fuses dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read firmware from Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write firmware to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Models and Settings To Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Models and Settings From Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Communications...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure software for communicating with the Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Backup to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Backup from file to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Radio to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a complete backup file of all settings and model data in the Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Radio Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Radio Settings Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Current Radio Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate current Radio Settings Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Current Radio Profile...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current Radio Settings Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabbed Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use tabs to arrange open windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange open windows across all the available space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange all open windows in a stack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes all open files (prompts to save if necessary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Kelvra and Plindrake updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuals and other Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Kelvra document page in a web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show release notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contributors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tribute to those who have contributed to Kelvra and Plindrake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of recently used files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create or Select Radio Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Copy 3 Models&quot; or &quot;Cut 1 Model&quot; or &quot;Delete 3 Models&quot; action).</comment>
        <extracomment>Model actions of the selection, e.g. &quot;Copy 2 Model(s)&quot;, &quot;Cut 1 Model(s)&quot;, &quot;Delete 3 Model(s)&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Paste 3 Models&quot; or &quot;Insert 1 Model.&quot;</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Category(ies)</source>
        <comment>As in &quot;Delete 3 Categories&quot; or &quot;Delete 1 Category.&quot;</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Category Actions Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Radio Actions Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Model Actions Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: its models and settings belong to another radio type (%2) and were not converted. Select a radio profile of that type to save them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been modified.
Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected radio type (%1) is not compatible with file %3 (from %2), models and settings need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to continue with the conversion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &lt;i&gt;Apply&lt;/i&gt; to convert the file, or &lt;i&gt;Close&lt;/i&gt; to close it without conversion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;The conversion generated some important messages, please review them below.&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plindrake :: Conversion Result for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models and Settings written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write temporary file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open backup Models and Settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find file %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete the last category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This category is not empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot insert model, last model in list would be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add model, could not find an available model slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot duplicate model, could not find an available model slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected model(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected category(ies)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot paste model, out of available model slots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are replacing an existing model, are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to overwrite radio general settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing model %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No model %1 in this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing is not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no model backup for this radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds models that were left out when it was loaded: %2.
Saving over it removes them from the file. Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Shift+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Radio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Radio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Radio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These values cannot be stored for this radio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was saved with these values changed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not fit the models of this radio and was left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected firmware (%1) stores the models of file %2 in another layout than the firmware options they were made with, models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Not kept: %1.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Added with default values: %1.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made for another radio type (%1); currently selected radio type (%2) needs them converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made with firmware options that store them in another layout than currently selected firmware (%1), models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save anyway? Each of them is then written as the radio&apos;s encoding gives it: a switch without a code is written OFF, a function without a code is written disabled, a mix or input line whose source has no code is kept with the source MAX and switch OFF.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixData</name>
    <message>
        <source>MIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (@%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixerDialog</name>
    <message>
        <source>DEST -&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source for the mixer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include DR/Expo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to access popup menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MULTIPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve used by the mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch used by the mix.
If blank, the mix is considered to be &quot;ON&quot; all the time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixer warning.
Setting this value will cause a beep to be emmitted when this value is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplexer&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How the value of this mix joins the mixes above it on the same channel:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADD&lt;/b&gt;: the value is added to the previous mixes of the channel.&lt;br&gt;&lt;b&gt;MULTIPLY&lt;/b&gt;: the previous mixes of the channel are multiplied by the value.&lt;br&gt;&lt;b&gt;REPLACE&lt;/b&gt;: the value replaces the previous values of the channel.&lt;/p&gt;&lt;p&gt;While the switch of the mix is off, its value is ignored.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Delay ans Slow&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;These values control the speed and delay of the output of the mix.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Slow is not zero then the speed of the mix will be set by the value specified -&amp;gt; the value states the number of seconds it takes to transit from -100 to 100.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixersListWidget</name>
    <message>
        <source>Increase font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixesPanel</name>
    <message>
        <source>Clear Mixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough available mixers!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Mixes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toggle highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Mixes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really clear all the mixes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelData</name>
    <message>
        <source>Model: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelEdit</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelPrinter</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim idle only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pulses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>140</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoTrim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MULT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DR/Expo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled in all flight modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky S.PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky D (cable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alti+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSpeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totalise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A/Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelSelectionPage</name>
    <message>
        <source>Model Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Radio Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Requires non-certified R9M firmware!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Pulses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: changing RF Output Power needs RE-BIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPM Frame Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ext. + Int.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Drain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push Pull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failsafe Positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show values in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>μs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModuleData</name>
    <message>
        <source>10mW - 16CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100mW - 16CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500mW - 16CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto &lt;= 1W - 16CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25mW - 8CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25mW - 16CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200mW - 16CH (no telemetry)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500mW - 16CH (no telemetry)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100mW - 16CH (no telemetry)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not available, module turned off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Radio System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Radio Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Radio System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no module slot on the target radio, module turned off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not available on the target radio, module turned off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModulePanel</name>
    <message>
        <source>Ext. + Int</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not available on this radio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH%1-%2 reach beyond the radio&apos;s %3 outputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiModelPrinter</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEprom Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trims</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F.In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F.Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global vars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RE%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analogs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vario limits &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sink max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sink min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climb min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climb max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Various</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAS offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Screens</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Multiprotocols</name>
    <message>
        <source>Custom - proto %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultirotorPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Throttle Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight Timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plindrake</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;After saving your settings, we recommend you download the latest firmware for your radio by using the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Thank you for upgrading to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is a major upgrade that adds and modifies a lot of things, so please make sure that you read release notes carefully  to learn about the changes, and thoroughly check each of your models for proper function.&lt;/p&gt;&lt;p&gt;Please visit %2 for release notes and other documentation.&lt;/p&gt;- The Kelvra Team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some text will not be translated until the next time you start Plindrake. Please note that some translations may not be complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new theme will be loaded the next time you start Plindrake.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio and Models settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have found existing settings for Plindrake version: %1.
Do you want to import them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulator for this firmware is not yet available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulator Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred while starting simulator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;This build of Plindrake has no download server, so it cannot download firmware: the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option works only once a download server is set.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name to print to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileExchange</name>
    <message>
        <source>Wrong data in profile, radio calibration was not retrieved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong data in profile, Switch/pot config not retrieved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong data in profile, hw related parameters were not retrieved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWidget</name>
    <message>
        <source>Show Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Not enough available inputs!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open joystick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration not complete, save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open joystick, joystick disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid image in library %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid image found in library, check your settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadioData</name>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is beyond the %1 models of the target radio and is dropped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadioDataConversionState</name>
    <message>
        <source>[DBG]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[NFO]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[WRN]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[CVT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERR]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[INV]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-Component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No radio data to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converted to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verify is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seq</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadioInterface</name>
    <message>
        <source>The file name %1 cannot be passed to sam-ba.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No radio data image found on the radio drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;This will reset the fuses of  %1 to the factory settings.&lt;br&gt;Writing fuses can mess up your radio.&lt;br&gt;Do this only if you are sure they are wrong!&lt;br&gt;Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a temporary file next to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware could not be read from the radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models and Settings could not be read from the radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models and Settings could not be written to the radio.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadioKnobWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadioNotFoundDialog</name>
    <message>
        <source>No Radio Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Radio was found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure that you hold the lower trim buttons towards the center while you turn it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then connect the USB wire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: if you have a Taranis that has not had the firmware upgraded to 2.0 then this version of Plindrake will not work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadioOutputsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L
o
g
i
c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G
l
o
b
a
l</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M
i
x
e
s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadioSwitchWidget</name>
    <message>
        <source>Latch/unlatch the momentary switch.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RawSource</name>
    <message>
        <source>REa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrmR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrmE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrmT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrmA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trm5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trm6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrmH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrmV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI Tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI Rx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vfas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cnsp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hdg </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSpd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AirSpeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rpm+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T1+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T2+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AirSpeed+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vfas-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curr+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powr+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mAh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <comment>as in Input</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUA%1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CYC%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TR</source>
        <comment>as in Trainer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RawSwitch</name>
    <message>
        <source>!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RudTrim Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RudTrim Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EleTrim Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EleTrim Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThrTrim Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThrTrim Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AilTrim Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AilTrim Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim 5 Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim 5 Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim 6 Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim 6 Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrmH Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrmH Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrmV Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrmV Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TH%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseNotesFirmwareDialog</name>
    <message>
        <source>Kelvra Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepeatComboBox</name>
    <message>
        <source>Played once, not during startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>Cannot write the report to %1: the document could not be rendered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the report to %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer reported an error; the report may not have been printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RudderPage</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Rudder Channel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SdcardFormat</name>
    <message>
        <source>File %1 is too large: %2 bytes, at most %3 are expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file %1 in write mode:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leads outside the folder %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorData</name>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ଌ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ଏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mAh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rpms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Timer 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top LCD Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle Trim Idle Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse throttle operation.
If this is checked the throttle will be reversed.  Idle will be forward, trim will also be reversed and the throttle warning will be reversed as well.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Trims</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Checklist...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trims Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Timer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimpleTailPage</name>
    <message>
        <source>Elevator Channel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulatedUIWidget</name>
    <message>
        <source>&lt;img src=&apos;qrc:/images/simulator/icons/svg/mouse.svg&apos; width=20 height=18 /&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;img src=&apos;qrc:/images/simulator/icons/svg/arrow_click.svg&apos; width=18 height=18 /&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>screenshot</source>
        <comment>Simulator LCD screenshot file name prefix</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;uarr;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;darr;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;larr;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;rarr;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;+&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;-&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21d1;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21d3;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x2686;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21b6;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21b7;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ &lt;font size=+2&gt;+&lt;/font&gt; ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ &lt;font size=+2&gt;-&lt;/font&gt; ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BKSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PG-UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ UP ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PG-DN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ DN ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ MENU ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ EXIT ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21d5;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21c6;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ MDL ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ SYS ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ TELE ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ RTN ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ PgDn ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ PgUp ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ PAGE ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x2261;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ ENT ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ SHIFT ]&lt;/pre&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulatorMain</name>
    <message>
        <source>WARNING: couldn&apos;t initialize SDL:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: No simulator libraries available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Couldn&apos;t start simulator, missing radio/profile/data file/folder.
  Profile ID: [%1]; Radio ID: [%2];
Data File: [%3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Radio profile or simulator firmware not found.
Profile ID: [%1]; Radio ID: [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available profiles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available radios:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio profile ID or Name to use for simulator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio type to simulate (usually defined in profile).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use. The default is configured in the chosen Radio Profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data source type to use (applicable to Horus only). One of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use OR data folder path (for Horus-style radios).
NOTE: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Profile ID %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized startup data source type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulatorMainWindow</name>
    <message>
        <source>Kelvra Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Lua Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload the Lua environment on the simulated radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Radio Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload all radio data without restarting the simulator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show keyboard maping reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open joystick configuration settings dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a screenshot of the current simulated LCD screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock In Main Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the radio in the main window or as a separate &quot;floating&quot; window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the top menu bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constrain Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set radio widget width to be a fixed size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constrain Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set radio widget height to be a fixed size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Failed to create simulator interface, possibly missing or bad library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Simulator Controls:&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key/Mouse&lt;/th&gt;&lt;th&gt;Action&lt;/th&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of each table row (keyTemplate).</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of help text table header.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulator Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulatorStartupDialog</name>
    <message>
        <source>Kelvra Simulator - Startup Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulator Startup Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing radio profiles are shown here.&lt;br /&gt;
Create or edit profiles using the Plindrake application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing radio simulators are shown here.&lt;br /&gt;
The radio type specified in the selected profile is used by default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which of the data sources (File/Folder/SD Card) you would like to start the simulator with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use. A new file with a default image will be created if necessary.&lt;br /&gt;
&lt;b&gt;NOTE&lt;/b&gt;: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select data file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory containing RADIO and MODELS folders to use.&lt;br /&gt;
New folder(s) with default radio/model will be created here if necessary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select data folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Image Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use.&lt;br/&gt;
The default is configured in the chosen Radio Profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select SD card image folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Data Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select SD Card Image Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulatorWidget</name>
    <message>
        <source>Plindrake Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Simulator (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulator Startup Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid startup data provided. Plese specify a proper file/path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not determine startup data source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load data, possibly wrong format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving data: could not get data from simulator interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred while attempting to save radio data to file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Save Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Flight Mode %1 (#%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio firmware error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SliderWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashLibraryDialog</name>
    <message>
        <source>Splash Library - page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardPage</name>
    <message>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Unable to find file %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a radio-data file of any known format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: the name has no known suffix (.bin, .hex, .kvr) and is no folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoredValueMark</name>
    <message>
        <source>Stored outside the range %1 to %2: kept until edited</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleEditDialog</name>
    <message>
        <source>Style Sheet Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature does not validate your changes and assumes you are familiar with CSS syntax for QT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot retrieve style %1
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot retrieve default style %1
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update custom style %1
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Stylesheet</name>
    <message>
        <source>Style sheet data read from &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style sheet data unable to be read from &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create folder &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file for writing &apos;%1&apos;: Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style sheet written to &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to file &apos;%1&apos;: Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot flush buffer for file &apos;%1&apos;: Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom style sheet deleted: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete custom style sheet: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncProcess</name>
    <message>
        <source>New: &lt;b&gt;%1&lt;/b&gt;; Updated: &lt;b&gt;%2&lt;/b&gt;; Skipped: &lt;b&gt;%3&lt;/b&gt;; Errors: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[TEST RUN] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gathering file information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization failed, nothing found to copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization failed: the folders %1 and %2 lie one inside the other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization finished. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing %1 -&amp;gt; %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting synchronization: %1 -&amp;gt; %2&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Too many errors, giving up.&lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished synchronizing %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read directory &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open source file &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open destination file &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacing destination file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating destination file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy failed: &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete destination file &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: it leads outside %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: it leads back into a folder already synchronized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization failed: %1 is no longer there. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization ended with errors. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is no longer there: synchronization stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: it is a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization cancelled. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TailPage</name>
    <message>
        <source>Rudder Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one channel still available!&lt;br&gt;You probably should configure your model without using the wizard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TailSelectionPage</name>
    <message>
        <source>Tail Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator and Rudder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Elevator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-tail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetryAnalog</name>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volts (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amps (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (m/s or ft/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (km/h or miles/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters (m or ft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mAmps (mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 1    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetryCustomScreen</name>
    <message>
        <source>Custom Screen Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetryPanel</name>
    <message>
        <source>Telemetry screen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable telemetry audio warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vario limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sink Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sink Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climb Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climb Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Various</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAS Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mAh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volt source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable multi sensor handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky S.PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrSky D (cable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winged Shadow How High (not supported)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alti+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSpeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetrySensorPanel</name>
    <message>
        <source>-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totalize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells Sensor :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Sensor :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt. Sensor :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mAh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dBm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US fl.Oz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetrySimulator</name>
    <message>
        <source>Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOG Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR - invalid file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RxBt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V / ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmp1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmp2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSpd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASpd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSpd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hdg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd-MM-yyyy
hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lat,Lon
(dec.deg.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, sends any non-blank values as simulated telemetry data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay SD Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Log File Currently Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row # 
Timestamp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThrottlePage</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Throttle Channel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute Call</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerData</name>
    <message>
        <source>TMR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerEdit</name>
    <message>
        <source>Use mouse scroll or UP/DOWN arrow keys to change time in small steps.
CTRL + scroll or PAGE UP/DOWN keys to change time in larger steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerPanel</name>
    <message>
        <source>Silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not persistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent (flight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent (manual reset)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+= (Sum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:= (Replace)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chn1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chn2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chn3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chn4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainerSimulator</name>
    <message>
        <source>Trainer simulator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferForms</name>
    <message>
        <source>Load...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup can be made: no backup folder is set in the settings. Untick the box to write without a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 does not exist. Untick the box to write without a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 cannot be written to. Untick the box to write without a backup.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeModel</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnreadLines</name>
    <message>
        <source>lies behind an unused line, the radio never read it: line removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VTailPage</name>
    <message>
        <source>First Tail Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Tail Channel:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VariantLayout</name>
    <message>
        <source>global variables of the flight modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telemetry (screens, bars, vario, alarms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAVLink settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be kept by this firmware&apos;s options and is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is added with its default values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VirtualJoystickWidget</name>
    <message>
        <source>Hld X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Horizontal stick position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hld Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Vertical stick position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevent Horizontal movement of stick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevent Vertical movement of stick.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WingtypeSelectionPage</name>
    <message>
        <source>Standard Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flying Wing / Deltawing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Model Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter model name and model type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has your model got a motor or an engine?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wing Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is your model a flying wing/deltawing or has it a standard wing configuration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ailerons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has your model got ailerons?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has your model got flaps?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airbrakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has your model got airbrakes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flying-wing / Delta-wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the elevons channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does your model have a rudder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tail Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which type of tail your model is equiped with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select channels for tail control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-Tail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select elevator channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which type of swash control is installed in your helicopter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tail Gyro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has your helicopter got an adjustable gyro for the tail?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has your helicopter got a flybar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the controls for your helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select additional options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually check the direction of each control surface and reverse any channels that make controls move in the wrong direction. Remove the propeller/propellers before you try to control your model for the first time.&lt;br&gt;Please note that continuing removes all old model settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for your model and select model type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your ESC or throttle servo.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most aircraft have a main wing and a tail with control surfaces. Flying wings and delta winged aircraft only have a single wing. The main control surface on a standard wing controls the roll of the aircraft. This surface is called an aileron.&lt;br&gt;The control surface of a delta wing controls both roll and pitch. This surface is called an elevon. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models use one or two channels to control the ailerons.&lt;br&gt;A so called Y-cable can be used to connect a single receiver channel to two separate aileron servos. If your servos are connected by a Y-cable you should select the single-servo option.&lt;br&gt;&lt;br&gt;Aileron - Spektrum: CH2, Futaba: CH1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wizard assumes that your flaps are controlled by a switch. If your flaps are controlled by a potentiometer you can change that manually later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air brakes are used to reduce the speed of advanced sail planes.&lt;br&gt;They are very uncommon on other types of planes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models use two channels to control the elevons.&lt;br&gt;Select these two channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your rudder.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the tail type of your plane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Rudder and Elevator channels.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Elevator channel.&lt;br&gt;&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TBD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3&lt;br&gt;Yaw - Spektrum: CH4, Futaba: CH4&lt;br&gt;Pitch - Spektrum: CH3, Futaba: CH2&lt;br&gt;Roll - Spektrum: CH2, Futaba: CH1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no help available for the current page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Wizard Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardPrinter</name>
    <message>
        <source>Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The archive is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive holds no entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 declares %2 bytes, at most %3 are allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive is not being written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the archive back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>burnConfigDialog</name>
    <message>
        <source>DFU-UTIL Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAM-BA Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVRDUDE Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVRDUDE Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location of AVRDUDE executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The location of the AVRDUDE executable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this button to browse and look for the AVRDUDE executable file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer used for communicating with the controller.
Please consult the programmer&apos;s documentation and the AVRDUDE documentation to select the appropriate programmer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List all available programmers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU of your TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU present on your 9x radio
Should be m64 for stock radios
m2560 for v4.1 boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication port to the programmer.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra arguments that will be passed to AVRDUDE on every call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra arguments used in AVRDUDE.
This can be used for providing extra information to AVRDUDE.

Please only use this if you know what you are doing.  There are no error checks and you could cripple your controller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show AVRDUDE help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAM-BA Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location of sam-ba executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARM MCU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sam-ba serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DFU-Util Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use advanced controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avrdude help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normally CPU type is automatically selected according to the chosen firmware.&lt;br&gt;If you change the CPU type the resulting eeprom could be inconsistent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: avrdude did not print what was asked for.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>downloadDialog</name>
    <message>
        <source>Downloading: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>joystickDialog</name>
    <message>
        <source>Configure Joystick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knob/Slider %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No joysticks found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the Start button to start the stick range calibration procedure.
You may change the channel assignments or inversion at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move sticks and pots in every direction making full movement
Press Next when finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place sticks and pots in middle position.
Press Next when done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map joystick channels to controls using comboboxes.
Press Next when done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check inversion checkbox to if necessary to reverse direction.
Press Next when done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to save configuration
Press Cancel to abort joystick calibration without saving.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
