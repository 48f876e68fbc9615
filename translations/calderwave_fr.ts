<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>About Calderwave</source>
      <translation>À propos de Calderwave</translation>
    </message>
    <message>
      <source>Calderwave icon</source>
      <translation>Icône de Calderwave</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Calderwave, Version %1</source>
      <translation>Calderwave, version %1</translation>
    </message>
    <message>
      <source>Records what the computer plays as MP3, FLAC or Opus files.</source>
      <translation>Enregistre ce que l’ordinateur joue en fichiers MP3, FLAC ou Opus.</translation>
    </message>
    <message>
      <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.
Built with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib and libcurl.</source>
      <translation>Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure ; fourni sans aucune garantie.
Conçu avec LAME (MP3), libFLAC (FLAC), libopus et libopusenc (Opus), Qt, TagLib, GLib et libcurl.</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveApp</name>
    <message>
      <source>Calderwave cannot record: no sound server answers, so its virtual device "Brindlecast Recorder" has nothing to record from.

Start the desktop's sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with "systemctl --user start pipewire-pulse" or "pulseaudio --start", then start Calderwave again.</source>
      <translation>Calderwave ne peut pas enregistrer : aucun serveur de son ne répond, son périphérique virtuel « Brindlecast Recorder » n’a donc rien à enregistrer.

Démarrez le serveur de son du bureau (PipeWire avec pipewire-pulse, ou PulseAudio), par exemple avec « systemctl --user start pipewire-pulse » ou « pulseaudio --start », puis relancez Calderwave.</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session</source>
      <translation>Calderwave est déjà en cours d’exécution dans cette session</translation>
    </message>
    <message>
      <source>neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is</source>
      <translation>ni XDG_DATA_HOME ni HOME n’est défini : aucun dossier de données pour conserver le nom de votre sortie audio, la sortie par défaut reste donc inchangée</translation>
    </message>
    <message>
      <source>no private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>aucun dossier d’exécution privé disponible (%1) ; définissez XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>Calderwave found no private folder to run in (%1). Set XDG_RUNTIME_DIR to a folder only you can use.</source>
      <translation>Calderwave n’a trouvé aucun dossier d’exécution privé (%1). Définissez XDG_RUNTIME_DIR sur un dossier que vous seul pouvez utiliser.</translation>
    </message>
    <message>
      <source>Calderwave is already recording in this session (calderwave-record).</source>
      <translation>Calderwave enregistre déjà dans cette session (calderwave-record).</translation>
    </message>
    <message>
      <source>no sound server answers: the virtual device "Brindlecast Recorder" has nothing to record from</source>
      <translation>aucun serveur de son ne répond : le périphérique virtuel « Brindlecast Recorder » n’a rien à enregistrer</translation>
    </message>
    <message>
      <source>the running Calderwave did not take the command "%1"</source>
      <translation>le Calderwave en cours n’a pas accepté la commande « %1 »</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveDlg</name>
    <message>
      <source>Status</source>
      <translation>État</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>Durée</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Bit rate, kbit/s</source>
      <translation>Débit, kbit/s</translation>
    </message>
    <message>
      <source>Mode</source>
      <translation>Mode</translation>
    </message>
    <message>
      <source>Sample rate, Hz</source>
      <translation>Fréquence d’échantillonnage, Hz</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>Enregistrer</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pause</translation>
    </message>
    <message>
      <source>New track</source>
      <translation>Nouvelle piste</translation>
    </message>
    <message>
      <source>Speaker</source>
      <translation>Haut-parleur</translation>
    </message>
    <message>
      <source>Change output folder</source>
      <translation>Changer le dossier de sortie</translation>
    </message>
    <message>
      <source>Open output folder</source>
      <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Options</translation>
    </message>
    <message>
      <source>Schedule</source>
      <translation>Programmation</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Aide</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Fermer</translation>
    </message>
    <message>
      <source>Minimise</source>
      <translation>Réduire</translation>
    </message>
    <message>
      <source>Close window</source>
      <translation>Fermer la fenêtre</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>L’enregistrement a échoué.</translation>
    </message>
    <message>
      <source>Ready!</source>
      <translation>Prêt !</translation>
    </message>
    <message>
      <source>Stereo</source>
      <translation>Stéréo</translation>
    </message>
    <message>
      <source>Now playing</source>
      <translation>Lecture en cours</translation>
    </message>
    <message>
      <source>Notice: none</source>
      <translation>Avis : aucun</translation>
    </message>
    <message>
      <source>Schedule: none</source>
      <translation>Programmation : aucune</translation>
    </message>
    <message>
      <source>Spectrum meter</source>
      <translation>Spectre</translation>
    </message>
    <message>
      <source>The level of the recorded sound in 18 frequency bands</source>
      <translation>Le niveau du son enregistré dans 18 bandes de fréquences</translation>
    </message>
    <message>
      <source>Output folder</source>
      <translation>Dossier de sortie</translation>
    </message>
    <message>
      <source>Output folder: Enter uses a typed folder</source>
      <translation>Dossier de sortie : Entrée valide un dossier saisi</translation>
    </message>
    <message>
      <source>%1 (%2)</source>
      <translation>%1 (%2)</translation>
    </message>
    <message>
      <source>%1: %2</source>
      <translation>%1 : %2</translation>
    </message>
    <message>
      <source>Calderwave</source>
      <translation>Calderwave</translation>
    </message>
    <message>
      <source>Schedule ended by Stop</source>
      <translation>Programmation terminée par Arrêt</translation>
    </message>
    <message>
      <source>The schedule ended: the recording was stopped by hand.</source>
      <translation>La programmation est terminée : l’enregistrement a été arrêté manuellement.</translation>
    </message>
    <message>
      <source>Recording into:
%1</source>
      <translation>Enregistrement dans :
%1</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>Prêt</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>En pause</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Enregistrement</translation>
    </message>
    <message>
      <source>all but %1</source>
      <translation>tout sauf %1</translation>
    </message>
    <message>
      <source>, </source>
      <translation>, </translation>
    </message>
    <message>
      <source>%1:
%2</source>
      <translation>%1 :
%2</translation>
    </message>
    <message>
      <source>Status: %1: %2</source>
      <translation>État : %1 : %2</translation>
    </message>
    <message>
      <source>What is recorded:
%1</source>
      <translation>Ce qui est enregistré :
%1</translation>
    </message>
    <message>
      <source>%1 gone; on %2</source>
      <translation>%1 disparu ; sur %2</translation>
    </message>
    <message>
      <source>%1 failed; on %2</source>
      <translation>%1 en échec ; sur %2</translation>
    </message>
    <message>
      <source>%1 failed; playing again</source>
      <translation>%1 en échec ; relancé</translation>
    </message>
    <message>
      <source>%1 failed; not monitored</source>
      <translation>%1 en échec ; sans écoute</translation>
    </message>
    <message>
      <source>%1: back</source>
      <translation>%1 : de retour</translation>
    </message>
    <message>
      <source>%1: playing again</source>
      <translation>%1 : lecture reprise</translation>
    </message>
    <message>
      <source>%1: monitoring again</source>
      <translation>%1 : écoute reprise</translation>
    </message>
    <message>
      <source>%1: server restarted</source>
      <translation>%1 : serveur relancé</translation>
    </message>
    <message>
      <source>Notice: %1</source>
      <translation>Avis : %1</translation>
    </message>
    <message>
      <source>This build has no update server configured.</source>
      <translation>Cette version n’a aucun serveur de mises à jour configuré.</translation>
    </message>
    <message>
      <source>Saving to %1</source>
      <translation>Enregistre dans %1</translation>
    </message>
    <message>
      <source>Cannot write into %1: the tracks go to %2.</source>
      <translation>Impossible d’écrire dans %1 : les pistes vont dans %2.</translation>
    </message>
    <message>
      <source>Scheduled %1–%2</source>
      <translation>Programmé %1–%2</translation>
    </message>
    <message>
      <source>Scheduled from %1 to %2</source>
      <translation>Programmé de %1 à %2</translation>
    </message>
    <message>
      <source>Schedule: %1</source>
      <translation>Programmation : %1</translation>
    </message>
    <message>
      <source>&amp;About Calderwave...</source>
      <translation>À &amp;propos de Calderwave…</translation>
    </message>
    <message>
      <source>Calderwave menu</source>
      <translation>Menu de Calderwave</translation>
    </message>
    <message>
      <source>Lost %1 s</source>
      <translation>%1 s perdues</translation>
    </message>
    <message>
      <source>%1 s of audio were lost: the recording fell behind.</source>
      <translation>%1 s d’audio ont été perdues : l’enregistrement a pris du retard.</translation>
    </message>
    <message>
      <source>Now playing: what a media player reports it plays shows here (none yet)</source>
      <translation>Lecture en cours : ce qu’un lecteur multimédia annonce jouer s’affiche ici (rien pour l’instant)</translation>
    </message>
    <message>
      <source>Now playing:
%1</source>
      <translation>Lecture en cours :
%1</translation>
    </message>
    <message>
      <source>the output folder</source>
      <translation>le dossier de sortie</translation>
    </message>
    <message>
      <source>the help page</source>
      <translation>la page d’aide</translation>
    </message>
  </context>
  <context>
    <name>CConsoleObserver</name>
    <message>
      <source>Track closed: %1 (%2 s, kept)%3</source>
      <translation>Piste fermée : %1 (%2 s, conservée)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, deleted as too short)%3</source>
      <translation>Piste fermée : %1 (%2 s, supprimée car trop courte)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3</source>
      <translation>Piste fermée : %1 (%2 s, perdue : le fichier a été supprimé pendant l’enregistrement)%3</translation>
    </message>
    <message>
      <source>silence</source>
      <translation>silence</translation>
    </message>
    <message>
      <source>Output folder: %1</source>
      <translation>Dossier de sortie : %1</translation>
    </message>
    <message>
      <source>Track opened: %1</source>
      <translation>Piste ouverte : %1</translation>
    </message>
    <message>
      <source>Track note: %1: %2</source>
      <translation>Note de piste : %1 : %2</translation>
    </message>
    <message>
      <source>Audio lost: %1 s (the recording fell behind)</source>
      <translation>Audio perdu : %1 s (l’enregistrement a pris du retard)</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>Enregistrement arrêté : %1</translation>
    </message>
    <message>
      <source>%1 dB</source>
      <translation>%1 dB</translation>
    </message>
  </context>
  <context>
    <name>CDesktopNotifications</name>
    <message>
      <source>Scheduled recording started</source>
      <translation>Enregistrement programmé démarré</translation>
    </message>
    <message>
      <source>Recording until %1.</source>
      <translation>Enregistrement jusqu’à %1.</translation>
    </message>
    <message>
      <source>Scheduled recording stopped</source>
      <translation>Enregistrement programmé arrêté</translation>
    </message>
    <message>
      <source>The tracks are in %1</source>
      <translation>Les pistes sont dans %1</translation>
    </message>
    <message>
      <source>Recording failed</source>
      <translation>L’enregistrement a échoué</translation>
    </message>
    <message>
      <source>Sound device error</source>
      <translation>Erreur du périphérique audio</translation>
    </message>
    <message>
      <source>Calderwave</source>
      <translation>Calderwave</translation>
    </message>
  </context>
  <context>
    <name>CDesktopOpener</name>
    <message>
      <source>Cannot find %1</source>
      <translation>Impossible de trouver %1</translation>
    </message>
    <message>
      <source>Cannot find %1: %2 is not there.</source>
      <translation>Impossible de trouver %1 : %2 n’existe pas.</translation>
    </message>
    <message>
      <source>the folder</source>
      <translation>le dossier</translation>
    </message>
    <message>
      <source>No program to open %1</source>
      <translation>Aucun programme pour ouvrir %1</translation>
    </message>
    <message>
      <source>No program is set up to open %1: %2</source>
      <translation>Aucun programme n’est configuré pour ouvrir %1 : %2</translation>
    </message>
    <message>
      <source>Cannot Open</source>
      <translation>Ouverture impossible</translation>
    </message>
    <message>
      <source>The desktop has no program set up to open %1. It is here:</source>
      <translation>Le bureau n’a aucun programme configuré pour ouvrir %1. Il se trouve ici :</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>Chemin</translation>
    </message>
    <message>
      <source>&amp;Copy path</source>
      <translation>&amp;Copier le chemin</translation>
    </message>
  </context>
  <context>
    <name>CPipe</name>
    <message>
      <source>No real sound output to play the sound on.</source>
      <translation>Aucune vraie sortie audio sur laquelle jouer le son.</translation>
    </message>
  </context>
  <context>
    <name>CRecordSession</name>
    <message>
      <source>Unable to write the track file %1: %2</source>
      <translation>Impossible d’écrire le fichier de piste %1 : %2</translation>
    </message>
    <message>
      <source>Unable to create the track file %1: %2</source>
      <translation>Impossible de créer le fichier de piste %1 : %2</translation>
    </message>
  </context>
  <context>
    <name>CRecordingActions</name>
    <message>
      <source>&amp;Open Last Recording</source>
      <translation>&amp;Ouvrir le dernier enregistrement</translation>
    </message>
    <message>
      <source>Show Last Recording in &amp;Folder</source>
      <translation>Afficher le dernier enregistrement dans le &amp;dossier</translation>
    </message>
    <message>
      <source>Recordings of This R&amp;un...</source>
      <translation>Enregistrements de cette séan&amp;ce…</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>l’enregistrement</translation>
    </message>
  </context>
  <context>
    <name>CRecordingsDlg</name>
    <message>
      <source>Recordings of This Run</source>
      <translation>Enregistrements de cette séance</translation>
    </message>
    <message>
      <source>&amp;Tracks recorded since Calderwave started:</source>
      <translation>&amp;Pistes enregistrées depuis le démarrage de Calderwave :</translation>
    </message>
    <message>
      <source>Recordings</source>
      <translation>Enregistrements</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Nom</translation>
    </message>
    <message>
      <source>Length</source>
      <translation>Durée</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Titre</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Ouvrir</translation>
    </message>
    <message>
      <source>&amp;Show in Folder</source>
      <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
      <source>Move to &amp;Trash</source>
      <translation>Mettre à la &amp;corbeille</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>l’enregistrement</translation>
    </message>
    <message>
      <source>%1 could not be moved to the trash; it is still in its folder.</source>
      <translation>%1 n’a pas pu être mis à la corbeille ; il est toujours dans son dossier.</translation>
    </message>
  </context>
  <context>
    <name>CRouting</name>
    <message>
      <source>Sound output %1 is gone; playing on %2 meanwhile</source>
      <translation>La sortie audio %1 a disparu ; lecture sur %2 en attendant</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on %2 meanwhile</source>
      <translation>La sortie audio %1 est en échec ; lecture sur %2 en attendant</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on it again</source>
      <translation>La sortie audio %1 est en échec ; nouvelle lecture dessus</translation>
    </message>
    <message>
      <source>Sound output %1 failed again; the sound is not monitored until an output device comes or goes</source>
      <translation>La sortie audio %1 est de nouveau en échec ; le son n’est plus écouté jusqu’à l’arrivée ou au départ d’un périphérique de sortie</translation>
    </message>
    <message>
      <source>Sound output back on %1</source>
      <translation>Sortie audio de retour sur %1</translation>
    </message>
    <message>
      <source>Playing the sound on %1 again</source>
      <translation>Le son est de nouveau joué sur %1</translation>
    </message>
    <message>
      <source>Monitoring of the virtual device failed; playing on %1 again</source>
      <translation>L’écoute du périphérique virtuel a échoué ; lecture de nouveau sur %1</translation>
    </message>
    <message>
      <source>The sound server restarted; sound routed again to %1</source>
      <translation>Le serveur de son a redémarré ; le son est de nouveau dirigé vers %1</translation>
    </message>
    <message>
      <source>device</source>
      <translation>périphérique</translation>
    </message>
    <message>
      <source>The virtual device has no input now; the sound is not monitored</source>
      <translation>Le périphérique virtuel n’a plus d’entrée ; le son n’est pas écouté</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device is there again</source>
      <translation>Le serveur de son a redémarré ; le périphérique virtuel est de nouveau là</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device has no input now</source>
      <translation>Le serveur de son a redémarré ; le périphérique virtuel n’a plus d’entrée</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the chosen programs' streams are not moved and not recorded</source>
      <translation>Impossible d’écrire la liste des flux déplacés (%1) : les flux des programmes choisis ne sont ni déplacés ni enregistrés</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the excluded programs' streams are not moved and are recorded</source>
      <translation>Impossible d’écrire la liste des flux déplacés (%1) : les flux des programmes exclus ne sont pas déplacés et sont enregistrés</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and cannot be made again; nothing can be recorded</source>
      <translation>Le périphérique virtuel « %1 » a été supprimé et ne peut pas être recréé ; rien ne peut être enregistré</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; it is there again</source>
      <translation>Le périphérique virtuel « %1 » a été supprimé ; il est de nouveau là</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and has no input now; nothing can be recorded</source>
      <translation>Le périphérique virtuel « %1 » a été supprimé et n’a plus d’entrée ; rien ne peut être enregistré</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; made again, sound routed again to %2</source>
      <translation>Le périphérique virtuel « %1 » a été supprimé ; recréé, le son est de nouveau dirigé vers %2</translation>
    </message>
    <message>
      <source>no other output</source>
      <translation>aucune</translation>
    </message>
    <message>
      <source>Sound output "%1" cannot be used for the monitoring: its name on the sound server (%2) holds characters other than letters, digits and ._-:@+, which could not be passed on safely; the sound plays on %3 instead.</source>
      <translation>La sortie audio « %1 » ne peut pas servir à l’écoute : son nom sur le serveur de son (%2) contient d’autres caractères que des lettres, des chiffres et ._-:@+, qui n’ont pas pu être transmis sans risque ; sortie utilisée à la place : %3.</translation>
    </message>
  </context>
  <context>
    <name>CTrackFinisher</name>
    <message>
      <source>not renamed to %1: the track's name no longer names the recorded file</source>
      <translation>non renommé en %1 : le nom de la piste ne désigne plus le fichier enregistré</translation>
    </message>
    <message>
      <source>not renamed to %1: %2</source>
      <translation>non renommé en %1 : %2</translation>
    </message>
    <message>
      <source>not tagged: %1</source>
      <translation>sans étiquettes : %1</translation>
    </message>
  </context>
  <context>
    <name>CTrayIcon</name>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Quitter</translation>
    </message>
    <message>
      <source>&amp;Stop</source>
      <translation>&amp;Arrêter</translation>
    </message>
    <message>
      <source>&amp;Record</source>
      <translation>&amp;Enregistrer</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>&amp;Masquer</translation>
    </message>
    <message>
      <source>&amp;Show</source>
      <translation>A&amp;fficher</translation>
    </message>
    <message>
      <source>Calderwave: recording</source>
      <translation>Calderwave : enregistrement</translation>
    </message>
    <message>
      <source>Calderwave: ready</source>
      <translation>Calderwave : prêt</translation>
    </message>
  </context>
  <context>
    <name>CUpdateCheck</name>
    <message>
      <source>You currently use version %1.%2 of this program. The newest version %3.%4 is available online. Do you want to see more information?</source>
      <translation>Vous utilisez actuellement la version %1.%2 de ce programme. La version la plus récente, %3.%4, est disponible en ligne. Voulez-vous plus d’informations ?</translation>
    </message>
    <message>
      <source>You already have the latest version of Calderwave installed.</source>
      <translation>Vous avez déjà installé la dernière version de Calderwave.</translation>
    </message>
    <message>
      <source>Unable to check for updates.</source>
      <translation>Impossible de rechercher les mises à jour.</translation>
    </message>
  </context>
  <context>
    <name>CUpdateNotifier</name>
    <message>
      <source>Calderwave</source>
      <translation>Calderwave</translation>
    </message>
  </context>
  <context>
    <name>CommandLine</name>
    <message>
      <source>only one of --record, --stop, --pause and --new-track at a time</source>
      <translation>une seule des options --record, --stop, --pause et --new-track à la fois</translation>
    </message>
    <message>
      <source>Try 'calderwave --help' for more information.</source>
      <translation>Essayez « calderwave --help » pour plus d’informations.</translation>
    </message>
    <message>
      <source>Usage: calderwave [OPTION]
Records what the computer plays as MP3, FLAC or Ogg Opus files (chosen in Options), one per
track, in a small window.

With one of these options and the window already open, the open window does it and this
command ends at once (for desktop shortcuts and scripts); without an open window, the
window opens and does it:
  --record      start recording (nothing when a recording runs)
  --stop        stop the recording (nothing when none runs)
  --pause       pause the recording, or go on with a paused one
  --new-track   end the current track and begin a new one (or start recording)

  -h, --help    show this help and exit
      --version print the version and exit

Qt's standard options (such as -platform) are accepted too.
In the window: Ctrl+R record/stop, Ctrl+P pause, Ctrl+N new track, Ctrl+O options, F1 help.

Exit status: 0 when the window was closed normally or the open window took the command,
1 when no sound server answers, 2 for options that cannot be used together,
3 when Calderwave runs already but did not take the command (the headless recorder runs,
or its window does not answer).
</source>
      <translation>Utilisation : calderwave [OPTION]
Enregistre ce que l’ordinateur joue en fichiers MP3, FLAC ou Ogg Opus (au choix dans les Options),
un par piste, dans une petite fenêtre.

Avec l’une de ces options et la fenêtre déjà ouverte, la fenêtre ouverte l’exécute et cette
commande se termine aussitôt (pour les raccourcis du bureau et les scripts) ; sans fenêtre
ouverte, la fenêtre s’ouvre et l’exécute :
  --record      démarrer l’enregistrement (rien si un enregistrement est en cours)
  --stop        arrêter l’enregistrement (rien si aucun n’est en cours)
  --pause       mettre l’enregistrement en pause, ou reprendre un enregistrement en pause
  --new-track   terminer la piste en cours et en commencer une nouvelle (ou démarrer l’enregistrement)

  -h, --help    afficher cette aide et quitter
      --version afficher la version et quitter

Les options standard de Qt (comme -platform) sont aussi acceptées.
Dans la fenêtre : Ctrl+R enregistrer/arrêter, Ctrl+P pause, Ctrl+N nouvelle piste, Ctrl+O options, F1 aide.

Code de sortie : 0 si la fenêtre a été fermée normalement ou si la fenêtre ouverte a pris la
commande, 1 si aucun serveur de son ne répond, 2 pour des options incompatibles entre elles,
3 si Calderwave tourne déjà mais n’a pas pris la commande (l’enregistreur sans fenêtre tourne,
ou sa fenêtre ne répond pas).
</translation>
    </message>
  </context>
  <context>
    <name>EncoderStream</name>
    <message>
      <source>Error loading lame_enc.DLL
The MP3 encoder %1 could not be loaded (Debian package %2): %3</source>
      <translation>Erreur de chargement de lame_enc.DLL
L’encodeur MP3 %1 n’a pas pu être chargé (paquet Debian %2) : %3</translation>
    </message>
    <message>
      <source>Unable to get LAME interfaces</source>
      <translation>Impossible d’obtenir les interfaces de LAME</translation>
    </message>
    <message>
      <source>The MP3 encoder failed (LAME error %1).</source>
      <translation>L’encodeur MP3 a échoué (erreur LAME %1).</translation>
    </message>
  </context>
  <context>
    <name>FormatLabels</name>
    <message>
      <source>FLAC RECORDER</source>
      <translation>ENREGISTREUR FLAC</translation>
    </message>
    <message>
      <source>FLAC, lossless, at the sample rate the sound arrives in</source>
      <translation>FLAC, sans perte, à la fréquence d’échantillonnage du son reçu</translation>
    </message>
    <message>
      <source>Lossless</source>
      <translation>Sans perte</translation>
    </message>
    <message>
      <source>FLAC keeps every sample: its bit rate follows the sound</source>
      <translation>Le FLAC garde chaque échantillon : son débit suit le son</translation>
    </message>
    <message>
      <source>Auto</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>The sample rate the sound arrives in</source>
      <translation>La fréquence d’échantillonnage du son reçu</translation>
    </message>
    <message>
      <source>OPUS RECORDER</source>
      <translation>ENREGISTREUR OPUS</translation>
    </message>
    <message>
      <source>Opus %1 kbps, 48 kHz</source>
      <translation>Opus %1 kbit/s, 48 kHz</translation>
    </message>
    <message>
      <source>MP3 RECORDER</source>
      <translation>ENREGISTREUR MP3</translation>
    </message>
    <message>
      <source>%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz</source>
      <translation>%1 kbit/s à %2 Hz choisis ; le MP3 utilise %3 kbit/s à %4 Hz</translation>
    </message>
  </context>
  <context>
    <name>OptionDlg</name>
    <message>
      <source>Option</source>
      <translation>Options</translation>
    </message>
    <message>
      <source>Output Format:</source>
      <translation>Format de sortie :</translation>
    </message>
    <message>
      <source>MP3-MPEG Layer-3 Audio(*mp3)</source>
      <translation>MP3-MPEG Layer-3 Audio(*mp3)</translation>
    </message>
    <message>
      <source>FLAC-Free Lossless Audio(*flac)</source>
      <translation>FLAC-Free Lossless Audio(*flac)</translation>
    </message>
    <message>
      <source>Opus-Ogg Opus Audio(*opus)</source>
      <translation>Opus-Ogg Opus Audio(*opus)</translation>
    </message>
    <message>
      <source>Audio Recording:</source>
      <translation>Enregistrement audio :</translation>
    </message>
    <message>
      <source>Bit Rate:</source>
      <translation>Débit :</translation>
    </message>
    <message>
      <source>Sample Rate:</source>
      <translation>Fréquence d’échantillonnage :</translation>
    </message>
    <message>
      <source>Compression Level:</source>
      <translation>Niveau de compression :</translation>
    </message>
    <message>
      <source>Every level keeps the same audio; a higher one takes more time for a smaller file.</source>
      <translation>Chaque niveau conserve le même son ; un niveau plus élevé prend plus de temps pour un fichier plus petit.</translation>
    </message>
    <message>
      <source>Control:</source>
      <translation>Contrôle :</translation>
    </message>
    <message>
      <source>Automatically split when the silence is more than</source>
      <translation>Découper automatiquement quand le silence dépasse</translation>
    </message>
    <message>
      <source>Silence length, milliseconds</source>
      <translation>Durée du silence, millisecondes</translation>
    </message>
    <message>
      <source>Do not save if the track is less than</source>
      <translation>Ne pas enregistrer si la piste dure moins de</translation>
    </message>
    <message>
      <source>Shortest track saved, seconds</source>
      <translation>Piste la plus courte conservée, secondes</translation>
    </message>
    <message>
      <source>Check update automatically</source>
      <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
      <source>milliseconds.</source>
      <translation>millisecondes.</translation>
    </message>
    <message>
      <source>seconds.</source>
      <translation>secondes.</translation>
    </message>
    <message>
      <source>This feature enable music to be recorded one by one automatically.</source>
      <translation>Cette fonction permet d’enregistrer la musique automatiquement, morceau par morceau.</translation>
    </message>
    <message>
      <source>Check update automatically.</source>
      <translation>Rechercher automatiquement les mises à jour.</translation>
    </message>
    <message>
      <source>Now Playing:</source>
      <translation>Lecture en cours :</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track</source>
      <translation>Écrire le titre, l’artiste, l’album et la pochette dans chaque piste</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one</source>
      <translation>Commencer une nouvelle piste quand le lecteur passe à la suivante</translation>
    </message>
    <message>
      <source>%artist%, %title%, %album% and %track% are replaced by what the player reports; empty: tracks are named by the time they began.</source>
      <translation>%artist%, %title%, %album% et %track% sont remplacés par les informations du lecteur ; vide : les pistes sont nommées d’après leur heure de début.</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track.</source>
      <translation>Écrire le titre, l’artiste, l’album et la pochette dans chaque piste.</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one.</source>
      <translation>Commencer une nouvelle piste quand le lecteur passe à la suivante.</translation>
    </message>
    <message>
      <source>Name tracks:</source>
      <translation>Nommer les pistes :</translation>
    </message>
    <message>
      <source>Record From:</source>
      <translation>Enregistrer depuis :</translation>
    </message>
    <message>
      <source>Everything that plays</source>
      <translation>Tout ce qui est joué</translation>
    </message>
    <message>
      <source>Only the checked programs</source>
      <translation>Seulement les programmes cochés</translation>
    </message>
    <message>
      <source>Everything except the checked programs</source>
      <translation>Tout sauf les programmes cochés</translation>
    </message>
    <message>
      <source>The programs playing now and those chosen before; Space checks or unchecks the current one.</source>
      <translation>Les programmes qui jouent maintenant et ceux choisis auparavant ; Espace coche ou décoche l’élément courant.</translation>
    </message>
    <message>
      <source>Record:</source>
      <translation>Enregistrer :</translation>
    </message>
    <message>
      <source>Programs:</source>
      <translation>Programmes :</translation>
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
      <source>%1 (not playing)</source>
      <translation>%1 (ne joue pas)</translation>
    </message>
    <message>
      <source>%1 (fastest)</source>
      <translation>%1 (le plus rapide)</translation>
    </message>
    <message>
      <source>%1 (default)</source>
      <translation>%1 (par défaut)</translation>
    </message>
    <message>
      <source>%1 (smallest)</source>
      <translation>%1 (le plus petit)</translation>
    </message>
    <message>
      <source>MP3 has no %1 Hz: the file gets %2 Hz.</source>
      <translation>Le MP3 n’a pas de %1 Hz : le fichier aura %2 Hz.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.</source>
      <translation>Le MP3 n’a pas de %1 kbit/s à %2 Hz : le fichier aura %3 kbit/s.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.</source>
      <translation>Le MP3 n’a pas de %1 kbit/s à %2 Hz : le fichier aura %3 kbit/s à %4 Hz.</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved</source>
      <translation>Prévenir le bureau quand une piste est enregistrée</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved (a notification for each track).</source>
      <translation>Prévenir le bureau quand une piste est enregistrée (une notification par piste).</translation>
    </message>
    <message>
      <source>Nothing is checked: everything that plays is recorded.</source>
      <translation>Rien n’est coché : tout ce qui est joué est enregistré.</translation>
    </message>
  </context>
  <context>
    <name>ProgramChoice</name>
    <message>
      <source>%1 (%2)</source>
      <translation>%1 (%2)</translation>
    </message>
    <message>
      <source>, </source>
      <translation>, </translation>
    </message>
    <message numerus="yes">
      <source>%1 and %n more</source>
      <translation>
        <numerusform>%1 et %n autre</numerusform>
        <numerusform>%1 et %n autres</numerusform>
      </translation>
    </message>
    <message>
      <source>everything except %1</source>
      <translation>tout sauf %1</translation>
    </message>
  </context>
  <context>
    <name>QuitQuestion</name>
    <message>
      <source>A recording is running. Stop it and quit Calderwave?</source>
      <translation>Un enregistrement est en cours. L’arrêter et quitter Calderwave ?</translation>
    </message>
    <message>
      <source>&amp;Stop and Quit</source>
      <translation>&amp;Arrêter et quitter</translation>
    </message>
    <message>
      <source>&amp;Keep Recording</source>
      <translation>&amp;Continuer l’enregistrement</translation>
    </message>
  </context>
  <context>
    <name>RecordOptions</name>
    <message>
      <source>wants a whole number of %1 from %2 to %3, not '%4'</source>
      <translation>attend un nombre entier de %1 entre %2 et %3, pas « %4 »</translation>
    </message>
    <message>
      <source>, </source>
      <translation>, </translation>
    </message>
    <message>
      <source>%1 or %2</source>
      <translation>%1 ou %2</translation>
    </message>
    <message>
      <source>wants a program's name (see --list-apps), not an empty text</source>
      <translation>attend le nom d’un programme (voir --list-apps), pas un texte vide</translation>
    </message>
    <message>
      <source>wants a program's name of at most %1 bytes</source>
      <translation>attend un nom de programme d’au plus %1 octets</translation>
    </message>
    <message>
      <source>takes at most %1 programs</source>
      <translation>accepte au plus %1 programmes</translation>
    </message>
    <message>
      <source>stop after N seconds (1 to %1)</source>
      <translation>arrêter après N secondes (1 à %1)</translation>
    </message>
    <message>
      <source>seconds</source>
      <translation>secondes</translation>
    </message>
    <message>
      <source>write the tracks into the folder DIR, made if missing</source>
      <translation>écrire les pistes dans le dossier DIR, créé s’il manque</translation>
    </message>
    <message>
      <source>wants a folder, not an empty text</source>
      <translation>attend un dossier, pas un texte vide</translation>
    </message>
    <message>
      <source>wants a folder, not '%1' (%2)</source>
      <translation>attend un dossier, pas « %1 » (%2)</translation>
    </message>
    <message>
      <source>the tracks' format: mp3, flac (lossless, 16-bit at the input's sample rate) or opus (Ogg Opus, 48000 Hz)</source>
      <translation>le format des pistes : mp3, flac (sans perte, 16 bits à la fréquence d’échantillonnage de l’entrée) ou opus (Ogg Opus, 48000 Hz)</translation>
    </message>
    <message>
      <source>wants mp3, flac or opus, not '%1'</source>
      <translation>attend mp3, flac ou opus, pas « %1 »</translation>
    </message>
    <message>
      <source>bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format one of the MP3 rates, used by the settings' format</source>
      <translation>débit du format en kbit/s : MP3 %1 (à 22050 Hz le MP3 a au plus 160, à partir de 32000 Hz au moins 32) ; Opus %2 à %3 (par défaut %4) ; FLAC n’en a pas. Sans --format, l’un des débits MP3, utilisé par le format des réglages</translation>
    </message>
    <message>
      <source>FLAC compression level, %1 (fastest) to %2 (smallest files), default %3; the audio is the same at every level</source>
      <translation>niveau de compression FLAC, %1 (le plus rapide) à %2 (fichiers les plus petits), par défaut %3 ; le son est identique à chaque niveau</translation>
    </message>
    <message>
      <source>wants a whole number from %1 to %2, not '%3'</source>
      <translation>attend un nombre entier entre %1 et %2, pas « %3 »</translation>
    </message>
    <message>
      <source>MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the input's rate, Opus is always 48000</source>
      <translation>fréquence d’échantillonnage MP3 en Hz : %1 (96000 devient 48000) ; FLAC garde la fréquence de l’entrée, Opus est toujours à 48000</translation>
    </message>
    <message>
      <source>wants one of %1 (Hz), not '%2'</source>
      <translation>attend l’une des valeurs %1 (Hz), pas « %2 »</translation>
    </message>
    <message>
      <source>start a new track after MS milliseconds of digital silence (%1 to %2)</source>
      <translation>commencer une nouvelle piste après MS millisecondes de silence numérique (%1 à %2)</translation>
    </message>
    <message>
      <source>milliseconds</source>
      <translation>millisecondes</translation>
    </message>
    <message>
      <source>never start a new track on silence</source>
      <translation>ne jamais commencer de nouvelle piste sur un silence</translation>
    </message>
    <message>
      <source>delete a finished track holding less than N seconds of audio (%1 to %2)</source>
      <translation>supprimer une piste terminée contenant moins de N secondes d’audio (%1 à %2)</translation>
    </message>
    <message>
      <source>keep every track, however short</source>
      <translation>garder chaque piste, même très courte</translation>
    </message>
    <message>
      <source>write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)</source>
      <translation>n’écrire aucune étiquette dans les pistes (ID3 en MP3, commentaires Vorbis en FLAC et Opus)</translation>
    </message>
    <message>
      <source>do not start a new track when the media player reports the next one</source>
      <translation>ne pas commencer de nouvelle piste quand le lecteur multimédia annonce la suivante</translation>
    </message>
    <message>
      <source>name the tracks from what the media player reports, e.g. '%artist% - %title%' (also %album% and %track%); a track whose details are not known, or an empty PATTERN, is named by time</source>
      <translation>nommer les pistes d’après les informations du lecteur multimédia, p. ex. '%artist% - %title%' (aussi %album% et %track%) ; une piste sans informations connues, ou un PATTERN vide, est nommée d’après l’heure</translation>
    </message>
    <message>
      <source>record everything but the program NAME (repeat for more): its streams play on your own output and are not recorded</source>
      <translation>tout enregistrer sauf le programme NAME (à répéter pour plusieurs) : ses flux jouent sur votre propre sortie et ne sont pas enregistrés</translation>
    </message>
    <message>
      <source>leave the default output and the monitoring pipe alone and record only what is sent to the virtual device (e.g. paplay --device=brindlecast_recorder)</source>
      <translation>laisser la sortie par défaut et l’écoute intactes et n’enregistrer que ce qui est envoyé au périphérique virtuel (p. ex. paplay --device=brindlecast_recorder)</translation>
    </message>
    <message>
      <source>print nothing but errors</source>
      <translation>n’afficher que les erreurs</translation>
    </message>
    <message>
      <source>print the version and exit</source>
      <translation>afficher la version et quitter</translation>
    </message>
    <message>
      <source>show this help and exit</source>
      <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
      <source>does not apply to FLAC (lossless)</source>
      <translation>ne s’applique pas au FLAC (sans perte)</translation>
    </message>
    <message>
      <source>for Opus %1</source>
      <translation>pour Opus %1</translation>
    </message>
    <message>
      <source>wants one of %1 (kbit/s), not '%2'</source>
      <translation>attend l’une des valeurs %1 (kbit/s), pas « %2 »</translation>
    </message>
    <message>
      <source>unknown option '%1'</source>
      <translation>option inconnue « %1 »</translation>
    </message>
    <message>
      <source>unexpected argument '%1'</source>
      <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
      <source>%1 takes no value</source>
      <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
      <source>%1 needs a value (%2)</source>
      <translation>%1 demande une valeur (%2)</translation>
    </message>
    <message>
      <source>%1 and %2 contradict each other</source>
      <translation>%1 et %2 se contredisent</translation>
    </message>
    <message>
      <source>--rate applies to MP3 only (FLAC keeps the input's sample rate, Opus is always 48000 Hz)</source>
      <translation>--rate ne s’applique qu’au MP3 (FLAC garde la fréquence d’échantillonnage de l’entrée, Opus est toujours à 48000 Hz)</translation>
    </message>
    <message>
      <source>--flac-level applies to FLAC only</source>
      <translation>--flac-level ne s’applique qu’au FLAC</translation>
    </message>
    <message>
      <source>Usage: calderwave-record [OPTION]...

Records whatever the computer plays into MP3, FLAC or Opus files, one per track, named by the
local time each track began. Sound reaches it through the virtual device "Brindlecast Recorder", which is created
on the sound server if it is missing and made the default output while the recorder runs; a
monitoring pipe keeps the sound audible on your own output device, which is the default again
when the recorder ends. With --no-monitor neither happens: only what programs send to the virtual
device is recorded.

The output folder, format, bit rate, sample rate and track rules are those of Calderwave's
settings (~/.config/Calderwave/Settings.conf). The options below change them for this run only;
a run with any of them saves no settings. What is recorded (everything, only some programs or all
but some) is the settings' choice too, unless --app or --except is given.

Recording ends on Ctrl-C, SIGTERM or SIGHUP, or after --seconds; the last track is finished.
On a terminal a status line shows the elapsed time and the level; otherwise the output is one
plain line per track event. Errors go to standard error.

Options:
</source>
      <translation>Utilisation : calderwave-record [OPTION]...

Enregistre tout ce que l’ordinateur joue en fichiers MP3, FLAC ou Opus, un par piste, nommés
d’après l’heure locale de début de chaque piste. Le son lui parvient par le périphérique virtuel
« Brindlecast Recorder », créé sur le serveur de son s’il manque et défini comme sortie par défaut
pendant l’enregistrement ; un canal d’écoute garde le son audible sur votre propre périphérique
de sortie, qui redevient la sortie par défaut à la fin. Avec --no-monitor, rien de cela : seul ce
que les programmes envoient au périphérique virtuel est enregistré.

Le dossier de sortie, le format, le débit, la fréquence d’échantillonnage et les règles de piste
sont ceux des réglages de Calderwave (~/.config/Calderwave/Settings.conf). Les options ci-dessous
les changent pour cette exécution seulement ; une exécution avec l’une d’elles n’enregistre aucun
réglage. Ce qui est enregistré (tout, seulement certains programmes ou tous sauf certains) vient
aussi des réglages, sauf si --app ou --except est donné.

L’enregistrement se termine sur Ctrl+C, SIGTERM ou SIGHUP, ou après --seconds ; la dernière piste
est terminée. Dans un terminal, une ligne d’état montre le temps écoulé et le niveau ; sinon, la
sortie est une ligne simple par événement de piste. Les erreurs vont sur la sortie d’erreur.

Options :
</translation>
    </message>
    <message>
      <source>
Exit status:
</source>
      <translation>
Code de sortie :
</translation>
    </message>
    <message>
      <source>the recording ended normally (a signal, or the time given with --seconds)
</source>
      <translation>l’enregistrement s’est terminé normalement (un signal, ou la durée donnée avec --seconds)
</translation>
    </message>
    <message>
      <source>the recording failed, or the virtual device has no input (no sound server answers)
</source>
      <translation>l’enregistrement a échoué, ou le périphérique virtuel n’a pas d’entrée (aucun serveur de son ne répond)
</translation>
    </message>
    <message>
      <source>the command line was not understood, a value is out of range, or the output folder
     cannot be written
</source>
      <translation>la ligne de commande n’a pas été comprise, une valeur est hors limites, ou le dossier de
     sortie n’est pas accessible en écriture
</translation>
    </message>
    <message>
      <source>Calderwave (the window or another recorder) is already running in this user session;
     nothing was changed
</source>
      <translation>Calderwave (la fenêtre ou un autre enregistreur) tourne déjà dans cette session utilisateur ;
     rien n’a été modifié
</translation>
    </message>
    <message>
      <source>Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level %1</source>
      <translation>Format : FLAC, sans perte, 16 bits stéréo à la fréquence d’échantillonnage de l’entrée, niveau de compression %1</translation>
    </message>
    <message>
      <source>Format: Opus, %1 kbit/s, 48000 Hz, stereo</source>
      <translation>Format : Opus, %1 kbit/s, 48000 Hz, stéréo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo</source>
      <translation>Format : MP3, %1 kbit/s, fréquence d’échantillonnage choisie par l’encodeur, stéréo joint</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</source>
      <translation>Format : MP3, %1 kbit/s, %2 Hz, stéréo joint</translation>
    </message>
    <message>
      <source> (%1 Hz chosen: MP3 has no such rate)</source>
      <translation> (%1 Hz choisis : le MP3 n’a pas cette fréquence)</translation>
    </message>
    <message>
      <source> (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)</source>
      <translation> (%1 kbit/s choisis : le MP3 n’a pas ce débit à %2 Hz)</translation>
    </message>
    <message>
      <source>(no program chosen)</source>
      <translation>(aucun programme choisi)</translation>
    </message>
    <message>
      <source>Recording only: %1</source>
      <translation>Enregistrement uniquement de : %1</translation>
    </message>
    <message>
      <source>Recording everything except: %1</source>
      <translation>Enregistrement de tout sauf : %1</translation>
    </message>
    <message>
      <source>record only the program NAME (repeat for more), as --list-apps names it (its binary, or its binary, '/' and its application name, which tells apart programs of one binary such as electron): its playing streams and every new one are moved to the virtual device and heard through the monitoring; the default output and all other programs are left alone. A program that is not running yet is waited for</source>
      <translation>n’enregistrer que le programme NAME (à répéter pour plusieurs), tel que --list-apps le nomme (son exécutable, ou son exécutable, '/' et son nom d’application, ce qui distingue les programmes d’un même exécutable comme electron) : ses flux en cours et chaque nouveau flux sont déplacés vers le périphérique virtuel et entendus via l’écoute ; la sortie par défaut et tous les autres programmes restent intacts. Un programme qui ne tourne pas encore est attendu</translation>
    </message>
    <message>
      <source>list the programs playing now, one per line: the NAME to give --app or --except (what a terminal would act on written as \xNN or \uNNNN, a backslash as \\, all of which --app takes back), a tab, and what the sound server calls the program; then exit</source>
      <translation>lister les programmes qui jouent maintenant, un par ligne : le NAME à donner à --app ou --except (ce qu’un terminal interpréterait étant écrit \xNN ou \uNNNN, une barre oblique inverse \\, ce que --app reconvertit), une tabulation, et le nom que le serveur de son donne au programme ; puis quitter</translation>
    </message>
  </context>
  <context>
    <name>RecordSourceMenu</name>
    <message>
      <source>Record &amp;everything</source>
      <translation>Tout &amp;enregistrer</translation>
    </message>
    <message>
      <source>Record &amp;only</source>
      <translation>Enregistrer &amp;uniquement</translation>
    </message>
    <message>
      <source>Record everything e&amp;xcept</source>
      <translation>Tout enregistrer &amp;sauf</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (ne joue pas)</translation>
    </message>
    <message>
      <source>No program plays now</source>
      <translation>Aucun programme ne joue</translation>
    </message>
  </context>
  <context>
    <name>ScheduleDlg</name>
    <message>
      <source>Task Scheduler</source>
      <translation>Planificateur de tâches</translation>
    </message>
    <message>
      <source>Enable</source>
      <translation>Activer</translation>
    </message>
    <message>
      <source>Moments</source>
      <translation>Moments</translation>
    </message>
    <message>
      <source>Start Recording</source>
      <translation>Début de l’enregistrement</translation>
    </message>
    <message>
      <source>Stop Recording</source>
      <translation>Fin de l’enregistrement</translation>
    </message>
    <message>
      <source>Start Recording:</source>
      <translation>Début de l’enregistrement :</translation>
    </message>
    <message>
      <source>Stop Recording:</source>
      <translation>Fin de l’enregistrement :</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
  </context>
  <context>
    <name>TrackEncoder</name>
    <message>
      <source>The FLAC encoder could not be created.</source>
      <translation>L’encodeur FLAC n’a pas pu être créé.</translation>
    </message>
    <message>
      <source>The FLAC encoder does not take %1 Hz.</source>
      <translation>L’encodeur FLAC n’accepte pas %1 Hz.</translation>
    </message>
    <message>
      <source>The FLAC encoder failed (%1).</source>
      <translation>L’encodeur FLAC a échoué (%1).</translation>
    </message>
    <message>
      <source>The Opus encoder could not be created.</source>
      <translation>L’encodeur Opus n’a pas pu être créé.</translation>
    </message>
    <message>
      <source>The Opus encoder does not take %1 Hz (%2).</source>
      <translation>L’encodeur Opus n’accepte pas %1 Hz (%2).</translation>
    </message>
    <message>
      <source>The Opus encoder refused its settings.</source>
      <translation>L’encodeur Opus a refusé ses réglages.</translation>
    </message>
    <message>
      <source>The Opus encoder failed (%1).</source>
      <translation>L’encodeur Opus a échoué (%1).</translation>
    </message>
  </context>
  <context>
    <name>TrackNotices</name>
    <message>
      <source>%1 s</source>
      <translation>%1 s</translation>
    </message>
    <message>
      <source>Deleted: shorter than %1 s</source>
      <translation>Supprimée : moins de %1 s</translation>
    </message>
    <message>
      <source>%1 (%2) was deleted as too short: Options, "Do not save if the track is less than %3 seconds".</source>
      <translation>%1 (%2) a été supprimé car trop court : Options, « Ne pas enregistrer si la piste dure moins de %3 secondes ».</translation>
    </message>
    <message>
      <source>Track lost!</source>
      <translation>Piste perdue !</translation>
    </message>
    <message>
      <source>Track lost: %1 was removed while it was recorded.</source>
      <translation>Piste perdue : %1 a été supprimé pendant l’enregistrement.</translation>
    </message>
    <message>
      <source>Saved %1: %2</source>
      <translation>Enregistré %1 : %2</translation>
    </message>
    <message>
      <source>Saved %1 (%2).</source>
      <translation>%1 enregistré (%2).</translation>
    </message>
    <message>
      <source>Saved %1 (%2): %3.</source>
      <translation>%1 enregistré (%2) : %3.</translation>
    </message>
    <message>
      <source>Track saved</source>
      <translation>Piste enregistrée</translation>
    </message>
    <message>
      <source>%1 (%2) in %3</source>
      <translation>%1 (%2) dans %3</translation>
    </message>
    <message>
      <source>Track saved: %1</source>
      <translation>Piste enregistrée : %1</translation>
    </message>
  </context>
  <context>
    <name>TrackTagger</name>
    <message>
      <source>the cover art is not a local file (%1)</source>
      <translation>la pochette n’est pas un fichier local (%1)</translation>
    </message>
    <message>
      <source>the cover art %1 is missing, not a file or larger than 16 MiB</source>
      <translation>la pochette %1 est absente, n’est pas un fichier ou dépasse 16 Mio</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read: %2</source>
      <translation>la pochette %1 n’a pas pu être lue : %2</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read</source>
      <translation>la pochette %1 n’a pas pu être lue</translation>
    </message>
    <message>
      <source>the cover art %1 is not a JPEG or PNG image</source>
      <translation>la pochette %1 n’est pas une image JPEG ou PNG</translation>
    </message>
    <message>
      <source>the track could not be opened for tagging</source>
      <translation>la piste n’a pas pu être ouverte pour y écrire les étiquettes</translation>
    </message>
    <message>
      <source>the track holds no MP3, FLAC or Opus audio to tag</source>
      <translation>la piste ne contient pas d’audio MP3, FLAC ou Opus à étiqueter</translation>
    </message>
    <message>
      <source>no room for the tagged copy beside the track: %1; the track is kept untagged</source>
      <translation>pas de place pour la copie étiquetée à côté de la piste : %1 ; la piste reste sans étiquettes</translation>
    </message>
    <message>
      <source>the tags could not be written into the copy; the track is kept untagged</source>
      <translation>les étiquettes n’ont pas pu être écrites dans la copie ; la piste reste sans étiquettes</translation>
    </message>
    <message>
      <source>the tagged copy could not be written (%1); the track is kept untagged</source>
      <translation>la copie étiquetée n’a pas pu être écrite (%1) ; la piste reste sans étiquettes</translation>
    </message>
    <message>
      <source>the track's name no longer names the recorded file</source>
      <translation>le nom de la piste ne désigne plus le fichier enregistré</translation>
    </message>
    <message>
      <source>the tagged copy could not replace the track: %1</source>
      <translation>la copie étiquetée n’a pas pu remplacer la piste : %1</translation>
    </message>
    <message>
      <source>the cover art %1 is larger than 16 MiB</source>
      <translation>la pochette %1 dépasse 16 Mio</translation>
    </message>
    <message>
      <source>the tagged copy did not read back whole; the track is kept untagged</source>
      <translation>la copie étiquetée n’a pas pu être relue en entier ; la piste reste sans étiquettes</translation>
    </message>
  </context>
  <context>
    <name>calderwave-record</name>
    <message>
      <source>not a folder</source>
      <translation>pas un dossier</translation>
    </message>
    <message>
      <source>Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is; only what is sent to "Brindlecast Recorder" is recorded</source>
      <translation>Ni XDG_DATA_HOME ni HOME n’est défini : aucun dossier de données pour conserver le nom de votre sortie audio, la sortie par défaut reste donc inchangée ; seul ce qui est envoyé à « Brindlecast Recorder » est enregistré</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session; not starting a second one</source>
      <translation>Calderwave est déjà en cours d’exécution dans cette session ; pas de deuxième instance</translation>
    </message>
    <message>
      <source>The virtual device "Brindlecast Recorder" has no input to record from; is a sound server running?</source>
      <translation>Le périphérique virtuel « Brindlecast Recorder » n’a aucune entrée à enregistrer ; un serveur de son est-il lancé ?</translation>
    </message>
    <message>
      <source> (with --no-monitor, only what is sent to the virtual device is recorded)</source>
      <translation> (avec --no-monitor, seul ce qui est envoyé au périphérique virtuel est enregistré)</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>L’enregistrement a échoué.</translation>
    </message>
    <message>
      <source>no sound server answers</source>
      <translation>aucun serveur de son ne répond</translation>
    </message>
    <message>
      <source>No private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>Aucun dossier d’exécution privé disponible (%1) ; définissez XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>cannot wait for stop signals: %1</source>
      <translation>impossible d’attendre les signaux d’arrêt : %1</translation>
    </message>
    <message>
      <source>Now playing: %1</source>
      <translation>Lecture en cours : %1</translation>
    </message>
    <message>
      <source>Try '%1 --help' for more information.</source>
      <translation>Essayez « %1 --help » pour plus d’informations.</translation>
    </message>
    <message>
      <source>cannot write into the output folder '%1': %2</source>
      <translation>impossible d’écrire dans le dossier de sortie « %1 » : %2</translation>
    </message>
    <message>
      <source>%1 program(s) not listed: a name longer than %2 bytes cannot be chosen</source>
      <translation>%1 programme(s) non listé(s) : un nom de plus de %2 octets ne peut pas être choisi</translation>
    </message>
    <message>
      <source>nothing plays now</source>
      <translation>rien ne joue en ce moment</translation>
    </message>
  </context>
</TS>
