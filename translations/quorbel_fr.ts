<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbel</source>
        <translation>À propos de Quorbel</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Site web :</translation>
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
        <translation>Ouvrir le dossier</translation>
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
        <translation>Heure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Fait :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Écoulé :</translation>
    </message>
    <message>
        <source>ETA:</source>
        <translation>Reste :</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination :</translation>
    </message>
    <message>
        <source>Open Dir</source>
        <translation>Ouvrir rép.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation>Progression actuelle</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Progression globale</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Also converting</source>
        <translation>Autres conversions en cours</translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation>Conversion %1/%2</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Finished Converting</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>Finished converting, all done</source>
        <translation>Conversion terminée, tout est fait</translation>
    </message>
    <message>
        <source>Finished converting %1 file</source>
        <translation>Conversion de %1 fichier terminée</translation>
    </message>
    <message>
        <source>Finished converting %1 files</source>
        <translation>Conversion de %1 fichiers terminée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Conversion Stopped</source>
        <translation>Conversion arrêtée</translation>
    </message>
    <message>
        <source>Do You Want to Cancel?</source>
        <translation>Voulez-vous annuler ?</translation>
    </message>
    <message>
        <source>Aborting, Please Wait...</source>
        <translation>Interruption en cours, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Le système d&apos;exploitation manque
de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Le système d&apos;exploitation a refusé
l&apos;accès au fichier indiqué.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Mémoire insuffisante pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n&apos;est pas valide
(.EXE non Win32 ou erreur dans l&apos;image .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Une violation de partage s&apos;est produite. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;association du nom de fichier est
incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transaction DDE n&apos;a pas pu
aboutir : le délai de la requête a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transaction DDE n&apos;a pas pu
aboutir car d&apos;autres transactions DDE
étaient en cours de traitement.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Aucune application n&apos;est associée
à l&apos;extension de ce nom de fichier.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque de liens dynamiques indiquée est introuvable.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Une erreur inconnue (%1) s&apos;est produite.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Impossible d&apos;ouvrir le lien hypertexte :

</translation>
    </message>
</context>
<context>
    <name>CNorvDlg</name>
    <message>
        <source>None of these files can be converted:</source>
        <translation>Aucun de ces fichiers ne peut être converti :</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>%1

Location: %2
Size: %3 bytes
Modified: %4</source>
        <translation>%1

Emplacement : %2
Taille : %3 octets
Modifié le : %4</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation>Aucune application n&apos;est associée à l&apos;extension de ce nom de fichier.</translation>
    </message>
    <message>
        <source>File NOT Found!  Remove It from the List?</source>
        <translation>Fichier introuvable ! Le retirer de la liste ?</translation>
    </message>
    <message>
        <source>Fail to Rename File!</source>
        <translation>Impossible de renommer le fichier !</translation>
    </message>
    <message>
        <source>Convert Selected	Shift+F3</source>
        <translation>Convertir la sélection	Shift+F3</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Wav File (*.wav) (%1)</source>
        <translation>Fichier WAV (*.wav) (%1)</translation>
    </message>
    <message>
        <source>Loading files, this may takes up to minutes, please wait...</source>
        <translation>Chargement des fichiers, cela peut prendre plusieurs minutes, veuillez patienter...</translation>
    </message>
    <message>
        <source>Reading  </source>
        <translation>Lecture  </translation>
    </message>
    <message>
        <source>An Error Occurred While Loading Files!</source>
        <translation>Une erreur s&apos;est produite lors du chargement des fichiers !</translation>
    </message>
    <message>
        <source> No file selected</source>
        <translation> Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>%1 file(s) already in the list, not added again</source>
        <translation>%1 fichier(s) déjà dans la liste, non ajouté(s) une seconde fois</translation>
    </message>
    <message>
        <source>These files could not be opened and stay in the list as unusable rows:</source>
        <translation>Ces fichiers n&apos;ont pas pu être ouverts et restent dans la liste comme lignes inutilisables :</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add audio files to the current file list</source>
        <translation>Ajouter des fichiers audio à la liste actuelle</translation>
    </message>
    <message>
        <source>Convert all</source>
        <translation>Tout convertir</translation>
    </message>
    <message>
        <source>Convert the files in the list</source>
        <translation>Convertir les fichiers de la liste</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Open the option dialog</source>
        <translation>Ouvrir la fenêtre des options</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Quorbel</source>
        <translation>À propos de Quorbel</translation>
    </message>
    <message>
        <source>List totals</source>
        <translation>Totaux de la liste</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;.&quot; or &quot;..&quot;, nor hold &quot;/&quot; or a null character.</source>
        <translation>Un nom de fichier ne peut pas être &quot;.&quot; ou &quot;..&quot;, ni contenir &quot;/&quot; ou un caractère nul.</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source> Automatic (Fastest &amp; Optimal Way, Recommended)</source>
        <translation> Automatique (le plus rapide et optimal, recommandé)</translation>
    </message>
    <message>
        <source> Mono</source>
        <translation> Mono</translation>
    </message>
    <message>
        <source> Stereo</source>
        <translation> Stéréo</translation>
    </message>
    <message>
        <source>Stop the batch</source>
        <translation>Arrêter le lot</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>L&apos;ignorer et continuer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>Specify the Output Folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>Paramètres de l&apos;encodeur</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Mode des canaux :</translation>
    </message>
    <message>
        <source>NOTE: The Bitrate is Estimated  for Stereo 44100 Hz.</source>
        <translation>REMARQUE : le débit est estimé pour du stéréo à 44100 Hz.</translation>
    </message>
    <message>
        <source>Processing:</source>
        <translation>Traitement :</translation>
    </message>
    <message>
        <source>When a file fails:</source>
        <translation>Si un fichier échoue :</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>Conversions simultanées :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sampling Frequency:</source>
        <translation>Fréq. d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bits par seconde :</translation>
    </message>
    <message>
        <source> %1 Hertz</source>
        <translation> %1 hertz</translation>
    </message>
    <message>
        <source>Automatic (one per processor)</source>
        <translation>Automatique (un par processeur)</translation>
    </message>
    <message>
        <source>%1 kbits per second</source>
        <translation>%1 kbits par seconde</translation>
    </message>
    <message>
        <source>With these choices the MP3 files get %1 Hz at %2 kbit/s.</source>
        <translation>Avec ces choix, les fichiers MP3 auront %1 Hz à %2 kbit/s.</translation>
    </message>
    <message>
        <source>Invalidate Output Folder!</source>
        <translation>Dossier de sortie non valide !</translation>
    </message>
    <message>
        <source>Reset ALL Options, Are You Sure?</source>
        <translation>Réinitialiser TOUTES les options, êtes-vous sûr ?</translation>
    </message>
</context>
<context>
    <name>CProblemFilesBox</name>
    <message>
        <source>Files and reasons</source>
        <translation>Fichiers et motifs</translation>
    </message>
</context>
<context>
    <name>CProcessing</name>
    <message>
        <source>Processing Audio Files...</source>
        <translation>Traitement des fichiers audio...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CReportTip</name>
    <message>
        <source>Load your files by clicking the &quot;Add Files&quot; toolbar button</source>
        <translation>Chargez vos fichiers en cliquant sur le bouton « Ajouter » de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Right click items in the file list, then click the floating popup menu to perform various file operations</source>
        <translation>Faites un clic droit sur des éléments de la liste de fichiers, puis utilisez le menu contextuel pour effectuer diverses opérations sur les fichiers</translation>
    </message>
    <message>
        <source>Click the column header to sort the file list</source>
        <translation>Cliquez sur l&apos;en-tête d&apos;une colonne pour trier la liste de fichiers</translation>
    </message>
    <message>
        <source>Right click the column header, then click the floating popup menu to show/hide columns</source>
        <translation>Faites un clic droit sur l&apos;en-tête des colonnes, puis utilisez le menu contextuel pour afficher ou masquer des colonnes</translation>
    </message>
</context>
<context>
    <name>CResizeDlg</name>
    <message>
        <source>Fail to Save!</source>
        <translation>Échec de l&apos;enregistrement !</translation>
    </message>
</context>
<context>
    <name>CSleepInhibitor</name>
    <message>
        <source>Converting audio files</source>
        <translation>Conversion de fichiers audio</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Still waiting for the %1 thread to end</source>
        <translation>Toujours en attente de la fin du fil d&apos;exécution « %1 »</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>effets</translation>
    </message>
    <message>
        <source>encoder</source>
        <translation>encodeur</translation>
    </message>
    <message>
        <source>An error occurred while running the batch</source>
        <translation>Une erreur s&apos;est produite pendant le traitement du lot</translation>
    </message>
    <message>
        <source>The incomplete file %1 could not be removed: %2</source>
        <translation>Le fichier incomplet %1 n&apos;a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>The incomplete file %1 was removed.</source>
        <translation>Le fichier incomplet %1 a été supprimé.</translation>
    </message>
    <message>
        <source>The source ended after %1 of %2</source>
        <translation>La source s&apos;est terminée après %1 sur %2</translation>
    </message>
    <message>
        <source>Tags not copied into %1: %2.</source>
        <translation>Étiquettes non copiées dans %1 : %2.</translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation>Conversion %1/%2</translation>
    </message>
    <message>
        <source>Fail to create folder %1 !</source>
        <translation>Impossible de créer le dossier %1 !</translation>
    </message>
    <message>
        <source>Start a new converting task.</source>
        <translation>Début d&apos;une nouvelle tâche de conversion.</translation>
    </message>
    <message>
        <source>Source:  %1.</source>
        <translation>Source :  %1.</translation>
    </message>
    <message>
        <source>Destination: %1.</source>
        <translation>Destination : %1.</translation>
    </message>
    <message>
        <source>Processing: %1.</source>
        <translation>Traitement : %1.</translation>
    </message>
    <message>
        <source>Error creating file %1: %2</source>
        <translation>Erreur lors de la création du fichier %1 : %2</translation>
    </message>
    <message>
        <source>Converting status: OK, with a warning.</source>
        <translation>État de la conversion : OK, avec un avertissement.</translation>
    </message>
    <message>
        <source>Converting status: OK.</source>
        <translation>État de la conversion : OK.</translation>
    </message>
    <message>
        <source>Converting status: ERROR.</source>
        <translation>État de la conversion : ERREUR.</translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1: %2</source>
        <translation>Ignoré (conversion impossible) : %1 : %2</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>%1 converti(s)</translation>
    </message>
    <message>
        <source> (%1 with a warning)</source>
        <translation> (%1 avec un avertissement)</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 en échec</translation>
    </message>
    <message>
        <source>, %1 cancelled</source>
        <translation>, %1 annulé(s)</translation>
    </message>
    <message>
        <source>, %1 not started</source>
        <translation>, %1 non commencé(s)</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 ignoré(s)</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>pas un fichier WAV</translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation>ne peut pas être ouvert en lecture</translation>
    </message>
    <message>
        <source>not a sound file libsndfile can read (%1)</source>
        <translation>pas un fichier son lisible par libsndfile (%1)</translation>
    </message>
    <message>
        <source>no channels</source>
        <translation>aucun canal</translation>
    </message>
    <message>
        <source>a sampling rate of 0 Hz</source>
        <translation>une fréquence d&apos;échantillonnage de 0 Hz</translation>
    </message>
    <message>
        <source>no audio frames</source>
        <translation>aucune trame audio</translation>
    </message>
    <message>
        <source>the source&apos;s tags cannot be read</source>
        <translation>les étiquettes de la source sont illisibles</translation>
    </message>
    <message>
        <source>An error occurred while decoding %1</source>
        <translation>Une erreur s&apos;est produite lors du décodage de %1</translation>
    </message>
    <message>
        <source>File Error: %1</source>
        <translation>Erreur de fichier : %1</translation>
    </message>
    <message>
        <source>An error occurred while processing audio data</source>
        <translation>Une erreur s&apos;est produite lors du traitement des données audio</translation>
    </message>
    <message>
        <source>An error occurred while encoding %1</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;encodage de %1</translation>
    </message>
    <message>
        <source>Error loading lame_enc.dll</source>
        <translation>Erreur lors du chargement de lame_enc.dll</translation>
    </message>
    <message>
        <source>Error Loading Lame_enc.dll</source>
        <translation>Erreur lors du chargement de Lame_enc.dll</translation>
    </message>
    <message>
        <source>Unable to get LAME interfaces</source>
        <translation>Impossible d&apos;obtenir les interfaces LAME</translation>
    </message>
    <message>
        <source>Unable to Get LAME Interfaces</source>
        <translation>Impossible d&apos;obtenir les interfaces LAME</translation>
    </message>
    <message>
        <source>Error opening encoding stream (%1)</source>
        <translation>Erreur lors de l&apos;ouverture du flux d&apos;encodage (%1)</translation>
    </message>
    <message>
        <source>The MP3 gets %1 Hz at %2 kbit/s instead of the chosen %3 Hz at %4 kbit/s</source>
        <translation>Le MP3 aura %1 Hz à %2 kbit/s au lieu des %3 Hz à %4 kbit/s choisis</translation>
    </message>
    <message>
        <source>Output file write error: %1</source>
        <translation>Erreur d&apos;écriture du fichier de sortie : %1</translation>
    </message>
    <message>
        <source>Output file write error</source>
        <translation>Erreur d&apos;écriture du fichier de sortie</translation>
    </message>
    <message>
        <source>beEncodeChunk() failed (%1)</source>
        <translation>Échec de beEncodeChunk() (%1)</translation>
    </message>
    <message>
        <source>beExitStream failed (%1)</source>
        <translation>Échec de beExitStream (%1)</translation>
    </message>
    <message>
        <source>Error : could not open file : %1</source>
        <translation>Erreur : impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>Error : the file has changed since it was listed : %1</source>
        <translation>Erreur : le fichier a changé depuis son ajout à la liste : %1</translation>
    </message>
    <message>
        <source>Nothing has moved for 10 seconds: the conversion is stopped</source>
        <translation>Aucune progression depuis 10 secondes : la conversion est arrêtée</translation>
    </message>
    <message>
        <source>Time elapsed %1 secs, speed %2x.</source>
        <translation>Temps écoulé %1 s, vitesse %2x.</translation>
    </message>
    <message>
        <source>Total time elapsed %1 secs, overall speed %2x.</source>
        <translation>Temps total écoulé %1 s, vitesse globale %2x.</translation>
    </message>
    <message>
        <source>%1 is no longer the file this conversion wrote: it is left as it is.</source>
        <translation>%1 n’est plus le fichier écrit par cette conversion : il est laissé tel quel.</translation>
    </message>
    <message>
        <source>No Info tag: the encoder module can tag a file only while one file converts at a time.</source>
        <translation>Pas de balise Info : le module d’encodage ne peut baliser un fichier que lorsqu’un seul fichier est converti à la fois.</translation>
    </message>
    <message>
        <source>Source read error: %1</source>
        <translation>Erreur de lecture de la source : %1</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size(MB)</source>
        <translation>Taille (Mo)</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>1 (Mono)</source>
        <translation>1 (mono)</translation>
    </message>
    <message>
        <source>2 (Stereo)</source>
        <translation>2 (stéréo)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Converti : %1</translation>
    </message>
    <message>
        <source>Converted into %1</source>
        <translation>Converti en %1</translation>
    </message>
    <message>
        <source>Converted with a warning: %1</source>
        <translation>Converti avec un avertissement : %1</translation>
    </message>
    <message>
        <source>Converted into %1, with a warning: %2</source>
        <translation>Converti en %1, avec un avertissement : %2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Cancelled before any sound was written</source>
        <translation>Annulé avant que du son ne soit écrit</translation>
    </message>
    <message>
        <source>Cancelled; the part converted so far stays, tagged, in %1</source>
        <translation>Annulé ; la partie déjà convertie reste, avec ses étiquettes, dans %1</translation>
    </message>
    <message>
        <source>Cancelled, part kept: %1</source>
        <translation>Annulé, partie conservée : %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Non commencé</translation>
    </message>
    <message>
        <source>The batch ended before this file was started</source>
        <translation>Le lot s&apos;est terminé avant le début de ce fichier</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignoré : %1</translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1</source>
        <translation>Ignoré (conversion impossible) : %1</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>%1 file(s)   %2 MB   </source>
        <translation>%1 fichier(s)   %2 Mo   </translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>%1 file(s) selected, %2 MB   </source>
        <translation>%1 fichier(s) sélectionné(s), %2 Mo   </translation>
    </message>
    <message>
        <source>Finishing: %1</source>
        <translation>Finalisation : %1</translation>
    </message>
    <message>
        <source>The batch has stopped; %1 is still being closed and tagged</source>
        <translation>Le lot est arrêté ; %1 est encore en cours de fermeture et d’étiquetage</translation>
    </message>
</context>
<context>
    <name>QuitWait</name>
    <message>
        <source>Closing and tagging the files in flight before Quorbel ends. Files left: %1</source>
        <translation>Fermeture et étiquetage des fichiers en cours avant la fin de Quorbel. Fichiers restants : %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Fail to create folder %1 !!</source>
        <translation>Impossible de créer le dossier %1 !!</translation>
    </message>
    <message>
        <source>An Error Occurred while loading settings!</source>
        <translation>Une erreur s&apos;est produite lors du chargement des paramètres !</translation>
    </message>
    <message>
        <source>An error occurred while saving settings!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement des paramètres !</translation>
    </message>
    <message>
        <source>Full quality</source>
        <translation>Pleine qualité</translation>
    </message>
    <message>
        <source>Voice (100 Hz – 7 kHz)</source>
        <translation>Voix (100 Hz – 7 kHz)</translation>
    </message>
    <message>
        <source>CBR %1 kbps; %2 Hz;</source>
        <translation>CBR %1 kbps; %2 Hz;</translation>
    </message>
    <message>
        <source>CBR %1 kbps; Automatic Frequency;</source>
        <translation>CBR %1 kbps; Fréquence automatique;</translation>
    </message>
    <message>
        <source> Automatic Channel;</source>
        <translation> Canaux automatiques;</translation>
    </message>
    <message>
        <source> Mono;</source>
        <translation> Mono;</translation>
    </message>
    <message>
        <source> Stereo;</source>
        <translation> Stéréo;</translation>
    </message>
</context>
</TS>
