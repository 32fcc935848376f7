<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbel</source>
        <translation>Über Quorbel</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>CBatchNotifier</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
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
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Fertig:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>ETA:</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Open Dir</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation>Aktueller Fortschritt</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Also converting</source>
        <translation>Außerdem in Konvertierung</translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation>Konvertierung %1/%2</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Finished Converting</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <source>Finished converting, all done</source>
        <translation>Konvertierung abgeschlossen, alles erledigt</translation>
    </message>
    <message>
        <source>Finished converting %1 file</source>
        <translation>Konvertierung von %1 Datei abgeschlossen</translation>
    </message>
    <message>
        <source>Finished converting %1 files</source>
        <translation>Konvertierung von %1 Dateien abgeschlossen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Conversion Stopped</source>
        <translation>Konvertierung gestoppt</translation>
    </message>
    <message>
        <source>Do You Want to Cancel?</source>
        <translation>Möchten Sie abbrechen?</translation>
    </message>
    <message>
        <source>Aborting, Please Wait...</source>
        <translation>Wird abgebrochen, bitte warten...</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Das Betriebssystem hat keinen Speicher
oder keine Ressourcen mehr.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Das Betriebssystem hat den Zugriff
auf die angegebene Datei verweigert.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Es war nicht genügend Speicher vorhanden, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig
(keine Win32-.EXE oder Fehler im .EXE-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Eine Freigabeverletzung ist aufgetreten. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Die Dateinamenzuordnung ist
unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht abgeschlossen
werden, da die Anfrage das Zeitlimit überschritten hat.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht abgeschlossen
werden, da gerade andere DDE-Transaktionen
verarbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Mit der angegebenen Dateinamenerweiterung
ist keine Anwendung verknüpft.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene dynamische Bibliothek (DLL) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ein unbekannter Fehler (%1) ist aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Hyperlink kann nicht geöffnet werden:

</translation>
    </message>
</context>
<context>
    <name>CNorvDlg</name>
    <message>
        <source>None of these files can be converted:</source>
        <translation>Keine dieser Dateien kann konvertiert werden:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>%1

Location: %2
Size: %3 bytes
Modified: %4</source>
        <translation>%1

Ort: %2
Größe: %3 Bytes
Geändert: %4</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation>Mit der angegebenen Dateinamenerweiterung ist keine Anwendung verknüpft.</translation>
    </message>
    <message>
        <source>File NOT Found!  Remove It from the List?</source>
        <translation>Datei nicht gefunden!  Aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Fail to Rename File!</source>
        <translation>Datei konnte nicht umbenannt werden!</translation>
    </message>
    <message>
        <source>Convert Selected	Shift+F3</source>
        <translation>Auswahl konvertieren	Shift+F3</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Wav File (*.wav) (%1)</source>
        <translation>WAV-Datei (*.wav) (%1)</translation>
    </message>
    <message>
        <source>Loading files, this may takes up to minutes, please wait...</source>
        <translation>Dateien werden geladen, dies kann einige Minuten dauern, bitte warten...</translation>
    </message>
    <message>
        <source>Reading  </source>
        <translation>Lese  </translation>
    </message>
    <message>
        <source>An Error Occurred While Loading Files!</source>
        <translation>Beim Laden der Dateien ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source> No file selected</source>
        <translation> Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>%1 file(s) already in the list, not added again</source>
        <translation>%1 Datei(en) bereits in der Liste, nicht erneut hinzugefügt</translation>
    </message>
    <message>
        <source>These files could not be opened and stay in the list as unusable rows:</source>
        <translation>Diese Dateien konnten nicht geöffnet werden und bleiben als unbrauchbare Zeilen in der Liste:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add audio files to the current file list</source>
        <translation>Audiodateien zur aktuellen Dateiliste hinzufügen</translation>
    </message>
    <message>
        <source>Convert all</source>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <source>Convert the files in the list</source>
        <translation>Die Dateien in der Liste konvertieren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Open the option dialog</source>
        <translation>Den Optionsdialog öffnen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Quorbel</source>
        <translation>Über Quorbel</translation>
    </message>
    <message>
        <source>List totals</source>
        <translation>Liste gesamt</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;.&quot; or &quot;..&quot;, nor hold &quot;/&quot; or a null character.</source>
        <translation>Ein Dateiname kann nicht &quot;.&quot; oder &quot;..&quot; sein und weder &quot;/&quot; noch ein Nullzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source> Automatic (Fastest &amp; Optimal Way, Recommended)</source>
        <translation> Automatisch (schnellster &amp; optimaler Weg, empfohlen)</translation>
    </message>
    <message>
        <source> Mono</source>
        <translation> Mono</translation>
    </message>
    <message>
        <source> Stereo</source>
        <translation> Stereo</translation>
    </message>
    <message>
        <source>Stop the batch</source>
        <translation>Alles abbrechen</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>Überspringen und fortfahren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Specify the Output Folder</source>
        <translation>Ausgabeordner festlegen</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>Encoder-Einstellungen</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Kanalmodus:</translation>
    </message>
    <message>
        <source>NOTE: The Bitrate is Estimated  for Stereo 44100 Hz.</source>
        <translation>HINWEIS: Die Bitrate ist für Stereo 44100 Hz geschätzt.</translation>
    </message>
    <message>
        <source>Processing:</source>
        <translation>Verarbeitung:</translation>
    </message>
    <message>
        <source>When a file fails:</source>
        <translation>Bei Dateifehler:</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>Dateien gleichzeitig:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sampling Frequency:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bits pro Sekunde:</translation>
    </message>
    <message>
        <source> %1 Hertz</source>
        <translation> %1 Hertz</translation>
    </message>
    <message>
        <source>Automatic (one per processor)</source>
        <translation>Automatisch (eine pro Prozessor)</translation>
    </message>
    <message>
        <source>%1 kbits per second</source>
        <translation>%1 kbit pro Sekunde</translation>
    </message>
    <message>
        <source>With these choices the MP3 files get %1 Hz at %2 kbit/s.</source>
        <translation>Mit diesen Einstellungen erhalten die MP3-Dateien %1 Hz bei %2 kbit/s.</translation>
    </message>
    <message>
        <source>Invalidate Output Folder!</source>
        <translation>Ungültiger Ausgabeordner!</translation>
    </message>
    <message>
        <source>Reset ALL Options, Are You Sure?</source>
        <translation>ALLE Optionen zurücksetzen, sind Sie sicher?</translation>
    </message>
</context>
<context>
    <name>CProblemFilesBox</name>
    <message>
        <source>Files and reasons</source>
        <translation>Dateien und Gründe</translation>
    </message>
</context>
<context>
    <name>CProcessing</name>
    <message>
        <source>Processing Audio Files...</source>
        <translation>Audiodateien werden verarbeitet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CReportTip</name>
    <message>
        <source>Load your files by clicking the &quot;Add Files&quot; toolbar button</source>
        <translation>Laden Sie Ihre Dateien mit der Schaltfläche „Hinzufügen“ in der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Right click items in the file list, then click the floating popup menu to perform various file operations</source>
        <translation>Klicken Sie mit der rechten Maustaste auf Einträge der Dateiliste und wählen Sie im Kontextmenü verschiedene Dateioperationen aus</translation>
    </message>
    <message>
        <source>Click the column header to sort the file list</source>
        <translation>Klicken Sie auf einen Spaltenkopf, um die Dateiliste zu sortieren</translation>
    </message>
    <message>
        <source>Right click the column header, then click the floating popup menu to show/hide columns</source>
        <translation>Klicken Sie mit der rechten Maustaste auf den Spaltenkopf und wählen Sie im Kontextmenü, welche Spalten angezeigt/ausgeblendet werden</translation>
    </message>
</context>
<context>
    <name>CResizeDlg</name>
    <message>
        <source>Fail to Save!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>CSleepInhibitor</name>
    <message>
        <source>Converting audio files</source>
        <translation>Audiodateien werden konvertiert</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Still waiting for the %1 thread to end</source>
        <translation>Warte noch auf das Ende des %1-Threads</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>An error occurred while running the batch</source>
        <translation>Bei der Stapelverarbeitung ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>The incomplete file %1 could not be removed: %2</source>
        <translation>Die unvollständige Datei %1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>The incomplete file %1 was removed.</source>
        <translation>Die unvollständige Datei %1 wurde entfernt.</translation>
    </message>
    <message>
        <source>The source ended after %1 of %2</source>
        <translation>Die Quelle endete nach %1 von %2</translation>
    </message>
    <message>
        <source>Tags not copied into %1: %2.</source>
        <translation>Tags nicht in %1 kopiert: %2.</translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation>Konvertierung %1/%2</translation>
    </message>
    <message>
        <source>Fail to create folder %1 !</source>
        <translation>Ordner %1 konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Start a new converting task.</source>
        <translation>Neue Konvertierung wird gestartet.</translation>
    </message>
    <message>
        <source>Source:  %1.</source>
        <translation>Quelle:  %1.</translation>
    </message>
    <message>
        <source>Destination: %1.</source>
        <translation>Ziel: %1.</translation>
    </message>
    <message>
        <source>Processing: %1.</source>
        <translation>Verarbeitung: %1.</translation>
    </message>
    <message>
        <source>Error creating file %1: %2</source>
        <translation>Fehler beim Erstellen der Datei %1: %2</translation>
    </message>
    <message>
        <source>Converting status: OK, with a warning.</source>
        <translation>Konvertierungsstatus: OK, mit einer Warnung.</translation>
    </message>
    <message>
        <source>Converting status: OK.</source>
        <translation>Konvertierungsstatus: OK.</translation>
    </message>
    <message>
        <source>Converting status: ERROR.</source>
        <translation>Konvertierungsstatus: FEHLER.</translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1: %2</source>
        <translation>Übersprungen (nicht konvertierbar): %1: %2</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>%1 konvertiert</translation>
    </message>
    <message>
        <source> (%1 with a warning)</source>
        <translation> (%1 mit Warnung)</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>, %1 cancelled</source>
        <translation>, %1 abgebrochen</translation>
    </message>
    <message>
        <source>, %1 not started</source>
        <translation>, %1 nicht gestartet</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 übersprungen</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei existiert nicht</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>keine WAV-Datei</translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation>kann nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <source>not a sound file libsndfile can read (%1)</source>
        <translation>keine Audiodatei, die libsndfile lesen kann (%1)</translation>
    </message>
    <message>
        <source>no channels</source>
        <translation>keine Kanäle</translation>
    </message>
    <message>
        <source>a sampling rate of 0 Hz</source>
        <translation>Abtastrate von 0 Hz</translation>
    </message>
    <message>
        <source>no audio frames</source>
        <translation>keine Audio-Frames</translation>
    </message>
    <message>
        <source>the source&apos;s tags cannot be read</source>
        <translation>die Tags der Quelle können nicht gelesen werden</translation>
    </message>
    <message>
        <source>An error occurred while decoding %1</source>
        <translation>Beim Dekodieren von %1 ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>File Error: %1</source>
        <translation>Dateifehler: %1</translation>
    </message>
    <message>
        <source>An error occurred while processing audio data</source>
        <translation>Beim Verarbeiten der Audiodaten ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>An error occurred while encoding %1</source>
        <translation>Beim Kodieren von %1 ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Error loading lame_enc.dll</source>
        <translation>Fehler beim Laden von lame_enc.dll</translation>
    </message>
    <message>
        <source>Error Loading Lame_enc.dll</source>
        <translation>Fehler beim Laden von Lame_enc.dll</translation>
    </message>
    <message>
        <source>Unable to get LAME interfaces</source>
        <translation>LAME-Schnittstellen können nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Unable to Get LAME Interfaces</source>
        <translation>LAME-Schnittstellen können nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Error opening encoding stream (%1)</source>
        <translation>Fehler beim Öffnen des Kodierungsstroms (%1)</translation>
    </message>
    <message>
        <source>The MP3 gets %1 Hz at %2 kbit/s instead of the chosen %3 Hz at %4 kbit/s</source>
        <translation>Die MP3-Datei erhält %1 Hz bei %2 kbit/s statt der gewählten %3 Hz bei %4 kbit/s</translation>
    </message>
    <message>
        <source>Output file write error: %1</source>
        <translation>Schreibfehler in der Ausgabedatei: %1</translation>
    </message>
    <message>
        <source>Output file write error</source>
        <translation>Schreibfehler in der Ausgabedatei</translation>
    </message>
    <message>
        <source>beEncodeChunk() failed (%1)</source>
        <translation>beEncodeChunk() fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>beExitStream failed (%1)</source>
        <translation>beExitStream fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>Error : could not open file : %1</source>
        <translation>Fehler: Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Error : the file has changed since it was listed : %1</source>
        <translation>Fehler: Die Datei wurde seit der Aufnahme in die Liste geändert: %1</translation>
    </message>
    <message>
        <source>Nothing has moved for 10 seconds: the conversion is stopped</source>
        <translation>Seit 10 Sekunden geht nichts voran: Die Konvertierung wird gestoppt</translation>
    </message>
    <message>
        <source>Time elapsed %1 secs, speed %2x.</source>
        <translation>Verstrichene Zeit %1 s, Tempo %2x.</translation>
    </message>
    <message>
        <source>Total time elapsed %1 secs, overall speed %2x.</source>
        <translation>Gesamtzeit %1 s, Gesamttempo %2x.</translation>
    </message>
    <message>
        <source>%1 is no longer the file this conversion wrote: it is left as it is.</source>
        <translation>%1 ist nicht mehr die Datei, die diese Konvertierung geschrieben hat: Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>No Info tag: the encoder module can tag a file only while one file converts at a time.</source>
        <translation>Kein Info-Tag: Das Encodermodul kann eine Datei nur taggen, solange eine Datei nach der anderen konvertiert wird.</translation>
    </message>
    <message>
        <source>Source read error: %1</source>
        <translation>Lesefehler in der Quelle: %1</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size(MB)</source>
        <translation>Größe(MB)</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>1 (Mono)</source>
        <translation>1 (Mono)</translation>
    </message>
    <message>
        <source>2 (Stereo)</source>
        <translation>2 (Stereo)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Konvertiert: %1</translation>
    </message>
    <message>
        <source>Converted into %1</source>
        <translation>Konvertiert nach %1</translation>
    </message>
    <message>
        <source>Converted with a warning: %1</source>
        <translation>Mit Warnung konvertiert: %1</translation>
    </message>
    <message>
        <source>Converted into %1, with a warning: %2</source>
        <translation>Nach %1 konvertiert, mit Warnung: %2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Cancelled before any sound was written</source>
        <translation>Abgebrochen, bevor Audiodaten geschrieben wurden</translation>
    </message>
    <message>
        <source>Cancelled; the part converted so far stays, tagged, in %1</source>
        <translation>Abgebrochen; der bisher konvertierte Teil bleibt mit Tags in %1 erhalten</translation>
    </message>
    <message>
        <source>Cancelled, part kept: %1</source>
        <translation>Abgebrochen, Teil behalten: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nicht gestartet</translation>
    </message>
    <message>
        <source>The batch ended before this file was started</source>
        <translation>Die Stapelverarbeitung endete, bevor diese Datei begonnen wurde</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1</source>
        <translation>Übersprungen (nicht konvertierbar): %1</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Keine Datei</translation>
    </message>
    <message>
        <source>%1 file(s)   %2 MB   </source>
        <translation>%1 Datei(en)   %2 MB   </translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>%1 file(s) selected, %2 MB   </source>
        <translation>%1 Datei(en) ausgewählt, %2 MB   </translation>
    </message>
    <message>
        <source>Finishing: %1</source>
        <translation>Wird abgeschlossen: %1</translation>
    </message>
    <message>
        <source>The batch has stopped; %1 is still being closed and tagged</source>
        <translation>Der Stapel wurde angehalten; %1 wird noch geschlossen und mit Tags versehen</translation>
    </message>
</context>
<context>
    <name>QuitWait</name>
    <message>
        <source>Closing and tagging the files in flight before Quorbel ends. Files left: %1</source>
        <translation>Die Dateien in Arbeit werden geschlossen und mit Tags versehen, bevor Quorbel endet. Verbleibende Dateien: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Fail to create folder %1 !!</source>
        <translation>Ordner %1 konnte nicht erstellt werden!!</translation>
    </message>
    <message>
        <source>An Error Occurred while loading settings!</source>
        <translation>Beim Laden der Einstellungen ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>An error occurred while saving settings!</source>
        <translation>Beim Speichern der Einstellungen ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Full quality</source>
        <translation>Volle Qualität</translation>
    </message>
    <message>
        <source>Voice (100 Hz – 7 kHz)</source>
        <translation>Sprache (100 Hz – 7 kHz)</translation>
    </message>
    <message>
        <source>CBR %1 kbps; %2 Hz;</source>
        <translation>CBR %1 kbps; %2 Hz;</translation>
    </message>
    <message>
        <source>CBR %1 kbps; Automatic Frequency;</source>
        <translation>CBR %1 kbps; Frequenz automatisch;</translation>
    </message>
    <message>
        <source> Automatic Channel;</source>
        <translation> Kanal automatisch;</translation>
    </message>
    <message>
        <source> Mono;</source>
        <translation> Mono;</translation>
    </message>
    <message>
        <source> Stereo;</source>
        <translation> Stereo;</translation>
    </message>
</context>
</TS>
