<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AileronsPage</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>Sí, controlados por un solo canal</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Sí, controlados por dos canales</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Aileron Channel:</source>
        <translation>&lt;br&gt;Primer canal de alerón:</translation>
    </message>
    <message>
        <source>Second Aileron Channel:</source>
        <translation>Segundo canal de alerón:</translation>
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
        <translation>Sí, controlados por un solo canal</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Sí, controlados por dos canales</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Airbrake Channel:</source>
        <translation>&lt;br&gt;Primer canal de aerofreno:</translation>
    </message>
    <message>
        <source>Second Airbrake Channel:</source>
        <translation>Segundo canal de aerofreno:</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>No joysticks found</source>
        <translation>No se encontraron joysticks</translation>
    </message>
    <message>
        <source>Select your snapshot folder</source>
        <translation>Seleccione la carpeta de capturas</translation>
    </message>
    <message>
        <source>Select your library folder</source>
        <translation>Seleccione la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>Select your Models and Settings backup folder</source>
        <translation>Seleccione la carpeta de copias de seguridad de modelos y ajustes</translation>
    </message>
    <message>
        <source>Select a folder for application logs</source>
        <translation>Seleccione una carpeta para los registros de la aplicación</translation>
    </message>
    <message>
        <source>Select Google Earth executable</source>
        <translation>Seleccione el ejecutable de Google Earth</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Editar ajustes</translation>
    </message>
    <message>
        <source>Radio Profile</source>
        <translation>Perfil de emisora</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Ajustes de la aplicación</translation>
    </message>
    <message>
        <source>Simulator Settings</source>
        <translation>Ajustes del simulador</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>Tipo de emisora</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Idioma de voz</translation>
    </message>
    <message>
        <source>Set voice language.
May be different from firmware language</source>
        <translation>Idioma de la voz.
Puede ser distinto del idioma del firmware</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Idioma del menú</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Opciones de compilación</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Pantalla de bienvenida</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>SD Structure path</source>
        <translation>Ruta de la estructura SD</translation>
    </message>
    <message>
        <source>The profile specific folder,  if set, will override general Backup folder</source>
        <translation>La carpeta propia del perfil, si se define, sustituye a la carpeta general de copias de seguridad</translation>
    </message>
    <message>
        <source>If set it will override the application general setting</source>
        <translation>Si se define, sustituye al ajuste general de la aplicación</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>Enable automatic backup before writing firmware</source>
        <translation>Activar la copia de seguridad automática antes de escribir el firmware</translation>
    </message>
    <message>
        <source>if set, will override general backup enable</source>
        <translation>si se define, sustituye a la activación general de copias de seguridad</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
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
        <translation>Selección de modo:

Modo 1:
  Stick izquierdo:  profundidad, dirección
  Stick derecho:  gas, alerón

Modo 2:
  Stick izquierdo:  gas, dirección
  Stick derecho:  profundidad, alerón

Modo 3:
  Stick izquierdo:  profundidad, alerón
  Stick derecho:  gas, dirección

Modo 4:
  Stick izquierdo:  gas, alerón
  Stick derecho:  profundidad, dirección

</translation>
    </message>
    <message>
        <source>Default Stick Mode</source>
        <translation>Modo de sticks predeterminado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Orden de canales&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Define el orden de las mezclas predeterminadas creadas en un modelo nuevo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Orden de canales predeterminado</translation>
    </message>
    <message>
        <source>Append version number to FW file name</source>
        <translation>Añadir el número de versión al nombre del archivo de FW</translation>
    </message>
    <message>
        <source>Offer to write FW to Tx after download</source>
        <translation>Ofrecer escribir el FW en la emisora tras descargarlo</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Recordar</translation>
    </message>
    <message>
        <source>most recently used files</source>
        <translation>archivos usados recientemente</translation>
    </message>
    <message>
        <source>Show splash screen when Plindrake starts</source>
        <translation>Mostrar pantalla de bienvenida al iniciar Plindrake</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>Ajustes de inicio</translation>
    </message>
    <message>
        <source>Automatic check for Kelvra firmware updates</source>
        <translation>Buscar automáticamente actualizaciones del firmware Kelvra</translation>
    </message>
    <message>
        <source>Automatic check for Plindrake updates</source>
        <translation>Buscar automáticamente actualizaciones de Plindrake</translation>
    </message>
    <message>
        <source>Use model wizard</source>
        <translation>Usar el asistente de modelos</translation>
    </message>
    <message>
        <source>Open model editor</source>
        <translation>Abrir el editor de modelos</translation>
    </message>
    <message>
        <source>Just create the model</source>
        <translation>Solo crear el modelo</translation>
    </message>
    <message>
        <source>Action on New Model</source>
        <translation>Acción al crear un modelo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option  maintains the behaviour from older Kelvra versions where empty model slots are preserved when a model is deleted or moved. &lt;/p&gt;&lt;p&gt;When this option is de-selected, the other models may be re-arranged to fill the gap left by the removed  model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta opción mantiene el comportamiento de versiones antiguas de Kelvra, en las que las posiciones de modelo vacías se conservan al borrar o mover un modelo. &lt;/p&gt;&lt;p&gt;Si se desmarca, los demás modelos pueden reordenarse para ocupar el hueco que deja el modelo eliminado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic Backup Folder</source>
        <translation>Carpeta de copias de seguridad automáticas</translation>
    </message>
    <message>
        <source>Only show user splash images</source>
        <translation>Mostrar solo imágenes de bienvenida del usuario</translation>
    </message>
    <message>
        <source>Show user and plindrake splash images</source>
        <translation>Mostrar imágenes de bienvenida del usuario y de plindrake</translation>
    </message>
    <message>
        <source>Splash Screen Library</source>
        <translation>Biblioteca de pantallas de bienvenida</translation>
    </message>
    <message>
        <source>User Splash Screens</source>
        <translation>Pantallas de bienvenida del usuario</translation>
    </message>
    <message>
        <source>Select Executable</source>
        <translation>Seleccionar ejecutable</translation>
    </message>
    <message>
        <source>Google Earth Executable</source>
        <translation>Ejecutable de Google Earth</translation>
    </message>
    <message>
        <source>Application (Plindrake/Simulator)</source>
        <translation>Aplicación (Plindrake/Simulador)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all debugging messages generated by the desktop Plindrake/Simulator applications. An Kelvra developer may request this to help diagnose an issue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Guarda un registro de todos los mensajes de depuración generados por las aplicaciones de escritorio Plindrake/Simulador. Un desarrollador de Kelvra puede pedirlo para ayudar a diagnosticar un problema.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Radio Firmware (in Simulator)</source>
        <translation>Firmware de la emisora (en el simulador)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all messages generated by the radio firmware when running in Simulator. This is the same information one would also see in the Simulator &lt;span style=&quot; font-style:italic;&quot;&gt;Debug Output&lt;/span&gt; window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Guarda un registro de todos los mensajes generados por el firmware de la emisora al ejecutarse en el simulador. Es la misma información que se ve en la ventana &lt;span style=&quot; font-style:italic;&quot;&gt;Salida de depuración&lt;/span&gt; del simulador.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Output Logging</source>
        <translation>Registro de la salida de depuración</translation>
    </message>
    <message>
        <source>Output Logs Folder</source>
        <translation>Carpeta de registros de salida</translation>
    </message>
    <message>
        <source>Screenshot capture folder</source>
        <translation>Carpeta de capturas de pantalla</translation>
    </message>
    <message>
        <source>Only capture to clipboard</source>
        <translation>Capturar solo al portapapeles</translation>
    </message>
    <message>
        <source>Remember simulator switch values</source>
        <translation>Recordar las posiciones de los interruptores del simulador</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Simulator BackLight</source>
        <translation>Retroiluminación del simulador</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Simulator Volume Gain</source>
        <translation>Ganancia de volumen del simulador</translation>
    </message>
    <message>
        <source>EMPTY: No radio settings stored in profile</source>
        <translation>VACÍO: no hay ajustes de emisora guardados en el perfil</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings of unknown age</source>
        <translation>DISPONIBLE: ajustes de emisora de antigüedad desconocida</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings stored %1</source>
        <translation>DISPONIBLE: ajustes de emisora guardados el %1</translation>
    </message>
    <message>
        <source>My Radio</source>
        <translation>Mi emisora</translation>
    </message>
    <message>
        <source>Select the folder replicating your SD structure</source>
        <translation>Seleccione la carpeta que replica la estructura de su SD</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Abrir imagen para cargar</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;You cannot switch Radio Type or change Build Options while there are unsaved file changes. What do you wish to do?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Save All&lt;/i&gt; - Save any open file(s) before saving Settings.&lt;li&gt;&lt;li&gt;&lt;i&gt;Reset&lt;/i&gt; - Revert to the previous Radio Type and Build Options before saving Settings.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Cancel&lt;/i&gt; - Return to the Settings editor dialog.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;No puede cambiar el tipo de emisora ni las opciones de compilación mientras haya cambios sin guardar. ¿Qué desea hacer?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Guardar todo&lt;/i&gt;: guarda los archivos abiertos antes de guardar los ajustes.&lt;li&gt;&lt;li&gt;&lt;i&gt;Restablecer&lt;/i&gt;: vuelve al tipo de emisora y las opciones de compilación anteriores antes de guardar los ajustes.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Cancelar&lt;/i&gt;: vuelve al diálogo de edición de ajustes.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Some documents could not be saved and still have unsaved changes. The radio type and build options were not changed.</source>
        <translation>Algunos documentos no se pudieron guardar y siguen con cambios sin guardar. No se cambiaron el tipo de emisora ni las opciones de compilación.</translation>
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
        <translation>Usar versiones publicadas (estable)</translation>
    </message>
    <message>
        <source>Use releases and release candidates (testing)</source>
        <translation>Usar versiones publicadas y versiones candidatas (pruebas)</translation>
    </message>
    <message>
        <source>Use nightly builds (unstable)</source>
        <translation>Usar compilaciones nocturnas (inestable)</translation>
    </message>
    <message>
        <source>Remove empty model slots when deleting models (only applies for radios w/out categories)</source>
        <translation>Eliminar las posiciones de modelo vacías al borrar modelos (solo en emisoras sin categorías)</translation>
    </message>
</context>
<context>
    <name>BinEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image has at most %3</source>
        <translation>El archivo %1 es demasiado grande: %2 bytes; una imagen de EEPROM tiene como máximo %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>No se puede guardar la EEPROM</translation>
    </message>
    <message>
        <source>Radios of this kind keep no EEPROM image</source>
        <translation>Las emisoras de este tipo no guardan ninguna imagen de EEPROM</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>No se puede abrir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Error al escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Invalid binary EEPROM file %1</source>
        <translation>Archivo de EEPROM binario no válido %1</translation>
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
        <translation>Izquierdo horizontal</translation>
    </message>
    <message>
        <source>Left Vertical</source>
        <translation>Izquierdo vertical</translation>
    </message>
    <message>
        <source>Right Vertical</source>
        <translation>Derecho vertical</translation>
    </message>
    <message>
        <source>Right Horizontal</source>
        <translation>Derecho horizontal</translation>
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
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>Negative span</source>
        <translation>Recorrido negativo</translation>
    </message>
    <message>
        <source>Mid value</source>
        <translation>Valor central</translation>
    </message>
    <message>
        <source>Positive span</source>
        <translation>Recorrido positivo</translation>
    </message>
</context>
<context>
    <name>CategorizedStorageFormat</name>
    <message>
        <source>Can&apos;t extract %1</source>
        <translation>No se puede extraer %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1</source>
        <translation>Ninguna emisora acepta los ajustes de emisora de %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1: %2</source>
        <translation>Ninguna emisora acepta los ajustes de emisora de %1: %2</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;) does not name a model file; the model was skipped</source>
        <translation>La línea %1 de la lista de modelos (&quot;%2&quot;) no nombra ningún archivo de modelo; se omitió el modelo</translation>
    </message>
    <message>
        <source>Error loading models</source>
        <translation>Error al cargar los modelos</translation>
    </message>
    <message>
        <source>Error loading models: %1</source>
        <translation>Error al cargar los modelos: %1</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>No hay interfaz de imagen de emisora para la emisora actual</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;): the file name is longer than %3 bytes and was shortened to &quot;%4&quot;; the next save writes the model under that name</source>
        <translation>Línea %1 de la lista de modelos (&quot;%2&quot;): el nombre de archivo supera los %3 bytes y se acortó a &quot;%4&quot;; el próximo guardado escribirá el modelo con ese nombre</translation>
    </message>
    <message>
        <source>Cannot write radio settings</source>
        <translation>No se pueden escribir los ajustes de la emisora</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>No se puede escribir el modelo %1</translation>
    </message>
    <message>
        <source>The radio settings in %1 carry the firmware variant word %2 (0x%3), which no firmware for the %4 writes; the models cannot be read with it</source>
        <translation>Los ajustes de emisora de %1 llevan la palabra de variante de firmware %2 (0x%3), que ningún firmware para la %4 escribe; los modelos no se pueden leer con ella</translation>
    </message>
    <message>
        <source>Model list line %1: model %2 (file %3, &quot;%4&quot;) lies beyond the %5 models of this radio and was skipped</source>
        <translation>Línea %1 de la lista de modelos: el modelo %2 (archivo %3, &quot;%4&quot;) excede los %5 modelos de esta emisora y se omitió</translation>
    </message>
    <message>
        <source>model %1 (file %2, &quot;%3&quot;)</source>
        <translation>modelo %1 (archivo %2, &quot;%3&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>Model list: %n more model(s) from line %1 on lie beyond the %2 models of this radio and were skipped</source>
        <translation>
            <numerusform>Lista de modelos: %n modelo más a partir de la línea %1 excede los %2 modelos de esta emisora y se omitió</numerusform>
            <numerusform>Lista de modelos: %n modelos más a partir de la línea %1 exceden los %2 modelos de esta emisora y se omitieron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more model(s) from line %1 of the model list</source>
        <translation>
            <numerusform>%n modelo más desde la línea %1 de la lista de modelos</numerusform>
            <numerusform>%n modelos más desde la línea %1 de la lista de modelos</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Subtrim</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sentido</translation>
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
        <translation>Subtrim lineal</translation>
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
        <translation>Menú emergente disponible</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
<context>
    <name>ChecklistDialog</name>
    <message>
        <source>Edit Checklist</source>
        <translation>Editar lista de comprobación</translation>
    </message>
    <message>
        <source>File: unknown</source>
        <translation>Archivo: desconocido</translation>
    </message>
    <message>
        <source>Please note, the maximum width displayable is radio model limited. Also, renaming the model will break the link to this checklist file.</source>
        <translation>Tenga en cuenta que el ancho máximo visible depende del modelo de emisora. Además, renombrar el modelo rompe el vínculo con este archivo de lista de comprobación.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>File: none, no SD card folder is set in the radio profile.</source>
        <translation>Archivo: ninguno; el perfil de emisora no tiene carpeta de tarjeta SD.</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Archivo: </translation>
    </message>
    <message>
        <source>Model Checklist</source>
        <translation>Lista de comprobación del modelo</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>No se puede abrir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Open Checklist</source>
        <translation>Abrir lista de comprobación</translation>
    </message>
    <message>
        <source>Checklist Files (*.txt)</source>
        <translation>Archivos de lista de comprobación (*.txt)</translation>
    </message>
    <message>
        <source>No SD card folder is set in the radio profile: the checklist cannot be saved.</source>
        <translation>El perfil de emisora no tiene carpeta de tarjeta SD: no se puede guardar la lista de comprobación.</translation>
    </message>
    <message>
        <source>Cannot open file for writing %1:
%2.</source>
        <translation>No se puede abrir para escritura el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write to file %1:
%2.</source>
        <translation>No se puede escribir en el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare Models</source>
        <translation>Comparar modelos</translation>
    </message>
    <message>
        <source>To compare models, drag and drop them anywhere in this window.</source>
        <translation>Para comparar modelos, arrástrelos y suéltelos en cualquier parte de esta ventana.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Imprimir a archivo</translation>
    </message>
    <message>
        <source>Click to remove this model.</source>
        <translation>Pulse para quitar este modelo.</translation>
    </message>
    <message>
        <source>Unnamed Model %1</source>
        <translation>Modelo sin nombre %1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Seleccione el archivo PDF de salida</translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>OK, I understand.</source>
        <translation>De acuerdo, lo entiendo.</translation>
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
        <translation>no está en la emisora de destino</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared</source>
        <translation>depende de %1, que la conversión borró</translation>
    </message>
    <message>
        <source>would act otherwise without %1, which the conversion cleared</source>
        <translation>actuaría de otro modo sin %1, que la conversión borró</translation>
    </message>
    <message>
        <source>line kept with switch OFF</source>
        <translation>línea conservada con el interruptor OFF</translation>
    </message>
    <message>
        <source>function kept with switch OFF</source>
        <translation>función conservada con el interruptor OFF</translation>
    </message>
    <message>
        <source>flight mode kept with switch OFF</source>
        <translation>modo de vuelo conservado con el interruptor OFF</translation>
    </message>
    <message>
        <source>timer kept, turned off</source>
        <translation>temporizador conservado, apagado</translation>
    </message>
    <message>
        <source>logical switch cleared</source>
        <translation>interruptor lógico borrado</translation>
    </message>
    <message>
        <source>line removed</source>
        <translation>línea eliminada</translation>
    </message>
    <message>
        <source>function cleared</source>
        <translation>función borrada</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared in %2 only: function kept, it acts otherwise there</source>
        <translation>depende de %1, que la conversión borró solo en los modelos %2: función conservada, en ellos actúa de otro modo</translation>
    </message>
</context>
<context>
    <name>ConversionStoreCheck</name>
    <message>
        <source>stored as</source>
        <translation>guardado como</translation>
    </message>
    <message>
        <source>cannot be stored, function cleared</source>
        <translation>no se puede guardar, función borrada</translation>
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
        <translation>no cabe en los %1 puntos de curva de la emisora, curva borrada</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted model: %1</source>
        <translation>La emisora no puede volver a leer el modelo convertido: %1</translation>
    </message>
    <message>
        <source>cannot be stored, timer cleared</source>
        <translation>no se puede guardar, temporizador borrado</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode cleared</source>
        <translation>no se puede guardar, modo de vuelo borrado</translation>
    </message>
    <message>
        <source>cannot be stored, line removed</source>
        <translation>no se puede guardar, línea eliminada</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>cannot be stored, logical switch cleared</source>
        <translation>no se puede guardar, interruptor lógico borrado</translation>
    </message>
    <message>
        <source>cannot be stored, module turned off</source>
        <translation>no se puede guardar, módulo apagado</translation>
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
        <translation>La emisora no puede volver a leer los ajustes de la emisora convertidos: %1</translation>
    </message>
    <message>
        <source>cannot be stored: %1</source>
        <translation>no se puede guardar: %1</translation>
    </message>
    <message>
        <source>cannot be stored, function kept with switch OFF</source>
        <translation>no se puede guardar, función conservada con el interruptor OFF</translation>
    </message>
    <message>
        <source>cannot be stored, line kept with switch OFF</source>
        <translation>no se puede guardar, línea conservada con el interruptor OFF</translation>
    </message>
    <message>
        <source>cannot be stored, timer kept, turned off</source>
        <translation>no se puede guardar, temporizador conservado, apagado</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode kept with switch OFF</source>
        <translation>no se puede guardar, modo de vuelo conservado con el interruptor OFF</translation>
    </message>
</context>
<context>
    <name>CopyProcess</name>
    <message>
        <source>Cannot open %1 (reason: %2)</source>
        <translation>No se puede abrir %1 (motivo: %2)</translation>
    </message>
    <message>
        <source>Cannot write %1 (reason: %2)</source>
        <translation>No se puede escribir %1 (motivo: %2)</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Error de escritura</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Kelvra Contributors</source>
        <translation>Colaboradores de Kelvra</translation>
    </message>
    <message>
        <source>Plindrake stands on the shoulders of the desktop companions written for the radio firmwares it descends from; our thanks go to their authors, whose ideas shaped this program.</source>
        <translation>Plindrake se apoya en los programas de escritorio escritos para los firmwares de emisora de los que desciende; gracias a sus autores, cuyas ideas dieron forma a este programa.</translation>
    </message>
    <message>
        <source>Main developers</source>
        <translation>Desarrolladores principales</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traductores</translation>
    </message>
    <message>
        <source>Companies and projects who have donated to Kelvra</source>
        <translation>Empresas y proyectos que han donado a Kelvra</translation>
    </message>
    <message>
        <source>People who have donated to Kelvra</source>
        <translation>Personas que han donado a Kelvra</translation>
    </message>
    <message>
        <source>Other contributors</source>
        <translation>Otros colaboradores</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>mensual</translation>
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
        <translation>Dif</translation>
    </message>
    <message>
        <source>Expo</source>
        <translation>Expo</translation>
    </message>
    <message>
        <source>Func</source>
        <translation>Func</translation>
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
        <translation>Dif(%1)</translation>
    </message>
    <message>
        <source>Expo(%1)</source>
        <translation>Expo(%1)</translation>
    </message>
    <message>
        <source>Function(%1)</source>
        <translation>Función(%1)</translation>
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
        <translation>Menú emergente disponible</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Single Expo</source>
        <translation>Expo simple</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=-f(-x)</source>
        <translation>Simétrica f(x)=-f(-x)</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=f(-x)</source>
        <translation>Simétrica f(x)=f(-x)</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Tipo de curva</translation>
    </message>
    <message>
        <source>Fixed X</source>
        <translation>X fija</translation>
    </message>
    <message>
        <source>Custom X</source>
        <translation>X personalizada</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Curve name</source>
        <translation>Nombre de la curva</translation>
    </message>
    <message>
        <source>Curve Creator</source>
        <translation>Generador de curvas</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coeficiente</translation>
    </message>
    <message>
        <source>Y at X=-100</source>
        <translation>Y en X=-100</translation>
    </message>
    <message>
        <source>Y at X=0</source>
        <translation>Y en X=0</translation>
    </message>
    <message>
        <source>Y at X=100</source>
        <translation>Y en X=100</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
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
        <translation>Lado</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Tamaño de punto</translation>
    </message>
    <message>
        <source>Editing curve %1</source>
        <translation>Editando la curva %1</translation>
    </message>
    <message>
        <source>Not enough free points in EEPROM to store the curve.</source>
        <translation>No hay suficientes puntos libres en la EEPROM para guardar la curva.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear all curves</source>
        <translation>Borrar todas las curvas</translation>
    </message>
    <message>
        <source>Are you sure you want to reset curve %1?</source>
        <translation>¿Seguro que desea restablecer la curva %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all curves?</source>
        <translation>¿Seguro que desea restablecer todas las curvas?</translation>
    </message>
</context>
<context>
    <name>CustomFunctionData</name>
    <message>
        <source>Override %1</source>
        <translation>Forzar %1</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Trainer RUD</source>
        <translation>Entrenador RUD</translation>
    </message>
    <message>
        <source>Trainer ELE</source>
        <translation>Entrenador ELE</translation>
    </message>
    <message>
        <source>Trainer THR</source>
        <translation>Entrenador THR</translation>
    </message>
    <message>
        <source>Trainer AIL</source>
        <translation>Entrenador AIL</translation>
    </message>
    <message>
        <source>Instant Trim</source>
        <translation>Trim instantáneo</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Reproducir sonido</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibración</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Set Timer %1</source>
        <translation>Fijar temporizador %1</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>Vario</translation>
    </message>
    <message>
        <source>Play Track</source>
        <translation>Reproducir pista</translation>
    </message>
    <message>
        <source>Play Both</source>
        <translation>Reproducir ambos</translation>
    </message>
    <message>
        <source>Play Value</source>
        <translation>Reproducir valor</translation>
    </message>
    <message>
        <source>Play Script</source>
        <translation>Ejecutar script</translation>
    </message>
    <message>
        <source>SD Logs</source>
        <translation>Registros SD</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Retroiluminación</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Música de fondo</translation>
    </message>
    <message>
        <source>Background Music Pause</source>
        <translation>Pausa de la música de fondo</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>Ajustar %1</translation>
    </message>
    <message>
        <source>SetFailsafe Int. Module</source>
        <translation>Fijar failsafe módulo int.</translation>
    </message>
    <message>
        <source>SetFailsafe Ext. Module</source>
        <translation>Fijar failsafe módulo ext.</translation>
    </message>
    <message>
        <source>RangeCheck Int. Module</source>
        <translation>Prueba de alcance módulo int.</translation>
    </message>
    <message>
        <source>RangeCheck Ext. Module</source>
        <translation>Prueba de alcance módulo ext.</translation>
    </message>
    <message>
        <source>Bind Int. Module</source>
        <translation>Emparejar módulo int.</translation>
    </message>
    <message>
        <source>Bind Ext. Module</source>
        <translation>Emparejar módulo ext.</translation>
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
        <translation>Temporizador1</translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation>Temporizador2</translation>
    </message>
    <message>
        <source>Timer3</source>
        <translation>Temporizador3</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Rotary Encoder</source>
        <translation>Codificador rotatorio</translation>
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
        <translation>&lt;font color=red&gt;&lt;b&gt;Parámetro incoherente&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Valor </translation>
    </message>
    <message>
        <source>Increment: %1%2</source>
        <translation>Incremento: %1%2</translation>
    </message>
    <message>
        <source>played once, not during startup</source>
        <translation>se reproduce una vez, no durante el arranque</translation>
    </message>
    <message>
        <source>repeat(%1s)</source>
        <translation>repetir(%1s)</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DESACTIVADO</translation>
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
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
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
        <translation>Valor</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to find or open sound file:
%1</source>
        <translation>No se puede encontrar o abrir el archivo de sonido:
%1</translation>
    </message>
    <message>
        <source>Error occurred while trying to play sound, possibly the file is already opened. (Err: %1 [%2])</source>
        <translation>Se produjo un error al intentar reproducir el sonido; puede que el archivo ya esté abierto. (Err: %1 [%2])</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Menú emergente disponible</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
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
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>Profile image</source>
        <translation>Imagen del perfil</translation>
    </message>
    <message>
        <source>Transmitter Splash Screen Editor</source>
        <translation>Editor de la pantalla de bienvenida de la emisora</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Open Splash Library</source>
        <translation>Abrir biblioteca de bienvenida</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Cargar perfil</translation>
    </message>
    <message>
        <source>Load FW</source>
        <translation>Cargar FW</translation>
    </message>
    <message>
        <source>Load Pict</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Abrir archivo de firmware</translation>
    </message>
    <message>
        <source>Can not load embedded image from firmware file %1.</source>
        <translation>No se puede cargar la imagen incluida en el archivo de firmware %1.</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>Abrir imagen para cargar</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Cannot load the image file %1.</source>
        <translation>No se puede cargar el archivo de imagen %1.</translation>
    </message>
    <message>
        <source>Cannot load profile image %1.</source>
        <translation>No se puede cargar la imagen del perfil %1.</translation>
    </message>
    <message>
        <source>Cannot load the library image %1.</source>
        <translation>No se puede cargar la imagen de la biblioteca %1.</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>The image was saved to the file %1</source>
        <translation>La imagen se guardó en el archivo %1</translation>
    </message>
    <message>
        <source>Image Refresh Error</source>
        <translation>Error al actualizar la imagen</translation>
    </message>
    <message>
        <source>Failed to refresh image from file %1</source>
        <translation>No se pudo actualizar la imagen desde el archivo %1</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>Failed to write image to %1</source>
        <translation>No se pudo escribir la imagen en %1</translation>
    </message>
    <message>
        <source>Open Splash Library: load a firmware file, a picture or the profile image first</source>
        <translation>Abrir biblioteca de bienvenida: cargue antes un archivo de firmware, una imagen o la imagen del perfil</translation>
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
        <translation>Error de conversión en el campo %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board!</source>
        <translation>¡La fuente %1 no se puede exportar en esta placa!</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Switch </source>
        <translation>El interruptor </translation>
    </message>
    <message>
        <source> cannot be exported on this board!</source>
        <translation> no se puede exportar en esta placa.</translation>
    </message>
    <message>
        <source>Kelvra on this board doesn&apos;t accept this function</source>
        <translation>Kelvra no acepta esta función en esta placa</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t accept this radio protocol</source>
        <translation>Kelvra no acepta este protocolo de radio</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t allow this number of channels</source>
        <translation>Kelvra no permite este número de canales</translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 5 points</source>
        <translation>%1 tenía menos de 2 puntos (%2): ahora es una curva plana de 5 puntos</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the mix line of %2 is written with source %3 and switch OFF</source>
        <translation>La fuente %1 no se puede exportar en esta placa: la línea de mezcla de %2 se escribe con la fuente %3 y el interruptor OFF</translation>
    </message>
    <message>
        <source>Kelvra only accepts %1 points in all curves: %2 not written</source>
        <translation>Kelvra solo acepta %1 puntos en todas las curvas: sin escribir %2</translation>
    </message>
    <message numerus="yes">
        <source>Kelvra only accepts %1 points in all curves, with 2 for each later curve: %n curve(s) made flat: %2</source>
        <translation>
            <numerusform>Kelvra solo acepta %1 puntos en todas las curvas, con 2 para cada curva posterior: %n curva convertida en plana: %2</numerusform>
            <numerusform>Kelvra solo acepta %1 puntos en todas las curvas, con 2 para cada curva posterior: %n curvas convertidas en planas: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 2 points, as 5 do not fit in the %3 points of all curves</source>
        <translation>%1 tenía menos de 2 puntos (%2): ahora es una curva plana de 2 puntos, ya que 5 no caben en los %3 puntos de todas las curvas</translation>
    </message>
    <message numerus="yes">
        <source>The curve record is damaged from %1 on (%2 points): %n curve(s) made flat: %3</source>
        <translation>
            <numerusform>El registro de curvas está dañado a partir de %1 (%2 puntos): %n curva convertida en plana: %3</numerusform>
            <numerusform>El registro de curvas está dañado a partir de %1 (%2 puntos): %n curvas convertidas en planas: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the input line of %2 is written with source %3 and switch OFF</source>
        <translation>La fuente %1 no se puede exportar en esta placa: la línea de entrada de %2 se escribe con la fuente %3 y el interruptor OFF</translation>
    </message>
</context>
<context>
    <name>DebugOutput</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The filter supports two syntax types: basic matching with common wildcards as well as full Perl-style (&lt;code&gt;pcre&lt;/code&gt;) Regular Expressions.&lt;/p&gt;&lt;p&gt;By default a filter will only show lines which match (&lt;b&gt;inclusive&lt;/b&gt;). To make an &lt;b&gt;exclusive&lt;/b&gt; filter which removes matching lines, prefix the filter expression with a &lt;kbd&gt;!&lt;/kbd&gt; (exclamation mark).&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;Regular Expressions&lt;/b&gt; (RegEx), prefix the filter text with a &lt;kbd&gt;/&lt;/kbd&gt; (slash) or &lt;kbd&gt;^&lt;/kbd&gt; (up caret). &lt;ul&gt;&lt;li&gt;Put the &lt;kbd&gt;/&lt;/kbd&gt; or &lt;kbd&gt;^&lt;/kbd&gt; after the exclusive &lt;kbd&gt;!&lt;/kbd&gt; indicator if you&apos;re using one.&lt;/li&gt;&lt;li&gt;By default the match is case-sensitive. To make it insensitive, add the typical &lt;kbd&gt;/i&lt;/kbd&gt; (slash i) operator at the end of your RegEx.&lt;/li&gt;&lt;li&gt;If you use a caret (^) to denote a RegEx, it will become part of the Reg. Ex. (that is, matches from start of line).&lt;/li&gt;&lt;li&gt;If the RegEx is invalid, the filter edit field should show a red border and you will not be able to enable the filter.&lt;/li&gt;&lt;li&gt;A useful resource for testing REs (with a full reference) can be found at &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;basic matching&lt;/b&gt; just type any text.&lt;ul&gt;&lt;li&gt;Wildcards: &lt;kbd&gt;*&lt;/kbd&gt; (asterisk) matches zero or more of any character(s), and &lt;kbd&gt;?&lt;/kbd&gt; (question mark) matches any single character.&lt;/li&gt;&lt;li&gt;The match is always case-insensitive.&lt;/li&gt;&lt;li&gt;The match always starts from the beginning of a log line. To ignore characters at the start, use a leading &lt;kbd&gt;*&lt;/kbd&gt; wildcard.&lt;/li&gt;&lt;li&gt;A trailing &lt;kbd&gt;*&lt;/kbd&gt; is always implied (that is, matches anything to the end of the log line). To avoid this, use a RegEx.&lt;/li&gt;&lt;li&gt;You can match literal wildcard characters by prefixing them with a &lt;kbd&gt;\&lt;/kbd&gt; (backslash) character (eg. &quot;foo\*bar&quot; matches &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;After &lt;b&gt;editing text&lt;/b&gt;, press ENTER or TAB key (or click anywhere outside the box) to update the filter.&lt;/p&gt;&lt;p&gt;To &lt;b&gt;remove an entry&lt;/b&gt; from the filter selector list, first choose it, and while in the line editor press &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (or &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;) key combination. The default filters cannot be removed. Up to 50 filters are stored.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;El filtro admite dos tipos de sintaxis: coincidencia básica con los comodines habituales y expresiones regulares completas de estilo Perl (&lt;code&gt;pcre&lt;/code&gt;).&lt;/p&gt;&lt;p&gt;Por defecto, un filtro solo muestra las líneas que coinciden (&lt;b&gt;inclusivo&lt;/b&gt;). Para crear un filtro &lt;b&gt;exclusivo&lt;/b&gt; que elimine las líneas que coinciden, anteponga a la expresión un &lt;kbd&gt;!&lt;/kbd&gt; (signo de exclamación).&lt;/p&gt;&lt;p&gt;Para usar &lt;b&gt;expresiones regulares&lt;/b&gt; (RegEx), anteponga al texto del filtro una &lt;kbd&gt;/&lt;/kbd&gt; (barra) o un &lt;kbd&gt;^&lt;/kbd&gt; (acento circunflejo). &lt;ul&gt;&lt;li&gt;Ponga la &lt;kbd&gt;/&lt;/kbd&gt; o el &lt;kbd&gt;^&lt;/kbd&gt; después del indicador exclusivo &lt;kbd&gt;!&lt;/kbd&gt; si lo usa.&lt;/li&gt;&lt;li&gt;Por defecto la coincidencia distingue mayúsculas y minúsculas. Para que no las distinga, añada el operador habitual &lt;kbd&gt;/i&lt;/kbd&gt; (barra i) al final de la RegEx.&lt;/li&gt;&lt;li&gt;Si usa un circunflejo (^) para indicar una RegEx, pasará a formar parte de ella (es decir, coincide desde el inicio de la línea).&lt;/li&gt;&lt;li&gt;Si la RegEx no es válida, el campo del filtro muestra un borde rojo y no podrá activar el filtro.&lt;/li&gt;&lt;li&gt;Un recurso útil para probar expresiones regulares (con una referencia completa) está en &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Para usar la &lt;b&gt;coincidencia básica&lt;/b&gt;, escriba cualquier texto.&lt;ul&gt;&lt;li&gt;Comodines: &lt;kbd&gt;*&lt;/kbd&gt; (asterisco) coincide con cero o más caracteres cualesquiera y &lt;kbd&gt;?&lt;/kbd&gt; (signo de interrogación) coincide con un único carácter.&lt;/li&gt;&lt;li&gt;La coincidencia nunca distingue mayúsculas y minúsculas.&lt;/li&gt;&lt;li&gt;La coincidencia siempre empieza al principio de la línea del registro. Para ignorar caracteres al principio, use un comodín &lt;kbd&gt;*&lt;/kbd&gt; inicial.&lt;/li&gt;&lt;li&gt;Siempre se supone un &lt;kbd&gt;*&lt;/kbd&gt; final (es decir, coincide con todo hasta el final de la línea). Para evitarlo, use una RegEx.&lt;/li&gt;&lt;li&gt;Puede buscar comodines literales anteponiéndoles una &lt;kbd&gt;\&lt;/kbd&gt; (barra invertida) (p. ej. &quot;foo\*bar&quot; coincide con &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Tras &lt;b&gt;editar el texto&lt;/b&gt;, pulse INTRO o TAB (o haga clic fuera del cuadro) para actualizar el filtro.&lt;/p&gt;&lt;p&gt;Para &lt;b&gt;quitar una entrada&lt;/b&gt; de la lista de filtros, selecciónela y, en el editor de línea, pulse la combinación &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (o &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;). Los filtros predeterminados no se pueden quitar. Se guardan hasta 50 filtros.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Console Filter Help</source>
        <translation>Ayuda del filtro de la consola de depuración</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Salida de depuración</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter filter text here. Click the help/info button for details about using the filter. &lt;/p&gt;&lt;p&gt;
To &lt;b&gt;remove a remembered entry&lt;/b&gt; from the filter  list, first choose it, and then press &lt;code&gt;Shift-Delete&lt;/code&gt; (or &lt;code&gt;Shift-Backspace&lt;/code&gt;) key combination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduzca aquí el texto del filtro. Pulse el botón de ayuda/información para saber cómo usar el filtro. &lt;/p&gt;&lt;p&gt;
Para &lt;b&gt;quitar una entrada recordada&lt;/b&gt; de la lista de filtros, selecciónela y pulse la combinación &lt;code&gt;Shift-Delete&lt;/code&gt; (o &lt;code&gt;Shift-Backspace&lt;/code&gt;).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Buffer:</source>
        <translation>Búfer:</translation>
    </message>
    <message>
        <source>Number of lines to keep in display.</source>
        <translation>Número de líneas que se mantienen en pantalla.</translation>
    </message>
    <message>
        <source>Filter &amp;Help</source>
        <translation>&amp;Ayuda del filtro</translation>
    </message>
    <message>
        <source>Show information about using the filter.</source>
        <translation>Muestra información sobre el uso del filtro.</translation>
    </message>
    <message>
        <source>Word &amp;Wrap</source>
        <translation>Ajuste de &amp;línea</translation>
    </message>
    <message>
        <source>Toggle word wrapping on/off.</source>
        <translation>Activa o desactiva el ajuste de línea.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Clear the output window of all text.</source>
        <translation>Borra todo el texto de la ventana de salida.</translation>
    </message>
    <message>
        <source>Enable &amp;Filter</source>
        <translation>Activar &amp;filtro</translation>
    </message>
    <message>
        <source>Turn the filter on/off.</source>
        <translation>Activa o desactiva el filtro.</translation>
    </message>
</context>
<context>
    <name>DownloadServer</name>
    <message>
        <source>This build of Plindrake has no download server, so it cannot download firmware.</source>
        <translation>Esta compilación de Plindrake no tiene servidor de descargas, así que no puede descargar firmware.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot open the page of the SD card contents.</source>
        <translation>Esta compilación de Plindrake no tiene servidor de descargas, así que no puede abrir la página del contenido de la SD.</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot check for updates.</source>
        <translation>Esta compilación de Plindrake no tiene servidor de descargas, así que no puede buscar actualizaciones.</translation>
    </message>
</context>
<context>
    <name>EEPROMInterface</name>
    <message>
        <source>- Your radio probably uses a wrong firmware,
 eeprom size is 4096 but only the first 2048 are used</source>
        <translation>- Probablemente su emisora usa un firmware incorrecto,
 la EEPROM tiene 4096 bytes pero solo se usan los primeros 2048</translation>
    </message>
    <message>
        <source>- Your eeprom is from an old version of Kelvra, upgrading!
 To keep your original file as a backup, please choose File -&gt; Save As specifying a different name.</source>
        <translation>- Su EEPROM es de una versión antigua de Kelvra; ¡se actualizará!
 Para conservar el archivo original como copia de seguridad, elija Archivo -&gt; Guardar como con otro nombre.</translation>
    </message>
    <message>
        <source>Warnings!</source>
        <translation>¡Avisos!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source> ... plus %1 errors</source>
        <translation> ... y %1 errores más</translation>
    </message>
</context>
<context>
    <name>ElevonsPage</name>
    <message>
        <source>&lt;br&gt;First Elevon Channel:</source>
        <translation>&lt;br&gt;Primer canal de elevón:</translation>
    </message>
    <message>
        <source>Second Elevon Channel:</source>
        <translation>Segundo canal de elevón:</translation>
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
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Nombre de la entrada</translation>
    </message>
    <message>
        <source>Line name</source>
        <translation>Nombre de la línea</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Source for the mixer.</source>
        <translation>Fuente para el mezclador.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Incluir trim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Modos de vuelo</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Menú emergente disponible</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Stick Side</source>
        <translation>Lado del stick</translation>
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
        <translation>TODO</translation>
    </message>
    <message>
        <source>Curve applied to the source.</source>
        <translation>Curva aplicada a la fuente.</translation>
    </message>
    <message>
        <source>The switch that enables the line.
If blank, the input is considered to be &quot;ON&quot; all the time.</source>
        <translation>El interruptor que activa la línea.
Si está vacío, la entrada se considera siempre en &quot;ON&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportCheck</name>
    <message>
        <source>Radio settings</source>
        <translation>Ajustes de la emisora</translation>
    </message>
    <message>
        <source>Model %1 (%2)</source>
        <translation>Modelo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExportableTableView</name>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Copy selection as TAB-delimited text</source>
        <translation>Copiar la selección como texto separado por tabuladores</translation>
    </message>
    <message>
        <source>Copy selection as cooma-delimited text (CSV)</source>
        <translation>Copiar la selección como texto separado por comas (CSV)</translation>
    </message>
    <message>
        <source>Copy selection as pipe-delimited text</source>
        <translation>Copiar la selección como texto separado por barras verticales</translation>
    </message>
    <message>
        <source>Copy selection as HTML</source>
        <translation>Copiar la selección como HTML</translation>
    </message>
    <message>
        <source>Save selection to file</source>
        <translation>Guardar la selección en un archivo</translation>
    </message>
    <message>
        <source>Tab-delimited text</source>
        <translation>Texto separado por tabuladores</translation>
    </message>
    <message>
        <source>Comma-delimited text</source>
        <translation>Texto separado por comas</translation>
    </message>
    <message>
        <source>Pipe-delimited text</source>
        <translation>Texto separado por barras verticales</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
</context>
<context>
    <name>FblPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Canal de gas:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Canal de guiñada:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Canal de cabeceo:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Canal de alabeo:</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Channel values displayed in us</source>
        <translation>Valores de canal mostrados en us</translation>
    </message>
    <message>
        <source>No OverrideCH functions available</source>
        <translation>No hay funciones OverrideCH disponibles</translation>
    </message>
    <message>
        <source>Possibility to enable FAI MODE (no telemetry) at field</source>
        <translation>Posibilidad de activar el MODO FAI (sin telemetría) en el campo</translation>
    </message>
    <message>
        <source>FAI MODE (no telemetry) always enabled</source>
        <translation>MODO FAI (sin telemetría) siempre activado</translation>
    </message>
    <message>
        <source>Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold after Jan 1st, 2015</source>
        <translation>Quita el protocolo FrSky D8, que no es legal en la UE en emisoras vendidas después del 1 de enero de 2015</translation>
    </message>
    <message>
        <source>Enable non certified firmwares</source>
        <translation>Activar firmwares no certificados</translation>
    </message>
    <message>
        <source>Support for the DIY-Multiprotocol-TX-Module</source>
        <translation>Compatibilidad con el DIY-Multiprotocol-TX-Module</translation>
    </message>
    <message>
        <source>Disable HELI menu and cyclic mix support</source>
        <translation>Desactivar el menú HELI y las mezclas de cíclico</translation>
    </message>
    <message>
        <source>Disable Global variables</source>
        <translation>Desactivar las variables globales</translation>
    </message>
    <message>
        <source>Enable Lua custom scripts screen</source>
        <translation>Activar la pantalla de scripts Lua personalizados</translation>
    </message>
    <message>
        <source>Enable Lua compiler</source>
        <translation>Activar el compilador Lua</translation>
    </message>
    <message>
        <source>Use alternative SQT5 font</source>
        <translation>Usar la fuente alternativa SQT5</translation>
    </message>
    <message>
        <source>ST7565P LCD or compatible</source>
        <translation>LCD ST7565P o compatible</translation>
    </message>
    <message>
        <source>ST7565R LCD or compatible</source>
        <translation>LCD ST7565R o compatible</translation>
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
        <translation>Módulo de voz WTV20</translation>
    </message>
    <message>
        <source>JQ6500 voice module</source>
        <translation>Módulo de voz JQ6500</translation>
    </message>
    <message>
        <source>Support for PPM internal module hack</source>
        <translation>Compatibilidad con la modificación de módulo interno PPM</translation>
    </message>
    <message>
        <source>Disable RAS (SWR)</source>
        <translation>Desactivar RAS (SWR)</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with haptic mode</source>
        <translation>Se usa si ha modificado su emisora con vibración</translation>
    </message>
    <message>
        <source>Confirmation before radio shutdown</source>
        <translation>Confirmación antes de apagar la emisora</translation>
    </message>
    <message>
        <source>Horus gimbals installed (Hall sensors)</source>
        <translation>Sticks Horus instalados (sensores Hall)</translation>
    </message>
    <message>
        <source>Use ONLY with first DEV pcb version</source>
        <translation>Usar SOLO con la primera versión de placa DEV</translation>
    </message>
    <message>
        <source>Enable heli menu and cyclic mix support</source>
        <translation>Activar el menú heli y las mezclas de cíclico</translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation>Variables globales</translation>
    </message>
    <message>
        <source>Pots use in menus navigation</source>
        <translation>Uso de potenciómetros en la navegación por menús</translation>
    </message>
    <message>
        <source>Rotary Encoder use in menus navigation</source>
        <translation>Uso del codificador rotatorio en la navegación por menús</translation>
    </message>
    <message>
        <source>In model setup menus automatically set source by moving the control</source>
        <translation>En los menús de configuración del modelo, elegir la fuente moviendo el control</translation>
    </message>
    <message>
        <source>In model setup menus automatically set switch by moving the control</source>
        <translation>En los menús de configuración del modelo, elegir el interruptor moviendo el control</translation>
    </message>
    <message>
        <source>Enable resetting values by pressing up and down at the same time</source>
        <translation>Permitir restablecer valores pulsando arriba y abajo a la vez</translation>
    </message>
    <message>
        <source>No graphical check boxes and sliders</source>
        <translation>Sin casillas ni deslizadores gráficos</translation>
    </message>
    <message>
        <source>Battery graph</source>
        <translation>Gráfico de batería</translation>
    </message>
    <message>
        <source>Don&apos;t use bold font for highlighting active items</source>
        <translation>No usar negrita para resaltar los elementos activos</translation>
    </message>
    <message>
        <source>Support for frsky telemetry mod</source>
        <translation>Compatibilidad con la modificación de telemetría frsky</translation>
    </message>
    <message>
        <source>Support for telemetry easy board</source>
        <translation>Compatibilidad con la placa de telemetría easy board</translation>
    </message>
    <message>
        <source>Support for jeti telemetry mod</source>
        <translation>Compatibilidad con la modificación de telemetría jeti</translation>
    </message>
    <message>
        <source>Support for receiving ardupilot data</source>
        <translation>Compatibilidad con la recepción de datos de ardupilot</translation>
    </message>
    <message>
        <source>Support for receiving NMEA data</source>
        <translation>Compatibilidad con la recepción de datos NMEA</translation>
    </message>
    <message>
        <source>Support for MAVLINK devices</source>
        <translation>Compatibilidad con dispositivos MAVLINK</translation>
    </message>
    <message>
        <source>Enable TEMPLATES menu</source>
        <translation>Activar el menú PLANTILLAS</translation>
    </message>
    <message>
        <source>No splash screen</source>
        <translation>Sin pantalla de bienvenida</translation>
    </message>
    <message>
        <source>No flight modes</source>
        <translation>Sin modos de vuelo</translation>
    </message>
    <message>
        <source>Disable curves menus</source>
        <translation>Desactivar los menús de curvas</translation>
    </message>
    <message>
        <source>Support for radio modified with regular speaker</source>
        <translation>Compatibilidad con emisoras modificadas con un altavoz normal</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with voice mode</source>
        <translation>Se usa si ha modificado su emisora con voz</translation>
    </message>
    <message>
        <source>Support for DSM2 modules</source>
        <translation>Compatibilidad con módulos DSM2</translation>
    </message>
    <message>
        <source>Support for DSM2 modules using ppm instead of true serial</source>
        <translation>Compatibilidad con módulos DSM2 que usan ppm en lugar de serie real</translation>
    </message>
    <message>
        <source>PPM center adjustment in limits</source>
        <translation>Ajuste del centro PPM en los límites</translation>
    </message>
    <message>
        <source>Symetrical Limits</source>
        <translation>Límites simétricos</translation>
    </message>
    <message>
        <source>SmartieParts 2.2 Backlight support</source>
        <translation>Compatibilidad con la retroiluminación SmartieParts 2.2</translation>
    </message>
    <message>
        <source>Enable the throttle trace in Statistics</source>
        <translation>Activar el registro del gas en las estadísticas</translation>
    </message>
    <message>
        <source>EEprom write Progress bar</source>
        <translation>Barra de progreso de escritura de EEPROM</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>Unidades imperiales</translation>
    </message>
    <message>
        <source>No Winged Shadow How High support</source>
        <translation>Sin compatibilidad con Winged Shadow How High</translation>
    </message>
    <message>
        <source>No vario support</source>
        <translation>Sin compatibilidad con vario</translation>
    </message>
    <message>
        <source>No GPS support</source>
        <translation>Sin compatibilidad con GPS</translation>
    </message>
    <message>
        <source>No gauges in the custom telemetry screen</source>
        <translation>Sin indicadores en la pantalla de telemetría personalizada</translation>
    </message>
    <message>
        <source>Allow compensating for offset errors in FrSky FAS current sensors</source>
        <translation>Permite compensar errores de desplazamiento en los sensores de corriente FrSky FAS</translation>
    </message>
    <message>
        <source>Add support for reversing stick inputs (e.g. needed for FrSky gimbals)</source>
        <translation>Añade la posibilidad de invertir las entradas de los sticks (p. ej. necesario para sticks FrSky)</translation>
    </message>
    <message>
        <source>Support for SD memory card</source>
        <translation>Compatibilidad con tarjeta de memoria SD</translation>
    </message>
    <message>
        <source>Support of FrSky PXX protocol</source>
        <translation>Compatibilidad con el protocolo FrSky PXX</translation>
    </message>
    <message>
        <source>Power management by soft-off circuitry</source>
        <translation>Gestión de energía mediante circuito de apagado suave</translation>
    </message>
    <message>
        <source>Haptic module installed</source>
        <translation>Módulo de vibración instalado</translation>
    </message>
    <message>
        <source>Enable HELI menu and cyclic mix support</source>
        <translation>Activar el menú HELI y las mezclas de cíclico</translation>
    </message>
    <message>
        <source>EEprom write progress bar</source>
        <translation>Barra de progreso de escritura de EEPROM</translation>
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
        <translation>9X con placa original</translation>
    </message>
    <message>
        <source>9X with stock board and m128 chip</source>
        <translation>9X con placa original y chip m128</translation>
    </message>
    <message>
        <source>9X with AR9X board</source>
        <translation>9X con placa AR9X</translation>
    </message>
    <message>
        <source>9X with Sky9x board</source>
        <translation>9X con placa Sky9x</translation>
    </message>
    <message>
        <source>9X with Torvek9x board</source>
        <translation>9X con placa Torvek9x</translation>
    </message>
    <message>
        <source>DIY MEGA2560 radio</source>
        <translation>Emisora DIY MEGA2560</translation>
    </message>
</context>
<context>
    <name>FirmwareInterface</name>
    <message>
        <source>File %1 is too large: %2 bytes, a firmware image has at most %3</source>
        <translation>El archivo %1 es demasiado grande: %2 bytes; una imagen de firmware tiene como máximo %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>No se puede abrir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Error al escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is not a valid firmware file</source>
        <translation>%1 no es un archivo de firmware válido</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>No hay interfaz de imagen de emisora para la emisora actual</translation>
    </message>
    <message>
        <source>Cannot convert the radio data from %1 to %2</source>
        <translation>No se pueden convertir los datos de la emisora de %1 a %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>No se puede guardar la EEPROM</translation>
    </message>
</context>
<context>
    <name>FirmwarePreferencesDialog</name>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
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
        <translation>Última descarga</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Download firmware</source>
        <translation>Descargar firmware</translation>
    </message>
    <message>
        <source>Download SD contents</source>
        <translation>Descargar contenido de la SD</translation>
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
        <translation>Sí, controlados por un solo canal</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>Sí, controlados por dos canales</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Flap Channel:</source>
        <translation>&lt;br&gt;Primer canal de flap:</translation>
    </message>
    <message>
        <source>Second Flap Channel:</source>
        <translation>Segundo canal de flap:</translation>
    </message>
</context>
<context>
    <name>FlashEEpromDialog</name>
    <message>
        <source>Current profile: %1</source>
        <translation>Perfil actual: %1</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Escribir modelos y ajustes en la emisora</translation>
    </message>
    <message>
        <source>Current Profile</source>
        <translation>Perfil actual</translation>
    </message>
    <message>
        <source>Check Firmware compatibility</source>
        <translation>Comprobar la compatibilidad del firmware</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Permite a Plindrake escribir en versiones antiguas del firmware</translation>
    </message>
    <message>
        <source>Backup before Write</source>
        <translation>Copia de seguridad antes de escribir</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saves a dated copy of your eeprom to the backup folder you specified in the Plindrake settings before writing the current model to the radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Guarda una copia fechada de su EEPROM en la carpeta de copias de seguridad indicada en los ajustes de Plindrake antes de escribir el modelo actual en la emisora.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch calibration setting from profile</source>
        <translation>Aplicar la calibración del perfil</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify calibration parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modifica los parámetros de calibración con los ajustes del perfil actual&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch HW settings from profile</source>
        <translation>Aplicar los ajustes de hardware del perfil</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify HW parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modifica los parámetros de hardware con los ajustes del perfil actual&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Choose Radio Backup file</source>
        <translation>Elija el archivo de copia de seguridad de la emisora</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Wrong radio calibration data in profile, Settings not patched</source>
        <translation>Datos de calibración de la emisora incorrectos en el perfil; no se aplicaron los ajustes</translation>
    </message>
    <message>
        <source>Wrong radio setting data in profile, Settings not patched</source>
        <translation>Datos de ajustes de la emisora incorrectos en el perfil; no se aplicaron los ajustes</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Error al escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>The radio firmware belongs to another product family, check file and preferences!</source>
        <translation>El firmware de la emisora pertenece a otra familia de productos; ¡compruebe el archivo y las preferencias!</translation>
    </message>
    <message>
        <source>The radio firmware is outdated, please upgrade!</source>
        <translation>El firmware de la emisora está anticuado; ¡actualícelo!</translation>
    </message>
    <message>
        <source>Cannot check Models and Settings compatibility! Continue anyway?</source>
        <translation>¡No se puede comprobar la compatibilidad de los modelos y ajustes! ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: nothing was written to the radio.</source>
        <translation>No se pudo hacer copia de seguridad de los modelos y ajustes: no se escribió nada en la emisora.</translation>
    </message>
</context>
<context>
    <name>FlashFirmwareDialog</name>
    <message>
        <source>Flash Firmware</source>
        <translation>Grabar firmware</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Use profile start screen</source>
        <translation>Usar la pantalla de inicio del perfil</translation>
    </message>
    <message>
        <source>Use firmware start screen</source>
        <translation>Usar la pantalla de inicio del firmware</translation>
    </message>
    <message>
        <source>Use library start screen</source>
        <translation>Usar la pantalla de inicio de la biblioteca</translation>
    </message>
    <message>
        <source>Use another start screen</source>
        <translation>Usar otra pantalla de inicio</translation>
    </message>
    <message>
        <source>Check Hardware compatibility</source>
        <translation>Comprobar la compatibilidad del hardware</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>Permite a Plindrake escribir en versiones antiguas del firmware</translation>
    </message>
    <message>
        <source>Backup and restore Models and Settings</source>
        <translation>Copia de seguridad y restauración de modelos y ajustes</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>Abrir archivo de firmware</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>%1 may not be a valid firmware file</source>
        <translation>Puede que %1 no sea un archivo de firmware válido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>El archivo de firmware no es válido.</translation>
    </message>
    <message>
        <source>There is no start screen image in the firmware file.</source>
        <translation>El archivo de firmware no contiene ninguna imagen de pantalla de inicio.</translation>
    </message>
    <message>
        <source>Profile image %1 is invalid.</source>
        <translation>La imagen del perfil %1 no es válida.</translation>
    </message>
    <message>
        <source>The library image could not be loaded</source>
        <translation>No se pudo cargar la imagen de la biblioteca</translation>
    </message>
    <message>
        <source>Open image file to use as radio start screen</source>
        <translation>Abrir archivo de imagen para usarlo como pantalla de inicio de la emisora</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Image could not be loaded from %1</source>
        <translation>No se pudo cargar la imagen desde %1</translation>
    </message>
    <message>
        <source>Splash image not found</source>
        <translation>No se encuentra la imagen de bienvenida</translation>
    </message>
    <message>
        <source>Cannot save customized firmware</source>
        <translation>No se puede guardar el firmware personalizado</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Escribir firmware en la emisora</translation>
    </message>
    <message>
        <source>Firmware check failed</source>
        <translation>Falló la comprobación del firmware</translation>
    </message>
    <message>
        <source>Could not check firmware from radio</source>
        <translation>No se pudo comprobar el firmware de la emisora</translation>
    </message>
    <message>
        <source>New firmware is not compatible with the one currently installed!</source>
        <translation>¡El firmware nuevo no es compatible con el instalado actualmente!</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: the firmware was not written.</source>
        <translation>No se pudo hacer copia de seguridad de los modelos y ajustes: no se escribió el firmware.</translation>
    </message>
    <message>
        <source>The firmware could not be written.</source>
        <translation>No se pudo escribir el firmware.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Falló la conversión</translation>
    </message>
    <message>
        <source>Cannot convert Models and Settings for use with this firmware, original data will be used</source>
        <translation>No se pueden convertir los modelos y ajustes para este firmware; se usarán los datos originales</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Falló la restauración</translation>
    </message>
    <message>
        <source>Could not restore Models and Settings to Radio. The models and settings data file can be found at: %1</source>
        <translation>No se pudieron restaurar los modelos y ajustes en la emisora. El archivo de datos de modelos y ajustes está en: %1</translation>
    </message>
    <message>
        <source>Flashing done</source>
        <translation>Grabación terminada</translation>
    </message>
    <message>
        <source>The firmware was written, but Models and Settings could not be restored.</source>
        <translation>Se escribió el firmware, pero no se pudieron restaurar los modelos y ajustes.</translation>
    </message>
</context>
<context>
    <name>FlashProcess</name>
    <message>
        <source>ie: Kelvra for 9X board or Kelvra for 9XR board</source>
        <translation>p. ej.: Kelvra para placa 9X o Kelvra para placa 9XR</translation>
    </message>
    <message>
        <source>ie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 chip</source>
        <translation>p. ej.: Kelvra para placa M128 / 9X o Kelvra para placa 9XR con chip M128</translation>
    </message>
    <message>
        <source>ie: Kelvra for Torvek9X  board</source>
        <translation>p. ej.: Kelvra para placa Torvek9X</translation>
    </message>
    <message>
        <source>Executable %1 not found</source>
        <translation>No se encuentra el ejecutable %1</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Escribiendo...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Executable %1 could not be started: %2</source>
        <translation>No se pudo iniciar el ejecutable %1: %2</translation>
    </message>
    <message>
        <source>FUSES: Low=%1 High=%2 Ext=%3</source>
        <translation>FUSIBLES: Bajo=%1 Alto=%2 Ext=%3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please select an appropriate firmware type to program it.</source>
        <translation>¡¡¡Su emisora usa una CPU %1!!!

Seleccione un tipo de firmware adecuado para programarla.</translation>
    </message>
    <message>
        <source>
You are currently using:
 %1</source>
        <translation>
Actualmente está usando:
 %1</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please check advanced burn options to set the correct cpu type.</source>
        <translation>¡¡¡Su emisora usa una CPU %1!!!

Revise las opciones avanzadas de grabación para indicar el tipo de CPU correcto.</translation>
    </message>
    <message>
        <source>Your radio does not seem connected to USB or the driver is not initialized!!!.</source>
        <translation>¡¡¡Su emisora no parece estar conectada al USB o el controlador no está inicializado!!!</translation>
    </message>
    <message>
        <source>Failed: %1 stopped unexpectedly.</source>
        <translation>Fallo: %1 se detuvo inesperadamente.</translation>
    </message>
    <message>
        <source>Failed: %1 reported errors.</source>
        <translation>Fallo: %1 informó de errores.</translation>
    </message>
    <message>
        <source>Failed: %1 ended with exit code %2.</source>
        <translation>Fallo: %1 terminó con el código de salida %2.</translation>
    </message>
</context>
<context>
    <name>FlightMode</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Entrada gradual</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Salida gradual</translation>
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
        <translation>Menú emergente disponible</translation>
    </message>
    <message>
        <source>Trim disabled</source>
        <translation>Trim desactivado</translation>
    </message>
    <message>
        <source>Own Trim</source>
        <translation>Trim propio</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1</source>
        <translation>Usar el trim del modo de vuelo %1</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1 + Own Trim as an offset</source>
        <translation>Usar el trim del modo de vuelo %1 + trim propio como desplazamiento</translation>
    </message>
    <message>
        <source>Rotary Encoder %1</source>
        <translation>Codificador rotatorio %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value source</source>
        <translation>Fuente del valor</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Prec</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Popup enabled</source>
        <translation>Emergente activado</translation>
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
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear all current Flight Mode properties?</source>
        <translation>¿Borrar todas las propiedades del modo de vuelo actual?</translation>
    </message>
</context>
<context>
    <name>FlightModesPanel</name>
    <message>
        <source>Flight Mode %1</source>
        <translation>Modo de vuelo %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (predeterminado)</translation>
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
        <translation>Sin flybar</translation>
    </message>
</context>
<context>
    <name>FrSkyAlarmData</name>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Restablecer fusibles</translation>
    </message>
    <message>
        <source>Fuses in the AVR tell it how to behave.  Pressing this button sets the fuses to the default parameters needed in the FW. These parameters are different for stock and 4.1 MB, please verify you selected the appropriate processor type in preferences.</source>
        <translation>Los fusibles del AVR le indican cómo comportarse. Este botón pone los fusibles en los parámetros predeterminados que necesita el FW. Estos parámetros son distintos para la placa original y la de 4.1 MB; compruebe que ha elegido el tipo de procesador adecuado en las preferencias.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>Setting fuses can lead to problems and even a total lockout from your controller.  Do this only if you know what you are doing.</source>
        <translation>Programar los fusibles puede causar problemas e incluso bloquear por completo el controlador. Hágalo solo si sabe lo que hace.</translation>
    </message>
    <message>
        <source>When in doubt, ask on the project&apos;s discussion forum before you press this button.</source>
        <translation>En caso de duda, pregunte en el foro de discusión del proyecto antes de pulsar este botón.</translation>
    </message>
    <message>
        <source>If you do get locked out - google lookup for &amp;quot;dealing with Fuse Bricks&amp;quot;.</source>
        <translation>Si queda bloqueado, busque en Internet &amp;quot;dealing with Fuse Bricks&amp;quot;.</translation>
    </message>
    <message>
        <source>Fuses</source>
        <translation>Fusibles</translation>
    </message>
    <message>
        <source>Changing the fuses can mess up your radio.</source>
        <translation>Cambiar los fusibles puede estropear su emisora.</translation>
    </message>
    <message>
        <source>Proceed only if you know what you are doing.</source>
        <translation>Continúe solo si sabe lo que hace.</translation>
    </message>
    <message>
        <source>Read Fuses</source>
        <translation>Leer fusibles</translation>
    </message>
    <message>
        <source>Reads the current fuses in the AVR controller.</source>
        <translation>Lee los fusibles actuales del controlador AVR.</translation>
    </message>
    <message>
        <source>Proper states for AtMega 64 :</source>
        <translation>Estados correctos para AtMega 64:</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: 0E, 81, FF</source>
        <translation>Fusible de borrado de EEPROM sin activar: 0E, 81, FF</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: 0E, 89, FF</source>
        <translation>Fusible de borrado de EEPROM activado: 0E, 89, FF</translation>
    </message>
    <message>
        <source>Proper states for AtMega 2560 :</source>
        <translation>Estados correctos para AtMega 2560:</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: D7, 11, FC</source>
        <translation>Fusible de borrado de EEPROM sin activar: D7, 11, FC</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: D7, 19, FC</source>
        <translation>Fusible de borrado de EEPROM activado: D7, 19, FC</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - PROTECT</source>
        <translation>Restablecer fusibles
EEPROM - PROTEGER</translation>
    </message>
    <message>
        <source>This button also sets the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Este botón también activa el fusible &amp;quot;protección de EEPROM&amp;quot;.</translation>
    </message>
    <message>
        <source>This prevents erasing of the EEPROM when the flash memory is written.</source>
        <translation>Esto evita que se borre la EEPROM al escribir la memoria flash.</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - DELETE</source>
        <translation>Restablecer fusibles
EEPROM - BORRAR</translation>
    </message>
    <message>
        <source>This button also clears the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>Este botón también desactiva el fusible &amp;quot;protección de EEPROM&amp;quot;.</translation>
    </message>
    <message>
        <source>This causes erasing of the EEPROM when the flash memory is written.</source>
        <translation>Esto hace que se borre la EEPROM al escribir la memoria flash.</translation>
    </message>
    <message>
        <source>Read Fuses from Radio</source>
        <translation>Leer fusibles de la emisora</translation>
    </message>
    <message>
        <source>Reset Radio Fuses</source>
        <translation>Restablecer fusibles de la emisora</translation>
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
        <translation>Valor propio</translation>
    </message>
    <message>
        <source>Flight mode %1 value</source>
        <translation>Valor del modo de vuelo %1</translation>
    </message>
</context>
<context>
    <name>GeneralEdit</name>
    <message>
        <source>Radio settings</source>
        <translation>Ajustes de la emisora</translation>
    </message>
    <message>
        <source>General settings used throught the transmitter.
These will be relevant for all models in the same EEPROM.</source>
        <translation>Ajustes generales usados en toda la emisora.
Afectan a todos los modelos de la misma EEPROM.</translation>
    </message>
    <message>
        <source>Retrieve calib. and hw settings from profile</source>
        <translation>Recuperar calibración y ajustes de hardware del perfil</translation>
    </message>
    <message>
        <source>Store calib. and hw settings in selected profile</source>
        <translation>Guardar calibración y ajustes de hardware en el perfil seleccionado</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Funciones globales</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Do you want to store calibration in %1 profile&lt;br&gt;overwriting existing calibration?</source>
        <translation>¿Desea guardar la calibración en el perfil %1&lt;br&gt;sobrescribiendo la calibración existente?</translation>
    </message>
    <message>
        <source>Calibration and HW parameters saved.</source>
        <translation>Calibración y parámetros de hardware guardados.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The profile %1 holds no radio settings.</source>
        <translation>El perfil %1 no contiene ajustes de la emisora.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Radio Settings</source>
        <translation>Ajustes de la emisora</translation>
    </message>
    <message>
        <source>is out of the target radio&apos;s range, converted to</source>
        <translation>está fuera del rango de la emisora de destino, convertido a</translation>
    </message>
</context>
<context>
    <name>GeneralSetup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Warnings&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;These will define startup warnings.&lt;/p&gt;&lt;p&gt;Throttle warning - will alert if the throttle is not at idle during startup&lt;/p&gt;&lt;p&gt;Switch warning - will alert if switches are not in their defaul position&lt;/p&gt;&lt;p&gt;Memory warning - will alert if there&apos;s not a lot of memory left&lt;/p&gt;&lt;p&gt;Silent mode warning - will alert you if the beeper is set to quiet (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Avisos&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Definen los avisos de arranque.&lt;/p&gt;&lt;p&gt;Aviso de gas: avisa si el gas no está en ralentí durante el arranque&lt;/p&gt;&lt;p&gt;Aviso de interruptores: avisa si los interruptores no están en su posición predeterminada&lt;/p&gt;&lt;p&gt;Aviso de memoria: avisa si queda poca memoria&lt;/p&gt;&lt;p&gt;Aviso de modo silencio: avisa si el zumbador está en silencio (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X-Short</source>
        <translation>Muy corto</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>X-Long</source>
        <translation>Muy largo</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Alarms Only</source>
        <translation>Solo alarmas</translation>
    </message>
    <message>
        <source>No Keys</source>
        <translation>Sin teclas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Beeper volume

0 - Quiet.  No beeps at all.
1 - No Keys.  Normal beeps but menu keys do not beep.
2 - Normal.
3 - Loud.
4 - Extra loud.</source>
        <translation>Volumen del zumbador

0 - Silencio. Ningún pitido.
1 - Sin teclas. Pitidos normales, pero las teclas del menú no pitan.
2 - Normal.
3 - Alto.
4 - Muy alto.</translation>
    </message>
    <message>
        <source>Beeper Mode</source>
        <translation>Modo del zumbador</translation>
    </message>
    <message>
        <source>Beeper Length</source>
        <translation>Duración del pitido</translation>
    </message>
    <message>
        <source>Only Alarms</source>
        <translation>Solo alarmas</translation>
    </message>
    <message>
        <source>Haptic Mode</source>
        <translation>Modo de vibración</translation>
    </message>
    <message>
        <source>Haptic Length</source>
        <translation>Duración de la vibración</translation>
    </message>
    <message>
        <source>Haptic Strength</source>
        <translation>Intensidad de la vibración</translation>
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
        <translation>Voltaje de aviso de batería.
Es el umbral a partir del cual suena el aviso de batería.

Valores aceptados: 5v..10v</translation>
    </message>
    <message>
        <source>Battery Warning</source>
        <translation>Aviso de batería</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Battery Meter Range</source>
        <translation>Rango del indicador de batería</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Optrex</source>
        <translation>Optrex</translation>
    </message>
    <message>
        <source>LCD Display Type</source>
        <translation>Tipo de pantalla LCD</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>If not zero will sound beeps if the transmitter has been left without inputs for the specified number of minutes.</source>
        <translation>Si no es cero, suenan pitidos cuando la emisora se ha dejado sin entradas durante el número de minutos indicado.</translation>
    </message>
    <message>
        <source>Inactivity Timer</source>
        <translation>Temporizador de inactividad</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <translation>Mostrar pantalla de bienvenida al arrancar</translation>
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
        <translation>Mostrar pantalla de bienvenida al arrancar</translation>
    </message>
    <message>
        <source>&quot;No Sound&quot; Warning</source>
        <translation>Aviso de &quot;sin sonido&quot;</translation>
    </message>
    <message>
        <source>Low EEPROM Warning</source>
        <translation>Aviso de EEPROM baja</translation>
    </message>
    <message>
        <source>RSSI Poweroff Warning</source>
        <translation>Aviso de RSSI al apagar</translation>
    </message>
    <message>
        <source>4800 Baud</source>
        <translation>4800 baudios</translation>
    </message>
    <message>
        <source>9600 Baud</source>
        <translation>9600 baudios</translation>
    </message>
    <message>
        <source>14400 Baud</source>
        <translation>14400 baudios</translation>
    </message>
    <message>
        <source>19200 Baud</source>
        <translation>19200 baudios</translation>
    </message>
    <message>
        <source>38400 Baud</source>
        <translation>38400 baudios</translation>
    </message>
    <message>
        <source>57600 Baud</source>
        <translation>57600 baudios</translation>
    </message>
    <message>
        <source>76800 Baud</source>
        <translation>76800 baudios</translation>
    </message>
    <message>
        <source>115200 Baud</source>
        <translation>115200 baudios</translation>
    </message>
    <message>
        <source>MAVLink Baud Rate</source>
        <translation>Velocidad MAVLink</translation>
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
        <translation>Selección de modo:

Modo 1:
  Stick izquierdo:  profundidad, dirección
  Stick derecho:  gas, alerón

Modo 2:
  Stick izquierdo:  gas, dirección
  Stick derecho:  profundidad, alerón

Modo 3:
  Stick izquierdo:  profundidad, alerón
  Stick derecho:  gas, dirección

Modo 4:
  Stick izquierdo:  gas, alerón
  Stick derecho:  profundidad, dirección

</translation>
    </message>
    <message>
        <source>Stick Mode</source>
        <translation>Modo de sticks</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Orden de canales&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Define el orden de las mezclas predeterminadas creadas en un modelo nuevo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>Orden de canales predeterminado</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Unidades de medida</translation>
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
        <translation>Coordenadas GPS</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Play Delay (switch mid position)</source>
        <translation>Retardo de reproducción (interruptor en posición central)</translation>
    </message>
    <message>
        <source>Ask on Connect</source>
        <translation>Preguntar al conectar</translation>
    </message>
    <message>
        <source>Joystick (HID)</source>
        <translation>Joystick (HID)</translation>
    </message>
    <message>
        <source>USB Mass Storage</source>
        <translation>Almacenamiento masivo USB</translation>
    </message>
    <message>
        <source>USB Serial (CDC)</source>
        <translation>Serie USB (CDC)</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>Modo USB</translation>
    </message>
    <message>
        <source>Beeper</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>BeeperVoice</source>
        <translation>Zumbador+voz</translation>
    </message>
    <message>
        <source>SpeakerVoice</source>
        <translation>Altavoz+voz</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>Modo de sonido</translation>
    </message>
    <message>
        <source>Speaker Pitch (spkr only)</source>
        <translation>Tono del altavoz (solo altavoz)</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Volumen del altavoz</translation>
    </message>
    <message>
        <source>Beep volume</source>
        <translation>Volumen de pitidos</translation>
    </message>
    <message>
        <source>Wav volume</source>
        <translation>Volumen de wav</translation>
    </message>
    <message>
        <source>Vario volume</source>
        <translation>Volumen del vario</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>Volumen de fondo</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Vario pitch at zero</source>
        <translation>Tono del vario en cero</translation>
    </message>
    <message>
        <source>Vario pitch at max</source>
        <translation>Tono del vario en el máximo</translation>
    </message>
    <message>
        <source>Vario repeat at zero</source>
        <translation>Repetición del vario en cero</translation>
    </message>
    <message>
        <source>This is the switch selectrion for turning on the backlight (if installed).

</source>
        <translation>Es el interruptor que enciende la retroiluminación (si está instalada).

</translation>
    </message>
    <message>
        <source>Backlight Switch</source>
        <translation>Interruptor de retroiluminación</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>If this value is not 0, any keypress will turn on the backlight and turn it off after the specified number of seconds.</source>
        <translation>Si este valor no es 0, cualquier pulsación de tecla enciende la retroiluminación y la apaga tras el número de segundos indicado.</translation>
    </message>
    <message>
        <source>Backlight  Auto OFF after</source>
        <translation>Apagado automático de la retroiluminación tras</translation>
    </message>
    <message>
        <source>Backlight flash on alarm</source>
        <translation>Parpadeo de la retroiluminación en alarma</translation>
    </message>
    <message>
        <source>Backlight Brightness</source>
        <translation>Brillo de la retroiluminación</translation>
    </message>
    <message>
        <source>Backlight OFF Brightness</source>
        <translation>Brillo con retroiluminación apagada</translation>
    </message>
    <message>
        <source>Backlight color</source>
        <translation>Color de la retroiluminación</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Color 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Color 2</translation>
    </message>
    <message>
        <source>RotEnc Navigation</source>
        <translation>Navegación con codificador rotatorio</translation>
    </message>
    <message>
        <source>Stick reverse</source>
        <translation>Invertir sticks</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working. This function cannot be disabled by the radio.</source>
        <translation>Si activa FAI, solo seguirán funcionando los sensores RSSI y RxBt. Esta función no se puede desactivar desde la emisora.</translation>
    </message>
    <message>
        <source>FAI Mode</source>
        <translation>Modo FAI</translation>
    </message>
    <message>
        <source>America</source>
        <translation>América</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Código de país</translation>
    </message>
    <message>
        <source>Adjust RTC</source>
        <translation>Ajustar RTC</translation>
    </message>
    <message>
        <source>Automatically adjust the radio&apos;s clock if a GPS is connected to telemetry.</source>
        <translation>Ajustar automáticamente el reloj de la emisora si hay un GPS conectado a la telemetría.</translation>
    </message>
    <message>
        <source>Timeshift from UTC</source>
        <translation>Diferencia horaria respecto a UTC</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>Idioma de voz</translation>
    </message>
    <message>
        <source>Readonly Unlock</source>
        <translation>Desbloquear solo lectura</translation>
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
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Sticks</translation>
    </message>
    <message>
        <source>Keys + Sticks</source>
        <translation>Teclas + sticks</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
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
        <translation>Si activa FAI, solo seguirán funcionando los sensores RSSI y RxBt.
Esta función no se puede desactivar desde la emisora.
¿Está seguro?</translation>
    </message>
</context>
<context>
    <name>GormFormat</name>
    <message>
        <source>Invalid EEPROM file %1</source>
        <translation>Archivo de EEPROM no válido %1</translation>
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
        <translation>Sí, controlado por un interruptor</translation>
    </message>
    <message>
        <source>Yes, controlled by a pot</source>
        <translation>Sí, controlado por un potenciómetro</translation>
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
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>ADC Filter</source>
        <translation>Filtro ADC</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>S-Port Mirror</source>
        <translation>Espejo S-Port</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>SBUS Trainer</source>
        <translation>Entrenador SBUS</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Battery Offset</source>
        <translation>Desplazamiento de batería</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Current Offset</source>
        <translation>Desplazamiento de corriente</translation>
    </message>
    <message>
        <source>PPM %1</source>
        <translation>PPM %1</translation>
    </message>
    <message>
        <source>PPM Multiplier</source>
        <translation>Multiplicador PPM</translation>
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
        <translation>Activado</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Pot with detent</source>
        <translation>Potenciómetro con retén</translation>
    </message>
    <message>
        <source>Multipos switch</source>
        <translation>Interruptor multiposición</translation>
    </message>
    <message>
        <source>Pot without detent</source>
        <translation>Potenciómetro sin retén</translation>
    </message>
    <message>
        <source>Slider with detent</source>
        <translation>Deslizador con retén</translation>
    </message>
    <message>
        <source>2 Positions Toggle</source>
        <translation>Pulsador de 2 posiciones</translation>
    </message>
    <message>
        <source>2 Positions</source>
        <translation>2 posiciones</translation>
    </message>
    <message>
        <source>3 Positions</source>
        <translation>3 posiciones</translation>
    </message>
</context>
<context>
    <name>HeliPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Canal de gas:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Canal de guiñada:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Canal de cabeceo:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Canal de alabeo:</translation>
    </message>
</context>
<context>
    <name>HeliPanel</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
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
        <translation>Tipo de plato</translation>
    </message>
    <message>
        <source>Swash Ring</source>
        <translation>Anillo del plato</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Cíclico long.</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Cíclico lateral</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Colectivo</translation>
    </message>
    <message>
        <source>Invert Elevator</source>
        <translation>Invertir profundidad</translation>
    </message>
    <message>
        <source>Invert Aileron</source>
        <translation>Invertir alerón</translation>
    </message>
    <message>
        <source>Invert Collective</source>
        <translation>Invertir colectivo</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
</context>
<context>
    <name>HexEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3</source>
        <translation>El archivo %1 es demasiado grande: %2 bytes; una imagen de EEPROM en texto HEX tiene como máximo %3</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Invalid EEPROM File %1</source>
        <translation>Archivo de EEPROM no válido %1</translation>
    </message>
</context>
<context>
    <name>InputLayerConversion</name>
    <message>
        <source>reads its stick through the stick&apos;s rates and expo, now</source>
        <translation>lee su stick a través de las tasas y el expo del stick, ahora</translation>
    </message>
    <message>
        <source>no room for a line that reads the stick while none of its lines is active</source>
        <translation>no hay sitio para una línea que lea el stick mientras ninguna de sus líneas está activa</translation>
    </message>
    <message>
        <source>line added: the input reads its stick while none of its other lines is active</source>
        <translation>línea añadida: la entrada lee su stick mientras ninguna de sus otras líneas está activa</translation>
    </message>
    <message>
        <source>reads the stick through its expo lines, now</source>
        <translation>lee el stick a través de sus líneas de expo, ahora</translation>
    </message>
    <message>
        <source>reads the stick without its expo lines (No DR/Expo), now</source>
        <translation>lee el stick sin sus líneas de expo (Sin DR/Expo), ahora</translation>
    </message>
    <message>
        <source>reads the stick itself, now</source>
        <translation>lee el propio stick, ahora</translation>
    </message>
    <message>
        <source>becomes an expo line of</source>
        <translation>pasa a ser una línea de expo de</translation>
    </message>
    <message>
        <source>is not needed, its mixes read the stick itself: line removed</source>
        <translation>no hace falta, sus mezclas leen el propio stick: línea eliminada</translation>
    </message>
    <message>
        <source>the stick&apos;s expo lines hold another input already: line removed</source>
        <translation>las líneas de expo del stick ya contienen otra entrada: línea eliminada</translation>
    </message>
    <message>
        <source>cannot be written as expo lines of one stick: line removed</source>
        <translation>no se puede escribir como líneas de expo de un solo stick: línea eliminada</translation>
    </message>
    <message>
        <source>no room for a line of weight 0: the stick passes on unchanged while none of its expo lines is active</source>
        <translation>no hay sitio para una línea de peso 0: el stick pasa sin cambios mientras ninguna de sus líneas de expo está activa</translation>
    </message>
    <message>
        <source>line added: the stick gives 0 while none of its other expo lines is active</source>
        <translation>línea añadida: el stick da 0 mientras ninguna de sus otras líneas de expo está activa</translation>
    </message>
</context>
<context>
    <name>InputsPanel</name>
    <message>
        <source>Clear All Inputs</source>
        <translation>Borrar todas las entradas</translation>
    </message>
    <message>
        <source>Delete Selected Inputs?</source>
        <translation>¿Borrar las entradas seleccionadas?</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Clear Inputs?</source>
        <translation>¿Borrar las entradas?</translation>
    </message>
    <message>
        <source>Really clear all the inputs?</source>
        <translation>¿Seguro que desea borrar todas las entradas?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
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
        <translation>&amp;Duplicar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover arriba</translation>
    </message>
</context>
<context>
    <name>KelvraEepromInterface</name>
    <message>
        <source>Cannot write radio settings</source>
        <translation>No se pueden escribir los ajustes de la emisora</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>No se puede escribir el modelo %1</translation>
    </message>
    <message>
        <source>Entry too short (%1 bytes)</source>
        <translation>Entrada demasiado corta (%1 bytes)</translation>
    </message>
    <message>
        <source>Entry made for another radio</source>
        <translation>Entrada hecha para otra emisora</translation>
    </message>
    <message>
        <source>Data version %1 is not supported</source>
        <translation>La versión de datos %1 no es compatible</translation>
    </message>
    <message>
        <source>Model &quot;%1&quot;</source>
        <translation>Modelo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Modelo %1</translation>
    </message>
    <message>
        <source>A model without a name</source>
        <translation>Un modelo sin nombre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Entry too short for its layout under the firmware variant word %1 (0x%2)</source>
        <translation>Entrada demasiado corta para su estructura con la palabra de variante de firmware %1 (0x%2)</translation>
    </message>
    <message>
        <source>the entry holds %1 bytes, more than the %2 of its layout under the firmware variant word %3 (0x%4): the rest was not read, and a save leaves it out</source>
        <translation>la entrada contiene %1 bytes, más que los %2 de su estructura con la palabra de variante de firmware %3 (0x%4): el resto no se leyó y al guardar se omite</translation>
    </message>
</context>
<context>
    <name>KvrFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an archive has at most %3</source>
        <translation>El archivo %1 es demasiado grande: %2 bytes; un archivo comprimido tiene como máximo %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Error al abrir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening KVR archive %1</source>
        <translation>Error al abrir el archivo KVR %1</translation>
    </message>
    <message>
        <source>Error initializing KVR archive writer</source>
        <translation>Error al inicializar el escritor de archivos KVR</translation>
    </message>
    <message>
        <source>Error creating KVR archive</source>
        <translation>Error al crear el archivo KVR</translation>
    </message>
    <message>
        <source>Error creating KVR file %1:
%2.</source>
        <translation>Error al crear el archivo KVR %1:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Error al escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Error adding %1 to KVR archive</source>
        <translation>Error al añadir %1 al archivo KVR</translation>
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
        <translation>Quitar todos</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Invert All</source>
        <translation>Invertir todos</translation>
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
        <translation>Modelos omitidos, que se eliminarían al guardar sobre este archivo: %1</translation>
    </message>
    <message>
        <source>Loading %1 gave these warnings:</source>
        <translation>Al cargar %1 se produjeron estos avisos:</translation>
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
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Enclavado</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Flanco</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <translation>Función</translation>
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
        <translation>Interruptor AND</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>(instant)</source>
        <translation>(instantáneo)</translation>
    </message>
    <message>
        <source> (infinite)</source>
        <translation> (infinito)</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>Menú emergente disponible</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
<context>
    <name>LogsDialog</name>
    <message>
        <source>Plindrake Log Viewer</source>
        <translation>Visor de registros de Plindrake</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Open LogFile</source>
        <translation>Abrir archivo de registro</translation>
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
        <translation>S</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Fly sessions</source>
        <translation>Sesiones de vuelo</translation>
    </message>
    <message>
        <source>Save session CSV</source>
        <translation>Guardar sesión como CSV</translation>
    </message>
    <message>
        <source>Select your log file</source>
        <translation>Seleccione su archivo de registro</translation>
    </message>
    <message>
        <source>Available fields</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>The selected logfile contains %1 invalid lines out of  %2 total lines</source>
        <translation>El archivo de registro seleccionado contiene %1 líneas no válidas de un total de %2 líneas</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sesión</translation>
    </message>
    <message>
        <source>sessions</source>
        <translation>sesiones</translation>
    </message>
    <message>
        <source>total duration </source>
        <translation>duración total </translation>
    </message>
    <message>
        <source>duration </source>
        <translation>duración </translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Error: no GPS data found</source>
        <translation>Error: no se encontraron datos GPS</translation>
    </message>
    <message>
        <source>The column containing GPS coordinates must be named &quot;GPS&quot;.

The columns for altitude &quot;GAlt&quot; and for speed &quot;GSpd&quot; are optional</source>
        <translation>La columna con las coordenadas GPS debe llamarse &quot;GPS&quot;.

Las columnas de altitud &quot;GAlt&quot; y de velocidad &quot;GSpd&quot; son opcionales</translation>
    </message>
    <message>
        <source>Telemetry logs</source>
        <translation>Registros de telemetría</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Tiempo (hh:mm:ss)</translation>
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
        <translation>Diferencia de tiempo: %1</translation>
    </message>
    <message>
        <source>Climb rate: %1 m/s</source>
        <translation>Velocidad de ascenso: %1 m/s</translation>
    </message>
    <message>
        <source>Plot Title Change</source>
        <translation>Cambiar título del gráfico</translation>
    </message>
    <message>
        <source>New plot title:</source>
        <translation>Nuevo título del gráfico:</translation>
    </message>
    <message>
        <source>Axis Label Change</source>
        <translation>Cambiar etiqueta del eje</translation>
    </message>
    <message>
        <source>New axis label:</source>
        <translation>Nueva etiqueta del eje:</translation>
    </message>
    <message>
        <source>Graph Name Change</source>
        <translation>Cambiar nombre de la curva del gráfico</translation>
    </message>
    <message>
        <source>New graph name:</source>
        <translation>Nuevo nombre de la curva del gráfico:</translation>
    </message>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>No se puede abrir %1:
%2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no telemetry log.</source>
        <translation>%1 ocupa más de %2 MB: no es un registro de telemetría.</translation>
    </message>
    <message>
        <source>Cannot read %1:
%2.</source>
        <translation>No se puede leer %1:
%2.</translation>
    </message>
    <message>
        <source>%1 holds no telemetry log: a log&apos;s first line begins with &quot;Date,Time&quot; and at least one record follows it.</source>
        <translation>%1 no contiene ningún registro de telemetría: la primera línea de un registro empieza por &quot;Date,Time&quot; y le sigue al menos una línea de datos.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot load file %1.</source>
        <translation>No se puede cargar el archivo %1.</translation>
    </message>
    <message>
        <source>No model %1 to print.</source>
        <translation>No hay ningún modelo %1 que imprimir.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Archivo cargado</translation>
    </message>
    <message>
        <source>No radio file to print from.</source>
        <translation>No hay ningún archivo de emisora desde el que imprimir.</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>No se imprimió nada.</translation>
    </message>
    <message>
        <source>Show this message again at next startup?</source>
        <translation>¿Mostrar este mensaje de nuevo en el próximo inicio?</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>The classic plindrake9x icon theme</source>
        <translation>El tema de iconos clásico de plindrake9x</translation>
    </message>
    <message>
        <source>Sorvelt</source>
        <translation>Sorvelt</translation>
    </message>
    <message>
        <source>Yellow round honey sweet icon theme</source>
        <translation>Tema de iconos redondos amarillos, dulces como la miel</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>A monochrome black icon theme</source>
        <translation>Un tema de iconos monocromo negro</translation>
    </message>
    <message>
        <source>MonoBlue</source>
        <translation>MonoAzul</translation>
    </message>
    <message>
        <source>A monochrome blue icon theme</source>
        <translation>Un tema de iconos monocromo azul</translation>
    </message>
    <message>
        <source>MonoWhite</source>
        <translation>MonoBlanco</translation>
    </message>
    <message>
        <source>A monochrome white icon theme</source>
        <translation>Un tema de iconos monocromo blanco</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Use small toolbar icons</source>
        <translation>Usar iconos pequeños en la barra de herramientas</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Use normal size toolbar icons</source>
        <translation>Usar iconos de tamaño normal en la barra de herramientas</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Use big toolbar icons</source>
        <translation>Usar iconos grandes en la barra de herramientas</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <source>Use huge toolbar icons</source>
        <translation>Usar iconos enormes en la barra de herramientas</translation>
    </message>
    <message>
        <source>Set Menu Language</source>
        <translation>Idioma del menú</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Use default system language.</source>
        <translation>Usar el idioma predeterminado del sistema.</translation>
    </message>
    <message>
        <source>Use %1 language (some translations may not be complete).</source>
        <translation>Usar el idioma %1 (algunas traducciones pueden estar incompletas).</translation>
    </message>
    <message>
        <source>Open Models and Settings file</source>
        <translation>Abrir archivo de modelos y ajustes</translation>
    </message>
    <message>
        <source>Synchronize SD</source>
        <translation>Sincronizar SD</translation>
    </message>
    <message>
        <source>Read Firmware from Radio</source>
        <translation>Leer firmware de la emisora</translation>
    </message>
    <message>
        <source>Read Models and Settings from Radio</source>
        <translation>Leer modelos y ajustes de la emisora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Set Icon Theme</source>
        <translation>Tema de iconos</translation>
    </message>
    <message>
        <source>Set Icon Size</source>
        <translation>Tamaño de iconos</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Leer/Escribir</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2 - Profile: %3</source>
        <translation>Kelvra Plindrake %1 - Emisora: %2 - Perfil: %3</translation>
    </message>
    <message>
        <source>Kelvra Home Page: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</source>
        <translation>Página web de Kelvra: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Kelvra Plindrake project was originally forked from &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</source>
        <translation>El proyecto Kelvra Plindrake nació como una bifurcación de &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</translation>
    </message>
    <message>
        <source>If you&apos;ve found this program useful, please support by &lt;a href=&apos;%1&apos;&gt;donating&lt;/a&gt;</source>
        <translation>Si este programa le resulta útil, apóyelo con una &lt;a href=&apos;%1&apos;&gt;donación&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright The Plindrake developers</source>
        <translation>Copyright de los desarrolladores de Plindrake</translation>
    </message>
    <message>
        <source>About Plindrake</source>
        <translation>Acerca de Plindrake</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>There are unsaved file changes which you may lose when switching radio types.

Do you wish to continue?</source>
        <translation>Hay cambios sin guardar que puede perder al cambiar de tipo de emisora.

¿Desea continuar?</translation>
    </message>
    <message>
        <source>%2</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>New Radio</source>
        <translation>Nueva emisora</translation>
    </message>
    <message>
        <source> - Copy</source>
        <translation> - Copia</translation>
    </message>
    <message>
        <source>Plindrake :: Open files warning</source>
        <translation>Plindrake :: Aviso de archivos abiertos</translation>
    </message>
    <message>
        <source>Please save or close modified file(s) before deleting the active profile.</source>
        <translation>Guarde o cierre los archivos modificados antes de borrar el perfil activo.</translation>
    </message>
    <message>
        <source>Not possible to remove profile</source>
        <translation>No es posible eliminar el perfil</translation>
    </message>
    <message>
        <source>The default profile can not be removed.</source>
        <translation>El perfil predeterminado no se puede eliminar.</translation>
    </message>
    <message>
        <source>Confirm Delete Profile</source>
        <translation>Confirmar borrado del perfil</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete the &quot;%1&quot; radio profile? There is no way to undo this action!</source>
        <translation>¿Seguro que desea borrar el perfil de emisora &quot;%1&quot;? ¡Esta acción no se puede deshacer!</translation>
    </message>
    <message>
        <source>Models and Settings read</source>
        <translation>Modelos y ajustes leídos</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>Read Radio Firmware to File</source>
        <translation>Leer firmware de la emisora a un archivo</translation>
    </message>
    <message>
        <source>This function is not yet implemented</source>
        <translation>Esta función aún no está implementada</translation>
    </message>
    <message>
        <source>Save Radio Backup to File</source>
        <translation>Guardar copia de seguridad de la emisora en un archivo</translation>
    </message>
    <message>
        <source>No local SD structure path configured!</source>
        <translation>¡No se ha configurado ninguna ruta para la estructura SD local!</translation>
    </message>
    <message>
        <source>No Radio or SD card detected!</source>
        <translation>¡No se ha detectado ninguna emisora ni tarjeta SD!</translation>
    </message>
    <message>
        <source> :: Options</source>
        <translation> :: Opciones</translation>
    </message>
    <message>
        <source>Local Folder:</source>
        <translation>Carpeta local:</translation>
    </message>
    <message>
        <source>Radio Folder:</source>
        <translation>Carpeta de la emisora:</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to radio folder first</source>
        <translation>%1%2 Ambas direcciones, primero hacia la carpeta de la emisora</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to local folder first</source>
        <translation>%1%2 Ambas direcciones, primero hacia la carpeta local</translation>
    </message>
    <message>
        <source> %1  Only from local folder to radio folder</source>
        <translation> %1  Solo de la carpeta local a la carpeta de la emisora</translation>
    </message>
    <message>
        <source> %1  Only from radio folder to local folder</source>
        <translation> %1  Solo de la carpeta de la emisora a la carpeta local</translation>
    </message>
    <message>
        <source>How to handle overwriting files which already exist in the destination folder.</source>
        <translation>Cómo tratar la sobrescritura de archivos que ya existen en la carpeta de destino.</translation>
    </message>
    <message>
        <source>Copy only if newer and different (compare contents)</source>
        <translation>Copiar solo si es más reciente y distinto (comparar contenido)</translation>
    </message>
    <message>
        <source>Copy only if newer (do not compare contents)</source>
        <translation>Copiar solo si es más reciente (no comparar contenido)</translation>
    </message>
    <message>
        <source>Copy only if different (ignore file time stamps)</source>
        <translation>Copiar solo si es distinto (ignorar fechas de los archivos)</translation>
    </message>
    <message>
        <source>Always copy (force overwite existing files)</source>
        <translation>Copiar siempre (sobrescribir los archivos existentes)</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Cualquier tamaño</translation>
    </message>
    <message>
        <source>Skip files larger than this size. Enter zero for unlimited.</source>
        <translation>Omitir archivos mayores que este tamaño. Introduzca cero para no limitar.</translation>
    </message>
    <message>
        <source>Test-run only</source>
        <translation>Solo simulación</translation>
    </message>
    <message>
        <source>Run as normal but do not actually copy anything. Useful for verifying results before real sync.</source>
        <translation>Ejecutar normalmente pero sin copiar nada. Útil para comprobar los resultados antes de la sincronización real.</translation>
    </message>
    <message>
        <source>Sync. Direction:</source>
        <translation>Dirección de sincr.:</translation>
    </message>
    <message>
        <source>Existing Files:</source>
        <translation>Archivos existentes:</translation>
    </message>
    <message>
        <source>Max. File Size:</source>
        <translation>Tamaño máx. de archivo:</translation>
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
        <translation>¡Las carpetas de origen y destino son la misma!</translation>
    </message>
    <message>
        <source>One of the source and destination folders lies inside the other!</source>
        <translation>¡Una de las carpetas de origen y destino está dentro de la otra!</translation>
    </message>
    <message>
        <source>Source folder not found: %1</source>
        <translation>No se encuentra la carpeta de origen: %1</translation>
    </message>
    <message>
        <source>Destination folder not found: %1</source>
        <translation>No se encuentra la carpeta de destino: %1</translation>
    </message>
    <message>
        <source> :: Error</source>
        <translation> :: Error</translation>
    </message>
    <message>
        <source> :: Progress</source>
        <translation> :: Progreso</translation>
    </message>
    <message>
        <source>Unknown server failure, try later</source>
        <translation>Fallo desconocido del servidor, inténtelo más tarde</translation>
    </message>
    <message>
        <source>Not enough flash available on this board for all the selected options</source>
        <translation>No hay suficiente memoria flash en esta placa para todas las opciones seleccionadas</translation>
    </message>
    <message>
        <source>Compilation server temporary failure, try later</source>
        <translation>Fallo temporal del servidor de compilación, inténtelo más tarde</translation>
    </message>
    <message>
        <source>Compilation server too busy, try later</source>
        <translation>El servidor de compilación está demasiado ocupado, inténtelo más tarde</translation>
    </message>
    <message>
        <source>Compilation error</source>
        <translation>Error de compilación</translation>
    </message>
    <message>
        <source>Invalid firmware</source>
        <translation>Firmware no válido</translation>
    </message>
    <message>
        <source>Invalid board</source>
        <translation>Placa no válida</translation>
    </message>
    <message>
        <source>Invalid language</source>
        <translation>Idioma no válido</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>New release available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>A new release of Plindrake is available, please check the &lt;a href=&apos;%1&apos;&gt;Kelvra website!&lt;/a&gt;</source>
        <translation>Hay una nueva versión de Plindrake disponible, consulte la &lt;a href=&apos;%1&apos;&gt;web de Kelvra&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>No updates available at this time.</source>
        <translation>No hay actualizaciones disponibles en este momento.</translation>
    </message>
    <message>
        <source>Firmware %1 does not seem to have ever been downloaded.
Version %2 is available.
Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Parece que el firmware %1 nunca se ha descargado.
La versión %2 está disponible.
¿Desea descargarla ahora?

Le recomendamos consultar las notas de la versión con el botón de abajo para conocer los cambios que puedan ser importantes para usted.</translation>
    </message>
    <message>
        <source>A new version of %1 firmware is available:
  - current is %2
  - newer is %3

Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>Hay una nueva versión del firmware %1 disponible:
  - la actual es %2
  - la nueva es %3

¿Desea descargarla ahora?

Le recomendamos consultar las notas de la versión con el botón de abajo para conocer los cambios que puedan ser importantes para usted.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Do you want to download version %1 now ?</source>
        <translation>¿Desea descargar la versión %1 ahora?</translation>
    </message>
    <message>
        <source>Ignore this version %1?</source>
        <translation>¿Ignorar esta versión %1?</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>No se pueden buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The downloaded file %1 is not a valid firmware image.</source>
        <translation>El archivo descargado %1 no es una imagen de firmware válida.</translation>
    </message>
    <message>
        <source>The downloaded firmware (%1) is not made for this radio (%2).</source>
        <translation>El firmware descargado (%1) no es para esta emisora (%2).</translation>
    </message>
    <message>
        <source>The downloaded firmware does not fit into the flash memory of this radio.</source>
        <translation>El firmware descargado no cabe en la memoria flash de esta emisora.</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Error al abrir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Do you want to write the firmware to the radio now ?</source>
        <translation>¿Desea escribir el firmware en la emisora ahora?</translation>
    </message>
    <message>
        <source>Would you like to launch the installer?</source>
        <translation>¿Desea iniciar el instalador?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Create a new Models and Settings file</source>
        <translation>Crear un nuevo archivo de modelos y ajustes</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Models and Settings file</source>
        <translation>Guardar el archivo de modelos y ajustes</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Models and Settings file</source>
        <translation>Cerrar el archivo de modelos y ajustes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>View Log File...</source>
        <translation>Ver archivo de registro...</translation>
    </message>
    <message>
        <source>Open and view log file</source>
        <translation>Abrir y ver un archivo de registro</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>Editar ajustes</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Descargar...</translation>
    </message>
    <message>
        <source>Download firmware and voice files</source>
        <translation>Descargar firmware y archivos de voz</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Compare Models...</source>
        <translation>Comparar modelos...</translation>
    </message>
    <message>
        <source>Compare models</source>
        <translation>Comparar modelos</translation>
    </message>
    <message>
        <source>SD card synchronization</source>
        <translation>Sincronización de la tarjeta SD</translation>
    </message>
    <message>
        <source>Edit Radio Splash Image...</source>
        <translation>Editar imagen de bienvenida de la emisora...</translation>
    </message>
    <message>
        <source>Edit the splash image of your Radio</source>
        <translation>Editar la imagen de bienvenida de su emisora</translation>
    </message>
    <message>
        <source>List programmers...</source>
        <translation>Listar programadores...</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Listar los programadores disponibles</translation>
    </message>
    <message>
        <source>Fuses...</source>
        <translation>Fusibles...</translation>
    </message>
    <message>
        <source>Show fuses dialog</source>
        <translation>Mostrar el diálogo de fusibles</translation>
    </message>
    <message>
        <source>Read firmware from Radio</source>
        <translation>Leer firmware de la emisora</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>Escribir firmware en la emisora</translation>
    </message>
    <message>
        <source>Write firmware to Radio</source>
        <translation>Escribir firmware en la emisora</translation>
    </message>
    <message>
        <source>Write Models and Settings To Radio</source>
        <translation>Escribir modelos y ajustes en la emisora</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>Escribir modelos y ajustes en la emisora</translation>
    </message>
    <message>
        <source>Read Models and Settings From Radio</source>
        <translation>Leer modelos y ajustes de la emisora</translation>
    </message>
    <message>
        <source>Configure Communications...</source>
        <translation>Configurar comunicaciones...</translation>
    </message>
    <message>
        <source>Configure software for communicating with the Radio</source>
        <translation>Configurar el programa para comunicarse con la emisora</translation>
    </message>
    <message>
        <source>Write Backup to Radio</source>
        <translation>Escribir copia de seguridad en la emisora</translation>
    </message>
    <message>
        <source>Write Backup from file to Radio</source>
        <translation>Escribir una copia de seguridad desde un archivo en la emisora</translation>
    </message>
    <message>
        <source>Backup Radio to File</source>
        <translation>Copia de seguridad de la emisora a archivo</translation>
    </message>
    <message>
        <source>Save a complete backup file of all settings and model data in the Radio</source>
        <translation>Guardar un archivo de copia de seguridad completo con todos los ajustes y datos de modelos de la emisora</translation>
    </message>
    <message>
        <source>Add Radio Profile</source>
        <translation>Añadir perfil de emisora</translation>
    </message>
    <message>
        <source>Create a new Radio Settings Profile</source>
        <translation>Crear un nuevo perfil de ajustes de emisora</translation>
    </message>
    <message>
        <source>Copy Current Radio Profile</source>
        <translation>Copiar el perfil de emisora actual</translation>
    </message>
    <message>
        <source>Duplicate current Radio Settings Profile</source>
        <translation>Duplicar el perfil de ajustes de emisora actual</translation>
    </message>
    <message>
        <source>Delete Current Radio Profile...</source>
        <translation>Borrar el perfil de emisora actual...</translation>
    </message>
    <message>
        <source>Delete the current Radio Settings Profile</source>
        <translation>Borrar el perfil de ajustes de emisora actual</translation>
    </message>
    <message>
        <source>Tabbed Windows</source>
        <translation>Ventanas en pestañas</translation>
    </message>
    <message>
        <source>Use tabs to arrange open windows.</source>
        <translation>Usar pestañas para organizar las ventanas abiertas.</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Ventanas en mosaico</translation>
    </message>
    <message>
        <source>Arrange open windows across all the available space.</source>
        <translation>Distribuir las ventanas abiertas por todo el espacio disponible.</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Ventanas en cascada</translation>
    </message>
    <message>
        <source>Arrange all open windows in a stack.</source>
        <translation>Apilar todas las ventanas abiertas.</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Cerrar todas las ventanas</translation>
    </message>
    <message>
        <source>Closes all open files (prompts to save if necessary.</source>
        <translation>Cierra todos los archivos abiertos (pide guardar si es necesario).</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Check Kelvra and Plindrake updates</source>
        <translation>Buscar actualizaciones de Kelvra y Plindrake</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar la ventana «Acerca de» de la aplicación</translation>
    </message>
    <message>
        <source>Manuals and other Documents</source>
        <translation>Manuales y otros documentos</translation>
    </message>
    <message>
        <source>Open the Kelvra document page in a web browser</source>
        <translation>Abrir la página de documentación de Kelvra en un navegador web</translation>
    </message>
    <message>
        <source>Release notes...</source>
        <translation>Notas de la versión...</translation>
    </message>
    <message>
        <source>Show release notes</source>
        <translation>Mostrar las notas de la versión</translation>
    </message>
    <message>
        <source>Contributors...</source>
        <translation>Colaboradores...</translation>
    </message>
    <message>
        <source>A tribute to those who have contributed to Kelvra and Plindrake</source>
        <translation>Un homenaje a quienes han contribuido a Kelvra y Plindrake</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>List of recently used files</source>
        <translation>Lista de archivos usados recientemente</translation>
    </message>
    <message>
        <source>Radio Profiles</source>
        <translation>Perfiles de emisora</translation>
    </message>
    <message>
        <source>Create or Select Radio Profiles</source>
        <translation>Crear o seleccionar perfiles de emisora</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2</source>
        <translation>Kelvra Plindrake %1 - Emisora: %2</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>No se pudo iniciar ningún navegador web. Abra esta dirección en su navegador:</translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Copy 3 Models&quot; or &quot;Cut 1 Model&quot; or &quot;Delete 3 Models&quot; action).</comment>
        <extracomment>Model actions of the selection, e.g. &quot;Copy 2 Model(s)&quot;, &quot;Cut 1 Model(s)&quot;, &quot;Delete 3 Model(s)&quot;</extracomment>
        <translation>
            <numerusform>%n modelo</numerusform>
            <numerusform>%n modelos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Paste 3 Models&quot; or &quot;Insert 1 Model.&quot;</comment>
        <translation>
            <numerusform>%n modelo</numerusform>
            <numerusform>%n modelos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Category(ies)</source>
        <comment>As in &quot;Delete 3 Categories&quot; or &quot;Delete 1 Category.&quot;</comment>
        <translation>
            <numerusform>%n categoría</numerusform>
            <numerusform>%n categorías</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Renombrar categoría</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Editar modelo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Show Category Actions Toolbar</source>
        <translation>Mostrar barra de acciones de categoría</translation>
    </message>
    <message>
        <source>Show Radio Actions Toolbar</source>
        <translation>Mostrar barra de acciones de emisora</translation>
    </message>
    <message>
        <source>Show Model Actions Toolbar</source>
        <translation>Mostrar barra de acciones de modelo</translation>
    </message>
    <message>
        <source>free bytes</source>
        <translation>bytes libres</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cannot save %1: its models and settings belong to another radio type (%2) and were not converted. Select a radio profile of that type to save them.</source>
        <translation>No se puede guardar %1: sus modelos y ajustes pertenecen a otro tipo de emisora (%2) y no se convirtieron. Seleccione un perfil de emisora de ese tipo para guardarlos.</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>%1 has been modified.
Do you want to save your changes?</source>
        <translation>%1 se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected radio type (%1) is not compatible with file %3 (from %2), models and settings need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;El tipo de emisora seleccionado (%1) no es compatible con el archivo %3 (de %2); hay que convertir los modelos y ajustes.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do you wish to continue with the conversion?</source>
        <translation>¿Desea continuar con la conversión?</translation>
    </message>
    <message>
        <source>Choose &lt;i&gt;Apply&lt;/i&gt; to convert the file, or &lt;i&gt;Close&lt;/i&gt; to close it without conversion.</source>
        <translation>Elija &lt;i&gt;Aplicar&lt;/i&gt; para convertir el archivo o &lt;i&gt;Cerrar&lt;/i&gt; para cerrarlo sin convertirlo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The conversion generated some important messages, please review them below.&lt;/b&gt;</source>
        <translation>&lt;b&gt;La conversión generó algunos mensajes importantes; revíselos a continuación.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Plindrake :: Conversion Result for %1</source>
        <translation>Plindrake :: Resultado de la conversión de %1</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>¡No se encuentra la tarjeta SD de la emisora Horus!</translation>
    </message>
    <message>
        <source>Models and Settings written</source>
        <translation>Modelos y ajustes escritos</translation>
    </message>
    <message>
        <source>Cannot write temporary file!</source>
        <translation>¡No se puede escribir el archivo temporal!</translation>
    </message>
    <message>
        <source>Open backup Models and Settings file</source>
        <translation>Abrir copia de seguridad de modelos y ajustes</translation>
    </message>
    <message>
        <source>Unable to find file %1!</source>
        <translation>¡No se encuentra el archivo %1!</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Error al abrir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Error reading file %1:
%2.</source>
        <translation>Error al leer el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>Category index out of range.</source>
        <translation>Índice de categoría fuera de rango.</translation>
    </message>
    <message>
        <source>Cannot delete the last category.</source>
        <translation>No se puede borrar la última categoría.</translation>
    </message>
    <message>
        <source>This category is not empty!</source>
        <translation>¡Esta categoría no está vacía!</translation>
    </message>
    <message>
        <source>Cannot insert model, last model in list would be deleted.</source>
        <translation>No se puede insertar el modelo: se borraría el último modelo de la lista.</translation>
    </message>
    <message>
        <source>Cannot add model, could not find an available model slot.</source>
        <translation>No se puede añadir el modelo: no hay ninguna posición de modelo libre.</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nuevo modelo</translation>
    </message>
    <message>
        <source>Cannot duplicate model, could not find an available model slot.</source>
        <translation>No se puede duplicar el modelo: no hay ninguna posición de modelo libre.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected model(s)?</source>
        <translation>
            <numerusform>¿Borrar %n modelo seleccionado?</numerusform>
            <numerusform>¿Borrar los %n modelos seleccionados?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected category(ies)?</source>
        <translation>
            <numerusform>¿Borrar %n categoría seleccionada?</numerusform>
            <numerusform>¿Borrar las %n categorías seleccionadas?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot paste model, out of available model slots.</source>
        <translation>No se puede pegar el modelo: no quedan posiciones de modelo libres.</translation>
    </message>
    <message>
        <source>You are replacing an existing model, are you sure?</source>
        <translation>Va a reemplazar un modelo existente, ¿está seguro?</translation>
    </message>
    <message>
        <source>Do you want to overwrite radio general settings?</source>
        <translation>¿Desea sobrescribir los ajustes generales de la emisora?</translation>
    </message>
    <message>
        <source>Editing model %1: </source>
        <translation>Editando el modelo %1: </translation>
    </message>
    <message>
        <source>No model %1 in this file.</source>
        <translation>No hay ningún modelo %1 en este archivo.</translation>
    </message>
    <message>
        <source>Printing is not available in this build.</source>
        <translation>La impresión no está disponible en esta compilación.</translation>
    </message>
    <message>
        <source>%1 holds no model backup for this radio.</source>
        <translation>%1 no contiene ninguna copia de seguridad de modelo para esta emisora.</translation>
    </message>
    <message>
        <source>Cannot load %1:</source>
        <translation>No se puede cargar %1:</translation>
    </message>
    <message>
        <source>%1 holds models that were left out when it was loaded: %2.
Saving over it removes them from the file. Save anyway?</source>
        <translation>%1 contiene modelos que se omitieron al cargarlo: %2.
Guardar encima los elimina del archivo. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Alt+Shift+E</source>
        <translation>Alt+Shift+E</translation>
    </message>
    <message>
        <source>Edit Radio Settings</source>
        <translation>Editar ajustes de la emisora</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Copy Radio Settings</source>
        <translation>Copiar ajustes de la emisora</translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>Paste Radio Settings</source>
        <translation>Pegar ajustes de la emisora</translation>
    </message>
    <message>
        <source>Alt+Shift+S</source>
        <translation>Alt+Shift+S</translation>
    </message>
    <message>
        <source>Simulate Radio</source>
        <translation>Simular la emisora</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Añadir categoría</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Añadir modelo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Model Wizard</source>
        <translation>Asistente de modelos</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Establecer como predeterminado</translation>
    </message>
    <message>
        <source>Print Model</source>
        <translation>Imprimir modelo</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Simulate Model</source>
        <translation>Simular modelo</translation>
    </message>
    <message>
        <source>Duplicate Model</source>
        <translation>Duplicar modelo</translation>
    </message>
    <message>
        <source>Move to Category</source>
        <translation>Mover a categoría</translation>
    </message>
    <message>
        <source>These values cannot be stored for this radio:</source>
        <translation>Estos valores no se pueden guardar para esta emisora:</translation>
    </message>
    <message>
        <source>%1 was saved with these values changed:</source>
        <translation>%1 se guardó con estos valores cambiados:</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Lista de modelos</translation>
    </message>
    <message>
        <source>does not fit the models of this radio and was left out</source>
        <translation>no cabe entre los modelos de esta emisora y se omitió</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected firmware (%1) stores the models of file %2 in another layout than the firmware options they were made with, models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;El firmware seleccionado (%1) guarda los modelos del archivo %2 con otra estructura que las opciones de firmware con las que se hicieron; hay que convertir los modelos.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not kept: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se conserva: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Added with default values: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Se añade con valores predeterminados: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made for another radio type (%1); currently selected radio type (%2) needs them converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Los modelos del portapapeles se hicieron para otro tipo de emisora (%1); el tipo de emisora seleccionado (%2) necesita convertirlos.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made with firmware options that store them in another layout than currently selected firmware (%1), models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Los modelos del portapapeles se hicieron con opciones de firmware que los guardan con otra estructura que el firmware seleccionado (%1); hay que convertir los modelos.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save anyway? Each of them is then written as the radio&apos;s encoding gives it: a switch without a code is written OFF, a function without a code is written disabled, a mix or input line whose source has no code is kept with the source MAX and switch OFF.</source>
        <translation>¿Guardar de todos modos? Cada uno se escribe entonces tal como lo da la codificación de la emisora: un interruptor sin código se escribe como OFF, una función sin código se escribe desactivada y una línea de mezcla o de entrada cuya fuente no tiene código se conserva con la fuente MAX y el interruptor OFF.</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>The source for the mixer</source>
        <translation>La fuente de la mezcla</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>Incluir trim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Include DR/Expo</source>
        <translation>Incluir DR/Expo</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Modos de vuelo</translation>
    </message>
    <message>
        <source>Click to access popup menu</source>
        <translation>Pulse para abrir el menú emergente</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>1 Beep</source>
        <translation>1 pitido</translation>
    </message>
    <message>
        <source>2 Beep</source>
        <translation>2 pitidos</translation>
    </message>
    <message>
        <source>3 Beep</source>
        <translation>3 pitidos</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation>Multiplexado</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>SUMAR</translation>
    </message>
    <message>
        <source>MULTIPLY</source>
        <translation>MULTIPLICAR</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>REEMPLAZAR</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajada</translation>
    </message>
    <message>
        <source>The curve used by the mix</source>
        <translation>La curva que usa la mezcla</translation>
    </message>
    <message>
        <source>Switch used by the mix.
If blank, the mix is considered to be &quot;ON&quot; all the time.</source>
        <translation>El interruptor que usa la mezcla.
Si está vacío, la mezcla se considera siempre en &quot;ON&quot;.</translation>
    </message>
    <message>
        <source>Mixer warning.
Setting this value will cause a beep to be emmitted when this value is active.</source>
        <translation>Aviso de la mezcla.
Si se ajusta este valor, se emite un pitido cuando la mezcla está activa.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplexer&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How the value of this mix joins the mixes above it on the same channel:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADD&lt;/b&gt;: the value is added to the previous mixes of the channel.&lt;br&gt;&lt;b&gt;MULTIPLY&lt;/b&gt;: the previous mixes of the channel are multiplied by the value.&lt;br&gt;&lt;b&gt;REPLACE&lt;/b&gt;: the value replaces the previous values of the channel.&lt;/p&gt;&lt;p&gt;While the switch of the mix is off, its value is ignored.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplexado&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Cómo se combina el valor de esta mezcla con las mezclas situadas encima en el mismo canal:&lt;/p&gt;&lt;p&gt;&lt;b&gt;SUMAR&lt;/b&gt;: el valor se suma a las mezclas anteriores del canal.&lt;br&gt;&lt;b&gt;MULTIPLICAR&lt;/b&gt;: las mezclas anteriores del canal se multiplican por el valor.&lt;br&gt;&lt;b&gt;REEMPLAZAR&lt;/b&gt;: el valor reemplaza los valores anteriores del canal.&lt;/p&gt;&lt;p&gt;Mientras el interruptor de la mezcla está desactivado, su valor se ignora.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Delay ans Slow&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;These values control the speed and delay of the output of the mix.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Slow is not zero then the speed of the mix will be set by the value specified -&amp;gt; the value states the number of seconds it takes to transit from -100 to 100.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Retardo y Lento&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Estos valores controlan la velocidad y el retardo de la salida de la mezcla.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Si Retardo no es cero, la mezcla actúa con un retraso del número de segundos indicado.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Si Lento no es cero, el valor indicado fija la velocidad de la mezcla -&amp;gt; el valor indica los segundos que tarda en pasar de -100 a 100.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MixersListWidget</name>
    <message>
        <source>Increase font size</source>
        <translation>Aumentar tamaño de letra</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>Reducir tamaño de letra</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Tamaño de letra predeterminado</translation>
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
        <translation>Borrar mezclas</translation>
    </message>
    <message>
        <source>Not enough available mixers!</source>
        <translation>¡No hay suficientes mezclas disponibles!</translation>
    </message>
    <message>
        <source>Delete Selected Mixes?</source>
        <translation>¿Borrar las mezclas seleccionadas?</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Toggle highlight</source>
        <translation>&amp;Alternar resaltado</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Clear Mixes?</source>
        <translation>¿Borrar las mezclas?</translation>
    </message>
    <message>
        <source>Really clear all the mixes?</source>
        <translation>¿Seguro que desea borrar todas las mezclas?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Añad&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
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
        <translation>&amp;Duplicar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover arriba</translation>
    </message>
</context>
<context>
    <name>ModelData</name>
    <message>
        <source>Model: </source>
        <translation>Modelo: </translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Fuente de gas</translation>
    </message>
</context>
<context>
    <name>ModelEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simular</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Heli</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>Flight Modes</source>
        <translation>Modos de vuelo</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Mezclas</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Interruptores lógicos</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Funciones especiales</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetría</translation>
    </message>
</context>
<context>
    <name>ModelPrinter</name>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>bytes</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Límites extendidos</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Mostrar lista de comprobación</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Funciones globales</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Extendido</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Extrafino</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Al cambiar</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Trim idle only</source>
        <translation>Trim solo en ralentí</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Alerón</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Minute call</source>
        <translation>Aviso cada minuto</translation>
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
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Pitidos</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibración</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>Manual reset</source>
        <translation>Reinicio manual</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Frame length</source>
        <translation>Longitud de trama</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>Retardo PPM</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaridad</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>Radio protocol</source>
        <translation>Protocolo de radio</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>Subtipo</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Valor de opción</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Subtipo</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>Potencia de salida RF</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Maestro/Jack</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Esclavo/Jack</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Maestro/Módulo SBUS</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Maestro/Módulo CPPM</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Maestro/SBUS en el compartimento de la batería</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Modo de failsafe</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Sin pulsos</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>No pulses</source>
        <translation>Sin pulsos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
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
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>NoTrim</source>
        <translation>SinTrim</translation>
    </message>
    <message>
        <source>Offset(%1)</source>
        <translation>Desplazamiento(%1)</translation>
    </message>
    <message>
        <source>MULT!</source>
        <translation>MULT!</translation>
    </message>
    <message>
        <source>No DR/Expo</source>
        <translation>Sin DR/Expo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Disabled in all flight modes</source>
        <translation>Desactivado en todos los modos de vuelo</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Modos de vuelo</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Modo de vuelo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source> missing</source>
        <translation> falta</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Enclavado</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Flanco</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>instantáneo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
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
        <translation>FrSky D (cable)</translation>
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
        <translation>Celdas</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Calculado</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Totalise</source>
        <translation>Totalizar</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Celda</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Celda %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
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
        <translation>Fórmula</translation>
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
        <translation>Instancia</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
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
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Prec</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Palas</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>A/Offset</source>
        <translation>Despl. auto</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Persist</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Multi.</source>
        <translation>Multi.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPage</name>
    <message>
        <source>Model Name:</source>
        <translation>Nombre del modelo:</translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation>Tipo de modelo:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multirrotor</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Multi Radio Protocol</source>
        <translation>Protocolo de radio Multi</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Subtipo</translation>
    </message>
    <message>
        <source>WARNING: Requires non-certified R9M firmware!</source>
        <translation>AVISO: ¡Requiere firmware R9M no certificado!</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>No Pulses</source>
        <translation>Sin pulsos</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>Modo de failsafe</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>Maestro/Jack</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>Esclavo/Jack</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>Maestro/Módulo SBUS</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>Maestro/Módulo CPPM</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>Maestro/SBUS en el compartimento de la batería</translation>
    </message>
    <message>
        <source>Trainer Mode</source>
        <translation>Modo entrenador</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Receiver No.</source>
        <translation>N.º de receptor</translation>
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
        <translation>Polaridad</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>Potencia de salida RF</translation>
    </message>
    <message>
        <source>WARNING: changing RF Output Power needs RE-BIND</source>
        <translation>AVISO: cambiar la potencia de salida RF requiere volver a emparejar</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>Retardo PPM</translation>
    </message>
    <message>
        <source>PPM Frame Length</source>
        <translation>Longitud de trama PPM</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Ext. + Int.</source>
        <translation>Ext. + Int.</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antena</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>Valor de opción</translation>
    </message>
    <message>
        <source>Open Drain</source>
        <translation>Drenador abierto</translation>
    </message>
    <message>
        <source>Push Pull</source>
        <translation>Push-pull</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Tipo de salida</translation>
    </message>
    <message>
        <source>Bind on startup</source>
        <translation>Emparejar al arrancar</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Baja potencia</translation>
    </message>
    <message>
        <source>Failsafe Positions</source>
        <translation>Posiciones de failsafe</translation>
    </message>
    <message>
        <source>Show values in:</source>
        <translation>Mostrar valores en:</translation>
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
        <translation>200mW - 16CH (sin telemetría)</translation>
    </message>
    <message>
        <source>500mW - 16CH (no telemetry)</source>
        <translation>500mW - 16CH (sin telemetría)</translation>
    </message>
    <message>
        <source>100mW - 16CH (no telemetry)</source>
        <translation>100mW - 16CH (sin telemetría)</translation>
    </message>
    <message>
        <source>RFM</source>
        <translation>RFM</translation>
    </message>
    <message>
        <source>is not available, module turned off</source>
        <translation>no está disponible, módulo apagado</translation>
    </message>
    <message>
        <source>Trainer Port</source>
        <translation>Puerto de entrenador</translation>
    </message>
    <message>
        <source>Radio System</source>
        <translation>Sistema de radio</translation>
    </message>
    <message>
        <source>Internal Radio System</source>
        <translation>Sistema de radio interno</translation>
    </message>
    <message>
        <source>External Radio Module</source>
        <translation>Módulo de radio externo</translation>
    </message>
    <message>
        <source>Extra Radio System</source>
        <translation>Sistema de radio adicional</translation>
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
        <translation>no tiene ranura de módulo en la emisora de destino, módulo apagado</translation>
    </message>
    <message>
        <source>is not available on the target radio, module turned off</source>
        <translation>no está disponible en la emisora de destino, módulo apagado</translation>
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
        <translation>Externo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>Sin pulsos</translation>
    </message>
    <message>
        <source>%1 (not available on this radio)</source>
        <translation>%1 (no disponible en esta emisora)</translation>
    </message>
    <message>
        <source>CH%1-%2 reach beyond the radio&apos;s %3 outputs</source>
        <translation>CH%1-%2 exceden las %3 salidas de la emisora</translation>
    </message>
</context>
<context>
    <name>MultiModelPrinter</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>EEprom Size</source>
        <translation>Tamaño de EEPROM</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Imagen del modelo</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Trims</source>
        <translation>Trims</translation>
    </message>
    <message>
        <source>Center Beep</source>
        <translation>Pitido en el centro</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Avisos de interruptores</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Avisos de potenciómetros</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Min.call</source>
        <translation>Aviso min.</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Persist</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Trainer port</source>
        <translation>Puerto de entrenador</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>Plato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anillo</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>Cíclico long.</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>Cíclico lateral</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Colectivo</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>Modos de vuelo</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>Modo de vuelo</translation>
    </message>
    <message>
        <source>F.In</source>
        <translation>F.Ent</translation>
    </message>
    <message>
        <source>F.Out</source>
        <translation>F.Sal</translation>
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
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Prec</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Emergente</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>Mezclas</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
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
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>Subtrim</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Variables globales</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Interruptores lógicos</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Funciones especiales</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>SF%1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Analogs</source>
        <translation>Analógicos</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>RSSI Alarms</source>
        <translation>Alarmas RSSI</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítica</translation>
    </message>
    <message>
        <source>Telemetry audio</source>
        <translation>Audio de telemetría</translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation>Altimetría</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Fuente del vario</translation>
    </message>
    <message>
        <source>Vario limits &gt;</source>
        <translation>Límites del vario &gt;</translation>
    </message>
    <message>
        <source>Sink max</source>
        <translation>Descenso máx</translation>
    </message>
    <message>
        <source>Sink min</source>
        <translation>Descenso mín</translation>
    </message>
    <message>
        <source>Climb min</source>
        <translation>Ascenso mín</translation>
    </message>
    <message>
        <source>Climb max</source>
        <translation>Ascenso máx</translation>
    </message>
    <message>
        <source>Center silent</source>
        <translation>Silencio en el centro</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Barra superior</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Fuente de voltaje</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Fuente de altitud</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Serial protocol</source>
        <translation>Protocolo serie</translation>
    </message>
    <message>
        <source>FAS offset</source>
        <translation>Desplazamiento FAS</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>Contador de mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>mAh persistentes</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Fuente de corriente</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Palas</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Telemetry Sensors</source>
        <translation>Sensores de telemetría</translation>
    </message>
    <message>
        <source>Telemetry Screens</source>
        <translation>Pantallas de telemetría</translation>
    </message>
</context>
<context>
    <name>Multiprotocols</name>
    <message>
        <source>Custom - proto %1)</source>
        <translation>Personalizado - proto %1)</translation>
    </message>
</context>
<context>
    <name>MultirotorPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>Canal de gas:</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>Canal de guiñada:</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>Canal de cabeceo:</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>Canal de alabeo:</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Throttle Cut</source>
        <translation>Corte de gas</translation>
    </message>
    <message>
        <source>Throttle Timer</source>
        <translation>Temporizador de gas</translation>
    </message>
    <message>
        <source>Flight Timer</source>
        <translation>Temporizador de vuelo</translation>
    </message>
</context>
<context>
    <name>Plindrake</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;After saving your settings, we recommend you download the latest firmware for your radio by using the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Bienvenido a Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Como primer paso, configure el perfil de emisora inicial eligiendo el tipo de emisora, el idioma del menú y las opciones de compilación.&lt;/p&gt;&lt;p&gt;Aproveche también para revisar las demás opciones disponibles en el diálogo de ajustes que se muestra.&lt;/p&gt;&lt;p&gt;Tras guardar los ajustes, le recomendamos descargar el firmware más reciente para su emisora con la opción de menú &lt;i&gt;Archivo -&amp;gt; Descargar&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Visite %2 para ver las últimas noticias, actualizaciones y documentación. ¡Gracias por elegir Kelvra!&lt;/p&gt;- El equipo de Kelvra.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Thank you for upgrading to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is a major upgrade that adds and modifies a lot of things, so please make sure that you read release notes carefully  to learn about the changes, and thoroughly check each of your models for proper function.&lt;/p&gt;&lt;p&gt;Please visit %2 for release notes and other documentation.&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Gracias por actualizar a Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Es una actualización importante que añade y modifica muchas cosas, así que lea con atención las notas de la versión para conocer los cambios y compruebe a fondo que cada uno de sus modelos funciona correctamente.&lt;/p&gt;&lt;p&gt;Visite %2 para ver las notas de la versión y otra documentación.&lt;/p&gt;- El equipo de Kelvra.</translation>
    </message>
    <message>
        <source>Some text will not be translated until the next time you start Plindrake. Please note that some translations may not be complete.</source>
        <translation>Algunos textos no se traducirán hasta la próxima vez que inicie Plindrake. Tenga en cuenta que algunas traducciones pueden estar incompletas.</translation>
    </message>
    <message>
        <source>The new theme will be loaded the next time you start Plindrake.</source>
        <translation>El nuevo tema se cargará la próxima vez que inicie Plindrake.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>Radio and Models settings</source>
        <translation>Ajustes de la emisora y los modelos</translation>
    </message>
    <message>
        <source>We have found existing settings for Plindrake version: %1.
Do you want to import them?</source>
        <translation>Se han encontrado ajustes de la versión %1 de Plindrake.
¿Desea importarlos?</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Simulator for this firmware is not yet available</source>
        <translation>El simulador para este firmware aún no está disponible</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Error desconocido al iniciar el simulador.</translation>
    </message>
    <message>
        <source>Simulator Error</source>
        <translation>Error del simulador</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Error al cargar los datos</translation>
    </message>
    <message>
        <source>Error occurred while starting simulator.</source>
        <translation>Se produjo un error al iniciar el simulador.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;This build of Plindrake has no download server, so it cannot download firmware: the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option works only once a download server is set.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;Bienvenido a Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Como primer paso, configure el perfil de emisora inicial eligiendo el tipo de emisora, el idioma del menú y las opciones de compilación.&lt;/p&gt;&lt;p&gt;Aproveche también para revisar las demás opciones disponibles en el diálogo de ajustes que se muestra.&lt;/p&gt;&lt;p&gt;Esta compilación de Plindrake no tiene servidor de descargas, así que no puede descargar firmware: la opción de menú &lt;i&gt;Archivo -&amp;gt; Descargar&lt;/i&gt; solo funciona una vez configurado un servidor de descargas.&lt;/p&gt;&lt;p&gt;Visite %2 para ver las últimas noticias, actualizaciones y documentación. ¡Gracias por elegir Kelvra!&lt;/p&gt;- El equipo de Kelvra.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>Imprimir a archivo</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>Seleccione el archivo PDF de salida</translation>
    </message>
    <message>
        <source>No file name to print to.</source>
        <translation>No hay ningún nombre de archivo en el que imprimir.</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>Archivos PDF(*.pdf);;Archivos ODF (*.odt);;Archivos HTML (*.htm *.html);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ProfileExchange</name>
    <message>
        <source>Wrong data in profile, radio calibration was not retrieved</source>
        <translation>Datos incorrectos en el perfil; no se recuperó la calibración de la emisora</translation>
    </message>
    <message>
        <source>Wrong data in profile, Switch/pot config not retrieved</source>
        <translation>Datos incorrectos en el perfil; no se recuperó la configuración de interruptores y potenciómetros</translation>
    </message>
    <message>
        <source>Wrong data in profile, hw related parameters were not retrieved</source>
        <translation>Datos incorrectos en el perfil; no se recuperaron los parámetros de hardware</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProgressWidget</name>
    <message>
        <source>Show Details</source>
        <translation>Mostrar detalles</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Not enough available inputs!</source>
        <translation>¡No hay suficientes entradas disponibles!</translation>
    </message>
    <message>
        <source>Cannot open joystick.</source>
        <translation>No se puede abrir el joystick.</translation>
    </message>
    <message>
        <source>Calibration not complete, save anyway?</source>
        <translation>La calibración no está completa, ¿guardar de todos modos?</translation>
    </message>
    <message>
        <source>Cannot open joystick, joystick disabled</source>
        <translation>No se puede abrir el joystick; joystick desactivado</translation>
    </message>
    <message>
        <source>Invalid image in library %1</source>
        <translation>Imagen no válida en la biblioteca %1</translation>
    </message>
    <message>
        <source>No valid image found in library, check your settings</source>
        <translation>No se encontró ninguna imagen válida en la biblioteca; revise sus ajustes</translation>
    </message>
</context>
<context>
    <name>RadioData</name>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>is beyond the %1 models of the target radio and is dropped</source>
        <translation>excede los %1 modelos de la emisora de destino y se descarta</translation>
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
        <translation>Origen</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Comp</translation>
    </message>
    <message>
        <source>Sub-Component</source>
        <translation>Subcomponente</translation>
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
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>No radio data to convert.</source>
        <translation>No hay datos de emisora que convertir.</translation>
    </message>
    <message>
        <source>is invalid</source>
        <translation>no es válido</translation>
    </message>
    <message>
        <source>converted to</source>
        <translation>convertido a</translation>
    </message>
    <message>
        <source>verify is</source>
        <translation>comprobar que sea</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Sec</translation>
    </message>
</context>
<context>
    <name>RadioInterface</name>
    <message>
        <source>The file name %1 cannot be passed to sam-ba.</source>
        <translation>El nombre de archivo %1 no se puede pasar a sam-ba.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>¡No se encuentra la tarjeta SD de la emisora Horus!</translation>
    </message>
    <message>
        <source>No radio data image found on the radio drive.</source>
        <translation>No se encontró ninguna imagen de datos de emisora en la unidad de la emisora.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;This will reset the fuses of  %1 to the factory settings.&lt;br&gt;Writing fuses can mess up your radio.&lt;br&gt;Do this only if you are sure they are wrong!&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&lt;b&gt;&lt;u&gt;¡AVISO!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Esto restablecerá los fusibles de %1 a los valores de fábrica.&lt;br&gt;Escribir los fusibles puede estropear su emisora.&lt;br&gt;¡Hágalo solo si está seguro de que son incorrectos!&lt;br&gt;¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>No se pudo reemplazar %1: %2</translation>
    </message>
    <message>
        <source>Could not create a temporary file next to %1: %2</source>
        <translation>No se pudo crear un archivo temporal junto a %1: %2</translation>
    </message>
    <message>
        <source>The firmware could not be read from the radio.</source>
        <translation>No se pudo leer el firmware de la emisora.</translation>
    </message>
    <message>
        <source>Models and Settings could not be read from the radio.</source>
        <translation>No se pudieron leer los modelos y ajustes de la emisora.</translation>
    </message>
    <message>
        <source>Models and Settings could not be written to the radio.</source>
        <translation>No se pudieron escribir los modelos y ajustes en la emisora.</translation>
    </message>
</context>
<context>
    <name>RadioKnobWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Valor (entrada): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Doble clic derecho para volver al centro.</translation>
    </message>
</context>
<context>
    <name>RadioNotFoundDialog</name>
    <message>
        <source>No Radio Found</source>
        <translation>No se encontró ninguna emisora</translation>
    </message>
    <message>
        <source>No Radio was found!</source>
        <translation>¡No se encontró ninguna emisora!</translation>
    </message>
    <message>
        <source>Make sure that you hold the lower trim buttons towards the center while you turn it on.</source>
        <translation>Asegúrese de mantener los botones de trim inferiores hacia el centro mientras la enciende.</translation>
    </message>
    <message>
        <source>Then connect the USB wire.</source>
        <translation>Después conecte el cable USB.</translation>
    </message>
    <message>
        <source>Note: if you have a Taranis that has not had the firmware upgraded to 2.0 then this version of Plindrake will not work.</source>
        <translation>Nota: si tiene una Taranis cuyo firmware no se ha actualizado a la 2.0, esta versión de Plindrake no funcionará.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RadioOutputsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Vista:</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>Interruptores lógicos</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>Variables globales</translation>
    </message>
    <message>
        <source>Channel Outputs</source>
        <translation>Salidas de canales</translation>
    </message>
    <message>
        <source>Mix Outputs</source>
        <translation>Salidas de mezclas</translation>
    </message>
    <message>
        <source>L
o
g
i
c</source>
        <translation>L
ó
g
i
c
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
        <translation>C
a
n
a
l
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
e
z
c
l
a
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
        <translation>Enclavar/liberar el interruptor momentáneo.</translation>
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
        <translation>Temporizador1</translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation>Temporizador2</translation>
    </message>
    <message>
        <source>Timer3</source>
        <translation>Temporizador3</translation>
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
        <translation>Celda</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Celdas</translation>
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
        <translation>Trim dirección izq.</translation>
    </message>
    <message>
        <source>RudTrim Right</source>
        <translation>Trim dirección der.</translation>
    </message>
    <message>
        <source>EleTrim Down</source>
        <translation>Trim profundidad abajo</translation>
    </message>
    <message>
        <source>EleTrim Up</source>
        <translation>Trim profundidad arriba</translation>
    </message>
    <message>
        <source>ThrTrim Down</source>
        <translation>Trim gas abajo</translation>
    </message>
    <message>
        <source>ThrTrim Up</source>
        <translation>Trim gas arriba</translation>
    </message>
    <message>
        <source>AilTrim Left</source>
        <translation>Trim alerón izq.</translation>
    </message>
    <message>
        <source>AilTrim Right</source>
        <translation>Trim alerón der.</translation>
    </message>
    <message>
        <source>Trim 5 Down</source>
        <translation>Trim 5 abajo</translation>
    </message>
    <message>
        <source>Trim 5 Up</source>
        <translation>Trim 5 arriba</translation>
    </message>
    <message>
        <source>Trim 6 Down</source>
        <translation>Trim 6 abajo</translation>
    </message>
    <message>
        <source>Trim 6 Up</source>
        <translation>Trim 6 arriba</translation>
    </message>
    <message>
        <source>TrmH Left</source>
        <translation>TrmH izq.</translation>
    </message>
    <message>
        <source>TrmH Right</source>
        <translation>TrmH der.</translation>
    </message>
    <message>
        <source>TrmV Down</source>
        <translation>TrmV abajo</translation>
    </message>
    <message>
        <source>TrmV Up</source>
        <translation>TrmV arriba</translation>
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
        <translation>Telemetría</translation>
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
        <translation>No es un archivo normal</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesFirmwareDialog</name>
    <message>
        <source>Kelvra Release Notes</source>
        <translation>Notas de la versión de Kelvra</translation>
    </message>
</context>
<context>
    <name>RepeatComboBox</name>
    <message>
        <source>Played once, not during startup</source>
        <translation>Se reproduce una vez, no durante el arranque</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>Sin repetición</translation>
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
        <translation>No se puede escribir el informe en %1: no se pudo generar el documento.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1:
%2</source>
        <translation>No se puede escribir el informe en %1:
%2</translation>
    </message>
    <message>
        <source>The printer reported an error; the report may not have been printed.</source>
        <translation>La impresora informó de un error; puede que el informe no se haya impreso.</translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation>El informe se escribió en %1.</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>&lt;br&gt;Rudder Channel:</source>
        <translation>&lt;br&gt;Canal de dirección:</translation>
    </message>
</context>
<context>
    <name>SdcardFormat</name>
    <message>
        <source>File %1 is too large: %2 bytes, at most %3 are expected</source>
        <translation>El archivo %1 es demasiado grande: %2 bytes; se esperan como máximo %3</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>Error al abrir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Error opening file %1 in write mode:
%2.</source>
        <translation>Error al abrir el archivo %1 en modo escritura:
%2.</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>Error al escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>%1 leads outside the folder %2</source>
        <translation>%1 lleva fuera de la carpeta %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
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
        <translation>horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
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
        <translation>Temporizador 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Temporizador 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Temporizador 3</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>Extrafino</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>On change</source>
        <translation>Al cambiar</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>Imagen del modelo</translation>
    </message>
    <message>
        <source>Top LCD Timer</source>
        <translation>Temporizador de la pantalla superior</translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>Fuente de gas</translation>
    </message>
    <message>
        <source>Throttle Trim Idle Only</source>
        <translation>Trim de gas solo en ralentí</translation>
    </message>
    <message>
        <source>Throttle Warning</source>
        <translation>Aviso de gas</translation>
    </message>
    <message>
        <source>Reverse Throttle</source>
        <translation>Gas invertido</translation>
    </message>
    <message>
        <source>Reverse throttle operation.
If this is checked the throttle will be reversed.  Idle will be forward, trim will also be reversed and the throttle warning will be reversed as well.

</source>
        <translation>Invertir el funcionamiento del gas.
Si se marca, el gas se invierte: el ralentí queda hacia delante, el trim se invierte y el aviso de gas también se invierte.

</translation>
    </message>
    <message>
        <source>Trim Step</source>
        <translation>Paso del trim</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>Límites extendidos</translation>
    </message>
    <message>
        <source>Extended Trims</source>
        <translation>Trims extendidos</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>Mostrar lista de comprobación</translation>
    </message>
    <message>
        <source>Edit Checklist...</source>
        <translation>Editar lista de comprobación...</translation>
    </message>
    <message>
        <source>Trims Display</source>
        <translation>Visualización de trims</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>Funciones globales</translation>
    </message>
    <message>
        <source>Center beep</source>
        <translation>Pitido en el centro</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>Avisos de interruptores</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>Avisos de potenciómetros</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Timer %1</source>
        <translation>Temporizador %1</translation>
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
        <translation>Canal de profundidad:</translation>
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
        <translation>captura</translation>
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
        <translation>AVISO: no se pudo inicializar SDL:
%1</translation>
    </message>
    <message>
        <source>ERROR: No simulator libraries available.</source>
        <translation>ERROR: no hay bibliotecas de simulador disponibles.</translation>
    </message>
    <message>
        <source>ERROR: Couldn&apos;t start simulator, missing radio/profile/data file/folder.
  Profile ID: [%1]; Radio ID: [%2];
Data File: [%3]</source>
        <translation>ERROR: no se pudo iniciar el simulador, falta la emisora, el perfil o el archivo/carpeta de datos.
  ID de perfil: [%1]; ID de emisora: [%2];
Archivo de datos: [%3]</translation>
    </message>
    <message>
        <source>ERROR: Radio profile or simulator firmware not found.
Profile ID: [%1]; Radio ID: [%2]</source>
        <translation>ERROR: no se encontró el perfil de emisora o el firmware del simulador.
ID de perfil: [%1]; ID de emisora: [%2]</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>Error desconocido al iniciar el simulador.</translation>
    </message>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Simulador Kelvra</translation>
    </message>
    <message>
        <source>Available profiles:</source>
        <translation>Perfiles disponibles:</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Available radios:</source>
        <translation>Emisoras disponibles:</translation>
    </message>
    <message>
        <source>Radio profile ID or Name to use for simulator.</source>
        <translation>ID o nombre del perfil de emisora que usará el simulador.</translation>
    </message>
    <message>
        <source>Radio type to simulate (usually defined in profile).</source>
        <translation>Tipo de emisora que se simula (normalmente definido en el perfil).</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use. The default is configured in the chosen Radio Profile.</source>
        <translation>Carpeta con la imagen de la tarjeta SD que se usará. La predeterminada se configura en el perfil de emisora elegido.</translation>
    </message>
    <message>
        <source>Data source type to use (applicable to Horus only). One of:</source>
        <translation>Tipo de fuente de datos que se usará (solo para Horus). Uno de:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use OR data folder path (for Horus-style radios).
NOTE: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Archivo de imagen de datos de la emisora (.bin/.eeprom/.kvr) que se usará O ruta de la carpeta de datos (para emisoras tipo Horus).
NOTA: ¡los datos de EEPROM existentes que no sean compatibles con el tipo de emisora elegido pueden sobrescribirse!</translation>
    </message>
    <message>
        <source>Error: Profile ID %1 was not found.</source>
        <translation>Error: no se encontró el perfil con ID %1.</translation>
    </message>
    <message>
        <source>Unrecognized startup data source type: %1</source>
        <translation>Tipo de fuente de datos de inicio no reconocido: %1</translation>
    </message>
    <message>
        <source>Radio: </source>
        <translation>Emisora: </translation>
    </message>
</context>
<context>
    <name>SimulatorMainWindow</name>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Simulador Kelvra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Radio Window</source>
        <translation>Ventana de la emisora</translation>
    </message>
    <message>
        <source>Reload...</source>
        <translation>Recargar...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Reload Lua Scripts</source>
        <translation>Recargar scripts Lua</translation>
    </message>
    <message>
        <source>Reload the Lua environment on the simulated radio.</source>
        <translation>Recarga el entorno Lua en la emisora simulada.</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Reload Radio Data</source>
        <translation>Recargar datos de la emisora</translation>
    </message>
    <message>
        <source>Reload all radio data without restarting the simulator.</source>
        <translation>Recarga todos los datos de la emisora sin reiniciar el simulador.</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>Asignación de teclas</translation>
    </message>
    <message>
        <source>Show keyboard maping reference.</source>
        <translation>Muestra la referencia de asignación del teclado.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Joystick Settings</source>
        <translation>Ajustes del joystick</translation>
    </message>
    <message>
        <source>Open joystick configuration settings dialog.</source>
        <translation>Abre el diálogo de configuración del joystick.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>LCD Screenshot</source>
        <translation>Captura de la LCD</translation>
    </message>
    <message>
        <source>Save a screenshot of the current simulated LCD screen.</source>
        <translation>Guarda una captura de la pantalla LCD simulada actual.</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Dock In Main Window</source>
        <translation>Acoplar en la ventana principal</translation>
    </message>
    <message>
        <source>Show the radio in the main window or as a separate &quot;floating&quot; window.</source>
        <translation>Muestra la emisora en la ventana principal o en una ventana &quot;flotante&quot; aparte.</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Show or hide the top menu bar.</source>
        <translation>Muestra u oculta la barra de menús superior.</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Constrain Width</source>
        <translation>Limitar ancho</translation>
    </message>
    <message>
        <source>Set radio widget width to be a fixed size.</source>
        <translation>Fija el ancho del widget de la emisora.</translation>
    </message>
    <message>
        <source>Constrain Height</source>
        <translation>Limitar alto</translation>
    </message>
    <message>
        <source>Set radio widget height to be a fixed size.</source>
        <translation>Fija el alto del widget de la emisora.</translation>
    </message>
    <message>
        <source>ERROR: Failed to create simulator interface, possibly missing or bad library.</source>
        <translation>ERROR: no se pudo crear la interfaz del simulador; puede que falte la biblioteca o que sea defectuosa.</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Radio Outputs</source>
        <translation>Salidas de la emisora</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation>Simulador de telemetría</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Trainer Simulator</source>
        <translation>Simulador de entrenador</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>Salida de depuración</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Simulator Controls:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Controles del simulador:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key/Mouse&lt;/th&gt;&lt;th&gt;Action&lt;/th&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of each table row (keyTemplate).</comment>
        <translation>&lt;tr&gt;&lt;th&gt;Tecla/ratón&lt;/th&gt;&lt;th&gt;Acción&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of help text table header.</comment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Simulator Help</source>
        <translation>Ayuda del simulador</translation>
    </message>
</context>
<context>
    <name>SimulatorStartupDialog</name>
    <message>
        <source>Kelvra Simulator - Startup Options</source>
        <translation>Simulador Kelvra - Opciones de inicio</translation>
    </message>
    <message>
        <source>Simulator Startup Options:</source>
        <translation>Opciones de inicio del simulador:</translation>
    </message>
    <message>
        <source>Radio Profile:</source>
        <translation>Perfil de emisora:</translation>
    </message>
    <message>
        <source>Existing radio profiles are shown here.&lt;br /&gt;
Create or edit profiles using the Plindrake application.</source>
        <translation>Aquí se muestran los perfiles de emisora existentes.&lt;br /&gt;
Cree o edite perfiles con la aplicación Plindrake.</translation>
    </message>
    <message>
        <source>Radio Type:</source>
        <translation>Tipo de emisora:</translation>
    </message>
    <message>
        <source>Existing radio simulators are shown here.&lt;br /&gt;
The radio type specified in the selected profile is used by default.</source>
        <translation>Aquí se muestran los simuladores de emisora existentes.&lt;br /&gt;
Por defecto se usa el tipo de emisora indicado en el perfil seleccionado.</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>Fuente de datos:</translation>
    </message>
    <message>
        <source>Select which of the data sources (File/Folder/SD Card) you would like to start the simulator with.</source>
        <translation>Seleccione con cuál de las fuentes de datos (archivo/carpeta/tarjeta SD) desea iniciar el simulador.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>SD Path</source>
        <translation>Ruta SD</translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation>Archivo de datos:</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use. A new file with a default image will be created if necessary.&lt;br /&gt;
&lt;b&gt;NOTE&lt;/b&gt;: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>Archivo de imagen de datos de emisora (.bin/.eeprom/.kvr) que se usará. Si es necesario se creará un archivo nuevo con una imagen predeterminada.&lt;br /&gt;
&lt;b&gt;NOTA&lt;/b&gt;: ¡los datos de EEPROM existentes incompatibles con el tipo de emisora seleccionado pueden sobrescribirse!</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select data file...</source>
        <translation>Seleccionar archivo de datos...</translation>
    </message>
    <message>
        <source>Data Folder:</source>
        <translation>Carpeta de datos:</translation>
    </message>
    <message>
        <source>Directory containing RADIO and MODELS folders to use.&lt;br /&gt;
New folder(s) with default radio/model will be created here if necessary.</source>
        <translation>Directorio que contiene las carpetas RADIO y MODELS que se usarán.&lt;br /&gt;
Si es necesario se crearán aquí carpetas nuevas con la emisora/modelo predeterminados.</translation>
    </message>
    <message>
        <source>Select data folder...</source>
        <translation>Seleccionar carpeta de datos...</translation>
    </message>
    <message>
        <source>SD Image Path:</source>
        <translation>Ruta de la imagen SD:</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use.&lt;br/&gt;
The default is configured in the chosen Radio Profile.</source>
        <translation>Directorio que contiene la imagen de la tarjeta SD que se usará.&lt;br/&gt;
La predeterminada se configura en el perfil de emisora elegido.</translation>
    </message>
    <message>
        <source>Select SD card image folder...</source>
        <translation>Seleccionar carpeta de la imagen de la tarjeta SD...</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Select a data file</source>
        <translation>Seleccione un archivo de datos</translation>
    </message>
    <message>
        <source>Select Data Directory</source>
        <translation>Seleccione el directorio de datos</translation>
    </message>
    <message>
        <source>Select SD Card Image Folder</source>
        <translation>Seleccione la carpeta de la imagen de la tarjeta SD</translation>
    </message>
</context>
<context>
    <name>SimulatorWidget</name>
    <message>
        <source>Plindrake Simulator</source>
        <translation>Simulador Plindrake</translation>
    </message>
    <message>
        <source>Radio Simulator (%1)</source>
        <translation>Simulador de emisora (%1)</translation>
    </message>
    <message>
        <source>Simulator Startup Error</source>
        <translation>Error al iniciar el simulador</translation>
    </message>
    <message>
        <source>Invalid startup data provided. Plese specify a proper file/path.</source>
        <translation>Los datos de inicio indicados no son válidos. Indique un archivo o ruta correctos.</translation>
    </message>
    <message>
        <source>Could not determine startup data source.</source>
        <translation>No se pudo determinar la fuente de datos de inicio.</translation>
    </message>
    <message>
        <source>Could not load data, possibly wrong format.</source>
        <translation>No se pudieron cargar los datos; puede que el formato sea incorrecto.</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>Error al cargar los datos</translation>
    </message>
    <message>
        <source>Error saving data: could not get data from simulator interface.</source>
        <translation>Error al guardar los datos: no se pudieron obtener los datos de la interfaz del simulador.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while attempting to save radio data to file &apos;%1&apos;.</source>
        <translation>Se produjo un error inesperado al intentar guardar los datos de la emisora en el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data Save Error</source>
        <translation>Error al guardar los datos</translation>
    </message>
    <message>
        <source> - Flight Mode %1 (#%2)</source>
        <translation> - Modo de vuelo %1 (#%2)</translation>
    </message>
    <message>
        <source>Radio firmware error: %1</source>
        <translation>Error del firmware de la emisora: %1</translation>
    </message>
</context>
<context>
    <name>SliderWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Valor (entrada): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>Doble clic derecho para volver al centro.</translation>
    </message>
</context>
<context>
    <name>SplashLibraryDialog</name>
    <message>
        <source>Splash Library - page %1 of %2</source>
        <translation>Biblioteca de bienvenida - página %1 de %2</translation>
    </message>
</context>
<context>
    <name>StandardPage</name>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Unable to find file %1!</source>
        <translation>¡No se encuentra el archivo %1!</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a radio-data file of any known format</source>
        <translation>%1 no es un archivo de datos de emisora de ningún formato conocido</translation>
    </message>
    <message>
        <source>Cannot load %1:
%2</source>
        <translation>No se puede cargar %1:
%2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the name has no known suffix (.bin, .hex, .kvr) and is no folder</source>
        <translation>No se puede escribir %1: el nombre no tiene ninguna extensión conocida (.bin, .hex, .kvr) y no es una carpeta</translation>
    </message>
</context>
<context>
    <name>StoredValueMark</name>
    <message>
        <source>Stored outside the range %1 to %2: kept until edited</source>
        <translation>Guardado fuera del rango de %1 a %2: se conserva hasta que se edite</translation>
    </message>
</context>
<context>
    <name>StyleEditDialog</name>
    <message>
        <source>Style Sheet Editor</source>
        <translation>Editor de hojas de estilo</translation>
    </message>
    <message>
        <source>This feature does not validate your changes and assumes you are familiar with CSS syntax for QT.</source>
        <translation>Esta función no valida los cambios y supone que conoce la sintaxis CSS de QT.</translation>
    </message>
    <message>
        <source>&amp;Reset to default</source>
        <translation>&amp;Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cannot retrieve style %1
Error: %2</source>
        <translation>No se puede obtener el estilo %1
Error: %2</translation>
    </message>
    <message>
        <source>Cannot retrieve default style %1
Error: %2</source>
        <translation>No se puede obtener el estilo predeterminado %1
Error: %2</translation>
    </message>
    <message>
        <source>Cannot update custom style %1
Error: %2</source>
        <translation>No se puede actualizar el estilo personalizado %1
Error: %2</translation>
    </message>
</context>
<context>
    <name>Stylesheet</name>
    <message>
        <source>Style sheet data read from &apos;%1&apos;</source>
        <translation>Datos de la hoja de estilo leídos de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Style sheet data unable to be read from &apos;%1&apos;</source>
        <translation>No se pudieron leer los datos de la hoja de estilo de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot create folder &apos;%1&apos;</source>
        <translation>No se puede crear la carpeta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open file for writing &apos;%1&apos;: Error: %2</source>
        <translation>No se puede abrir para escritura el archivo &apos;%1&apos;: Error: %2</translation>
    </message>
    <message>
        <source>Style sheet written to &apos;%1&apos;</source>
        <translation>Hoja de estilo escrita en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot write to file &apos;%1&apos;: Error: %2</source>
        <translation>No se puede escribir en el archivo &apos;%1&apos;: Error: %2</translation>
    </message>
    <message>
        <source>Cannot flush buffer for file &apos;%1&apos;: Error: %2</source>
        <translation>No se puede vaciar el búfer del archivo &apos;%1&apos;: Error: %2</translation>
    </message>
    <message>
        <source>Custom style sheet deleted: &apos;%1&apos;</source>
        <translation>Hoja de estilo personalizada borrada: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unable to delete custom style sheet: &apos;%1&apos;</source>
        <translation>No se puede borrar la hoja de estilo personalizada: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SyncProcess</name>
    <message>
        <source>New: &lt;b&gt;%1&lt;/b&gt;; Updated: &lt;b&gt;%2&lt;/b&gt;; Skipped: &lt;b&gt;%3&lt;/b&gt;; Errors: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</source>
        <translation>Nuevos: &lt;b&gt;%1&lt;/b&gt;; Actualizados: &lt;b&gt;%2&lt;/b&gt;; Omitidos: &lt;b&gt;%3&lt;/b&gt;; Errores: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</translation>
    </message>
    <message>
        <source>[TEST RUN] </source>
        <translation>[SIMULACIÓN] </translation>
    </message>
    <message>
        <source>Gathering file information...</source>
        <translation>Recopilando información de los archivos...</translation>
    </message>
    <message>
        <source>Synchronization failed, nothing found to copy.</source>
        <translation>Falló la sincronización: no se encontró nada que copiar.</translation>
    </message>
    <message>
        <source>Synchronization failed: the folders %1 and %2 lie one inside the other.</source>
        <translation>Falló la sincronización: las carpetas %1 y %2 están una dentro de la otra.</translation>
    </message>
    <message>
        <source>Synchronization finished. </source>
        <translation>Sincronización terminada. </translation>
    </message>
    <message>
        <source>Synchronizing %1 -&amp;gt; %2: %3</source>
        <translation>Sincronizando %1 -&amp;gt; %2: %3</translation>
    </message>
    <message>
        <source>Starting synchronization: %1 -&amp;gt; %2&lt;br&gt;</source>
        <translation>Iniciando la sincronización: %1 -&amp;gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Too many errors, giving up.&lt;b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Demasiados errores, se abandona.&lt;b&gt;</translation>
    </message>
    <message>
        <source>Finished synchronizing %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</source>
        <translation>Sincronización terminada %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</translation>
    </message>
    <message>
        <source>Creating directory: %1</source>
        <translation>Creando el directorio: %1</translation>
    </message>
    <message>
        <source>Could not create directory: %1</source>
        <translation>No se pudo crear el directorio: %1</translation>
    </message>
    <message>
        <source>Could not read directory &apos;%1&apos;: %2</source>
        <translation>No se pudo leer el directorio &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not open source file &apos;%1&apos;: %2</source>
        <translation>No se pudo abrir el archivo de origen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not open destination file &apos;%1&apos;: %2</source>
        <translation>No se pudo abrir el archivo de destino &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Replacing destination file: %1</source>
        <translation>Reemplazando el archivo de destino: %1</translation>
    </message>
    <message>
        <source>Creating destination file: %1</source>
        <translation>Creando el archivo de destino: %1</translation>
    </message>
    <message>
        <source>Copy failed: &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>Falló la copia de &apos;%1&apos; a &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>Could not delete destination file &apos;%1&apos;: %2</source>
        <translation>No se pudo borrar el archivo de destino &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads outside %2</source>
        <translation>Se omitió %1: lleva fuera de %2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads back into a folder already synchronized</source>
        <translation>Se omitió %1: lleva de vuelta a una carpeta ya sincronizada</translation>
    </message>
    <message>
        <source>Synchronization failed: %1 is no longer there. </source>
        <translation>Falló la sincronización: %1 ya no existe. </translation>
    </message>
    <message>
        <source>Synchronization ended with errors. </source>
        <translation>La sincronización terminó con errores. </translation>
    </message>
    <message>
        <source>The folder %1 is no longer there: synchronization stopped.</source>
        <translation>La carpeta %1 ya no existe: sincronización detenida.</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link</source>
        <translation>Se omitió %1: es un enlace</translation>
    </message>
    <message>
        <source>Synchronization cancelled. </source>
        <translation>Sincronización cancelada. </translation>
    </message>
</context>
<context>
    <name>TailPage</name>
    <message>
        <source>Rudder Channel:</source>
        <translation>Canal de dirección:</translation>
    </message>
    <message>
        <source>Elevator Channel:</source>
        <translation>Canal de profundidad:</translation>
    </message>
    <message>
        <source>Only one channel still available!&lt;br&gt;You probably should configure your model without using the wizard.</source>
        <translation>¡Solo queda un canal disponible!&lt;br&gt;Probablemente debería configurar el modelo sin usar el asistente.</translation>
    </message>
</context>
<context>
    <name>TailSelectionPage</name>
    <message>
        <source>Tail Type:</source>
        <translation>Tipo de cola:</translation>
    </message>
    <message>
        <source>Elevator and Rudder</source>
        <translation>Profundidad y dirección</translation>
    </message>
    <message>
        <source>Only Elevator</source>
        <translation>Solo profundidad</translation>
    </message>
    <message>
        <source>V-tail</source>
        <translation>Cola en V</translation>
    </message>
</context>
<context>
    <name>TelemetryAnalog</name>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Volts (V)</source>
        <translation>Voltios (V)</translation>
    </message>
    <message>
        <source>Amps (A)</source>
        <translation>Amperios (A)</translation>
    </message>
    <message>
        <source>Speed (m/s or ft/s)</source>
        <translation>Velocidad (m/s o ft/s)</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Bruto (-)</translation>
    </message>
    <message>
        <source>Speed (km/h or miles/h)</source>
        <translation>Velocidad (km/h o millas/h)</translation>
    </message>
    <message>
        <source>Meters (m or ft)</source>
        <translation>Metros (m o ft)</translation>
    </message>
    <message>
        <source>Temp (°)</source>
        <translation>Temp (°)</translation>
    </message>
    <message>
        <source>Fuel (%)</source>
        <translation>Combustible (%)</translation>
    </message>
    <message>
        <source>mAmps (mA)</source>
        <translation>Miliamperios (mA)</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valor máx</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Alarm 1    </source>
        <translation>Alarma 1    </translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Alarma 2</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
</context>
<context>
    <name>TelemetryCustomScreen</name>
    <message>
        <source>Custom Screen Type</source>
        <translation>Tipo de pantalla personalizada</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barras</translation>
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
        <translation>Pantalla de telemetría %1</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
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
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <translation>Alarma 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Alarma 2</translation>
    </message>
    <message>
        <source>Disable telemetry audio warnings</source>
        <translation>Desactivar los avisos sonoros de telemetría</translation>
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
        <translation>Altimetría</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>Fuente del vario</translation>
    </message>
    <message>
        <source>Vario limits</source>
        <translation>Límites del vario</translation>
    </message>
    <message>
        <source>Sink Max</source>
        <translation>Descenso máx</translation>
    </message>
    <message>
        <source>Sink Min</source>
        <translation>Descenso mín</translation>
    </message>
    <message>
        <source>Climb Min</source>
        <translation>Ascenso mín</translation>
    </message>
    <message>
        <source>Climb Max</source>
        <translation>Ascenso máx</translation>
    </message>
    <message>
        <source>Center Silent</source>
        <translation>Silencio en el centro</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>Barra superior</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>Fuente de voltaje</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>Fuente de altitud</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Serial Protocol</source>
        <translation>Protocolo serie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation>FrSky Sensor Hub</translation>
    </message>
    <message>
        <source>FAS Offset</source>
        <translation>Desplazamiento FAS</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>Contador de mAh</translation>
    </message>
    <message>
        <source> mAh</source>
        <translation> mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>mAh persistentes</translation>
    </message>
    <message>
        <source>Volt source</source>
        <translation>Fuente de voltaje</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>Fuente de corriente</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Palas</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Disable multi sensor handling</source>
        <translation>Desactivar la gestión de varios sensores</translation>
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
        <translation>FrSky D (cable)</translation>
    </message>
    <message>
        <source>Low Alarm</source>
        <translation>Alarma baja</translation>
    </message>
    <message>
        <source>Critical Alarm</source>
        <translation>Alarma crítica</translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation>Winged Shadow How High</translation>
    </message>
    <message>
        <source>Winged Shadow How High (not supported)</source>
        <translation>Winged Shadow How High (no compatible)</translation>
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
        <translation>Celdas</translation>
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
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Celda %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Calculado</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Instancia</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Totalize</source>
        <translation>Totalizar</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Celda</translation>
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
        <translation>Sensor de celdas:</translation>
    </message>
    <message>
        <source>GPS Sensor :</source>
        <translation>Sensor GPS:</translation>
    </message>
    <message>
        <source>Alt. Sensor :</source>
        <translation>Sensor de alt.:</translation>
    </message>
    <message>
        <source>Sensor :</source>
        <translation>Sensor:</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>Bruto (-)</translation>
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
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>Palas</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>Auto Offset</source>
        <translation>Desplazamiento automático</translation>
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
        <translation>Registros</translation>
    </message>
</context>
<context>
    <name>TelemetrySimulator</name>
    <message>
        <source>Log File</source>
        <translation>Archivo de registro</translation>
    </message>
    <message>
        <source>LOG Files (*.csv)</source>
        <translation>Archivos LOG (*.csv)</translation>
    </message>
    <message>
        <source>ERROR - invalid file</source>
        <translation>ERROR - archivo no válido</translation>
    </message>
    <message>
        <source>RxBt</source>
        <translation>RxBt</translation>
    </message>
    <message>
        <source>V / ratio</source>
        <translation>V / relación</translation>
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
        <translation>Cant. combustible</translation>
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
        <translation>Metros</translation>
    </message>
    <message>
        <source>VFAS</source>
        <translation>VFAS</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>Voltios</translation>
    </message>
    <message>
        <source>Curr</source>
        <translation>Curr</translation>
    </message>
    <message>
        <source>Amps</source>
        <translation>Amperios</translation>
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
        <translation>Grados</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
(grados dec.)</translation>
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
        <translation>Simulador de telemetría</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simular</translation>
    </message>
    <message>
        <source>When enabled, sends any non-blank values as simulated telemetry data.</source>
        <translation>Si está activado, envía todos los valores no vacíos como datos de telemetría simulados.</translation>
    </message>
    <message>
        <source>Replay SD Log File</source>
        <translation>Reproducir archivo de registro SD</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>No Log File Currently Loaded</source>
        <translation>No hay ningún archivo de registro cargado</translation>
    </message>
    <message>
        <source>Replay rate</source>
        <translation>Velocidad de reproducción</translation>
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
        <translation>Fila # 
Marca de tiempo</translation>
    </message>
</context>
<context>
    <name>ThrottlePage</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>&lt;br&gt;Throttle Channel:</source>
        <translation>&lt;br&gt;Canal de gas:</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Minute Call</source>
        <translation>Aviso cada minuto</translation>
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
        <translation>Temporizador %1</translation>
    </message>
</context>
<context>
    <name>TimerEdit</name>
    <message>
        <source>Use mouse scroll or UP/DOWN arrow keys to change time in small steps.
CTRL + scroll or PAGE UP/DOWN keys to change time in larger steps.</source>
        <translation>Use la rueda del ratón o las flechas ARRIBA/ABAJO para cambiar el tiempo en pasos pequeños.
CTRL + rueda o las teclas RE PÁG/AV PÁG para cambiarlo en pasos mayores.</translation>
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
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>Pitidos</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>Vibración</translation>
    </message>
    <message>
        <source>Not persistent</source>
        <translation>No persistente</translation>
    </message>
    <message>
        <source>Persistent (flight)</source>
        <translation>Persistente (vuelo)</translation>
    </message>
    <message>
        <source>Persistent (manual reset)</source>
        <translation>Persistente (reinicio manual)</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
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
        <translation>Apagado</translation>
    </message>
    <message>
        <source>+= (Sum)</source>
        <translation>+= (Sumar)</translation>
    </message>
    <message>
        <source>:= (Replace)</source>
        <translation>:= (Reemplazar)</translation>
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
        <translation>Simulador de entrenador</translation>
    </message>
</context>
<context>
    <name>TransferForms</name>
    <message>
        <source>Load...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Write to TX</source>
        <translation>Escribir en la emisora</translation>
    </message>
    <message>
        <source>No backup can be made: no backup folder is set in the settings. Untick the box to write without a backup.</source>
        <translation>No se puede hacer copia de seguridad: no hay ninguna carpeta de copias de seguridad configurada en los ajustes. Desmarque la casilla para escribir sin copia de seguridad.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 does not exist. Untick the box to write without a backup.</source>
        <translation>No se puede hacer copia de seguridad: la carpeta de copias de seguridad %1 no existe. Desmarque la casilla para escribir sin copia de seguridad.</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 cannot be written to. Untick the box to write without a backup.</source>
        <translation>No se puede hacer copia de seguridad: no se puede escribir en la carpeta de copias de seguridad %1. Desmarque la casilla para escribir sin copia de seguridad.</translation>
    </message>
</context>
<context>
    <name>TreeModel</name>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>Modelo %1</translation>
    </message>
</context>
<context>
    <name>UnreadLines</name>
    <message>
        <source>lies behind an unused line, the radio never read it: line removed</source>
        <translation>está detrás de una línea sin usar, la emisora nunca la leyó: línea eliminada</translation>
    </message>
</context>
<context>
    <name>VTailPage</name>
    <message>
        <source>First Tail Channel:</source>
        <translation>Primer canal de cola:</translation>
    </message>
    <message>
        <source>Second Tail Channel:</source>
        <translation>Segundo canal de cola:</translation>
    </message>
</context>
<context>
    <name>VariantLayout</name>
    <message>
        <source>global variables of the flight modes</source>
        <translation>variables globales de los modos de vuelo</translation>
    </message>
    <message>
        <source>telemetry (screens, bars, vario, alarms)</source>
        <translation>telemetría (pantallas, barras, vario, alarmas)</translation>
    </message>
    <message>
        <source>MAVLink settings</source>
        <translation>ajustes de MAVLink</translation>
    </message>
    <message>
        <source>cannot be kept by this firmware&apos;s options and is left out</source>
        <translation>las opciones de este firmware no permiten conservarlo; se omite</translation>
    </message>
    <message>
        <source>is added with its default values</source>
        <translation>se añade con sus valores predeterminados</translation>
    </message>
</context>
<context>
    <name>VirtualJoystickWidget</name>
    <message>
        <source>Hld X</source>
        <translation>Mant. X</translation>
    </message>
    <message>
        <source>Hold Horizontal stick position.</source>
        <translation>Mantener la posición horizontal del stick.</translation>
    </message>
    <message>
        <source>Hld Y</source>
        <translation>Mant. Y</translation>
    </message>
    <message>
        <source>Hold Vertical stick position.</source>
        <translation>Mantener la posición vertical del stick.</translation>
    </message>
    <message>
        <source>Fix X</source>
        <translation>Fijar X</translation>
    </message>
    <message>
        <source>Prevent Horizontal movement of stick.</source>
        <translation>Impedir el movimiento horizontal del stick.</translation>
    </message>
    <message>
        <source>Fix Y</source>
        <translation>Fijar Y</translation>
    </message>
    <message>
        <source>Prevent Vertical movement of stick.</source>
        <translation>Impedir el movimiento vertical del stick.</translation>
    </message>
</context>
<context>
    <name>WingtypeSelectionPage</name>
    <message>
        <source>Standard Wing</source>
        <translation>Ala estándar</translation>
    </message>
    <message>
        <source>Flying Wing / Deltawing</source>
        <translation>Ala volante / ala delta</translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Model Wizard</source>
        <translation>Asistente de modelos</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>Tipo de modelo</translation>
    </message>
    <message>
        <source>Enter model name and model type.</source>
        <translation>Introduzca el nombre y el tipo del modelo.</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Has your model got a motor or an engine?</source>
        <translation>¿Tiene su modelo un motor eléctrico o de combustión?</translation>
    </message>
    <message>
        <source>Wing Type</source>
        <translation>Tipo de ala</translation>
    </message>
    <message>
        <source>Is your model a flying wing/deltawing or has it a standard wing configuration?</source>
        <translation>¿Es su modelo un ala volante/ala delta o tiene una configuración de ala estándar?</translation>
    </message>
    <message>
        <source>Ailerons</source>
        <translation>Alerones</translation>
    </message>
    <message>
        <source>Has your model got ailerons?</source>
        <translation>¿Tiene su modelo alerones?</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Flaps</translation>
    </message>
    <message>
        <source>Has your model got flaps?</source>
        <translation>¿Tiene su modelo flaps?</translation>
    </message>
    <message>
        <source>Airbrakes</source>
        <translation>Aerofrenos</translation>
    </message>
    <message>
        <source>Has your model got airbrakes?</source>
        <translation>¿Tiene su modelo aerofrenos?</translation>
    </message>
    <message>
        <source>Flying-wing / Delta-wing</source>
        <translation>Ala volante / ala delta</translation>
    </message>
    <message>
        <source>Select the elevons channels</source>
        <translation>Seleccione los canales de los elevones</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Does your model have a rudder?</source>
        <translation>¿Tiene su modelo timón de dirección?</translation>
    </message>
    <message>
        <source>Tail Type</source>
        <translation>Tipo de cola</translation>
    </message>
    <message>
        <source>Select which type of tail your model is equiped with.</source>
        <translation>Seleccione el tipo de cola que lleva su modelo.</translation>
    </message>
    <message>
        <source>Tail</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Select channels for tail control.</source>
        <translation>Seleccione los canales para el control de la cola.</translation>
    </message>
    <message>
        <source>V-Tail</source>
        <translation>Cola en V</translation>
    </message>
    <message>
        <source>Select elevator channel.</source>
        <translation>Seleccione el canal de profundidad.</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Cíclico</translation>
    </message>
    <message>
        <source>Which type of swash control is installed in your helicopter?</source>
        <translation>¿Qué tipo de control de plato lleva su helicóptero?</translation>
    </message>
    <message>
        <source>Tail Gyro</source>
        <translation>Giróscopo de cola</translation>
    </message>
    <message>
        <source>Has your helicopter got an adjustable gyro for the tail?</source>
        <translation>¿Tiene su helicóptero un giróscopo de cola ajustable?</translation>
    </message>
    <message>
        <source>Rotor Type</source>
        <translation>Tipo de rotor</translation>
    </message>
    <message>
        <source>Has your helicopter got a flybar?</source>
        <translation>¿Tiene su helicóptero flybar?</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Select the controls for your helicopter</source>
        <translation>Seleccione los controles de su helicóptero</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>Multirrotor</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor</source>
        <translation>Seleccione los canales de control de su multirrotor</translation>
    </message>
    <message>
        <source>Model Options</source>
        <translation>Opciones del modelo</translation>
    </message>
    <message>
        <source>Select additional options</source>
        <translation>Seleccione opciones adicionales</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Manually check the direction of each control surface and reverse any channels that make controls move in the wrong direction. Remove the propeller/propellers before you try to control your model for the first time.&lt;br&gt;Please note that continuing removes all old model settings!</source>
        <translation>Compruebe manualmente el sentido de cada superficie de control e invierta los canales que hagan moverse los controles en el sentido equivocado. Quite la hélice o las hélices antes de intentar controlar el modelo por primera vez.&lt;br&gt;Tenga en cuenta que al continuar se borran todos los ajustes anteriores del modelo.</translation>
    </message>
    <message>
        <source>Enter a name for your model and select model type.</source>
        <translation>Introduzca un nombre para su modelo y seleccione el tipo de modelo.</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your ESC or throttle servo.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3</source>
        <translation>Seleccione el canal del receptor conectado al variador o al servo de gas.&lt;br&gt;&lt;br&gt;Gas - Spektrum: CH1, Futaba: CH3</translation>
    </message>
    <message>
        <source>Most aircraft have a main wing and a tail with control surfaces. Flying wings and delta winged aircraft only have a single wing. The main control surface on a standard wing controls the roll of the aircraft. This surface is called an aileron.&lt;br&gt;The control surface of a delta wing controls both roll and pitch. This surface is called an elevon. </source>
        <translation>La mayoría de los aviones tienen un ala principal y una cola con superficies de control. Las alas volantes y los aviones de ala delta solo tienen un ala. La superficie de control principal de un ala estándar controla el alabeo del avión. Esta superficie se llama alerón.&lt;br&gt;La superficie de control de un ala delta controla a la vez el alabeo y el cabeceo. Esta superficie se llama elevón. </translation>
    </message>
    <message>
        <source>Models use one or two channels to control the ailerons.&lt;br&gt;A so called Y-cable can be used to connect a single receiver channel to two separate aileron servos. If your servos are connected by a Y-cable you should select the single-servo option.&lt;br&gt;&lt;br&gt;Aileron - Spektrum: CH2, Futaba: CH1</source>
        <translation>Los modelos usan uno o dos canales para controlar los alerones.&lt;br&gt;Con un cable en Y se puede conectar un solo canal del receptor a dos servos de alerón distintos. Si sus servos están conectados con un cable en Y, elija la opción de un solo servo.&lt;br&gt;&lt;br&gt;Alerón - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>This wizard assumes that your flaps are controlled by a switch. If your flaps are controlled by a potentiometer you can change that manually later.</source>
        <translation>Este asistente supone que los flaps se controlan con un interruptor. Si se controlan con un potenciómetro, puede cambiarlo manualmente más tarde.</translation>
    </message>
    <message>
        <source>Air brakes are used to reduce the speed of advanced sail planes.&lt;br&gt;They are very uncommon on other types of planes.</source>
        <translation>Los aerofrenos se usan para reducir la velocidad de los veleros avanzados.&lt;br&gt;Son muy poco habituales en otros tipos de avión.</translation>
    </message>
    <message>
        <source>Models use two channels to control the elevons.&lt;br&gt;Select these two channels</source>
        <translation>Los modelos usan dos canales para controlar los elevones.&lt;br&gt;Seleccione esos dos canales</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your rudder.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4</source>
        <translation>Seleccione el canal del receptor conectado al timón de dirección.&lt;br&gt;&lt;br&gt;Dirección - Spektrum: CH4, Futaba: CH4</translation>
    </message>
    <message>
        <source>Select the tail type of your plane.</source>
        <translation>Seleccione el tipo de cola de su avión.</translation>
    </message>
    <message>
        <source>Select the Rudder and Elevator channels.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Seleccione los canales de dirección y profundidad.&lt;br&gt;&lt;br&gt;Dirección - Spektrum: CH4, Futaba: CH4&lt;br&gt;Profundidad - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>Select the Elevator channel.&lt;br&gt;&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>Seleccione el canal de profundidad.&lt;br&gt;&lt;br&gt;Profundidad - Spektrum: CH3, Futaba: CH2</translation>
    </message>
    <message>
        <source>TBD.</source>
        <translation>Por definir.</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3&lt;br&gt;Yaw - Spektrum: CH4, Futaba: CH4&lt;br&gt;Pitch - Spektrum: CH3, Futaba: CH2&lt;br&gt;Roll - Spektrum: CH2, Futaba: CH1</source>
        <translation>Seleccione los canales de control de su multirrotor.&lt;br&gt;&lt;br&gt;Gas - Spektrum: CH1, Futaba: CH3&lt;br&gt;Guiñada - Spektrum: CH4, Futaba: CH4&lt;br&gt;Cabeceo - Spektrum: CH3, Futaba: CH2&lt;br&gt;Alabeo - Spektrum: CH2, Futaba: CH1</translation>
    </message>
    <message>
        <source>There is no help available for the current page.</source>
        <translation>No hay ayuda disponible para la página actual.</translation>
    </message>
    <message>
        <source>Model Wizard Help</source>
        <translation>Ayuda del asistente de modelos</translation>
    </message>
</context>
<context>
    <name>WizardPrinter</name>
    <message>
        <source>Plane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <source>Multicopter</source>
        <translation>Multicóptero</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Model Name: </source>
        <translation>Nombre del modelo: </translation>
    </message>
    <message>
        <source>Model Type: </source>
        <translation>Tipo de modelo: </translation>
    </message>
    <message>
        <source>Options: </source>
        <translation>Opciones: </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Canal %1: </translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The archive is not open</source>
        <translation>El archivo comprimido no está abierto</translation>
    </message>
    <message>
        <source>The archive holds no entry %1</source>
        <translation>El archivo comprimido no contiene ninguna entrada %1</translation>
    </message>
    <message>
        <source>Entry %1 declares %2 bytes, at most %3 are allowed</source>
        <translation>La entrada %1 declara %2 bytes; se permiten como máximo %3</translation>
    </message>
    <message>
        <source>Entry %1 is damaged</source>
        <translation>La entrada %1 está dañada</translation>
    </message>
    <message>
        <source>The archive is not being written</source>
        <translation>El archivo comprimido no se está escribiendo</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Cannot read the archive back</source>
        <translation>No se puede volver a leer el archivo comprimido</translation>
    </message>
</context>
<context>
    <name>burnConfigDialog</name>
    <message>
        <source>DFU-UTIL Configuration</source>
        <translation>Configuración de DFU-UTIL</translation>
    </message>
    <message>
        <source>SAM-BA Configuration</source>
        <translation>Configuración de SAM-BA</translation>
    </message>
    <message>
        <source>AVRDUDE Configuration</source>
        <translation>Configuración de AVRDUDE</translation>
    </message>
    <message>
        <source>Programmer Configuration</source>
        <translation>Configuración del programador</translation>
    </message>
    <message>
        <source>AVRDUDE Location</source>
        <translation>Ubicación de AVRDUDE</translation>
    </message>
    <message>
        <source>Location of AVRDUDE executable</source>
        <translation>Ubicación del ejecutable de AVRDUDE</translation>
    </message>
    <message>
        <source>The location of the AVRDUDE executable.</source>
        <translation>La ubicación del ejecutable de AVRDUDE.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Use this button to browse and look for the AVRDUDE executable file.</source>
        <translation>Use este botón para buscar el archivo ejecutable de AVRDUDE.</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programador</translation>
    </message>
    <message>
        <source>Programmer used for communicating with the controller.
Please consult the programmer&apos;s documentation and the AVRDUDE documentation to select the appropriate programmer.</source>
        <translation>Programador usado para comunicarse con el controlador.
Consulte la documentación del programador y la de AVRDUDE para elegir el programador adecuado.</translation>
    </message>
    <message>
        <source>List Available</source>
        <translation>Listar disponibles</translation>
    </message>
    <message>
        <source>List all available programmers.</source>
        <translation>Lista todos los programadores disponibles.</translation>
    </message>
    <message>
        <source>CPU of your TX</source>
        <translation>CPU de su emisora</translation>
    </message>
    <message>
        <source>CPU present on your 9x radio
Should be m64 for stock radios
m2560 for v4.1 boards</source>
        <translation>CPU de su emisora 9x
Debe ser m64 en emisoras originales
m2560 en placas v4.1</translation>
    </message>
    <message>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Communication port to the programmer.
</source>
        <translation>Puerto de comunicación con el programador.
</translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation>Argumentos adicionales</translation>
    </message>
    <message>
        <source>Extra arguments that will be passed to AVRDUDE on every call</source>
        <translation>Argumentos adicionales que se pasarán a AVRDUDE en cada llamada</translation>
    </message>
    <message>
        <source>Extra arguments used in AVRDUDE.
This can be used for providing extra information to AVRDUDE.

Please only use this if you know what you are doing.  There are no error checks and you could cripple your controller.</source>
        <translation>Argumentos adicionales usados en AVRDUDE.
Sirven para dar información adicional a AVRDUDE.

Úselos solo si sabe lo que hace. No se comprueban errores y podría inutilizar el controlador.</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Mostrar ayuda</translation>
    </message>
    <message>
        <source>Show AVRDUDE help</source>
        <translation>Mostrar la ayuda de AVRDUDE</translation>
    </message>
    <message>
        <source>SAM-BA Location</source>
        <translation>Ubicación de SAM-BA</translation>
    </message>
    <message>
        <source>Location of sam-ba executable</source>
        <translation>Ubicación del ejecutable de sam-ba</translation>
    </message>
    <message>
        <source>ARM MCU</source>
        <translation>MCU ARM</translation>
    </message>
    <message>
        <source>sam-ba serial port</source>
        <translation>Puerto serie de sam-ba</translation>
    </message>
    <message>
        <source>DFU-Util Location</source>
        <translation>Ubicación de DFU-Util</translation>
    </message>
    <message>
        <source>Alternate device</source>
        <translation>Dispositivo alternativo</translation>
    </message>
    <message>
        <source>Use advanced controls</source>
        <translation>Usar controles avanzados</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Seleccionar ubicación</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>Listar los programadores disponibles</translation>
    </message>
    <message>
        <source>Avrdude help</source>
        <translation>Ayuda de avrdude</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normally CPU type is automatically selected according to the chosen firmware.&lt;br&gt;If you change the CPU type the resulting eeprom could be inconsistent.</source>
        <translation>&lt;b&gt;&lt;u&gt;¡AVISO!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normalmente el tipo de CPU se elige automáticamente según el firmware elegido.&lt;br&gt;Si cambia el tipo de CPU, la EEPROM resultante podría ser incoherente.</translation>
    </message>
    <message>
        <source>Failed: avrdude did not print what was asked for.</source>
        <translation>Fallo: avrdude no mostró lo que se le pidió.</translation>
    </message>
</context>
<context>
    <name>downloadDialog</name>
    <message>
        <source>Downloading: </source>
        <translation>Descargando: </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>el servidor respondió %1 %2</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Falló la descarga: %1.</translation>
    </message>
</context>
<context>
    <name>joystickDialog</name>
    <message>
        <source>Configure Joystick</source>
        <translation>Configurar joystick</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source> Stick</source>
        <translation> Stick</translation>
    </message>
    <message>
        <source>Knob/Slider %1</source>
        <translation>Potenciómetro/deslizador %1</translation>
    </message>
    <message>
        <source>No joysticks found</source>
        <translation>No se encontraron joysticks</translation>
    </message>
    <message>
        <source>Press the Start button to start the stick range calibration procedure.
You may change the channel assignments or inversion at any time.</source>
        <translation>Pulse el botón Iniciar para empezar la calibración del recorrido de los sticks.
Puede cambiar la asignación de canales o la inversión en cualquier momento.</translation>
    </message>
    <message>
        <source>Move sticks and pots in every direction making full movement
Press Next when finished</source>
        <translation>Mueva los sticks y potenciómetros en todas las direcciones hasta el final de su recorrido
Pulse Siguiente al terminar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Place sticks and pots in middle position.
Press Next when done</source>
        <translation>Ponga los sticks y potenciómetros en la posición central.
Pulse Siguiente al terminar</translation>
    </message>
    <message>
        <source>Map joystick channels to controls using comboboxes.
Press Next when done.</source>
        <translation>Asigne los canales del joystick a los controles con las listas desplegables.
Pulse Siguiente al terminar.</translation>
    </message>
    <message>
        <source>Check inversion checkbox to if necessary to reverse direction.
Press Next when done.</source>
        <translation>Marque la casilla de inversión si hace falta invertir el sentido.
Pulse Siguiente al terminar.</translation>
    </message>
    <message>
        <source>Press OK to save configuration
Press Cancel to abort joystick calibration without saving.</source>
        <translation>Pulse Aceptar para guardar la configuración
Pulse Cancelar para abandonar la calibración del joystick sin guardar.</translation>
    </message>
</context>
</TS>
