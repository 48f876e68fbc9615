<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>About Calderwave</source>
      <translation>O programie Calderwave</translation>
    </message>
    <message>
      <source>Calderwave icon</source>
      <translation>Ikona Calderwave</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Calderwave, Version %1</source>
      <translation>Calderwave, wersja %1</translation>
    </message>
    <message>
      <source>Records what the computer plays as MP3, FLAC or Opus files.</source>
      <translation>Nagrywa to, co odtwarza komputer, do plików MP3, FLAC lub Opus.</translation>
    </message>
    <message>
      <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.
Built with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib and libcurl.</source>
      <translation>Wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub późniejszej; bez jakiejkolwiek gwarancji.
Zbudowano z użyciem LAME (MP3), libFLAC (FLAC), libopus i libopusenc (Opus), Qt, TagLib, GLib i libcurl.</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveApp</name>
    <message>
      <source>Calderwave cannot record: no sound server answers, so its virtual device "Brindlecast Recorder" has nothing to record from.

Start the desktop's sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with "systemctl --user start pipewire-pulse" or "pulseaudio --start", then start Calderwave again.</source>
      <translation>Calderwave nie może nagrywać: żaden serwer dźwięku nie odpowiada, więc jego urządzenie wirtualne „Brindlecast Recorder” nie ma czego nagrywać.

Uruchom serwer dźwięku środowiska (PipeWire z pipewire-pulse albo PulseAudio), na przykład poleceniem „systemctl --user start pipewire-pulse” lub „pulseaudio --start”, a następnie ponownie uruchom Calderwave.</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session</source>
      <translation>Calderwave już działa w tej sesji</translation>
    </message>
    <message>
      <source>neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is</source>
      <translation>nie ustawiono ani XDG_DATA_HOME, ani HOME: brak katalogu danych, w którym można zapisać nazwę wyjścia dźwięku, więc domyślne wyjście pozostaje bez zmian</translation>
    </message>
    <message>
      <source>no private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>brak prywatnego katalogu uruchomieniowego (%1); ustaw XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>Calderwave found no private folder to run in (%1). Set XDG_RUNTIME_DIR to a folder only you can use.</source>
      <translation>Calderwave nie znalazł prywatnego katalogu uruchomieniowego (%1). Ustaw XDG_RUNTIME_DIR na katalog, z którego korzystasz tylko ty.</translation>
    </message>
    <message>
      <source>Calderwave is already recording in this session (calderwave-record).</source>
      <translation>Calderwave już nagrywa w tej sesji (calderwave-record).</translation>
    </message>
    <message>
      <source>no sound server answers: the virtual device "Brindlecast Recorder" has nothing to record from</source>
      <translation>żaden serwer dźwięku nie odpowiada: urządzenie wirtualne „Brindlecast Recorder” nie ma czego nagrywać</translation>
    </message>
    <message>
      <source>the running Calderwave did not take the command "%1"</source>
      <translation>działający Calderwave nie przyjął polecenia „%1”</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveDlg</name>
    <message>
      <source>Status</source>
      <translation>Stan</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>Czas</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Typ</translation>
    </message>
    <message>
      <source>Bit rate, kbit/s</source>
      <translation>Przepływność, kbit/s</translation>
    </message>
    <message>
      <source>Mode</source>
      <translation>Tryb</translation>
    </message>
    <message>
      <source>Sample rate, Hz</source>
      <translation>Częstotliwość próbkowania, Hz</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>Nagrywaj</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Wstrzymaj</translation>
    </message>
    <message>
      <source>New track</source>
      <translation>Nowy utwór</translation>
    </message>
    <message>
      <source>Speaker</source>
      <translation>Głośnik</translation>
    </message>
    <message>
      <source>Change output folder</source>
      <translation>Zmień katalog docelowy</translation>
    </message>
    <message>
      <source>Open output folder</source>
      <translation>Otwórz katalog docelowy</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Opcje</translation>
    </message>
    <message>
      <source>Schedule</source>
      <translation>Harmonogram</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Pomoc</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Zamknij</translation>
    </message>
    <message>
      <source>Minimise</source>
      <translation>Zminimalizuj</translation>
    </message>
    <message>
      <source>Close window</source>
      <translation>Zamknij okno</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>Nagrywanie nie powiodło się.</translation>
    </message>
    <message>
      <source>Ready!</source>
      <translation>Gotowy!</translation>
    </message>
    <message>
      <source>Stereo</source>
      <translation>Stereo</translation>
    </message>
    <message>
      <source>Now playing</source>
      <translation>Teraz odtwarzane</translation>
    </message>
    <message>
      <source>Notice: none</source>
      <translation>Powiadomienie: brak</translation>
    </message>
    <message>
      <source>Schedule: none</source>
      <translation>Harmonogram: brak</translation>
    </message>
    <message>
      <source>Spectrum meter</source>
      <translation>Analizator widma</translation>
    </message>
    <message>
      <source>The level of the recorded sound in 18 frequency bands</source>
      <translation>Poziom nagrywanego dźwięku w 18 pasmach częstotliwości</translation>
    </message>
    <message>
      <source>Output folder</source>
      <translation>Katalog docelowy</translation>
    </message>
    <message>
      <source>Output folder: Enter uses a typed folder</source>
      <translation>Katalog docelowy: Enter zatwierdza wpisany katalog</translation>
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
      <translation>Harmonogram zakończony przez Stop</translation>
    </message>
    <message>
      <source>The schedule ended: the recording was stopped by hand.</source>
      <translation>Harmonogram zakończył się: nagrywanie zatrzymano ręcznie.</translation>
    </message>
    <message>
      <source>Recording into:
%1</source>
      <translation>Nagrywanie do:
%1</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>Gotowy</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>Wstrzymano</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Nagrywanie</translation>
    </message>
    <message>
      <source>all but %1</source>
      <translation>wszystko oprócz %1</translation>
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
      <translation>Stan: %1: %2</translation>
    </message>
    <message>
      <source>What is recorded:
%1</source>
      <translation>Co jest nagrywane:
%1</translation>
    </message>
    <message>
      <source>%1 gone; on %2</source>
      <translation>%1 zniknęło; na %2</translation>
    </message>
    <message>
      <source>%1 failed; on %2</source>
      <translation>%1 zawiodło; na %2</translation>
    </message>
    <message>
      <source>%1 failed; playing again</source>
      <translation>%1 zawiodło; gra ponownie</translation>
    </message>
    <message>
      <source>%1 failed; not monitored</source>
      <translation>%1 zawiodło; bez odsłuchu</translation>
    </message>
    <message>
      <source>%1: back</source>
      <translation>%1: z powrotem</translation>
    </message>
    <message>
      <source>%1: playing again</source>
      <translation>%1: gra ponownie</translation>
    </message>
    <message>
      <source>%1: monitoring again</source>
      <translation>%1: odsłuch ponownie</translation>
    </message>
    <message>
      <source>%1: server restarted</source>
      <translation>%1: serwer zrestartowany</translation>
    </message>
    <message>
      <source>Notice: %1</source>
      <translation>Powiadomienie: %1</translation>
    </message>
    <message>
      <source>This build has no update server configured.</source>
      <translation>Ta wersja nie ma skonfigurowanego serwera aktualizacji.</translation>
    </message>
    <message>
      <source>Saving to %1</source>
      <translation>Zapis do %1</translation>
    </message>
    <message>
      <source>Cannot write into %1: the tracks go to %2.</source>
      <translation>Nie można zapisywać w %1: utwory trafiają do %2.</translation>
    </message>
    <message>
      <source>Scheduled %1–%2</source>
      <translation>Zaplanowano %1–%2</translation>
    </message>
    <message>
      <source>Scheduled from %1 to %2</source>
      <translation>Zaplanowano od %1 do %2</translation>
    </message>
    <message>
      <source>Schedule: %1</source>
      <translation>Harmonogram: %1</translation>
    </message>
    <message>
      <source>&amp;About Calderwave...</source>
      <translation>&amp;O programie Calderwave…</translation>
    </message>
    <message>
      <source>Calderwave menu</source>
      <translation>Menu Calderwave</translation>
    </message>
    <message>
      <source>Lost %1 s</source>
      <translation>Utracono %1 s</translation>
    </message>
    <message>
      <source>%1 s of audio were lost: the recording fell behind.</source>
      <translation>Utracono %1 s dźwięku: nagrywanie nie nadążało.</translation>
    </message>
    <message>
      <source>Now playing: what a media player reports it plays shows here (none yet)</source>
      <translation>Teraz odtwarzane: tu pojawia się to, co odtwarzacz multimedialny zgłasza jako odtwarzane (na razie nic)</translation>
    </message>
    <message>
      <source>Now playing:
%1</source>
      <translation>Teraz odtwarzane:
%1</translation>
    </message>
    <message>
      <source>the output folder</source>
      <translation>katalogu docelowego</translation>
    </message>
    <message>
      <source>the help page</source>
      <translation>strony pomocy</translation>
    </message>
  </context>
  <context>
    <name>CConsoleObserver</name>
    <message>
      <source>Track closed: %1 (%2 s, kept)%3</source>
      <translation>Zamknięto utwór: %1 (%2 s, zachowany)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, deleted as too short)%3</source>
      <translation>Zamknięto utwór: %1 (%2 s, usunięty jako zbyt krótki)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3</source>
      <translation>Zamknięto utwór: %1 (%2 s, utracony: plik usunięto podczas nagrywania)%3</translation>
    </message>
    <message>
      <source>silence</source>
      <translation>cisza</translation>
    </message>
    <message>
      <source>Output folder: %1</source>
      <translation>Katalog docelowy: %1</translation>
    </message>
    <message>
      <source>Track opened: %1</source>
      <translation>Otwarto utwór: %1</translation>
    </message>
    <message>
      <source>Track note: %1: %2</source>
      <translation>Uwaga do utworu: %1: %2</translation>
    </message>
    <message>
      <source>Audio lost: %1 s (the recording fell behind)</source>
      <translation>Utracono dźwięk: %1 s (nagrywanie nie nadążało)</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>Nagrywanie zatrzymane: %1</translation>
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
      <translation>Rozpoczęto zaplanowane nagrywanie</translation>
    </message>
    <message>
      <source>Recording until %1.</source>
      <translation>Nagrywanie do %1.</translation>
    </message>
    <message>
      <source>Scheduled recording stopped</source>
      <translation>Zakończono zaplanowane nagrywanie</translation>
    </message>
    <message>
      <source>The tracks are in %1</source>
      <translation>Utwory są w %1</translation>
    </message>
    <message>
      <source>Recording failed</source>
      <translation>Nagrywanie nie powiodło się</translation>
    </message>
    <message>
      <source>Sound device error</source>
      <translation>Błąd urządzenia dźwiękowego</translation>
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
      <translation>Nie można znaleźć %1</translation>
    </message>
    <message>
      <source>Cannot find %1: %2 is not there.</source>
      <translation>Nie można znaleźć %1: %2 nie istnieje.</translation>
    </message>
    <message>
      <source>the folder</source>
      <translation>katalogu</translation>
    </message>
    <message>
      <source>No program to open %1</source>
      <translation>Brak programu do otwarcia %1</translation>
    </message>
    <message>
      <source>No program is set up to open %1: %2</source>
      <translation>Żaden program nie jest ustawiony do otwierania %1: %2</translation>
    </message>
    <message>
      <source>Cannot Open</source>
      <translation>Nie można otworzyć</translation>
    </message>
    <message>
      <source>The desktop has no program set up to open %1. It is here:</source>
      <translation>Środowisko nie ma programu ustawionego do otwierania %1. Znajduje się tutaj:</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>Ścieżka</translation>
    </message>
    <message>
      <source>&amp;Copy path</source>
      <translation>&amp;Kopiuj ścieżkę</translation>
    </message>
  </context>
  <context>
    <name>CPipe</name>
    <message>
      <source>No real sound output to play the sound on.</source>
      <translation>Brak rzeczywistego wyjścia dźwięku, na którym można odtworzyć dźwięk.</translation>
    </message>
  </context>
  <context>
    <name>CRecordSession</name>
    <message>
      <source>Unable to write the track file %1: %2</source>
      <translation>Nie można zapisać pliku utworu %1: %2</translation>
    </message>
    <message>
      <source>Unable to create the track file %1: %2</source>
      <translation>Nie można utworzyć pliku utworu %1: %2</translation>
    </message>
  </context>
  <context>
    <name>CRecordingActions</name>
    <message>
      <source>&amp;Open Last Recording</source>
      <translation>&amp;Otwórz ostatnie nagranie</translation>
    </message>
    <message>
      <source>Show Last Recording in &amp;Folder</source>
      <translation>Pokaż ostatnie nagranie w &amp;katalogu</translation>
    </message>
    <message>
      <source>Recordings of This R&amp;un...</source>
      <translation>Nagrania z tej &amp;sesji…</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>nagrania</translation>
    </message>
  </context>
  <context>
    <name>CRecordingsDlg</name>
    <message>
      <source>Recordings of This Run</source>
      <translation>Nagrania z tej sesji</translation>
    </message>
    <message>
      <source>&amp;Tracks recorded since Calderwave started:</source>
      <translation>&amp;Utwory nagrane od uruchomienia Calderwave:</translation>
    </message>
    <message>
      <source>Recordings</source>
      <translation>Nagrania</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Nazwa</translation>
    </message>
    <message>
      <source>Length</source>
      <translation>Długość</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Tytuł</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Otwórz</translation>
    </message>
    <message>
      <source>&amp;Show in Folder</source>
      <translation>Pokaż w &amp;katalogu</translation>
    </message>
    <message>
      <source>Move to &amp;Trash</source>
      <translation>Przenieś do &amp;kosza</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>nagrania</translation>
    </message>
    <message>
      <source>%1 could not be moved to the trash; it is still in its folder.</source>
      <translation>Nie można przenieść %1 do kosza; nadal jest w swoim katalogu.</translation>
    </message>
  </context>
  <context>
    <name>CRouting</name>
    <message>
      <source>Sound output %1 is gone; playing on %2 meanwhile</source>
      <translation>Wyjście dźwięku %1 zniknęło; tymczasowo odtwarzanie na %2</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on %2 meanwhile</source>
      <translation>Wyjście dźwięku %1 zawiodło; tymczasowo odtwarzanie na %2</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on it again</source>
      <translation>Wyjście dźwięku %1 zawiodło; ponowne odtwarzanie na nim</translation>
    </message>
    <message>
      <source>Sound output %1 failed again; the sound is not monitored until an output device comes or goes</source>
      <translation>Wyjście dźwięku %1 ponownie zawiodło; dźwięk nie jest odsłuchiwany, dopóki nie pojawi się lub nie zniknie urządzenie wyjściowe</translation>
    </message>
    <message>
      <source>Sound output back on %1</source>
      <translation>Wyjście dźwięku znów na %1</translation>
    </message>
    <message>
      <source>Playing the sound on %1 again</source>
      <translation>Dźwięk ponownie odtwarzany na %1</translation>
    </message>
    <message>
      <source>Monitoring of the virtual device failed; playing on %1 again</source>
      <translation>Odsłuch urządzenia wirtualnego zawiódł; ponownie odtwarzanie na %1</translation>
    </message>
    <message>
      <source>The sound server restarted; sound routed again to %1</source>
      <translation>Serwer dźwięku został zrestartowany; dźwięk ponownie kierowany do %1</translation>
    </message>
    <message>
      <source>device</source>
      <translation>urządzenie</translation>
    </message>
    <message>
      <source>The virtual device has no input now; the sound is not monitored</source>
      <translation>Urządzenie wirtualne nie ma teraz wejścia; dźwięk nie jest odsłuchiwany</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device is there again</source>
      <translation>Serwer dźwięku został zrestartowany; urządzenie wirtualne znów jest dostępne</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device has no input now</source>
      <translation>Serwer dźwięku został zrestartowany; urządzenie wirtualne nie ma teraz wejścia</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the chosen programs' streams are not moved and not recorded</source>
      <translation>Nie można zapisać listy przeniesionych strumieni (%1), więc strumienie wybranych programów nie są przenoszone ani nagrywane</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the excluded programs' streams are not moved and are recorded</source>
      <translation>Nie można zapisać listy przeniesionych strumieni (%1), więc strumienie wykluczonych programów nie są przenoszone i są nagrywane</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and cannot be made again; nothing can be recorded</source>
      <translation>Urządzenie wirtualne „%1” zostało usunięte i nie można go utworzyć ponownie; nie można niczego nagrać</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; it is there again</source>
      <translation>Urządzenie wirtualne „%1” zostało usunięte; znów jest dostępne</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and has no input now; nothing can be recorded</source>
      <translation>Urządzenie wirtualne „%1” zostało usunięte i nie ma teraz wejścia; nie można niczego nagrać</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; made again, sound routed again to %2</source>
      <translation>Urządzenie wirtualne „%1” zostało usunięte; utworzono je ponownie, dźwięk znów kierowany do %2</translation>
    </message>
    <message>
      <source>no other output</source>
      <translation>brak</translation>
    </message>
    <message>
      <source>Sound output "%1" cannot be used for the monitoring: its name on the sound server (%2) holds characters other than letters, digits and ._-:@+, which could not be passed on safely; the sound plays on %3 instead.</source>
      <translation>Wyjścia dźwięku „%1” nie można użyć do odsłuchu: jego nazwa na serwerze dźwięku (%2) zawiera znaki inne niż litery, cyfry i ._-:@+, których nie dało się bezpiecznie przekazać; wyjście użyte zamiast niego: %3.</translation>
    </message>
  </context>
  <context>
    <name>CTrackFinisher</name>
    <message>
      <source>not renamed to %1: the track's name no longer names the recorded file</source>
      <translation>nie zmieniono nazwy na %1: nazwa utworu nie wskazuje już nagranego pliku</translation>
    </message>
    <message>
      <source>not renamed to %1: %2</source>
      <translation>nie zmieniono nazwy na %1: %2</translation>
    </message>
    <message>
      <source>not tagged: %1</source>
      <translation>bez znaczników: %1</translation>
    </message>
  </context>
  <context>
    <name>CTrayIcon</name>
    <message>
      <source>E&amp;xit</source>
      <translation>Za&amp;kończ</translation>
    </message>
    <message>
      <source>&amp;Stop</source>
      <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
      <source>&amp;Record</source>
      <translation>&amp;Nagrywaj</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>&amp;Ukryj</translation>
    </message>
    <message>
      <source>&amp;Show</source>
      <translation>&amp;Pokaż</translation>
    </message>
    <message>
      <source>Calderwave: recording</source>
      <translation>Calderwave: nagrywanie</translation>
    </message>
    <message>
      <source>Calderwave: ready</source>
      <translation>Calderwave: gotowy</translation>
    </message>
  </context>
  <context>
    <name>CUpdateCheck</name>
    <message>
      <source>You currently use version %1.%2 of this program. The newest version %3.%4 is available online. Do you want to see more information?</source>
      <translation>Używasz wersji %1.%2 tego programu. Najnowsza wersja %3.%4 jest dostępna w sieci. Czy chcesz zobaczyć więcej informacji?</translation>
    </message>
    <message>
      <source>You already have the latest version of Calderwave installed.</source>
      <translation>Masz już zainstalowaną najnowszą wersję Calderwave.</translation>
    </message>
    <message>
      <source>Unable to check for updates.</source>
      <translation>Nie można sprawdzić dostępności aktualizacji.</translation>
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
      <translation>tylko jedna z opcji --record, --stop, --pause i --new-track naraz</translation>
    </message>
    <message>
      <source>Try 'calderwave --help' for more information.</source>
      <translation>Polecenie „calderwave --help” wyświetli więcej informacji.</translation>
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
      <translation>Użycie: calderwave [OPCJA]
Nagrywa w małym oknie to, co odtwarza komputer, do plików MP3, FLAC lub Ogg Opus (wybór w Opcjach),
po jednym na utwór.

Jeśli okno jest już otwarte, z jedną z tych opcji wykonuje ją otwarte okno, a to polecenie
kończy się od razu (dla skrótów środowiska i skryptów); bez otwartego okna okno się otwiera
i ją wykonuje:
  --record      rozpocznij nagrywanie (nic, gdy nagrywanie trwa)
  --stop        zatrzymaj nagrywanie (nic, gdy żadne nie trwa)
  --pause       wstrzymaj nagrywanie albo wznów wstrzymane
  --new-track   zakończ bieżący utwór i rozpocznij nowy (albo rozpocznij nagrywanie)

  -h, --help    wyświetl tę pomoc i zakończ
      --version wyświetl wersję i zakończ

Akceptowane są też standardowe opcje Qt (np. -platform).
W oknie: Ctrl+R nagrywanie/stop, Ctrl+P pauza, Ctrl+N nowy utwór, Ctrl+O opcje, F1 pomoc.

Kod wyjścia: 0, gdy okno zamknięto normalnie lub otwarte okno przyjęło polecenie,
1, gdy żaden serwer dźwięku nie odpowiada, 2 dla opcji, których nie można użyć razem,
3, gdy Calderwave już działa, ale nie przyjął polecenia (działa rejestrator bez okna
lub jego okno nie odpowiada).
</translation>
    </message>
  </context>
  <context>
    <name>EncoderStream</name>
    <message>
      <source>Error loading lame_enc.DLL
The MP3 encoder %1 could not be loaded (Debian package %2): %3</source>
      <translation>Błąd wczytywania lame_enc.DLL
Nie można wczytać kodera MP3 %1 (pakiet Debiana %2): %3</translation>
    </message>
    <message>
      <source>Unable to get LAME interfaces</source>
      <translation>Nie można uzyskać interfejsów LAME</translation>
    </message>
    <message>
      <source>The MP3 encoder failed (LAME error %1).</source>
      <translation>Koder MP3 zawiódł (błąd LAME %1).</translation>
    </message>
  </context>
  <context>
    <name>FormatLabels</name>
    <message>
      <source>FLAC RECORDER</source>
      <translation>REJESTRATOR FLAC</translation>
    </message>
    <message>
      <source>FLAC, lossless, at the sample rate the sound arrives in</source>
      <translation>FLAC, bezstratnie, z częstotliwością próbkowania, z jaką dociera dźwięk</translation>
    </message>
    <message>
      <source>Lossless</source>
      <translation>Bezstratnie</translation>
    </message>
    <message>
      <source>FLAC keeps every sample: its bit rate follows the sound</source>
      <translation>FLAC zachowuje każdą próbkę: jego przepływność podąża za dźwiękiem</translation>
    </message>
    <message>
      <source>Auto</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>The sample rate the sound arrives in</source>
      <translation>Częstotliwość próbkowania, z jaką dociera dźwięk</translation>
    </message>
    <message>
      <source>OPUS RECORDER</source>
      <translation>REJESTRATOR OPUS</translation>
    </message>
    <message>
      <source>Opus %1 kbps, 48 kHz</source>
      <translation>Opus %1 kbit/s, 48 kHz</translation>
    </message>
    <message>
      <source>MP3 RECORDER</source>
      <translation>REJESTRATOR MP3</translation>
    </message>
    <message>
      <source>%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz</source>
      <translation>Wybrano %1 kbit/s przy %2 Hz; MP3 zapisuje %3 kbit/s przy %4 Hz</translation>
    </message>
  </context>
  <context>
    <name>OptionDlg</name>
    <message>
      <source>Option</source>
      <translation>Opcje</translation>
    </message>
    <message>
      <source>Output Format:</source>
      <translation>Format wyjściowy:</translation>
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
      <translation>Nagrywanie dźwięku:</translation>
    </message>
    <message>
      <source>Bit Rate:</source>
      <translation>Przepływność:</translation>
    </message>
    <message>
      <source>Sample Rate:</source>
      <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
      <source>Compression Level:</source>
      <translation>Poziom kompresji:</translation>
    </message>
    <message>
      <source>Every level keeps the same audio; a higher one takes more time for a smaller file.</source>
      <translation>Każdy poziom zachowuje ten sam dźwięk; wyższy zajmuje więcej czasu, a daje mniejszy plik.</translation>
    </message>
    <message>
      <source>Control:</source>
      <translation>Sterowanie:</translation>
    </message>
    <message>
      <source>Automatically split when the silence is more than</source>
      <translation>Dziel automatycznie, gdy cisza trwa dłużej niż</translation>
    </message>
    <message>
      <source>Silence length, milliseconds</source>
      <translation>Długość ciszy, milisekundy</translation>
    </message>
    <message>
      <source>Do not save if the track is less than</source>
      <translation>Nie zapisuj, jeśli utwór jest krótszy niż</translation>
    </message>
    <message>
      <source>Shortest track saved, seconds</source>
      <translation>Najkrótszy zapisywany utwór, sekundy</translation>
    </message>
    <message>
      <source>Check update automatically</source>
      <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
      <source>milliseconds.</source>
      <translation>milisekund.</translation>
    </message>
    <message>
      <source>seconds.</source>
      <translation>sekund.</translation>
    </message>
    <message>
      <source>This feature enable music to be recorded one by one automatically.</source>
      <translation>Ta funkcja pozwala automatycznie nagrywać muzykę utwór po utworze.</translation>
    </message>
    <message>
      <source>Check update automatically.</source>
      <translation>Automatycznie sprawdzaj aktualizacje.</translation>
    </message>
    <message>
      <source>Now Playing:</source>
      <translation>Teraz odtwarzane:</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track</source>
      <translation>Zapisuj tytuł, wykonawcę, album i okładkę w każdym utworze</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one</source>
      <translation>Rozpoczynaj nowy utwór, gdy odtwarzacz gra następny</translation>
    </message>
    <message>
      <source>%artist%, %title%, %album% and %track% are replaced by what the player reports; empty: tracks are named by the time they began.</source>
      <translation>%artist%, %title%, %album% i %track% są zastępowane danymi z odtwarzacza; puste: utwory są nazywane według czasu rozpoczęcia.</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track.</source>
      <translation>Zapisuj tytuł, wykonawcę, album i okładkę w każdym utworze.</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one.</source>
      <translation>Rozpoczynaj nowy utwór, gdy odtwarzacz gra następny.</translation>
    </message>
    <message>
      <source>Name tracks:</source>
      <translation>Nazwy utworów:</translation>
    </message>
    <message>
      <source>Record From:</source>
      <translation>Nagrywaj z:</translation>
    </message>
    <message>
      <source>Everything that plays</source>
      <translation>Wszystko, co gra</translation>
    </message>
    <message>
      <source>Only the checked programs</source>
      <translation>Tylko zaznaczone programy</translation>
    </message>
    <message>
      <source>Everything except the checked programs</source>
      <translation>Wszystko oprócz zaznaczonych programów</translation>
    </message>
    <message>
      <source>The programs playing now and those chosen before; Space checks or unchecks the current one.</source>
      <translation>Programy, które grają teraz, i wybrane wcześniej; Spacja zaznacza lub odznacza bieżący.</translation>
    </message>
    <message>
      <source>Record:</source>
      <translation>Nagrywaj:</translation>
    </message>
    <message>
      <source>Programs:</source>
      <translation>Programy:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Anuluj</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (nie gra)</translation>
    </message>
    <message>
      <source>%1 (fastest)</source>
      <translation>%1 (najszybszy)</translation>
    </message>
    <message>
      <source>%1 (default)</source>
      <translation>%1 (domyślny)</translation>
    </message>
    <message>
      <source>%1 (smallest)</source>
      <translation>%1 (najmniejszy)</translation>
    </message>
    <message>
      <source>MP3 has no %1 Hz: the file gets %2 Hz.</source>
      <translation>MP3 nie obsługuje %1 Hz: plik otrzyma %2 Hz.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.</source>
      <translation>MP3 nie obsługuje %1 kbit/s przy %2 Hz: plik otrzyma %3 kbit/s.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.</source>
      <translation>MP3 nie obsługuje %1 kbit/s przy %2 Hz: plik otrzyma %3 kbit/s przy %4 Hz.</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved</source>
      <translation>Powiadamiaj środowisko o zapisaniu utworu</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved (a notification for each track).</source>
      <translation>Powiadamiaj środowisko o zapisaniu utworu (jedno powiadomienie na utwór).</translation>
    </message>
    <message>
      <source>Nothing is checked: everything that plays is recorded.</source>
      <translation>Nic nie jest zaznaczone: nagrywane jest wszystko, co gra.</translation>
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
        <numerusform>%1 i %n inny</numerusform>
        <numerusform>%1 i %n inne</numerusform>
        <numerusform>%1 i %n innych</numerusform>
      </translation>
    </message>
    <message>
      <source>everything except %1</source>
      <translation>wszystko oprócz %1</translation>
    </message>
  </context>
  <context>
    <name>QuitQuestion</name>
    <message>
      <source>A recording is running. Stop it and quit Calderwave?</source>
      <translation>Trwa nagrywanie. Zatrzymać je i zamknąć Calderwave?</translation>
    </message>
    <message>
      <source>&amp;Stop and Quit</source>
      <translation>&amp;Zatrzymaj i zakończ</translation>
    </message>
    <message>
      <source>&amp;Keep Recording</source>
      <translation>&amp;Nagrywaj dalej</translation>
    </message>
  </context>
  <context>
    <name>RecordOptions</name>
    <message>
      <source>wants a whole number of %1 from %2 to %3, not '%4'</source>
      <translation>oczekuje liczby całkowitej (%1) od %2 do %3, a nie „%4”</translation>
    </message>
    <message>
      <source>, </source>
      <translation>, </translation>
    </message>
    <message>
      <source>%1 or %2</source>
      <translation>%1 lub %2</translation>
    </message>
    <message>
      <source>wants a program's name (see --list-apps), not an empty text</source>
      <translation>oczekuje nazwy programu (zob. --list-apps), a nie pustego tekstu</translation>
    </message>
    <message>
      <source>wants a program's name of at most %1 bytes</source>
      <translation>oczekuje nazwy programu o długości najwyżej %1 bajtów</translation>
    </message>
    <message>
      <source>takes at most %1 programs</source>
      <translation>przyjmuje najwyżej %1 programów</translation>
    </message>
    <message>
      <source>stop after N seconds (1 to %1)</source>
      <translation>zatrzymaj po N sekundach (od 1 do %1)</translation>
    </message>
    <message>
      <source>seconds</source>
      <translation>sekundy</translation>
    </message>
    <message>
      <source>write the tracks into the folder DIR, made if missing</source>
      <translation>zapisuj utwory w katalogu DIR, tworzonym w razie potrzeby</translation>
    </message>
    <message>
      <source>wants a folder, not an empty text</source>
      <translation>oczekuje katalogu, a nie pustego tekstu</translation>
    </message>
    <message>
      <source>wants a folder, not '%1' (%2)</source>
      <translation>oczekuje katalogu, a nie „%1” (%2)</translation>
    </message>
    <message>
      <source>the tracks' format: mp3, flac (lossless, 16-bit at the input's sample rate) or opus (Ogg Opus, 48000 Hz)</source>
      <translation>format utworów: mp3, flac (bezstratnie, 16 bitów z częstotliwością próbkowania wejścia) lub opus (Ogg Opus, 48000 Hz)</translation>
    </message>
    <message>
      <source>wants mp3, flac or opus, not '%1'</source>
      <translation>oczekuje mp3, flac lub opus, a nie „%1”</translation>
    </message>
    <message>
      <source>bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format one of the MP3 rates, used by the settings' format</source>
      <translation>przepływność formatu w kbit/s: MP3 %1 (przy 22050 Hz MP3 ma najwyżej 160, od 32000 Hz co najmniej 32); Opus od %2 do %3 (domyślnie %4); FLAC jej nie ma. Bez --format jedna z wartości MP3, używana przez format z ustawień</translation>
    </message>
    <message>
      <source>FLAC compression level, %1 (fastest) to %2 (smallest files), default %3; the audio is the same at every level</source>
      <translation>poziom kompresji FLAC, od %1 (najszybszy) do %2 (najmniejsze pliki), domyślnie %3; dźwięk jest taki sam na każdym poziomie</translation>
    </message>
    <message>
      <source>wants a whole number from %1 to %2, not '%3'</source>
      <translation>oczekuje liczby całkowitej od %1 do %2, a nie „%3”</translation>
    </message>
    <message>
      <source>MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the input's rate, Opus is always 48000</source>
      <translation>częstotliwość próbkowania MP3 w Hz: %1 (96000 staje się 48000); FLAC zachowuje częstotliwość wejścia, Opus ma zawsze 48000</translation>
    </message>
    <message>
      <source>wants one of %1 (Hz), not '%2'</source>
      <translation>oczekuje jednej z wartości %1 (Hz), a nie „%2”</translation>
    </message>
    <message>
      <source>start a new track after MS milliseconds of digital silence (%1 to %2)</source>
      <translation>rozpocznij nowy utwór po MS milisekundach cyfrowej ciszy (od %1 do %2)</translation>
    </message>
    <message>
      <source>milliseconds</source>
      <translation>milisekundy</translation>
    </message>
    <message>
      <source>never start a new track on silence</source>
      <translation>nigdy nie rozpoczynaj nowego utworu po ciszy</translation>
    </message>
    <message>
      <source>delete a finished track holding less than N seconds of audio (%1 to %2)</source>
      <translation>usuń ukończony utwór zawierający mniej niż N sekund dźwięku (od %1 do %2)</translation>
    </message>
    <message>
      <source>keep every track, however short</source>
      <translation>zachowaj każdy utwór, nawet bardzo krótki</translation>
    </message>
    <message>
      <source>write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)</source>
      <translation>nie zapisuj znaczników w utworach (ID3 w MP3, komentarzy Vorbis we FLAC i Opus)</translation>
    </message>
    <message>
      <source>do not start a new track when the media player reports the next one</source>
      <translation>nie rozpoczynaj nowego utworu, gdy odtwarzacz multimedialny zgłosi następny</translation>
    </message>
    <message>
      <source>name the tracks from what the media player reports, e.g. '%artist% - %title%' (also %album% and %track%); a track whose details are not known, or an empty PATTERN, is named by time</source>
      <translation>nazywaj utwory według danych z odtwarzacza multimedialnego, np. '%artist% - %title%' (także %album% i %track%); utwór bez znanych danych albo puste PATTERN otrzymuje nazwę według czasu</translation>
    </message>
    <message>
      <source>record everything but the program NAME (repeat for more): its streams play on your own output and are not recorded</source>
      <translation>nagrywaj wszystko oprócz programu NAME (powtórz dla kolejnych): jego strumienie grają na twoim własnym wyjściu i nie są nagrywane</translation>
    </message>
    <message>
      <source>leave the default output and the monitoring pipe alone and record only what is sent to the virtual device (e.g. paplay --device=brindlecast_recorder)</source>
      <translation>pozostaw domyślne wyjście i odsłuch bez zmian i nagrywaj tylko to, co jest wysyłane do urządzenia wirtualnego (np. paplay --device=brindlecast_recorder)</translation>
    </message>
    <message>
      <source>print nothing but errors</source>
      <translation>wypisuj tylko błędy</translation>
    </message>
    <message>
      <source>print the version and exit</source>
      <translation>wyświetl wersję i zakończ</translation>
    </message>
    <message>
      <source>show this help and exit</source>
      <translation>wyświetl tę pomoc i zakończ</translation>
    </message>
    <message>
      <source>does not apply to FLAC (lossless)</source>
      <translation>nie dotyczy FLAC (bezstratny)</translation>
    </message>
    <message>
      <source>for Opus %1</source>
      <translation>dla Opus %1</translation>
    </message>
    <message>
      <source>wants one of %1 (kbit/s), not '%2'</source>
      <translation>oczekuje jednej z wartości %1 (kbit/s), a nie „%2”</translation>
    </message>
    <message>
      <source>unknown option '%1'</source>
      <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
      <source>unexpected argument '%1'</source>
      <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
      <source>%1 takes no value</source>
      <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
      <source>%1 needs a value (%2)</source>
      <translation>%1 wymaga wartości (%2)</translation>
    </message>
    <message>
      <source>%1 and %2 contradict each other</source>
      <translation>%1 i %2 wykluczają się</translation>
    </message>
    <message>
      <source>--rate applies to MP3 only (FLAC keeps the input's sample rate, Opus is always 48000 Hz)</source>
      <translation>--rate dotyczy tylko MP3 (FLAC zachowuje częstotliwość próbkowania wejścia, Opus ma zawsze 48000 Hz)</translation>
    </message>
    <message>
      <source>--flac-level applies to FLAC only</source>
      <translation>--flac-level dotyczy tylko FLAC</translation>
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
      <translation>Użycie: calderwave-record [OPCJA]...

Nagrywa wszystko, co odtwarza komputer, do plików MP3, FLAC lub Opus, po jednym na utwór,
nazwanych według czasu lokalnego rozpoczęcia każdego utworu. Dźwięk trafia do niego przez
urządzenie wirtualne „Brindlecast Recorder”, które jest tworzone na serwerze dźwięku, jeśli go
brakuje, i na czas nagrywania staje się domyślnym wyjściem; kanał odsłuchu sprawia, że dźwięk
pozostaje słyszalny na twoim własnym urządzeniu wyjściowym, które po zakończeniu znów jest
domyślne. Z --no-monitor nic z tego się nie dzieje: nagrywane jest tylko to, co programy
wysyłają do urządzenia wirtualnego.

Katalog docelowy, format, przepływność, częstotliwość próbkowania i reguły utworów pochodzą z
ustawień Calderwave (~/.config/Calderwave/Settings.conf). Poniższe opcje zmieniają je tylko dla
tego uruchomienia; uruchomienie z którąkolwiek z nich nie zapisuje ustawień. To, co jest
nagrywane (wszystko, tylko niektóre programy lub wszystkie oprócz niektórych), również wynika z
ustawień, chyba że podano --app lub --except.

Nagrywanie kończy się po Ctrl+C, SIGTERM lub SIGHUP albo po --seconds; ostatni utwór jest
kończony. W terminalu wiersz stanu pokazuje upływający czas i poziom; w przeciwnym razie wyjście
to jeden prosty wiersz na zdarzenie utworu. Błędy trafiają na standardowe wyjście błędów.

Opcje:
</translation>
    </message>
    <message>
      <source>
Exit status:
</source>
      <translation>
Kod wyjścia:
</translation>
    </message>
    <message>
      <source>the recording ended normally (a signal, or the time given with --seconds)
</source>
      <translation>nagrywanie zakończyło się normalnie (sygnał lub czas podany w --seconds)
</translation>
    </message>
    <message>
      <source>the recording failed, or the virtual device has no input (no sound server answers)
</source>
      <translation>nagrywanie nie powiodło się albo urządzenie wirtualne nie ma wejścia (żaden serwer dźwięku nie odpowiada)
</translation>
    </message>
    <message>
      <source>the command line was not understood, a value is out of range, or the output folder
     cannot be written
</source>
      <translation>nie zrozumiano wiersza poleceń, wartość jest poza zakresem lub nie można zapisywać w katalogu
     docelowym
</translation>
    </message>
    <message>
      <source>Calderwave (the window or another recorder) is already running in this user session;
     nothing was changed
</source>
      <translation>Calderwave (okno lub inny rejestrator) już działa w tej sesji użytkownika;
     niczego nie zmieniono
</translation>
    </message>
    <message>
      <source>Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level %1</source>
      <translation>Format: FLAC, bezstratnie, 16-bitowe stereo z częstotliwością próbkowania wejścia, poziom kompresji %1</translation>
    </message>
    <message>
      <source>Format: Opus, %1 kbit/s, 48000 Hz, stereo</source>
      <translation>Format: Opus, %1 kbit/s, 48000 Hz, stereo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo</source>
      <translation>Format: MP3, %1 kbit/s, częstotliwość próbkowania wybrana przez koder, joint stereo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</source>
      <translation>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</translation>
    </message>
    <message>
      <source> (%1 Hz chosen: MP3 has no such rate)</source>
      <translation> (wybrano %1 Hz: MP3 nie obsługuje tej częstotliwości)</translation>
    </message>
    <message>
      <source> (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)</source>
      <translation> (wybrano %1 kbit/s: MP3 nie obsługuje tej przepływności przy %2 Hz)</translation>
    </message>
    <message>
      <source>(no program chosen)</source>
      <translation>(nie wybrano programu)</translation>
    </message>
    <message>
      <source>Recording only: %1</source>
      <translation>Nagrywanie tylko: %1</translation>
    </message>
    <message>
      <source>Recording everything except: %1</source>
      <translation>Nagrywanie wszystkiego oprócz: %1</translation>
    </message>
    <message>
      <source>record only the program NAME (repeat for more), as --list-apps names it (its binary, or its binary, '/' and its application name, which tells apart programs of one binary such as electron): its playing streams and every new one are moved to the virtual device and heard through the monitoring; the default output and all other programs are left alone. A program that is not running yet is waited for</source>
      <translation>nagrywaj tylko program NAME (powtórz dla kolejnych), tak jak nazywa go --list-apps (jego plik wykonywalny albo plik wykonywalny, '/' i nazwa aplikacji, co odróżnia programy jednego pliku, np. electron): jego trwające strumienie i każdy nowy są przenoszone na urządzenie wirtualne i słyszalne przez odsłuch; domyślne wyjście i wszystkie inne programy pozostają nietknięte. Na program, który jeszcze nie działa, program czeka</translation>
    </message>
    <message>
      <source>list the programs playing now, one per line: the NAME to give --app or --except (what a terminal would act on written as \xNN or \uNNNN, a backslash as \\, all of which --app takes back), a tab, and what the sound server calls the program; then exit</source>
      <translation>wypisz programy, które teraz grają, po jednym w wierszu: NAME do podania w --app lub --except (to, co terminal by zinterpretował, jest zapisane jako \xNN lub \uNNNN, ukośnik wsteczny jako \\, a --app to wszystko odwraca), tabulator i nazwę, jaką serwer dźwięku nadaje programowi; potem zakończ</translation>
    </message>
  </context>
  <context>
    <name>RecordSourceMenu</name>
    <message>
      <source>Record &amp;everything</source>
      <translation>Nagrywaj &amp;wszystko</translation>
    </message>
    <message>
      <source>Record &amp;only</source>
      <translation>Nagrywaj &amp;tylko</translation>
    </message>
    <message>
      <source>Record everything e&amp;xcept</source>
      <translation>Nagrywaj wszystko &amp;oprócz</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (nie gra)</translation>
    </message>
    <message>
      <source>No program plays now</source>
      <translation>Żaden program teraz nie gra</translation>
    </message>
  </context>
  <context>
    <name>ScheduleDlg</name>
    <message>
      <source>Task Scheduler</source>
      <translation>Harmonogram zadań</translation>
    </message>
    <message>
      <source>Enable</source>
      <translation>Włącz</translation>
    </message>
    <message>
      <source>Moments</source>
      <translation>Terminy</translation>
    </message>
    <message>
      <source>Start Recording</source>
      <translation>Rozpoczęcie nagrywania</translation>
    </message>
    <message>
      <source>Stop Recording</source>
      <translation>Zakończenie nagrywania</translation>
    </message>
    <message>
      <source>Start Recording:</source>
      <translation>Rozpoczęcie nagrywania:</translation>
    </message>
    <message>
      <source>Stop Recording:</source>
      <translation>Zakończenie nagrywania:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Anuluj</translation>
    </message>
  </context>
  <context>
    <name>TrackEncoder</name>
    <message>
      <source>The FLAC encoder could not be created.</source>
      <translation>Nie można utworzyć kodera FLAC.</translation>
    </message>
    <message>
      <source>The FLAC encoder does not take %1 Hz.</source>
      <translation>Koder FLAC nie obsługuje %1 Hz.</translation>
    </message>
    <message>
      <source>The FLAC encoder failed (%1).</source>
      <translation>Koder FLAC zawiódł (%1).</translation>
    </message>
    <message>
      <source>The Opus encoder could not be created.</source>
      <translation>Nie można utworzyć kodera Opus.</translation>
    </message>
    <message>
      <source>The Opus encoder does not take %1 Hz (%2).</source>
      <translation>Koder Opus nie obsługuje %1 Hz (%2).</translation>
    </message>
    <message>
      <source>The Opus encoder refused its settings.</source>
      <translation>Koder Opus odrzucił swoje ustawienia.</translation>
    </message>
    <message>
      <source>The Opus encoder failed (%1).</source>
      <translation>Koder Opus zawiódł (%1).</translation>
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
      <translation>Usunięto: krótszy niż %1 s</translation>
    </message>
    <message>
      <source>%1 (%2) was deleted as too short: Options, "Do not save if the track is less than %3 seconds".</source>
      <translation>%1 (%2) usunięto jako zbyt krótki: Opcje, „Nie zapisuj, jeśli utwór jest krótszy niż %3 sekund”.</translation>
    </message>
    <message>
      <source>Track lost!</source>
      <translation>Utwór utracony!</translation>
    </message>
    <message>
      <source>Track lost: %1 was removed while it was recorded.</source>
      <translation>Utwór utracony: %1 został usunięty podczas nagrywania.</translation>
    </message>
    <message>
      <source>Saved %1: %2</source>
      <translation>Zapisano %1: %2</translation>
    </message>
    <message>
      <source>Saved %1 (%2).</source>
      <translation>Zapisano %1 (%2).</translation>
    </message>
    <message>
      <source>Saved %1 (%2): %3.</source>
      <translation>Zapisano %1 (%2): %3.</translation>
    </message>
    <message>
      <source>Track saved</source>
      <translation>Utwór zapisany</translation>
    </message>
    <message>
      <source>%1 (%2) in %3</source>
      <translation>%1 (%2) w %3</translation>
    </message>
    <message>
      <source>Track saved: %1</source>
      <translation>Utwór zapisany: %1</translation>
    </message>
  </context>
  <context>
    <name>TrackTagger</name>
    <message>
      <source>the cover art is not a local file (%1)</source>
      <translation>okładka nie jest plikiem lokalnym (%1)</translation>
    </message>
    <message>
      <source>the cover art %1 is missing, not a file or larger than 16 MiB</source>
      <translation>okładki %1 brak, nie jest plikiem lub ma ponad 16 MiB</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read: %2</source>
      <translation>nie można odczytać okładki %1: %2</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read</source>
      <translation>nie można odczytać okładki %1</translation>
    </message>
    <message>
      <source>the cover art %1 is not a JPEG or PNG image</source>
      <translation>okładka %1 nie jest obrazem JPEG ani PNG</translation>
    </message>
    <message>
      <source>the track could not be opened for tagging</source>
      <translation>nie można otworzyć utworu, aby zapisać znaczniki</translation>
    </message>
    <message>
      <source>the track holds no MP3, FLAC or Opus audio to tag</source>
      <translation>utwór nie zawiera dźwięku MP3, FLAC ani Opus, któremu można nadać znaczniki</translation>
    </message>
    <message>
      <source>no room for the tagged copy beside the track: %1; the track is kept untagged</source>
      <translation>brak miejsca na kopię ze znacznikami obok utworu: %1; utwór pozostaje bez znaczników</translation>
    </message>
    <message>
      <source>the tags could not be written into the copy; the track is kept untagged</source>
      <translation>nie można zapisać znaczników w kopii; utwór pozostaje bez znaczników</translation>
    </message>
    <message>
      <source>the tagged copy could not be written (%1); the track is kept untagged</source>
      <translation>nie można zapisać kopii ze znacznikami (%1); utwór pozostaje bez znaczników</translation>
    </message>
    <message>
      <source>the track's name no longer names the recorded file</source>
      <translation>nazwa utworu nie wskazuje już nagranego pliku</translation>
    </message>
    <message>
      <source>the tagged copy could not replace the track: %1</source>
      <translation>kopia ze znacznikami nie mogła zastąpić utworu: %1</translation>
    </message>
    <message>
      <source>the cover art %1 is larger than 16 MiB</source>
      <translation>okładka %1 ma ponad 16 MiB</translation>
    </message>
    <message>
      <source>the tagged copy did not read back whole; the track is kept untagged</source>
      <translation>kopii ze znacznikami nie udało się odczytać w całości; utwór pozostaje bez znaczników</translation>
    </message>
  </context>
  <context>
    <name>calderwave-record</name>
    <message>
      <source>not a folder</source>
      <translation>to nie jest katalog</translation>
    </message>
    <message>
      <source>Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is; only what is sent to "Brindlecast Recorder" is recorded</source>
      <translation>Nie ustawiono ani XDG_DATA_HOME, ani HOME: brak katalogu danych, w którym można zapisać nazwę wyjścia dźwięku, więc domyślne wyjście pozostaje bez zmian; nagrywane jest tylko to, co trafia do „Brindlecast Recorder”</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session; not starting a second one</source>
      <translation>Calderwave już działa w tej sesji; druga instancja nie zostanie uruchomiona</translation>
    </message>
    <message>
      <source>The virtual device "Brindlecast Recorder" has no input to record from; is a sound server running?</source>
      <translation>Urządzenie wirtualne „Brindlecast Recorder” nie ma wejścia do nagrywania; czy działa serwer dźwięku?</translation>
    </message>
    <message>
      <source> (with --no-monitor, only what is sent to the virtual device is recorded)</source>
      <translation> (z --no-monitor nagrywane jest tylko to, co trafia do urządzenia wirtualnego)</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>Nagrywanie nie powiodło się.</translation>
    </message>
    <message>
      <source>no sound server answers</source>
      <translation>żaden serwer dźwięku nie odpowiada</translation>
    </message>
    <message>
      <source>No private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>Brak prywatnego katalogu uruchomieniowego (%1); ustaw XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>cannot wait for stop signals: %1</source>
      <translation>nie można czekać na sygnały zatrzymania: %1</translation>
    </message>
    <message>
      <source>Now playing: %1</source>
      <translation>Teraz odtwarzane: %1</translation>
    </message>
    <message>
      <source>Try '%1 --help' for more information.</source>
      <translation>Polecenie „%1 --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
      <source>cannot write into the output folder '%1': %2</source>
      <translation>nie można zapisywać w katalogu docelowym „%1”: %2</translation>
    </message>
    <message>
      <source>%1 program(s) not listed: a name longer than %2 bytes cannot be chosen</source>
      <translation>Nie wypisano programów: %1; nazwy dłuższej niż %2 bajtów nie można wybrać</translation>
    </message>
    <message>
      <source>nothing plays now</source>
      <translation>teraz nic nie gra</translation>
    </message>
  </context>
</TS>
