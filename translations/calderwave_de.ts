<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>About Calderwave</source>
      <translation>Über Calderwave</translation>
    </message>
    <message>
      <source>Calderwave icon</source>
      <translation>Calderwave-Symbol</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Calderwave, Version %1</source>
      <translation>Calderwave, Version %1</translation>
    </message>
    <message>
      <source>Records what the computer plays as MP3, FLAC or Opus files.</source>
      <translation>Nimmt auf, was der Computer abspielt, als MP3-, FLAC- oder Opus-Dateien.</translation>
    </message>
    <message>
      <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.
Built with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib and libcurl.</source>
      <translation>Freie Software unter der GNU General Public License, Version 3 oder später; ohne jede Gewährleistung.
Erstellt mit LAME (MP3), libFLAC (FLAC), libopus und libopusenc (Opus), Qt, TagLib, GLib und libcurl.</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveApp</name>
    <message>
      <source>Calderwave cannot record: no sound server answers, so its virtual device "Brindlecast Recorder" has nothing to record from.

Start the desktop's sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with "systemctl --user start pipewire-pulse" or "pulseaudio --start", then start Calderwave again.</source>
      <translation>Calderwave kann nicht aufnehmen: Kein Soundserver antwortet, daher hat das virtuelle Gerät „Brindlecast Recorder“ nichts, was es aufnehmen könnte.

Starten Sie den Soundserver der Arbeitsumgebung (PipeWire mit pipewire-pulse oder PulseAudio), zum Beispiel mit „systemctl --user start pipewire-pulse“ oder „pulseaudio --start“, und starten Sie Calderwave dann erneut.</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session</source>
      <translation>Calderwave läuft in dieser Sitzung bereits</translation>
    </message>
    <message>
      <source>neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is</source>
      <translation>weder XDG_DATA_HOME noch HOME ist gesetzt: Es gibt keinen Datenordner, in dem der Name Ihres Ausgabegeräts gespeichert werden kann, daher bleibt die Standardausgabe unverändert</translation>
    </message>
    <message>
      <source>no private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>kein privater Laufzeitordner vorhanden (%1); setzen Sie XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>Calderwave found no private folder to run in (%1). Set XDG_RUNTIME_DIR to a folder only you can use.</source>
      <translation>Calderwave hat keinen privaten Laufzeitordner gefunden (%1). Setzen Sie XDG_RUNTIME_DIR auf einen Ordner, den nur Sie verwenden können.</translation>
    </message>
    <message>
      <source>Calderwave is already recording in this session (calderwave-record).</source>
      <translation>Calderwave nimmt in dieser Sitzung bereits auf (calderwave-record).</translation>
    </message>
    <message>
      <source>no sound server answers: the virtual device "Brindlecast Recorder" has nothing to record from</source>
      <translation>kein Soundserver antwortet: Das virtuelle Gerät „Brindlecast Recorder“ hat nichts aufzunehmen</translation>
    </message>
    <message>
      <source>the running Calderwave did not take the command "%1"</source>
      <translation>das laufende Calderwave hat den Befehl „%1“ nicht angenommen</translation>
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
      <translation>Zeit</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Typ</translation>
    </message>
    <message>
      <source>Bit rate, kbit/s</source>
      <translation>Bitrate, kbit/s</translation>
    </message>
    <message>
      <source>Mode</source>
      <translation>Modus</translation>
    </message>
    <message>
      <source>Sample rate, Hz</source>
      <translation>Abtastrate, Hz</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>Aufnehmen</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pause</translation>
    </message>
    <message>
      <source>New track</source>
      <translation>Neuer Titel</translation>
    </message>
    <message>
      <source>Speaker</source>
      <translation>Lautsprecher</translation>
    </message>
    <message>
      <source>Change output folder</source>
      <translation>Ausgabeordner ändern</translation>
    </message>
    <message>
      <source>Open output folder</source>
      <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Einstellungen</translation>
    </message>
    <message>
      <source>Schedule</source>
      <translation>Zeitplan</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Hilfe</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Schließen</translation>
    </message>
    <message>
      <source>Minimise</source>
      <translation>Minimieren</translation>
    </message>
    <message>
      <source>Close window</source>
      <translation>Fenster schließen</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>Aufnahme fehlgeschlagen.</translation>
    </message>
    <message>
      <source>Ready!</source>
      <translation>Bereit!</translation>
    </message>
    <message>
      <source>Stereo</source>
      <translation>Stereo</translation>
    </message>
    <message>
      <source>Now playing</source>
      <translation>Aktuelle Wiedergabe</translation>
    </message>
    <message>
      <source>Notice: none</source>
      <translation>Hinweis: keiner</translation>
    </message>
    <message>
      <source>Schedule: none</source>
      <translation>Zeitplan: keiner</translation>
    </message>
    <message>
      <source>Spectrum meter</source>
      <translation>Spektrumanzeige</translation>
    </message>
    <message>
      <source>The level of the recorded sound in 18 frequency bands</source>
      <translation>Der Pegel des aufgenommenen Klangs in 18 Frequenzbändern</translation>
    </message>
    <message>
      <source>Output folder</source>
      <translation>Ausgabeordner</translation>
    </message>
    <message>
      <source>Output folder: Enter uses a typed folder</source>
      <translation>Ausgabeordner: Eingabetaste übernimmt einen eingetippten Ordner</translation>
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
      <translation>Zeitplan durch Stopp beendet</translation>
    </message>
    <message>
      <source>The schedule ended: the recording was stopped by hand.</source>
      <translation>Der Zeitplan wurde beendet: Die Aufnahme wurde von Hand gestoppt.</translation>
    </message>
    <message>
      <source>Recording into:
%1</source>
      <translation>Aufnahme in:
%1</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>Bereit</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>Pausiert</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Aufnahme</translation>
    </message>
    <message>
      <source>all but %1</source>
      <translation>alles außer %1</translation>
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
      <translation>Was aufgenommen wird:
%1</translation>
    </message>
    <message>
      <source>%1 gone; on %2</source>
      <translation>%1 weg; auf %2</translation>
    </message>
    <message>
      <source>%1 failed; on %2</source>
      <translation>%1 gestört; auf %2</translation>
    </message>
    <message>
      <source>%1 failed; playing again</source>
      <translation>%1 gestört; spielt wieder</translation>
    </message>
    <message>
      <source>%1 failed; not monitored</source>
      <translation>%1 gestört; ohne Mithören</translation>
    </message>
    <message>
      <source>%1: back</source>
      <translation>%1: wieder da</translation>
    </message>
    <message>
      <source>%1: playing again</source>
      <translation>%1: spielt wieder</translation>
    </message>
    <message>
      <source>%1: monitoring again</source>
      <translation>%1: Mithören wieder aktiv</translation>
    </message>
    <message>
      <source>%1: server restarted</source>
      <translation>%1: Server neu gestartet</translation>
    </message>
    <message>
      <source>Notice: %1</source>
      <translation>Hinweis: %1</translation>
    </message>
    <message>
      <source>This build has no update server configured.</source>
      <translation>Diese Version hat keinen Update-Server eingerichtet.</translation>
    </message>
    <message>
      <source>Saving to %1</source>
      <translation>Speichert in %1</translation>
    </message>
    <message>
      <source>Cannot write into %1: the tracks go to %2.</source>
      <translation>In %1 kann nicht geschrieben werden: Die Titel werden in %2 gespeichert.</translation>
    </message>
    <message>
      <source>Scheduled %1–%2</source>
      <translation>Geplant %1–%2</translation>
    </message>
    <message>
      <source>Scheduled from %1 to %2</source>
      <translation>Geplant von %1 bis %2</translation>
    </message>
    <message>
      <source>Schedule: %1</source>
      <translation>Zeitplan: %1</translation>
    </message>
    <message>
      <source>&amp;About Calderwave...</source>
      <translation>Ü&amp;ber Calderwave …</translation>
    </message>
    <message>
      <source>Calderwave menu</source>
      <translation>Calderwave-Menü</translation>
    </message>
    <message>
      <source>Lost %1 s</source>
      <translation>%1 s verloren</translation>
    </message>
    <message>
      <source>%1 s of audio were lost: the recording fell behind.</source>
      <translation>%1 s Audio gingen verloren: Die Aufnahme kam nicht hinterher.</translation>
    </message>
    <message>
      <source>Now playing: what a media player reports it plays shows here (none yet)</source>
      <translation>Aktuelle Wiedergabe: Was ein Mediaplayer als gerade gespielt meldet, erscheint hier (bisher nichts)</translation>
    </message>
    <message>
      <source>Now playing:
%1</source>
      <translation>Aktuelle Wiedergabe:
%1</translation>
    </message>
    <message>
      <source>the output folder</source>
      <translation>den Ausgabeordner</translation>
    </message>
    <message>
      <source>the help page</source>
      <translation>die Hilfeseite</translation>
    </message>
  </context>
  <context>
    <name>CConsoleObserver</name>
    <message>
      <source>Track closed: %1 (%2 s, kept)%3</source>
      <translation>Titel geschlossen: %1 (%2 s, behalten)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, deleted as too short)%3</source>
      <translation>Titel geschlossen: %1 (%2 s, als zu kurz gelöscht)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3</source>
      <translation>Titel geschlossen: %1 (%2 s, verloren: Die Datei wurde während der Aufnahme entfernt)%3</translation>
    </message>
    <message>
      <source>silence</source>
      <translation>Stille</translation>
    </message>
    <message>
      <source>Output folder: %1</source>
      <translation>Ausgabeordner: %1</translation>
    </message>
    <message>
      <source>Track opened: %1</source>
      <translation>Titel geöffnet: %1</translation>
    </message>
    <message>
      <source>Track note: %1: %2</source>
      <translation>Titelhinweis: %1: %2</translation>
    </message>
    <message>
      <source>Audio lost: %1 s (the recording fell behind)</source>
      <translation>Audio verloren: %1 s (die Aufnahme kam nicht hinterher)</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>Aufnahme gestoppt: %1</translation>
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
      <translation>Geplante Aufnahme gestartet</translation>
    </message>
    <message>
      <source>Recording until %1.</source>
      <translation>Aufnahme bis %1.</translation>
    </message>
    <message>
      <source>Scheduled recording stopped</source>
      <translation>Geplante Aufnahme beendet</translation>
    </message>
    <message>
      <source>The tracks are in %1</source>
      <translation>Die Titel befinden sich in %1</translation>
    </message>
    <message>
      <source>Recording failed</source>
      <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
      <source>Sound device error</source>
      <translation>Fehler des Audiogeräts</translation>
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
      <translation>Kann %1 nicht finden</translation>
    </message>
    <message>
      <source>Cannot find %1: %2 is not there.</source>
      <translation>Kann %1 nicht finden: %2 ist nicht vorhanden.</translation>
    </message>
    <message>
      <source>the folder</source>
      <translation>den Ordner</translation>
    </message>
    <message>
      <source>No program to open %1</source>
      <translation>Kein Programm, um %1 zu öffnen</translation>
    </message>
    <message>
      <source>No program is set up to open %1: %2</source>
      <translation>Kein Programm ist eingerichtet, um %1 zu öffnen: %2</translation>
    </message>
    <message>
      <source>Cannot Open</source>
      <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
      <source>The desktop has no program set up to open %1. It is here:</source>
      <translation>Die Arbeitsumgebung hat kein Programm eingerichtet, um %1 zu öffnen. Es befindet sich hier:</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>Pfad</translation>
    </message>
    <message>
      <source>&amp;Copy path</source>
      <translation>Pfad &amp;kopieren</translation>
    </message>
  </context>
  <context>
    <name>CPipe</name>
    <message>
      <source>No real sound output to play the sound on.</source>
      <translation>Kein echtes Ausgabegerät, auf dem der Klang wiedergegeben werden kann.</translation>
    </message>
  </context>
  <context>
    <name>CRecordSession</name>
    <message>
      <source>Unable to write the track file %1: %2</source>
      <translation>Die Titeldatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
      <source>Unable to create the track file %1: %2</source>
      <translation>Die Titeldatei %1 kann nicht angelegt werden: %2</translation>
    </message>
  </context>
  <context>
    <name>CRecordingActions</name>
    <message>
      <source>&amp;Open Last Recording</source>
      <translation>Letzte Aufnahme ö&amp;ffnen</translation>
    </message>
    <message>
      <source>Show Last Recording in &amp;Folder</source>
      <translation>Letzte Aufnahme im &amp;Ordner zeigen</translation>
    </message>
    <message>
      <source>Recordings of This R&amp;un...</source>
      <translation>Aufnahmen dieses La&amp;ufs …</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>die Aufnahme</translation>
    </message>
  </context>
  <context>
    <name>CRecordingsDlg</name>
    <message>
      <source>Recordings of This Run</source>
      <translation>Aufnahmen dieses Laufs</translation>
    </message>
    <message>
      <source>&amp;Tracks recorded since Calderwave started:</source>
      <translation>&amp;Titel, die seit dem Start von Calderwave aufgenommen wurden:</translation>
    </message>
    <message>
      <source>Recordings</source>
      <translation>Aufnahmen</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>Length</source>
      <translation>Länge</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Titel</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
      <source>&amp;Show in Folder</source>
      <translation>Im &amp;Ordner zeigen</translation>
    </message>
    <message>
      <source>Move to &amp;Trash</source>
      <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>die Aufnahme</translation>
    </message>
    <message>
      <source>%1 could not be moved to the trash; it is still in its folder.</source>
      <translation>%1 konnte nicht in den Papierkorb verschoben werden; es ist noch in seinem Ordner.</translation>
    </message>
  </context>
  <context>
    <name>CRouting</name>
    <message>
      <source>Sound output %1 is gone; playing on %2 meanwhile</source>
      <translation>Ausgabegerät %1 ist weg; Wiedergabe vorerst auf %2</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on %2 meanwhile</source>
      <translation>Ausgabegerät %1 ist gestört; Wiedergabe vorerst auf %2</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on it again</source>
      <translation>Ausgabegerät %1 ist gestört; Wiedergabe erneut darauf</translation>
    </message>
    <message>
      <source>Sound output %1 failed again; the sound is not monitored until an output device comes or goes</source>
      <translation>Ausgabegerät %1 ist erneut gestört; der Klang wird nicht mitgehört, bis ein Ausgabegerät hinzukommt oder wegfällt</translation>
    </message>
    <message>
      <source>Sound output back on %1</source>
      <translation>Ausgabe wieder auf %1</translation>
    </message>
    <message>
      <source>Playing the sound on %1 again</source>
      <translation>Der Klang wird wieder auf %1 wiedergegeben</translation>
    </message>
    <message>
      <source>Monitoring of the virtual device failed; playing on %1 again</source>
      <translation>Das Mithören des virtuellen Geräts ist fehlgeschlagen; Wiedergabe wieder auf %1</translation>
    </message>
    <message>
      <source>The sound server restarted; sound routed again to %1</source>
      <translation>Der Soundserver wurde neu gestartet; der Klang wird wieder zu %1 geleitet</translation>
    </message>
    <message>
      <source>device</source>
      <translation>Gerät</translation>
    </message>
    <message>
      <source>The virtual device has no input now; the sound is not monitored</source>
      <translation>Das virtuelle Gerät hat jetzt keinen Eingang; der Klang wird nicht mitgehört</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device is there again</source>
      <translation>Der Soundserver wurde neu gestartet; das virtuelle Gerät ist wieder da</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device has no input now</source>
      <translation>Der Soundserver wurde neu gestartet; das virtuelle Gerät hat jetzt keinen Eingang</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the chosen programs' streams are not moved and not recorded</source>
      <translation>Die Liste der verschobenen Streams kann nicht geschrieben werden (%1), daher werden die Streams der gewählten Programme nicht verschoben und nicht aufgenommen</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the excluded programs' streams are not moved and are recorded</source>
      <translation>Die Liste der verschobenen Streams kann nicht geschrieben werden (%1), daher werden die Streams der ausgeschlossenen Programme nicht verschoben und aufgenommen</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and cannot be made again; nothing can be recorded</source>
      <translation>Das virtuelle Gerät „%1“ wurde entfernt und kann nicht neu angelegt werden; nichts kann aufgenommen werden</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; it is there again</source>
      <translation>Das virtuelle Gerät „%1“ wurde entfernt; es ist wieder da</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and has no input now; nothing can be recorded</source>
      <translation>Das virtuelle Gerät „%1“ wurde entfernt und hat jetzt keinen Eingang; nichts kann aufgenommen werden</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; made again, sound routed again to %2</source>
      <translation>Das virtuelle Gerät „%1“ wurde entfernt; neu angelegt, der Klang wird wieder zu %2 geleitet</translation>
    </message>
    <message>
      <source>no other output</source>
      <translation>keine</translation>
    </message>
    <message>
      <source>Sound output "%1" cannot be used for the monitoring: its name on the sound server (%2) holds characters other than letters, digits and ._-:@+, which could not be passed on safely; the sound plays on %3 instead.</source>
      <translation>Das Ausgabegerät „%1“ kann nicht zum Mithören verwendet werden: Sein Name auf dem Soundserver (%2) enthält andere Zeichen als Buchstaben, Ziffern und ._-:@+, die nicht sicher weitergegeben werden konnten; stattdessen verwendete Ausgabe: %3.</translation>
    </message>
  </context>
  <context>
    <name>CTrackFinisher</name>
    <message>
      <source>not renamed to %1: the track's name no longer names the recorded file</source>
      <translation>nicht in %1 umbenannt: Der Name des Titels bezeichnet nicht mehr die aufgenommene Datei</translation>
    </message>
    <message>
      <source>not renamed to %1: %2</source>
      <translation>nicht in %1 umbenannt: %2</translation>
    </message>
    <message>
      <source>not tagged: %1</source>
      <translation>ohne Tags: %1</translation>
    </message>
  </context>
  <context>
    <name>CTrayIcon</name>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Beenden</translation>
    </message>
    <message>
      <source>&amp;Stop</source>
      <translation>&amp;Stoppen</translation>
    </message>
    <message>
      <source>&amp;Record</source>
      <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>&amp;Verbergen</translation>
    </message>
    <message>
      <source>&amp;Show</source>
      <translation>&amp;Anzeigen</translation>
    </message>
    <message>
      <source>Calderwave: recording</source>
      <translation>Calderwave: Aufnahme läuft</translation>
    </message>
    <message>
      <source>Calderwave: ready</source>
      <translation>Calderwave: bereit</translation>
    </message>
  </context>
  <context>
    <name>CUpdateCheck</name>
    <message>
      <source>You currently use version %1.%2 of this program. The newest version %3.%4 is available online. Do you want to see more information?</source>
      <translation>Sie verwenden derzeit Version %1.%2 dieses Programms. Die neueste Version %3.%4 ist online verfügbar. Möchten Sie weitere Informationen sehen?</translation>
    </message>
    <message>
      <source>You already have the latest version of Calderwave installed.</source>
      <translation>Sie haben bereits die neueste Version von Calderwave installiert.</translation>
    </message>
    <message>
      <source>Unable to check for updates.</source>
      <translation>Die Suche nach Aktualisierungen ist fehlgeschlagen.</translation>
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
      <translation>nur eine der Optionen --record, --stop, --pause und --new-track auf einmal</translation>
    </message>
    <message>
      <source>Try 'calderwave --help' for more information.</source>
      <translation>Weitere Informationen erhalten Sie mit „calderwave --help“.</translation>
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
      <translation>Aufruf: calderwave [OPTION]
Nimmt in einem kleinen Fenster auf, was der Computer abspielt, als MP3-, FLAC- oder Ogg-Opus-Dateien
(Wahl in den Einstellungen), eine pro Titel.

Mit einer dieser Optionen und bereits geöffnetem Fenster führt das offene Fenster sie aus, und
dieser Befehl endet sofort (für Tastenkürzel der Arbeitsumgebung und Skripte); ohne offenes
Fenster öffnet sich das Fenster und führt sie aus:
  --record      Aufnahme starten (nichts, wenn bereits eine Aufnahme läuft)
  --stop        Aufnahme stoppen (nichts, wenn keine läuft)
  --pause       Aufnahme pausieren oder eine pausierte fortsetzen
  --new-track   aktuellen Titel beenden und einen neuen beginnen (oder Aufnahme starten)

  -h, --help    diese Hilfe anzeigen und beenden
      --version Version ausgeben und beenden

Qts Standardoptionen (etwa -platform) werden ebenfalls akzeptiert.
Im Fenster: Strg+R Aufnahme/Stopp, Strg+P Pause, Strg+N neuer Titel, Strg+O Einstellungen, F1 Hilfe.

Rückgabewert: 0, wenn das Fenster normal geschlossen wurde oder das offene Fenster den Befehl
übernommen hat, 1, wenn kein Soundserver antwortet, 2 bei Optionen, die nicht zusammenpassen,
3, wenn Calderwave bereits läuft, den Befehl aber nicht angenommen hat (der Rekorder ohne Fenster
läuft oder sein Fenster antwortet nicht).
</translation>
    </message>
  </context>
  <context>
    <name>EncoderStream</name>
    <message>
      <source>Error loading lame_enc.DLL
The MP3 encoder %1 could not be loaded (Debian package %2): %3</source>
      <translation>Fehler beim Laden von lame_enc.DLL
Der MP3-Encoder %1 konnte nicht geladen werden (Debian-Paket %2): %3</translation>
    </message>
    <message>
      <source>Unable to get LAME interfaces</source>
      <translation>Die LAME-Schnittstellen sind nicht verfügbar</translation>
    </message>
    <message>
      <source>The MP3 encoder failed (LAME error %1).</source>
      <translation>Der MP3-Encoder ist fehlgeschlagen (LAME-Fehler %1).</translation>
    </message>
  </context>
  <context>
    <name>FormatLabels</name>
    <message>
      <source>FLAC RECORDER</source>
      <translation>FLAC-REKORDER</translation>
    </message>
    <message>
      <source>FLAC, lossless, at the sample rate the sound arrives in</source>
      <translation>FLAC, verlustfrei, mit der Abtastrate, in der der Klang ankommt</translation>
    </message>
    <message>
      <source>Lossless</source>
      <translation>Verlustfrei</translation>
    </message>
    <message>
      <source>FLAC keeps every sample: its bit rate follows the sound</source>
      <translation>FLAC behält jeden Abtastwert: Seine Bitrate folgt dem Klang</translation>
    </message>
    <message>
      <source>Auto</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>The sample rate the sound arrives in</source>
      <translation>Die Abtastrate, in der der Klang ankommt</translation>
    </message>
    <message>
      <source>OPUS RECORDER</source>
      <translation>OPUS-REKORDER</translation>
    </message>
    <message>
      <source>Opus %1 kbps, 48 kHz</source>
      <translation>Opus %1 kbit/s, 48 kHz</translation>
    </message>
    <message>
      <source>MP3 RECORDER</source>
      <translation>MP3-REKORDER</translation>
    </message>
    <message>
      <source>%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz</source>
      <translation>%1 kbit/s bei %2 Hz gewählt; MP3 bietet %3 kbit/s bei %4 Hz</translation>
    </message>
  </context>
  <context>
    <name>OptionDlg</name>
    <message>
      <source>Option</source>
      <translation>Einstellungen</translation>
    </message>
    <message>
      <source>Output Format:</source>
      <translation>Ausgabeformat:</translation>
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
      <translation>Audioaufnahme:</translation>
    </message>
    <message>
      <source>Bit Rate:</source>
      <translation>Bitrate:</translation>
    </message>
    <message>
      <source>Sample Rate:</source>
      <translation>Abtastrate:</translation>
    </message>
    <message>
      <source>Compression Level:</source>
      <translation>Kompressionsstufe:</translation>
    </message>
    <message>
      <source>Every level keeps the same audio; a higher one takes more time for a smaller file.</source>
      <translation>Jede Stufe behält denselben Klang; eine höhere braucht mehr Zeit für eine kleinere Datei.</translation>
    </message>
    <message>
      <source>Control:</source>
      <translation>Steuerung:</translation>
    </message>
    <message>
      <source>Automatically split when the silence is more than</source>
      <translation>Automatisch teilen, wenn die Stille länger ist als</translation>
    </message>
    <message>
      <source>Silence length, milliseconds</source>
      <translation>Länge der Stille, Millisekunden</translation>
    </message>
    <message>
      <source>Do not save if the track is less than</source>
      <translation>Nicht speichern, wenn der Titel kürzer ist als</translation>
    </message>
    <message>
      <source>Shortest track saved, seconds</source>
      <translation>Kürzester gespeicherter Titel, Sekunden</translation>
    </message>
    <message>
      <source>Check update automatically</source>
      <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
      <source>milliseconds.</source>
      <translation>Millisekunden.</translation>
    </message>
    <message>
      <source>seconds.</source>
      <translation>Sekunden.</translation>
    </message>
    <message>
      <source>This feature enable music to be recorded one by one automatically.</source>
      <translation>Damit wird Musik automatisch Titel für Titel aufgenommen.</translation>
    </message>
    <message>
      <source>Check update automatically.</source>
      <translation>Automatisch nach Aktualisierungen suchen.</translation>
    </message>
    <message>
      <source>Now Playing:</source>
      <translation>Aktuelle Wiedergabe:</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track</source>
      <translation>Titel, Interpret, Album und Cover in jeden Titel schreiben</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one</source>
      <translation>Neuen Titel beginnen, wenn der Player den nächsten spielt</translation>
    </message>
    <message>
      <source>%artist%, %title%, %album% and %track% are replaced by what the player reports; empty: tracks are named by the time they began.</source>
      <translation>%artist%, %title%, %album% und %track% werden durch die Angaben des Players ersetzt; leer: Titel werden nach ihrer Startzeit benannt.</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track.</source>
      <translation>Titel, Interpret, Album und Cover in jeden Titel schreiben.</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one.</source>
      <translation>Neuen Titel beginnen, wenn der Player den nächsten spielt.</translation>
    </message>
    <message>
      <source>Name tracks:</source>
      <translation>Titel benennen:</translation>
    </message>
    <message>
      <source>Record From:</source>
      <translation>Aufnehmen von:</translation>
    </message>
    <message>
      <source>Everything that plays</source>
      <translation>Alles, was wiedergegeben wird</translation>
    </message>
    <message>
      <source>Only the checked programs</source>
      <translation>Nur die markierten Programme</translation>
    </message>
    <message>
      <source>Everything except the checked programs</source>
      <translation>Alles außer den markierten Programmen</translation>
    </message>
    <message>
      <source>The programs playing now and those chosen before; Space checks or unchecks the current one.</source>
      <translation>Die jetzt spielenden und die früher gewählten Programme; die Leertaste markiert das aktuelle oder hebt die Markierung auf.</translation>
    </message>
    <message>
      <source>Record:</source>
      <translation>Aufnehmen:</translation>
    </message>
    <message>
      <source>Programs:</source>
      <translation>Programme:</translation>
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
      <source>%1 (not playing)</source>
      <translation>%1 (spielt nicht)</translation>
    </message>
    <message>
      <source>%1 (fastest)</source>
      <translation>%1 (am schnellsten)</translation>
    </message>
    <message>
      <source>%1 (default)</source>
      <translation>%1 (Standard)</translation>
    </message>
    <message>
      <source>%1 (smallest)</source>
      <translation>%1 (am kleinsten)</translation>
    </message>
    <message>
      <source>MP3 has no %1 Hz: the file gets %2 Hz.</source>
      <translation>MP3 kennt keine %1 Hz: Die Datei erhält %2 Hz.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.</source>
      <translation>MP3 kennt keine %1 kbit/s bei %2 Hz: Die Datei erhält %3 kbit/s.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.</source>
      <translation>MP3 kennt keine %1 kbit/s bei %2 Hz: Die Datei erhält %3 kbit/s bei %4 Hz.</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved</source>
      <translation>Der Arbeitsumgebung melden, wenn ein Titel gespeichert ist</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved (a notification for each track).</source>
      <translation>Der Arbeitsumgebung melden, wenn ein Titel gespeichert ist (eine Benachrichtigung pro Titel).</translation>
    </message>
    <message>
      <source>Nothing is checked: everything that plays is recorded.</source>
      <translation>Nichts ist markiert: Alles, was wiedergegeben wird, wird aufgenommen.</translation>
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
        <numerusform>%1 und %n weiteres</numerusform>
        <numerusform>%1 und %n weitere</numerusform>
      </translation>
    </message>
    <message>
      <source>everything except %1</source>
      <translation>alles außer %1</translation>
    </message>
  </context>
  <context>
    <name>QuitQuestion</name>
    <message>
      <source>A recording is running. Stop it and quit Calderwave?</source>
      <translation>Eine Aufnahme läuft. Stoppen und Calderwave beenden?</translation>
    </message>
    <message>
      <source>&amp;Stop and Quit</source>
      <translation>&amp;Stoppen und beenden</translation>
    </message>
    <message>
      <source>&amp;Keep Recording</source>
      <translation>Aufnahme &amp;fortsetzen</translation>
    </message>
  </context>
  <context>
    <name>RecordOptions</name>
    <message>
      <source>wants a whole number of %1 from %2 to %3, not '%4'</source>
      <translation>erwartet eine ganze Zahl %1 von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
      <source>, </source>
      <translation>, </translation>
    </message>
    <message>
      <source>%1 or %2</source>
      <translation>%1 oder %2</translation>
    </message>
    <message>
      <source>wants a program's name (see --list-apps), not an empty text</source>
      <translation>erwartet den Namen eines Programms (siehe --list-apps), keinen leeren Text</translation>
    </message>
    <message>
      <source>wants a program's name of at most %1 bytes</source>
      <translation>erwartet den Namen eines Programms mit höchstens %1 Bytes</translation>
    </message>
    <message>
      <source>takes at most %1 programs</source>
      <translation>nimmt höchstens %1 Programme</translation>
    </message>
    <message>
      <source>stop after N seconds (1 to %1)</source>
      <translation>nach N Sekunden stoppen (1 bis %1)</translation>
    </message>
    <message>
      <source>seconds</source>
      <translation>Sekunden</translation>
    </message>
    <message>
      <source>write the tracks into the folder DIR, made if missing</source>
      <translation>die Titel in den Ordner DIR schreiben, der bei Bedarf angelegt wird</translation>
    </message>
    <message>
      <source>wants a folder, not an empty text</source>
      <translation>erwartet einen Ordner, keinen leeren Text</translation>
    </message>
    <message>
      <source>wants a folder, not '%1' (%2)</source>
      <translation>erwartet einen Ordner, nicht „%1“ (%2)</translation>
    </message>
    <message>
      <source>the tracks' format: mp3, flac (lossless, 16-bit at the input's sample rate) or opus (Ogg Opus, 48000 Hz)</source>
      <translation>das Format der Titel: mp3, flac (verlustfrei, 16 Bit mit der Abtastrate des Eingangs) oder opus (Ogg Opus, 48000 Hz)</translation>
    </message>
    <message>
      <source>wants mp3, flac or opus, not '%1'</source>
      <translation>erwartet mp3, flac oder opus, nicht „%1“</translation>
    </message>
    <message>
      <source>bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format one of the MP3 rates, used by the settings' format</source>
      <translation>Bitrate des Formats in kbit/s: MP3 %1 (bei 22050 Hz kennt MP3 höchstens 160, ab 32000 Hz mindestens 32); Opus %2 bis %3 (Standard %4); FLAC hat keine. Ohne --format eine der MP3-Raten, verwendet vom Format der Einstellungen</translation>
    </message>
    <message>
      <source>FLAC compression level, %1 (fastest) to %2 (smallest files), default %3; the audio is the same at every level</source>
      <translation>FLAC-Kompressionsstufe, %1 (am schnellsten) bis %2 (kleinste Dateien), Standard %3; der Klang ist bei jeder Stufe gleich</translation>
    </message>
    <message>
      <source>wants a whole number from %1 to %2, not '%3'</source>
      <translation>erwartet eine ganze Zahl von %1 bis %2, nicht „%3“</translation>
    </message>
    <message>
      <source>MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the input's rate, Opus is always 48000</source>
      <translation>MP3-Abtastrate in Hz: %1 (96000 wird zu 48000); FLAC behält die Rate des Eingangs, Opus hat immer 48000</translation>
    </message>
    <message>
      <source>wants one of %1 (Hz), not '%2'</source>
      <translation>erwartet einen der Werte %1 (Hz), nicht „%2“</translation>
    </message>
    <message>
      <source>start a new track after MS milliseconds of digital silence (%1 to %2)</source>
      <translation>nach MS Millisekunden digitaler Stille einen neuen Titel beginnen (%1 bis %2)</translation>
    </message>
    <message>
      <source>milliseconds</source>
      <translation>Millisekunden</translation>
    </message>
    <message>
      <source>never start a new track on silence</source>
      <translation>bei Stille nie einen neuen Titel beginnen</translation>
    </message>
    <message>
      <source>delete a finished track holding less than N seconds of audio (%1 to %2)</source>
      <translation>einen fertigen Titel mit weniger als N Sekunden Audio löschen (%1 bis %2)</translation>
    </message>
    <message>
      <source>keep every track, however short</source>
      <translation>jeden Titel behalten, egal wie kurz</translation>
    </message>
    <message>
      <source>write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)</source>
      <translation>keine Tags in die Titel schreiben (ID3 bei MP3, Vorbis-Kommentare bei FLAC und Opus)</translation>
    </message>
    <message>
      <source>do not start a new track when the media player reports the next one</source>
      <translation>keinen neuen Titel beginnen, wenn der Mediaplayer den nächsten meldet</translation>
    </message>
    <message>
      <source>name the tracks from what the media player reports, e.g. '%artist% - %title%' (also %album% and %track%); a track whose details are not known, or an empty PATTERN, is named by time</source>
      <translation>die Titel nach den Angaben des Mediaplayers benennen, z. B. '%artist% - %title%' (auch %album% und %track%); ein Titel ohne bekannte Angaben oder ein leeres PATTERN wird nach der Zeit benannt</translation>
    </message>
    <message>
      <source>record everything but the program NAME (repeat for more): its streams play on your own output and are not recorded</source>
      <translation>alles außer dem Programm NAME aufnehmen (für mehrere wiederholen): seine Streams spielen auf Ihrer eigenen Ausgabe und werden nicht aufgenommen</translation>
    </message>
    <message>
      <source>leave the default output and the monitoring pipe alone and record only what is sent to the virtual device (e.g. paplay --device=brindlecast_recorder)</source>
      <translation>die Standardausgabe und das Mithören unberührt lassen und nur aufnehmen, was an das virtuelle Gerät gesendet wird (z. B. paplay --device=brindlecast_recorder)</translation>
    </message>
    <message>
      <source>print nothing but errors</source>
      <translation>nur Fehler ausgeben</translation>
    </message>
    <message>
      <source>print the version and exit</source>
      <translation>Version ausgeben und beenden</translation>
    </message>
    <message>
      <source>show this help and exit</source>
      <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
      <source>does not apply to FLAC (lossless)</source>
      <translation>gilt nicht für FLAC (verlustfrei)</translation>
    </message>
    <message>
      <source>for Opus %1</source>
      <translation>für Opus %1</translation>
    </message>
    <message>
      <source>wants one of %1 (kbit/s), not '%2'</source>
      <translation>erwartet einen der Werte %1 (kbit/s), nicht „%2“</translation>
    </message>
    <message>
      <source>unknown option '%1'</source>
      <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
      <source>unexpected argument '%1'</source>
      <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
      <source>%1 takes no value</source>
      <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
      <source>%1 needs a value (%2)</source>
      <translation>%1 braucht einen Wert (%2)</translation>
    </message>
    <message>
      <source>%1 and %2 contradict each other</source>
      <translation>%1 und %2 widersprechen sich</translation>
    </message>
    <message>
      <source>--rate applies to MP3 only (FLAC keeps the input's sample rate, Opus is always 48000 Hz)</source>
      <translation>--rate gilt nur für MP3 (FLAC behält die Abtastrate des Eingangs, Opus hat immer 48000 Hz)</translation>
    </message>
    <message>
      <source>--flac-level applies to FLAC only</source>
      <translation>--flac-level gilt nur für FLAC</translation>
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
      <translation>Aufruf: calderwave-record [OPTION]...

Nimmt alles, was der Computer abspielt, in MP3-, FLAC- oder Opus-Dateien auf, eine pro Titel,
benannt nach der Ortszeit, zu der jeder Titel begann. Der Klang erreicht ihn über das virtuelle
Gerät „Brindlecast Recorder“, das auf dem Soundserver angelegt wird, falls es fehlt, und
während der Aufnahme die Standardausgabe ist; ein Mithör-Kanal hält den Klang auf Ihrem eigenen
Ausgabegerät hörbar, das nach dem Ende wieder die Standardausgabe ist. Mit --no-monitor geschieht
beides nicht: Aufgenommen wird nur, was Programme an das virtuelle Gerät senden.

Ausgabeordner, Format, Bitrate, Abtastrate und Titelregeln sind die aus den Einstellungen von
Calderwave (~/.config/Calderwave/Settings.conf). Die folgenden Optionen ändern sie nur für diesen
Lauf; ein Lauf mit einer davon speichert keine Einstellungen. Was aufgenommen wird (alles, nur
einige Programme oder alle außer einigen), bestimmen ebenfalls die Einstellungen, außer bei --app
oder --except.

Die Aufnahme endet mit Strg+C, SIGTERM oder SIGHUP oder nach --seconds; der letzte Titel wird
abgeschlossen. Im Terminal zeigt eine Statuszeile die verstrichene Zeit und den Pegel, sonst gibt
es eine einfache Zeile pro Titelereignis. Fehler gehen in die Standardfehlerausgabe.

Optionen:
</translation>
    </message>
    <message>
      <source>
Exit status:
</source>
      <translation>
Rückgabewert:
</translation>
    </message>
    <message>
      <source>the recording ended normally (a signal, or the time given with --seconds)
</source>
      <translation>die Aufnahme endete normal (ein Signal oder die mit --seconds angegebene Zeit)
</translation>
    </message>
    <message>
      <source>the recording failed, or the virtual device has no input (no sound server answers)
</source>
      <translation>die Aufnahme ist fehlgeschlagen oder das virtuelle Gerät hat keinen Eingang (kein Soundserver antwortet)
</translation>
    </message>
    <message>
      <source>the command line was not understood, a value is out of range, or the output folder
     cannot be written
</source>
      <translation>die Befehlszeile wurde nicht verstanden, ein Wert liegt außerhalb des Bereichs oder in den
     Ausgabeordner kann nicht geschrieben werden
</translation>
    </message>
    <message>
      <source>Calderwave (the window or another recorder) is already running in this user session;
     nothing was changed
</source>
      <translation>Calderwave (das Fenster oder ein anderer Rekorder) läuft in dieser Benutzersitzung bereits;
     nichts wurde geändert
</translation>
    </message>
    <message>
      <source>Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level %1</source>
      <translation>Format: FLAC, verlustfrei, 16 Bit Stereo mit der Abtastrate des Eingangs, Kompressionsstufe %1</translation>
    </message>
    <message>
      <source>Format: Opus, %1 kbit/s, 48000 Hz, stereo</source>
      <translation>Format: Opus, %1 kbit/s, 48000 Hz, Stereo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo</source>
      <translation>Format: MP3, %1 kbit/s, vom Encoder gewählte Abtastrate, Joint Stereo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</source>
      <translation>Format: MP3, %1 kbit/s, %2 Hz, Joint Stereo</translation>
    </message>
    <message>
      <source> (%1 Hz chosen: MP3 has no such rate)</source>
      <translation> (%1 Hz gewählt: MP3 kennt diese Rate nicht)</translation>
    </message>
    <message>
      <source> (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)</source>
      <translation> (%1 kbit/s gewählt: MP3 kennt diese Bitrate bei %2 Hz nicht)</translation>
    </message>
    <message>
      <source>(no program chosen)</source>
      <translation>(kein Programm gewählt)</translation>
    </message>
    <message>
      <source>Recording only: %1</source>
      <translation>Nur Aufnahme von: %1</translation>
    </message>
    <message>
      <source>Recording everything except: %1</source>
      <translation>Aufnahme von allem außer: %1</translation>
    </message>
    <message>
      <source>record only the program NAME (repeat for more), as --list-apps names it (its binary, or its binary, '/' and its application name, which tells apart programs of one binary such as electron): its playing streams and every new one are moved to the virtual device and heard through the monitoring; the default output and all other programs are left alone. A program that is not running yet is waited for</source>
      <translation>nur das Programm NAME aufnehmen (für mehrere wiederholen), so wie --list-apps es nennt (seine ausführbare Datei oder seine ausführbare Datei, '/' und sein Anwendungsname, was Programme derselben Datei wie electron unterscheidet): seine laufenden Streams und jeder neue werden auf das virtuelle Gerät verschoben und über das Mithören hörbar; die Standardausgabe und alle anderen Programme bleiben unberührt. Auf ein Programm, das noch nicht läuft, wird gewartet</translation>
    </message>
    <message>
      <source>list the programs playing now, one per line: the NAME to give --app or --except (what a terminal would act on written as \xNN or \uNNNN, a backslash as \\, all of which --app takes back), a tab, and what the sound server calls the program; then exit</source>
      <translation>die jetzt spielenden Programme auflisten, eines pro Zeile: der NAME für --app oder --except (was ein Terminal ausführen würde, als \xNN oder \uNNNN geschrieben, ein Backslash als \\, was --app alles zurückverwandelt), ein Tabulator und wie der Soundserver das Programm nennt; dann beenden</translation>
    </message>
  </context>
  <context>
    <name>RecordSourceMenu</name>
    <message>
      <source>Record &amp;everything</source>
      <translation>&amp;Alles aufnehmen</translation>
    </message>
    <message>
      <source>Record &amp;only</source>
      <translation>&amp;Nur aufnehmen</translation>
    </message>
    <message>
      <source>Record everything e&amp;xcept</source>
      <translation>Alles aufnehmen &amp;außer</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (spielt nicht)</translation>
    </message>
    <message>
      <source>No program plays now</source>
      <translation>Gerade spielt kein Programm</translation>
    </message>
  </context>
  <context>
    <name>ScheduleDlg</name>
    <message>
      <source>Task Scheduler</source>
      <translation>Aufgabenplanung</translation>
    </message>
    <message>
      <source>Enable</source>
      <translation>Aktivieren</translation>
    </message>
    <message>
      <source>Moments</source>
      <translation>Zeitpunkte</translation>
    </message>
    <message>
      <source>Start Recording</source>
      <translation>Aufnahme starten</translation>
    </message>
    <message>
      <source>Stop Recording</source>
      <translation>Aufnahme stoppen</translation>
    </message>
    <message>
      <source>Start Recording:</source>
      <translation>Aufnahme starten:</translation>
    </message>
    <message>
      <source>Stop Recording:</source>
      <translation>Aufnahme stoppen:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Abbrechen</translation>
    </message>
  </context>
  <context>
    <name>TrackEncoder</name>
    <message>
      <source>The FLAC encoder could not be created.</source>
      <translation>Der FLAC-Encoder konnte nicht erstellt werden.</translation>
    </message>
    <message>
      <source>The FLAC encoder does not take %1 Hz.</source>
      <translation>Der FLAC-Encoder nimmt keine %1 Hz an.</translation>
    </message>
    <message>
      <source>The FLAC encoder failed (%1).</source>
      <translation>Der FLAC-Encoder ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
      <source>The Opus encoder could not be created.</source>
      <translation>Der Opus-Encoder konnte nicht erstellt werden.</translation>
    </message>
    <message>
      <source>The Opus encoder does not take %1 Hz (%2).</source>
      <translation>Der Opus-Encoder nimmt keine %1 Hz an (%2).</translation>
    </message>
    <message>
      <source>The Opus encoder refused its settings.</source>
      <translation>Der Opus-Encoder hat seine Einstellungen abgelehnt.</translation>
    </message>
    <message>
      <source>The Opus encoder failed (%1).</source>
      <translation>Der Opus-Encoder ist fehlgeschlagen (%1).</translation>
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
      <translation>Gelöscht: kürzer als %1 s</translation>
    </message>
    <message>
      <source>%1 (%2) was deleted as too short: Options, "Do not save if the track is less than %3 seconds".</source>
      <translation>%1 (%2) wurde als zu kurz gelöscht: Einstellungen, „Nicht speichern, wenn der Titel kürzer ist als %3 Sekunden“.</translation>
    </message>
    <message>
      <source>Track lost!</source>
      <translation>Titel verloren!</translation>
    </message>
    <message>
      <source>Track lost: %1 was removed while it was recorded.</source>
      <translation>Titel verloren: %1 wurde während der Aufnahme entfernt.</translation>
    </message>
    <message>
      <source>Saved %1: %2</source>
      <translation>Gespeichert %1: %2</translation>
    </message>
    <message>
      <source>Saved %1 (%2).</source>
      <translation>%1 gespeichert (%2).</translation>
    </message>
    <message>
      <source>Saved %1 (%2): %3.</source>
      <translation>%1 gespeichert (%2): %3.</translation>
    </message>
    <message>
      <source>Track saved</source>
      <translation>Titel gespeichert</translation>
    </message>
    <message>
      <source>%1 (%2) in %3</source>
      <translation>%1 (%2) in %3</translation>
    </message>
    <message>
      <source>Track saved: %1</source>
      <translation>Titel gespeichert: %1</translation>
    </message>
  </context>
  <context>
    <name>TrackTagger</name>
    <message>
      <source>the cover art is not a local file (%1)</source>
      <translation>das Cover ist keine lokale Datei (%1)</translation>
    </message>
    <message>
      <source>the cover art %1 is missing, not a file or larger than 16 MiB</source>
      <translation>das Cover %1 fehlt, ist keine Datei oder größer als 16 MiB</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read: %2</source>
      <translation>das Cover %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read</source>
      <translation>das Cover %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
      <source>the cover art %1 is not a JPEG or PNG image</source>
      <translation>das Cover %1 ist kein JPEG- oder PNG-Bild</translation>
    </message>
    <message>
      <source>the track could not be opened for tagging</source>
      <translation>der Titel konnte zum Schreiben der Tags nicht geöffnet werden</translation>
    </message>
    <message>
      <source>the track holds no MP3, FLAC or Opus audio to tag</source>
      <translation>der Titel enthält kein MP3-, FLAC- oder Opus-Audio, das Tags erhalten könnte</translation>
    </message>
    <message>
      <source>no room for the tagged copy beside the track: %1; the track is kept untagged</source>
      <translation>kein Platz für die Kopie mit Tags neben dem Titel: %1; der Titel bleibt ohne Tags</translation>
    </message>
    <message>
      <source>the tags could not be written into the copy; the track is kept untagged</source>
      <translation>die Tags konnten nicht in die Kopie geschrieben werden; der Titel bleibt ohne Tags</translation>
    </message>
    <message>
      <source>the tagged copy could not be written (%1); the track is kept untagged</source>
      <translation>die Kopie mit Tags konnte nicht geschrieben werden (%1); der Titel bleibt ohne Tags</translation>
    </message>
    <message>
      <source>the track's name no longer names the recorded file</source>
      <translation>der Name des Titels bezeichnet nicht mehr die aufgenommene Datei</translation>
    </message>
    <message>
      <source>the tagged copy could not replace the track: %1</source>
      <translation>die Kopie mit Tags konnte den Titel nicht ersetzen: %1</translation>
    </message>
    <message>
      <source>the cover art %1 is larger than 16 MiB</source>
      <translation>das Cover %1 ist größer als 16 MiB</translation>
    </message>
    <message>
      <source>the tagged copy did not read back whole; the track is kept untagged</source>
      <translation>die Kopie mit Tags ließ sich nicht vollständig zurücklesen; der Titel bleibt ohne Tags</translation>
    </message>
  </context>
  <context>
    <name>calderwave-record</name>
    <message>
      <source>not a folder</source>
      <translation>kein Ordner</translation>
    </message>
    <message>
      <source>Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is; only what is sent to "Brindlecast Recorder" is recorded</source>
      <translation>Weder XDG_DATA_HOME noch HOME ist gesetzt: Es gibt keinen Datenordner, in dem der Name Ihres Ausgabegeräts gespeichert werden kann, daher bleibt die Standardausgabe unverändert; aufgenommen wird nur, was an „Brindlecast Recorder“ gesendet wird</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session; not starting a second one</source>
      <translation>Calderwave läuft in dieser Sitzung bereits; es wird kein zweites gestartet</translation>
    </message>
    <message>
      <source>The virtual device "Brindlecast Recorder" has no input to record from; is a sound server running?</source>
      <translation>Das virtuelle Gerät „Brindlecast Recorder“ hat keinen Eingang zum Aufnehmen; läuft ein Soundserver?</translation>
    </message>
    <message>
      <source> (with --no-monitor, only what is sent to the virtual device is recorded)</source>
      <translation> (mit --no-monitor wird nur aufgenommen, was an das virtuelle Gerät gesendet wird)</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>Aufnahme fehlgeschlagen.</translation>
    </message>
    <message>
      <source>no sound server answers</source>
      <translation>kein Soundserver antwortet</translation>
    </message>
    <message>
      <source>No private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>Kein privater Laufzeitordner vorhanden (%1); setzen Sie XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>cannot wait for stop signals: %1</source>
      <translation>auf Stoppsignale kann nicht gewartet werden: %1</translation>
    </message>
    <message>
      <source>Now playing: %1</source>
      <translation>Aktuelle Wiedergabe: %1</translation>
    </message>
    <message>
      <source>Try '%1 --help' for more information.</source>
      <translation>Weitere Informationen erhalten Sie mit „%1 --help“.</translation>
    </message>
    <message>
      <source>cannot write into the output folder '%1': %2</source>
      <translation>in den Ausgabeordner „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
      <source>%1 program(s) not listed: a name longer than %2 bytes cannot be chosen</source>
      <translation>%1 Programm(e) nicht aufgeführt: Ein Name länger als %2 Bytes kann nicht gewählt werden</translation>
    </message>
    <message>
      <source>nothing plays now</source>
      <translation>gerade spielt nichts</translation>
    </message>
  </context>
</TS>
