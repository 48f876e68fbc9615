<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>About Calderwave</source>
      <translation>Acerca de Calderwave</translation>
    </message>
    <message>
      <source>Calderwave icon</source>
      <translation>Icono de Calderwave</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>Calderwave, Version %1</source>
      <translation>Calderwave, versión %1</translation>
    </message>
    <message>
      <source>Records what the computer plays as MP3, FLAC or Opus files.</source>
      <translation>Graba lo que reproduce el ordenador en archivos MP3, FLAC u Opus.</translation>
    </message>
    <message>
      <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.
Built with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib and libcurl.</source>
      <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior; se ofrece sin ninguna garantía.
Creado con LAME (MP3), libFLAC (FLAC), libopus y libopusenc (Opus), Qt, TagLib, GLib y libcurl.</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveApp</name>
    <message>
      <source>Calderwave cannot record: no sound server answers, so its virtual device "Brindlecast Recorder" has nothing to record from.

Start the desktop's sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with "systemctl --user start pipewire-pulse" or "pulseaudio --start", then start Calderwave again.</source>
      <translation>Calderwave no puede grabar: ningún servidor de sonido responde, así que su dispositivo virtual «Brindlecast Recorder» no tiene nada que grabar.

Inicie el servidor de sonido del escritorio (PipeWire con pipewire-pulse, o PulseAudio), por ejemplo con «systemctl --user start pipewire-pulse» o «pulseaudio --start», y vuelva a iniciar Calderwave.</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session</source>
      <translation>Calderwave ya se está ejecutando en esta sesión</translation>
    </message>
    <message>
      <source>neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is</source>
      <translation>no están definidas ni XDG_DATA_HOME ni HOME: no hay carpeta de datos donde guardar el nombre de su salida de sonido, así que la salida predeterminada no cambia</translation>
    </message>
    <message>
      <source>no private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>no hay carpeta de ejecución privada (%1); defina XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>Calderwave found no private folder to run in (%1). Set XDG_RUNTIME_DIR to a folder only you can use.</source>
      <translation>Calderwave no encontró ninguna carpeta de ejecución privada (%1). Defina XDG_RUNTIME_DIR con una carpeta que solo usted pueda usar.</translation>
    </message>
    <message>
      <source>Calderwave is already recording in this session (calderwave-record).</source>
      <translation>Calderwave ya está grabando en esta sesión (calderwave-record).</translation>
    </message>
    <message>
      <source>no sound server answers: the virtual device "Brindlecast Recorder" has nothing to record from</source>
      <translation>ningún servidor de sonido responde: el dispositivo virtual «Brindlecast Recorder» no tiene nada que grabar</translation>
    </message>
    <message>
      <source>the running Calderwave did not take the command "%1"</source>
      <translation>el Calderwave en ejecución no aceptó la orden «%1»</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveDlg</name>
    <message>
      <source>Status</source>
      <translation>Estado</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>Tiempo</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Tipo</translation>
    </message>
    <message>
      <source>Bit rate, kbit/s</source>
      <translation>Tasa de bits, kbit/s</translation>
    </message>
    <message>
      <source>Mode</source>
      <translation>Modo</translation>
    </message>
    <message>
      <source>Sample rate, Hz</source>
      <translation>Frecuencia de muestreo, Hz</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>Grabar</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pausa</translation>
    </message>
    <message>
      <source>New track</source>
      <translation>Pista nueva</translation>
    </message>
    <message>
      <source>Speaker</source>
      <translation>Altavoz</translation>
    </message>
    <message>
      <source>Change output folder</source>
      <translation>Cambiar la carpeta de salida</translation>
    </message>
    <message>
      <source>Open output folder</source>
      <translation>Abrir la carpeta de salida</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Opciones</translation>
    </message>
    <message>
      <source>Schedule</source>
      <translation>Programación</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Ayuda</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Cerrar</translation>
    </message>
    <message>
      <source>Minimise</source>
      <translation>Minimizar</translation>
    </message>
    <message>
      <source>Close window</source>
      <translation>Cerrar la ventana</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>La grabación ha fallado.</translation>
    </message>
    <message>
      <source>Ready!</source>
      <translation>¡Listo!</translation>
    </message>
    <message>
      <source>Stereo</source>
      <translation>Estéreo</translation>
    </message>
    <message>
      <source>Now playing</source>
      <translation>Reproduciendo</translation>
    </message>
    <message>
      <source>Notice: none</source>
      <translation>Aviso: ninguno</translation>
    </message>
    <message>
      <source>Schedule: none</source>
      <translation>Programación: ninguna</translation>
    </message>
    <message>
      <source>Spectrum meter</source>
      <translation>Medidor de espectro</translation>
    </message>
    <message>
      <source>The level of the recorded sound in 18 frequency bands</source>
      <translation>El nivel del sonido grabado en 18 bandas de frecuencia</translation>
    </message>
    <message>
      <source>Output folder</source>
      <translation>Carpeta de salida</translation>
    </message>
    <message>
      <source>Output folder: Enter uses a typed folder</source>
      <translation>Carpeta de salida: Intro usa la carpeta escrita</translation>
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
      <translation>Programación terminada por Detener</translation>
    </message>
    <message>
      <source>The schedule ended: the recording was stopped by hand.</source>
      <translation>La programación terminó: la grabación se detuvo a mano.</translation>
    </message>
    <message>
      <source>Recording into:
%1</source>
      <translation>Grabando en:
%1</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>Listo</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>En pausa</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Grabando</translation>
    </message>
    <message>
      <source>all but %1</source>
      <translation>todo menos %1</translation>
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
      <translation>Estado: %1: %2</translation>
    </message>
    <message>
      <source>What is recorded:
%1</source>
      <translation>Qué se graba:
%1</translation>
    </message>
    <message>
      <source>%1 gone; on %2</source>
      <translation>%1 ausente; en %2</translation>
    </message>
    <message>
      <source>%1 failed; on %2</source>
      <translation>%1 falló; en %2</translation>
    </message>
    <message>
      <source>%1 failed; playing again</source>
      <translation>%1 falló; suena de nuevo</translation>
    </message>
    <message>
      <source>%1 failed; not monitored</source>
      <translation>%1 falló; sin monitorizar</translation>
    </message>
    <message>
      <source>%1: back</source>
      <translation>%1: de vuelta</translation>
    </message>
    <message>
      <source>%1: playing again</source>
      <translation>%1: suena de nuevo</translation>
    </message>
    <message>
      <source>%1: monitoring again</source>
      <translation>%1: monitorizando de nuevo</translation>
    </message>
    <message>
      <source>%1: server restarted</source>
      <translation>%1: servidor reiniciado</translation>
    </message>
    <message>
      <source>Notice: %1</source>
      <translation>Aviso: %1</translation>
    </message>
    <message>
      <source>This build has no update server configured.</source>
      <translation>Esta compilación no tiene servidor de actualizaciones configurado.</translation>
    </message>
    <message>
      <source>Saving to %1</source>
      <translation>Guardando en %1</translation>
    </message>
    <message>
      <source>Cannot write into %1: the tracks go to %2.</source>
      <translation>No se puede escribir en %1: las pistas van a %2.</translation>
    </message>
    <message>
      <source>Scheduled %1–%2</source>
      <translation>Programado %1–%2</translation>
    </message>
    <message>
      <source>Scheduled from %1 to %2</source>
      <translation>Programado de %1 a %2</translation>
    </message>
    <message>
      <source>Schedule: %1</source>
      <translation>Programación: %1</translation>
    </message>
    <message>
      <source>&amp;About Calderwave...</source>
      <translation>&amp;Acerca de Calderwave…</translation>
    </message>
    <message>
      <source>Calderwave menu</source>
      <translation>Menú de Calderwave</translation>
    </message>
    <message>
      <source>Lost %1 s</source>
      <translation>%1 s perdidos</translation>
    </message>
    <message>
      <source>%1 s of audio were lost: the recording fell behind.</source>
      <translation>Se perdieron %1 s de audio: la grabación se retrasó.</translation>
    </message>
    <message>
      <source>Now playing: what a media player reports it plays shows here (none yet)</source>
      <translation>Reproduciendo: aquí aparece lo que un reproductor multimedia indica que suena (nada por ahora)</translation>
    </message>
    <message>
      <source>Now playing:
%1</source>
      <translation>Reproduciendo:
%1</translation>
    </message>
    <message>
      <source>the output folder</source>
      <translation>la carpeta de salida</translation>
    </message>
    <message>
      <source>the help page</source>
      <translation>la página de ayuda</translation>
    </message>
  </context>
  <context>
    <name>CConsoleObserver</name>
    <message>
      <source>Track closed: %1 (%2 s, kept)%3</source>
      <translation>Pista cerrada: %1 (%2 s, conservada)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, deleted as too short)%3</source>
      <translation>Pista cerrada: %1 (%2 s, eliminada por ser demasiado corta)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3</source>
      <translation>Pista cerrada: %1 (%2 s, perdida: el archivo se eliminó mientras se grababa)%3</translation>
    </message>
    <message>
      <source>silence</source>
      <translation>silencio</translation>
    </message>
    <message>
      <source>Output folder: %1</source>
      <translation>Carpeta de salida: %1</translation>
    </message>
    <message>
      <source>Track opened: %1</source>
      <translation>Pista abierta: %1</translation>
    </message>
    <message>
      <source>Track note: %1: %2</source>
      <translation>Nota de pista: %1: %2</translation>
    </message>
    <message>
      <source>Audio lost: %1 s (the recording fell behind)</source>
      <translation>Audio perdido: %1 s (la grabación se retrasó)</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>Grabación detenida: %1</translation>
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
      <translation>Grabación programada iniciada</translation>
    </message>
    <message>
      <source>Recording until %1.</source>
      <translation>Grabando hasta %1.</translation>
    </message>
    <message>
      <source>Scheduled recording stopped</source>
      <translation>Grabación programada detenida</translation>
    </message>
    <message>
      <source>The tracks are in %1</source>
      <translation>Las pistas están en %1</translation>
    </message>
    <message>
      <source>Recording failed</source>
      <translation>La grabación ha fallado</translation>
    </message>
    <message>
      <source>Sound device error</source>
      <translation>Error del dispositivo de sonido</translation>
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
      <translation>No se encuentra %1</translation>
    </message>
    <message>
      <source>Cannot find %1: %2 is not there.</source>
      <translation>No se encuentra %1: %2 no existe.</translation>
    </message>
    <message>
      <source>the folder</source>
      <translation>la carpeta</translation>
    </message>
    <message>
      <source>No program to open %1</source>
      <translation>Ningún programa para abrir %1</translation>
    </message>
    <message>
      <source>No program is set up to open %1: %2</source>
      <translation>Ningún programa está configurado para abrir %1: %2</translation>
    </message>
    <message>
      <source>Cannot Open</source>
      <translation>No se puede abrir</translation>
    </message>
    <message>
      <source>The desktop has no program set up to open %1. It is here:</source>
      <translation>El escritorio no tiene ningún programa configurado para abrir %1. Está aquí:</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>Ruta</translation>
    </message>
    <message>
      <source>&amp;Copy path</source>
      <translation>&amp;Copiar la ruta</translation>
    </message>
  </context>
  <context>
    <name>CPipe</name>
    <message>
      <source>No real sound output to play the sound on.</source>
      <translation>No hay ninguna salida de sonido real en la que reproducir el sonido.</translation>
    </message>
  </context>
  <context>
    <name>CRecordSession</name>
    <message>
      <source>Unable to write the track file %1: %2</source>
      <translation>No se puede escribir el archivo de pista %1: %2</translation>
    </message>
    <message>
      <source>Unable to create the track file %1: %2</source>
      <translation>No se puede crear el archivo de pista %1: %2</translation>
    </message>
  </context>
  <context>
    <name>CRecordingActions</name>
    <message>
      <source>&amp;Open Last Recording</source>
      <translation>&amp;Abrir la última grabación</translation>
    </message>
    <message>
      <source>Show Last Recording in &amp;Folder</source>
      <translation>Mostrar la última grabación en la &amp;carpeta</translation>
    </message>
    <message>
      <source>Recordings of This R&amp;un...</source>
      <translation>Grabaciones de esta &amp;sesión…</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>la grabación</translation>
    </message>
  </context>
  <context>
    <name>CRecordingsDlg</name>
    <message>
      <source>Recordings of This Run</source>
      <translation>Grabaciones de esta sesión</translation>
    </message>
    <message>
      <source>&amp;Tracks recorded since Calderwave started:</source>
      <translation>&amp;Pistas grabadas desde que se inició Calderwave:</translation>
    </message>
    <message>
      <source>Recordings</source>
      <translation>Grabaciones</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Nombre</translation>
    </message>
    <message>
      <source>Length</source>
      <translation>Duración</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Título</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Abrir</translation>
    </message>
    <message>
      <source>&amp;Show in Folder</source>
      <translation>Mostrar en la &amp;carpeta</translation>
    </message>
    <message>
      <source>Move to &amp;Trash</source>
      <translation>Mover a la &amp;papelera</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>la grabación</translation>
    </message>
    <message>
      <source>%1 could not be moved to the trash; it is still in its folder.</source>
      <translation>%1 no se pudo mover a la papelera; sigue en su carpeta.</translation>
    </message>
  </context>
  <context>
    <name>CRouting</name>
    <message>
      <source>Sound output %1 is gone; playing on %2 meanwhile</source>
      <translation>La salida de sonido %1 ya no está; se reproduce en %2 mientras tanto</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on %2 meanwhile</source>
      <translation>La salida de sonido %1 falló; se reproduce en %2 mientras tanto</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on it again</source>
      <translation>La salida de sonido %1 falló; se reproduce de nuevo en ella</translation>
    </message>
    <message>
      <source>Sound output %1 failed again; the sound is not monitored until an output device comes or goes</source>
      <translation>La salida de sonido %1 volvió a fallar; el sonido no se monitoriza hasta que se conecte o desconecte un dispositivo de salida</translation>
    </message>
    <message>
      <source>Sound output back on %1</source>
      <translation>Salida de sonido de nuevo en %1</translation>
    </message>
    <message>
      <source>Playing the sound on %1 again</source>
      <translation>El sonido se reproduce de nuevo en %1</translation>
    </message>
    <message>
      <source>Monitoring of the virtual device failed; playing on %1 again</source>
      <translation>La monitorización del dispositivo virtual falló; se reproduce de nuevo en %1</translation>
    </message>
    <message>
      <source>The sound server restarted; sound routed again to %1</source>
      <translation>El servidor de sonido se reinició; el sonido vuelve a dirigirse a %1</translation>
    </message>
    <message>
      <source>device</source>
      <translation>dispositivo</translation>
    </message>
    <message>
      <source>The virtual device has no input now; the sound is not monitored</source>
      <translation>El dispositivo virtual ya no tiene entrada; el sonido no se monitoriza</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device is there again</source>
      <translation>El servidor de sonido se reinició; el dispositivo virtual vuelve a estar disponible</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device has no input now</source>
      <translation>El servidor de sonido se reinició; el dispositivo virtual ya no tiene entrada</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the chosen programs' streams are not moved and not recorded</source>
      <translation>No se puede escribir la lista de flujos movidos (%1), así que los flujos de los programas elegidos no se mueven ni se graban</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the excluded programs' streams are not moved and are recorded</source>
      <translation>No se puede escribir la lista de flujos movidos (%1), así que los flujos de los programas excluidos no se mueven y se graban</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and cannot be made again; nothing can be recorded</source>
      <translation>El dispositivo virtual «%1» se eliminó y no se puede volver a crear; no se puede grabar nada</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; it is there again</source>
      <translation>El dispositivo virtual «%1» se eliminó; vuelve a estar disponible</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and has no input now; nothing can be recorded</source>
      <translation>El dispositivo virtual «%1» se eliminó y ya no tiene entrada; no se puede grabar nada</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; made again, sound routed again to %2</source>
      <translation>El dispositivo virtual «%1» se eliminó; creado de nuevo, el sonido vuelve a dirigirse a %2</translation>
    </message>
    <message>
      <source>no other output</source>
      <translation>ninguna</translation>
    </message>
    <message>
      <source>Sound output "%1" cannot be used for the monitoring: its name on the sound server (%2) holds characters other than letters, digits and ._-:@+, which could not be passed on safely; the sound plays on %3 instead.</source>
      <translation>La salida de sonido «%1» no se puede usar para la monitorización: su nombre en el servidor de sonido (%2) contiene caracteres distintos de letras, dígitos y ._-:@+, que no se podían pasar con seguridad; salida usada en su lugar: %3.</translation>
    </message>
  </context>
  <context>
    <name>CTrackFinisher</name>
    <message>
      <source>not renamed to %1: the track's name no longer names the recorded file</source>
      <translation>no se renombró a %1: el nombre de la pista ya no corresponde al archivo grabado</translation>
    </message>
    <message>
      <source>not renamed to %1: %2</source>
      <translation>no se renombró a %1: %2</translation>
    </message>
    <message>
      <source>not tagged: %1</source>
      <translation>sin etiquetas: %1</translation>
    </message>
  </context>
  <context>
    <name>CTrayIcon</name>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>&amp;Stop</source>
      <translation>&amp;Detener</translation>
    </message>
    <message>
      <source>&amp;Record</source>
      <translation>&amp;Grabar</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>&amp;Ocultar</translation>
    </message>
    <message>
      <source>&amp;Show</source>
      <translation>&amp;Mostrar</translation>
    </message>
    <message>
      <source>Calderwave: recording</source>
      <translation>Calderwave: grabando</translation>
    </message>
    <message>
      <source>Calderwave: ready</source>
      <translation>Calderwave: listo</translation>
    </message>
  </context>
  <context>
    <name>CUpdateCheck</name>
    <message>
      <source>You currently use version %1.%2 of this program. The newest version %3.%4 is available online. Do you want to see more information?</source>
      <translation>Actualmente usa la versión %1.%2 de este programa. La versión más reciente, %3.%4, está disponible en línea. ¿Desea ver más información?</translation>
    </message>
    <message>
      <source>You already have the latest version of Calderwave installed.</source>
      <translation>Ya tiene instalada la versión más reciente de Calderwave.</translation>
    </message>
    <message>
      <source>Unable to check for updates.</source>
      <translation>No se pudo buscar actualizaciones.</translation>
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
      <translation>solo una de --record, --stop, --pause y --new-track a la vez</translation>
    </message>
    <message>
      <source>Try 'calderwave --help' for more information.</source>
      <translation>Pruebe «calderwave --help» para más información.</translation>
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
      <translation>Uso: calderwave [OPCIÓN]
Graba lo que reproduce el ordenador en archivos MP3, FLAC u Ogg Opus (a elegir en Opciones), uno
por pista, en una ventana pequeña.

Con una de estas opciones y la ventana ya abierta, la ventana abierta la ejecuta y esta orden
termina al instante (para atajos del escritorio y scripts); sin ventana abierta, la ventana
se abre y la ejecuta:
  --record      iniciar la grabación (nada si ya hay una grabación en curso)
  --stop        detener la grabación (nada si no hay ninguna en curso)
  --pause       pausar la grabación, o continuar una en pausa
  --new-track   terminar la pista actual y empezar una nueva (o iniciar la grabación)

  -h, --help    mostrar esta ayuda y salir
      --version mostrar la versión y salir

También se aceptan las opciones estándar de Qt (como -platform).
En la ventana: Ctrl+R grabar/detener, Ctrl+P pausa, Ctrl+N pista nueva, Ctrl+O opciones, F1 ayuda.

Estado de salida: 0 si la ventana se cerró normalmente o la ventana abierta aceptó la orden,
1 si ningún servidor de sonido responde, 2 si las opciones no pueden usarse juntas,
3 si Calderwave ya se ejecuta pero no aceptó la orden (se ejecuta el grabador sin ventana,
o su ventana no responde).
</translation>
    </message>
  </context>
  <context>
    <name>EncoderStream</name>
    <message>
      <source>Error loading lame_enc.DLL
The MP3 encoder %1 could not be loaded (Debian package %2): %3</source>
      <translation>Error al cargar lame_enc.DLL
No se pudo cargar el codificador MP3 %1 (paquete de Debian %2): %3</translation>
    </message>
    <message>
      <source>Unable to get LAME interfaces</source>
      <translation>No se pueden obtener las interfaces de LAME</translation>
    </message>
    <message>
      <source>The MP3 encoder failed (LAME error %1).</source>
      <translation>El codificador MP3 falló (error de LAME %1).</translation>
    </message>
  </context>
  <context>
    <name>FormatLabels</name>
    <message>
      <source>FLAC RECORDER</source>
      <translation>GRABADORA FLAC</translation>
    </message>
    <message>
      <source>FLAC, lossless, at the sample rate the sound arrives in</source>
      <translation>FLAC, sin pérdida, a la frecuencia de muestreo con la que llega el sonido</translation>
    </message>
    <message>
      <source>Lossless</source>
      <translation>Sin pérdida</translation>
    </message>
    <message>
      <source>FLAC keeps every sample: its bit rate follows the sound</source>
      <translation>FLAC conserva todas las muestras: su tasa de bits sigue al sonido</translation>
    </message>
    <message>
      <source>Auto</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>The sample rate the sound arrives in</source>
      <translation>La frecuencia de muestreo con la que llega el sonido</translation>
    </message>
    <message>
      <source>OPUS RECORDER</source>
      <translation>GRABADORA OPUS</translation>
    </message>
    <message>
      <source>Opus %1 kbps, 48 kHz</source>
      <translation>Opus %1 kbit/s, 48 kHz</translation>
    </message>
    <message>
      <source>MP3 RECORDER</source>
      <translation>GRABADORA MP3</translation>
    </message>
    <message>
      <source>%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz</source>
      <translation>%1 kbit/s a %2 Hz elegidos; MP3 usa %3 kbit/s a %4 Hz</translation>
    </message>
  </context>
  <context>
    <name>OptionDlg</name>
    <message>
      <source>Option</source>
      <translation>Opciones</translation>
    </message>
    <message>
      <source>Output Format:</source>
      <translation>Formato de salida:</translation>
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
      <translation>Grabación de audio:</translation>
    </message>
    <message>
      <source>Bit Rate:</source>
      <translation>Tasa de bits:</translation>
    </message>
    <message>
      <source>Sample Rate:</source>
      <translation>Frecuencia de muestreo:</translation>
    </message>
    <message>
      <source>Compression Level:</source>
      <translation>Nivel de compresión:</translation>
    </message>
    <message>
      <source>Every level keeps the same audio; a higher one takes more time for a smaller file.</source>
      <translation>Todos los niveles conservan el mismo audio; uno más alto tarda más y da un archivo más pequeño.</translation>
    </message>
    <message>
      <source>Control:</source>
      <translation>Control:</translation>
    </message>
    <message>
      <source>Automatically split when the silence is more than</source>
      <translation>Dividir automáticamente cuando el silencio dure más de</translation>
    </message>
    <message>
      <source>Silence length, milliseconds</source>
      <translation>Duración del silencio, milisegundos</translation>
    </message>
    <message>
      <source>Do not save if the track is less than</source>
      <translation>No guardar si la pista dura menos de</translation>
    </message>
    <message>
      <source>Shortest track saved, seconds</source>
      <translation>Pista más corta que se guarda, segundos</translation>
    </message>
    <message>
      <source>Check update automatically</source>
      <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
      <source>milliseconds.</source>
      <translation>milisegundos.</translation>
    </message>
    <message>
      <source>seconds.</source>
      <translation>segundos.</translation>
    </message>
    <message>
      <source>This feature enable music to be recorded one by one automatically.</source>
      <translation>Esta función permite grabar la música pista a pista automáticamente.</translation>
    </message>
    <message>
      <source>Check update automatically.</source>
      <translation>Buscar actualizaciones automáticamente.</translation>
    </message>
    <message>
      <source>Now Playing:</source>
      <translation>Reproduciendo:</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track</source>
      <translation>Escribir el título, el artista, el álbum y la carátula en cada pista</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one</source>
      <translation>Empezar una pista nueva cuando el reproductor pase a la siguiente</translation>
    </message>
    <message>
      <source>%artist%, %title%, %album% and %track% are replaced by what the player reports; empty: tracks are named by the time they began.</source>
      <translation>%artist%, %title%, %album% y %track% se sustituyen por lo que indica el reproductor; vacío: las pistas se nombran por la hora en que empezaron.</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track.</source>
      <translation>Escribir el título, el artista, el álbum y la carátula en cada pista.</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one.</source>
      <translation>Empezar una pista nueva cuando el reproductor pase a la siguiente.</translation>
    </message>
    <message>
      <source>Name tracks:</source>
      <translation>Nombre de las pistas:</translation>
    </message>
    <message>
      <source>Record From:</source>
      <translation>Grabar desde:</translation>
    </message>
    <message>
      <source>Everything that plays</source>
      <translation>Todo lo que suena</translation>
    </message>
    <message>
      <source>Only the checked programs</source>
      <translation>Solo los programas marcados</translation>
    </message>
    <message>
      <source>Everything except the checked programs</source>
      <translation>Todo excepto los programas marcados</translation>
    </message>
    <message>
      <source>The programs playing now and those chosen before; Space checks or unchecks the current one.</source>
      <translation>Los programas que suenan ahora y los elegidos antes; Espacio marca o desmarca el actual.</translation>
    </message>
    <message>
      <source>Record:</source>
      <translation>Grabar:</translation>
    </message>
    <message>
      <source>Programs:</source>
      <translation>Programas:</translation>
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
      <source>%1 (not playing)</source>
      <translation>%1 (no suena)</translation>
    </message>
    <message>
      <source>%1 (fastest)</source>
      <translation>%1 (más rápido)</translation>
    </message>
    <message>
      <source>%1 (default)</source>
      <translation>%1 (predeterminado)</translation>
    </message>
    <message>
      <source>%1 (smallest)</source>
      <translation>%1 (más pequeño)</translation>
    </message>
    <message>
      <source>MP3 has no %1 Hz: the file gets %2 Hz.</source>
      <translation>MP3 no tiene %1 Hz: el archivo tendrá %2 Hz.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.</source>
      <translation>MP3 no tiene %1 kbit/s a %2 Hz: el archivo tendrá %3 kbit/s.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.</source>
      <translation>MP3 no tiene %1 kbit/s a %2 Hz: el archivo tendrá %3 kbit/s a %4 Hz.</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved</source>
      <translation>Avisar al escritorio cuando se guarde una pista</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved (a notification for each track).</source>
      <translation>Avisar al escritorio cuando se guarde una pista (una notificación por pista).</translation>
    </message>
    <message>
      <source>Nothing is checked: everything that plays is recorded.</source>
      <translation>No hay nada marcado: se graba todo lo que suena.</translation>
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
        <numerusform>%1 y %n más</numerusform>
        <numerusform>%1 y %n más</numerusform>
      </translation>
    </message>
    <message>
      <source>everything except %1</source>
      <translation>todo excepto %1</translation>
    </message>
  </context>
  <context>
    <name>QuitQuestion</name>
    <message>
      <source>A recording is running. Stop it and quit Calderwave?</source>
      <translation>Hay una grabación en curso. ¿Detenerla y salir de Calderwave?</translation>
    </message>
    <message>
      <source>&amp;Stop and Quit</source>
      <translation>&amp;Detener y salir</translation>
    </message>
    <message>
      <source>&amp;Keep Recording</source>
      <translation>&amp;Seguir grabando</translation>
    </message>
  </context>
  <context>
    <name>RecordOptions</name>
    <message>
      <source>wants a whole number of %1 from %2 to %3, not '%4'</source>
      <translation>espera un número entero de %1 entre %2 y %3, no «%4»</translation>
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
      <translation>espera el nombre de un programa (vea --list-apps), no un texto vacío</translation>
    </message>
    <message>
      <source>wants a program's name of at most %1 bytes</source>
      <translation>espera un nombre de programa de %1 bytes como máximo</translation>
    </message>
    <message>
      <source>takes at most %1 programs</source>
      <translation>admite como máximo %1 programas</translation>
    </message>
    <message>
      <source>stop after N seconds (1 to %1)</source>
      <translation>detener tras N segundos (1 a %1)</translation>
    </message>
    <message>
      <source>seconds</source>
      <translation>segundos</translation>
    </message>
    <message>
      <source>write the tracks into the folder DIR, made if missing</source>
      <translation>escribir las pistas en la carpeta DIR, que se crea si falta</translation>
    </message>
    <message>
      <source>wants a folder, not an empty text</source>
      <translation>espera una carpeta, no un texto vacío</translation>
    </message>
    <message>
      <source>wants a folder, not '%1' (%2)</source>
      <translation>espera una carpeta, no «%1» (%2)</translation>
    </message>
    <message>
      <source>the tracks' format: mp3, flac (lossless, 16-bit at the input's sample rate) or opus (Ogg Opus, 48000 Hz)</source>
      <translation>el formato de las pistas: mp3, flac (sin pérdida, 16 bits a la frecuencia de muestreo de la entrada) u opus (Ogg Opus, 48000 Hz)</translation>
    </message>
    <message>
      <source>wants mp3, flac or opus, not '%1'</source>
      <translation>espera mp3, flac u opus, no «%1»</translation>
    </message>
    <message>
      <source>bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format one of the MP3 rates, used by the settings' format</source>
      <translation>tasa de bits del formato en kbit/s: MP3 %1 (a 22050 Hz MP3 admite como máximo 160, desde 32000 Hz como mínimo 32); Opus %2 a %3 (predeterminado %4); FLAC no tiene. Sin --format, una de las tasas de MP3, usada por el formato de la configuración</translation>
    </message>
    <message>
      <source>FLAC compression level, %1 (fastest) to %2 (smallest files), default %3; the audio is the same at every level</source>
      <translation>nivel de compresión FLAC, %1 (más rápido) a %2 (archivos más pequeños), predeterminado %3; el audio es el mismo en todos los niveles</translation>
    </message>
    <message>
      <source>wants a whole number from %1 to %2, not '%3'</source>
      <translation>espera un número entero entre %1 y %2, no «%3»</translation>
    </message>
    <message>
      <source>MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the input's rate, Opus is always 48000</source>
      <translation>frecuencia de muestreo MP3 en Hz: %1 (96000 pasa a 48000); FLAC mantiene la frecuencia de la entrada, Opus siempre usa 48000</translation>
    </message>
    <message>
      <source>wants one of %1 (Hz), not '%2'</source>
      <translation>espera uno de %1 (Hz), no «%2»</translation>
    </message>
    <message>
      <source>start a new track after MS milliseconds of digital silence (%1 to %2)</source>
      <translation>empezar una pista nueva tras MS milisegundos de silencio digital (%1 a %2)</translation>
    </message>
    <message>
      <source>milliseconds</source>
      <translation>milisegundos</translation>
    </message>
    <message>
      <source>never start a new track on silence</source>
      <translation>no empezar nunca una pista nueva por silencio</translation>
    </message>
    <message>
      <source>delete a finished track holding less than N seconds of audio (%1 to %2)</source>
      <translation>eliminar una pista terminada con menos de N segundos de audio (%1 a %2)</translation>
    </message>
    <message>
      <source>keep every track, however short</source>
      <translation>conservar todas las pistas, por cortas que sean</translation>
    </message>
    <message>
      <source>write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)</source>
      <translation>no escribir etiquetas en las pistas (ID3 en MP3, comentarios Vorbis en FLAC y Opus)</translation>
    </message>
    <message>
      <source>do not start a new track when the media player reports the next one</source>
      <translation>no empezar una pista nueva cuando el reproductor multimedia indique la siguiente</translation>
    </message>
    <message>
      <source>name the tracks from what the media player reports, e.g. '%artist% - %title%' (also %album% and %track%); a track whose details are not known, or an empty PATTERN, is named by time</source>
      <translation>nombrar las pistas según lo que indica el reproductor multimedia, p. ej. '%artist% - %title%' (también %album% y %track%); una pista sin datos conocidos, o un PATTERN vacío, se nombra por la hora</translation>
    </message>
    <message>
      <source>record everything but the program NAME (repeat for more): its streams play on your own output and are not recorded</source>
      <translation>grabar todo menos el programa NAME (repítalo para más): sus flujos suenan en su propia salida y no se graban</translation>
    </message>
    <message>
      <source>leave the default output and the monitoring pipe alone and record only what is sent to the virtual device (e.g. paplay --device=brindlecast_recorder)</source>
      <translation>no tocar la salida predeterminada ni la monitorización y grabar solo lo que se envía al dispositivo virtual (p. ej. paplay --device=brindlecast_recorder)</translation>
    </message>
    <message>
      <source>print nothing but errors</source>
      <translation>mostrar solo los errores</translation>
    </message>
    <message>
      <source>print the version and exit</source>
      <translation>mostrar la versión y salir</translation>
    </message>
    <message>
      <source>show this help and exit</source>
      <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
      <source>does not apply to FLAC (lossless)</source>
      <translation>no se aplica a FLAC (sin pérdida)</translation>
    </message>
    <message>
      <source>for Opus %1</source>
      <translation>para Opus %1</translation>
    </message>
    <message>
      <source>wants one of %1 (kbit/s), not '%2'</source>
      <translation>espera uno de %1 (kbit/s), no «%2»</translation>
    </message>
    <message>
      <source>unknown option '%1'</source>
      <translation>opción desconocida «%1»</translation>
    </message>
    <message>
      <source>unexpected argument '%1'</source>
      <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
      <source>%1 takes no value</source>
      <translation>%1 no admite valor</translation>
    </message>
    <message>
      <source>%1 needs a value (%2)</source>
      <translation>%1 necesita un valor (%2)</translation>
    </message>
    <message>
      <source>%1 and %2 contradict each other</source>
      <translation>%1 y %2 se contradicen</translation>
    </message>
    <message>
      <source>--rate applies to MP3 only (FLAC keeps the input's sample rate, Opus is always 48000 Hz)</source>
      <translation>--rate solo se aplica a MP3 (FLAC mantiene la frecuencia de muestreo de la entrada, Opus siempre usa 48000 Hz)</translation>
    </message>
    <message>
      <source>--flac-level applies to FLAC only</source>
      <translation>--flac-level solo se aplica a FLAC</translation>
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
      <translation>Uso: calderwave-record [OPCIÓN]...

Graba todo lo que reproduce el ordenador en archivos MP3, FLAC u Opus, uno por pista, nombrados
por la hora local en que empezó cada pista. El sonido le llega por el dispositivo virtual
«Brindlecast Recorder», que se crea en el servidor de sonido si falta y pasa a ser la salida
predeterminada mientras se graba; una vía de monitorización mantiene el sonido audible en su propio
dispositivo de salida, que vuelve a ser el predeterminado al terminar. Con --no-monitor no ocurre
nada de esto: solo se graba lo que los programas envían al dispositivo virtual.

La carpeta de salida, el formato, la tasa de bits, la frecuencia de muestreo y las reglas de pista
son los de la configuración de Calderwave (~/.config/Calderwave/Settings.conf). Las opciones
siguientes los cambian solo para esta ejecución; una ejecución con cualquiera de ellas no guarda la
configuración. Qué se graba (todo, solo algunos programas o todos menos algunos) también lo decide
la configuración, salvo que se indique --app o --except.

La grabación termina con Ctrl+C, SIGTERM o SIGHUP, o tras --seconds; la última pista se completa.
En un terminal, una línea de estado muestra el tiempo transcurrido y el nivel; si no, la salida es
una línea sencilla por cada evento de pista. Los errores van a la salida de error estándar.

Opciones:
</translation>
    </message>
    <message>
      <source>
Exit status:
</source>
      <translation>
Estado de salida:
</translation>
    </message>
    <message>
      <source>the recording ended normally (a signal, or the time given with --seconds)
</source>
      <translation>la grabación terminó con normalidad (una señal, o el tiempo indicado con --seconds)
</translation>
    </message>
    <message>
      <source>the recording failed, or the virtual device has no input (no sound server answers)
</source>
      <translation>la grabación falló, o el dispositivo virtual no tiene entrada (ningún servidor de sonido responde)
</translation>
    </message>
    <message>
      <source>the command line was not understood, a value is out of range, or the output folder
     cannot be written
</source>
      <translation>no se entendió la línea de órdenes, un valor está fuera de rango, o no se puede escribir en la
     carpeta de salida
</translation>
    </message>
    <message>
      <source>Calderwave (the window or another recorder) is already running in this user session;
     nothing was changed
</source>
      <translation>Calderwave (la ventana u otro grabador) ya se está ejecutando en esta sesión de usuario;
     no se cambió nada
</translation>
    </message>
    <message>
      <source>Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level %1</source>
      <translation>Formato: FLAC, sin pérdida, estéreo de 16 bits a la frecuencia de muestreo de la entrada, nivel de compresión %1</translation>
    </message>
    <message>
      <source>Format: Opus, %1 kbit/s, 48000 Hz, stereo</source>
      <translation>Formato: Opus, %1 kbit/s, 48000 Hz, estéreo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo</source>
      <translation>Formato: MP3, %1 kbit/s, frecuencia de muestreo elegida por el codificador, estéreo conjunto</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</source>
      <translation>Formato: MP3, %1 kbit/s, %2 Hz, estéreo conjunto</translation>
    </message>
    <message>
      <source> (%1 Hz chosen: MP3 has no such rate)</source>
      <translation> (%1 Hz elegidos: MP3 no tiene esa frecuencia)</translation>
    </message>
    <message>
      <source> (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)</source>
      <translation> (%1 kbit/s elegidos: MP3 no tiene esa tasa de bits a %2 Hz)</translation>
    </message>
    <message>
      <source>(no program chosen)</source>
      <translation>(ningún programa elegido)</translation>
    </message>
    <message>
      <source>Recording only: %1</source>
      <translation>Grabando solo: %1</translation>
    </message>
    <message>
      <source>Recording everything except: %1</source>
      <translation>Grabando todo excepto: %1</translation>
    </message>
    <message>
      <source>record only the program NAME (repeat for more), as --list-apps names it (its binary, or its binary, '/' and its application name, which tells apart programs of one binary such as electron): its playing streams and every new one are moved to the virtual device and heard through the monitoring; the default output and all other programs are left alone. A program that is not running yet is waited for</source>
      <translation>grabar solo el programa NAME (repítalo para más), tal como lo nombra --list-apps (su ejecutable, o su ejecutable, '/' y su nombre de aplicación, que distingue programas de un mismo ejecutable como electron): sus flujos activos y cada flujo nuevo se mueven al dispositivo virtual y se oyen por la monitorización; la salida predeterminada y los demás programas no se tocan. Si un programa aún no se ejecuta, se le espera</translation>
    </message>
    <message>
      <source>list the programs playing now, one per line: the NAME to give --app or --except (what a terminal would act on written as \xNN or \uNNNN, a backslash as \\, all of which --app takes back), a tab, and what the sound server calls the program; then exit</source>
      <translation>listar los programas que suenan ahora, uno por línea: el NAME para --app o --except (lo que un terminal interpretaría se escribe como \xNN o \uNNNN, una barra invertida como \\, y --app lo devuelve todo a su forma), un tabulador y el nombre que el servidor de sonido da al programa; después salir</translation>
    </message>
  </context>
  <context>
    <name>RecordSourceMenu</name>
    <message>
      <source>Record &amp;everything</source>
      <translation>Grabar &amp;todo</translation>
    </message>
    <message>
      <source>Record &amp;only</source>
      <translation>Grabar &amp;solo</translation>
    </message>
    <message>
      <source>Record everything e&amp;xcept</source>
      <translation>Grabar todo e&amp;xcepto</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (no suena)</translation>
    </message>
    <message>
      <source>No program plays now</source>
      <translation>Ningún programa suena ahora</translation>
    </message>
  </context>
  <context>
    <name>ScheduleDlg</name>
    <message>
      <source>Task Scheduler</source>
      <translation>Programador de tareas</translation>
    </message>
    <message>
      <source>Enable</source>
      <translation>Activar</translation>
    </message>
    <message>
      <source>Moments</source>
      <translation>Momentos</translation>
    </message>
    <message>
      <source>Start Recording</source>
      <translation>Iniciar la grabación</translation>
    </message>
    <message>
      <source>Stop Recording</source>
      <translation>Detener la grabación</translation>
    </message>
    <message>
      <source>Start Recording:</source>
      <translation>Iniciar la grabación:</translation>
    </message>
    <message>
      <source>Stop Recording:</source>
      <translation>Detener la grabación:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
  </context>
  <context>
    <name>TrackEncoder</name>
    <message>
      <source>The FLAC encoder could not be created.</source>
      <translation>No se pudo crear el codificador FLAC.</translation>
    </message>
    <message>
      <source>The FLAC encoder does not take %1 Hz.</source>
      <translation>El codificador FLAC no admite %1 Hz.</translation>
    </message>
    <message>
      <source>The FLAC encoder failed (%1).</source>
      <translation>El codificador FLAC falló (%1).</translation>
    </message>
    <message>
      <source>The Opus encoder could not be created.</source>
      <translation>No se pudo crear el codificador Opus.</translation>
    </message>
    <message>
      <source>The Opus encoder does not take %1 Hz (%2).</source>
      <translation>El codificador Opus no admite %1 Hz (%2).</translation>
    </message>
    <message>
      <source>The Opus encoder refused its settings.</source>
      <translation>El codificador Opus rechazó su configuración.</translation>
    </message>
    <message>
      <source>The Opus encoder failed (%1).</source>
      <translation>El codificador Opus falló (%1).</translation>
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
      <translation>Eliminada: menos de %1 s</translation>
    </message>
    <message>
      <source>%1 (%2) was deleted as too short: Options, "Do not save if the track is less than %3 seconds".</source>
      <translation>%1 (%2) se eliminó por ser demasiado corta: Opciones, «No guardar si la pista dura menos de %3 segundos».</translation>
    </message>
    <message>
      <source>Track lost!</source>
      <translation>¡Pista perdida!</translation>
    </message>
    <message>
      <source>Track lost: %1 was removed while it was recorded.</source>
      <translation>Pista perdida: %1 se eliminó mientras se grababa.</translation>
    </message>
    <message>
      <source>Saved %1: %2</source>
      <translation>Guardada %1: %2</translation>
    </message>
    <message>
      <source>Saved %1 (%2).</source>
      <translation>%1 guardada (%2).</translation>
    </message>
    <message>
      <source>Saved %1 (%2): %3.</source>
      <translation>%1 guardada (%2): %3.</translation>
    </message>
    <message>
      <source>Track saved</source>
      <translation>Pista guardada</translation>
    </message>
    <message>
      <source>%1 (%2) in %3</source>
      <translation>%1 (%2) en %3</translation>
    </message>
    <message>
      <source>Track saved: %1</source>
      <translation>Pista guardada: %1</translation>
    </message>
  </context>
  <context>
    <name>TrackTagger</name>
    <message>
      <source>the cover art is not a local file (%1)</source>
      <translation>la carátula no es un archivo local (%1)</translation>
    </message>
    <message>
      <source>the cover art %1 is missing, not a file or larger than 16 MiB</source>
      <translation>la carátula %1 no existe, no es un archivo o supera los 16 MiB</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read: %2</source>
      <translation>no se pudo leer la carátula %1: %2</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read</source>
      <translation>no se pudo leer la carátula %1</translation>
    </message>
    <message>
      <source>the cover art %1 is not a JPEG or PNG image</source>
      <translation>la carátula %1 no es una imagen JPEG ni PNG</translation>
    </message>
    <message>
      <source>the track could not be opened for tagging</source>
      <translation>no se pudo abrir la pista para etiquetarla</translation>
    </message>
    <message>
      <source>the track holds no MP3, FLAC or Opus audio to tag</source>
      <translation>la pista no contiene audio MP3, FLAC ni Opus que etiquetar</translation>
    </message>
    <message>
      <source>no room for the tagged copy beside the track: %1; the track is kept untagged</source>
      <translation>no hay sitio para la copia etiquetada junto a la pista: %1; la pista se conserva sin etiquetas</translation>
    </message>
    <message>
      <source>the tags could not be written into the copy; the track is kept untagged</source>
      <translation>no se pudieron escribir las etiquetas en la copia; la pista se conserva sin etiquetas</translation>
    </message>
    <message>
      <source>the tagged copy could not be written (%1); the track is kept untagged</source>
      <translation>no se pudo escribir la copia etiquetada (%1); la pista se conserva sin etiquetas</translation>
    </message>
    <message>
      <source>the track's name no longer names the recorded file</source>
      <translation>el nombre de la pista ya no corresponde al archivo grabado</translation>
    </message>
    <message>
      <source>the tagged copy could not replace the track: %1</source>
      <translation>la copia etiquetada no pudo sustituir a la pista: %1</translation>
    </message>
    <message>
      <source>the cover art %1 is larger than 16 MiB</source>
      <translation>la carátula %1 supera los 16 MiB</translation>
    </message>
    <message>
      <source>the tagged copy did not read back whole; the track is kept untagged</source>
      <translation>la copia etiquetada no se pudo releer entera; la pista se conserva sin etiquetas</translation>
    </message>
  </context>
  <context>
    <name>calderwave-record</name>
    <message>
      <source>not a folder</source>
      <translation>no es una carpeta</translation>
    </message>
    <message>
      <source>Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is; only what is sent to "Brindlecast Recorder" is recorded</source>
      <translation>No están definidas ni XDG_DATA_HOME ni HOME: no hay carpeta de datos donde guardar el nombre de su salida de sonido, así que la salida predeterminada no cambia; solo se graba lo que se envía a «Brindlecast Recorder»</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session; not starting a second one</source>
      <translation>Calderwave ya se está ejecutando en esta sesión; no se inicia otra</translation>
    </message>
    <message>
      <source>The virtual device "Brindlecast Recorder" has no input to record from; is a sound server running?</source>
      <translation>El dispositivo virtual «Brindlecast Recorder» no tiene entrada que grabar; ¿hay un servidor de sonido en marcha?</translation>
    </message>
    <message>
      <source> (with --no-monitor, only what is sent to the virtual device is recorded)</source>
      <translation> (con --no-monitor, solo se graba lo que se envía al dispositivo virtual)</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>La grabación ha fallado.</translation>
    </message>
    <message>
      <source>no sound server answers</source>
      <translation>ningún servidor de sonido responde</translation>
    </message>
    <message>
      <source>No private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>No hay carpeta de ejecución privada (%1); defina XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>cannot wait for stop signals: %1</source>
      <translation>no se pueden esperar las señales de parada: %1</translation>
    </message>
    <message>
      <source>Now playing: %1</source>
      <translation>Reproduciendo: %1</translation>
    </message>
    <message>
      <source>Try '%1 --help' for more information.</source>
      <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
      <source>cannot write into the output folder '%1': %2</source>
      <translation>no se puede escribir en la carpeta de salida «%1»: %2</translation>
    </message>
    <message>
      <source>%1 program(s) not listed: a name longer than %2 bytes cannot be chosen</source>
      <translation>%1 programa(s) no listado(s): no se puede elegir un nombre de más de %2 bytes</translation>
    </message>
    <message>
      <source>nothing plays now</source>
      <translation>no suena nada ahora</translation>
    </message>
  </context>
</TS>
