<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>About Calderwave</source>
      <translation>Sobre o Calderwave</translation>
    </message>
    <message>
      <source>Calderwave icon</source>
      <translation>Ícone do Calderwave</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Calderwave, Version %1</source>
      <translation>Calderwave, versão %1</translation>
    </message>
    <message>
      <source>Records what the computer plays as MP3, FLAC or Opus files.</source>
      <translation>Grava o que o computador toca em arquivos MP3, FLAC ou Opus.</translation>
    </message>
    <message>
      <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.
Built with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib and libcurl.</source>
      <translation>Software livre sob a Licença Pública Geral GNU, versão 3 ou posterior; vem sem nenhuma garantia.
Feito com LAME (MP3), libFLAC (FLAC), libopus e libopusenc (Opus), Qt, TagLib, GLib e libcurl.</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveApp</name>
    <message>
      <source>Calderwave cannot record: no sound server answers, so its virtual device "Brindlecast Recorder" has nothing to record from.

Start the desktop's sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with "systemctl --user start pipewire-pulse" or "pulseaudio --start", then start Calderwave again.</source>
      <translation>O Calderwave não pode gravar: nenhum servidor de som responde, então o seu dispositivo virtual "Brindlecast Recorder" não tem o que gravar.

Inicie o servidor de som da área de trabalho (PipeWire com pipewire-pulse, ou PulseAudio), por exemplo com "systemctl --user start pipewire-pulse" ou "pulseaudio --start", e depois abra o Calderwave novamente.</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session</source>
      <translation>O Calderwave já está em execução nesta sessão</translation>
    </message>
    <message>
      <source>neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is</source>
      <translation>nem XDG_DATA_HOME nem HOME estão definidas: não há pasta de dados para guardar o nome da sua saída de som, então a saída padrão permanece como está</translation>
    </message>
    <message>
      <source>no private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>nenhuma pasta de execução privada disponível (%1); defina XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>Calderwave found no private folder to run in (%1). Set XDG_RUNTIME_DIR to a folder only you can use.</source>
      <translation>O Calderwave não encontrou uma pasta de execução privada (%1). Defina XDG_RUNTIME_DIR como uma pasta que só você possa usar.</translation>
    </message>
    <message>
      <source>Calderwave is already recording in this session (calderwave-record).</source>
      <translation>O Calderwave já está gravando nesta sessão (calderwave-record).</translation>
    </message>
    <message>
      <source>no sound server answers: the virtual device "Brindlecast Recorder" has nothing to record from</source>
      <translation>nenhum servidor de som responde: o dispositivo virtual "Brindlecast Recorder" não tem o que gravar</translation>
    </message>
    <message>
      <source>the running Calderwave did not take the command "%1"</source>
      <translation>o Calderwave em execução não aceitou o comando "%1"</translation>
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
      <translation>Tempo</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Tipo</translation>
    </message>
    <message>
      <source>Bit rate, kbit/s</source>
      <translation>Taxa de bits, kbit/s</translation>
    </message>
    <message>
      <source>Mode</source>
      <translation>Modo</translation>
    </message>
    <message>
      <source>Sample rate, Hz</source>
      <translation>Taxa de amostragem, Hz</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>Gravar</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pausar</translation>
    </message>
    <message>
      <source>New track</source>
      <translation>Nova faixa</translation>
    </message>
    <message>
      <source>Speaker</source>
      <translation>Alto-falante</translation>
    </message>
    <message>
      <source>Change output folder</source>
      <translation>Alterar pasta de saída</translation>
    </message>
    <message>
      <source>Open output folder</source>
      <translation>Abrir pasta de saída</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Opções</translation>
    </message>
    <message>
      <source>Schedule</source>
      <translation>Agendamento</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Ajuda</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Fechar</translation>
    </message>
    <message>
      <source>Minimise</source>
      <translation>Minimizar</translation>
    </message>
    <message>
      <source>Close window</source>
      <translation>Fechar janela</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>A gravação falhou.</translation>
    </message>
    <message>
      <source>Ready!</source>
      <translation>Pronto!</translation>
    </message>
    <message>
      <source>Stereo</source>
      <translation>Estéreo</translation>
    </message>
    <message>
      <source>Now playing</source>
      <translation>Tocando agora</translation>
    </message>
    <message>
      <source>Notice: none</source>
      <translation>Aviso: nenhum</translation>
    </message>
    <message>
      <source>Schedule: none</source>
      <translation>Agendamento: nenhum</translation>
    </message>
    <message>
      <source>Spectrum meter</source>
      <translation>Medidor de espectro</translation>
    </message>
    <message>
      <source>The level of the recorded sound in 18 frequency bands</source>
      <translation>O nível do som gravado em 18 bandas de frequência</translation>
    </message>
    <message>
      <source>Output folder</source>
      <translation>Pasta de saída</translation>
    </message>
    <message>
      <source>Output folder: Enter uses a typed folder</source>
      <translation>Pasta de saída: Enter usa a pasta digitada</translation>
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
      <translation>Agendamento encerrado por Parar</translation>
    </message>
    <message>
      <source>The schedule ended: the recording was stopped by hand.</source>
      <translation>O agendamento terminou: a gravação foi parada manualmente.</translation>
    </message>
    <message>
      <source>Recording into:
%1</source>
      <translation>Gravando em:
%1</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>Pronto</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>Pausado</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Gravando</translation>
    </message>
    <message>
      <source>all but %1</source>
      <translation>tudo menos %1</translation>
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
      <translation>O que é gravado:
%1</translation>
    </message>
    <message>
      <source>%1 gone; on %2</source>
      <translation>%1 ausente; em %2</translation>
    </message>
    <message>
      <source>%1 failed; on %2</source>
      <translation>%1 falhou; em %2</translation>
    </message>
    <message>
      <source>%1 failed; playing again</source>
      <translation>%1 falhou; tocando de novo</translation>
    </message>
    <message>
      <source>%1 failed; not monitored</source>
      <translation>%1 falhou; sem monitoramento</translation>
    </message>
    <message>
      <source>%1: back</source>
      <translation>%1: de volta</translation>
    </message>
    <message>
      <source>%1: playing again</source>
      <translation>%1: tocando de novo</translation>
    </message>
    <message>
      <source>%1: monitoring again</source>
      <translation>%1: monitorando de novo</translation>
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
      <translation>Esta versão não tem servidor de atualizações configurado.</translation>
    </message>
    <message>
      <source>Saving to %1</source>
      <translation>Salvando em %1</translation>
    </message>
    <message>
      <source>Cannot write into %1: the tracks go to %2.</source>
      <translation>Não é possível gravar em %1: as faixas vão para %2.</translation>
    </message>
    <message>
      <source>Scheduled %1–%2</source>
      <translation>Agendado %1–%2</translation>
    </message>
    <message>
      <source>Scheduled from %1 to %2</source>
      <translation>Agendado de %1 até %2</translation>
    </message>
    <message>
      <source>Schedule: %1</source>
      <translation>Agendamento: %1</translation>
    </message>
    <message>
      <source>&amp;About Calderwave...</source>
      <translation>&amp;Sobre o Calderwave...</translation>
    </message>
    <message>
      <source>Calderwave menu</source>
      <translation>Menu do Calderwave</translation>
    </message>
    <message>
      <source>Lost %1 s</source>
      <translation>%1 s perdidos</translation>
    </message>
    <message>
      <source>%1 s of audio were lost: the recording fell behind.</source>
      <translation>%1 s de áudio foram perdidos: a gravação ficou para trás.</translation>
    </message>
    <message>
      <source>Now playing: what a media player reports it plays shows here (none yet)</source>
      <translation>Tocando agora: o que um reprodutor de mídia informa estar tocando aparece aqui (nada ainda)</translation>
    </message>
    <message>
      <source>Now playing:
%1</source>
      <translation>Tocando agora:
%1</translation>
    </message>
    <message>
      <source>the output folder</source>
      <translation>a pasta de saída</translation>
    </message>
    <message>
      <source>the help page</source>
      <translation>a página de ajuda</translation>
    </message>
  </context>
  <context>
    <name>CConsoleObserver</name>
    <message>
      <source>Track closed: %1 (%2 s, kept)%3</source>
      <translation>Faixa fechada: %1 (%2 s, mantida)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, deleted as too short)%3</source>
      <translation>Faixa fechada: %1 (%2 s, excluída por ser curta demais)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3</source>
      <translation>Faixa fechada: %1 (%2 s, perdida: o arquivo foi removido durante a gravação)%3</translation>
    </message>
    <message>
      <source>silence</source>
      <translation>silêncio</translation>
    </message>
    <message>
      <source>Output folder: %1</source>
      <translation>Pasta de saída: %1</translation>
    </message>
    <message>
      <source>Track opened: %1</source>
      <translation>Faixa aberta: %1</translation>
    </message>
    <message>
      <source>Track note: %1: %2</source>
      <translation>Nota da faixa: %1: %2</translation>
    </message>
    <message>
      <source>Audio lost: %1 s (the recording fell behind)</source>
      <translation>Áudio perdido: %1 s (a gravação ficou para trás)</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>Gravação parada: %1</translation>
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
      <translation>Gravação agendada iniciada</translation>
    </message>
    <message>
      <source>Recording until %1.</source>
      <translation>Gravando até %1.</translation>
    </message>
    <message>
      <source>Scheduled recording stopped</source>
      <translation>Gravação agendada parada</translation>
    </message>
    <message>
      <source>The tracks are in %1</source>
      <translation>As faixas estão em %1</translation>
    </message>
    <message>
      <source>Recording failed</source>
      <translation>A gravação falhou</translation>
    </message>
    <message>
      <source>Sound device error</source>
      <translation>Erro no dispositivo de som</translation>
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
      <translation>Não foi possível encontrar %1</translation>
    </message>
    <message>
      <source>Cannot find %1: %2 is not there.</source>
      <translation>Não foi possível encontrar %1: %2 não existe.</translation>
    </message>
    <message>
      <source>the folder</source>
      <translation>a pasta</translation>
    </message>
    <message>
      <source>No program to open %1</source>
      <translation>Nenhum programa para abrir %1</translation>
    </message>
    <message>
      <source>No program is set up to open %1: %2</source>
      <translation>Nenhum programa está configurado para abrir %1: %2</translation>
    </message>
    <message>
      <source>Cannot Open</source>
      <translation>Não é possível abrir</translation>
    </message>
    <message>
      <source>The desktop has no program set up to open %1. It is here:</source>
      <translation>A área de trabalho não tem programa configurado para abrir %1. Está aqui:</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>Caminho</translation>
    </message>
    <message>
      <source>&amp;Copy path</source>
      <translation>&amp;Copiar caminho</translation>
    </message>
  </context>
  <context>
    <name>CPipe</name>
    <message>
      <source>No real sound output to play the sound on.</source>
      <translation>Nenhuma saída de som real para tocar o som.</translation>
    </message>
  </context>
  <context>
    <name>CRecordSession</name>
    <message>
      <source>Unable to write the track file %1: %2</source>
      <translation>Não é possível gravar o arquivo da faixa %1: %2</translation>
    </message>
    <message>
      <source>Unable to create the track file %1: %2</source>
      <translation>Não é possível criar o arquivo da faixa %1: %2</translation>
    </message>
  </context>
  <context>
    <name>CRecordingActions</name>
    <message>
      <source>&amp;Open Last Recording</source>
      <translation>&amp;Abrir a última gravação</translation>
    </message>
    <message>
      <source>Show Last Recording in &amp;Folder</source>
      <translation>Mostrar a última gravação na &amp;pasta</translation>
    </message>
    <message>
      <source>Recordings of This R&amp;un...</source>
      <translation>Gravações desta &amp;sessão...</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>a gravação</translation>
    </message>
  </context>
  <context>
    <name>CRecordingsDlg</name>
    <message>
      <source>Recordings of This Run</source>
      <translation>Gravações desta sessão</translation>
    </message>
    <message>
      <source>&amp;Tracks recorded since Calderwave started:</source>
      <translation>&amp;Faixas gravadas desde que o Calderwave foi iniciado:</translation>
    </message>
    <message>
      <source>Recordings</source>
      <translation>Gravações</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Nome</translation>
    </message>
    <message>
      <source>Length</source>
      <translation>Duração</translation>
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
      <translation>Mostrar na &amp;pasta</translation>
    </message>
    <message>
      <source>Move to &amp;Trash</source>
      <translation>Mover para a &amp;lixeira</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>a gravação</translation>
    </message>
    <message>
      <source>%1 could not be moved to the trash; it is still in its folder.</source>
      <translation>%1 não pôde ser movido para a lixeira; continua na sua pasta.</translation>
    </message>
  </context>
  <context>
    <name>CRouting</name>
    <message>
      <source>Sound output %1 is gone; playing on %2 meanwhile</source>
      <translation>A saída de som %1 sumiu; tocando em %2 enquanto isso</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on %2 meanwhile</source>
      <translation>A saída de som %1 falhou; tocando em %2 enquanto isso</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on it again</source>
      <translation>A saída de som %1 falhou; tocando nela novamente</translation>
    </message>
    <message>
      <source>Sound output %1 failed again; the sound is not monitored until an output device comes or goes</source>
      <translation>A saída de som %1 falhou de novo; o som não é monitorado até que um dispositivo de saída seja conectado ou desconectado</translation>
    </message>
    <message>
      <source>Sound output back on %1</source>
      <translation>Saída de som de volta em %1</translation>
    </message>
    <message>
      <source>Playing the sound on %1 again</source>
      <translation>Tocando o som em %1 novamente</translation>
    </message>
    <message>
      <source>Monitoring of the virtual device failed; playing on %1 again</source>
      <translation>O monitoramento do dispositivo virtual falhou; tocando em %1 novamente</translation>
    </message>
    <message>
      <source>The sound server restarted; sound routed again to %1</source>
      <translation>O servidor de som reiniciou; som direcionado novamente para %1</translation>
    </message>
    <message>
      <source>device</source>
      <translation>dispositivo</translation>
    </message>
    <message>
      <source>The virtual device has no input now; the sound is not monitored</source>
      <translation>O dispositivo virtual está sem entrada agora; o som não é monitorado</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device is there again</source>
      <translation>O servidor de som reiniciou; o dispositivo virtual está disponível de novo</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device has no input now</source>
      <translation>O servidor de som reiniciou; o dispositivo virtual está sem entrada agora</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the chosen programs' streams are not moved and not recorded</source>
      <translation>Não é possível gravar a lista de fluxos movidos (%1), então os fluxos dos programas escolhidos não são movidos nem gravados</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the excluded programs' streams are not moved and are recorded</source>
      <translation>Não é possível gravar a lista de fluxos movidos (%1), então os fluxos dos programas excluídos não são movidos e são gravados</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and cannot be made again; nothing can be recorded</source>
      <translation>O dispositivo virtual "%1" foi removido e não pode ser criado de novo; nada pode ser gravado</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; it is there again</source>
      <translation>O dispositivo virtual "%1" foi removido; está disponível de novo</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and has no input now; nothing can be recorded</source>
      <translation>O dispositivo virtual "%1" foi removido e está sem entrada agora; nada pode ser gravado</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; made again, sound routed again to %2</source>
      <translation>O dispositivo virtual "%1" foi removido; criado de novo, som direcionado novamente para %2</translation>
    </message>
    <message>
      <source>no other output</source>
      <translation>nenhuma</translation>
    </message>
    <message>
      <source>Sound output "%1" cannot be used for the monitoring: its name on the sound server (%2) holds characters other than letters, digits and ._-:@+, which could not be passed on safely; the sound plays on %3 instead.</source>
      <translation>A saída de som "%1" não pode ser usada para o monitoramento: seu nome no servidor de som (%2) contém caracteres além de letras, dígitos e ._-:@+, que não puderam ser repassados com segurança; saída usada no lugar: %3.</translation>
    </message>
  </context>
  <context>
    <name>CTrackFinisher</name>
    <message>
      <source>not renamed to %1: the track's name no longer names the recorded file</source>
      <translation>não renomeado para %1: o nome da faixa não corresponde mais ao arquivo gravado</translation>
    </message>
    <message>
      <source>not renamed to %1: %2</source>
      <translation>não renomeado para %1: %2</translation>
    </message>
    <message>
      <source>not tagged: %1</source>
      <translation>sem etiquetas: %1</translation>
    </message>
  </context>
  <context>
    <name>CTrayIcon</name>
    <message>
      <source>E&amp;xit</source>
      <translation>Sai&amp;r</translation>
    </message>
    <message>
      <source>&amp;Stop</source>
      <translation>&amp;Parar</translation>
    </message>
    <message>
      <source>&amp;Record</source>
      <translation>&amp;Gravar</translation>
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
      <translation>Calderwave: gravando</translation>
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
      <translation>Você está usando a versão %1.%2 deste programa. A versão mais recente, %3.%4, está disponível on-line. Deseja ver mais informações?</translation>
    </message>
    <message>
      <source>You already have the latest version of Calderwave installed.</source>
      <translation>Você já tem a versão mais recente do Calderwave instalada.</translation>
    </message>
    <message>
      <source>Unable to check for updates.</source>
      <translation>Não foi possível verificar se há atualizações.</translation>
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
      <translation>apenas uma entre --record, --stop, --pause e --new-track por vez</translation>
    </message>
    <message>
      <source>Try 'calderwave --help' for more information.</source>
      <translation>Tente "calderwave --help" para mais informações.</translation>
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
      <translation>Uso: calderwave [OPÇÃO]
Grava o que o computador toca em arquivos MP3, FLAC ou Ogg Opus (escolhido nas Opções), um por
faixa, em uma janela pequena.

Com uma destas opções e a janela já aberta, a janela aberta a executa e este comando termina
na hora (para atalhos da área de trabalho e scripts); sem uma janela aberta, a janela se abre
e a executa:
  --record      iniciar a gravação (nada se já houver uma gravação em andamento)
  --stop        parar a gravação (nada se nenhuma estiver em andamento)
  --pause       pausar a gravação, ou continuar uma pausada
  --new-track   encerrar a faixa atual e começar uma nova (ou iniciar a gravação)

  -h, --help    mostrar esta ajuda e sair
      --version mostrar a versão e sair

As opções padrão do Qt (como -platform) também são aceitas.
Na janela: Ctrl+R gravar/parar, Ctrl+P pausar, Ctrl+N nova faixa, Ctrl+O opções, F1 ajuda.

Status de saída: 0 quando a janela foi fechada normalmente ou a janela aberta aceitou o comando,
1 quando nenhum servidor de som responde, 2 para opções que não podem ser usadas juntas,
3 quando o Calderwave já está em execução mas não aceitou o comando (o gravador sem janela está
em execução, ou sua janela não responde).
</translation>
    </message>
  </context>
  <context>
    <name>EncoderStream</name>
    <message>
      <source>Error loading lame_enc.DLL
The MP3 encoder %1 could not be loaded (Debian package %2): %3</source>
      <translation>Erro ao carregar lame_enc.DLL
Não foi possível carregar o codificador MP3 %1 (pacote Debian %2): %3</translation>
    </message>
    <message>
      <source>Unable to get LAME interfaces</source>
      <translation>Não foi possível obter as interfaces do LAME</translation>
    </message>
    <message>
      <source>The MP3 encoder failed (LAME error %1).</source>
      <translation>O codificador MP3 falhou (erro do LAME %1).</translation>
    </message>
  </context>
  <context>
    <name>FormatLabels</name>
    <message>
      <source>FLAC RECORDER</source>
      <translation>GRAVADOR FLAC</translation>
    </message>
    <message>
      <source>FLAC, lossless, at the sample rate the sound arrives in</source>
      <translation>FLAC, sem perdas, na taxa de amostragem em que o som chega</translation>
    </message>
    <message>
      <source>Lossless</source>
      <translation>Sem perdas</translation>
    </message>
    <message>
      <source>FLAC keeps every sample: its bit rate follows the sound</source>
      <translation>O FLAC mantém todas as amostras: sua taxa de bits acompanha o som</translation>
    </message>
    <message>
      <source>Auto</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>The sample rate the sound arrives in</source>
      <translation>A taxa de amostragem em que o som chega</translation>
    </message>
    <message>
      <source>OPUS RECORDER</source>
      <translation>GRAVADOR OPUS</translation>
    </message>
    <message>
      <source>Opus %1 kbps, 48 kHz</source>
      <translation>Opus %1 kbit/s, 48 kHz</translation>
    </message>
    <message>
      <source>MP3 RECORDER</source>
      <translation>GRAVADOR MP3</translation>
    </message>
    <message>
      <source>%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz</source>
      <translation>%1 kbit/s a %2 Hz escolhidos; o MP3 usa %3 kbit/s a %4 Hz</translation>
    </message>
  </context>
  <context>
    <name>OptionDlg</name>
    <message>
      <source>Option</source>
      <translation>Opções</translation>
    </message>
    <message>
      <source>Output Format:</source>
      <translation>Formato de saída:</translation>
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
      <translation>Gravação de áudio:</translation>
    </message>
    <message>
      <source>Bit Rate:</source>
      <translation>Taxa de bits:</translation>
    </message>
    <message>
      <source>Sample Rate:</source>
      <translation>Taxa de amostragem:</translation>
    </message>
    <message>
      <source>Compression Level:</source>
      <translation>Nível de compressão:</translation>
    </message>
    <message>
      <source>Every level keeps the same audio; a higher one takes more time for a smaller file.</source>
      <translation>Todo nível mantém o mesmo áudio; um nível maior leva mais tempo para um arquivo menor.</translation>
    </message>
    <message>
      <source>Control:</source>
      <translation>Controle:</translation>
    </message>
    <message>
      <source>Automatically split when the silence is more than</source>
      <translation>Dividir automaticamente quando o silêncio passar de</translation>
    </message>
    <message>
      <source>Silence length, milliseconds</source>
      <translation>Duração do silêncio, milissegundos</translation>
    </message>
    <message>
      <source>Do not save if the track is less than</source>
      <translation>Não salvar se a faixa tiver menos de</translation>
    </message>
    <message>
      <source>Shortest track saved, seconds</source>
      <translation>Faixa mais curta salva, segundos</translation>
    </message>
    <message>
      <source>Check update automatically</source>
      <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
      <source>milliseconds.</source>
      <translation>milissegundos.</translation>
    </message>
    <message>
      <source>seconds.</source>
      <translation>segundos.</translation>
    </message>
    <message>
      <source>This feature enable music to be recorded one by one automatically.</source>
      <translation>Este recurso permite gravar as músicas uma a uma automaticamente.</translation>
    </message>
    <message>
      <source>Check update automatically.</source>
      <translation>Verificar atualizações automaticamente.</translation>
    </message>
    <message>
      <source>Now Playing:</source>
      <translation>Tocando agora:</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track</source>
      <translation>Gravar o título, o artista, o álbum e a capa em cada faixa</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one</source>
      <translation>Começar uma nova faixa quando o reprodutor tocar a próxima</translation>
    </message>
    <message>
      <source>%artist%, %title%, %album% and %track% are replaced by what the player reports; empty: tracks are named by the time they began.</source>
      <translation>%artist%, %title%, %album% e %track% são substituídos pelo que o reprodutor informa; vazio: as faixas recebem o nome da hora em que começaram.</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track.</source>
      <translation>Gravar o título, o artista, o álbum e a capa em cada faixa.</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one.</source>
      <translation>Começar uma nova faixa quando o reprodutor tocar a próxima.</translation>
    </message>
    <message>
      <source>Name tracks:</source>
      <translation>Nome das faixas:</translation>
    </message>
    <message>
      <source>Record From:</source>
      <translation>Gravar de:</translation>
    </message>
    <message>
      <source>Everything that plays</source>
      <translation>Tudo o que toca</translation>
    </message>
    <message>
      <source>Only the checked programs</source>
      <translation>Somente os programas marcados</translation>
    </message>
    <message>
      <source>Everything except the checked programs</source>
      <translation>Tudo, exceto os programas marcados</translation>
    </message>
    <message>
      <source>The programs playing now and those chosen before; Space checks or unchecks the current one.</source>
      <translation>Os programas tocando agora e os escolhidos antes; Espaço marca ou desmarca o atual.</translation>
    </message>
    <message>
      <source>Record:</source>
      <translation>Gravar:</translation>
    </message>
    <message>
      <source>Programs:</source>
      <translation>Programas:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (não está tocando)</translation>
    </message>
    <message>
      <source>%1 (fastest)</source>
      <translation>%1 (mais rápido)</translation>
    </message>
    <message>
      <source>%1 (default)</source>
      <translation>%1 (padrão)</translation>
    </message>
    <message>
      <source>%1 (smallest)</source>
      <translation>%1 (menor)</translation>
    </message>
    <message>
      <source>MP3 has no %1 Hz: the file gets %2 Hz.</source>
      <translation>O MP3 não tem %1 Hz: o arquivo terá %2 Hz.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.</source>
      <translation>O MP3 não tem %1 kbit/s a %2 Hz: o arquivo terá %3 kbit/s.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.</source>
      <translation>O MP3 não tem %1 kbit/s a %2 Hz: o arquivo terá %3 kbit/s a %4 Hz.</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved</source>
      <translation>Avisar a área de trabalho quando uma faixa for salva</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved (a notification for each track).</source>
      <translation>Avisar a área de trabalho quando uma faixa for salva (uma notificação por faixa).</translation>
    </message>
    <message>
      <source>Nothing is checked: everything that plays is recorded.</source>
      <translation>Nada está marcado: tudo o que toca é gravado.</translation>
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
        <numerusform>%1 e mais %n</numerusform>
        <numerusform>%1 e mais %n</numerusform>
      </translation>
    </message>
    <message>
      <source>everything except %1</source>
      <translation>tudo, exceto %1</translation>
    </message>
  </context>
  <context>
    <name>QuitQuestion</name>
    <message>
      <source>A recording is running. Stop it and quit Calderwave?</source>
      <translation>Há uma gravação em andamento. Pará-la e sair do Calderwave?</translation>
    </message>
    <message>
      <source>&amp;Stop and Quit</source>
      <translation>&amp;Parar e sair</translation>
    </message>
    <message>
      <source>&amp;Keep Recording</source>
      <translation>&amp;Continuar gravando</translation>
    </message>
  </context>
  <context>
    <name>RecordOptions</name>
    <message>
      <source>wants a whole number of %1 from %2 to %3, not '%4'</source>
      <translation>requer um número inteiro de %1 entre %2 e %3, não "%4"</translation>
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
      <translation>requer o nome de um programa (veja --list-apps), não um texto vazio</translation>
    </message>
    <message>
      <source>wants a program's name of at most %1 bytes</source>
      <translation>requer um nome de programa com no máximo %1 bytes</translation>
    </message>
    <message>
      <source>takes at most %1 programs</source>
      <translation>aceita no máximo %1 programas</translation>
    </message>
    <message>
      <source>stop after N seconds (1 to %1)</source>
      <translation>parar depois de N segundos (1 a %1)</translation>
    </message>
    <message>
      <source>seconds</source>
      <translation>segundos</translation>
    </message>
    <message>
      <source>write the tracks into the folder DIR, made if missing</source>
      <translation>gravar as faixas na pasta DIR, criada se não existir</translation>
    </message>
    <message>
      <source>wants a folder, not an empty text</source>
      <translation>requer uma pasta, não um texto vazio</translation>
    </message>
    <message>
      <source>wants a folder, not '%1' (%2)</source>
      <translation>requer uma pasta, não "%1" (%2)</translation>
    </message>
    <message>
      <source>the tracks' format: mp3, flac (lossless, 16-bit at the input's sample rate) or opus (Ogg Opus, 48000 Hz)</source>
      <translation>o formato das faixas: mp3, flac (sem perdas, 16 bits na taxa de amostragem da entrada) ou opus (Ogg Opus, 48000 Hz)</translation>
    </message>
    <message>
      <source>wants mp3, flac or opus, not '%1'</source>
      <translation>requer mp3, flac ou opus, não "%1"</translation>
    </message>
    <message>
      <source>bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format one of the MP3 rates, used by the settings' format</source>
      <translation>taxa de bits do formato em kbit/s: MP3 %1 (a 22050 Hz o MP3 tem no máximo 160, a partir de 32000 Hz no mínimo 32); Opus de %2 a %3 (padrão %4); FLAC não tem. Sem --format, uma das taxas do MP3, usada pelo formato das configurações</translation>
    </message>
    <message>
      <source>FLAC compression level, %1 (fastest) to %2 (smallest files), default %3; the audio is the same at every level</source>
      <translation>nível de compressão do FLAC, de %1 (mais rápido) a %2 (arquivos menores), padrão %3; o áudio é o mesmo em todos os níveis</translation>
    </message>
    <message>
      <source>wants a whole number from %1 to %2, not '%3'</source>
      <translation>requer um número inteiro entre %1 e %2, não "%3"</translation>
    </message>
    <message>
      <source>MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the input's rate, Opus is always 48000</source>
      <translation>taxa de amostragem do MP3 em Hz: %1 (96000 vira 48000); o FLAC mantém a taxa da entrada, o Opus é sempre 48000</translation>
    </message>
    <message>
      <source>wants one of %1 (Hz), not '%2'</source>
      <translation>requer um de %1 (Hz), não "%2"</translation>
    </message>
    <message>
      <source>start a new track after MS milliseconds of digital silence (%1 to %2)</source>
      <translation>começar uma nova faixa depois de MS milissegundos de silêncio digital (%1 a %2)</translation>
    </message>
    <message>
      <source>milliseconds</source>
      <translation>milissegundos</translation>
    </message>
    <message>
      <source>never start a new track on silence</source>
      <translation>nunca começar uma nova faixa por silêncio</translation>
    </message>
    <message>
      <source>delete a finished track holding less than N seconds of audio (%1 to %2)</source>
      <translation>excluir uma faixa concluída com menos de N segundos de áudio (%1 a %2)</translation>
    </message>
    <message>
      <source>keep every track, however short</source>
      <translation>manter todas as faixas, por mais curtas que sejam</translation>
    </message>
    <message>
      <source>write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)</source>
      <translation>não gravar etiquetas nas faixas (ID3 no MP3, comentários Vorbis no FLAC e no Opus)</translation>
    </message>
    <message>
      <source>do not start a new track when the media player reports the next one</source>
      <translation>não começar uma nova faixa quando o reprodutor de mídia informar a próxima</translation>
    </message>
    <message>
      <source>name the tracks from what the media player reports, e.g. '%artist% - %title%' (also %album% and %track%); a track whose details are not known, or an empty PATTERN, is named by time</source>
      <translation>dar nome às faixas pelo que o reprodutor de mídia informa, p. ex. '%artist% - %title%' (também %album% e %track%); uma faixa sem dados conhecidos, ou um PATTERN vazio, recebe o nome pela hora</translation>
    </message>
    <message>
      <source>record everything but the program NAME (repeat for more): its streams play on your own output and are not recorded</source>
      <translation>gravar tudo menos o programa NAME (repita para mais): seus fluxos tocam na sua própria saída e não são gravados</translation>
    </message>
    <message>
      <source>leave the default output and the monitoring pipe alone and record only what is sent to the virtual device (e.g. paplay --device=brindlecast_recorder)</source>
      <translation>deixar a saída padrão e o monitoramento como estão e gravar somente o que é enviado ao dispositivo virtual (p. ex. paplay --device=brindlecast_recorder)</translation>
    </message>
    <message>
      <source>print nothing but errors</source>
      <translation>mostrar apenas erros</translation>
    </message>
    <message>
      <source>print the version and exit</source>
      <translation>mostrar a versão e sair</translation>
    </message>
    <message>
      <source>show this help and exit</source>
      <translation>mostrar esta ajuda e sair</translation>
    </message>
    <message>
      <source>does not apply to FLAC (lossless)</source>
      <translation>não se aplica ao FLAC (sem perdas)</translation>
    </message>
    <message>
      <source>for Opus %1</source>
      <translation>para o Opus %1</translation>
    </message>
    <message>
      <source>wants one of %1 (kbit/s), not '%2'</source>
      <translation>requer um de %1 (kbit/s), não "%2"</translation>
    </message>
    <message>
      <source>unknown option '%1'</source>
      <translation>opção desconhecida "%1"</translation>
    </message>
    <message>
      <source>unexpected argument '%1'</source>
      <translation>argumento inesperado "%1"</translation>
    </message>
    <message>
      <source>%1 takes no value</source>
      <translation>%1 não aceita valor</translation>
    </message>
    <message>
      <source>%1 needs a value (%2)</source>
      <translation>%1 precisa de um valor (%2)</translation>
    </message>
    <message>
      <source>%1 and %2 contradict each other</source>
      <translation>%1 e %2 se contradizem</translation>
    </message>
    <message>
      <source>--rate applies to MP3 only (FLAC keeps the input's sample rate, Opus is always 48000 Hz)</source>
      <translation>--rate só se aplica ao MP3 (o FLAC mantém a taxa de amostragem da entrada, o Opus é sempre 48000 Hz)</translation>
    </message>
    <message>
      <source>--flac-level applies to FLAC only</source>
      <translation>--flac-level só se aplica ao FLAC</translation>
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
      <translation>Uso: calderwave-record [OPÇÃO]...

Grava tudo o que o computador toca em arquivos MP3, FLAC ou Opus, um por faixa, com o nome da
hora local em que cada faixa começou. O som chega a ele pelo dispositivo virtual "Brindlecast
Recorder", que é criado no servidor de som se não existir e vira a saída padrão durante a
gravação; um canal de monitoramento mantém o som audível no seu próprio dispositivo de saída, que
volta a ser o padrão ao final. Com --no-monitor nada disso acontece: só é gravado o que os
programas enviam ao dispositivo virtual.

A pasta de saída, o formato, a taxa de bits, a taxa de amostragem e as regras de faixa são os das
configurações do Calderwave (~/.config/Calderwave/Settings.conf). As opções abaixo os alteram só
nesta execução; uma execução com qualquer uma delas não salva as configurações. O que é gravado
(tudo, só alguns programas ou todos menos alguns) também vem das configurações, a menos que
--app ou --except seja informado.

A gravação termina com Ctrl+C, SIGTERM ou SIGHUP, ou após --seconds; a última faixa é concluída.
Num terminal, uma linha de status mostra o tempo decorrido e o nível; caso contrário, a saída é
uma linha simples por evento de faixa. Os erros vão para a saída de erro padrão.

Opções:
</translation>
    </message>
    <message>
      <source>
Exit status:
</source>
      <translation>
Status de saída:
</translation>
    </message>
    <message>
      <source>the recording ended normally (a signal, or the time given with --seconds)
</source>
      <translation>a gravação terminou normalmente (um sinal, ou o tempo dado com --seconds)
</translation>
    </message>
    <message>
      <source>the recording failed, or the virtual device has no input (no sound server answers)
</source>
      <translation>a gravação falhou, ou o dispositivo virtual está sem entrada (nenhum servidor de som responde)
</translation>
    </message>
    <message>
      <source>the command line was not understood, a value is out of range, or the output folder
     cannot be written
</source>
      <translation>a linha de comando não foi entendida, um valor está fora do intervalo, ou não é possível gravar
     na pasta de saída
</translation>
    </message>
    <message>
      <source>Calderwave (the window or another recorder) is already running in this user session;
     nothing was changed
</source>
      <translation>o Calderwave (a janela ou outro gravador) já está em execução nesta sessão de usuário;
     nada foi alterado
</translation>
    </message>
    <message>
      <source>Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level %1</source>
      <translation>Formato: FLAC, sem perdas, estéreo de 16 bits na taxa de amostragem da entrada, nível de compressão %1</translation>
    </message>
    <message>
      <source>Format: Opus, %1 kbit/s, 48000 Hz, stereo</source>
      <translation>Formato: Opus, %1 kbit/s, 48000 Hz, estéreo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo</source>
      <translation>Formato: MP3, %1 kbit/s, taxa de amostragem escolhida pelo codificador, joint stereo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</source>
      <translation>Formato: MP3, %1 kbit/s, %2 Hz, joint stereo</translation>
    </message>
    <message>
      <source> (%1 Hz chosen: MP3 has no such rate)</source>
      <translation> (%1 Hz escolhidos: o MP3 não tem essa taxa)</translation>
    </message>
    <message>
      <source> (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)</source>
      <translation> (%1 kbit/s escolhidos: o MP3 não tem essa taxa de bits a %2 Hz)</translation>
    </message>
    <message>
      <source>(no program chosen)</source>
      <translation>(nenhum programa escolhido)</translation>
    </message>
    <message>
      <source>Recording only: %1</source>
      <translation>Gravando somente: %1</translation>
    </message>
    <message>
      <source>Recording everything except: %1</source>
      <translation>Gravando tudo, exceto: %1</translation>
    </message>
    <message>
      <source>record only the program NAME (repeat for more), as --list-apps names it (its binary, or its binary, '/' and its application name, which tells apart programs of one binary such as electron): its playing streams and every new one are moved to the virtual device and heard through the monitoring; the default output and all other programs are left alone. A program that is not running yet is waited for</source>
      <translation>gravar somente o programa NAME (repita para mais), como --list-apps o chama (seu executável, ou seu executável, '/' e seu nome de aplicativo, que distingue programas de um mesmo executável como o electron): seus fluxos em execução e cada novo fluxo são movidos para o dispositivo virtual e ouvidos pelo monitoramento; a saída padrão e todos os outros programas ficam como estão. Um programa que ainda não está em execução é aguardado</translation>
    </message>
    <message>
      <source>list the programs playing now, one per line: the NAME to give --app or --except (what a terminal would act on written as \xNN or \uNNNN, a backslash as \\, all of which --app takes back), a tab, and what the sound server calls the program; then exit</source>
      <translation>listar os programas tocando agora, um por linha: o NAME a passar para --app ou --except (o que um terminal interpretaria é escrito como \xNN ou \uNNNN, uma barra invertida como \\, e --app desfaz tudo isso), uma tabulação e como o servidor de som chama o programa; depois sair</translation>
    </message>
  </context>
  <context>
    <name>RecordSourceMenu</name>
    <message>
      <source>Record &amp;everything</source>
      <translation>Gravar &amp;tudo</translation>
    </message>
    <message>
      <source>Record &amp;only</source>
      <translation>Gravar &amp;somente</translation>
    </message>
    <message>
      <source>Record everything e&amp;xcept</source>
      <translation>Gravar tudo e&amp;xceto</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (não está tocando)</translation>
    </message>
    <message>
      <source>No program plays now</source>
      <translation>Nenhum programa está tocando</translation>
    </message>
  </context>
  <context>
    <name>ScheduleDlg</name>
    <message>
      <source>Task Scheduler</source>
      <translation>Agendador de tarefas</translation>
    </message>
    <message>
      <source>Enable</source>
      <translation>Ativar</translation>
    </message>
    <message>
      <source>Moments</source>
      <translation>Momentos</translation>
    </message>
    <message>
      <source>Start Recording</source>
      <translation>Iniciar gravação</translation>
    </message>
    <message>
      <source>Stop Recording</source>
      <translation>Parar gravação</translation>
    </message>
    <message>
      <source>Start Recording:</source>
      <translation>Iniciar gravação:</translation>
    </message>
    <message>
      <source>Stop Recording:</source>
      <translation>Parar gravação:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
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
      <translation>Não foi possível criar o codificador FLAC.</translation>
    </message>
    <message>
      <source>The FLAC encoder does not take %1 Hz.</source>
      <translation>O codificador FLAC não aceita %1 Hz.</translation>
    </message>
    <message>
      <source>The FLAC encoder failed (%1).</source>
      <translation>O codificador FLAC falhou (%1).</translation>
    </message>
    <message>
      <source>The Opus encoder could not be created.</source>
      <translation>Não foi possível criar o codificador Opus.</translation>
    </message>
    <message>
      <source>The Opus encoder does not take %1 Hz (%2).</source>
      <translation>O codificador Opus não aceita %1 Hz (%2).</translation>
    </message>
    <message>
      <source>The Opus encoder refused its settings.</source>
      <translation>O codificador Opus recusou suas configurações.</translation>
    </message>
    <message>
      <source>The Opus encoder failed (%1).</source>
      <translation>O codificador Opus falhou (%1).</translation>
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
      <translation>Excluída: menos de %1 s</translation>
    </message>
    <message>
      <source>%1 (%2) was deleted as too short: Options, "Do not save if the track is less than %3 seconds".</source>
      <translation>%1 (%2) foi excluída por ser curta demais: Opções, "Não salvar se a faixa tiver menos de %3 segundos".</translation>
    </message>
    <message>
      <source>Track lost!</source>
      <translation>Faixa perdida!</translation>
    </message>
    <message>
      <source>Track lost: %1 was removed while it was recorded.</source>
      <translation>Faixa perdida: %1 foi removido durante a gravação.</translation>
    </message>
    <message>
      <source>Saved %1: %2</source>
      <translation>Salva %1: %2</translation>
    </message>
    <message>
      <source>Saved %1 (%2).</source>
      <translation>%1 salva (%2).</translation>
    </message>
    <message>
      <source>Saved %1 (%2): %3.</source>
      <translation>%1 salva (%2): %3.</translation>
    </message>
    <message>
      <source>Track saved</source>
      <translation>Faixa salva</translation>
    </message>
    <message>
      <source>%1 (%2) in %3</source>
      <translation>%1 (%2) em %3</translation>
    </message>
    <message>
      <source>Track saved: %1</source>
      <translation>Faixa salva: %1</translation>
    </message>
  </context>
  <context>
    <name>TrackTagger</name>
    <message>
      <source>the cover art is not a local file (%1)</source>
      <translation>a capa não é um arquivo local (%1)</translation>
    </message>
    <message>
      <source>the cover art %1 is missing, not a file or larger than 16 MiB</source>
      <translation>a capa %1 não existe, não é um arquivo ou tem mais de 16 MiB</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read: %2</source>
      <translation>não foi possível ler a capa %1: %2</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read</source>
      <translation>não foi possível ler a capa %1</translation>
    </message>
    <message>
      <source>the cover art %1 is not a JPEG or PNG image</source>
      <translation>a capa %1 não é uma imagem JPEG nem PNG</translation>
    </message>
    <message>
      <source>the track could not be opened for tagging</source>
      <translation>não foi possível abrir a faixa para gravar as etiquetas</translation>
    </message>
    <message>
      <source>the track holds no MP3, FLAC or Opus audio to tag</source>
      <translation>a faixa não contém áudio MP3, FLAC ou Opus para receber etiquetas</translation>
    </message>
    <message>
      <source>no room for the tagged copy beside the track: %1; the track is kept untagged</source>
      <translation>não há espaço para a cópia com etiquetas ao lado da faixa: %1; a faixa fica sem etiquetas</translation>
    </message>
    <message>
      <source>the tags could not be written into the copy; the track is kept untagged</source>
      <translation>não foi possível gravar as etiquetas na cópia; a faixa fica sem etiquetas</translation>
    </message>
    <message>
      <source>the tagged copy could not be written (%1); the track is kept untagged</source>
      <translation>não foi possível gravar a cópia com etiquetas (%1); a faixa fica sem etiquetas</translation>
    </message>
    <message>
      <source>the track's name no longer names the recorded file</source>
      <translation>o nome da faixa não corresponde mais ao arquivo gravado</translation>
    </message>
    <message>
      <source>the tagged copy could not replace the track: %1</source>
      <translation>a cópia com etiquetas não pôde substituir a faixa: %1</translation>
    </message>
    <message>
      <source>the cover art %1 is larger than 16 MiB</source>
      <translation>a capa %1 tem mais de 16 MiB</translation>
    </message>
    <message>
      <source>the tagged copy did not read back whole; the track is kept untagged</source>
      <translation>a cópia com etiquetas não pôde ser relida por inteiro; a faixa fica sem etiquetas</translation>
    </message>
  </context>
  <context>
    <name>calderwave-record</name>
    <message>
      <source>not a folder</source>
      <translation>não é uma pasta</translation>
    </message>
    <message>
      <source>Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is; only what is sent to "Brindlecast Recorder" is recorded</source>
      <translation>Nem XDG_DATA_HOME nem HOME estão definidas: não há pasta de dados para guardar o nome da sua saída de som, então a saída padrão permanece como está; só é gravado o que é enviado a "Brindlecast Recorder"</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session; not starting a second one</source>
      <translation>O Calderwave já está em execução nesta sessão; não será iniciado outro</translation>
    </message>
    <message>
      <source>The virtual device "Brindlecast Recorder" has no input to record from; is a sound server running?</source>
      <translation>O dispositivo virtual "Brindlecast Recorder" não tem entrada para gravar; há um servidor de som em execução?</translation>
    </message>
    <message>
      <source> (with --no-monitor, only what is sent to the virtual device is recorded)</source>
      <translation> (com --no-monitor, só é gravado o que é enviado ao dispositivo virtual)</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>A gravação falhou.</translation>
    </message>
    <message>
      <source>no sound server answers</source>
      <translation>nenhum servidor de som responde</translation>
    </message>
    <message>
      <source>No private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>Nenhuma pasta de execução privada disponível (%1); defina XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>cannot wait for stop signals: %1</source>
      <translation>não é possível aguardar os sinais de parada: %1</translation>
    </message>
    <message>
      <source>Now playing: %1</source>
      <translation>Tocando agora: %1</translation>
    </message>
    <message>
      <source>Try '%1 --help' for more information.</source>
      <translation>Tente "%1 --help" para mais informações.</translation>
    </message>
    <message>
      <source>cannot write into the output folder '%1': %2</source>
      <translation>não é possível gravar na pasta de saída "%1": %2</translation>
    </message>
    <message>
      <source>%1 program(s) not listed: a name longer than %2 bytes cannot be chosen</source>
      <translation>%1 programa(s) não listado(s): um nome com mais de %2 bytes não pode ser escolhido</translation>
    </message>
    <message>
      <source>nothing plays now</source>
      <translation>nada está tocando agora</translation>
    </message>
  </context>
</TS>
