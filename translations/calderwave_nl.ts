<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>About Calderwave</source>
      <translation>Over Calderwave</translation>
    </message>
    <message>
      <source>Calderwave icon</source>
      <translation>Calderwave-pictogram</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Calderwave, Version %1</source>
      <translation>Calderwave, versie %1</translation>
    </message>
    <message>
      <source>Records what the computer plays as MP3, FLAC or Opus files.</source>
      <translation>Neemt op wat de computer afspeelt als MP3-, FLAC- of Opus-bestanden.</translation>
    </message>
    <message>
      <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.
Built with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib and libcurl.</source>
      <translation>Vrije software onder de GNU General Public License, versie 3 of later; zonder enige garantie.
Gemaakt met LAME (MP3), libFLAC (FLAC), libopus en libopusenc (Opus), Qt, TagLib, GLib en libcurl.</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveApp</name>
    <message>
      <source>Calderwave cannot record: no sound server answers, so its virtual device "Brindlecast Recorder" has nothing to record from.

Start the desktop's sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with "systemctl --user start pipewire-pulse" or "pulseaudio --start", then start Calderwave again.</source>
      <translation>Calderwave kan niet opnemen: er antwoordt geen geluidsserver, dus het virtuele apparaat ‘Brindlecast Recorder’ heeft niets om op te nemen.

Start de geluidsserver van het bureaublad (PipeWire met pipewire-pulse, of PulseAudio), bijvoorbeeld met ‘systemctl --user start pipewire-pulse’ of ‘pulseaudio --start’, en start Calderwave daarna opnieuw.</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session</source>
      <translation>Calderwave draait al in deze sessie</translation>
    </message>
    <message>
      <source>neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is</source>
      <translation>XDG_DATA_HOME en HOME zijn allebei niet ingesteld: er is geen gegevensmap om de naam van uw geluidsuitvoer in te bewaren, dus de standaarduitvoer blijft zoals die is</translation>
    </message>
    <message>
      <source>no private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>geen privé-runtimemap beschikbaar (%1); stel XDG_RUNTIME_DIR in</translation>
    </message>
    <message>
      <source>Calderwave found no private folder to run in (%1). Set XDG_RUNTIME_DIR to a folder only you can use.</source>
      <translation>Calderwave heeft geen privé-runtimemap gevonden (%1). Stel XDG_RUNTIME_DIR in op een map die alleen u kunt gebruiken.</translation>
    </message>
    <message>
      <source>Calderwave is already recording in this session (calderwave-record).</source>
      <translation>Calderwave neemt in deze sessie al op (calderwave-record).</translation>
    </message>
    <message>
      <source>no sound server answers: the virtual device "Brindlecast Recorder" has nothing to record from</source>
      <translation>er antwoordt geen geluidsserver: het virtuele apparaat ‘Brindlecast Recorder’ heeft niets om op te nemen</translation>
    </message>
    <message>
      <source>the running Calderwave did not take the command "%1"</source>
      <translation>de draaiende Calderwave heeft de opdracht ‘%1’ niet aangenomen</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveDlg</name>
    <message>
      <source>Status</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>Tijd</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Bit rate, kbit/s</source>
      <translation>Bitsnelheid, kbit/s</translation>
    </message>
    <message>
      <source>Mode</source>
      <translation>Modus</translation>
    </message>
    <message>
      <source>Sample rate, Hz</source>
      <translation>Samplefrequentie, Hz</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>Opnemen</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pauzeren</translation>
    </message>
    <message>
      <source>New track</source>
      <translation>Nieuw nummer</translation>
    </message>
    <message>
      <source>Speaker</source>
      <translation>Luidspreker</translation>
    </message>
    <message>
      <source>Change output folder</source>
      <translation>Uitvoermap wijzigen</translation>
    </message>
    <message>
      <source>Open output folder</source>
      <translation>Uitvoermap openen</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Opties</translation>
    </message>
    <message>
      <source>Schedule</source>
      <translation>Planning</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Hulp</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Sluiten</translation>
    </message>
    <message>
      <source>Minimise</source>
      <translation>Minimaliseren</translation>
    </message>
    <message>
      <source>Close window</source>
      <translation>Venster sluiten</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>Opname mislukt.</translation>
    </message>
    <message>
      <source>Ready!</source>
      <translation>Gereed!</translation>
    </message>
    <message>
      <source>Stereo</source>
      <translation>Stereo</translation>
    </message>
    <message>
      <source>Now playing</source>
      <translation>Speelt nu</translation>
    </message>
    <message>
      <source>Notice: none</source>
      <translation>Melding: geen</translation>
    </message>
    <message>
      <source>Schedule: none</source>
      <translation>Planning: geen</translation>
    </message>
    <message>
      <source>Spectrum meter</source>
      <translation>Spectrummeter</translation>
    </message>
    <message>
      <source>The level of the recorded sound in 18 frequency bands</source>
      <translation>Het niveau van het opgenomen geluid in 18 frequentiebanden</translation>
    </message>
    <message>
      <source>Output folder</source>
      <translation>Uitvoermap</translation>
    </message>
    <message>
      <source>Output folder: Enter uses a typed folder</source>
      <translation>Uitvoermap: Enter gebruikt een getypte map</translation>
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
      <translation>Planning beëindigd door Stop</translation>
    </message>
    <message>
      <source>The schedule ended: the recording was stopped by hand.</source>
      <translation>De planning is beëindigd: de opname is met de hand gestopt.</translation>
    </message>
    <message>
      <source>Recording into:
%1</source>
      <translation>Opname naar:
%1</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>Gereed</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>Gepauzeerd</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Opname</translation>
    </message>
    <message>
      <source>all but %1</source>
      <translation>alles behalve %1</translation>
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
      <translation>Status: %1: %2</translation>
    </message>
    <message>
      <source>What is recorded:
%1</source>
      <translation>Wat wordt opgenomen:
%1</translation>
    </message>
    <message>
      <source>%1 gone; on %2</source>
      <translation>%1 weg; op %2</translation>
    </message>
    <message>
      <source>%1 failed; on %2</source>
      <translation>%1 mislukt; op %2</translation>
    </message>
    <message>
      <source>%1 failed; playing again</source>
      <translation>%1 mislukt; speelt weer</translation>
    </message>
    <message>
      <source>%1 failed; not monitored</source>
      <translation>%1 mislukt; niet meegeluisterd</translation>
    </message>
    <message>
      <source>%1: back</source>
      <translation>%1: terug</translation>
    </message>
    <message>
      <source>%1: playing again</source>
      <translation>%1: speelt weer</translation>
    </message>
    <message>
      <source>%1: monitoring again</source>
      <translation>%1: meeluisteren hersteld</translation>
    </message>
    <message>
      <source>%1: server restarted</source>
      <translation>%1: server herstart</translation>
    </message>
    <message>
      <source>Notice: %1</source>
      <translation>Melding: %1</translation>
    </message>
    <message>
      <source>This build has no update server configured.</source>
      <translation>Deze versie heeft geen updateserver ingesteld.</translation>
    </message>
    <message>
      <source>Saving to %1</source>
      <translation>Opslaan in %1</translation>
    </message>
    <message>
      <source>Cannot write into %1: the tracks go to %2.</source>
      <translation>Kan niet schrijven in %1: de nummers gaan naar %2.</translation>
    </message>
    <message>
      <source>Scheduled %1–%2</source>
      <translation>Gepland %1–%2</translation>
    </message>
    <message>
      <source>Scheduled from %1 to %2</source>
      <translation>Gepland van %1 tot %2</translation>
    </message>
    <message>
      <source>Schedule: %1</source>
      <translation>Planning: %1</translation>
    </message>
    <message>
      <source>&amp;About Calderwave...</source>
      <translation>&amp;Over Calderwave…</translation>
    </message>
    <message>
      <source>Calderwave menu</source>
      <translation>Calderwave-menu</translation>
    </message>
    <message>
      <source>Lost %1 s</source>
      <translation>%1 s verloren</translation>
    </message>
    <message>
      <source>%1 s of audio were lost: the recording fell behind.</source>
      <translation>%1 s audio verloren: de opname liep achter.</translation>
    </message>
    <message>
      <source>Now playing: what a media player reports it plays shows here (none yet)</source>
      <translation>Speelt nu: wat een mediaspeler meldt af te spelen, verschijnt hier (nog niets)</translation>
    </message>
    <message>
      <source>Now playing:
%1</source>
      <translation>Speelt nu:
%1</translation>
    </message>
    <message>
      <source>the output folder</source>
      <translation>de uitvoermap</translation>
    </message>
    <message>
      <source>the help page</source>
      <translation>de hulppagina</translation>
    </message>
  </context>
  <context>
    <name>CConsoleObserver</name>
    <message>
      <source>Track closed: %1 (%2 s, kept)%3</source>
      <translation>Nummer gesloten: %1 (%2 s, bewaard)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, deleted as too short)%3</source>
      <translation>Nummer gesloten: %1 (%2 s, verwijderd omdat het te kort is)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3</source>
      <translation>Nummer gesloten: %1 (%2 s, verloren: het bestand is tijdens de opname verwijderd)%3</translation>
    </message>
    <message>
      <source>silence</source>
      <translation>stilte</translation>
    </message>
    <message>
      <source>Output folder: %1</source>
      <translation>Uitvoermap: %1</translation>
    </message>
    <message>
      <source>Track opened: %1</source>
      <translation>Nummer geopend: %1</translation>
    </message>
    <message>
      <source>Track note: %1: %2</source>
      <translation>Opmerking bij nummer: %1: %2</translation>
    </message>
    <message>
      <source>Audio lost: %1 s (the recording fell behind)</source>
      <translation>Audio verloren: %1 s (de opname liep achter)</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>Opname gestopt: %1</translation>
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
      <translation>Geplande opname gestart</translation>
    </message>
    <message>
      <source>Recording until %1.</source>
      <translation>Opname tot %1.</translation>
    </message>
    <message>
      <source>Scheduled recording stopped</source>
      <translation>Geplande opname gestopt</translation>
    </message>
    <message>
      <source>The tracks are in %1</source>
      <translation>De nummers staan in %1</translation>
    </message>
    <message>
      <source>Recording failed</source>
      <translation>Opname mislukt</translation>
    </message>
    <message>
      <source>Sound device error</source>
      <translation>Fout van geluidsapparaat</translation>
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
      <translation>Kan %1 niet vinden</translation>
    </message>
    <message>
      <source>Cannot find %1: %2 is not there.</source>
      <translation>Kan %1 niet vinden: %2 bestaat niet.</translation>
    </message>
    <message>
      <source>the folder</source>
      <translation>de map</translation>
    </message>
    <message>
      <source>No program to open %1</source>
      <translation>Geen programma om %1 te openen</translation>
    </message>
    <message>
      <source>No program is set up to open %1: %2</source>
      <translation>Er is geen programma ingesteld om %1 te openen: %2</translation>
    </message>
    <message>
      <source>Cannot Open</source>
      <translation>Kan niet openen</translation>
    </message>
    <message>
      <source>The desktop has no program set up to open %1. It is here:</source>
      <translation>Het bureaublad heeft geen programma ingesteld om %1 te openen. Het staat hier:</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>Pad</translation>
    </message>
    <message>
      <source>&amp;Copy path</source>
      <translation>Pad &amp;kopiëren</translation>
    </message>
  </context>
  <context>
    <name>CPipe</name>
    <message>
      <source>No real sound output to play the sound on.</source>
      <translation>Geen echte geluidsuitvoer om het geluid op af te spelen.</translation>
    </message>
  </context>
  <context>
    <name>CRecordSession</name>
    <message>
      <source>Unable to write the track file %1: %2</source>
      <translation>Kan het nummerbestand %1 niet schrijven: %2</translation>
    </message>
    <message>
      <source>Unable to create the track file %1: %2</source>
      <translation>Kan het nummerbestand %1 niet aanmaken: %2</translation>
    </message>
  </context>
  <context>
    <name>CRecordingActions</name>
    <message>
      <source>&amp;Open Last Recording</source>
      <translation>Laatste opname &amp;openen</translation>
    </message>
    <message>
      <source>Show Last Recording in &amp;Folder</source>
      <translation>Laatste opname in &amp;map tonen</translation>
    </message>
    <message>
      <source>Recordings of This R&amp;un...</source>
      <translation>Opnamen van deze &amp;sessie…</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>de opname</translation>
    </message>
  </context>
  <context>
    <name>CRecordingsDlg</name>
    <message>
      <source>Recordings of This Run</source>
      <translation>Opnamen van deze sessie</translation>
    </message>
    <message>
      <source>&amp;Tracks recorded since Calderwave started:</source>
      <translation>&amp;Nummers opgenomen sinds Calderwave is gestart:</translation>
    </message>
    <message>
      <source>Recordings</source>
      <translation>Opnamen</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Naam</translation>
    </message>
    <message>
      <source>Length</source>
      <translation>Lengte</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Titel</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Openen</translation>
    </message>
    <message>
      <source>&amp;Show in Folder</source>
      <translation>In &amp;map tonen</translation>
    </message>
    <message>
      <source>Move to &amp;Trash</source>
      <translation>Naar &amp;prullenbak verplaatsen</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>de opname</translation>
    </message>
    <message>
      <source>%1 could not be moved to the trash; it is still in its folder.</source>
      <translation>%1 kon niet naar de prullenbak worden verplaatst; het staat nog in zijn map.</translation>
    </message>
  </context>
  <context>
    <name>CRouting</name>
    <message>
      <source>Sound output %1 is gone; playing on %2 meanwhile</source>
      <translation>Geluidsuitvoer %1 is weg; speelt voorlopig af op %2</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on %2 meanwhile</source>
      <translation>Geluidsuitvoer %1 is mislukt; speelt voorlopig af op %2</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on it again</source>
      <translation>Geluidsuitvoer %1 is mislukt; speelt er opnieuw op af</translation>
    </message>
    <message>
      <source>Sound output %1 failed again; the sound is not monitored until an output device comes or goes</source>
      <translation>Geluidsuitvoer %1 is opnieuw mislukt; het geluid wordt niet meegeluisterd tot er een uitvoerapparaat bijkomt of verdwijnt</translation>
    </message>
    <message>
      <source>Sound output back on %1</source>
      <translation>Geluidsuitvoer weer op %1</translation>
    </message>
    <message>
      <source>Playing the sound on %1 again</source>
      <translation>Het geluid speelt weer af op %1</translation>
    </message>
    <message>
      <source>Monitoring of the virtual device failed; playing on %1 again</source>
      <translation>Meeluisteren met het virtuele apparaat is mislukt; speelt weer af op %1</translation>
    </message>
    <message>
      <source>The sound server restarted; sound routed again to %1</source>
      <translation>De geluidsserver is herstart; het geluid gaat weer naar %1</translation>
    </message>
    <message>
      <source>device</source>
      <translation>apparaat</translation>
    </message>
    <message>
      <source>The virtual device has no input now; the sound is not monitored</source>
      <translation>Het virtuele apparaat heeft nu geen invoer; het geluid wordt niet meegeluisterd</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device is there again</source>
      <translation>De geluidsserver is herstart; het virtuele apparaat is er weer</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device has no input now</source>
      <translation>De geluidsserver is herstart; het virtuele apparaat heeft nu geen invoer</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the chosen programs' streams are not moved and not recorded</source>
      <translation>Kan de lijst van verplaatste streams niet schrijven (%1), dus de streams van de gekozen programma's worden niet verplaatst en niet opgenomen</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the excluded programs' streams are not moved and are recorded</source>
      <translation>Kan de lijst van verplaatste streams niet schrijven (%1), dus de streams van de uitgesloten programma's worden niet verplaatst en wel opgenomen</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and cannot be made again; nothing can be recorded</source>
      <translation>Het virtuele apparaat ‘%1’ is verwijderd en kan niet opnieuw worden aangemaakt; er kan niets worden opgenomen</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; it is there again</source>
      <translation>Het virtuele apparaat ‘%1’ is verwijderd; het is er weer</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and has no input now; nothing can be recorded</source>
      <translation>Het virtuele apparaat ‘%1’ is verwijderd en heeft nu geen invoer; er kan niets worden opgenomen</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; made again, sound routed again to %2</source>
      <translation>Het virtuele apparaat ‘%1’ is verwijderd; opnieuw aangemaakt, het geluid gaat weer naar %2</translation>
    </message>
    <message>
      <source>no other output</source>
      <translation>geen</translation>
    </message>
    <message>
      <source>Sound output "%1" cannot be used for the monitoring: its name on the sound server (%2) holds characters other than letters, digits and ._-:@+, which could not be passed on safely; the sound plays on %3 instead.</source>
      <translation>Geluidsuitvoer ‘%1’ kan niet worden gebruikt voor het meeluisteren: de naam op de geluidsserver (%2) bevat andere tekens dan letters, cijfers en ._-:@+, die niet veilig konden worden doorgegeven; in plaats daarvan gebruikte uitvoer: %3.</translation>
    </message>
  </context>
  <context>
    <name>CTrackFinisher</name>
    <message>
      <source>not renamed to %1: the track's name no longer names the recorded file</source>
      <translation>niet hernoemd naar %1: de naam van het nummer wijst niet meer naar het opgenomen bestand</translation>
    </message>
    <message>
      <source>not renamed to %1: %2</source>
      <translation>niet hernoemd naar %1: %2</translation>
    </message>
    <message>
      <source>not tagged: %1</source>
      <translation>zonder tags: %1</translation>
    </message>
  </context>
  <context>
    <name>CTrayIcon</name>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Afsluiten</translation>
    </message>
    <message>
      <source>&amp;Stop</source>
      <translation>&amp;Stoppen</translation>
    </message>
    <message>
      <source>&amp;Record</source>
      <translation>&amp;Opnemen</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>&amp;Verbergen</translation>
    </message>
    <message>
      <source>&amp;Show</source>
      <translation>&amp;Tonen</translation>
    </message>
    <message>
      <source>Calderwave: recording</source>
      <translation>Calderwave: opname loopt</translation>
    </message>
    <message>
      <source>Calderwave: ready</source>
      <translation>Calderwave: gereed</translation>
    </message>
  </context>
  <context>
    <name>CUpdateCheck</name>
    <message>
      <source>You currently use version %1.%2 of this program. The newest version %3.%4 is available online. Do you want to see more information?</source>
      <translation>U gebruikt momenteel versie %1.%2 van dit programma. De nieuwste versie %3.%4 is online beschikbaar. Wilt u meer informatie zien?</translation>
    </message>
    <message>
      <source>You already have the latest version of Calderwave installed.</source>
      <translation>U hebt de nieuwste versie van Calderwave al geïnstalleerd.</translation>
    </message>
    <message>
      <source>Unable to check for updates.</source>
      <translation>Kan niet controleren op updates.</translation>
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
      <translation>slechts één van --record, --stop, --pause en --new-track tegelijk</translation>
    </message>
    <message>
      <source>Try 'calderwave --help' for more information.</source>
      <translation>Probeer ‘calderwave --help’ voor meer informatie.</translation>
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
      <translation>Gebruik: calderwave [OPTIE]
Neemt in een klein venster op wat de computer afspeelt als MP3-, FLAC- of Ogg Opus-bestanden
(te kiezen in Opties), één per nummer.

Met een van deze opties en een al geopend venster voert het open venster die uit en eindigt
deze opdracht meteen (voor sneltoetsen van het bureaublad en scripts); zonder open venster
opent het venster en voert het die uit:
  --record      opname starten (niets als er al een opname loopt)
  --stop        opname stoppen (niets als er geen loopt)
  --pause       opname pauzeren, of een gepauzeerde hervatten
  --new-track   huidig nummer beëindigen en een nieuw beginnen (of opname starten)

  -h, --help    deze hulp tonen en afsluiten
      --version de versie tonen en afsluiten

De standaardopties van Qt (zoals -platform) worden ook geaccepteerd.
In het venster: Ctrl+R opnemen/stoppen, Ctrl+P pauzeren, Ctrl+N nieuw nummer, Ctrl+O opties, F1 hulp.

Afsluitstatus: 0 als het venster normaal is gesloten of het open venster de opdracht heeft
overgenomen, 1 als er geen geluidsserver antwoordt, 2 voor opties die niet samen kunnen,
3 als Calderwave al draait maar de opdracht niet heeft aangenomen (de recorder zonder venster
draait, of zijn venster antwoordt niet).
</translation>
    </message>
  </context>
  <context>
    <name>EncoderStream</name>
    <message>
      <source>Error loading lame_enc.DLL
The MP3 encoder %1 could not be loaded (Debian package %2): %3</source>
      <translation>Fout bij laden van lame_enc.DLL
De MP3-encoder %1 kon niet worden geladen (Debian-pakket %2): %3</translation>
    </message>
    <message>
      <source>Unable to get LAME interfaces</source>
      <translation>Kan de LAME-interfaces niet verkrijgen</translation>
    </message>
    <message>
      <source>The MP3 encoder failed (LAME error %1).</source>
      <translation>De MP3-encoder is mislukt (LAME-fout %1).</translation>
    </message>
  </context>
  <context>
    <name>FormatLabels</name>
    <message>
      <source>FLAC RECORDER</source>
      <translation>FLAC-RECORDER</translation>
    </message>
    <message>
      <source>FLAC, lossless, at the sample rate the sound arrives in</source>
      <translation>FLAC, verliesvrij, op de samplefrequentie waarmee het geluid binnenkomt</translation>
    </message>
    <message>
      <source>Lossless</source>
      <translation>Verliesvrij</translation>
    </message>
    <message>
      <source>FLAC keeps every sample: its bit rate follows the sound</source>
      <translation>FLAC bewaart elk sample: de bitsnelheid volgt het geluid</translation>
    </message>
    <message>
      <source>Auto</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>The sample rate the sound arrives in</source>
      <translation>De samplefrequentie waarmee het geluid binnenkomt</translation>
    </message>
    <message>
      <source>OPUS RECORDER</source>
      <translation>OPUS-RECORDER</translation>
    </message>
    <message>
      <source>Opus %1 kbps, 48 kHz</source>
      <translation>Opus %1 kbit/s, 48 kHz</translation>
    </message>
    <message>
      <source>MP3 RECORDER</source>
      <translation>MP3-RECORDER</translation>
    </message>
    <message>
      <source>%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz</source>
      <translation>%1 kbit/s bij %2 Hz gekozen; MP3 gebruikt %3 kbit/s bij %4 Hz</translation>
    </message>
  </context>
  <context>
    <name>OptionDlg</name>
    <message>
      <source>Option</source>
      <translation>Opties</translation>
    </message>
    <message>
      <source>Output Format:</source>
      <translation>Uitvoerformaat:</translation>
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
      <translation>Audio-opname:</translation>
    </message>
    <message>
      <source>Bit Rate:</source>
      <translation>Bitsnelheid:</translation>
    </message>
    <message>
      <source>Sample Rate:</source>
      <translation>Samplefrequentie:</translation>
    </message>
    <message>
      <source>Compression Level:</source>
      <translation>Compressieniveau:</translation>
    </message>
    <message>
      <source>Every level keeps the same audio; a higher one takes more time for a smaller file.</source>
      <translation>Elk niveau behoudt dezelfde audio; een hoger niveau kost meer tijd voor een kleiner bestand.</translation>
    </message>
    <message>
      <source>Control:</source>
      <translation>Bediening:</translation>
    </message>
    <message>
      <source>Automatically split when the silence is more than</source>
      <translation>Automatisch splitsen als de stilte langer duurt dan</translation>
    </message>
    <message>
      <source>Silence length, milliseconds</source>
      <translation>Lengte van de stilte, milliseconden</translation>
    </message>
    <message>
      <source>Do not save if the track is less than</source>
      <translation>Niet opslaan als het nummer korter is dan</translation>
    </message>
    <message>
      <source>Shortest track saved, seconds</source>
      <translation>Kortste opgeslagen nummer, seconden</translation>
    </message>
    <message>
      <source>Check update automatically</source>
      <translation>Automatisch op updates controleren</translation>
    </message>
    <message>
      <source>milliseconds.</source>
      <translation>milliseconden.</translation>
    </message>
    <message>
      <source>seconds.</source>
      <translation>seconden.</translation>
    </message>
    <message>
      <source>This feature enable music to be recorded one by one automatically.</source>
      <translation>Hiermee wordt muziek automatisch nummer voor nummer opgenomen.</translation>
    </message>
    <message>
      <source>Check update automatically.</source>
      <translation>Automatisch op updates controleren.</translation>
    </message>
    <message>
      <source>Now Playing:</source>
      <translation>Speelt nu:</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track</source>
      <translation>Titel, artiest, album en hoes in elk nummer schrijven</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one</source>
      <translation>Een nieuw nummer beginnen als de speler het volgende speelt</translation>
    </message>
    <message>
      <source>%artist%, %title%, %album% and %track% are replaced by what the player reports; empty: tracks are named by the time they began.</source>
      <translation>%artist%, %title%, %album% en %track% worden vervangen door wat de speler meldt; leeg: nummers worden genoemd naar het tijdstip waarop ze begonnen.</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track.</source>
      <translation>Titel, artiest, album en hoes in elk nummer schrijven.</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one.</source>
      <translation>Een nieuw nummer beginnen als de speler het volgende speelt.</translation>
    </message>
    <message>
      <source>Name tracks:</source>
      <translation>Nummers benoemen:</translation>
    </message>
    <message>
      <source>Record From:</source>
      <translation>Opnemen van:</translation>
    </message>
    <message>
      <source>Everything that plays</source>
      <translation>Alles wat afspeelt</translation>
    </message>
    <message>
      <source>Only the checked programs</source>
      <translation>Alleen de aangevinkte programma's</translation>
    </message>
    <message>
      <source>Everything except the checked programs</source>
      <translation>Alles behalve de aangevinkte programma's</translation>
    </message>
    <message>
      <source>The programs playing now and those chosen before; Space checks or unchecks the current one.</source>
      <translation>De programma's die nu spelen en die eerder zijn gekozen; Spatie vinkt het huidige aan of uit.</translation>
    </message>
    <message>
      <source>Record:</source>
      <translation>Opnemen:</translation>
    </message>
    <message>
      <source>Programs:</source>
      <translation>Programma's:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuleren</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (speelt niet)</translation>
    </message>
    <message>
      <source>%1 (fastest)</source>
      <translation>%1 (snelst)</translation>
    </message>
    <message>
      <source>%1 (default)</source>
      <translation>%1 (standaard)</translation>
    </message>
    <message>
      <source>%1 (smallest)</source>
      <translation>%1 (kleinst)</translation>
    </message>
    <message>
      <source>MP3 has no %1 Hz: the file gets %2 Hz.</source>
      <translation>MP3 kent geen %1 Hz: het bestand krijgt %2 Hz.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.</source>
      <translation>MP3 kent geen %1 kbit/s bij %2 Hz: het bestand krijgt %3 kbit/s.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.</source>
      <translation>MP3 kent geen %1 kbit/s bij %2 Hz: het bestand krijgt %3 kbit/s bij %4 Hz.</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved</source>
      <translation>Het bureaublad melden wanneer een nummer is opgeslagen</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved (a notification for each track).</source>
      <translation>Het bureaublad melden wanneer een nummer is opgeslagen (een melding per nummer).</translation>
    </message>
    <message>
      <source>Nothing is checked: everything that plays is recorded.</source>
      <translation>Niets is aangevinkt: alles wat afspeelt wordt opgenomen.</translation>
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
        <numerusform>%1 en nog %n</numerusform>
        <numerusform>%1 en nog %n</numerusform>
      </translation>
    </message>
    <message>
      <source>everything except %1</source>
      <translation>alles behalve %1</translation>
    </message>
  </context>
  <context>
    <name>QuitQuestion</name>
    <message>
      <source>A recording is running. Stop it and quit Calderwave?</source>
      <translation>Er loopt een opname. Stoppen en Calderwave afsluiten?</translation>
    </message>
    <message>
      <source>&amp;Stop and Quit</source>
      <translation>&amp;Stoppen en afsluiten</translation>
    </message>
    <message>
      <source>&amp;Keep Recording</source>
      <translation>&amp;Doorgaan met opnemen</translation>
    </message>
  </context>
  <context>
    <name>RecordOptions</name>
    <message>
      <source>wants a whole number of %1 from %2 to %3, not '%4'</source>
      <translation>verwacht een geheel getal %1 van %2 tot %3, niet ‘%4’</translation>
    </message>
    <message>
      <source>, </source>
      <translation>, </translation>
    </message>
    <message>
      <source>%1 or %2</source>
      <translation>%1 of %2</translation>
    </message>
    <message>
      <source>wants a program's name (see --list-apps), not an empty text</source>
      <translation>verwacht de naam van een programma (zie --list-apps), geen lege tekst</translation>
    </message>
    <message>
      <source>wants a program's name of at most %1 bytes</source>
      <translation>verwacht een programmanaam van hoogstens %1 bytes</translation>
    </message>
    <message>
      <source>takes at most %1 programs</source>
      <translation>neemt hoogstens %1 programma's</translation>
    </message>
    <message>
      <source>stop after N seconds (1 to %1)</source>
      <translation>stoppen na N seconden (1 tot %1)</translation>
    </message>
    <message>
      <source>seconds</source>
      <translation>seconden</translation>
    </message>
    <message>
      <source>write the tracks into the folder DIR, made if missing</source>
      <translation>de nummers in de map DIR schrijven, die zo nodig wordt aangemaakt</translation>
    </message>
    <message>
      <source>wants a folder, not an empty text</source>
      <translation>verwacht een map, geen lege tekst</translation>
    </message>
    <message>
      <source>wants a folder, not '%1' (%2)</source>
      <translation>verwacht een map, niet ‘%1’ (%2)</translation>
    </message>
    <message>
      <source>the tracks' format: mp3, flac (lossless, 16-bit at the input's sample rate) or opus (Ogg Opus, 48000 Hz)</source>
      <translation>het formaat van de nummers: mp3, flac (verliesvrij, 16 bit op de samplefrequentie van de invoer) of opus (Ogg Opus, 48000 Hz)</translation>
    </message>
    <message>
      <source>wants mp3, flac or opus, not '%1'</source>
      <translation>verwacht mp3, flac of opus, niet ‘%1’</translation>
    </message>
    <message>
      <source>bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format one of the MP3 rates, used by the settings' format</source>
      <translation>bitsnelheid van het formaat in kbit/s: MP3 %1 (bij 22050 Hz kent MP3 hoogstens 160, vanaf 32000 Hz minstens 32); Opus %2 tot %3 (standaard %4); FLAC heeft er geen. Zonder --format een van de MP3-waarden, gebruikt door het formaat uit de instellingen</translation>
    </message>
    <message>
      <source>FLAC compression level, %1 (fastest) to %2 (smallest files), default %3; the audio is the same at every level</source>
      <translation>FLAC-compressieniveau, %1 (snelst) tot %2 (kleinste bestanden), standaard %3; de audio is op elk niveau hetzelfde</translation>
    </message>
    <message>
      <source>wants a whole number from %1 to %2, not '%3'</source>
      <translation>verwacht een geheel getal van %1 tot %2, niet ‘%3’</translation>
    </message>
    <message>
      <source>MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the input's rate, Opus is always 48000</source>
      <translation>MP3-samplefrequentie in Hz: %1 (96000 wordt 48000); FLAC behoudt de frequentie van de invoer, Opus is altijd 48000</translation>
    </message>
    <message>
      <source>wants one of %1 (Hz), not '%2'</source>
      <translation>verwacht een van %1 (Hz), niet ‘%2’</translation>
    </message>
    <message>
      <source>start a new track after MS milliseconds of digital silence (%1 to %2)</source>
      <translation>een nieuw nummer beginnen na MS milliseconden digitale stilte (%1 tot %2)</translation>
    </message>
    <message>
      <source>milliseconds</source>
      <translation>milliseconden</translation>
    </message>
    <message>
      <source>never start a new track on silence</source>
      <translation>nooit een nieuw nummer beginnen bij stilte</translation>
    </message>
    <message>
      <source>delete a finished track holding less than N seconds of audio (%1 to %2)</source>
      <translation>een afgerond nummer met minder dan N seconden audio verwijderen (%1 tot %2)</translation>
    </message>
    <message>
      <source>keep every track, however short</source>
      <translation>elk nummer bewaren, hoe kort ook</translation>
    </message>
    <message>
      <source>write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)</source>
      <translation>geen tags in de nummers schrijven (ID3 in MP3, Vorbis-commentaar in FLAC en Opus)</translation>
    </message>
    <message>
      <source>do not start a new track when the media player reports the next one</source>
      <translation>geen nieuw nummer beginnen als de mediaspeler het volgende meldt</translation>
    </message>
    <message>
      <source>name the tracks from what the media player reports, e.g. '%artist% - %title%' (also %album% and %track%); a track whose details are not known, or an empty PATTERN, is named by time</source>
      <translation>de nummers benoemen naar wat de mediaspeler meldt, bijv. '%artist% - %title%' (ook %album% en %track%); een nummer zonder bekende gegevens, of een leeg PATTERN, wordt naar de tijd genoemd</translation>
    </message>
    <message>
      <source>record everything but the program NAME (repeat for more): its streams play on your own output and are not recorded</source>
      <translation>alles opnemen behalve het programma NAME (herhaal voor meer): zijn streams spelen op uw eigen uitvoer en worden niet opgenomen</translation>
    </message>
    <message>
      <source>leave the default output and the monitoring pipe alone and record only what is sent to the virtual device (e.g. paplay --device=brindlecast_recorder)</source>
      <translation>de standaarduitvoer en het meeluisteren ongemoeid laten en alleen opnemen wat naar het virtuele apparaat wordt gestuurd (bijv. paplay --device=brindlecast_recorder)</translation>
    </message>
    <message>
      <source>print nothing but errors</source>
      <translation>alleen fouten tonen</translation>
    </message>
    <message>
      <source>print the version and exit</source>
      <translation>de versie tonen en afsluiten</translation>
    </message>
    <message>
      <source>show this help and exit</source>
      <translation>deze hulp tonen en afsluiten</translation>
    </message>
    <message>
      <source>does not apply to FLAC (lossless)</source>
      <translation>geldt niet voor FLAC (verliesvrij)</translation>
    </message>
    <message>
      <source>for Opus %1</source>
      <translation>voor Opus %1</translation>
    </message>
    <message>
      <source>wants one of %1 (kbit/s), not '%2'</source>
      <translation>verwacht een van %1 (kbit/s), niet ‘%2’</translation>
    </message>
    <message>
      <source>unknown option '%1'</source>
      <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
      <source>unexpected argument '%1'</source>
      <translation>onverwacht argument ‘%1’</translation>
    </message>
    <message>
      <source>%1 takes no value</source>
      <translation>%1 neemt geen waarde</translation>
    </message>
    <message>
      <source>%1 needs a value (%2)</source>
      <translation>%1 heeft een waarde nodig (%2)</translation>
    </message>
    <message>
      <source>%1 and %2 contradict each other</source>
      <translation>%1 en %2 spreken elkaar tegen</translation>
    </message>
    <message>
      <source>--rate applies to MP3 only (FLAC keeps the input's sample rate, Opus is always 48000 Hz)</source>
      <translation>--rate geldt alleen voor MP3 (FLAC behoudt de samplefrequentie van de invoer, Opus is altijd 48000 Hz)</translation>
    </message>
    <message>
      <source>--flac-level applies to FLAC only</source>
      <translation>--flac-level geldt alleen voor FLAC</translation>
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
      <translation>Gebruik: calderwave-record [OPTIE]...

Neemt alles wat de computer afspeelt op in MP3-, FLAC- of Opus-bestanden, één per nummer, genoemd
naar de lokale tijd waarop elk nummer begon. Het geluid bereikt het via het virtuele apparaat
‘Brindlecast Recorder’, dat op de geluidsserver wordt aangemaakt als het ontbreekt en tijdens de
opname de standaarduitvoer is; een meeluisterkanaal houdt het geluid hoorbaar op uw eigen
uitvoerapparaat, dat na afloop weer de standaard is. Met --no-monitor gebeurt geen van beide:
alleen wat programma's naar het virtuele apparaat sturen, wordt opgenomen.

De uitvoermap, het formaat, de bitsnelheid, de samplefrequentie en de nummerregels zijn die uit de
instellingen van Calderwave (~/.config/Calderwave/Settings.conf). De opties hieronder wijzigen ze
alleen voor deze uitvoering; een uitvoering met een ervan slaat geen instellingen op. Wat wordt
opgenomen (alles, alleen sommige programma's of alle behalve sommige) volgt ook de instellingen,
tenzij --app of --except is opgegeven.

De opname eindigt bij Ctrl+C, SIGTERM of SIGHUP, of na --seconds; het laatste nummer wordt
afgerond. In een terminal toont een statusregel de verstreken tijd en het niveau; anders is de
uitvoer één eenvoudige regel per nummergebeurtenis. Fouten gaan naar standaardfout.

Opties:
</translation>
    </message>
    <message>
      <source>
Exit status:
</source>
      <translation>
Afsluitstatus:
</translation>
    </message>
    <message>
      <source>the recording ended normally (a signal, or the time given with --seconds)
</source>
      <translation>de opname is normaal geëindigd (een signaal, of de tijd opgegeven met --seconds)
</translation>
    </message>
    <message>
      <source>the recording failed, or the virtual device has no input (no sound server answers)
</source>
      <translation>de opname is mislukt, of het virtuele apparaat heeft geen invoer (er antwoordt geen geluidsserver)
</translation>
    </message>
    <message>
      <source>the command line was not understood, a value is out of range, or the output folder
     cannot be written
</source>
      <translation>de opdrachtregel werd niet begrepen, een waarde valt buiten het bereik, of er kan niet in de
     uitvoermap worden geschreven
</translation>
    </message>
    <message>
      <source>Calderwave (the window or another recorder) is already running in this user session;
     nothing was changed
</source>
      <translation>Calderwave (het venster of een andere recorder) draait al in deze gebruikerssessie;
     er is niets gewijzigd
</translation>
    </message>
    <message>
      <source>Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level %1</source>
      <translation>Formaat: FLAC, verliesvrij, 16-bit stereo op de samplefrequentie van de invoer, compressieniveau %1</translation>
    </message>
    <message>
      <source>Format: Opus, %1 kbit/s, 48000 Hz, stereo</source>
      <translation>Formaat: Opus, %1 kbit/s, 48000 Hz, stereo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo</source>
      <translation>Formaat: MP3, %1 kbit/s, samplefrequentie gekozen door de encoder, joint stereo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</source>
      <translation>Formaat: MP3, %1 kbit/s, %2 Hz, joint stereo</translation>
    </message>
    <message>
      <source> (%1 Hz chosen: MP3 has no such rate)</source>
      <translation> (%1 Hz gekozen: MP3 kent deze frequentie niet)</translation>
    </message>
    <message>
      <source> (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)</source>
      <translation> (%1 kbit/s gekozen: MP3 kent deze bitsnelheid niet bij %2 Hz)</translation>
    </message>
    <message>
      <source>(no program chosen)</source>
      <translation>(geen programma gekozen)</translation>
    </message>
    <message>
      <source>Recording only: %1</source>
      <translation>Alleen opname van: %1</translation>
    </message>
    <message>
      <source>Recording everything except: %1</source>
      <translation>Opname van alles behalve: %1</translation>
    </message>
    <message>
      <source>record only the program NAME (repeat for more), as --list-apps names it (its binary, or its binary, '/' and its application name, which tells apart programs of one binary such as electron): its playing streams and every new one are moved to the virtual device and heard through the monitoring; the default output and all other programs are left alone. A program that is not running yet is waited for</source>
      <translation>alleen het programma NAME opnemen (herhaal voor meer), zoals --list-apps het noemt (zijn uitvoerbare bestand, of zijn uitvoerbare bestand, '/' en zijn toepassingsnaam, wat programma's van één bestand zoals electron onderscheidt): zijn lopende streams en elke nieuwe worden naar het virtuele apparaat verplaatst en via het meeluisteren gehoord; de standaarduitvoer en alle andere programma's blijven ongemoeid. Op een programma dat nog niet draait, wordt gewacht</translation>
    </message>
    <message>
      <source>list the programs playing now, one per line: the NAME to give --app or --except (what a terminal would act on written as \xNN or \uNNNN, a backslash as \\, all of which --app takes back), a tab, and what the sound server calls the program; then exit</source>
      <translation>de programma's tonen die nu spelen, één per regel: de NAME voor --app of --except (wat een terminal zou uitvoeren geschreven als \xNN of \uNNNN, een backslash als \\, wat --app allemaal terugzet), een tab, en hoe de geluidsserver het programma noemt; daarna afsluiten</translation>
    </message>
  </context>
  <context>
    <name>RecordSourceMenu</name>
    <message>
      <source>Record &amp;everything</source>
      <translation>&amp;Alles opnemen</translation>
    </message>
    <message>
      <source>Record &amp;only</source>
      <translation>Alleen &amp;opnemen</translation>
    </message>
    <message>
      <source>Record everything e&amp;xcept</source>
      <translation>Alles opnemen &amp;behalve</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (speelt niet)</translation>
    </message>
    <message>
      <source>No program plays now</source>
      <translation>Er speelt nu geen programma</translation>
    </message>
  </context>
  <context>
    <name>ScheduleDlg</name>
    <message>
      <source>Task Scheduler</source>
      <translation>Taakplanner</translation>
    </message>
    <message>
      <source>Enable</source>
      <translation>Inschakelen</translation>
    </message>
    <message>
      <source>Moments</source>
      <translation>Tijdstippen</translation>
    </message>
    <message>
      <source>Start Recording</source>
      <translation>Opname starten</translation>
    </message>
    <message>
      <source>Stop Recording</source>
      <translation>Opname stoppen</translation>
    </message>
    <message>
      <source>Start Recording:</source>
      <translation>Opname starten:</translation>
    </message>
    <message>
      <source>Stop Recording:</source>
      <translation>Opname stoppen:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuleren</translation>
    </message>
  </context>
  <context>
    <name>TrackEncoder</name>
    <message>
      <source>The FLAC encoder could not be created.</source>
      <translation>De FLAC-encoder kon niet worden aangemaakt.</translation>
    </message>
    <message>
      <source>The FLAC encoder does not take %1 Hz.</source>
      <translation>De FLAC-encoder accepteert geen %1 Hz.</translation>
    </message>
    <message>
      <source>The FLAC encoder failed (%1).</source>
      <translation>De FLAC-encoder is mislukt (%1).</translation>
    </message>
    <message>
      <source>The Opus encoder could not be created.</source>
      <translation>De Opus-encoder kon niet worden aangemaakt.</translation>
    </message>
    <message>
      <source>The Opus encoder does not take %1 Hz (%2).</source>
      <translation>De Opus-encoder accepteert geen %1 Hz (%2).</translation>
    </message>
    <message>
      <source>The Opus encoder refused its settings.</source>
      <translation>De Opus-encoder heeft zijn instellingen geweigerd.</translation>
    </message>
    <message>
      <source>The Opus encoder failed (%1).</source>
      <translation>De Opus-encoder is mislukt (%1).</translation>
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
      <translation>Verwijderd: korter dan %1 s</translation>
    </message>
    <message>
      <source>%1 (%2) was deleted as too short: Options, "Do not save if the track is less than %3 seconds".</source>
      <translation>%1 (%2) is verwijderd omdat het te kort is: Opties, ‘Niet opslaan als het nummer korter is dan %3 seconden’.</translation>
    </message>
    <message>
      <source>Track lost!</source>
      <translation>Nummer verloren!</translation>
    </message>
    <message>
      <source>Track lost: %1 was removed while it was recorded.</source>
      <translation>Nummer verloren: %1 is tijdens de opname verwijderd.</translation>
    </message>
    <message>
      <source>Saved %1: %2</source>
      <translation>Opgeslagen %1: %2</translation>
    </message>
    <message>
      <source>Saved %1 (%2).</source>
      <translation>%1 opgeslagen (%2).</translation>
    </message>
    <message>
      <source>Saved %1 (%2): %3.</source>
      <translation>%1 opgeslagen (%2): %3.</translation>
    </message>
    <message>
      <source>Track saved</source>
      <translation>Nummer opgeslagen</translation>
    </message>
    <message>
      <source>%1 (%2) in %3</source>
      <translation>%1 (%2) in %3</translation>
    </message>
    <message>
      <source>Track saved: %1</source>
      <translation>Nummer opgeslagen: %1</translation>
    </message>
  </context>
  <context>
    <name>TrackTagger</name>
    <message>
      <source>the cover art is not a local file (%1)</source>
      <translation>de hoes is geen lokaal bestand (%1)</translation>
    </message>
    <message>
      <source>the cover art %1 is missing, not a file or larger than 16 MiB</source>
      <translation>de hoes %1 ontbreekt, is geen bestand of is groter dan 16 MiB</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read: %2</source>
      <translation>de hoes %1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read</source>
      <translation>de hoes %1 kon niet worden gelezen</translation>
    </message>
    <message>
      <source>the cover art %1 is not a JPEG or PNG image</source>
      <translation>de hoes %1 is geen JPEG- of PNG-afbeelding</translation>
    </message>
    <message>
      <source>the track could not be opened for tagging</source>
      <translation>het nummer kon niet worden geopend om tags te schrijven</translation>
    </message>
    <message>
      <source>the track holds no MP3, FLAC or Opus audio to tag</source>
      <translation>het nummer bevat geen MP3-, FLAC- of Opus-audio om te taggen</translation>
    </message>
    <message>
      <source>no room for the tagged copy beside the track: %1; the track is kept untagged</source>
      <translation>geen ruimte voor de getagde kopie naast het nummer: %1; het nummer blijft zonder tags</translation>
    </message>
    <message>
      <source>the tags could not be written into the copy; the track is kept untagged</source>
      <translation>de tags konden niet in de kopie worden geschreven; het nummer blijft zonder tags</translation>
    </message>
    <message>
      <source>the tagged copy could not be written (%1); the track is kept untagged</source>
      <translation>de getagde kopie kon niet worden geschreven (%1); het nummer blijft zonder tags</translation>
    </message>
    <message>
      <source>the track's name no longer names the recorded file</source>
      <translation>de naam van het nummer wijst niet meer naar het opgenomen bestand</translation>
    </message>
    <message>
      <source>the tagged copy could not replace the track: %1</source>
      <translation>de getagde kopie kon het nummer niet vervangen: %1</translation>
    </message>
    <message>
      <source>the cover art %1 is larger than 16 MiB</source>
      <translation>de hoes %1 is groter dan 16 MiB</translation>
    </message>
    <message>
      <source>the tagged copy did not read back whole; the track is kept untagged</source>
      <translation>de getagde kopie kon niet volledig worden teruggelezen; het nummer blijft zonder tags</translation>
    </message>
  </context>
  <context>
    <name>calderwave-record</name>
    <message>
      <source>not a folder</source>
      <translation>geen map</translation>
    </message>
    <message>
      <source>Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is; only what is sent to "Brindlecast Recorder" is recorded</source>
      <translation>XDG_DATA_HOME en HOME zijn allebei niet ingesteld: er is geen gegevensmap om de naam van uw geluidsuitvoer in te bewaren, dus de standaarduitvoer blijft zoals die is; alleen wat naar ‘Brindlecast Recorder’ wordt gestuurd, wordt opgenomen</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session; not starting a second one</source>
      <translation>Calderwave draait al in deze sessie; er wordt geen tweede gestart</translation>
    </message>
    <message>
      <source>The virtual device "Brindlecast Recorder" has no input to record from; is a sound server running?</source>
      <translation>Het virtuele apparaat ‘Brindlecast Recorder’ heeft geen invoer om op te nemen; draait er een geluidsserver?</translation>
    </message>
    <message>
      <source> (with --no-monitor, only what is sent to the virtual device is recorded)</source>
      <translation> (met --no-monitor wordt alleen opgenomen wat naar het virtuele apparaat wordt gestuurd)</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>Opname mislukt.</translation>
    </message>
    <message>
      <source>no sound server answers</source>
      <translation>er antwoordt geen geluidsserver</translation>
    </message>
    <message>
      <source>No private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>Geen privé-runtimemap beschikbaar (%1); stel XDG_RUNTIME_DIR in</translation>
    </message>
    <message>
      <source>cannot wait for stop signals: %1</source>
      <translation>kan niet op stopsignalen wachten: %1</translation>
    </message>
    <message>
      <source>Now playing: %1</source>
      <translation>Speelt nu: %1</translation>
    </message>
    <message>
      <source>Try '%1 --help' for more information.</source>
      <translation>Probeer ‘%1 --help’ voor meer informatie.</translation>
    </message>
    <message>
      <source>cannot write into the output folder '%1': %2</source>
      <translation>kan niet schrijven in de uitvoermap ‘%1’: %2</translation>
    </message>
    <message>
      <source>%1 program(s) not listed: a name longer than %2 bytes cannot be chosen</source>
      <translation>%1 programma('s) niet getoond: een naam langer dan %2 bytes kan niet worden gekozen</translation>
    </message>
    <message>
      <source>nothing plays now</source>
      <translation>er speelt nu niets</translation>
    </message>
  </context>
</TS>
