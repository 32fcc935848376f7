<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbel</source>
        <translation>Acerca de Quorbel</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Página web:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>CBatchNotifier</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>CConvProg</name>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Hecho:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>ETA:</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Open Dir</source>
        <translation>Ver carpeta</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation>Progreso actual</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Also converting</source>
        <translation>Convirtiendo también</translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation>Convirtiendo %1/%2</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Finished Converting</source>
        <translation>Conversión finalizada</translation>
    </message>
    <message>
        <source>Finished converting, all done</source>
        <translation>Conversión finalizada, todo hecho</translation>
    </message>
    <message>
        <source>Finished converting %1 file</source>
        <translation>Se terminó de convertir %1 archivo</translation>
    </message>
    <message>
        <source>Finished converting %1 files</source>
        <translation>Se terminó de convertir %1 archivos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Conversion Stopped</source>
        <translation>Conversión detenida</translation>
    </message>
    <message>
        <source>Do You Want to Cancel?</source>
        <translation>¿Quiere cancelar?</translation>
    </message>
    <message>
        <source>Aborting, Please Wait...</source>
        <translation>Interrumpiendo, espere por favor...</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>El sistema operativo se ha quedado
sin memoria o sin recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No se encontró el archivo especificado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>No se encontró la ruta especificada.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>El sistema operativo denegó
el acceso al archivo especificado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No había memoria suficiente para completar la operación.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>El archivo .EXE no es válido
(.EXE no Win32 o error en la imagen .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Se produjo una infracción de uso compartido. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>La asociación del nombre de archivo
está incompleta o no es válida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>No se pudo completar la transacción DDE
porque se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Falló la transacción DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>No se pudo completar la transacción DDE
porque se estaban procesando
otras transacciones DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>No hay ninguna aplicación asociada
con la extensión de archivo indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No se encontró la biblioteca de vínculos dinámicos especificada.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Se produjo un error desconocido (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>No se puede abrir el hipervínculo:

</translation>
    </message>
</context>
<context>
    <name>CNorvDlg</name>
    <message>
        <source>None of these files can be converted:</source>
        <translation>Ninguno de estos archivos se puede convertir:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>%1

Location: %2
Size: %3 bytes
Modified: %4</source>
        <translation>%1

Ubicación: %2
Tamaño: %3 bytes
Modificado: %4</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation>No hay ninguna aplicación asociada con la extensión de archivo indicada.</translation>
    </message>
    <message>
        <source>File NOT Found!  Remove It from the List?</source>
        <translation>¡No se encontró el archivo! ¿Quitarlo de la lista?</translation>
    </message>
    <message>
        <source>Fail to Rename File!</source>
        <translation>¡No se pudo cambiar el nombre del archivo!</translation>
    </message>
    <message>
        <source>Convert Selected	Shift+F3</source>
        <translation>Convertir seleccionados	Shift+F3</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Wav File (*.wav) (%1)</source>
        <translation>Archivo WAV (*.wav) (%1)</translation>
    </message>
    <message>
        <source>Loading files, this may takes up to minutes, please wait...</source>
        <translation>Cargando archivos, puede tardar varios minutos, espere por favor...</translation>
    </message>
    <message>
        <source>Reading  </source>
        <translation>Leyendo  </translation>
    </message>
    <message>
        <source>An Error Occurred While Loading Files!</source>
        <translation>¡Se produjo un error al cargar los archivos!</translation>
    </message>
    <message>
        <source> No file selected</source>
        <translation> Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>%1 file(s) already in the list, not added again</source>
        <translation>%1 archivo(s) ya en la lista, no se han vuelto a añadir</translation>
    </message>
    <message>
        <source>These files could not be opened and stay in the list as unusable rows:</source>
        <translation>Estos archivos no se pudieron abrir y quedan en la lista como filas inutilizables:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add audio files to the current file list</source>
        <translation>Añade archivos de audio a la lista de archivos actual</translation>
    </message>
    <message>
        <source>Convert all</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <source>Convert the files in the list</source>
        <translation>Convierte los archivos de la lista</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Open the option dialog</source>
        <translation>Abre el diálogo de opciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Quorbel</source>
        <translation>Acerca de Quorbel</translation>
    </message>
    <message>
        <source>List totals</source>
        <translation>Totales de la lista</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;.&quot; or &quot;..&quot;, nor hold &quot;/&quot; or a null character.</source>
        <translation>Un nombre de archivo no puede ser &quot;.&quot; ni &quot;..&quot;, ni contener &quot;/&quot; o un carácter nulo.</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source> Automatic (Fastest &amp; Optimal Way, Recommended)</source>
        <translation> Automático (la forma más rápida y óptima, recomendado)</translation>
    </message>
    <message>
        <source> Mono</source>
        <translation> Mono</translation>
    </message>
    <message>
        <source> Stereo</source>
        <translation> Estéreo</translation>
    </message>
    <message>
        <source>Stop the batch</source>
        <translation>Detener el lote</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>Omitirlo y continuar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>Specify the Output Folder</source>
        <translation>Indique la carpeta de salida</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>Configuración del codificador</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Modo de canal:</translation>
    </message>
    <message>
        <source>NOTE: The Bitrate is Estimated  for Stereo 44100 Hz.</source>
        <translation>NOTA: La tasa de bits se estima para estéreo a 44100 Hz.</translation>
    </message>
    <message>
        <source>Processing:</source>
        <translation>Procesado:</translation>
    </message>
    <message>
        <source>When a file fails:</source>
        <translation>Si un archivo falla:</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>Archivos a la vez:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sampling Frequency:</source>
        <translation>Frecuencia de muestreo:</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bits por segundo:</translation>
    </message>
    <message>
        <source> %1 Hertz</source>
        <translation> %1 hercios</translation>
    </message>
    <message>
        <source>Automatic (one per processor)</source>
        <translation>Automático (uno por procesador)</translation>
    </message>
    <message>
        <source>%1 kbits per second</source>
        <translation>%1 kbits por segundo</translation>
    </message>
    <message>
        <source>With these choices the MP3 files get %1 Hz at %2 kbit/s.</source>
        <translation>Con estas opciones, los archivos MP3 tendrán %1 Hz a %2 kbit/s.</translation>
    </message>
    <message>
        <source>Invalidate Output Folder!</source>
        <translation>¡Carpeta de salida no válida!</translation>
    </message>
    <message>
        <source>Reset ALL Options, Are You Sure?</source>
        <translation>¿Restablecer TODAS las opciones? ¿Está seguro?</translation>
    </message>
</context>
<context>
    <name>CProblemFilesBox</name>
    <message>
        <source>Files and reasons</source>
        <translation>Archivos y motivos</translation>
    </message>
</context>
<context>
    <name>CProcessing</name>
    <message>
        <source>Processing Audio Files...</source>
        <translation>Procesando archivos de audio...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CReportTip</name>
    <message>
        <source>Load your files by clicking the &quot;Add Files&quot; toolbar button</source>
        <translation>Cargue sus archivos pulsando el botón «Añadir archivos» de la barra de herramientas</translation>
    </message>
    <message>
        <source>Right click items in the file list, then click the floating popup menu to perform various file operations</source>
        <translation>Pulse con el botón derecho en los elementos de la lista de archivos y luego en el menú emergente para realizar diversas operaciones con ellos</translation>
    </message>
    <message>
        <source>Click the column header to sort the file list</source>
        <translation>Pulse en la cabecera de una columna para ordenar la lista de archivos</translation>
    </message>
    <message>
        <source>Right click the column header, then click the floating popup menu to show/hide columns</source>
        <translation>Pulse con el botón derecho en la cabecera de las columnas y luego en el menú emergente para mostrar u ocultar columnas</translation>
    </message>
</context>
<context>
    <name>CResizeDlg</name>
    <message>
        <source>Fail to Save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>CSleepInhibitor</name>
    <message>
        <source>Converting audio files</source>
        <translation>Convirtiendo archivos de audio</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Still waiting for the %1 thread to end</source>
        <translation>Aún se espera a que termine el hilo de %1</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>efectos</translation>
    </message>
    <message>
        <source>encoder</source>
        <translation>codificación</translation>
    </message>
    <message>
        <source>An error occurred while running the batch</source>
        <translation>Se produjo un error al ejecutar el lote</translation>
    </message>
    <message>
        <source>The incomplete file %1 could not be removed: %2</source>
        <translation>No se pudo eliminar el archivo incompleto %1: %2</translation>
    </message>
    <message>
        <source>The incomplete file %1 was removed.</source>
        <translation>Se eliminó el archivo incompleto %1.</translation>
    </message>
    <message>
        <source>The source ended after %1 of %2</source>
        <translation>El origen terminó tras %1 de %2</translation>
    </message>
    <message>
        <source>Tags not copied into %1: %2.</source>
        <translation>No se copiaron las etiquetas a %1: %2.</translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation>Convirtiendo %1/%2</translation>
    </message>
    <message>
        <source>Fail to create folder %1 !</source>
        <translation>¡No se pudo crear la carpeta %1 !</translation>
    </message>
    <message>
        <source>Start a new converting task.</source>
        <translation>Comienza una nueva tarea de conversión.</translation>
    </message>
    <message>
        <source>Source:  %1.</source>
        <translation>Origen:  %1.</translation>
    </message>
    <message>
        <source>Destination: %1.</source>
        <translation>Destino: %1.</translation>
    </message>
    <message>
        <source>Processing: %1.</source>
        <translation>Procesado: %1.</translation>
    </message>
    <message>
        <source>Error creating file %1: %2</source>
        <translation>Error al crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Converting status: OK, with a warning.</source>
        <translation>Estado de la conversión: correcto, con una advertencia.</translation>
    </message>
    <message>
        <source>Converting status: OK.</source>
        <translation>Estado de la conversión: correcto.</translation>
    </message>
    <message>
        <source>Converting status: ERROR.</source>
        <translation>Estado de la conversión: ERROR.</translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1: %2</source>
        <translation>Omitido (no se puede convertir): %1: %2</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>Convertidos: %1</translation>
    </message>
    <message>
        <source> (%1 with a warning)</source>
        <translation> (con advertencia: %1)</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, con error: %1</translation>
    </message>
    <message>
        <source>, %1 cancelled</source>
        <translation>, cancelados: %1</translation>
    </message>
    <message>
        <source>, %1 not started</source>
        <translation>, sin iniciar: %1</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, omitidos: %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>no es un archivo WAV</translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation>no se puede abrir para lectura</translation>
    </message>
    <message>
        <source>not a sound file libsndfile can read (%1)</source>
        <translation>no es un archivo de sonido que libsndfile pueda leer (%1)</translation>
    </message>
    <message>
        <source>no channels</source>
        <translation>no tiene canales</translation>
    </message>
    <message>
        <source>a sampling rate of 0 Hz</source>
        <translation>frecuencia de muestreo de 0 Hz</translation>
    </message>
    <message>
        <source>no audio frames</source>
        <translation>no tiene tramas de audio</translation>
    </message>
    <message>
        <source>the source&apos;s tags cannot be read</source>
        <translation>no se pueden leer las etiquetas del origen</translation>
    </message>
    <message>
        <source>An error occurred while decoding %1</source>
        <translation>Se produjo un error al decodificar %1</translation>
    </message>
    <message>
        <source>File Error: %1</source>
        <translation>Error de archivo: %1</translation>
    </message>
    <message>
        <source>An error occurred while processing audio data</source>
        <translation>Se produjo un error al procesar los datos de audio</translation>
    </message>
    <message>
        <source>An error occurred while encoding %1</source>
        <translation>Se produjo un error al codificar %1</translation>
    </message>
    <message>
        <source>Error loading lame_enc.dll</source>
        <translation>Error al cargar lame_enc.dll</translation>
    </message>
    <message>
        <source>Error Loading Lame_enc.dll</source>
        <translation>Error al cargar Lame_enc.dll</translation>
    </message>
    <message>
        <source>Unable to get LAME interfaces</source>
        <translation>No se pueden obtener las interfaces de LAME</translation>
    </message>
    <message>
        <source>Unable to Get LAME Interfaces</source>
        <translation>No se pueden obtener las interfaces de LAME</translation>
    </message>
    <message>
        <source>Error opening encoding stream (%1)</source>
        <translation>Error al abrir el flujo de codificación (%1)</translation>
    </message>
    <message>
        <source>The MP3 gets %1 Hz at %2 kbit/s instead of the chosen %3 Hz at %4 kbit/s</source>
        <translation>El MP3 tendrá %1 Hz a %2 kbit/s en lugar de los %3 Hz a %4 kbit/s elegidos</translation>
    </message>
    <message>
        <source>Output file write error: %1</source>
        <translation>Error de escritura en el archivo de salida: %1</translation>
    </message>
    <message>
        <source>Output file write error</source>
        <translation>Error de escritura en el archivo de salida</translation>
    </message>
    <message>
        <source>beEncodeChunk() failed (%1)</source>
        <translation>beEncodeChunk() falló (%1)</translation>
    </message>
    <message>
        <source>beExitStream failed (%1)</source>
        <translation>beExitStream falló (%1)</translation>
    </message>
    <message>
        <source>Error : could not open file : %1</source>
        <translation>Error: no se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Error : the file has changed since it was listed : %1</source>
        <translation>Error: el archivo ha cambiado desde que se añadió a la lista: %1</translation>
    </message>
    <message>
        <source>Nothing has moved for 10 seconds: the conversion is stopped</source>
        <translation>Nada ha avanzado en 10 segundos: se detiene la conversión</translation>
    </message>
    <message>
        <source>Time elapsed %1 secs, speed %2x.</source>
        <translation>Tiempo transcurrido %1 s, velocidad %2x.</translation>
    </message>
    <message>
        <source>Total time elapsed %1 secs, overall speed %2x.</source>
        <translation>Tiempo total transcurrido %1 s, velocidad global %2x.</translation>
    </message>
    <message>
        <source>%1 is no longer the file this conversion wrote: it is left as it is.</source>
        <translation>%1 ya no es el archivo que escribió esta conversión: se deja tal como está.</translation>
    </message>
    <message>
        <source>No Info tag: the encoder module can tag a file only while one file converts at a time.</source>
        <translation>Sin etiqueta Info: el módulo codificador solo puede etiquetar un archivo cuando se convierte un archivo a la vez.</translation>
    </message>
    <message>
        <source>Source read error: %1</source>
        <translation>Error de lectura del origen: %1</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size(MB)</source>
        <translation>Tamaño(MB)</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>1 (Mono)</source>
        <translation>1 (mono)</translation>
    </message>
    <message>
        <source>2 (Stereo)</source>
        <translation>2 (estéreo)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Convertido: %1</translation>
    </message>
    <message>
        <source>Converted into %1</source>
        <translation>Convertido en %1</translation>
    </message>
    <message>
        <source>Converted with a warning: %1</source>
        <translation>Convertido con una advertencia: %1</translation>
    </message>
    <message>
        <source>Converted into %1, with a warning: %2</source>
        <translation>Convertido en %1, con una advertencia: %2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Cancelled before any sound was written</source>
        <translation>Cancelado antes de escribir ningún sonido</translation>
    </message>
    <message>
        <source>Cancelled; the part converted so far stays, tagged, in %1</source>
        <translation>Cancelado; la parte ya convertida se conserva, con etiquetas, en %1</translation>
    </message>
    <message>
        <source>Cancelled, part kept: %1</source>
        <translation>Cancelado, parte conservada: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Sin iniciar</translation>
    </message>
    <message>
        <source>The batch ended before this file was started</source>
        <translation>El lote terminó antes de empezar este archivo</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitido: %1</translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1</source>
        <translation>Omitido (no se puede convertir): %1</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Ningún archivo</translation>
    </message>
    <message>
        <source>%1 file(s)   %2 MB   </source>
        <translation>%1 archivo(s)   %2 MB   </translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>%1 file(s) selected, %2 MB   </source>
        <translation>%1 archivo(s) seleccionado(s), %2 MB   </translation>
    </message>
    <message>
        <source>Finishing: %1</source>
        <translation>Finalizando: %1</translation>
    </message>
    <message>
        <source>The batch has stopped; %1 is still being closed and tagged</source>
        <translation>El lote se ha detenido; %1 todavía se está cerrando y etiquetando</translation>
    </message>
</context>
<context>
    <name>QuitWait</name>
    <message>
        <source>Closing and tagging the files in flight before Quorbel ends. Files left: %1</source>
        <translation>Cerrando y etiquetando los archivos en curso antes de que Quorbel termine. Archivos restantes: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Fail to create folder %1 !!</source>
        <translation>¡¡No se pudo crear la carpeta %1 !!</translation>
    </message>
    <message>
        <source>An Error Occurred while loading settings!</source>
        <translation>¡Se produjo un error al cargar la configuración!</translation>
    </message>
    <message>
        <source>An error occurred while saving settings!</source>
        <translation>¡Se produjo un error al guardar la configuración!</translation>
    </message>
    <message>
        <source>Full quality</source>
        <translation>Calidad completa</translation>
    </message>
    <message>
        <source>Voice (100 Hz – 7 kHz)</source>
        <translation>Voz (100 Hz – 7 kHz)</translation>
    </message>
    <message>
        <source>CBR %1 kbps; %2 Hz;</source>
        <translation>CBR %1 kbps; %2 Hz;</translation>
    </message>
    <message>
        <source>CBR %1 kbps; Automatic Frequency;</source>
        <translation>CBR %1 kbps; Frecuencia automática;</translation>
    </message>
    <message>
        <source> Automatic Channel;</source>
        <translation> Canal automático;</translation>
    </message>
    <message>
        <source> Mono;</source>
        <translation> Mono;</translation>
    </message>
    <message>
        <source> Stereo;</source>
        <translation> Estéreo;</translation>
    </message>
</context>
</TS>
