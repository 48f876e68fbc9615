<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>About Calderwave</source>
      <translation>Informazioni su Calderwave</translation>
    </message>
    <message>
      <source>Calderwave icon</source>
      <translation>Icona di Calderwave</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Calderwave, Version %1</source>
      <translation>Calderwave, versione %1</translation>
    </message>
    <message>
      <source>Records what the computer plays as MP3, FLAC or Opus files.</source>
      <translation>Registra ciò che il computer riproduce in file MP3, FLAC o Opus.</translation>
    </message>
    <message>
      <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.
Built with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib and libcurl.</source>
      <translation>Software libero sotto la GNU General Public License, versione 3 o successiva; non è fornito alcun tipo di garanzia.
Realizzato con LAME (MP3), libFLAC (FLAC), libopus e libopusenc (Opus), Qt, TagLib, GLib e libcurl.</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveApp</name>
    <message>
      <source>Calderwave cannot record: no sound server answers, so its virtual device "Brindlecast Recorder" has nothing to record from.

Start the desktop's sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with "systemctl --user start pipewire-pulse" or "pulseaudio --start", then start Calderwave again.</source>
      <translation>Calderwave non può registrare: nessun server audio risponde, quindi il suo dispositivo virtuale «Brindlecast Recorder» non ha nulla da registrare.

Avviare il server audio del desktop (PipeWire con pipewire-pulse, oppure PulseAudio), per esempio con «systemctl --user start pipewire-pulse» o «pulseaudio --start», quindi riavviare Calderwave.</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session</source>
      <translation>Calderwave è già in esecuzione in questa sessione</translation>
    </message>
    <message>
      <source>neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is</source>
      <translation>né XDG_DATA_HOME né HOME sono impostate: non c'è una cartella dati in cui conservare il nome dell'uscita audio, quindi l'uscita predefinita resta invariata</translation>
    </message>
    <message>
      <source>no private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>nessuna cartella di esecuzione privata disponibile (%1); impostare XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>Calderwave found no private folder to run in (%1). Set XDG_RUNTIME_DIR to a folder only you can use.</source>
      <translation>Calderwave non ha trovato una cartella di esecuzione privata (%1). Impostare XDG_RUNTIME_DIR su una cartella che solo l'utente può usare.</translation>
    </message>
    <message>
      <source>Calderwave is already recording in this session (calderwave-record).</source>
      <translation>Calderwave sta già registrando in questa sessione (calderwave-record).</translation>
    </message>
    <message>
      <source>no sound server answers: the virtual device "Brindlecast Recorder" has nothing to record from</source>
      <translation>nessun server audio risponde: il dispositivo virtuale «Brindlecast Recorder» non ha nulla da registrare</translation>
    </message>
    <message>
      <source>the running Calderwave did not take the command "%1"</source>
      <translation>il Calderwave in esecuzione non ha accettato il comando «%1»</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveDlg</name>
    <message>
      <source>Status</source>
      <translation>Stato</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>Tempo</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Tipo</translation>
    </message>
    <message>
      <source>Bit rate, kbit/s</source>
      <translation>Bitrate, kbit/s</translation>
    </message>
    <message>
      <source>Mode</source>
      <translation>Modo</translation>
    </message>
    <message>
      <source>Sample rate, Hz</source>
      <translation>Frequenza di campionamento, Hz</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>Registra</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pausa</translation>
    </message>
    <message>
      <source>New track</source>
      <translation>Nuova traccia</translation>
    </message>
    <message>
      <source>Speaker</source>
      <translation>Altoparlante</translation>
    </message>
    <message>
      <source>Change output folder</source>
      <translation>Cambia cartella di destinazione</translation>
    </message>
    <message>
      <source>Open output folder</source>
      <translation>Apri cartella di destinazione</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Opzioni</translation>
    </message>
    <message>
      <source>Schedule</source>
      <translation>Pianificazione</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Aiuto</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Chiudi</translation>
    </message>
    <message>
      <source>Minimise</source>
      <translation>Minimizza</translation>
    </message>
    <message>
      <source>Close window</source>
      <translation>Chiudi finestra</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>Registrazione non riuscita.</translation>
    </message>
    <message>
      <source>Ready!</source>
      <translation>Pronto!</translation>
    </message>
    <message>
      <source>Stereo</source>
      <translation>Stereo</translation>
    </message>
    <message>
      <source>Now playing</source>
      <translation>In riproduzione</translation>
    </message>
    <message>
      <source>Notice: none</source>
      <translation>Avviso: nessuno</translation>
    </message>
    <message>
      <source>Schedule: none</source>
      <translation>Pianificazione: nessuna</translation>
    </message>
    <message>
      <source>Spectrum meter</source>
      <translation>Analizzatore di spettro</translation>
    </message>
    <message>
      <source>The level of the recorded sound in 18 frequency bands</source>
      <translation>Il livello del suono registrato in 18 bande di frequenza</translation>
    </message>
    <message>
      <source>Output folder</source>
      <translation>Cartella di destinazione</translation>
    </message>
    <message>
      <source>Output folder: Enter uses a typed folder</source>
      <translation>Cartella di destinazione: Invio usa la cartella digitata</translation>
    </message>
    <message>
      <source>%1 (%2)</source>
      <translation>%1 (%2)</translation>
    </message>
    <message>
      <source>%1: %2</source>
      <translation>%1: %2</translation>
    </message>
    <message>
      <source>Calderwave</source>
      <translation>Calderwave</translation>
    </message>
    <message>
      <source>Schedule ended by Stop</source>
      <translation>Pianificazione terminata da Stop</translation>
    </message>
    <message>
      <source>The schedule ended: the recording was stopped by hand.</source>
      <translation>La pianificazione è terminata: la registrazione è stata fermata a mano.</translation>
    </message>
    <message>
      <source>Recording into:
%1</source>
      <translation>Registrazione in:
%1</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>Pronto</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>In pausa</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Registrazione</translation>
    </message>
    <message>
      <source>all but %1</source>
      <translation>tutto tranne %1</translation>
    </message>
    <message>
      <source>, </source>
      <translation>, </translation>
    </message>
    <message>
      <source>%1:
%2</source>
      <translation>%1:
%2</translation>
    </message>
    <message>
      <source>Status: %1: %2</source>
      <translation>Stato: %1: %2</translation>
    </message>
    <message>
      <source>What is recorded:
%1</source>
      <translation>Cosa viene registrato:
%1</translation>
    </message>
    <message>
      <source>%1 gone; on %2</source>
      <translation>%1 assente; su %2</translation>
    </message>
    <message>
      <source>%1 failed; on %2</source>
      <translation>%1 guasta; su %2</translation>
    </message>
    <message>
      <source>%1 failed; playing again</source>
      <translation>%1 guasta; di nuovo attiva</translation>
    </message>
    <message>
      <source>%1 failed; not monitored</source>
      <translation>%1 guasta; senza ascolto</translation>
    </message>
    <message>
      <source>%1: back</source>
      <translation>%1: di nuovo attiva</translation>
    </message>
    <message>
      <source>%1: playing again</source>
      <translation>%1: riproduce di nuovo</translation>
    </message>
    <message>
      <source>%1: monitoring again</source>
      <translation>%1: ascolto ripristinato</translation>
    </message>
    <message>
      <source>%1: server restarted</source>
      <translation>%1: server riavviato</translation>
    </message>
    <message>
      <source>Notice: %1</source>
      <translation>Avviso: %1</translation>
    </message>
    <message>
      <source>This build has no update server configured.</source>
      <translation>Questa versione non ha un server di aggiornamento configurato.</translation>
    </message>
    <message>
      <source>Saving to %1</source>
      <translation>Salvataggio in %1</translation>
    </message>
    <message>
      <source>Cannot write into %1: the tracks go to %2.</source>
      <translation>Impossibile scrivere in %1: le tracce vanno in %2.</translation>
    </message>
    <message>
      <source>Scheduled %1–%2</source>
      <translation>Pianificato %1–%2</translation>
    </message>
    <message>
      <source>Scheduled from %1 to %2</source>
      <translation>Pianificato dalle %1 alle %2</translation>
    </message>
    <message>
      <source>Schedule: %1</source>
      <translation>Pianificazione: %1</translation>
    </message>
    <message>
      <source>&amp;About Calderwave...</source>
      <translation>&amp;Informazioni su Calderwave...</translation>
    </message>
    <message>
      <source>Calderwave menu</source>
      <translation>Menu di Calderwave</translation>
    </message>
    <message>
      <source>Lost %1 s</source>
      <translation>Persi %1 s</translation>
    </message>
    <message>
      <source>%1 s of audio were lost: the recording fell behind.</source>
      <translation>Sono andati persi %1 s di audio: la registrazione è rimasta indietro.</translation>
    </message>
    <message>
      <source>Now playing: what a media player reports it plays shows here (none yet)</source>
      <translation>In riproduzione: qui compare ciò che un lettore multimediale dice di riprodurre (ancora nulla)</translation>
    </message>
    <message>
      <source>Now playing:
%1</source>
      <translation>In riproduzione:
%1</translation>
    </message>
    <message>
      <source>the output folder</source>
      <translation>la cartella di destinazione</translation>
    </message>
    <message>
      <source>the help page</source>
      <translation>la pagina di aiuto</translation>
    </message>
  </context>
  <context>
    <name>CConsoleObserver</name>
    <message>
      <source>Track closed: %1 (%2 s, kept)%3</source>
      <translation>Traccia chiusa: %1 (%2 s, conservata)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, deleted as too short)%3</source>
      <translation>Traccia chiusa: %1 (%2 s, eliminata perché troppo breve)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3</source>
      <translation>Traccia chiusa: %1 (%2 s, persa: il file è stato rimosso durante la registrazione)%3</translation>
    </message>
    <message>
      <source>silence</source>
      <translation>silenzio</translation>
    </message>
    <message>
      <source>Output folder: %1</source>
      <translation>Cartella di destinazione: %1</translation>
    </message>
    <message>
      <source>Track opened: %1</source>
      <translation>Traccia aperta: %1</translation>
    </message>
    <message>
      <source>Track note: %1: %2</source>
      <translation>Nota sulla traccia: %1: %2</translation>
    </message>
    <message>
      <source>Audio lost: %1 s (the recording fell behind)</source>
      <translation>Audio perso: %1 s (la registrazione è rimasta indietro)</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>Registrazione fermata: %1</translation>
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
      <translation>Registrazione pianificata avviata</translation>
    </message>
    <message>
      <source>Recording until %1.</source>
      <translation>Registrazione fino alle %1.</translation>
    </message>
    <message>
      <source>Scheduled recording stopped</source>
      <translation>Registrazione pianificata fermata</translation>
    </message>
    <message>
      <source>The tracks are in %1</source>
      <translation>Le tracce sono in %1</translation>
    </message>
    <message>
      <source>Recording failed</source>
      <translation>Registrazione non riuscita</translation>
    </message>
    <message>
      <source>Sound device error</source>
      <translation>Errore del dispositivo audio</translation>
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
      <translation>Impossibile trovare %1</translation>
    </message>
    <message>
      <source>Cannot find %1: %2 is not there.</source>
      <translation>Impossibile trovare %1: %2 non esiste.</translation>
    </message>
    <message>
      <source>the folder</source>
      <translation>la cartella</translation>
    </message>
    <message>
      <source>No program to open %1</source>
      <translation>Nessun programma per aprire %1</translation>
    </message>
    <message>
      <source>No program is set up to open %1: %2</source>
      <translation>Nessun programma è configurato per aprire %1: %2</translation>
    </message>
    <message>
      <source>Cannot Open</source>
      <translation>Impossibile aprire</translation>
    </message>
    <message>
      <source>The desktop has no program set up to open %1. It is here:</source>
      <translation>Il desktop non ha alcun programma configurato per aprire %1. Si trova qui:</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>Percorso</translation>
    </message>
    <message>
      <source>&amp;Copy path</source>
      <translation>&amp;Copia percorso</translation>
    </message>
  </context>
  <context>
    <name>CPipe</name>
    <message>
      <source>No real sound output to play the sound on.</source>
      <translation>Nessuna uscita audio reale su cui riprodurre il suono.</translation>
    </message>
  </context>
  <context>
    <name>CRecordSession</name>
    <message>
      <source>Unable to write the track file %1: %2</source>
      <translation>Impossibile scrivere il file della traccia %1: %2</translation>
    </message>
    <message>
      <source>Unable to create the track file %1: %2</source>
      <translation>Impossibile creare il file della traccia %1: %2</translation>
    </message>
  </context>
  <context>
    <name>CRecordingActions</name>
    <message>
      <source>&amp;Open Last Recording</source>
      <translation>&amp;Apri ultima registrazione</translation>
    </message>
    <message>
      <source>Show Last Recording in &amp;Folder</source>
      <translation>Mostra ultima registrazione nella &amp;cartella</translation>
    </message>
    <message>
      <source>Recordings of This R&amp;un...</source>
      <translation>Registrazioni di questa ses&amp;sione...</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>la registrazione</translation>
    </message>
  </context>
  <context>
    <name>CRecordingsDlg</name>
    <message>
      <source>Recordings of This Run</source>
      <translation>Registrazioni di questa sessione</translation>
    </message>
    <message>
      <source>&amp;Tracks recorded since Calderwave started:</source>
      <translation>&amp;Tracce registrate dall'avvio di Calderwave:</translation>
    </message>
    <message>
      <source>Recordings</source>
      <translation>Registrazioni</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Nome</translation>
    </message>
    <message>
      <source>Length</source>
      <translation>Durata</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Titolo</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Apri</translation>
    </message>
    <message>
      <source>&amp;Show in Folder</source>
      <translation>Mostra nella &amp;cartella</translation>
    </message>
    <message>
      <source>Move to &amp;Trash</source>
      <translation>Sposta nel &amp;cestino</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>la registrazione</translation>
    </message>
    <message>
      <source>%1 could not be moved to the trash; it is still in its folder.</source>
      <translation>%1 non può essere spostato nel cestino; è ancora nella sua cartella.</translation>
    </message>
  </context>
  <context>
    <name>CRouting</name>
    <message>
      <source>Sound output %1 is gone; playing on %2 meanwhile</source>
      <translation>L'uscita audio %1 non c'è più; nel frattempo riproduzione su %2</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on %2 meanwhile</source>
      <translation>L'uscita audio %1 si è guastata; nel frattempo riproduzione su %2</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on it again</source>
      <translation>L'uscita audio %1 si è guastata; riproduzione di nuovo su di essa</translation>
    </message>
    <message>
      <source>Sound output %1 failed again; the sound is not monitored until an output device comes or goes</source>
      <translation>L'uscita audio %1 si è guastata di nuovo; il suono non è ascoltato finché un dispositivo di uscita non viene collegato o scollegato</translation>
    </message>
    <message>
      <source>Sound output back on %1</source>
      <translation>Uscita audio di nuovo su %1</translation>
    </message>
    <message>
      <source>Playing the sound on %1 again</source>
      <translation>Il suono è di nuovo riprodotto su %1</translation>
    </message>
    <message>
      <source>Monitoring of the virtual device failed; playing on %1 again</source>
      <translation>L'ascolto del dispositivo virtuale non è riuscito; riproduzione di nuovo su %1</translation>
    </message>
    <message>
      <source>The sound server restarted; sound routed again to %1</source>
      <translation>Il server audio è stato riavviato; il suono è di nuovo instradato verso %1</translation>
    </message>
    <message>
      <source>device</source>
      <translation>dispositivo</translation>
    </message>
    <message>
      <source>The virtual device has no input now; the sound is not monitored</source>
      <translation>Il dispositivo virtuale ora non ha ingresso; il suono non è ascoltato</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device is there again</source>
      <translation>Il server audio è stato riavviato; il dispositivo virtuale è di nuovo presente</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device has no input now</source>
      <translation>Il server audio è stato riavviato; il dispositivo virtuale ora non ha ingresso</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the chosen programs' streams are not moved and not recorded</source>
      <translation>Impossibile scrivere l'elenco dei flussi spostati (%1), quindi i flussi dei programmi scelti non vengono spostati né registrati</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the excluded programs' streams are not moved and are recorded</source>
      <translation>Impossibile scrivere l'elenco dei flussi spostati (%1), quindi i flussi dei programmi esclusi non vengono spostati e vengono registrati</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and cannot be made again; nothing can be recorded</source>
      <translation>Il dispositivo virtuale «%1» è stato rimosso e non può essere ricreato; non si può registrare nulla</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; it is there again</source>
      <translation>Il dispositivo virtuale «%1» è stato rimosso; è di nuovo presente</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and has no input now; nothing can be recorded</source>
      <translation>Il dispositivo virtuale «%1» è stato rimosso e ora non ha ingresso; non si può registrare nulla</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; made again, sound routed again to %2</source>
      <translation>Il dispositivo virtuale «%1» è stato rimosso; ricreato, il suono è di nuovo instradato verso %2</translation>
    </message>
    <message>
      <source>no other output</source>
      <translation>nessuna</translation>
    </message>
    <message>
      <source>Sound output "%1" cannot be used for the monitoring: its name on the sound server (%2) holds characters other than letters, digits and ._-:@+, which could not be passed on safely; the sound plays on %3 instead.</source>
      <translation>L'uscita audio «%1» non può essere usata per l'ascolto: il suo nome sul server audio (%2) contiene caratteri diversi da lettere, cifre e ._-:@+, che non si potevano passare in modo sicuro; uscita usata al suo posto: %3.</translation>
    </message>
  </context>
  <context>
    <name>CTrackFinisher</name>
    <message>
      <source>not renamed to %1: the track's name no longer names the recorded file</source>
      <translation>non rinominato in %1: il nome della traccia non indica più il file registrato</translation>
    </message>
    <message>
      <source>not renamed to %1: %2</source>
      <translation>non rinominato in %1: %2</translation>
    </message>
    <message>
      <source>not tagged: %1</source>
      <translation>senza tag: %1</translation>
    </message>
  </context>
  <context>
    <name>CTrayIcon</name>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Esci</translation>
    </message>
    <message>
      <source>&amp;Stop</source>
      <translation>&amp;Ferma</translation>
    </message>
    <message>
      <source>&amp;Record</source>
      <translation>&amp;Registra</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>&amp;Nascondi</translation>
    </message>
    <message>
      <source>&amp;Show</source>
      <translation>&amp;Mostra</translation>
    </message>
    <message>
      <source>Calderwave: recording</source>
      <translation>Calderwave: registrazione in corso</translation>
    </message>
    <message>
      <source>Calderwave: ready</source>
      <translation>Calderwave: pronto</translation>
    </message>
  </context>
  <context>
    <name>CUpdateCheck</name>
    <message>
      <source>You currently use version %1.%2 of this program. The newest version %3.%4 is available online. Do you want to see more information?</source>
      <translation>Stai usando la versione %1.%2 di questo programma. La versione più recente, %3.%4, è disponibile online. Vuoi vedere ulteriori informazioni?</translation>
    </message>
    <message>
      <source>You already have the latest version of Calderwave installed.</source>
      <translation>Hai già installato la versione più recente di Calderwave.</translation>
    </message>
    <message>
      <source>Unable to check for updates.</source>
      <translation>Impossibile verificare la presenza di aggiornamenti.</translation>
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
      <translation>solo una tra --record, --stop, --pause e --new-track alla volta</translation>
    </message>
    <message>
      <source>Try 'calderwave --help' for more information.</source>
      <translation>Usare «calderwave --help» per ulteriori informazioni.</translation>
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
      <translation>Uso: calderwave [OPZIONE]
Registra ciò che il computer riproduce in file MP3, FLAC o Ogg Opus (da scegliere nelle Opzioni),
uno per traccia, in una piccola finestra.

Con una di queste opzioni e la finestra già aperta, la finestra aperta la esegue e questo
comando termina subito (per scorciatoie del desktop e script); senza una finestra aperta, la
finestra si apre e la esegue:
  --record      avvia la registrazione (niente se una registrazione è in corso)
  --stop        ferma la registrazione (niente se nessuna è in corso)
  --pause       mette in pausa la registrazione, o riprende una in pausa
  --new-track   termina la traccia corrente e ne inizia una nuova (o avvia la registrazione)

  -h, --help    mostra questo aiuto ed esce
      --version mostra la versione ed esce

Sono accettate anche le opzioni standard di Qt (come -platform).
Nella finestra: Ctrl+R registra/ferma, Ctrl+P pausa, Ctrl+N nuova traccia, Ctrl+O opzioni, F1 aiuto.

Stato di uscita: 0 se la finestra è stata chiusa normalmente o la finestra aperta ha preso il
comando, 1 se nessun server audio risponde, 2 per opzioni che non si possono usare insieme,
3 se Calderwave è già in esecuzione ma non ha preso il comando (è in esecuzione il registratore
senza finestra, o la sua finestra non risponde).
</translation>
    </message>
  </context>
  <context>
    <name>EncoderStream</name>
    <message>
      <source>Error loading lame_enc.DLL
The MP3 encoder %1 could not be loaded (Debian package %2): %3</source>
      <translation>Errore nel caricamento di lame_enc.DLL
Impossibile caricare il codificatore MP3 %1 (pacchetto Debian %2): %3</translation>
    </message>
    <message>
      <source>Unable to get LAME interfaces</source>
      <translation>Impossibile ottenere le interfacce di LAME</translation>
    </message>
    <message>
      <source>The MP3 encoder failed (LAME error %1).</source>
      <translation>Il codificatore MP3 non è riuscito (errore LAME %1).</translation>
    </message>
  </context>
  <context>
    <name>FormatLabels</name>
    <message>
      <source>FLAC RECORDER</source>
      <translation>REGISTRATORE FLAC</translation>
    </message>
    <message>
      <source>FLAC, lossless, at the sample rate the sound arrives in</source>
      <translation>FLAC, senza perdita, alla frequenza di campionamento con cui arriva il suono</translation>
    </message>
    <message>
      <source>Lossless</source>
      <translation>Senza perdita</translation>
    </message>
    <message>
      <source>FLAC keeps every sample: its bit rate follows the sound</source>
      <translation>FLAC conserva ogni campione: il suo bitrate segue il suono</translation>
    </message>
    <message>
      <source>Auto</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>The sample rate the sound arrives in</source>
      <translation>La frequenza di campionamento con cui arriva il suono</translation>
    </message>
    <message>
      <source>OPUS RECORDER</source>
      <translation>REGISTRATORE OPUS</translation>
    </message>
    <message>
      <source>Opus %1 kbps, 48 kHz</source>
      <translation>Opus %1 kbit/s, 48 kHz</translation>
    </message>
    <message>
      <source>MP3 RECORDER</source>
      <translation>REGISTRATORE MP3</translation>
    </message>
    <message>
      <source>%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz</source>
      <translation>Scelti %1 kbit/s a %2 Hz; l'MP3 usa %3 kbit/s a %4 Hz</translation>
    </message>
  </context>
  <context>
    <name>OptionDlg</name>
    <message>
      <source>Option</source>
      <translation>Opzioni</translation>
    </message>
    <message>
      <source>Output Format:</source>
      <translation>Formato di uscita:</translation>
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
      <translation>Registrazione audio:</translation>
    </message>
    <message>
      <source>Bit Rate:</source>
      <translation>Bitrate:</translation>
    </message>
    <message>
      <source>Sample Rate:</source>
      <translation>Frequenza di campionamento:</translation>
    </message>
    <message>
      <source>Compression Level:</source>
      <translation>Livello di compressione:</translation>
    </message>
    <message>
      <source>Every level keeps the same audio; a higher one takes more time for a smaller file.</source>
      <translation>Ogni livello mantiene lo stesso audio; uno più alto richiede più tempo per un file più piccolo.</translation>
    </message>
    <message>
      <source>Control:</source>
      <translation>Controllo:</translation>
    </message>
    <message>
      <source>Automatically split when the silence is more than</source>
      <translation>Dividi automaticamente quando il silenzio supera</translation>
    </message>
    <message>
      <source>Silence length, milliseconds</source>
      <translation>Durata del silenzio, millisecondi</translation>
    </message>
    <message>
      <source>Do not save if the track is less than</source>
      <translation>Non salvare se la traccia dura meno di</translation>
    </message>
    <message>
      <source>Shortest track saved, seconds</source>
      <translation>Traccia più breve salvata, secondi</translation>
    </message>
    <message>
      <source>Check update automatically</source>
      <translation>Verifica automaticamente gli aggiornamenti</translation>
    </message>
    <message>
      <source>milliseconds.</source>
      <translation>millisecondi.</translation>
    </message>
    <message>
      <source>seconds.</source>
      <translation>secondi.</translation>
    </message>
    <message>
      <source>This feature enable music to be recorded one by one automatically.</source>
      <translation>Questa funzione permette di registrare la musica traccia per traccia automaticamente.</translation>
    </message>
    <message>
      <source>Check update automatically.</source>
      <translation>Verifica automaticamente gli aggiornamenti.</translation>
    </message>
    <message>
      <source>Now Playing:</source>
      <translation>In riproduzione:</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track</source>
      <translation>Scrivi titolo, artista, album e copertina in ogni traccia</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one</source>
      <translation>Inizia una nuova traccia quando il lettore passa alla successiva</translation>
    </message>
    <message>
      <source>%artist%, %title%, %album% and %track% are replaced by what the player reports; empty: tracks are named by the time they began.</source>
      <translation>%artist%, %title%, %album% e %track% sono sostituiti da ciò che indica il lettore; vuoto: le tracce prendono il nome dall'ora di inizio.</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track.</source>
      <translation>Scrivi titolo, artista, album e copertina in ogni traccia.</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one.</source>
      <translation>Inizia una nuova traccia quando il lettore passa alla successiva.</translation>
    </message>
    <message>
      <source>Name tracks:</source>
      <translation>Nome delle tracce:</translation>
    </message>
    <message>
      <source>Record From:</source>
      <translation>Registra da:</translation>
    </message>
    <message>
      <source>Everything that plays</source>
      <translation>Tutto ciò che viene riprodotto</translation>
    </message>
    <message>
      <source>Only the checked programs</source>
      <translation>Solo i programmi selezionati</translation>
    </message>
    <message>
      <source>Everything except the checked programs</source>
      <translation>Tutto tranne i programmi selezionati</translation>
    </message>
    <message>
      <source>The programs playing now and those chosen before; Space checks or unchecks the current one.</source>
      <translation>I programmi in riproduzione ora e quelli scelti in precedenza; Spazio seleziona o deseleziona quello corrente.</translation>
    </message>
    <message>
      <source>Record:</source>
      <translation>Registra:</translation>
    </message>
    <message>
      <source>Programs:</source>
      <translation>Programmi:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annulla</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (non in riproduzione)</translation>
    </message>
    <message>
      <source>%1 (fastest)</source>
      <translation>%1 (più veloce)</translation>
    </message>
    <message>
      <source>%1 (default)</source>
      <translation>%1 (predefinito)</translation>
    </message>
    <message>
      <source>%1 (smallest)</source>
      <translation>%1 (più piccolo)</translation>
    </message>
    <message>
      <source>MP3 has no %1 Hz: the file gets %2 Hz.</source>
      <translation>L'MP3 non prevede %1 Hz: il file avrà %2 Hz.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.</source>
      <translation>L'MP3 non prevede %1 kbit/s a %2 Hz: il file avrà %3 kbit/s.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.</source>
      <translation>L'MP3 non prevede %1 kbit/s a %2 Hz: il file avrà %3 kbit/s a %4 Hz.</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved</source>
      <translation>Avvisa il desktop quando una traccia è salvata</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved (a notification for each track).</source>
      <translation>Avvisa il desktop quando una traccia è salvata (una notifica per ogni traccia).</translation>
    </message>
    <message>
      <source>Nothing is checked: everything that plays is recorded.</source>
      <translation>Nulla è selezionato: viene registrato tutto ciò che suona.</translation>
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
        <numerusform>%1 e %n altro</numerusform>
        <numerusform>%1 e altri %n</numerusform>
      </translation>
    </message>
    <message>
      <source>everything except %1</source>
      <translation>tutto tranne %1</translation>
    </message>
  </context>
  <context>
    <name>QuitQuestion</name>
    <message>
      <source>A recording is running. Stop it and quit Calderwave?</source>
      <translation>È in corso una registrazione. Fermarla e uscire da Calderwave?</translation>
    </message>
    <message>
      <source>&amp;Stop and Quit</source>
      <translation>&amp;Ferma ed esci</translation>
    </message>
    <message>
      <source>&amp;Keep Recording</source>
      <translation>&amp;Continua a registrare</translation>
    </message>
  </context>
  <context>
    <name>RecordOptions</name>
    <message>
      <source>wants a whole number of %1 from %2 to %3, not '%4'</source>
      <translation>richiede un numero intero di %1 da %2 a %3, non «%4»</translation>
    </message>
    <message>
      <source>, </source>
      <translation>, </translation>
    </message>
    <message>
      <source>%1 or %2</source>
      <translation>%1 o %2</translation>
    </message>
    <message>
      <source>wants a program's name (see --list-apps), not an empty text</source>
      <translation>richiede il nome di un programma (vedere --list-apps), non un testo vuoto</translation>
    </message>
    <message>
      <source>wants a program's name of at most %1 bytes</source>
      <translation>richiede un nome di programma di al massimo %1 byte</translation>
    </message>
    <message>
      <source>takes at most %1 programs</source>
      <translation>accetta al massimo %1 programmi</translation>
    </message>
    <message>
      <source>stop after N seconds (1 to %1)</source>
      <translation>ferma dopo N secondi (da 1 a %1)</translation>
    </message>
    <message>
      <source>seconds</source>
      <translation>secondi</translation>
    </message>
    <message>
      <source>write the tracks into the folder DIR, made if missing</source>
      <translation>scrive le tracce nella cartella DIR, creata se manca</translation>
    </message>
    <message>
      <source>wants a folder, not an empty text</source>
      <translation>richiede una cartella, non un testo vuoto</translation>
    </message>
    <message>
      <source>wants a folder, not '%1' (%2)</source>
      <translation>richiede una cartella, non «%1» (%2)</translation>
    </message>
    <message>
      <source>the tracks' format: mp3, flac (lossless, 16-bit at the input's sample rate) or opus (Ogg Opus, 48000 Hz)</source>
      <translation>il formato delle tracce: mp3, flac (senza perdita, 16 bit alla frequenza di campionamento dell'ingresso) oppure opus (Ogg Opus, 48000 Hz)</translation>
    </message>
    <message>
      <source>wants mp3, flac or opus, not '%1'</source>
      <translation>richiede mp3, flac oppure opus, non «%1»</translation>
    </message>
    <message>
      <source>bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format one of the MP3 rates, used by the settings' format</source>
      <translation>bitrate del formato in kbit/s: MP3 %1 (a 22050 Hz l'MP3 ha al massimo 160, da 32000 Hz in su almeno 32); Opus da %2 a %3 (predefinito %4); FLAC non ne ha. Senza --format uno dei valori MP3, usato dal formato delle impostazioni</translation>
    </message>
    <message>
      <source>FLAC compression level, %1 (fastest) to %2 (smallest files), default %3; the audio is the same at every level</source>
      <translation>livello di compressione FLAC, da %1 (più veloce) a %2 (file più piccoli), predefinito %3; l'audio è lo stesso a ogni livello</translation>
    </message>
    <message>
      <source>wants a whole number from %1 to %2, not '%3'</source>
      <translation>richiede un numero intero da %1 a %2, non «%3»</translation>
    </message>
    <message>
      <source>MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the input's rate, Opus is always 48000</source>
      <translation>frequenza di campionamento MP3 in Hz: %1 (96000 diventa 48000); FLAC mantiene la frequenza dell'ingresso, Opus è sempre a 48000</translation>
    </message>
    <message>
      <source>wants one of %1 (Hz), not '%2'</source>
      <translation>richiede uno tra %1 (Hz), non «%2»</translation>
    </message>
    <message>
      <source>start a new track after MS milliseconds of digital silence (%1 to %2)</source>
      <translation>inizia una nuova traccia dopo MS millisecondi di silenzio digitale (da %1 a %2)</translation>
    </message>
    <message>
      <source>milliseconds</source>
      <translation>millisecondi</translation>
    </message>
    <message>
      <source>never start a new track on silence</source>
      <translation>non iniziare mai una nuova traccia sul silenzio</translation>
    </message>
    <message>
      <source>delete a finished track holding less than N seconds of audio (%1 to %2)</source>
      <translation>elimina una traccia terminata con meno di N secondi di audio (da %1 a %2)</translation>
    </message>
    <message>
      <source>keep every track, however short</source>
      <translation>conserva ogni traccia, per quanto breve</translation>
    </message>
    <message>
      <source>write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)</source>
      <translation>non scrivere tag nelle tracce (ID3 in MP3, commenti Vorbis in FLAC e Opus)</translation>
    </message>
    <message>
      <source>do not start a new track when the media player reports the next one</source>
      <translation>non iniziare una nuova traccia quando il lettore multimediale segnala la successiva</translation>
    </message>
    <message>
      <source>name the tracks from what the media player reports, e.g. '%artist% - %title%' (also %album% and %track%); a track whose details are not known, or an empty PATTERN, is named by time</source>
      <translation>nomina le tracce in base a ciò che indica il lettore multimediale, ad es. '%artist% - %title%' (anche %album% e %track%); una traccia senza dati noti, o un PATTERN vuoto, prende il nome dall'ora</translation>
    </message>
    <message>
      <source>record everything but the program NAME (repeat for more): its streams play on your own output and are not recorded</source>
      <translation>registra tutto tranne il programma NAME (ripetere per altri): i suoi flussi suonano sulla propria uscita e non vengono registrati</translation>
    </message>
    <message>
      <source>leave the default output and the monitoring pipe alone and record only what is sent to the virtual device (e.g. paplay --device=brindlecast_recorder)</source>
      <translation>lascia invariati l'uscita predefinita e il monitoraggio e registra solo ciò che viene inviato al dispositivo virtuale (ad es. paplay --device=brindlecast_recorder)</translation>
    </message>
    <message>
      <source>print nothing but errors</source>
      <translation>mostra solo gli errori</translation>
    </message>
    <message>
      <source>print the version and exit</source>
      <translation>mostra la versione ed esce</translation>
    </message>
    <message>
      <source>show this help and exit</source>
      <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
      <source>does not apply to FLAC (lossless)</source>
      <translation>non si applica a FLAC (senza perdita)</translation>
    </message>
    <message>
      <source>for Opus %1</source>
      <translation>per Opus %1</translation>
    </message>
    <message>
      <source>wants one of %1 (kbit/s), not '%2'</source>
      <translation>richiede uno tra %1 (kbit/s), non «%2»</translation>
    </message>
    <message>
      <source>unknown option '%1'</source>
      <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
      <source>unexpected argument '%1'</source>
      <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
      <source>%1 takes no value</source>
      <translation>%1 non accetta valori</translation>
    </message>
    <message>
      <source>%1 needs a value (%2)</source>
      <translation>%1 richiede un valore (%2)</translation>
    </message>
    <message>
      <source>%1 and %2 contradict each other</source>
      <translation>%1 e %2 si contraddicono</translation>
    </message>
    <message>
      <source>--rate applies to MP3 only (FLAC keeps the input's sample rate, Opus is always 48000 Hz)</source>
      <translation>--rate si applica solo a MP3 (FLAC mantiene la frequenza di campionamento dell'ingresso, Opus è sempre a 48000 Hz)</translation>
    </message>
    <message>
      <source>--flac-level applies to FLAC only</source>
      <translation>--flac-level si applica solo a FLAC</translation>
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
      <translation>Uso: calderwave-record [OPZIONE]...

Registra tutto ciò che il computer riproduce in file MP3, FLAC o Opus, uno per traccia, con il
nome dato dall'ora locale in cui è iniziata ogni traccia. Il suono gli arriva attraverso il
dispositivo virtuale «Brindlecast Recorder», creato sul server audio se manca e reso uscita
predefinita durante la registrazione; un canale di monitoraggio mantiene il suono udibile sul
proprio dispositivo di uscita, che torna a essere quello predefinito alla fine. Con --no-monitor
non succede nulla di tutto ciò: viene registrato solo ciò che i programmi inviano al dispositivo
virtuale.

Cartella di destinazione, formato, bitrate, frequenza di campionamento e regole delle tracce sono
quelli delle impostazioni di Calderwave (~/.config/Calderwave/Settings.conf). Le opzioni seguenti
li cambiano solo per questa esecuzione; un'esecuzione con una di esse non salva le impostazioni.
Anche cosa registrare (tutto, solo alcuni programmi o tutti tranne alcuni) lo decidono le
impostazioni, a meno che non sia indicato --app o --except.

La registrazione termina con Ctrl+C, SIGTERM o SIGHUP, oppure dopo --seconds; l'ultima traccia
viene completata. In un terminale una riga di stato mostra il tempo trascorso e il livello;
altrimenti l'output è una semplice riga per ogni evento di traccia. Gli errori vanno sullo
standard error.

Opzioni:
</translation>
    </message>
    <message>
      <source>
Exit status:
</source>
      <translation>
Stato di uscita:
</translation>
    </message>
    <message>
      <source>the recording ended normally (a signal, or the time given with --seconds)
</source>
      <translation>la registrazione è terminata normalmente (un segnale, o il tempo indicato con --seconds)
</translation>
    </message>
    <message>
      <source>the recording failed, or the virtual device has no input (no sound server answers)
</source>
      <translation>la registrazione non è riuscita, o il dispositivo virtuale non ha ingresso (nessun server audio risponde)
</translation>
    </message>
    <message>
      <source>the command line was not understood, a value is out of range, or the output folder
     cannot be written
</source>
      <translation>la riga di comando non è stata compresa, un valore è fuori intervallo, oppure non si può
     scrivere nella cartella di destinazione
</translation>
    </message>
    <message>
      <source>Calderwave (the window or another recorder) is already running in this user session;
     nothing was changed
</source>
      <translation>Calderwave (la finestra o un altro registratore) è già in esecuzione in questa sessione utente;
     non è stato modificato nulla
</translation>
    </message>
    <message>
      <source>Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level %1</source>
      <translation>Formato: FLAC, senza perdita, stereo a 16 bit alla frequenza di campionamento dell'ingresso, livello di compressione %1</translation>
    </message>
    <message>
      <source>Format: Opus, %1 kbit/s, 48000 Hz, stereo</source>
      <translation>Formato: Opus, %1 kbit/s, 48000 Hz, stereo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo</source>
      <translation>Formato: MP3, %1 kbit/s, frequenza di campionamento scelta dal codificatore, joint stereo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</source>
      <translation>Formato: MP3, %1 kbit/s, %2 Hz, joint stereo</translation>
    </message>
    <message>
      <source> (%1 Hz chosen: MP3 has no such rate)</source>
      <translation> (scelti %1 Hz: l'MP3 non prevede questa frequenza)</translation>
    </message>
    <message>
      <source> (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)</source>
      <translation> (scelti %1 kbit/s: l'MP3 non prevede questo bitrate a %2 Hz)</translation>
    </message>
    <message>
      <source>(no program chosen)</source>
      <translation>(nessun programma scelto)</translation>
    </message>
    <message>
      <source>Recording only: %1</source>
      <translation>Registrazione solo di: %1</translation>
    </message>
    <message>
      <source>Recording everything except: %1</source>
      <translation>Registrazione di tutto tranne: %1</translation>
    </message>
    <message>
      <source>record only the program NAME (repeat for more), as --list-apps names it (its binary, or its binary, '/' and its application name, which tells apart programs of one binary such as electron): its playing streams and every new one are moved to the virtual device and heard through the monitoring; the default output and all other programs are left alone. A program that is not running yet is waited for</source>
      <translation>registra solo il programma NAME (ripetere per altri), come lo chiama --list-apps (il suo eseguibile, oppure il suo eseguibile, '/' e il suo nome di applicazione, che distingue i programmi di uno stesso eseguibile come electron): i suoi flussi attivi e ogni nuovo flusso sono spostati sul dispositivo virtuale e ascoltati tramite il monitoraggio; l'uscita predefinita e tutti gli altri programmi restano invariati. Un programma non ancora avviato viene atteso</translation>
    </message>
    <message>
      <source>list the programs playing now, one per line: the NAME to give --app or --except (what a terminal would act on written as \xNN or \uNNNN, a backslash as \\, all of which --app takes back), a tab, and what the sound server calls the program; then exit</source>
      <translation>elenca i programmi in riproduzione ora, uno per riga: il NAME da dare a --app o --except (ciò che un terminale interpreterebbe è scritto come \xNN o \uNNNN, una barra rovesciata come \\, e --app riconverte tutto), una tabulazione e il nome che il server audio dà al programma; quindi esce</translation>
    </message>
  </context>
  <context>
    <name>RecordSourceMenu</name>
    <message>
      <source>Record &amp;everything</source>
      <translation>Registra &amp;tutto</translation>
    </message>
    <message>
      <source>Record &amp;only</source>
      <translation>Registra &amp;solo</translation>
    </message>
    <message>
      <source>Record everything e&amp;xcept</source>
      <translation>Registra tutto &amp;tranne</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (non in riproduzione)</translation>
    </message>
    <message>
      <source>No program plays now</source>
      <translation>Nessun programma in riproduzione</translation>
    </message>
  </context>
  <context>
    <name>ScheduleDlg</name>
    <message>
      <source>Task Scheduler</source>
      <translation>Pianificazione attività</translation>
    </message>
    <message>
      <source>Enable</source>
      <translation>Attiva</translation>
    </message>
    <message>
      <source>Moments</source>
      <translation>Momenti</translation>
    </message>
    <message>
      <source>Start Recording</source>
      <translation>Avvio registrazione</translation>
    </message>
    <message>
      <source>Stop Recording</source>
      <translation>Fine registrazione</translation>
    </message>
    <message>
      <source>Start Recording:</source>
      <translation>Avvio registrazione:</translation>
    </message>
    <message>
      <source>Stop Recording:</source>
      <translation>Fine registrazione:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annulla</translation>
    </message>
  </context>
  <context>
    <name>TrackEncoder</name>
    <message>
      <source>The FLAC encoder could not be created.</source>
      <translation>Impossibile creare il codificatore FLAC.</translation>
    </message>
    <message>
      <source>The FLAC encoder does not take %1 Hz.</source>
      <translation>Il codificatore FLAC non accetta %1 Hz.</translation>
    </message>
    <message>
      <source>The FLAC encoder failed (%1).</source>
      <translation>Il codificatore FLAC non è riuscito (%1).</translation>
    </message>
    <message>
      <source>The Opus encoder could not be created.</source>
      <translation>Impossibile creare il codificatore Opus.</translation>
    </message>
    <message>
      <source>The Opus encoder does not take %1 Hz (%2).</source>
      <translation>Il codificatore Opus non accetta %1 Hz (%2).</translation>
    </message>
    <message>
      <source>The Opus encoder refused its settings.</source>
      <translation>Il codificatore Opus ha rifiutato le sue impostazioni.</translation>
    </message>
    <message>
      <source>The Opus encoder failed (%1).</source>
      <translation>Il codificatore Opus non è riuscito (%1).</translation>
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
      <translation>Eliminata: più breve di %1 s</translation>
    </message>
    <message>
      <source>%1 (%2) was deleted as too short: Options, "Do not save if the track is less than %3 seconds".</source>
      <translation>%1 (%2) è stata eliminata perché troppo breve: Opzioni, «Non salvare se la traccia dura meno di %3 secondi».</translation>
    </message>
    <message>
      <source>Track lost!</source>
      <translation>Traccia persa!</translation>
    </message>
    <message>
      <source>Track lost: %1 was removed while it was recorded.</source>
      <translation>Traccia persa: %1 è stato rimosso durante la registrazione.</translation>
    </message>
    <message>
      <source>Saved %1: %2</source>
      <translation>Salvata %1: %2</translation>
    </message>
    <message>
      <source>Saved %1 (%2).</source>
      <translation>%1 salvata (%2).</translation>
    </message>
    <message>
      <source>Saved %1 (%2): %3.</source>
      <translation>%1 salvata (%2): %3.</translation>
    </message>
    <message>
      <source>Track saved</source>
      <translation>Traccia salvata</translation>
    </message>
    <message>
      <source>%1 (%2) in %3</source>
      <translation>%1 (%2) in %3</translation>
    </message>
    <message>
      <source>Track saved: %1</source>
      <translation>Traccia salvata: %1</translation>
    </message>
  </context>
  <context>
    <name>TrackTagger</name>
    <message>
      <source>the cover art is not a local file (%1)</source>
      <translation>la copertina non è un file locale (%1)</translation>
    </message>
    <message>
      <source>the cover art %1 is missing, not a file or larger than 16 MiB</source>
      <translation>la copertina %1 manca, non è un file o supera 16 MiB</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read: %2</source>
      <translation>impossibile leggere la copertina %1: %2</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read</source>
      <translation>impossibile leggere la copertina %1</translation>
    </message>
    <message>
      <source>the cover art %1 is not a JPEG or PNG image</source>
      <translation>la copertina %1 non è un'immagine JPEG o PNG</translation>
    </message>
    <message>
      <source>the track could not be opened for tagging</source>
      <translation>impossibile aprire la traccia per scrivere i tag</translation>
    </message>
    <message>
      <source>the track holds no MP3, FLAC or Opus audio to tag</source>
      <translation>la traccia non contiene audio MP3, FLAC o Opus a cui aggiungere tag</translation>
    </message>
    <message>
      <source>no room for the tagged copy beside the track: %1; the track is kept untagged</source>
      <translation>non c'è spazio per la copia con i tag accanto alla traccia: %1; la traccia resta senza tag</translation>
    </message>
    <message>
      <source>the tags could not be written into the copy; the track is kept untagged</source>
      <translation>impossibile scrivere i tag nella copia; la traccia resta senza tag</translation>
    </message>
    <message>
      <source>the tagged copy could not be written (%1); the track is kept untagged</source>
      <translation>impossibile scrivere la copia con i tag (%1); la traccia resta senza tag</translation>
    </message>
    <message>
      <source>the track's name no longer names the recorded file</source>
      <translation>il nome della traccia non indica più il file registrato</translation>
    </message>
    <message>
      <source>the tagged copy could not replace the track: %1</source>
      <translation>la copia con i tag non ha potuto sostituire la traccia: %1</translation>
    </message>
    <message>
      <source>the cover art %1 is larger than 16 MiB</source>
      <translation>la copertina %1 supera 16 MiB</translation>
    </message>
    <message>
      <source>the tagged copy did not read back whole; the track is kept untagged</source>
      <translation>la copia con i tag non è stata riletta per intero; la traccia resta senza tag</translation>
    </message>
  </context>
  <context>
    <name>calderwave-record</name>
    <message>
      <source>not a folder</source>
      <translation>non è una cartella</translation>
    </message>
    <message>
      <source>Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is; only what is sent to "Brindlecast Recorder" is recorded</source>
      <translation>Né XDG_DATA_HOME né HOME sono impostate: non c'è una cartella dati in cui conservare il nome dell'uscita audio, quindi l'uscita predefinita resta invariata; viene registrato solo ciò che è inviato a «Brindlecast Recorder»</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session; not starting a second one</source>
      <translation>Calderwave è già in esecuzione in questa sessione; non ne viene avviata una seconda</translation>
    </message>
    <message>
      <source>The virtual device "Brindlecast Recorder" has no input to record from; is a sound server running?</source>
      <translation>Il dispositivo virtuale «Brindlecast Recorder» non ha un ingresso da registrare; c'è un server audio in esecuzione?</translation>
    </message>
    <message>
      <source> (with --no-monitor, only what is sent to the virtual device is recorded)</source>
      <translation> (con --no-monitor viene registrato solo ciò che è inviato al dispositivo virtuale)</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>Registrazione non riuscita.</translation>
    </message>
    <message>
      <source>no sound server answers</source>
      <translation>nessun server audio risponde</translation>
    </message>
    <message>
      <source>No private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>Nessuna cartella di esecuzione privata disponibile (%1); impostare XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>cannot wait for stop signals: %1</source>
      <translation>impossibile attendere i segnali di arresto: %1</translation>
    </message>
    <message>
      <source>Now playing: %1</source>
      <translation>In riproduzione: %1</translation>
    </message>
    <message>
      <source>Try '%1 --help' for more information.</source>
      <translation>Usare «%1 --help» per ulteriori informazioni.</translation>
    </message>
    <message>
      <source>cannot write into the output folder '%1': %2</source>
      <translation>impossibile scrivere nella cartella di destinazione «%1»: %2</translation>
    </message>
    <message>
      <source>%1 program(s) not listed: a name longer than %2 bytes cannot be chosen</source>
      <translation>%1 programma/i non elencato/i: un nome più lungo di %2 byte non può essere scelto</translation>
    </message>
    <message>
      <source>nothing plays now</source>
      <translation>non suona nulla ora</translation>
    </message>
  </context>
</TS>
