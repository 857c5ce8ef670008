<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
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
        <source>Error reading %1: %2</source>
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
        <source>Model %1 belongs to no category</source>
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
        <source>Kelvra only accepts %1 points in all curves</source>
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
    <name>FlightModeData</name>
    <message>
        <source>FM</source>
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
    <name>GeneralSettings</name>
    <message>
        <source>Radio Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GormFormat</name>
    <message>
        <source>Unable to open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid EEPROM file %1</source>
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
        <source>Entry too short for its layout</source>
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
        <source>has no module slot on the target radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not available on the target radio</source>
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
        <source>ODF files (*.odt);;PDF Files(*.pdf);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name to print to.</source>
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
    <name>Storage</name>
    <message>
        <source>Unable to find file %1!</source>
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
</TS>
