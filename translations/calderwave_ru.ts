<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>About Calderwave</source>
      <translation>О программе Calderwave</translation>
    </message>
    <message>
      <source>Calderwave icon</source>
      <translation>Значок Calderwave</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Calderwave, Version %1</source>
      <translation>Calderwave, версия %1</translation>
    </message>
    <message>
      <source>Records what the computer plays as MP3, FLAC or Opus files.</source>
      <translation>Записывает то, что воспроизводит компьютер, в файлы MP3, FLAC или Opus.</translation>
    </message>
    <message>
      <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.
Built with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib and libcurl.</source>
      <translation>Свободное программное обеспечение под лицензией GNU General Public License версии 3 или более поздней; предоставляется без каких-либо гарантий.
Создано с использованием LAME (MP3), libFLAC (FLAC), libopus и libopusenc (Opus), Qt, TagLib, GLib и libcurl.</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveApp</name>
    <message>
      <source>Calderwave cannot record: no sound server answers, so its virtual device "Brindlecast Recorder" has nothing to record from.

Start the desktop's sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with "systemctl --user start pipewire-pulse" or "pulseaudio --start", then start Calderwave again.</source>
      <translation>Calderwave не может записывать: звуковой сервер не отвечает, поэтому его виртуальному устройству «Brindlecast Recorder» нечего записывать.

Запустите звуковой сервер рабочего стола (PipeWire с pipewire-pulse или PulseAudio), например командой «systemctl --user start pipewire-pulse» или «pulseaudio --start», а затем снова запустите Calderwave.</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session</source>
      <translation>Calderwave уже запущен в этом сеансе</translation>
    </message>
    <message>
      <source>neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is</source>
      <translation>не заданы ни XDG_DATA_HOME, ни HOME: нет папки данных для хранения имени вашего устройства вывода, поэтому устройство вывода по умолчанию не меняется</translation>
    </message>
    <message>
      <source>no private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>нет личной папки времени выполнения (%1); задайте XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>Calderwave found no private folder to run in (%1). Set XDG_RUNTIME_DIR to a folder only you can use.</source>
      <translation>Calderwave не нашёл личную папку времени выполнения (%1). Задайте в XDG_RUNTIME_DIR папку, доступную только вам.</translation>
    </message>
    <message>
      <source>Calderwave is already recording in this session (calderwave-record).</source>
      <translation>Calderwave уже ведёт запись в этом сеансе (calderwave-record).</translation>
    </message>
    <message>
      <source>no sound server answers: the virtual device "Brindlecast Recorder" has nothing to record from</source>
      <translation>звуковой сервер не отвечает: виртуальному устройству «Brindlecast Recorder» нечего записывать</translation>
    </message>
    <message>
      <source>the running Calderwave did not take the command "%1"</source>
      <translation>запущенный Calderwave не принял команду «%1»</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveDlg</name>
    <message>
      <source>Status</source>
      <translation>Состояние</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>Время</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Тип</translation>
    </message>
    <message>
      <source>Bit rate, kbit/s</source>
      <translation>Битрейт, кбит/с</translation>
    </message>
    <message>
      <source>Mode</source>
      <translation>Режим</translation>
    </message>
    <message>
      <source>Sample rate, Hz</source>
      <translation>Частота дискретизации, Гц</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>Запись</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Пауза</translation>
    </message>
    <message>
      <source>New track</source>
      <translation>Новая дорожка</translation>
    </message>
    <message>
      <source>Speaker</source>
      <translation>Динамик</translation>
    </message>
    <message>
      <source>Change output folder</source>
      <translation>Изменить папку для записей</translation>
    </message>
    <message>
      <source>Open output folder</source>
      <translation>Открыть папку для записей</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Параметры</translation>
    </message>
    <message>
      <source>Schedule</source>
      <translation>Расписание</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Справка</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Закрыть</translation>
    </message>
    <message>
      <source>Minimise</source>
      <translation>Свернуть</translation>
    </message>
    <message>
      <source>Close window</source>
      <translation>Закрыть окно</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>Сбой записи.</translation>
    </message>
    <message>
      <source>Ready!</source>
      <translation>Готов!</translation>
    </message>
    <message>
      <source>Stereo</source>
      <translation>Стерео</translation>
    </message>
    <message>
      <source>Now playing</source>
      <translation>Сейчас играет</translation>
    </message>
    <message>
      <source>Notice: none</source>
      <translation>Уведомление: нет</translation>
    </message>
    <message>
      <source>Schedule: none</source>
      <translation>Расписание: нет</translation>
    </message>
    <message>
      <source>Spectrum meter</source>
      <translation>Анализатор спектра</translation>
    </message>
    <message>
      <source>The level of the recorded sound in 18 frequency bands</source>
      <translation>Уровень записываемого звука в 18 полосах частот</translation>
    </message>
    <message>
      <source>Output folder</source>
      <translation>Папка для записей</translation>
    </message>
    <message>
      <source>Output folder: Enter uses a typed folder</source>
      <translation>Папка для записей: Enter применяет введённую папку</translation>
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
      <translation>Расписание завершено кнопкой «Стоп»</translation>
    </message>
    <message>
      <source>The schedule ended: the recording was stopped by hand.</source>
      <translation>Расписание завершено: запись остановлена вручную.</translation>
    </message>
    <message>
      <source>Recording into:
%1</source>
      <translation>Запись в:
%1</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>Готов</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>Пауза</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Запись</translation>
    </message>
    <message>
      <source>all but %1</source>
      <translation>всё, кроме %1</translation>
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
      <translation>Состояние: %1: %2</translation>
    </message>
    <message>
      <source>What is recorded:
%1</source>
      <translation>Что записывается:
%1</translation>
    </message>
    <message>
      <source>%1 gone; on %2</source>
      <translation>%1 пропало; на %2</translation>
    </message>
    <message>
      <source>%1 failed; on %2</source>
      <translation>%1 сбой; на %2</translation>
    </message>
    <message>
      <source>%1 failed; playing again</source>
      <translation>%1 сбой; снова играет</translation>
    </message>
    <message>
      <source>%1 failed; not monitored</source>
      <translation>%1 сбой; без прослушивания</translation>
    </message>
    <message>
      <source>%1: back</source>
      <translation>%1: снова доступно</translation>
    </message>
    <message>
      <source>%1: playing again</source>
      <translation>%1: снова играет</translation>
    </message>
    <message>
      <source>%1: monitoring again</source>
      <translation>%1: прослушивание снова</translation>
    </message>
    <message>
      <source>%1: server restarted</source>
      <translation>%1: сервер перезапущен</translation>
    </message>
    <message>
      <source>Notice: %1</source>
      <translation>Уведомление: %1</translation>
    </message>
    <message>
      <source>This build has no update server configured.</source>
      <translation>В этой сборке не настроен сервер обновлений.</translation>
    </message>
    <message>
      <source>Saving to %1</source>
      <translation>Сохранение в %1</translation>
    </message>
    <message>
      <source>Cannot write into %1: the tracks go to %2.</source>
      <translation>Нельзя записывать в %1: дорожки сохраняются в %2.</translation>
    </message>
    <message>
      <source>Scheduled %1–%2</source>
      <translation>Запись %1–%2</translation>
    </message>
    <message>
      <source>Scheduled from %1 to %2</source>
      <translation>Запланировано с %1 до %2</translation>
    </message>
    <message>
      <source>Schedule: %1</source>
      <translation>Расписание: %1</translation>
    </message>
    <message>
      <source>&amp;About Calderwave...</source>
      <translation>&amp;О программе Calderwave…</translation>
    </message>
    <message>
      <source>Calderwave menu</source>
      <translation>Меню Calderwave</translation>
    </message>
    <message>
      <source>Lost %1 s</source>
      <translation>Потеряно %1 с</translation>
    </message>
    <message>
      <source>%1 s of audio were lost: the recording fell behind.</source>
      <translation>Потеряно %1 с звука: запись не успевала.</translation>
    </message>
    <message>
      <source>Now playing: what a media player reports it plays shows here (none yet)</source>
      <translation>Сейчас играет: здесь показывается то, что сообщает медиапроигрыватель (пока ничего)</translation>
    </message>
    <message>
      <source>Now playing:
%1</source>
      <translation>Сейчас играет:
%1</translation>
    </message>
    <message>
      <source>the output folder</source>
      <translation>папку для записей</translation>
    </message>
    <message>
      <source>the help page</source>
      <translation>страницу справки</translation>
    </message>
  </context>
  <context>
    <name>CConsoleObserver</name>
    <message>
      <source>Track closed: %1 (%2 s, kept)%3</source>
      <translation>Дорожка закрыта: %1 (%2 с, сохранена)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, deleted as too short)%3</source>
      <translation>Дорожка закрыта: %1 (%2 с, удалена как слишком короткая)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3</source>
      <translation>Дорожка закрыта: %1 (%2 с, потеряна: файл удалён во время записи)%3</translation>
    </message>
    <message>
      <source>silence</source>
      <translation>тишина</translation>
    </message>
    <message>
      <source>Output folder: %1</source>
      <translation>Папка для записей: %1</translation>
    </message>
    <message>
      <source>Track opened: %1</source>
      <translation>Дорожка открыта: %1</translation>
    </message>
    <message>
      <source>Track note: %1: %2</source>
      <translation>Примечание к дорожке: %1: %2</translation>
    </message>
    <message>
      <source>Audio lost: %1 s (the recording fell behind)</source>
      <translation>Потерян звук: %1 с (запись не успевала)</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>Запись остановлена: %1</translation>
    </message>
    <message>
      <source>%1 dB</source>
      <translation>%1 дБ</translation>
    </message>
  </context>
  <context>
    <name>CDesktopNotifications</name>
    <message>
      <source>Scheduled recording started</source>
      <translation>Запись по расписанию начата</translation>
    </message>
    <message>
      <source>Recording until %1.</source>
      <translation>Запись до %1.</translation>
    </message>
    <message>
      <source>Scheduled recording stopped</source>
      <translation>Запись по расписанию остановлена</translation>
    </message>
    <message>
      <source>The tracks are in %1</source>
      <translation>Дорожки находятся в %1</translation>
    </message>
    <message>
      <source>Recording failed</source>
      <translation>Сбой записи</translation>
    </message>
    <message>
      <source>Sound device error</source>
      <translation>Ошибка звукового устройства</translation>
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
      <translation>Не удаётся найти %1</translation>
    </message>
    <message>
      <source>Cannot find %1: %2 is not there.</source>
      <translation>Не удаётся найти %1: %2 не существует.</translation>
    </message>
    <message>
      <source>the folder</source>
      <translation>папку</translation>
    </message>
    <message>
      <source>No program to open %1</source>
      <translation>Нет программы, чтобы открыть %1</translation>
    </message>
    <message>
      <source>No program is set up to open %1: %2</source>
      <translation>Не настроена программа, чтобы открыть %1: %2</translation>
    </message>
    <message>
      <source>Cannot Open</source>
      <translation>Не удаётся открыть</translation>
    </message>
    <message>
      <source>The desktop has no program set up to open %1. It is here:</source>
      <translation>В рабочей среде не настроена программа, чтобы открыть %1. Это находится здесь:</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>Путь</translation>
    </message>
    <message>
      <source>&amp;Copy path</source>
      <translation>&amp;Копировать путь</translation>
    </message>
  </context>
  <context>
    <name>CPipe</name>
    <message>
      <source>No real sound output to play the sound on.</source>
      <translation>Нет настоящего устройства вывода, на котором можно воспроизвести звук.</translation>
    </message>
  </context>
  <context>
    <name>CRecordSession</name>
    <message>
      <source>Unable to write the track file %1: %2</source>
      <translation>Не удалось записать файл дорожки %1: %2</translation>
    </message>
    <message>
      <source>Unable to create the track file %1: %2</source>
      <translation>Не удалось создать файл дорожки %1: %2</translation>
    </message>
  </context>
  <context>
    <name>CRecordingActions</name>
    <message>
      <source>&amp;Open Last Recording</source>
      <translation>&amp;Открыть последнюю запись</translation>
    </message>
    <message>
      <source>Show Last Recording in &amp;Folder</source>
      <translation>Показать последнюю запись в &amp;папке</translation>
    </message>
    <message>
      <source>Recordings of This R&amp;un...</source>
      <translation>Записи этого &amp;сеанса…</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>запись</translation>
    </message>
  </context>
  <context>
    <name>CRecordingsDlg</name>
    <message>
      <source>Recordings of This Run</source>
      <translation>Записи этого сеанса</translation>
    </message>
    <message>
      <source>&amp;Tracks recorded since Calderwave started:</source>
      <translation>&amp;Дорожки, записанные с запуска Calderwave:</translation>
    </message>
    <message>
      <source>Recordings</source>
      <translation>Записи</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Имя</translation>
    </message>
    <message>
      <source>Length</source>
      <translation>Длительность</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Название</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Открыть</translation>
    </message>
    <message>
      <source>&amp;Show in Folder</source>
      <translation>Показать в &amp;папке</translation>
    </message>
    <message>
      <source>Move to &amp;Trash</source>
      <translation>Переместить в &amp;корзину</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>запись</translation>
    </message>
    <message>
      <source>%1 could not be moved to the trash; it is still in its folder.</source>
      <translation>Не удалось переместить %1 в корзину; файл остался в своей папке.</translation>
    </message>
  </context>
  <context>
    <name>CRouting</name>
    <message>
      <source>Sound output %1 is gone; playing on %2 meanwhile</source>
      <translation>Устройство вывода %1 пропало; пока звук идёт на %2</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on %2 meanwhile</source>
      <translation>Сбой устройства вывода %1; пока звук идёт на %2</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on it again</source>
      <translation>Сбой устройства вывода %1; звук снова идёт на него</translation>
    </message>
    <message>
      <source>Sound output %1 failed again; the sound is not monitored until an output device comes or goes</source>
      <translation>Повторный сбой устройства вывода %1; звук не прослушивается, пока не появится или не исчезнет устройство вывода</translation>
    </message>
    <message>
      <source>Sound output back on %1</source>
      <translation>Звук снова на %1</translation>
    </message>
    <message>
      <source>Playing the sound on %1 again</source>
      <translation>Звук снова воспроизводится на %1</translation>
    </message>
    <message>
      <source>Monitoring of the virtual device failed; playing on %1 again</source>
      <translation>Сбой прослушивания виртуального устройства; звук снова на %1</translation>
    </message>
    <message>
      <source>The sound server restarted; sound routed again to %1</source>
      <translation>Звуковой сервер перезапущен; звук снова направлен на %1</translation>
    </message>
    <message>
      <source>device</source>
      <translation>устройство</translation>
    </message>
    <message>
      <source>The virtual device has no input now; the sound is not monitored</source>
      <translation>У виртуального устройства сейчас нет входа; звук не прослушивается</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device is there again</source>
      <translation>Звуковой сервер перезапущен; виртуальное устройство снова доступно</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device has no input now</source>
      <translation>Звуковой сервер перезапущен; у виртуального устройства сейчас нет входа</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the chosen programs' streams are not moved and not recorded</source>
      <translation>Не удалось записать список перемещённых потоков (%1), поэтому потоки выбранных программ не перемещаются и не записываются</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the excluded programs' streams are not moved and are recorded</source>
      <translation>Не удалось записать список перемещённых потоков (%1), поэтому потоки исключённых программ не перемещаются и записываются</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and cannot be made again; nothing can be recorded</source>
      <translation>Виртуальное устройство «%1» удалено, и его нельзя создать снова; записать ничего нельзя</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; it is there again</source>
      <translation>Виртуальное устройство «%1» удалено; оно снова доступно</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and has no input now; nothing can be recorded</source>
      <translation>Виртуальное устройство «%1» удалено, и у него сейчас нет входа; записать ничего нельзя</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; made again, sound routed again to %2</source>
      <translation>Виртуальное устройство «%1» удалено; создано заново, звук снова направлен на %2</translation>
    </message>
    <message>
      <source>no other output</source>
      <translation>нет</translation>
    </message>
    <message>
      <source>Sound output "%1" cannot be used for the monitoring: its name on the sound server (%2) holds characters other than letters, digits and ._-:@+, which could not be passed on safely; the sound plays on %3 instead.</source>
      <translation>Устройство вывода «%1» нельзя использовать для прослушивания: его имя на звуковом сервере (%2) содержит символы, кроме букв, цифр и ._-:@+, которые нельзя было безопасно передать; устройство вместо него: %3.</translation>
    </message>
  </context>
  <context>
    <name>CTrackFinisher</name>
    <message>
      <source>not renamed to %1: the track's name no longer names the recorded file</source>
      <translation>не переименовано в %1: имя дорожки больше не указывает на записанный файл</translation>
    </message>
    <message>
      <source>not renamed to %1: %2</source>
      <translation>не переименовано в %1: %2</translation>
    </message>
    <message>
      <source>not tagged: %1</source>
      <translation>без тегов: %1</translation>
    </message>
  </context>
  <context>
    <name>CTrayIcon</name>
    <message>
      <source>E&amp;xit</source>
      <translation>В&amp;ыход</translation>
    </message>
    <message>
      <source>&amp;Stop</source>
      <translation>&amp;Остановить</translation>
    </message>
    <message>
      <source>&amp;Record</source>
      <translation>&amp;Записать</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>&amp;Скрыть</translation>
    </message>
    <message>
      <source>&amp;Show</source>
      <translation>&amp;Показать</translation>
    </message>
    <message>
      <source>Calderwave: recording</source>
      <translation>Calderwave: идёт запись</translation>
    </message>
    <message>
      <source>Calderwave: ready</source>
      <translation>Calderwave: готов</translation>
    </message>
  </context>
  <context>
    <name>CUpdateCheck</name>
    <message>
      <source>You currently use version %1.%2 of this program. The newest version %3.%4 is available online. Do you want to see more information?</source>
      <translation>Вы используете версию %1.%2 этой программы. Новейшая версия %3.%4 доступна в интернете. Показать подробности?</translation>
    </message>
    <message>
      <source>You already have the latest version of Calderwave installed.</source>
      <translation>У вас уже установлена последняя версия Calderwave.</translation>
    </message>
    <message>
      <source>Unable to check for updates.</source>
      <translation>Не удалось проверить наличие обновлений.</translation>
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
      <translation>только один из параметров --record, --stop, --pause и --new-track за раз</translation>
    </message>
    <message>
      <source>Try 'calderwave --help' for more information.</source>
      <translation>Для дополнительных сведений выполните «calderwave --help».</translation>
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
      <translation>Использование: calderwave [ПАРАМЕТР]
Записывает то, что воспроизводит компьютер, в файлы MP3, FLAC или Ogg Opus (выбор в параметрах),
по одному на дорожку, в небольшом окне.

Если окно уже открыто, с одним из этих параметров действие выполняет открытое окно, а эта
команда сразу завершается (для сочетаний клавиш рабочего стола и сценариев); если окна нет,
оно открывается и выполняет действие:
  --record      начать запись (ничего, если запись уже идёт)
  --stop        остановить запись (ничего, если записи нет)
  --pause       приостановить запись или продолжить приостановленную
  --new-track   завершить текущую дорожку и начать новую (или начать запись)

  -h, --help    показать эту справку и выйти
      --version показать версию и выйти

Стандартные параметры Qt (например, -platform) также принимаются.
В окне: Ctrl+R запись/стоп, Ctrl+P пауза, Ctrl+N новая дорожка, Ctrl+O параметры, F1 справка.

Код возврата: 0, если окно закрыто обычным образом или открытое окно приняло команду,
1, если звуковой сервер не отвечает, 2 для несовместимых параметров,
3, если Calderwave уже запущен, но не принял команду (работает запись без окна
или его окно не отвечает).
</translation>
    </message>
  </context>
  <context>
    <name>EncoderStream</name>
    <message>
      <source>Error loading lame_enc.DLL
The MP3 encoder %1 could not be loaded (Debian package %2): %3</source>
      <translation>Ошибка загрузки lame_enc.DLL
Не удалось загрузить кодировщик MP3 %1 (пакет Debian %2): %3</translation>
    </message>
    <message>
      <source>Unable to get LAME interfaces</source>
      <translation>Не удалось получить интерфейсы LAME</translation>
    </message>
    <message>
      <source>The MP3 encoder failed (LAME error %1).</source>
      <translation>Сбой кодировщика MP3 (ошибка LAME %1).</translation>
    </message>
  </context>
  <context>
    <name>FormatLabels</name>
    <message>
      <source>FLAC RECORDER</source>
      <translation>ЗАПИСЬ FLAC</translation>
    </message>
    <message>
      <source>FLAC, lossless, at the sample rate the sound arrives in</source>
      <translation>FLAC, без потерь, с частотой дискретизации входящего звука</translation>
    </message>
    <message>
      <source>Lossless</source>
      <translation>Без потерь</translation>
    </message>
    <message>
      <source>FLAC keeps every sample: its bit rate follows the sound</source>
      <translation>FLAC сохраняет каждый отсчёт: его битрейт следует за звуком</translation>
    </message>
    <message>
      <source>Auto</source>
      <translation>Авто</translation>
    </message>
    <message>
      <source>The sample rate the sound arrives in</source>
      <translation>Частота дискретизации входящего звука</translation>
    </message>
    <message>
      <source>OPUS RECORDER</source>
      <translation>ЗАПИСЬ OPUS</translation>
    </message>
    <message>
      <source>Opus %1 kbps, 48 kHz</source>
      <translation>Opus %1 кбит/с, 48 кГц</translation>
    </message>
    <message>
      <source>MP3 RECORDER</source>
      <translation>ЗАПИСЬ MP3</translation>
    </message>
    <message>
      <source>%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz</source>
      <translation>Выбрано %1 кбит/с при %2 Гц; MP3 записывает %3 кбит/с при %4 Гц</translation>
    </message>
  </context>
  <context>
    <name>OptionDlg</name>
    <message>
      <source>Option</source>
      <translation>Параметры</translation>
    </message>
    <message>
      <source>Output Format:</source>
      <translation>Формат вывода:</translation>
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
      <translation>Запись звука:</translation>
    </message>
    <message>
      <source>Bit Rate:</source>
      <translation>Битрейт:</translation>
    </message>
    <message>
      <source>Sample Rate:</source>
      <translation>Частота дискретизации:</translation>
    </message>
    <message>
      <source>Compression Level:</source>
      <translation>Уровень сжатия:</translation>
    </message>
    <message>
      <source>Every level keeps the same audio; a higher one takes more time for a smaller file.</source>
      <translation>Любой уровень сохраняет тот же звук; более высокий требует больше времени, зато файл меньше.</translation>
    </message>
    <message>
      <source>Control:</source>
      <translation>Управление:</translation>
    </message>
    <message>
      <source>Automatically split when the silence is more than</source>
      <translation>Автоматически разделять, если тишина длится дольше</translation>
    </message>
    <message>
      <source>Silence length, milliseconds</source>
      <translation>Длительность тишины, миллисекунды</translation>
    </message>
    <message>
      <source>Do not save if the track is less than</source>
      <translation>Не сохранять, если дорожка короче</translation>
    </message>
    <message>
      <source>Shortest track saved, seconds</source>
      <translation>Самая короткая сохраняемая дорожка, секунды</translation>
    </message>
    <message>
      <source>Check update automatically</source>
      <translation>Автоматически проверять обновления</translation>
    </message>
    <message>
      <source>milliseconds.</source>
      <translation>миллисекунд.</translation>
    </message>
    <message>
      <source>seconds.</source>
      <translation>секунд.</translation>
    </message>
    <message>
      <source>This feature enable music to be recorded one by one automatically.</source>
      <translation>Эта функция позволяет автоматически записывать музыку по одной дорожке.</translation>
    </message>
    <message>
      <source>Check update automatically.</source>
      <translation>Автоматически проверять обновления.</translation>
    </message>
    <message>
      <source>Now Playing:</source>
      <translation>Сейчас играет:</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track</source>
      <translation>Записывать название, исполнителя, альбом и обложку в каждую дорожку</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one</source>
      <translation>Начинать новую дорожку, когда проигрыватель переходит к следующей</translation>
    </message>
    <message>
      <source>%artist%, %title%, %album% and %track% are replaced by what the player reports; empty: tracks are named by the time they began.</source>
      <translation>%artist%, %title%, %album% и %track% заменяются данными проигрывателя; пусто: дорожки называются по времени начала.</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track.</source>
      <translation>Записывать название, исполнителя, альбом и обложку в каждую дорожку.</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one.</source>
      <translation>Начинать новую дорожку, когда проигрыватель переходит к следующей.</translation>
    </message>
    <message>
      <source>Name tracks:</source>
      <translation>Имена дорожек:</translation>
    </message>
    <message>
      <source>Record From:</source>
      <translation>Источник записи:</translation>
    </message>
    <message>
      <source>Everything that plays</source>
      <translation>Всё, что воспроизводится</translation>
    </message>
    <message>
      <source>Only the checked programs</source>
      <translation>Только отмеченные программы</translation>
    </message>
    <message>
      <source>Everything except the checked programs</source>
      <translation>Всё, кроме отмеченных программ</translation>
    </message>
    <message>
      <source>The programs playing now and those chosen before; Space checks or unchecks the current one.</source>
      <translation>Программы, которые играют сейчас, и выбранные ранее; пробел отмечает текущую или снимает отметку.</translation>
    </message>
    <message>
      <source>Record:</source>
      <translation>Записывать:</translation>
    </message>
    <message>
      <source>Programs:</source>
      <translation>Программы:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Отмена</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (не играет)</translation>
    </message>
    <message>
      <source>%1 (fastest)</source>
      <translation>%1 (быстрее всего)</translation>
    </message>
    <message>
      <source>%1 (default)</source>
      <translation>%1 (по умолчанию)</translation>
    </message>
    <message>
      <source>%1 (smallest)</source>
      <translation>%1 (меньше всего)</translation>
    </message>
    <message>
      <source>MP3 has no %1 Hz: the file gets %2 Hz.</source>
      <translation>В MP3 нет %1 Гц: файл получит %2 Гц.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.</source>
      <translation>В MP3 нет %1 кбит/с при %2 Гц: файл получит %3 кбит/с.</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.</source>
      <translation>В MP3 нет %1 кбит/с при %2 Гц: файл получит %3 кбит/с при %4 Гц.</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved</source>
      <translation>Сообщать рабочей среде о сохранении дорожки</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved (a notification for each track).</source>
      <translation>Сообщать рабочей среде о сохранении дорожки (уведомление для каждой дорожки).</translation>
    </message>
    <message>
      <source>Nothing is checked: everything that plays is recorded.</source>
      <translation>Ничего не отмечено: записывается всё, что воспроизводится.</translation>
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
        <numerusform>%1 и ещё %n</numerusform>
        <numerusform>%1 и ещё %n</numerusform>
        <numerusform>%1 и ещё %n</numerusform>
      </translation>
    </message>
    <message>
      <source>everything except %1</source>
      <translation>всё, кроме %1</translation>
    </message>
  </context>
  <context>
    <name>QuitQuestion</name>
    <message>
      <source>A recording is running. Stop it and quit Calderwave?</source>
      <translation>Идёт запись. Остановить её и выйти из Calderwave?</translation>
    </message>
    <message>
      <source>&amp;Stop and Quit</source>
      <translation>&amp;Остановить и выйти</translation>
    </message>
    <message>
      <source>&amp;Keep Recording</source>
      <translation>&amp;Продолжить запись</translation>
    </message>
  </context>
  <context>
    <name>RecordOptions</name>
    <message>
      <source>wants a whole number of %1 from %2 to %3, not '%4'</source>
      <translation>ожидается целое число (%1) от %2 до %3, а не «%4»</translation>
    </message>
    <message>
      <source>, </source>
      <translation>, </translation>
    </message>
    <message>
      <source>%1 or %2</source>
      <translation>%1 или %2</translation>
    </message>
    <message>
      <source>wants a program's name (see --list-apps), not an empty text</source>
      <translation>ожидается имя программы (см. --list-apps), а не пустой текст</translation>
    </message>
    <message>
      <source>wants a program's name of at most %1 bytes</source>
      <translation>ожидается имя программы длиной не более %1 байт</translation>
    </message>
    <message>
      <source>takes at most %1 programs</source>
      <translation>принимает не более %1 программ</translation>
    </message>
    <message>
      <source>stop after N seconds (1 to %1)</source>
      <translation>остановить через N секунд (от 1 до %1)</translation>
    </message>
    <message>
      <source>seconds</source>
      <translation>секунды</translation>
    </message>
    <message>
      <source>write the tracks into the folder DIR, made if missing</source>
      <translation>записывать дорожки в папку DIR, которая создаётся при необходимости</translation>
    </message>
    <message>
      <source>wants a folder, not an empty text</source>
      <translation>ожидается папка, а не пустой текст</translation>
    </message>
    <message>
      <source>wants a folder, not '%1' (%2)</source>
      <translation>ожидается папка, а не «%1» (%2)</translation>
    </message>
    <message>
      <source>the tracks' format: mp3, flac (lossless, 16-bit at the input's sample rate) or opus (Ogg Opus, 48000 Hz)</source>
      <translation>формат дорожек: mp3, flac (без потерь, 16 бит с частотой дискретизации входа) или opus (Ogg Opus, 48000 Гц)</translation>
    </message>
    <message>
      <source>wants mp3, flac or opus, not '%1'</source>
      <translation>ожидается mp3, flac или opus, а не «%1»</translation>
    </message>
    <message>
      <source>bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format one of the MP3 rates, used by the settings' format</source>
      <translation>битрейт формата в кбит/с: MP3 %1 (при 22050 Гц у MP3 не более 160, от 32000 Гц не менее 32); Opus от %2 до %3 (по умолчанию %4); у FLAC его нет. Без --format одно из значений MP3, используется форматом из настроек</translation>
    </message>
    <message>
      <source>FLAC compression level, %1 (fastest) to %2 (smallest files), default %3; the audio is the same at every level</source>
      <translation>уровень сжатия FLAC, от %1 (быстрее всего) до %2 (самые маленькие файлы), по умолчанию %3; звук на всех уровнях одинаков</translation>
    </message>
    <message>
      <source>wants a whole number from %1 to %2, not '%3'</source>
      <translation>ожидается целое число от %1 до %2, а не «%3»</translation>
    </message>
    <message>
      <source>MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the input's rate, Opus is always 48000</source>
      <translation>частота дискретизации MP3 в Гц: %1 (96000 становится 48000); FLAC сохраняет частоту входа, у Opus всегда 48000</translation>
    </message>
    <message>
      <source>wants one of %1 (Hz), not '%2'</source>
      <translation>ожидается одно из значений %1 (Гц), а не «%2»</translation>
    </message>
    <message>
      <source>start a new track after MS milliseconds of digital silence (%1 to %2)</source>
      <translation>начинать новую дорожку после MS миллисекунд цифровой тишины (от %1 до %2)</translation>
    </message>
    <message>
      <source>milliseconds</source>
      <translation>миллисекунды</translation>
    </message>
    <message>
      <source>never start a new track on silence</source>
      <translation>никогда не начинать новую дорожку по тишине</translation>
    </message>
    <message>
      <source>delete a finished track holding less than N seconds of audio (%1 to %2)</source>
      <translation>удалять завершённую дорожку, в которой меньше N секунд звука (от %1 до %2)</translation>
    </message>
    <message>
      <source>keep every track, however short</source>
      <translation>сохранять все дорожки, даже самые короткие</translation>
    </message>
    <message>
      <source>write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)</source>
      <translation>не записывать теги в дорожки (ID3 в MP3, комментарии Vorbis во FLAC и Opus)</translation>
    </message>
    <message>
      <source>do not start a new track when the media player reports the next one</source>
      <translation>не начинать новую дорожку, когда медиапроигрыватель сообщает о следующей</translation>
    </message>
    <message>
      <source>name the tracks from what the media player reports, e.g. '%artist% - %title%' (also %album% and %track%); a track whose details are not known, or an empty PATTERN, is named by time</source>
      <translation>называть дорожки по данным медиапроигрывателя, например '%artist% - %title%' (также %album% и %track%); дорожка без известных данных или пустой PATTERN называется по времени</translation>
    </message>
    <message>
      <source>record everything but the program NAME (repeat for more): its streams play on your own output and are not recorded</source>
      <translation>записывать всё, кроме программы NAME (повторите для нескольких): её потоки играют на вашем собственном устройстве вывода и не записываются</translation>
    </message>
    <message>
      <source>leave the default output and the monitoring pipe alone and record only what is sent to the virtual device (e.g. paplay --device=brindlecast_recorder)</source>
      <translation>не трогать устройство вывода по умолчанию и прослушивание и записывать только то, что отправляется на виртуальное устройство (например, paplay --device=brindlecast_recorder)</translation>
    </message>
    <message>
      <source>print nothing but errors</source>
      <translation>выводить только ошибки</translation>
    </message>
    <message>
      <source>print the version and exit</source>
      <translation>показать версию и выйти</translation>
    </message>
    <message>
      <source>show this help and exit</source>
      <translation>показать эту справку и выйти</translation>
    </message>
    <message>
      <source>does not apply to FLAC (lossless)</source>
      <translation>не применяется к FLAC (без потерь)</translation>
    </message>
    <message>
      <source>for Opus %1</source>
      <translation>для Opus %1</translation>
    </message>
    <message>
      <source>wants one of %1 (kbit/s), not '%2'</source>
      <translation>ожидается одно из значений %1 (кбит/с), а не «%2»</translation>
    </message>
    <message>
      <source>unknown option '%1'</source>
      <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
      <source>unexpected argument '%1'</source>
      <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
      <source>%1 takes no value</source>
      <translation>%1 не принимает значения</translation>
    </message>
    <message>
      <source>%1 needs a value (%2)</source>
      <translation>%1 требует значения (%2)</translation>
    </message>
    <message>
      <source>%1 and %2 contradict each other</source>
      <translation>%1 и %2 противоречат друг другу</translation>
    </message>
    <message>
      <source>--rate applies to MP3 only (FLAC keeps the input's sample rate, Opus is always 48000 Hz)</source>
      <translation>--rate применяется только к MP3 (FLAC сохраняет частоту дискретизации входа, у Opus всегда 48000 Гц)</translation>
    </message>
    <message>
      <source>--flac-level applies to FLAC only</source>
      <translation>--flac-level применяется только к FLAC</translation>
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
      <translation>Использование: calderwave-record [ПАРАМЕТР]...

Записывает всё, что воспроизводит компьютер, в файлы MP3, FLAC или Opus, по одному на дорожку,
с именами по местному времени начала каждой дорожки. Звук поступает через виртуальное устройство
«Brindlecast Recorder», которое создаётся на звуковом сервере, если его нет, и на время записи
становится устройством вывода по умолчанию; канал прослушивания оставляет звук слышимым на вашем
собственном устройстве вывода, которое после завершения снова становится устройством по умолчанию.
С --no-monitor ничего этого не происходит: записывается только то, что программы отправляют на
виртуальное устройство.

Папка для записей, формат, битрейт, частота дискретизации и правила дорожек берутся из настроек
Calderwave (~/.config/Calderwave/Settings.conf). Параметры ниже меняют их только для этого запуска;
запуск с любым из них не сохраняет настройки. Что записывается (всё, только некоторые программы
или все, кроме некоторых), тоже определяют настройки, если не указан --app или --except.

Запись завершается по Ctrl+C, SIGTERM или SIGHUP либо после --seconds; последняя дорожка
завершается. В терминале строка состояния показывает прошедшее время и уровень; иначе выводится
простая строка на каждое событие дорожки. Ошибки выводятся в стандартный поток ошибок.

Параметры:
</translation>
    </message>
    <message>
      <source>
Exit status:
</source>
      <translation>
Код возврата:
</translation>
    </message>
    <message>
      <source>the recording ended normally (a signal, or the time given with --seconds)
</source>
      <translation>запись завершилась нормально (сигнал или время, заданное в --seconds)
</translation>
    </message>
    <message>
      <source>the recording failed, or the virtual device has no input (no sound server answers)
</source>
      <translation>не удалось записать, или у виртуального устройства нет входа (звуковой сервер не отвечает)
</translation>
    </message>
    <message>
      <source>the command line was not understood, a value is out of range, or the output folder
     cannot be written
</source>
      <translation>командная строка не распознана, значение вне допустимого диапазона или в папку для записей
     нельзя записывать
</translation>
    </message>
    <message>
      <source>Calderwave (the window or another recorder) is already running in this user session;
     nothing was changed
</source>
      <translation>Calderwave (окно или другой записывающий процесс) уже запущен в этом сеансе пользователя;
     ничего не изменено
</translation>
    </message>
    <message>
      <source>Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level %1</source>
      <translation>Формат: FLAC, без потерь, 16 бит стерео с частотой дискретизации входа, уровень сжатия %1</translation>
    </message>
    <message>
      <source>Format: Opus, %1 kbit/s, 48000 Hz, stereo</source>
      <translation>Формат: Opus, %1 кбит/с, 48000 Гц, стерео</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo</source>
      <translation>Формат: MP3, %1 кбит/с, частота дискретизации по выбору кодировщика, joint stereo</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</source>
      <translation>Формат: MP3, %1 кбит/с, %2 Гц, joint stereo</translation>
    </message>
    <message>
      <source> (%1 Hz chosen: MP3 has no such rate)</source>
      <translation> (выбрано %1 Гц: в MP3 нет такой частоты)</translation>
    </message>
    <message>
      <source> (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)</source>
      <translation> (выбрано %1 кбит/с: в MP3 нет такого битрейта при %2 Гц)</translation>
    </message>
    <message>
      <source>(no program chosen)</source>
      <translation>(программа не выбрана)</translation>
    </message>
    <message>
      <source>Recording only: %1</source>
      <translation>Записываются только: %1</translation>
    </message>
    <message>
      <source>Recording everything except: %1</source>
      <translation>Записывается всё, кроме: %1</translation>
    </message>
    <message>
      <source>record only the program NAME (repeat for more), as --list-apps names it (its binary, or its binary, '/' and its application name, which tells apart programs of one binary such as electron): its playing streams and every new one are moved to the virtual device and heard through the monitoring; the default output and all other programs are left alone. A program that is not running yet is waited for</source>
      <translation>записывать только программу NAME (повторите для нескольких), как её называет --list-apps (её исполняемый файл или исполняемый файл, '/' и имя приложения, что различает программы одного файла, например electron): её текущие потоки и каждый новый переносятся на виртуальное устройство и слышны через прослушивание; устройство вывода по умолчанию и остальные программы не затрагиваются. Программа, которая ещё не запущена, ожидается</translation>
    </message>
    <message>
      <source>list the programs playing now, one per line: the NAME to give --app or --except (what a terminal would act on written as \xNN or \uNNNN, a backslash as \\, all of which --app takes back), a tab, and what the sound server calls the program; then exit</source>
      <translation>вывести программы, которые сейчас играют, по одной в строке: NAME для --app или --except (то, что терминал воспринял бы как команду, записано как \xNN или \uNNNN, обратная косая черта как \\, и --app всё это возвращает обратно), табуляция и имя программы у звукового сервера; затем выйти</translation>
    </message>
  </context>
  <context>
    <name>RecordSourceMenu</name>
    <message>
      <source>Record &amp;everything</source>
      <translation>Записывать &amp;всё</translation>
    </message>
    <message>
      <source>Record &amp;only</source>
      <translation>Записывать &amp;только</translation>
    </message>
    <message>
      <source>Record everything e&amp;xcept</source>
      <translation>Записывать всё, &amp;кроме</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (не играет)</translation>
    </message>
    <message>
      <source>No program plays now</source>
      <translation>Сейчас ни одна программа не играет</translation>
    </message>
  </context>
  <context>
    <name>ScheduleDlg</name>
    <message>
      <source>Task Scheduler</source>
      <translation>Планировщик заданий</translation>
    </message>
    <message>
      <source>Enable</source>
      <translation>Включить</translation>
    </message>
    <message>
      <source>Moments</source>
      <translation>Моменты</translation>
    </message>
    <message>
      <source>Start Recording</source>
      <translation>Начало записи</translation>
    </message>
    <message>
      <source>Stop Recording</source>
      <translation>Конец записи</translation>
    </message>
    <message>
      <source>Start Recording:</source>
      <translation>Начало записи:</translation>
    </message>
    <message>
      <source>Stop Recording:</source>
      <translation>Конец записи:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Отмена</translation>
    </message>
  </context>
  <context>
    <name>TrackEncoder</name>
    <message>
      <source>The FLAC encoder could not be created.</source>
      <translation>Не удалось создать кодировщик FLAC.</translation>
    </message>
    <message>
      <source>The FLAC encoder does not take %1 Hz.</source>
      <translation>Кодировщик FLAC не поддерживает %1 Гц.</translation>
    </message>
    <message>
      <source>The FLAC encoder failed (%1).</source>
      <translation>Сбой кодировщика FLAC (%1).</translation>
    </message>
    <message>
      <source>The Opus encoder could not be created.</source>
      <translation>Не удалось создать кодировщик Opus.</translation>
    </message>
    <message>
      <source>The Opus encoder does not take %1 Hz (%2).</source>
      <translation>Кодировщик Opus не поддерживает %1 Гц (%2).</translation>
    </message>
    <message>
      <source>The Opus encoder refused its settings.</source>
      <translation>Кодировщик Opus отклонил свои настройки.</translation>
    </message>
    <message>
      <source>The Opus encoder failed (%1).</source>
      <translation>Сбой кодировщика Opus (%1).</translation>
    </message>
  </context>
  <context>
    <name>TrackNotices</name>
    <message>
      <source>%1 s</source>
      <translation>%1 с</translation>
    </message>
    <message>
      <source>Deleted: shorter than %1 s</source>
      <translation>Удалено: короче %1 с</translation>
    </message>
    <message>
      <source>%1 (%2) was deleted as too short: Options, "Do not save if the track is less than %3 seconds".</source>
      <translation>%1 (%2) удалена как слишком короткая: Параметры, «Не сохранять, если дорожка короче %3 секунд».</translation>
    </message>
    <message>
      <source>Track lost!</source>
      <translation>Дорожка потеряна!</translation>
    </message>
    <message>
      <source>Track lost: %1 was removed while it was recorded.</source>
      <translation>Дорожка потеряна: %1 удалён во время записи.</translation>
    </message>
    <message>
      <source>Saved %1: %2</source>
      <translation>Сохранено %1: %2</translation>
    </message>
    <message>
      <source>Saved %1 (%2).</source>
      <translation>Сохранено: %1 (%2).</translation>
    </message>
    <message>
      <source>Saved %1 (%2): %3.</source>
      <translation>Сохранено: %1 (%2): %3.</translation>
    </message>
    <message>
      <source>Track saved</source>
      <translation>Дорожка сохранена</translation>
    </message>
    <message>
      <source>%1 (%2) in %3</source>
      <translation>%1 (%2) в %3</translation>
    </message>
    <message>
      <source>Track saved: %1</source>
      <translation>Дорожка сохранена: %1</translation>
    </message>
  </context>
  <context>
    <name>TrackTagger</name>
    <message>
      <source>the cover art is not a local file (%1)</source>
      <translation>обложка не является локальным файлом (%1)</translation>
    </message>
    <message>
      <source>the cover art %1 is missing, not a file or larger than 16 MiB</source>
      <translation>обложка %1 отсутствует, не является файлом или больше 16 МиБ</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read: %2</source>
      <translation>не удалось прочитать обложку %1: %2</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read</source>
      <translation>не удалось прочитать обложку %1</translation>
    </message>
    <message>
      <source>the cover art %1 is not a JPEG or PNG image</source>
      <translation>обложка %1 не является изображением JPEG или PNG</translation>
    </message>
    <message>
      <source>the track could not be opened for tagging</source>
      <translation>не удалось открыть дорожку для записи тегов</translation>
    </message>
    <message>
      <source>the track holds no MP3, FLAC or Opus audio to tag</source>
      <translation>в дорожке нет звука MP3, FLAC или Opus, в который можно записать теги</translation>
    </message>
    <message>
      <source>no room for the tagged copy beside the track: %1; the track is kept untagged</source>
      <translation>нет места для копии с тегами рядом с дорожкой: %1; дорожка остаётся без тегов</translation>
    </message>
    <message>
      <source>the tags could not be written into the copy; the track is kept untagged</source>
      <translation>не удалось записать теги в копию; дорожка остаётся без тегов</translation>
    </message>
    <message>
      <source>the tagged copy could not be written (%1); the track is kept untagged</source>
      <translation>не удалось записать копию с тегами (%1); дорожка остаётся без тегов</translation>
    </message>
    <message>
      <source>the track's name no longer names the recorded file</source>
      <translation>имя дорожки больше не указывает на записанный файл</translation>
    </message>
    <message>
      <source>the tagged copy could not replace the track: %1</source>
      <translation>копия с тегами не смогла заменить дорожку: %1</translation>
    </message>
    <message>
      <source>the cover art %1 is larger than 16 MiB</source>
      <translation>обложка %1 больше 16 МиБ</translation>
    </message>
    <message>
      <source>the tagged copy did not read back whole; the track is kept untagged</source>
      <translation>копию с тегами не удалось прочитать целиком; дорожка остаётся без тегов</translation>
    </message>
  </context>
  <context>
    <name>calderwave-record</name>
    <message>
      <source>not a folder</source>
      <translation>не папка</translation>
    </message>
    <message>
      <source>Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is; only what is sent to "Brindlecast Recorder" is recorded</source>
      <translation>Не заданы ни XDG_DATA_HOME, ни HOME: нет папки данных для хранения имени вашего устройства вывода, поэтому устройство вывода по умолчанию не меняется; записывается только то, что отправляется на «Brindlecast Recorder»</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session; not starting a second one</source>
      <translation>Calderwave уже запущен в этом сеансе; второй экземпляр не запускается</translation>
    </message>
    <message>
      <source>The virtual device "Brindlecast Recorder" has no input to record from; is a sound server running?</source>
      <translation>У виртуального устройства «Brindlecast Recorder» нет входа для записи; запущен ли звуковой сервер?</translation>
    </message>
    <message>
      <source> (with --no-monitor, only what is sent to the virtual device is recorded)</source>
      <translation> (с --no-monitor записывается только то, что отправляется на виртуальное устройство)</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>Сбой записи.</translation>
    </message>
    <message>
      <source>no sound server answers</source>
      <translation>звуковой сервер не отвечает</translation>
    </message>
    <message>
      <source>No private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>Нет личной папки времени выполнения (%1); задайте XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>cannot wait for stop signals: %1</source>
      <translation>невозможно ожидать сигналы остановки: %1</translation>
    </message>
    <message>
      <source>Now playing: %1</source>
      <translation>Сейчас играет: %1</translation>
    </message>
    <message>
      <source>Try '%1 --help' for more information.</source>
      <translation>Для дополнительных сведений выполните «%1 --help».</translation>
    </message>
    <message>
      <source>cannot write into the output folder '%1': %2</source>
      <translation>невозможно записывать в папку для записей «%1»: %2</translation>
    </message>
    <message>
      <source>%1 program(s) not listed: a name longer than %2 bytes cannot be chosen</source>
      <translation>Не показано программ: %1; имя длиннее %2 байт нельзя выбрать</translation>
    </message>
    <message>
      <source>nothing plays now</source>
      <translation>сейчас ничего не играет</translation>
    </message>
  </context>
</TS>
