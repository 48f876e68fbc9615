<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Calderwave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records what the computer plays as MP3 files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave, Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.
Built with LAME (MP3 encoding), Qt, TagLib and libcurl.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalderwaveApp</name>
    <message>
        <source>Calderwave cannot record: no sound server answers, so its virtual device &quot;Brindlecast Recorder&quot; has nothing to record from.

Start the desktop&apos;s sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with &quot;systemctl --user start pipewire-pulse&quot; or &quot;pulseaudio --start&quot;, then start Calderwave again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave is already running in this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output&apos;s name in, so the default output stays as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave found no private folder to run in (%1). Set XDG_RUNTIME_DIR to a folder only you can use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave is already recording in this session (calderwave-record).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sound server answers: the virtual device &quot;Brindlecast Recorder&quot; has nothing to record from</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalderwaveDlg</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit rate, kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate, Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level of the recorded sound in 18 frequency bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder: Enter uses a typed folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule ended by Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule ended: the recording was stopped by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording into:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all but %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is recorded:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gone; on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed; on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed; playing again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed; not monitored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: playing again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: monitoring again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: server restarted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC, lossless, at the sample rate the sound arrives in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus %1 kbps, 48 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample rate the sound arrives in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build has no update server configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write into %1: the tracks go to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Calderwave...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track lost: %1 was removed while it was recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track lost!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s of audio were lost: the recording fell behind.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConsoleObserver</name>
    <message>
        <source>Track closed: %1 (%2 s, kept)%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track closed: %1 (%2 s, deleted as too short)%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track note: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio lost: %1 s (the recording fell behind)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDesktopNotifications</name>
    <message>
        <source>Scheduled recording started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording until %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled recording stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tracks are in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound device error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordSession</name>
    <message>
        <source>Unable to write the track file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the track file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRouting</name>
    <message>
        <source>Sound output %1 is gone; playing on %2 meanwhile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound output %1 failed; playing on %2 meanwhile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound output %1 failed; playing on it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound output %1 failed again; the sound is not monitored until an output device comes or goes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound output back on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing the sound on %1 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring of the virtual device failed; playing on %1 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound server restarted; sound routed again to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The virtual device has no input now; the sound is not monitored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound server restarted; the virtual device is there again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound server restarted; the virtual device has no input now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTrayIcon</name>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave: recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave: ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpdateCheck</name>
    <message>
        <source>You currently use version %1.%2 of this program. The newest version %3.%4 is available online. Do you want to see more information?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have the latest version of Calderwave installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpdateNotifier</name>
    <message>
        <source>Calderwave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>only one of --record, --stop, --pause and --new-track at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: calderwave [OPTION]
Records what the computer plays as MP3 files, one per track, in a small window.

With one of these options and the window already open, the open window does it and this
command ends at once (for desktop shortcuts and scripts); without an open window, the
window opens and does it:
  --record      start recording (nothing when a recording runs)
  --stop        stop the recording (nothing when none runs)
  --pause       pause the recording, or go on with a paused one
  --new-track   end the current track and begin a new one (or start recording)

  -h, --help    show this help and exit
      --version print the version and exit

Qt&apos;s standard options (such as -platform) are accepted too.
In the window: Ctrl+R record/stop, Ctrl+P pause, Ctrl+N new track, Ctrl+O options, F1 help.

Exit status: 0 when the window was closed normally or the open window took the command,
1 when no sound server answers, 2 for options that cannot be used together.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;calderwave --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncoderStream</name>
    <message>
        <source>Error loading lame_enc.DLL
The MP3 encoder %1 could not be loaded (Debian package %2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get LAME interfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MP3 encoder failed (LAME error %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionDlg</name>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3-MPEG Layer-3 Audio(*mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC-Free Lossless Audio(*flac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus-Ogg Opus Audio(*opus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Recording:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every level keeps the same audio; a higher one takes more time for a smaller file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically split when the silence is more than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence length, milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not save if the track is less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest track saved, seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check update automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milliseconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature enable music to be recorded one by one automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check update automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now Playing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the title, artist, album and cover into each track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new track when the player plays the next one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%artist%, %title%, %album% and %track% are replaced by what the player reports; empty: tracks are named by the time they began.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the title, artist, album and cover into each track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new track when the player plays the next one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name tracks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything that plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the checked programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything except the checked programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The programs playing now and those chosen before; Space checks or unchecks the current one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs:</source>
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
        <source>%1 (not playing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (fastest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (smallest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 has no %1 Hz: the file gets %2 Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramChoice</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>everything except %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordOptions</name>
    <message>
        <source>wants a whole number of %1 from %2 to %3, not &apos;%4&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wants a program&apos;s name (see --list-apps), not an empty text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wants a program&apos;s name of at most %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>takes at most %1 programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop after N seconds (1 to %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the tracks into the folder DIR, made if missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wants a folder, not an empty text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wants a folder, not &apos;%1&apos; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tracks&apos; format: mp3, flac (lossless, 16-bit at the input&apos;s sample rate) or opus (Ogg Opus, 48000 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wants mp3, flac or opus, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format one of the MP3 rates, used by the settings&apos; format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC compression level, %1 (fastest) to %2 (smallest files), default %3; the audio is the same at every level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wants a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the input&apos;s rate, Opus is always 48000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wants one of %1 (Hz), not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start a new track after MS milliseconds of digital silence (%1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never start a new track on silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete a finished track holding less than N seconds of audio (%1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep every track, however short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do not start a new track when the media player reports the next one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name the tracks from what the media player reports, e.g. &apos;%artist% - %title%&apos; (also %album% and %track%); a track whose details are not known, or an empty PATTERN, is named by time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record only the program NAME (repeat for more), as --list-apps names it: its playing streams and every new one are moved to the virtual device and heard through the monitoring; the default output and all other programs are left alone. A program that is not running yet is waited for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record everything but the program NAME (repeat for more): its streams play on your own output and are not recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the programs playing now, one per line: the NAME to give --app or --except, a tab, and what the sound server calls the program; then exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave the default output and the monitoring pipe alone and record only what is sent to the virtual device (e.g. paplay --device=brindlecast_recorder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print nothing but errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not apply to FLAC (lossless)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for Opus %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wants one of %1 (kbit/s), not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 contradict each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rate applies to MP3 only (FLAC keeps the input&apos;s sample rate, Opus is always 48000 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--flac-level applies to FLAC only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: calderwave-record [OPTION]...

Records whatever the computer plays into MP3, FLAC or Opus files, one per track, named by the
local time each track began. Sound reaches it through the virtual device &quot;Brindlecast Recorder&quot;, which is created
on the sound server if it is missing and made the default output while the recorder runs; a
monitoring pipe keeps the sound audible on your own output device, which is the default again
when the recorder ends. With --no-monitor neither happens: only what programs send to the virtual
device is recorded.

The output folder, format, bit rate, sample rate and track rules are those of Calderwave&apos;s
settings (~/.config/Calderwave/Settings.conf). The options below change them for this run only;
a run with any of them saves no settings. What is recorded (everything, only some programs or all
but some) is the settings&apos; choice too, unless --app or --except is given.

Recording ends on Ctrl-C, SIGTERM or SIGHUP, or after --seconds; the last track is finished.
On a terminal a status line shows the elapsed time and the level; otherwise the output is one
plain line per track event. Errors go to standard error.

Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Exit status:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recording ended normally (a signal, or the time given with --seconds)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recording failed, or the virtual device has no input (no sound server answers)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command line was not understood, a value is out of range, or the output folder
     cannot be written
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave (the window or another recorder) is already running in this user session;
     nothing was changed
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format: FLAC, lossless, 16-bit stereo at the input&apos;s sample rate, compression level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format: Opus, %1 kbit/s, 48000 Hz, stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 Hz chosen: MP3 has no such rate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no program chosen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording only: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording everything except: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordSourceMenu</name>
    <message>
        <source>Record &amp;everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record everything e&amp;xcept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not playing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program plays now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleDlg</name>
    <message>
        <source>Task Scheduler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording:</source>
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
</context>
<context>
    <name>TrackEncoder</name>
    <message>
        <source>The FLAC encoder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The FLAC encoder does not take %1 Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The FLAC encoder failed (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Opus encoder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Opus encoder does not take %1 Hz (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Opus encoder refused its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Opus encoder failed (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>calderwave-record</name>
    <message>
        <source>not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output&apos;s name in, so the default output stays as it is; only what is sent to &quot;Brindlecast Recorder&quot; is recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calderwave is already running in this session; not starting a second one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The virtual device &quot;Brindlecast Recorder&quot; has no input to record from; is a sound server running?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (with --no-monitor, only what is sent to the virtual device is recorded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sound server answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot wait for stop signals: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now playing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write into the output folder &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
