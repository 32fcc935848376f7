<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBatchNotifier</name>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConvProg</name>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ETA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished converting, all done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished converting %1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished converting %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want to Cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborting, Please Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still waiting for the %1 thread to end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNorvDlg</name>
    <message>
        <source>None of these files can be converted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Location: %2
Size: %3 bytes
Modified: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File NOT Found!  Remove It from the List?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail to Rename File!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Selected	Shift+F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last conversion has not ended yet: a disk it reads or writes does not answer. Try again once it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wav File (*.wav) (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading files, this may takes up to minutes, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Error Occurred While Loading Files!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No file selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) already in the list, not added again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be opened and stay in the list as unusable rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add audio files to the current file list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the files in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the option dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quorbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source> Automatic (Fastest &amp; Optimal Way, Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify the Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE: The Bitrate is Estimated  for Stereo 44100 Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a file fails:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 Hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (one per processor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbits per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With these choices the MP3 files get %1 Hz at %2 kbit/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalidate Output Folder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset ALL Options, Are You Sure?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProblemFilesBox</name>
    <message>
        <source>Files and reasons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProcessing</name>
    <message>
        <source>Processing Audio Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CReportTip</name>
    <message>
        <source>Load your files by clicking the &quot;Add Files&quot; toolbar button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click items in the file list, then click the floating popup menu to perform various file operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the column header to sort the file list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click the column header, then click the floating popup menu to show/hide columns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CResizeDlg</name>
    <message>
        <source>Fail to Save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSleepInhibitor</name>
    <message>
        <source>Converting audio files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Still waiting for the %1 thread to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while running the batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The incomplete file %1 could not be removed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The incomplete file %1 was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source ended after %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags not copied into %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail to create folder %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new converting task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:  %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting status: OK, with a warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting status: OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting status: ERROR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 with a warning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a sound file libsndfile can read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a sampling rate of 0 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no audio frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source&apos;s tags cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while decoding %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while processing audio data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while encoding %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading lame_enc.dll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Loading Lame_enc.dll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get LAME interfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Get LAME Interfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening encoding stream (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MP3 gets %1 Hz at %2 kbit/s instead of the chosen %3 Hz at %4 kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file write error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beEncodeChunk() failed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beExitStream failed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error : could not open file : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error : the file has changed since it was listed : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has moved for 10 seconds: the conversion is stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size(MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 (Mono)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 (Stereo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted with a warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted into %1, with a warning: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled before any sound was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled; the part converted so far stays, tagged, in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled, part kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The batch ended before this file was started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s)   %2 MB   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) selected, %2 MB   </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Fail to create folder %1 !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Error Occurred while loading settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while saving settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice (100 Hz – 7 kHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CBR %1 kbps; %2 Hz;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CBR %1 kbps; Automatic Frequency;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Automatic Channel;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mono;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stereo;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
